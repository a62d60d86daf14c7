/*
 * Keeps the process-wide list of step shares: registruj fills it, castiKroku hands out copies for
 * one step, and zrusRegistrace empties it.
 */
#include "framework/upgrade/step_registry.h"

#include "platform/io/paths.h"

#include <algorithm>

namespace framework::upgrade {

QString Firma::slozka(const QString &agenda) const
{
    return io::resolvePath(io::joinPath(dir, agenda));
}

int Firma::rok() const
{
    bool ok = false;
    // "Firma24" gives 2024.
    const int yy = name.right(2).toInt(&ok);
    return ok ? 2000 + yy : 0;
}

namespace {

std::vector<CastKroku> &registr()
{
    // Created on first use, so registration doesn't depend on the order in which static objects
    // start.
    static std::vector<CastKroku> casti;
    return casti;
}

} // namespace

void registruj(CastKroku cast)
{
    auto &casti = registr();
    // Folder names compare without case, so "mzdy" replaces "Mzdy" and keeps its place.
    const auto same = std::find_if(casti.begin(), casti.end(), [&](const CastKroku &c) {
        return c.verze == cast.verze && c.agenda.compare(cast.agenda, Qt::CaseInsensitive) == 0;
    });
    if (same != casti.end())
        *same = std::move(cast);
    else
        casti.push_back(std::move(cast));
}

std::vector<CastKroku> castiKroku(int verze)
{
    std::vector<CastKroku> out;
    for (const CastKroku &c : registr())
        if (c.verze == verze)
            out.push_back(c);
    // Shares with equal poradi stay in registration order.
    std::stable_sort(out.begin(), out.end(), [](const CastKroku &a, const CastKroku &b) { return a.poradi < b.poradi; });
    return out;
}

void zrusRegistrace()
{
    registr().clear();
}

} // namespace framework::upgrade
