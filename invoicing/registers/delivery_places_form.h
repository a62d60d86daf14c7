#pragma once
// "Odběrná místa": the customers' delivery places (Odb_mist) in the order of customer and place,
// edited in the grid.
#include "invoicing/registers/register_grid.h"

class QAction;

namespace invoicing {

class TForm18 : public RegistrFaktur {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);

    QAction *acPridat, *acOpravit, *acSmazat, *acZpet;
};

} // namespace invoicing
