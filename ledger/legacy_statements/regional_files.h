#pragma once
// The subsidised statements for the regional authority's collection: the MÚZO - JASU file
// "<IČO>.10" with jasuparm.fil, and the PVT - ARIS file "<IČO>.001", ASCII with CR LF lines.
#include "ledger/legacy_statements/values.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ledger::legacy {

// The company number of the files: IČO without blanks, zeros on the left to 8 characters.
QString cisloFirmyKraj(const QString &ico);
// An amount in hundredths: the absolute value times 100, halves to the even neighbour.
qint64 vSetinach(double x);

// One array cell with a value above 0.001, in the order of the files.
struct BunkaKraj {
    QChar pismeno; // R, V, P
    int radek, sloupec; // the column as written: liabilities (lines above 125) as 3 and 4
    double hodnota;
};
// `sSoucty`: the sum rows of the subsidised table too (PVT - ARIS) or not (MÚZO - JASU).
std::vector<BunkaKraj> bunkyKraj(const Hodnoty &h, bool sSoucty);

QStringList radkyJasu(const Hodnoty &h, const QString &ico, int rok, int mesic);
QStringList radkyAris(const Hodnoty &h, const QString &ico, int rok, int mesic);

// Lines joined with CR LF after each.
QByteArray textSouboru(const QStringList &radky);

// Writes the file(s) into the folder; the message to show (success with the count, or why not).
struct VystupKraj {
    bool ok = false;
    QString zprava;
};
VystupKraj zapisJasu(const QString &slozka, const Hodnoty &h, const QString &ico, int rok, int mesic);
VystupKraj zapisAris(const QString &slozka, const Hodnoty &h, const QString &ico, int rok, int mesic, Zaokrouhleni z);

} // namespace ledger::legacy
