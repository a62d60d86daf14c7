/*
 * Carries rows from one table to another field by field, turning values that a field's rule
 * rejects into null. PrenosRadku prepares a single insert from its field list, and pripoj binds
 * and runs it for each source record, passing values through prenasena_hodnota. slozky_agendy
 * supplies the pair of folders for the two years.
 */
#include "ledger/yearend/carried_rows.h"

#include "platform/io/paths.h"

#include <QDir>

#include <cmath>

namespace ledger::yearend {

QVariant prenasena_hodnota(const QVariant &v, Prenos pravidlo)
{
    if (v.isNull() || pravidlo == Prenos::Vzdy)
        return v;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double x = v.toDouble();
        // The limit is strict and ignores the sign: under NadTisicinu 0.001 becomes null and -0.5
        // is carried.
        const bool nese = pravidlo == Prenos::NadTisicinu ? std::fabs(x) > 0.001 : x != 0;
        return nese ? v : QVariant();
    }
    case QMetaType::Bool:
        return v.toBool() ? v : QVariant();
    case QMetaType::QString:
        return v.toString().isEmpty() ? QVariant() : v;
    // Other types, dates among them, pass unchanged under both filtering rules.
    default:
        return v;
    }
}

namespace {
QString vlozeni(const QString &tabulka, const std::vector<PrenasenePole> &pole)
{
    QStringList jmena, znacky;
    for (const PrenasenePole &p : pole) {
        jmena << p.nazev;
        znacky << QLatin1Char(':') + p.nazev;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabulka, jmena.join(QLatin1Char(',')), znacky.join(QLatin1Char(',')));
}
} // namespace

// m_pole is declared before m_vloz, so the list is already moved in when the statement is built
// from it.
PrenosRadku::PrenosRadku(db::Database &cil, const QString &tabulka, std::vector<PrenasenePole> pole)
    : m_pole(std::move(pole)), m_vloz(cil.query(vlozeni(db::Database::tableName(tabulka), m_pole)))
{
}

void PrenosRadku::pripoj(const db::Record &zdroj)
{
    for (const PrenasenePole &p : m_pole) {
        // A field missing from the source record is bound as null rather than refused.
        const int i = zdroj.indexOf(p.nazev);
        m_vloz.bind(p.nazev, i < 0 ? QVariant() : prenasena_hodnota(zdroj.value(i), p.pravidlo));
    }
    m_vloz.exec();
}

SlozkyAgendy slozky_agendy(const QString &slozkaFirmy, const QString &agenda)
{
    SlozkyAgendy s{io::resolvePath(io::joinPath(slozkaFirmy, agenda)),
                   io::resolvePath(io::joinPath(slozkaDalsihoRoku(slozkaFirmy), agenda))};
    QDir().mkpath(s.nova);
    return s;
}

} // namespace ledger::yearend
