#pragma once
// Folders and company state of the running program, set once at start-up.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace framework {

struct Globals {
    QString DirProgram;      // program root: parent of the executable's folder
    QString DirSablony;      // templates folder
    QString DirFirebird;
    QString DirVystupy;      // outputs folder
    QString DirDataRoot;     // data root with the company-year folders
    QString backup_root;
    QString AktivniFirma;    // chosen company-year folder, empty when none
    QString DirAktivniFirma;
    QString DataIni;
    QString data_ini;
    QString nazev_firmy;
    QString PosledniAkce = QStringLiteral("Start programu");
    QString FXmlSoubor;
    QStringList FChybyNepropustne; // blocking validation errors
    QStringList FChybyPropustne;   // warnings
};

Globals &globals();

// Sets the process-wide formats and the global folders from Zorvat.ini beside the program root.
// exeDir is the running executable's folder; empty means the real one. Fails when the outputs
// folder or the data root cannot be made (the folders are set all the same). Programs call
// NastavGlobal, which shows the failure.
io::Status nastavGlobalniSlozky(const QString &exeDir = {});

// Creates DirDataRoot with its parents when it is missing: a fresh installation has none.
io::Status zalozDataRoot();

// Path of the suite settings file.
QString zorvatIni();

// Sets AktivniFirma and the paths derived from it (empty name clears them).
void nastavAktivniFirmu(const QString &firma);

// The program's own folder (where the executable lies).
QString DirAplikace();

// Ini helpers: each opens the file, does one read or write and releases it.
QString cti_ini_text(const QString &file, const QString &section, const QString &key, const QString &def);
int cti_ini_cislo(const QString &file, const QString &section, const QString &key, int def);
bool cti_ini_bool(const QString &file, const QString &section, const QString &key, bool def);
void zapis_ini_text(const QString &file, const QString &section, const QString &key, const QString &value);
void zapis_ini_cislo(const QString &file, const QString &section, const QString &key, int value);
void zapis_ini_bool(const QString &file, const QString &section, const QString &key, bool value);

// Multi-line texts are kept as one value with "\linebreak" between the lines.
void uloz_memo_ini(const QString &file, const QString &section, const QString &key, const QString &text);
QString nacti_memo_ini(const QString &file, const QString &section, const QString &key);

} // namespace framework
