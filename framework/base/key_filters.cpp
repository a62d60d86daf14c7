/*
 * Decides, key by key, what may be typed into a number box. A filter gets the key by reference and
 * the text as it stood before it, and either leaves the key alone or passes it to odmitni, which
 * blanks it and rings the shared bell. The two numeric filters test the character first, then the
 * sign and length rules they share.
 */
#include "framework/base/key_filters.h"


namespace framework {

namespace {

std::function<void()> &pipnuti()
{
    static std::function<void()> f; // the programs put the bell in when they start
    return f;
}

bool prochaziVzdy(QChar key)
{
    return key == QChar(8) || key == QChar(13);
}

void odmitni(QChar &key)
{
    key = QChar(0);
    // With no bell set the key is still refused, only silently; calling an empty std::function
    // would throw.
    if (pipnuti())
        pipnuti()();
}

bool jeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Sign and length rules shared by the whole and decimal filters; false when refused.
bool znamenkoADelka(QChar key, const QString &text, int znamenko, int maxDelka)
{
    const QChar minus = QLatin1Char('-');
    switch (znamenko) {
    case 1:
        if (key == minus && !text.isEmpty())
            return false;
        break;
    case 2:
        if (key == minus)
            return false;
        break;
    case 3:
        if (text.isEmpty() ? key != minus : key == minus)
            return false;
        break;
    default:
        break;
    }
    // A leading minus is not counted: "-123" has length 3, so a limit of 4 takes one more digit.
    // An empty text passes whatever the limit.
    const qsizetype delka = text.startsWith(minus) ? text.size() - 1 : text.size();
    return text.isEmpty() || delka < maxDelka;
}

QChar desetinnaCarka()
{
    return QLatin1Char(',');
}

} // namespace

std::function<void()> nastavPipnuti(std::function<void()> f)
{
    // After the swap f holds the former bell, which a caller can later put back.
    std::swap(pipnuti(), f);
    return f;
}

void filtr_delka(QChar &key, const QString &text, int maxDelka)
{
    if (prochaziVzdy(key))
        return;
    if (text.size() >= maxDelka)
        odmitni(key);
}

void filtr_cislo(QChar &key, const QString &text, int znamenko, int maxCislic)
{
    if (prochaziVzdy(key))
        return;
    // Control characters below 32 get past this test but still face the sign and length rules.
    if (!jeCislice(key) && key != QLatin1Char('-') && key.unicode() >= 32) {
        odmitni(key);
        return;
    }
    if (!znamenkoADelka(key, text, znamenko, maxCislic))
        odmitni(key);
}

void filtr_desetinne(QChar &key, const QString &text, int znamenko, int maxDesetin, int maxDelka)
{
    if (prochaziVzdy(key))
        return;
    const QChar carka = desetinnaCarka();
    if (!jeCislice(key) && key != QLatin1Char('-') && key != carka && key.unicode() >= 32) {
        odmitni(key);
        return;
    }
    if (key == carka && text.contains(carka)) {
        odmitni(key);
        return;
    }
    if (!znamenkoADelka(key, text, znamenko, maxDelka)) {
        odmitni(key);
        return;
    }
    // In "12,34" the comma is at 2, so 5 - 2 - 1 = 2 decimals; with maxDesetin 2 any further
    // character is refused.
    const qsizetype p = text.indexOf(carka);
    if (p >= 0 && text.size() - p - 1 >= maxDesetin)
        odmitni(key);
}

} // namespace framework
