#pragma once
// What the prints of an SA table share: their inputs read once, the title band, number texts and
// the recapitulation by due date that ends both state prints.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/saldokonto/due_recap.h"
#include "ledger/saldokonto/handover.h"
#include "ledger/saldokonto/subledger_summary.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <functional>
#include <memory>

namespace ledger::saldokonto {

// Everything a print of the SA table reads, so the table may go once the report has its rows.
struct Podklady {
    Predani predani;
    framework::FiremniUdaje firma;
    RidUcet rid;
    Adresar adresy;
    report::RowSet radky; // the SA table in the hand-over's order
    std::function<void(const QString &)> hlaseni; // the one box a print may show
};

report::RowSet radky_sa(db::Database &ucet, const QString &tabulka, const QString &poradi);
// Throws with the Czech message when the control record cannot be read.
Podklady nacti_podklady(db::Database &ucet, const framework::FiremniUdaje &firma, const Predani &p);

// A print of the SA table: the report and the state its hooks keep.
class TiskSalda {
public:
    virtual ~TiskSalda() = default;
    report::Report &report() { return *m_report; }

protected:
    explicit TiskSalda(Podklady p);
    Podklady m_p;
    std::unique_ptr<report::Report> m_report;
};

QString tri(int cislo);
int cele(const report::Context &c, const char *pole);
double cislo(const report::Context &c, const char *pole);
// Whether the row is an invoice row ("FA") rather than a payment.
bool faktura(const report::Context &c);
// The columns a state print's detail row shares, as items named Ucet, Dod, Cfa, Obdobi, Doklad,
// Polozka, FaPl, Splatnost (the due date of an invoice row) and Platba (the posting date of a payment).
void spolecneSloupce(report::Context &c);
// Two-line headers of the first seven of those columns (account to invoice or payment), whose left
// edges are x[0..6] and the next column's x[7]; the posting month's header spans document and item.
void hlavickaStavu(report::Band &h, const double *x, double vyskaRadku);
// Two decimals; what reads "0.00" prints as "...".
QString tecky(double castka);
// The report month: the month chosen, or the one of the previous print when the text matched none.
int mesic_tisku(int mesic);
// "<days>.<m>.<y>", numbers without leading zeros.
QString konec_mesice(int m, int y);

// Company lines, title, "Rok: " and the restriction text.
void titulniPas(report::Report &r, double sirka, const Podklady &p, const QString &titulek, bool omezeni = true);
void patickaStranky(report::Report &r, double sirka);

// At every invoice footer, printed or not: the invoice's balance into its account's row and band,
// then the invoice is cleared.
void zapocti_fakturu(const Podklady &p, Rekapitulace &rek, FakturaVRekapitulaci &f, int su, int m, int y);

// A group on a field of the report's rows, its position found once rather than at every row.
report::Group &skupina(report::Report &r, const QString &pole, double hlavicka, double paticka);

// Groups of the state prints, all with empty headers: SU, AU, the partner when the sort has it, invoice.
struct SkupinyStavu {
    report::Band *su, *au, *partner, *faktura; // partner: nullptr when the sort leaves it out
    report::Band *partnerHlavicka;
};
SkupinyStavu skupinyStavu(report::Report &r, const Volby &v, double vyskaPartnera, double vyskaFaktury);

// The recapitulation's wording, which differs between the prints: dashes per amount column, blanks
// after "..." of a zero amount, the two header lines of each block.
struct TextyRekapitulace {
    int carek, mezer;
    const char *prvni[2][7];
    const char *druhy[2][7];
};
const TextyRekapitulace &rekapitulaceStavu();  // turnover and address state
const TextyRekapitulace &rekapitulaceUcetni(); // accounting state

// A child of the detail band with the row's four address lines, printed for partner 0 only.
void adresaDrobnych(report::Band &detail, double x, double vyskaRadku);

// "<<<  konec tisku >>>" and, from a new page, the two blocks of the recapitulation.
void konecSRekapitulaci(report::Report &r, double sirka, const RidUcet &rid, const Rekapitulace &rek,
                        const TextyRekapitulace &texty = rekapitulaceStavu());

} // namespace ledger::saldokonto
