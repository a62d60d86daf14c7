/*
 * Keeps a process-wide table from action name to the callback that opens its window; a later
 * registration replaces the earlier one.
 */
#include "payroll/app/windows.h"

#include <QHash>

namespace payroll {

namespace {
QHash<QString, OtevriOknoMezd> &okna()
{
    // Created on first use, so registering during static initialisation works too.
    static QHash<QString, OtevriOknoMezd> o;
    return o;
}
} // namespace

void registrujOknoMezd(const QString &akce, OtevriOknoMezd otevri)
{
    // An empty callback removes the entry, which is how tests withdraw their windows.
    if (otevri)
        okna().insert(akce, std::move(otevri));
    else
        okna().remove(akce);
}

OtevriOknoMezd oknoMezd(const QString &akce)
{
    // An unknown action gives an empty callback, which the caller must test before calling.
    return okna().value(akce);
}

} // namespace payroll
