#pragma once
// Registers the payroll tools' windows under the service program's action names.
#include "service/payroll/documents.h"

#include <functional>

class QWidget;

namespace service {

// `nazvyHodnoceni`: the names of the personal evaluations in the main form's copy of the payroll
// control record, as the main form read it before opening the documents.
void registerPayrollTools(std::function<NazvyHodnoceni(QWidget *parent)> nazvyHodnoceni);

} // namespace service
