#pragma once
// The seven bank payment files of the bank form, written by the shared bank-file library.
#include "framework/bankfiles/payment_files.h"
#include "invoicing/bankorders/payment_list.h"

namespace invoicing {

// The list and the boxes as the library takes them; the payee text is the list's 43 characters.
framework::ZadaniPlatby zadani_platby(const ZadaniSouboru &z);
// Writes the file of bank `z.banka` into the page's folder; returns its path.
io::Result<QString> zapis_soubor_banky(const ZadaniSouboru &z);
// Plugs the writers of all seven banks into the bank form.
void registrujPlatebniSoubory();

} // namespace invoicing
