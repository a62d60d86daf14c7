/*
 * Declares a dialog that needs its company from nastavStav before Button2Click can run anything,
 * and the function that makes it available to the asset program.
 */
#pragma once
// "Roční převod" of the fixed-asset program (TForm12).
#include "assets/app/company_opening.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace assets {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
    void nastavStav(const StavMajetku &stav);
    void Button2Click();

private:
    StavMajetku m_stav;
    QLineEdit *scSlozka;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QListWidget *ListBox1;
};

void registerYearTransferWindows();

} // namespace assets
