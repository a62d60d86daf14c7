/*
 * Finds a year's statement workbooks in a folder by prefix and two-digit year, and words the time
 * of their last write for the menu. oznameniSesitu() combines the two: najdiSesit() picks the file
 * and popisZapisu() formats its timestamp.
 */
#include "ledger/legacy_statements/workbooks.h"

#include "platform/io/paths.h"

#include <QFileInfo>

namespace ledger::legacy {

const std::vector<DruhSesitu> &druhySesitu()
{
    static const std::vector<DruhSesitu> d{{"vy_zk_", "Výkaz zisku zkrácený rozsah:"},
                                           {"ro_zk_", "Rozvaha zkrácený rozsah:"},
                                           {"vy_pl_", "Výkaz zisku plný rozsah:"},
                                           {"ro_pl_", "Rozvaha plný rozsah:"}};
    return d;
}

std::optional<QString> najdiSesit(const QString &ucet, const QString &prefix, int rok)
{
    const QString jmeno = prefix + QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0'));
    // The order decides: if both files exist, the ".xlsx" is returned and the ".xls" is ignored. A
    // folder with such a name does not count.
    for (const char *pripona : {".xlsx", ".xls"}) {
        const QString cesta = io::resolvePath(io::joinPath(ucet, jmeno + QLatin1String(pripona)));
        if (QFileInfo(cesta).isFile())
            return cesta;
    }
    return std::nullopt;
}

QString popisZapisu(const QDateTime &kdy)
{
    const QDate d = kdy.date();
    const QTime t = kdy.time();
    // Only the minutes are padded, so five past nine reads "9.05".
    return QStringLiteral("dne %1.%2.%3 v %4.%5 hod.")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year())
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString oznameniSesitu(const QString &ucet, const QString &prefix, int rok)
{
    const std::optional<QString> sesit = najdiSesit(ucet, prefix, rok);
    return sesit ? popisZapisu(QFileInfo(*sesit).lastModified()) : QStringLiteral("není");
}

} // namespace ledger::legacy
