#pragma once
// Pieces the fixed-item windows share: their number edits and buttons and the editor's input
// read from a row of Fixni.
#include "payroll/fixed/fixed_items.h"

class QPushButton;
class QWidget;

namespace framework {
class TklEdit;
}

namespace payroll::fixni {

framework::TklEdit *cislo(QWidget *okno, const char *jmeno, int cislic);
QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &popis);
ZadaniFixni zadaniZRadku(const db::Record &r);

} // namespace payroll::fixni
