// The ledger's main form with the year-end windows and the print preview, over FIRMA24 with the
// example year 2024, and the other computer's copy JINY24 with postings of March and April.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/yearend/register.h"
#include "platform/io/inifile.h"
#include "rok_fixture.h"

namespace {

// Prepares both companies on disk before any window exists, then registers the year-end windows
// and returns the main form to the scenario runner. The inner blocks close each database
// connection before the next step.
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    const QString ucet = firma + QStringLiteral("/Ucet");
    ledger::zapis_ridici_soubor(ucet, yt::rid());
    {
        db::Database d(ucet);
        ledger::zaloz_ucetni_pripady(d);
        for (const ledger::UcetniZaznam &z :
             {yt::radek(0, 221, 5000, 0), yt::radek(0, 411, 0, 5000), yt::radek(3, 501, 800, 0), yt::radek(3, 221, 0, 800),
              yt::faktura(4, 311, 1000, 0, 1, 7), yt::radek(4, 602, 0, 1000), yt::radek(5, 221, 400, 0),
              yt::faktura(5, 311, 0, 400, 1, 7)})
            ledger::pripoj(d, z);
        // A March posting in batch 7 already exists here, so merging the other copy's March rows
        // has to pick batch 8, while April starts from the invoice batch 1.
        ledger::UcetniZaznam b = yt::radek(3, 211, 1, 0);
        b.Davka = 7;
        ledger::pripoj(d, b);
    }
    const QString jiny = g.DirDataRoot + QStringLiteral("/JINY24/Ucet");
    QDir().mkpath(jiny);
    {
        db::Database d(jiny);
        ledger::zaloz_ucetni_pripady(d);
        // March and April balance at 100 and 40. The month 0 row of 7 is merged only when opening
        // states are asked for, otherwise it stays behind.
        for (const ledger::UcetniZaznam &z :
             {yt::radek(3, 501, 100, 0), yt::radek(3, 221, 0, 100), yt::radek(4, 501, 40, 0), yt::radek(4, 221, 0, 40),
              yt::radek(0, 221, 7, 0)})
            ledger::pripoj(d, z);
    }
    // The folder the last merge used.
    io::IniFile(ucet + QStringLiteral("/Firma.ini"))
        .writeString(QStringLiteral("Cesty"), QStringLiteral("dohrani_ucetnich_polozek"), g.DirDataRoot + QStringLiteral("/JINY24"));
    ledger::registerYearEndWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The preview is a child of the main form, which therefore owns it and deletes it, so the
    // pointer need not be kept.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Constructing this object at program start registers the scenario; spust itself runs only when
// the scenario is started.
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
