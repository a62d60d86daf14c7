#pragma once
// The prints of late-payment interest: the interest invoices, one per customer (or per payment
// without a customer) from a new page, and the item list grouped by customer.
#include "invoicing/interest/late_interest.h"
#include "ledger/adresar/address_book.h"
#include "platform/report/report.h"

#include <map>
#include <memory>

namespace invoicing {

// What every invoice of one print shares.
struct HlavickaFakturUroku {
    qint64 prvni_cislo = 0;
    int typ_cisla = 1;
    int zaokrouhleni = 1;
    double postovne = 0;
    QDate vystaveno, splatnost;
    QString banka_slovy, ucet, kod_banky, ks;
    std::array<QString, 5> uvodni, ukoncujici; // as typed; trailing blank lines are not printed
    ledger::Adresa dodavatel;                  // the address book's row -1
    std::array<QString, 3> evidence;           // "Organizace je zapsána v evidenci"
    QString logoSiroke, logoVysoke;            // image files; empty when none
};

// The address book by Cislo, for the addressees.
std::map<int, ledger::Adresa> adresy_odberatelu(db::Database &ucet);

// The items in the order of By_tr1; an item's address lines serve when the customer is 0 or not
// in the address book.
std::unique_ptr<report::Report> sestav_faktury_uroku(const HlavickaFakturUroku &h,
                                                     const std::vector<PolozkaUroku> &polozky,
                                                     const std::map<int, ledger::Adresa> &adresy);

// The item list: company lines from the company data, the year of the invoicing.
struct HlavickaSeznamu {
    QString adr1, adr2, adr3, ico;
    int rok = 0;
};
std::unique_ptr<report::Report> sestav_seznam_uroku(const HlavickaSeznamu &h, const std::vector<PolozkaUroku> &polozky);

// The rate column of both prints: "0,05 %", "3,00 Kč" or empty.
QString text_sazby(const PolozkaUroku &p);

} // namespace invoicing
