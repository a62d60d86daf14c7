/*
 * Keeps one window opener per action name in a process-wide map and hands out copies.
 */
#include "livestock/app/windows.h"

#include <map>

namespace livestock {

namespace {
std::map<QString, OtevriOknoZvirat> g_okna;
} // namespace

void registrujOknoZvirat(const QString &akce, OtevriOknoZvirat otevri)
{
    // emplace would keep an existing entry, so erase first.
    g_okna.erase(akce);
    if (otevri)
        g_okna.emplace(akce, std::move(otevri));
}

OtevriOknoZvirat oknoZvirat(const QString &akce)
{
    const auto i = g_okna.find(akce);
    return i == g_okna.end() ? OtevriOknoZvirat() : i->second;
}

} // namespace livestock
