#pragma once
// Small helpers over combo boxes and page controls.
#include <QString>

#include <QStringList>

class QComboBox;
class QTabWidget;
class QWidget;

namespace framework {

// Index of the first item whose first n characters equal the text (case counts), -1 when none.
int najdi_polozku(const QComboBox *combo, const QString &text, int n);
// Hides every tab; the program switches the pages itself.
void skryj_zalozky(QTabWidget *zalozky);
int prvni_viditelna_zalozka(const QTabWidget *zalozky);

// The window's contents in a scroll area: the form lays itself out on the returned widget, and
// the window opens as large as its contents but never larger than the screen (1366 × 768 too),
// scrolling the rest. What the form adds to the window's own layout (buttons) stays in sight.
QWidget *posuvnaPlocha(QWidget *okno);

// What the user can change in a window: the texts, choices and ticks of its inputs, in their
// order. Two snapshots differ when anything was typed or chosen in between.
QStringList stavVstupu(const QWidget *okno);

} // namespace framework
