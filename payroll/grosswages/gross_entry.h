#pragma once
// Gross-wage entry without its window: the columns and employees offered, the prefills of a value,
// the check of the typed inputs, the row amount, the rows written into Hrube<mm>, the external
// input lookup and what a closing does to the month's payslips.
#include "payroll/columns/column_model.h"
#include "payroll/legislation/settings.h"
#include "payroll/services/employee_filter.h"
#include "payroll/services/lookups.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace payroll {

// What the entry reads of the current card.
struct KartaZadani {
    qint64 pocitadlo = 0;
    int cislo = 0;
    QString prijmeni, jmeno;
    double tpd = 0;
    double sazbaOT = 0;
    int zakladniPlat = 0; // Staly_plat and Os_oh_1..5
    int stredisko = 0, vykon = 0;
    std::array<int, 10> volit{};
};
std::optional<KartaZadani> cti_kartu_zadani(db::Database &mzdy, qint64 pocitadlo);

// Columns of modules 1, 3 and 4, and of module 5 the four compensation columns of the settings.
std::vector<sloupce::RadekRidici> sloupce_zadani(db::Database &mzdy, const NastaveniFirmy &nastaveni);
enum class StrankaZadani { Ostatni, Prispevek, Nahrady };
StrankaZadani stranka(const sloupce::RadekRidici &sloupec);

// The employee list with "Koruny" (one grouped sum over the month's table): a whole number finds
// that employee, another text the cards whose surname or first name holds it as typed, in any case.
// Orders: number, surname and first name, first name and surname, birth date (each then counter).
const QStringList &poradiZadani();
DotazKaret Filtruj_adresy(const QString &text, int poradi, int mesic);
// The current employee's sums per column this month, keyed by (module, column).
std::map<std::pair<int, int>, double> sumy_sloupcu(db::Database &mzdy, int mesic, int cislo);

// The inputs of the page "Ostatní" as typed; a hidden input is left empty by the caller.
struct ZadaniHrubych {
    QString dny, hodiny, datum, stredisko, vykon, stroj;
    std::array<QString, 4> hodnoty;
    QString text;
};

// Which panels a column asks for.
struct PanelyZadani {
    bool dny = false, hodiny = false, datum = false, stredisko = false, vykon = false, stroj = false;
    std::array<bool, 4> hodnota{};
};
PanelyZadani nastav_panely_pro_zadani_bezneho_tiskopisu(const sloupce::RadekRidici &s);

// Every failing check in the page's order, or nothing.
QStringList Udelej_kontrolu_bezneho_tiskopisu(const sloupce::RadekRidici &s, const ZadaniHrubych &z, int rokMezd,
                                              const SeznamyMezd &seznamy);
// The error list when there is none: two empty lines and the success line.
QStringList bez_chyby();
// The row amount by the column's formula; a hidden or empty value counts 0.
double proved_vypocet_na_beznem_tiskopisu(const sloupce::RadekRidici &s, const ZadaniHrubych &z);

// Hundredths, ties to even (the averages).
double na_setiny_k_sude(double x);

// Basic-salary averages: by the month's weekdays and by 174, rounded to hundredths (ties to even).
double Denni_prumer_ze_zakladniho_platu(const KartaZadani &k, int mesic, int rok);
double denni_prumer_ze_zakladniho_platu_174(const KartaZadani &k);

// What a prefill code may offer: the days and hours texts of the shown panels, the card and the
// employee's sum this month.
struct ZdrojPredrazeni {
    QString dny, hodiny; // empty when the panel is hidden
    KartaZadani karta;
    int mesic = 1, rok = 0;
    double koruny = 0;
};
QString Co_predsadit(db::Database &mzdy, int kod, double konstanta, const ZdrojPredrazeni &z);

// A typed day "7" in March becomes "0703"; a longer text stays.
QString uprav_datum(const QString &text, int mesic);
// Hours for typed days: days x weekly hours / 5, as text.
QString hodiny_ze_dnu(const QString &dny, double tpd);

// The external input of a typed number: its text "12: řezání" and rate, or the message to show.
struct ExterniZadani {
    bool nalezeno = false;
    QString text, hodnota, zprava;
};
ExterniZadani hledej_externi_vstup(db::Database &mzdy, const QString &typed);

RadekHrubych radek_hrubych(const sloupce::RadekRidici &s, const ZadaniHrubych &z, const KartaZadani &k, int mesic);
RadekHrubych radek_prispevku(const sloupce::RadekRidici &s, const KartaZadani &k, int mesic, int prispevek);
// Appends the row in its own transaction; a failure of the table raises and leaves it unchanged.
qint64 zapis_vetu_hrubych_mezd(db::Database &mzdy, int mesic, const RadekHrubych &r);

// The contribution must be a whole number other than 0.
QStringList Udelej_kontrolu_prispevku(const QString &prispevek);

// After the window closes: with changes, the month's payslip table is dropped; the message to
// show when it was.
std::optional<QString> po_zavreni_hrubych(db::Database &mzdy, int mesic, int rok, bool zmeneno);

} // namespace payroll
