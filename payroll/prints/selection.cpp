/*
 * Turns the typed employee filter into checked bounds, and those bounds into SQL and printed text.
 * nastav_meze comes first; podminka_vyberu and omezeni_slovy then read the same Meze, so the query
 * and the wording agree. A dimension of -1 is left out by both, while 0 is a real value to filter
 * by.
 */
#include "payroll/prints/selection.h"

#include <QStringList>

namespace payroll::tisky {

namespace {

// A typed number: empty gives `prazdne`, anything but digits (a pasted text) is refused.
io::Result<int> cislo(const QString &text, int prazdne, const QString &pole)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return prazdne;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0)
        return io::Result<int>::failure(QStringLiteral("Do pole \"%1\" zadejte celé nezáporné číslo.").arg(pole));
    return n;
}

} // namespace

// Stops at the first bad edit and returns only its message. A typed negative number is refused, so
// -1 in a dimension can only come from an empty edit.
io::Result<Meze> nastav_meze(const PoleVyberu &pole)
{
    Meze m;
    const auto od = cislo(pole.od, 1, QStringLiteral("Číslo od"));
    if (!od)
        return io::Result<Meze>::failure(od.error());
    const auto do_ = cislo(pole.do_, 999999, QStringLiteral("do"));
    if (!do_)
        return io::Result<Meze>::failure(do_.error());
    m.cislo_od = od.value();
    m.cislo_do = do_.value();
    for (int n = 0; n < 10; ++n) {
        const auto v = cislo(pole.volit[size_t(n)], -1, QStringLiteral("Volitelná hlediska %1").arg(n + 1));
        if (!v)
            return io::Result<Meze>::failure(v.error());
        m.volitelna_hodnota[size_t(n)] = v.value();
    }
    return m;
}

// Values are bound, but `sloupec` is pasted into the SQL text and must be a column name chosen by
// the code. The outer parentheses let the condition be combined with others.
Podminka podminka_vyberu(const Meze &m, const QString &sloupec)
{
    Podminka p;
    p.sql = QStringLiteral("((%1>=:od) and (%1<=:do)").arg(sloupec);
    p.params.insert(QStringLiteral("od"), m.cislo_od);
    p.params.insert(QStringLiteral("do"), m.cislo_do);
    for (int n = 1; n <= 10; ++n) {
        const int v = m.volitelna_hodnota[size_t(n - 1)];
        if (v < 0)
            continue;
        p.sql += QStringLiteral(" and (Volit_%1=:v%1)").arg(n);
        p.params.insert(QStringLiteral("v%1").arg(n), v);
    }
    p.sql += QLatin1Char(')');
    return p;
}

QString omezeni_slovy(const Meze &m)
{
    QString t;
    if (!m.celyRozsah())
        t = QStringLiteral("pracovníci  %1  -  %2").arg(m.cislo_od).arg(m.cislo_do);
    for (int n = 1; n <= 10; ++n)
        if (const int v = m.volitelna_hodnota[size_t(n - 1)]; v >= 0)
            t += QStringLiteral("   V%1: %2").arg(n).arg(v);
    return t;
}

QString omezeni_s_predponou(const Meze &m)
{
    const QString t = omezeni_slovy(m);
    return t.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ: ") + t;
}

// Starts with a blank because callers append it directly to a condition. In alphabetical order the
// employee number keeps the rows of namesakes apart.
QString razeni(Trideni t, const QString &zaCislem)
{
    const QString klice = zaCislem.isEmpty() ? QString() : QLatin1Char(',') + zaCislem;
    return t == Trideni::Cislem ? QStringLiteral(" order by cislo_pracovnika") + klice
                                : QStringLiteral(" order by Prijmeni,Jmeno,cislo_pracovnika") + klice;
}

} // namespace payroll::tisky
