#pragma once
// Brings an older company's ledger, payroll and fixed-asset tables to the current layout,
// step by step, and keeps the reached step in the company's Data.ini.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <optional>

class QProgressBar;

namespace framework {

enum class VysledekAktualizace {
    Aktualni,        // data are at the current version (now or already before)
    Selhala,         // a step failed; the user was told, data and version are as before that step
    UkoncitProgram,  // data are newer than this program: the caller ends the program
};

class TdmUpdate {
public:
    static constexpr int AktualniVerze = 5;

    // Upgrades the open company. The caller closes its own tables of the company before.
    VysledekAktualizace aktualizuj();

    // Packs the open company-year folder into a zip in the backup folder; the zip's path.
    io::Result<QString> zalohuj();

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
// program may have open are packed as consistent snapshots.
io::Status ZipFolder(const QString &zipFile, const QString &sourceFolder, QProgressBar *progress = nullptr);

} // namespace framework
