/*
 * Keeps process-wide lists of window openers, output form creators and company listeners behind
 * accessor functions. Their function-local statics are built on first call, so registering works
 * even during static initialisation. Action names are lower-cased both when stored and when looked
 * up.
 */
#include "framework/ui/window_registry.h"

#include <QHash>

namespace framework {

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

std::vector<PosluchacFirmy> &posluchaci()
{
    static std::vector<PosluchacFirmy> p;
    return p;
}
} // namespace

void registerWindow(const QString &actionName, OtevriOkno open)
{
    okna().insert(actionName.toLower(), std::move(open));
}

OtevriOkno registeredWindow(const QString &actionName)
{
    return okna().value(actionName.toLower());
}

void registerOutputForms(OtevriOkno create)
{
    vystupy().push_back(std::move(create));
}

std::vector<OtevriOkno> takeOutputForms()
{
    // Empties the list while handing it over, so a second call returns nothing until something new
    // is registered.
    return std::exchange(vystupy(), {});
}

void registerCompanyListener(PosluchacFirmy listener)
{
    posluchaci().push_back(std::move(listener));
}

void notifyCompanyChanged(const Firma &firma)
{
    // A listener must not register another from inside its call: push_back could reallocate the
    // vector under this loop.
    for (const auto &p : posluchaci())
        p(firma);
}

} // namespace framework
