#pragma once
// "Roční převod" of the livestock program (TForm48).
#include "livestock/app/windows.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace livestock {

class TForm48 : public QDialog {
    Q_OBJECT
public:
    explicit TForm48(QWidget *parent = nullptr);
    void FormShow(const StavZvirat &stav);
    void Button2Click();

private:
    framework::Firma m_firma;
    QLineEdit *scSlozka;
    QListWidget *ListBox1;
};

void registrujRocniPrevod();

} // namespace livestock
