#pragma once
// "Prohlížení mezd" (TForm133): the statements over one month's raw tables, filtered by worker
// and module with bound whole numbers.
#include <QString>
#include <QVariantMap>

namespace payroll::tisky {

enum class SurovaTabulka { Hrube, Listin, Blok };

struct FiltrProhlizeni {
    int mesic = 1;
    int pracovnik = 0; // 0: all
    int modul = 0;     // 0: all
};

struct DotazProhlizeni {
    QString tabulka;     // "Hrube03"
    QString sql;         // empty: the grid stays empty without a query (the block table has no module)
    QVariantMap params;
};

DotazProhlizeni dotaz_prohlizeni(SurovaTabulka t, const FiltrProhlizeni &f);

} // namespace payroll::tisky
