#pragma once
// The legacy statement engine: the balances of every account, each account handed to every
// statement line its parameter selects, the value arrays filled for the month, the previous year
// beside (business), then signs, sums, rounding and the statement's text lines.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/parameters.h"
#include "ledger/legacy_statements/values.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace ledger::legacy {

// What a run is asked for.
struct ZadaniVykazu {
    Tabulka tabulka = Tabulka::Hospodarska;
    QString mesic;                  // as typed ("2" or "02")
    QStringList strediska;          // main-activity centres (subsidised); blanks are ignored
    Zaokrouhleni zaokrouhleni = Zaokrouhleni::Ne;

    int cisloMesice() const { return mesic.trimmed().toInt(); }
};

// "Zpracovat výkazy" is offered only for a month 1 to 12.
bool platnyMesic(const QString &mesic);

// Opening and closing balance of every account of one year, kept to two decimals.
class SeznamZustatku {
public:
    struct Zustatek {
        double pocatecni = 0, konecny = 0;
    };
    void pridej(int su, int au, double pocatecni, double konecny);
    Zustatek analytika(int su, int au) const;
    Zustatek syntetika(int su) const;
    bool empty() const { return m_ucty.empty(); }

private:
    std::map<std::pair<int, int>, Zustatek> m_ucty;
    std::map<int, Zustatek> m_su;
};

// The amounts one account brings in the assignment pass, debit minus credit.
struct CastkyUctu {
    int su = 0, au = 0;
    double pocatecni = 0, konecny = 0, hlavni = 0, hospodarska = 0;
};

// One journal pass over the rows up to the month of the year (earlier years included).
SeznamZustatku Nacti_zustatky_SU(db::Database &ucet, int rok, int mesic);
std::vector<CastkyUctu> Nacti_data(db::Database &ucet, int rok, int mesic, bool bezny_rok, const QStringList &strediska);

// Adds the account to every list line that selects it (the balance list decides the signed terms).
void naplnUcet(Hodnoty &h, Tabulka druh, bool bezny_rok, const std::vector<PolozkaParametru> &seznam,
               const CastkyUctu &ucet, const SeznamZustatku &zustatky);

// Progress of a run: the text shown, then per account; false interrupts ("Přerušit").
struct Prubeh {
    std::function<void(const QString &text)> text;
    std::function<bool(int hotovo, int celkem)> krok;
};

// The value arrays of a run, signed, summed, rounded and adjusted; nothing when interrupted.
// `minulyUcet`: the previous year's Ucet folder (business), empty when it has no journal.
std::optional<Hodnoty> spocitejHodnoty(db::Database &ucet, int rok, const QString &minulyUcet,
                                      const QStringList &seznam, const ZadaniVykazu &zadani, const Prubeh &prubeh = {});

// The totals of the results screen: assets, liabilities and the result, each as the lines print
// them + " Kč" or " tis.Kč"; `nerovnost` when assets and liabilities differ by 0.001 or more.
struct Uhrny {
    QString aktiva, pasiva, vysledek;
    bool nerovnost = false;
};
Uhrny dosad_uhrny(const Hodnoty &h, Tabulka druh, Zaokrouhleni z);

} // namespace ledger::legacy
