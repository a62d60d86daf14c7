#include "service/app/tools.h"

#include "service/journaltools/register.h"

namespace service {

void registrujNastroje()
{
    registerJournalTools();
}

} // namespace service
