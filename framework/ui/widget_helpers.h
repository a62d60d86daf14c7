#pragma once
// Small helpers over combo boxes and page controls.
#include <QString>

class QComboBox;
class QTabWidget;

namespace framework {

// Index of the first item whose first n characters equal the text (case counts), -1 when none.
int najdi_polozku(const QComboBox *combo, const QString &text, int n);
// Hides every tab; the program switches the pages itself.
void skryj_zalozky(QTabWidget *zalozky);
int prvni_viditelna_zalozka(const QTabWidget *zalozky);

} // namespace framework
