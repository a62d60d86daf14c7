#pragma once
// "Převod HIM do DHIM": low-value long-term assets leave the asset register for the small-asset
// register, every small asset is regrouped, and the remaining assets get their residual value.
// Behind a maintenance password of the installation.
#include <QString>

namespace assets {

// Where the password lives: [Majetek] of the installation's settings beside the executable.
QString souborHeslaPrevodu(const QString &dirAplikace);
bool hesloPrevoduNastaveno(const QString &iniFile);
bool overHesloPrevodu(const QString &iniFile, const QString &heslo);

// At least 6 characters, typed twice the same; the Czech message for a refused pair.
QString chybaNovehoHesla(const QString &heslo, const QString &znovu);
bool ulozHesloPrevodu(const QString &iniFile, const QString &heslo);

struct VysledekPrevodu {
    int presunuto = 0;       // assets moved into the small-asset register
    int preskupeno = 0;      // small-asset rows regrouped
    int zbytkovych = 0;      // assets that got a residual value
};

// Runs the transfer in the Inv_maj folder in one transaction: a failure leaves Him and Dhim as they
// were. Groups 22 and 23 up to 40000 move; Dhim rows get group 902 up to a price of 1000, else 28;
// the assets left in groups 21 to 29 get 5 % of their remaining value, rounded up to whole crowns.
// Throws db::Error on a database failure.
VysledekPrevodu prevod_him_do_dhim(const QString &invMajFolder);

} // namespace assets
