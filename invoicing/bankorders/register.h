#pragma once

namespace invoicing {

// "Bankovní příkazy" of the invoicing main window.
void registerBankOrderWindows();

} // namespace invoicing
