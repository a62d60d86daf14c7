#pragma once
// "Vlastní bankovní účty organizace": the organisation's accounts (Banka), edited in the grid. The
// main window opens it as a register with "Vybrat" hidden; an invoice opens it to pick an account.
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/registers/register_grid.h"

class QAction;
class QPushButton;

namespace invoicing {

class TForm2 : public RegistrFaktur {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void setVybrat(bool ukazat);
    // The current row; its bank code goes to an invoice as four digits (kod_banky_text).
    BankovniUcet vybrany() const;
    bool maVybrany() const; // a row is current: "Vybrat" hands it over

    QPushButton *btVybrat;
    QAction *acZpet;
};

} // namespace invoicing
