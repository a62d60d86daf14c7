/*
 * Turns the user's choice of months and items into a payslip extract. Each item text ends in a
 * three-character mark and yields a code: the column number, or 1000 plus the module for modules
 * 51 to 55. proved_kontrolu_zadani checks the choice and lays the codes or months out in slots,
 * followed by the total; nacti_vypis then sums the rows into those slots. The heading functions
 * read the same codes, so the coding must stay the same throughout.
 */
#include "payroll/prints/payslip_columns.h"

#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "payroll/prints/month_union.h"
#include "payroll/tables/month_tables.h"

#include <cmath>

namespace payroll::tisky {

namespace {

const QString kAno = QStringLiteral("ANO");
// The leading blank makes it as long as "ANO"; the functions below cut exactly three characters to
// replace the mark.
const QString kNe = QStringLiteral(" NE");
const QString kTitul = QStringLiteral("VÝPIS  Z  VÝPLATNÍ  LISTINY  -  ");

bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

QString nazev_radku(int modul, bool kratce)
{
    static const char *const dlouhe[5] = {"dny odpracované", "dny neodpracované", "hodiny odpracované",
                                          "hodiny neodpracované", "hodiny vedlejší pracovní poměr"};
    static const char *const kratke[5] = {"dny odprac.", "dny neodprac.", "hodiny odprac.", "hodiny neodprac.",
                                          "hodiny vedl.poměr"};
    if (modul < 51 || modul > 55)
        return {};
    return QString::fromUtf8((kratce ? kratke : dlouhe)[modul - 51]);
}

} // namespace

bool je_vybrana(const QString &polozka)
{
    return polozka.endsWith(kAno);
}

// Swaps the last three characters between "ANO" and the given text. That text must also be three
// characters long, or the next switch would cut the item in the wrong place.
QString prepni_polozku(const QString &polozka, const QString &ne)
{
    return polozka.left(polozka.size() - 3) + (je_vybrana(polozka) ? ne : kAno);
}

QString zrus_vyber(const QString &polozka)
{
    return polozka.left(polozka.size() - 3) + kNe;
}

// An item beginning with "52" gives 1052. Otherwise the fifth and sixth characters are the code,
// so "07" there gives 7, and a text that is no number gives 0.
int kod_polozky(const QString &polozka)
{
    const int modul = polozka.left(2).toInt();
    if (modul >= 51 && modul <= 55)
        return 1000 + modul;
    return polozka.mid(4, 2).trimmed().toInt();
}

std::array<bool, 3> viditelna_tlacitka(int mesicu, int polozek)
{
    // One month with one item shows the first two buttons; one month with three items only the
    // first; three months with one item only the second; two of both only the third.
    return {mesicu == 1 && polozek >= 1, mesicu >= 1 && polozek == 1, mesicu >= 2 && polozek >= 2};
}

QList<int> ZadaniVypisu::kody() const
{
    QList<int> k;
    for (const QString &p : polozky)
        if (je_vybrana(p))
            k << kod_polozky(p);
    return k;
}

QList<int> ZadaniVypisu::zaskrtnute() const
{
    QList<int> m;
    // Index 0 stands for January, hence the shift by one.
    for (int i = 0; i < 12; ++i)
        if (mesice[size_t(i)])
            m << i + 1;
    return m;
}

// Returns the slots for nacti_vypis, or a message when the choice cannot be printed. At most
// twelve slots are filled, which leaves room for the total after them.
io::Result<Sloty> proved_kontrolu_zadani(const ZadaniVypisu &z, const std::function<bool(int)> &existuje)
{
    Sloty s;
    s.fill(SlotPrazdny);
    const QList<int> kody = z.kody();
    const QList<int> mesice = z.zaskrtnute();
    QList<int> plnit;
    switch (z.rozvrh) {
    case Rozvrh::MesicSloupce:
        if (kody.size() > 12)
            return io::Result<Sloty>::failure(QStringLiteral("Je možné tisknout maximálně 12 sloupců."));
        // Just the first ticked month is tested, as this layout reads no other.
        if (!mesice.isEmpty() && !existuje(mesice.first()))
            return io::Result<Sloty>::failure(
                QStringLiteral("Soubor \"LISTIN%1.DB\" nebyl nalezen.").arg(framework::ZeroPad(mesice.first(), 2)));
        plnit = kody;
        break;
    case Rozvrh::MesiceSloupec:
        if (kody.size() > 1)
            return io::Result<Sloty>::failure(QStringLiteral("Je možné tisknout jen jeden sloupec."));
        // Months without a table get no column, so the remaining ones move together: 1, 2 and 4
        // fill slots 0 to 2 when March is missing.
        for (int m : mesice)
            if (existuje(m))
                plnit << m;
        break;
    case Rozvrh::MesiceSloupce:
        if (kody.size() >= 13)
            return io::Result<Sloty>::failure(QStringLiteral("Je možné tisknout maximálně 12 sloupců."));
        plnit = kody;
        break;
    }
    int i = 0;
    for (int k : plnit)
        s[size_t(i++)] = k;
    // The total comes right after the last filled slot, not at a fixed place; the slots behind it
    // stay SlotPrazdny.
    s[size_t(i)] = SlotCelkem;
    return s;
}

QString Nadpis_sestavy(int kod, const std::function<QString(int)> &nazev)
{
    if (kod >= 1 && kod <= 99)
        return nazev(kod);
    // Code 1052 becomes 52 and gives the long row name; a code outside 1051 to 1055 gets the
    // fallback text.
    const QString r = nazev_radku(kod - 1000, false);
    return r.isEmpty() ? QStringLiteral("neznámý slopupec") : r;
}

QString nadpis_slotu(int kod, const std::function<QString(int)> &nazev)
{
    if (kod == SlotCelkem)
        return QStringLiteral("CELKOVÝ SOUČET");
    if (kod >= 1 && kod <= 99)
        return nazev(kod);
    return nazev_radku(kod - 1000, true);
}

QString nadpis_mesice(int kod, int rok)
{
    if (kod == SlotCelkem)
        return QStringLiteral("CELKEM");
    if (kod >= 1 && kod <= 12)
        return framework::nazev_mesice(kod, rok);
    return {};
}

// Splits at the first blank, which stays with the upper part: "daň z příjmu" gives "daň " and "z
// příjmu". A single word goes to the lower line.
std::pair<QString, QString> dva_radky(const QString &nadpis)
{
    const int mezera = nadpis.indexOf(QLatin1Char(' '));
    if (mezera < 0)
        return {QString(), nadpis};
    return {nadpis.left(mezera + 1), nadpis.mid(mezera + 1)};
}

QString titul_vypisu(const ZadaniVypisu &z, int rok, const std::function<QString(int)> &nazev)
{
    const QList<int> mesice = z.zaskrtnute();
    switch (z.rozvrh) {
    case Rozvrh::MesicSloupce:
        return kTitul + framework::nazev_mesice(mesice.value(0, 1), rok);
    case Rozvrh::MesiceSloupec:
        return kTitul + Nadpis_sestavy(z.kody().value(0, 0), nazev);
    case Rozvrh::MesiceSloupce:
        break;
    }
    // Lists the ticked months after the text, so January and March add " 01 03".
    QString t = kTitul + QStringLiteral("sumář za období");
    for (int m : mesice)
        t += QLatin1Char(' ') + framework::ZeroPad(m, 2);
    return t;
}

int sirka_vypisu(int sloupcu)
{
    static const int sirky[] = {227, 248, 269, 290, 311, 332, 353, 380};
    // Five columns give 227 and twelve give 380; a count outside 5 to 12 falls back to 210.
    return sloupcu >= 5 && sloupcu <= 12 ? sirky[sloupcu - 5] : 210;
}

bool RadekVypisu::nenulovy() const
{
    for (double v : sumy)
        if (!nula(v))
            return true;
    return false;
}

// Reads the chosen months in one query and sums the amounts per employee and slot. The slots must
// come from the same choice, since rows are matched to them by code.
Vypis nacti_vypis(db::Database &mzdy, const ZadaniVypisu &z, const Sloty &sloty)
{
    Vypis v;
    v.sloty = sloty;
    const bool mesicni = z.rozvrh == Rozvrh::MesiceSloupec;
    QList<int> mesice = z.zaskrtnute();
    // Of several ticked months only the first is read in this layout, the one the check tested and
    // the title names.
    if (z.rozvrh == Rozvrh::MesicSloupce)
        mesice = mesice.mid(0, 1);
    const int kod = z.kody().value(0, 0);

    QString podminka;
    if (!mesicni)
        podminka = QStringLiteral("(((modul>=1) and (modul<=14)) or ((modul>=51) and (modul<=55)))");
    else if (kod >= 1000)
        podminka = QStringLiteral("(modul=:modul)");
    else
        podminka = QStringLiteral("((modul>=1) and (modul<=14) and (sloupec=:sloupec))");
    // The mask's text is put straight after the module condition, so it must be empty or bring its
    // own "and".
    const Podminka mk = maska(z.meze);
    QStringList casti;
    for (int m : mesice)
        if (mzdy.tableExists(listina(m)))
            casti << QStringLiteral("select Cislo_pracovnika, Mesic, Prijmeni, Jmeno, Modul, Sloupec, Hodnota, Pocitadlo "
                                    "from %1 where ((cislo_pracovnika>=:od) and (cislo_pracovnika<=:do) and %2%3)")
                         .arg(listina(m), podminka, mk.sql);
    if (casti.isEmpty())
        return v;
    const QString razeni = z.trideni == Trideni::Abecedne
                               ? QStringLiteral(" order by Prijmeni, Jmeno, Cislo_pracovnika, Mesic, Pocitadlo")
                               : QStringLiteral(" order by Cislo_pracovnika, Mesic, Pocitadlo");
    // The ordering stands after the last part and applies to the whole union, which is why Mesic
    // and Pocitadlo are selected too. The placeholders repeat in each part under the same names
    // and are bound once.
    db::Query q(mzdy, casti.join(QStringLiteral(" union all ")) + razeni);
    q.bindAll(mk.params);
    q.bind(QStringLiteral("od"), z.meze.cislo_od);
    q.bind(QStringLiteral("do"), z.meze.cislo_do);
    if (mesicni)
        q.bind(kod >= 1000 ? QStringLiteral("modul") : QStringLiteral("sloupec"), kod >= 1000 ? kod - 1000 : kod);

    // Finds the first slot holding the code, or -1. A code chosen twice would therefore fill only
    // its first column.
    const auto slot = [&](int k) {
        for (int i = 0; i < 13; ++i)
            if (sloty[size_t(i)] == k)
                return i;
        return -1;
    };
    const int celkem = slot(SlotCelkem);
    const auto pridej = [&](RadekVypisu &r, int i, double h) {
        if (i < 0)
            return;
        r.sumy[size_t(i)] += h;
        v.celkem[size_t(i)] += h;
    };
    while (q.next()) {
        const int cislo = int(q.integer(0));
        // Only the last entry is compared, so the query's order decides the grouping. The entry is
        // made before the row is matched to a slot, so an employee can stay with zeros throughout;
        // nenulovy tells these apart.
        if (v.pracovnici.empty() || v.pracovnici.back().cislo != cislo)
            v.pracovnici.push_back(RadekVypisu{cislo, q.text(2), q.text(3), {}});
        RadekVypisu &r = v.pracovnici.back();
        const int modul = int(q.integer(4));
        const double h = q.number(6);
        if (mesicni) {
            // With months as columns the row's month picks the slot, and the total adds up the
            // single chosen item.
            const int i = slot(int(q.integer(1)));
            if (i >= 0) {
                pridej(r, i, h);
                pridej(r, celkem, h);
            }
        } else if (modul >= 51) {
            // Days and hours go to their own column and stay out of the total, which adds only the
            // items of modules 1 to 14.
            pridej(r, slot(1000 + modul), h);
        } else {
            const int i = slot(int(q.integer(5)));
            // A column that was not chosen is left out of the total as well, so the total equals
            // the sum of the printed amounts.
            if (i >= 0) {
                pridej(r, i, h);
                pridej(r, celkem, h);
            }
        }
    }
    return v;
}

} // namespace payroll::tisky
