/*
 * Lays out four printed reports from figures that are already computed; nothing here reads the
 * database. Each builder takes a report with page size, title strip and page footer from zaklad,
 * adds a column header, fills a ListSource with ready formatted texts, places detail fields that
 * pick those texts by column name, and closes with a summary band. Header, detail and summary
 * state their x positions separately, so a column that is moved or widened must be changed in each
 * band that shows it.
 */
#include "payroll/prints/item_reports_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "payroll/prints/item_statistics.h"

#include <cmath>

namespace payroll::tisky {

namespace {

// The figures are sums of doubles, so a remainder of up to 0.001 either way, the limit included,
// counts as nothing; 0.01 does not.
bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

// Used for the overtime figures: negative values beyond the tolerance still print, only near-zero
// ones turn into three dots.
QString prosty(double v)
{
    return nula(v) ? QStringLiteral("...") : framework::desetinny_text(v);
}

// Two dots mean there was nothing to divide by, while a quotient that is itself near zero gets the
// three dots of castka_nebo_mezera. So 30000 over 160 hours prints 187.5 as an amount, and 30000
// over 0 hours prints "..".
QString podil(double a, double b)
{
    return nula(b) ? QStringLiteral("..") : castka_nebo_mezera(a / b);
}

// Indexed from 0 for January, unlike the month arrays of the data, which use 1 to 12. The texts
// hold Czech letters, so they must be read with fromUtf8.
const char *const kMesice[12] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                 "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};

// Hands the printable width back through tiskova, which the callers need for their full-width
// rules. The form name is taken as Latin-1 and the title as UTF-8, so only the title may hold
// accented letters.
std::unique_ptr<report::Report> zaklad(const char *forma, const char *titulek, double sirka, double delka,
                                       const HlavickaTisku &h, double &tiskova)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QString::fromLatin1(forma));
    r->setTitle(QString::fromUtf8(titulek));
    r->page().width = sirka;
    r->page().length = delka;
    // Read only after the page width has been set, because the title strip and the footer below
    // are built with this width.
    tiskova = r->page().printableWidth();
    framework::titulniPas(*r, tiskova, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(*r, tiskova, QStringLiteral("konec stránky: "));
    return r;
}

// Stacks the lines from the top of the band, 5 units apart, each centred in the same width. Three
// lines reach down to 15, so the band has to be higher than that for a rule to fit under them.
void hlavicka(report::Band &z, double x, double w, const QStringList &radky)
{
    for (int i = 0; i < radky.size(); ++i)
        z.text(x, i * 5, w, 5, radky[i]).center();
}

} // namespace

// Prints one line per worker with twelve month columns and a total, then the column totals and the
// note on which hours were summed. The total travels as a thirteenth month column, M13, so one
// loop can place the fields.
std::unique_ptr<report::Report> tisk_prescasu(const Prescasy &p, int pozice, const HlavickaTisku &h)
{
    double sirka = 0;
    auto r = zaklad("Form73", "přehled přesčasů", 305, 305, h, sirka);
    r->band(report::BandType::Title)->text(0, 21, 60, 5, QStringLiteral("pořadí: %1").arg(pozice));
    report::Band &z = r->columnHeader(12);
    hlavicka(z, 0, 18, {QStringLiteral("číslo"), QStringLiteral("pracovníka")});
    z.text(20, 2.5, 50, 5, QStringLiteral("příjmení- jméno"));
    // Months are 16 wide from x 70, so December starts at 246 and ends at 262, just where the
    // total column begins.
    for (int m = 0; m < 12; ++m)
        z.text(70 + m * 16, 2.5, 16, 5, QString::fromUtf8(kMesice[m])).right();
    z.text(262, 2.5, 20, 5, QStringLiteral("celkem")).right();
    z.line(0, 11, sirka, 11);

    // The values added for a worker must follow this order, since a row carries no names of its
    // own: number, name, M1 to M12, then the total as M13.
    QStringList pole{QStringLiteral("Cislo"), QStringLiteral("Jmeno")};
    for (int m = 1; m <= 13; ++m)
        pole << QStringLiteral("M%1").arg(m);
    report::ListSource zdroj(pole);
    for (const RadekPrescasu &x : p.radky) {
        QVariantList v{x.cislo, x.jmeno};
        for (int m = 1; m <= 12; ++m)
            v << prosty(x.mesice[size_t(m)]);
        v << prosty(x.celkem);
        zdroj.add(v);
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 50, 5, QStringLiteral("Jmeno"));
    // M1 to M12 use the month grid of the header; M13 falls off that grid and takes x 262 and the
    // wider 20 of the total.
    for (int m = 1; m <= 13; ++m)
        d.field(m <= 12 ? 70 + (m - 1) * 16 : 262, 0, m <= 12 ? 16 : 20, 5, QStringLiteral("M%1").arg(m)).right();

    report::Band &s = r->summary(24);
    s.line(0, 0.5, sirka, 0.5);
    for (int m = 1; m <= 12; ++m)
        s.text(70 + (m - 1) * 16, 2, 16, 5, prosty(p.mesice[size_t(m)])).right();
    s.text(262, 2, 20, 5, prosty(p.celkem)).right();
    s.text(0, 8, 200, 5, poznamka_pozice(pozice));
    konec_tisku(s, sirka, 16);
    r->setData(zdroj);
    return r;
}

// Prints one line per worker with two day counts and two amounts. There are no column totals; the
// summary only closes the report.
std::unique_ptr<report::Report> tisk_evidencnich_listu(const std::vector<RadekEvidencnichListu> &radky, const HlavickaTisku &h)
{
    double sirka = 0;
    auto r = zaklad("Form91", "podklady pro evidenční listy", 220, 297, h, sirka);
    report::Band &z = r->columnHeader(17);
    hlavicka(z, 0, 18, {QStringLiteral("číslo"), QStringLiteral("pracovníka")});
    z.text(20, 5, 60, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    hlavicka(z, 80, 28, {QStringLiteral("kalendářní dny"), QStringLiteral("po které trval"), QStringLiteral("pracovní poměr")});
    hlavicka(z, 108, 28, {QStringLiteral("kalendářní dny"), QStringLiteral("nemoc-OČR"), QStringLiteral("peněžitá pomoc")});
    hlavicka(z, 136, 28, {QStringLiteral("základ pro"), QStringLiteral("výpočet"), QStringLiteral("soc.pojištění")});
    hlavicka(z, 164, 28, {QStringLiteral("hrubá mzda"), QStringLiteral("celkem")});
    z.line(0, 16, sirka, 16);
    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Pomer"), QStringLiteral("Davky"),
                              QStringLiteral("Zaklad"), QStringLiteral("Hruba")});
    // Day counts are whole numbers, so they are compared with 0 exactly, without the tolerance
    // used for amounts.
    const auto dny = [](int d) { return d == 0 ? QStringLiteral("..") : QString::number(d); };
    for (const RadekEvidencnichListu &x : radky)
        zdroj.add({x.cislo, x.jmeno, dny(x.dnyPomeru), dny(x.dnyDavek), castka_nebo_mezera(x.zaklad), castka_nebo_mezera(x.hruba)});
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 60, 5, QStringLiteral("Jmeno"));
    d.field(80, 0, 28, 5, QStringLiteral("Pomer")).center();
    d.field(108, 0, 28, 5, QStringLiteral("Davky")).center();
    d.field(136, 0, 28, 5, QStringLiteral("Zaklad")).right();
    d.field(164, 0, 28, 5, QStringLiteral("Hruba")).right();
    report::Band &s = r->summary(10);
    s.line(0, 0.5, sirka, 0.5);
    konec_tisku(s, sirka, 2);
    r->setData(zdroj);
    return r;
}

// A single detail band prints four kinds of rows: the worker's heading, one row per child, an
// optional total and a line of dashes. They all share the columns Text, Znak and M1 to M12, so a
// row without amounts must still supply empty texts for the months.
std::unique_ptr<report::Report> tisk_deti(const std::vector<DetiPracovnika> &deti, const HlavickaTisku &h)
{
    double sirka = 0;
    // The heading is replaced in a copy, so the caller's own heading data stays as it was.
    HlavickaTisku hh = h;
    hh.nadpis = QStringLiteral("DĚTI  UPLATŇOVANÉ  PRO  DAŇOVÉ  ZVÝHODNĚNÍ");
    auto r = zaklad("Form100", "děti uplatňované pro daňové zvýhodnění", 280, 305, hh, sirka);
    report::Band &z = r->columnHeader(12);
    z.text(0, 2.5, 80, 5, QStringLiteral("jméno a příjmení dítěte"));
    for (int m = 0; m < 12; ++m)
        z.text(80 + m * 14, 2.5, 14, 5, QString::fromUtf8(kMesice[m])).right();
    hlavicka(z, 248, 12, {QStringLiteral("18 let"), QStringLiteral("a starší")});
    z.line(0, 11, sirka, 11);
    QStringList pole{QStringLiteral("Text"), QStringLiteral("Znak")};
    for (int m = 1; m <= 12; ++m)
        pole << QStringLiteral("M%1").arg(m);
    report::ListSource zdroj(pole);
    // Only amounts above 0 are shown; zero and negative ones both become dots, unlike in prosty,
    // which prints negatives.
    const auto castky = [](QVariantList &v, const std::array<double, 13> &c) {
        for (int m = 1; m <= 12; ++m)
            v << (c[size_t(m)] > 0 ? framework::desetinny_text(c[size_t(m)]) : QStringLiteral("..."));
    };
    // Twelve empty texts bring heading and dash rows up to the full fourteen columns while leaving
    // the months blank rather than dotted.
    QVariantList prazdne;
    for (int m = 0; m < 12; ++m)
        prazdne << QString();
    for (const DetiPracovnika &p : deti) {
        zdroj.add(QVariantList{p.hlavicka, QString()} + prazdne);
        for (const RadekDitete &d : p.deti) {
            QVariantList v{d.popis, d.starsi ? QStringLiteral("***") : QString()};
            castky(v, d.castky);
            zdroj.add(v);
        }
        // The total row is left out where pata is false, that is for a worker with a single row,
        // whose total would only repeat it.
        if (p.pata) {
            QVariantList v{QStringLiteral("Děti uplatňované pro daňové zvýhodnění za pracovníka celkem:"), QString()};
            castky(v, p.soucet);
            zdroj.add(v);
        }
        zdroj.add(QVariantList{QStringLiteral("-").repeated(60), QString()} + prazdne);
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 80, 5, QStringLiteral("Text"));
    for (int m = 1; m <= 12; ++m)
        d.field(80 + (m - 1) * 14, 0, 14, 5, QStringLiteral("M%1").arg(m)).right();
    d.field(248, 0, 12, 5, QStringLiteral("Znak")).center();
    report::Band &s = r->summary(10);
    konec_tisku(s, sirka, 2);
    r->setData(zdroj);
    return r;
}

// Each worker's income is divided by three different bases: the number of months in the period,
// the days and the hours. An income of 360000 over 12 months gives a monthly average of 30000. A
// base of 0 yields dots instead of a division.
std::unique_ptr<report::Report> tisk_prumeru(const Prumery &p, int kolik_mesicu, const HlavickaTisku &h)
{
    double sirka = 0;
    auto r = zaklad("Form107", "průměrné výdělky", 305, 297, h, sirka);
    report::Band &z = r->columnHeader(22);
    hlavicka(z, 0, 18, {QStringLiteral("číslo"), QStringLiteral("pracovníka")});
    z.text(20, 5, 60, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    hlavicka(z, 80, 30, {QStringLiteral("celkový příjem"), QStringLiteral("pracovníka"), QStringLiteral("(bez nem.dávek)")});
    z.text(110, 0, 30, 5, QStringLiteral("měsíční průměr")).center();
    z.text(110, 5, 30, 10, QStringLiteral("měsíční")).center();
    z.text(110, 10, 30, 5, QStringLiteral("průměr")).center();
    z.text(140, 0, 60, 5, QStringLiteral("denní průměr")).center();
    z.text(140, 5, 30, 5, QStringLiteral("dny odpracované")).center();
    z.text(140, 10, 30, 5, QStringLiteral("a neodpracované")).center();
    z.text(140, 15, 30, 5, QStringLiteral("(bez prac.dnů nemoci)")).center();
    z.text(170, 5, 30, 5, QStringLiteral("denní")).center();
    z.text(170, 10, 30, 5, QStringLiteral("průměr")).center();
    z.text(200, 0, 60, 5, QStringLiteral("hodinový průměr")).center();
    z.text(200, 5, 30, 5, QStringLiteral("hodiny odpracované")).center();
    z.text(200, 10, 30, 5, QStringLiteral("a neodpracované")).center();
    z.text(200, 15, 30, 5, QStringLiteral("(bez hodin nemoci)")).center();
    z.text(230, 5, 30, 5, QStringLiteral("hodinový")).center();
    z.text(230, 10, 30, 5, QStringLiteral("průměr")).center();
    z.line(0, 21, sirka, 21);
    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("I"), QStringLiteral("M"),
                              QStringLiteral("D"), QStringLiteral("ID"), QStringLiteral("H"), QStringLiteral("IH")});
    for (const RadekPrumeru &x : p.radky)
        zdroj.add({x.cislo, x.jmeno, castka_nebo_mezera(x.prijem), podil(x.prijem, kolik_mesicu), castka_nebo_mezera(x.dny),
                   podil(x.prijem, x.dny), castka_nebo_mezera(x.hodiny), podil(x.prijem, x.hodiny)});
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 60, 5, QStringLiteral("Jmeno"));
    // These names must match the source columns above, in the order of the header: the fields are
    // 30 wide from x 80, so IH lands at 230.
    const char *const f[] = {"I", "M", "D", "ID", "H", "IH"};
    for (int i = 0; i < 6; ++i)
        d.field(80 + i * 30, 0, 30, 5, QString::fromLatin1(f[i])).right();
    report::Band &s = r->summary(26);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 40, 5, QStringLiteral("Počet pracovníků:"));
    s.text(40, 2, 20, 5, QString::number(p.pocet())).right();
    s.text(0, 8, 60, 5, QStringLiteral("Celkový součet:"));
    s.text(80, 8, 30, 5, castka_nebo_mezera(p.prijem)).right();
    s.text(140, 8, 30, 5, castka_nebo_mezera(p.dny)).right();
    s.text(200, 8, 30, 5, castka_nebo_mezera(p.hodiny)).right();
    s.text(0, 14, 40, 5, QStringLiteral("Průměr na jednoho"));
    s.text(40, 14, 30, 5, QStringLiteral("pracovníka:"));
    // Both divisors need a check, because an empty list has a count of 0. With 720000 in total, 12
    // months and 2 printed workers the result is 30000.
    s.text(110, 14, 30, 5, p.pocet() == 0 || kolik_mesicu == 0 ? QStringLiteral("..") : castka_nebo_mezera(p.prijem / kolik_mesicu / p.pocet())).right();
    // The daily and hourly averages divide total by total, so they are not the mean of the
    // averages above. Workers with 30000 for 20 days and 10000 for 10 days average 1500 and 1000,
    // yet this line gives 40000 / 30, about 1333.33.
    s.text(170, 14, 30, 5, podil(p.prijem, p.dny)).right();
    s.text(230, 14, 30, 5, podil(p.prijem, p.hodiny)).right();
    konec_tisku(s, sirka, 20);
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
