/*
 * Declares a dialog that receives the company through otevri and has a Firma member by value, so
 * the button handler, which takes no arguments, works from the object's own fields.
 */
#pragma once
// "Roční převod" of the inventory (TForm25).
#include "framework/base/company_context.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace inventory {

class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma); // FormShow
    void Button2Click();                        // "Převeď"

private:
    framework::Firma m_firma;
    QLineEdit *scSlozka;
    QRadioButton *RadioButton1, *RadioButton2;
    QListWidget *ListBox1;
};

} // namespace inventory
