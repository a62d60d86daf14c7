#pragma once
// Lists and ranges typed by users (accounts, items, modules) and the payroll selection
// conditions built from them.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace framework {

// "1-5, 7,9": items between commas, each a number or a range a-b.
bool cislo_v_seznamu(long long cislo, const QString &seznam);
// "0,5,23,75-80": runs of digits and "-" are items, anything else separates them.
bool je_v_seznamu(long long cislo, const QString &seznam);
bool je_v_intervalu(long long cislo, const QString &interval);

// SQL condition over `pole` for a list of numbers and ranges a:b ("*" gives the empty condition).
// Only numbers read from the list enter the text; anything else fails with a message.
io::Result<QString> podminka_seznamu(const QString &seznam, const QString &pole);
// Conditions over MODUL/SLOUPEC: {what is added, what is subtracted}.
io::Result<std::pair<QString, QString>> podminky_modulu(const QString &vyraz);
// Terms of an expression, each beginning with its operator "+", "-", "/" or "x".
QStringList rozloz_vyraz(const QString &vyraz);

} // namespace framework
