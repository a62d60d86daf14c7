#pragma once
// Payroll windows that need more than framework::Firma (the working month, the control records,
// the column names) plug in here by the main window's action name; the main window hands them
// its state and writes the records it owns back after. Windows that need only the company
// register with framework::registerWindow.
#include "payroll/app/company_opening.h"

#include <functional>

class QWidget;

namespace payroll {

using OtevriOknoMezd = std::function<void(QWidget *parent, StavMezd &stav)>;

// Replaces an earlier registration of the same action; an empty opener removes it.
void registrujOknoMezd(const QString &akce, OtevriOknoMezd otevri);
OtevriOknoMezd oknoMezd(const QString &akce); // empty when none

} // namespace payroll
