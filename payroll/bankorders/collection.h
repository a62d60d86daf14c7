#pragma once
// The collection pass of the bank orders: the month's levies and the chosen deduction columns
// gathered from Listin<mm> and Fixni into one payment list, with every problem as an error line.
// Nothing here asks or shows: the window shows the error list and produces nothing when it is
// not empty.
#include "payroll/bankorders/bank_control.h"
#include "payroll/bankorders/payment_list.h"
#include "payroll/legislation/settings.h"
#include "payroll/services/lookups.h"
#include "platform/db/db.h"

#include <array>
#include <functional>
#include <optional>

namespace payroll {

// A payment as the book run writes it, before merging.
struct ZapisPlatby {
    int cislo = 0; // employee, 0 for a levy
    QString text;  // "sociální pojištění", ... or the column's name
    Platba platba; // symbols already substituted
};

struct VstupSberu {
    int mesic = 1;
    int rok = 0;
    QDate dnes;
    QString ico;
    std::array<RadekOdvodu, 4> odvody; // the levy grid's rows 1-4
    VetaRidiciBanka parametry;         // the collecting account and the fee rates
    double procSoc = 0;                // the employee's social-insurance rate
    double procSoc2 = 0;               // the employer's
    double procZdrav = 0, procZdrav2 = 0;
    double slevaZamestnavatele = 0;    // before 2025: the discount as a fraction
    NastaveniFirmy nastaveni;          // before 2025: the compensation columns
    int pracovnikOd = 1, pracovnikDo = 999999;
    bool disketa = false;              // diskette run: deduction items go to the diskette list only
    std::function<void(const ZapisPlatby &)> doKnihy; // book run: every payment also a book row
};

struct Sber {
    SeznamPlateb platby;
    SeznamPlateb disketa;
    QStringList chyby;
    double socialni = 0; // kept for the closing messages
    double zalohova = 0;
};

// The selection list's rows: 40 characters of label and "ANO" or "ne ".
QString radek_vyberu(const QString &popis, bool vybran);
bool je_vybran(const QString &radek);
QString prepni_vyber(const QString &radek);
// The five levies, then "srážky: sl. nn: name" for each column of module 10 (odSloupce..doSloupce).
QStringList seznam_vyberu(int odSloupce, int doSloupce, const SeznamyMezd &seznamy);

class SberPlateb {
public:
    SberPlateb(db::Database &mzdy, VstupSberu vstup);

    // The whole pass over the rows marked "ANO", in their order.
    Sber proved(const QStringList &vyber);

    void socialni_pojisteni();
    void zdravotni_pojisteni();
    void dan_z_prijmu();
    void odborovy_prispevek();
    void druhy_pilir();
    void srazky(int sloupec);

    Sber &vysledek() { return m_sber; }

private:
    void socialni_od_2025();
    void socialni_do_2024();
    void pridej(int cislo, const QString &text, const Platba &p);
    void pridejNaDisketu(const Platba &p);

    db::Database &m_mzdy;
    VstupSberu m_vstup;
    SeznamyMezd m_seznamy;
    Sber m_sber;
};

// The fees of the collecting account after a run with diskette items.
struct PoplatkySberneho {
    int pocetCs = 0, pocetJine = 0;
    double sazbaCs = 0, sazbaJine = 0;
    double poplatekCs = 0, poplatekJine = 0;
    double puvodni = 0; // the collecting-account entry before the fees
    int index = -1;     // its place in the payment list
    double navyseni() const { return puvodni + poplatekCs + poplatekJine; }
};

// None when the list holds no collecting-account entry ("Závažná chyba - ...").
std::optional<PoplatkySberneho> poplatky_sberneho_uctu(const SeznamPlateb &platby, const SeznamPlateb &disketa,
                                                       const VetaRidiciBanka &parametry);
// 1 raises the entry, 2 appends a payment of the fees, 3 leaves the list.
void pouzij_variantu(SeznamPlateb &platby, const PoplatkySberneho &p, int varianta);
// "3 položky po 1.00 Kč/pol."
QString radek_polozek(int pocet, double sazba);
// A rate as typed ("1,50"); a text that is no number is 0.
double sazba_poplatku(const QString &text);

inline const QString zpravaZavaznaChyba = QStringLiteral("Závažná chyba - sem by neměl program nikdy dojít.");

} // namespace payroll
