/*
 * Converts a month's day funds between their text and minutes, and sums them over a range of days.
 * rozdel_fond splits the text, minuty_dne reads each part, and minuty_fondu joins the two for the
 * range functions. No state is kept, so each sum parses the whole text again.
 */
#include "payroll/registers/day_funds.h"

#include "framework/base/calendar.h"

#include <QStringList>

#include <algorithm>

namespace payroll {

// "7:30" gives 450; "8", "8:00:00" and "-1:30" give 0.
int minuty_dne(const QString &hodnota)
{
    const QStringList casti = hodnota.trimmed().split(QLatin1Char(':'));
    if (casti.size() != 2)
        return 0;
    bool okH = false;
    bool okM = false;
    const int h = casti[0].trimmed().toInt(&okH);
    const int m = casti[1].trimmed().toInt(&okM);
    if (!okH || !okM || h < 0 || m < 0)
        return 0;
    return h * 60 + m;
}

// The array starts as "0:00" throughout, so blank parts keep that value; parts after the 31st are
// dropped.
DnyFondu rozdel_fond(const QString &fond)
{
    DnyFondu dny;
    dny.fill(QStringLiteral("0:00"));
    const QStringList casti = fond.split(QLatin1Char(';'));
    for (int d = 0; d < kDnuFondu && d < casti.size(); ++d) {
        const QString v = casti[d].trimmed();
        if (!v.isEmpty())
            dny[std::size_t(d)] = v;
    }
    return dny;
}

std::array<int, kDnuFondu> minuty_fondu(const QString &fond)
{
    std::array<int, kDnuFondu> m{};
    const DnyFondu dny = rozdel_fond(fond);
    for (int d = 0; d < kDnuFondu; ++d)
        m[std::size_t(d)] = minuty_dne(dny[std::size_t(d)]);
    return m;
}

QString spoj_fond(const DnyFondu &dny)
{
    QStringList casti;
    for (const QString &d : dny)
        casti << d.trimmed();
    return casti.join(QLatin1Char(';'));
}

// The range is cut to 1..31 before indexing, and a reversed one sums to 0. Days 1 to 2 of
// "8:00;7:30" give 480 + 450 = 930.
int fond_obdobi(const QString &fond, int od, int do_)
{
    const auto m = minuty_fondu(fond);
    int soucet = 0;
    for (int d = std::max(od, 1); d <= std::min(do_, kDnuFondu); ++d)
        soucet += m[std::size_t(d - 1)];
    return soucet;
}

int pracovnich_dnu(const QString &fond, int od, int do_)
{
    const auto m = minuty_fondu(fond);
    int dnu = 0;
    for (int d = std::max(od, 1); d <= std::min(do_, kDnuFondu); ++d)
        dnu += m[std::size_t(d - 1)] > 0 ? 1 : 0;
    return dnu;
}

QString hodiny_minuty(int minuty)
{
    return QStringLiteral("%1:%2").arg(minuty / 60).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

QString mesic_slovy(int mesic)
{
    QString s = framework::nazev_mesice(mesic, 0);
    // An empty name has no first letter to index.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

} // namespace payroll
