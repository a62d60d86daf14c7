// The ledger's main form for scenario scripts, over a data root the ledger can open:
// FIRMA24 with company data, ABC and X24 without, model charts in the templates folder.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "framework/store/value_store.h"
#include "ledger/adresar/register.h"
#include "ledger/app/main_form.h"
#include "ledger/browse/register.h"
#include "ledger/check/register.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/register.h"
#include "ledger/registers/register.h"
#include "ledger/reports/register.h"
#include "ledger/statements/register.h"
#include "ledger/saldokonto/register.h"
#include "ledgerfixture.h"

#include <QDir>

namespace {
QWidget *spust(bool spatneSazby)
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/ABC/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X24/Ucet"));
    if (spatneSazby) {
        framework::Hodnoty h(g.DirDataRoot + QStringLiteral("/FIRMA24/Ucet"));
        h.zaloz();
        h.zapis(QStringLiteral("dphs1"), QStringLiteral("21"));
        h.zapis(QStringLiteral("dphs2"), QStringLiteral("15"));
        h.zapis(QStringLiteral("dphs3"), QStringLiteral("10"));
    }
    ledger::registerAdresarWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
    ledger::registerReportWindows();
    ledger::registerStatementWindows();
    ledger::registerSaldokontoWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The program's one preview window, as the program makes it: register prints show in it.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The journal browse: four rows of March (closed) and April, posted to accounts of the chart.
QWidget *spustProhlizeni()
{
    QWidget *hlavni = spust(false);
    const QString slozka = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    db::Database ucet(slozka);
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::zaloz_osnovu(ucet);
    for (int su : {211, 221})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, Nazev) VALUES (:su, 0, 0, 'Účet')"), {{QStringLiteral(":su"), su}});
    const struct {
        int mesic, su;
        double md, dal;
        const char *text;
    } radky[] = {{3, 211, 100, 0, "Vklad"}, {3, 221, 0, 100, "Vklad"}, {4, 211, 50, 0, "Převod"}, {4, 221, 0, 50, "Převod"}};
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = r.mesic;
        z.Rok_zuctovani = 2024;
        z.Davka = 1;
        z.Doklad = r.mesic * 10;
        z.Datum_Zuctovani = QDate(2024, r.mesic, 15);
        z.Su = r.su;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        z.Kcs = r.md + r.dal;
        z.Text = QString::fromUtf8(r.text);
        ledger::pripoj(ucet, z);
    }
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(slozka);
    rid.uzavreno[3] = true;
    ledger::zapis_ridici_soubor(slozka, rid);
    ledger::registerPostingWindows();
    ledger::registerBrowseWindows();
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(false); });
const scenario::Registrar ledgerSazby("ledger_sazby", "Ucet", [] { return spust(true); });
const scenario::Registrar ledgerProhlizeni("ledger_prohlizeni", "Ucet", [] { return spustProhlizeni(); });
} // namespace
