/*
 * Collects a month's livestock movements from the group table Zvi_hrom and the animal table
 * Zvi_pol, and prepares them for printing. seznam_dokladu writes group movements, entries and
 * retirements straight into a work table, but gathers gains in SeznamPrirustku first, because many
 * animals can share one document; it then reads everything back sorted. texty_radku turns such a
 * row into column texts. doklady_mesice scans the same two tables for document numbers only, which
 * rozsahy_dokladu shortens to runs. Both scans can be stopped by the caller before any row.
 */
#include "livestock/stable/document_list.h"

#include "framework/base/numbers.h"
#include "livestock/data/dates.h"
#include "livestock/data/month_states.h"
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace livestock::stajove {

// Equal bounds pass, since they select a single document.
QString chyba_rozsahu_dokladu(int od, int do_)
{
    return do_ < od ? QStringLiteral("Nestandardní zadání intervalu pro čísla dokladů.") : QString();
}

QString omezeni_dokladu(int od, int do_)
{
    // The bounds are compared by value, so typing 0 and 99999999 by hand also counts as no
    // restriction.
    if (od != kDokladOd || do_ != kDokladDo)
        return QStringLiteral("omezeni: doklad %1 až %2").arg(od).arg(do_);
    return QStringLiteral("bez omezeni");
}

// For kind 1 the row's value is returned undivided. Otherwise 600 for 40 kg gives 15, and a
// retirement of -900 for -45 kg gives 20, because the weight is tested by its absolute value. A
// weight of 0.001 kg or less gives 0 and avoids the division.
double cena_radku(int jakaCena, double kcs, double kg)
{
    if (jakaCena == 1)
        return kcs;
    return std::abs(kg) > 0.001 ? kcs / kg : 0;
}

QStringList rozsahy_dokladu(std::vector<int> doklady)
{
    std::sort(doklady.begin(), doklady.end());
    // A repeated number would fail the test for i + 1 below and cut a run in two, so duplicates go
    // first; unique needs the sorted order to find them.
    doklady.erase(std::unique(doklady.begin(), doklady.end()), doklady.end());
    QStringList r;
    const auto zapis = [&r](int a, int i) { r << (a == i ? QString::number(a) : QStringLiteral("%1-%2").arg(a).arg(i)); };
    for (size_t k = 0; k < doklady.size();) {
        const int a = doklady[k];
        int i = a;
        // The condition itself moves k on and leaves it at the first number outside the run. With
        // 5, 6, 7, 9 the run starting at 5 grows to 7 and stops with k at the 9, where the outer
        // loop goes on.
        while (++k < doklady.size() && doklady[k] == i + 1)
            ++i;
        zapis(a, i);
    }
    return r;
}

// Zero padding makes the text order of the keys equal their numeric order: document 5, category
// 110, stable 1 give "0000000511001". This holds as long as the numbers are not negative and fit
// their widths of 8, 3 and 2 digits.
QString SeznamPrirustku::klic(int doklad, int kategorie, int staj)
{
    return QStringLiteral("%1%2%3")
        .arg(doklad, 8, 10, QLatin1Char('0'))
        .arg(kategorie, 3, 10, QLatin1Char('0'))
        .arg(staj, 2, 10, QLatin1Char('0'));
}

// The first call for a key creates a row of zeros and later calls add to it, so two animals with
// gains of 20 and 30 kg under the same key end as one row of 50 kg.
void SeznamPrirustku::pridej(int doklad, int kategorie, int staj, double kg, double kc)
{
    Radek &r = m_radky[klic(doklad, kategorie, staj)];
    r.doklad = doklad;
    r.kategorie = kategorie;
    r.staj = staj;
    r.kg += kg;
    r.kc += kc;
}

std::vector<SeznamPrirustku::Radek> SeznamPrirustku::radky() const
{
    std::vector<Radek> r;
    for (const auto &[k, v] : m_radky)
        r.push_back(v);
    return r;
}

// Zero quantities print as dots. A field left empty in the work table reads as 0, so a gains row,
// which has neither pieces nor an inventory number, shows ".." in both columns.
TextyRadku texty_radku(const db::Record &radek, const Ciselniky &c)
{
    const auto cislo = [&radek](const char *pole) { return radek.value(QString::fromLatin1(pole)).toDouble(); };
    // An amount of 15 becomes "15,00" padded on the left to 8 characters; a longer one is not cut.
    const auto castka = [](double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(8); };
    TextyRadku t;
    const int kategorie = int(cislo("Kategorie")), pohyb = int(cislo("Pohyb"));
    const double kusy = cislo("Kusy"), kg = cislo("Kg"), kcs = cislo("Kcs"), inv = cislo("Inv_cislo");
    t.doklad = QString::number(qint64(cislo("Doklad")));
    t.datum = datum_na_text(QStringLiteral("..."), radek.value(QStringLiteral("Datum")).toDate());
    t.kategorie = QString::number(kategorie);
    t.staj = QString::number(int(cislo("Staj")));
    t.pohyb = QString::number(pohyb) + QStringLiteral("  ") + c.pohyb_slovy(pohyb);
    t.kusy = kusy == 0 ? QStringLiteral("..") : QString::number(qint64(kusy));
    // The weight is rounded before the test for zero, so 0.4 kg prints as "..." and not as 0. The
    // price below still uses the unrounded weight.
    const double kgCele = std::nearbyint(kg);
    t.kg = kgCele == 0 ? QStringLiteral("...") : QString::number(qint64(kgCele));
    const double cena = cena_radku(c.Jaka_je_cena(kategorie), kcs, kg);
    t.cena = std::abs(cena) <= 0.001 ? QStringLiteral("..") : castka(cena);
    t.celkem = castka(kcs);
    t.inv = inv == 0 ? QStringLiteral("..") : QString::number(qint64(inv));
    t.text = radek.value(QStringLiteral("text")).toString();
    return t;
}

namespace {
// An empty Preruseni counts as "go on", so callers that need no progress can leave it out.
bool zastav(const Preruseni &p, int radek, int pocet)
{
    return p && p(radek, pocet);
}

int pocet(db::Database &z, const char *tabulka)
{
    return z.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabulka)).toInt();
}

// Starts with a comma because it is appended to the column list from sloupceZvirete().
const QString kSloupcePolozek = QStringLiteral(", Doklad_zar, Datum_zarazeni, Pohyb_zar, Text_zar, Doklad_vyr, "
                                               "Datum_vyrazeni, Pohyb_vyr, Text_vyr FROM Zvi_pol ORDER BY Pocitadlo");
} // namespace

// An empty list means that the month has no matching movement, while nullopt means that the caller
// stopped the run. On either way out the local work table is destroyed with its rows.
std::optional<std::vector<db::Record>> seznam_dokladu(db::Database &zvirata, const ParametrySeznamu &p,
                                                      const Preruseni &preruseni)
{
    using namespace db;
    const int M = p.mesic;
    const auto vRozsahu = [&p](int d) { return p.dokladOd <= d && d <= p.dokladDo; };
    sestavy::PracovniTabulka tabulka(zvirata, QStringLiteral("Do"),
                                     {integer("Doklad"), date("Datum"), smallint("Kategorie"), smallint("Staj"),
                                      smallint("Pohyb"), alpha("text", 30), amount("Inv_cislo"), integer("Kusy"),
                                      amount("Kg"), amount("Kcs")},
                                     {QStringLiteral("Doklad"), QStringLiteral("Datum"), QStringLiteral("Kategorie"),
                                      QStringLiteral("Staj")});

    // Counted before the scan so that the callback can show each row number against a fixed total.
    const int hromadnych = pocet(zvirata, "Zvi_hrom");
    Query h(zvirata, QStringLiteral("SELECT mesic_zuctovani, Doklad, Datum_pohybu, Kategorie, Staj, Pohyb, Text, Ksp, "
                                    "Kgp, Kcsp FROM Zvi_hrom ORDER BY Pocitadlo"));
    for (int n = 1; h.next(); ++n) {
        if (zastav(preruseni, n, hromadnych))
            return std::nullopt;
        // Filtering here and not in the SQL lets the callback count every row of the table,
        // including those skipped.
        if (h.value(0).toInt() != M || !vRozsahu(h.value(1).toInt()))
            continue;
        tabulka.pridej({{QStringLiteral("Doklad"), h.value(1)}, {QStringLiteral("Datum"), h.value(2).toDate()},
                        {QStringLiteral("Kategorie"), h.value(3)}, {QStringLiteral("Staj"), h.value(4)},
                        {QStringLiteral("Pohyb"), h.value(5)}, {QStringLiteral("text"), h.value(6)},
                        {QStringLiteral("Kusy"), h.value(7)}, {QStringLiteral("Kg"), h.value(8)},
                        {QStringLiteral("Kcs"), h.value(9)}});
    }

    SeznamPrirustku prirustky;
    const int polozek = pocet(zvirata, "Zvi_pol");
    Query q(zvirata, QStringLiteral("SELECT ") + sloupceZvirete() + kSloupcePolozek);
    for (int n = 1; q.next(); ++n) {
        if (zastav(preruseni, n, polozek))
            return std::nullopt;
        const SloupceZvirete z = nactiSloupce(q);
        const int dZar = q.value(QStringLiteral("Doklad_zar")).toInt();
        // An entry carries the animal's opening weight and value as one piece. Entry and
        // retirement are tested separately, so an animal that came and went in the same month
        // yields two rows.
        if (z.mesic_zuctovani_zar == M && vRozsahu(dZar))
            tabulka.pridej({{QStringLiteral("Doklad"), dZar},
                            {QStringLiteral("Datum"), q.value(QStringLiteral("Datum_zarazeni")).toDate()},
                            {QStringLiteral("Kategorie"), z.Kategorie}, {QStringLiteral("Staj"), z.Staj},
                            {QStringLiteral("Pohyb"), q.value(QStringLiteral("Pohyb_zar"))},
                            {QStringLiteral("text"), q.value(QStringLiteral("Text_zar"))},
                            {QStringLiteral("Inv_cislo"), z.Inv_cislo}, {QStringLiteral("Kusy"), 1},
                            {QStringLiteral("Kg"), z.kg_0}, {QStringLiteral("Kcs"), z.kcs_0 + z.koruny_0}});
        const int dVyr = q.value(QStringLiteral("Doklad_vyr")).toInt();
        if (z.mesic_zuctovani_vyr == M && vRozsahu(dVyr)) {
            // The animal leaves with its value summed up to this month, and the row is written
            // with minus signs to balance what came in.
            const HodnotyZvirete v = Sumarizuj_udaje(z, M);
            tabulka.pridej({{QStringLiteral("Doklad"), dVyr},
                            {QStringLiteral("Datum"), q.value(QStringLiteral("Datum_vyrazeni")).toDate()},
                            {QStringLiteral("Kategorie"), z.Kategorie}, {QStringLiteral("Staj"), z.Staj},
                            {QStringLiteral("Pohyb"), q.value(QStringLiteral("Pohyb_vyr"))},
                            {QStringLiteral("text"), q.value(QStringLiteral("Text_vyr"))},
                            {QStringLiteral("Inv_cislo"), z.Inv_cislo}, {QStringLiteral("Kusy"), -1},
                            {QStringLiteral("Kg"), -v.kg}, {QStringLiteral("Kcs"), -(v.Kcs_neHim + v.Kcs_Him)}});
        }
        // The monthly arrays are read only for months 1 to 12; with any other month no gains are
        // collected. Rounding each part matters: 10.4 and 0.4 kg give 10 + 0 = 10, whereas their
        // sum would round to 11.
        if (M >= 1 && M <= 12) {
            // Gain and its correction are whole kilograms each before they are added.
            const double g = std::nearbyint(z.kg[size_t(M)]) + std::nearbyint(z.kg_kor[size_t(M)]);
            const double v = z.koruny[size_t(M)] + z.koruny_kor[size_t(M)];
            if (g != 0 || std::abs(v) >= 0.001)
                prirustky.pridej(z.doklad[size_t(M)], z.Kategorie, z.Staj, g, v);
        }
    }

    // The gains are summed without a date of their own, so their rows are dated with the last day
    // of the month.
    const QDate konec = sestavy::konec_mesice(M, p.rok);
    for (const SeznamPrirustku::Radek &r : prirustky.radky()) {
        // Tested after summing, so gains that cancel out within a document, category and stable,
        // such as 5 and -5 kg, leave no row.
        if (!vRozsahu(r.doklad) || (std::abs(r.kg) <= 0.001 && std::abs(r.kc) <= 0.001))
            continue;
        tabulka.pridej({{QStringLiteral("Doklad"), r.doklad}, {QStringLiteral("Datum"), konec},
                        {QStringLiteral("Kategorie"), r.kategorie}, {QStringLiteral("Staj"), r.staj},
                        {QStringLiteral("Pohyb"), p.pohybPrirustku}, {QStringLiteral("Kg"), r.kg},
                        {QStringLiteral("Kcs"), r.kc}});
    }
    // The rows are copied into the result before the work table goes out of scope.
    return tabulka.radky();
}

// The set sorts the numbers and removes duplicates while rows from both tables come in. No
// document range applies here.
std::optional<std::vector<int>> doklady_mesice(db::Database &zvirata, int mesic, const Preruseni &preruseni)
{
    std::set<int> doklady;
    const int hromadnych = pocet(zvirata, "Zvi_hrom");
    db::Query h(zvirata, QStringLiteral("SELECT mesic_zuctovani, Doklad FROM Zvi_hrom ORDER BY Pocitadlo"));
    for (int n = 1; h.next(); ++n) {
        if (zastav(preruseni, n, hromadnych))
            return std::nullopt;
        if (h.value(0).toInt() == mesic)
            doklady.insert(h.value(1).toInt());
    }
    const int polozek = pocet(zvirata, "Zvi_pol");
    // The column name depends on the month. Outside 1 to 12 a constant 0 takes its place, so the
    // query keeps its five columns and the gain test below adds nothing.
    const QString doklad = mesic >= 1 && mesic <= 12 ? QStringLiteral("Doklad_%1").arg(mesic) : QStringLiteral("0");
    db::Query q(zvirata, QStringLiteral("SELECT mesic_zuctovani_zar, Doklad_zar, mesic_zuctovani_vyr, Doklad_vyr, ") +
                             doklad + QStringLiteral(" FROM Zvi_pol ORDER BY Pocitadlo"));
    for (int n = 1; q.next(); ++n) {
        if (zastav(preruseni, n, polozek))
            return std::nullopt;
        if (q.value(0).toInt() == mesic)
            doklady.insert(q.value(1).toInt());
        if (q.value(2).toInt() == mesic)
            doklady.insert(q.value(3).toInt());
        // A 0 here means that the month has no gain document. Any other number is taken without
        // looking at the size of the gain.
        if (q.value(4).toInt() != 0)
            doklady.insert(q.value(4).toInt());
    }
    return std::vector<int>(doklady.begin(), doklady.end());
}

} // namespace livestock::stajove
