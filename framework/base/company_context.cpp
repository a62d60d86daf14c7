/*
 * Builds the value that describes an opened company-year folder. firmaVeSlozce sets name, folder
 * and year; sestav then adds the company data and the header, so it must run second, as the header
 * is made from the year and name.
 */
#include "framework/base/company_context.h"

#include "platform/io/paths.h"

namespace framework {

QString nazevAgendy(Agenda agenda)
{
    return agendoveSlozky().at(int(agenda));
}

const QStringList &agendoveSlozky()
{
    // The order must match the Agenda enum, whose value is the index: Majetek is 2 and gives
    // "Inv_maj".
    static const QStringList s{QStringLiteral("Ucet"),    QStringLiteral("Mzdy"),   QStringLiteral("Inv_maj"),
                               QStringLiteral("Faktury"), QStringLiteral("Zasoby"), QStringLiteral("Zvirata")};
    return s;
}

QString Firma::agenda(Agenda a) const
{
    return slozka.isEmpty() ? QString() : io::resolvePath(io::joinPath(slozka, nazevAgendy(a)));
}

int rok_firmy(const QString &nazev)
{
    // An ending that is not a number counts as 0, so such a folder gets the year 2000.
    return 2000 + nazev.right(2).toInt();
}

QString sestav_hlavicku(const QString &adr1, int rok, const QString &firma)
{
    const QString oddelovac = QStringLiteral("  |  ");
    return adr1 + oddelovac + QString::number(rok) + oddelovac + firma;
}

Firma firmaVeSlozce(const QString &dataRoot, const QString &nazev)
{
    Firma f;
    f.nazev = nazev;
    f.slozka = io::resolvePath(io::joinPath(dataRoot, nazev));
    f.rok = rok_firmy(nazev);
    return f;
}

void sestav(Firma &firma, const FiremniUdaje &udaje)
{
    firma.udaje = udaje;
    firma.hlavicka = sestav_hlavicku(udaje.Adr1, firma.rok, firma.nazev);
}

} // namespace framework
