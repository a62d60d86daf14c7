#pragma once
// Where the main window opens: section Window of Zorvat.ini, kept only while it stays on a monitor.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace common {

struct PoziceOkna {
    int left = 0;
    int top = 0;
    int width = 1250;
    int height = 800;
    bool maximized = false;
};

// Saved values; a missing left or top centres the window on the primary monitor.
PoziceOkna NactiPoziciOkna(const QString &ini, const QRect &primarni);

// The monitor nearest to the point (the one holding it first).
QRect nejblizsiMonitor(const QList<QRect> &monitory, const QPoint &bod);

// The saved place when its top-left lies on the monitor at least 100 pixels inside its right and
// bottom edges; otherwise centred on the primary monitor. The size is kept either way.
QRect umisteniOkna(const PoziceOkna &p, const QRect &monitor, const QRect &primarni);

// Maximized always; the place and size only while the window is in its normal state.
void UlozPoziciOkna(const QString &ini, const QRect &geometrie, bool maximized, bool normalni);

} // namespace common
