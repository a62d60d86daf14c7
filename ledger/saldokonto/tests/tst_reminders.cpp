/*
 * Checks which invoices a reminder run picks and how much of each it shows as unpaid. Every case
 * hands journal rows to spust, which runs nacti_finalni_soubor on a fresh database and flattens
 * the resulting table into strings, so one comparison pins partner, invoice, both amounts and the
 * order. The choices come from volby, which sets the day that due dates are judged against.
 */
#include "ledger/saldokonto/reminders.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

using namespace ledger;
using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// An invoice is a debit on customer account 311; a credit on the same account and invoice number
// is its payment.
UcetniZaznam faktura(double castka, double cfa, int dod, const QDate &splatnost)
{
    UcetniZaznam z = radek(311, castka, 0, cfa, dod);
    z.Datum_splatnosti = splatnost;
    return z;
}

// od stays at its default, which leaves partner 0 out; a case that wants partner 0 has to set od
// to 0 itself.
VolbyUpominek volby()
{
    VolbyUpominek v;
    v.rok = 2024;
    v.den = QDate(2024, 7, 31);
    return v;
}

// The UP rows in letter order as "partner/invoice: invoiced / remaining".
QStringList spust(std::vector<UcetniZaznam> radky, const VolbyUpominek &v = volby())
{
    saldo_test::Slozka s;
    const auto up = nacti_finalni_soubor(s.db(), radky, saldo_test::rid(), v);
    QStringList r;
    // Rows with the same partner and due date fall back on Pocitadlo, which keeps the expected
    // order of the two rows of invoice 2 fixed.
    for (const db::Record &z : s.db().select(QStringLiteral("SELECT * FROM %1 ORDER BY Dod_odb, Datum_splatnosti, Pocitadlo").arg(up->name())))
        r << QStringLiteral("%1/%2: %3 / %4")
                 .arg(z.value(QStringLiteral("Dod_odb")).toInt())
                 .arg(z.value(QStringLiteral("Cfa")).toDouble())
                 .arg(z.value(QStringLiteral("Fakturovano")).toDouble(), 0, 'f', 2)
                 .arg(z.value(QStringLiteral("Zbyva")).toDouble(), 0, 'f', 2);
    return r;
}

} // namespace

TEST(Upominky, PaymentsGoToTheInvoiceRowsInQueryOrder)
{
    const QDate splatna(2024, 7, 1);
    EXPECT_EQ(spust({faktura(1000, 1, 1, splatna), radek(311, 0, 400, 1)}), QStringList{QStringLiteral("1/1: 1000.00 / 600.00")});
    // The 1200 paid covers the first row's 1000 and leaves 200 for the second, so 500 - 200 = 300
    // remains. The covered row is still listed at 0.00 because the invoice as a whole is open.
    EXPECT_EQ(spust({faktura(1000, 2, 1, splatna), faktura(500, 2, 1, splatna), radek(311, 0, 1200, 2)}),
              (QStringList{QStringLiteral("1/2: 1000.00 / 0.00"), QStringLiteral("1/2: 500.00 / 300.00")}));
    // paid, overpaid, due after the day, a received invoice: no line; due on the day: a line
    EXPECT_EQ(spust({faktura(100, 3, 1, splatna), radek(311, 0, 100, 3), faktura(100, 4, 1, splatna), radek(311, 0, 150, 4),
                     faktura(100, 5, 1, QDate(2024, 8, 1)), radek(321, 0, 100, 6), faktura(100, 7, 1, QDate(2024, 7, 31))}),
              QStringList{QStringLiteral("1/7: 100.00 / 100.00")});
}

TEST(Upominky, PartnerRangeAddressFilterAndExcludedAccounts)
{
    UcetniZaznam nula1 = faktura(100, 1, 0, QDate(2024, 7, 1)), nula2 = faktura(200, 2, 0, QDate(2024, 7, 1));
    nula1.A1 = QStringLiteral("Kovárna Brno");
    nula2.A1 = QStringLiteral("Pila Horní");
    UcetniZaznam jiny = faktura(300, 3, 4, QDate(2024, 6, 1));
    jiny.Au = 5;
    // Overdue by its date, but accounted in 2025 while the run is for 2024, so no case expects it.
    UcetniZaznam pozdeji = faktura(400, 4, 4, QDate(2024, 6, 1));
    pozdeji.Rok_zuctovani = 2025;
    const std::vector<UcetniZaznam> radky = {nula1, nula2, jiny, pozdeji};

    VolbyUpominek odNuly = volby();
    odNuly.od = 0;
    VolbyUpominek filtr = odNuly;
    filtr.filtrAdresy = QStringLiteral("pila");
    VolbyUpominek bezAu = volby();
    // The exclusion sits in slot 2 with the slots before it untouched. It hits only the row with
    // AU 5, and partner 0 is already out by default, so nothing is left.
    bezAu.vyjimky[2] = {311, 5};
    const struct {
        const char *nazev;
        VolbyUpominek v;
        QStringList radky;
    } pripady[] = {
        {"partner 0 only when asked for", volby(), {QStringLiteral("4/3: 300.00 / 300.00")}},
        {"from 0", odNuly, {QStringLiteral("0/1: 100.00 / 100.00"), QStringLiteral("0/2: 200.00 / 200.00"), QStringLiteral("4/3: 300.00 / 300.00")}},
        {"address filter narrows partner 0 only", filtr, {QStringLiteral("0/2: 200.00 / 200.00"), QStringLiteral("4/3: 300.00 / 300.00")}},
        {"excluded SU/AU", bezAu, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(spust(radky, p.v), p.radky);
    }
}
