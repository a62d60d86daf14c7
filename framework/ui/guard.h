#pragma once
// Runs a handler body so that no exception escapes a slot: the message goes to the user in Czech,
// scoped transactions inside have already rolled back.
#include <functional>

namespace framework {

// Returns false when the body failed (the user has been told).
bool guarded(const std::function<void()> &body);

} // namespace framework
