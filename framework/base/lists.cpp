/*
 * Answers whether a number is in a typed list and turns typed lists into SQL conditions. The
 * membership tests are lenient and simply find no match in text they cannot use, while the
 * condition builders check each item against one pattern and fail as a whole on the first bad one.
 * Module expressions are first cut into signed terms by rozloz_vyraz, then each term goes through
 * the same item test as a plain list.
 */
#include "framework/base/lists.h"

#include <QRegularExpression>

namespace framework {

namespace {

QString bezMezer(const QString &text)
{
    QString s;
    for (QChar c : text)
        if (!c.isSpace())
            s += c;
    return s;
}

// Empty, unreadable or too large text counts as 0, which the caller cannot tell from a typed 0.
long long cisloNeboNula(const QString &text)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

bool jeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString chybnyVyraz(const QString &text)
{
    return QStringLiteral("Chybně zadaný výraz: %1").arg(text);
}

// One item "n" or "a:b" as a test of `pole`; false when the item is not of that form.
bool testPolozky(const QString &polozka, const QString &pole, QString *test)
{
    // Nine digits at most keep both numbers well inside 64 bits. With SLOUPEC as the field, "3:5"
    // gives "(SLOUPEC >= 3 AND SLOUPEC <= 5)"; a single number leaves the second group empty and
    // gives an equality.
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,9})(?::(\\d{1,9}))?$"));
    const QRegularExpressionMatch m = tvar.match(polozka);
    if (!m.hasMatch())
        return false;
    const long long a = m.captured(1).toLongLong();
    if (m.captured(2).isEmpty())
        *test = QStringLiteral("%1 = %2").arg(pole).arg(a);
    else
        *test = QStringLiteral("(%1 >= %2 AND %1 <= %3)").arg(pole).arg(a).arg(m.captured(2).toLongLong());
    return true;
}

QString disjunkce(const QStringList &testy)
{
    // The outer brackets hold the ORs together if the condition is later joined to others with
    // AND. No tests give an empty text, not "()".
    return testy.isEmpty() ? QString() : QStringLiteral("(") + testy.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

} // namespace

bool cislo_v_seznamu(long long cislo, const QString &seznam)
{
    const QString s = bezMezer(seznam);
    if (s.isEmpty())
        return false;
    for (const QString &polozka : s.split(QLatin1Char(','))) {
        // Exactly two parts make a range with both ends included, so "1-5" holds 1 and 5.
        const QStringList casti = polozka.split(QLatin1Char('-'));
        if (casti.size() == 2) {
            if (cisloNeboNula(casti[0]) <= cislo && cislo <= cisloNeboNula(casti[1]))
                return true;
        } else if (cisloNeboNula(polozka) == cislo) {
            return true;
        }
    }
    return false;
}

bool je_v_intervalu(long long cislo, const QString &interval)
{
    const qsizetype p = interval.indexOf(QLatin1Char('-'));
    // The hyphen must stand between digits, so neither "-5" nor "5-" is an interval.
    if (p <= 0 || interval.endsWith(QLatin1Char('-')))
        return false;
    for (QChar c : interval)
        if (!jeCislice(c) && c != QLatin1Char('-'))
            return false;
    const long long a = cisloNeboNula(interval.left(p));
    // Only the second number counts: "1-5-9" is read as 1 to 5.
    const long long b = cisloNeboNula(interval.mid(p + 1).section(QLatin1Char('-'), 0, 0));
    return a <= cislo && cislo <= b;
}

bool je_v_seznamu(long long cislo, const QString &seznam)
{
    QString polozka;
    // Works on the item gathered so far, held by reference. It runs at each separator and once
    // more after the loop, because no separator follows the last item. A number too large for 64
    // bits matches nothing.
    auto vyhovuje = [&]() {
        if (polozka.isEmpty())
            return false;
        if (!polozka.contains(QLatin1Char('-'))) {
            bool ok = false;
            const long long n = polozka.toLongLong(&ok);
            return ok && n == cislo;
        }
        return je_v_intervalu(cislo, polozka);
    };
    for (QChar c : seznam) {
        if (jeCislice(c) || c == QLatin1Char('-')) {
            polozka += c;
            continue;
        }
        if (vyhovuje())
            return true;
        polozka.clear();
    }
    return vyhovuje();
}

io::Result<QString> podminka_seznamu(const QString &seznam, const QString &pole)
{
    if (seznam.trimmed() == QStringLiteral("*"))
        return QString();
    QStringList testy;
    // An empty text splits into one empty item, which fails the pattern. An empty list is
    // therefore an error, unlike "*", and so is a trailing comma.
    for (const QString &polozka : bezMezer(seznam).split(QLatin1Char(','))) {
        QString test;
        if (!testPolozky(polozka, pole, &test))
            return io::Result<QString>::failure(chybnyVyraz(seznam.trimmed()));
        testy << test;
    }
    return disjunkce(testy);
}

io::Result<std::pair<QString, QString>> podminky_modulu(const QString &vyraz)
{
    using Vysledek = io::Result<std::pair<QString, QString>>;
    if (vyraz.trimmed() == QStringLiteral("*"))
        return std::pair<QString, QString>();
    QStringList pricist;
    QStringList odecist;
    // "m1+5:7-s9" becomes "+m1", "+5:7" and "-s9". The added side is then "(MODUL = 1 OR (SLOUPEC
    // >= 5 AND SLOUPEC <= 7))" and the subtracted side "(SLOUPEC = 9)". A term without a letter
    // means SLOUPEC.
    for (const QString &clen : rozloz_vyraz(bezMezer(vyraz))) {
        QString zbytek = clen.mid(1);
        QString pole = QStringLiteral("SLOUPEC");
        if (zbytek.startsWith(QLatin1Char('m'), Qt::CaseInsensitive)) {
            pole = QStringLiteral("MODUL");
            zbytek.remove(0, 1);
        } else if (zbytek.startsWith(QLatin1Char('s'), Qt::CaseInsensitive)) {
            zbytek.remove(0, 1);
        }
        QString test;
        if (!testPolozky(zbytek, pole, &test))
            return Vysledek::failure(chybnyVyraz(vyraz.trimmed()));
        (clen.startsWith(QLatin1Char('+')) ? pricist : odecist) << test;
    }
    return std::pair<QString, QString>(disjunkce(pricist), disjunkce(odecist));
}

QStringList rozloz_vyraz(const QString &vyraz)
{
    auto jeOperator = [](QChar c) {
        return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('x');
    };
    QString s = vyraz;
    // With an operator guaranteed in front, callers can read the sign from the first character and
    // the rest from position 1.
    if (s.isEmpty() || !jeOperator(s.at(0)))
        s.prepend(QLatin1Char('+'));
    QStringList cleny;
    QString clen;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The operator at position 0 opens the first term, so splitting there would add an empty
        // one.
        if (i > 0 && jeOperator(s.at(i))) {
            cleny << clen.trimmed();
            clen.clear();
        }
        clen += s.at(i);
    }
    if (!clen.trimmed().isEmpty())
        cleny << clen.trimmed();
    return cleny;
}

} // namespace framework
