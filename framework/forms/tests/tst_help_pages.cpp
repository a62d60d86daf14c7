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

// A help name as the code spells it: a string literal, or a constant of the same file set to one.
QString jmenoStranky(const QString &argument, const QString &zdroj)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    if (const QRegularExpressionMatch m = literal.match(argument); m.hasMatch())
        return m.captured(1);
    static const QRegularExpression identifikator(QStringLiteral(R"(^\s*(\w+)\s*$)"));
    const QRegularExpressionMatch id = identifikator.match(argument);
    if (!id.hasMatch())
        return {};
    const QRegularExpression konstanta(QRegularExpression::escape(id.captured(1))
                                       + QStringLiteral(R"re(\s*=\s*\w*\(?\s*"((?:[^"\\]|\\.)*)")re"));
    return konstanta.match(zdroj).captured(1);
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
    QMap<QString, QString> jmena; // page -> where it is named
    QDirIterator it(koren, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString relativni = cesta.mid(koren.size() + 1);
        if (relativni.startsWith(QLatin1String("build")) || relativni.startsWith(QLatin1Char('.'))
            || relativni.contains(QLatin1String("/tests/")))
            continue;
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString zdroj = QString::fromUtf8(f.readAll());
        for (auto m = volani.globalMatch(zdroj); m.hasNext();) {
            QString jmeno = jmenoStranky(m.next().captured(1), zdroj).trimmed();
            jmeno.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            if (!jmeno.isEmpty())
                jmena.insert(jmeno, relativni);
        }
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
