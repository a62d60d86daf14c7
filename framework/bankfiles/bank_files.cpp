/*
 * Builds the pieces bank payment files are assembled from: 16-digit accounts, zero-filled symbols,
 * amounts without a decimal point, dates and dated file names. Accounts and symbols go through the
 * same trimming and zero fill; the two amount formats start from one fixed-point text and differ
 * in how they fill it. The functions keep no state, so callers may use them in any order.
 */
#include "framework/bankfiles/bank_files.h"

#include "framework/base/texts.h"

#include <QDir>
#include <QFileInfo>

namespace framework {

namespace {

// Text already n long or longer comes back whole; cutting is left to the caller.
QString nulyZleva(const QString &s, int n)
{
    return s.size() >= n ? s : QString(n - s.size(), QLatin1Char('0')) + s;
}

// Two decimals right-aligned in `sirka`, with the decimal point.
QString sDesetinnou(int sirka, double castka)
{
    return QStringLiteral("%1").arg(castka, sirka, 'f', 2, QLatin1Char(' '));
}

} // namespace

QString upraveny_ucet(const QString &ucet)
{
    if (ucet.isEmpty())
        return QString(16, QLatin1Char(' '));
    // Every dash parts the prefix from the number: dropping one would turn 19-123 into 19123,
    // another valid account.
    QString u = framework::orez_mezery(2, ucet);
    const qsizetype pomlcka = u.indexOf(QLatin1Char('-'));
    // Only the number is filled here, so "19-123" becomes "19" + "0000000123"; the fill to 16
    // below then completes the prefix.
    if (pomlcka >= 0)
        u = u.left(pomlcka) + nulyZleva(u.mid(pomlcka + 1), 10);
    return nulyZleva(u, 16);
}

QString dopln_nuly(const QString &text, int n)
{
    return nulyZleva(framework::orez_mezery(2, text), n).left(n);
}

QString mezera_KB(double castka)
{
    QString s = sDesetinnou(16, castka);
    // The point stands third from the end, so 16 characters become 15.
    s.remove(s.size() - 3, 1);
    return s;
}

QString mezeray_GE(int sirka, double castka)
{
    QString s = sDesetinnou(sirka, castka);
    s.remove(s.size() - 3, 1);
    s.replace(QLatin1Char(' '), QLatin1Char('0'));
    // Removing the point cost one character, and the leading zero restores the width: 1234.5 in 12
    // gives "000000123450".
    return QLatin1Char('0') + s;
}

QString soubor_ve_slozce(const QString &slozka, const QString &jmeno)
{
    return QDir::cleanPath(QDir(slozka).filePath(jmeno));
}

io::Status Cesta_ok(const QString &slozka)
{
    if (slozka.isEmpty())
        return io::Status::failure(QStringLiteral("Nezadali jste, kam uložit výsledný textový soubor."));
    if (!QFileInfo(slozka).isDir())
        return io::Status::failure(QStringLiteral("Adresář ") + slozka + QStringLiteral(" neexistuje."));
    return {};
}

bool den_mesic_ok(const QString &ddmm, int rok)
{
    if (ddmm.size() != 4)
        return false;
    for (QChar c : ddmm)
        if (!c.isDigit())
            return false;
    const int den = ddmm.left(2).toInt(), mesic = ddmm.mid(2).toInt();
    // The month is tested first because daysInMonth() needs a valid date; 2902 fails in 2025,
    // where February has 28 days.
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= QDate(rok, mesic, 1).daysInMonth();
}

QString jmeno_souboru_pro_GE_Capital(const QDateTime &ted)
{
    // Indexed by the hour, 0 to 23, so 23:47 gives "N" and then "4".
    static const QString hodiny = QStringLiteral("0123456789ABCDEFGHIJKLMN");
    return ted.date().toString(QStringLiteral("ddMM")) + hodiny.at(ted.time().hour())
           + ted.time().toString(QStringLiteral("mm")).left(1);
}

QString jmeno_souboru_pro_WaldWiertler(const QString &jmeno, const QDate &dnes)
{
    const qsizetype i = jmeno.toUpper().indexOf(QLatin1String("DDMM"));
    if (i < 0)
        return jmeno;
    QString s = jmeno;
    // The search ran on an upper-case copy, so the rest of the name keeps its typed case.
    return s.replace(i, 4, dnes.toString(QStringLiteral("ddMM")));
}

} // namespace framework
