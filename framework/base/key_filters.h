#pragma once
// Key filters of the number boxes: a refused key becomes the null character and the bell sounds.
// Backspace and Enter always pass.
#include <QChar>
#include <QString>

#include <functional>

namespace framework {

void filtr_delka(QChar &key, const QString &text, int maxDelka);
// Sign mode 1: "-" only into an empty text; 2: no "-"; 3: negative numbers only.
void filtr_cislo(QChar &key, const QString &text, int znamenko, int maxCislic);
void filtr_desetinne(QChar &key, const QString &text, int znamenko, int maxDesetin, int maxDelka);

// The bell of a refused key; tests replace it. Returns the previous one.
std::function<void()> nastavPipnuti(std::function<void()> pipnuti);

} // namespace framework
