#pragma once
// Windows of the livestock program that need more of the open company than framework::Firma (the
// code lists, the control records, the registry fields) plug in here by the main window's action
// name. The main window runs its checks, fills the hand-off, opens the window and takes back what
// the Part stores after it closes. Other windows register with framework::registerWindow.
#include "livestock/app/company_opening.h"

#include <functional>

class QWidget;

namespace livestock {

struct PredaniZvirat {
    explicit PredaniZvirat(StavZvirat &s) : stav(s) {}

    StavZvirat &stav;          // rid_zvir, the code lists, rid_ucet as the main window holds them
    QString informace;         // "Zúčtování měsíčních pohybů": the line about the ledger's place
    KategorieUE kategorieUE;   // "Zadávání pohybů": the month choice's two category lists
    PoleUESkotu ue_skot;       // "ÚE skotu": in, and back after the window closes
    bool ue_skot_soubor = false; // "ÚE skotu": whether its work table exists (Zobrazit, Náhled, Vytvořit)
    PoleUEPrasat ue_prasat;    // "ÚE prasat": in, and back after the window closes
    QString dir_vystupy;       // "ÚE skotu": the outputs folder for "Do složky"
};

using OtevriOknoZvirat = std::function<void(QWidget *parent, PredaniZvirat &predani)>;

// Replaces an earlier registration of the same action; an empty opener removes it.
void registrujOknoZvirat(const QString &akce, OtevriOknoZvirat otevri);
OtevriOknoZvirat oknoZvirat(const QString &akce); // empty when none

} // namespace livestock
