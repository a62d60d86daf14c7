#pragma once
// Registers the earnings-statistics windows under the service program's action name.
namespace service {

void registerIspvTools();

} // namespace service
