#pragma once
// Registers the inventory and fixed-asset tools' windows under the service program's action names.
namespace service {

void registerAssetTools();

} // namespace service
