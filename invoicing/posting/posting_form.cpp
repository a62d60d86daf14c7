/*
 * Dialog in which one invoice is posted: a grid of account rows, a VAT panel and the fields of the
 * control statement. otevri fills it from the invoice and must run before the dialog is shown.
 * From then on collect() copies the widgets into a UctovaniFaktury, free functions check or change
 * that copy, and load() or a loop over the grid writes it back. Hledej_chyby lists the findings
 * and enables saving when there are none. Saving writes the provisional rows, informs the caller
 * through m_krok.zapsano, closes the dialog and previews the document.
 */
#include "invoicing/posting/posting_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/data/control_records.h"
#include "invoicing/invoice/invoice_grid.h"
#include "invoicing/posting/posting_print.h"
#include "invoicing/registers/register_lookups_form.h"
#include "ledger/journal/company_folders.h"
#include "ledger/posting/cell_predicates.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// The order gives the month number: mesic_zuctovani adds 1 to the position, and otevri subtracts 1
// to select.
const QStringList &mesice()
{
    static const QStringList m{"leden", "únor", "březen", "duben", "květen", "červen",
                               "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    return m;
}

// The whole label, code and name, is what collect() passes on and what load() searches for, so
// after rewording a label a value with the old text is no longer found.
QStringList predmety()
{
    return {"00 Žádné z uvedených", "01 Zlato", "03 Dodání nemovité věci", "04 Stavební a montážní práce",
            "05 Zboží uvedené v příloze č. 5", "11 Povolenky na emise skleníkových plynů",
            "12 Obiloviny a technické plodiny", "13 Kovy", "14 Mobilní telefony", "15 Integrované obvody",
            "16 Přenosná zařízení pro automatizované zpracování dat", "17 Videoherní konzole",
            "18 Certifikáty pro energie", "19 Elektřina", "20 Plyn (prodej obchodníkům)", "21 Telekomunikační služby"};
}

// The key is changed in place before the filter sees it, so a typed dot reaches the field as a
// decimal comma.
void desetinne(QChar &key, const QString &text, int desetin, int delka)
{
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    framework::filtr_desetinne(key, text, 1, desetin, delka);
}

// Columns count from 1 in the order of the headings set in vytvorPrvky. The amount takes 2
// decimals within length 15, the two natural units 3 within 12. Columns without a case of their
// own, such as the accounts, take whole numbers of length 4.
void filtrMrizky(QChar &key, const QString &text, int sloupec)
{
    switch (sloupec) {
    case 1: desetinne(key, text, 2, 15); break;
    case 4: case 8: framework::filtr_cislo(key, text, 2, 3); break;
    case 10: framework::filtr_delka(key, text, 30); break;
    case 11: framework::filtr_cislo(key, text, 2, 13); break;
    case 12: framework::filtr_cislo(key, text, 2, 7); break;
    case 13: case 14: desetinne(key, text, 3, 12); break;
    default: framework::filtr_cislo(key, text, 2, 4); break;
    }
}

QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    return e;
}

QComboBox *seznam(QWidget *parent, const QString &jmeno, const QStringList &polozky)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(jmeno);
    c->addItems(polozky);
    return c;
}

QDateEdit *datum(QWidget *parent, const QString &jmeno)
{
    auto *d = new framework::DatumBox(parent);
    d->setObjectName(jmeno);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

// The widgets have to exist before the layout places them and the connections use them. No invoice
// is known yet; m_stav is set later by otevri.
TForm7::TForm7(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm7"));
    framework::setHelpFile(this, QStringLiteral("fa_zauctovani_faktury"));
    vytvorPrvky();
    rozvrzeni();
    propoj();
}

TForm7::~TForm7() = default;

void TForm7::vytvorPrvky()
{
    lbNapis = new QLabel(this);
    lbNapis->setObjectName(QStringLiteral("lbNapis"));
    Edit1 = pole(this, QStringLiteral("Edit1"), 8);
    Edit1->setText(QStringLiteral("0"));
    framework::filtrujCelaCisla(Edit1, 9);
    ComboBox1 = seznam(this, QStringLiteral("ComboBox1"), mesice());
    // No month is chosen at first, which mesic_zuctovani reports as 99.
    ComboBox1->setCurrentIndex(-1);
    scSmazat = new QCheckBox(QStringLiteral("Po zápisu od řádku 7 vše smazat"), this);
    scSmazat->setObjectName(QStringLiteral("scSmazat"));
    scMD = new QLabel(this);
    scMD->setObjectName(QStringLiteral("scMD"));
    scDAL = new QLabel(this);
    scDAL->setObjectName(QStringLiteral("scDAL"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setStyleSheet(QStringLiteral("color: red"));

    QStringList radky;
    for (int r = 1; r <= kRadkuUctovani; ++r)
        radky << QStringLiteral(" ř. %1:").arg(r);
    // The headings' trailing spaces are part of the texts handed to the grid. Their number and
    // order have to agree with kSloupcuUctovani, filtrMrizky and the column numbers used in this
    // class.
    StringGrid1 = new TMrizkaFaktury(kRadkuUctovani, kSloupcuUctovani,
                                      {"částka Kč    ", "SU ", "AU ", "st.  ", "výk.", "SU ", "AU ", "st.  ", "výk.",
                                       QString(20, u' ') + QStringLiteral("t e x t"), "číslo Fa      ", "kalk.jed.",
                                       "natur.jed. 1", "natur.jed. 2"},
                                      radky, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));

    Edit10 = pole(this, QStringLiteral("Edit10"), 60);
    // One row per VAT rate, holding the object names of its code, tax and base field. The arrays
    // edKod, edDan and edZaklad share the rate's index, so code for the panel can loop over the
    // rates.
    const char *jmena[3][3] = {{"scKod1", "Edit14", "Edit15"}, {"Edit16", "Edit17", "Edit18"}, {"scKod3", "scD3", "scZ3"}};
    for (size_t s = 0; s < 3; ++s) {
        edKod[s] = pole(this, QString::fromLatin1(jmena[s][0]), 3);
        framework::filtrujCelaCisla(edKod[s], 4);
        edDan[s] = pole(this, QString::fromLatin1(jmena[s][1]), 15);
        edZaklad[s] = pole(this, QString::fromLatin1(jmena[s][2]), 15);
        for (QLineEdit *e : {edDan[s], edZaklad[s]})
            framework::filtrujKlavesy(e, [](QChar &key, const QString &text) { desetinne(key, text, 2, 15); });
        lbSazba[s] = new QLabel(this);
    }
    DateTimePicker1 = datum(this, QStringLiteral("DateTimePicker1"));
    scDatumPD = datum(this, QStringLiteral("scDatumPD"));
    scKHSekce = seznam(this, QStringLiteral("scKHSekce"),
                       {QString(), "A.1.", "A.2.", "A.3.", "A.4.", "A.5.", "B.1.", "B.2.", "B.3."});
    scKHPredmet = seznam(this, QStringLiteral("scKHPredmet"), predmety());
    scKHRezim = seznam(this, QStringLiteral("scKHRezim"),
                       {"0 - běžné plnění", "1 - § 89 ZDPH (cestovní služba)", "2 - § 90 ZDPH (použité zboží)"});
    scKHPomer = new QCheckBox(QStringLiteral("Použit poměr"), this);
    scKHPomer->setObjectName(QStringLiteral("scKHPomer"));
    scKH44ZDPH = new QCheckBox(QStringLiteral("§ 44 ZDPH"), this);
    scKH44ZDPH->setObjectName(QStringLiteral("scKH44ZDPH"));

    btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    Button1 = new QPushButton(QStringLiteral("Storno"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    btOsnova = new QPushButton(QStringLiteral("Osnova"), this);
    btOsnova->setObjectName(QStringLiteral("btOsnova"));
    btVykony = new QPushButton(QStringLiteral("Výkony"), this);
    btVykony->setObjectName(QStringLiteral("btVykony"));
    btKalk = new QPushButton(QStringLiteral("Kalk. jednotky"), this);
    btKalk->setObjectName(QStringLiteral("btKalk"));
    // In a QDialog push buttons are auto-default, so Enter in a field could press one of them.
    // Here Enter moves between the fields.
    for (QPushButton *b : {btUlozit, Button1, btOsnova, btVykony, btKalk})
        b->setAutoDefault(false);
    panel_dph = framework::pridejAkci(this, QStringLiteral("panel_dph"), QStringLiteral("panel_dph"),
                                      QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::Key_F2));
}

// Widgets created with the dialog as parent are handed to the group boxes when their layouts take
// them in, so the order of creation does not bind the arrangement here.
void TForm7::rozvrzeni()
{
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lbNapis);
    auto *hlavicka = new QHBoxLayout;
    hlavicka->addWidget(new QLabel(QStringLiteral("Účetní doklad číslo"), this));
    hlavicka->addWidget(Edit1);
    hlavicka->addWidget(new QLabel(QStringLiteral("Účetní obdobi"), this));
    hlavicka->addWidget(ComboBox1);
    hlavicka->addWidget(scSmazat);
    hlavicka->addStretch();
    hlavicka->addWidget(new QLabel(QStringLiteral("MD"), this));
    hlavicka->addWidget(scMD);
    hlavicka->addWidget(new QLabel(QStringLiteral("DAL"), this));
    hlavicka->addWidget(scDAL);
    hlavni->addLayout(hlavicka);
    hlavni->addWidget(StringGrid1, 1);
    hlavni->addWidget(Label3);

    auto *spodek = new QHBoxLayout;
    auto *panel = new QGroupBox(QStringLiteral("DPH doklad  [Shift+Ins]"), this);
    panel->setObjectName(QStringLiteral("Panel11"));
    auto *mr = new QGridLayout(panel);
    mr->addWidget(new QLabel(QStringLiteral("DPH doklad"), panel), 0, 0);
    mr->addWidget(Edit10, 0, 1, 1, 3);
    mr->addWidget(new QLabel(QStringLiteral("Kód"), panel), 1, 1);
    mr->addWidget(new QLabel(QStringLiteral("Daň"), panel), 1, 2);
    mr->addWidget(new QLabel(QStringLiteral("Základ"), panel), 1, 3);
    for (int s = 0; s < 3; ++s) {
        // Rates 0 to 2 take grid rows 2 to 4, between the headings in row 1 and the dates in row
        // 5.
        mr->addWidget(lbSazba[size_t(s)], 2 + s, 0);
        mr->addWidget(edKod[size_t(s)], 2 + s, 1);
        mr->addWidget(edDan[size_t(s)], 2 + s, 2);
        mr->addWidget(edZaklad[size_t(s)], 2 + s, 3);
    }
    mr->addWidget(new QLabel(QStringLiteral("DUZP"), panel), 5, 0);
    mr->addWidget(DateTimePicker1, 5, 1);
    mr->addWidget(new QLabel(QStringLiteral("Datum přijetí dokladu"), panel), 5, 2);
    mr->addWidget(scDatumPD, 5, 3);
    spodek->addWidget(panel);
    auto *kh = new QGroupBox(QStringLiteral("Údaje pro kontrolní hlášení"), this);
    auto *khl = new QGridLayout(kh);
    khl->addWidget(new QLabel(QStringLiteral("Zařadit do sekce"), kh), 0, 0);
    khl->addWidget(scKHSekce, 0, 1);
    khl->addWidget(new QLabel(QStringLiteral("Kód předmětu plnění"), kh), 1, 0);
    khl->addWidget(scKHPredmet, 1, 1);
    khl->addWidget(new QLabel(QStringLiteral("Kód režimu plnění"), kh), 2, 0);
    khl->addWidget(scKHRezim, 2, 1);
    khl->addWidget(scKHPomer, 3, 0);
    khl->addWidget(scKH44ZDPH, 3, 1);
    spodek->addWidget(kh);
    // The findings must be read whole: the long section names give up width to them.
    for (QComboBox *c : {scKHSekce, scKHPredmet, scKHRezim}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
    }
    ListBox1->setWordWrap(true);
    ListBox1->setMinimumWidth(320);
    spodek->addWidget(ListBox1, 1);
    hlavni->addLayout(spodek);

    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {btOsnova, btVykony, btKalk})
        tlacitka->addWidget(b);
    tlacitka->addStretch();
    tlacitka->addWidget(btUlozit);
    tlacitka->addWidget(Button1);
    hlavni->addLayout(tlacitka);
    resize(1100, 760);
}

// Two strengths of checking are wired here. Typing refreshes the totals and findings and leaves
// the entries alone, while leaving the grid or clicking a cell runs udelej_komplexni_kontrolu,
// which also rewrites the cells in their adjusted form.
void TForm7::propoj()
{
    StringGrid1->filtr = filtrMrizky;
    // m_zalohova is read at the time of the call, so the value that otevri sets later applies
    // without connecting anything again.
    StringGrid1->lzePsat = [this](int r, int s) { return !bunka_blokovana(r, s, m_zalohova); };
    StringGrid1->vzhled = [this](QStyleOptionViewItem &o, int r, int s, const QString &text) {
        o.displayAlignment = (s == 10 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        if (s == 1)
            o.text = uprav(text);
        // The same predicate as in lzePsat, so the cells painted red are exactly those that refuse
        // typing.
        const bool blok = bunka_blokovana(r, s, m_zalohova);
        o.backgroundBrush = blok ? QColor(Qt::red) : QColor(Qt::white);
        o.palette.setColor(QPalette::Text, blok ? Qt::white : Qt::black);
    };
    connect(StringGrid1, &TMrizkaFaktury::enter, this, &TForm7::enterVMrizce);
    connect(StringGrid1, &TMrizkaFaktury::bunkaZmenena, this, &TForm7::bunkaZmenena);
    // Qt counts cells from 0 and this class from 1: a click on Qt's row 0, column 9 arrives as row
    // 1, column 10, the text.
    connect(StringGrid1, &QTableWidget::cellClicked, this,
            [this](int r, int s) { framework::guarded([&] { StringGrid1Click(r + 1, s + 1); }); });
    connect(StringGrid1, &TMrizkaFaktury::opustena, this,
            [this] { framework::guarded([this] { udelej_komplexni_kontrolu(); }); });
    // The totals and the findings follow every key typed into a cell, not only leaving the grid.
    connect(StringGrid1, &TMrizkaFaktury::zmenena, this, [this](int, int) {
        // The totals come from a collected copy and nothing is written back, so a half-typed entry
        // is not adjusted under the user's hands.
        framework::guarded([this] {
            const KontrolniCisla k = Spocitej_kontrolni_cisla(collect().mrizka);
            scMD->setText(framework::format_castky(k.md));
            scDAL->setText(framework::format_castky(k.dal));
            Hledej_chyby();
        });
    });

    // One handler for the fields outside the grid whose change can add or remove a finding. The
    // grid's totals do not depend on them and are not recounted.
    const auto hledej = [this] { framework::guarded([this] { Hledej_chyby(); }); };
    connect(Edit1, &QLineEdit::textChanged, this, hledej);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, hledej);
    connect(scKHSekce, &QComboBox::currentIndexChanged, this, hledej);
    connect(Edit10, &QLineEdit::textChanged, this, hledej);
    for (size_t s = 0; s < 3; ++s)
        for (QLineEdit *e : {edKod[s], edDan[s], edZaklad[s]})
            connect(e, &QLineEdit::textChanged, this, hledej);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        StringGrid1->setFocus();
        // Without a current cell the position can be below 1; the cursor then starts in the first
        // row or column.
        StringGrid1->jdiNa(std::max(1, StringGrid1->radek()), std::max(1, StringGrid1->sloupec()));
    });
    // Enter walks the panel: VAT document, then code, tax and base of each rate, and round again.
    const std::vector<QLineEdit *> poradi{Edit10, edKod[0], edDan[0], edZaklad[0], edKod[1], edDan[1],
                                          edZaklad[1], edKod[2], edDan[2], edZaklad[2]};
    for (size_t i = 0; i < poradi.size(); ++i) {
        // With ten fields, (9 + 1) % 10 = 0 leads from the last base back to Edit10.
        QLineEdit *dalsi = poradi[(i + 1) % poradi.size()];
        connect(poradi[i], &QLineEdit::returnPressed, this, [dalsi] { dalsi->setFocus(); });
    }
    connect(panel_dph, &QAction::triggered, this, [this] { Edit10->setFocus(); });
    // F2 goes through the button and so obeys its state: with findings in the list it does
    // nothing.
    connect(acUlozit, &QAction::triggered, this, [this] {
        if (btUlozit->isEnabled())
            btUlozit->click();
    });
    connect(btUlozit, &QPushButton::clicked, this, [this] { framework::guarded([this] { btUlozitClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(btOsnova, &QPushButton::clicked, this, [this] { otevriRegistr(0); });
    connect(btVykony, &QPushButton::clicked, this, [this] { otevriRegistr(1); });
    connect(btKalk, &QPushButton::clicked, this, [this] { otevriRegistr(2); });
}

// Prepares the dialog for one invoice and can be called again for the next. The caller's stav is
// kept by pointer and also changed (its lists here, its control record on saving), so it has to
// outlive the use of the dialog.
void TForm7::otevri(StavFaktur &stav, const KrokUctovani &k)
{
    m_stav = &stav;
    m_krok = k;
    // Has to be set before the grid is used for this invoice, because it decides which cells are
    // blocked.
    m_zalohova = k.zalohova;
    // The chart as it is now: an account added in the ledger since the company opened counts.
    stav.seznamy = nacti_seznamy(stav.dir_ucet);
    m_registry.tridy = ledger::TridyUctu(stav.rid_ucet);
    m_registry.seznamy = ledger::Seznamy{stav.seznamy.osnova, stav.seznamy.vykony, stav.seznamy.texty, {}};
    m_registry.kalk = stav.seznamy.kalk;
    // Rows 2 to 4 get the rate texts on the first opening, row 2 the first rate. Later openings
    // skip this, so a text typed over them is not replaced here.
    if (!m_textySazeb) {
        const double sazby[3] = {stav.sazba_dph1, stav.sazba_dph2, stav.sazba_dph3};
        for (int r = 2; r <= 4; ++r)
            StringGrid1->nastavBunku(r, 10, QStringLiteral("DPH ") + text_sazby(sazby[r - 2]) + QStringLiteral(" %"));
        m_textySazeb = true;
    }
    lbNapis->setText(QStringLiteral("Účtování faktury číslo ") + k.faktura.cislo);
    // Starts from what the grid still holds, so accounts left from the previous posting are there
    // for uctujeme_fakturu to work on. The widgets change in load(), after both steps have
    // finished with the copy.
    UctovaniFaktury u = collect();
    uctujeme_fakturu(u, k.faktura, stav.rid_fa_z, stav.rid_ucet);
    zaklad_bez_dane_do_panelu(u, k.faktura.rekapitulace, {stav.sazba_dph1, stav.sazba_dph2, stav.sazba_dph3});
    load(u);
    // The month is the invoice's own, never the one the previous invoice was posted in.
    {
        // The signal would start a check in the middle of the setup; FormShow runs it once the
        // dialog is complete. The combo box counts from 0, so month 3 selects index 2, březen.
        const QSignalBlocker b(ComboBox1);
        ComboBox1->setCurrentIndex(mesic_z_duzp(k.zapis.datum_plneni, stav.firma.rok) - 1);
    }
    m_storno = false;
    Edit1->setFocus();
}

// Returns 1 to 12, or 99 when no month is selected. collect() turns the 99 into 0, so the two
// signs for a missing month must not be mixed up.
int TForm7::mesic_zuctovani() const
{
    const int i = mesice().indexOf(ComboBox1->currentText());
    return ComboBox1->currentIndex() >= 0 && i >= 0 ? i + 1 : 99;
}

// Takes a snapshot of the entries; changing the result does not touch the widgets until it is
// written back. It also works before otevri, when the year is 0.
UctovaniFaktury TForm7::collect() const
{
    UctovaniFaktury u;
    for (int r = 1; r <= kRadkuUctovani; ++r)
        for (int s = 1; s <= kSloupcuUctovani; ++s)
            u.mrizka.at(r, s) = StringGrid1->bunka(r, s);
    u.doklad = Edit1->text();
    const int m = mesic_zuctovani();
    u.mesic = m == 99 ? 0 : m;
    // The invoice's own date of supply, which the user cannot change here. The date in the VAT
    // panel is a separate value and goes into p.duzp below.
    u.datum = m_krok.zapis.datum_plneni;
    u.rok = m_stav ? m_stav->firma.rok : 0;
    ledger::PanelDph &p = u.panel;
    p.doklad = Edit10->text();
    for (size_t s = 0; s < 3; ++s) {
        p.kod[s] = edKod[s]->text();
        p.dan[s] = edDan[s]->text();
        p.zaklad[s] = edZaklad[s]->text();
    }
    p.duzp = DateTimePicker1->date();
    p.datumPD = scDatumPD->date();
    p.sekce = scKHSekce->currentText();
    p.predmet = scKHPredmet->currentText();
    p.rezim = scKHRezim->currentText();
    p.pomer = scKHPomer->isChecked();
    p.p44 = scKH44ZDPH->isChecked();
    return u;
}

// The counterpart of collect(). The month is not written back; otevri selects it separately.
// Signals of the fields that start a check are blocked, so a caller that keeps the dialog open has
// to run the check itself.
void TForm7::load(const UctovaniFaktury &u)
{
    for (int r = 1; r <= kRadkuUctovani; ++r)
        for (int s = 1; s <= kSloupcuUctovani; ++s)
            StringGrid1->nastavBunku(r, s, u.mrizka.at(r, s));
    const QSignalBlocker b1(Edit1), b2(Edit10);
    Edit1->setText(u.doklad);
    const ledger::PanelDph &p = u.panel;
    Edit10->setText(p.doklad);
    for (size_t s = 0; s < 3; ++s) {
        const QSignalBlocker k(edKod[s]), d(edDan[s]), z(edZaklad[s]);
        edKod[s]->setText(p.kod[s]);
        edDan[s]->setText(p.dan[s]);
        edZaklad[s]->setText(p.zaklad[s]);
    }
    // An invalid date leaves the picker showing what it had, since a date field cannot show an
    // empty value.
    if (p.duzp.isValid())
        DateTimePicker1->setDate(p.duzp);
    if (p.datumPD.isValid())
        scDatumPD->setDate(p.datumPD);
    const QSignalBlocker b3(scKHSekce);
    // An unknown text gives -1 from findText, which is raised to 0, the first item: the blank
    // section here, and the "00" and "0" entries in the two lists below.
    scKHSekce->setCurrentIndex(std::max(0, scKHSekce->findText(p.sekce)));
    scKHPredmet->setCurrentIndex(std::max(0, scKHPredmet->findText(p.predmet)));
    scKHRezim->setCurrentIndex(std::max(0, scKHRezim->findText(p.rezim)));
    scKHPomer->setChecked(p.pomer);
    scKH44ZDPH->setChecked(p.p44);
}

void TForm7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs at each showing, so a dialog opened again for another invoice is labelled and checked
    // anew. Errors are caught inside the event handler instead of leaving it through Qt.
    framework::guarded([this] { FormShow(); });
}

void TForm7::FormShow()
{
    // Without otevri there is no company to label or check against.
    if (!m_stav)
        return;
    setWindowTitle(QStringLiteral("Zaúčotvání faktury - ") + m_stav->firma.hlavicka);
    const double sazby[3] = {m_stav->sazba_dph1, m_stav->sazba_dph2, m_stav->sazba_dph3};
    for (size_t s = 0; s < 3; ++s)
        lbSazba[s]->setText(text_sazby(sazby[s]) + QStringLiteral("%:"));
    // The button is usable if the company's folder has the table of calculation units.
    btKalk->setEnabled(ledger::maTabulku(m_stav->dir_ucet, QStringLiteral("Kalk_jed")));
    Label3->clear();
    udelej_komplexni_kontrolu();
}

// Adjusts the entries in a copy, writes the grid back, and then counts totals and findings from
// the adjusted values. It does not use load(), so the VAT panel and the dates are left as they
// are.
void TForm7::udelej_komplexni_kontrolu()
{
    UctovaniFaktury u = collect();
    uprav_zadani(u.mrizka, m_registry.tridy);
    for (int r = 1; r <= kRadkuUctovani; ++r)
        for (int s = 1; s <= kSloupcuUctovani; ++s)
            StringGrid1->nastavBunku(r, s, u.mrizka.at(r, s));
    const KontrolniCisla k = Spocitej_kontrolni_cisla(u.mrizka);
    scMD->setText(framework::format_castky(k.md));
    scDAL->setText(framework::format_castky(k.dal));
    Hledej_chyby();
}

// Rebuilds the list from nothing, so a finding disappears as soon as its cause does. It does not
// change the entries and can therefore run on each keystroke.
void TForm7::Hledej_chyby()
{
    if (!m_stav)
        return;
    const UctovaniFaktury u = collect();
    // The qualified name calls the free function; unqualified, the member of the same name would
    // hide it.
    const QStringList ch = invoicing::Hledej_chyby(u, Spocitej_kontrolni_cisla(u.mrizka), m_registry,
                                                   {m_stav->sazba_dph1, m_stav->sazba_dph2, m_stav->sazba_dph3});
    ListBox1->clear();
    ListBox1->addItems(ch);
    // This state is the one gate for saving: btUlozitClick and the F2 action both ask for it.
    btUlozit->setEnabled(ch.isEmpty());
}

// Moves right along the row and then to the start of the next: from row 3, column 14 to row 4,
// column 1. The last cell of the grid leads back to the first.
void TForm7::enterVMrizce(int radek, int sloupec)
{
    if (sloupec < kSloupcuUctovani)
        StringGrid1->jdiNa(radek, sloupec + 1);
    else
        StringGrid1->jdiNa(radek == kRadkuUctovani ? 1 : radek + 1, 1);
}

// Works on the cell just left, not on the new one. Row 1 has no row above, so a "/" stays there as
// typed; the lower bound also covers a call without a previous cell.
void TForm7::bunkaZmenena(int, int, int predchoziRadek, int predchoziSloupec)
{
    // A "/" in the text column repeats the text of the row above.
    if (predchoziSloupec == 10 && predchoziRadek >= 2 && StringGrid1->bunka(predchoziRadek, 10) == QLatin1String("/"))
        StringGrid1->nastavBunku(predchoziRadek, 10, StringGrid1->bunka(predchoziRadek - 1, 10));
}

// The check runs first, so the copy taken after it holds adjusted accounts for the text and name
// lookups.
void TForm7::StringGrid1Click(int radek, int sloupec)
{
    udelej_komplexni_kontrolu();
    const UctovaniFaktury u = collect();
    // A text is offered for an empty cell alone, so a click does not overwrite one already typed.
    if (sloupec == 10 && StringGrid1->bunka(radek, 10).isEmpty()) {
        const QString text = dosad_text(u.mrizka, radek, m_registry.seznamy);
        if (!text.isEmpty())
            StringGrid1->nastavBunku(radek, 10, text);
    }
    // A row holds two accounts, in columns 2 to 5 and 6 to 9. A click anywhere in a group shows
    // the name belonging to its SU and AU, the group's first two columns.
    if (sloupec >= 2 && sloupec <= 5)
        Label3->setText(m_registry.seznamy.nazevUctu(u.mrizka.at(radek, 2), u.mrizka.at(radek, 3)));
    else if (sloupec >= 6 && sloupec <= 9)
        Label3->setText(m_registry.seznamy.nazevUctu(u.mrizka.at(radek, 6), u.mrizka.at(radek, 7)));
    else
        Label3->clear();
}

// The entries are adjusted and checked once more, since the button's state may date from before
// the adjustment. After that the order matters: the accounts are remembered and the rows written
// while the grid is still full, and it is cleared afterwards.
void TForm7::btUlozitClick()
{
    udelej_komplexni_kontrolu();
    if (!btUlozit->isEnabled() || !m_stav)
        return;
    UctovaniFaktury u = collect();
    // This is a notice and not a finding; the posting goes on after it.
    if (const QString v = varovani_pohledavky(u.mrizka, m_registry.tridy); !v.isEmpty())
        ui::warning(v);
    uloz_predpis(u.mrizka, m_stav->rid_fa_z);
    // Failing to store the remembered accounts is reported, but it does not stop the posting
    // itself.
    if (const io::Status s = zapis_ridici_soubor_pro_faktury_za_zbozi(m_stav->dir_faktury, m_stav->rid_fa_z); !s)
        ui::error(s.error());
    const io::Result<VysledekZapisu> v =
        zapis_do_provizorniho_souboru(m_stav->dir_faktury, u, m_krok.zapis, m_registry.tridy);
    // On failure the dialog stays open with the entries intact, so the user can try again or
    // cancel.
    if (!v) {
        ui::error(v.error());
        return;
    }
    // The callback is optional. It runs once the rows are written, before the grid is cleared and
    // the dialog closed.
    if (m_krok.zapsano)
        m_krok.zapsano(*v);
    // Clears the copy, and load() carries that over to the widgets. What remains is what the next
    // otevri finds in the grid.
    smazat_ucty(u.mrizka, scSmazat->isChecked());
    load(u);
    const QString obdobi = QString::number(mesic_zuctovani()) + QLatin1Char('/') + QString::number(m_stav->firma.rok);
    db::Database faktury(m_stav->dir_faktury);
    const auto doklad = ucetni_doklad_faktur(faktury, m_stav->firma, QStringLiteral("ÚČETNÍ  DOKLAD  č.  ") + Edit1->text(),
                                             QStringLiteral("Zúčtováno  v  měsíci  ") + obdobi, v->puvodni_delka);
    // The dialog closes before the preview opens, so the document does not appear while this
    // window is still up. The document was built beforehand and lives until the end of the method.
    accept();
    doklad->preview();
}

// Cancelling clears the grid by the same rule as saving, so the next invoice does not start with
// the rows of the abandoned one.
void TForm7::Button1Click()
{
    m_storno = true;
    UctovaniFaktury u = collect();
    smazat_ucty(u.mrizka, scSmazat->isChecked());
    load(u);
    // The base class has to be named: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// QDialog also calls reject() when the window is closed by its frame, so that way out clears the
// grid like the Storno button.
void TForm7::reject()
{
    // Esc is the dialog's Storno.
    framework::guarded([this] { Button1Click(); });
}

// 0 opens the chart of accounts, 1 the performances, and any other value the calculation units.
// The forms are local and modal, so they are gone by the time the focus returns to the grid.
void TForm7::otevriRegistr(int ktery)
{
    if (!m_stav)
        return;
    framework::guarded([&] {
        if (ktery == 0) {
            TForm156 f(this);
            f.otevri(m_stav->firma);
            ui::execDialog(f);
        } else if (ktery == 1) {
            TForm11 f(this);
            f.otevri(m_stav->firma);
            ui::execDialog(f);
        } else {
            TForm12 f(this);
            f.otevri(m_stav->firma);
            ui::execDialog(f);
        }
    });
    StringGrid1->setFocus();
}

} // namespace invoicing
