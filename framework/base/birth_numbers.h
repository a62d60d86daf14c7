#pragma once
// Czech birth numbers: yymmdd/xxx(x); women have 50 added to the month, numbers of the 2004
// extension 20 (men) or 70 (women).
#include <QDate>
#include <QString>

namespace framework {

QString bez_lomitka(const QString &rc);
bool kontrola_rc(const QString &rc);
// The warning a form shows for a birth number, empty when it passes kontrola_rc: a number that
// only lacks its slash is told so, not called invalid.
QString varovani_rc(const QString &rc);
// The birth date, or a null date.
QDate datum_z_rc(const QString &rc);
// 1 man, 2 woman, 0 unknown.
int pohlavi_z_rc(const QString &rc);
// "M", "Ž" or "0".
QString pohlavi_mz(const QString &rc);

} // namespace framework
