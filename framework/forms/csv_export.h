#pragma once
// "Export to CSV" of a grid: the file dialog, the write and the closing message.
#include <QChar>
#include <QString>

class QAbstractItemModel;
class QWidget;

namespace framework {

// Asks for the file (unless showDialog is false: the proposed path is used), writes it, then
// shows the message when one is given. False when the user cancelled or writing failed.
bool export_csv(const QAbstractItemModel &model, const QString &proposedFile, QChar separator,
                const QString &message, bool showDialog = true, QChar quote = QLatin1Char('"'),
                QWidget *parent = nullptr);

} // namespace framework
