/*
 * Pure functions over values already read from a card; they keep no state and may be called in any
 * order. prohlaseni_na_mesic settles an unsigned card and a blank list itself and passes only a
 * real list to mesic_v_seznamu.
 */
#include "payroll/tables/card_rules.h"

namespace payroll {

bool mesic_v_seznamu(const QString &seznam, int mesic)
{
    for (QString cast : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        cast.remove(QLatin1Char(' '));
        const qsizetype pomlcka = cast.indexOf(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        int od, do_;
        if (pomlcka < 0) {
            od = do_ = cast.toInt(&ok1);
            ok2 = ok1;
        } else {
            od = cast.left(pomlcka).toInt(&ok1);
            do_ = cast.mid(pomlcka + 1).toInt(&ok2);
        }
        // A part that does not parse, such as "3-", matches nothing and the next part is still
        // tried.
        if (ok1 && ok2 && mesic >= od && mesic <= do_)
            return true;
    }
    return false;
}

bool prohlaseni_na_mesic(bool podepsal, const QString &mesice, int mesic)
{
    if (!podepsal)
        return false;
    return mesice.trimmed().isEmpty() || mesic_v_seznamu(mesice, mesic);
}

bool ucast_na_duchodovem(int jakeSocialni, double zakladSocialni)
{
    if (jakeSocialni == 1 || jakeSocialni == 5)
        return true;
    return jakeSocialni != 4 && zakladSocialni > 0.001;
}

QString kod_eldp(const QString &druh, int jakeSocialni)
{
    const QString k = druh.trimmed();
    if (k.isEmpty())
        return {};
    // Kind "1" gives "1D+" for insurance 5 and "1++" otherwise.
    return k + (jakeSocialni == 5 ? QStringLiteral("D") : QStringLiteral("+")) + QStringLiteral("+");
}

} // namespace payroll
