#pragma once
// Key filters of the browse's number boxes: digits only, or a decimal number with a comma (a
// point typed becomes the comma); a refused key beeps and is dropped.
class QLineEdit;

namespace ledger {

// Whole numbers of at most `cislic` digits, no sign.
void filtrujCislice(QLineEdit *pole, int cislic);
// A minus only first, at most `desetin` decimals and `delka` characters.
void filtrujDesetinne(QLineEdit *pole, int desetin, int delka);

} // namespace ledger
