/*
 * Declares a dialog with paired from and to fields, two choice lists and a check box that set up a
 * report by accounts. It keeps its own copy of the firm's data, so nastavFirmu must run again
 * whenever that data changes.
 */
#pragma once
// "Obratová předvaha" by accounts (Form130), docked in the report-groups window.
#include "framework/base/company_context.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ledger::reports {

class TForm130 : public QDialog {
    Q_OBJECT
public:
    explicit TForm130(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }

    void acNahledExecute();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    QLineEdit *scMesicOd, *scMesicDo, *scSuOd, *scSuDo;
    QComboBox *scCleneni, *scSkrytUcty;
    QCheckBox *scNaTisice;
    QPlainTextEdit *scChyby;
    QPushButton *btNahled;
    QAction *acNahled, *acZpet;
    bool m_ukazano = false;
};

} // namespace ledger::reports
