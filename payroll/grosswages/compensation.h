#pragma once
// The wage compensation for the first weeks of a sickness or quarantine without its page: the kind
// of a column, the bands of a period, the funds from the work calendars, the reduced average and
// the compensations, the check before writing and the row and record written together.
#include "payroll/grosswages/gross_entry.h"
#include "payroll/legislation/legislation.h"
#include "payroll/registers/calendars.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace payroll {

// 0 sickness, 1 quarantine, 2 care of a family member, 3 maternity; none for another column.
// When two settings name the same column, the later kind decides.
std::optional<int> druh_nahrady(int sloupec, const NastaveniFirmy &n);


// The limits, rate and periods of the start year's row of the legislation table. A year without
// its own row takes the nearest one; a later year than the table knows also gives the warning.
struct SazbyNahrady {
    double l1 = 0, l2 = 0, l3 = 0;
    double sazba = 0;    // per cent
    int cekaciDny = 0;   // waiting working days
    int posledniDen = 0; // the last calendar day the employer pays
    QString varovani;
};
io::Result<SazbyNahrady> sazby_nahrady(const QString &souborLegislativy, const QDate &od);

// The bands a period's start decides: captions, waiting working days and the last employer day.
// A start outside 1900-2999 leaves every hour to band C.
struct PasmaNahrady {
    QString a, b, c;
    bool fondA = true; // shown
    int cekaciDny = 0;
    int posledniDen = 0;
};
PasmaNahrady pasma_nahrady(const QDate &od, const SazbyNahrady &s);

// Funds in minutes and the day counts of the period's end month.
struct FondyNahrady {
    int a = 0, b = 0, c = 0;
    int kalendarnich = 0, pracovnich = 0;
    bool operator==(const FondyNahrady &) const = default;
};
// Walks od..do_ over the payroll year's and the previous year's calendar (Rok 0: missing). Waiting
// days count working shifts from the start, employer days calendar days from the start; only days
// of the end month that are not taken from the previous year's calendar are summed.
FondyNahrady fondy_z_kalendare(const Kalendar &aktualni, const Kalendar &minuly, const QDate &od, const QDate &do_,
                               int cekaciDny, int posledniDen);

// The card's two calendars (a missing one stays empty) and the warnings to show for them.
struct KalendareNahrady {
    Kalendar aktualni, minuly;
    QStringList zpravy;
};
KalendareNahrady kalendare_karty(db::Database &mzdy, int cislo, const QDate &od, int rokMezd);

// Multiplies by 100, adds 0.9999, cuts the fraction and divides by 100.
double nahoru_na_setiny(double x);


// The card's hourly holiday average valid in the start month (month 1 when the start lies in an
// earlier year), rounded to hundredths.
double dohledej_prumerny_vydelek(db::Database &mzdy, int cislo, const QDate &od, int rokMezd);
// 90 % up to the first limit, 60 % to the second, 30 % to the third, each part rounded up.
double spocitej_redukovany_vydelek(double prumer, const SazbyNahrady &s);
// Rates of bands A and B in per cent by the kind.
double sazba_pasma_A(int druh, const SazbyNahrady &s);
double sazba_pasma_B(int druh, const SazbyNahrady &s);
double hodinova_nahrada(double redukovany, double sazba);
double nahrada_pasma(int minuty, double hodinova);
double celkova_nahrada(double a, double b);

// Dates "d.m.yyyy"; another text reads as an invalid date.
QDate datum_nahrady(const QString &text);
// "h:mm" of any number of hours; minutes of such a text (0 when it is none).
QString fond_text(int minuty);
int fond_minuty(const QString &text);

// The page's inputs as typed.
struct ZadaniNahrady {
    QString doklad, od, do_;
    QString fondA = QStringLiteral("0:00"), fondB = QStringLiteral("0:00"), fondC = QStringLiteral("0:00");
    QString prumer, redukovany, hodA, hodB, nahradaA, nahradaB, celkem;
    QString kalendarnich = QStringLiteral("0"), pracovnich = QStringLiteral("0");
};

// Every failing check in order; empty when the record may be written.
QStringList Udelej_kontrolu_nahrady(const ZadaniNahrady &z, int mesic, int rokMezd);

// The gross-wage row and the compensation record of a checked page.
RadekHrubych radek_nahrady(const sloupce::RadekRidici &s, const ZadaniNahrady &z, const KartaZadani &k, int mesic);
struct ZaznamNahrady {
    int Cislo_pracovnika = 0, Mesic = 0, Typ_nahrady = 0;
    QString Cislo_dokladu;
    QDate Trvani_od, Trvani_do;
    double Dnu_kalendarnich = 0, Dnu_pracovnich = 0, Prum_hod_vydelek = 0, Red_hod_vydelek = 0;
    QString Fond_A, Fond_B, Fond_C;
    double Hod_nahrada_A = 0, Hod_nahrada_B = 0, Nahrada_A = 0, Nahrada_B = 0, Celkova_nahrada = 0;
    int Vyloucene_dny = 0;
};
ZaznamNahrady zaznam_nahrady(int druh, const ZadaniNahrady &z, const KartaZadani &k, int mesic, int rokMezd);

// Appends the row and then the record bound to its counter, in one transaction; returns the row's
// counter. A failing record leaves no row.
qint64 zapis_vetu_nahrady(db::Database &mzdy, int mesic, const RadekHrubych &r, ZaznamNahrady z);

} // namespace payroll
