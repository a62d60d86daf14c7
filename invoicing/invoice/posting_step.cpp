/*
 * Holds one process-wide opener for the posting dialog and passes each call on to it; until one is
 * registered, the user gets a message and the caller an empty result.
 */
#include "invoicing/invoice/posting_step.h"

#include "platform/ui/modal.h"

namespace invoicing {

namespace {
OknoUctovaniFaktury &okno()
{
    static OknoUctovaniFaktury o;
    return o;
}
} // namespace

void registrujUctovaniFaktury(OknoUctovaniFaktury o)
{
    // A later registration replaces the earlier one.
    okno() = std::move(o);
}

std::optional<int> otevriUctovaniFaktury(QWidget *parent, StavFaktur &stav, const KrokUctovani &k)
{
    if (!okno()) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return std::nullopt;
    }
    return okno()(parent, stav, k);
}

} // namespace invoicing
