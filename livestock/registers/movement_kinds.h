#pragma once
// Movement kinds: the texts and colours of the list, the dialog's checks and the writes.
#include "livestock/data/code_lists.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace livestock {

QString predsazovat_cenu_slovy(int predsazovat_cenu);
QString typ_slovy(int cislo);

enum class BarvaPohybu { Zakladni, Cervena, Zelena, Namornicka };
BarvaPohybu barva_pohybu(int cislo);

// 48, 49, 98 and 99: created with the table, never edited or deleted.
bool povinny_pohyb(int cislo);

// The dialog as typed; puvodni is the starting number ("-1" for a new kind).
struct ZadaniPohybu {
    QString cislo{}, puvodni{}, nazev{}, cislo_ue{};
    bool kusy = true, kila = true;
    int predsazovat = 0;
};

// The first failed check: the message and the field to focus (0 number, 1 name); empty when none.
struct ChybaPole {
    QString zprava;
    int pole = -1;
    explicit operator bool() const { return !zprava.isEmpty(); }
};
ChybaPole zkontroluj_pohyb(const ZadaniPohybu &z, const Ciselniky &c);

// Writes the checked dialog: a new row when pocitadlo is 0, else that row.
io::Status uloz_pohyb(db::Database &zvirata, qint64 pocitadlo, const ZadaniPohybu &z);
io::Status smaz_pohyb(db::Database &zvirata, qint64 pocitadlo);

} // namespace livestock
