#pragma once
// Which folders of the data root are companies: the lists the company choosers show.
#include <QString>
#include <QStringList>

namespace ledger {

// A company folder's name: longer than two characters, the last two the digits 0 to 9 of the year.
bool jeNazevFirmy(const QString &nazev);
// The one rule of a company the choosers offer and the opening accepts (a key of Zorvat.ini is
// used for a path only when it passes): a company folder name of allowed characters (letters
// with Czech diacritics, digits, blank and + - ( ) @ & #; no separators), without outer blanks.
bool platny_nazev_firmy(const QString &nazev);

// True when the folder holds the table; a missing folder or database holds none.
bool maTabulku(const QString &slozka, const QString &tabulka);
// The tables of the list that the folder's database lacks, in the list's order, from one opening.
QStringList chybejiciTabulky(const QString &slozka, const QStringList &tabulky);

// True when the company folder holds its company data in Firma (the older place) or in Ucet.
bool maFiremniData(const QString &companyDir);

// Company folders of the data root in upper case, in the order the file system lists them:
// valid company names (platny_nazev_firmy) holding company data, so every entry opens.
QStringList nacti_firmy(const QString &dataRoot);
// The same, but only folders holding their company data in Ucet (the common registers' list).
QStringList nacti_firmy_uctu(const QString &dataRoot);

// The same rule with company data in Ucet only (older companies keeping it in Firma are left
// out); the folder names as the file system spells them, for tools that work inside them.
QStringList slozkyFiremSUcetnimiDaty(const QString &dataRoot);

} // namespace ledger
