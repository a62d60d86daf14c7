/*
 * Decides whether work may go on in the chosen month and which message the user gets. The test
 * itself reads no settings: the caller passes the permission in, and the second function fetches
 * it from the payroll folder, with no permission as the default.
 */
#include "payroll/app/working_month.h"

#include "framework/base/calendar.h"
#include "framework/base/globals.h"
#include "platform/io/paths.h"

namespace payroll {

TestMesice test_aktivniho_mesice(UcelMesice ucel, int aktivni, int prvniNezuctovany, int rok, bool povoleno)
{
    const bool hrube = ucel == UcelMesice::HrubeMzdy;
    // Counts how far the active month lies behind the first unposted one. With 6 unposted, month 5
    // gives 1 and passes with a warning, month 4 gives 2 and needs povoleno, month 7 gives -1 and
    // passes with a warning.
    const int rozdil = prvniNezuctovany - aktivni;
    if (rozdil == 0)
        return {};
    if (rozdil == 1)
        return {true, hrube ? QStringLiteral("Vstupujete do uzavřeného měsíce!") : QStringLiteral("Budete zpracovávat uzavřený měsíc!")};
    if (rozdil < 0)
        return {true, QStringLiteral("Nedodrželi jste posloupnost měsíců!")};
    if (povoleno)
        return {true, QStringLiteral("Vstupujete do uzavřeného měsíce a jste zodpovědní za korektnost prováděných akcí!")};
    return {false, QStringLiteral("Měsíc ") + framework::nazev_mesice(aktivni, rok)
                       + (hrube ? QStringLiteral(" je již uzavřen - nelze do něho vstoupit bez povolení!")
                                : QStringLiteral(" je již uzavřen - výplaty nelze zpracovat bez povolení!"))};
}

bool vstup_do_uzavrenych_mesicu(const QString &dirMzdy)
{
    const QString ini = io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini")));
    return framework::cti_ini_bool(ini, QStringLiteral("System"), QStringLiteral("VstupDoUzavrenychMesicu"), false);
}

} // namespace payroll
