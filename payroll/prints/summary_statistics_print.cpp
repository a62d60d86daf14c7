/*
 * Builds three preview reports from sums worked out beforehand: the payroll summary, the wage
 * statistics and the sums by cost centre and performance. Each function sets the page, draws the
 * frame and the column heading, turns the rows into a list source and binds the detail fields to
 * it by name, then closes with the summary band. Field names, the order of values in a row and the
 * x positions are repeated between heading, detail and totals, so a change in one place has to be
 * made in the others.
 */
#include "payroll/prints/summary_statistics_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"

namespace payroll::tisky {

namespace {

// The frame over the width the preview fits to the paper (the width hint without the margins),
// with `mesice` under the restriction.
double ramec(report::Report &r, const HlavickaTisku &h, const QString &mesice, int sirkaPapiru)
{
    // The drawing width comes from the paper width handed in, not from `page().width`, so callers
    // must place their rules by the returned value. The margins are read here and have to be set
    // before the call.
    r.setWidthHint(sirkaPapiru);
    const double sirka = sirkaPapiru - r.page().left - r.page().right;
    framework::titulniPas(r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(r, sirka, QStringLiteral("Konec stránky: "));
    // Fetched after `titulniPas`, as the pointer is used without a check and the title band has to
    // exist by now.
    report::Band &t = *r.band(report::BandType::Title);
    t.text(sirka / 2 - 80, 14, 160, 5, mesice).center();
    return sirka;
}

// A rule under a line whose row says so.
void cara_pod(report::Band &radek, double sirka)
{
    report::Band &c = radek.child(1.5);
    c.line(0, 0.75, sirka, 0.75);
    // The flag is read for the row being printed, so the data source must carry a field named
    // "Cara".
    c.beforePrint([](report::Context &k) {
        if (!k.value(QStringLiteral("Cara")).toBool())
            k.hide();
    });
}

} // namespace

std::unique_ptr<report::Report> tisk_mzdoveho_sumare(const MzdovySumar &s, const HlavickaTisku &h, const QString &mesice)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form88"));
    r->setTitle(QStringLiteral("mzdový sumář"));
    r->page().width = 210;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();
    ramec_mezd(*r, h);
    r->band(report::BandType::Title)->text(sirka / 2 - 80, 14, 160, 5, mesice).center();

    const int rok = h.rok;
    report::Band &z = r->columnHeader(12);
    z.text(0, 0, 15, 5, QStringLiteral("sloupec"));
    z.text(0, 5, 15, 5, QStringLiteral("VL"));
    z.text(15, 5, 60, 5, QStringLiteral("položka výplaty"));
    // With `prvni` 2, `posledni` 3 and the year 2026 the headings read "3 / 2026", "2 - 3 / 2026"
    // and "1 - 3 / 2026". The third one starts at 1 whatever the selection.
    const QString nad[3] = {QStringLiteral("%1 / %2").arg(s.posledni).arg(rok),
                            QStringLiteral("%1 - %2 / %3").arg(s.prvni).arg(s.posledni).arg(rok),
                            QStringLiteral("1 - %1 / %2").arg(s.posledni).arg(rok)};
    const QString pod[3] = {QString(), QStringLiteral("jen vybrané měsíce"), QStringLiteral("všechny měsíce")};
    for (int k = 0; k < 3; ++k) {
        // The sum columns start at 80, 116 and 152 and end at 188; the detail fields below use the
        // same formula.
        z.text(80 + 36 * k, 0, 36, 5, nad[k]).right();
        z.text(80 + 36 * k, 5, 36, 5, pod[k]).right();
    }
    z.line(0, 11, sirka, 11);

    report::ListSource zdroj({QStringLiteral("Sloupec"), QStringLiteral("Polozka"), QStringLiteral("S1"), QStringLiteral("S2"),
                              QStringLiteral("S3"), QStringLiteral("Cara")});
    // The values go in as finished texts, formatted by the row's module, in the order of the names
    // given to the source.
    for (const RadekSumare &x : s.radky)
        zdroj.add({x.sloupec, x.polozka, text_souctu(x.modul, x.soucty[0]), text_souctu(x.modul, x.soucty[1]),
                   text_souctu(x.modul, x.soucty[2]), x.cara});
    report::Band &d = r->detail(5);
    d.field(0, 0, 12, 5, QStringLiteral("Sloupec")).right();
    d.field(15, 0, 65, 5, QStringLiteral("Polozka"));
    for (int k = 0; k < 3; ++k)
        d.field(80 + 36 * k, 0, 36, 5, QStringLiteral("S%1").arg(k + 1)).right();
    cara_pod(d, sirka);
    konec_tisku(r->summary(8), sirka, 2);
    r->setData(zdroj);
    return r;
}

std::unique_ptr<report::Report> tisk_statistiky_mezd(const StatistikaMezd &s, const HlavickaTisku &h, const QString &mesice,
                                                     const Nadpis &prvni, const std::function<QString(int)> &nazev)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form53"));
    r->setTitle(QStringLiteral("statistika mezd"));
    r->page().width = 360;
    r->page().length = 305;
    // A code of -1 marks an unused slot. Only the used ones count towards the paper width, but
    // they are drawn by their index and not closed up, so the count fits when the used slots come
    // first.
    int pocet = 0;
    for (int kod : s.sloupce)
        pocet += kod != -1;
    const double sirka = ramec(*r, h, mesice, sirka_papiru(pocet));

    // Slot k starts at 25 + 24 * k, so the thirteenth starts at 313 and ends at 337.
    constexpr double x0 = 25, w = 24;
    report::Band &z = r->columnHeader(12);
    z.text(0, 0, x0, 5, prvni.horni);
    z.text(0, 5, x0, 5, prvni.dolni);
    for (size_t k = 0; k < 13; ++k) {
        // An unused slot gets an empty heading without asking `nazev` for a name.
        const Nadpis n = s.sloupce[k] == -1 ? Nadpis{} : rozdelit_text(nazev_kodu(s.sloupce[k], nazev));
        z.text(x0 + w * double(k), 0, w, 5, n.horni).right();
        z.text(x0 + w * double(k), 5, w, 5, n.dolni).right();
    }
    z.line(0, 11, sirka, 11);

    QStringList pole{QStringLiteral("Klic")};
    for (int k = 1; k <= 13; ++k)
        pole << QStringLiteral("S%1").arg(k);
    report::ListSource zdroj(pole);
    for (const RadekStatistiky &x : s.radky) {
        QVariantList v{x.klic};
        // Unused slots still add an empty text, because each row has to supply a value for all of
        // S1 to S13.
        for (size_t k = 0; k < 13; ++k)
            v << (s.sloupce[k] == -1 ? QString() : framework::desetinny_text(x.soucty[k]));
        zdroj.add(v);
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, x0, 5, QStringLiteral("Klic"));
    for (int k = 0; k < 13; ++k)
        d.field(x0 + w * k, 0, w, 5, QStringLiteral("S%1").arg(k + 1)).right();

    report::Band &c = r->summary(14);
    c.line(0, 0.5, sirka, 0.5);
    c.text(0, 1, x0, 5, QStringLiteral("C E L K E M :")).bold();
    // Unused slots are skipped, so no total stands under an empty column.
    for (size_t k = 0; k < 13; ++k)
        if (s.sloupce[k] != -1)
            c.text(x0 + w * double(k), 1, w, 5, framework::cislo_na_text(0, 0, s.celkem[k])).right().bold();
    konec_tisku(c, sirka, 8);
    r->setData(zdroj);
    return r;
}

std::unique_ptr<report::Report> tisk_sumare_stredisek(const TiskSumare &t, const NastaveniSumare &n, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form104"));
    r->setTitle(QStringLiteral("sumář za střediska a výkony"));
    r->page().width = 380;
    r->page().length = 305;
    // The subtitle names the sort order by `vykonStredisko`, and the paper width follows the
    // number of chosen months.
    const double sirka = ramec(*r, h,
                               n.vykonStredisko ? QStringLiteral("tříděno:  výkon - středisko")
                                                : QStringLiteral("tříděno:  středisko - výkon"),
                               sirka_sumare(pocet_mesicu(n.mesice)));

    constexpr double x0 = 65, w = 22;
    report::Band &z = r->columnHeader(7);
    z.text(0, 0, 14, 5, QStringLiteral("středisko"));
    z.text(16, 0, 14, 5, QStringLiteral("výkon"));
    for (size_t k = 0; k < 13; ++k)
        z.text(x0 + w * double(k), 0, w, 5, nadpis_sloupce_sumare(t.sloupce[k], h.rok)).right();
    z.line(0, 6, sirka, 6);

    QStringList pole{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Popis"), QStringLiteral("Cara")};
    for (int k = 1; k <= 13; ++k)
        pole << QStringLiteral("S%1").arg(k);
    report::ListSource zdroj(pole);
    for (const RadekTiskuSumare &x : t.radky) {
        // Only the two crown kinds get the "Kč:" caption; a row of another kind is labelled as
        // hours.
        const bool kc = x.druh == RadekTiskuSumare::Koruny || x.druh == RadekTiskuSumare::SoucetKoruny;
        QVariantList v{x.stredisko, x.vykon, kc ? QStringLiteral("Kč:") : QStringLiteral("hodiny:"), x.cara};
        // The texts are appended as they come, so their number has to match the names S1 to S13.
        for (const QString &s : x.hodnoty)
            v << s;
        zdroj.add(v);
    }
    report::Band &d = r->detail(5);
    // The field is 50 wide and reaches across "B" at 16, which leaves a longer text room where "B"
    // is empty.
    d.field(0, 0, 50, 5, QStringLiteral("A"));
    d.field(16, 0, 14, 5, QStringLiteral("B"));
    d.field(50, 0, 15, 5, QStringLiteral("Popis"));
    for (int k = 0; k < 13; ++k)
        d.field(x0 + w * k, 0, w, 5, QStringLiteral("S%1").arg(k + 1)).right();
    cara_pod(d, sirka);

    report::Band &c = r->summary(16);
    double y = 1;
    // Writes one line of totals at `y` and moves `y` down by 5. With both lines printed `y` goes
    // from 1 to 6 to 11, with one it ends at 6, and `konec_tisku` continues from there.
    const auto radek = [&](const QString &popis, const std::array<QString, 13> &v) {
        c.text(0, y, 60, 5, popis).bold();
        for (size_t k = 0; k < 13; ++k)
            c.text(x0 + w * double(k), y, w, 5, v[k]).right().bold();
        y += 5;
    };
    if (n.nejakeHodiny())
        radek(QStringLiteral("hodiny celkem:"), t.hodinyCelkem);
    if (n.koruny)
        radek(QStringLiteral("Kč celkem:"), t.korunyCelkem);
    konec_tisku(c, sirka, y);
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
