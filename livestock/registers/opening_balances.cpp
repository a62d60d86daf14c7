/*
 * Checks the opening states of animals, computes their price and depreciation, and inserts them as
 * one group row in Zvi_hrom or as one Zvi_pol row per animal. Both checks run spolecneKontroly and
 * then their own tests, returning the first failure with the field to focus. The group writer
 * relies on its caller having checked the input; the item writer checks again, because it indexes
 * the number list by animal. Both insert inside one transaction and turn an exception thrown there
 * into a failed Status.
 */
#include "livestock/registers/opening_balances.h"

#include "assets/odpisy/odpisy.h"
#include "framework/base/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace livestock {

namespace {

double cislo(const QString &t)
{
    return framework::na_realne_cislo(t.trimmed());
}

bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

// Checks 1 to 8 shared by both windows; `polozkove` chooses which kind of records is refused.
ChybaPole spolecneKontroly(const ZadaniPocatku &z, const Ciselniky &c, bool polozkove)
{
    const QString n = z.kategorie.trimmed();
    if (n.isEmpty())
        return {QStringLiteral("Nezadali jste kategorii."), pKategorie};
    const int kat = n.toInt();
    if (!c.Kategorie_existuje(kat))
        return {QStringLiteral("Kategorie číslo ") + z.kategorie + QStringLiteral(" neexistuje."), pKategorie};
    // Whole hundreds are group headings, not categories that hold animals: 300 is refused, 301
    // goes on.
    if (kat % 100 == 0)
        return {QStringLiteral("Zadali jste skupinu zvířat - nepřípustné."), pKategorie};
    // Kind 1 is refused in the item window, kinds 2 and 3 in the group window. Another value
    // passes both tests.
    const int evidence = c.Jaka_je_evidence(kat);
    if (!polozkove && (evidence == 2 || evidence == 3))
        return {QStringLiteral("Kategorie ") + z.kategorie + QStringLiteral(" se sleduje položkově."), pKategorie};
    if (polozkove && evidence == 1)
        return {QStringLiteral("Kategorie ") + z.kategorie + QStringLiteral(" se sleduje hromadně."), pKategorie};
    if (prazdne(z.staj))
        return {QStringLiteral("Nezadali jste stáj."), pStaj};
    if (!c.Staj_existuje(z.staj.trimmed().toInt()))
        return {QStringLiteral("Stáj číslo ") + z.staj + QStringLiteral(" neexistuje."), pStaj};
    if (prazdne(z.kusy))
        return {QStringLiteral("Nezadali jste kusy."), pKusy};
    // Price kind 1 is per piece, so kilograms must stay empty. With other kinds the price is per
    // kilogram and the weight is required, as mnozstviPocatku divides by it.
    const bool zaKus = c.Jaka_je_cena(kat) == 1;
    if (zaKus && !prazdne(z.kila))
        return {QStringLiteral("U kategorie ") + z.kategorie + QStringLiteral(" nelze zadávat kilogramy."), pKila};
    if (!zaKus && prazdne(z.kila))
        return {QStringLiteral("U kategorie ") + z.kategorie + QStringLiteral(" musíte zadat též kilogramy."), pKila};
    return {};
}

// A line of the number list as an inventory number: digits only, at most 12.
bool inventarniCislo(const QString &radek, double &cislo)
{
    // Static, so the pattern is built once and not for each line of the list.
    static const QRegularExpression vzor(QStringLiteral("^[0-9]{1,12}$"));
    const QString t = radek.trimmed();
    if (!vzor.match(t).hasMatch())
        return false;
    // Twelve digits fit a double exactly, so the number loses nothing in the conversion.
    cislo = t.toDouble();
    return true;
}

} // namespace

namespace {
// Supplies the divisor of the price: pieces for price kind 1, otherwise kilograms. An unknown
// category gives 0, which both callers treat as no price.
double mnozstviPocatku(const ZadaniPocatku &z, const Ciselniky &c)
{
    const int kat = z.kategorie.trimmed().toInt();
    if (!c.Kategorie_existuje(kat))
        return 0;
    return c.Jaka_je_cena(kat) == 1 ? cislo(z.kusy) : cislo(z.kila);
}
} // namespace

bool cena_pocatku_se_pocita(const ZadaniPocatku &z, const Ciselniky &c)
{
    // Uses the same 0.001 limit as cena_pocatku, so a price is shown exactly when the division
    // really takes place.
    return std::fabs(mnozstviPocatku(z, c)) > 0.001;
}

double cena_pocatku(const ZadaniPocatku &z, const Ciselniky &c)
{
    const double mnozstvi = mnozstviPocatku(z, c);
    if (std::fabs(mnozstvi) <= 0.001)
        return 0;
    // Works in hundredths: 1000 Kč for 3 pieces gives 33333.33, rounded to 33333, so 333.33. Under
    // the default rounding mode a half goes to the even neighbour: 1 Kč for 8 pieces is 12.5
    // hundredths and becomes 0.12.
    return std::nearbyint(cislo(z.kc) / mnozstvi * 100) / 100;
}

ChybaPole zkontroluj_hromadne(const ZadaniPocatku &z, const Ciselniky &c)
{
    if (ChybaPole e = spolecneKontroly(z, c, false))
        return e;
    if (prazdne(z.kc))
        return {QStringLiteral("Nezadali jste Kč celkem."), pKc};
    // Catches a zero quantity as well, since the common checks test only that the field is filled.
    // It also refuses a price that rounds away: 0.4 Kč for 100 kg is 0.004 and becomes 0.
    if (std::fabs(cena_pocatku(z, c)) < 0.001)
        return {QStringLiteral("Nulová cena je nepřípustná."), pKc};
    return {};
}

ChybaPole zkontroluj_polozkove(const ZadaniPocatku &z, const Ciselniky &c)
{
    if (ChybaPole e = spolecneKontroly(z, c, true))
        return e;
    if (prazdne(z.kc))
        return {QStringLiteral("Nezadali jste Kč."), pKc};
    const QString n = z.kategorie;
    const QString kat = QStringLiteral("Kategorie ") + n;
    const int evidence = c.Jaka_je_evidence(n.trimmed().toInt());
    // Kind 2 is not kept as an asset, so the three depreciation fields must be empty. Kind 3 is,
    // and needs them filled.
    if (evidence == 2) {
        if (!prazdne(z.opravky_ucetni))
            return {kat + QStringLiteral(" se nesleduje v HIMu, proto nelze zadávat účetní oprávky."), pOpravkyUcetni};
        if (!prazdne(z.opravky_danove))
            return {kat + QStringLiteral(" se nesleduje v HIMu, proto nelze zadávat daňové oprávky."), pOpravkyDanove};
        if (!prazdne(z.mesic))
            return {kat + QStringLiteral(" se nesleduje v HIMu, proto nelze zadávat počátek odepisování."), pMesic};
    } else if (evidence == 3) {
        if (prazdne(z.opravky_ucetni))
            return {kat + QStringLiteral(" se sleduje v HIMu, proto musíte zadat účetní oprávky."), pOpravkyUcetni};
        if (prazdne(z.opravky_danove))
            return {kat + QStringLiteral(" se sleduje v HIMu, proto musíte zadat daňové oprávky."), pOpravkyDanove};
        if (prazdne(z.mesic))
            return {kat + QStringLiteral(" se sleduje v HIMu, proto musíte zadat počátek odepisování."), pMesic};
        // Text that is not a number becomes 0 and fails the range test below.
        const int m = z.mesic.trimmed().toInt();
        if (m < 1 || m > 12)
            return {QStringLiteral("Měsíc musí být v intervalu 1 až 12."), pMesic};
    }
    // The list may be longer than the number of pieces, but not shorter. With 3 pieces and 5 lines
    // the first 3 are tested and the rest ignored, matching the lines that zapis_polozkovy later
    // reads.
    const int kusy = z.kusy.trimmed().toInt();
    double inv = 0;
    bool spravne = z.cisla.size() >= kusy;
    for (int i = 0; spravne && i < kusy; ++i)
        spravne = inventarniCislo(z.cisla.at(i), inv);
    if (!spravne)
        return {QStringLiteral("Inventární čísla neodpovídají počtu kusů."), pCisla};
    return {};
}

QStringList inventarni_cisla(const QString &kusy, const QString &kodex)
{
    QStringList cisla;
    const int n = kusy.trimmed().toInt();
    // The code is appended as text, not added: 3 pieces with code "045" give 1045, 2045 and 3045.
    // Text that is not a number gives an empty list.
    for (int i = 1; i <= n; ++i)
        cisla << QString::number(i) + kodex;
    return cisla;
}

QStringList dopln_radu(const QStringList &cisla, int radek, const QString &kodex)
{
    if (radek < 0 || radek >= cisla.size())
        return cisla;
    QString t = cisla.at(radek);
    // Strips the code before counting on, which assumes it is exactly three characters long; the
    // form pads it to that. Line "12045" with code "045" leaves 12, so the next lines become
    // 13045, 14045 and so on.
    if (!kodex.isEmpty())
        t.chop(3);
    qint64 n = qint64(framework::na_realne_cislo(t.trimmed()));
    QStringList vysledek = cisla;
    // Lines up to and including the chosen one keep their text; the later ones are overwritten
    // whatever they held.
    for (int i = radek + 1; i < vysledek.size(); ++i)
        vysledek[i] = QString::number(++n) + kodex;
    return vysledek;
}

std::array<double, 13> plan_odpisu_pocatku(double kc, double opravky, double procento, int mesic)
{
    // Passes the month before the start, so that the start month itself gets its share. A start in
    // April (4) passes 3.
    const assets::odpisy::MesicniPlan p = assets::odpisy::mesicniPlan(kc, opravky, 0, procento, mesic - 1);
    std::array<double, 13> d{};
    for (int k = 1; k <= 12; ++k)
        d[size_t(k)] = double(p.odpis[size_t(k)]);
    return d;
}

double rocni_danovy_odpis(double vstupni, double opravky, int skupina, double procento, int ktery_rok)
{
    long double rocni = 0;
    if (std::fabs(vstupni) <= 0.001)
        return 0;
    if (std::fabs(procento) > 0.001)
        rocni = assets::odpisy::R(vstupni / 100.0L * procento);
    // A non-zero year replaces the percentage result above. A group outside 1 to 5 then gives 0,
    // not the percentage amount.
    if (ktery_rok != 0) {
        const assets::odpisy::DanovaSkupina *g = skupina >= 1 && skupina <= 5 ? assets::odpisy::danovaSkupina(skupina) : nullptr;
        rocni = g ? assets::odpisy::zrychlenyOdpis(*g, vstupni, 0, 1, false) : 0;
    }
    // The amount may not exceed what is left to depreciate. 20000 at 14 % gives 2800, but with
    // 18000 already written off the result is 2000.
    if (vstupni - opravky < rocni)
        rocni = vstupni - opravky;
    return double(rocni);
}

io::Status zapis_hromadny(db::Database &zvirata, const ZadaniPocatku &z, const Ciselniky &c, RazitkoZapisu &razitko,
                          const QDateTime &okamzik)
{
    HromadnyPohyb h;
    h.Kategorie = z.kategorie.trimmed().toInt();
    h.Staj = z.staj.trimmed().toInt();
    h.Ksp = z.kusy.trimmed().toInt();
    // For a category priced per piece Kgp keeps the default of HromadnyPohyb.
    if (c.Jaka_je_cena(h.Kategorie) != 1)
        h.Kgp = cislo(z.kila);
    h.Kcsp = cislo(z.kc);
    h.Datum_Zapisu = razitko.dalsi(okamzik);
    try {
        db::Transaction t(zvirata);
        // The opening row leaves the movement fields unset, not zero.
        const qint64 id = zvirataHromadna().insert(zvirata, h);
        // The insert writes whole structs, so the fields are cleared afterwards through the
        // returned id. Both statements share the transaction, so the row is not committed half
        // done.
        zvirata.exec(QStringLiteral("UPDATE Zvi_hrom SET Pohyb = NULL, Doklad = NULL, Datum_pohybu = NULL, Cenap = NULL, "
                                    "Text = NULL, mesic_zuctovani = NULL, odkud_kam = NULL WHERE Pocitadlo = :p"),
                     {{QStringLiteral("p"), id}});
        t.commit();
    } catch (const std::exception &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

io::Status zapis_polozkovy(db::Database &zvirata, const ZadaniPocatku &z, const Ciselniky &c, RazitkoZapisu &razitko,
                           const QDateTime &okamzik)
{
    // The loop below reads z.cisla.at(i) without testing the size and relies on this check having
    // compared it with the number of pieces.
    if (const ChybaPole e = zkontroluj_polozkove(z, c))
        return io::Status::failure(e.zprava);
    const int kat = z.kategorie.trimmed().toInt();
    const bool him = c.Jaka_je_evidence(kat) == 3;
    std::optional<Kategorie> k;
    if (him) {
        // If a number occurs in several rows, the one with the lowest Pocitadlo is taken.
        const std::vector<Kategorie> r = kategorie().select(
            zvirata, QStringLiteral("SELECT * FROM Kateg WHERE Cislo = :c ORDER BY Pocitadlo"), {{QStringLiteral("c"), kat}});
        // The check above looked into the code list in memory, while this reads the table, so
        // finding no row is still possible.
        if (r.empty())
            return io::Status::failure(QStringLiteral("Chyba při hledání kategorie v parametrech"));
        k = r.front();
    }
    try {
        db::Transaction t(zvirata);
        const int kusy = z.kusy.trimmed().toInt();
        for (int i = 0; i < kusy; ++i) {
            // Weight, price and accumulated depreciation are values of one animal. They go
            // unchanged into each row and are not divided by the number of pieces.
            QVariantMap h{{QStringLiteral("Inv_cislo"), z.cisla.at(i).trimmed().toDouble()},
                          {QStringLiteral("Kategorie"), kat},
                          {QStringLiteral("Staj"), z.staj.trimmed().toInt()}};
            if (!him) {
                h.insert(QStringLiteral("kg_0"), qint64(cislo(z.kila)));
                h.insert(QStringLiteral("koruny_0"), cislo(z.kc));
            } else {
                const double kc = cislo(z.kc), oprUc = cislo(z.opravky_ucetni), oprDan = cislo(z.opravky_danove);
                h.insert(QStringLiteral("kcs_0"), kc);
                h.insert(QStringLiteral("opravky_0"), oprUc);
                h.insert(QStringLiteral("Opravky_danove_11"), oprDan);
                // k holds a value here, because it was filled under the same him condition.
                const auto plan = plan_odpisu_pocatku(kc, oprUc, k->Ucetni_procento, z.mesic.trimmed().toInt());
                for (int m = 1; m <= 12; ++m)
                    h.insert(QStringLiteral("odpis_%1").arg(m), plan[size_t(m)]);
                h.insert(QStringLiteral("Ucetni_skupina"), k->Ucetni_skupina);
                h.insert(QStringLiteral("Odpisova_skupina"), k->Ucetni_odpisova_skupina);
                h.insert(QStringLiteral("Ucetni_procento"), k->Ucetni_procento);
                h.insert(QStringLiteral("Skp"), k->Skp);
                h.insert(QStringLiteral("Danova_skupina"), k->Danova_skupina);
                h.insert(QStringLiteral("Danove_procento"), k->Danove_procento);
                h.insert(QStringLiteral("Ktery_rok"), k->Ktery_rok);
                h.insert(QStringLiteral("Vstupni_cena_danova_11"), kc);
                h.insert(QStringLiteral("Rocni_danovy_odpis"),
                         rocni_danovy_odpis(kc, oprDan, k->Danova_skupina, k->Danove_procento, k->Ktery_rok));
            }
            h.insert(QStringLiteral("Datum_Zapisu_zar"), razitko.dalsi(okamzik));
            // Column names and placeholders come from the same key list, so they stay paired
            // whatever order the map gives them. A new column needs just another insert into h.
            const QStringList pole = h.keys();
            zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (") + pole.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:")
                             + pole.join(QStringLiteral(", :")) + QLatin1Char(')'),
                         h);
        }
        // Reached after the last animal, so a failure midway commits none of them.
        t.commit();
    } catch (const std::exception &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace livestock
