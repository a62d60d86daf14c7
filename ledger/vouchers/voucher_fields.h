#pragma once
// Edit boxes of the voucher windows: Enter moves on, at most `delka` characters.
#include <QString>

class QLineEdit;
class QWidget;

namespace ledger {

QLineEdit *polePokladny(QWidget *parent, const QString &jmeno, int delka, bool cislice = false);

} // namespace ledger
