#pragma once
// Brings an older company's tables to the current layout, step by step, and keeps the reached
// step in the company's Data.ini. The logic shows nothing: the caller shows the wait window and the result.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <functional>
#include <optional>

namespace framework {

enum class StavAktualizace {
    Aktualni,        // data are at the current version (now or already before)
    Selhala,         // a step failed; the version stays, the next opening goes on with that step
    UkoncitProgram,  // data are newer than this program: the caller ends the program
};

struct VysledekAktualizace {
    StavAktualizace stav = StavAktualizace::Aktualni;
    QString zprava;  // Czech text the caller shows as an error; empty when there is nothing to say
};

// What the caller shows while the upgrade works: a wait window with the stage's text.
struct PrubehAktualizace {
    std::function<void(const QString &text)> cekej;  // a long stage begins
    std::function<void()> necekej;                   // it has ended, however it ended
};

class TdmUpdate {
public:
    static constexpr int AktualniVerze = 8;

    // Upgrades the open company by the steps registered in framework/upgrade/kroky.h; a step
    // without any registered share is refused. The caller registers the shares of every folder
    // of the company first and closes its own tables of the company. Each folder's share is
    // recorded in Data.ini when it commits, so a failed step resumes at the folder that failed.
    VysledekAktualizace aktualizuj(const PrubehAktualizace &prubeh = {});

    // Packs the open company-year folder into a zip in the backup folder; the zip's path.
    io::Result<QString> zalohuj(const PrubehAktualizace &prubeh = {});

    // The upgrade's safety copy: the same zip kept inside the company folder itself
    // ("<firma>#<n>.zip"), so no unencrypted copy of the data lies anywhere else.
    io::Result<QString> zalohujPredAktualizaci(const PrubehAktualizace &prubeh = {});

    // Creates the invoicing table fnespol in the folder (an existing table is kept).
    void zaloz_fnespol(const QString &folder);

    // The field's definition, or none when the table or field is missing.
    std::optional<db::FieldDef> typ_pole(const QString &agenda, const QString &table, const QString &field);

    // Runs a script of the templates folder against an agenda folder of the open company,
    // in one transaction. Throws db::Error with a Czech message.
    void proved_skript(const QString &script, const QString &agenda);

    // Older company folders keep Setup (and Verze) in a Firma folder: Setup moves to Ucet,
    // Verze goes, and the emptied Firma folder is removed.
    static void presun_setup();

    // The version recorded in Data.ini (0 when missing).
    static int verze();
};

// One instance per program, created on first use.
TdmUpdate &dmUpdate();

// Zips a folder with its subfolders: relative names with "/", Deflate. Table databases that a
// program may have open are packed as consistent snapshots. progress(done, total) after each file.
io::Status ZipFolder(const QString &zipFile, const QString &sourceFolder,
                     const std::function<void(int done, int total)> &progress = {});

} // namespace framework
