#pragma once
// What the subledger form hands to an output: the SA table by name and the form's choices.
#include "ledger/saldokonto/subledger_options.h"

#include <QString>

namespace ledger::saldokonto {

struct Predani {
    QString tabulka;   // the SA table; the output drops it when done (a browse when it closes)
    Vystup druh = Vystup::AktualniTisk;
    QString rok;       // "Rok: " + year
    QString titulek;   // "AKTUÁLNÍ  STAV  SALDOKONTA  K  " + day, "ÚČETNÍ  STAV  SALDOKONTA  -  " + month ...
    QString kDni;      // "k " + day
    QString omezeni;   // restriction text
    QString poradi;    // index the output reads the table in
    int pocetVet = 0;
    Volby volby;
};

// The hand-over of a finished run for its output kind.
Predani predani(const Volby &v, Vystup druh, const QString &tabulka, int pocetVet, const QString &omezeni);

} // namespace ledger::saldokonto
