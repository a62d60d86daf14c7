// The ledger's main form over FIRMA24 whose journal holds two invoices of March, a payment of
// April and the opening state, for the search, filter and document print scripts.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/browse/register.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/register.h"

namespace {

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    db::Database ucet(g.DirDataRoot + QStringLiteral("/FIRMA24/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    // Debit and credit agree within each March and April document: the payment of 1500 covers the
    // invoices of 1000 and 500. The opening row stands alone. The two invoice texts differ in
    // letter case, which gives a search something to tell apart.
    const struct {
        int mesic, doklad, su, au;
        double md, dal;
        const char *text;
    } radky[] = {
        {3, 17, 311, 0, 1000, 0, "Faktura 12"},   {3, 17, 602, 0, 0, 1000, "Faktura 12"},
        {3, 18, 311, 5, 500, 0, "FAKTURA 13"},    {3, 18, 602, 0, 0, 500, "FAKTURA 13"},
        {4, 20, 221, 0, 1500, 0, "Úhrada"},       {4, 20, 311, 0, 0, 1500, "Úhrada"},
        {0, 1, 311, 0, 200, 0, "Počáteční stav"},
    };
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = r.mesic;
        z.Rok_zuctovani = 2024;
        z.Davka = 1;
        z.Doklad = r.doklad;
        // Month 0 marks the opening state and would make an invalid QDate, so that row is dated 15
        // January.
        z.Datum_Zuctovani = QDate(2024, r.mesic == 0 ? 1 : r.mesic, 15);
        z.Su = r.su;
        z.Au = r.au;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        // One side is zero in each row above, so the sum is the row's amount: 0 + 1500 gives 1500.
        z.Kcs = r.md + r.dal;
        z.Text = QString::fromUtf8(r.text);
        ledger::pripoj(ucet, z);
    }
    ledger::registerPostingWindows();
    ledger::registerBrowseWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The constructor of this static object runs at program start; the lambda puts off touching
// globals and folders until it is called.
const scenario::Registrar ledgerDenik("ledger_denik", "Ucet", [] { return spust(); });

} // namespace
