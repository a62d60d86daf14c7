/*
 * Keeps one process-wide table from action name to window opener, filled by registrujOknoFaktur
 * and read by oknoFaktur, which returns an empty function for an unknown name.
 */
#include "invoicing/app/windows.h"

#include <QHash>

namespace invoicing {

namespace {
QHash<QString, OtevriOknoFaktur> &okna()
{
    // Built on first use, so registering during static initialisation works too.
    static QHash<QString, OtevriOknoFaktur> o;
    return o;
}
} // namespace

void registrujOknoFaktur(const QString &akce, OtevriOknoFaktur otevri)
{
    if (otevri)
        okna().insert(akce, std::move(otevri));
    else
        okna().remove(akce);
}

OtevriOknoFaktur oknoFaktur(const QString &akce)
{
    return okna().value(akce);
}

} // namespace invoicing
