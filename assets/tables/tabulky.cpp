/*
 * Builds the definitions of the fixed-asset tables from compact text in which each field is a
 * name, a colon and a type, with spaces between fields. Each table function hands its name, that
 * text and a lower-case key to tabulka, which has the fields parsed and attaches the primary index
 * and the secondary ones from indexyAktualizace. The data upgrade takes its indexes from the same
 * function, so new and upgraded tables share one list. A column renamed in the text must be
 * renamed in that list too.
 */
#include "assets/tables/tabulky.h"

#include "framework/tables/definice.h"

namespace assets::tabulky {

namespace {

using framework::index;

// Each item starts with a space, so the result can be appended straight to a field list:
// mesice("vst", "N") gives " vst1:N vst2:N" and so on to " vst12:N".
QString mesice(const char *prefix, const char *kind)
{
    QString out;
    for (int m = 1; m <= 12; ++m)
        out += QStringLiteral(" %1%2:%3").arg(QLatin1String(prefix)).arg(m).arg(QLatin1String(kind));
    return out;
}

// The primary index on Pocitadlo goes in first, the secondary ones follow. The field text is
// passed on as Latin-1, so field names must stay within that character set.
db::TableDef tabulka(const QString &name, const QString &fields, const QString &indexOf)
{
    db::TableDef def{name, framework::pole(fields.toLatin1().constData()), {}};
    def.indexes.push_back(framework::primarniIndex({QStringLiteral("Pocitadlo")}));
    for (const auto &i : indexyAktualizace(indexOf))
        def.indexes.push_back(i);
    return def;
}

} // namespace

// The name is compared in lower case, so Him and HIM get the same list; an unknown name gets an
// empty list, not an error. Every index here ends with Pocitadlo, which keeps rows with equal
// leading keys in a fixed order.
std::vector<db::IndexDef> indexyAktualizace(const QString &table)
{
    const QString t = table.toLower();
    const QString P = QStringLiteral("Pocitadlo");
    if (t == QLatin1String("dhim"))
        return {index(QStringLiteral("By_Cislo"), {QStringLiteral("Cislo"), P}),
                index(QStringLiteral("By_Stred"), {QStringLiteral("Stred"), QStringLiteral("Cislo"), P}),
                index(QStringLiteral("By_Mistnost"), {QStringLiteral("Mistnost"), QStringLiteral("Cislo"), P}),
                index(QStringLiteral("By_Osoba"), {QStringLiteral("Osoba"), QStringLiteral("Cislo"), P}),
                index(QStringLiteral("By_Skupina"), {QStringLiteral("Skupina"), QStringLiteral("Cislo"), P}),
                index(QStringLiteral("By_Nazev"), {QStringLiteral("Nazev"), P})};
    if (t == QLatin1String("dhim_vyr"))
        return {index(QStringLiteral("By_Mesic"), {QStringLiteral("Mes_vyr"), QStringLiteral("Cislo"), P})};
    if (t == QLatin1String("him")) {
        const QString ic = QStringLiteral("Inv_cislo");
        return {index(QStringLiteral("By_cislo"), {ic, P}),
                index(QStringLiteral("By_st"), {QStringLiteral("Stredisko"), ic, P}),
                index(QStringLiteral("By_ucet"), {QStringLiteral("Ucetni_skupina"), ic, P}),
                index(QStringLiteral("By_skp"), {QStringLiteral("Skp"), ic, P}),
                index(QStringLiteral("By_nazev"), {QStringLiteral("Nazev"), ic, P}),
                index(QStringLiteral("By_dan"), {QStringLiteral("Danova_skupina"), ic, P}),
                index(QStringLiteral("By_uc_skup"), {QStringLiteral("Odpisova_skupina"), ic, P})};
    }
    if (t == QLatin1String("pred_him"))
        return {index(QStringLiteral("By_ucet"),
                      {QStringLiteral("kod"), QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"),
                       QStringLiteral("U4"), QStringLiteral("U5"), QStringLiteral("U6"), QStringLiteral("U7"),
                       QStringLiteral("U8"), P})};
    if (t == QLatin1String("mistnost") || t == QLatin1String("osoby") || t == QLatin1String("skupiny"))
        return {index(QStringLiteral("By_Cislo"), {QStringLiteral("Cislo"), P})};
    return {};
}

// Thirty single fields and three runs of twelve months make 66, the count the table test expects.
// The month columns follow all the single ones.
db::TableDef him()
{
    return tabulka(QStringLiteral("Him"),
                   QStringLiteral("Pocitadlo:I Inv_cislo:A20 Nazev:A60 Vstupni_cena_ucetni_11:N Opravky_ucetni_11:N "
                                  "Mesic_zarazeni:S Rok_zarazeni:S Kod_zarazeni:S Mesic_vyrazeni:S Kod_vyrazeni:S "
                                  "maj_ucet_su:S maj_ucet_au:S zbytkova_hodnota:N Ucetni_skupina:S Odpisova_skupina:S "
                                  "Skp:A8 CZ_C:A8 Stredisko:S Vykon:S Ucetni_procento:N Mistnost:L Stroj:L "
                                  "Vstupni_cena_danova_11:N Povyseni:N Opravky_danove_11:N Danova_skupina:S "
                                  "Danove_procento:N Ktery_rok:S Rocni_danovy_odpis:N Rok_zvyseni_vstupni_ceny:S")
                       + mesice("vst", "N") + mesice("odpis", "N") + mesice("radek", "A80"),
                   QStringLiteral("him"));
}

db::TableDef pred_him()
{
    return tabulka(QStringLiteral("pred_him"),
                   QStringLiteral("Pocitadlo:I Kod:S U1:S U2:S U3:S U4:S U5:S U6:S U7:S U8:S Jaka_hodnota:A4"),
                   QStringLiteral("pred_him"));
}

db::TableDef dhim()
{
    return tabulka(QStringLiteral("Dhim"),
                   QStringLiteral("Pocitadlo:I Stred:S Mistnost:L Osoba:L Skupina:L Cislo:A20 Nazev:A30 Kusy:L "
                                  "Cena:N Celkem:N Mes_zar:L Rok_zar:L maj_ucet_su:S maj_ucet_au:S Klice:A100"),
                   QStringLiteral("dhim"));
}

// Has Doklad, Text and Mes_vyr in place of the Mes_zar and Rok_zar of Dhim. The other columns
// match Dhim in name and type, and the upgrade changes them in both tables alike.
db::TableDef dhim_vyr()
{
    return tabulka(QStringLiteral("Dhim_vyr"),
                   QStringLiteral("Pocitadlo:I Stred:S Mistnost:L Osoba:L Skupina:L Cislo:A20 Nazev:A30 Kusy:L "
                                  "Cena:N Celkem:N Doklad:L Text:A30 Mes_vyr:S maj_ucet_su:S maj_ucet_au:S Klice:A100"),
                   QStringLiteral("dhim_vyr"));
}

db::TableDef mistnost()
{
    return tabulka(QStringLiteral("Mistnost"), QStringLiteral("Pocitadlo:I Cislo:L Nazev:A25"), QStringLiteral("mistnost"));
}

// The name column is Jmeno here, not Nazev as in Mistnost and Skupiny.
db::TableDef osoby()
{
    return tabulka(QStringLiteral("Osoby"), QStringLiteral("Pocitadlo:I Cislo:L Jmeno:A25"), QStringLiteral("osoby"));
}

db::TableDef skupiny()
{
    return tabulka(QStringLiteral("Skupiny"), QStringLiteral("Pocitadlo:I Cislo:L Nazev:A25"), QStringLiteral("skupiny"));
}

} // namespace assets::tabulky
