#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/testing/fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

namespace {

const QRegularExpression &literal()
{
    static const QRegularExpression r(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    return r;
}

// A text constant set to a string literal: `const QString kNapoveda = QStringLiteral("uc");`.
QString konstanta(const QString &jmeno, const QString &zdroj)
{
    const QRegularExpression r(QStringLiteral(R"(\b)") + QRegularExpression::escape(jmeno)
                               + QStringLiteral(R"re(\s*=\s*\w*\(?\s*"((?:[^"\\]|\\.)*)")re"));
    return r.match(zdroj).captured(1);
}

// A help name as the code spells it: a string literal, or a constant set to one, in the same file
// or, failing that, in a header of the same folder.
QString jmenoStranky(const QString &argument, const QString &soubor, const QMap<QString, QString> &zdroje)
{
    if (const QRegularExpressionMatch m = literal().match(argument); m.hasMatch())
        return m.captured(1);
    static const QRegularExpression identifikator(QStringLiteral(R"(^\s*(\w+)\s*$)"));
    const QRegularExpressionMatch id = identifikator.match(argument);
    if (!id.hasMatch())
        return {};
    if (const QString v = konstanta(id.captured(1), zdroje.value(soubor)); !v.isEmpty())
        return v;
    const QString slozka = QFileInfo(soubor).path() + QLatin1Char('/');
    for (auto z = zdroje.cbegin(); z != zdroje.cend(); ++z)
        if (z.key().startsWith(slozka) && z.key().endsWith(QLatin1String(".h")))
            if (const QString v = konstanta(id.captured(1), z.value()); !v.isEmpty())
                return v;
    return {};
}

} // namespace

// F1 on a window opens the page its help name names; a page missing from the delivered folder
// shows "K tomuto oknu zatím nápověda není." instead. The names are read from the code itself, so
// a window that gains a help name is checked with no list to keep.
TEST(StrankyNapovedy, EveryPageAWindowNamesIsDelivered)
{
    const QString koren = zt::sourceDir();
    static const QRegularExpression volani(
        QStringLiteral(R"((?:\bsetHelpFile\s*\(\s*[^,;()]+,|(?<![\w.>:])napoveda\s*\(|framework::napoveda\s*\()([^;{}]*?)\)\s*;)"));
    QMap<QString, QString> zdroje; // source file -> text
    QDirIterator it(koren, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString relativni = cesta.mid(koren.size() + 1);
        if (relativni.startsWith(QLatin1String("build")) || relativni.startsWith(QLatin1Char('.'))
            || relativni.contains(QLatin1String("/tests/")))
            continue;
        QFile f(cesta);
        if (f.open(QIODevice::ReadOnly))
            zdroje.insert(relativni, QString::fromUtf8(f.readAll()));
    }
    QMap<QString, QString> jmena; // page -> where it is named
    for (auto z = zdroje.cbegin(); z != zdroje.cend(); ++z)
        for (auto m = volani.globalMatch(z.value()); m.hasNext();) {
            QString jmeno = jmenoStranky(m.next().captured(1), z.key(), zdroje).trimmed();
            jmeno.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            if (!jmeno.isEmpty())
                jmena.insert(jmeno, z.key());
        }
    // The scan itself still finds what it is meant to.
    for (const char *znama : {"pr_nahled_na_tisk", "ma\\karta_majetku", "uc_kody_dph", "mz_fondy"})
        EXPECT_TRUE(jmena.contains(QLatin1String(znama))) << znama;
    // The page is looked up as the help window looks it up, over the delivered folder.
    const QString program = std::exchange(framework::globals().DirProgram, koren + QStringLiteral("/templates"));
    QStringList chybi;
    for (auto j = jmena.cbegin(); j != jmena.cend(); ++j)
        if (!QFileInfo::exists(framework::stranka_napovedy(j.key() + QStringLiteral(".html"))))
            chybi << j.key() + QStringLiteral(".html (") + j.value() + QLatin1Char(')');
    framework::globals().DirProgram = program;
    EXPECT_TRUE(chybi.isEmpty()) << chybi.join(QLatin1Char('\n')).toStdString();
}
