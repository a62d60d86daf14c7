#pragma once
// Czech address texts split into their parts; e-mail and company identification number checks.
#include <QString>

namespace framework {

QString psc_z_textu(const QString &text);
QString obec_z_textu(const QString &text);
QString cislo_domu(const QString &ulice);
QString ulice_z_adresy(const QString &ulice);
bool platny_email(const QString &text);
bool kontrola_ico(const QString &text);
// 32 upper-case hexadecimal digits.
QString nove_guid();
// The registry form: braces around upper-case hexadecimal groups 8-4-4-4-12.
QString nove_guid_registru();

} // namespace framework
