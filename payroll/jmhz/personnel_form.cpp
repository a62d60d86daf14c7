/*
 * Runs the window that lists employees beside tabs of personnel fields and edits one employee at a
 * time. The inputs are generated from the field table, and load and collect carry values between
 * them and a map keyed by element. m_radek and m_cislo hold the employee on show, zmeneno marks
 * unsaved edits, and m_nacitani silences the handlers while code itself moves the row or fills the
 * inputs. A move to another row first passes mohuOdejit, then nactiZamestnance. zobraz must run
 * before anything else, as it opens the database.
 */
#include "payroll/jmhz/personnel_form.h"

#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/validation_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "payroll/services/employee_values.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

using jmhz::DruhPole;

TPersonalistika::TPersonalistika(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Personalistika"));
    setWindowTitle(QStringLiteral("Personalistika"));
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    model = new ui::TableModel({{QStringLiteral("narozen"), QStringLiteral("Narozen"), 90, {}, vpravo},
                                {QStringLiteral("cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
                                {QStringLiteral("prijmeni"), QStringLiteral("Příjmení"), 150},
                                {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 110},
                                {QStringLiteral("volny"), QStringLiteral(" "), 160, {}, {}, true,
                                 [this](const db::Record &r) -> QVariant {
                                     // The grid may ask for cells before zobraz has opened the
                                     // database or a column has been chosen.
                                     if (m_sloupec.isEmpty() || !m_mzdy)
                                         return {};
                                     // Looked up whenever the cell is asked for, so the column
                                     // follows m_sloupec without being part of the query.
                                     return ZjistiHodnotu(*m_mzdy, r.value(QStringLiteral("cislo")).toInt(), m_sloupec);
                                 }}},
                               this);
    grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grZamestnanci"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);

    stranky = new QTabWidget(this);
    stranky->setObjectName(QStringLiteral("stranky"));
    QHash<QString, QFormLayout *> formulare;
    for (const jmhz::PolePersonalistiky &p : jmhz::polePersonalistiky()) {
        // A tab is created when the first field of its page turns up, so the tabs follow the
        // table's order.
        if (!formulare.contains(p.stranka)) {
            auto *w = new QWidget;
            formulare.insert(p.stranka, new QFormLayout(w));
            stranky->addTab(w, p.stranka);
        }
        // Finds the page by its tab title, to serve as parent for the field's widgets.
        QWidget *stranka = stranky->widget(stranky->count() - 1);
        for (int i = 0; i < stranky->count(); ++i)
            if (stranky->tabText(i) == p.stranka)
                stranka = stranky->widget(i);
        QFormLayout *f = formulare.value(p.stranka);
        const QString jmeno = QStringLiteral("ed") + p.atribut;
        if (p.druh == DruhPole::Zaskrtnuti) {
            auto *cb = new QCheckBox(p.popisek, stranka);
            cb->setObjectName(jmeno);
            m_zaskrtnuti.insert(p.atribut, cb);
            f->addRow(QString(), cb);
            connect(cb, &QCheckBox::toggled, this, [this] { zmena(); });
            // A check box carries its own label and needs none of the text field setup below.
            continue;
        }
        auto *e = new QLineEdit(stranka);
        e->setObjectName(jmeno);
        if (p.delka > 0)
            e->setMaxLength(p.delka);
        // The pattern also matches an empty text, so the field can be cleared.
        if (p.druh == DruhPole::Cislice)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        m_texty.insert(p.atribut, e);
        connect(e, &QLineEdit::textChanged, this, [this] { zmena(); });
        // Read-only stops typing, but setText from code still works and still signals a change.
        // For code lists zobraz decides this again.
        if (p.druh == DruhPole::Ciselnik || p.druh == DruhPole::Popis)
            e->setReadOnly(true);
        if (p.druh == DruhPole::Ciselnik) {
            auto *radek = new QHBoxLayout;
            auto *bt = new QPushButton(QStringLiteral("..."), stranka);
            bt->setObjectName(QStringLiteral("bt") + p.atribut);
            bt->setMaximumWidth(30);
            radek->addWidget(e, 1);
            radek->addWidget(bt);
            f->addRow(p.popisek, radek);
            // Own copies for the click handler, which runs long after the loop has ended.
            const QString atribut = p.atribut, ciselnik = p.ciselnik;
            connect(bt, &QPushButton::clicked, this, [this, atribut, ciselnik] {
                framework::guarded([&] {
                    QString popis;
                    const QString klic = framework::ciselnik_vyber(ciselnik, text(atribut)->text(), popis);
                    nastavKod(atribut, klic, popis);
                });
            });
        } else {
            f->addRow(p.popisek, e);
        }
        if (p.atribut == QStringLiteral("10459"))
            f->addRow(QString(), new QLabel(QStringLiteral("Ponechte prázdné pro CZ a 1.1.2026."), stranka));
    }

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"));
    acObnovit = framework::pridejAkci(this, QStringLiteral("acObnovit"), QStringLiteral("Obnovit"), Qt::Key_F5);
    acSloupec = framework::pridejAkci(this, QStringLiteral("acSloupec"), QStringLiteral("Sloupec"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    pnUlozit = new QWidget(this);
    pnUlozit->setObjectName(QStringLiteral("pnUlozit"));
    auto *lu = new QHBoxLayout(pnUlozit);
    lu->addWidget(framework::tlacitkoAkce(acUlozit, pnUlozit, QStringLiteral("btUlozit")));
    lu->addWidget(framework::tlacitkoAkce(acStorno, pnUlozit, QStringLiteral("btStorno")));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acSloupec, this, QStringLiteral("btSloupec")));
    tlacitka->addWidget(framework::tlacitkoAkce(acObnovit, this, QStringLiteral("btObnovit")));
    tlacitka->addStretch();
    tlacitka->addWidget(pnUlozit);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QHBoxLayout;
    l->addWidget(grid, 2);
    l->addWidget(stranky, 3);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(l, 1);
    hlavni->addLayout(tlacitka);
    resize(1100, 620);

    // Ties an action to a member function and runs it inside framework::guarded, so each handler
    // below gets the same treatment.
    const auto spoj = [this](QAction *a, void (TPersonalistika::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { framework::guarded([this, h] { (this->*h)(); }); });
    };
    spoj(acUlozit, &TPersonalistika::acUlozitExecute);
    spoj(acStorno, &TPersonalistika::acStornoExecute);
    spoj(acObnovit, &TPersonalistika::acObnovitExecute);
    spoj(acSloupec, &TPersonalistika::acSloupecExecute);
    spoj(acZpet, &TPersonalistika::acZpetExecute);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        framework::guarded([&] {
            // Skips moves made by the code itself and signals for the row already on show.
            if (m_nacitani || i.row() == m_radek)
                return;
            // The grid has already moved at this point, while m_radek still holds the old row.
            // When leaving is refused the selection goes back there, with m_nacitani set so that
            // the move back does not ask again.
            if (!mohuOdejit()) {
                m_nacitani = true;
                grid->setCurrentRow(m_radek);
                m_nacitani = false;
                return;
            }
            nactiZamestnance();
        });
    });
}

void TPersonalistika::zobraz(const framework::Firma &firma)
{
    m_mzdy.emplace(firma.agenda(framework::Agenda::Mzdy));
    // a code list that is not delivered leaves the code to be typed, or the window could never save
    for (const jmhz::PolePersonalistiky &p : jmhz::polePersonalistiky())
        if (p.druh == DruhPole::Ciselnik)
            text(p.atribut)->setReadOnly(framework::ciselnik_ma_polozky(p.ciselnik));
    // A reopened window tries to stay on the employee selected last time; if that number is not in
    // the list, otevri falls back to the first row.
    otevri(aktualniCislo());
}

// Gives -1 when no row is current, and the same value in m_cislo means that no employee is on
// show.
int TPersonalistika::aktualniCislo() const
{
    const int r = grid->currentRow();
    return r < 0 ? -1 : model->value(r, QStringLiteral("cislo")).toInt();
}

// Queries the list again and selects by employee number, because a row index may point at someone
// else after the query. Unsaved edits are lost, since the inputs are loaded anew.
void TPersonalistika::otevri(int naCislo)
{
    m_nacitani = true;
    model->setQuery(*m_mzdy, QStringLiteral("SELECT * FROM Os_Karty ORDER BY cislo"));
    const int r = model->rowOf(QStringLiteral("cislo"), naCislo);
    // An unknown number selects row 0, an empty list gives -1.
    grid->setCurrentRow(r >= 0 ? r : (model->rowCount() > 0 ? 0 : -1));
    m_nacitani = false;
    // Called directly because m_nacitani kept the row handler from doing it.
    nactiZamestnance();
}

// Fills each input, not just those present in h: a missing element empties its text or unticks its
// box, so nothing of the previous employee remains. m_nacitani keeps zmena from taking this for an
// edit.
void TPersonalistika::load(const jmhz::Hodnoty &h)
{
    m_nacitani = true;
    for (auto it = m_texty.cbegin(); it != m_texty.cend(); ++it)
        it.value()->setText(h.value(it.key()));
    for (auto it = m_zaskrtnuti.cbegin(); it != m_zaskrtnuti.cend(); ++it)
        it.value()->setChecked(h.value(it.key()) == QStringLiteral("A"));
    m_nacitani = false;
}

// Returns an entry for each input, as ulozPersonalistiku needs, because it treats a missing
// element as empty. An unticked box gives an empty string, which removes its stored row.
jmhz::Hodnoty TPersonalistika::collect() const
{
    jmhz::Hodnoty h;
    for (auto it = m_texty.cbegin(); it != m_texty.cend(); ++it)
        h.insert(it.key(), it.value()->text());
    for (auto it = m_zaskrtnuti.cbegin(); it != m_zaskrtnuti.cend(); ++it)
        h.insert(it.key(), it.value()->isChecked() ? QStringLiteral("A") : QString());
    return h;
}

void TPersonalistika::nastavKod(const QString &atribut, const QString &klic, const QString &popis)
{
    text(atribut)->setText(klic);
    // 10528 cannot be typed in, so its text is set here from the description of the code chosen
    // for 10529.
    if (atribut == QStringLiteral("10529"))
        text(QStringLiteral("10528"))->setText(popis);
}

// Makes the grid's current row the employee on show. The row and the number are taken together, so
// that saving and going back refer to the same person; without a current row the inputs are
// cleared.
void TPersonalistika::nactiZamestnance()
{
    m_radek = grid->currentRow();
    m_cislo = aktualniCislo();
    load(m_cislo < 0 ? jmhz::Hodnoty() : jmhz::nactiPersonalistiku(*m_mzdy, m_cislo));
    // Reset after loading, so the employee starts out as unchanged.
    zmeneno = pridavani = chyby = false;
    aktualizuj();
}

void TPersonalistika::zmena()
{
    if (m_nacitani)
        return;
    zmeneno = true;
    aktualizuj();
}

void TPersonalistika::aktualizuj()
{
    pnUlozit->setVisible(zmeneno);
    acUlozit->setEnabled(zmeneno && !chyby);
    acStorno->setEnabled(zmeneno);
    // Choosing a column ends in otevri, which would discard unsaved edits.
    acSloupec->setEnabled(!zmeneno);
}

void TPersonalistika::acUlozitExecute()
{
    // The employee being edited, not the grid's current one: when saving is triggered by leaving a
    // row, the grid already stands on the next employee.
    const int cislo = m_cislo;
    if (!zmeneno || cislo < 0)
        return;
    const jmhz::Hodnoty h = collect();
    const QStringList nalezy = jmhz::kontrolaPersonalistiky(h);
    if (!nalezy.isEmpty()) {
        // zmeneno stays true, which tells the callers of mohuOdejit that nothing was saved.
        framework::TfrmValidaceDat::ZobrazVysledek({}, nalezy);
        return; // the record stays changed
    }
    jmhz::ulozPersonalistiku(*m_mzdy, cislo, h);
    // Reached only after the store has returned, so an exception leaves the edits marked as
    // unsaved.
    zmeneno = false;
    // saved on leaving the row: the list stays on the row the user went to
    otevri(aktualniCislo());
}

void TPersonalistika::acStornoExecute()
{
    // Loading the stored values again throws the edits away and hides the save panel.
    nactiZamestnance();
}

void TPersonalistika::acObnovitExecute()
{
    otevri(aktualniCislo());
}

void TPersonalistika::acSloupecExecute()
{
    QString popis;
    const QString klic = framework::ciselnik_vyber(QStringLiteral("personalistika_volitelne_sloupce"), m_sloupec, popis);
    if (klic == m_sloupec)
        return;
    // Set before the grid is queried again, because the model's free column reads it for each
    // cell.
    m_sloupec = klic;
    // the free column takes the element's description as its title
    std::vector<ui::GridColumn> sloupce;
    // The columns are given anew as a whole just to change one title; the field names must match
    // those of the model built in the constructor.
    for (const auto &[pole, titulek, sirka] : {std::tuple{"narozen", "Narozen", 90}, std::tuple{"cislo", "Číslo", 60},
                                              std::tuple{"prijmeni", "Příjmení", 150}, std::tuple{"jmeno", "Jméno", 110}}) {
        ui::GridColumn g;
        g.field = QLatin1String(pole);
        g.title = QString::fromUtf8(titulek);
        g.width = sirka;
        sloupce.push_back(g);
    }
    ui::GridColumn volny;
    volny.field = QStringLiteral("volny");
    volny.title = popis;
    volny.width = 160;
    sloupce.push_back(volny);
    grid->setColumns(sloupce);
    // Queries again so that the free column's cells are fetched for the new element.
    otevri(aktualniCislo());
}

bool TPersonalistika::mohuOdejit()
{
    return framework::DotazUlozitZmeny(zmeneno, pridavani, chyby, [this] { acUlozitExecute(); });
}

// With edits pending this does not close the window. It asks, and once nothing is unsaved it
// reloads the employee and stays open; the next call then finds zmeneno false and closes.
void TPersonalistika::acZpetExecute()
{
    if (!zmeneno) {
        QDialog::reject();
        return;
    }
    if (mohuOdejit() && !zmeneno)
        nactiZamestnance();
}

// The title bar's close button also ends up here, so edits are asked about on that way out too.
// Unlike acZpetExecute, it closes as soon as leaving is allowed.
void TPersonalistika::reject()
{
    framework::guarded([this] {
        if (!zmeneno || mohuOdejit())
            QDialog::reject();
    });
}

void registrujPersonalistiku()
{
    framework::registerWindow(QStringLiteral("acPersonalistika"), [](QWidget *parent, const framework::Firma &firma) {
        // One window is kept between openings, and the pointer turns null if it is destroyed.
        // zobraz therefore runs each time, before the dialog is shown, to switch it to the given
        // company.
        static QPointer<TPersonalistika> okno;
        TPersonalistika &o = framework::kept(okno, parent);
        o.zobraz(firma);
        ui::execDialog(o);
    });
}

} // namespace payroll
