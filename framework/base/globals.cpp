/*
 * Holds the process-wide folders and the active company in one shared Globals object, and wraps
 * single ini reads and writes. nastavGlobalniSlozky must run first, since the ini path, the data
 * root and the company paths all derive from what it sets. nastavAktivniFirmu then builds on
 * DirDataRoot and can be called again for each change of company.
 */
#include "framework/base/globals.h"

#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <cstdlib>

namespace framework {

namespace {
QString &programDir()
{
    // Empty until nastavGlobalniSlozky assigns it through the returned reference.
    static QString dir;
    return dir;
}
} // namespace

Globals &globals()
{
    static Globals g;
    return g;
}

QString DirAplikace()
{
    return programDir();
}

QString zorvatIni()
{
    return io::joinPath(globals().DirProgram, QStringLiteral("Zorvat.ini"));
}

io::Status nastavGlobalniSlozky(const QString &exeDir)
{
    // Czech formats everywhere: d.m.yyyy and the decimal comma.
    QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    // Numbers are written without a thousands separator: 1234,5 and not 1 234,5.
    czech.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(czech);
    std::srand(unsigned(QRandomGenerator::global()->generate()));

    Globals &g = globals();
    QString dir = exeDir.isEmpty() ? QCoreApplication::applicationDirPath() : exeDir;
    // Made absolute so the parent can be derived even from a relative folder: "/opt/zorvat/bin"
    // gives the program root "/opt/zorvat".
    dir = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    programDir() = dir;
    g.DirProgram = QDir::cleanPath(dir + QStringLiteral("/.."));
    g.DirSablony = io::joinPath(g.DirProgram, QStringLiteral("Sablony"));
    g.DirFirebird = io::joinPath(g.DirProgram, QStringLiteral("Firebird"));

    // zorvatIni() builds on DirProgram, so this cannot move above its assignment.
    const io::IniFile ini(zorvatIni());
    g.DirVystupy = io::mapWindowsPath(ini.readString(QStringLiteral("system"), QStringLiteral("dir_vystupy"),
                                                     QStringLiteral("C:\\DiradeDuzazav")));
    g.DirDataRoot = io::mapWindowsPath(ini.readString(QStringLiteral("data"), QStringLiteral("root"),
                                                      QStringLiteral("C:\\ZorvatData")));
    // The default backup folder lies at the root of the program's drive: the home folder here.
    g.backup_root = io::mapWindowsPath(ini.readString(QStringLiteral("Backup"), QStringLiteral("root"),
                                                      QStringLiteral("C:\\ZorvatZalohy")));

    // The result is kept rather than returned at once, so the outputs folder is still tried. When
    // both fail, the caller sees the outputs message.
    const io::Status data = zalozDataRoot();
    // mkdir makes only the last level, so the parent of the outputs folder must exist, unlike the
    // data root, which gets its parents too.
    if (!QFileInfo(g.DirVystupy).isDir() && (g.DirVystupy.isEmpty() || !QDir().mkdir(g.DirVystupy)))
        return io::Status::failure(QStringLiteral("Nepodařilo se vytvořit složku pro výstupy"));
    return data;
}

io::Status zalozDataRoot()
{
    const QString root = globals().DirDataRoot;
    if (!root.isEmpty() && (QFileInfo(root).isDir() || QDir().mkpath(root)))
        return {};
    return io::Status::failure(QStringLiteral("Nepodařilo se vytvořit kořenovou složku dat %1").arg(root));
}

void nastavAktivniFirmu(const QString &firma)
{
    Globals &g = globals();
    g.AktivniFirma = firma;
    // The derived paths are cleared along with the name, otherwise they would still point into the
    // previous company.
    if (firma.isEmpty()) {
        g.DirAktivniFirma.clear();
        g.DataIni.clear();
        g.data_ini.clear();
        return;
    }
    // The folder comes first because the Data.ini path is built from it.
    g.DirAktivniFirma = io::resolvePath(io::joinPath(g.DirDataRoot, firma));
    g.DataIni = io::resolvePath(io::joinPath(g.DirAktivniFirma, QStringLiteral("Data.ini")));
    g.data_ini = g.DataIni;
}

QString cti_ini_text(const QString &file, const QString &section, const QString &key, const QString &def)
{
    return io::IniFile(file).readString(section, key, def);
}

int cti_ini_cislo(const QString &file, const QString &section, const QString &key, int def)
{
    return io::IniFile(file).readInteger(section, key, def);
}

bool cti_ini_bool(const QString &file, const QString &section, const QString &key, bool def)
{
    return io::IniFile(file).readBool(section, key, def);
}

void zapis_ini_text(const QString &file, const QString &section, const QString &key, const QString &value)
{
    io::IniFile(file).writeString(section, key, value);
}

void zapis_ini_cislo(const QString &file, const QString &section, const QString &key, int value)
{
    io::IniFile(file).writeInteger(section, key, value);
}

void zapis_ini_bool(const QString &file, const QString &section, const QString &key, bool value)
{
    io::IniFile(file).writeBool(section, key, value);
}

void uloz_memo_ini(const QString &file, const QString &section, const QString &key, const QString &text)
{
    QString v = text;
    // The "\r\n" pairs must go before the lone "\n"; in the other order each pair would leave a
    // stray "\r" in the value.
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\\linebreak"));
    v.replace(QLatin1Char('\n'), QStringLiteral("\\linebreak"));
    io::IniFile(file).writeString(section, key, v);
}

QString nacti_memo_ini(const QString &file, const QString &section, const QString &key)
{
    QString v = io::IniFile(file).readString(section, key, QString());
    // Breaks come back as "\r\n" even when the text was saved with a plain "\n", so compare texts
    // with that in mind.
    v.replace(QStringLiteral("\\linebreak"), QStringLiteral("\r\n"));
    return v;
}

} // namespace framework
