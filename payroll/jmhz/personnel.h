#pragma once
// The personnel data that no payroll table holds, kept per employee in `karty` under the data
// element numbers: the fields of the "Personalistika" window, their checks and their storing.
#include "platform/db/db.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace payroll::jmhz {

enum class DruhPole { Text, Cislice, Zaskrtnuti, Ciselnik, Datum, Popis };

struct PolePersonalistiky {
    QString atribut;
    QString stranka;  // "Základní údaje", "Specifické údaje", "Cizinec"
    QString popisek;
    DruhPole druh;
    QString ciselnik; // code lists only
    int delka = 0;    // 0: no limit
};

// In the order the values are stored.
const std::vector<PolePersonalistiky> &polePersonalistiky();

using Hodnoty = QHash<QString, QString>; // element -> value as shown ("A" for a ticked box)
Hodnoty nactiPersonalistiku(db::Database &mzdy, int cislo);
// Blocking errors in the window's order; empty when it may be stored.
QStringList kontrolaPersonalistiky(const Hodnoty &h);
// Every field under its element, an empty value removing the row; one transaction.
void ulozPersonalistiku(db::Database &mzdy, int cislo, const Hodnoty &h);

} // namespace payroll::jmhz
