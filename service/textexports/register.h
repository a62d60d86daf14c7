#pragma once
// Registers the text exports' windows under the service program's action names.
namespace service {

void registerTextExports();

} // namespace service
