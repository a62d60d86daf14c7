/*
 * Turns a table model into CSV text in memory and then puts it on disk in one step. The variant
 * type held by a cell decides its form: text types are quoted in the writer, other types go bare
 * through textHodnoty. The header row and the data rows share one column count, read once at the
 * start.
 */
#include "framework/tables/csv.h"

#include "platform/io/codepage.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QSaveFile>

namespace framework {

namespace {

bool jeText(const QVariant &v)
{
    // The test is on type, not content: a null QString still counts as text and gives a pair of
    // quotes, while an invalid variant gives an empty field.
    const int id = v.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QChar || id == QMetaType::QByteArray;
}

} // namespace

QString textHodnoty(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("H:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary noise, so 0.1 + 0.2 comes out as 0,3.
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

io::Status zapis_csv(const QAbstractItemModel &model, const QString &path, QChar separator, QChar quote)
{
    QString out;
    const int columns = model.columnCount();
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            out += separator;
        out += model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    out += QStringLiteral("\r\n");
    const QString doubled = QString(quote) + quote;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                out += separator;
            // The edit role supplies the typed value that the quoting decision needs.
            const QVariant v = model.index(r, c).data(Qt::EditRole);
            if (jeText(v))
                // Quotes inside a value are doubled so that the file reads back as written.
                out += quote + v.toString().replace(quote, doubled) + quote;
            else
                out += textHodnoty(v);
        }
        out += QStringLiteral("\r\n");
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(io::toCp1250(out)) < 0 || !file.commit()) {
        qWarning("CSV %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return io::Status::failure(QStringLiteral("Soubor %1 se nepodařilo zapsat.").arg(path));
    }
    return {};
}

} // namespace framework
