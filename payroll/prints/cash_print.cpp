/*
 * Builds two cash reports: the list on which employees sign for their pay or advances, and the
 * breakdown of cash by denomination. Both collect their lines in a Radky, hand them to the report
 * in one go and then close it in the summary band. Amounts and piece counts arrive ready; the sums
 * made here are those of a denomination table. The caller gets ownership of a built report that
 * has not been shown yet.
 */
#include "payroll/prints/run_prints.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "payroll/prints/line_print.h"

namespace payroll::tisky {

namespace {

QString obecne(double v)
{
    return framework::desetinny_text(v);
}

constexpr double Tabulka = 90; // half the page, one of two columns

// The counts in kusy run parallel to HodnotyPlatidel, so both must keep the same order and length.
// An empty subtitle takes no line at all.
void tabulka(Radky &out, const QString &nadpis, const QString &podtitul, const Kusy &kusy, const QString &hlavicka)
{
    out.pridej(8).stred(0, Tabulka, nadpis, true).velky(11);
    if (!podtitul.isEmpty())
        out.pridej(6).stred(0, Tabulka, podtitul, true);
    Radek &z = out.pridej(6);
    z.vpravo(0, 25, hlavicka).vpravo(28, 25, QStringLiteral("počet kusů")).vpravo(56, 32, QStringLiteral("celkem Kč"));
    z.cara(0, Tabulka).cara(6, Tabulka);
    qint64 celkem = 0;
    for (size_t i = 0; i < HodnotyPlatidel.size(); ++i) {
        // Widened before multiplying, so product and total stay in 64 bits; 3 pieces of 500 add
        // 1500.
        const qint64 kc = qint64(kusy[i]) * HodnotyPlatidel[i];
        celkem += kc;
        Radek &r = out.pridej(5);
        r.vpravo(0, 25, QString::number(HodnotyPlatidel[i]));
        // A denomination without pieces keeps its ruled line but shows blanks instead of zeros.
        if (kusy[i])
            r.vpravo(28, 25, QString::number(kusy[i])).vpravo(56, 32, QString::number(kc));
        r.cara(5, Tabulka);
    }
    out.pridej(7).text(2, 40, QStringLiteral("C E L K E M :"), true).vpravo(56, 32, QString::number(celkem), true);
    out.pridej(6);
}

} // namespace

std::unique_ptr<report::Report> tisk_prevzeti(const ListinaPrevzeti &l, const HlavickaTisku &h, bool zalohy)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form29"));
    r->setTitle(zalohy ? QStringLiteral("výplatní listina záloh") : QStringLiteral("listina k převzetí výplaty"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    Radek z;
    z.vyska = 11;
    z.text(0, 22, QStringLiteral("číslo")).text(0, 22, QStringLiteral("pracovníka")).na(5);
    z.text(25, 80, QStringLiteral("p ř í j m e n í   -   j m é n o")).na(2.5);
    z.vpravo(105, 30, QStringLiteral("k výplatě")).na(2.5);
    z.stred(140, 50, QStringLiteral("p o d p i s")).na(2.5);
    z.cara(10.5);
    do_pasu(r->columnHeader(z.vyska), z, sirka);
    Radky out;
    for (const RadekPrevzeti &p : l.radky) {
        Radek &d = out.pridej(9);
        d.vpravo(0, 18, QString::number(p.cislo)).na(2);
        d.text(25, 45, p.prijmeni, true).na(2);
        // The first name just after the surname.
        const double x = 25 + p.prijmeni.size() * 2.3 + 5.3;
        // A surname of 10 characters gives x = 25 + 23 + 5.3 = 53.3, leaving 51.7 for the first
        // name before the amounts start at 105.
        d.text(x, 105 - x, p.jmeno).na(2);
        d.vpravo(105, 30, obecne(p.castka)).na(2);
        d.cara(8.5);
    }
    Radek &s = out.pridej(10);
    s.text(25, 60, QStringLiteral("CELKOVÝ  SOUČET:"), true).na(3);
    // The total comes from the list and is not added up from the lines above, so the two have to
    // agree beforehand.
    s.vpravo(105, 30, obecne(l.celkem), true).na(3);
    s.text(137, 10, QStringLiteral("Kč")).na(3);
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), sirka, 2);
    return r;
}

std::unique_ptr<report::Report> tisk_vycetky(const Vycetka &v, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form30"));
    r->setTitle(QStringLiteral("výčetka"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    // Two tables of width Tabulka and the gap take 90 + 10 + 90 = 190, so these values change
    // together.
    r->page().columns = 2;
    r->page().columnSpacing = 10;
    framework::titulniPas(*r, r->page().printableWidth(), h.firma, h.nadpis, h.omezeni, h.rok);
    Radky out;
    for (const SkupinaVycetky &s : v.skupiny)
        tabulka(out, QStringLiteral("VÝČETKA  PLATIDEL"), s.podtitul, s.kusy, QStringLiteral("bankovka"));
    if (v.souhrn)
        tabulka(out, QStringLiteral("VÝČETKA  PLATIDEL  -  sumář"), {}, v.celkem, QStringLiteral("Bankovka"));
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), Tabulka, 2);
    return r;
}

} // namespace payroll::tisky
