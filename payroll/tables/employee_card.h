#pragma once
// The employee card Os_karty: one row per employee of the payroll year. The table has 155 fields
// and no index; the struct keeps the fields payroll logic reads, the rest stay in the table only.
#include "platform/db/fields.h"

#include <QDate>
#include <QString>

namespace payroll {

struct OsobniKarta {
    int Pocitadlo = 0;
    int Cislo = 0;
    int Cislo_min_rok = 0;
    QString Prijmeni;
    QString Prijmeni_puvodni;
    QString Jmeno;
    QString Titul;
    QString Ulice;
    QString Bydliste;
    QString PSC;
    QString rc;
    QDate narozen;
    QDate pomer_od;
    QDate pomer_do;
    bool Clenstvi_OS = false;
    int Cely_plat_sporit = 0;
    double Sazba_OT = 0;
    int Jake_socialni = 1;
    int Jake_zdravotni = 1;
    int Jaka_dan = 1;
    int Kdo_plati_dan = 0;
    bool Zamestnanec = true;
    bool Duchodce = false;
    bool Student = false;
    double tpd = 40;
    int Staly_plat = 0;
    int Os_oh_1 = 0;
    int Stredisko = 0;
    int Vykon = 0;
    double Dovolena_nevycerpano = 0;
    double Dovolena_narok = 0;
    int Vyplatni_misto = 1;
    int Osobni_ucet = 0;
    int Cislo_zdrav_poj = 0;
    int Cislo_penz_fondu = 0;
    double penz_fond_podnik_sazba = 0;
    int Invalidita = 0;
    int Odp_poplatnik = 0;
    int Odp_invalidita = 0;
    int Odp_ostatni = 0;
    bool Osamela_osoba = false;
    int CSSZ104 = 0; // number of children
    bool Podepsal_prohlaseni = false;
    bool Rocni_zuctovani = false;
    double PdovD4min = 0, PdovH4min = 0;
    double PdovD1akt = 0, PdovD2akt = 0, PdovD3akt = 0, PdovD4akt = 0;
    double PdovH1akt = 0, PdovH2akt = 0, PdovH3akt = 0, PdovH4akt = 0;
    int Odp_manzelka = 0;
    double Prum_dov_den = 0;
    double Prum_dov_hod = 0;
    int Id_rpd = 0;
    bool KratitPlat = false;
    bool Splnuje_slevy = false;
    bool Zam_maleho_rozsahu = false;
    QString PROHLASENI_MESICE;
    bool NEREZIDENT = false;
    QString TYP_SLEVY_SOC;
};

// The card's 155 fields in the table's order.
const db::Fields<OsobniKarta> &osobniKarty();

} // namespace payroll
