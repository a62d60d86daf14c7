/*
 * Builds the address list query from the search text and the chosen sort, decides which address
 * numbers may be saved, and packs the chosen address for the caller. The functions keep no state
 * and touch no window or database; the caller runs the query itself.
 */
#include "inventory/registers/address_book.h"

namespace inventory {

const QStringList &trideni_adres()
{
    static const QStringList t{QStringLiteral("Číslo adresy"), QStringLiteral("Název"), QStringLiteral("Obec"),
                               QStringLiteral("Zkrácený název"), QStringLiteral("Bankovní účet"), QStringLiteral("PSČ"),
                               QStringLiteral("IČO"), QStringLiteral("DIČ"), QStringLiteral("Účet odběratele"),
                               QStringLiteral("Účet dodavatele")};
    return t;
}

ledger::DotazAdres dotaz_adres(const QString &hledat, int trideni)
{
    // Runs parallel to trideni_adres(): the position in the combo box picks the ORDER BY, so a
    // change to either list must be made in both, at the same place.
    static const char *const poradi[] = {
        "cislo", "radek1 COLLATE CZECH_CI", "radek4 COLLATE CZECH_CI", "zkraceny_nazev COLLATE CZECH_CI",
        "bankovni_ucet COLLATE CZECH_CI", "psc COLLATE CZECH_CI", "ico COLLATE CZECH_CI", "dic COLLATE CZECH_CI",
        "su_od, au_od, st_od", "su_do, au_do, st_do"};
    ledger::DotazAdres d;
    d.sql = QStringLiteral("SELECT * FROM Adresy WHERE cislo > 0");
    if (!hledat.trimmed().isEmpty()) {
        d.sql += QStringLiteral(" AND (UPPER(radek1) LIKE :vzor OR UPPER(radek2) LIKE :vzor"
                                " OR UPPER(radek3) LIKE :vzor OR UPPER(radek4) LIKE :vzor)");
        // The text is put in upper case here because the columns are compared through UPPER.
        d.params.insert(QStringLiteral("vzor"), QLatin1Char('%') + db::upperCzech(hledat) + QLatin1Char('%'));
    }
    // An index outside the table, such as -1 for no selection, falls back to sorting by number.
    const int i = trideni >= 0 && trideni < int(std::size(poradi)) ? trideni : 0;
    d.sql += QStringLiteral(" ORDER BY ") + QLatin1String(poradi[i]) + QStringLiteral(", pocitadlo");
    return d;
}

QString kontrola_cisla_adresy(int cislo)
{
    if (cislo > 0)
        return {};
    return QStringLiteral("Zápornou adresu (=vlastní adresa) a adresu číslo \"0\" můžete zadávat\npouze ve fakturaci.");
}

VybranaAdresa vyber_adresy(RezimAdres rezim, const ledger::Adresa *adresa)
{
    VybranaAdresa v;
    v.rezim = rezim;
    // Depends on the mode alone, so it is set even when no address was chosen.
    v.vymazatOdberneMisto = rezim == RezimAdres::Odberatel;
    if (adresa) {
        v.cislo = adresa->Cislo;
        v.radky = {adresa->Radek1, adresa->Radek2, adresa->Radek3, adresa->Radek4};
    }
    return v;
}

} // namespace inventory
