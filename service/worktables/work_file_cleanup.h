#pragma once
// Work tables and temporary files that crashed runs left behind: in every company's agenda
// folders (tables named by one to three letters and at least three digits) and in the program
// folders (files beginning with "_Q" or "DEL").
#include <QString>
#include <QStringList>

namespace service {

// The old work-file name rule on a file name with its extension ("A123.DB").
bool Je_to_soubor_pro_vymaz(const QString &t);

struct VysledekVymazu {
    QStringList smazano;    // "Mažu:  " + folder + name
    QStringList nesmazano;  // "Nelze smazat:  " + folder + name: in use or refused by the system
};

// Cleans every company folder of the data root and the program folders of the program root.
// A work table that a running program holds is skipped, never dropped.
VysledekVymazu vymazPracovniSoubory(const QString &dataRoot, const QString &programRoot);

// The result line by the number of deleted files, with its double blanks.
QString textVysledkuVymazu(int pocet);

} // namespace service
