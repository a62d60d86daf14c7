/*
 * Builds two reports from the universal output's work table, one with a line per row and one with
 * subtotal lines alone. Each builder lays out the bands, hangs callbacks on them and loads the
 * rows last. The callbacks share one Soucty: the detail band adds each row to it, a group footer
 * prints and clears its own level, and the summary band prints the grand total. The last functions
 * move the summary print's key columns by item name, so they depend on the names given while it
 * was built.
 */
#include "ledger/costing/universal_output_prints.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/costing/shared_pieces.h"
#include "platform/report/dbsource.h"

#include <QHash>

#include <array>

namespace ledger::costing {

namespace {

// Level n is found at index n - 1 in z.soucty, in the codes from kodySouctu and in Soucty.
constexpr int kUrovni = 4;
constexpr double kSirkaKlice = 38;
// Starting at the left edge, this ends at 150, still short of the summary print's debit column at
// 4 * 38 + 3 = 155.
constexpr double kSirkaPartnera = 150;

// Debit, credit, Nj1, Nj2 of levels 1 to 4 and of the grand total.
struct Soucty {
    // Level n sits in s[n - 1] and the grand total in s[kUrovni]. The second index is 0 debit, 1
    // credit, 2 Nj1, 3 Nj2, the order pridej fills and the footers read.
    std::array<std::array<long double, 4>, kUrovni + 1> s{};
    // Adds the current row to the four levels and the grand total at once, whether or not a level
    // has a key. Levels need no carrying over from inner to outer, and a level without a key does
    // no harm because its footer is switched off.
    void pridej(const report::Context &c)
    {
        const double v[4] = {c.value(QStringLiteral("Kcs_MD")).toDouble(), c.value(QStringLiteral("Kcs_Dal")).toDouble(),
                             c.value(QStringLiteral("Nj1")).toDouble(), c.value(QStringLiteral("Nj2")).toDouble()};
        for (auto &radek : s)
            for (int i = 0; i < 4; ++i)
                radek[i] += v[i];
    }
};

QString castka(long double c)
{
    // The sums run in long double and are narrowed only here, for printing.
    return framework::cislo_na_text(15, 2, double(c));
}

QString nj(long double nj1, long double nj2)
{
    const QString t = framework::desetinny_text(double(nj1)) + QStringLiteral(" / ") + framework::desetinny_text(double(nj2));
    // The test is on the finished text, so the dots appear only when both units are written as 0;
    // a zero beside a non-zero unit stays as it is.
    return t == QLatin1String("0 / 0") ? QStringLiteral(".. / ..") : t;
}

// Null or text that is no number converts to 0, which the caller then prints as dots.
QString obecne(const QVariant &v)
{
    return framework::desetinny_text(v.toDouble());
}

QDate datum(const QVariant &v)
{
    // If the value does not convert to a date by itself, its first ten characters are read as
    // yyyy-MM-dd, which drops a time that follows. A null gives an invalid date, and the caller
    // prints that as blank.
    const QDate d = v.toDate();
    return d.isValid() ? d : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Turns the four subtotal keys into numeric codes. A code of 0 means the level has no key; urovne
// and the summary footers rely on that.
std::array<int, kUrovni> kodySouctu(const ZadaniVystupu &z)
{
    std::array<int, kUrovni> k{};
    for (int n = 0; n < kUrovni; ++n)
        k[n] = kod_klice(z.soucty[n]);
    return k;
}

QString nadpisSestavy(const ZadaniVystupu &z, const QString &vychozi)
{
    // A title of blanks alone counts as none, but a real one is printed untrimmed, with the spaces
    // it was given.
    return z.nadpis.trimmed().isEmpty() ? vychozi : z.nadpis;
}

// The report's rows: the work table in its sort-key order.
void nactiRadky(report::Report &r, db::Database &ucet, const PracovniVystup &tabulka)
{
    db::Query q = ucet.query(tabulka.dotazSetridene());
    report::QuerySource zdroj(q);
    // The query and its source are locals, so the report must have its rows by the time this
    // returns.
    r.setData(zdroj);
}

// The summary prints no row, so consecutive rows of the same subtotal values enter it as one.
void nactiSoucty(report::Report &r, db::Database &ucet, const PracovniVystup &tabulka)
{
    // The order matters: the loop below reads columns 0 to 3 as the subtotal values, 4 as the
    // partner and 5 to 8 as the amounts. The same names become the fields of the list source,
    // where the groups and callbacks look them up.
    const QStringList pole{QStringLiteral("Udaj_pro_soucet_1"), QStringLiteral("Udaj_pro_soucet_2"),
                           QStringLiteral("Udaj_pro_soucet_3"), QStringLiteral("Udaj_pro_soucet_4"),
                           QStringLiteral("Dod_odb"),           QStringLiteral("Kcs_MD"),
                           QStringLiteral("Kcs_Dal"),           QStringLiteral("Nj1"),
                           QStringLiteral("Nj2")};
    db::Query q = ucet.query(tabulka.dotazSetridene(pole.join(QStringLiteral(", "))));
    report::ListSource zdroj(pole);
    QVariantList klic, predchozi;
    std::array<long double, 4> s{};
    // Writes out the run just finished, its five key values followed by the four sums. The key
    // list is empty only before the first row, so an empty table adds nothing.
    auto zapis = [&] {
        if (predchozi.isEmpty())
            return;
        QVariantList radek = predchozi;
        for (long double c : s)
            radek << double(c);
        zdroj.add(radek);
    };
    while (q.next()) {
        klic = {q.text(0), q.text(1), q.text(2), q.text(3), q.integer(4)};
        // Only neighbouring rows are joined, which is why the query must be sorted. Rows A 100, A
        // 50, B 30 become A 150 and B 30. The partner is part of the key, so the same subtotal
        // values with another partner start a new row; the group footer still adds them together.
        if (klic != predchozi) {
            zapis();
            predchozi = klic;
            s = {};
        }
        for (int i = 0; i < 4; ++i)
            s[size_t(i)] += q.number(5 + i);
    }
    // The last run has no change of key after it, so it is written here.
    zapis();
    r.setData(zdroj);
}

// Levels 4 to 1, outermost first; the footer of an unset key never prints.
template <typename Paticka>
void urovne(report::Report &r, const std::array<int, kUrovni> &kody, double vyska, Paticka &&paticka)
{
    // The order in which the groups are made sets their nesting, so level 4 has to come first.
    for (int n = kUrovni; n >= 1; --n) {
        auto &g = r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(n), 0, vyska);
        // The group and its footer items are made for an unset key too, so the four levels have
        // the same structure; only the printing is switched off.
        g.footer->enabled(kody[n - 1] != 0);
        paticka(*g.footer, n);
    }
}

} // namespace

// Column 0 starts at 0 and column 3 at 3 * 38 = 114, ending at 152, just before the debit column.
double sloupecSumarni(int sloupec)
{
    return sloupec * kSirkaKlice;
}

// Prints each row of the work table on its own line, with the subtotals between them. Widths and
// callbacks are fixed before the rows are loaded at the end.
std::unique_ptr<report::Report> tiskPolozkovy(db::Database &ucet, const PracovniVystup &tabulka,
                                              const framework::Firma &firma, const ZadaniVystupu &z,
                                              const QString &omezeni)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form70"));
    r->setTitle(QStringLiteral("univerzální výstup položkový"));
    r->page().width = 360;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();
    const std::array<int, kUrovni> kody = kodySouctu(z);
    // Shared by the callbacks, which stay with the report after this function has returned; a
    // local reference would dangle.
    auto soucty = std::make_shared<Soucty>();
    // No footer clears the grand total, so without this a second run of the same report would add
    // to the first run's sums.
    r->onStart([soucty] { *soucty = {}; });

    report::Band &t = r->title(24);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 90, 4, 180, 8, nadpisSestavy(z, QStringLiteral("UNIVERZÁLNÍ  VÝSTUP  ÚČETNICTVÍ  POLOŽKOVÝ")))
        .center()
        .bold()
        .sized(12);

    // Columns in mm.
    const double xDavka = 0, xPol = 10, xDoklad = 26, xSu = 44, xAu = 52, xSt = 61, xVykon = 67, xMd = 76, xDal = 106,
                 xText = 138, xKalk = 194, xMes = 213, xDatum = 222, xPuvod = 243, xCfa = 282, xNj = 305, xPartner = 328;
    report::Band &h = r->columnHeader(28);
    // Headings in two lines, y 0 above y 5. A wide upper one spans several columns: 60 from xMd
    // covers debit and credit, 32 from xSu covers account, St and Vykon.
    const struct {
        double x, w, y;
        const char *text;
    } popisy[] = {{xDavka, 10, 5, "Dávka"},          {xPol, 16, 5, "#"},
                  {xDoklad, 18, 5, "Doklad"},        {xSu, 32, 0, "zúčtovací předpis"},
                  {xSu, 32, 5, "SU/AU    st výkon"}, {xMd, 60, 0, "zúčtovaná  částka"},
                  {xMd, 30, 5, "MÁ  DÁTI"},          {xDal, 30, 5, "D AL"},
                  {xText, 55, 0, "t  e  x  t"},      {xText, 55, 5, "účetní operace"},
                  {xKalk, 19, 0, "kalkulační"},      {xKalk, 19, 5, "jednotka"},
                  {xMes, 9, 5, "Měs."},              {xDatum, 20, 5, "Zúčtováno"},
                  {xPuvod, 38, 5, "původ"},          {xCfa, 22, 0, "číslo"},
                  {xCfa, 22, 5, "faktury"},          {xNj, 22, 5, "NJ1 / NJ2"},
                  {xPartner, 12, 0, "dodavatel"},    {xPartner, 12, 5, "odběratel"}};
    for (const auto &p : popisy)
        h.text(p.x, p.y, p.w, 5, QString::fromUtf8(p.text));
    h.line(0, 10.5, sirka, 10.5);
    h.text(0, 11, sirka, 5, jak_je_to_tridene(z));
    h.text(0, 16, sirka, 5, jake_jsou_tu_soucty(z));
    h.text(0, 21, sirka, 5, omezeni);
    h.line(0, 27, sirka, 27);

    urovne(*r, kody, 6, [&](report::Band &f, int n) {
        // This text holds the item's place and width; beforePrint replaces it with the wording for
        // the level's key.
        f.text(0, 0.5, xMd - 2, 5, QStringLiteral("%1. stupeň součtu").arg(n)).named(QStringLiteral("Popis")).right().bold();
        f.text(xMd, 0.5, 30, 5, {}).named(QStringLiteral("Md")).right().bold();
        f.text(xDal, 0.5, 30, 5, {}).named(QStringLiteral("Dal")).right().bold();
        f.text(xNj, 0.5, 30, 5, {}).named(QStringLiteral("Nj")).bold();
        // n and the code are copied, since the loop in urovne is long over when the footer prints.
        f.beforePrint([soucty, n, kod = kody[n - 1]](report::Context &c) {
            auto &s = soucty->s[size_t(n - 1)];
            c.setText(QStringLiteral("Popis"), za_co_je_soucet(kod));
            c.setText(QStringLiteral("Md"), castka(s[0]));
            c.setText(QStringLiteral("Dal"), castka(s[1]));
            c.setText(QStringLiteral("Nj"), nj(s[2], s[3]));
            // Clears this level alone, so the next group starts from zero while the outer levels
            // go on. Rows of 100 and 50 print 150 at level 1, and level 2 still holds that 150 for
            // its own footer.
            s = {};
        });
    });

    report::Band &d = r->detail(4.5);
    // The names must match those that beforePrint passes to setText below; vpravo marks the
    // right-aligned columns.
    const struct {
        double x, w;
        const char *name;
        bool vpravo;
    } pole[] = {{xDavka, 9, "Davka", true},  {xPol, 15, "Polozka", true}, {xDoklad, 17, "Doklad", true},
                {xSu, 8, "Su", false},       {xAu, 9, "Au", false},       {xSt, 6, "St", false},
                {xVykon, 8, "Vykon", false}, {xMd, 30, "Md", true},       {xDal, 30, "Dal", true},
                {xText, 55, "Text", false},  {xKalk, 18, "Kalk", true},   {xMes, 8, "Mes", true},
                {xDatum, 20, "Datum", true}, {xPuvod, 38, "Puvod", false}, {xCfa, 22, "Cfa", true},
                {xNj, 22, "Nj", false},      {xPartner, 12, "Partner", true}};
    for (const auto &p : pole) {
        report::Item &i = d.text(p.x, 0, p.w, 4.5, {}).named(QString::fromLatin1(p.name));
        if (p.vpravo)
            i.right();
    }
    d.beforePrint([soucty](report::Context &c) {
        // The only place where this print feeds the sums, so the callback has to run once for each
        // row, and before the footers that follow it.
        soucty->pridej(c);
        // Null reads as 0 here, so a missing number and a zero print alike.
        auto cele = [&](const char *f) { return c.value(QString::fromLatin1(f)).toLongLong(); };
        const qint64 su = cele("Su"), au = cele("Au"), st = cele("St"), vykon = cele("Vykon");
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        const double nj1 = c.value(QStringLiteral("Nj1")).toDouble(), nj2 = c.value(QStringLiteral("Nj2")).toDouble();
        c.setText(QStringLiteral("Davka"), QString::number(cele("Davka")));
        c.setText(QStringLiteral("Polozka"), QString::number(cele("Polozka")));
        c.setText(QStringLiteral("Doklad"), QString::number(cele("Doklad")));
        // Account parts are padded and carry their own separators: Su 311, Au 5, St 7, Vykon 12
        // print as 311, /005, -07 and 012. Zeros in Su and Au become dots, zeros in St and Vykon
        // stay blank.
        c.setText(QStringLiteral("Su"), su == 0 ? QStringLiteral("...") : framework::ZeroPad(int(su), 3));
        c.setText(QStringLiteral("Au"), au == 0 ? QStringLiteral(" ...") : QLatin1Char('/') + framework::ZeroPad(int(au), 3));
        c.setText(QStringLiteral("St"), st == 0 ? QString() : QLatin1Char('-') + framework::ZeroPad(int(st), 2));
        c.setText(QStringLiteral("Vykon"), vykon == 0 ? QString() : framework::ZeroPad(int(vykon), 3));
        // The trailing blanks keep the dots off the right edge of the right-aligned column.
        c.setText(QStringLiteral("Md"), md == 0 ? QStringLiteral("...    ") : castka(md));
        c.setText(QStringLiteral("Dal"), dal == 0 ? QStringLiteral("...    ") : castka(dal));
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
        c.setText(QStringLiteral("Kalk"), cele("Kalk_jed") == 0 ? QStringLiteral("..") : QString::number(cele("Kalk_jed")));
        c.setText(QStringLiteral("Mes"), QString::number(cele("Mesic_zuctovani")));
        const QDate dat = datum(c.value(QStringLiteral("Datum_Zuctovani")));
        c.setText(QStringLiteral("Datum"), dat.isValid() ? dat.toString(QStringLiteral("d.M.yyyy")) : QString());
        c.setText(QStringLiteral("Puvod"), c.value(QStringLiteral("Puvod")).toString());
        const QString cfa = obecne(c.value(QStringLiteral("Cfa")));
        c.setText(QStringLiteral("Cfa"), cfa == QLatin1String("0") ? QStringLiteral("...   ") : cfa);
        auto jednotka = [](double v) { return v == 0 ? QStringLiteral("...") : framework::desetinny_text(v); };
        // One set of dots stands for two zeros; if only one unit is zero, it gets dots of its own,
        // so 0 and 5 print as .../5.
        c.setText(QStringLiteral("Nj"),
                  nj1 == 0 && nj2 == 0 ? QStringLiteral("   ...") : jednotka(nj1) + QLatin1Char('/') + jednotka(nj2));
        const QString partner = QString::number(cele("Dod_odb"));
        c.setText(QStringLiteral("Partner"), partner == QLatin1String("0") ? QStringLiteral("...") : partner);
    });

    report::Band &sum = r->summary(16);
    sum.line(0, 0.5, sirka, 0.5);
    sum.text(0, 1, xMd - 2, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :")).right().bold();
    sum.text(xMd, 1, 30, 5, {}).named(QStringLiteral("Md")).right().bold();
    sum.text(xDal, 1, 30, 5, {}).named(QStringLiteral("Dal")).right().bold();
    sum.text(xNj, 1, 30, 5, {}).named(QStringLiteral("Nj")).bold();
    sum.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    sum.beforePrint([soucty](report::Context &c) {
        // The row past the four levels is the grand total. It is only read here and cleared when
        // the report starts.
        const auto &s = soucty->s[kUrovni];
        c.setText(QStringLiteral("Md"), castka(s[0]));
        c.setText(QStringLiteral("Dal"), castka(s[1]));
        c.setText(QStringLiteral("Nj"), nj(s[2], s[3]));
    });
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();

    nactiRadky(*r, ucet, tabulka);
    return r;
}

// Same frame as the item print, but rows come from nactiSoucty, already joined, and only the group
// footers and the grand total show. Level 4 stands in the leftmost key column and level 1 in the
// rightmost until nastavit_sloupecky_na_sestave moves them.
std::unique_ptr<report::Report> tiskSumarni(db::Database &ucet, const PracovniVystup &tabulka,
                                            const framework::Firma &firma, const ZadaniVystupu &z,
                                            const QString &omezeni)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form71"));
    r->setTitle(QStringLiteral("univerzální výstup sumární"));
    r->page().width = 255;
    r->page().length = 297;
    const double sirka = r->page().printableWidth();
    const std::array<int, kUrovni> kody = kodySouctu(z);
    auto soucty = std::make_shared<Soucty>();
    r->onStart([soucty] { *soucty = {}; });

    // The partner's address lines when partner is the one subtotal key.
    auto adresy = std::make_shared<QHash<qint64, QString>>();
    // The address text needs the room of the other key columns, so it is used only when level 1
    // holds the partner and levels 2 to 4 are empty.
    const bool jenPartner = z.soucty[0] == QLatin1String("13") && z.soucty[1].isEmpty() && z.soucty[2].isEmpty()
                            && z.soucty[3].isEmpty();
    // Without the table the map stays empty, and the footer prints the number with a bare comma.
    if (jenPartner && ucet.tableExists(QStringLiteral("Adresy"))) {
        // Read once into memory, so the footers need no query of their own and the report does not
        // depend on the database later.
        db::Query q = ucet.query(QStringLiteral("SELECT cislo, Radek1, Radek4 FROM Adresy"));
        while (q.next())
            adresy->insert(q.integer(0), q.text(1) + QStringLiteral(",  ") + q.text(2));
    }

    report::Band &t = r->title(24);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 70, 4, 140, 8, nadpisSestavy(z, QStringLiteral("UNIVERZÁLNÍ  VÝSTUP  ÚČETNICTVÍ  SUMÁRNÍ")))
        .center()
        .bold()
        .sized(12);

    // Debit starts at 4 * 38 + 3 = 155 and credit at 195, each 40 wide.
    const double xMd = 4 * kSirkaKlice + 3, xDal = xMd + 40;
    report::Band &h = r->columnHeader(22);
    h.text(0, 0, sirka, 5, QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é"));
    h.text(0, 5, sirka, 5, omezeni);
    h.text(xMd, 10, 80, 5, QStringLiteral("zúčtovaná  částka")).center();
    h.text(xMd, 15, 40, 5, QStringLiteral("MÁ  DÁTI")).right();
    h.text(xDal, 15, 40, 5, QStringLiteral("D AL")).right();
    // Level k goes to column 4 - k, so level 4 lands at 0 and level 1 at 114. The name is what
    // presunKlic later searches for.
    for (int k = 1; k <= kUrovni; ++k)
        h.text(sloupecSumarni(kUrovni - k), 15, kSirkaKlice, 5, za_co_soucet_do_zahlavi(kody[k - 1]))
            .named(QStringLiteral("Zahlavi%1").arg(k));
    h.line(0, 21, sirka, 21);

    urovne(*r, kody, 5.5, [&](report::Band &f, int n) {
        // A footer shows its own key and those of the outer levels. Level 3 fills the columns of 4
        // and 3 and leaves the inner ones out, since its sum covers many of their values.
        for (int k = n; k <= kUrovni; ++k)
            f.text(sloupecSumarni(kUrovni - k), 0.5, kSirkaKlice, 5, {}).named(QStringLiteral("Hodnota%1").arg(k));
        f.text(xMd, 0.5, 40, 5, {}).named(QStringLiteral("Md")).right();
        f.text(xDal, 0.5, 40, 5, {}).named(QStringLiteral("Dal")).right();
        f.beforePrint([soucty, n, kody, adresy, jenPartner](report::Context &c) {
            auto &s = soucty->s[size_t(n - 1)];
            for (int k = n; k <= kUrovni; ++k) {
                // An unset key keeps its cell, but the cell stays blank.
                QString hodnota = kody[k - 1] ? c.value(QStringLiteral("Udaj_pro_soucet_%1").arg(k)).toString() : QString();
                if (n == 1 && k == 1 && jenPartner) {
                    const qint64 cislo = c.value(QStringLiteral("Dod_odb")).toLongLong();
                    // Gives the number, a dash and the two address lines. An unknown number falls
                    // back to the same comma an address with two empty lines would give.
                    hodnota = QString::number(cislo) + QStringLiteral("  -  ") + adresy->value(cislo, QStringLiteral(",  "));
                }
                c.setText(QStringLiteral("Hodnota%1").arg(k), hodnota);
            }
            c.setText(QStringLiteral("Md"), castka(s[0]));
            c.setText(QStringLiteral("Dal"), castka(s[1]));
            s = {};
        });
    });

    // The band has no height and shows nothing, but its callback feeds the sums; without it the
    // subtotals and the total would stay zero.
    r->detail(0).beforePrint([soucty](report::Context &c) { soucty->pridej(c); });

    report::Band &sum = r->summary(16);
    sum.line(0, 0.5, sirka, 0.5);
    sum.text(0, 1, xMd - 2, 5, QStringLiteral("C E L K O V Ý     S O U Č E T")).bold();
    sum.text(xMd, 1, 40, 5, {}).named(QStringLiteral("Md")).right().bold();
    sum.text(xDal, 1, 40, 5, {}).named(QStringLiteral("Dal")).right().bold();
    sum.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    // Nj1 and Nj2 are summed as well, but this print has no column for them.
    sum.beforePrint([soucty](report::Context &c) {
        c.setText(QStringLiteral("Md"), castka(soucty->s[kUrovni][0]));
        c.setText(QStringLiteral("Dal"), castka(soucty->s[kUrovni][1]));
    });
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();

    nactiSoucty(*r, ucet, tabulka);
    return r;
}

namespace {

// Moves the heading and every footer cell of key k to column `sloupec`, `sirka` wide.
void presunKlic(report::Report &r, int k, int sloupec, double sirka)
{
    // Hodnota of key k stands in the footers of levels 1 to k, so key 4 is moved in four bands and
    // key 1 in one. The names must stay the same as those given in tiskSumarni.
    const QString jmena[] = {QStringLiteral("Zahlavi%1").arg(k), QStringLiteral("Hodnota%1").arg(k)};
    for (report::Band *b : r.bands())
        for (report::Item &i : b->items())
            if (i.name == jmena[0] || i.name == jmena[1]) {
                // moveLeft shifts the rectangle without changing its size, and the width is then
                // set from the new left edge.
                i.rect.moveLeft(sloupecSumarni(sloupec));
                i.rect.setWidth(sirka);
            }
}

} // namespace

// Gives the set keys the leftmost columns and the unset ones what is left, so each column is still
// used once. With levels 1 and 3 set, level 3 gets column 0, level 1 column 1, level 4 column 2
// and level 2 column 3.
void nastavit_sloupecky_na_sestave(report::Report &r, const ZadaniVystupu &z)
{
    int sloupec = 0;
    std::array<int, kUrovni> sloupce{};
    for (int k = kUrovni; k >= 1; --k)
        if (kod_klice(z.soucty[k - 1]))
            sloupce[k - 1] = sloupec++;
    // Taken between the two passes, when sloupec equals the number of set keys.
    const int obsazeno = sloupec;
    for (int k = kUrovni; k >= 1; --k)
        if (!kod_klice(z.soucty[k - 1]))
            sloupce[k - 1] = sloupec++;
    // The partner with its address lines is wider than a column; it stands alone.
    const bool jenPartner = obsazeno == 1 && z.soucty[0] == QLatin1String("13") && z.soucty[1].isEmpty()
                            && z.soucty[2].isEmpty() && z.soucty[3].isEmpty();
    // The wide partner cell runs over columns 1 to 3; that works because those keys are unset and
    // their cells blank.
    for (int k = 1; k <= kUrovni; ++k)
        presunKlic(r, k, sloupce[k - 1], k == 1 && jenPartner ? kSirkaPartnera : kSirkaKlice);
}

// Restores the places tiskSumarni gave, level 4 at column 0 and level 1 at column 3, and also the
// width, which the partner may have changed.
void vratit_sloupecky_na_sestave(report::Report &r)
{
    for (int k = 1; k <= kUrovni; ++k)
        presunKlic(r, k, kUrovni - k, kSirkaKlice);
}

} // namespace ledger::costing
