/*
 * Takes a table model to a CSV file: settles the path, with or without a save dialog, has
 * zapis_csv write it and then reports the outcome. Errors are shown here, so a caller gets false
 * both for a cancel and for a failed write.
 */
#include "framework/forms/csv_export.h"

#include "framework/tables/csv.h"
#include "platform/ui/modal.h"

#include <QFileDialog>
#include <QFileInfo>

namespace framework {

bool export_csv(const QAbstractItemModel &model, const QString &proposedFile, QChar separator, const QString &message,
                bool showDialog, QChar quote, QWidget *parent)
{
    QString path = proposedFile;
    if (showDialog) {
        const QFileInfo fi(proposedFile);
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("Soubor CSV (text s oddělovačem) (*.CSV *.csv)"));
        // Added when the typed name has no extension.
        dialog.setDefaultSuffix(QStringLiteral("CSV"));
        dialog.setDirectory(fi.absolutePath());
        dialog.selectFile(fi.fileName());
        // Accepting without a selected file is treated as a cancel, which also keeps constFirst
        // off an empty list.
        if (ui::execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().constFirst();
    }
    const io::Status st = zapis_csv(model, path, separator, quote);
    if (!st) {
        ui::error(st.error());
        return false;
    }
    if (!message.isEmpty())
        ui::information(message);
    return true;
}

} // namespace framework
