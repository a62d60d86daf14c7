/*
 * Shows the monthly statement of social insurance premiums, with one dialog class per generation
 * of the form, chosen by year. The base class keeps the edit fields by name in m_pole and the
 * names of the calculated rows in m_radky, so loading, calculating, saving and printing all work
 * through names. Opening sets the state, loads the employer's identification and calculates the
 * month; closing stores the identification. For the electronic file, the dialog collects the texts
 * from its fields and the base class writes the result to the output folder. A dialog must be
 * opened through otevri, because nearly all its methods read the state set there.
 */
#include "payroll/premiums/premium_forms.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "payroll/app/windows.h"
#include "payroll/legislation/settings.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

using namespace premiums;

namespace {

// Ties a field name to the member of Identifikace it edits. Loading, saving and the file export
// all walk this one table, so a new item needs an entry here and a row of the same name in
// radkyIdentifikace; windows without that field skip it.
struct PoleIdentifikace {
    const char *pole;
    QString Identifikace::*clen;
};
const PoleIdentifikace kIdentifikace[] = {
    {"scOsszKod", &Identifikace::OsszKod}, {"scOsszNazev", &Identifikace::OsszNazev},
    {"scNazev", &Identifikace::Nazev},     {"scIc", &Identifikace::Ic},
    {"scVS", &Identifikace::VS},           {"scUlice", &Identifikace::Ulice},
    {"scCP", &Identifikace::Cp},           {"scObec", &Identifikace::Obec},
    {"scPsc", &Identifikace::Psc},         {"scStat", &Identifikace::Stat},
    {"scBankovniSpojeni", &Identifikace::BankovniSpojeni}, {"scPrijmeni", &Identifikace::Prijmeni},
    {"scJmeno", &Identifikace::Jmeno},     {"scTelefon", &Identifikace::Telefon},
    {"scEmail", &Identifikace::Email},
};

using Radek = std::pair<const char *, QString>;

// An empty label marks a field that continues the row above: scCP belongs to the label of scUlice,
// scPsc and scStat to that of scObec. Returned by value, since the dialogs append their own rows.
std::vector<Radek> radkyIdentifikace(bool email)
{
    std::vector<Radek> r{{"scOsszKod", QStringLiteral("Kód OSSZ")},
                         {"scOsszNazev", QStringLiteral("Místně příslušná OSSZ")},
                         {"scNazev", QStringLiteral("Název")},
                         {"scIc", QStringLiteral("IČ")},
                         {"scVS", QStringLiteral("Variabilní symbol")},
                         {"scUlice", QStringLiteral("Ulice, Číslo domu")},
                         {"scCP", QString()},
                         {"scObec", QStringLiteral("Obec, PSČ, Stát")},
                         {"scPsc", QString()},
                         {"scStat", QString()},
                         {"scBankovniSpojeni", QStringLiteral("Bankovní spojení")},
                         {"scPrijmeni", QStringLiteral("Příjmení, Jméno")},
                         {"scJmeno", QString()},
                         {"scTelefon", QStringLiteral("Telefon")}};
    if (email)
        r.push_back({"scEmail", QStringLiteral("E-mail")});
    return r;
}

// Serves both as the rows of the premium page and as the list of print variables in
// acNahledExecute, so a row added here appears in both places and needs a value from the
// calculations of 2010 and 2015.
const std::vector<Radek> &radkyPojistneho2010()
{
    static const std::vector<Radek> r{
        {"scPojBezZaklad", QStringLiteral("Úhrn vyměřovacích základů (bez důchodového spoření)")},
        {"scPojBezCastka", QStringLiteral("Pojistné za zaměstnance bez důchodového spoření")},
        {"scPojSZaklad", QStringLiteral("Úhrn vyměřovacích základů (s důchodovým spořením)")},
        {"scPojSCastka", QStringLiteral("Pojistné za zaměstnance s důchodovým spořením")},
        {"scPojZamteleZaklad", QStringLiteral("Úhrn vyměřovacích základů zaměstnavatele")},
        {"scPojZamteleCastka", QStringLiteral("Pojistné za zaměstnavatele")}};
    return r;
}

// The print's variables: each field's text under its name without "sc".
const char *const kTisk2009[] = {
    "scPojistneNemocZaklad", "scPojistneNemocCastka", "scPojistneDuchodZaklad", "scPojistneDuchodCastka",
    "scPojistneCelkem",      "scPocetZamestnancuSlevy", "scUhrnSlev",          "scMimoradnaSleva",
    "scRozdilPojistnehoASlevy", "scDavkyNemocDnu",   "scDavkyNemocCastka",     "scDavkyOcrDnu",
    "scDavkyOcrCastka",      "scDavkyPpmPripadu",    "scDavkyPpmCastka",       "scDavkyVyrovPripadu",
    "scDavkyVyrovCastka",    "scDavkyUhrn",          "scPojistneKUhrade"};
// Handed to the print by either generation; a name without a field in the window goes over as
// empty text.
const char *const kTiskSpolecne[] = {"scObdobi",   "scOsszKod",  "scOsszNazev", "scDatumVyplneni", "scNazev",
                                     "scIc",       "scVS",       "scUlice",     "scCP",            "scObec",
                                     "scPsc",      "scStat",     "scBankovniSpojeni", "scPrijmeni", "scJmeno",
                                     "scTelefon",  "scPocetZamestnancuCelkem", "scNahradaNeschop",
                                     "scNahradaNeschopPolovina"};

} // namespace

OknoPrehledu::OknoPrehledu(const char *jmeno, const QString &titulek, bool email, bool stranky)
{
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    // reject() ends in the virtual done(), so leaving with Esc also stores what was typed.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // stranka and tlacitko cast layout() to QVBoxLayout without a check, so the outer layout must
    // keep this type.
    auto *l = new QVBoxLayout(this);
    if (stranky) {
        pcStranky = new QTabWidget(this);
        pcStranky->setObjectName(QStringLiteral("pcStranky"));
        l->addWidget(pcStranky);
    }
    (void)email;
}

// Gives null for a name this window does not have. The loops over shared name tables depend on
// that to pass over fields of other generations.
framework::TklEdit *OknoPrehledu::pole(const QString &jmeno) const
{
    return m_pole.value(jmeno);
}

// Makes one edit per row and registers it in m_pole under its object name, so names must be unique
// across all pages of a window: a repeated one would replace the earlier field in the map. Names
// in jenCteni are disabled. The page is returned so that a constructor can add further rows to it.
QWidget *OknoPrehledu::stranka(const QString &titulek, const std::vector<Radek> &radky, const QStringList &jenCteni)
{
    auto *w = new QWidget;
    auto *f = new QFormLayout(w);
    for (const auto &[jmeno, popis] : radky) {
        auto *e = new framework::TklEdit(w);
        const QString n = QString::fromLatin1(jmeno);
        e->setObjectName(n);
        if (jenCteni.contains(n))
            e->setEnabled(false);
        m_pole.insert(n, e);
        f->addRow(popis, e);
    }
    // The page was created without a parent; either branch gives it one and so passes on its
    // ownership.
    if (pcStranky)
        pcStranky->addTab(w, titulek);
    else
        static_cast<QVBoxLayout *>(layout())->addWidget(w);
    return w;
}

// The button triggers the action instead of calling a method, so both ways in share the action's
// handler. Its text is copied here; a later change of the action's text does not reach the button.
void OknoPrehledu::tlacitko(QAction *a, const char *jmeno)
{
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QString::fromLatin1(jmeno));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    auto *l = static_cast<QVBoxLayout *>(layout());
    l->addWidget(b, 0, Qt::AlignRight);
}

// Keeps a pointer to the caller's state, not a copy. It has to be set before the dialog runs,
// because showEvent already reads it; since windows are reused, each opening sets it again.
void OknoPrehledu::otevri(StavMezd &stav)
{
    m_stav = &stav;
    ui::execDialog(*this);
}

// January stands in until otevri has supplied a state.
int OknoPrehledu::mesic() const
{
    return m_stav ? m_stav->mesic_mezd : 1;
}

void OknoPrehledu::showEvent(QShowEvent *e)
{
    // Comes first: the period text, the rates and the calculations read mzAktMes. The month is
    // fixed here for the time the window is open.
    mzAktMes = mesic();
    if (pcStranky)
        pcStranky->setCurrentIndex(0);
    if (auto *k = pole(QStringLiteral("scOsszKod")))
        k->setFocus();
    Nacti_udaje_prehledu();
    // Follows the loading and precedes the base handler, so the fields are filled before the
    // dialog appears. A reused window is recalculated here as well.
    Spocitej_prehled();
    QDialog::showEvent(e);
}

// A failed save is reported, but the window closes all the same; TForm117 handles this
// differently.
void OknoPrehledu::done(int r)
{
    Uloz_udaje_prehledu();
    QDialog::done(r);
}

void OknoPrehledu::Nacti_udaje_prehledu()
{
    const Identifikace id = nacti_identifikaci(m_stav->dir_mzdy());
    for (const PoleIdentifikace &p : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(p.pole)))
            e->setText(id.*p.clen);
    if (auto *d = pole(QStringLiteral("scDatumVyplneni")))
        d->setText(io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
    // The month is padded to two digits: month 3 of 2026 gives 03/2026.
    if (auto *o = pole(QStringLiteral("scObdobi")))
        o->setText(QStringLiteral("%1/%2").arg(mzAktMes, 2, 10, QLatin1Char('0')).arg(m_stav->firma.rok));
}

void OknoPrehledu::Uloz_udaje_prehledu()
{
    if (!m_stav)
        return;
    // Starts from the stored record, so members without a field here keep their values: the 2009
    // window has no scEmail, and the stored e-mail survives its closing.
    Identifikace id = nacti_identifikaci(m_stav->dir_mzdy());
    for (const PoleIdentifikace &p : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(p.pole)))
            id.*p.clen = e->text();
    if (const io::Status s = uloz_identifikaci(m_stav->dir_mzdy(), id); !s)
        ui::error(s.error());
}

// Rows without a field in this window are dropped, and fields the calculation does not name keep
// their text.
void OknoPrehledu::zobraz(const Radky &r)
{
    for (const auto &[n, t] : r.polozky())
        if (auto *e = pole(n))
            e->setText(t);
}

// The reverse of zobraz: reads the texts as they stand now, so corrections typed over calculated
// values go into the totals and the file.
Radky OknoPrehledu::radky() const
{
    Radky r;
    for (const QString &n : m_radky)
        if (auto *e = pole(n))
            r.nastav(n, e->text());
    return r;
}

// Puts together the rates for a calculation from the legislation, the control record and the
// company settings. It needs both m_stav and mzAktMes, so it can be called only once the window
// has been shown.
Sazby OknoPrehledu::sazby() const
{
    const Legislativa &l = m_stav->legislativa;
    const NastaveniFirmy f = cti_nastaveni_firmy(m_stav->dir_mzdy());
    Sazby s;
    s.zamestnavatel = sazba_zamestnavatele(m_stav->firma.rok, mzAktMes, m_stav->rid_mzdy.procSoc(1),
                                           l.proc_prehled_zamestnavatel, l.proc_soc2);
    s.duchodove = l.proc_prehled_duchodove;
    s.zamestnance = m_stav->rid_mzdy.procSoc(0);
    s.slevaZamestnavatele = l.proc_sleva_zamestnavatel;
    // The codes start at 1 and the list at 0, so the first entry gives code 1. Windows without the
    // list take the code from the company settings.
    s.kodSazby = scKodSazby ? scKodSazby->currentIndex() + 1 : f.KodSazbyPojistneho;
    s.sloupceNahrad = {f.NahradaNemocSloupec, f.NahradaKarantenaSloupec, f.NahradaOCRSloupec, f.NahradaPPMSloupec};
    return s;
}

// Default for a window that has no electronic file, such as the one for 2009; acVytvoritExecute
// turns the failure into a warning.
io::Result<SouborPrehledu> OknoPrehledu::soubor(const QDateTime &)
{
    return io::Result<SouborPrehledu>::failure(QStringLiteral("Tato funkce zatím není k dispozici."));
}

void OknoPrehledu::acVytvoritExecute()
{
    // Read once, so the file and a refusal message carry the same moment.
    const QDateTime kdy = io::Clock::nowToSecond();
    const QString slozka = framework::globals().DirVystupy;
    const auto f = soubor(kdy);
    // Two kinds of failure are kept apart: data that cannot form a statement gives a warning, a
    // file that cannot be written gives an error. Nothing is written in the first case.
    if (!f) {
        ui::warning(premiums::odmitnuti(f.error(), m_stav->firma.rok, kdy, slozka));
        return;
    }
    const auto cesta = uloz_soubor(*f, slozka);
    if (!cesta) {
        ui::error(cesta.error());
        return;
    }
    ui::information(ulozeno(slozka));
}

void OknoPrehledu::acNahledExecute()
{
    report::TemplateReport r;
    // mz_002_blank serves two dialogs: what one does not hand over prints empty.
    r.setVariableProvider([](const QString &) { return QVariant(QString()); });
    const auto nastav = [&](const char *jmeno) {
        const QString n = QString::fromLatin1(jmeno);
        // mid(2) cuts the "sc" prefix: scOsszKod fills the variable OsszKod. The templates must
        // use the shortened names.
        r.setVariable(n.mid(2), pole(n) ? pole(n)->text() : QString());
    };
    for (const char *n : kTiskSpolecne)
        nastav(n);
    r.setVariable(QStringLiteral("KodSazby"), QString::number(scKodSazby ? scKodSazby->currentIndex() + 1 : 1));
    // Just the 2009 window has this field, so its presence tells which set of rows to print.
    // Giving a later window a field of this name would switch its print to the 2009 variables.
    if (m_pole.contains(QStringLiteral("scPojistneKUhrade"))) {
        for (const char *n : kTisk2009)
            nastav(n);
    } else {
        for (const auto &p : radkyPojistneho2010())
            nastav(p.first);
    }
    framework::ZobrazSablonu(r, sablona());
}

// 2009

TForm117::TForm117()
    : OknoPrehledu("Form117", QStringLiteral("Přehled o výši pojistného a vyplacených dávkách"), false, true)
{
    auto zam = radkyIdentifikace(false);
    zam.push_back({"scObdobi", QStringLiteral("Za období")});
    zam.push_back({"scDatumVyplneni", QStringLiteral("Datum vyplnění")});
    QWidget *z = stranka(QStringLiteral("Zaměstnavatel"), zam, {QStringLiteral("scObdobi")});
    scKodSazby = new QComboBox(z);
    scKodSazby->setObjectName(QStringLiteral("scKodSazby"));
    scKodSazby->addItems({QStringLiteral("1 = základní"), QStringLiteral("2 = zvýšená")});
    // Not for the user to change here: Spocitej_prehled sets it from the stored data of the month.
    scKodSazby->setEnabled(false);
    static_cast<QFormLayout *>(z->layout())->addRow(QStringLiteral("Kód sazby pojistného"), scKodSazby);
    // Totals and differences that the program works out itself. One list goes to both pages; each
    // page picks out the names it contains.
    const QStringList celkem{QStringLiteral("scPojistneCelkem"), QStringLiteral("scRozdilPojistnehoASlevy"),
                             QStringLiteral("scDavkyUhrn"), QStringLiteral("scPojistneKUhrade")};
    const std::vector<Radek> pojistne{
        {"scPocetZamestnancuCelkem", QStringLiteral("Počet zaměstnanců")},
        {"scPojistneNemocZaklad", QStringLiteral("Úhrn vyměřovacích základů")},
        {"scPojistneNemocCastka", QStringLiteral("Úhrn pojistného")},
        {"scPojistneDuchodZaklad", QStringLiteral("Úhrn vyměřovacích základů (pouze důchodové)")},
        {"scPojistneDuchodCastka", QStringLiteral("Úhrn pojistného (pouze důchodové)")},
        {"scPojistneCelkem", QStringLiteral("Pojistné celkem")},
        {"scPocetZamestnancuSlevy", QStringLiteral("Počet zaměstnanců")},
        {"scUhrnSlev", QStringLiteral("Úhrn slev na pojistném podle § 21a zákona")},
        {"scMimoradnaSleva", QStringLiteral("Mimořádná sleva na pojistném")},
        {"scRozdilPojistnehoASlevy", QStringLiteral("Rozdíl pojistného a slev")}};
    stranka(QStringLiteral("Pojistné"), pojistne, celkem);
    const std::vector<Radek> davky{
        {"scNahradaNeschop", QStringLiteral("Úhrn zúčtov. náhrad mzdy")},
        {"scNahradaNeschopPolovina", QStringLiteral("1/2 zúčtov. náhrad mzdy")},
        {"scDavkyNemocDnu", QStringLiteral("Počet proplacených dnů")},
        {"scDavkyNemocCastka", QStringLiteral("Vyplacená částka")},
        {"scDavkyOcrDnu", QStringLiteral("Počet proplacených dnů (ošetřovné)")},
        {"scDavkyOcrCastka", QStringLiteral("Vyplacená částka (ošetřovné)")},
        {"scDavkyPpmPripadu", QStringLiteral("Počet propl. případů")},
        {"scDavkyPpmCastka", QStringLiteral("Vyplacená částka (mateřská)")},
        {"scDavkyVyrovPripadu", QStringLiteral("Vyrovnávací příspěvek v těhotenství a mateřství - program nepočítá")},
        {"scDavkyVyrovCastka", QStringLiteral("Vyplacená částka (vyrovnávací příspěvek)")},
        {"scDavkyUhrn", QStringLiteral("Celkem úhrn vyplacených dávek")},
        {"scPojistneKUhrade", QStringLiteral("POJISTNÉ K ÚHRADĚ")}};
    stranka(QStringLiteral("Náhrada mzdy a dávky"), davky, celkem);
    // The rows of these two pages make up what radky() returns. Identification fields stay out, as
    // they are saved through their own table.
    for (const auto &p : pojistne)
        m_radky << QString::fromLatin1(p.first);
    for (const auto &p : davky)
        m_radky << QString::fromLatin1(p.first);
    // editingFinished comes on Enter or on leaving the field, not at each keystroke, and setText
    // does not emit it, so writing the new totals back starts no further round. The names are used
    // without a null check, so the pages holding them must exist by now.
    for (const char *n : {"scPojistneNemocCastka", "scPojistneDuchodCastka", "scUhrnSlev", "scMimoradnaSleva",
                          "scRozdilPojistnehoASlevy", "scNahradaNeschopPolovina", "scDavkyNemocCastka",
                          "scDavkyOcrCastka", "scDavkyPpmCastka", "scDavkyVyrovCastka"})
        connect(pole(QString::fromLatin1(n)), &QLineEdit::editingFinished, this, [this] {
            framework::guarded([this] { Prepocitej_soucty(); });
        });
    acNahled = new QAction(QStringLiteral("Náhled"), this);
    acNahled->setObjectName(QStringLiteral("acNahled"));
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    tlacitko(acNahled, "btNahled");
    scFormular = new QCheckBox(QStringLiteral("Tisk do originálního formuláře"), this);
    scFormular->setObjectName(QStringLiteral("scFormular"));
    layout()->addWidget(scFormular);
    framework::vzhled(this);
}

// Restores the stored choices of the month before calculating. The stored data also go into the
// calculation itself, which brings back the compensatory benefit figures kept by done().
void TForm117::Spocitej_prehled()
{
    const Udaje2009 u = nacti_udaje_2009(m_stav->dir_mzdy(), mzAktMes);
    scFormular->setChecked(u.formular);
    scKodSazby->setCurrentIndex(u.kodSazby - 1);
    db::Database mzdy(m_stav->dir_mzdy());
    Sazby s = sazby();
    // The stored code takes precedence over whatever the list shows.
    s.kodSazby = u.kodSazby;
    const Vypocet v = spocitej_2009(mzdy, mzAktMes, m_stav->firma.rok, s, u);
    zobraz(v.radky);
    // Shown after the rows are filled in, so the figures are already in the fields when the
    // message appears.
    if (!v.zprava.isEmpty())
        ui::information(v.zprava);
}

void TForm117::Prepocitej_soucty()
{
    // Works on a copy of the displayed rows. If a text cannot be used, the warning comes up and
    // the fields keep what was typed, ready for correction.
    Radky r = radky();
    if (const io::Status s = prepocitej_soucty_2009(r); !s) {
        ui::warning(s.error());
        return;
    }
    zobraz(r);
}

// Goes straight to QDialog::done and bypasses the base version, which is why the identification is
// saved here too. A failure to save the month's data keeps the window open, so the entries are not
// lost.
void TForm117::done(int r)
{
    Uloz_udaje_prehledu();
    Udaje2009 u;
    u.formular = scFormular->isChecked();
    // The program does not calculate this benefit, so the typed count and amount are stored by
    // month and handed to the next calculation.
    u.vyrovPripadu = pole(QStringLiteral("scDavkyVyrovPripadu"))->text();
    u.vyrovCastka = pole(QStringLiteral("scDavkyVyrovCastka"))->text();
    if (const io::Status s = uloz_udaje_2009(m_stav->dir_mzdy(), mzAktMes, u); !s) {
        ui::error(s.error());
        return;
    }
    QDialog::done(r);
}

QString TForm117::sablona() const
{
    // Read when the preview is made, so a change of the box applies to the next print.
    return scFormular->isChecked() ? QStringLiteral("mz_002_form") : QStringLiteral("mz_002_blank");
}

// 2010 to 2014

TFPrehPoj::TFPrehPoj() : OknoPrehledu("FPrehPoj", QStringLiteral("Přehled o výši pojistného"), false, true)
{
    auto zam = radkyIdentifikace(false);
    zam.push_back({"scObdobi", QStringLiteral("Za období")});
    zam.push_back({"scDatumVyplneni", QStringLiteral("Datum vyplnění")});
    zam.push_back({"scPocetZamestnancuCelkem", QStringLiteral("Počet zaměstnanců")});
    QWidget *z = stranka(QStringLiteral("Zaměstnavatel"), zam, {QStringLiteral("scObdobi")});
    scKodSazby = new QComboBox(z);
    scKodSazby->setObjectName(QStringLiteral("scKodSazby"));
    scKodSazby->addItems({QStringLiteral("1 = základní"), QStringLiteral("2 = zvýšená")});
    static_cast<QFormLayout *>(z->layout())->addRow(QStringLiteral("Kód sazby pojistného"), scKodSazby);
    // activated reports a choice by the user and not setCurrentIndex, so presetting the list in
    // showEvent starts no calculation. A choice recalculates with the new code and overwrites
    // corrections typed into the rows.
    connect(scKodSazby, &QComboBox::activated, this, [this] { framework::guarded([this] { Spocitej_prehled(); }); });
    // A copy: the two rows added below must not get into the shared list, which the 2015 window
    // and the print also use.
    auto pojistne = radkyPojistneho2010();
    pojistne.push_back({"scNahradaNeschop", QStringLiteral("Úhrn zúčtov. náhrad mzdy")});
    pojistne.push_back({"scNahradaNeschopPolovina", QStringLiteral("1/2 náhrad mzdy")});
    stranka(QStringLiteral("Pojistné"), pojistne);
    m_radky << QStringLiteral("scPocetZamestnancuCelkem");
    for (const auto &p : pojistne)
        m_radky << QString::fromLatin1(p.first);
    // Zeros stay in any row the calculation leaves unnamed. Each name in m_radky needs its field
    // by this point.
    for (const QString &n : m_radky)
        pole(n)->setText(QStringLiteral("0"));
    acNahled = new QAction(QStringLiteral("Náhled"), this);
    acNahled->setObjectName(QStringLiteral("acNahled"));
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    tlacitko(acNahled, "btNahled");
    acVytvorit = new QAction(QStringLiteral("Vytvořit"), this);
    acVytvorit->setObjectName(QStringLiteral("acVytvorit"));
    connect(acVytvorit, &QAction::triggered, this, [this] { framework::guarded([this] { acVytvoritExecute(); }); });
    tlacitko(acVytvorit, "btVytvorit");
    framework::vzhled(this);
}

void TFPrehPoj::showEvent(QShowEvent *e)
{
    setWindowTitle(QStringLiteral("Přehled o výši pojistného %1/%2 [%3]")
                       .arg(mesic())
                       .arg(m_stav->firma.rok)
                       .arg(m_stav->firma.hlavicka));
    // Has to precede the base handler, which calculates with the code read from this list. Setting
    // 2 selects the second entry; any other value falls back to the first.
    scKodSazby->setCurrentIndex(cti_nastaveni_firmy(m_stav->dir_mzdy()).KodSazbyPojistneho == 2 ? 1 : 0);
    OknoPrehledu::showEvent(e);
}

void TFPrehPoj::Spocitej_prehled()
{
    db::Database mzdy(m_stav->dir_mzdy());
    const Vypocet v = spocitej_2010(mzdy, mzAktMes, m_stav->firma.rok, sazby());
    zobraz(v.radky);
    if (!v.zprava.isEmpty())
        ui::information(v.zprava);
}

io::Result<SouborPrehledu> TFPrehPoj::soubor(const QDateTime &kdy)
{
    // Starts empty and is filled from the fields, not from the stored record, so edits made since
    // opening are in the file. A member without a field here, such as the e-mail, stays empty.
    Identifikace id;
    for (const PoleIdentifikace &p : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(p.pole)))
            id.*p.clen = e->text();
    return pvpoj_2013({id, mzAktMes, m_stav->firma.rok, kdy, eforms::vyrobceProgramu()}, radky(),
                      scKodSazby->currentIndex() + 1);
}

QString TFPrehPoj::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor byl uložen do složky ") + slozka;
}

QString TFPrehPoj::sablona() const
{
    // 2010 still prints on the template shared with the 2009 window; later years have their own.
    return m_stav->firma.rok == 2010 ? QStringLiteral("mz_002_blank") : QStringLiteral("mz_002_blank_2011");
}

// 2015

TFPrehPoj2015::TFPrehPoj2015()
    : OknoPrehledu("FPrehPoj2015", QStringLiteral("Přehled o výši pojistného 2015"), true, true)
{
    auto zam = radkyIdentifikace(true);
    zam.push_back({"scObdobi", QStringLiteral("Za období")});
    zam.push_back({"scDatumVyplneni", QStringLiteral("Datum vyplnění")});
    zam.push_back({"scPocetZamestnancuCelkem", QStringLiteral("Počet zaměstnanců")});
    stranka(QStringLiteral("Zaměstnavatel"), zam, {QStringLiteral("scObdobi")});
    // This generation has neither the wage compensation rows nor a list of rate codes, so sazby()
    // falls back to the code in the company settings. There is no preview either, just the file.
    stranka(QStringLiteral("Pojistné"), radkyPojistneho2010());
    m_radky << QStringLiteral("scPocetZamestnancuCelkem");
    for (const auto &p : radkyPojistneho2010())
        m_radky << QString::fromLatin1(p.first);
    for (const QString &n : m_radky)
        pole(n)->setText(QStringLiteral("0"));
    acVytvorit = new QAction(QStringLiteral("Vytvořit"), this);
    acVytvorit->setObjectName(QStringLiteral("acVytvorit"));
    connect(acVytvorit, &QAction::triggered, this, [this] { framework::guarded([this] { acVytvoritExecute(); }); });
    tlacitko(acVytvorit, "btVytvorit");
}

void TFPrehPoj2015::Spocitej_prehled()
{
    db::Database mzdy(m_stav->dir_mzdy());
    const Vypocet v = spocitej_2015(mzdy, mzAktMes, m_stav->firma.rok, sazby());
    zobraz(v.radky);
    if (!v.zprava.isEmpty())
        ui::information(v.zprava);
}

// Takes the identification from the fields, as the 2010 window does, but passes no rate code to
// the writer.
io::Result<SouborPrehledu> TFPrehPoj2015::soubor(const QDateTime &kdy)
{
    Identifikace id;
    for (const PoleIdentifikace &p : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(p.pole)))
            id.*p.clen = e->text();
    return pvpoj_2015({id, mzAktMes, m_stav->firma.rok, kdy, eforms::vyrobceProgramu()}, radky());
}

QString TFPrehPoj2015::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor uložen do složky ") + slozka;
}

// 2016 to 2024

TForm148::TForm148() : OknoPrehledu("Form148", QStringLiteral("Přehled o výši pojistného"), true, false)
{
    auto radky = radkyIdentifikace(true);
    radky.push_back({"scObdobi", QStringLiteral("Za období")});
    radky.push_back({"scDatumVyplneni", QStringLiteral("Datum vyplnění")});
    const std::vector<Radek> pojistne{{"scUhrnVymZakl", QStringLiteral("Úhrn vyměřovacích základů")},
                                      {"scPojZamce", QStringLiteral("Pojistné za zaměstnance")},
                                      {"scPojZamtele", QStringLiteral("Pojistné za zaměstnavatele")},
                                      {"scKarantenaPocet", QStringLiteral("Počet zaměstnanců odečty")},
                                      {"scKarantenaSoucet", QStringLiteral("Úhrn karanténních příspěvků")}};
    // Without tabs, the identification and premium rows share one page, so they are joined into a
    // single list. pojistne is kept apart because its names alone go into m_radky.
    radky.insert(radky.end(), pojistne.begin(), pojistne.end());
    stranka(QString(), radky, {QStringLiteral("scObdobi")});
    auto *ramec = new QGroupBox(QStringLiteral("Sleva na pojistném soc. poj. zamtele"), this);
    auto *f = new QFormLayout(ramec);
    // Built by hand, because stranka would put them on a page of their own instead of in the
    // frame. Registering them in m_pole lets zobraz fill them like other rows; read-only, since
    // the values come from the calculation.
    for (const auto &[n, popis] : std::vector<Radek>{{"lbSlevaPocet", QStringLiteral("Počet")},
                                                     {"lbSlevaZaklad", QStringLiteral("Základ")},
                                                     {"lbSlevaSleva", QStringLiteral("Sleva")}}) {
        auto *e = new framework::TklEdit(ramec);
        e->setObjectName(QString::fromLatin1(n));
        e->setReadOnly(true);
        m_pole.insert(e->objectName(), e);
        f->addRow(popis, e);
    }
    layout()->addWidget(ramec);
    for (const auto &p : pojistne)
        m_radky << QString::fromLatin1(p.first);
    // Listed here so that radky() passes the discount on to the file.
    m_radky << QStringLiteral("lbSlevaPocet") << QStringLiteral("lbSlevaZaklad") << QStringLiteral("lbSlevaSleva");
    acVytvorit = new QAction(QStringLiteral("Vytvoř"), this);
    acVytvorit->setObjectName(QStringLiteral("acVytvor"));
    connect(acVytvorit, &QAction::triggered, this, [this] { framework::guarded([this] { acVytvoritExecute(); }); });
    tlacitko(acVytvorit, "btVytvor");
    framework::vzhled(this);
}

void TForm148::Spocitej_prehled()
{
    db::Database mzdy(m_stav->dir_mzdy());
    const Vypocet v = spocitej_2016(mzdy, mzAktMes, m_stav->firma.rok, sazby());
    zobraz(v.radky);
    if (!v.zprava.isEmpty())
        ui::information(v.zprava);
}

io::Result<SouborPrehledu> TForm148::soubor(const QDateTime &kdy)
{
    Identifikace id;
    for (const PoleIdentifikace &p : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(p.pole)))
            id.*p.clen = e->text();
    // The rows go over as displayed, including corrections typed by the user and the three
    // discount figures.
    return pvpoj_2023({id, mzAktMes, m_stav->firma.rok, kdy, eforms::vyrobceProgramu()}, radky());
}

QString TForm148::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor byl uložen do složky ") + slozka;
}

// 2025 on

TForm199::TForm199() : OknoPrehledu("Form199", QStringLiteral("Přehled o výši pojistného PVPOJ25"), true, false)
{
    framework::setHelpFile(this, QStringLiteral("mz_pvpoj"));
    // Identification alone: the amounts are not displayed in this window and cannot be corrected
    // there, since soubor calculates them when the file is made.
    stranka(QString(), radkyIdentifikace(true));
    acVytvorit = new QAction(QStringLiteral("Vytvořit"), this);
    acVytvorit->setObjectName(QStringLiteral("acVytvorit"));
    connect(acVytvorit, &QAction::triggered, this, [this] { framework::guarded([this] { acVytvoritExecute(); }); });
    tlacitko(acVytvorit, "btVytvorit");
    framework::vzhled(this);
}

// Calculates first and stops at an error, so no file arises from a failed calculation; the error
// text reaches the user as the refusal in acVytvoritExecute. Elsewhere the figures come from the
// fields, here directly from the database.
io::Result<SouborPrehledu> TForm199::soubor(const QDateTime &kdy)
{
    db::Database mzdy(m_stav->dir_mzdy());
    const auto p = spocitej_2025(mzdy, mesic(), m_stav->firma.rok, sazby());
    if (!p)
        return io::Result<SouborPrehledu>::failure(p.error());
    Identifikace id;
    for (const PoleIdentifikace &pi : kIdentifikace)
        if (auto *e = pole(QString::fromLatin1(pi.pole)))
            id.*pi.clen = e->text();
    return pvpoj_2025({id, mesic(), m_stav->firma.rok, kdy, eforms::vyrobceProgramu()}, *p);
}

QString TForm199::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor vytvořen do složky ") + slozka + QLatin1Char('.');
}

// Returns the window for the year's generation, reusing one that already hangs under parent.
// Without a parent a new window is made on each call and belongs to the caller.
OknoPrehledu *oknoPrehledu(QWidget *parent, int rok)
{
    const Generace g = generace(rok);
    // Drops the leading T of the class name, as TForm117 gives Form117. The result must equal the
    // object name set in the constructor, or the search below finds nothing and a new window is
    // created each time.
    const QString jmeno = trida_dialogu(g).mid(1);
    if (parent)
        if (auto *o = parent->findChild<OknoPrehledu *>(jmeno, Qt::FindDirectChildrenOnly))
            return o;
    OknoPrehledu *o = nullptr;
    // A new generation needs its own case, as o would otherwise stay null and be used below.
    switch (g) {
    case Generace::G2009: o = new TForm117; break;
    case Generace::G2010: o = new TFPrehPoj; break;
    case Generace::G2015: o = new TFPrehPoj2015; break;
    case Generace::G2016: o = new TForm148; break;
    case Generace::G2025: o = new TForm199; break;
    }
    // Setting a parent alone would clear the window flags and embed the dialog in it; passing the
    // flags keeps it a separate window.
    if (parent)
        o->setParent(parent, o->windowFlags());
    return o;
}

void registrujPrehledPojistneho()
{
    registrujOknoMezd(QStringLiteral("acPrehledOVysiPojistneho"), [](QWidget *parent, StavMezd &stav) {
        // The year is read at each opening and not at registration, so switching the company to
        // another year brings up the form valid for it.
        oknoPrehledu(parent, stav.firma.rok)->otevri(stav);
    });
}

} // namespace payroll
