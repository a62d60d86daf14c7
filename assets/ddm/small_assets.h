#pragma once
// The register of small long-term assets: its selection, and the retirement of pieces of an item.
#include "assets/tables/small_asset_record.h"
#include "platform/io/result.h"

#include <QVariantMap>

#include <functional>

namespace assets::ddm {

enum class Trideni { InvCislo, Stredisko, Mistnost, Osoba, Skupina, Nazev };

// The five filter boxes as typed; a blank one adds no condition.
struct Filtr {
    QString stred, mistnost, osoba, skupina, nazev;
};

struct Dotaz {
    QString sql;
    QVariantMap params;
};

// Every field of Dhim and the number read as a whole number (numbers that are not whole come after
// all whole ones); the filter values are bound, never query text.
Dotaz Filtruj_DKP(const Filtr &f, Trideni t);

// Pieces retired from an item: those left and their total, and the retired total.
struct Vyrazeni {
    int R = 0, N = 0;
    double T = 0, V = 0;
    bool lzeVyradit = false;  // R is not 0 and N not negative
};
Vyrazeni zobrazit_konecne_stavy(const PolozkaDdm &p, const QString &kusy);

struct ZadaniVyrazeni {
    QString kusy, mesic, doklad, text;
};

// Checks the month ("Nezadali jste měsíc vyřazení.", "Měsíc vyřazení je chybný."), then writes the
// retired row and the reduced item in one transaction. `poPripojeni` runs between the two (tests).
io::Status Zapis_vetu_o_vyrazeni(db::Database &invMaj, const PolozkaDdm &p, const ZadaniVyrazeni &z,
                                 const std::function<void()> &poPripojeni = {});

// Czech name of a month, "???" for any other number.
QString Mesic_slovy(int mesic);

} // namespace assets::ddm
