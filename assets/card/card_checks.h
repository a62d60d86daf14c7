#pragma once
// What the asset card lists as missing or wrong while the user types; "Uložit" waits for none.
#include "assets/tables/asset_record.h"

#include <QStringList>

namespace assets {

struct PodminkyKarty {
    int rok = 0;                 // rok_majetku
    QChar rezim = u'N';          // "N" new asset, "O" correction
    bool danoveHodnoty = true;   // the program keeps tax values
    QStringList vykony;          // the performance list of the main window
};

// Some month holds a whole, non-zero accounting depreciation.
bool jsou_zadane_odpisy(const Majetek &m);
// The check lines in their fixed order; empty when the card may be saved.
QStringList proved_kontrolu(const Majetek &m, const PodminkyKarty &p);

} // namespace assets
