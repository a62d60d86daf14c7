/*
 * Validates Czech birth numbers kept as text and reads the birth date and sex out of them. The
 * month part carries the sex, so mesicRc removes its offset before kontrola_rc and datum_z_rc
 * build a real date, while pohlavi_z_rc tests the same four ranges itself; a change to the ranges
 * has to be made in both places. varovani_rc turns the verdict of kontrola_rc into a message.
 */
#include "framework/base/birth_numbers.h"

#include "framework/base/texts.h"

#include <QRegularExpression>

namespace framework {

namespace {

// The real month of a month part, 0 when it is none of the four ranges.
int mesicRc(int mm)
{
    if (mm >= 71 && mm <= 82)
        return mm - 70;
    if (mm >= 51 && mm <= 62)
        return mm - 50;
    if (mm >= 21 && mm <= 32)
        return mm - 20;
    if (mm >= 1 && mm <= 12)
        return mm;
    return 0;
}

} // namespace

QString bez_lomitka(const QString &rc)
{
    if (!neprazdny(rc))
        return rc;
    QString s = rc;
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('/'));
    return s;
}

bool kontrola_rc(const QString &rc)
{
    if (!rc.contains(QLatin1Char('/')))
        return false;
    static const QRegularExpression lomitko(QStringLiteral("\\s*/\\s*"));
    static const QRegularExpression cislice(QStringLiteral("^\\d{9,10}$"));
    const QString s = QString(rc).replace(lomitko, QString()).trimmed();
    if (!cislice.match(s).hasMatch())
        return false;
    const int yy = s.left(2).toInt();
    const int mm = s.mid(2, 2).toInt();
    const int dd = s.mid(4, 2).toInt();
    // Nine-digit numbers have no check digit and stay in the 1900s. With ten digits, yy 53 gives
    // 2053 and 54 gives 1954.
    int rok = 1900 + yy;
    if (s.size() == 10) {
        const int zbytek = int(s.left(9).toLongLong() % 11);
        const int kontrolni = s.at(9).digitValue();
        if ((zbytek == 10 ? 0 : zbytek) != kontrolni)
            return false;
        rok = yy < 54 ? 2000 + yy : 1900 + yy;
    }
    const int mesic = mesicRc(mm);
    return mesic != 0 && QDate::isValid(rok, mesic, dd);
}

bool kontrolni_cislice_rc(const QString &cislice)
{
    if (cislice.size() != 10)
        return true;
    // The whole number is divisible by 11 exactly when the last digit equals the remainder of the
    // first nine. A remainder of 10 fits no single digit, hence the separate case below.
    if (cislice.toLongLong() % 11 == 0)
        return true;
    // Until 1985 a remainder of 10 was written as the check digit 0.
    const int rok = cislice.left(2).toInt();
    return rok >= 54 && rok <= 85 && cislice.left(9).toLongLong() % 11 == 10 && cislice.at(9) == QLatin1Char('0');
}

QString varovani_rc(const QString &rc)
{
    if (kontrola_rc(rc))
        return {};
    const QString t = rc.trimmed();
    // Tries again with a slash put after the sixth character, so the hint appears only when the
    // slash is all that is wrong.
    if (!t.contains(QLatin1Char('/')) && t.size() >= 9 && kontrola_rc(t.left(6) + QLatin1Char('/') + t.mid(6)))
        return QStringLiteral("Rodné číslo zapište s lomítkem (%1/%2).").arg(t.left(6), t.mid(6));
    return QStringLiteral("Neplatný formát českého RČ.");
}

QDate datum_z_rc(const QString &rc)
{
    const QString s = jen_cislice(rc);
    if (s.size() < 6)
        return {};
    const int yy = s.left(2).toInt();
    const int mesic = mesicRc(s.mid(2, 2).toInt());
    const int dd = s.mid(4, 2).toInt();
    if (mesic == 0)
        return {};
    // A length other than nine goes by yy alone, even a bare six digits.
    const int rok = s.size() == 9 || yy >= 54 ? 1900 + yy : 2000 + yy;
    return QDate::isValid(rok, mesic, dd) ? QDate(rok, mesic, dd) : QDate();
}

int pohlavi_z_rc(const QString &rc)
{
    // The month is read from the raw text, which works with or without a slash because the slash
    // comes after the sixth character.
    if (rc.size() < 6)
        return 0;
    bool ok = false;
    const int mm = rc.mid(2, 2).trimmed().toInt(&ok);
    if (!ok)
        return 0;
    if ((mm >= 1 && mm <= 12) || (mm >= 21 && mm <= 32))
        return 1;
    if ((mm >= 51 && mm <= 62) || (mm >= 71 && mm <= 82))
        return 2;
    return 0;
}

QString pohlavi_mz(const QString &rc)
{
    switch (pohlavi_z_rc(rc)) {
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("Ž");
    default: return QStringLiteral("0");
    }
}

} // namespace framework
