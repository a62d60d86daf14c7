/*
 * Checks the account-change lines and applies them to single accounts. The memo text is split into
 * lines, the lines are validated together into a ZmenyUctu, and preved then reads them by fixed
 * character positions. That reading does no checks of its own and relies on zRadku having refused
 * malformed lines.
 */
#include "ledger/yearend/account_change.h"

namespace ledger::yearend {

QStringList radkyMema(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.remove(QLatin1Char('\r'));
    // Splitting "a\nb\n" gives "a", "b" and an empty piece; the last one is dropped, while empty
    // lines in between stay and fail validation.
    QStringList radky = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        radky.removeLast();
    return radky;
}

bool radek_memo_ok(const QString &radek)
{
    if (radek.size() != 15)
        return false;
    // Positions count from 1, both ends included, hence the i - 1.
    auto cislice = [&](int od, int do_, bool hvezdicka) {
        for (int i = od; i <= do_; ++i) {
            const QChar c = radek.at(i - 1);
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(hvezdicka && c == QLatin1Char('*')))
                return false;
        }
        return true;
    };
    return cislice(1, 3, false) && radek.at(3) == QLatin1Char('/') && cislice(5, 7, true)
        && radek.at(7) == QLatin1Char(' ') && cislice(9, 11, false) && radek.at(11) == QLatin1Char('/')
        && cislice(13, 15, false);
}

io::Result<ZmenyUctu> ZmenyUctu::zRadku(const QStringList &radky)
{
    QString chyby;
    for (int i = 0; i < radky.size(); ++i)
        if (!radek_memo_ok(radky.at(i)))
            chyby += QStringLiteral("- chybná struktura účtu na řádku %1\n").arg(i + 1);
    if (!chyby.isEmpty())
        return io::Result<ZmenyUctu>::failure(QStringLiteral("Nelze pokračovat, protože je:\n\n") + chyby);
    ZmenyUctu z;
    z.m_radky = radky;
    return z;
}

void ZmenyUctu::preved(int &su, int &au) const
{
    if (m_radky.isEmpty())
        return;
    // Padding makes 21 and 5 into "021/005", comparable with the line's first seven characters.
    const QString ucet = QStringLiteral("%1/%2").arg(su, 3, 10, QLatin1Char('0')).arg(au, 3, 10, QLatin1Char('0'));
    for (const QString &r : m_radky) {
        QString vzor = ucet;
        // Stars are copied from the line into the account: for "311/0** 321/001", 311/025 becomes
        // "311/0**", matches and moves to 321/001.
        for (int i = 4; i < 7 && i < vzor.size(); ++i)
            if (r.at(i) == QLatin1Char('*'))
                vzor[i] = QLatin1Char('*');
        if (r.left(7) == vzor) {
            su = r.mid(8, 3).toInt();
            au = r.mid(12, 3).toInt();
            return;
        }
    }
}

} // namespace ledger::yearend
