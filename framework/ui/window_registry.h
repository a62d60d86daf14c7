#pragma once
// Windows plug into a program's main form by the action's name ("acMesicniUctovani",
// "acObratovaPredvaha" ...), so the main form needs no link to them. Each opener receives the
// open company as a value.
#include "framework/base/company_context.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace framework {

using OtevriOkno = std::function<void(QWidget *parent, const Firma &firma)>;

// Replaces an earlier registration of the same action.
void registerWindow(const QString &actionName, OtevriOkno open);
OtevriOkno registeredWindow(const QString &actionName); // empty when none

// Creators of the print forms that a group window docks; each runs once, before the group
// window first opens, with the company open then.
void registerOutputForms(OtevriOkno create);
std::vector<OtevriOkno> takeOutputForms();

// Kept windows hear of another company (or of none: an empty Firma).
using PosluchacFirmy = std::function<void(const Firma &firma)>;
void registerCompanyListener(PosluchacFirmy listener);
void notifyCompanyChanged(const Firma &firma);

} // namespace framework
