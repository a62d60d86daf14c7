#pragma once
// One received-invoice book as the browser sees it: the next sequence number, the filtered and
// sorted rows of the grid, one row by its counter and deleting it. Typed values are bound.
#include "invoicing/data/received_invoice_book.h"
#include "platform/io/result.h"

#include <QVariantMap>

#include <optional>

namespace invoicing {

// Typed texts as values to bind: a whole number, an amount with a comma or a point; a text that
// is no number binds NULL, which matches no row.
QVariant celeCislo(const QString &text);
QVariant castkaTextem(const QString &text);

// "Záznam byl pravděpodobně již smazán.": another program deleted the row meanwhile.
QString hlaskaSmazano();

// Por_cislo + 1 and Rok of the row last by (Rok, Por_cislo, Pocitadlo); 1 and 0 for an empty book.
struct PoradiFaktury {
    int Por_cislo = 1;
    int Rok = 0;
};
PoradiFaktury najdi_pristi_poradove_cislo(db::Database &faktury, int kniha);

enum class Zauctovani { Vsechny, Nezauctovane, Zauctovane };
enum class Uhrada { Vsechny, Nezaplacene, NezaplaceneNeblokovane, NezaplaceneBlokovane, Zaplacene };
enum class Trideni { Poradi, Cfa, Fakturovano, Zbyva, Splatnost, Dodavatel, Ucet };

struct FiltrKnihy {
    QString poradi, cfa, castka, dodavatel; // as typed; empty adds nothing
    Zauctovani zauctovani = Zauctovani::Vsechny;
    Uhrada platba = Uhrada::Vsechny;
    Trideni trideni = Trideni::Poradi;
};

struct DotazKnihy {
    QString sql;
    QVariantMap params;
};
// The grid's statement; "Pořadové číslo" finds rows of the open year only.
DotazKnihy filtruj_knihu_faktur(int kniha, const FiltrKnihy &f, int rokFaktur);

// The row with that counter as the book holds it now; none when it is gone.
std::optional<db::Record> zaznam_knihy(db::Database &faktury, int kniha, qint64 pocitadlo);
std::optional<ZaznamKnihy> nacti_radek(db::Database &faktury, int kniha, qint64 pocitadlo);

// Deletes the row; refused when it is gone already.
io::Status smaz_radek(db::Database &faktury, int kniha, qint64 pocitadlo);

} // namespace invoicing
