#pragma once
// Full check of the year's journal against the registers and the basic parameters: four lists of
// findings (accounts and performances, double entry, month in the subledger, calculation units),
// the overall evaluation, the lines of the direct print, and the repair of empty amounts.
#include "ledger/journal/control.h"
#include "ledger/posting/account_classes.h"
#include "platform/db/db.h"

#include <QStringList>

#include <array>
#include <functional>

namespace ledger {

enum class KontrolaUctu { Sumarne, Polozkove, Nekontrolovat };

struct VolbyKontroly {
    KontrolaUctu ucty = KontrolaUctu::Sumarne;
    bool podvojnost = true; // "Podvojnost podle dokladů"
    bool saldo = true;      // "Měsíc zúčtování a datum v saldokontu"
    bool kalkulace = true;  // "Kalkulační jednotky"
};

struct VysledekKontroly {
    std::array<QStringList, 4> seznamy;
    bool preruseno = false;
};

// Progress of one step: step 1 the accounts (every 100 rows), step 2 the journal pass (every
// 25 rows); false stops the run.
using PrubehKontroly = std::function<bool(int krok, qint64 pozice, qint64 celkem)>;

// Which cost centres a chart or performance entry permits, from its 24 centre characters.
// A range with only one end filled permits nothing by range.
class PovolenaStrediska {
public:
    explicit PovolenaStrediska(const QString &pole = {});
    bool povoleno(int stredisko) const;

private:
    std::array<int, 10> m_mista{};
    int m_od = -1;
    int m_do = -1;
};

// The checks the options ask for, in the order the form runs them; the year reaches SQL bound.
// On interruption the lists hold what was found so far and no evaluation is added.
VysledekKontroly proved_kontrolu(db::Database &ucet, int rok, const Seznamy &seznamy, const RidUcet &rid,
                                 const VolbyKontroly &volby, const PrubehKontroly &prubeh = {});

// Adds the evaluation lines to each list that is still empty.
void celkove_zhodnoceni(VysledekKontroly &v, const VolbyKontroly &volby);

// Lines of the direct print.
QStringList tiskove_radky(const VysledekKontroly &v, const VolbyKontroly &volby);

// Journal rows whose debit or credit is empty (NULL); the repair sets both to 0 in one transaction.
int spocitej_prazdne_castky(db::Database &ucet);
void oprav_prazdne_castky(db::Database &ucet);

} // namespace ledger
