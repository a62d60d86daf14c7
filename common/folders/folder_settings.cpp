/*
 * Checks and stores the pair of folder paths, with framework::globals() as the running copy and
 * the ini file as the lasting one. ulozSlozky does not test that the folders exist, so callers run
 * kontrolaSlozek first.
 */
#include "common/folders/folder_settings.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QFileInfo>

namespace common {

NastaveniSlozek aktualniSlozky()
{
    return {framework::globals().DirDataRoot, framework::globals().DirVystupy};
}

QStringList kontrolaSlozek(const NastaveniSlozek &s)
{
    QStringList chyby;
    // A blank path is refused before resolvePath sees it, so it cannot pass as some existing
    // folder.
    auto existuje = [](const QString &p) { return !p.trimmed().isEmpty() && QFileInfo(io::resolvePath(p)).isDir(); };
    if (!existuje(s.dataRoot))
        chyby << QStringLiteral("Složka s daty musí existovat.");
    if (!existuje(s.vystupy))
        chyby << QStringLiteral("Složka pro výstupy musí existovat.");
    return chyby;
}

QString bezKoncovehoOddelovace(const QString &path)
{
    // One separator goes at most: "/a//" becomes "/a/".
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        return path.chopped(1);
    return path;
}

io::Status ulozSlozky(const NastaveniSlozek &s)
{
    const NastaveniSlozek n{bezKoncovehoOddelovace(s.dataRoot), bezKoncovehoOddelovace(s.vystupy)};
    // The ini file's own writer, for its answer: a locked or unwritable file is reported, not lost.
    io::IniFile ini(framework::zorvatIni());
    if (io::Status st = ini.writeString(QStringLiteral("data"), QStringLiteral("root"), n.dataRoot); !st)
        return st;
    if (io::Status st = ini.writeString(QStringLiteral("system"), QStringLiteral("dir_vystupy"), n.vystupy); !st)
        return st;
    // The globals change last, after both writes succeeded, and take the same stripped values as
    // the file.
    framework::globals().DirDataRoot = n.dataRoot;
    framework::globals().DirVystupy = n.vystupy;
    return {};
}

} // namespace common
