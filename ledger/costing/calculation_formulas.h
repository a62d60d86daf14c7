#pragma once
// The user's calculation formulas (VZOREC): one line of a formula, its writes, the checker of
// the formulas against each other and against the performances posted, and the texts the
// maintenance window and the list of formulas show.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace ledger::costing {

struct RadekVzorce {
    qint64 pocitadlo = 0; // 0 for a new line
    int cislo_vzorce = 0;
    QString poradi;
    QString text;
    std::array<QString, 3> vykony;  // PPPQQQ
    std::array<QString, 5> hodnota; // SSSAAATTTBBB
    std::array<QString, 2> nj;
    int ktera_nj = 0;
    static RadekVzorce zeZaznamu(const db::Record &r);
};

// The lines in the order of By_vzorec (formula, Poradi, Pocitadlo).
std::vector<RadekVzorce> nactiVzorce(db::Database &ucet);
qint64 zapis_radek_vzorce(db::Database &ucet, const RadekVzorce &r);
void smaz_radek_vzorce(db::Database &ucet, qint64 pocitadlo);

// An interval field counts as given when it is not empty after trimming.
bool zadany(const QString &interval);

// The errors of the checker: the formulas' own faults and the performances nobody covers.
struct KontrolaVzorcu {
    QStringList vzorce;
    QStringList vykony;
};
KontrolaVzorcu kontrolujVzorce(const std::vector<RadekVzorce> &radky, const std::set<int> &vykonyVUcetnictvi);

// A list as the checker shows it: an empty one says "BEZ  CHYBY" on its third line.
QStringList zobrazeniSeznamu(const QStringList &chyby);
// The first line of a shown list holds an error.
bool maChyby(const QStringList &zobrazeny);
// The lines of the checker's print, over the shown lists.
QStringList tiskKontroly(const QStringList &vzorce, const QStringList &vykony);

// Called at every 25th row; false stops the reading.
using PrubehCteni = std::function<bool(qint64 pozice, qint64 celkem)>;
// The performances 0 to 999 that rows of the costing work table carry.
std::set<int> vykonyTabulky(db::Database &ucet, const QString &tabulka, const PrubehCteni &prubeh = {});

// "100 až 199" of a performance interval, empty halves left blank.
QString vykonyNaPanelu(const QString &interval);
// One half ("501/001") of an account interval: first (0) or second (1); empty when not given.
QString polovinaUctu(const QString &interval, int polovina);
// "platí pro výkony: " with the given intervals of a formula's first line.
QString platiProVykony(const RadekVzorce &prvni);
// "1. 501/001 až 501/004", or "1.         .." when the interval is not given.
QString radekUctu(int cislo, const QString &interval);

} // namespace ledger::costing
