#pragma once
// "Dohrání souborů" (TForm37): export of the price list and movements into a folder, and their
// merge from a folder filled by another computer.
#include "framework/base/company_context.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QTimer;

namespace inventory {

class TForm37 : public QDialog {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma); // FormShow
    void Timer1Timer();
    void acExportExecute();
    void acDohraniExecute();
    void done(int r) override; // FormClose: the folder is stored

private:
    QString dirZasoby() const;

    framework::Firma m_firma;
    QLineEdit *edSlozka;
    QLabel *lbStav;
    QAction *acExport, *acDohrani;
    QTimer *Timer1;
};

} // namespace inventory
