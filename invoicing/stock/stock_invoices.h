#pragma once
// The stock invoices of one run, computed from the work table before anything is laid out: one
// invoice per customer with its lines, the tax recap of the zero, basic and first reduced rate,
// the revenue by material-group range, the rounding, the number and the posting rows. The print
// only shows these figures, so printing from the preview can repeat nothing.
#include "invoicing/stock/stock_selection.h"
#include "ledger/journal/journal.h"

#include <array>
#include <vector>

namespace invoicing {

// One row of the work table.
struct RadekSkladoveFaktury {
    qint64 pohyb = 0; // the movement's Pocitadlo
    QDate datum;
    int odberatel = 0, odb_misto = 0, mat_sk = 0;
    QString nazev, mj;
    double mnozstvi = 0, cena = 0, procento = 0;
    double celkem = 0; // quantity × price in hellers
};

// Reads the work table in By_Tr1 order (customer, place, date, name, counter).
std::vector<RadekSkladoveFaktury> nacti_pracovni_tabulku(db::Database &faktury, const QString &tabulka);

enum class Zaokrouhlit { NaDesetihalere = 1, NaKoruny = 2, Ne = 3 };

struct NastaveniBehu {
    int mesic = 0, rok = 0;
    QString cislovat_od;        // "Číslovat od"
    int struktura = 1;          // "Prosté číslo", "na konci RR", "na konci RRRR"
    Zaokrouhlit zaokrouhlit = Zaokrouhlit::NaDesetihalere;
    bool uctovat = false;
    QString doklad;             // "Účetní doklady číslovat od"
    bool dph_doklad_faktura = false; // "Doklad na panelu DPH": "Číslo faktury"
    UctyTrzeb ucty;
    double sazba1 = 21, sazba2 = 12; // basic and first reduced rate
    int ucet_dph = 343;
    QDate plneni, vystaveno, splatno;
};

// The customer's lines as printed and posted: Radek1-3, then Psc + " " + Radek4; Ico, Dic.
struct AdresaOdberatele {
    std::array<QString, 4> radky;
    QString ico, dic;
};

// Columns zero, basic, first reduced rate, sum; rows base, VAT, total.
struct RekapitulaceSkladova {
    std::array<double, 4> zaklad{}, dan{}, celkem{};
};

struct SkladovaFaktura {
    int odberatel = 0;
    QString cislo;              // as printed, a plain number
    AdresaOdberatele adresa;
    std::vector<RadekSkladoveFaktury> radky;
    RekapitulaceSkladova rekapitulace;
    std::array<double, 4> trzby{}; // ranges 1-3 of the dialog, other groups
    double k_uhrade = 0, zaokrouhlovaci_rozdil = 0;
    std::vector<ledger::UcetniZaznam> zauctovani; // empty without posting
};

struct BehFakturace {
    std::vector<SkladovaFaktura> faktury;
    QString dalsi_cislo;        // the number after the last invoice
};

// VAT of a base at a rate, rounded up to tenths away from zero.
double dan_z_pridane_hodnoty(double zaklad, double sazba);
double zaokrouhli_celkem(double celkem, Zaokrouhlit z);

// Lines at a rate the invoice has no recap column for would post unbalanced: the message that
// refuses the run (customer, item and rate of each such line), empty when there is none.
QString nepodporovane_sazby(const std::vector<RadekSkladoveFaktury> &radky, double sazba1, double sazba2);

// Invoices in the order of the rows, numbered from "Číslovat od" by the structure; `adresa`
// finds a customer's lines (empty ones when unknown).
BehFakturace spocitej_faktury(const std::vector<RadekSkladoveFaktury> &radky, const NastaveniBehu &n,
                              const std::function<AdresaOdberatele(int)> &adresa);

} // namespace invoicing
