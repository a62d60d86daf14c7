#pragma once
// Filling, trimming and splitting of short texts.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace framework {

QString ZeroPad(int cislo, int sirka);
QString ZeroPad2(int cislo, int sirka);
QString ZeroPad3(int cislo, int sirka);
QString ZeroPad4(int cislo, int sirka);
QString ZeroPad5(int cislo, int sirka);
QString opakuj_znak(QChar znak, int pocet);
QString mezery(int pocet);
bool neprazdny(const QString &text);
bool neprazdny2(const QString &text);
bool prazdny(const QString &text);
// Mode 1 drops leading blanks, mode 2 trailing ones.
QString orez_mezery(int rezim, const QString &text);
QString jen_cislice(const QString &text);
QString jen_cislice2(const QString &text);
int cifra(long long cislo, int n);

QStringList rozdel_text(const QString &text, QChar oddelovac);
// {before the last blank, after it}; without a blank {"", text}.
std::pair<QString, QString> rozdel_posledni_mezera(const QString &text);
QString obsah_zavorek(const QString &text);
QString cast_pred_lomitkem(const QString &text);
QString cast_za_lomitkem(const QString &text);
QString dopln_text(const QString &text, int sirka, QChar znak, bool zleva);
QString dopln_znaky(const QString &text, QChar znak, int sirka, bool zleva);
QString dopln_hvezdicky(const QString &text, int sirka);
QString cislo_nebo_nula(const QString &text);
int cislo_0_999(const QVariant &hodnota);
int dve_hodnoty_na_klic(const QVariant &prvni, const QVariant &druha);
// The VAT rate in whole per cent: tax * 100 / base, halves to even; 0 for base 0.
double sazba_z_dane(double dan, double zaklad);
QString bez_kodu_0345(const QString &kod);
// Sum of the two amount columns of a payslip text line paid by the employee.
double castka_od_pracovnika(const QString &radek);

} // namespace framework
