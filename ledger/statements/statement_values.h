#pragma once
// The business balance sheet and profit and loss computed from the definition table and the
// journal balances at the end of a month, with the previous year beside.
#include "framework/base/company_context.h"
#include "ledger/statements/statement_lines.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QVariantMap>

#include <map>
#include <optional>

namespace ledger::statements {

struct VolbyVykazu {
    int mesic = 12;
    bool tisice = true;          // "Zaokrouhlit na tisíce"
    bool kontrolniUcty = false;  // "Tiskni pomocné definice účtů"
    bool nuly = false;           // "Zobrazit nuly"
    bool zkraceny = false;       // "Zkrácený rozsah pro malé organizace"
};

// Balances (debit minus credit) of one year's journal: the opening state, earlier years and
// the year up to the month. Whole synthetic accounts come from one grouped query.
class Zustatky {
public:
    Zustatky() = default; // no journal: every balance is 0
    Zustatky(db::Database &ucet, int rok, int mesic);
    double rozsah(int suOd, int suDo, int auOd, int auDo) const;

private:
    mutable std::optional<db::Database> m_db; // queries do not change the journal
    int m_rok = 0, m_mesic = 0;
    std::map<int, double> m_poSu;
};

struct RadekHodnot : RadekDefinice {
    int Level = 0;
    double Brutto = 0, Korekce = 0, Netto = 0;
    double Brutto_minule = 0, Korekce_minule = 0, Netto_minule = 0;
};

// Value of an account list in a section, rounded per item.
double hodnotaSeznamu(const QString &seznam, const QString &sekce, const Zustatky &zustatky, bool tisice);

// Every line of the definitions computed; two lines with one section and number fail.
io::Result<std::vector<RadekHodnot>> spocitejVykazy(const std::vector<RadekDefinice> &definice,
                                                    const Zustatky &letos, const Zustatky &loni, bool tisice);

// The previous year's Ucet folder of the company, empty when it holds no journal.
QString ucetMinulehoRoku(const framework::Firma &firma);

// The work table for one company: this year's journal and the previous year's folder.
io::Result<std::vector<RadekHodnot>> spocitejFirmu(const framework::Firma &firma, const VolbyVykazu &volby);

// Last day of the month of the year as d.m.yyyy ("31.3.2024").
QString keDni(int rok, int mesic);

// The lines a print shows: the statement's sections ("A","P" or "Z"), with the abridged
// statement only its marked lines, in section and line order.
std::vector<RadekHodnot> radkyTisku(const std::vector<RadekHodnot> &radky, const QStringList &sekce, bool zkraceny);

} // namespace ledger::statements
