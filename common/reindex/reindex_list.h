#pragma once
// The tables whose indexes the reindexing rebuilds, agenda by agenda, each index as the run makes it.
#include <QString>

#include <vector>

namespace common {

struct DefiniceIndexu {
    QString slozka;  // agenda folder of the company ("Mzdy")
    QString tabulka;
    QString nazev;
    int typ = 2;     // 1 primary, 2 secondary
    QString pole;    // field names separated by ";", blanks around a name allowed
};

// Every definition in the order of the run.
const std::vector<DefiniceIndexu> &seznamReindexace();

} // namespace common
