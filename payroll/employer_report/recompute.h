#pragma once
// The recomputation of a monthly report from the month's payroll: every relation's row, its
// pension record and its summary, then the report's premium totals.
#include "payroll/tables/card_rules.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace payroll {
struct StavMezd;
}

namespace payroll::hlaseni {

// What the pass takes from the payroll settings, the year's law and Data.ini.
struct NastaveniPrepoctu {
    int rok = 0;
    int maxVzSoc = 0;                       // yearly; the month's cap is a twelfth of it
    double procSocZamestnavatel = 0;        // proc_soc2
    double procSocZamestnanec = 0;          // proc_soc
    double procSocDuchodce = 0;             // proc_soc_duchodce
    int slevaCastecnaInvalidita = 0, slevaPlnaInvalidita = 0, slevaZtpp = 0;
    double procZdravZamestnanec = 0, procZdravZamestnavatel = 0;
    int sloupecPrescasu = 0, poleHodinPrescasu = 0; // 0: no field holds the overtime hours
    int sloupecDovolene = 0;                // the column of leave in hours; 0: none
    QString a221;                           // the employer's variable symbol
    QList<int> sloupceNahrady;              // the columns of sickness and quarantine compensation
    QString dirSablony;                     // where the code list of municipalities is
    // The last calendar day of an incapacity the employer compensates; a period begun before
    // nahradaPasmaOdMesice of the year takes the earlier value.
    int nahradaPosledniDen = 0, nahradaPosledniDenDrive = 0, nahradaPasmaOdMesice = 1;
};
NastaveniPrepoctu nastaveniPrepoctu(const StavMezd &stav);

// Given "Přepočítávám pracovníka <n>" before each relation; false stops the pass.
using PrubehPrepoctu = std::function<bool(const QString &text)>;

enum class KonecPrepoctu { Hotovo, Preruseno };

// Recomputes the report `idPodani`, each relation in a transaction of its own, then the totals;
// forgets the last generated XML file. Stopped, the relations done stay and no totals are
// written. A failure names the employee; the relations before it stay written.
io::Result<KonecPrepoctu> prepocitejPodani(db::Database &mzdy, const QString &idPodani, const NastaveniPrepoctu &n,
                                          const PrubehPrepoctu &prubeh = {});

// Building blocks, exposed for their tests.
// The column numbers of a mapping's list (" ,12,14, " -> 12, 14); parts that are no number are left out.
QList<int> sloupceMapovani(const QString &sloupce);
// Whether `mesic` is in a list of months and ranges ("1-3, 6"); the card's rule.
inline bool mesicVSeznamu(const QString &seznam, int mesic) { return mesic_v_seznamu(seznam, mesic); }
// The pension-record code of a kind of activity; the card's rule.
inline QString kodEldp(const QString &druh, int jakeSocialni) { return kod_eldp(druh, jakeSocialni); }

} // namespace payroll::hlaseni
