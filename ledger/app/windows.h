#pragma once
// Windows of other capabilities plug into the main form's actions by the action's name
// ("acMesicniUctovani", "acObratovaPredvaha" ...), so the main form needs no link to them.
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace ledger {

using OtevriOkno = std::function<void(QWidget *parent)>;

// Replaces an earlier registration of the same action.
void registerWindow(const QString &actionName, OtevriOkno open);
OtevriOkno registeredWindow(const QString &actionName); // empty when none

// Creators of the print forms that "Výstupy" docks; each runs once, before the group window first opens.
void registerOutputForms(OtevriOkno create);
std::vector<OtevriOkno> takeOutputForms();

// Called after the user picks another company (windows refill their company lists).
void registerCompanyListener(std::function<void()> listener);
void notifyCompanyChanged();

} // namespace ledger
