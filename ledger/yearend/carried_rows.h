#pragma once
// Rows carried field by field into another table (a next year's table, a merged computer's
// table): each field by its own rule, a field left out stays empty and the counter is new.
#include "ledger/yearend/next_year.h"
#include "platform/db/db.h"

#include <QString>

#include <functional>
#include <vector>

namespace ledger::yearend {

enum class Prenos {
    Vzdy,        // the value as it is, an empty one staying empty
    Nenulove,    // only a value other than 0 and other than empty
    NadTisicinu, // only an amount above 0.001 in magnitude
};

struct PrenasenePole {
    QString nazev;
    Prenos pravidlo = Prenos::Vzdy;
};

// The value a field receives from the source value under its rule; a null QVariant is empty.
QVariant prenasena_hodnota(const QVariant &v, Prenos pravidlo);

// One insert statement prepared for the table; each pripoj appends one row of a source record.
class PrenosRadku {
public:
    PrenosRadku(db::Database &cil, const QString &tabulka, std::vector<PrenasenePole> pole);
    void pripoj(const db::Record &zdroj);

private:
    std::vector<PrenasenePole> m_pole;
    db::Query m_vloz;
};

// An agenda's folder in the open year and in the next one, found ignoring case; the next one is
// made when missing.
struct SlozkyAgendy {
    QString stara, nova;
};
SlozkyAgendy slozky_agendy(const QString &slozkaFirmy, const QString &agenda);

} // namespace ledger::yearend
