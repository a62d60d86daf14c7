#pragma once
// What the ledger knows about the open company: paths, year, header, control record, VAT rates
// and the lookup lists of the posting form. Set when a company opens; read by every ledger window.
#include "ledger/journal/control.h"
#include "ledger/registers/seznamy.h"

#include <QString>
#include <QStringList>

namespace framework {
class Hodnoty;
}

namespace ledger {

struct StavUcetnictvi {
    QString AktivniFirma;      // empty: no company
    int ucetni_rok = 0;
    QString cesta_ucet;        // with a trailing separator, like the other paths
    QString cesta_zasoby;
    QString cesta_faktury;
    QString soubor_rid_ucet;
    QString hlavicka_firmy;
    bool cizi_mena = false;    // a foreign-currency company folder
    QString popis_ciziho_souboru; // "soubor byl vytvořen ..." of such a company
    RidUcet rid_ucet;
    double sazba_dph1 = 0, sazba_dph2 = 0, sazba_dph3 = 0;
    bool preruseno = false;    // interrupt flag of the long journal scans
    quint8 verze = 1;          // output variant of the book and trial balance run

    // Lookup lists (Nacti_osnovu ...), refreshed by the actions that need them.
    QStringList ListBox1;      // chart of accounts
    QStringList ListBox2;      // performances
    QStringList ListBoxTexty;  // predefined texts
    QStringList ListBox4;      // calculation units
    Rekapitulace rekapitulace; // journal by months, before posting

    bool maFirmu() const { return !AktivniFirma.isEmpty(); }
    QString slozkaUcet() const; // cesta_ucet without the trailing separator
    void nactiSazby(framework::Hodnoty &hodnoty); // sazba_dph1..3 of the year from the store
};

StavUcetnictvi &stav();

} // namespace ledger
