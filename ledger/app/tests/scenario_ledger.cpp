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
#include "ledger/statements/statement_lines.h"
#include "ledger/saldokonto/register.h"
#include "ledgerfixture.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>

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

// The business statements: the statement model in the templates folder as the build loads it
// (the company's table is copied when the main form opens the company), three postings of the year.
QWidget *spustVykazy()
{
    const framework::Globals &g = framework::globals();
    QFile vzor(zt::sourcePath(QStringLiteral("templates/vykazy/VykazyH_2016.txt")));
    if (!vzor.open(QIODevice::ReadOnly))
        throw std::runtime_error("statement model missing");
    db::Database sablony(io::resolvePath(g.DirSablony));
    ledger::statements::zapisVzory(sablony, ledger::statements::rozeberVzor(QString::fromUtf8(vzor.readAll())).value());
    QWidget *hlavni = spust(false);
    const QString slozka = g.DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    db::Database ucet(slozka);
    ledger::zaloz_ucetni_pripady(ucet);
    const struct {
        int mesic, md, dal;
        double castka;
    } zapisy[] = {{1, 221, 411, 100000}, {2, 311, 602, 50000}, {3, 501, 321, 30000}};
    for (const auto &z : zapisy)
        for (auto [su, md, dal] : {std::tuple{z.md, z.castka, 0.0}, std::tuple{z.dal, 0.0, z.castka}}) {
            ledger::UcetniZaznam r;
            r.Rok_zuctovani = 2024;
            r.Mesic_zuctovani = z.mesic;
            r.Datum_Zuctovani = QDate(2024, z.mesic, 1);
            r.Su = su;
            r.Kcs_MD = md;
            r.Kcs_Dal = dal;
            ledger::pripoj(ucet, r);
        }
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(false); });
const scenario::Registrar ledgerSazby("ledger_sazby", "Ucet", [] { return spust(true); });
const scenario::Registrar ledgerVykazy("ledger_vykazy", "Ucet", [] { return spustVykazy(); });
const scenario::Registrar ledgerProhlizeni("ledger_prohlizeni", "Ucet", [] { return spustProhlizeni(); });
} // namespace
