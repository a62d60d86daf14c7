#pragma once
// Calendar questions of Czech payroll and accounting. A null QDate is the zero date; dates on
// or before 30.12.1899 (day 0 of the old date scale) count as zero dates too.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <utility>

namespace framework {

// Day number on the old date scale (30.12.1899 = 0); 0 for a null date.
int den_skaly(const QDate &datum);

int dni_v_mesici(int mesic, int rok);
int dni_mesice(int mesic, int rok);
QString nazev_mesice(int mesic, int rok);
int datum_na_cislo(int den, int mesic, int rok);
// Throws ChybaPrevodu when a part is not a number.
int datum_textu_na_cislo(const QString &text);
bool platne_datum_ddmmrr(const QString &text);
QString datum_iso(const QDate &datum);
QString datum_iso2(const QDate &datum);
QString datum6_na_iso(const QString &text);
bool datum_v_intervalu(const QString &datum, const QString &od, const QString &do_);
int cas_na_minuty(const QString &cas);
int pocet_dni(const QDate &od, const QDate &do_);
int dni_intervalu_v_mesici(int mesic, int rok, const QDate &od, const QDate &do_);
// Mode 0: the range meets the month; other modes: it covers the whole month.
bool obdobi_v_mesici(int rezim, int rok, int mesic, const QDate &od, const QDate &do_);
double roky_mezi(const QDate &prvni, const QDate &druhe);
bool vek_18_25(const QDate &narozeni);
int predchozi_ctvrtleti(int mesic);
// Month range texts "5", "3-6", "3:6", "*".
std::pair<QDate, QDate> obdobi_mesicu(const QString &rozsah, int rok);
std::pair<int, int> rozsah_mesicu(const QString &rozsah);

// Windows file time (100 ns since 1.1.1601 UTC) to local time, cut to two seconds.
bool filetime_na_datum(qint64 filetime, QDateTime &vysledek);

struct CasSouboru {
    int rok = 1899;
    int mesic = 12;
    int den = 30;
    int hodina = 0;
    int minuta = 0;
};
// Mode 1 creation, 2 last write, 3 last access; the zero date when the file cannot be read.
CasSouboru datum_souboru(int rezim, const QString &soubor);

QString predchozi_rok_slozky(const QString &slozka);
QString dalsi_rok_slozky(const QString &slozka);

int pracovni_dny(int mesic, int rok, const QDate &od, const QDate &do_);
int pracovni_dny2(const QDate &od, const QDate &do_);
bool je_svatek(const QDate &datum);
QString nazev_modulu(int modul);

} // namespace framework
