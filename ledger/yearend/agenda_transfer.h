#pragma once
// What every agenda's annual transfer into the next year's folder shares: the question, the
// refusal before the ledger's transfer, the agenda folder, a target table that only ever exists
// complete, and the closing lines. Each agenda names its own tables and files.
#include "ledger/yearend/next_year.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ledger::yearend {

// What the windows follow of a run: each progress line as it comes, the copy of the other files
// (false stops it), and a hook tests fail a table with just before its rename.
struct PrubehPrevoduAgendy {
    std::function<void(const QString &radek)> radek;
    std::function<bool(int hotovo, int celkem)> kopie;
    std::function<void(const QString &tabulka)> predPrejmenovanim;
};

// Asked (caption "Roční převod", No the default) before an agenda's transfer starts.
QString otazkaPrevoduAgendy();

// The next year's agenda folder, made when missing. Before the ledger's transfer made the next
// year: "Účetnictví dosud nebylo převedeno.", nothing written and no folder made.
io::Result<QString> slozkaAgendyDalsihoRoku(const QString &slozkaFirmy, const QString &agenda);

// Fills the table under a work name (no indexes while it fills) and renames it into place with its
// indexes in the same transaction, so a table of that name is always a complete one. `napln` gets
// the work name; `predPrejmenovanim` lets tests fail the run just before the rename.
void preved_tabulku(db::Database &cil, const db::TableDef &def, const std::function<void(const QString &prace)> &napln,
                    const std::function<void(const QString &tabulka)> &predPrejmenovanim = {});

// The closing lines after the copy of the other files: "Ostatní soubory byly převedeny.", an
// empty line, and the outcome (an interrupted or failed copy never reads as a finished run).
QStringList zaverPrevodu(const VysledekKopie &kopie);

} // namespace ledger::yearend
