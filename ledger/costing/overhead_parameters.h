#pragma once
// Parameters of the overhead allocation: what counts as given, the typing rules of the grid,
// the checks before a run and the save into rid_rez1.idx and rid_rez2.idx.
#include "ledger/journal/control.h"
#include "platform/io/result.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace ledger::costing {

// Any character other than a blank and "0": "0", "00" and "000" are not given.
bool je_udaj(const QString &text);
// A given value as a number; not given (or not a number) counts as 0.
int cisloUdaje(const QString &text);

// "podle stř?": the cell's text after the key, or nullopt when the key is refused.
std::optional<QString> zadej_ano_ne(const QString &text, QChar key);
// The cell left: "A" and "AN" become "ANO", "N" becomes "NE".
QString doplnAnoNe(const QString &text);
// "N / P": the key upper-cased, or nullopt when refused.
std::optional<QChar> zadej_druh(QChar key);

// A fixed-ratio line "řádek-výkon-středisko-základna" (02-140-10-1280).
bool spravna_struktura(const QString &radek);

// Rows without a name lose their other columns.
void uprav_zadani(RidRez1 &rid);
// The left flag: every named row has all its columns given.
bool leve_okno(const RidRez1 &rid);
// The right flag: every memo line has the structure.
bool prave_okno(const QStringList &radky);
// "Zpracovat" is enabled.
bool lzeZpracovat(const RidRez1 &rid, bool leve, bool prave);

// The checks of "Zpracovat" in their order: the messages of the first failing one, empty when all pass.
QStringList kontrolyPredZpracovanim(const RidRez1 &rid, const QStringList &radky);

// Both control files: rid_rez1.idx rewritten in place (created first when missing), then rid_rez2.idx.
io::Status ulozParametry(const QString &ucetFolder, const RidRez1 &rid, const QStringList &radky);

// rid_rez1.idx created empty when missing, then both files read.
struct ParametryRezii {
    RidRez1 rid;
    QStringList radky;
};
io::Result<ParametryRezii> nactiParametry(const QString &ucetFolder);

} // namespace ledger::costing
