/*
 * Two dialogs over the address book: TForm23 lists the addresses and TForm24 edits one. otevri()
 * must run first, since it opens the database the list reads and writes. Every reload goes through
 * znovu(), which runs the query, places the cursor by key and refreshes the count and buttons.
 * Adding and editing load the shared detail dialog, run it, write what it collected and reload
 * through poZmene(). Choosing a row stores the result in m_vysledek and accepts the dialog.
 */
#include "inventory/registers/address_book_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// Key used to find a row again after a reload. It is not among the displayed columns; the query's
// SELECT * supplies it.
const QString kKlic = QStringLiteral("Pocitadlo");

// Pairs of database field and heading. The headings contain Czech letters and so are decoded as
// UTF-8, while the field names are plain ASCII.
std::vector<ui::TableColumn> sloupceAdres()
{
    static const std::pair<const char *, const char *> s[] = {
        {"Cislo", "číslo"},          {"Zkraceny_nazev", "zkrácený název"}, {"Radek1", "první  řádek"},
        {"Radek2", "druhý  řádek"},  {"Radek3", "třetí  řádek"},       {"Radek4", "čtvrtý  řádek"},
        {"Psc", "P S Č"},            {"Ico", "I Č O"},                 {"Dic", "D I Č"},
        {"Su_od", "SU odb."},        {"Au_od", "AU odb."},             {"St_od", "stř.odb."},
        {"Su_do", "SU dod."},        {"Au_do", "AU dod."},             {"St_do", "stř.dod."},
        {"Bankovni_ucet", "bankovní účet"}, {"Kod_banky", "kód"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s)
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek)});
    return out;
}

// Creates one named edit with a length limit; cislo also restricts typing to whole numbers of the
// same length. The caller has to place the edit in a layout.
framework::TklEdit *pole(QWidget *okno, const char *name, int delka, bool cislo = false)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(delka);
    if (cislo)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

} // namespace

TForm24::TForm24(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Adresa"));
    edCislo = pole(this, "edCislo", 5, true);
    edRadek1 = pole(this, "edRadek1", 30);
    edRadek2 = pole(this, "edRadek2", 30);
    edRadek3 = pole(this, "edRadek3", 30);
    edPsc = pole(this, "edPsc", 6);
    edRadek4 = pole(this, "edRadek4", 30);
    edIco = pole(this, "edIco", 15);
    edDic = pole(this, "edDic", 15);
    edZkraceny = pole(this, "edZkraceny", 50);
    edSuOd = pole(this, "edSuOd", 3, true);
    edAuOd = pole(this, "edAuOd", 3, true);
    edStOd = pole(this, "edStOd", 2, true);
    edSuDo = pole(this, "edSuDo", 3, true);
    edAuDo = pole(this, "edAuDo", 3, true);
    edStDo = pole(this, "edStDo", 2, true);
    edUcet = pole(this, "edUcet", 30);
    edKodBanky = pole(this, "edKodBanky", 4, true);

    auto *cislo = new QHBoxLayout;
    cislo->addWidget(new QLabel(QStringLiteral("Číslo"), this));
    cislo->addWidget(edCislo);
    cislo->addStretch();
    auto *nazev = new QGroupBox(QStringLiteral("Název"), this);
    auto *n = new QGridLayout(nazev);
    n->addWidget(edRadek1, 0, 0, 1, 2);
    n->addWidget(edRadek2, 1, 0, 1, 2);
    n->addWidget(edRadek3, 2, 0, 1, 2);
    n->addWidget(edPsc, 3, 0);
    n->addWidget(edRadek4, 3, 1);
    auto *ico = new QGroupBox(QStringLiteral("IČO a DIČ"), this);
    auto *i = new QHBoxLayout(ico);
    i->addWidget(edIco);
    i->addWidget(edDic);
    auto *zkraceny = new QGroupBox(QStringLiteral("Zkrácený název"), this);
    (new QHBoxLayout(zkraceny))->addWidget(edZkraceny);
    // Builds one group of three account boxes. The customer and supplier groups differ just in the
    // title and the edits passed in.
    const auto saldokonto = [this](const QString &titulek, framework::TklEdit *su, framework::TklEdit *au,
                                   framework::TklEdit *st) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QGridLayout(g);
        const QString popisky[] = {QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("Střed.")};
        framework::TklEdit *pole[] = {su, au, st};
        for (int k = 0; k < 3; ++k) {
            l->addWidget(new QLabel(popisky[k], g), 0, k);
            l->addWidget(pole[k], 1, k);
        }
        return g;
    };
    auto *ucet = new QGroupBox(QStringLiteral("Účet na který se platí došlé faktury"), this);
    auto *u = new QHBoxLayout(ucet);
    u->addWidget(edUcet, 1);
    u->addWidget(edKodBanky);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cislo);
    layout->addWidget(nazev);
    layout->addWidget(ico);
    layout->addWidget(zkraceny);
    layout->addWidget(saldokonto(QStringLiteral("Saldokonto odběratelů se účtuje na"), edSuOd, edAuOd, edStOd));
    layout->addWidget(saldokonto(QStringLiteral("Saldokonto dodavatelů se účtuje na"), edSuDo, edAuDo, edStDo));
    layout->addWidget(ucet);
    layout->addWidget(new QLabel(QStringLiteral("Vlastní adresa organizace se zadává pod číslem adresy -1."), this));
    QHBoxLayout *tlacitka = framework::radekUlozitStorno(this, {QKeySequence(Qt::Key_F2)});
    layout->addLayout(tlacitka);
    // "Uložit" checks the number first; the row's button and F2 come here instead of accepting.
    auto *ulozit = findChild<QPushButton *>(QStringLiteral("btUlozit"));
    auto *acUlozit = findChild<QAction *>(QStringLiteral("acUlozit"));
    // disconnect(this) removes the connections from these two objects to the dialog, whichever
    // signal they use. It must therefore stay before the new connects, which have the dialog as
    // their receiver too.
    ulozit->disconnect(this);
    acUlozit->disconnect(this);
    connect(ulozit, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(acUlozit, &QAction::triggered, this, [this] { btOkClick(); });
    auto *acStorno = new QAction(QStringLiteral("Storno"), this);
    acStorno->setObjectName(QStringLiteral("acStorno"));
    acStorno->setShortcut(Qt::Key_Escape);
    addAction(acStorno);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

void TForm24::load(const ledger::Adresa &a)
{
    framework::vzhled(this);
    // Kept whole because the record has fields without a box, such as Pocitadlo; collect() hands
    // it to precti() together with the boxes, and the later update needs that key.
    m_adresa = a;
    boxy().vypln(a);
    edCislo->setFocus();
    edCislo->selectAll();
}

// Bundles the edits for vypln() and precti(), so loading and collecting share one mapping. The
// order is that of ledger::BoxyAdresy, not of the screen: edRadek4 stands before edPsc and
// edZkraceny comes last. The edits share one type, so a swapped pair would compile and put values
// in the wrong fields.
ledger::BoxyAdresy TForm24::boxy() const
{
    return {edCislo, edRadek1, edRadek2, edRadek3, edRadek4, edPsc, edIco, edDic, edSuOd,
            edAuOd,  edStOd,   edSuDo,   edAuDo,   edStDo,   edUcet, edKodBanky, edZkraceny};
}

ledger::Adresa TForm24::collect() const
{
    return boxy().precti(m_adresa);
}

// Accepts the dialog only when the number is above zero. On refusal the dialog stays open with the
// other boxes untouched and the cursor back in the number.
void TForm24::btOkClick()
{
    const QString chyba = kontrola_cisla_adresy(framework::na_cele_cislo(edCislo->text()));
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        edCislo->setFocus();
        return;
    }
    accept();
}

TForm23::TForm23(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Adresy"));

    // The model is a child of the dialog, which matters in the destructor.
    m_model = new ui::TableModel(sloupceAdres(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    scTrideni->addItems(trideni_adres());
    edAdresa = new framework::TklEdit(this);
    edAdresa->setObjectName(QStringLiteral("edAdresa"));
    lbPocet = new QLabel(this);
    lbPocet->setObjectName(QStringLiteral("lbPocet"));

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acFiltruj = framework::pridejAkci(this, QStringLiteral("acFiltruj"), QStringLiteral("Filtruj"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));

    auto *pravy = new QVBoxLayout;
    pravy->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    pravy->addWidget(scTrideni);
    pravy->addWidget(new QLabel(QStringLiteral("Adresa"), this));
    pravy->addWidget(edAdresa);
    pravy->addWidget(framework::tlacitkoAkce(acFiltruj, this, QStringLiteral("Button6")));
    pravy->addWidget(framework::tlacitkoAkce(acVse, this, QStringLiteral("Button7")));
    pravy->addStretch();
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addLayout(pravy);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acVybrat, acZpet}));
    layout->addLayout(stred, 1);
    layout->addWidget(lbPocet);
    resize(900, 520);

    // One table joins the actions with their handlers, so that each handler runs inside
    // framework::guarded(). A new action belongs here rather than in a connect of its own.
    const std::pair<QAction *, void (TForm23::*)()> obsluhy[] = {
        {acPridat, &TForm23::Button1Click}, {acUpravit, &TForm23::acUpravitExecute},
        {acSmazat, &TForm23::acSmazatExecute}, {acVybrat, &TForm23::btVybratClick},
        {acZpet, &TForm23::acZpetExecute}, {acFiltruj, &TForm23::Button6Click}, {acVse, &TForm23::Button7Click}};
    for (const auto &[akce, obsluha] : obsluhy)
        connect(akce, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    // activated is emitted for a choice by the user, not for setCurrentIndex(), so resetting the
    // combo box in otevri() does not start an extra reload.
    connect(scTrideni, &QComboBox::activated, this, [this] { framework::guarded([this] { Button6Click(); }); });
    // Enter in the search text filters; no button of the window takes Enter for itself.
    edAdresa->setSwitchAmong(framework::saNone);
    // In a QDialog, push buttons are auto-default and would react to Enter; switching that off
    // leaves the key to returnPressed below.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    connect(edAdresa, &QLineEdit::returnPressed, acFiltruj, &QAction::trigger);
}

// Qt deletes child objects after the members of the dialog, so the model outlives m_db. It is
// cleared here, while the database still exists.
TForm23::~TForm23()
{
    m_model->clear();
}

// Prepares the window for a company and a mode, and may be called again on the same window. The
// old result is dropped so that leaving without a choice cannot return an earlier one.
void TForm23::otevri(const framework::Firma &firma, RezimAdres rezim)
{
    m_firma = firma;
    m_rezim = rezim;
    m_vysledek.reset();
    // Empties the model before m_db is replaced, because its rows came from the old database.
    m_model->clear();
    m_db = std::make_unique<db::Database>(firma.ucet());
    framework::vzhled(this);
    scTrideni->setCurrentIndex(0);
    edAdresa->clear();
    // No key is given, so the cursor goes to the first address.
    znovu({});
    DBGrid1->setFocus();
}

void TForm23::Filtruj_adresy()
{
    // Without otevri() there is no database yet, and the list simply stays as it is.
    if (!m_db)
        return;
    const ledger::DotazAdres d = dotaz_adres(edAdresa->text(), scTrideni->currentIndex());
    m_model->setQuery(*m_db, d.sql, d.params);
}

// Reloads the list and puts the cursor on the row with the given key. If the key is invalid or its
// row is not in the new result, the first row is taken, or -1 when the list is empty.
void TForm23::znovu(const QVariant &naKlic)
{
    Filtruj_adresy();
    const int r = naKlic.isValid() ? m_model->rowOf(kKlic, naKlic) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    // Called directly so that the count and buttons are refreshed even if the current row number
    // did not change.
    DataSource2DataChange();
}

// Editing and deleting need a row. Choosing stays enabled on an empty list, where it hands over
// number 0 and empty lines.
void TForm23::DataSource2DataChange()
{
    const bool radky = m_model->rowCount() > 0;
    lbPocet->setText(QStringLiteral("Počet adres v adresáři: ") + QString::number(m_model->rowCount()));
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
}

QVariant TForm23::aktualniKlic() const
{
    return m_model->value(DBGrid1->currentRow(), kKlic);
}

// Reads the current row as a whole address. An empty record means there is no current row, so
// callers have to test the result before using it.
std::optional<ledger::Adresa> TForm23::aktualni() const
{
    const db::Record r = m_model->recordAt(DBGrid1->currentRow());
    if (r.count() == 0)
        return std::nullopt;
    return ledger::adresy().read(r);
}

void TForm23::Button6Click()
{
    // The key is read before the reload, so the cursor stays on the same address when the filter
    // or sort moves it to another row.
    znovu(aktualniKlic());
    DBGrid1->setFocus();
}

// Clears just the search text; the chosen sort stays, and the cursor keeps its address.
void TForm23::Button7Click()
{
    edAdresa->clear();
    Button6Click();
}

// Created on first use and then reused as a child of this window. It keeps the values of the
// previous run, so load() has to be called before each opening.
TForm24 *TForm23::detail()
{
    if (!m_detail)
        m_detail = new TForm24(this);
    return m_detail;
}

// Used after adding, editing and deleting, including when they are cancelled. The search text is
// cleared first, because a new or changed address might not match it and would be missing from the
// list.
void TForm23::poZmene(const QVariant &naKlic)
{
    edAdresa->clear();
    znovu(naKlic);
    DBGrid1->setFocus();
}

void TForm23::Button1Click()
{
    if (!m_db)
        return;
    // Remembered before the dialog opens, so a cancelled addition returns to the address that was
    // current.
    const QVariant byl = aktualniKlic();
    detail()->load(ledger::Adresa{});
    if (ui::execDialog(*detail()) != QDialog::Accepted) {
        poZmene(byl);
        return;
    }
    // pridej() returns the key of the new address, and the cursor is placed on it.
    poZmene(ledger::pridej(*m_db, detail()->collect()));
}

void TForm23::acUpravitExecute()
{
    const std::optional<ledger::Adresa> a = aktualni();
    if (!m_db || !a)
        return;
    // The address is a copy taken from the list, so its key stays usable after the reload, which
    // replaces the rows.
    detail()->load(*a);
    if (ui::execDialog(*detail()) == QDialog::Accepted)
        ledger::uprav(*m_db, detail()->collect());
    // Runs after saving and after cancelling alike; either way the cursor returns to the same
    // address.
    poZmene(a->Pocitadlo);
}

void TForm23::acSmazatExecute()
{
    const std::optional<ledger::Adresa> a = aktualni();
    if (!m_db || !a)
        return;
    const int r = DBGrid1->currentRow();
    // The neighbour has to be read before the deletion, while its row is still there. The
    // following row is preferred, otherwise the preceding one: of three rows, deleting row 1 picks
    // row 2 and deleting row 2 picks row 1. For a single listed row the index is -1, and znovu()
    // decides where the cursor goes.
    const QVariant dalsi = m_model->value(r + 1 < m_model->rowCount() ? r + 1 : r - 1, kKlic);
    if (!framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou adresu?"))) {
        poZmene(a->Pocitadlo);
        return;
    }
    ledger::smaz(*m_db, a->Pocitadlo);
    poZmene(dalsi);
}

void TForm23::btVybratClick()
{
    const std::optional<ledger::Adresa> a = aktualni();
    // Works without a current row too: the null pointer gives an empty address that still carries
    // the mode.
    m_vysledek = vyber_adresy(m_rezim, a ? &*a : nullptr);
    accept();
}

// Leaves without a choice. m_vysledek stays empty, as otevri() set it.
void TForm23::acZpetExecute()
{
    edAdresa->clear();
    reject();
}

bool TForm23::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        // Enter on the grid does the same as the choose action. Returning true stops the key
        // there, so the grid and the dialog do not process it again.
        acVybrat->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace inventory
