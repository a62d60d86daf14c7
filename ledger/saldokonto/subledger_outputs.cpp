/*
 * Keeps one handler per output kind in a map built on first use, so registering works even during
 * static initialisation; an unknown kind yields an empty function.
 */
#include "ledger/saldokonto/subledger_outputs.h"

#include <map>

namespace ledger::saldokonto {

namespace {
std::map<Vystup, Vystupni> &vystupy()
{
    static std::map<Vystup, Vystupni> v;
    return v;
}
} // namespace

void registrujVystup(Vystup druh, Vystupni otevri)
{
    vystupy()[druh] = std::move(otevri);
}

Vystupni registrovanyVystup(Vystup druh)
{
    const auto it = vystupy().find(druh);
    return it == vystupy().end() ? Vystupni{} : it->second;
}

} // namespace ledger::saldokonto
