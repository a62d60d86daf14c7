#pragma once
// A ledger folder with an empty journal and a control record for posting tests.
#include "ledger/adresar/address_book.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/document.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <ostream>

#include <memory>
#include <vector>

namespace pomoc {

// 311 customers, 321 suppliers, 343 VAT, 211 cash, costs 501-599, revenues 601-699.
ledger::RidUcet ridUcet();

class UcetniSlozka {
public:
    UcetniSlozka();
    QString cesta() const { return m_dir.path(); }
    db::Database &db() { return *m_db; }
    void uzavri(int mesic);
    std::vector<ledger::UcetniZaznam> radky();
    void pridej(int mesic, int rok, int davka, int su = 501, double md = 0, double dal = 0);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

// A general line: amount, debit SU/AU/centre/performance, credit SU/AU/centre/performance, text.
void radek(ledger::Mrizka &m, int i, const QStringList &bunky);
ledger::Doklad doklad(int mesic = 3, int cislo = 41);

// Partner 7 of the address book: supplier account 321/5 centre 2, customer account 311/7, bank
// 123456/2010.
ledger::Adresa partner7();

} // namespace pomoc

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
