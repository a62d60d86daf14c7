#pragma once
// The outputs a subledger run hands its SA table to: the browse window, the state prints and the
// lists register here by output kind; the subledger form knows none of them.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/handover.h"

#include <functional>

class QWidget;

namespace ledger::saldokonto {

using Vystupni = std::function<void(QWidget *parent, const framework::Firma &firma, const Predani &predani)>;

// Replaces an earlier output of the same kind.
void registrujVystup(Vystup druh, Vystupni otevri);
Vystupni registrovanyVystup(Vystup druh); // empty when none

} // namespace ledger::saldokonto
