#pragma once
// "Hromadné označení": ranges of sequence number, due date, remainder and supplier, and the
// amount each marked row pays.
#include "invoicing/bankorders/payment_choice.h"

#include <QDialog>

class QLineEdit;

namespace invoicing {

class TForm29 : public QDialog {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    // Focuses "Pořadové číslo" "Od" and shows modally; returns oprava.
    bool ukaz();
    HromadneOznaceni zadani() const;

    void Button2Click(); // "Označit položky"
    void Button3Click(); // "Vše"
    void acZpetExecute();

    bool oprava = false;
    QLineEdit *edPorOd, *edPorDo, *edSplOd, *edSplDo, *edZbOd, *edZbDo, *edDodOd, *edDodDo, *edUhradit;
};

} // namespace invoicing
