#pragma once
// Which folders of the data root are companies: the lists the company choosers show.
#include <QString>
#include <QStringList>

namespace ledger {

// A company folder's name: longer than two characters, the last two the digits 0 to 9 of the year.
bool jeNazevFirmy(const QString &nazev);
// A company key from Zorvat.ini is used for a path only when it passes the rules of a new
// company folder name: allowed characters (no separators), at least three, two digits at the end.
bool platny_nazev_firmy(const QString &nazev);

// True when the folder holds the table; a missing folder or database holds none.
bool maTabulku(const QString &slozka, const QString &tabulka);

// True when the company folder holds its company data in Firma (the older place) or in Ucet.
bool maFiremniData(const QString &companyDir);

// Company folders of the data root in upper case, in the order the file system lists them:
// names longer than two characters ending in two digits, holding company data. Dot-named
// folders are left out: no program can open a company of such a name.
QStringList nacti_firmy(const QString &dataRoot);
// The same, but only folders holding their company data in Ucet (the common registers' list).
QStringList nacti_firmy_uctu(const QString &dataRoot);

// The same rule with company data in Ucet only (older companies keeping it in Firma are left
// out); the folder names as the file system spells them, for tools that work inside them.
QStringList slozkyFiremSUcetnimiDaty(const QString &dataRoot);

} // namespace ledger
