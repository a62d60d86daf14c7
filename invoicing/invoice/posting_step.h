#pragma once
// The invoice's posting step after a confirmed preview: the posting dialog is opened through the
// opener its capability registers (invoicing/posting/register.h), so the invoice links no dialog.
#include "invoicing/app/company_opening.h"
#include "invoicing/posting/posting_grid.h"
#include "invoicing/posting/posting_writer.h"

#include <functional>
#include <optional>

class QWidget;

namespace invoicing {

struct KrokUctovani {
    FakturaKUctovani faktura;
    FakturaProZapis zapis;
    bool zalohova = false; // "ZÁLOHOVÁ FAKTURA": only row 1's amount is blocked
    // Told what the dialog's save wrote, so a repeated issue can replace it.
    std::function<void(const VysledekZapisu &)> zapsano;
};

// Shows the posting dialog; the month chosen when it saved, nothing when it was left with Storno.
using OknoUctovaniFaktury = std::function<std::optional<int>(QWidget *parent, StavFaktur &stav, const KrokUctovani &k)>;
void registrujUctovaniFaktury(OknoUctovaniFaktury okno);
// Without a registered dialog the posting is refused ("Tato funkce zatím není k dispozici.").
std::optional<int> otevriUctovaniFaktury(QWidget *parent, StavFaktur &stav, const KrokUctovani &k);

} // namespace invoicing
