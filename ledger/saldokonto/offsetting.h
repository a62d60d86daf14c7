#pragma once
// Offsetting of a customer's receivables against a supplier's payables: the open invoices of both
// partners, the picked totals, the posting as one new batch and the lines of the letter.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/letters.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace ledger::saldokonto {

// One invoice of a partner on one subledger account; `castka` is its balance in the reading, the
// amount shown in the open lists and the amount to offset once picked.
struct FakturaZapoctu {
    int Dod_odb = 0;
    qint64 Cfa = 0;
    int Su = 0, Au = 0, St = 0;
    double castka = 0;
    // Characters 1-29 of the line: partner, invoice and account; the lists are kept in its order.
    QString klic() const;
    // The 44-character line of the lists.
    QString radek() const;
};

struct NactenyZapocet {
    std::vector<FakturaZapoctu> faktury; // ascending by key, balances summed
    std::array<int, 12> davky{};         // next batch of each month of the open year
    bool preruseno = false;
};

// Walks the journal: every row on a subledger account of either partner adds its debit minus
// credit to its invoice. `prerusit` hears the row number and stops the walk by returning true.
NactenyZapocet Nacti_data(const std::vector<UcetniZaznam> &denik, const RidUcet &rid, int odberatel, int dodavatel,
                          int rok, const std::function<bool(int)> &prerusit = {});
// The open lists: the customer's invoices with a balance owed to us, the supplier's with one we
// owe (shown positive).
std::vector<FakturaZapoctu> pohledavky(const NactenyZapocet &n, int odberatel);
std::vector<FakturaZapoctu> zavazky(const NactenyZapocet &n, int dodavatel);

double spocitej_vybrane(const std::vector<FakturaZapoctu> &vybrane);
// "   1000.00 Kč": the total as the form and the letter show it.
QString text_souctu(double soucet);
// "0 položek", "1  položka", "3  položky", "5  položek".
QString kolik_polozek(int n);
bool lze_uctovat(double vlevo, double vpravo);

// The amount dialog: `rozdil` is the other side's total minus this side's.
struct ZmenaKorun {
    double puvodni = 0, rozdil = 0;
    bool lze_dorovnat() const;
    double dorovnano() const { return puvodni + rozdil; }
    // The message refusing a new amount, empty when it may stay.
    QString kontrola(double nova) const;
};

// The first failing check of the posting's entries and the field it concerns ("Edit4", "Edit3").
struct ChybaZapoctu {
    QString text, pole;
};
std::optional<ChybaZapoctu> kontrola_zapoctu(const QString &mesic, const QString &doklad, const RidUcet &rid);

struct Zapocet {
    int mesic = 0;
    qint32 doklad = 0;
    QDate datum;
    std::vector<FakturaZapoctu> vlevo, vpravo; // picked receivables and payables, amounts to offset
    AdresaDopisu adresaVlevo, adresaVpravo;
};

// Appends a credit row per picked receivable and a debit row per picked payable as one new batch
// of the month; the batch number and the closed flag are taken inside the transaction that writes
// it, so a failure leaves no row. `poRadku` hears of every row written. Returns the batch.
io::Result<int> zapis_zapocet(db::Database &ucet, const QString &ucetFolder, const Zapocet &z, int rok,
                              const std::function<void(int)> &poRadku = {});

// The letter's refusal, empty when both partner fields hold the same text.
QString dopis_lze_sestavit(const QString &odberatel, const QString &dodavatel);
// "FA č. 123: .................. 500.00 Kč"
QString radek_dopisu(const FakturaZapoctu &f);
// The centred difference line; empty when the totals agree.
QString rozdil_zapoctu(double vlevo, double vpravo);

} // namespace ledger::saldokonto
