/*
 * Gives a test its own book database in a temporary folder. radek sets up the book, fills a record
 * and appends it; the number it returns can be given to cti to read the row back after the tested
 * code has changed it.
 */
#pragma once
// Received-invoice books in a temporary invoicing folder, rows put in with their payment slots.
#include "invoicing/bankorders/payment_run.h"

#include <QTemporaryDir>

#include <initializer_list>

namespace ot {

struct Slot {
    const char *datum;
    double kcs;
};

struct Knihy {
    // dir stands first because faktury is built from its path; destroyed in reverse, the database
    // is gone before the folder is removed.
    QTemporaryDir dir;
    db::Database faktury{dir.path()};

    // A row of book `kniha`; Zbyva follows the slots unless given.
    qint64 radek(int kniha, int poradi, int rok, double fakturovano, std::initializer_list<Slot> platby = {},
                 bool blok = false, std::optional<double> zbyvaJinak = {}, double cfa = 0, int dodavatel = 0)
    {
        invoicing::zaloz_knihu_faktur(faktury, kniha);
        invoicing::ZaznamKnihy z;
        z.Por_cislo = poradi;
        z.Rok = rok;
        z.Cfa = cfa ? cfa : 1000 + poradi;
        z.Fakturovano = fakturovano;
        z.Dodavatel = dodavatel;
        z.Za_co = QStringLiteral("Řezivo");
        int i = 0;
        for (const Slot &s : platby)
            z.platby[size_t(i++)] = {QString::fromUtf8(s.datum), s.kcs};
        // An explicit 0 counts as given, since the optional is tested and not its value. zbyva
        // needs the slots filled above.
        z.Zbyva = zbyvaJinak ? *zbyvaJinak : invoicing::zbyva(z);
        z.blok = blok;
        return invoicing::pripoj(faktury, kniha, z);
    }

    invoicing::ZaznamKnihy cti(int kniha, qint64 pocitadlo)
    {
        const auto r = faktury.select(QStringLiteral("SELECT * FROM Kniha%1 WHERE Pocitadlo = :p").arg(kniha),
                                      {{QStringLiteral("p"), pocitadlo}});
        return invoicing::precti(r.at(0));
    }
};

} // namespace ot
