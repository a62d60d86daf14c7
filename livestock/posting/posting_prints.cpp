/*
 * Builds the two landscape prints of the livestock posting: the basis of computed lines and the
 * accounting document of journal rows. Both builders first turn database rows into a list source,
 * then place bands whose fields pick the values by name, so the field list, the order of the
 * values added and the names used in the bands must agree. The basis reads the work table again,
 * so that table must still exist when the print is built. The document carries running totals from
 * its detail rows to its summary through one shared state that is reset at each start of printing.
 */
#include "livestock/posting/posting_prints.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "livestock/data/dates.h"
#include "livestock/posting/prescription.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace livestock::zuctovani {

namespace {

// Pads with leading zeros up to sirka characters and does not cut a longer number: 5 at width 3
// gives 005, 1234 stays 1234.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// Prints show numbers with the decimal comma.
QString obecne(double x) { return framework::desetinny_text(x); }

// Heading texts of one basis block: the title, printed at both edges of the page, and the note on
// how the lines are sorted, printed between them.
struct Blok {
    const char *titul, *trideni;
};
const Blok &blok(int b)
{
    // The position in the array is the block number less one, so the order here must follow the
    // numbering of Ucetni_blok: block 4 reads bloky[3], the monthly depreciation.
    static const Blok bloky[] = {
        {"1. zvířata evidovaná hromadně", "tříděno: kategorie - pohyb - datum"},
        {"2. evidence položková - zařazení", "tříděno: kategorie - datum"},
        {"3. evidence položková - vyřazení", "tříděno: kategorie - datum"},
        {"4. evidence položková - měsíční odpis", "tříděno: kategorie - inv.číslo"},
        {"5. evidence položková - měsíční přírůstky", "tříděno: kategorie - inv.číslo"},
        {"6. evidence položková - povýšení hodnoty", "tříděno: kategorie - inv.číslo"},
    };
    // Serves any number outside 1 to 6, so the heading prints empty. The function returns a
    // reference, which is why this one has to be static like the table.
    static const Blok jiny{"", ""};
    return b >= 1 && b <= 6 ? bloky[b - 1] : jiny;
}

QString titulDokladu(const QString &cislice)
{
    // The same six blocks in the same order as in blok(), worded for the accounting document
    // without their numbers.
    static const char *tituly[] = {"hromadná evidence",
                                   "evidence položková - zařazení",
                                   "evidence položková - vyřazení",
                                   "evidence položková - měsíční odpis",
                                   "evidence položková - měsíční přírůstky",
                                   "evidence položková - povýšení hodnoty"};
    // toInt gives 0 for empty or non-numeric text, which falls outside 1 to 6 and yields an empty
    // title.
    const int b = cislice.toInt();
    return b >= 1 && b <= 6 ? QString::fromUtf8(tituly[b - 1]) : QString();
}

// Only an amount of exactly 0 becomes dots, so the unused side of a journal row stands out; any
// other amount, negative ones included, prints as a number.
QString castkaDokladu(double x) { return x == 0 ? QStringLiteral("...     ") : framework::cislo_na_text(15, 2, x); }

} // namespace

QString Zobrazit_ucet(int su, int au, int st, int vykon)
{
    // The posting's accounts are resolved, so the prescription's text serves as it is.
    return predpis::Zobrazit_ucet(su, au, st, vykon);
}

QString Naturalni_jednotky(double nj1, double nj2)
{
    // The limit is on the absolute size, so negative quantities still print. With 0 and 12.5 this
    // test fails and the result is "... / 12,5"; with 0 and 0 the cell stays empty.
    if (std::fabs(nj1) < 0.001 && std::fabs(nj2) < 0.001)
        return {};
    auto jedna = [](double x) { return std::fabs(x) < 0.001 ? QStringLiteral("...") : obecne(x); };
    return jedna(nj1) + QStringLiteral(" / ") + jedna(nj2);
}

// The lines come from the work table and not from p.radky, so p.zvirata and p.tabulka must both be
// set at the call. p.chyby is not consulted here.
std::unique_ptr<report::Report> tisk_podkladu(Podklady &p, const Ciselniky &c, const framework::FiremniUdaje &firma,
                                              int rok, const QString &titulek)
{
    // The values given to zdroj.add below belong to these names by position; a new column has to
    // go in at the same place in both lists.
    const QStringList pole{"Ucetni_blok", "Kategorie", "Pohyb", "Staj", "Datum", "Doklad", "Kusy", "Kg", "Cena", "Kcs",
                           "Inv", "JakaCena", "Md", "Dal", "Varovani", "NJ", "Poznamka"};
    report::ListSource zdroj(pole);
    // Sorting by Ucetni_blok first keeps each block in one unbroken run of rows, which the group
    // on that field relies on for a single heading per block. The table name is put into the text
    // because SQL cannot bind a table name as a parameter.
    const std::vector<RadekZuctovani> radky = radkyZuctovani().select(
        *p.zvirata, QStringLiteral("SELECT * FROM %1 ORDER BY Ucetni_blok, jak_tridit, Pocitadlo").arg(p.tabulka->name()));
    for (const RadekZuctovani &r : radky) {
        const QString kategorie = c.kategorie_slovy(r.Kategorie).trimmed();
        // Movement 0 is the monthly depreciation in the work table, so it gets its wording here
        // instead of a lookup in the code list.
        const QString poznamka = r.Pohyb == 0 ? kategorie + QStringLiteral("  -  měsíční odpis")
                                              : kategorie + QStringLiteral("  -  ") + c.pohyb_slovy(r.Pohyb).trimmed();
        // Evidence kind 1 shows dots whatever the number is. For the other kinds a positive number
        // is printed, while 0, -1 and -999 all fail the test and are marked as a summary line.
        const QString inv = c.Jaka_je_evidence(r.Kategorie) == 1 ? QStringLiteral("..")
                            : r.Inv_cislo > 0.001                ? obecne(r.Inv_cislo)
                                                                 : QStringLiteral("sumář");
        // Dots stand for movement 0, for a document or piece count below 1, and for kilograms or a
        // price within 0.001 of zero; Kcs passes without such a test. QString::number writes a
        // decimal point in every locale, hence the replacement by a comma in the price. The
        // exclamation marks flag a line with no SU on the debit side (U1) or on the credit side
        // (U5).
        zdroj.add({r.Ucetni_blok, r.Kategorie, r.Pohyb == 0 ? QStringLiteral("..") : QString::number(r.Pohyb), r.staj,
                   datum_na_text({}, r.Datum), r.Doklad < 1 ? QStringLiteral("..") : QString::number(r.Doklad),
                   r.Kusy < 1 ? QStringLiteral("..") : QString::number(r.Kusy),
                   std::fabs(r.Kg) > 0.001 ? obecne(r.Kg) : QStringLiteral(".."),
                   std::fabs(r.Cena) > 0.001 ? QString::number(r.Cena, 'f', 2).replace(u'.', u',') : QStringLiteral(".."),
                   framework::cislo_na_text(15, 2, r.Kcs), inv, r.jaka_cena, Zobrazit_ucet(r.U1, r.U2, r.U3, r.U4),
                   Zobrazit_ucet(r.U5, r.U6, r.U7, r.U8),
                   r.U1 == 0 || r.U5 == 0 ? QStringLiteral("!!!") : QString(), Naturalni_jednotky(r.NJ1, r.NJ2),
                   poznamka});
    }

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form31"));
    r.setTitle(QStringLiteral("zúčtování zvířat - podklady"));
    // The orientation is set before the width is read, because the positions derived from that
    // width are meant for the turned page.
    r.page().landscape = true;
    const double sirka = r.page().printableWidth();
    framework::titulniPas(r, sirka, firma, titulek, {}, rok);

    report::Band &h = r.columnHeader(11);
    // Positions and widths are repeated by hand in the detail fields further down, so moving a
    // column means changing both places. The entry at 147 is blank because its captions are added
    // separately, and the one at 211 stays blank above the warning marks.
    const struct {
        double x, w;
        const char *horni, *dolni;
    } sloupce[] = {{0, 18, "", "datum"},        {18, 14, "", "doklad"},     {32, 10, "", "kusy"},
                   {42, 16, "", "kg"},          {58, 18, "", "cena"},       {76, 24, "", "celkem"},
                   {101, 8, "", "stáj"},        {109, 10, "kate-", "gorie"}, {119, 7, "po-", "hyb"},
                   {126, 18, "inventární", "číslo"}, {147, 64, "", ""},     {211, 6, "", ""},
                   {217, 22, "naturální", "jednotky"}, {240, 37, "", "p o z n á m k a"}};
    for (const auto &s : sloupce) {
        // An empty upper caption is left out; over the first columns the upper row belongs to the
        // wide caption added after the loop.
        if (*s.horni)
            h.text(s.x, 0, s.w, 5, QString::fromUtf8(s.horni));
        h.text(s.x, 5, s.w, 5, QString::fromUtf8(s.dolni));
    }
    h.text(0, 0, 100, 5, QStringLiteral("provedený pohyb"));
    h.text(147, 0, 64, 5, QStringLiteral("ú č e t n í   p ř e d p i s")).center();
    // The 64 units of the prescription are halved into debit at 147 and credit at 179, matching Md
    // and Dal in the detail.
    h.text(147, 5, 32, 5, QStringLiteral("SU / AU - střed. výkon"));
    h.text(179, 5, 32, 5, QStringLiteral("SU / AU - střed. výkon"));

    report::Group &g = r.group(QStringLiteral("Ucetni_blok"), 8, 2);
    // The title is worked out during printing, since the block number is known only from the
    // current row.
    g.header->expr(0, 1, 90, 5, [](const report::Context &x) {
        return QString::fromUtf8(blok(x.value(QStringLiteral("Ucetni_blok")).toInt()).titul);
    }).bold();
    // Takes what remains between two titles of 90 units each, so the note is centred on the page
    // at any page width.
    g.header->expr(90, 1, sirka - 180, 5, [](const report::Context &x) {
        return QString::fromUtf8(blok(x.value(QStringLiteral("Ucetni_blok")).toInt()).trideni);
    }).center();
    g.header->expr(sirka - 90, 1, 90, 5, [](const report::Context &x) {
        return QString::fromUtf8(blok(x.value(QStringLiteral("Ucetni_blok")).toInt()).titul);
    }).right().bold();
    g.footer->line(0, 1, sirka, 1);

    report::Band &d = r.detail(5);
    d.field(0, 0, 18, 5, QStringLiteral("Datum"));
    d.field(18, 0, 14, 5, QStringLiteral("Doklad")).right();
    d.field(32, 0, 10, 5, QStringLiteral("Kusy")).right();
    d.field(42, 0, 16, 5, QStringLiteral("Kg")).right();
    d.field(58, 0, 18, 5, QStringLiteral("Cena")).right();
    d.field(76, 0, 24, 5, QStringLiteral("Kcs")).right();
    d.field(101, 0, 8, 5, QStringLiteral("Staj")).right();
    d.field(109, 0, 10, 5, QStringLiteral("Kategorie")).right();
    d.field(119, 0, 7, 5, QStringLiteral("Pohyb")).right();
    d.field(126, 0, 18, 5, QStringLiteral("Inv")).right();
    // Uses the 3 units between the inventory number, which ends at 144, and the debit account at
    // 147; the letter V or Z has no caption of its own.
    d.field(144, 0, 3, 5, QStringLiteral("JakaCena"));
    d.field(147, 0, 32, 5, QStringLiteral("Md"));
    d.field(179, 0, 32, 5, QStringLiteral("Dal"));
    d.field(211, 0, 6, 5, QStringLiteral("Varovani"));
    d.field(217, 0, 22, 5, QStringLiteral("NJ"));
    d.field(240, 0, sirka - 240, 5, QStringLiteral("Poznamka"));

    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(r, sirka, QStringLiteral("konec stránky: "));
    r.setData(zdroj);
    return rep;
}

// Reads back from the journal the rows whose counters v holds, so it belongs after the posting has
// been written. With no rows it still gives a document, with an empty body and zero totals.
std::unique_ptr<report::Report> tisk_dokladu(db::Database &ucet, const VysledekZapisu &v,
                                             const framework::FiremniUdaje &firma, int rok, int cisloMesice,
                                             const QString &mesic)
{
    const QStringList pole{"Doklad", "Ucet", "Kcs_MD", "Kcs_Dal", "Text", "Pocitadlo", "Blok", "NJ", "Datum"};
    report::ListSource zdroj(pole);
    // front() and back() are undefined on an empty container, so a run that appended nothing has
    // to skip the query.
    if (!v.pocitadla.empty()) {
        // Exactly the rows of this run: the lock kept everyone else out while they were appended.
        db::Query q = ucet.query(QStringLiteral(
            "SELECT Doklad, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Text, Pocitadlo, Puvod, Nj1, Nj2, Datum_Zuctovani "
            "FROM Uctovano WHERE Pocitadlo >= ?1 AND Pocitadlo <= ?2 ORDER BY Pocitadlo"));
        // The first and last counters bound the range, so the list must be in ascending order.
        q.bindInteger(1, v.pocitadla.front());
        q.bindInteger(2, v.pocitadla.back());
        while (q.next()) {
            const int su = int(q.integer(1)), au = int(q.integer(2)), st = int(q.integer(3)), vykon = int(q.integer(4));
            // A tighter form than the basis uses: 124, 1, 5, 7 gives "124/001-05 007", and 124, 0,
            // 5, 0 gives "124 ...-05". A zero centre or performance leaves no mark at all.
            const QString ucetText = (su != 0 ? cislice(su, 3) : QStringLiteral("..."))
                                     + (au != 0 ? QLatin1Char('/') + cislice(au, 3) : QStringLiteral(" ..."))
                                     + (st != 0 ? QLatin1Char('-') + cislice(st, 2) : QString())
                                     + (vykon != 0 ? QLatin1Char(' ') + cislice(vykon, 3) : QString());
            // mid counts from 0, so the block is the ninth character of Puvod; both groups and the
            // titles work with it. The amounts stay numeric because the detail band adds them up.
            zdroj.add({q.integer(0), ucetText, q.number(5), q.number(6), q.text(7), q.integer(8), q.text(9).mid(8, 1),
                       Naturalni_jednotky(q.number(10), q.number(11)), datum_na_text({}, q.date(12))});
        }
    }

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form32"));
    r.setTitle(QStringLiteral("účetní doklad zvířata"));
    r.page().landscape = true;
    const double sirka = r.page().printableWidth();
    framework::titulniPas(r, sirka, firma,
                              QStringLiteral("ÚČETNÍ  DOKLAD  -  zúčtování zvířat  -  ")
                                  + framework::nazev_mesice(cisloMesice, rok),
                              QStringLiteral("dávka  %1").arg(v.davka), rok);

    report::Band &h = r.columnHeader(11);
    h.text(0, 0, 22, 5, QStringLiteral("číslo"));
    h.text(0, 5, 22, 5, QStringLiteral("úč.dokladu"));
    h.text(24, 5, 34, 5, QStringLiteral("SU / AU  st  výkon"));
    h.text(60, 0, 60, 5, QStringLiteral("z ú č t o v á n o ")).center();
    h.text(60, 5, 30, 5, QStringLiteral("Kč Má dáti")).right();
    h.text(90, 5, 30, 5, QStringLiteral("Kč Dal")).right();
    h.text(124, 5, 62, 5, QStringLiteral("t e x t"));
    h.text(188, 0, 22, 5, QStringLiteral("položka"));
    h.text(188, 5, 22, 5, QStringLiteral("účetnictví"));
    h.text(212, 0, 14, 5, QStringLiteral("kód"));
    h.text(212, 5, 14, 5, QStringLiteral("původu"));
    h.text(228, 5, 40, 5, QStringLiteral("NJ1 / NJ2"));

    // Running state of one printing: reset whenever it starts, so a reprint repeats the figures.
    struct Stav {
        double md = 0, dal = 0;
        // The value x means that no detail row has printed yet, which lets the rule above the
        // first block be left out.
        QString blok = QStringLiteral("x");
        QString datum;
    };
    // The callbacks run while the report prints, after this function has returned, so each holds a
    // share of the state and keeps it alive.
    auto stav = std::make_shared<Stav>();
    r.onStart([stav] { *stav = {}; });

    // A ruled line between blocks, then the block's title.
    report::Group &oddel = r.group(QStringLiteral("Blok"), 3, 0);
    oddel.header->line(0, 1.5, sirka, 1.5);
    // The header comes before the rows of its block, so stav->blok still holds the block just
    // finished, or x ahead of the first one.
    oddel.header->beforePrint([stav](report::Context &x) {
        if (stav->blok == QLatin1String("x"))
            x.hide();
    });
    // A second group on the same field, so that hiding the rule above the first block does not
    // hide its title as well.
    report::Group &titul = r.group(QStringLiteral("Blok"), 7, 0);
    titul.header->expr(0, 1, 120, 5, [](const report::Context &x) { return titulDokladu(x.value(QStringLiteral("Blok")).toString()); })
        .bold();

    report::Band &d = r.detail(5);
    d.field(0, 0, 22, 5, QStringLiteral("Doklad"));
    d.field(24, 0, 34, 5, QStringLiteral("Ucet"));
    d.expr(60, 0, 30, 5, [](const report::Context &x) { return castkaDokladu(x.value(QStringLiteral("Kcs_MD")).toDouble()); }).right();
    d.expr(90, 0, 30, 5, [](const report::Context &x) { return castkaDokladu(x.value(QStringLiteral("Kcs_Dal")).toDouble()); }).right();
    d.field(124, 0, 62, 5, QStringLiteral("Text"));
    d.field(188, 0, 22, 5, QStringLiteral("Pocitadlo")).right();
    d.field(212, 0, 14, 5, QStringLiteral("Blok")).center();
    d.field(228, 0, 40, 5, QStringLiteral("NJ"));
    // Gathers what the summary needs. Each row has to pass here once per printing for the totals
    // to be right; the date that remains is that of the last row.
    d.beforePrint([stav](report::Context &x) {
        stav->md += x.value(QStringLiteral("Kcs_MD")).toDouble();
        stav->dal += x.value(QStringLiteral("Kcs_Dal")).toDouble();
        stav->blok = x.value(QStringLiteral("Blok")).toString();
        stav->datum = x.value(QStringLiteral("Datum")).toString();
    });

    report::Band &s = r.summary(40);
    s.line(0, 1, sirka, 1);
    s.text(0, 2, 50, 5, QStringLiteral("Součet:")).bold();
    // The totals are read through the shared state when the summary prints; a number captured
    // while the band is being set up would still be 0.
    s.expr(60, 2, 30, 5, [stav](const report::Context &) { return framework::cislo_na_text(15, 2, stav->md); }).right().bold();
    s.expr(90, 2, 30, 5, [stav](const report::Context &) { return framework::cislo_na_text(15, 2, stav->dal); }).right().bold();
    s.expr(0, 12, sirka / 2, 5, [stav](const report::Context &) { return QStringLiteral("Zúčtováno dne: ") + stav->datum; });
    // The month text is fixed when the report is built, unlike the date above it, which comes from
    // the printed rows.
    s.text(0, 18, sirka / 2, 5, QStringLiteral("Zúčtováno v měsíci:  ") + mesic + QLatin1Char('/') + QString::number(rok));
    s.text(0, 27, 60, 5, QStringLiteral("Zúčtoval:"));
    s.text(sirka / 2, 27, 60, 5, QStringLiteral("Schválil:"));
    framework::patickaStranky(r, sirka, QStringLiteral("Konec stránky: "));
    r.setData(zdroj);
    return rep;
}

} // namespace livestock::zuctovani
