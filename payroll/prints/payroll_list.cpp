/*
 * Folds the payslip rows into one block of sixteen figures per employee, closing a block when the
 * employee number changes, so rows of one employee must be adjacent. The grand totals grow row by
 * row, before the selection decides about the block.
 */
#include "payroll/prints/payroll_list.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace payroll::tisky {

int slot_modulu(int modul)
{
    switch (modul) {
    case 51: return 0;
    case 52: return 1;
    case 53: return 2;
    case 54: return 3;
    case 55: return 4;
    case 2: return 5;
    case 4: return 6;
    case 5: return 7;
    case 6: return 8;
    case 7: return 9;
    case 8: return 10;
    case 9: return 11;
    case 10:
    case 11: return 12;
    case 12: return 13;
    case 13: return 14;
    case 14: return 15;
    default: return -1;
    }
}

VyplatniListina vyplatni_listina(const std::vector<RadekListiny> &radky, int mesic, VyberListiny vyber)
{
    VyplatniListina l;
    for (size_t b = 0; b < radky.size();) {
        BlokListiny blok;
        blok.cislo = radky[b].Cislo_pracovnika;
        bool udaj = false;
        size_t e = b;
        for (; e < radky.size() && radky[e].Cislo_pracovnika == blok.cislo; ++e) {
            const RadekListiny &r = radky[e];
            // The block shows the last row's name, as the labels take each row's.
            blok.prijmeni = r.Prijmeni;
            blok.jmeno = r.Jmeno;
            const int s = slot_modulu(r.Modul);
            // Such a row has already given its name to the block, but adds no figure and does not
            // count as data.
            if (s < 0)
                continue;
            if (r.Mesic == mesic) {
                blok.mesic[size_t(s)] += r.Hodnota;
                l.mesic[size_t(s)] += r.Hodnota;
                // Set by the row's presence, not its amount: a month row of 0 is enough for Udaj.
                udaj = true;
            }
            blok.celkem[size_t(s)] += r.Hodnota;
            l.celkem[size_t(s)] += r.Hodnota;
        }
        b = e;
        bool tisk = false;
        switch (vyber) {
        // Slot 15 holds module 14, and slot 8 below holds module 6. The absolute value lets
        // negative amounts pass too.
        case VyberListiny::KVyplate: tisk = std::abs(blok.mesic[15]) > 0.001; break;
        case VyberListiny::SPrijmem: tisk = std::abs(blok.mesic[8]) > 0.001; break;
        case VyberListiny::Udaj: tisk = udaj; break;
        case VyberListiny::Vsichni: tisk = true; break;
        }
        if (tisk)
            l.bloky.push_back(std::move(blok));
    }
    return l;
}

QString cislo_nebo_tecky(double v)
{
    return std::abs(v) > 0.001 ? framework::desetinny_text(v) : QStringLiteral("..");
}

} // namespace payroll::tisky
