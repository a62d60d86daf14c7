/*
 * Keeps three process-wide containers in function-local statics, built on first use, so
 * registrations may run before main().
 */
#include "ledger/app/windows.h"

#include <QHash>

namespace ledger {

namespace {
QHash<QString, OtevriOkno> &okna()
{
    static QHash<QString, OtevriOkno> o;
    return o;
}

std::vector<OtevriOkno> &vystupy()
{
    static std::vector<OtevriOkno> v;
    return v;
}
std::vector<std::function<void()>> &posluchaci()
{
    static std::vector<std::function<void()>> p;
    return p;
}
} // namespace

void registerWindow(const QString &actionName, OtevriOkno open)
{
    okna().insert(actionName.toLower(), std::move(open));
}

OtevriOkno registeredWindow(const QString &actionName)
{
    // An unknown name yields an empty function, and calling that throws, so test it first.
    return okna().value(actionName.toLower());
}

void registerOutputForms(OtevriOkno create)
{
    vystupy().push_back(std::move(create));
}

std::vector<OtevriOkno> takeOutputForms()
{
    // The exchange leaves the list empty, so a second call returns no creators.
    return std::exchange(vystupy(), {});
}

void registerCompanyListener(std::function<void()> listener)
{
    posluchaci().push_back(std::move(listener));
}

void notifyCompanyChanged()
{
    for (const auto &p : posluchaci())
        p();
}

} // namespace ledger
