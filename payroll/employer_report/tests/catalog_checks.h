#pragma once
// The authority's blocking checks of a monthly report that the file alone decides: values within
// one person form, a form against the report's header and summary, the premium overview, and the
// year's parametric constants. Each check keeps its number in the authority's catalogue.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace payroll::hlaseni::katalog {

struct Poruseni {
    int kontrola = 0;
    int formular = 0; // 1-based order of the person form; 0 for the report as a whole
    QString popis;
};

// Every breach of the table's checks; a document that cannot be read is a breach of check 61.
std::vector<Poruseni> kontrolujPodani(const QByteArray &xml);
// One line per breach ("286 formulář 2: …"); empty when the report passes.
QString vypis(const std::vector<Poruseni> &p);

// The numbers of the checks the table applies.
std::vector<int> cislaKontrol();

} // namespace payroll::hlaseni::katalog
