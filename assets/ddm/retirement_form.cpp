/*
 * Retires pieces of small assets and maintains the list of retired rows through three dialogs.
 * TForm26 takes one item, recomputes the remaining pieces and totals at each edit of the quantity,
 * and passes the typed texts to ddm::Zapis_vetu_o_vyrazeni, closing only when that succeeds.
 * TForm27 shows the rows of Dhim_vyr and writes changes to that table at once, then reloads the
 * grid. TForm28 is the row editor, created by TForm27 on first use and filled again before each
 * showing. The database handle in m_db is empty until the dialog is opened with one, so otevri has
 * to come before the button handlers.
 */
#include "assets/ddm/retirement_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace assets {

namespace {

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    // QDialog would otherwise let Enter in an edit box press an auto-default button, which here
    // could start a write or close the dialog.
    b->setAutoDefault(false);
    return b;
}

QString korun(double x) { return framework::cislo_na_text(0, 2, x).trimmed() + QStringLiteral(" Kč"); }

// The length limit holds for both kinds of box; the digit filter is added only when cislice is
// set.
framework::TklEdit *box(QWidget *rodic, const char *jmeno, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(delka);
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

} // namespace

// ---- TForm26

TForm26::TForm26(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm26"));
    setWindowTitle(QStringLiteral("Vyřazení DDM"));
    auto *horni = new QFormLayout;
    // Each label is registered in m_popisky under its object name, and later code finds it only by
    // that name. A name looked up but not created here would give a null pointer, so the names
    // used below and in the filling methods must agree.
    auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        m_popisky.insert(QLatin1String(jmeno), l);
        return l;
    };
    const std::pair<const char *, const char *> udaje[] = {
        {"lbStred", "Středisko"}, {"lbMistnost", "Místnost"}, {"lbOsoba", "Odpov. osoba"}, {"lbSkupina", "Skupina"},
        {"lbCislo", "Číslo DDM"}, {"lbNazev", "Název"},       {"lbCena", "Cena za kus"}};
    for (const auto &[jmeno, text] : udaje)
        horni->addRow(QString::fromUtf8(text), popisek(jmeno));
    auto *tabulka = new QGridLayout;
    tabulka->addWidget(new QLabel(QStringLiteral("Před vyřazením"), this), 0, 1);
    tabulka->addWidget(new QLabel(QStringLiteral("Vyřazeno"), this), 0, 2);
    tabulka->addWidget(new QLabel(QStringLiteral("Po vyřazení"), this), 0, 3);
    tabulka->addWidget(new QLabel(QStringLiteral("Počet kusů"), this), 1, 0);
    tabulka->addWidget(new QLabel(QStringLiteral("Celkem Kč"), this), 2, 0);
    Edit1 = box(this, "Edit1", 8, true);
    tabulka->addWidget(popisek("lbKusyPred"), 1, 1);
    tabulka->addWidget(Edit1, 1, 2);
    tabulka->addWidget(popisek("lbKusyPo"), 1, 3);
    tabulka->addWidget(popisek("lbCelkemPred"), 2, 1);
    tabulka->addWidget(popisek("lbVyrazeno"), 2, 2);
    tabulka->addWidget(popisek("lbCelkemPo"), 2, 3);
    Edit2 = box(this, "Edit2", 2, true);
    Edit3 = box(this, "Edit3", 8, true);
    Edit4 = box(this, "Edit4", 30, false);
    auto *dole = new QFormLayout;
    dole->addRow(QStringLiteral("Měsíc vyřazení"), Edit2);
    dole->addRow(QStringLiteral("Doklad"), Edit3);
    dole->addRow(QStringLiteral("Text"), Edit4);
    Button2 = tlacitko(this, "Button2", QStringLiteral("Vyřaď"));
    auto *zpet = tlacitko(this, "Button1", QStringLiteral("Zpět"));
    // The write can throw, for example when the item has disappeared, and an exception must not
    // escape from a slot into Qt's event loop, hence the guarded call.
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited reports typing only, not clear() or setText(), so code that changes Edit1 itself
    // has to call zobrazit_konecne_stavy afterwards.
    connect(Edit1, &QLineEdit::textEdited, this, &TForm26::zobrazit_konecne_stavy);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addLayout(tabulka);
    layout->addLayout(dole);
    layout->addLayout(tlacitka);
}

void TForm26::Dosad_hodnoty_do_panelu(db::Database &invMaj, const PolozkaDdm &p)
{
    // The dialog keeps its own handle and its own copy of the item; the later preview and the
    // write both work from these, not from the caller's objects.
    m_db = invMaj;
    m_p = p;
    framework::vzhled(this);
    const std::pair<const char *, QString> texty[] = {
        {"lbStred", QString::number(p.Stred)},   {"lbMistnost", QString::number(p.Mistnost)},
        {"lbOsoba", QString::number(p.Osoba)},   {"lbSkupina", QString::number(p.Skupina)},
        {"lbCislo", p.Cislo},                    {"lbNazev", p.Nazev},
        {"lbCena", korun(p.Cena)},               {"lbKusyPred", QString::number(p.Kusy)},
        {"lbCelkemPred", korun(p.Celkem)}};
    for (const auto &[jmeno, text] : texty)
        m_popisky.value(QLatin1String(jmeno))->setText(text);
    // Only the quantity is emptied. Month, document and text stay as they were if the same dialog
    // object is filled again.
    Edit1->clear();
    // Clearing sends no textEdited, so the result is computed by hand. With an empty quantity R is
    // 0, the item's full pieces and total show as remaining, and Button2 is disabled.
    zobrazit_konecne_stavy();
    Edit1->setFocus();
}

bool TForm26::otevri(db::Database &invMaj, const PolozkaDdm &p)
{
    Dosad_hodnoty_do_panelu(invMaj, p);
    return ui::execDialog(*this) == QDialog::Accepted;
}

// Recomputes from the untouched m_p each time, so successive edits don't add up. For 10 pieces at
// 50 with a total of 500, typing 3 shows 150 retired, 7 pieces and 350 left. Typing 12 shows -2
// pieces and disables Button2.
void TForm26::zobrazit_konecne_stavy()
{
    const ddm::Vyrazeni v = ddm::zobrazit_konecne_stavy(m_p, Edit1->text());
    m_popisky.value(QStringLiteral("lbVyrazeno"))->setText(korun(v.V));
    m_popisky.value(QStringLiteral("lbKusyPo"))->setText(QString::number(v.N));
    m_popisky.value(QStringLiteral("lbCelkemPo"))->setText(korun(v.T));
    Button2->setEnabled(v.lzeVyradit);
}

void TForm26::Button2Click()
{
    // The method is public and may be called without a click, so it checks for itself that an item
    // was loaded and that the quantity is acceptable.
    if (!m_db || !Button2->isEnabled())
        return;
    // The braces fill ZadaniVyrazeni by position: pieces, month, document, text. Reordering that
    // struct would silently swap the values, since all four are strings.
    const io::Status s =
        ddm::Zapis_vetu_o_vyrazeni(*m_db, m_p, {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()});
    if (!s) {
        ui::information(s.error());
        // The quantity was already tested by the state of Button2, so a refusal at this point
        // normally concerns the month; the dialog stays open for a correction.
        Edit2->setFocus();
        return;
    }
    // Reached only after the write was committed, so otevri returns true only for a completed
    // retirement.
    accept();
}

// ---- TForm28

TForm28::TForm28(QWidget *parent)
    : EditorPolozky(parent,
                    {{"Mes_vyr", "Vyřazeno v měsíci", 2, 'c'}, {"Stred", "Středisko", 2, 'c'},
                     {"Mistnost", "Místnost", 6, 'c'},         {"Osoba", "Odpovědná osoba", 6, 'c'},
                     {"Skupina", "Skupina", 6, 'c'},           {"Cislo", "Číslo DHIM", 20, 'u'},
                     {"Nazev", "Název", 30, 't'},              {"Kusy", "Počet kusů", 8, 'c'},
                     {"Cena", "Cena za kus", 7, 'd'},          {"Doklad", "Doklad", 8, 'c'},
                     {"Text", "Text", 30, 't'},                {"Klice", "Rozlišovací klíče", 100, 't'}},
                    QStringLiteral("Zadejte množství"), false)
{
    setObjectName(QStringLiteral("TForm28"));
    setWindowTitle(QStringLiteral("Vyřazená položka DDM"));
}

// Fills the boxes from a row. The names passed here must match those in the constructor's field
// table, because boxes are addressed by name. The flag nova is passed on with the numeric fields
// only.
void TForm28::nacti(const VyrazenaDdm &v, bool nova)
{
    // The complete row is kept because some of its members, such as Pocitadlo, have no box;
    // radek() starts from this copy so that they survive editing.
    m_v = v;
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Vyřazená položka DDM"));
    const std::pair<const char *, int> cisla[] = {{"Mes_vyr", v.Mes_vyr}, {"Stred", v.Stred},     {"Mistnost", v.Mistnost},
                                                  {"Osoba", v.Osoba},     {"Skupina", v.Skupina}, {"Kusy", v.Kusy},
                                                  {"Doklad", v.Doklad}};
    for (const auto &[jmeno, x] : cisla)
        nastavCislo(jmeno, x, nova);
    nastavText("Cislo", v.Cislo);
    nastavText("Nazev", v.Nazev);
    nastavText("Text", v.Text);
    nastavText("Klice", v.Klice);
    nastavCislo("Cena", v.Cena, nova);
    // Called once all the boxes hold the new row, so that it doesn't work on values of the
    // previous one.
    kontrola();
    box("Mes_vyr")->setFocus();
}

// Builds the edited row from the copy stored by nacti, overwriting the members that have a box.
// nacti must therefore have run for this row first.
VyrazenaDdm TForm28::radek() const
{
    VyrazenaDdm v = m_v;
    v.Mes_vyr = cislo("Mes_vyr");
    v.Stred = cislo("Stred");
    v.Mistnost = cislo("Mistnost");
    v.Osoba = cislo("Osoba");
    v.Skupina = cislo("Skupina");
    v.Kusy = cislo("Kusy");
    v.Doklad = cislo("Doklad");
    v.Cislo = text("Cislo");
    v.Nazev = text("Nazev");
    v.Text = text("Text");
    v.Klice = text("Klice");
    v.Cena = cena();
    // The total has no box and is derived again on each call: 3 pieces at 150.50 give 451.50. A
    // stored total that differed from price times pieces is replaced.
    v.Celkem = v.Cena * v.Kusy;
    return v;
}

// ---- TForm27

TForm27::TForm27(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Vyřazené položky DDM"));
    std::vector<ui::TableColumn> sloupce;
    const std::pair<const char *, const char *> s[] = {
        {"Mes_vyr", "Měs.vyř."}, {"Stred", "Střed"}, {"Mistnost", "Místnost"}, {"Osoba", "Osoba"},
        {"Skupina", "Skupina"},  {"Cislo", "Inv. číslo"}, {"Nazev", "Název"}, {"Kusy", "Vyřazené kusy"},
        {"Cena", "Cena"},        {"Celkem", "Vyřazeno DDM za Kč"}, {"Doklad", "Doklad"}, {"Text", "Text"}};
    // The first name of a pair is the column of Dhim_vyr and the second its heading. Pocitadlo is
    // not displayed, but the query selects it and the handlers read it by name.
    for (const auto &[pole, titulek] : s)
        sloupce.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek)});
    m_model = new ui::TableModel(sloupce, this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    auto *pridat = tlacitko(this, "Button2", QStringLiteral("Přidat"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Smazat"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {pridat, Button4, Button3})
        tlacitka->addWidget(b);
    tlacitka->addWidget(new QLabel(QStringLiteral("Editací záznamů se neovlivní kmenový soubor (aktuální stav)"), this), 1);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tlacitka);
    layout->addWidget(DBGrid1, 1);
    resize(1000, 500);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(pridat, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    // Correcting and deleting need a row, so both buttons follow the row count whenever the model
    // is reset; adding stays possible on an empty list.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        Button3->setEnabled(m_model->rowCount() > 0);
        Button4->setEnabled(m_model->rowCount() > 0);
    });
}

// m_db is set before nacti(), which dereferences it. The dialog's result is ignored because each
// change has already been written by its own handler.
void TForm27::otevri(db::Database &invMaj)
{
    m_db = invMaj;
    framework::vzhled(this);
    nacti();
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

// Reloads the list and selects the row whose Pocitadlo is naRadek; 0 means no particular row. The
// key is used instead of a row index because a changed month or number can move the row in the
// sort order.
void TForm27::nacti(qint64 naRadek)
{
    m_model->setQuery(*m_db, QStringLiteral("SELECT * FROM Dhim_vyr ORDER BY Mes_vyr, Cislo, Pocitadlo"));
    const int r = naRadek ? m_model->rowOf(QStringLiteral("Pocitadlo"), naRadek) : -1;
    // Falls back to the first row when the wanted one is not found, and to -1 when the list is
    // empty.
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
}

// Adds a row to Dhim_vyr only. The editor is created once with this dialog as its parent and then
// reused.
void TForm27::Button2Click()
{
    if (!m_editor)
        m_editor = new TForm28(this);
    m_editor->nacti(VyrazenaDdm(), true);
    qint64 na = 0;
    // The value returned by insert is the key by which the reload selects the new row. After a
    // cancel it stays 0 and the first row is selected.
    if (ui::execDialog(*m_editor) == QDialog::Accepted)
        na = dhimVyrPole().insert(*m_db, m_editor->radek());
    nacti(na);
    DBGrid1->setFocus();
}

// Writes the edited row back over the one with the same Pocitadlo, building the UPDATE from the
// field map so that its column list follows dhimVyrPole().
void TForm27::Button3Click()
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= m_model->rowCount())
        return;
    const VyrazenaDdm v = dhimVyrPole().read(m_model->recordAt(r));
    if (!m_editor)
        m_editor = new TForm28(this);
    m_editor->nacti(v, false);
    if (ui::execDialog(*m_editor) == QDialog::Accepted) {
        QVariantMap h = dhimVyrPole().values(m_editor->radek());
        QStringList prirazeni;
        // Each key yields one assignment, for example Kusy=:Kusy. Only column names enter the SQL
        // text; the values are bound by name below.
        for (auto it = h.cbegin(); it != h.cend(); ++it)
            prirazeni << QStringLiteral("%1=:%1").arg(it.key());
        db::Query q = m_db->query(QStringLiteral("UPDATE Dhim_vyr SET ") + prirazeni.join(QLatin1Char(','))
                                  + QStringLiteral(" WHERE Pocitadlo=:Pocitadlo"));
        // Inserted after the SET list is finished, so it supplies the WHERE parameter without
        // adding an assignment. The key comes from the row read at the start, not from the editor.
        h.insert(QStringLiteral("Pocitadlo"), v.Pocitadlo);
        q.bindAll(h);
        q.exec();
    }
    // Runs after a cancel too, and returns to the same row even if its new values sort it
    // elsewhere.
    nacti(v.Pocitadlo);
    DBGrid1->setFocus();
}

void TForm27::Button4Click()
{
    const int r = DBGrid1->currentRow();
    // The question comes last in the condition, so it is not asked when no row is selected.
    // Refusing it leaves the list as it is, without a reload.
    if (r < 0 || r >= m_model->rowCount() || !framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou větu?")))
        return;
    // Deletes the retired row alone; the pieces are not returned to the item in Dhim, as the note
    // beside the buttons tells the user.
    db::Query q = m_db->query(QStringLiteral("DELETE FROM Dhim_vyr WHERE Pocitadlo = ?1"));
    q.bindInteger(1, m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong());
    q.exec();
    nacti();
    DBGrid1->setFocus();
}

} // namespace assets
