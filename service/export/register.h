#pragma once
// Registers the company export into a Firebird database under the service program's action name.
namespace service {

void registerDatabaseExport();

} // namespace service
