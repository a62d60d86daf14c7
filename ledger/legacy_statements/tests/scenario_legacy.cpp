// The ledger's main form for the legacy statements' scenarios: FIRMA24 of a business organisation
// with the delivered parameter table of the full range and a few postings of the year.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "ledger/legacy_statements/register.h"
#include "service/ledgerfiles/statement_bases.h"

namespace {
// Builds the data before the window: the template bases first, then the company folder, its
// parameter tables and its journal.
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    // A failed write ends the scenario with an exception instead of showing windows over a missing
    // table.
    if (!service::zalozZakladyVykazu(ucet, service::DruhZakladu::Hospodarska).ok())
        throw std::runtime_error("statement bases not written");
    ledger::zaloz_ucetni_pripady(ucet);
    // Each posting has its counterpart, so the books balance: the opening 1234567 stands on both
    // sides, and 2500 of income less 900 of cost leaves 1600, which is also the movement of
    // account 221.
    const struct {
        int mesic, su;
        double md, dal;
    } radky[] = {{0, 21, 1234567, 0}, {0, 411, 0, 1234567}, {1, 221, 2500, 0}, {1, 602, 0, 2500}, {3, 501, 900, 0}, {3, 221, 0, 900}};
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = r.mesic;
        // Opening rows of month 0 need a real date, here 1 January.
        z.Datum_Zuctovani = QDate(2024, r.mesic == 0 ? 1 : r.mesic, 1);
        z.Su = r.su;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        ledger::pripoj(ucet, z);
    }
    ledger::registerLegacyStatementWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Registered while static objects are constructed; spust() itself runs only when the scenario is
// called.
const scenario::Registrar ledgerStareVykazy("ledger_stare_vykazy", "Ucet", [] { return spust(); });
} // namespace
