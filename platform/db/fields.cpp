/*
 * Converts between C++ members and QVariant, tests whether a member type suits a table field, and
 * builds INSERT text for the record templates. Writes take a member through toVariant, reads bring
 * it back through fromVariant, and the overload is picked by the member's type. Nothing here keeps
 * state.
 */
#include "platform/db/fields.h"

namespace db::detail {

namespace {
// An invalid date still makes a non-null QVariant in Qt 6, so the null is built from the type
// alone.
template <typename V>
QVariant orNull(const V &v)
{
    return v.isValid() ? QVariant(v) : QVariant(QMetaType::fromType<V>());
}
} // namespace

QVariant toVariant(int v) { return QVariant(v); }
QVariant toVariant(qint64 v) { return QVariant(v); }
QVariant toVariant(double v) { return QVariant(v); }
QVariant toVariant(bool v) { return QVariant(v); }
QVariant toVariant(const QString &v) { return QVariant(v); }
QVariant toVariant(const QDate &v) { return orNull(v); }
QVariant toVariant(const QTime &v) { return orNull(v); }
QVariant toVariant(const QDateTime &v) { return orNull(v); }
QVariant toVariant(const QByteArray &v) { return QVariant(v); }

// A value that does not convert gives the same zero or empty result as NULL, with no error.
void fromVariant(const QVariant &v, int &out) { out = v.toInt(); }
void fromVariant(const QVariant &v, qint64 &out) { out = v.toLongLong(); }
void fromVariant(const QVariant &v, double &out) { out = v.toDouble(); }
void fromVariant(const QVariant &v, bool &out) { out = v.toBool(); }
void fromVariant(const QVariant &v, QString &out) { out = v.toString(); }
void fromVariant(const QVariant &v, QDate &out) { out = v.toDate(); }
void fromVariant(const QVariant &v, QTime &out) { out = v.toTime(); }
void fromVariant(const QVariant &v, QDateTime &out) { out = v.toDateTime(); }
void fromVariant(const QVariant &v, QByteArray &out) { out = v.toByteArray(); }

// The numbers are the indexes of Field::Member, so reordering that variant breaks this switch.
// Index 0, no member, fits nothing.
bool fits(FieldType type, std::size_t kind)
{
    // kind: 1 int, 2 qint64, 3 double, 4 bool, 5 QString, 6 QDate, 7 QTime, 8 QDateTime, 9 QByteArray
    switch (type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return kind == 1 || kind == 2;
    case FieldType::Number:
    case FieldType::Money:
        return kind == 3;
    case FieldType::Logical:
        return kind == 4;
    case FieldType::Alpha:
    case FieldType::Memo:
        return kind == 5;
    case FieldType::Date:
        return kind == 6;
    case FieldType::Time:
        return kind == 7;
    case FieldType::Timestamp:
        return kind == 8;
    case FieldType::Blob:
        return kind == 9;
    }
    return false;
}

// Fields a and b of table T give INSERT INTO T (a,b) VALUES (:a,:b). Fields::bindInsert binds by
// position, so the parameters must keep the list's order.
QString insertSql(const QString &table, const QStringList &fields)
{
    QStringList params;
    params.reserve(fields.size());
    for (const QString &f : fields)
        params << QLatin1Char(':') + f;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, fields.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
}

} // namespace db::detail
