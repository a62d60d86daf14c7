#pragma once

namespace ledger {

// The annual transfer under "acRocniPrevody" and the merge of postings under "acDohraniSouboru".
void registerYearEndWindows();

} // namespace ledger
