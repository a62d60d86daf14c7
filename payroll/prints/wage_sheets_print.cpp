/*
 * Lays out the two wage sheets, the worker lists and the credit sheet as rows of positioned cells.
 * A print function collects its rows block by block in a Radky buffer and then hands them over:
 * the wage sheets through radky_po_strankach, which gives each employee a new page, the others
 * through radky_do_reportu. The wage sheets group neighbouring records only, so their input must
 * already be sorted by employee and, within one, by code or item. Totals are added up while the
 * rows are being made, in arrays that start at zero for each block or line.
 */
#include "payroll/prints/wage_sheets_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/payroll_constants.h"
#include "framework/preview/report_bands.h"
#include "payroll/payslip/rounding.h"
#include "payroll/prints/benefit_text.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/line_print.h"
#include "platform/report/datasource.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace payroll::tisky {

namespace {

// Zero test for amounts, with 0.001 itself still counting as zero; it absorbs the remainders that
// binary fractions leave after adding and subtracting.
bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

// Amounts as stored, in the general number format.
QString obecne(double v)
{
    // 15 significant digits without trailing zeros hide the binary noise of a double: 12500 gives
    // "12500", 12500.5 gives "12500,5" and 0.1 + 0.2 gives "0,3".
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Zero prints as dots with two blanks behind them, so an empty month stands apart from an amount;
// anything else goes out with `desetin` decimals.
QString tec(double v, int desetin = 0)
{
    return nula(v) ? QStringLiteral("...  ") : framework::cislo_na_text(0, desetin, v);
}

// Rounds to whole crowns with the payslip's rounding function; the tax block uses it for its
// totals and for the solidarity base.
double cele(double v)
{
    return zaokrouhleni::na_desetiny(v, 0);
}

// Lines in pages: a new page at each change of `stranka`.
void radky_po_strankach(report::Report &r, std::vector<Radek> radky, const std::vector<int> &stranka)
{
    // Shared ownership, because the beforePrint callback runs after this function has returned and
    // still needs the rows.
    auto data = std::make_shared<std::vector<Radek>>(std::move(radky));
    report::ListSource zdroj({QStringLiteral("i"), QStringLiteral("s")});
    // The data source carries just a row's index and page number; the cells are looked up at print
    // time. `stranka` needs an entry for each row, since it is indexed without a check.
    for (size_t i = 0; i < data->size(); ++i)
        zdroj.add({int(i), stranka[i]});
    const double sirka = r.page().printableWidth();
    // The group header has no height; it is there for the page break at each change of `s`.
    r.group(QStringLiteral("s"), 0, 0).header->newPage();
    report::Band &d = r.detail(5);
    d.beforePrint([data, sirka](report::Context &c) {
        const Radek &radek = (*data)[size_t(c.value(QStringLiteral("i")).toInt())];
        // One detail band serves all rows, so the cells of the previous row are cleared and the
        // height is set anew before do_pasu adds the current ones.
        c.band().items().clear();
        c.band().setHeight(radek.vyska);
        do_pasu(c.band(), radek, sirka);
    });
    r.setData(zdroj);
}

// Footer of the two wage sheets; the worker lists get theirs from patickaStranky.
void vytisteno(report::Report &r)
{
    report::Band &p = r.pageFooter(6);
    p.system(0, 1, 60, 5, report::System::Date, QStringLiteral("Vytištěno "));
    p.system(60, 1, 30, 5, report::System::Time);
}

// --- Page 1 ---------------------------------------------------------------------------------------

constexpr double xDane = 14, wDane = 17.5;

// Column headings in a small size, so that two-word headings fit their narrow columns.
void maly(Radek &r)
{
    // Size 0 stands for a cell given no size of its own; a cell already sized by velky() keeps its
    // size. Call this after the last heading cell is in the row, as later cells are not touched.
    for (Bunka &b : r.bunky)
        if (b.velikost == 0)
            b.velikost = 7;
}

// The letter-spaced headings print in the fixed-pitch font, whose blanks a reader of the PDF's
// text still finds between the letters.

void hlavicka_zamestnance(Radky &out, const VetaListu &v, const ZahlaviListu &z, double sirka)
{
    // Two blanks part surname and first name; a title that is not blank follows after a comma.
    QString jmeno = v.prijmeni + QStringLiteral("  ") + v.jmeno;
    if (!v.titul.trimmed().isEmpty())
        jmeno += QStringLiteral(",  ") + v.titul;
    out.pridej(9).stred(sirka / 2 - 80, 160, QStringLiteral("M Z D O V Ý   L I S T   1"), true).velky(14).pevne();
    out.pridej(7).stred(sirka / 2 - 80, 160, jmeno, true).velky(11);
    // One row of two label and value pairs, the values in bold: labels start at 0 and 180, values
    // at 100 and 240. The address rows use the left label alone and pass an empty value.
    const auto dvojice = [&](const QString &a, const QString &b, const QString &c, const QString &d) {
        out.pridej().text(0, 90, a).text(100, 60, b, true).text(180, 60, c).text(240, 100, d, true);
    };
    dvojice(z.firma.Adr1, QString(), QStringLiteral("číslo pracovníka"), QString::number(v.cislo));
    dvojice(z.firma.Adr2, QString(), QStringLiteral("Jméno"), jmeno);
    dvojice(z.firma.Adr3, QString(), QStringLiteral("Ulice"), v.ulice);
    dvojice(QStringLiteral("IČ"), z.firma.ICO, QStringLiteral("Bydliště"), v.bydliste);
    dvojice(QStringLiteral("Rok: %1").arg(z.rok), QString(), QStringLiteral("PSČ"), v.psc);
    dvojice(QStringLiteral("Dřívější příjmení:"), v.prijmeni_puvodni, QStringLiteral("Rodné číslo"), v.rc);
    // A birth date that is not set leaves its cell blank.
    dvojice(QStringLiteral("Datum narození"), v.narozen.isValid() ? v.narozen.toString(QStringLiteral("d.M.yyyy")) : QString(),
            QStringLiteral("Místo narození"), v.misto_narozeni);
    dvojice(QStringLiteral("Pohlaví"), v.pohlavi, QStringLiteral("Rodinný stav"), v.rodinny_stav);
    dvojice(QStringLiteral("Začátek pracovního poměru"), v.pomer_od, QStringLiteral("Konec pracovního poměru"), v.pomer_do);
    // The rule belongs under the last pair, reached through back() because `dvojice` returns
    // nothing.
    out.radky.back().cara(5);
    out.pridej(3);
}

void zahlavi_dani(Radky &out, double sirka)
{
    // pridej returns a reference into the growing row vector, and the next pridej may move the
    // rows. Finish one row before adding another, as is done with `a` and `h` here.
    Radek &a = out.pridej(6);
    a.text(0, 120, QStringLiteral("DAŇOVÁ  REKAPITULACE"), true);
    a.vpravo(sirka - 80, 80, QStringLiteral("DAŇOVÁ  REKAPITULACE"), true);
    Radek &h = out.pridej(10);
    h.stred(0, xDane, QStringLiteral("měsíc"));
    // Column i starts at xDane + i * wDane, so column 9 starts at 14 + 9 * 17.5 = 171.5. The
    // indexes used below must agree with sloupecHodnoty and with the columns 8 and 17 that
    // radek_dane fills on its own. A second word goes 5 lower.
    const auto sl = [&](int i, const QString &prvni, const QString &druhy) {
        h.stred(xDane + i * wDane, wDane, prvni);
        if (!druhy.isEmpty())
            h.stred(xDane + i * wDane, wDane, druhy).na(5);
    };
    sl(0, QStringLiteral("hrubá"), QStringLiteral("mzda"));
    sl(1, QStringLiteral("Nepeněžní plnění"), QString());
    // The two insurance headings each span a pair of columns, with the base and the crowns named
    // separately below.
    h.stred(xDane + 2 * wDane, 2 * wDane, QStringLiteral("sociální pojištění"));
    h.stred(xDane + 2 * wDane, wDane, QStringLiteral("základ")).na(5);
    h.stred(xDane + 3 * wDane, wDane, QStringLiteral("koruny")).na(5);
    h.stred(xDane + 4 * wDane, 2 * wDane, QStringLiteral("zdravotní pojištění"));
    h.stred(xDane + 4 * wDane, wDane, QStringLiteral("základ")).na(5);
    h.stred(xDane + 5 * wDane, wDane, QStringLiteral("koruny")).na(5);
    sl(6, QStringLiteral("Dílčí základ"), QString());
    sl(7, QStringLiteral("Pojistné zam..ele"), QString());
    sl(8, QStringLiteral("Solid. základ"), QString());
    sl(9, QStringLiteral("Mzda"), QStringLiteral("zaokr."));
    sl(10, QStringLiteral("Daň před"), QStringLiteral("slevou"));
    sl(11, QStringLiteral("Sleva"), QStringLiteral("poplatník"));
    sl(12, QStringLiteral("Sleva"), QStringLiteral("invalid."));
    sl(13, QStringLiteral("Sleva"), QStringLiteral("student"));
    sl(14, QStringLiteral("Sleva"), QStringLiteral("děti"));
    sl(15, QStringLiteral("Daňový"), QStringLiteral("bonus"));
    // Three lines have to fit a row 10 high, so they step by 3.3 instead of 5.
    h.stred(xDane + 16 * wDane, wDane, QStringLiteral("záloha")).velky(7);
    h.stred(xDane + 16 * wDane, wDane, QStringLiteral("na daň")).na(3.3).velky(7);
    h.stred(xDane + 16 * wDane, wDane, QStringLiteral("po slevě")).na(6.6).velky(7);
    sl(17, QStringLiteral("Druh"), QStringLiteral("daně"));
    h.cara(9.8);
    maly(h);
}

// The sixteen summed columns of a tax line: gross .. tax after relief (no solidarity base).
std::array<double, 16> hodnoty_dane(const VetaListu &v)
{
    // The order is tied to sloupecHodnoty: position 8, the rounded base, is printed in column 9,
    // and position 15, the tax after relief, in column 16. A new value means changing both arrays
    // and the size 16 in the loops and totals.
    return {v.hruba,         v.naturalni,       v.socialni_zaklad, v.socialni,      v.zdravotni_zaklad, v.zdravotni,
            v.dilci_zaklad,  v.poj_zam,         v.zaokrouhlena,    v.pred_slevou,   v.sleva_poplatnik,  v.sleva_invalidita,
            v.sleva_student, v.sleva_deti,      v.bonus,           v.po_sleve};
}
// Their printed column: the solidarity base (8) stands between the employer's premium and the rounded base.
constexpr int sloupecHodnoty[16] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16};

// Prints one month and adds it to `soucty`, which the caller sets to zero for each tax block and
// then gives to pata_dani.
void radek_dane(Radky &out, const VetaListu &v, int rok, std::array<double, 16> &soucty)
{
    Radek &r = out.pridej();
    r.stred(0, xDane, QString::number(v.mesic));
    const auto h = hodnoty_dane(v);
    for (int i = 0; i < 16; ++i) {
        const int s = sloupecHodnoty[i];
        const bool tecky = s == 10 || s == 11 || s == 15; // tax before relief, taxpayer relief, bonus
        // The cell shows the amount as stored, while the total takes it rounded to whole crowns.
        // The footer is therefore a sum of rounded months and can differ from the sum of the
        // printed figures.
        r.vpravo(xDane + s * wDane, wDane - 1, tecky && nula(h[size_t(i)]) ? QStringLiteral("...   ") : obecne(h[size_t(i)]));
        soucty[size_t(i)] += cele(h[size_t(i)]);
    }
    // Not taken from the record but worked out from the year and the rounded gross wage plus
    // in-kind income. It is not added to `soucty`, so column 8 stays empty in the footer.
    const int solidarni = framework::zaklad_solidarni_dane(rok, int(cele(v.hruba) + cele(v.naturalni)));
    r.vpravo(xDane + 8 * wDane, wDane - 1, QString::number(solidarni));
    r.stred(xDane + 17 * wDane, wDane, v.jaka_dan);
}

// The label is broken over two lines because the month column is only 14 wide. The totals go
// through tec, so a column that adds up to zero shows dots.
void pata_dani(Radky &out, const std::array<double, 16> &soucty)
{
    Radek &r = out.pridej(10);
    r.cara(0.3);
    r.text(0, xDane, QStringLiteral("sou-"), true).na(1);
    r.text(0, xDane, QStringLiteral("čet:"), true).na(5);
    for (int i = 0; i < 16; ++i)
        r.vpravo(xDane + sloupecHodnoty[i] * wDane, wDane - 1, tec(soucty[size_t(i)]), true).na(3);
}

// Twelve month columns from 130 on end at 130 + 12 * 17.5 = 340.
constexpr double xDeti = 130, wDeti = 17.5;

void zahlavi_deti(Radky &out)
{
    out.pridej(6).text(0, 200, QStringLiteral("DĚTI  UPLATŇOVANÉ  PŘI  VÝPOČTU  DAŇOVÉHO  ZVÝHODNĚNÍ"), true);
    Radek &h = out.pridej(10);
    h.text(8, 90, QStringLiteral("příjmení, jméno a bydliště dítěte")).na(5);
    h.text(100, 30, QStringLiteral("rodné číslo dítěte")).na(5);
    h.stred(xDeti, 12 * wDeti,
            QStringLiteral("d  a  ň  o  v  é      z  v  ý  h  o  d  n  ě  n  í      p  o  d  l  e      m  ě  s  í  c  ů"));
    // Month m stands in the column starting at xDeti + (m - 1) * wDeti, where radek_ditete and
    // pata_deti put index m - 1: March at 130 + 2 * 17.5 = 165.
    for (int m = 1; m <= 12; ++m)
        h.vpravo(xDeti + (m - 1) * wDeti, wDeti - 1, framework::nazev_mesice(m, 0)).na(5);
    h.cara(9.8);
}

// Integer counterpart of tec: dots for 0, otherwise the plain number, with its sign when negative.
QString uprav(int v)
{
    return v == 0 ? QStringLiteral("...  ") : QString::number(v);
}

void radek_ditete(Radky &out, const VetaListu &v, int poradi, std::array<int, 12> &soucty)
{
    // Text of fixed-width fields: surname in 30 characters, first name in 20, address in 30 and,
    // from position 80, the birth number in 13. mid() returns whatever is there, so a shorter text
    // leaves blanks and needs no length check.
    const QString &d = v.dite_indikace;
    Radek &r = out.pridej(10);
    r.text(0, 8, QString::number(poradi) + QLatin1Char('.'));
    r.text(8, 90, d.mid(0, 30).trimmed() + QLatin1Char(' ') + d.mid(30, 20).trimmed());
    r.text(8, 90, d.mid(50, 30).trimmed()).na(5);
    r.text(100, 30, d.mid(80, 13).trimmed());
    // Splits the monthly text into twelve whole amounts, index 0 being January; they are printed
    // and added to the block's totals in one pass.
    const auto c = mesicni_castky(v.dite_castky);
    for (int m = 0; m < 12; ++m) {
        r.vpravo(xDeti + m * wDeti, wDeti - 1, uprav(c[size_t(m)]));
        soucty[size_t(m)] += c[size_t(m)];
    }
}

// Totals over the children of one employee; a month that adds up to 0 shows dots.
void pata_deti(Radky &out, const std::array<int, 12> &soucty)
{
    Radek &r = out.pridej(7);
    r.cara(0.3);
    r.text(0, 125, QStringLiteral("Děti uplatňované při výpočtu daňového zvýhodnění celkem:"), true).na(1);
    for (int m = 0; m < 12; ++m)
        r.vpravo(xDeti + m * wDeti, wDeti - 1, uprav(soucty[size_t(m)]), true).na(1);
}

void davky(Radky &out, const std::vector<VetaListu> &vety, int rok)
{
    // rozpis_davek works on gross wage rows, so the work table's benefit records are turned back
    // into such rows. Only these five fields are filled; the rest of RadekHrubych keeps its
    // defaults.
    std::vector<RadekHrubych> radky;
    for (const VetaListu &v : vety) {
        RadekHrubych h;
        h.Mesic = v.mesic;
        h.Cislo_pracovnika = v.cislo;
        h.Dny_neod = v.dny_neod;
        h.Kc_cel = v.kc_davky;
        h.Text = v.davka_text;
        radky.push_back(h);
    }
    const RozpisDavek rozpis = rozpis_davek(radky, false, true, rok);

    out.pridej(6).text(0, 120, QStringLiteral("VYPLACENÉ  SOCIÁLNÍ  DÁVKY"), true);
    Radek &h = out.pridej(15);
    h.text(0, 12, QStringLiteral("měsíc")).na(5);
    h.stred(12, 14, QStringLiteral("doklad")).na(0);
    h.stred(12, 14, QStringLiteral("číslo")).na(5);
    h.stred(26, 36, QStringLiteral("neschopnost trvala")).na(0);
    h.stred(26, 18, QStringLiteral("od")).na(5);
    h.stred(44, 18, QStringLiteral("do")).na(5);
    h.stred(62, 18, QStringLiteral("denní průměr")).na(5);
    const char *const pasma[] = {"1.-3. den", "4.  až  30.  den", "31.  až  60.  den", "další  dny"};
    // Each band is 54 wide: 14 for the days, 20 for the daily rate, 20 for the total. The bands
    // start at 82, 136, 190 and 244, and the last one ends at 298, where the paid total begins.
    // The data rows below repeat this arithmetic, so change both together.
    for (int b = 0; b < 4; ++b) {
        const double x = 82 + b * 54;
        h.stred(x, 54, QString::fromUtf8(pasma[b])).na(0);
        h.stred(x, 14, QStringLiteral("počet")).na(5);
        h.stred(x + 14, 20, QStringLiteral("Kč na den")).na(5);
        h.stred(x + 34, 20, QStringLiteral("celkem Kč")).na(5);
    }
    h.stred(298, 22, QStringLiteral("proplaceno")).na(0);
    h.stred(298, 22, QStringLiteral("celkem")).na(5);
    h.stred(320, 20, QStringLiteral("celkem dny")).na(0);
    h.stred(320, 20, QStringLiteral("kal.  -  prac.")).na(5);
    // Third heading line, 10 down in a row 15 high, with the day limits that apply to benefits
    // begun in 2007.
    h.text(82, 80, QStringLiteral("Pro nemocenské dávky zahájené v roce 2007 platí:")).na(10).velky(7);
    h.text(162, 30, QStringLiteral("1. až 3. den")).na(10).velky(7);
    h.text(192, 30, QStringLiteral("4. až 14. den")).na(10).velky(7);
    h.text(222, 30, QStringLiteral("další dny")).na(10).velky(7);
    h.cara(14.8);
    maly(h);
    for (const RadekDavek &d : rozpis.radky) {
        Radek &r = out.pridej();
        r.stred(0, 12, QString::number(d.mesic));
        // Such a row has no breakdown: after the month only the text in `druh` is printed, in the
        // space of the other columns.
        if (d.nelze) {
            r.text(26, 120, d.druh);
            continue;
        }
        r.stred(12, 14, d.doklad);
        // The period arrives as one text with " - " between its dates. value() gives an empty
        // string for a missing part, so a period without an end just leaves that column blank.
        const QStringList obdobi = d.obdobi.split(QStringLiteral(" - "));
        r.stred(26, 18, obdobi.value(0));
        r.stred(44, 18, obdobi.value(1));
        r.vpravo(62, 18, d.prumer.trimmed());
        for (int b = 0; b < 4; ++b) {
            const double x = 82 + b * 54;
            // These cells are 1 narrower than their columns, which keeps right-aligned numbers off
            // the next column.
            r.vpravo(x, 13, d.dny[size_t(b)]);
            r.vpravo(x + 14, 19, d.sazba[size_t(b)]);
            r.vpravo(x + 34, 19, d.celkem[size_t(b)]);
        }
        r.vpravo(298, 21, d.proplaceno);
        r.stred(320, 20, d.dnyCelkem + QStringLiteral(" - ") + d.neodpracovane);
    }
    Radek &p = out.pridej(7);
    p.cara(0.3);
    p.text(0, 80, QStringLiteral("Vyplacené  sociální  dávky  celkem:"), true).na(1);
    const char *const druhy[] = {"NEMOC:", "O Č R :", "peněžitá  pomoc:"};
    // Three blocks, starting at 82, 167 and 252. The same k picks the label and the entries of
    // `soucet`, `dny` and `neodpracovano`, so the labels must stay in the order in which
    // rozpis_davek fills its arrays.
    for (int k = 0; k < 3; ++k) {
        const double x = 82 + k * 85;
        p.text(x, 28, QString::fromUtf8(druhy[k]), true).na(1);
        p.vpravo(x + 28, 30, framework::cislo_na_text(0, 2, rozpis.soucet[size_t(k)]) + QStringLiteral(" Kč")).na(1);
        p.vpravo(x + 58, 10, QString::number(rozpis.dny[size_t(k)])).na(1);
        p.vpravo(x + 68, 14, framework::desetinny_text(rozpis.neodpracovano[size_t(k)])).na(1);
    }
}

void poznamka(Radky &out, const QString &text, double sirka)
{
    out.pridej(7).text(0, 60, QStringLiteral("POZNÁMKA"), true).na(1);
    // Each line of the note gets its own row, without the "\r" of a Windows line end. An empty
    // note still gives one blank row, because split() returns a single empty part.
    for (QString radek : text.split(QLatin1Char('\n'))) {
        if (radek.endsWith(QLatin1Char('\r')))
            radek.chop(1);
        out.pridej().text(0, sirka, radek);
    }
    out.pridej(2).cara(1);
}

} // namespace

// Walks the records in two nested levels: employees by number and, within each, blocks of equal
// `kod` with their own heading, lines and totals. The rows of all employees go into one buffer,
// and `stranky` remembers which employee each row belongs to. With no records the report gets no
// rows.
std::unique_ptr<report::Report> tisk_mzdoveho_listu_1(const std::vector<VetaListu> &vety, const ZahlaviListu &z)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm80"));
    r->setTitle(QStringLiteral("mzdový list první strana"));
    // The page size is set before printableWidth is read, since headings and notes are placed by
    // that width.
    r->page().width = 360;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();

    Radky out;
    std::vector<int> stranky;
    int zamestnanec = 0;
    // The loop head has no step: `konec` is found first and becomes the next `i`. An employee
    // whose records were not next to each other would get a second sheet.
    for (size_t i = 0; i < vety.size();) {
        const int cislo = vety[i].cislo;
        size_t konec = i;
        while (konec < vety.size() && vety[konec].cislo == cislo)
            ++konec;
        // The personal data come from the employee's first record, whatever its code, so that
        // record has to carry them.
        hlavicka_zamestnance(out, vety[i], z, sirka);
        for (size_t k = i; k < konec;) {
            const int kod = vety[k].kod;
            size_t dalsi = k;
            while (dalsi < konec && vety[dalsi].kod == kod)
                ++dalsi;
            // Code 2 is the tax months, 3 the children, 4 the benefits and 5 the notes. A block of
            // another code adds nothing but the gap below.
            if (kod == 2) {
                zahlavi_dani(out, sirka);
                std::array<double, 16> soucty{};
                for (size_t j = k; j < dalsi; ++j)
                    radek_dane(out, vety[j], z.rok, soucty);
                pata_dani(out, soucty);
            } else if (kod == 3) {
                zahlavi_deti(out);
                std::array<int, 12> soucty{};
                for (size_t j = k; j < dalsi; ++j)
                    radek_ditete(out, vety[j], int(j - k + 1), soucty);
                pata_deti(out, soucty);
            } else if (kod == 4) {
                davky(out, std::vector<VetaListu>(vety.begin() + long(k), vety.begin() + long(dalsi)), z.rok);
            } else if (kod == 5) {
                for (size_t j = k; j < dalsi; ++j)
                    poznamka(out, vety[j].text_ml, sirka);
            }
            out.pridej(4);
            k = dalsi;
        }
        // resize leaves the earlier entries alone and gives the new ones this employee's number.
        // After 40 rows for the first employee and 35 for the second, entries 0 to 39 hold 0 and
        // entries 40 to 74 hold 1. It must come after the employee's last row, or the rest would
        // be counted to the next one.
        stranky.resize(out.radky.size(), zamestnanec++);
        i = konec;
    }
    vytisteno(*r);
    radky_po_strankach(*r, std::move(out.radky), stranky);
    return r;
}

// --- Page 2 ---------------------------------------------------------------------------------------

namespace {

// Item names take 62 and the months 12 * 19.5 = 234, so the yearly total gets what is left to the
// right of 296.
constexpr double xMes = 62, wMes = 19.5;

void hlavicka_listu_2(Radky &out, const RadekListiny &r, const ZahlaviListu &z, double sirka)
{
    Radek &a = out.pridej(6);
    // Both names go in through one two-argument arg() call, so a percent sign with a digit in the
    // surname is not taken for the place of the first name.
    a.text(0, 120, QStringLiteral("%1  -  %2  %3").arg(r.Cislo_pracovnika).arg(r.Prijmeni, r.Jmeno), true);
    a.stred(sirka / 2 - 60, 120, QStringLiteral("M Z D O V Ý   L I S T   2"), true).velky(14).pevne();
    out.pridej().text(0, 90, z.firma.Adr1).vpravo(sirka - 60, 60, QStringLiteral("Rok: %1").arg(z.rok));
    out.pridej().text(0, 90, z.firma.Adr2);
    out.pridej().text(0, 90, z.firma.Adr3);
    out.pridej().text(0, 10, QStringLiteral("IČ")).text(10, 40, z.firma.ICO);
    Radek &h = out.pridej(6);
    h.text(0, xMes, QStringLiteral("sloupec výplatní listiny"), true);
    for (int m = 1; m <= 12; ++m)
        h.vpravo(xMes + (m - 1) * wMes, wMes - 1, framework::nazev_mesice(m, 0), true);
    h.vpravo(xMes + 12 * wMes, sirka - xMes - 12 * wMes, QStringLiteral("celkem"), true);
    h.cara(5.8);
}

// Months use indexes 1 to 12 of `sumy`, index 0 is left out. The yearly total adds the sums as
// they are; `desetin` only affects how they are printed.
void radek_castek(Radek &r, const QString &nazev, const std::array<double, 13> &sumy, int desetin, double sirka, bool tucne = false)
{
    r.text(0, xMes, nazev, tucne);
    double celkem = 0;
    for (int m = 1; m <= 12; ++m) {
        r.vpravo(xMes + (m - 1) * wMes, wMes - 1, tec(sumy[size_t(m)], desetin), tucne);
        celkem += sumy[size_t(m)];
    }
    r.vpravo(xMes + 12 * wMes, sirka - xMes - 12 * wMes, tec(celkem, desetin), tucne);
}

} // namespace

// Adds the payslip items with the same `Mod_sl` into one line of twelve months and a total. The
// rows have to come ordered by employee and then by `Mod_sl`; an item interrupted by another one
// would print as two lines.
std::unique_ptr<report::Report> tisk_mzdoveho_listu_2(const std::vector<RadekListiny> &radky, const NastaveniListu2 &n,
                                                      const ZahlaviListu &z)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm81"));
    r->setTitle(QStringLiteral("mzdový list druhá strana"));
    r->page().width = 350;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();
    // The test for above 0 keeps an item without a column number from matching a setting that is 0
    // as well.
    const auto penzijni = [&](int sloupec) {
        return sloupec > 0 && (sloupec == n.penzePlnem || sloupec == n.penzeSrazkou);
    };

    Radky out;
    std::vector<int> stranky;
    int zamestnanec = 0;
    for (size_t i = 0; i < radky.size();) {
        const int cislo = radky[i].Cislo_pracovnika;
        hlavicka_listu_2(out, radky[i], z, sirka);
        std::array<double, 13> penze{};
        bool jePenze = false;
        size_t k = i;
        while (k < radky.size() && radky[k].Cislo_pracovnika == cislo) {
            const RadekListiny &prvni = radky[k];
            std::array<double, 13> sumy{};
            while (k < radky.size() && radky[k].Cislo_pracovnika == cislo && radky[k].Mod_sl == prvni.Mod_sl) {
                // `k` moves on before the month is tested, so a row with a month outside 1 to 12
                // is skipped without stalling the loop and cannot index past the end of `sumy`.
                const RadekListiny &x = radky[k++];
                if (x.Mesic < 1 || x.Mesic > 12)
                    continue;
                sumy[size_t(x.Mesic)] += x.Hodnota;
                // The amounts of this column are also gathered across the employee's items for the
                // bold line at the end.
                if (n.penzePlnem > 0 && x.Sloupec == n.penzePlnem) {
                    penze[size_t(x.Mesic)] += x.Hodnota;
                    jePenze = true;
                }
            }
            // Neither pension column gets a line among the items. The test stands after the inner
            // loop, which has already moved `k` past the group, so leaving here cannot repeat it.
            if (penzijni(prvni.Sloupec))
                continue;
            QString nazev = prvni.Co_je_to;
            // An item called "osobní ohodnocení 3" takes the text at index 2 if one is set;
            // otherwise it keeps its name.
            for (int o = 1; o <= 5; ++o)
                if (nazev.trimmed() == QStringLiteral("osobní ohodnocení %1").arg(o) && !n.ohodnoceni[size_t(o - 1)].isEmpty())
                    nazev = n.ohodnoceni[size_t(o - 1)];
            Radek &radek = out.pridej();
            // Modules from 50 up print with two decimals, lower ones in whole crowns.
            radek_castek(radek, nazev, sumy, prvni.Modul >= 50 ? 2 : 0, sirka);
            // The rule is drawn for each line of these modules, so one with several columns gets
            // several rules.
            if (prvni.Modul == 2 || prvni.Modul == 6 || prvni.Modul == 12 || prvni.Modul == 14)
                radek.cara(4.9);
        }
        // Depends on a matching item having been found, not on its amount: contributions that
        // cancel out still get the line, with dots. The label fills two lines, hence the height of
        // 10.
        if (jePenze) {
            out.pridej(2);
            Radek &p = out.pridej(10);
            radek_castek(p, QStringLiteral("PENZIJNÍ  PŘIPOJIŠTĚNÍ"), penze, 0, sirka, true);
            p.text(0, xMes, QStringLiteral("PLACENÉ  ORGANIZACÍ"), true).na(5);
        }
        // One number per employee, as in tisk_mzdoveho_listu_1, so that the next one starts on a
        // new page.
        stranky.resize(out.radky.size(), zamestnanec++);
        i = k;
    }
    vytisteno(*r);
    radky_po_strankach(*r, std::move(out.radky), stranky);
    return r;
}

// --- Worker lists ---------------------------------------------------------------------------------

QString vychozi_nadpis(Seznam s)
{
    // Headings for a list whose heading edit was left blank. A value outside the enumeration gets
    // an empty heading.
    switch (s) {
    case Seznam::Jmenny: return QStringLiteral("J M E N N Ý     S E Z N A M");
    case Seznam::Podpisovy: return QStringLiteral("Podpisová listina");
    case Seznam::OsobniData: return QStringLiteral("Přehled osobních dat");
    case Seznam::Sazby: return QStringLiteral("SAZBY  ZA  OSOBNÍ  TŘÍDU");
    }
    return {};
}

std::unique_ptr<report::Report> tisk_seznamu(const std::vector<KartaSeznamu> &karty, const VolbySeznamu &v, const ZahlaviListu &z)
{
    // Indexed by the numeric value of `druh`, so the names must follow the order of Seznam. A new
    // kind needs an entry here, in vychozi_nadpis and in the switch below.
    static const char *const formy[] = {"TForm82", "TForm83", "TForm84", "TForm115"};
    auto r = std::make_unique<report::Report>();
    r->setFormName(QString::fromLatin1(formy[int(v.druh)]));
    r->setTitle(v.druh == Seznam::Sazby ? QStringLiteral("sazby za osobní třídu") : QStringLiteral("jmenný seznam"));
    // Only the name list runs in two columns. Its rows are 88 wide in both forms: 18 + 70 with the
    // worker's number, 88 without it.
    if (v.druh == Seznam::Jmenny) {
        r->page().columns = 2;
        r->page().columnSpacing = 10;
    }
    const double sirka = r->page().printableWidth();
    // A heading of blanks counts as none; a typed one is used as it stands, untrimmed.
    const QString nadpis = v.nadpis.trimmed().isEmpty() ? vychozi_nadpis(v.druh) : v.nadpis;
    framework::titulniPas(*r, sirka, z.firma, nadpis, QString(), z.rok);
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    const auto jmeno = [](const KartaSeznamu &k) { return k.prijmeni + QStringLiteral("  ") + k.jmeno; };

    Radky out;
    switch (v.druh) {
    case Seznam::Jmenny:
        for (const KartaSeznamu &k : karty) {
            QString j = jmeno(k);
            // Mesic_ukonceni gives an empty text for an employment without an end, so the result
            // can be appended without a test.
            if (v.mesicUkonceni)
                j += Mesic_ukonceni(k.pomer_do);
            if (v.cislo)
                out.pridej().vpravo(0, 14, QString::number(k.cislo)).text(18, 70, j);
            else
                out.pridej().text(0, 88, j);
        }
        break;
    case Seznam::Podpisovy: {
        Radek hl;
        hl.vyska = 11;
        if (v.cislo) {
            hl.stred(0, 20, QStringLiteral("číslo")).stred(0, 20, QStringLiteral("pracovníka")).na(5);
            hl.text(24, 90, QStringLiteral("p ř í j m e n í   -   j m é n o")).na(5);
        } else {
            hl.text(0, 90, QStringLiteral("p ř í j m e n í   -   j m é n o")).na(5);
        }
        hl.stred(120, 70, QStringLiteral("p o d p i s")).na(5);
        hl.cara(10.5);
        // One non-blank line is enough to print all three, at 11, 16 and 21, so a blank one keeps
        // its place. The height then grows from 11 to 27 and has to be settled before columnHeader
        // takes it.
        if (std::any_of(v.uvod.begin(), v.uvod.end(), [](const QString &t) { return !t.trimmed().isEmpty(); })) {
            for (int i = 0; i < 3; ++i)
                hl.text(0, sirka, v.uvod[size_t(i)]).na(11 + i * 5);
            hl.vyska = 27;
        }
        do_pasu(r->columnHeader(hl.vyska), hl, sirka);
        for (const KartaSeznamu &k : karty) {
            Radek &radek = out.pridej(9);
            const double x = v.cislo ? 24 : 0;
            if (v.cislo)
                radek.stred(0, 20, QString::number(k.cislo)).na(3);
            // The first name 20 units beyond the surname's end (about 2 mm a character).
            const double konec = x + k.prijmeni.size() * 2.0;
            // With numbers on, "Novák" starts at 24 and is taken to end at 24 + 5 * 2 = 34; the
            // first name is then placed from 34 on. The distance thus follows the length of the
            // surname and not a fixed column.
            radek.text(x, konec - x + 1, k.prijmeni).na(3);
            radek.text(konec + 20 / report::kPxPerMm, 40, k.jmeno).na(3);
            radek.cara(8, 0);
            radek.text(120, 70, QString(40, QLatin1Char('.'))).na(3);
        }
        break;
    }
    case Seznam::OsobniData:
        // Five text rows per employee, name and address on the left, birth data and employment on
        // the right, then a row 3 high with the dividing rule.
        for (const KartaSeznamu &k : karty) {
            QString j = jmeno(k);
            if (!k.titul.trimmed().isEmpty())
                j += QStringLiteral(",  ") + k.titul;
            out.pridej().text(0, 40, QStringLiteral("číslo pracovníka:")).text(40, 30, QString::number(k.cislo), true);
            out.pridej().text(0, 110, j, true).text(110, 40, QStringLiteral("datum narození:")).text(150, 40, k.narozen);
            out.pridej().text(0, 110, k.ulice).text(110, 40, QStringLiteral("rodné číslo:")).text(150, 40, k.rc);
            out.pridej().text(0, 110, k.bydliste).text(110, 80, QStringLiteral("pracovní poměr trval \"OD\" - \"DO\""));
            out.pridej().text(0, 110, k.psc).text(110, 80, k.pomer_od + QStringLiteral(" - ") + k.pomer_do);
            out.pridej(3).cara(1.5);
        }
        out.pridej(8).stred(0, sirka, QStringLiteral("<<<  konec tisku  >>>")).na(2);
        break;
    case Seznam::Sazby: {
        Radek hl;
        hl.vyska = 11;
        hl.stred(0, 20, QStringLiteral("číslo")).stred(0, 20, QStringLiteral("pracovníka")).na(5);
        hl.text(24, 100, QStringLiteral("p ř í j m e n í   -   j m é n o")).na(5);
        hl.vpravo(130, 60, QStringLiteral("sazba za osobní třídu")).na(5);
        hl.cara(10.5);
        do_pasu(r->columnHeader(hl.vyska), hl, sirka);
        for (const KartaSeznamu &k : karty)
            if (v.cislo && !nula(k.sazba_ot))
                out.pridej()
                    .stred(0, 20, QString::number(k.cislo))
                    .text(24, 100, jmeno(k))
                    .vpravo(130, 60, framework::cislo_na_text(0, 2, k.sazba_ot));
        out.pridej(8).stred(0, sirka, QStringLiteral("<<<  konec tisku  >>>")).na(2);
        break;
    }
    }
    radky_do_reportu(*r, std::move(out.radky));
    return r;
}

// --- Credit sheet ---------------------------------------------------------------------------------

std::unique_ptr<report::Report> tisk_zapoctoveho_listu(const ZapoctovyList &l, const framework::FiremniUdaje &firma)
{
    // A fixed form in three parts. The texts arrive ready in `l`; here they are only placed, and
    // the flags choose between the affirmative and the negative sentence.
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm102"));
    r->setTitle(QStringLiteral("Zápočtový list"));
    const double sirka = r->page().printableWidth();
    const PracovnikZapoctu &p = l.pracovnik;
    Radky out;
    out.pridej(10).stred(0, sirka, QStringLiteral("ZÁPOČTOVÝ  LIST"), true).velky(16);
    out.pridej().text(0, 120, firma.Adr1, true);
    out.pridej().text(0, 120, firma.Adr2);
    out.pridej(8).text(0, 120, firma.Adr3);
    out.pridej().text(0, 50, QStringLiteral("Příjmení, jméno, titul:")).text(50, 140, p.jmeno, true);
    out.pridej().text(0, 50, QStringLiteral("narozen:")).text(50, 40, p.narozen).text(100, 30, QStringLiteral("rodné číslo:")).text(130, 60, p.rc);
    // Keeps the parts that hold at least one non-blank character, so a missing street or town
    // leaves no stray comma.
    const QStringList bydliste = QStringList{p.ulice, p.bydliste}.filter(QRegularExpression(QStringLiteral("\\S")));
    out.pridej().text(0, 50, QStringLiteral("bydliště:")).text(50, 140, bydliste.join(QStringLiteral(", ")));
    out.pridej(8).text(0, 50, QStringLiteral("P S Č :")).text(50, 40, p.psc);

    out.pridej(7).text(0, sirka, QStringLiteral("I.  Potvrzení o délce zaměstnání a o zápočtu dob zaměstnání pro účely nemocenského pojištění"),
                       true);
    out.pridej().text(0, sirka, QStringLiteral("V naší organizaci byl(a) zaměstnán(a) od   ") + p.od + QStringLiteral("   do   ") + p.do_ +
                                    QStringLiteral(" ."));
    out.pridej().text(0, 50, QStringLiteral("Další sdělení organizace:")).text(50, 140, l.sdeleni[0]);
    out.pridej().text(50, 140, l.sdeleni[1]);
    out.pridej().text(0, sirka, QStringLiteral("Důvod skončení pracovního poměru:   ") + l.duvod);
    out.pridej(8).text(0, sirka, l.zmenenaSchopnost ? QStringLiteral("Pracovník má změněnou pracovní schopnost.")
                                                    : QStringLiteral("Pracovník nemá změněnou pracovní schopnost."));

    out.pridej(7).text(0, sirka, QStringLiteral("II.  Údaje pro zápočet předchozích dob pracovních neschopností"), true);
    const double w = sirka / 3;
    Radek &hl = out.pridej();
    // The heading and the entries are spaced with blanks, so both use the fixed-pitch font to stay
    // under each other.
    for (int c = 0; c < 3; ++c)
        hl.text(c * w, w, QStringLiteral(" rok    od - do   kal.dny")).pevne();
    std::array<QStringList, 3> sloupce;
    // The entries are dealt out across the row: seven of them give columns of 3, 2 and 2.
    for (int i = 0; i < l.neschopnosti.size(); ++i)
        sloupce[size_t(i % 3)] << l.neschopnosti[i];
    // Dealt out this way, the first column is never shorter than the others, so its length is the
    // number of rows; the test inside covers the places left empty in the last one.
    for (int i = 0; i < sloupce[0].size(); ++i) {
        Radek &radek = out.pridej(4.5);
        for (int c = 0; c < 3; ++c)
            if (i < sloupce[size_t(c)].size())
                radek.text(c * w, w, sloupce[size_t(c)][i]).pevne();
    }
    out.pridej().text(0, sirka, l.poznamkyNemoci[0]);
    out.pridej(8).text(0, sirka, l.poznamkyNemoci[1]);

    out.pridej(7).text(0, sirka, QStringLiteral("III.  Srážky ze mzdy"), true);
    out.pridej().text(0, sirka, QStringLiteral("Poslední zdravotní pojisťovna:  ") + p.pojistovna);
    out.pridej()
        .text(0, 80, l.duchod ? QStringLiteral("1. Dle prohlášení pobírá důchod") : QStringLiteral("1. Dle prohlášení nepobírá důchod"))
        .text(80, 60, l.duchodText)
        .text(140, 25, QStringLiteral("měsíčně Kč"))
        .vpravo(165, 25, l.duchodCastka);
    out.pridej().text(0, sirka, l.pojisteni ? QStringLiteral("2. Pracovník má sjednáno pojištění:")
                                            : QStringLiteral("2. Pracovník nemá sjednáno pojištění:"));
    for (int i = 0; i < 2; ++i)
        out.pridej().text(10, 80, l.smlouvy[size_t(i)]).text(140, 25, QStringLiteral("měsíčně Kč")).vpravo(165, 25, l.smlouvyCastky[size_t(i)]);
    // A blank name leaves a gap of 25 blanks in the sentence; a filled one gets three blanks on
    // either side.
    const auto ramec = [](const QString &t) { return t.trimmed().isEmpty() ? QString(25, QLatin1Char(' ')) : QStringLiteral("   ") + t + QStringLiteral("   "); };
    out.pridej().text(10, sirka - 10, QStringLiteral("u   ") + ramec(l.pojistovnaU) + QStringLiteral("v") + ramec(l.misto) +
                                          QStringLiteral("naposledy sraženo za měsíc   ") + l.naposledy);
    out.pridej().text(0, sirka, l.sporeni ? QStringLiteral("3. Je účastníkem podnikového spoření.")
                                          : QStringLiteral("3. Není účastníkem podnikového spoření."));
    out.pridej().text(0, sirka, QStringLiteral("4.   ") + l.bod4);
    out.pridej(8).text(0, sirka, QStringLiteral("5.   ") + l.bod5);
    out.pridej().text(0, 70, QStringLiteral("Průměrný hrubý měsíční příjem:")).vpravo(70, 25, l.prumerHruby).text(97, 10, QStringLiteral("Kč"));
    out.pridej(10).text(0, 70, QStringLiteral("Průměrný čistý měsíční příjem:")).vpravo(70, 25, l.prumerCisty).text(97, 10, QStringLiteral("Kč"));
    out.pridej(20).text(0, 80, QStringLiteral("Jiné údaje - poznámky:"));
    out.pridej(10).text(110, 80, QStringLiteral("Razítko organizace a podpis"));
    radky_do_reportu(*r, std::move(out.radky));
    // The closing advice and the receipt line stand in the summary band and are placed by
    // coordinates instead of rows: the last text starts at 14 and is 5 high, so it ends at 19 of
    // the 22.
    report::Band &pata = r->summary(22);
    pata.text(0, 0, sirka, 5, QStringLiteral("Onemocníte-li v ochranné době, je třeba k potvrzení o pracovní neschopnosti přiložit "
                                             "originál tohoto Potvrzení o zaměstnání (Zápočtový list)"))
        .underline()
        .sized(7);
    pata.text(0, 5, sirka, 5, QStringLiteral("k jeho doplnění, jinak Vám nemohou být dávky nemocenského pojištění vyplaceny."))
        .underline()
        .sized(7);
    pata.text(110, 14, 80, 5, QStringLiteral("Převzal dne a podpis"));
    return r;
}

} // namespace payroll::tisky
