#pragma once
// The invoice posting dialog without widgets: the grid of posting lines, the VAT panel, the
// invoice's pre-filling, the normalisation, the control sums, the problem list, the text proposal
// and the clearing after a save.
#include "invoicing/data/control_records.h"
#include "invoicing/invoice/invoice_totals.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace invoicing {

inline constexpr int kRadkuUctovani = 20;
inline constexpr int kSloupcuUctovani = 14;

// Columns: 1 amount, 2-5 debit SU, AU, centre, performance, 6-9 the credit ones, 10 text,
// 11 invoice number, 12 calculation unit, 13-14 natural units. Rows and columns count from 1.
struct MrizkaUctovani {
    std::array<std::array<QString, kSloupcuUctovani>, kRadkuUctovani> bunky;
    QString &at(int radek, int sloupec) { return bunky[size_t(radek - 1)][size_t(sloupec - 1)]; }
    const QString &at(int radek, int sloupec) const { return bunky[size_t(radek - 1)][size_t(sloupec - 1)]; }
};

// Everything the dialog holds for one posting.
struct UctovaniFaktury {
    MrizkaUctovani mrizka;
    QString doklad = QStringLiteral("0"); // "Účetní doklad číslo"
    int mesic = 0;                         // 1..12, 0 while no month is chosen
    ledger::PanelDph panel;                // taxes and bases as typed, empty when not given
    QDate datum;                           // the rows' posting date, the invoice's DUZP
    int rok = 0;                           // the company year the chosen month belongs to
};

// Supplies without tax that the control statement does not take (goods and services to another EU
// state, export, other supplies with or without deduction): posted with no section, the code and
// base alone, which the return's rows and the EU summary read.
bool kod_bez_sekce_kh(const QString &kod);

// The month of the invoice's DUZP (1..12), 0 when the date lies outside the company year.
int mesic_z_duzp(const QDate &duzp, int rok);

// The ledger's registers the checks look up (calculation units in six digits).
struct RegistryUctovani {
    ledger::TridyUctu tridy;
    ledger::Seznamy seznamy;
    QStringList kalk;
};

// Blocked cells: row 1 (1, 2, 6-9, 11), rows 2-4 (1-7, 11); for an advance invoice only row 1's amount.
bool bunka_blokovana(int radek, int sloupec, bool zalohova);

// An amount as the grid holds it: decimal comma, full precision, never "-0".
QString castka_do_mrizky(long double castka);

// What the invoice hands to its posting.
struct FakturaKUctovani {
    QString cislo;
    QString odberatel;            // the customer's first line
    Rekapitulace rekapitulace;
    long double k_uhrade = 0, zalohy_celkem = 0, zaokrouhlovaci_rozdil = 0;
    Zalohy zalohy;
    Polozky polozky;
    RezimCen rezim = RezimCen::BezDph;
    bool polozkove = false;       // "Výnosy účtovat": "položkově"
    QDate prvni_datum;
};

// uctujeme_fakturu: rows 1-5, the advances, the template over rows 1-6, the revenue rows, the
// document numbers, the VAT panel and its dates, the control-statement fields reset.
void uctujeme_fakturu(UctovaniFaktury &u, const FakturaKUctovani &f, const RidFaZ &rid, const ledger::RidUcet &ridUcet);

// The base of the invoice's lines without tax (rate 0) into the panel's line of a rate 0, when the
// company has one and it holds no base of its own; its code is the user's (21 a service to another
// EU state, 20 goods, 22 an export …), so the check asks for it.
void zaklad_bez_dane_do_panelu(UctovaniFaktury &u, const Rekapitulace &r, const std::array<double, 3> &sazby);

// After the dialog, whichever way it closed: the document number + 1, at most 8 characters.
QString dalsi_cislo_dokladu(const QString &doklad);

// uprav_zadani: accounts without SU, performances and units without need, invoice numbers
// without a subledger, VAT or cash account (row 5 keeps its own).
void uprav_zadani(MrizkaUctovani &m, const ledger::TridyUctu &tridy);

struct KontrolniCisla {
    double md = 0, dal = 0;
};
KontrolniCisla Spocitej_kontrolni_cisla(const MrizkaUctovani &m);

// The problem list in its order; empty enables "Uložit". sazby name the rate lines.
QStringList Hledej_chyby(const UctovaniFaktury &u, const KontrolniCisla &k, const RegistryUctovani &r,
                         const std::array<double, 3> &sazby);

// Some line has the VAT account on one of its sides.
bool ma_dph(const MrizkaUctovani &m, const ledger::TridyUctu &tridy);

// dosad_text: the predefined text of the row's 22-character account key; empty when none fits.
QString dosad_text(const MrizkaUctovani &m, int radek, const ledger::Seznamy &seznamy);

// Smazat_ucty_ve_StringGridu: amounts, units and invoice numbers from row 4; with odRadku7 also
// columns 2-10 from row 7 on.
void smazat_ucty(MrizkaUctovani &m, bool odRadku7);

// Columns 2-9 of rows 1-6, each cut to 3 characters, into the template.
void uloz_predpis(const MrizkaUctovani &m, RidFaZ &rid);

// The rate as the messages write it ("21").
QString text_sazby(double sazba);

// The warning before writing an invoice whose receivable (line 1) is not a customer subledger
// account of the ledger: its rows would carry no invoice, partner or due date. Empty when it is.
QString varovani_pohledavky(const MrizkaUctovani &m, const ledger::TridyUctu &tridy);

} // namespace invoicing
