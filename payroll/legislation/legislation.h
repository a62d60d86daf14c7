#pragma once
// The law of a payroll year: one row per year of templates/Sablony/mz_legislativa.ini, and the
// company's values of Nastaveni.ini read over it. Pay is computed under these values only.
#include "framework/base/payroll_constants.h"
#include "platform/io/result.h"

#include <QString>

namespace payroll {

struct Legislativa {
    // Legislativa2009 of Nastaveni.ini (a missing key takes the year's row).
    int MinimalniMzda = 0;
    double SazbaNemocenskeho_1az3 = 0, SazbaNemocenskeho_4az30 = 0, SazbaNemocenskeho_31az60 = 0,
           SazbaNemocenskeho_61vice = 0;
    double SazbaOCR = 0;
    int SazbaPPM = 0;
    int SlevaNaDani_Mesicni_Zakladni = 0, SlevaNaDani_Mesicni_Manzelka = 0,
        SlevaNaDani_Mesicni_CastecneInvalidni = 0, SlevaNaDani_Mesicni_PlneInvalidni = 0,
        SlevaNaDani_Mesicni_ZTPP = 0, SlevaNaDani_Mesicni_Student = 0;
    int BonusMaximalni_Mesicni = 0;
    int RedukcniHranice1 = 0, RedukcniHranice2 = 0;
    int max_vz_soc = 0, max_vz_zdr = 0;
    int limit_prijmu_manzela_rocni = 0;
    int limit_vydelku_srazkova = 0;
    // Legislativa: the employer's social-insurance rate.
    double proc_soc2 = 0;
    // Only in the table.
    double proc_soc = 0;                 // the employee's social-insurance rate
    double proc_zdrav = 0, proc_zdrav2 = 0;
    int limit_pojisteni = 0;             // a small-scope employment is insured from this
    int limit_dpp = 0;                   // an agreement to perform work is insured from this
    int hranice_23_mesicni = 0, hranice_23_rocni = 0;
    double sazba_dane_1 = 0, sazba_dane_2 = 0;
    int sleva_na_dite_1 = 0, sleva_na_dite_2 = 0, sleva_na_dite_3 = 0;
    // A child credit changed within the year: the credits above apply from this month, the months
    // before take the *_drive ones.
    int sleva_na_dite_od_mesice = 1;
    int sleva_na_dite_1_drive = 0, sleva_na_dite_2_drive = 0, sleva_na_dite_3_drive = 0;
    // Sickness compensation: the limits of the average hourly earnings and the rate in per cent.
    double redukcni_hranice_hod_1 = 0, redukcni_hranice_hod_2 = 0, redukcni_hranice_hod_3 = 0;
    double sazba_nahrady_mzdy = 0;
    // Its periods by the start: waiting working days and the last calendar day the employer pays; a
    // change within the year applies from nahrada_pasma_od_mesice, the months before take *_drive.
    int nahrada_cekaci_dny = 0, nahrada_posledni_den = 0;
    int nahrada_pasma_od_mesice = 1;
    int nahrada_cekaci_dny_drive = 0, nahrada_posledni_den_drive = 0;
    int limit_srazkova_autori = 0;       // an author's income taxed by withholding up to this
    double proc_soc_duchodce = 0;        // the pension part a working pensioner does not pay
    double proc_sleva_zamestnavatel = 0; // the employer's discount on its social insurance
    int bonus_minimalni_mesicni = 0;     // a smaller child bonus is not paid
    // The premium overview's employer rates of the years before 2016 (pension-only line of 2009).
    double proc_prehled_zamestnavatel = 0, proc_prehled_duchodove = 0;

    bool operator==(const Legislativa &) const = default;
};

struct RadekLegislativy {
    Legislativa hodnoty;
    int rok = 0;        // the row's year: the nearest one when the table has none for the year asked
    bool presny = true; // the table has a whole row for the year
};

// The row of the year from the table file; the nearest year's row when there is none. A key the
// row lacks (older years hold only some) takes the nearest row holding it. A missing or empty
// table fails.
io::Result<RadekLegislativy> radek_legislativy(const QString &soubor, int rok);
// mz_legislativa.ini of a templates folder.
QString souborLegislativy(const QString &dirSablony);

// Nastaveni.ini of the payroll folder over the year's row (cti_legislativu): every missing key takes
// the row's value; the student credit is always the row's; proc_soc2 defaults before 2019 to the
// control record's employer rate and is rounded to one decimal from 2019.
Legislativa cti_legislativu(const QString &dirMzdy, int rok, const Legislativa &radek, double procSocZRidicihoSouboru);

// Writes the Legislativa2009 keys (limit_vydelku_srazkova last) and Legislativa proc_soc2.
void zapis_klice_legislativy(const QString &souborNastaveni, const Legislativa &l);

// The credits of a row for the shared rules of framework/base/payroll_constants.h.
framework::SlevyNaDite slevy_na_dite(const Legislativa &l);
framework::SlevyInvalidita slevy_invalidita(const Legislativa &l);
// The monthly child credit by the year's row of the installation's table; 0 without the table.
int sleva_na_dite(int poradi, int mesic, int rok);

// "Pro rok <rok> nejsou v programu zákonné hodnoty mezd - zkontrolujte Nastavení mezd.", and with
// the table's file a second line naming the section to add there.
QString zprava_chybi_rok(int rok, const QString &soubor = {});

} // namespace payroll
