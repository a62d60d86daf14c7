/*
 * Turns movement numbers into the texts and colours of the list, checks a typed movement kind, and
 * saves or deletes its row. Numbers 1 to 47 are increases and 51 to 97 decreases; 48, 49, 98 and
 * 99 are the mandatory transfers, which the number check refuses. uloz_pohyb does no checking of
 * its own, so zkontroluj_pohyb must pass first.
 */
#include "livestock/registers/movement_kinds.h"

#include "livestock/registers/register_writes.h"

namespace livestock {

QString predsazovat_cenu_slovy(int predsazovat_cenu)
{
    switch (predsazovat_cenu) {
    case 0: return QStringLiteral("žádnou");
    case 1: return QStringLiteral("průměrnou");
    case 2: return QStringLiteral("cenu příchovku");
    case 3: return QStringLiteral("cenu přírustku");
    default: return {};
    }
}

QString typ_slovy(int cislo)
{
    if (cislo >= 1 && cislo <= 47)
        return QStringLiteral("Přírůstky nebo příjmy");
    if (cislo >= 51 && cislo <= 97)
        return QStringLiteral("Úbytky nebo výdej");
    switch (cislo) {
    case 48: return QStringLiteral("Přesun plus z jiné stáje");
    case 49: return QStringLiteral("Převod plus (včetně přesunu) z jiné kategorie");
    case 98: return QStringLiteral("Přesun minus do jiné stáje");
    case 99: return QStringLiteral("Převod minus (včetně přesunu) do jiné kategorie");
    default: return {};
    }
}

BarvaPohybu barva_pohybu(int cislo)
{
    if (cislo >= 51 && cislo <= 97)
        return BarvaPohybu::Cervena;
    if (cislo == 48 || cislo == 49)
        return BarvaPohybu::Zelena;
    if (cislo == 98 || cislo == 99)
        return BarvaPohybu::Namornicka;
    return BarvaPohybu::Zakladni;
}

bool povinny_pohyb(int cislo)
{
    return cislo == 48 || cislo == 49 || cislo == 98 || cislo == 99;
}

ChybaPole zkontroluj_pohyb(const ZadaniPohybu &z, const Ciselniky &c)
{
    const QString cislo = z.cislo.trimmed();
    if (cislo.isEmpty())
        return {QStringLiteral("Nezadali jste číslo pohybu."), 0};
    bool ok = false;
    const int n = cislo.toInt(&ok);
    // Text that is not a number gives ok = false and ends in the same message as a number out of
    // range. 50 is refused too, as neither range holds it.
    if (!ok || !((n >= 1 && n <= 47) || (n >= 51 && n <= 97)))
        return {QStringLiteral("Číslo pohybu může být zadáváno pouze pro interval \"1-47\" nebo \"51-97\"."), 0};
    // An unchanged number would find its own row, so it skips the lookup. A new kind starts from
    // "-1", which no accepted number equals, so its number is looked up.
    if (z.cislo != z.puvodni && c.Pohyb_existuje(n))
        return {QStringLiteral("Pohyb číslo ") + z.cislo + QStringLiteral(" již v souboru existuje."), 0};
    if (z.nazev.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste pohyb slovy."), 1};
    return {};
}

io::Status uloz_pohyb(db::Database &zvirata, qint64 pocitadlo, const ZadaniPohybu &z)
{
    DruhPohybu p;
    p.Cislo = z.cislo.trimmed().toInt();
    p.Nazev = z.nazev;
    // An empty or non-numeric text is stored as 0 instead of being refused.
    p.Cislo_UE = z.cislo_ue.trimmed().toInt();
    p.Kusy_zadavat = z.kusy;
    p.Kilogramy_zadavat = z.kila;
    p.predsazovat_cenu = z.predsazovat;
    return zapisRadek(zvirata, pohyby(), pocitadlo, p);
}

io::Status smaz_pohyb(db::Database &zvirata, qint64 pocitadlo)
{
    return smazRadek(zvirata, pohyby().table(), pocitadlo);
}

} // namespace livestock
