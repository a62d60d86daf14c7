#pragma once
// The writes of the payroll's small registers: one row appended, changed or deleted in one
// transaction; any failure leaves the table as it was and comes back as the register's message.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>
#include <optional>

namespace payroll {

// A decimal number as typed (comma or point, blanks ignored); none for anything else.
std::optional<double> desetinne_cislo(const QString &text);

QString chybaUlozeni(); // "Při ukládání došlo k chybě. Změny nebyly uloženy"
QString chybaMazani();  // "Při mazání záznamu došlo k chybě. Změny nebyly provedeny."

// Appends the fields (pocitadlo 0) or sets them on the row; throws db::Error when the row is gone.
// Field names are the caller's own, never typed text.
qint64 zapisPole(db::Database &d, const QString &tabulka, qint64 pocitadlo, const QVariantMap &pole);

// `hodnoty` gives the fields (it may throw to refuse the row); `predPotvrzenim` runs before the commit.
io::Result<qint64> zapisRadek(db::Database &d, const QString &tabulka, qint64 pocitadlo,
                              const std::function<QVariantMap()> &hodnoty, const std::function<void()> &predPotvrzenim);
io::Status smazRadek(db::Database &d, const QString &tabulka, qint64 pocitadlo,
                     const std::function<void()> &predPotvrzenim);

} // namespace payroll
