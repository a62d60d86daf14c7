#pragma once
// Windows that need more of the open company than framework::Firma (the issued invoice, stock
// invoicing, the received-invoice books, bank orders, interest) plug in here by the main window's
// action name. The main window hands them its state and takes the control records back after.
// Windows that need only the company register with framework::registerWindow.
#include "invoicing/app/company_opening.h"

#include <functional>

class QWidget;

namespace invoicing {

struct Predani {
    StavFaktur &stav;          // a window may change rid_fa_z / rid_fa_s; they are written after it
    int kniha = 0;             // "Aktualizace", "Servisní chody": the book number, 1 to 99
    RidKni *rid_kni = nullptr; // "Bankovní příkazy": the record the bank forms change
};

using OtevriOknoFaktur = std::function<void(QWidget *parent, Predani &predani)>;

// Replaces an earlier registration of the same action; an empty opener removes it.
void registrujOknoFaktur(const QString &akce, OtevriOknoFaktur otevri);
OtevriOknoFaktur oknoFaktur(const QString &akce); // empty when none

} // namespace invoicing
