/*
 * Copies the rows of a source into memory, where all of them share one Fields object for looking
 * up values by name.
 */
#include "platform/report/datasource.h"

namespace report {

Fields::Fields(QStringList names) : m_names(std::move(names))
{
    for (int i = 0; i < m_names.size(); ++i)
        m_index.insert(m_names[i].toLower(), i);
}

int Fields::indexOf(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

QVariant Row::value(const QString &field) const
{
    if (!m_fields)
        return {};
    const int i = m_fields->indexOf(field);
    // A row shorter than the field list also gives an invalid QVariant.
    return i < 0 ? QVariant() : m_values.value(i);
}

RowSet RowSet::read(DataSource &source)
{
    RowSet set;
    set.fields = std::make_shared<const Fields>(source.fieldNames());
    source.rewind();
    QVariantList values;
    while (source.next(values))
        set.rows.emplace_back(set.fields, values);
    return set;
}

bool ListSource::next(QVariantList &values)
{
    if (m_pos >= m_rows.size())
        return false;
    values = m_rows[m_pos++];
    return true;
}

} // namespace report
