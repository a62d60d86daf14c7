#pragma once
// Cuts the latest stock movements off Pohyby and takes their quantities and values back out of
// the price list, so that the stock returns to its state before them. Window-free: the form asks
// the question, shows the status texts and reports the messages returned here.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace service {

QString tabulkaPohPrac(); // "poh_$$$", the rebuilt movement file before it takes Pohyby's place

// sklad (2 digits), mat_sk (2 digits) and the item code padded with blanks and cut to 15:
// 19 characters, compared exactly.
QString klicPolozky(int sklad, int matSk, const QString &nomenklatura);

struct FiltrUseknuti {
    std::optional<int> sklad;
    std::optional<int> matSk;
    QString nomenklatura; // empty: any
};

// The filter fields as typed; a warehouse or group that is no whole number gives its message.
io::Result<FiltrUseknuti> ctiFiltr(const QString &sklad, const QString &matSk, const QString &nomenklatura);

struct SoucetUseknuti {
    double mnozstvi = 0; // kept to 3 decimals
    double kc = 0;       // kept to 2 decimals
    bool vCeniku = false;
};
using SeznamUseknuti = std::map<QString, SoucetUseknuti>; // by item key, ascending

// Sums the movements from the row with counter `od` on that match the filter.
SeznamUseknuti seznamUseknuti(db::Database &zasoby, qint64 od, const FiltrUseknuti &filtr);

// The status texts of the run, in the order the steps show them.
enum class Krok { Cteni, KontrolaCeniku, Navaznost, Cenik, NovySoubor };
QString textKroku(Krok k);

struct VysledekUseknuti {
    bool zmeneno = false;
    QString zprava; // the message to show when nothing changed
    SeznamUseknuti seznam;
};

// The whole run after the question, under exclusive locks on both tables from the reading on. The
// price-list rollback and the new movement file are one transaction: a failure (thrown as db::Error by the layer
// or by `poRollbacku`, a test's hook) leaves both as they were and comes back as a failure.
io::Result<VysledekUseknuti> usekniPohyby(db::Database &zasoby, qint64 od, const FiltrUseknuti &filtr,
                                          const std::function<void(Krok)> &stav = {},
                                          const std::function<void()> &poRollbacku = {});

} // namespace service
