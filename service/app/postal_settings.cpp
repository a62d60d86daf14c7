/*
 * Keeps the money-order tariffs in one section of an ini file, works out the postal fee from them
 * and defines the table that holds a file of money orders. Reading starts from the defaults built
 * into PostovniSazby, and saving writes the same seven keys back, so the key names in the two
 * functions must stay equal. The fee calculation uses just the tariffs passed to it, so a change
 * made in memory counts before it is saved.
 */
#include "service/app/postal_settings.h"

#include "framework/base/globals.h"

#include <cmath>

namespace service {

namespace {
const QString &sekce()
{
    // One spelling for reading and writing; if the two differed, saved tariffs would not be found
    // again.
    static const QString s = QStringLiteral("Ceska_posta");
    return s;
}
} // namespace

PostovniSazby cti_nastaveni_posty(const QString &ini)
{
    using framework::cti_ini_cislo;
    // Each key falls back to the value s already holds, so a missing or non-numeric Do5000 leaves
    // 43.
    PostovniSazby s;
    s.Do5000 = cti_ini_cislo(ini, sekce(), QStringLiteral("Do5000"), s.Do5000);
    s.Do50000 = cti_ini_cislo(ini, sekce(), QStringLiteral("Do50000"), s.Do50000);
    s.ZaNavyseni = cti_ini_cislo(ini, sekce(), QStringLiteral("ZaNavyseni"), s.ZaNavyseni);
    s.DoVlastnichRukou = cti_ini_cislo(ini, sekce(), QStringLiteral("DoVlastnichRukou"), s.DoVlastnichRukou);
    s.TerminovanaVyplata = cti_ini_cislo(ini, sekce(), QStringLiteral("TerminovanaVyplata"), s.TerminovanaVyplata);
    s.DoRukouAdresata = cti_ini_cislo(ini, sekce(), QStringLiteral("DoRukouAdresata"), s.DoRukouAdresata);
    s.CisloSouboru = cti_ini_cislo(ini, sekce(), QStringLiteral("CisloSouboru"), s.CisloSouboru);
    return s;
}

void uloz_nastaveni_posty(const QString &ini, const PostovniSazby &s)
{
    using framework::zapis_ini_cislo;
    // Writes the defaults of missing keys too. After the first save the file fixes these tariffs,
    // and a new default in the struct no longer reaches it.
    zapis_ini_cislo(ini, sekce(), QStringLiteral("Do5000"), s.Do5000);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("Do50000"), s.Do50000);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("ZaNavyseni"), s.ZaNavyseni);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("DoVlastnichRukou"), s.DoVlastnichRukou);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("TerminovanaVyplata"), s.TerminovanaVyplata);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("DoRukouAdresata"), s.DoRukouAdresata);
    zapis_ini_cislo(ini, sekce(), QStringLiteral("CisloSouboru"), s.CisloSouboru);
}

double koruny_postovneho(const PostovniSazby &s, double kcs, int podminka, bool dodejka)
{
    // An order without an amount costs nothing, even with a condition or a receipt; the tolerance
    // absorbs rounding remainders.
    if (std::fabs(kcs) < 0.001)
        return 0;
    // Both limits belong to the lower band: 5000 costs 43, 5000.01 costs 53. Above 50000 each
    // started 10000 adds ZaNavyseni: 70000.5 gives ceil(2.00005) = 3 steps, so 53 + 3 * 7 = 74.
    double poplatek;
    if (kcs <= 5000)
        poplatek = s.Do5000;
    else if (kcs <= 50000)
        poplatek = s.Do50000;
    else
        poplatek = s.Do50000 + s.ZaNavyseni * std::ceil((kcs - 50000) / 10000);
    switch (podminka) {
    case 1:
        poplatek += s.DoVlastnichRukou;
        break;
    case 2:
        poplatek += s.TerminovanaVyplata;
        break;
    case 3:
        poplatek += s.DoRukouAdresata;
        break;
    default:
        break;
    }
    // The receipt surcharge is fixed here and is not among the tariffs of the settings file.
    if (dodejka)
        poplatek += 6;
    return poplatek;
}

QString nazevSlozenky(int cislo)
{
    // Six is the least width, not a limit: 12 gives SL000012, while 1000000 keeps its seven
    // digits.
    return QStringLiteral("SL%1").arg(cislo, 6, 10, QLatin1Char('0'));
}

db::TableDef definiceSlozenky(const QString &nazev)
{
    using db::FieldType;
    return db::TableDef{nazev,
                        {{QStringLiteral("Pocitadlo"), FieldType::AutoInc, 0},
                         {QStringLiteral("Adresat"), FieldType::Alpha, 40},
                         {QStringLiteral("Ulice"), FieldType::Alpha, 40},
                         {QStringLiteral("Cast_obce"), FieldType::Alpha, 40},
                         {QStringLiteral("Obec"), FieldType::Alpha, 40},
                         {QStringLiteral("Domovni_cislo"), FieldType::Alpha, 8},
                         {QStringLiteral("PSC"), FieldType::Alpha, 5},
                         {QStringLiteral("Kcs"), FieldType::Money, 0},
                         {QStringLiteral("Specifikace"), FieldType::Alpha, 15},
                         {QStringLiteral("Zprava"), FieldType::Alpha, 60},
                         {QStringLiteral("Podminka"), FieldType::Short, 0},
                         {QStringLiteral("Datum"), FieldType::Alpha, 6},
                         {QStringLiteral("Dodejka"), FieldType::Logical, 0}},
                        {}};
}

void zaloz_slozenky(db::Database &faktury, const QString &nazev)
{
    faktury.createTable(definiceSlozenky(nazev));
}

} // namespace service
