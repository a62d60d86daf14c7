#pragma once
// A box with a width stops the typing at it; this makes it say so, so that a longer text is not
// left short without a word.
#include <QString>

class QLineEdit;

namespace ledger {

// "Pole pojme nejvýše 30 znaků."
QString hlaska_sirky(int znaku);

// Each key refused because the box is full shows the width beside the box (a hint that leaves
// the focus where it is).
void hlidej_sirku(QLineEdit *e);

} // namespace ledger
