#pragma once

namespace service {

// "acKonsolidace": the consolidation window, kept for the program's run.
void registerConsolidation();

} // namespace service
