/*
 * Keeps the rows of one report run in a database table: one prepared insert fills it and a sorted
 * query reads it back. The constructor derives from the field list all that the other methods rely
 * on, namely the sort order, the sort terms with their collation and the insert statement.
 */
#include "livestock/reports/work_table.h"

#include "platform/db/definitions.h"

namespace livestock::sestavy {

PracovniTabulka::PracovniTabulka(db::Database &zvirata, const QString &prefix, std::vector<db::FieldDef> pole,
                                 const QStringList &trideni)
    : m_db(&zvirata), m_poradi(trideni)
{
    // As the last key Pocitadlo settles ties, so rows with equal grouping fields come back in the
    // order they were added.
    m_poradi << QStringLiteral("Pocitadlo");
    std::vector<db::FieldDef> vse{db::autoinc("Pocitadlo")};
    for (db::FieldDef &f : pole) {
        m_pole << f.name;
        // Text keys sort as the index does: Czech, ignoring case.
        const bool text = f.type == db::FieldType::Alpha || f.type == db::FieldType::Memo;
        // m_klic runs parallel to m_pole, one entry per field, because radky() looks up the term
        // by the field's index.
        m_klic << f.name + (text && trideni.contains(f.name, Qt::CaseInsensitive) ? QStringLiteral(" COLLATE CZECH_CI")
                                                                                  : QString());
        // The definition is moved away here, so its name and type have to be read before this
        // step.
        vse.push_back(std::move(f));
    }
    m_tabulka = std::make_unique<db::WorkTable>(zvirata, prefix, vse,
                                                std::vector<db::IndexDef>{db::index1(), db::index(QStringLiteral("By_tr1"), m_poradi)});
    QStringList parametry;
    for (const QString &p : m_pole)
        parametry << QLatin1Char(':') + p;
    // jmeno() asks m_tabulka for the name, so the insert can be built only after the table exists.
    m_vloz = std::make_unique<db::Query>(zvirata, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                      .arg(jmeno(), m_pole.join(QLatin1Char(',')),
                                                           parametry.join(QLatin1Char(','))));
}

PracovniTabulka::~PracovniTabulka()
{
    m_vloz.reset(); // the statement goes before its table
}

const QString &PracovniTabulka::jmeno() const
{
    return m_tabulka->name();
}

void PracovniTabulka::pridej(const QVariantMap &radek)
{
    // Every field is bound on each call; one missing from radek gets an empty value instead of
    // keeping the previous row's.
    for (const QString &p : m_pole)
        m_vloz->bind(QLatin1Char(':') + p, radek.value(p));
    m_vloz->exec();
}

std::vector<db::Record> PracovniTabulka::radky()
{
    std::vector<db::Record> r;
    QStringList klic;
    for (const QString &t : m_poradi) {
        // Pocitadlo is not in m_pole, so its index is -1 and it enters the ORDER BY without a
        // collation.
        const int i = int(m_pole.indexOf(t, Qt::CaseInsensitive));
        klic << (i >= 0 ? m_klic.at(i) : t);
    }
    db::Query q(*m_db, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(jmeno(), klic.join(QLatin1Char(','))));
    while (q.next())
        r.push_back(q.record());
    return r;
}

} // namespace livestock::sestavy
