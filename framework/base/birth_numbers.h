#pragma once
// Czech birth numbers: yymmdd/xxx(x); women have 50 added to the month, numbers of the 2004
// extension 20 (men) or 70 (women).
#include <QDate>
#include <QString>

namespace framework {

QString bez_lomitka(const QString &rc);
bool kontrola_rc(const QString &rc);
// The check digit of a birth number written as digits only, as the law has it: ten digits divisible
// by 11, or from 1954 to 1985 a remainder of 10 written as 0; any other length passes. Stricter than
// kontrola_rc, whose warning takes the remainder 10 in every year.
bool kontrolni_cislice_rc(const QString &cislice);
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
