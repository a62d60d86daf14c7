#pragma once
// The payroll's windows registered as payroll/main.cpp registers them, for the end-to-end tests.

namespace e2e {

void registrujMzdy();

} // namespace e2e
