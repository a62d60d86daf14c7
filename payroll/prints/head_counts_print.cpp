/*
 * Builds the head-count report from rows already calculated: a title with the chosen scope,
 * three-line column headings, a line per worker and a closing line of sums. The sums run over
 * every row passed in, while the scope only decides which rows reach the data source, so the
 * totals are the same for all three scopes. The detail fields find their values in the source by
 * column name.
 */
#include "payroll/prints/head_counts_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"

#include <cmath>

namespace payroll::tisky {

namespace {

// Zero prints as two dots. The test is exact, which suits figures already rounded to hundredths.
QString cislo(double v)
{
    return v == 0 ? QStringLiteral("..") : framework::cislo_na_text(0, 2, v);
}

// Absolute values are compared, so a worker with a negative figure still counts as having data.
bool s_udaji(const StavPracovnika &s)
{
    return s.fyzicky != 0 || std::abs(s.evidencni) > 0.001 || std::abs(s.prepocteny) > 0.001 || std::abs(s.prumerny) > 0.001;
}

// Three lines of height 5 fill 0 to 15 of the heading band, which leaves room for the rule drawn
// at 16.
void trojradek(report::Band &b, double x, double w, const QString &a, const QString &c, const QString &d)
{
    b.text(x, 0, w, 5, a).center();
    b.text(x, 5, w, 5, c).center();
    b.text(x, 10, w, 5, d).center();
}

} // namespace

std::unique_ptr<report::Report> tisk_stavu(const std::vector<StavPracovnika> &radky, VolbaStavu volba, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form87"));
    r->setTitle(QStringLiteral("podklady pro evidenční listy"));
    r->page().width = 240;
    r->page().length = 297;
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    report::Band &t = *r->band(report::BandType::Title);
    t.setHeight(26);
    // Indexed by the value of `volba`, so the texts must stay in the order of VolbaStavu.
    const char *const volby[] = {"( položkově  -  všichni  pracovníci )", "( položkově  -  jen  pracovníci  s  údaji )",
                                 "( sumář  za  všechny  pracovníky )"};
    t.text(sirka / 2 - 50, 15, 100, 5, QString::fromUtf8(volby[int(volba)])).center();

    report::Band &z = r->columnHeader(17);
    // The last day of the month, leap years included: month 2 of 2004 gives "k 29.2.2004".
    const QString k = QStringLiteral("k %1.%2.%3").arg(framework::dni_v_mesici(h.mesic, h.rok)).arg(h.mesic).arg(h.rok);
    z.text(0, 0, 18, 5, QStringLiteral("číslo")).center();
    z.text(0, 5, 18, 5, QStringLiteral("pracovníka")).center();
    z.text(20, 5, 70, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    trojradek(z, 92, 24, QStringLiteral("fyzický"), QStringLiteral("strav"), k);
    trojradek(z, 118, 24, QStringLiteral("evidenční"), QStringLiteral("počet"), QStringLiteral("fyzický"));
    trojradek(z, 144, 24, QStringLiteral("evidenční"), QStringLiteral("stav"), QStringLiteral("přepočtený"));
    trojradek(z, 170, 24, QStringLiteral("průměrný"), QStringLiteral("přepočtený"), QStringLiteral("počet"));
    trojradek(z, 200, 15, QStringLiteral("poz-"), QStringLiteral("nám-"), QStringLiteral("ka"));
    z.line(0, 16, sirka, 16);

    // zdroj.add below passes its values by position, so they have to follow the order of these
    // names.
    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Fyzicky"), QStringLiteral("Evidencni"),
                              QStringLiteral("Prepocteny"), QStringLiteral("Prumerny"), QStringLiteral("Poznamka")});
    int fyzicky = 0;
    double evidencni = 0, prepocteny = 0, prumerny = 0;
    for (const StavPracovnika &s : radky) {
        // Summed before the scope is tested, so workers left out of the lines still count in the
        // totals.
        fyzicky += s.fyzicky;
        evidencni += s.evidencni;
        prepocteny += s.prepocteny;
        prumerny += s.prumerny;
        // With JenSumar every row is skipped and the source stays empty.
        if (volba == VolbaStavu::JenSumar || (volba == VolbaStavu::JenSUdaji && !s_udaji(s)))
            continue;
        const QString pozn = s.ucitel == 1 ? QStringLiteral("U") : s.ucitel == 2 ? QStringLiteral("UPV") : QString();
        zdroj.add({s.cislo, s.prijmeni + QLatin1Char(' ') + s.jmeno,
                   s.fyzicky == 0 ? QStringLiteral("..") : QString::number(s.fyzicky), cislo(s.evidencni), cislo(s.prepocteny),
                   cislo(s.prumerny), pozn});
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 70, 5, QStringLiteral("Jmeno"));
    d.field(92, 0, 24, 5, QStringLiteral("Fyzicky")).center();
    d.field(118, 0, 24, 5, QStringLiteral("Evidencni")).right();
    d.field(144, 0, 24, 5, QStringLiteral("Prepocteny")).right();
    d.field(170, 0, 24, 5, QStringLiteral("Prumerny")).right();
    d.field(200, 0, 15, 5, QStringLiteral("Poznamka")).center();

    report::Band &s = r->summary(20);
    s.line(0, 0.5, sirka, 0.5);
    s.text(20, 2, 70, 5, QStringLiteral("S o u č e t :")).bold();
    s.text(92, 2, 24, 5, QString::number(fyzicky)).center();
    // The sums bypass `cislo`, so a zero total is printed as a number and not as two dots.
    s.text(118, 2, 24, 5, framework::cislo_na_text(0, 2, evidencni)).right();
    s.text(144, 2, 24, 5, framework::cislo_na_text(0, 2, prepocteny)).right();
    s.text(170, 2, 24, 5, framework::cislo_na_text(0, 2, prumerny)).right();
    konec_tisku(s, sirka, 12);
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
