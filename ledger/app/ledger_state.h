#pragma once
// What the ledger's main form keeps of the open company beyond the shared context: the control
// record, the VAT rates and the foreign-currency marks. Windows get the context and read the rest
// from the company's folder when they open.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"

#include <QString>

namespace framework {
class Hodnoty;
}

namespace ledger {

struct StavUcetnictvi {
    framework::Firma firma;
    bool cizi_mena = false;          // a foreign-currency company folder
    QString popis_ciziho_souboru;    // "soubor byl vytvořen ..." of such a company
    RidUcet rid_ucet;
    double sazba_dph1 = 0, sazba_dph2 = 0, sazba_dph3 = 0;

    bool maFirmu() const { return firma.otevrena(); }
    QString slozkaUcet() const { return firma.ucet(); }
    void nactiSazby(framework::Hodnoty &hodnoty); // sazba_dph1..3 of the year from the store
};

} // namespace ledger
