#pragma once
// What the three registers share: the cost-centre slots, the SUAU text, a check's findings and a
// list statement with its bound values.
#include "ledger/registers/cost_centres.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace common {

using ledger::Sloty;

// Findings of a detail dialog's check: blocking errors and warnings the user may pass.
struct Kontrola {
    QStringList nepropustne;
    QStringList propustne;
};

struct Dotaz {
    QString sql;
    QVariantMap params;
};

// Slots as the dialogs store them: negatives empty, ascending without repeats, empty (-1) last.
Sloty uklidStrediska(const Sloty &sloty);
Sloty prazdneSloty(); // the first slot 0, the rest -1: what a new record offers

// Exactly one bound of the interval given: "Nepřípustná kombinace u středisek zadaných intervalem."
bool nepripustnyInterval(int od, int doStrediska);
QString textNepripustnehoIntervalu();

// SU and AU run together, three digits each with leading zeros: 518/7 gives "518007".
QString suau(int su, int au);
// Six digits into SU and AU; false for any other text.
bool rozdelSuau(const QString &text, int &su, int &au);
QString textDelkySuau(); // "SUAU musí mít délku 6 číslic."

// A number box's text: -1 for an empty or non-numeric one.
int cisloNeboMinus1(const QString &text);

// The row of the counter; "Záznam tabulky … byl mezitím smazán." when it is gone.
io::Result<db::Record> zaznam(db::Database &db, const QString &tabulka, qint64 pocitadlo);
// One above the highest value of the column (1 for an empty table): a new record's number.
io::Result<int> dalsiCislo(db::Database &db, const QString &tabulka, const QString &pole);

// One register row written in a transaction: an INSERT of the fields when pocitadlo is 0, else an
// UPDATE of them by Pocitadlo (a row deleted meanwhile is an error). Values are bound by field
// name. Returns the row's counter.
qint64 zapisZaznam(db::Database &db, const QString &tabulka, const QStringList &pole, const QVariantMap &hodnoty,
                   qint64 pocitadlo);

} // namespace common
