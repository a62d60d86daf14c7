#pragma once
// The service runs over one book: renumbering the open year, blocking or unblocking every row,
// and making room in the open year's numbers. Each run walks the rows by (Rok, Por_cislo,
// Pocitadlo) and changes them by their counter in one transaction: a row that another program
// deleted meanwhile rolls the whole run back.
#include "invoicing/data/received_invoice_book.h"
#include "platform/io/result.h"

#include <functional>

namespace invoicing {

// "Došlo k chybě."
QString hlaskaChybaChodu();

// Called before each changed row with its place in the walk (0 first); tests fail a run here.
using PredRadkem = std::function<void(int krok)>;

// Rows of the open year numbered 1, 2, ... in the walk's order; other years unchanged.
io::Status srovnej_ciselnou_radu(db::Database &faktury, int kniha, int rokFaktur, const PredRadkem &hook = {});
// Every row of the book, of any year, paid or not.
io::Status blokuj_soubor(db::Database &faktury, int kniha, bool blok, const PredRadkem &hook = {});
// Rows of the open year numbered above `za` move up by `pridat`.
io::Status vytvor_prostor(db::Database &faktury, int kniha, int rokFaktur, int za, int pridat,
                          const PredRadkem &hook = {});

// "Vytvořit prostor" needs "Za pořadovým číslem" filled and "Přidat záznamů" above 0.
bool lze_vytvorit_prostor(const QString &za, const QString &pridat);

} // namespace invoicing
