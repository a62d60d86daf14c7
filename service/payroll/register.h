#pragma once
// Registers the payroll data tools' windows under the service program's action names.
namespace service {

void registerPayrollTools();

} // namespace service
