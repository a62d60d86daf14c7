/*
 * Lays out two printed reports from data the caller already holds and returns them ready for
 * preview. The list prints one detail band per order, fed by a ListSource whose column names are
 * those of the band's fields, and takes postage from koruny_postovneho for the rows and the totals
 * alike. The covering note has no data source: its rows are written as texts into the title band.
 * Positions are set by hand, so band heights, row steps and row counts have to change together.
 */
#include "service/posta/prints.h"

#include "framework/base/numbers.h"
#include "platform/report/datasource.h"

namespace service {

namespace {
// Rows and recapitulation share this one formatter, so their amounts look alike.
QString kc(double v) { return framework::cislo_na_text(0, 2, v).trimmed(); }
} // namespace

std::unique_ptr<report::Report> TForm26(const std::vector<Slozenka> &slozenky, const PostovniSazby &sazby,
                                        const framework::Firma &firma, const QString &cisloSouboru,
                                        const QString &trideni)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm26"));
    r->setTitle(QStringLiteral("tisk složenek"));
    // Right-hand boxes are measured from this width, so they follow the page instead of a fixed
    // paper size.
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(40);
    t.system(0, 0, 50, 5, report::System::Date, QStringLiteral("Datum: "));
    t.system(0, 5, 50, 5, report::System::Time, QStringLiteral("Čas: "));
    t.text(0, 10, 50, 5, QStringLiteral("Rok: %1").arg(firma.rok));
    t.text(sirka - 80, 0, 80, 5, firma.udaje.Adr1).right().bold();
    t.text(sirka - 80, 5, 80, 5, firma.udaje.Adr2).right();
    t.text(sirka - 80, 10, 80, 5, firma.udaje.Adr3).right();
    // One right-aligned text: a number in a box of its own ran over the label.
    t.text(sirka - 80, 15, 80, 5, QStringLiteral("IČ  ") + firma.udaje.ICO).right();
    t.text(0, 22, sirka, 7, QStringLiteral("OPIS  SLOŽENEK  PRO  ČESKOU  POŠTU  -  ") + cisloSouboru)
        .center().bold().sized(12).named(QStringLiteral("lbNadpis"));
    t.text(0, 30, sirka, 5, QStringLiteral("Třídění: ") + trideni).center().named(QStringLiteral("lbTrideni"));

    report::Band &h = r->columnHeader(7);
    h.text(0, 0, 100, 5, QStringLiteral("ú d a j e   a d r e s o v é   a   i n d i k a č n í")).bold();
    h.text(100, 0, 50, 5, QStringLiteral("ú d a j e   h o d n o t o v é")).bold();
    h.text(150, 0, sirka - 150, 5, QStringLiteral("výplatní podmínka")).bold();
    h.line(0, 6, sirka, 6);

    report::Band &d = r->detail(42);
    // The two arrays run in parallel, label i beside field i. With a step of 5 the last pair
    // starts at 1 + 35 = 36 and ends at 41, just above the rule at 41.5 and within the band's 42;
    // a ninth pair would need a taller band.
    const char *popisy[] = {"adresát:", "ulice:", "domovní číslo:", "část obce:", "obec:", "P S Č :", "specifikace:", "zpráva:"};
    const char *pole[] = {"Adresat", "Ulice", "Domovni_cislo", "Cast_obce", "Obec", "PSC", "Specifikace", "Zprava"};
    for (int i = 0; i < 8; ++i) {
        d.text(0, 1 + 5 * i, 25, 5, QString::fromUtf8(popisy[i]));
        d.field(25, 1 + 5 * i, 75, 5, QString::fromLatin1(pole[i]));
    }
    d.text(100, 1, 30, 5, QStringLiteral("odesílaná částka Kč:"));
    d.field(130, 1, 20, 5, QStringLiteral("castka")).right();
    d.text(100, 6, 30, 5, QStringLiteral("poštovné:"));
    d.field(130, 6, 20, 5, QStringLiteral("postovne")).right();
    d.text(100, 11, 30, 5, QStringLiteral("celkem Kč:"));
    d.field(130, 11, 20, 5, QStringLiteral("celkem")).right();
    d.field(152, 1, sirka - 152, 5, QStringLiteral("podminka1"));
    d.field(152, 6, sirka - 152, 5, QStringLiteral("podminka2"));
    d.field(152, 11, sirka - 152, 5, QStringLiteral("dodejka")).bold();
    d.line(0, 41.5, sirka, 41.5);

    report::Band &s = r->summary(40);
    s.text(0, 2, sirka, 6, QStringLiteral("R E K A P I T U L A C E")).center().bold();
    // Sums the amounts as numbers and makes text of them only at the end. Postage is asked for
    // with the same arguments as in the row loop below, which keeps the recapitulation in step
    // with the rows.
    double soucet = 0, postovne = 0;
    for (const Slozenka &z : slozenky) {
        soucet += z.Kcs;
        postovne += koruny_postovneho(sazby, z.Kcs, z.Podminka, z.Dodejka);
    }
    const std::pair<const char *, QString> rekapitulace[] = {
        {"Počet složenek:", QString::number(slozenky.size())},
        {"Celkem odesílám Kč:", kc(soucet)},
        {"Poštovné činí celkem Kč:", kc(postovne)},
        {"CELKEM  PLATÍME:", kc(soucet + postovne)},
    };
    // The rows start at 9, 14, 19 and 24, so the last one ends at 29, clear of the closing text at
    // 32.
    for (int i = 0; i < 4; ++i) {
        s.text(40, 9 + 5 * i, 60, 5, QString::fromUtf8(rekapitulace[i].first));
        s.text(100, 9 + 5 * i, 30, 5, rekapitulace[i].second).right().named(QStringLiteral("lbRekap%1").arg(i + 1));
    }
    s.text(0, 32, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();

    // A row of the source is a plain list of values, so this order is the one zdroj.add has to
    // follow: the eight fields of pole, then the six computed ones. A swap on one side only would
    // print values beside the wrong labels.
    QStringList sloupce;
    for (const char *p : pole)
        sloupce << QString::fromLatin1(p);
    sloupce << QStringLiteral("castka") << QStringLiteral("postovne") << QStringLiteral("celkem")
            << QStringLiteral("podminka1") << QStringLiteral("podminka2") << QStringLiteral("dodejka");
    report::ListSource zdroj(sloupce);
    for (const Slozenka &z : slozenky) {
        const double p = koruny_postovneho(sazby, z.Kcs, z.Podminka, z.Dodejka);
        // Condition 0 has its own wording without the colon. For condition 3 this line carries the
        // date, and the own-hands demand goes to podminka2.
        const QString prvni = z.Podminka == 0 ? QStringLiteral("výplatní podmínka není")
                                              : QStringLiteral("výplatní podmínka: ") + prvniRadekPodminky(z);
        zdroj.add({z.Adresat, z.Ulice, z.Domovni_cislo, z.Cast_obce, z.Obec, z.PSC, z.Specifikace, z.Zprava,
                   kc(z.Kcs), kc(p), kc(z.Kcs + p), prvni, druhyRadekPodminky(z),
                   z.Dodejka ? QStringLiteral("DODEJKA") : QString()});
    }
    r->setData(zdroj);
    return r;
}

// The file name and pocet fill rows 1 and 13, rows 3 and 19 are a constant 1, and the rest comes
// from h. Rows 15 to 18 are printed from h whichever way of payment row 14 names.
std::unique_ptr<report::Report> TForm28(const HlavickaSouboru &h, const QString &nazevSouboru, int pocet)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm28"));
    r->setTitle(QStringLiteral("průvodka Česká pošta"));
    const double sirka = r->page().printableWidth();
    // The date is cut by position for row 2: 150324 prints as 15.03.24.
    const QString &d = h.datumVytvoreni;
    const std::pair<const char *, QString> radky[] = {
        {"1. Název VDS:", nazevSouboru},
        {"2. Datum VDS:", d.left(2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') + d.mid(4)},
        {"3. Pořadové číslo VDS:", QStringLiteral("1")},
        {"4. Číslo podavatele:", h.podavatel},
        {"5. Banka:", h.banka},
        {"6. Předčíslí čísla účtu:", h.predcisli},
        {"7. Číslo účtu:", h.ucet},
        {"8. Variabilní symbol:", h.variabilni},
        {"9. Konstantní symbol:", h.konstantni},
        {"10. Specifický symbol:", h.specificky},
        {"11. Částka Kč:", h.celkemKc},
        {"12. Sazba Kč:", h.celkemSazby},
        {"13. Počet vět:", QString::number(pocet)},
        {"14. Způsob placení:", h.dvaUcty() ? QStringLiteral("ze dvou účtů") : QStringLiteral("z jednoho účtu")},
        {"15. Banka cena:", h.banka2},
        {"16. Předčíslí účtu - cena:", h.predcisli2},
        {"17. Číslo účtu - cena:", h.ucet2},
        {"18. Konstantní symbol - cena:", h.konstantni2},
        {"19. Počet disket:", QStringLiteral("1")},
    };
    // Nineteen rows of 7 under a heading of 16 make 149; the last row starts at 16 + 126 = 142 and
    // ends at 148. This 19, the one in the loop and the number of entries in radky must agree, or
    // the loop would drop rows or read past the array.
    report::Band &t = r->title(16 + 7 * 19);
    t.text(0, 2, sirka, 8, QStringLiteral("PRŮVODKA  PRO  ČESKOU  POŠTU")).center().bold().sized(14);
    for (int i = 0; i < 19; ++i) {
        t.text(10, 16 + 7 * i, 80, 6, QString::fromUtf8(radky[i].first));
        t.text(90, 16 + 7 * i, sirka - 90, 6, radky[i].second).named(QStringLiteral("lbRadek%1").arg(i + 1));
    }
    r->summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    return r;
}

} // namespace service
