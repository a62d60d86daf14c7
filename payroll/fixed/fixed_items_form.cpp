/*
 * Shows the folder's fixed items in one grid and their totals per column in a second, and runs the
 * changes asked for by actions and buttons. otevri has to come first, since it opens the folder
 * and fills the lookups that the computed grid columns read. Single changes go through the editor
 * to uloz_fixni or to smaz_fixni, bulk ones through the hromadne_ functions, whose result ends in
 * poHromadne. The list's order follows m_index through dotaz. The totals come from a query of
 * their own, so a path that writes has to finish with Sumarizace.
 */
#include "payroll/fixed/fixed_items_form.h"
#include "payroll/fixed/fixed_form_parts.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/company_opening.h"
#include "payroll/fixed/fixed_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

using fixni::cislo;
using fixni::tlacitko;
using fixni::zadaniZRadku;

namespace {

// Two passes bring the column `prvni` to the front and leave the others in their order: "Sloupec"
// turns the list below into Sloupec, Cislo_pracovnika, sl_slovy, Kcs, jmeno. Case is ignored, and
// a name that matches nothing leaves the order unchanged.
std::vector<ui::GridColumn> sloupceMrizky(const std::vector<ui::GridColumn> &vse, const QString &prvni)
{
    std::vector<ui::GridColumn> s;
    for (const ui::GridColumn &c : vse)
        if (c.field.compare(prvni, Qt::CaseInsensitive) == 0)
            s.push_back(c);
    for (const ui::GridColumn &c : vse)
        if (c.field.compare(prvni, Qt::CaseInsensitive) != 0)
            s.push_back(c);
    return s;
}

// The fields repeat those the constructor hands to the base class, the computed sl_slovy and jmeno
// included, so a column added or renamed in one list needs the same change in the other.
std::vector<ui::GridColumn> sloupceSeznamu()
{
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter, vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, vpravo, false, {}},
            {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, vpravo, false, {}},
            {QStringLiteral("sl_slovy"), QStringLiteral("Sloupec slovy"), 200, vlevo, false, {}},
            {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, vpravo, false, {}},
            {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 220, vlevo, false, {}}};
}

} // namespace

// The two lambdas go to the base class before m_sloupce and m_jmena are constructed, so they must
// not be called until construction is over. They look the name up at each call, from whatever
// otevri stored last.
TForm11::TForm11(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form11"), QStringLiteral("Fixní položky"),
                     {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, QStringLiteral("0")},
                      {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, QStringLiteral("0")},
                      {QStringLiteral("sl_slovy"), QStringLiteral("Sloupec slovy"), 200, {}, {}, false,
                       [this](const db::Record &r) -> QVariant {
                           return m_sloupce.sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt());
                       }},
                      {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, QStringLiteral("#,##0")},
                      {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 220, {}, {}, false,
                       [this](const db::Record &r) -> QVariant {
                           return jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt());
                       }}},
                     parent)
{
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"),
                                     QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acOpravaKorun = framework::pridejAkci(this, QStringLiteral("acOpravaKorun"), QStringLiteral("Hromadná oprava korun"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    acKam = framework::pridejAkci(this, QStringLiteral("acKam"), QStringLiteral("Kam odeslat peníze"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems({QStringLiteral("sloupec, pracovník"), QStringLiteral("pracovník, sloupec")});

    edOd = cislo(this, "edOd", 6);
    edDo = cislo(this, "edDo", 6);
    edPridejSloupec = cislo(this, "edPridejSloupec", 2);
    btPridej = tlacitko(this, "btPridej", QStringLiteral("Přidej"));
    edProSloupec = cislo(this, "edProSloupec", 2);
    btVynuluj = tlacitko(this, "btVynuluj", QStringLiteral("Vynuluj koruny"));
    btSmaz = tlacitko(this, "btSmaz", QStringLiteral("Smaž záznam"));
    lbCekejte = new QLabel(QStringLiteral("Čekejte prosím..."), this);
    lbCekejte->setObjectName(QStringLiteral("lbCekejte"));
    lbCekejte->hide();

    m_sumy = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, QStringLiteral("0")},
                                 {QStringLiteral("SQL_Kcs"), QStringLiteral("Celkem Kč"), 100, QStringLiteral("#,##0")}},
                                this);
    DBGridSumy = framework::mrizkaRegistru(this, m_sumy);
    DBGridSumy->setObjectName(QStringLiteral("DBGridSumy"));
    // Takes this window off as an event filter, so events of the sums grid do not pass through its
    // eventFilter.
    DBGridSumy->removeEventFilter(this);

    auto *pridani = new QHBoxLayout;
    pridani->addWidget(new QLabel(QStringLiteral("Hromadně pracovníkům od"), this));
    pridani->addWidget(edOd);
    pridani->addWidget(new QLabel(QStringLiteral("do"), this));
    pridani->addWidget(edDo);
    pridani->addWidget(new QLabel(QStringLiteral("přidej sloupec"), this));
    pridani->addWidget(edPridejSloupec);
    pridani->addWidget(btPridej);
    auto *sloupec = new QHBoxLayout;
    sloupec->addWidget(new QLabel(QStringLiteral("Pro sloupec"), this));
    sloupec->addWidget(edProSloupec);
    sloupec->addWidget(btVynuluj);
    sloupec->addWidget(btSmaz);
    sloupec->addWidget(lbCekejte);
    sloupec->addStretch();
    auto *trideni = new QHBoxLayout;
    trideni->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    trideni->addWidget(cbTrideni);
    trideni->addStretch();
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Sumarizace"), this));
    vpravo->addWidget(DBGridSumy);
    auto *mrizky = new QHBoxLayout;
    mrizky->addWidget(DBGrid1, 3);
    mrizky->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acOpravaKorun, acNahled, acKam, acZpet}));
    layout->addLayout(trideni);
    layout->addLayout(mrizky);
    layout->addLayout(pridani);
    layout->addLayout(sloupec);
    resize(900, 560);

    // Each handler runs inside framework::guarded, and an action added to this table gets the
    // same. acZpet only rejects the dialog, so it is connected on its own.
    const std::pair<QAction *, void (TForm11::*)()> obsluhy[] = {
        {acPridat, &TForm11::acPridatExecute}, {acUpravit, &TForm11::acUpravitExecute},
        {acSmazat, &TForm11::acSmazatExecute}, {acOpravaKorun, &TForm11::acOpravaKorunExecute},
        {acNahled, &TForm11::acNahledExecute}, {acKam, &TForm11::acKamExecute}};
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btPridej, &QPushButton::clicked, this, [this] { framework::guarded([this] { btPridejClick(); }); });
    connect(btVynuluj, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVynulujClick(); }); });
    connect(btSmaz, &QPushButton::clicked, this, [this] { framework::guarded([this] { btSmazClick(); }); });
    connect(edPridejSloupec, &QLineEdit::textChanged, this, [this](const QString &t) { btPridej->setEnabled(!t.isEmpty()); });
    // One column number serves both zeroing and deleting, so both buttons follow this field;
    // clearing it switches both off.
    connect(edProSloupec, &QLineEdit::textChanged, this, [this](const QString &t) {
        btVynuluj->setEnabled(!t.isEmpty());
        btSmaz->setEnabled(!t.isEmpty());
    });
    // Connected after addItems on purpose: filling an empty combo box moves its index from -1 to
    // 0, which would otherwise run trideniZmeneno before a folder is open.
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this](int i) { trideniZmeneno(i); });
    // textChanged does not fire for fields that start empty, so the first state of the buttons is
    // set by hand.
    btPridej->setEnabled(false);
    btVynuluj->setEnabled(false);
    btSmaz->setEnabled(false);
    napoj(acUpravit, acSmazat, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    nastavAkce();
}

// The order matters: the folder is opened before m_db is used, and the column and employee names
// are in place before nacti fills the grid that shows them. The names are read once per opening,
// so a card changed later shows its new name at the next otevri. m_index is not touched, so a
// window used again keeps its sort order.
void TForm11::otevri(const StavMezd &stav)
{
    m_dirMzdy = stav.dir_mzdy();
    otevriSlozku(m_dirMzdy);
    m_moduly = ModulyFixnich::z(stav.rid_mzdy);
    m_sloupce = stav.seznamy;
    m_rok = stav.firma.rok;
    m_firma = stav.firma.nazev;
    m_hlavicka = stav.firma.hlavicka;
    m_jmena = jmena_pracovniku(*m_db);
    naPrvniMisto(QStringLiteral("Sloupec"));
    nacti();
    Sumarizace();
}

// Pocitadlo closes each ORDER BY, so several items of one employee in the same column keep a fixed
// order between reloads.
QString TForm11::dotaz() const
{
    switch (m_index) {
    case 1:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Sloupec, Cislo_pracovnika, Pocitadlo");
    case 2:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Cislo_pracovnika, Sloupec, Pocitadlo");
    default:
        return QStringLiteral("SELECT * FROM Fixni ORDER BY Pocitadlo");
    }
}

// Editing, deleting and the bank details need a row to work on; adding and the bulk operations
// stay available on an empty list.
void TForm11::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
    acKam->setEnabled(maRadky());
}

void TForm11::showEvent(QShowEvent *event)
{
    {
        // With signals blocked the combo box goes back to its first entry without running
        // trideniZmeneno, which would set m_index and reload the list.
        const QSignalBlocker b(cbTrideni);
        cbTrideni->setCurrentIndex(0);
    }
    SeznamRegistru::showEvent(event);
}

void TForm11::naPrvniMisto(const QString &pole)
{
    DBGrid1->setColumns(sloupceMrizky(sloupceSeznamu(), pole));
}

// The combo index is shifted by one because m_index 0 stands for entry order: the second entry, i
// = 1, gives m_index 2 and puts Cislo_pracovnika first. m_index has to be set before nacti, and
// the current item is noted before the reload so that it can be passed on.
void TForm11::trideniZmeneno(int i)
{
    m_index = i == 0 ? 1 : 2;
    const qint64 p = aktualniPocitadlo();
    naPrvniMisto(i == 0 ? QStringLiteral("Sloupec") : QStringLiteral("Cislo_pracovnika"));
    nacti(p);
}

void TForm11::Sumarizace()
{
    if (m_db)
        m_sumy->setQuery(*m_db, dotazSumarizace());
}

// Created on first use and then reused, so what the editor holds between two items lasts as long
// as this window.
TForm12 *TForm11::editor()
{
    if (!m_editor)
        m_editor = new TForm12(this);
    return m_editor;
}

TForm75 *TForm11::opravaKorun()
{
    if (!m_oprava)
        m_oprava = new TForm75(this);
    return m_oprava;
}

// Shared by adding and editing; pocitadlo 0 makes uloz_fixni append. The fields are collected
// inside the lambda, so the save takes what the editor holds at that moment and not what load put
// there.
void TForm11::uprav(qint64 pocitadlo, const ZadaniFixni &z, const QString &kdo)
{
    editor()->load(*m_db, m_dirMzdy, m_hlavicka, m_moduly, m_sloupce, z, kdo);
    upravEditorem(*editor(), [&] { return uloz_fixni(*m_db, pocitadlo, editor()->collect(), m_moduly); });
    Sumarizace();
}

void TForm11::acPridatExecute()
{
    if (m_db)
        uprav(0, {}, QString());
}

void TForm11::acUpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const db::Record r = aktualni();
    // mid(2) drops the two blanks that jmenoPracovnika puts in front: "  Příjmení  Jméno" becomes
    // "Příjmení  Jméno".
    uprav(aktualniPocitadlo(), zadaniZRadku(r),
          jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt()).mid(2));
}

void TForm11::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat označenou položku?"), QStringLiteral("Smazání fixní položky"),
                 [](db::Database &d, qint64 p) { return smaz_fixni(d, p); });
    Sumarizace();
}

void TForm11::acOpravaKorunExecute()
{
    if (!m_db)
        return;
    // The item is remembered before the amount window opens, because the list is read again
    // afterwards and should return to it.
    const qint64 p = aktualniPocitadlo();
    // Both entry order and By_Sloupec open the amounts by column; only m_index 2 opens them by
    // employee.
    opravaKorun()->otevri(m_dirMzdy, m_hlavicka, m_index == 2 ? QStringLiteral("By_Cislo") : QStringLiteral("By_Sloupec"),
                          m_sloupce);
    ui::execDialog(*opravaKorun());
    opravaKorun()->zavri();
    nacti(p);
    Sumarizace();
    DBGrid1->setFocus();
}

// The print runs its own query, sorted by column and then by employee name, so the order chosen in
// this window does not affect it.
void TForm11::acNahledExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniFixniPolozky(*m_db, m_rok, m_firma); });
}

void TForm11::acKamExecute()
{
    if (maRadky())
        ui::information(kam_odeslat(aktualni()), QStringLiteral("Kam odeslat peníze"));
}

// The common end of the three bulk operations. The waiting label goes first, before a message can
// stop the flow. A failure leaves the list as it is and returns the focus to the field to correct;
// a success reloads list and totals before the message, so the new state is already there behind
// it.
void TForm11::poHromadne(const io::Result<int> &r, framework::TklEdit *edit, const std::function<QString(int)> &zprava)
{
    lbCekejte->hide();
    if (!r) {
        ui::information(r.error());
        edit->setFocus();
        return;
    }
    nacti();
    Sumarizace();
    ui::information(zprava(r.value()));
    DBGrid1->setFocus();
}

// The column is checked before anything is written. Text that is no number becomes 0 and is
// refused like any column outside both intervals; with 7-8 and 13-14 defined and the advance in
// 17, column 17 is refused too, although the single editor can take it.
void TForm11::btPridejClick()
{
    if (!m_db)
        return;
    const int sloupec = edPridejSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edPridejSloupec->setFocus();
        return;
    }
    btPridej->setEnabled(false);
    lbCekejte->show();
    // The write below blocks the event loop, so without a direct repaint the label would not
    // appear until the work is over.
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_pridej(*m_db, m_moduly, sloupec, edOd->text(), edDo->text());
    if (r) {
        // Clearing edPridejSloupec keeps the button disabled through textChanged. After a failure
        // the text stays for another try, so the button has to be enabled by hand.
        edOd->clear();
        edDo->clear();
        edPridejSloupec->clear();
    } else {
        btPridej->setEnabled(true);
    }
    poHromadne(r, edPridejSloupec, [sloupec](int n) { return zpravaPridani(sloupec, n); });
}

// Same course as btPridejClick, on the field shared with deleting. A success clears the field and
// so disables both buttons; after a failure only btVynuluj needs enabling, as btSmaz was never
// switched off.
void TForm11::btVynulujClick()
{
    if (!m_db)
        return;
    const int sloupec = edProSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edProSloupec->setFocus();
        return;
    }
    btVynuluj->setEnabled(false);
    lbCekejte->show();
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_vynuluj(*m_db, m_moduly, sloupec);
    if (r)
        edProSloupec->clear();
    else
        btVynuluj->setEnabled(true);
    poHromadne(r, edProSloupec, [sloupec](int n) { return zpravaVynulovani(sloupec, n); });
}

void TForm11::btSmazClick()
{
    if (!m_db)
        return;
    const int sloupec = edProSloupec->text().toInt();
    if (const QString c = kontrola_hromadneho_sloupce(m_moduly, sloupec); !c.isEmpty()) {
        ui::information(c);
        edProSloupec->setFocus();
        return;
    }
    // Asked only after the column has passed the check, so a refused number never leads to a
    // question. Zeroing has no such question, while deleting takes the bank connections away as
    // well.
    if (!framework::dotaz(QStringLiteral("Opravdu chcete vypustit všechny položky ze sloupce %1?\n\n(Vypuštěním zrušíte "
                                         "všechny hodnoty včetně bankovního spojení).")
                              .arg(sloupec)))
        return;
    btSmaz->setEnabled(false);
    lbCekejte->show();
    lbCekejte->repaint();
    const io::Result<int> r = hromadne_smaz(*m_db, m_moduly, sloupec);
    if (r)
        edProSloupec->clear();
    else
        btSmaz->setEnabled(true);
    poHromadne(r, edProSloupec, [sloupec](int n) { return zpravaVypusteni(sloupec, n); });
}

} // namespace payroll
