/*
 * Runs the dialog in which open invoices are read, picked on two sides, posted and put into a
 * letter. Entering partner numbers looks up addresses and enables btPracuj; Nacti_data then fills
 * the open lists, and presun and zmenKoruny alter the picks. Each of these ends in
 * spocitej_vybrane, which refreshes the totals and enables or disables posting and the letter. The
 * vectors in Strana hold the data, and the list widgets only mirror them. nastavFirmu has to be
 * called before the form is shown or a partner entered, because the title, database and year come
 * from m_firma.
 */
#include "ledger/saldokonto/offsetting_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/offsetting_letter.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::saldokonto {

namespace {
const QString kMono = QStringLiteral("DejaVu Sans Mono");

// autoDefault is off because a QDialog would otherwise let Enter press a button, while here Enter
// in a field saves or moves to the next one.
QPushButton *tlacitko(QWidget *okno, const QString &jmeno, const QString &text)
{
    auto *b = new QPushButton(text, okno);
    b->setObjectName(jmeno);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *cislo(QWidget *okno, const char *jmeno, int cislic)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// Empty or non-numeric text gives 0, which zapniPracuj treats as no partner.
int partner(const QLineEdit *e)
{
    return e->text().trimmed().toInt();
}

double naCastku(const QString &text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}
} // namespace

TForm87::TForm87(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form87"));
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    framework::filtrujDesetinna(Edit1, 2, 15);
    btUlozit = tlacitko(this, QStringLiteral("btUlozit"), QStringLiteral("Uložit"));
    btZpet = tlacitko(this, QStringLiteral("btZpet"), QStringLiteral("Zpět"));
    btDorovnat = tlacitko(this, QStringLiteral("btDorovnat"), QStringLiteral("Dorovnat"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("ZMĚŇTE  KORUNY"), this));
    l->addWidget(Edit1);
    auto *b = new QHBoxLayout;
    for (QPushButton *t : {btUlozit, btDorovnat, btZpet})
        b->addWidget(t);
    l->addLayout(b);
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btUlozit, &QPushButton::clicked, this, [this] { btUlozitClick(); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { btUlozitClick(); });
    // Only fills the field; the balanced amount still has to be saved and pass the check in
    // btUlozitClick.
    connect(btDorovnat, &QPushButton::clicked, this,
            [this] { Edit1->setText(QString::number(m_zmena.dorovnano(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))); });
}

// Has to run before each showing, since zmenKoruny reuses one dialog and the previous invoice's
// values would remain.
void TForm87::nastav(const QString &hlavicka, const ZmenaKorun &z)
{
    setWindowTitle(hlavicka);
    m_zmena = z;
    // Set in advance so that leaving by Escape or btZpet makes castka() return the unchanged
    // amount.
    m_castka = z.puvodni;
    Edit1->setText(QString::number(z.puvodni, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    btDorovnat->setEnabled(z.lze_dorovnat());
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm87::btUlozitClick()
{
    const double nova = naCastku(Edit1->text());
    const QString chyba = m_zmena.kontrola(nova);
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        Edit1->setText(QString::number(m_zmena.puvodni, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        return;
    }
    m_castka = nova;
    accept();
}

TForm86::TForm86(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form86"));
    // The lengths matter elsewhere: eight digits fit the qint32 document number, and five digits
    // match the partner's width in FakturaZapoctu::klic.
    Edit4 = cislo(this, "Edit4", 2);
    Edit3 = cislo(this, "Edit3", 8);
    DateTimePicker1 = new framework::DatumBox(io::Clock::today(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    Edit1 = cislo(this, "Edit1", 5);
    Edit2 = cislo(this, "Edit2", 5);
    btPracuj = tlacitko(this, QStringLiteral("btPracuj"), QStringLiteral("Pracuj"));
    btPrerusit = tlacitko(this, QStringLiteral("btPrerusit"), QStringLiteral("Přerušit"));
    btUctovat = tlacitko(this, QStringLiteral("btUctovat"), QStringLiteral("Účtovat zápočet"));
    btDopis = tlacitko(this, QStringLiteral("btDopis"), QStringLiteral("Dopis"));
    btZpet = tlacitko(this, QStringLiteral("btZpet"), QStringLiteral("Zpět"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

    auto *l = new QVBoxLayout(this);
    auto *hlava = new QGridLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Měsíc zúčtování"), this), 0, 0);
    hlava->addWidget(Edit4, 0, 1);
    hlava->addWidget(new QLabel(QStringLiteral("Číslo účetního dokladu"), this), 0, 2);
    hlava->addWidget(Edit3, 0, 3);
    hlava->addWidget(new QLabel(QStringLiteral("Datum zúčtování"), this), 0, 4);
    hlava->addWidget(DateTimePicker1, 0, 5);
    hlava->addWidget(new QLabel(QStringLiteral("Máme dostat od odběratele číslo"), this), 1, 0);
    hlava->addWidget(Edit1, 1, 1);
    hlava->addWidget(new QLabel(QStringLiteral("Máme platit dodavateli číslo"), this), 1, 2);
    hlava->addWidget(Edit2, 1, 3);
    l->addLayout(hlava);
    auto *strany = new QHBoxLayout;
    strany->addWidget(postavStranu(m_vlevo, 1, QStringLiteral("odběr.    číslo FA  SU/AU-st           Kč")));
    strany->addWidget(postavStranu(m_vpravo, 2, QStringLiteral("dodav.    číslo FA  SU/AU-st           Kč")));
    l->addLayout(strany);
    auto *dole = new QHBoxLayout;
    dole->addWidget(ProgressBar1, 1);
    for (QPushButton *b : {btPracuj, btPrerusit, btUctovat, btDopis, btZpet})
        dole->addWidget(b);
    l->addLayout(dole);
    vychoziTlacitka();

    for (QLineEdit *e : {Edit4, Edit3, Edit1, Edit2})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // textEdited fires on typing but not on setText, while textChanged fires on both. A customer
    // number typed here is thus copied to the supplier, whose own textChanged looks up the
    // address; typing in Edit2 leaves Edit1 alone.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &t) { Edit2->setText(t); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        framework::guarded([this] {
            hledej_adresu(m_vlevo, Edit1);
            zapniPracuj();
        });
    });
    connect(Edit2, &QLineEdit::textChanged, this, [this] {
        framework::guarded([this] {
            hledej_adresu(m_vpravo, Edit2);
            zapniPracuj();
        });
    });
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    // Escape follows the state of btZpet, which Nacti_data disables during its walk, when
    // processEvents could otherwise deliver the key and close the form.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (btZpet->isEnabled())
            reject();
    });
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPracuj, &QPushButton::clicked, this, [this] { framework::guarded([this] { Nacti_data(); }); });
    // Only raises the flag; the callback in Nacti_data returns it and so ends the walk.
    connect(btPrerusit, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    connect(btUctovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { acUctovatExecute(); }); });
    connect(btDopis, &QPushButton::clicked, this, [this] { framework::guarded([this] { Dopis(); }); });
    // The captured pointers refer to members and stay valid as long as the form does. The opposite
    // side is passed just to `koruny`, which needs the difference of the totals.
    for (auto [s, druha] : {std::pair{&m_vlevo, &m_vpravo}, std::pair{&m_vpravo, &m_vlevo}}) {
        connect(s->vybrat, &QPushButton::clicked, this, [this, s] { presun(*s, true); });
        connect(s->zrusit, &QPushButton::clicked, this, [this, s] { presun(*s, false); });
        connect(s->koruny, &QPushButton::clicked, this, [this, s, druha] { zmenKoruny(*s, *druha); });
    }
}

TForm86::~TForm86() = default;

// Creates the widgets of one side and stores them in `s`, whose pointers have no value before
// this. Object names follow `cislo`: side 1 gets ListBox1 (open) and ListBox2 (picked), side 2
// gets ListBox3 and ListBox4.
QWidget *TForm86::postavStranu(Strana &s, int cislo, const QString &nadpis)
{
    auto *box = new QGroupBox(this);
    auto *l = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        s.adresa[i] = new QLabel(box);
        s.adresa[i]->setObjectName(QStringLiteral("Adresa%1_%2").arg(cislo).arg(i + 1));
        l->addWidget(s.adresa[i]);
    }
    const auto seznam = [&](int n, const QString &titulek) {
        l->addWidget(new QLabel(titulek, box));
        auto *h = new QLabel(nadpis, box);
        h->setFont(QFont(kMono, 9));
        l->addWidget(h);
        auto *w = new QListWidget(box);
        w->setObjectName(QStringLiteral("ListBox%1").arg(n));
        w->setFont(QFont(kMono, 9));
        w->setMinimumWidth(380);
        l->addWidget(w);
        return w;
    };
    s.otevrene = seznam(2 * cislo - 1, QStringLiteral("Nevyrovnané faktury"));
    auto *b = new QHBoxLayout;
    s.vybrat = tlacitko(box, QStringLiteral("btVybrat%1").arg(cislo), QStringLiteral("Vybrat"));
    s.zrusit = tlacitko(box, QStringLiteral("btZrusit%1").arg(cislo), QStringLiteral("Zrušit výběr"));
    b->addWidget(s.vybrat);
    b->addWidget(s.zrusit);
    l->addLayout(b);
    s.vybrane = seznam(2 * cislo, QStringLiteral("Faktury vybrané pro zápočet"));
    auto *souhrn = new QHBoxLayout;
    s.soucet = new QLabel(box);
    s.soucet->setObjectName(QStringLiteral("Soucet%1").arg(cislo));
    s.soucet->setFont(QFont(kMono, 9));
    s.pocet = new QLabel(box);
    s.pocet->setObjectName(QStringLiteral("Pocet%1").arg(cislo));
    s.koruny = tlacitko(box, QStringLiteral("btKoruny%1").arg(cislo), QStringLiteral("Změnit koruny"));
    souhrn->addWidget(s.soucet);
    souhrn->addWidget(s.pocet);
    souhrn->addWidget(s.koruny);
    l->addLayout(souhrn);
    return box;
}

void TForm86::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
}

// Runs on each change of the field, so partial numbers are looked up too. An empty field clears
// the labels, and an unknown number puts a notice in the second line. Posting and the letter later
// take their addresses from these labels.
void TForm86::hledej_adresu(Strana &s, const QLineEdit *pole)
{
    AdresaDopisu a;
    if (!pole->text().trimmed().isEmpty()) {
        db::Database ucet(m_firma.ucet());
        const std::optional<AdresaDopisu> nalezena = adresa(ucet, partner(pole));
        if (nalezena)
            a = *nalezena;
        else
            a[1] = QStringLiteral("NEZNÁMÁ  ADRESA");
    }
    for (int i = 0; i < 4; ++i)
        s.adresa[i]->setText(a[size_t(i)]);
    // The customer's address stands on both sides until the supplier's own replaces it.
    if (&s == &m_vlevo)
        for (int i = 0; i < 4; ++i)
            m_vpravo.adresa[i]->setText(a[size_t(i)]);
}

void TForm86::zapniPracuj()
{
    btPracuj->setEnabled(partner(Edit1) != 0 && partner(Edit2) != 0);
}

void TForm86::vychoziTlacitka()
{
    btPracuj->show();
    btPrerusit->hide();
    ProgressBar1->hide();
    for (QPushButton *b : {btUctovat, btDopis, m_vlevo.koruny, m_vpravo.koruny})
        b->hide();
    zapniPracuj();
}

// Empties the vectors first and redraws from them; the recount then sets the totals to 0, which
// disables posting and the letter.
void TForm86::vycisti()
{
    for (Strana *s : {&m_vlevo, &m_vpravo}) {
        s->nevyrovnane.clear();
        s->vybraneFaktury.clear();
        zobraz(*s);
    }
    spocitej_vybrane();
}

// Rebuilds both lists in vector order, so that row i is element i; presun and zmenKoruny index the
// vectors by the current row and depend on it.
void TForm86::zobraz(Strana &s)
{
    const auto napln = [](QListWidget *w, const std::vector<FakturaZapoctu> &f) {
        w->clear();
        for (const FakturaZapoctu &x : f)
            w->addItem(x.radek());
    };
    napln(s.otevrene, s.nevyrovnane);
    napln(s.vybrane, s.vybraneFaktury);
}

void TForm86::Nacti_data()
{
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    btZpet->setEnabled(false);
    btPracuj->setEnabled(false);
    btPrerusit->show();
    // Without this reset, an earlier interruption would stop the new reading at its first row.
    m_preruseno = false;
    db::Database ucet(m_firma.ucet());
    zaloz_ucetni_pripady(ucet);
    const std::vector<UcetniZaznam> denik = uctovano().select(
        ucet, QStringLiteral("SELECT Su, Au, St, Kcs_MD, Kcs_Dal, Cfa, Dod_odb, Rok_zuctovani, Mesic_zuctovani, Davka "
                             "FROM Uctovano ORDER BY Pocitadlo"));
    ProgressBar1->setMaximum(int(denik.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Read once, because processEvents lets the user type during the walk, and the filter and the
    // split below must use the same numbers.
    const int odberatel = partner(Edit1), dodavatel = partner(Edit2);
    // The qualifier is needed because the member of the same name hides the free function. The bar
    // moves on every 25th row, but events are processed on each one, so a click on btPrerusit
    // takes effect promptly.
    const NactenyZapocet n = saldokonto::Nacti_data(denik, *rid, odberatel, dodavatel, m_firma.rok, [this](int radek) {
        if (radek % 25 == 0)
            ProgressBar1->setValue(radek);
        QCoreApplication::processEvents();
        return m_preruseno;
    });
    btZpet->setEnabled(true);
    btPrerusit->hide();
    ProgressBar1->hide();
    zapniPracuj();
    // An interrupted walk returns no invoices, so picks are cleared too, and btPracuj stays
    // visible for another attempt.
    if (n.preruseno) {
        vycisti();
        return;
    }
    m_vlevo.nevyrovnane = pohledavky(n, odberatel);
    m_vpravo.nevyrovnane = zavazky(n, dodavatel);
    // The fresh open lists hold the unsettled invoices again, so picks kept from before could
    // appear twice.
    m_vlevo.vybraneFaktury.clear();
    m_vpravo.vybraneFaktury.clear();
    zobraz(m_vlevo);
    zobraz(m_vpravo);
    btPracuj->hide();
    for (QPushButton *b : {btUctovat, btDopis, m_vlevo.koruny, m_vpravo.koruny})
        b->show();
    spocitej_vybrane();
}

void TForm86::presun(Strana &s, bool vybrat)
{
    QListWidget *z = vybrat ? s.otevrene : s.vybrane;
    std::vector<FakturaZapoctu> &odkud = vybrat ? s.nevyrovnane : s.vybraneFaktury;
    std::vector<FakturaZapoctu> &kam = vybrat ? s.vybraneFaktury : s.nevyrovnane;
    const int i = z->currentRow();
    // An empty list has current row -1, and a current row need not be selected. The index tests
    // come first so that currentItem() is not null when it is used.
    if (i < 0 || i >= int(odkud.size()) || !z->currentItem()->isSelected())
        return;
    kam.push_back(odkud[size_t(i)]);
    odkud.erase(odkud.begin() + i);
    zobraz(s);
    spocitej_vybrane();
}

void TForm86::zmenKoruny(Strana &s, const Strana &druha)
{
    const int i = s.vybrane->currentRow();
    if (i < 0 || i >= int(s.vybraneFaktury.size()) || !s.vybrane->currentItem()->isSelected())
        return;
    if (!m_form87)
        m_form87 = new TForm87(this);
    // The second value is the opposite total minus this one: 600 against 800 gives -200, so for an
    // invoice of 500 the dialog offers 300.
    m_form87->nastav(m_firma.hlavicka, ZmenaKorun{s.vybraneFaktury[size_t(i)].castka, druha.celkem - s.celkem});
    ui::execDialog(*m_form87);
    // The dialog's result needs no test, because castka() returns the starting amount after a
    // cancel.
    s.vybraneFaktury[size_t(i)].castka = m_form87->castka();
    zobraz(s);
    // zobraz has emptied and refilled the list, so the current row has to be set again.
    s.vybrane->setCurrentRow(i);
    spocitej_vybrane();
}

// Has to follow each change of the picks: zmenKoruny and the letter use `celkem`, and the letter
// takes the label text as it stands. Posting needs equal totals other than zero, while the letter
// needs only a pick on both sides and can therefore show a difference.
void TForm86::spocitej_vybrane()
{
    for (Strana *s : {&m_vlevo, &m_vpravo}) {
        s->celkem = saldokonto::spocitej_vybrane(s->vybraneFaktury);
        s->soucet->setText(text_souctu(s->celkem));
        s->pocet->setText(kolik_polozek(int(s->vybraneFaktury.size())));
    }
    btUctovat->setEnabled(lze_uctovat(m_vlevo.celkem, m_vpravo.celkem));
    btDopis->setEnabled(!m_vlevo.vybraneFaktury.empty() && !m_vpravo.vybraneFaktury.empty());
}

void TForm86::acUctovatExecute()
{
    // Read anew because the month may have been closed since the invoices were loaded;
    // zapis_zapocet checks once more inside its transaction.
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    if (const std::optional<ChybaZapoctu> c = kontrola_zapoctu(Edit4->text(), Edit3->text(), *rid)) {
        ui::information(c->text);
        (c->pole == QLatin1String("Edit4") ? Edit4 : Edit3)->setFocus();
        return;
    }
    Zapocet z;
    z.mesic = Edit4->text().trimmed().toInt();
    z.doklad = Edit3->text().trimmed().toInt();
    z.datum = DateTimePicker1->date();
    z.vlevo = m_vlevo.vybraneFaktury;
    z.vpravo = m_vpravo.vybraneFaktury;
    for (int i = 0; i < 4; ++i) {
        z.adresaVlevo[size_t(i)] = m_vlevo.adresa[i]->text();
        z.adresaVpravo[size_t(i)] = m_vpravo.adresa[i]->text();
    }
    db::Database ucet(m_firma.ucet());
    const io::Result<int> davka = zapis_zapocet(ucet, m_firma.ucet(), z, m_firma.rok);
    // A failed posting leaves the form open with its picks, so it can be tried again.
    if (!davka) {
        ui::information(davka.error());
        return;
    }
    vychoziTlacitka();
    ui::information(QStringLiteral("Zápočet byl zaúčtován."));
    accept();
}

void TForm86::Dopis()
{
    const QString chyba = dopis_lze_sestavit(Edit1->text(), Edit2->text());
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return;
    }
    DopisZapoctu d;
    {
        // The enclosing block ends the life of this Database object before the modal dialog
        // starts.
        db::Database ucet(m_firma.ucet());
        if (const std::optional<AdresaDopisu> vlastni = adresa(ucet, -1))
            d.odesilatel = *vlastni;
    }
    // Both partner fields hold the same text by now, so the left address serves for the whole
    // letter.
    for (int i = 0; i < 4; ++i)
        d.adresat[size_t(i)] = m_vlevo.adresa[i]->text();
    d.pohledavky = m_vlevo.vybraneFaktury;
    d.zavazky = m_vpravo.vybraneFaktury;
    d.soucetPohledavek = m_vlevo.soucet->text();
    d.soucetZavazku = m_vpravo.soucet->text();
    d.vlevo = m_vlevo.celkem;
    d.vpravo = m_vpravo.celkem;
    if (!m_form88)
        m_form88 = new TForm88(this);
    m_form88->nastav(m_firma, d);
    ui::execDialog(*m_form88);
}

// accept() and reject() both pass through done(), so either way the buttons return to the state
// before a reading, ready for the next showing.
void TForm86::done(int r)
{
    vychoziTlacitka();
    QDialog::done(r);
}

// Each showing starts with empty lists, while the partner numbers, month and document number keep
// what was last entered.
void TForm86::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Zápočty - ") + m_firma.hlavicka);
    vycisti();
    QDialog::showEvent(e);
}

} // namespace ledger::saldokonto
