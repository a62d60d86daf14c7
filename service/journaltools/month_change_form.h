#pragma once
// "Změnit měsíc zúčtování": a run of journal rows by position moves to another month.
#include "framework/base/company_context.h"
#include "service/journaltools/journal_grid.h"
#include "service/journaltools/month_change.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace service {

class TForm53 : public QDialog {
    Q_OBJECT
public:
    TForm53(const framework::Firma &firma, QWidget *parent = nullptr);

    void FormShow();
    void testuj_zadani();
    void Button3Click(); // "Start"
    void Button2Click(); // "Přerušit"
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    MrizkaDeniku m_mrizka;
    QLineEdit *m_mesic;
    QLineEdit *m_od;
    QLineEdit *m_po;
    QPushButton *m_start;
    QPushButton *m_prerusit;
    QProgressBar *m_prubeh;
    bool m_preruseni = false;
};

} // namespace service
