#pragma once
// The stock issue of an issued invoice: each line with a stock link lowers its price-list item at
// the stock price and appends an issue movement; all lines of the invoice in one transaction.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace invoicing {

struct RadekVydeje {
    int radek = 0;          // item row of the invoice, for messages
    QString indikace;       // the 45-digit stock link
    long double mnozstvi = 0;
    QString cena;           // the unit price as typed
    QString procento_dph;   // the VAT rate as typed
};

struct FakturaProVydej {
    QDate datum;                   // the invoice's first date
    QString odberatel;             // customer number as typed
    std::array<QString, 4> adresa; // lines 1-3 and the town
    QString cislo;                 // invoice number
    int obdobi = 0;                // accounting period of the movements, 1..12
};

// The movements' month: the posting dialog's (1..12), or without one the month of the invoice's
// first date when it lies in the company year; otherwise refused.
io::Result<int> obdobi_vydeje(int mesicUctovani, const QDate &prvniDatum, int rok);

struct Vydano {
    int radku = 0;
};

// aktualizuj_data_ve_skladu for every line in order; an item no longer in the price list refuses
// the whole issue. `poRadku` runs after each line (tests fail it there).
io::Result<Vydano> aktualizuj_data_ve_skladu(db::Database &zasoby, const FakturaProVydej &f,
                                             const std::vector<RadekVydeje> &radky,
                                             const std::function<void(int)> &poRadku = {});

} // namespace invoicing
