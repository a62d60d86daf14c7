/*
 * Lets a test add categories, stables and movement kinds with few arguments. Each helper inserts a
 * row into the `zvirata` database and then reloads the matching list in `c`, so the code lists
 * agree with the tables afterwards. kat() and druh() also return the entry as a code-list line,
 * ready for functions that take such a line.
 */
#pragma once
// Categories, stables and movement kinds as the entry screen reads them from the code lists.
#include "livestock/data/tests/movementfixture.h"

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QString, which the Qt macros open if Qt was built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zve {

struct NovaKategorie {
    int cislo = 110;
    int cena = 1;     // 1 per piece, 2 per kilogram
    int evidence = 1; // 1 group, 2 item, 3 asset
    QString staje = QStringLiteral("01");
    QString pohyby;
    QString prevody;
    bool ue = false;
    QString nazev;
    double prichovek = 0, prirustek = 0;
};

class Zadavani : public zvp::Zvirata {
protected:
    QString kat(const NovaKategorie &n)
    {
        livestock::Kategorie k;
        k.Cislo = n.cislo;
        // Without a given name the number is used, so category 110 becomes "kategorie 110".
        k.Nazev = n.nazev.isEmpty() ? QStringLiteral("kategorie %1").arg(n.cislo) : n.nazev;
        k.Jaka_cena = n.cena;
        k.Jaka_evidence = n.evidence;
        k.povolene_staje = n.staje;
        k.povolene_pohyby = n.pohyby;
        k.povolene_prevody = n.prevody;
        k.je_UE = n.ue;
        k.Cena_prichovku = n.prichovek;
        k.Cena_prirustku = n.prirustek;
        livestock::kategorie().insert(zvirata, k);
        c.Nacti_kategorie(zvirata);
        return livestock::zaznamKategorie(k);
    }
    void staj(int cislo, const QString &nazev)
    {
        livestock::Staj s;
        s.Staj = cislo;
        s.Nazev = nazev;
        livestock::staje().insert(zvirata, s);
        c.Nacti_staje(zvirata);
    }
    QString druh(int cislo, bool kusy, bool kg, int predsazovat = 0)
    {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = QStringLiteral("pohyb %1").arg(cislo);
        p.Kusy_zadavat = kusy;
        p.Kilogramy_zadavat = kg;
        p.predsazovat_cenu = predsazovat;
        livestock::pohyby().insert(zvirata, p);
        c.Nacti_pohyby(zvirata);
        return livestock::zaznamPohybu(p);
    }
};

} // namespace zve
