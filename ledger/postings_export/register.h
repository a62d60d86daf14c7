#pragma once

namespace ledger {

// The export of postings, docked among the outputs.
void registerPostingsExportWindows();

} // namespace ledger
