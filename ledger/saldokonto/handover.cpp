/*
 * Packs a run's table name, row count and options with the texts and sort order that its output
 * kind needs.
 */
#include "ledger/saldokonto/handover.h"

#include "ledger/saldokonto/subledger_run.h"

namespace ledger::saldokonto {

Predani predani(const Volby &v, Vystup druh, const QString &tabulka, int pocetVet, const QString &omezeni)
{
    Predani p;
    p.tabulka = tabulka;
    p.druh = druh;
    p.rok = QStringLiteral("Rok: %1").arg(v.rok);
    p.omezeni = omezeni;
    p.poradi = poradi(v, druh);
    p.pocetVet = pocetVet;
    p.volby = v;
    // An invalid day gives an empty string, so the titles then end after the "k".
    const QString den = v.keDni.toString(QStringLiteral("d.M.yyyy"));
    p.kDni = QStringLiteral("k ") + den;
    switch (druh) {
    case Vystup::AktualniTisk:
        p.titulek = QStringLiteral("AKTUÁLNÍ  STAV  SALDOKONTA  K  ") + den;
        break;
    case Vystup::AktualniSoupis:
        // Any scope other than Obe and JenPrijate is titled as receivables.
        p.titulek = (v.aktualni.rozsah == Rozsah::Obe       ? QStringLiteral("SOUPIS  DLUHŮ  A  POHLEDÁVEK  k  ")
                     : v.aktualni.rozsah == Rozsah::JenPrijate ? QStringLiteral("SOUPIS  DLUHŮ  k  ")
                                                               : QStringLiteral("SOUPIS  POHLEDÁVEK  k  "))
            + den;
        break;
    case Vystup::UcetniTisk:
    case Vystup::ObratovyStav:
    case Vystup::AdresniStav:
        p.titulek = QStringLiteral("ÚČETNÍ  STAV  SALDOKONTA  -  ") + v.mesicText;
        break;
    // Other kinds keep an empty title; a new kind that prints one needs its own case.
    default:
        break;
    }
    return p;
}

} // namespace ledger::saldokonto
