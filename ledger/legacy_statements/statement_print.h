#pragma once
// "rozvaha - výsledovka": the built statement's lines on A4, a new page per page code, the fixed
// lines of the subsidised balance sheet and the signature blocks by kind.
#include "ledger/legacy_statements/parameters.h"
#include "ledger/legacy_statements/text_lines.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::legacy {

// Font size and line pitch (the old report's screen units) of a page code; 0 pitch: keep the last.
struct PismoCasti {
    double velikost;
    int roztec;
};
PismoCasti pismoCasti(Tabulka druh, const QString &kod);

// The lines the subsidised balance sheet prints after its content line `radek` (none else).
QStringList pevneRadky(Tabulka druh, int radek);

// Plain lines in a fixed-pitch font, one report line each ("Tisk rozdílů").
std::unique_ptr<report::Report> tiskRadku(const QStringList &radky, const QString &titulek);

std::unique_ptr<report::Report> TForm63(const std::vector<RadekVystupu> &radky, Tabulka druh);

} // namespace ledger::legacy
