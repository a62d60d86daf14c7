#pragma once
// A grid's rows as a CSV file for spreadsheets: code page 1250, CR LF, captions first.
#include "platform/io/result.h"

#include <QChar>
#include <QString>

class QAbstractItemModel;

namespace framework {

// Writes the model: text values in quotes (an embedded quote doubled), others bare.
io::Status zapis_csv(const QAbstractItemModel &model, const QString &path, QChar separator = QLatin1Char(';'),
                     QChar quote = QLatin1Char('"'));

// One value as the grid shows it: dates d.m.yyyy, numbers with a decimal comma.
QString textHodnoty(const QVariant &value);

} // namespace framework
