#pragma once
// Rows of named values for a report: a cursor or query of the table layer, or a list in memory.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace report {

// Field names of a row set, looked up ignoring case.
class Fields {
public:
    explicit Fields(QStringList names = {});
    const QStringList &names() const { return m_names; }
    int indexOf(const QString &name) const;

private:
    QStringList m_names;
    QHash<QString, int> m_index; // lower-case name -> position
};

// One record as the report saw it.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const Fields> fields, QVariantList values)
        : m_fields(std::move(fields)), m_values(std::move(values)) {}
    bool isNull() const { return !m_fields; }
    QVariant value(const QString &field) const; // invalid QVariant for an unknown field
    QVariant value(int i) const { return m_values.value(i); }
    const QVariantList &values() const { return m_values; }
    const Fields *fields() const { return m_fields.get(); }

private:
    std::shared_ptr<const Fields> m_fields;
    QVariantList m_values;
};

// Forward-only reading is enough: the report takes its own copy of the rows before laying out.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual QStringList fieldNames() const = 0;
    virtual void rewind() = 0;       // before the first row
    virtual bool next(QVariantList &values) = 0; // false at the end
};

// The rows of a source, read once; what layout works on.
struct RowSet {
    std::shared_ptr<const Fields> fields;
    std::vector<Row> rows;
    static RowSet read(DataSource &source);
};

// Rows kept in memory, for computed reports and tests.
class ListSource : public DataSource {
public:
    explicit ListSource(QStringList fields) : m_fields(std::move(fields)) {}
    ListSource &add(QVariantList values)
    {
        m_rows.push_back(std::move(values));
        return *this;
    }
    int count() const { return int(m_rows.size()); }
    QStringList fieldNames() const override { return m_fields; }
    void rewind() override { m_pos = 0; }
    bool next(QVariantList &values) override;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    size_t m_pos = 0;
};

} // namespace report
