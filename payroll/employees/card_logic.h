#pragma once
// The employee card's logic: its input checks, the list texts built from the year's rates, the
// disability credit, the holiday entitlement, and the save of a card row together with the
// renumbering of the employee's rows in the other tables.
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>

namespace payroll {

class SeznamyMezd;
class VetaRidiciMzdy;

// The card's values as typed (texts) where the checks read them.
struct ZadaniKarty {
    QString rc, pohlavi, cislo, prijmeni, jmeno, prijmeniPuvodni, poplatnik;
    QDate narozen;
    int jakaDan = 1;
    QString stalyPlat;
    std::array<QString, 5> osOh;
    QString vykon, stredisko, tpd, celyPlatSporit;
    QDate pomerOd, pomerDo; // null: not given
    QString zdrPoj, penzFond, penzSazba, penzSmlouva, pobiranOd;
    bool prohlaseni = false;
    QString prohlaseniMesice, skutecnyNastup;
};

struct VysledekKontroly {
    QStringList propustne;   // warnings: the user may go on
    QStringList nepropustne; // blocking errors
};

// Every check in the card's order; `dnes` is today.
VysledekKontroly kontrola_karty(const ZadaniKarty &z, const SeznamyMezd &seznamy, const VetaRidiciMzdy &rid,
                                const QDate &dnes);

// The three regime lists and the disability list of the card, with the year's figures.
struct TextySeznamu {
    QStringList invalidita, socialni, zdravotni, dan;
};
// The minimum monthly health premium: the minimum wage times both health rates, plus 0.499,
// rounded to a whole number with halves to even.
int minimalni_zdravotni(int minimalniMzda, double procZdrav, double procZdrav2);
TextySeznamu texty_seznamu(const VetaRidiciMzdy &rid, const Legislativa &zakon);
// The monthly credit of a disability kind 0-4 ("Žádná" .. "Plná+ZTP/P").
int sleva_invalidity(int druh, const Legislativa &zakon);

// Holiday entitlement in hours for weekly hours, the employment (null: not given), the year and
// the weeks of holiday, rounded up.
double narok_dovolene(double tpd, const QDate &od, const QDate &do_, int rok, int tydnu);

// Identity of the row when the card opened; cislo 0 for a new employee.
struct IdentitaKarty {
    int cislo = 0;
    QString jmeno, prijmeni, titul;
};

// True when another row of Os_karty has the number.
bool cislo_obsazeno(db::Database &mzdy, int cislo, qint64 pocitadloKarty);
QString zprava_cislo_obsazeno(int cislo);

// The values a new card starts with (Odp_poplatnik: the year's basic taxpayer credit).
QVariantMap nova_karta(const Legislativa &zakon);

// Writes the card's fields into its row (pocitadlo 0 appends) and, for an existing employee whose
// number or names changed, moves every row of the old number in the payroll tables to the new one,
// all in one transaction. `poTabulce` (tests) runs after each renumbered table and may throw.
// Returns the row's Pocitadlo.
io::Result<qint64> uloz_kartu(db::Database &mzdy, qint64 pocitadlo, const QVariantMap &pole,
                              const IdentitaKarty &otevreni,
                              const std::function<void(const QString &)> &poTabulce = {});

// The tables the renumbering rewrites, in order, as they exist in the folder.
QStringList tabulky_precislovani(db::Database &mzdy);

} // namespace payroll
