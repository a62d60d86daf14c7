/*
 * Puts finished figures into printable reports, in two ways. For the levies it only hands data
 * sets and variables to a template that the caller supplies. The other two prints are built here
 * band by band: the rows go into a list source, mostly as ready text, the detail fields pick its
 * columns by name, and the source is attached before the report is returned. Renaming a column
 * therefore means changing the source and the field together, and moving one means changing the
 * heading and the field.
 */
#include "payroll/prints/levy_prints.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"
#include "platform/report/template.h"

#include <cmath>

namespace payroll {

void pripravOdvody(report::TemplateReport &r, const TForm172 &f, int rok, const QString &aktivniFirma)
{
    // The values added below are matched to these names by position, so both lists must keep the
    // same order.
    report::ListSource zp(QStringList{QStringLiteral("cislo"), QStringLiteral("nazev"), QStringLiteral("pocet"),
                                      QStringLiteral("zaklad"), QStringLiteral("celkem"), QStringLiteral("zamestnanec"),
                                      QStringLiteral("zamestnavatel")});
    for (const PojistovnaOdvodu &p : f.odvody_zp)
        zp.add({p.cislo, p.nazev, p.pocet, p.zaklad, p.celkem, p.zamestnanec, p.zamestnavatel});
    // The data set is handed over even when it has no rows, so the template finds the name in a
    // month without health insurance too.
    r.setDataSet(QStringLiteral("odvody_zp"), zp);

    QStringList pole{QStringLiteral("Pocitadlo"), QStringLiteral("Mesic"), QStringLiteral("Cislo_pracovnika"),
                     QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"), QStringLiteral("Modul"), QStringLiteral("Sloupec"),
                     QStringLiteral("Co_je_to"), QStringLiteral("Hodnota"), QStringLiteral("Poznamka")};
    // Adds Volit_1 to Volit_10. With the ten names before and the two after, that makes 22
    // columns, and the row added below must supply 22 values in the same order.
    for (int n = 1; n <= 10; ++n)
        pole << QStringLiteral("Volit_%1").arg(n);
    pole << QStringLiteral("Mod_sl") << QStringLiteral("sleva_zamce");
    report::ListSource narok(pole);
    for (const NarokNaSlevu &n : f.narok_na_slevu) {
        const RadekListiny &x = n.radek;
        narok.add({x.Pocitadlo, x.Mesic, x.Cislo_pracovnika, x.Prijmeni, x.Jmeno, x.Modul, x.Sloupec, x.Co_je_to, x.Hodnota,
                   x.Poznamka, x.Volit_1, x.Volit_2, x.Volit_3, x.Volit_4, x.Volit_5, x.Volit_6, x.Volit_7, x.Volit_8,
                   x.Volit_9, x.Volit_10, x.Mod_sl, double(n.sleva_zamce)});
    }
    r.setDataSet(QStringLiteral("narok_na_slevu"), narok);

    // The names on the left are what the template refers to, so they have to change together with
    // it. QVariant lets counts, amounts and the text of data_root share one table.
    const std::pair<const char *, QVariant> promenne[] = {
        {"mesic", f.mmesic},
        {"rok", rok},
        {"data_root", aktivniFirma},
        {"dan_zalohova", f.mdan_zalohova},
        {"dan_srazkova", f.mdan_srazkova},
        {"dan_zalohova_pocet", f.mdan_zalohova_pocet},
        {"dan_srazkova_pocet", f.mdan_srazkova_pocet},
        {"soc_poj_pocet", f.soc.pojistencu},
        {"soc_poj_zaklad", f.soc.zaklad},
        {"soc_poj_zamtele", f.soc.zamestnavatel},
        {"soc_poj_zamce", f.soc.zamestnanec},
        {"soc_sleva_zamtele_pocet", f.slevaZamestnavatele.pocet},
        {"soc_sleva_zamtele_zaklad", f.slevaZamestnavatele.zaklad},
        {"soc_sleva_zamtele", f.slevaZamestnavatele.sleva},
        {"soc_sleva_zamce_pocet", f.slevaZamestnancu.pocet},
        {"soc_sleva_zamce_zaklad", f.slevaZamestnancu.zaklad},
        {"soc_sleva_zamce", f.slevaZamestnancu.sleva},
    };
    for (const auto &[jmeno, hodnota] : promenne)
        r.setVariable(QString::fromLatin1(jmeno), hodnota);
}

namespace tisky {

namespace {

QString castka(double v)
{
    // Anything within a thousandth of zero on either side is printed as dots, which hides the
    // remainders of floating-point sums. An amount of 0.01 is still printed as a number.
    return std::abs(v) <= 0.001 ? QStringLiteral("...  ") : framework::cislo_na_text(0, 2, v);
}

} // namespace

// Expects a table with the fields of pole_testu_zp, already filled. Reading by Pocitadlo keeps the
// order in which the test inserted the rows, and so the sorting chosen there.
std::unique_ptr<report::Report> tisk_minimalnich_odvodu(db::Database &mzdy, const QString &tabulka, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form116"));
    r->setTitle(QStringLiteral("minimální odvody zdravotního pojištění"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    // The page size is set before the printable width is read, since the title, the lines, the
    // note and the page number are all placed from that width.
    r->page().width = 265;
    r->page().length = 297;
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);

    // The headings stand over the detail fields by sharing their x and width: the last column
    // starts at 225 and ends at 245 in both bands. Second lines of a heading sit at y 5, and the
    // rule at 16 closes the band of 17.
    report::Band &z = r->columnHeader(17);
    z.text(0, 0, 26, 5, QStringLiteral("číslo pracovníka"));
    z.text(27, 0, 60, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    z.text(90, 0, 75, 5, QStringLiteral("k a l e n d á ř n í   d n y")).center();
    z.text(165, 0, 20, 5, QStringLiteral("min. platba ZP")).right();
    z.text(165, 5, 20, 5, QStringLiteral("na 1 kal. den")).right();
    z.text(185, 0, 20, 5, QStringLiteral("min. platba")).right();
    z.text(185, 5, 20, 5, QStringLiteral("za měsíc")).right();
    z.text(205, 0, 20, 5, QStringLiteral("základ")).right();
    z.text(205, 5, 20, 5, QStringLiteral("zdrav. poj.")).right();
    z.text(225, 0, 20, 5, QStringLiteral("rozdíl")).right();
    z.line(0, 16, sirka, 16);

    // The short names are the columns of calendar days: h for the employment, k for the illness
    // and hk for the first less the second.
    report::ListSource zdroj(QStringList{QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                         QStringLiteral("h"), QStringLiteral("k"), QStringLiteral("hk"), QStringLiteral("den"),
                                         QStringLiteral("mesic"), QStringLiteral("zaklad"), QStringLiteral("rozdil")});
    db::Query q = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Kal_dny_prac_pom, Kal_dny_nemoci, "
                                            "Min_platba_na_jeden_den, Min_platba_za_mesic, Zaklad FROM %1 ORDER BY Pocitadlo")
                                 .arg(tabulka));
    // The column indexes follow the SELECT list above, so a column inserted there shifts them all.
    // For example, 31 days of employment with 10 of illness give 21 in hk. The last column is the
    // minimum less the base: 15200 against 12000 gives 3200, and a base of 15205 gives -5.
    while (q.next()) {
        const qint64 dny = q.integer(3), nemoc = q.integer(4);
        const double zaMesic = q.number(6), zaklad = q.number(7);
        zdroj.add({q.integer(0), q.text(1), q.text(2), dny, nemoc, dny - nemoc, framework::desetinny_text(q.number(5)),
                   framework::desetinny_text(zaMesic), framework::desetinny_text(zaklad),
                   framework::desetinny_text(zaMesic - zaklad)});
    }
    // Each employee takes two text lines of 5 within a height of 11, which leaves a gap of 1
    // before the next one.
    report::Band &d = r->detail(11);
    d.field(0, 0, 20, 5, QStringLiteral("Cislo"));
    d.field(27, 0, 38, 5, QStringLiteral("Prijmeni")).bold();
    d.field(27, 5, 38, 5, QStringLiteral("Jmeno"));
    d.text(65, 0, 40, 5, QStringLiteral("pracovního poměru:")).right();
    d.field(105, 0, 10, 5, QStringLiteral("h")).right();
    d.text(115, 0, 40, 5, QStringLiteral("nemoc, OČR, pen.pomoc:")).right();
    d.field(155, 0, 10, 5, QStringLiteral("k")).right();
    d.text(65, 5, 90, 5, QStringLiteral("za které se platí odvod:")).right();
    d.field(155, 5, 10, 5, QStringLiteral("hk")).right();
    d.field(165, 0, 20, 5, QStringLiteral("den")).right();
    d.field(185, 0, 20, 5, QStringLiteral("mesic")).right();
    d.field(205, 0, 20, 5, QStringLiteral("zaklad")).right();
    d.field(225, 0, 20, 5, QStringLiteral("rozdil")).right();

    report::Band &s = r->summary(8);
    konec_tisku(s, sirka, 2);

    // Seven note lines of 4.5 take 31.5 of the 36. The note stops 60 short of the right edge,
    // where the page number stands from 30 to 35.
    report::Band &p = r->pageFooter(36);
    // This tells the reader the conditions that test_minimalniho_odvodu applies, including the
    // limit of 10 Kč, so a change of the test has to be repeated in this text.
    const char *const poznamka[] = {"POZNÁMKA:  v této sestavě jsou pracovníci",
                                    "( kromě důchodců ),",
                                    "splňující následující podmínky:",
                                    "- pracovní poměr v daném měsíci trvá alespoň jeden den",
                                    "- pracovník vykazuje v daném měsíci alespoň jeden odpracovaný nebo neodpracovaný den",
                                    "- minimální platba není nulová",
                                    "- základ je menší než spočítaná minimální platba nebo je větší o méně než 10 Kč"};
    double y = 0;
    for (const char *t : poznamka) {
        // The notes are plain char literals with Czech letters, so they have to be decoded as
        // UTF-8 to print correctly.
        p.text(0, y, sirka - 60, 4.5, QString::fromUtf8(t));
        y += 4.5;
    }
    p.system(sirka - 60, 30, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    r->setData(zdroj);
    return r;
}

// One employee becomes several detail rows: the first with number, name and the first category,
// then one for each further category with an amount, then an empty one. Grouping is thus done in
// the data, and the detail band stays a single line.
std::unique_ptr<report::Report> tisk_stalych_platu(const PrehledPlatu &pp, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form54"));
    r->setTitle(QStringLiteral("přehled stálých platů"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);

    report::Band &z = r->columnHeader(12);
    z.text(0, 0, 20, 5, QStringLiteral("číslo"));
    z.text(0, 5, 20, 5, QStringLiteral("pracovníka"));
    z.text(22, 0, 60, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    z.text(85, 0, 40, 5, QStringLiteral("kategorie mzdy"));
    z.text(125, 0, 32, 5, QStringLiteral("částka přiznaná")).right();
    z.text(125, 5, 32, 5, QStringLiteral("(nekrácená)")).right();
    z.text(157, 0, 33, 5, QStringLiteral("částka")).right();
    z.text(157, 5, 33, 5, QStringLiteral("skutečně vyplacená")).right();
    z.line(0, 11, sirka, 11);

    report::ListSource zdroj(QStringList{QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                         QStringLiteral("Kategorie"), QStringLiteral("Priznano"), QStringLiteral("Vyplaceno")});
    for (const PlatPracovnika &p : pp.pracovnici) {
        // The first slot is printed even when it is zero, because its row carries the number and
        // the name; the amounts then show as dots.
        zdroj.add({p.cislo, p.prijmeni, p.jmeno, p.nazvy[0], castka(p.sloty[0].priznano), castka(p.sloty[0].vyplaceno)});
        // One amount of the two is enough to print the category. The limit is the one castka uses,
        // so a row left out would have shown only dots. With amounts in slots 0 and 2 the employee
        // gets two rows and the spacer.
        for (size_t s = 1; s < 6; ++s)
            if (std::abs(p.sloty[s].priznano) > 0.001 || std::abs(p.sloty[s].vyplaceno) > 0.001)
                zdroj.add({QVariant(), QString(), QString(), p.nazvy[s], castka(p.sloty[s].priznano), castka(p.sloty[s].vyplaceno)});
        zdroj.add({QVariant(), QString(), QString(), QString(), QString(), QString()}); // the spacer
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 20, 5, QStringLiteral("Cislo"));
    d.field(22, 0, 30, 5, QStringLiteral("Prijmeni")).bold();
    d.field(52, 0, 30, 5, QStringLiteral("Jmeno"));
    d.field(85, 0, 40, 5, QStringLiteral("Kategorie"));
    d.field(125, 0, 32, 5, QStringLiteral("Priznano")).right();
    d.field(157, 0, 33, 5, QStringLiteral("Vyplaceno")).right();

    // The totals come ready in pp.celkem and aren't added up here. All six categories are listed,
    // zero ones as dots, so that the block has a fixed height.
    report::Band &s = r->summary(45);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 40, 5, QStringLiteral("C E L K O V Ý")).bold();
    s.text(0, 7, 40, 5, QStringLiteral("S O U Č E T :")).bold();
    for (size_t i = 0; i < 6; ++i) {
        // The lines start at 2, 7, 12 and so on up to 27, and the last one ends at 32. That leaves
        // room for the closing part placed at 36 in the band of 45.
        const double y = 2 + 5 * double(i);
        s.text(85, y, 40, 5, pp.nazvy[i]);
        s.text(125, y, 32, 5, castka(pp.celkem[i].priznano)).right();
        s.text(157, y, 33, 5, castka(pp.celkem[i].vyplaceno)).right();
    }
    konec_tisku(s, sirka, 36);
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

} // namespace tisky
} // namespace payroll
