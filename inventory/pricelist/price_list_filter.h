#pragma once
// The price list's filter: store, group, nomenclature prefix, name substring, what to show and the
// sort order. The monthly movements hub, the price-list browser and the invoicing lookup build
// their list from it.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace inventory {

enum class Zobrazit { Vsechny, Nenulove, Nulove, Zaporne };

struct FiltrCeniku {
    QString sklad, ms, nomenklatura, nazev; // as typed; a box of blanks adds no condition
    Zobrazit zobrazit = Zobrazit::Vsechny;
    int trideni = 0;                        // entry of trideni_ceniku()
};

const QStringList &zobrazit_volby(); // "Všechny", "Nenulové", "Nulové", "Záporné"
const QStringList &trideni_ceniku(); // the six sort orders, each ending in pocitadlo

struct DotazCeniku {
    QString sql;
    QVariantMap params;
};

// Every typed value is bound: store and group as numbers (a text that is no number matches
// nothing), the nomenclature as an upper-cased prefix and the name as an upper-cased substring
// (a "%", "_" or quote typed there is only that character).
DotazCeniku dotaz_ceniku(const FiltrCeniku &filtr);

} // namespace inventory
