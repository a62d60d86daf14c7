#pragma once
// Moving a quantity from one price-list item to another (a new one when none has the key): the
// check list, the value moved, and the four writes in one transaction.
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace inventory {

// The transfer form's boxes as typed.
struct VstupPresunu {
    QString sklad, mat_sk, nomenklatura; // the target
    QString mnozstvi, doklad, text, obdobi, minus, plus;
    std::array<QString, 4> ind;
    QDate datum;
};

// The messages in their order; empty when "Přesunout" may run.
QStringList kontrola_presunu(const RidZas &rid, const PolozkaCeniku &zdroj, const VstupPresunu &v);

// The value moved: P·q to hundredths, the whole V when |Q − q| ≤ 0.001.
long double presunuta_hodnota(long double Q, long double V, long double P, long double q);

// The picker's candidates: the typed store and group, the nomenclature as a prefix, not the source.
struct DotazPresunu {
    QString sql;
    QVariantMap params;
};
DotazPresunu kandidati_presunu(const PolozkaCeniku &zdroj, const VstupPresunu &v);

QString otazka_cil_existuje(); // "Nová položka už v ceníku existuje." + empty line + "Přidat hodnoty …"

struct OtazkyPresunu {
    std::function<bool()> zaporny;    // "V ceníku bude záporný stav - povolit?"
    std::function<bool()> cilExistuje;
};

// Re-reads the source and the target by their counters inside one transaction and writes the
// source, the minus movement, the target (existing or new) and the plus movement. True when
// written, false when a question was answered No. `poZapisu` runs after each write (1..4).
// A new target takes the source's VAT rate, markups and selling prices.
io::Result<bool> proved_presun(db::Database &zasoby, const RidZas &rid, qint64 zdroj, const VstupPresunu &v,
                               const OtazkyPresunu &otazky, const std::function<void(int)> &poZapisu = {});

} // namespace inventory
