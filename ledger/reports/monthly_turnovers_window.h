#pragma once
// "MĚSÍČNÍ  OBRATY  ÚČTU" (Form115): one account's turnovers and balance month by month.
#include "framework/base/company_context.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace ledger::reports {

class TForm115 : public QDialog {
    Q_OBJECT
public:
    explicit TForm115(QWidget *parent = nullptr);
    // The account handed over by the movements form; the list fills when the window activates.
    void ukaz(const framework::Firma &firma, int su, int au, const QString &nazev);
    void FormActivate();

private:
    framework::Firma m_firma;
    int m_su = 0, m_au = 0;
    QLabel *lbUcet;
    QListWidget *ListBox1;
    QPushButton *Button1;
};

} // namespace ledger::reports
