/*
 * Does the date arithmetic for periods, months, working days, holidays and file times. Much of it
 * runs on whole day numbers from den_skaly, where a null date becomes 0, so a missing bound takes
 * part in comparisons as a very early day and some functions treat low numbers as an open end.
 * Intervals include both end days. Month arguments outside 1 to 12 mostly give 0 or false instead
 * of reaching QDate.
 */
#include "framework/base/calendar.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "platform/io/clock.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace framework {

namespace {

// Day 0 of the scale is 30.12.1899, which makes 1.1.1900 day 2.
const QDate &nulaSkaly()
{
    static const QDate d(1899, 12, 30);
    return d;
}

QDate zeSkaly(int den)
{
    return nulaSkaly().addDays(den);
}

QDate zTextu(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

// Counts Monday to Friday, both ends included. Each full week holds five such days wherever it
// starts, so only the remaining 0 to 6 days are looked at one by one. Days 2 to 11 make one week
// (5) plus days 9, 10 and 11, Monday to Wednesday, so 8. Public holidays are not taken off.
int vsedniDny(int od, int do_)
{
    if (od > do_)
        return 0;
    const int celkem = do_ - od + 1;
    int n = celkem / 7 * 5;
    for (int d = od + celkem / 7 * 7; d <= do_; ++d)
        if (zeSkaly(d).dayOfWeek() <= 5)
            ++n;
    return n;
}

// Easter Sunday by the Gregorian computus, in integer arithmetic throughout. For 2024, h is 4, l
// is 5 and m is 0, so the sum is 123: 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31.
QDate velikonoce(int rok)
{
    const int a = rok % 19;
    const int b = rok / 100;
    const int c = rok % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mesic = (h + l - 7 * m + 114) / 31;
    const int den = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(rok, mesic, den);
}

QString rokSlozky(const QString &slozka, int posun)
{
    const int rok = cele_cislo_nebo_chyba(slozka.right(2)) + posun;
    return slozka.left(slozka.size() - 2) + ZeroPad(rok, 2);
}

} // namespace

// A null date and day 0 itself both give 0, so callers cannot tell them apart; earlier dates are
// negative.
int den_skaly(const QDate &datum)
{
    return datum.isValid() ? int(nulaSkaly().daysTo(datum)) : 0;
}

int dni_v_mesici(int mesic, int rok)
{
    static const int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mesic < 1 || mesic > 12)
        return 0;
    // Divisibility by 4 is the whole leap test, which suits the two-digit years from
    // platne_datum_ddmmrr: year 0 gets 29 days, as 2000 had. dni_mesice asks QDate and needs the
    // full year.
    if (mesic == 2)
        return rok % 4 == 0 ? 29 : 28;
    return dni[mesic - 1];
}

int dni_mesice(int mesic, int rok)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    return QDate(rok, mesic, 1).daysInMonth();
}

QString nazev_mesice(int mesic, int rok)
{
    static const char *const nazvy[] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                        "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    QString s = mesic >= 1 && mesic <= 12 ? QString::fromUtf8(nazvy[mesic - 1]) : QStringLiteral("???");
    if (rok != 0)
        s += QLatin1Char(' ') + QString::number(rok);
    return s;
}

// Puts the year in the highest digits so that plain integer comparison follows date order:
// 5.3.2024 becomes 20240305.
int datum_na_cislo(int den, int mesic, int rok)
{
    return rok * 10000 + mesic * 100 + den;
}

int datum_textu_na_cislo(const QString &text)
{
    // Reading the parts with value() gives an empty string for a missing one, where indexing would
    // run past the list.
    const QStringList casti = text.trimmed().split(QLatin1Char('.'));
    const int den = cele_cislo_nebo_chyba(casti.value(0));
    const int mesic = cele_cislo_nebo_chyba(casti.value(1));
    const int rok = cele_cislo_nebo_chyba(casti.value(2));
    return datum_na_cislo(den, mesic, rok);
}

bool platne_datum_ddmmrr(const QString &text)
{
    if (!neprazdny(text) || text.size() != 6)
        return false;
    const int den = cele_cislo_nebo_chyba(text.left(2));
    const int mesic = cele_cislo_nebo_chyba(text.mid(2, 2));
    const int rok = cele_cislo_nebo_chyba(text.mid(4, 2));
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= dni_v_mesici(mesic, rok);
}

QString datum_iso(const QDate &datum)
{
    // A null date is written as 1899-12-30; datum_iso2 is the variant that returns an empty string
    // for it.
    const QDate d = datum.isValid() ? datum : nulaSkaly();
    return ZeroPad(d.year(), 4) + QLatin1Char('-') + ZeroPad(d.month(), 2) + QLatin1Char('-') + ZeroPad(d.day(), 2);
}

QString datum_iso2(const QDate &datum)
{
    return den_skaly(datum) == 0 ? QString() : datum_iso(datum);
}

QString datum6_na_iso(const QString &text)
{
    if (!neprazdny(text))
        return {};
    const int den = cele_cislo_nebo_chyba(text.left(2));
    const int mesic = cele_cislo_nebo_chyba(text.mid(2, 2));
    const int rr = cele_cislo_nebo_chyba(text.mid(4, 2));
    // The century turns after 30: 30 gives 2030, 31 gives 1931. Day and month are not
    // range-checked here, unlike in platne_datum_ddmmrr.
    const int rok = (rr <= 30 ? 2000 : 1900) + rr;
    return ZeroPad(rok, 4) + QLatin1Char('-') + ZeroPad(mesic, 2) + QLatin1Char('-') + ZeroPad(den, 2);
}

// Both bounds belong to the interval, and a text that does not parse as d.M.yyyy, bound or date,
// makes the result false.
bool datum_v_intervalu(const QString &datum, const QString &od, const QString &do_)
{
    const QDate d = zTextu(datum);
    const QDate a = zTextu(od);
    const QDate b = zTextu(do_);
    return d.isValid() && a.isValid() && b.isValid() && a <= d && d <= b;
}

int cas_na_minuty(const QString &cas)
{
    const QStringList casti = cas.trimmed().split(QLatin1Char(':'));
    return cele_cislo_nebo_chyba(casti.value(0)) * 60 + cele_cislo_nebo_chyba(casti.value(1));
}

int pocet_dni(const QDate &od, const QDate &do_)
{
    const int a = den_skaly(od);
    const int b = den_skaly(do_);
    return a > b ? 0 : b - a + 1;
}

int dni_intervalu_v_mesici(int mesic, int rok, const QDate &od, const QDate &do_)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    // Intersects the month with the interval. From 20.1. to 10.2.2024, February runs from the 1st
    // to the 10th and gives 10. A null do_ counts as day 0 and gives 0 for later months, while
    // pracovni_dny takes it as no limit.
    const int zacatek = std::max(den_skaly(QDate(rok, mesic, 1)), den_skaly(od));
    const int konec = std::min(den_skaly(QDate(rok, mesic, dni_mesice(mesic, rok))), den_skaly(do_));
    return konec < zacatek ? 0 : konec - zacatek + 1;
}

bool obdobi_v_mesici(int rezim, int rok, int mesic, const QDate &od, const QDate &do_)
{
    if (mesic < 1 || mesic > 12)
        return false;
    // Day numbers below 100, which include null dates, mean that side of the period is open.
    const QDate a = den_skaly(od) < 100 ? QDate(1900, 1, 1) : od;
    const QDate b = den_skaly(do_) < 100 ? QDate(9999, 12, 31) : do_;
    const QDate prvni(rok, mesic, 1);
    const QDate posledni(rok, mesic, dni_mesice(mesic, rok));
    // Mode 0 asks whether the period touches the month at all; any other mode asks whether it
    // covers the whole month.
    if (rezim == 0)
        return a <= posledni && b >= prvni;
    return a <= prvni && b >= posledni;
}

// Whole years plus the fraction of the next one, the same for either order of arguments. From
// 1.1.2020 to 1.7.2021 it is 1 + 181 / 365, about 1.496.
double roky_mezi(const QDate &prvni, const QDate &druhe)
{
    QDate a = prvni.isValid() ? prvni : nulaSkaly();
    QDate b = druhe.isValid() ? druhe : nulaSkaly();
    if (a > b)
        std::swap(a, b);
    int roky = b.year() - a.year();
    if (a.addYears(roky) > b)
        --roky;
    // The rest is measured against the year that follows its start, so it stays below one year.
    const QDate zbytek = a.addYears(roky);
    return roky + double(zbytek.daysTo(b)) / double(zbytek.daysTo(zbytek.addYears(1)));
}

bool vek_18_25(const QDate &narozeni)
{
    const QDate dnes = io::Clock::today();
    if (!narozeni.isValid() || narozeni > dnes)
        return false;
    int roky = dnes.year() - narozeni.year();
    // Takes a year off while this year's birthday is still to come, so 25 holds until the day
    // before the 26th birthday.
    if (narozeni.addYears(roky) > dnes)
        --roky;
    return roky >= 18 && roky <= 25;
}

int predchozi_ctvrtleti(int mesic)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    // January to March fall back to quarter 4; otherwise month 4 gives 1 and month 12 gives 3.
    return mesic <= 3 ? 4 : (mesic - 1) / 3;
}

namespace {
// Brings "3-5", "3:5" and "*" to one form, so that both callers need to look only for a colon.
QString nahradRozsah(const QString &rozsah)
{
    QString s = rozsah;
    s.replace(QLatin1Char('-'), QLatin1Char(':'));
    s.replace(QLatin1Char('*'), QStringLiteral("1:12"));
    return s;
}
} // namespace

std::pair<QDate, QDate> obdobi_mesicu(const QString &rozsah, int rok)
{
    const QString s = nahradRozsah(rozsah);
    // The search starts at the second character, so a leading minus, by now a colon, is not taken
    // for the separator.
    const qsizetype p = s.indexOf(QLatin1Char(':'), 1);
    int prvni = 1;
    int posledni = 12;
    if (p < 0) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        // One month alone is both start and end; text that is no number leaves the whole year.
        if (ok)
            prvni = posledni = n;
    } else {
        prvni = cele_cislo_nebo_chyba(s.left(p));
        posledni = cele_cislo_nebo_chyba(s.mid(p + 1));
    }
    prvni = std::clamp(prvni, 1, 12);
    // The end is never before the start: "5-3" gives May alone. rozsah_mesicu returns its numbers
    // without such limits.
    posledni = std::max(std::clamp(posledni, 1, 12), prvni);
    return {QDate(rok, prvni, 1), QDate(rok, posledni, dni_mesice(posledni, rok))};
}

std::pair<int, int> rozsah_mesicu(const QString &rozsah)
{
    const QString s = nahradRozsah(rozsah);
    const qsizetype p = s.indexOf(QLatin1Char(':'), 1);
    if (p < 0) {
        const int n = cele_cislo_nebo_chyba(s);
        return {n, n};
    }
    return {cele_cislo_nebo_chyba(s.left(p)), cele_cislo_nebo_chyba(s.mid(p + 1))};
}

bool filetime_na_datum(qint64 filetime, QDateTime &vysledek)
{
    // 100 ns intervals between 1.1.1601 and 1.1.1970.
    constexpr qint64 posunEpochy = 116444736000000000LL;
    if (filetime < 0)
        return false;
    qint64 sekundy = (filetime - posunEpochy) / 10000000LL;
    // Division truncates toward zero, so times before 1970 with a part of a second need one step
    // down to round to the earlier second.
    if ((filetime - posunEpochy) % 10000000LL < 0)
        --sekundy;
    // Clearing the lowest bit rounds down to an even second, for negative values too: -1 becomes
    // -2.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(sekundy - (sekundy & 1), QTimeZone::utc());
    if (!utc.isValid())
        return false;
    vysledek = utc.toLocalTime();
    return vysledek.isValid();
}

CasSouboru datum_souboru(int rezim, const QString &soubor)
{
    QFile f(soubor);
    // Opening is only a test: a file that cannot be read yields the default result, as does an
    // unknown mode.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.close();
    const QFileInfo info(soubor);
    QDateTime cas;
    switch (rezim) {
    case 1:
        // Not every file system records a creation time, so the last change stands in for it.
        cas = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        break;
    case 2: cas = info.lastModified(); break;
    case 3: cas = info.lastRead(); break;
    default: return {};
    }
    if (!cas.isValid())
        return {};
    cas = cas.toLocalTime();
    return {cas.date().year(), cas.date().month(), cas.date().day(), cas.time().hour(), cas.time().minute()};
}

QString predchozi_rok_slozky(const QString &slozka)
{
    return rokSlozky(slozka, -1);
}

QString dalsi_rok_slozky(const QString &slozka)
{
    return rokSlozky(slozka, 1);
}

int pracovni_dny(int mesic, int rok, const QDate &od, const QDate &do_)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    int zacatek = den_skaly(QDate(rok, mesic, 1));
    int konec = den_skaly(QDate(rok, mesic, dni_mesice(mesic, rok)));
    if (den_skaly(od) > zacatek)
        zacatek = den_skaly(od);
    // An end below day 5000, a null date included, is ignored and the month runs to its last day.
    // If the period misses the month, the start passes the end and vsedniDny returns 0.
    if (den_skaly(do_) >= 5000 && den_skaly(do_) < konec)
        konec = den_skaly(do_);
    return vsedniDny(zacatek, konec);
}

int pracovni_dny2(const QDate &od, const QDate &do_)
{
    return vsedniDny(den_skaly(od), den_skaly(do_));
}

bool je_svatek(const QDate &datum)
{
    // Public holidays under Act 245/2000 (§ 1, § 2): the fixed dates, Easter Monday and, since
    // 2016, Good Friday; computed for any year the act has been in force.
    if (!datum.isValid() || datum.year() < 2001)
        return false;
    // Pairs of month and day, in that order.
    static const int pevne[][2] = {{1, 1}, {5, 1}, {5, 8}, {7, 5}, {7, 6}, {9, 28},
                                   {10, 28}, {11, 17}, {12, 24}, {12, 25}, {12, 26}};
    for (const auto &d : pevne)
        if (datum.month() == d[0] && datum.day() == d[1])
            return true;
    const QDate nedele = velikonoce(datum.year());
    // Both movable days hang on Easter Sunday: for 31.3.2024 they are Monday 1.4. and Friday 29.3.
    return datum == nedele.addDays(1) || (datum.year() >= 2016 && datum == nedele.addDays(-2));
}

QString nazev_modulu(int modul)
{
    static const char *const nazvy[] = {"hrubé mzdy", "hrubé mzdy celkem", "naturální mzda", "sociální dávky",
                                        "jiné dávky a náhrady", "příjem celkem", "sociální pojištění",
                                        "zdravotní pojištění", "daň", "srážky", "příspěvek OS", "srážky celkem",
                                        "záloha", "k výplatě"};
    // Modules are numbered from 1, so 9 is "daň"; the limit 14 must match the length of the table,
    // or the index would run past it.
    if (modul < 1 || modul > 14)
        return QStringLiteral("neznámý modul");
    return QString::fromUtf8(nazvy[modul - 1]);
}

} // namespace framework
