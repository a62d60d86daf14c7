#pragma once
// Plain text lines straight to the default printer in a fixed-width font.
#include "platform/io/result.h"

#include <QStringList>

#include <functional>

namespace ledger {

// Fails with "Není nainstalována žádná tiskárna." when the system has no default printer.
io::Status tiskni_radky(const QStringList &radky);

// Tests take the lines instead of a printer; an empty function restores the printer. Returns the previous one.
using TiskRadku = std::function<io::Status(const QStringList &)>;
TiskRadku setTiskRadku(TiskRadku tisk);

} // namespace ledger
