#pragma once
// The month tables of the payroll folder: entered gross wages Hrube<mm>, payslip rows
// Listin<mm> and blocked values Blok<mm>. None has an index; readers order explicitly, and
// rows come back in the order they were written.
#include "platform/db/fields.h"

#include <QString>

namespace payroll {

// One payslip row of Listin<mm>.
struct RadekListiny {
    int Pocitadlo = 0;
    int Mesic = 0;
    int Cislo_pracovnika = 0;
    QString Prijmeni;
    QString Jmeno;
    int Modul = 0;
    int Sloupec = 0;
    QString Co_je_to;
    double Hodnota = 0;
    QString Poznamka;
    int Volit_1 = 0, Volit_2 = 0, Volit_3 = 0, Volit_4 = 0, Volit_5 = 0;
    int Volit_6 = 0, Volit_7 = 0, Volit_8 = 0, Volit_9 = 0, Volit_10 = 0;
    int Mod_sl = 0; // Modul * 100 + Sloupec
};

// One entered gross-wage row of Hrube<mm>.
struct RadekHrubych {
    int Pocitadlo = 0;
    int Mesic = 0;
    int Cislo_pracovnika = 0;
    QString Prijmeni;
    QString Jmeno;
    int Modul = 0;
    int Sloupec = 0;
    QString Sloupec_slovy;
    double Dny_od = 0, Dny_neod = 0;
    double Hod_od = 0, Hod_neod = 0, Hod_vedl = 0;
    QString Datum; // "dd.mm."
    int Stredisko = 0, Vykon = 0, Stroj = 0;
    double Kc1 = 0, Kc2 = 0, Kc3 = 0, Kc4 = 0, Kc_cel = 0;
    QString Text; // sickness rows before 2009: the period in characters 6-13
    int Volit_1 = 0, Volit_2 = 0, Volit_3 = 0, Volit_4 = 0, Volit_5 = 0;
    int Volit_6 = 0, Volit_7 = 0, Volit_8 = 0, Volit_9 = 0, Volit_10 = 0;
};

// "Listin03" for month 3; likewise Hrube and Blok.
QString listina(int mesic);
QString hrube(int mesic);
QString blok(int mesic);

// Field lists; the table name is the record's family without a month.
const db::Fields<RadekListiny> &radkyListiny();
const db::Fields<RadekHrubych> &radkyHrubych();

// Appends a row to the month's table; returns its Pocitadlo.
qint64 pripojRadek(db::Database &mzdy, int mesic, const RadekListiny &radek);
qint64 pripojRadek(db::Database &mzdy, int mesic, const RadekHrubych &radek);

db::TableDef listinDef(int mesic);
db::TableDef hrubeDef(int mesic);
db::TableDef blokDef(int mesic);

// Each creates its month's table when missing and returns true when it did.
bool zaloz_hrube_mzdy(db::Database &mzdy, int mesic);
bool zaloz_soubor_pro_blokovani(db::Database &mzdy, int mesic);
// p 1: create when missing; p 2: drop the month's payslips first and create afresh.
bool zaloz_vyplatni_listinu(db::Database &mzdy, int mesic, int p);

} // namespace payroll
