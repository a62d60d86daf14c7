#pragma once
// One agenda folder during an upgrade step: changes that are already there are skipped,
// and a column conversion copies, verifies and only then drops the old column.
#include "framework/tables/maintenance.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace framework::upgrade {

// A step failed: the Czech text says what.
class ChybaKroku : public std::runtime_error {
public:
    explicit ChybaKroku(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

class Slozka {
public:
    explicit Slozka(const QString &folder);
    db::Database &db() { return m_db; }
    const QString &folder() const { return m_folder; }

    bool ma(const QString &table) const;
    std::optional<db::FieldDef> pole(const QString &table, const QString &field) const;
    bool maPole(const QString &table, const QString &field) const { return pole(table, field).has_value(); }
    bool jeText(const QString &table, const QString &field) const;
    int velikost(const QString &table, const QString &field) const; // 0 when missing

    // Each field of the compact list ("Name:A20 Other:N") that the table lacks.
    void pridej(const QString &table, const std::vector<db::FieldDef> &fields);
    void pridej(const QString &table, const db::FieldDef &field);
    void odeber(const QString &table, const QString &field);   // when present
    void vytvor(const db::TableDef &def);                       // when missing
    void pridejIndex(const QString &table, const db::IndexDef &index); // when missing

    void exec(const QString &sql, const QVariantMap &params = {});
    qint64 pocet(const QString &sql, const QVariantMap &params = {});

    // Replaces a column by `target` (same name) holding `expression` of the old value ("%1" stands
    // for the old column). The copy is verified before the old column goes.
    void prevedSloupec(const QString &table, const db::FieldDef &target, const QString &expression = QStringLiteral("%1"));

    // Runs body; a db::Error inside becomes ChybaKroku naming what was being done.
    template <typename F>
    void krok(const QString &co, F &&body)
    {
        try {
            body();
        } catch (const db::Error &e) {
            qWarning("upgrade: %s: %s", qPrintable(co), qPrintable(e.detail()));
            throw ChybaKroku(co + QStringLiteral(": ") + e.message());
        }
    }

private:
    QString m_folder;
    db::Database m_db;
};

// Helpers the programs' upgrade parts share.
db::FieldDef textovePole(const QString &name, int size);
// SQL of a number shown as the old engine cast it to text: whole values without decimals.
QString ciselnyText(const QString &col);
// A date typed as text ("d.M.yyyy" or ISO); none for an empty text, logged and none for another text.
QDate datumZTextu(const QString &text, const QString &table, const QString &field);

// Row by row: rowid and the named columns, then update(rowid, record) per row.
template <typename F>
void poRadcich(Slozka &s, const QString &table, const QStringList &columns, F &&update)
{
    const QString t = framework::identifikator(db::Database::tableName(table));
    s.krok(QStringLiteral("Převod řádků tabulky %1").arg(table), [&] {
        const auto rows = s.db().select(QStringLiteral("SELECT rowid, %1 FROM %2").arg(columns.join(QStringLiteral(", ")), t));
        for (const db::Record &r : rows)
            update(r.value(0), r);
    });
}

} // namespace framework::upgrade
