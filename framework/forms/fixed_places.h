#pragma once
// Parts of a form that come and go keep their place, so the fields around them never move under
// the typist: the red list of checks stands a fixed number of lines tall, empty or full, and a
// panel, hint or progress bar that is shown and hidden while the form is open keeps its space.
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace framework {

// Keeps its space while hidden; with a sample text, also the width that text needs.
void drzMisto(QWidget *w, const QString &nejdelsiText = {});

// The red list of checks: read-only, out of the Tab order, red, `radku` lines tall for good.
void seznamKontrol(QPlainTextEdit *seznam, int radku = 3);
void seznamKontrol(QListWidget *seznam, int radku = 5);
// Shows the findings from the first one; an empty list leaves the place empty, never gone.
void ukazKontroly(QPlainTextEdit *seznam, const QStringList &zpravy);

// A word-wrapped hint of changing length: `radku` lines tall, as wide as the layout gives it.
void pevnyPopisek(QLabel *popisek, int radku);

} // namespace framework
