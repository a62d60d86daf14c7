#pragma once
// The payroll's copy of files into a folder. "X.*" names table X of the source folder's
// database, copied through the table layer into the target folder's database; any other name
// is a file (wildcards allowed).
#include <QString>
#include <QStringList>

#include <functional>

namespace payroll {

struct PrubehKopirovani {
    // Asked before a target is replaced ("Soubor X již existuje. Přepsat?"); false keeps it.
    std::function<bool(const QString &otazka)> prepsat;
    // After each item: done, total and what was copied; false stops the copy.
    std::function<bool(int hotovo, int celkem, const QString &co)> prubeh;
};

// preruseno: true when a copy failed or was stopped, false otherwise; untouched when co is empty.
void kopiruj_soubory(const QStringList &co, const QString &kam, const PrubehKopirovani &prubeh, bool &preruseno);

} // namespace payroll
