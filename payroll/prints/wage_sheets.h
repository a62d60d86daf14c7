#pragma once
// The yearly wage sheet of each employee, widget-free: page 1 assembled in a work table from the
// cards, the payslip items and the gross wages (tax months, children, social benefits, note),
// page 2's statement over the payslip items, and the employment test of the worker lists.
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace payroll::tisky {

// --- Page 1: the work table ----------------------------------------------------------------------

std::vector<db::FieldDef> poleMzdovehoListu();
std::vector<db::IndexDef> indexyMzdovehoListu();

// Card codes in words: "M" "muž", "Ž" "žena", "0" "nezjištěno"; the marital status by the sex.
QString pohlavi_slovy(const QString &pohlavi);
QString rodinny_stav_slovy(const QString &pohlavi, const QString &stav);
// "zál." for "zálohová", "sráž." for "srážková": 3 characters after a leading z, else 4, and a
// full stop; empty for a blank text.
QString zkratka_dane(const QString &druh);

// One tax month being summed (module by module, a later row replacing an earlier one).
struct DanovyMesic {
    double hruba = 0, naturalni = 0, socialni_zaklad = 0, socialni = 0, zdravotni_zaklad = 0, zdravotni = 0;
    double dilci_zaklad = 0, zaokrouhlena = 0, pred_slevou = 0, sleva_poplatnik = 0, sleva_invalidita = 0;
    double sleva_student = 0, sleva_deti = 0, zaporna_dan = 0, po_sleve = 0;
    double od_pracovnika = 0; // the employee-paid premiums of the module-63 note
    QString druh_dane;
    // False for a month whose fifteen values all lie within 0.001 of zero.
    bool jsou_hodnoty() const;
    void pridej(const RadekListiny &r);
};

// The children claimed for relief, one entry of 233 characters per employee and child, kept in
// ascending order of the 149-character key (number, surname, first name, the child's identity).
class SeznamDeti {
public:
    static constexpr int DelkaKlice = 149;
    // A module-88 row: its month's amount (note characters 94-100) added to the child's month.
    void pridej(const RadekListiny &r);
    const std::vector<QString> &polozky() const { return m_polozky; }
    void vymaz() { m_polozky.clear(); }

private:
    std::vector<QString> m_polozky;
};

// The twelve 7-character fields of a monthly text, each read from its minus sign on.
std::array<int, 12> mesicni_castky(const QString &text84);
QString mesicni_text(const std::array<int, 12> &castky);

// Called at each step's start (with its text, position 0 and count 0) and while reading; false
// stops at once.
using PrubehListu = std::function<bool(const QString &krok, int pozice, int pocet)>;

// Fills `tabulka` (fields above) for the selection: the cards, the tax months and children of
// the payslip items, the benefit rows (module 4) of the gross wages, the notes. False when the
// callback stopped it.
bool nacti_mzdovy_list_1(db::Database &mzdy, const QString &tabulka, const Meze &meze, bool proplacime_davky,
                         const PrubehListu &prubeh = {});

// One record of the work table.
struct VetaListu {
    int kod = 0, mesic = 0, cislo = 0;
    QString prijmeni, prijmeni_puvodni, jmeno, titul, ulice, bydliste, psc, rc;
    QDate narozen;
    QString pomer_od, pomer_do, misto_narozeni, pohlavi, rodinny_stav;
    double hruba = 0, naturalni = 0, poj_zam = 0, socialni_zaklad = 0, socialni = 0, zdravotni_zaklad = 0, zdravotni = 0;
    double dilci_zaklad = 0, zaokrouhlena = 0, pred_slevou = 0, sleva_poplatnik = 0, sleva_invalidita = 0;
    double sleva_student = 0, sleva_deti = 0, bonus = 0, po_sleve = 0;
    QString jaka_dan;
    QString dite_indikace, dite_castky;
    double dny_neod = 0, kc_davky = 0;
    QString davka_text;
    QString text_ml;
};

// The work table's records by By_cislo or By_jmeno.
std::vector<VetaListu> cti_mzdovy_list(db::Database &mzdy, const QString &tabulka, Trideni t);

// --- Page 2 ----------------------------------------------------------------------------------------

// "- nebyl nalezen soubor "HRUBE03.DB"" and "- nebyl nalezen soubor "LISTIN03.DB"." per missing
// table of the year, each after a line break; empty when all exist.
QString kontrola_souboru_roku(db::Database &mzdy);
// The payslip items of modules up to 55, 71 and 90 of every month whose table exists.
SjednoceniMesicu dotaz_mzdoveho_listu_2(db::Database &mzdy, const Meze &meze, Trideni t);

// --- Worker lists --------------------------------------------------------------------------------

// The employment covers month `mesic` of `rok`; `mesic` 0 with an empty month edit is not this
// test (the caller lets everybody through). Dates as card texts "d.m.yyyy", empty when not set.
bool pracovni_pomer_trva(const QString &od, const QString &do_, int mesic, int rok);
// A card date as the lists read it ("d.m.yyyy"), empty for none.
QString datum_karty(const QDate &d);
// "   *05*" for an end in May, empty without an end.
QString Mesic_ukonceni(const QString &do_);

// The month edit "Pracovali v měsíci": nothing for a blank edit (everybody), else its number (0
// for a text that is no number); 13 or more is refused with "Zadali jste chybný měsíc.".
io::Result<std::optional<int>> mesic_seznamu(const QString &edit);

struct KartaSeznamu {
    int cislo = 0;
    QString prijmeni, jmeno, titul, ulice, bydliste, psc, rc, narozen, pomer_od, pomer_do;
    double sazba_ot = 0;
};
// The cards of the selection in number or name order that pass the employment test of `mesic`.
std::vector<KartaSeznamu> karty_seznamu(db::Database &mzdy, const Meze &meze, Trideni t, std::optional<int> mesic, int rok);

} // namespace payroll::tisky
