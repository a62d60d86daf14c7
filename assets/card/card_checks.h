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

// A straight-line tax rate above the group's plain rate of the year but within the raised
// first-year table (higher ones are check lines): only a first owner meeting the act's
// conditions may use it, so the card asks before it saves. Empty when no question is due.
QString dotazNaZvysenouSazbu(const Majetek &m, const PodminkyKarty &p);

} // namespace assets
