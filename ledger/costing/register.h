#pragma once
#include "framework/base/company_context.h"

#include <QString>

class QWidget;

namespace ledger {

// The costing windows under the main form's action names.
void registerCostingWindows();

// The costing window's "Nastavení..." buttons: each creates its table when missing and shows the register.
void otevriKalkulacniJednotky(QWidget *parent, const framework::Firma &firma);
void otevriKalkulacniVzorce(QWidget *parent, const framework::Firma &firma);
// The checker over the performances of the costing work table; true when it found no error.
bool zkontrolujVzorce(QWidget *parent, const framework::Firma &firma, const QString &tabulkaKA, bool zastav_na_67);

} // namespace ledger
