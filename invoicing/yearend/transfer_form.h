#pragma once
// "Roční převod" of the invoicing program (TForm19).
#include "framework/base/company_context.h"

#include <QDialog>

class QLineEdit;

namespace invoicing {

class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma); // FormShow
    void btPrevedClick();                       // "Převeď"

private:
    framework::Firma m_firma;
    QLineEdit *scSlozka;
};

void registerYearEndWindows();

} // namespace invoicing
