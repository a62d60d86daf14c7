#pragma once
// The month's payments as rows of an invoicing book of received invoices, to be paid later from
// invoicing. The rows of one run are one transaction: kept only when the whole collection passed.
#include "invoicing/data/received_invoice_book.h"
#include "payroll/bankorders/collection.h"
#include "platform/db/db.h"

#include <memory>

namespace payroll {

struct ParametryKnihy {
    int kniha = 1;
    QDate splatnost;
    int mesic = 1;
    int rok = 0;
    QDate dnes;
};

// The due date ddmmrr as a date of this century; invalid for a bad text.
QDate splatnost_knihy(const QString &ddmmrr);

// Rows of the month and year already there (Cfa from month × 1 000 000 to + 999 999).
bool kniha_ma_platby_mesice(db::Database &faktury, int kniha, int mesic, int rok);

// The row of one payment; Adr1 is the employee's name for an employee's payment.
invoicing::ZaznamKnihy radek_knihy(const ZapisPlatby &z, int porCislo, const ParametryKnihy &p, const QString &adr1);

// "Příjmení  Jméno" and "  Titul" when there is one.
QString jmeno_do_knihy(db::Database &mzdy, int cislo);

class ZapisDoKnihy {
public:
    // Opens the transaction; the numbers go on from the book's last row.
    ZapisDoKnihy(db::Database &faktury, db::Database &mzdy, ParametryKnihy p);
    ~ZapisDoKnihy();

    // A database error stops the writing and is kept: nothing is then committed.
    void zapis(const ZapisPlatby &z);
    // Commits; false (and nothing written) after an error.
    bool potvrd();
    int pocet() const { return m_pocet; }
    const QString &chyba() const { return m_chyba; }

private:
    db::Database &m_faktury;
    db::Database &m_mzdy;
    ParametryKnihy m_p;
    std::unique_ptr<db::Transaction> m_transakce;
    int m_posledni = 0;
    int m_pocet = 0;
    QString m_chyba;
};

} // namespace payroll
