#pragma once
// "Archiv faktur": the saved pages of issued invoices and stock invoicing runs in the invoicing
// folder's Archiv, shown again in the preview or deleted with their text copies.
#include <QDialog>

class QAction;
class QListWidget;
class QPushButton;

namespace invoicing {

class TFTestQRPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFTestQRPreview(QWidget *parent = nullptr);

    // The list of the folder's files, the last one selected; false (with the message) when the
    // archive has not been made yet.
    bool otevri(const QString &dirFaktury);
    void obnov();
    void btNahledClick();
    void btSmazatClick();

    QListWidget *FileListBox1;
    QPushButton *btNahled, *btSmazat;
    QAction *acZpet;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void stavTlacitek();
    QString m_archiv, m_archivD;
};

} // namespace invoicing
