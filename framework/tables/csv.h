#pragma once
// A grid's rows as a CSV file for spreadsheets: code page 1250, CR LF, captions first.
#include "platform/io/result.h"

#include <QChar>
#include <QString>

class QAbstractItemModel;
class QWidget;

namespace framework {

// Writes the model: text values in quotes (an embedded quote doubled), others bare.
io::Status zapis_csv(const QAbstractItemModel &model, const QString &path, QChar separator = QLatin1Char(';'),
                     QChar quote = QLatin1Char('"'));

// Asks for the file (unless showDialog is false: the proposed path is used), writes it, then
// shows the message when one is given. False when the user cancelled or writing failed.
bool export_csv(const QAbstractItemModel &model, const QString &proposedFile, QChar separator,
                const QString &message, bool showDialog = true, QChar quote = QLatin1Char('"'),
                QWidget *parent = nullptr);

// One value as the grid shows it: dates d.m.yyyy, numbers with a decimal comma.
QString textHodnoty(const QVariant &value);

} // namespace framework
