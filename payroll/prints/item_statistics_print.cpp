/*
 * Turns payroll data the caller has already gathered into four printable reports and hands each
 * back as a finished object that the caller owns. A function creates the report, fixes the page
 * size, lays out bands at fixed positions, and copies the rows into a list source whose field
 * names tie the data to the bands. The page size has to come first, because the printable width
 * read from it places lines and right-hand texts. Totals are reached in different ways: the
 * sickness report prints sums it is given, the net wage list adds them up while copying rows, and
 * the health report accumulates them in callbacks during rendering. The confirmations carry no
 * totals across workers.
 */
#include "payroll/prints/item_statistics_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"

#include <array>

namespace payroll::tisky {

namespace {

// The frame with the footer's own wording.
double ramec(report::Report &r, const HlavickaTisku &h, const QString &paticka)
{
    // The width is read here and returned for the caller's own lines, so the page width must be
    // set before this call; a later change would leave the heading and footer laid out for the old
    // width.
    const double sirka = r.page().printableWidth();
    framework::titulniPas(r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(r, sirka, paticka);
    return sirka;
}

// A null or invalid date gives an empty string, so an unknown start or an employment still open
// prints as a blank cell. Day and month are not padded: 5 March 2007 becomes "5.3.2007".
QString datum(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

QString plain(double v)
{
    return framework::desetinny_text(v);
}

// Used for the summary amounts of the sickness and net wage reports; the health report formats its
// figures with plain() instead.
QString castka(double v)
{
    return framework::cislo_na_text(0, 2, v);
}

// A column heading in two lines, 5 high each, so it fills 0 to 10 of the band and leaves room for
// the rule the callers draw at 11. `vpravo` aligns both lines right, to stand over figures that
// are right-aligned in the detail.
void dvojradek(report::Band &b, double x, double w, const QString &a, const QString &c, bool vpravo = false)
{
    auto &i = b.text(x, 0, w, 5, a);
    auto &j = b.text(x, 5, w, 5, c);
    if (vpravo) {
        i.right();
        j.right();
    }
}

} // namespace

// Nothing is added up here: the rows and the totals per kind both come ready in `d`, so they agree
// only as far as the caller made them agree. `proplacime` changes just the group footer, which is
// either a text line from "Pata" or a thin rule.
std::unique_ptr<report::Report> tisk_davek(const RozpisDavek &d, const HlavickaTisku &h, bool proplacime)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form34"));
    r->setTitle(QStringLiteral("rozpis nemocenských dávek"));
    r->page().width = 390;
    r->page().length = 297;
    const double sirka = ramec(*r, h, QStringLiteral("Konec stránky: "));
    report::Band &t = *r->band(report::BandType::Title);
    // The height is set after ramec() so that this value stands; 34 leaves room for the extra line
    // of text at 27 to 32.
    t.setHeight(34);
    t.text(0, 27, 90, 5, QStringLiteral("Pro nemocenské dávky zahájené v roce 2007 platí:"));
    t.text(95, 27, 30, 5, QStringLiteral("1. až 3. den"));
    t.text(130, 27, 30, 5, QStringLiteral("4. až 14. den"));
    t.text(165, 27, 30, 5, QStringLiteral("další dny"));

    // Columns: month, number, name, kind, document, period, average, four bands of three, paid, days.
    constexpr double xPasmo = 150, wPasmo = 45;
    const char *const pasma[4] = {"1.-3. den", "4.  až  30.  den", "31.  až  60.  den", "další dny"};
    report::Band &z = r->columnHeader(17);
    dvojradek(z, 0, 8, QStringLiteral("mě-"), QStringLiteral("síc"));
    dvojradek(z, 8, 17, QStringLiteral("číslo"), QStringLiteral("pracovníka"));
    z.text(25, 0, 45, 5, QStringLiteral("j m é n o"));
    dvojradek(z, 90, 12, QStringLiteral("doklad"), QStringLiteral("číslo"));
    z.text(102, 0, 30, 5, QStringLiteral("neschopnost trvala"));
    z.text(102, 5, 15, 5, QStringLiteral("od"));
    z.text(117, 5, 15, 5, QStringLiteral("do"));
    dvojradek(z, 132, 18, QStringLiteral("denní"), QStringLiteral("průměr"), true);
    // Each band splits its 45 into 10 for days, 15 for the daily rate and 20 for the amount. Band
    // 2 starts at 150 + 2 * 45 = 240, and the fourth ends at 330, exactly where the paid column
    // begins. The detail repeats these offsets, so both loops have to change together.
    for (int b = 0; b < 4; ++b) {
        const double x = xPasmo + b * wPasmo;
        z.text(x, 0, wPasmo, 5, QString::fromUtf8(pasma[b])).center();
        z.text(x, 5, 10, 5, QStringLiteral("počet")).right();
        z.text(x + 10, 5, 15, 5, QStringLiteral("Kč na den")).right();
        z.text(x + 25, 5, 20, 5, QStringLiteral("celkem Kč")).right();
    }
    dvojradek(z, 330, 22, QStringLiteral("celkem"), QStringLiteral("proplaceno"), true);
    dvojradek(z, 352, 18, QStringLiteral("celkem dny"), QStringLiteral("kal.  -  prac."), true);
    z.line(0, 11, sirka, 11);

    // Values are added by position, so this order must match the list built for each row below:
    // twelve fixed fields, then D, S and C for band 0, band 1 and so on, 24 in all.
    QStringList pole{QStringLiteral("Mesic"), QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Druh"),
                     QStringLiteral("Doklad"), QStringLiteral("Obdobi"), QStringLiteral("Prumer"), QStringLiteral("Proplaceno"),
                     QStringLiteral("Dny"), QStringLiteral("Neod"), QStringLiteral("Skupina"), QStringLiteral("Pata")};
    for (int b = 0; b < 4; ++b)
        pole << QStringLiteral("D%1").arg(b) << QStringLiteral("S%1").arg(b) << QStringLiteral("C%1").arg(b);
    report::ListSource zdroj(pole);
    for (const RadekDavek &x : d.radky) {
        // When `nelze` is set, the paid amount and both day counts are passed as empty strings, so
        // those three cells stay blank; the figures of the four bands are still printed.
        QVariantList v{x.mesic, x.cislo, x.jmeno, x.druh, x.doklad, x.obdobi, x.prumer, x.nelze ? QString() : x.proplaceno,
                       x.nelze ? QString() : x.dnyCelkem, x.nelze ? QString() : x.neodpracovane, x.skupina, x.pata};
        // Appends days, rate and amount band by band, the same interleaving as the D, S, C names;
        // grouping all days first would put figures under the wrong headings.
        for (size_t b = 0; b < 4; ++b)
            v << x.dny[b] << x.sazba[b] << x.celkem[b];
        zdroj.add(v);
    }
    // Rows are grouped by "Skupina" with no header. The footer is 7 high when it carries a text
    // line and 2 when it only holds the rule.
    report::Group &g = r->group(QStringLiteral("Skupina"), 0, proplacime ? 7 : 2);
    if (proplacime) {
        g.footer->field(25, 1, 250, 5, QStringLiteral("Pata")).bold();
        // An empty "Pata" hides the whole footer, so such a group does not leave a blank strip 7
        // high.
        g.footer->beforePrint([](report::Context &c) {
            if (c.value(QStringLiteral("Pata")).toString().isEmpty())
                c.hide();
        });
    } else {
        g.footer->line(0, 1, sirka, 1);
    }

    report::Band &dt = r->detail(5);
    dt.field(0, 0, 8, 5, QStringLiteral("Mesic")).right();
    dt.field(8, 0, 15, 5, QStringLiteral("Cislo")).right();
    dt.field(25, 0, 50, 5, QStringLiteral("Jmeno"));
    dt.field(75, 0, 90, 5, QStringLiteral("Druh")).named(QStringLiteral("Druh"));
    dt.field(90, 0, 12, 5, QStringLiteral("Doklad"));
    dt.field(102, 0, 30, 5, QStringLiteral("Obdobi"));
    dt.field(132, 0, 18, 5, QStringLiteral("Prumer")).right();
    for (int b = 0; b < 4; ++b) {
        const double x = xPasmo + b * wPasmo;
        dt.field(x, 0, 10, 5, QStringLiteral("D%1").arg(b)).right();
        dt.field(x + 10, 0, 15, 5, QStringLiteral("S%1").arg(b)).right();
        dt.field(x + 25, 0, 20, 5, QStringLiteral("C%1").arg(b)).right();
    }
    dt.field(330, 0, 22, 5, QStringLiteral("Proplaceno")).right();
    dt.field(352, 0, 8, 5, QStringLiteral("Dny")).right();
    dt.field(360, 0, 10, 5, QStringLiteral("Neod")).right();

    report::Band &s = r->summary(30);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 60, 5, QStringLiteral("CELKOVÝ  SOUČET:")).bold();
    const char *const druhy[3] = {"NEMOC:", "O Č R :", "peněžitá  pomoc:"};
    // Index k picks the kind in all three total arrays of `d`, so the order of `druhy` is tied to
    // theirs. The lines fall at 2, 7 and 12 and end at 17, which keeps them above the 22 handed to
    // konec_tisku().
    for (size_t k = 0; k < 3; ++k) {
        const double y = 2 + double(k) * 5;
        s.text(60, y, 35, 5, QString::fromUtf8(druhy[k]));
        s.text(95, y, 40, 5, castka(d.soucet[k]) + QStringLiteral(" Kč")).right();
        s.text(140, y, 15, 5, QString::number(d.dny[k])).right();
        s.text(155, y, 20, 5, plain(d.neodpracovano[k])).right();
    }
    konec_tisku(s, sirka, 22);
    r->setData(zdroj);
    return r;
}

// One line per entry of `m`, in the order given. The totals are summed from the raw numbers during
// the same pass, not from the formatted cells, so blank cells do no harm to them.
std::unique_ptr<report::Report> tisk_ciste_mzdy(const std::vector<CistaMzda> &m, const std::map<int, PomerPracovnika> &pomery,
                                                int sloupec, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form58"));
    r->setTitle(QStringLiteral("čistá mzda"));
    r->page().width = 265;
    r->page().length = 297;
    const double sirka = ramec(*r, h, QStringLiteral("konec stránky: "));

    report::Band &z = r->columnHeader(12);
    dvojradek(z, 0, 18, QStringLiteral("číslo"), QStringLiteral("pracovníka"));
    z.text(20, 2.5, 60, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    dvojradek(z, 80, 25, QStringLiteral("čistá"), QStringLiteral("mzda"), true);
    z.text(105, 0, 30, 10, QStringLiteral("nemocenské dávky a náhrady")).right().wrapped();
    z.text(135, 0, 25, 5, QStringLiteral("vrácení daně")).right();
    // Zero counts as a real column number; only a negative value prints "nezadáno". For example,
    // 12 gives "( sl. 12 )".
    z.text(135, 5, 25, 5, sloupec >= 0 ? QStringLiteral("( sl. %1 )").arg(sloupec) : QStringLiteral("nezadáno")).right();
    dvojradek(z, 160, 25, QStringLiteral("čistá mzda"), QStringLiteral("celkem"), true);
    z.text(190, 0, 55, 5, QStringLiteral("p r a c o v n í   p o m ě r")).center();
    z.text(190, 5, 27, 5, QStringLiteral("zahájen dne")).center();
    z.text(218, 5, 27, 5, QStringLiteral("ukončen dne")).center();
    z.line(0, 11, sirka, 11);

    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Cista"), QStringLiteral("Davky"),
                              QStringLiteral("Vraceni"), QStringLiteral("Celkem"), QStringLiteral("Od"), QStringLiteral("Do")});
    double cista = 0, davky = 0, vraceni = 0;
    for (const CistaMzda &c : m) {
        // A worker missing from `pomery` is still listed: the default entry holds two null dates,
        // which datum() turns into blanks. Using find() also keeps the map untouched, as its const
        // reference requires.
        const auto p = pomery.find(c.cislo);
        const PomerPracovnika pomer = p == pomery.end() ? PomerPracovnika{} : p->second;
        zdroj.add({c.cislo, c.prijmeni + QLatin1Char(' ') + c.jmeno, castka_nebo_mezera(c.cista), castka_nebo_mezera(c.davky),
                   castka_nebo_mezera(c.vraceni), castka_nebo_mezera(c.celkem()), datum(pomer.od), datum(pomer.do_)});
        cista += c.cista;
        davky += c.davky;
        vraceni += c.vraceni;
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 60, 5, QStringLiteral("Jmeno"));
    d.field(80, 0, 25, 5, QStringLiteral("Cista")).right();
    d.field(105, 0, 30, 5, QStringLiteral("Davky")).right();
    d.field(135, 0, 25, 5, QStringLiteral("Vraceni")).right();
    d.field(160, 0, 25, 5, QStringLiteral("Celkem")).right();
    d.field(190, 0, 27, 5, QStringLiteral("Od")).center();
    d.field(218, 0, 27, 5, QStringLiteral("Do")).center();

    report::Band &s = r->summary(20);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 75, 5, QStringLiteral("C E L K O V Ý   S O U Č E T")).bold();
    s.text(80, 2, 25, 5, castka(cista)).right();
    s.text(105, 2, 30, 5, castka(davky)).right();
    s.text(135, 2, 25, 5, castka(vraceni)).right();
    // The grand total is built from the three column sums, so the summary adds up across: 12000 +
    // 800 + 300 gives 13100.
    s.text(160, 2, 25, 5, castka(cista + davky + vraceni)).right();
    konec_tisku(s, sirka, 12);
    r->setData(zdroj);
    return r;
}

// Makes a sheet for each worker instead of a table, so ramec() is not used and of `h` only the
// company data is printed. The period comes in as ready text in `obdobi`.
std::unique_ptr<report::Report> tisk_potvrzeni(const std::vector<CistaMzda> &m, const std::map<int, KartaPotvrzeni> &karty,
                                               const QString &obdobi, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form93"));
    r->setTitle(QStringLiteral("potvrzení o čisté mzdě"));
    r->page().width = 210;
    r->page().length = 297;
    const double sirka = r->page().printableWidth();

    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Ulice"), QStringLiteral("PSC"),
                              QStringLiteral("Bydliste"), QStringLiteral("Rc"), QStringLiteral("Od"), QStringLiteral("Cista"),
                              QStringLiteral("Davky"), QStringLiteral("Vraceni"), QStringLiteral("Celkem")});
    for (const CistaMzda &c : m) {
        // Without a card the sheet is still made, with the amounts from `m`, the name "Neznámý
        // pracovník" and an empty address, birth number and start date.
        const auto k = karty.find(c.cislo);
        QString jmeno = QStringLiteral("Neznámý pracovník");
        KartaPotvrzeni karta;
        if (k != karty.end()) {
            karta = k->second;
            jmeno = karta.prijmeni + QLatin1Char(' ') + karta.jmeno;
            // The title follows the name after a comma, as in "Novák Jan,  Ing."; a title of
            // spaces only is treated as none, which avoids a trailing comma.
            if (!karta.titul.trimmed().isEmpty())
                jmeno += QStringLiteral(",  ") + karta.titul;
        }
        zdroj.add({c.cislo, jmeno, karta.ulice, karta.psc, karta.bydliste, karta.rc, datum(karta.pomer_od),
                   castka_nebo_mezera(c.cista), castka_nebo_mezera(c.davky), castka_nebo_mezera(c.vraceni),
                   castka_nebo_mezera(c.celkem())});
    }

    // Grouping by worker number together with the page break in the header is what gives each
    // worker a separate sheet. The header carries the company and the period, the detail the
    // worker's own data, and the footer takes no space.
    report::Group &g = r->group(QStringLiteral("Cislo"), 45, 0);
    g.header->newPage();
    report::Band &gh = *g.header;
    gh.text(0, 0, sirka, 8, QStringLiteral("POTVRZENÍ  O  ČISTÉ  MZDĚ")).center().bold().sized(14);
    gh.text(0, 12, 100, 5, h.firma.Adr1).bold();
    gh.text(0, 17, 100, 5, h.firma.Adr2);
    gh.text(0, 22, 100, 5, h.firma.Adr3);
    gh.text(0, 27, 10, 5, QStringLiteral("IČ"));
    gh.text(10, 27, 40, 5, h.firma.ICO);
    gh.text(sirka - 60, 12, 60, 5, QStringLiteral("IČO: ") + h.firma.ICO).right();
    gh.text(0, 36, sirka, 6, obdobi).center().bold();

    report::Band &d = r->detail(90);
    d.expr(0, 0, 100, 5, [](const report::Context &c) {
        return QStringLiteral("pracovník číslo: ") + c.value(QStringLiteral("Cislo")).toString();
    });
    d.field(0, 6, 150, 5, QStringLiteral("Jmeno")).bold();
    d.field(0, 11, 150, 5, QStringLiteral("Ulice"));
    d.field(0, 16, 20, 5, QStringLiteral("PSC"));
    d.field(20, 16, 130, 5, QStringLiteral("Bydliste"));
    d.text(0, 23, 35, 5, QStringLiteral("rodné číslo:"));
    d.field(35, 23, 50, 5, QStringLiteral("Rc"));
    d.text(0, 28, 35, 5, QStringLiteral("zaměstnán od:"));
    d.field(35, 28, 50, 5, QStringLiteral("Od"));
    // Pairs a printed label with the source field it shows. Labels contain Czech letters and are
    // decoded as UTF-8; the field names are plain ASCII and must match the list source exactly.
    const std::pair<const char *, const char *> castky[] = {{"čistá mzda:", "Cista"},
                                                            {"nemocenské dávky:", "Davky"},
                                                            {"vrácení daně:", "Vraceni"},
                                                            {"čistá mzda celkem:", "Celkem"}};
    // The four amounts land at 38, 44, 50 and 56, well above the signature rule at 80; a further
    // pair in the table moves down by itself.
    double y = 38;
    for (const auto &[popis, pole] : castky) {
        d.text(20, y, 50, 5, QString::fromUtf8(popis));
        d.field(70, y, 35, 5, QString::fromLatin1(pole)).right();
        d.text(107, y, 10, 5, QStringLiteral("Kč"));
        y += 6;
    }
    d.line(120, 80, sirka, 80);
    d.text(120, 81, sirka - 120, 5, QStringLiteral("razítko, podpis")).center();
    r->setData(zdroj);
    return r;
}

// Prints the insurance rows under one or two levels of subtotals. `s` holds the field names to
// group by, and the rows are not sorted here, so they should arrive ordered by the outer key and
// then the inner one to keep each group together.
std::unique_ptr<report::Report> tisk_zdravotni(const std::vector<RadekZdravotni> &radky, const SouctoveHodnoty &s,
                                               const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form62"));
    r->setTitle(QStringLiteral("rozpis zdravotního pojištění"));
    r->page().width = 325;
    r->page().length = 297;
    const double sirka = ramec(*r, h, QStringLiteral("konec stránky: "));
    const int rok = h.rok;

    report::Band &z = r->columnHeader(12);
    dvojradek(z, 0, 12, QStringLiteral("číslo"), QStringLiteral("ústavu"));
    z.text(12, 2.5, 12, 5, QStringLiteral("měsíc"));
    dvojradek(z, 24, 18, QStringLiteral("číslo"), QStringLiteral("pracovníka"));
    z.text(44, 2.5, 50, 5, QStringLiteral("příjmení - jméno"));
    dvojradek(z, 94, 18, QStringLiteral("důchodce"), QStringLiteral("student"));
    z.text(112, 2.5, 28, 5, QStringLiteral("rodné číslo"));
    const char *const sl[5][2] = {{"hrubá", "mzda"}, {"", "základ"}, {"platí", "pracovník"}, {"platí", "organizace"},
                                  {"zaplaceno", "celkem"}};
    // Five columns of 24 starting at 140, ending at 260. The detail and the subtotal lines use the
    // same formula, which keeps figures and sums under their headings.
    for (int i = 0; i < 5; ++i)
        dvojradek(z, 140 + i * 24, 24, QString::fromUtf8(sl[i][0]), QString::fromUtf8(sl[i][1]), true);
    z.text(262, 2.5, 43, 5, QStringLiteral("jméno zdravotní pojišťovny"));
    z.line(0, 11, sirka, 11);

    report::ListSource zdroj({QStringLiteral("Ustav"), QStringLiteral("Mesic"), QStringLiteral("Cislo_pracovnika"),
                              QStringLiteral("Jmeno"), QStringLiteral("Priznak"), QStringLiteral("Rodne"), QStringLiteral("Hruba"),
                              QStringLiteral("Zaklad"), QStringLiteral("Plati_pracovnik"), QStringLiteral("Plati_podnik"),
                              QStringLiteral("Celkem"), QStringLiteral("Ustav_slovy")});
    for (const RadekZdravotni &x : radky) {
        // Only the exact text "1" sets a flag. Both flags give "DS", neither gives a blank cell.
        QString priznak;
        if (x.duchodce == QStringLiteral("1"))
            priznak += QLatin1Char('D');
        if (x.student == QStringLiteral("1"))
            priznak += QLatin1Char('S');
        zdroj.add({x.ustav, x.mesic, x.cislo, x.jmeno, priznak, x.rodne, x.hruba, x.zaklad, x.pracovnik, x.podnik,
                   x.pracovnik + x.podnik, x.ustavSlovy});
    }

    // Running sums for one level. The indexes 0 to 3 are gross, base, worker's part and employer's
    // part, the same order as the first four amount columns; `pocet` rises by one for every detail
    // row added.
    struct Soucty {
        std::array<double, 4> s{};
        int pocet = 0;
        void pridej(const report::Context &c)
        {
            s[0] += c.value(QStringLiteral("Hruba")).toDouble();
            s[1] += c.value(QStringLiteral("Zaklad")).toDouble();
            s[2] += c.value(QStringLiteral("Plati_pracovnik")).toDouble();
            s[3] += c.value(QStringLiteral("Plati_podnik")).toDouble();
            ++pocet;
        }
    };
    // Held by a shared pointer because the callbacks below run after this function has returned;
    // their copies of the pointer keep the sums alive and let them all work on the same ones.
    auto soucty = std::make_shared<std::array<Soucty, 3>>(); // inner, outer, report
    // Clears all three levels at the start of a run, so rendering the same report again does not
    // add to the previous totals. The report level is reset nowhere else.
    r->onStart([soucty] { *soucty = {}; });

    // The heading of a level by its key field.
    const auto nadpis = [rok](const QString &klic, const report::Context &c) {
        if (klic == QStringLiteral("Mesic"))
            return framework::nazev_mesice(c.value(QStringLiteral("Mesic")).toInt(), rok);
        if (klic == QStringLiteral("Ustav"))
            return c.value(QStringLiteral("Ustav")).toString() + QStringLiteral(" - ") + c.value(QStringLiteral("Ustav_slovy")).toString();
        return c.value(QStringLiteral("Cislo_pracovnika")).toString() + QStringLiteral(" - ") + c.value(QStringLiteral("Jmeno")).toString();
    };
    const auto pata = [rok](const QString &klic, const report::Context &c) {
        if (klic == QStringLiteral("Mesic"))
            return QStringLiteral("Součet za %1 :").arg(framework::nazev_mesice(c.value(QStringLiteral("Mesic")).toInt(), rok));
        if (klic == QStringLiteral("Ustav"))
            return QStringLiteral("Součet za ústav %1 :").arg(c.value(QStringLiteral("Ustav")).toInt());
        return QStringLiteral("Součet za pracovníka :");
    };
    // Lays out a subtotal line with empty texts that are filled at print time. The prefix keeps
    // the names of the levels apart: "v" gives "vpopis", "vpocet" and "v0" to "v4", "i" is the
    // inner level and "c" the whole report.
    const auto radekSouctu = [](report::Band &b, const QString &predpona) {
        b.text(0, 1, 90, 5, QString()).named(predpona + QStringLiteral("popis")).bold();
        b.text(90, 1, 30, 5, QStringLiteral("počet  pracovníků:"));
        b.text(120, 1, 20, 5, QString()).named(predpona + QStringLiteral("pocet")).right();
        for (int i = 0; i < 5; ++i)
            b.text(140 + i * 24, 1, 24, 5, QString()).named(predpona + QString::number(i)).right();
    };
    // Fills the texts laid out by `radekSouctu` under the same prefix, so the names in both must
    // match. The fifth amount has no sum of its own: it is worker's plus employer's part, for
    // example 450 + 900 = 1350, just as in the rows.
    const auto vyplnSoucty = [](report::Context &c, const QString &predpona, const QString &popis, const Soucty &x) {
        c.setText(predpona + QStringLiteral("popis"), popis);
        c.setText(predpona + QStringLiteral("pocet"), QString::number(x.pocet));
        for (int i = 0; i < 4; ++i)
            c.setText(predpona + QString::number(i), plain(x.s[size_t(i)]));
        c.setText(predpona + QStringLiteral("4"), plain(x.s[2] + x.s[3]));
    };

    // The outer level is optional. With no outer key its sums are still accumulated but never
    // shown. It is added before the inner group so that the inner one nests inside it.
    if (!s.vnejsi.isEmpty()) {
        const QString klic = s.vnejsi;
        report::Group &g = r->group(klic, 6, 7);
        g.header->text(0, 0.5, 150, 5, QString()).named(QStringLiteral("nadpis")).bold();
        // Everything is captured by value, since `klic` and the helper lambdas are locals that no
        // longer exist when the header is printed.
        g.header->beforePrint([=](report::Context &c) { c.setText(QStringLiteral("nadpis"), nadpis(klic, c)); });
        radekSouctu(*g.footer, QStringLiteral("v"));
        // Shows the sums first and clears them afterwards, so the next outer group starts from
        // zero; the inner footer does the same for its own slot.
        g.footer->beforePrint([=](report::Context &c) {
            vyplnSoucty(c, QStringLiteral("v"), pata(klic, c), (*soucty)[1]);
            (*soucty)[1] = {};
        });
    }
    {
        // Unlike the outer key, this one is not tested for being empty, so the caller has to
        // supply a field name of the source. The block allows `klic` and `g` to be used again.
        const QString klic = s.vnitrni;
        report::Group &g = r->group(klic, 6, 7);
        g.header->text(4, 0.5, 150, 5, QString()).named(QStringLiteral("nadpis")).bold();
        g.header->beforePrint([=](report::Context &c) { c.setText(QStringLiteral("nadpis"), nadpis(klic, c)); });
        radekSouctu(*g.footer, QStringLiteral("i"));
        g.footer->beforePrint([=](report::Context &c) {
            vyplnSoucty(c, QStringLiteral("i"), pata(klic, c), (*soucty)[0]);
            (*soucty)[0] = {};
        });
    }

    report::Band &d = r->detail(5);
    d.field(0, 0, 10, 5, QStringLiteral("Ustav")).right();
    d.field(12, 0, 10, 5, QStringLiteral("Mesic")).right();
    d.field(24, 0, 16, 5, QStringLiteral("Cislo_pracovnika")).right();
    d.field(44, 0, 50, 5, QStringLiteral("Jmeno"));
    d.field(94, 0, 18, 5, QStringLiteral("Priznak")).center();
    d.field(112, 0, 28, 5, QStringLiteral("Rodne"));
    const char *const castky[5] = {"Hruba", "Zaklad", "Plati_pracovnik", "Plati_podnik", "Celkem"};
    for (int i = 0; i < 5; ++i) {
        const QString pole = QString::fromLatin1(castky[i]);
        d.expr(140 + i * 24, 0, 24, 5, [pole](const report::Context &c) { return plain(c.value(pole).toDouble()); }).right();
    }
    d.field(264, 0, 41, 5, QStringLiteral("Ustav_slovy"));
    // Adds each row to all three levels at once, so no level depends on another one's subtotal and
    // a footer may clear its slot without losing anything from the others.
    d.beforePrint([soucty](report::Context &c) {
        for (Soucty &x : *soucty)
            x.pridej(c);
    });

    report::Band &sm = r->summary(20);
    sm.line(0, 0.5, sirka, 0.5);
    radekSouctu(sm, QStringLiteral("c"));
    // The sums are read when the summary is printed, after the rows have been added; filling the
    // texts while the layout is being built would show zeros.
    sm.beforePrint([=](report::Context &c) { vyplnSoucty(c, QStringLiteral("c"), QStringLiteral("CELKOVÝ  SOUČET:"), (*soucty)[2]); });
    konec_tisku(sm, sirka, 12);
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
