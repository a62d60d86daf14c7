#pragma once
// The input boxes of a livestock report form and what it prints from: month, category and stable
// boxes take digits only, the report buttons work only while the month box holds 1 to 12, and a
// print takes its rows from the run's work table, which may go as soon as the pages are laid out.
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/work_table.h"
#include "platform/report/report.h"

#include <QList>

class QLineEdit;
class QWidget;

namespace livestock::sestavy {

// Digits only (no sign), at most `delka` of them.
void vstupSestavy(QLineEdit *pole, int delka);
// The buttons are disabled now and follow the month box from here on.
void tlacitkaPodleMesice(QLineEdit *mesic, const QList<QWidget *> &tlacitka);
// The bounds as the boxes hold them; a null box keeps its default.
MezeSestavy mezeZeVstupu(QLineEdit *kategorieOd, QLineEdit *kategorieDo, QLineEdit *stajOd, QLineEdit *stajDo,
                         QLineEdit *staj);
// The work table's rows, in the order of By_tr1, as the report's data.
void dataZTabulky(report::Report &r, PracovniTabulka &tabulka);

} // namespace livestock::sestavy
