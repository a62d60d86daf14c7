#pragma once
// Windows plug into a program's main form by the action's name ("acMesicniUctovani",
// "acObratovaPredvaha" ...), so the main form needs no link to them. Each opener receives the
// open company as a value.
#include "framework/base/company_context.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>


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

// A window made on first use and kept for the run (made again for another parent); each opening
// points it at the open company itself.
template <class Okno>
Okno &kept(QPointer<Okno> &okno, QWidget *parent)
{
    if (!okno || okno->parentWidget() != parent) {
        delete okno;
        okno = new Okno(parent);
    }
    return *okno;
}

} // namespace framework
