/*
 * Builds and serves the dialog in which a stock invoicing run is set up. otevri must come before a
 * run or the bank choice: it keeps the invoicing state in m_stav and fills the fields from the
 * stored control data. From then on the widgets hold the settings; ridici_udaje reads them back
 * into the structure that otevri loads from, while ucty and nastaveni prepare them for the
 * calculation. Signals keep the dependent parts in step: the due date, the account markers, the
 * posting panel and the run button, which needs a valid month.
 */
#include "invoicing/stock/stock_invoicing_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/invoice/invoice_check.h"
#include "invoicing/registers/bank_accounts_form.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// A positive cislic switches on the whole-number filter; with the default 0 the field is left
// unfiltered, as accounts containing "/" and "-" need.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka, int cislic = 0)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    if (cislic > 0)
        framework::filtrujCelaCisla(e, cislic);
    return e;
}

QComboBox *volba(QWidget *parent, const QString &jmeno, const QStringList &polozky)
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

// Accepts 1 to 12, blanks around it included: " 7 " gives 7, while "", "0" and "13" give no value.
std::optional<int> mesic(const QString &t)
{
    bool ok = false;
    const int m = t.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 12 ? std::optional<int>(m) : std::nullopt;
}

} // namespace

TForm15::TForm15(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm15"));
    setWindowTitle(QStringLiteral("Skladová fakturace"));
    framework::setHelpFile(this, QStringLiteral("fa_skladova_fakturace"));
    build();
    DateTimePicker1->setDate(io::Clock::today());
    DateTimePicker2->setDate(io::Clock::today());
    // Edit23 is still empty here; otevri works the date out again once the stored number of days
    // is in.
    Dosad_datum_splatnosti();
}

void TForm15::build()
{
    // The actions come first because the bank and back buttons further down are made from them.
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acVyberBanku = framework::pridejAkci(this, QStringLiteral("acVyberBanku"), QStringLiteral("..."));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(acVyberBanku, &QAction::triggered, this, [this] { framework::guarded([this] { acVyberBankuExecute(); }); });

    // A. Do fakturace zahrnout
    auto *pnA = new QGroupBox(QStringLiteral("Do fakturace zahrnout"), this);
    auto *fa = new QGridLayout(pnA);
    Edit1 = pole(pnA, QStringLiteral("Edit1"), 2, 3);
    fa->addWidget(new QLabel(QStringLiteral("Účetní období"), pnA), 0, 0);
    fa->addWidget(Edit1, 0, 1);
    fa->addWidget(new QLabel(QStringLiteral("Odběratele"), pnA), 1, 0);
    // Edit2 to Edit11 in two rows of five: i = 7 is Edit9, in grid row 2, column 3.
    for (int i = 0; i < 10; ++i) {
        edOdberatele[size_t(i)] = pole(pnA, QStringLiteral("Edit%1").arg(i + 2), 5, 6);
        fa->addWidget(edOdberatele[size_t(i)], 1 + i / 5, 1 + i % 5);
    }

    // B. Záhlaví, C. Kam zaplatit
    auto *pnB = new QGroupBox(QStringLiteral("Záhlaví"), this);
    auto *fb = new QFormLayout(pnB);
    Edit34 = pole(pnB, QStringLiteral("Edit34"), 12, 13);
    DateTimePicker1 = datum(pnB, QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = datum(pnB, QStringLiteral("DateTimePicker2"));
    DateTimePicker3 = datum(pnB, QStringLiteral("DateTimePicker3"));
    fb->addRow(QStringLiteral("Číslovat od"), Edit34);
    fb->addRow(QStringLiteral("Zdanitelné plnění"), DateTimePicker1);
    fb->addRow(QStringLiteral("Vystavení"), DateTimePicker2);
    fb->addRow(QStringLiteral("Splatnost"), DateTimePicker3);

    auto *pnC = new QGroupBox(QStringLiteral("Kam zaplatit"), this);
    auto *fc = new QGridLayout(pnC);
    Edit15 = pole(pnC, QStringLiteral("Edit15"), 20);
    Edit14 = pole(pnC, QStringLiteral("Edit14"), 4, 5);
    Edit16 = pole(pnC, QStringLiteral("Edit16"), 30);
    Edit13 = pole(pnC, QStringLiteral("Edit13"), 4);
    Edit23 = pole(pnC, QStringLiteral("Edit23"), 2, 3);
    Edit17 = pole(pnC, QStringLiteral("Edit17"), 4);
    fc->addWidget(new QLabel(QStringLiteral("Banka"), pnC), 0, 0);
    fc->addWidget(Edit15, 0, 1);
    fc->addWidget(Edit14, 0, 2);
    fc->addWidget(framework::tlacitkoAkce(acVyberBanku, pnC, QStringLiteral("btVyberBanku")), 0, 3);
    fc->addWidget(new QLabel(QStringLiteral("Banka slovy"), pnC), 1, 0);
    fc->addWidget(Edit16, 1, 1, 1, 2);
    fc->addWidget(new QLabel(QStringLiteral("Kód státu"), pnC), 2, 0);
    fc->addWidget(Edit13, 2, 1);
    fc->addWidget(new QLabel(QStringLiteral("Splatnost"), pnC), 3, 0);
    fc->addWidget(Edit23, 3, 1);
    fc->addWidget(new QLabel(QStringLiteral("KS"), pnC), 4, 0);
    fc->addWidget(Edit17, 4, 1);

    // D. Text na faktuře
    auto *pnD = new QGroupBox(QStringLiteral("Text na faktuře"), this);
    auto *fd = new QVBoxLayout(pnD);
    // Shown only until otevri replaces them with the stored texts. The object names run from
    // Edit18 to Edit22.
    const char *vychozi[5] = {"první řádek", "druhý řádek", "třetí řádek", "čtvrtý řádek", "pátý řádek"};
    for (int i = 0; i < 5; ++i) {
        edPata[size_t(i)] = pole(pnD, QStringLiteral("Edit%1").arg(18 + i), 70);
        edPata[size_t(i)]->setText(QString::fromUtf8(vychozi[i]));
        fd->addWidget(edPata[size_t(i)]);
    }

    // E. Nastavení
    auto *pnE = new QGroupBox(QStringLiteral("Nastavení"), this);
    auto *fe = new QFormLayout(pnE);
    Edit33 = pole(pnE, QStringLiteral("Edit33"), 1);
    // The stored value is the index plus one, so the order of the items is part of the data:
    // moving one changes the meaning of settings already saved.
    scStruktura = volba(pnE, QStringLiteral("scStruktura"),
                        {QStringLiteral("Prosté číslo"), QStringLiteral("na konci RR"), QStringLiteral("na konci RRRR")});
    // Must follow the order of the Zaokrouhlit enum, since nastaveni casts the index plus one: "na
    // celé koruny" has index 1 and becomes NaKoruny, 2.
    scZaokrouhlit = volba(pnE, QStringLiteral("scZaokrouhlit"),
                          {QStringLiteral("na desetihaléře"), QStringLiteral("na celé koruny"),
                           QStringLiteral("nezaokrouhlovat")});
    scArchivovat = new QCheckBox(QStringLiteral("Po vystavení faktury archivovat"), pnE);
    scArchivovat->setObjectName(QStringLiteral("scArchivovat"));
    scUctovat = new QCheckBox(QStringLiteral("Po vystavení faktury účtovat"), pnE);
    scUctovat->setObjectName(QStringLiteral("scUctovat"));
    fe->addRow(QStringLiteral("Účetnictví je na jednotce"), Edit33);
    fe->addRow(QStringLiteral("Struktura čísla faktury"), scStruktura);
    fe->addRow(QStringLiteral("Celkem zaokrouhlit"), scZaokrouhlit);
    fe->addRow(scArchivovat);
    fe->addRow(scUctovat);

    // F. Zaúčtování tržeb za mat. skupinu
    pnUctovani = new QGroupBox(QStringLiteral("Zaúčtování tržeb za mat. skupinu"), this);
    pnUctovani->setObjectName(QStringLiteral("pnUctovani"));
    auto *ff = new QGridLayout(pnUctovani);
    // Eight characters at most, so the voucher number fits the 32-bit value it is posted as.
    Edit35 = pole(pnUctovani, QStringLiteral("Edit35"), 8, 9);
    scDoklad = volba(pnUctovani, QStringLiteral("scDoklad"), {QStringLiteral("Účetní doklad"), QStringLiteral("Číslo faktury")});
    ff->addWidget(new QLabel(QStringLiteral("Účetní doklady číslovat od"), pnUctovani), 0, 0);
    ff->addWidget(Edit35, 0, 1);
    ff->addWidget(new QLabel(QStringLiteral("Doklad na panelu DPH"), pnUctovani), 0, 2);
    ff->addWidget(scDoklad, 0, 3);
    ff->addWidget(new QLabel(QStringLiteral("Tržby od-do"), pnUctovani), 1, 1);
    // Object name numbers of the lower bound, upper bound and account in each row; the second row
    // is Edit26, Edit46 and Edit27.
    const int jmena[3][3] = {{24, 44, 25}, {26, 46, 27}, {28, 48, 29}};
    for (int r = 0; r < 3; ++r) {
        edOd[size_t(r)] = pole(pnUctovani, QStringLiteral("Edit%1").arg(jmena[r][0]), 2, 3);
        edDo[size_t(r)] = pole(pnUctovani, QStringLiteral("Edit%1").arg(jmena[r][1]), 2, 3);
        // Fourteen characters hold a whole account such as "343/021-00 000", which the posting
        // cuts up by position.
        edUcet[size_t(r)] = pole(pnUctovani, QStringLiteral("Edit%1").arg(jmena[r][2]), 14);
        ff->addWidget(new QLabel(QStringLiteral("Řádek %1").arg(r + 1), pnUctovani), 2 + r, 0);
        ff->addWidget(edOd[size_t(r)], 2 + r, 1);
        ff->addWidget(edDo[size_t(r)], 2 + r, 2);
        ff->addWidget(edUcet[size_t(r)], 2 + r, 3);
    }
    Edit30 = pole(pnUctovani, QStringLiteral("Edit30"), 14);
    Edit31 = pole(pnUctovani, QStringLiteral("Edit31"), 14);
    // Four characters shorter than the other accounts, because the posting appends " 000" to this
    // one itself.
    Edit32 = pole(pnUctovani, QStringLiteral("Edit32"), 10);
    const std::array<std::pair<QLineEdit *, const char *>, 3> dalsi{
        {{Edit30, "tržby za ost. mat. skupiny se účtují:"},
         {Edit31, "zaokrouhlovací rozdíl se účtuje:"},
         {Edit32, "konečná částka faktury se účtuje:"}}};
    // Each text spans three columns, so that its account field lands in column 3 under those of
    // the ranges.
    for (int r = 0; r < 3; ++r) {
        ff->addWidget(new QLabel(QStringLiteral("Řádek %1  ").arg(r + 4) + QString::fromUtf8(dalsi[size_t(r)].second),
                                 pnUctovani),
                      5 + r, 0, 1, 3);
        ff->addWidget(dalsi[size_t(r)].first, 5 + r, 3);
    }
    // The markers stand in column 4 in the order obnov_znacky uses: r = 4 is in grid row 6, next
    // to Edit31.
    for (int r = 0; r < 6; ++r) {
        lbZnacka[size_t(r)] = new QLabel(QStringLiteral("<<"), pnUctovani);
        lbZnacka[size_t(r)]->setObjectName(QStringLiteral("lbZnacka%1").arg(r + 1));
        ff->addWidget(lbZnacka[size_t(r)], r < 3 ? 2 + r : 5 + r - 3, 4);
    }
    // textChanged fires for setText as well as for typing, so loading different accounts refreshes
    // the markers too.
    for (QLineEdit *e : {edUcet[0], edUcet[1], edUcet[2], Edit30, Edit31, Edit32})
        connect(e, &QLineEdit::textChanged, this, [this] { obnov_znacky(); });

    Button2 = new QPushButton(QStringLiteral("Zpracuj fakturaci"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setEnabled(false);
    Button4 = new QPushButton(QStringLiteral("Přerušit"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { hlavni_blok(); }); });
    // Only raises the flag; the click itself stops nothing, so the running work has to look at
    // m_stop.
    connect(Button4, &QPushButton::clicked, this, [this] { m_stop = true; });
    // nastaveni turns an invalid month into 0, so the button stays off until the text is a real
    // month.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Button2->setEnabled(mesic(Edit1->text()).has_value()); });
    connect(scUctovat, &QCheckBox::toggled, this, [this](bool on) {
        pnUctovani->setVisible(on);
        if (on)
            obnov_znacky();
    });
    connect(DateTimePicker2, &QDateEdit::editingFinished, this, [this] { Dosad_datum_splatnosti(); });
    // A new number of days moves the due date; with the posting panel showing, the focus then goes
    // on to the voucher number.
    connect(Edit23, &QLineEdit::editingFinished, this, [this] {
        Dosad_datum_splatnosti();
        if (pnUctovani->isVisible())
            Edit35->setFocus();
    });

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button4);
    tlacitka->addWidget(ProgressBar1, 1);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(pnA, 0, 0, 1, 2);
    mrizka->addWidget(pnB, 1, 0);
    mrizka->addWidget(pnC, 1, 1);
    mrizka->addWidget(pnD, 2, 0);
    mrizka->addWidget(pnE, 2, 1);
    mrizka->addWidget(pnUctovani, 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);
}

// Keeps a pointer to stav, so that object must outlive the use of the dialog. On a repeated call
// the period, the customers, the first voucher number and the first two dates keep what they had,
// as they are not loaded here.
void TForm15::otevri(StavFaktur &stav)
{
    m_stav = &stav;
    framework::vzhled(this);
    const UdajeFormy15 u = Dame_ridici_udaje_do_Form15(stav.rid_fa_s);
    Edit34->setText(u.cislo_faktury);
    Edit13->setText(u.kod_statu);
    Edit14->setText(u.kod_banky);
    Edit15->setText(u.cislo_uctu);
    Edit16->setText(u.banka_slovy);
    Edit17->setText(u.konstantni_symbol);
    Edit23->setText(u.splatnost_dni);
    for (size_t i = 0; i < 5; ++i)
        edPata[i]->setText(u.texty_paty[i]);
    // skupiny_trzeb holds the bounds in pairs, the lower at 2r and the upper at 2r + 1, so the
    // second row reads elements 2 and 3. ridici_udaje has to write them the same way.
    for (size_t r = 0; r < 3; ++r) {
        edOd[r]->setText(u.skupiny_trzeb[2 * r]);
        edDo[r]->setText(u.skupiny_trzeb[2 * r + 1]);
        edUcet[r]->setText(u.ucty_trzeb[r]);
    }
    Edit30->setText(u.ucty_trzeb[3]);
    Edit31->setText(u.ucty_trzeb[4]);
    Edit32->setText(u.ucty_trzeb[5]);
    Edit33->setText(u.kde_je_ucetnictvi);
    // Stored choices count from 1: 2 selects index 1, "na konci RR". A stored 0 leaves the box as
    // it is.
    if (u.struktura_cisla > 0)
        scStruktura->setCurrentIndex(u.struktura_cisla - 1);
    if (u.zaokrouhlit > 0)
        scZaokrouhlit->setCurrentIndex(u.zaokrouhlit - 1);
    if (u.doklad_dph > 0)
        scDoklad->setCurrentIndex(u.doklad_dph - 1);
    scArchivovat->setChecked(u.archivovat);
    scUctovat->setChecked(u.uctovat);
    // Needed beside setChecked: toggled fires only when the state changes, so loading "off" into
    // an unchecked box would leave the panel showing.
    pnUctovani->setVisible(u.uctovat);
    // Has to follow the filling of Edit23, whose number of days goes into the due date.
    Dosad_datum_splatnosti();
    obnov_znacky();
    // Edit1 is not filled here, so its textChanged cannot be relied on to set the button; a month
    // left from an earlier opening still counts.
    Button2->setEnabled(mesic(Edit1->text()).has_value());
    Edit1->setFocus();
}

// The reverse of the loading in otevri, field for field. A setting added to one must be added to
// the other, or it is lost between openings. The combo boxes go back as index plus one.
UdajeFormy15 TForm15::ridici_udaje() const
{
    UdajeFormy15 u;
    u.cislo_faktury = Edit34->text();
    u.kod_statu = Edit13->text();
    u.kod_banky = Edit14->text();
    u.cislo_uctu = Edit15->text();
    u.banka_slovy = Edit16->text();
    u.konstantni_symbol = Edit17->text();
    u.splatnost_dni = Edit23->text();
    for (size_t i = 0; i < 5; ++i)
        u.texty_paty[i] = edPata[i]->text();
    for (size_t r = 0; r < 3; ++r) {
        u.skupiny_trzeb[2 * r] = edOd[r]->text();
        u.skupiny_trzeb[2 * r + 1] = edDo[r]->text();
        u.ucty_trzeb[r] = edUcet[r]->text();
    }
    // Elements 3 to 5 follow the three range accounts: other groups, rounding difference,
    // receivable. otevri reads them in this order.
    u.ucty_trzeb[3] = Edit30->text();
    u.ucty_trzeb[4] = Edit31->text();
    u.ucty_trzeb[5] = Edit32->text();
    u.uctovat = scUctovat->isChecked();
    u.archivovat = scArchivovat->isChecked();
    u.struktura_cisla = scStruktura->currentIndex() + 1;
    u.zaokrouhlit = scZaokrouhlit->currentIndex() + 1;
    u.doklad_dph = scDoklad->currentIndex() + 1;
    u.kde_je_ucetnictvi = Edit33->text();
    return u;
}

// Overwrites DateTimePicker3 each time, so a due date set by hand lasts only until editing of the
// issue date or the number of days is finished again. The invoicing:: prefix is needed to reach
// the free function; without it the name would find this method, which takes no arguments.
void TForm15::Dosad_datum_splatnosti()
{
    DateTimePicker3->setDate(invoicing::Dosad_datum_splatnosti(DateTimePicker2->date(), Edit23->text()));
}

// chybny_ucet gets row numbers from 1, as in the labels. The list must keep the order of lbZnacka,
// or a marker would show beside the wrong account.
void TForm15::obnov_znacky()
{
    const std::array<QLineEdit *, 6> ucty{edUcet[0], edUcet[1], edUcet[2], Edit30, Edit31, Edit32};
    for (int r = 0; r < 6; ++r)
        lbZnacka[size_t(r)]->setVisible(chybny_ucet(r + 1, ucty[size_t(r)]->text()));
}

void TForm15::acVyberBankuExecute()
{
    if (!m_stav || !m_stav->maFirmu())
        return;
    // Created on first use and then kept as a child of this dialog, which deletes it. Because the
    // window is reused, it is opened anew for the current company each time and its choosing mode
    // is switched off again afterwards.
    if (!m_banky)
        m_banky = new TForm2(this);
    m_banky->otevri(m_stav->firma);
    m_banky->setVybrat(true);
    const int r = ui::execDialog(*m_banky);
    m_banky->setVybrat(false);
    const BankovniUcet u = m_banky->vybrany();
    // Accepting is not enough, an account must be selected too. In the other cases the four
    // payment fields stay as they were.
    if (r == QDialog::Accepted && m_banky->maVybrany()) {
        Edit13->setText(u.Kod_Statu);
        Edit14->setText(kod_banky_text(u.Kod_banky));
        Edit15->setText(u.Ucet);
        Edit16->setText(u.Banka);
    }
}

// The texts go out unparsed: spocitej_faktury turns the bounds into numbers and zauctuj cuts up
// the accounts.
UctyTrzeb TForm15::ucty() const
{
    UctyTrzeb u;
    for (size_t r = 0; r < 3; ++r) {
        u.od[r] = edOd[r]->text();
        u.do_[r] = edDo[r]->text();
        u.ucet[r] = edUcet[r]->text();
    }
    u.ostatni = Edit30->text();
    u.zaokrouhleni = Edit31->text();
    u.pohledavka = Edit32->text();
    return u;
}

// Takes the year, the VAT rates and the VAT account through m_stav, so otevri must have run. The
// rest is read from the widgets at the moment of the call, and later edits do not reach the
// returned copy.
NastaveniBehu TForm15::nastaveni() const
{
    NastaveniBehu n;
    n.mesic = mesic(Edit1->text()).value_or(0);
    n.rok = m_stav->firma.rok;
    n.cislovat_od = Edit34->text();
    n.struktura = scStruktura->currentIndex() + 1;
    n.zaokrouhlit = Zaokrouhlit(scZaokrouhlit->currentIndex() + 1);
    n.uctovat = scUctovat->isChecked();
    n.doklad = Edit35->text();
    n.dph_doklad_faktura = scDoklad->currentIndex() == 1;
    n.ucty = ucty();
    n.sazba1 = m_stav->sazba_dph1;
    n.sazba2 = m_stav->sazba_dph2;
    n.ucet_dph = m_stav->rid_ucet.ucet_dph;
    n.plneni = DateTimePicker1->date();
    n.vystaveno = DateTimePicker2->date();
    n.splatno = DateTimePicker3->date();
    return n;
}

// Call with true when work starts and with false on every way out, or the run button stays
// disabled. The bank choice is shut off meanwhile because it rewrites the payment fields. m_stop
// is not touched here, so a flag left from an earlier interruption has to be cleared by whoever
// starts the run.
void TForm15::prubeh(bool bezi)
{
    Button2->setEnabled(!bezi);
    acVyberBanku->setEnabled(!bezi);
    Button4->setVisible(bezi);
    ProgressBar1->setVisible(bezi);
}

} // namespace invoicing
