/*
 * Shows the animal cards of a filled work table in a grid, with tabbed pages that spell out the
 * current card. ukaz opens a cursor on the table, gives it to the model and runs the dialog
 * modally; PustTabulku releases the cursor before the caller drops the table. Each change of row
 * goes through Dosad_hodnoty_do_panelu, which refills all the pages and decides by the category's
 * evidence which of them carry values. Sorting changes the cursor's index and finds the same
 * record again by its Pocitadlo. Corrections go out through the registered opener, after which the
 * model is reloaded and the pages are refilled.
 */
#include "livestock/browse/card_browser.h"
#include "livestock/browse/browse_parts.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace livestock {

using prohlizeni::datumText;
using prohlizeni::naRadek;
using prohlizeni::nedostupne;
using prohlizeni::opravaKarty;
using prohlizeni::popisek;
using prohlizeni::PustTabulku;

namespace {

// Only blank text becomes dots; other text is returned as it is, outer spaces included.
QString textNeboTecky(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("...") : s; }

// The list lines are single strings, so their columns can line up only when all characters are
// equally wide.
QFont pevnePismo() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

std::vector<ui::TableColumn> sloupceKaret()
{
    const std::pair<const char *, const char *> s[] = {
        {"Kategorie", "Kategorie"},       {"Staj", "Stáj"},
        {"Inv_cislo", "Inv. číslo"},      {"Datum_zarazeni", "Datum zař."},
        {"Pohyb_zar", "Pohyb zař."},      {"Doklad_zar", "Doklad zař."},
        {"mesic_zuctovani_zar", "Měs. zúčt. zař."}, {"Datum_vyrazeni", "Datum vyř."},
        {"Pohyb_vyr", "Pohyb vyř."},      {"Doklad_vyr", "Doklad vyř."},
        {"Mesic_zuctovani_vyr", "Měs. zúčt. vyř."}, {"Kg_0", "Kg"},
        {"Kcs_0", "Kč"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s) {
        ui::TableColumn c{QString::fromLatin1(pole), QString::fromUtf8(titulek), 90};
        // Inventory numbers are kept as doubles and can have twelve digits, so this column alone
        // gets a format of its own.
        if (c.field == QLatin1String("Inv_cislo"))
            c.format = QStringLiteral("0");
        out.push_back(c);
    }
    return out;
}

// Pairs a caption with the name of the index that ComboBox1Change passes to the cursor, so each
// name must exist among the work table's indexes. By_tr1 has to stay first: ukaz opens the cursor
// with it and selects item 0 to match.
const std::pair<const char *, const char *> kTrideniKaret[] = {
    {"Kategorie - Inventární číslo", "By_tr1"}, {"Kategorie - Stáj - Inventární číslo", "By_tr2"},
    {"Inventární číslo", "By_tr3"},             {"Datum zařazení", "By_tr11"},
    {"Pohyb zařazení", "By_tr12"},              {"Doklad zařazení", "By_tr13"},
    {"Datum vyřazení", "By_tr21"},              {"Pohyb vyřazení", "By_tr22"},
    {"Doklad vyřazení", "By_tr23"},             {"Měsíc zařazení - Inventární číslo", "By_tr41"},
    {"Měsíc vyřazení - Inventární číslo", "By_tr42"}};

// A tab of caption and value rows; the value labels carry the names given.
QGridLayout *radky(QWidget *rodic, std::initializer_list<std::pair<const char *, const char *>> r)
{
    // Created without a parent: the caller must nest it in another layout or set it on `rodic`,
    // the widget that already owns the labels.
    auto *g = new QGridLayout;
    int i = 0;
    for (const auto &[text, jmeno] : r) {
        g->addWidget(new QLabel(QString::fromUtf8(text), rodic), i, 0);
        g->addWidget(popisek(rodic, QString::fromLatin1(jmeno)), i, 1);
        ++i;
    }
    return g;
}

QListWidget *seznam(QWidget *rodic, const char *jmeno)
{
    auto *l = new QListWidget(rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setFont(pevnePismo());
    // Keeps the keyboard with the grid, so a click into a list doesn't take the arrow keys away
    // from moving between cards.
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

} // namespace

// The pages come first, because two of them return the buttons that are connected at the end. The
// model and the grid follow, and the signals are connected last, when every widget the handlers
// touch exists.
TForm19::TForm19(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Prohlížení inventárních karet"));
    auto *pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    ComboBox1 = new QComboBox(pnTlacitka);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const auto &[text, index] : kTrideniKaret)
        ComboBox1->addItem(QString::fromUtf8(text), QString::fromLatin1(index));
    // Equals the number of orders in kTrideniKaret, so the whole list opens without scrolling.
    ComboBox1->setMaxVisibleItems(11);
    Label20 = popisek(pnTlacitka, QStringLiteral("Label20"), QStringLiteral("omezení"));
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *lt = new QHBoxLayout(pnTlacitka);
    lt->addWidget(new QLabel(QStringLiteral("Třídit podle"), pnTlacitka));
    lt->addWidget(ComboBox1);
    lt->addWidget(Label20, 1);
    lt->addWidget(framework::tlacitkoAkce(acZpet, pnTlacitka));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The order of these five calls fixes the tab numbers: 0 basic data, 1 HIM, 2 outside HIM, 3
    // tax, 4 printed card. PageControl1Change tests for 2 and acOpravitExecute for 0 and 3, so
    // moving a page means changing those numbers too.
    QPushButton *btOpravitUcetni = strankaZakladni();
    strankaHIM();
    strankaNeHIM();
    QPushButton *btOpravitDanove = strankaDan();
    strankaKarta();

    GroupBox6 = new QGroupBox(QStringLiteral("Přírůstky u položkové evidence"), this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    RadioButton1 = new QRadioButton(QStringLiteral("sčítat s korekcí"), GroupBox6);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Sets the starting choice: its checked state is passed to radky_neHIM as `secist`, so gains
    // are first shown summed with their corrections.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("uvádět odděleně"), GroupBox6);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto *l6 = new QVBoxLayout(GroupBox6);
    l6->addWidget(RadioButton1);
    l6->addWidget(RadioButton2);
    // The dialog starts on tab 0, and PageControl1Change shows this box only on tab 2.
    GroupBox6->hide();
    GroupBox4 = new QGroupBox(QStringLiteral("POZOR !!!"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *l4 = new QVBoxLayout(GroupBox4);
    l4->addWidget(new QLabel(QStringLiteral("Vstupní cena účetní nesouhlasí se vstupní cenou daňovou"), GroupBox4));
    l4->addLayout(radky(GroupBox4, {{"Účetní", "lbUcetni"}, {"Daňová", "lbDanova"}, {"Rozdíl", "lbRozdil"}}));
    GroupBox4->hide();

    m_model = new ui::TableModel(sloupceKaret(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    auto *prava = new QVBoxLayout;
    prava->addWidget(GroupBox6);
    prava->addWidget(GroupBox4);
    prava->addStretch();
    auto *horni = new QHBoxLayout;
    horni->addWidget(PageControl1, 1);
    horni->addLayout(prava);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnTlacitka);
    layout->addLayout(horni, 3);
    layout->addWidget(DBGrid1, 2);
    // Otherwise an Enter that no widget handles could press one of the buttons.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 720);

    // `activated` comes only from a choice by the user, so the setCurrentIndex call in ukaz
    // doesn't start a re-sort.
    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm19::PageControl1Change);
    // The connection belongs to the grid's present selection model, which setModel would replace.
    // New data therefore has to come through m_model->setCursor and not through another model.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { Dosad_hodnoty_do_panelu(); }); });
    // A different way of adding corrections changes only the text of the lines, so the current
    // card is simply filled in again. Focus then returns to the grid so that the arrow keys keep
    // moving between cards.
    for (QRadioButton *b : {RadioButton1, RadioButton2})
        connect(b, &QRadioButton::clicked, this, [this] {
            framework::guarded([this] { Dosad_hodnoty_do_panelu(); });
            DBGrid1->setFocus();
        });
    // Double click, Enter in the grid and the two page buttons all trigger this one action, so the
    // conditions for a correction need checking only in acOpravitExecute.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acOpravit, &QAction::trigger);
    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(btOpravitUcetni, &QPushButton::clicked, acOpravit, &QAction::trigger);
    connect(btOpravitDanove, &QPushButton::clicked, acOpravit, &QAction::trigger);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Basic information.
QPushButton *TForm19::strankaZakladni()
{
    auto *zakladni = new QWidget(PageControl1);
    auto *lz = new QGridLayout(zakladni);
    lz->addLayout(radky(zakladni, {{"Inventární číslo", "lbInvCislo"}, {"Kategorie", "lbKategorie"},
                                   {"Stáj", "lbStaj"}, {"SKP", "lbSKP"}, {"Text při zařazení", "lbTextZar"},
                                   {"Text při vyřazení", "lbTextVyr"}}),
                  0, 0);
    auto *zar = new QGroupBox(QStringLiteral("Zařazení"), zakladni);
    zar->setLayout(radky(zar, {{"Datum", "lbDatumZar"}, {"Pohyb", "lbPohybZar"}, {"Doklad", "lbDokladZar"},
                               {"Měsíc zúčtování", "lbMesicZar"}, {"Odkud - Kam", "lbOdkud"},
                               {"Do ÚE hlášeno dne", "lbUEZar"}}));
    auto *vyr = new QGroupBox(QStringLiteral("Vyřazení"), zakladni);
    vyr->setLayout(radky(vyr, {{"Datum", "lbDatumVyr"}, {"Pohyb", "lbPohybVyr"}, {"Doklad", "lbDokladVyr"},
                               {"Měsíc zúčtování", "lbMesicVyr"}, {"Odkud - Kam", "lbKam"},
                               {"Do ÚE hlášeno dne", "lbUEVyr"}}));
    // Alternates with lbNeodepisuje beside it: the groups show for evidence 3, the notice for any
    // other.
    pnSkupiny = new QWidget(zakladni);
    pnSkupiny->setLayout(radky(pnSkupiny, {{"Účetní skupina", "lbUcetniSkupina"},
                                           {"Odpisová skupina", "lbOdpisovaSkupina"},
                                           {"Účetní procento", "lbUcetniProcento"}}));
    lbNeodepisuje = popisek(zakladni, QStringLiteral("lbNeodepisuje"), QStringLiteral("neodepisuje  se"));
    auto *btOpravitUcetni = new QPushButton(QStringLiteral("Opravit"), zakladni);
    btOpravitUcetni->setObjectName(QStringLiteral("btOpravitUcetni"));
    lz->addWidget(zar, 1, 0);
    lz->addWidget(vyr, 1, 1);
    lz->addWidget(pnSkupiny, 0, 1);
    lz->addWidget(lbNeodepisuje, 0, 2);
    lz->addWidget(btOpravitUcetni, 2, 0);
    PageControl1->addTab(zakladni, QStringLiteral("  základní informace  "));
    // Returned so that the constructor can connect it along with the other ways to start a
    // correction.
    return btOpravitUcetni;
}

// Accounting values of an animal kept as an asset.
void TForm19::strankaHIM()
{
    auto *him = new QWidget(PageControl1);
    auto *lh = new QVBoxLayout(him);
    // The panel and the notice lbNesledujeHIM share the page, and Dosad_hodnoty_do_panelu shows
    // exactly one of them. The sum row sits inside the panel, so it hides together with the list.
    pnHIM = new QWidget(him);
    auto *lph = new QVBoxLayout(pnHIM);
    lph->addWidget(popisek(pnHIM, QStringLiteral("lbHlavickaHIM")));
    auto *tituly = new QLabel(QStringLiteral("Období  Vstupní cena  Odpis Kč  Oprávky Kč  Zůstatková hodnota"), pnHIM);
    lph->addWidget(tituly);
    lbxHIM = seznam(pnHIM, "lbxHIM");
    lph->addWidget(lbxHIM, 1);
    auto *sh = new QHBoxLayout;
    sh->addWidget(new QLabel(QStringLiteral("Roční suma účetních odpisů"), pnHIM));
    sh->addWidget(popisek(pnHIM, QStringLiteral("lbSumaOdpisu")));
    lph->addLayout(sh);
    lbNesledujeHIM = popisek(him, QStringLiteral("lbNesledujeHIM"), QStringLiteral("Kategorie  se  v  HIMu  nesleduje."));
    lh->addWidget(pnHIM, 1);
    lh->addWidget(lbNesledujeHIM);
    PageControl1->addTab(him, QStringLiteral("  podrobné účetní hodnoty  -  HIM  "));
}

// Kilograms and Kč of an animal outside asset tracking.
void TForm19::strankaNeHIM()
{
    auto *nehim = new QWidget(PageControl1);
    auto *ln = new QVBoxLayout(nehim);
    // Works like the HIM page but for evidence 2, so a category fills at most one of the two
    // pages.
    pnNeHIM = new QWidget(nehim);
    auto *lpn = new QVBoxLayout(pnNeHIM);
    lpn->addWidget(popisek(pnNeHIM, QStringLiteral("lbHlavickaNeHIM")));
    lpn->addWidget(new QLabel(QStringLiteral("období  doklad  kg v měsíci  Kč v měsíci  kg - stav  Kč - stav"), pnNeHIM));
    lbxNeHIM = seznam(pnNeHIM, "lbxNeHIM");
    lpn->addWidget(lbxNeHIM, 1);
    auto *sn = new QHBoxLayout;
    sn->addWidget(new QLabel(QStringLiteral("Roční součet:"), pnNeHIM));
    sn->addWidget(popisek(pnNeHIM, QStringLiteral("lbSoucetKg")));
    sn->addWidget(popisek(pnNeHIM, QStringLiteral("lbSoucetKc")));
    lpn->addLayout(sn);
    lbNeHIM = popisek(nehim, QStringLiteral("lbNeHIM"), QStringLiteral("Kategorie  se  sleduje  pouze  v  HIMu."));
    ln->addWidget(pnNeHIM, 1);
    ln->addWidget(lbNeHIM);
    PageControl1->addTab(nehim, QStringLiteral("  účetní hodnoty - ne  HIM  "));
}

// Tax values.
QPushButton *TForm19::strankaDan()
{
    auto *dan = new QWidget(PageControl1);
    auto *ld = new QVBoxLayout(dan);
    // acOpravitExecute also reads this panel's visibility to tell whether the card has tax data to
    // correct, so the button belongs inside it.
    pnDan = new QWidget(dan);
    auto *lpd = new QVBoxLayout(pnDan);
    lpd->addWidget(popisek(pnDan, QStringLiteral("lbHlavickaDan")));
    lpd->addLayout(radky(pnDan, {{"vstupní cena daňová:", "lbVstupniCenaDanova"},
                                 {"povýšení:", "lbPovyseni"},
                                 {"oprávky daňové ( k 1.1. nebo ke dni zařazení )", "lbOpravkyDanove"},
                                 {"roční daňový odpis:", "lbRocniDanovyOdpis"},
                                 {"daňová skupina:", "lbDanovaSkupina"},
                                 {"daňové procento:", "lbDanoveProcento"},
                                 {"který rok:", "lbKteryRok"}}));
    // Stands outside the caption and value rows because its caption is part of the text; without a
    // year the whole line goes blank.
    lpd->addWidget(popisek(pnDan, QStringLiteral("lbRokZvyseni")));
    auto *btOpravitDanove = new QPushButton(QStringLiteral("opravit"), pnDan);
    btOpravitDanove->setObjectName(QStringLiteral("btOpravitDanove"));
    lpd->addWidget(btOpravitDanove);
    lpd->addStretch();
    lbNeDan = popisek(dan, QStringLiteral("lbNeDan"), QStringLiteral("Kategorie  se  v  HIMu  nesleduje."));
    ld->addWidget(pnDan, 1);
    ld->addWidget(lbNeDan);
    PageControl1->addTab(dan, QStringLiteral("  daňové hodnoty  "));
    return btOpravitDanove;
}

// The printed card's lines.
void TForm19::strankaKarta()
{
    auto *karta = new QWidget(PageControl1);
    auto *lk = new QVBoxLayout(karta);
    lk->addWidget(popisek(karta, QStringLiteral("lbHlavickaKarta")));
    lbxKarta = seznam(karta, "lbxKarta");
    lk->addWidget(lbxKarta, 1);
    PageControl1->addTab(karta, QStringLiteral("  inventární karta  "));
}

TForm19::~TForm19()
{
    // The model is a child object and is destroyed after this class's own members, so it must let
    // go of the cursor before m_cursor is destroyed.
    m_model->setCursor(nullptr);
}

// Enter in the grid starts a correction. Returning true keeps the key from the grid and the
// dialog; all other events take the usual path.
bool TForm19::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acOpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Finds a value label anywhere in the dialog by its object name. The names must match those given
// to `radky` and `popisek` letter for letter: the compiler can't check them, and a wrong one shows
// up only at run time, through the assertion in debug builds.
QLabel *TForm19::hodnota(const QString &jmeno) const
{
    QLabel *l = findChild<QLabel *>(jmeno);
    Q_ASSERT(l);
    return l;
}

// Blocks until the dialog closes. The database and the code lists are kept as pointers, not
// copies, so both must stay alive for that whole time.
void TForm19::ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni)
{
    m_db = &zvirata;
    m_c = &c;
    m_rok = rok;
    m_tabulka = tabulka;
    // Declared before the cursor is opened, so the model and the cursor are released on every way
    // out, an exception included. The caller can then drop the work table.
    PustTabulku pust{m_model, m_cursor};
    m_cursor = std::make_unique<db::Cursor>(zvirata, tabulka, QStringLiteral("By_tr1"));
    m_model->setCursor(m_cursor.get());
    // Item 0 is By_tr1, the index the cursor was just opened with.
    ComboBox1->setCurrentIndex(0);
    Label20->setText(omezeni);
    framework::vzhled(this);
    // Starts on the last card in the order; with no cards the row is -1.
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    // An empty table brings no change of row to signal, yet the lists from the previous showing
    // have to be cleared.
    Dosad_hodnoty_do_panelu();
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

void TForm19::ComboBox1Change()
{
    if (m_cursor) {
        // The key is taken before the index changes, because a row number means another record in
        // the new order: the card on row 3 by category may sit on row 40 by date. naRadek then
        // looks the key up in the re-sorted model.
        const QVariant klic = m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo"));
        m_cursor->setIndex(ComboBox1->currentData().toString());
        m_model->setCursor(m_cursor.get());
        DBGrid1->setCurrentRow(naRadek(m_model, klic));
        // The record may land on the same row number as before, so the refill doesn't wait for a
        // row signal.
        Dosad_hodnoty_do_panelu();
    }
    DBGrid1->setFocus();
}

void TForm19::PageControl1Change()
{
    // Tab 2 lists the kilograms and Kč, the only lines that depend on the radio buttons.
    GroupBox6->setVisible(PageControl1->currentIndex() == 2);
}

// Refills every page from the current row, also the hidden ones, so changing tabs needs no further
// reading. The category's evidence steers it: 3 fills the HIM and tax pages, 2 fills the page
// outside HIM, and with any other value all three show their notices instead. The basic page and
// the printed card are filled in every case.
void TForm19::Dosad_hodnoty_do_panelu()
{
    const int row = DBGrid1->currentRow();
    // Without a row there is no card to show, and without the code lists the evidence can't be
    // determined.
    if (row < 0 || !m_c) {
        lbxHIM->clear();
        lbxNeHIM->clear();
        lbxKarta->clear();
        GroupBox4->hide();
        return;
    }
    const db::Record r = m_model->recordAt(row);
    // Short readers for the record's fields; by QVariant's rules an empty field comes out as empty
    // text or 0.
    auto t = [&r](const char *f) { return r.value(QLatin1String(f)).toString(); };
    auto i = [&r](const char *f) { return r.value(QLatin1String(f)).toInt(); };
    auto n = [&r](const char *f) { return r.value(QLatin1String(f)).toDouble(); };
    const int kategorie = i("Kategorie"), staj = i("Staj");
    const int evidence = m_c->Jaka_je_evidence(kategorie);
    const QString inv = framework::desetinny_text(n("Inv_cislo"));
    // Serves as the heading of four pages: HIM, outside HIM, tax and the printed card.
    const QString hlavicka = m_c->kategorie_slovy(kategorie).trimmed() + QStringLiteral("      IČ:   ") + inv;

    QLabel *invCislo = hodnota(QStringLiteral("lbInvCislo"));
    invCislo->setText(inv);
    QFont f = invCislo->font();
    f.setBold(true);
    invCislo->setFont(f);
    hodnota(QStringLiteral("lbKategorie"))->setText(QString::number(kategorie) + QStringLiteral(" - ") + m_c->kategorie_slovy(kategorie));
    hodnota(QStringLiteral("lbStaj"))->setText(QString::number(staj) + QStringLiteral(" - ") + m_c->staj_slovy(staj));
    hodnota(QStringLiteral("lbSKP"))->setText(t("SKP"));
    hodnota(QStringLiteral("lbTextZar"))->setText(textNeboTecky(t("Text_zar")));
    hodnota(QStringLiteral("lbTextVyr"))->setText(textNeboTecky(t("Text_vyr")));
    // The field is a double, so anything within 0.001 of zero counts as not filled in: 0 gives an
    // empty label, 12 gives its text.
    auto odkud = [](double x) { return std::fabs(x) > 0.001 ? framework::desetinny_text(x) : QString(); };
    hodnota(QStringLiteral("lbDatumZar"))->setText(datumText(r.value(QStringLiteral("Datum_zarazeni"))));
    hodnota(QStringLiteral("lbPohybZar"))->setText(framework::int_nebo_tecky(i("Pohyb_zar")));
    hodnota(QStringLiteral("lbDokladZar"))->setText(framework::int_nebo_tecky(i("Doklad_zar")));
    hodnota(QStringLiteral("lbMesicZar"))->setText(framework::int_nebo_tecky(i("mesic_zuctovani_zar")));
    hodnota(QStringLiteral("lbOdkud"))->setText(odkud(n("odkud")));
    hodnota(QStringLiteral("lbUEZar"))->setText(textNeboTecky(t("Datum_hlaseni_UE_zar")));
    hodnota(QStringLiteral("lbDatumVyr"))->setText(datumText(r.value(QStringLiteral("Datum_vyrazeni"))));
    hodnota(QStringLiteral("lbPohybVyr"))->setText(framework::int_nebo_tecky(i("Pohyb_vyr")));
    hodnota(QStringLiteral("lbDokladVyr"))->setText(framework::int_nebo_tecky(i("Doklad_vyr")));
    hodnota(QStringLiteral("lbMesicVyr"))->setText(framework::int_nebo_tecky(i("mesic_zuctovani_vyr")));
    hodnota(QStringLiteral("lbKam"))->setText(odkud(n("kam")));
    hodnota(QStringLiteral("lbUEVyr"))->setText(textNeboTecky(t("Datum_hlaseni_UE_vyr")));
    pnSkupiny->setVisible(evidence == 3);
    lbNeodepisuje->setVisible(evidence != 3);
    hodnota(QStringLiteral("lbUcetniSkupina"))->setText(framework::int_nebo_tecky(i("Ucetni_skupina")));
    hodnota(QStringLiteral("lbOdpisovaSkupina"))->setText(framework::int_nebo_tecky(i("Odpisova_skupina")));
    hodnota(QStringLiteral("lbUcetniProcento"))->setText(framework::castka_nebo_tecky(n("Ucetni_procento")));

    // `k` holds the card's opening and monthly values, `s` the states worked out from them. Both
    // list pages use the pair and the price warning needs k.Kcs_0, so they are computed before the
    // branches.
    const prohlizeni::MesiceKarty k = prohlizeni::mesiceKarty(r);
    const prohlizeni::StavyKarty s = prohlizeni::Spocitej_hodnoty(k);
    pnHIM->setVisible(evidence == 3);
    lbNesledujeHIM->setVisible(evidence != 3);
    // Cleared whatever the evidence is, so lines of the previous card can't stay behind when this
    // one isn't kept as an asset.
    lbxHIM->clear();
    if (evidence == 3) {
        hodnota(QStringLiteral("lbHlavickaHIM"))->setText(hlavicka);
        lbxHIM->addItems(prohlizeni::radky_HIM(k, s, m_rok));
        hodnota(QStringLiteral("lbSumaOdpisu"))->setText(prohlizeni::suma_odpisu(k));
    }
    pnNeHIM->setVisible(evidence == 2);
    lbNeHIM->setVisible(evidence != 2);
    lbxNeHIM->clear();
    if (evidence == 2) {
        hodnota(QStringLiteral("lbHlavickaNeHIM"))->setText(hlavicka);
        // True adds the month's correction to the gain, false states the two separately. The
        // choice is read at each refill, which is why the radio buttons only need to call this
        // method.
        lbxNeHIM->addItems(prohlizeni::radky_neHIM(k, s, m_rok, RadioButton1->isChecked()));
        const auto [kg, kc] = prohlizeni::soucty_neHIM(k);
        hodnota(QStringLiteral("lbSoucetKg"))->setText(kg);
        hodnota(QStringLiteral("lbSoucetKc"))->setText(kc);
    }
    pnDan->setVisible(evidence == 3);
    lbNeDan->setVisible(evidence != 3);
    if (evidence == 3) {
        hodnota(QStringLiteral("lbHlavickaDan"))->setText(hlavicka);
        hodnota(QStringLiteral("lbVstupniCenaDanova"))->setText(framework::castka_nebo_tecky(n("Vstupni_cena_danova_11")));
        hodnota(QStringLiteral("lbPovyseni"))->setText(framework::castka_nebo_tecky(n("Povyseni")));
        hodnota(QStringLiteral("lbOpravkyDanove"))->setText(framework::castka_nebo_tecky(n("Opravky_danove_11")));
        hodnota(QStringLiteral("lbRocniDanovyOdpis"))->setText(framework::castka_nebo_tecky(n("Rocni_danovy_odpis")));
        hodnota(QStringLiteral("lbDanovaSkupina"))->setText(framework::int_nebo_tecky(i("Danova_skupina")));
        // Nothing left to depreciate: no rate and no year to show.
        const bool zbyva = std::fabs(n("Vstupni_cena_danova_11") - n("Opravky_danove_11")) > 0.001;
        // With an entry price of 20000 and 20000 already depreciated the difference is 0, so this
        // label and the next are emptied; with 15000 depreciated, 5000 remains and both are
        // filled. The 0.001 margin absorbs rounding in the doubles.
        hodnota(QStringLiteral("lbDanoveProcento"))->setText(zbyva ? framework::castka_nebo_tecky(n("Danove_procento")) : QString());
        hodnota(QStringLiteral("lbKteryRok"))->setText(zbyva ? framework::int_nebo_tecky(i("Ktery_rok")) : QString());
        // 0 stands for no such year; the label is then set to empty text so the previous card's
        // year doesn't remain.
        const int rokZvyseni = i("Rok_zvyseni_vstupni_ceny");
        hodnota(QStringLiteral("lbRokZvyseni"))
            ->setText(rokZvyseni != 0 ? QStringLiteral("rok zvýšení vstupní ceny:  ") + QString::number(rokZvyseni)
                                      : QString());
    }
    hodnota(QStringLiteral("lbHlavickaKarta"))->setText(hlavicka);
    lbxKarta->clear();
    // The twelve lines are stored ready-made in the fields radek1 to radek12 and are shown
    // unchanged, blank ones included, so each keeps its position.
    for (int j = 1; j <= 12; ++j)
        lbxKarta->addItem(r.value(QStringLiteral("radek%1").arg(j)).toString());

    // Compares the accounting entry price with the tax one. The box appears only for evidence 3,
    // but the three texts are set every time, which also empties them when the prices agree.
    const prohlizeni::Varovani v = prohlizeni::varovani_cen(k.Kcs_0, n("Vstupni_cena_danova_11"));
    GroupBox4->setVisible(evidence == 3 && v.zobrazit);
    hodnota(QStringLiteral("lbUcetni"))->setText(v.ucetni);
    hodnota(QStringLiteral("lbDanova"))->setText(v.danova);
    hodnota(QStringLiteral("lbRozdil"))->setText(v.rozdil);
}

// Opens the correction that belongs to the current tab: accounting data from tab 0, tax data from
// tab 3. On the other tabs Enter and double click do nothing.
void TForm19::acOpravitExecute()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !m_db)
        return;
    const int tab = PageControl1->currentIndex();
    const bool ucetni = tab == 0;
    // isVisible holds only while the tax page is in front and the panel itself is shown, that is
    // for a card of evidence 3.
    if (!ucetni && !(tab == 3 && pnDan->isVisible()))
        return;
    // An empty std::function tests as false, so until an opener is registered the user just gets
    // the message.
    if (!opravaKarty()) {
        ui::information(nedostupne());
    } else {
        // The record is passed by its Pocitadlo, since the row number holds only for the present
        // sort order.
        opravaKarty()(this, *m_db, m_tabulka, m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong(), ucetni);
        m_model->reload();
        // The same row usually stays current after the reload, so no change of row can be relied
        // on to refresh the pages.
        Dosad_hodnoty_do_panelu();
    }
    DBGrid1->setFocus();
}

} // namespace livestock
