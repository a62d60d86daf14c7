#pragma once
// Upkeep of the definition table VykazyH: what the definition window lists and shows, the check of
// repeated account items, and the change of one row.
#include "ledger/statements/statement_lines.h"
#include "platform/io/result.h"

#include <QStringList>

namespace ledger::statements {

// Rows of one statement (sections A and P, or Z), with jenKorigovane only those with a rounding
// correction, ordered by line number.
QString dotazDefinic(bool rozvaha, bool jenKorigovane);

// An account column as the grid shows it: an "S" row its automatic sum, an "R" row its formula.
QString textUctu(const QString &typ, const QString &ucty);
// A rounding correction that rounds to zero shows as an empty cell.
QString textKorekce(double kor);

// The keys an account list may be typed with (backspace passes as well).
bool znakUctu(QChar c);

// Items of the listed rows' base lists that occur more than once, one line per repetition.
QStringList opakovaneUcty(const QStringList &ucty);
// The lines, those of the other checks after them, as one message, or "BEZ CHYBY".
QString vysledekKontroly(const QStringList &ucty, const QStringList &dalsi = {});

struct ZmenaRadku {
    QString Ucty, UctyK, Kor, Kor_min; // the edits' texts
    bool Zkraceny = false;
};

// Writes the row found by Pocitadlo; a correction that is not a whole number changes nothing.
io::Status ulozRadek(db::Database &ucet, int pocitadlo, const ZmenaRadku &zmena);

} // namespace ledger::statements
