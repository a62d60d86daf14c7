/*
 * Turns a drive letter into the data root or ledger folder on that drive. Unusable letters fall
 * back to DirDataRoot, so nastavGlobalniSlozky must have run first.
 */
#include "framework/base/drives.h"

#include "framework/base/globals.h"
#include "platform/io/paths.h"

#include <QDir>

namespace framework {

namespace {
QString bezLomitka(QString s)
{
    s = QDir::cleanPath(QDir::fromNativeSeparators(s));
    // The size test keeps the root "/" from shrinking to an empty path.
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
} // namespace

QString mistni_jednotka()
{
    return QStringLiteral("C");
}

QString koren_dat_na_jednotce(const QString &pismeno)
{
    const QString mistni = globals().DirDataRoot;
    const QString p = pismeno.trimmed().toUpper();
    // The local letter returns before the ini is read, so a C entry in [Jednotky] has no effect.
    if (p.size() != 1 || p.at(0) < QLatin1Char('A') || p.at(0) > QLatin1Char('Z') || p == mistni_jednotka())
        return mistni;
    const QString koren = cti_ini_text(zorvatIni(), QStringLiteral("Jednotky"), p, QString()).trimmed();
    return koren.isEmpty() ? mistni : io::mapWindowsPath(koren);
}

QString ucetnictvi_na_jednotce(const QString &pismeno, const QString &firma)
{
    return io::resolvePath(io::joinPath(koren_dat_na_jednotce(pismeno), firma, QStringLiteral("Ucet")));
}

bool jina_slozka(const QString &a, const QString &b)
{
    return bezLomitka(a).compare(bezLomitka(b), Qt::CaseInsensitive) != 0;
}

} // namespace framework
