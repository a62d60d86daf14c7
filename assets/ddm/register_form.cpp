/*
 * Runs the small-asset register: a filtered and sorted list of Dhim in TForm14, and the editor
 * TForm15 for one item. Every change follows the same path: the current row is read from the
 * model, the change is written to the database, and Filtruj_DKP loads the list again and looks up
 * a row by its Pocitadlo. nastavStav has to come before the window is shown, as it opens the
 * database that the other methods work with. The functions at the end hand the windows to the
 * program's actions, and each window is built on first use and then kept.
 */
#include "assets/ddm/register_form.h"

#include "assets/ddm/lists_form.h"
#include "assets/ddm/retired_print.h"
#include "assets/ddm/retirement_form.h"
#include "assets/ddm/small_prints.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace assets {

namespace {

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    // In a QDialog push buttons are auto-default, so Enter in a filter box would otherwise press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---- TForm15: one item

TForm15::TForm15(QWidget *parent)
    : EditorPolozky(parent,
                    {{"Stred", "Středisko", 2, 'c'},          {"Mistnost", "Místnost", 6, 'c'},
                     {"Osoba", "Odpovědná osoba", 6, 'c'},    {"Skupina", "Skupina", 6, 'c'},
                     {"Cislo", "Číslo DHIM", 20, 'u'},        {"Nazev", "Název", 30, 't'},
                     {"Kusy", "Počet kusů", 8, 'c'},          {"Cena", "Cena za kus", 8, 'd'},
                     {"Mes_zar", "Měsíc a rok zařazení", 2, 'c'}, {"Rok_zar", "", 4, 'c'},
                     {"Klice", "Rozlišovací klíče", 100, 'u'}, {"maj_ucet_su", "Maj. účet SU/AU", 3, 'c'},
                     {"maj_ucet_au", "", 3, 'c'}},
                    QStringLiteral("Není zadané množství, záznam nelze uložit."), true)
{
    setObjectName(QStringLiteral("TForm15"));
}

void TForm15::nacti(const PolozkaDdm &p, bool nova)
{
    // The whole record is kept because polozka() starts from it. The editor is used again for the
    // next item, so every box has to be set here, or it would show the previous item's value.
    m_p = p;
    framework::vzhled(this);
    setWindowTitle(nova ? QStringLiteral("Nový záznam") : QStringLiteral("Oprava záznamu"));
    const std::pair<const char *, int> cisla[] = {{"Stred", p.Stred},     {"Mistnost", p.Mistnost}, {"Osoba", p.Osoba},
                                                  {"Skupina", p.Skupina}, {"Kusy", p.Kusy},         {"Mes_zar", p.Mes_zar},
                                                  {"Rok_zar", p.Rok_zar}, {"maj_ucet_su", p.maj_ucet_su},
                                                  {"maj_ucet_au", p.maj_ucet_au}};
    for (const auto &[jmeno, hodnota] : cisla)
        nastavCislo(jmeno, hodnota, true);
    nastavText("Cislo", p.Cislo);
    nastavText("Nazev", p.Nazev);
    nastavText("Klice", p.Klice);
    nastavCislo("Cena", p.Cena, nova);
    kontrola();
    box("Stred")->setFocus();
}

PolozkaDdm TForm15::polozka() const
{
    // Starting from the loaded record keeps what has no box, above all Pocitadlo, which the UPDATE
    // in Button3Click uses to find the row. nacti must therefore have run first.
    PolozkaDdm p = m_p;
    p.Stred = cislo("Stred");
    p.Mistnost = cislo("Mistnost");
    p.Osoba = cislo("Osoba");
    p.Skupina = cislo("Skupina");
    p.Kusy = cislo("Kusy");
    p.Mes_zar = cislo("Mes_zar");
    p.Rok_zar = cislo("Rok_zar");
    p.maj_ucet_su = cislo("maj_ucet_su");
    p.maj_ucet_au = cislo("maj_ucet_au");
    p.Cislo = text("Cislo");
    p.Nazev = text("Nazev");
    p.Klice = text("Klice");
    p.Cena = cena();
    // The total has no box of its own and is worked out on each reading: 3 pieces at 250 give 750.
    p.Celkem = p.Cena * p.Kusy;
    return p;
}

// ---- TForm14: the register

TForm14::TForm14(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm14"));
    setWindowTitle(QStringLiteral("Drobný dlouhodobý majetek"));
    std::vector<ui::TableColumn> sloupce;
    // The first text is the field name in the query result, the second the column heading.
    // Pocitadlo has no column, yet it must be in the result, because rows are found by it.
    const std::pair<const char *, const char *> s[] = {
        {"Stred", "Střed"}, {"Mistnost", "Místnost"}, {"Osoba", "Osoba"},         {"Skupina", "Skupina"},
        {"Cislo", "Inv. číslo"}, {"Nazev", "Název"},  {"Kusy", "Kusy"},           {"Cena", "Cena"},
        {"Celkem", "Celkem Kč"}, {"Mes_zar", "Měs.zař."}, {"Rok_zar", "Rok zař."}, {"Klice", "Rozlišovací klíče"},
        {"maj_ucet_su", "SU"}, {"maj_ucet_au", "AU"}};
    for (const auto &[pole, titulek] : s)
        sloupce.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek)});
    m_model = new ui::TableModel(sloupce, this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);

    Button3 = tlacitko(this, "Button3", QStringLiteral("Opravit"));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Zařadit"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Smazat"));
    Button8 = tlacitko(this, "Button8", QStringLiteral("Vyřadit"));
    Button9 = tlacitko(this, "Button9", QStringLiteral("Prohlížet vyřazené"));
    Button10 = tlacitko(this, "Button10", QStringLiteral("Tisknout vyřazené"));
    Button7 = tlacitko(this, "Button7", QStringLiteral("Výběry"));
    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {Button3, Button2, Button4, Button8, Button9, Button10, Button7})
        tlacitka->addWidget(b);
    tlacitka->addStretch();

    auto *pravy = new QVBoxLayout;
    auto *trideni = new QGroupBox(QStringLiteral("Třídit podle"), this);
    auto *tl = new QVBoxLayout(trideni);
    // The position of a text is the sort order: Filtruj_DKP casts the index of the checked button
    // to ddm::Trideni, so the two orders must stay the same.
    const QString poradi[] = {QStringLiteral("inventární číslo"), QStringLiteral("středisko - inventární číslo"),
                              QStringLiteral("místnost - inventární číslo"), QStringLiteral("osoba - inventární číslo"),
                              QStringLiteral("skupina - inventární číslo"), QStringLiteral("název")};
    for (int i = 0; i < 6; ++i) {
        m_trideni[size_t(i)] = new QRadioButton(poradi[i], trideni);
        m_trideni[size_t(i)]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        tl->addWidget(m_trideni[size_t(i)]);
        // clicked is sent for the user's action but not for setChecked, so choosing the default
        // order in code does not start a query. The current item is passed on to stay selected in
        // the new order.
        connect(m_trideni[size_t(i)], &QRadioButton::clicked, this,
                [this] { framework::guarded([this] { Filtruj_DKP(aktualniPocitadlo()); }); });
    }
    m_trideni[0]->setChecked(true);
    auto *filtr = new QGroupBox(QStringLiteral("Filtr"), this);
    auto *fl = new QFormLayout(filtr);
    // Object name, label, longest text and number of digits. Zero digits marks a text filter,
    // which gets no digit check; for the others the smaller of the two numbers counts, so
    // "Středisko" takes 2 digits and "Místnost" 6.
    const std::tuple<const char *, const char *, int, int> boxy[] = {{"Edit1", "Středisko", 2, 3},
                                                                     {"Edit2", "Místnost", 6, 7},
                                                                     {"Edit3", "Osoba", 6, 7},
                                                                     {"Edit4", "Skupina", 6, 7},
                                                                     {"Edit5", "Název", 30, 0}};
    for (int i = 0; i < 5; ++i) {
        const auto &[jmeno, popis, delka, cislic] = boxy[i];
        auto *e = new framework::TklEdit(filtr);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        if (cislic)
            framework::filtrujCelaCisla(e, std::min(cislic, delka));
        m_filtr[size_t(i)] = e;
        fl->addRow(QString::fromUtf8(popis), e);
    }
    auto *filtrovat = tlacitko(filtr, "Button5", QStringLiteral("Filtrovat"));
    auto *vse = tlacitko(filtr, "Button6", QStringLiteral("Vše"));
    fl->addRow(filtrovat, vse);
    Label3 = new QLabel(filtr);
    Label3->setObjectName(QStringLiteral("Label3"));
    fl->addRow(Label3);
    pravy->addWidget(trideni);
    pravy->addWidget(filtr);
    pravy->addStretch();
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    pravy->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    auto *levy = new QVBoxLayout;
    levy->addLayout(tlacitka);
    levy->addWidget(DBGrid1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(levy, 1);
    layout->addLayout(pravy);
    resize(1150, 600);

    // Builds a slot that runs a member function inside framework::guarded. The inner lambda takes
    // h by value, because it is called long after this constructor has ended.
    const auto chranene = [this](void (TForm14::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, chranene(&TForm14::Button2Click));
    connect(Button3, &QPushButton::clicked, this, chranene(&TForm14::Button3Click));
    connect(Button4, &QPushButton::clicked, this, chranene(&TForm14::Button4Click));
    connect(Button7, &QPushButton::clicked, this, chranene(&TForm14::Button7Click));
    connect(Button8, &QPushButton::clicked, this, chranene(&TForm14::Button8Click));
    connect(Button9, &QPushButton::clicked, this, chranene(&TForm14::Button9Click));
    connect(Button10, &QPushButton::clicked, this, chranene(&TForm14::Button10Click));
    connect(filtrovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { Filtruj_DKP(aktualniPocitadlo()); }); });
    connect(vse, &QPushButton::clicked, this, [this] {
        // Clearing the boxes does not load anything, so the query has to follow it.
        vsechnyFiltry();
        framework::guarded([this] { Filtruj_DKP(aktualniPocitadlo()); });
    });
    // Goes through the button, so a double click does the same as "Opravit" and does nothing while
    // that button is disabled.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (Button3->isEnabled())
            Button3->click();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &TForm14::DataSource2DataChange);
}

TForm14::~TForm14() = default;

void TForm14::nastavStav(StavMajetku &stav)
{
    // Just a pointer is kept, so the state must outlive the use of this window; Button10Click
    // reads the company and the year from it.
    m_stav = &stav;
    // The window is used again for later openings, so the database is opened anew from the
    // directory in the state just given.
    m_db = std::make_unique<db::Database>(stav.dir_inv_maj);
    m_trideni[0]->setChecked(true);
}

TForm15 *TForm14::editor()
{
    // Built on first use and owned by this window. The QPointer turns null if the dialog is ever
    // deleted, and the next call then builds a new one.
    if (!m_editor)
        m_editor = new TForm15(this);
    return m_editor;
}

void TForm14::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Loading again then would throw the user back to the first row.
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    framework::guarded([this] { Filtruj_DKP(); });
    DBGrid1->setFocus();
}

void TForm14::vsechnyFiltry()
{
    for (framework::TklEdit *e : m_filtr)
        e->clear();
}

// Loads the list for the current filters and order and then selects the item whose Pocitadlo is
// naRadek; 0 asks for no particular item. It ends quietly when no database has been set.
void TForm14::Filtruj_DKP(qint64 naRadek)
{
    if (!m_db)
        return;
    int t = 0;
    for (int i = 0; i < 6; ++i)
        if (m_trideni[size_t(i)]->isChecked())
            t = i;
    const ddm::Dotaz d = ddm::Filtruj_DKP({m_filtr[0]->text(), m_filtr[1]->text(), m_filtr[2]->text(),
                                           m_filtr[3]->text(), m_filtr[4]->text()},
                                          ddm::Trideni(t));
    m_model->setQuery(*m_db, d.sql, d.params);
    const int r = naRadek ? m_model->rowOf(QStringLiteral("Pocitadlo"), naRadek) : -1;
    // When the wanted item is not in the list, for instance because a filter hides it, the first
    // row is taken; an empty list has no current row, which is -1.
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    DataSource2DataChange();
    DBGrid1->setFocus();
}

void TForm14::DataSource2DataChange()
{
    const int n = m_model->rowCount();
    Label3->setText(QStringLiteral("%1 záznamů").arg(n));
    // These four need an item in the list. "Zařadit" stays enabled so that the first item can be
    // added to an empty register.
    for (QPushButton *b : {Button3, Button4, Button7, Button8})
        b->setEnabled(n > 0);
}

std::optional<PolozkaDdm> TForm14::aktualni() const
{
    // The grid may have no current row, or one beyond the rows now loaded, so both ends are
    // checked before the record is read.
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= m_model->rowCount())
        return std::nullopt;
    return dhimPole().read(m_model->recordAt(r));
}

qint64 TForm14::aktualniPocitadlo() const
{
    const std::optional<PolozkaDdm> a = aktualni();
    // Zero for no row is the same value that Filtruj_DKP takes as no wanted row, so the result can
    // be passed on unchecked.
    return a ? a->Pocitadlo : 0;
}

void TForm14::Button2Click()
{
    if (!m_db)
        return;
    // Remembered before the dialog opens, so that after a cancel the list returns to the item the
    // user was on.
    const qint64 pred = aktualniPocitadlo();
    editor()->nacti(PolozkaDdm(), true);
    qint64 na = pred;
    if (ui::execDialog(*editor()) == QDialog::Accepted) {
        db::Transaction t(*m_db);
        na = dhimPole().insert(*m_db, editor()->polozka());
        t.commit();
    }
    // The filters are cleared after a cancel as well. After an insert this is needed to show the
    // new item, which an old filter could hide.
    vsechnyFiltry();
    Filtruj_DKP(na);
}

void TForm14::Button3Click()
{
    // A copy of the record, so its Pocitadlo is still at hand after the list has been loaded again
    // and the row has perhaps moved in the sort order.
    const std::optional<PolozkaDdm> a = aktualni();
    if (!m_db || !a)
        return;
    editor()->nacti(*a, false);
    if (ui::execDialog(*editor()) == QDialog::Accepted) {
        const PolozkaDdm p = editor()->polozka();
        db::Query q = m_db->query(QStringLiteral(
            "UPDATE Dhim SET Stred=:Stred, Mistnost=:Mistnost, Osoba=:Osoba, Skupina=:Skupina, Cislo=:Cislo, "
            "Nazev=:Nazev, Kusy=:Kusy, Cena=:Cena, Celkem=:Celkem, Mes_zar=:Mes_zar, Rok_zar=:Rok_zar, "
            "maj_ucet_su=:maj_ucet_su, maj_ucet_au=:maj_ucet_au, Klice=:Klice WHERE Pocitadlo=:Pocitadlo"));
        QVariantMap h = dhimPole().values(p);
        // The counter is bound for the WHERE clause; it is not among the columns being set, so an
        // edit cannot change it.
        h.insert(QStringLiteral("Pocitadlo"), p.Pocitadlo);
        q.bindAll(h);
        q.exec();
    }
    vsechnyFiltry();
    Filtruj_DKP(a->Pocitadlo);
}

void TForm14::Button4Click()
{
    const std::optional<PolozkaDdm> a = aktualni();
    // The question comes last in the condition, so the user is not asked when there is nothing to
    // delete.
    if (!m_db || !a || !framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou větu?"), QString()))
        return;
    const int r = DBGrid1->currentRow();
    // The neighbour is looked up before the DELETE, while the row numbers still hold. With 5 rows,
    // deleting row 1 goes on to row 2 and deleting the last row, 4, goes back to row 3; a single
    // row gives -1 and so no wanted item.
    const int dalsi = r + 1 < m_model->rowCount() ? r + 1 : r - 1;
    const qint64 na = dalsi >= 0 ? m_model->value(dalsi, QStringLiteral("Pocitadlo")).toLongLong() : 0;
    db::Query q = m_db->query(QStringLiteral("DELETE FROM Dhim WHERE Pocitadlo = ?1"));
    q.bindInteger(1, a->Pocitadlo);
    q.exec();
    Filtruj_DKP(na);
}

void TForm14::Button8Click()
{
    const std::optional<PolozkaDdm> a = aktualni();
    if (!m_db || !a)
        return;
    if (!m_vyrazeni)
        m_vyrazeni = new TForm26(this);
    m_vyrazeni->otevri(*m_db, *a);
    // The list is loaded again whatever was done in the dialog. If the item is no longer in the
    // register, the selection falls to the first row.
    Filtruj_DKP(a->Pocitadlo);
}

void TForm14::Button9Click()
{
    if (!m_db)
        return;
    if (!m_vyrazene)
        m_vyrazene = new TForm27(this);
    m_vyrazene->otevri(*m_db);
    DBGrid1->setFocus();
}

void TForm14::Button10Click()
{
    if (!m_db || !m_stav)
        return;
    // The report lives on the stack for the length of this call. The rows must be given to it
    // before the preview is started.
    TForm30 tisk(m_stav->firma.udaje, m_stav->firma.rok);
    tisk.nactiData(*m_db);
    tisk.QuickRep1().preview();
}

void TForm14::Button7Click()
{
    if (!m_db)
        return;
    if (!m_vybery)
        m_vybery = new TForm19(this);
    m_vybery->otevri(*m_db);
}

void registerSmallAssetWindows()
{
    registrujOknoMajetku(QStringLiteral("acDdmAktualizace"), [](QWidget *parent, StavMajetku &stav) {
        // Static within the lambda, so one window serves every call of this action. It belongs to
        // the first parent; should that be deleted, the QPointer turns null and the next call
        // builds a new window.
        static QPointer<TForm14> okno;
        if (!okno)
            okno = new TForm14(parent);
        // Repeated at every opening, since the kept window would otherwise go on working with the
        // database and company of the previous one.
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
    registrujOknoMajetku(QStringLiteral("acDdmTisk"), [](QWidget *parent, StavMajetku &stav) {
        static QPointer<TForm16> okno;
        if (!okno)
            okno = new TForm16(parent);
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
    registrujOknoMajetku(QStringLiteral("acDdmVybery"), [](QWidget *parent, StavMajetku &stav) {
        static QPointer<TForm19> okno;
        if (!okno)
            okno = new TForm19(parent);
        // This window gets its database through otevri instead of a state. The object here lasts
        // until the lambda ends and is opened anew for every call.
        db::Database invMaj(stav.dir_inv_maj);
        okno->otevri(invMaj);
    });
    registrujOknoMajetku(QStringLiteral("acDdmOsobySkupiny"), [](QWidget *parent, StavMajetku &stav) {
        static QPointer<TForm13> okno;
        if (!okno)
            okno = new TForm13(parent);
        db::Database invMaj(stav.dir_inv_maj);
        okno->otevri(invMaj);
    });
}

} // namespace assets
