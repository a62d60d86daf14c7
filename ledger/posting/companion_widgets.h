#pragma once
// Small building blocks shared by the posting form's companion windows.
#include <QStringList>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace ledger {

// What a box takes as typed; empty is always allowed (an empty filter adds nothing).
enum class Vstup { Text, Cislice, Castka };
// A typed edit: Enter moves on, `delka` characters at most (0: any).
QLineEdit *poleOkna(QWidget *parent, const QString &jmeno, int delka = 0, Vstup vstup = Vstup::Text);
// A read-only grid of whole rows with the given column titles.
QTableWidget *mrizkaOkna(QWidget *parent, const QString &jmeno, const QStringList &titulky);
// One cell text, right-aligned for numbers.
void bunkaOkna(QTableWidget *t, int radek, int sloupec, const QString &text, bool cislo = false);

} // namespace ledger
