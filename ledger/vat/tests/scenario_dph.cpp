// The ledger's main form with the VAT windows and the preview, over FIRMA24 with a first quarter
// of 2024 holding VAT entries and the sales that a row rule reads.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "ledger/vat/register.h"

namespace {

void denik(db::Database &ucet)
{
    auto radek = [&ucet](int mesic, int su, int au, double md, double dal, int kod22 = 0, double dan22 = 0,
                         int kod5 = 0, double dan5 = 0) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Doklad = mesic;
        z.Datum_Zuctovani = QDate(2024, mesic, 20);
        z.Datum_Zdanitelneho_plneni = QDate(2024, mesic, 20);
        z.Su = su;
        z.Au = au;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.DPH22_kod = kod22;
        z.DPH22_Kcs = dan22;
        z.DPH22_zaklad = dan22 * 100 / 21;
        z.DPH5_kod = kod5;
        z.DPH5_Kcs = dan5;
        z.DPH5_zaklad = dan5 * 100 / 12;
        ledger::pripoj(ucet, z);
    };
    radek(1, 311, 0, 1210, 0, 1, 210);   // a sale of 1000 at 21 %
    radek(2, 321, 0, 0, 112, 0, 0, 41, 12); // a purchase of 100 at 12 %
    radek(3, 604, 150, 0, 5000);         // a supply abroad the rule below reads
    radek(4, 311, 0, 1210, 0, 1, 210);   // outside the quarter
}

QWidget *spust()
{
    const QString slozka = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(framework::globals().DirSablony);
    lt::firma(slozka);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    denik(ucet);
    ledger::registerVatWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
