/*
 * Checks values against a pattern and a length range and formats them for the report. A column
 * name, an element name and a value go into a Kontrola call; odpovida decides, and a refusal
 * becomes a finding under the current rel and a nullopt, which tells the caller to leave the
 * element out.
 */
#include "payroll/employer_report/report_values.h"

#include "payroll/employer_report/person_form.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace payroll::hlaseni::zapis {

using payroll::mh::textDesetinneho;

#define JMENO_ZNAKY "A-Za-zŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"
const Typ kJmeno{"[" JMENO_ZNAKY "\\-,\\.']+( +[" JMENO_ZNAKY "\\-,\\.']+)*", 1, 100};
const Typ kObec{"[0-9" JMENO_ZNAKY "\\-,\\.\\+'/\\\\]+( +[0-9" JMENO_ZNAKY "\\-,\\.\\+'/\\\\]+)*", 1, 255};
#undef JMENO_ZNAKY
const Typ kGuid{"[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"};
const Typ kKodStatu{"[A-Z][A-Z]"};
// 1 to 99 without a leading zero, or one or two capital letters.
const Typ kDruhCinnosti{"([1-9][0-9]?)|[A-Z]{1,2}"};
const Typ kPoradi{"[123N]"};
const Typ kTyp{"[ROS]"};
const Typ kJedenZnak{".", 1, 1};
const Typ kKodEldp{"\\S+", 3, 4};
// The digit pattern alone would accept an empty text; the minimum length refuses it. A minus sign
// fails the pattern, so negative amounts are refused.
const Typ kN14 = cisla(1, 14), kN12 = cisla(1, 12), kN10 = cisla(1, 10), kN8 = cisla(1, 8), kN6 = cisla(1, 6),
          kN3 = cisla(1, 3);

bool odpovida(const Typ &t, const QString &v)
{
    // Keyed by pointer, not by characters, so vzor must keep its address and content, as a string
    // literal does.
    static QHash<const char *, QRegularExpression> vzory;
    auto it = vzory.find(t.vzor);
    if (it == vzory.end())
        it = vzory.insert(t.vzor, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(t.vzor))));
    if (t.min && v.size() < t.min)
        return false;
    if (t.max && v.size() > t.max)
        return false;
    return it->match(v).hasMatch();
}

QString bezZavorek(const QString &guid)
{
    return guid.startsWith(QLatin1Char('{')) ? guid.mid(1, 36) : guid;
}

QString datum(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

namespace {

// Halves to even at the type's fraction digits.
double zaokrouhli(double v, int zlomky)
{
    // With two digits 0.125 becomes 12.5, then 12, then 0.12.
    const double m = std::pow(10.0, zlomky);
    return std::nearbyint(v * m) / m;
}

} // namespace

std::optional<QString> Kontrola::text(const Typ &t, const char *sloupec, const char *prvek, const QString &v, bool povinne)
{
    if (v.isEmpty()) {
        if (povinne)
            chyba(QStringLiteral("%1 %2: není vyplněno.").arg(cislo(sloupec), QLatin1String(prvek)));
        return std::nullopt;
    }
    if (!odpovida(t, v)) {
        chyba(QStringLiteral("%1 %2: hodnota „%3“ neodpovídá schématu ČSSZ.").arg(cislo(sloupec), QLatin1String(prvek), v));
        return std::nullopt;
    }
    return v;
}

std::optional<double> Kontrola::desetinne(const char *sloupec, const char *prvek, double v, int celkem, int zlomky)
{
    const double r = zaokrouhli(v, zlomky);
    const QString t = textDesetinneho(r);
    int cifer = 0;
    for (const QChar c : t)
        cifer += c.isDigit();
    if (!std::isfinite(r) || cifer > celkem) {
        // The pattern matches no non-empty text, so this call is made for its finding, which shows
        // the unrounded value.
        text(Typ{"$^"}, sloupec, prvek, textDesetinneho(v));
        return std::nullopt;
    }
    return r;
}

void Kontrola::bezHodnoty(const char *sloupec, const char *prvek, double v, const QString &proc)
{
    if (std::fabs(v) > 0.0005)
        chyba(QStringLiteral("%1 %2: hodnota %3 nesmí být uvedena, %4.").arg(cislo(sloupec), QLatin1String(prvek), textDesetinneho(v), proc));
}

QString Kontrola::cislo(const char *sloupec)
{
    // Skips the letter and adds 10000: "A034" gives 10034.
    return QString::number(10000 + QByteArray(sloupec + 1).toInt());
}

} // namespace payroll::hlaseni::zapis
