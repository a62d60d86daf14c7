#pragma once
// Registers the journal tools' windows under the service program's action names.
namespace service {

void registerJournalTools();

} // namespace service
