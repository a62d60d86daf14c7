#pragma once
// One received invoice as the editor holds it: texts as typed, the full check with its numbered
// lines, the duplicate variable symbol, the supplier from the address book, and the save that
// writes the row with its remainder. Nothing is written before the save, so an abandoned new
// row leaves no trace.
#include "invoicing/data/received_invoice_book.h"
#include "framework/base/company_context.h"
#include "ledger/adresar/address_book.h"
#include "platform/io/result.h"

#include <QStringList>

#include <array>
#include <optional>

namespace invoicing {

struct PlatbaTextem {
    QString datum, castka;
};

struct PoleFaktury {
    qint64 Pocitadlo = 0; // 0: a row not yet in the book
    QString poradi, rok, cfa;
    QDate doruceno, splatno;
    QString castka, zaCo, dodavatel;
    std::array<QString, 4> adresa;
    QString ucet, kodBanky, vs, ks, ss;
    std::array<PlatbaTextem, kPocetPlateb> platby;
    QString mesic, doklad, su, au, st;
    bool blok = false;
};

// A row of the book as texts: an empty field gives an empty text.
PoleFaktury pole_z_radku(const db::Record &r);
// "Přidat": numbered as the book's next row, everything else empty.
PoleFaktury nova_faktura(db::Database &faktury, int kniha);
// "Kopírovat": numbered, then the year and the invoice data of the row; no dates, payments,
// remainder or posting, unblocked.
PoleFaktury kopie_faktury(db::Database &faktury, int kniha, const db::Record &vzor);

// d.m.yyyy with a one-digit day or month padded; year 1993 to the open year + 1. Empty is good.
bool dobre_datum(const QString &text, int rokFaktur);
// The numbered findings in the form's order; saving needs none.
QStringList proved_uplnou_kontrolu(const PoleFaktury &p, int rokFaktur);
// Another row of the same supplier with the same variable symbol.
bool je_duplicitni_variabilni(db::Database &faktury, int kniha, const PoleFaktury &p);

// The address with that number in the ledger folder's address book.
std::optional<ledger::Adresa> hledej_adresu(db::Database &ucet, int cislo);
// The organisation's own entry, number -1; without one, its name, address, IČO and DIČ from the
// company data, so a new company's invoices still name their supplier.
ledger::Adresa vlastni_adresa(db::Database &ucet, const framework::FiremniUdaje &firma);
// The supplier typed by number: the address, and the bank only while "Účet" is empty; an unknown
// number empties the address and the bank.
void dosad_adresu_podle_cisla(PoleFaktury &p, const std::optional<ledger::Adresa> &a);
// The supplier picked in the address book: number, address and bank replace what was there.
void dosad_vybranou_adresu(PoleFaktury &p, const ledger::Adresa &a);

// Writes the row (appends a new one) with Zbyva from the amount and the payments, in one
// transaction; returns its Pocitadlo. A row deleted meanwhile or a failing check is the message.
io::Result<qint64> uloz_fakturu(db::Database &faktury, int kniha, const PoleFaktury &p, int rokFaktur);

} // namespace invoicing
