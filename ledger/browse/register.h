#pragma once
// Puts the journal browse under the main form's "Prohlížení" and "nové" and under the posting
// form's "Prohlížet" (btProhlizet), the only opening that offers "Upravit".

namespace ledger {

void registerBrowseWindows();

} // namespace ledger
