/*
 * Checks the matching of receivables for the confirmation letter and the file that keeps the
 * letter's texts. spust() passes journal rows to odsouhlas() and reads the resulting OZ table back
 * as short strings, one per row. The last test goes through the disk instead: a first read, a
 * write, a second read, and a file of the wrong size.
 */
#include "framework/testing/fixture.h"
#include "ledger/saldokonto/confirmation.h"
#include "saldo_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// The OZ rows as "invoice: invoiced / remaining".
QStringList spust(db::Database &ucet, std::vector<ledger::UcetniZaznam> radky, const VolbyOdsouhlaseni &v)
{
    const auto oz = odsouhlas(ucet, radky, saldo_test::rid(), v);
    QStringList s;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY Dod_odb, Datum_vystaveni, Pocitadlo").arg(oz->name())))
        s << QStringLiteral("%1: %2 / %3").arg(r.value(QStringLiteral("Cfa")).toDouble()).arg(r.value(QStringLiteral("Fakturovano")).toDouble())
                 .arg(r.value(QStringLiteral("Zbyva")).toDouble());
    return s;
}

VolbyOdsouhlaseni volby()
{
    VolbyOdsouhlaseni v;
    v.rok = 2024;
    v.mesic = 7;
    return v;
}

} // namespace

TEST(Odsouhlaseni, PaymentsCoverTheInvoiceRowsInOrder)
{
    saldo_test::Slozka s;
    // The 700 paid covers the first row's 600, and the 100 left over reduces 400 to 300. The
    // covered row stays in the list although nothing remains on it, since its invoice is still
    // open.
    EXPECT_EQ(spust(s.db(), {radek(311, 600, 0, 1), radek(311, 400, 0, 1), radek(311, 0, 700, 1)}, volby()),
              (QStringList{QStringLiteral("1: 600 / 0"), QStringLiteral("1: 400 / 300")}));
    // paid exactly, overpaid, a received invoice: none is asked for
    EXPECT_EQ(spust(s.db(), {radek(311, 100, 0, 2), radek(311, 0, 100, 2), radek(311, 100, 0, 3), radek(311, 0, 120, 3),
                             radek(321, 0, 50, 4)},
                    volby()),
              QStringList{});
}

TEST(Odsouhlaseni, MonthCustomersAndExcludedAccounts)
{
    saldo_test::Slozka s;
    VolbyOdsouhlaseni v = volby();
    // a payment after the chosen month does not count; nor does a customer outside the bounds
    EXPECT_EQ(spust(s.db(), {radek(311, 100, 0, 1, 1, 7), radek(311, 0, 100, 1, 1, 8), radek(311, 100, 0, 2, 7, 7)},
                    [] { VolbyOdsouhlaseni w = volby(); w.odberatelDo = 5; return w; }()),
              QStringList{QStringLiteral("1: 100 / 100")});
    ledger::UcetniZaznam a1 = radek(311, 10, 0, 5), a2 = radek(311, 20, 0, 6), jiny = radek(311, 30, 0, 7);
    a1.Au = 1;
    a2.Au = 2;
    ledger::RidUcet rid = saldo_test::rid();
    v.vyjimky[1] = {311, -1};
    // Moved to 315, which is entered below as a second customer account, this row is outside the
    // exception for 311.
    jiny.Su = 315;
    rid.ucty_odberatelu[1] = 315;
    const auto oz = odsouhlas(s.db(), {a1, a2, jiny}, rid, v);
    EXPECT_EQ(s.db().rowCount(oz->name()), 1) << "SU 311 with an empty AU leaves out every analytic account of 311";
    // With an AU given the exception is narrower: only a2 goes, so a1 and jiny make 2.
    v.vyjimky[1] = {311, 2};
    // The unnamed table object lives to the end of this statement, long enough for rowCount() to
    // find the table.
    EXPECT_EQ(s.db().rowCount(odsouhlas(s.db(), {a1, a2, jiny}, rid, v)->name()), 2);
}

TEST(Odsouhlaseni, LetterTextsFile)
{
    zt::CompanyTree tree;
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    const io::Result<TextyDopisu> nove = cti_texty_dopisu(ucet);
    ASSERT_TRUE(nove.ok());
    EXPECT_EQ((*nove)[0], QString(70, QLatin1Char(' ')));
    // No write has been called yet, so the file compared here is the one present after a first
    // read.
    EXPECT_EQ(zt::readFile(souborTextu(ucet)), zt::readFile(zt::sourcePath(QStringLiteral("ledger/saldokonto/tests/Ods_pohl.idx"))));

    TextyDopisu t = *nove;
    t[0] = QStringLiteral("Žádáme o potvrzení");
    // One text holds 70 characters: of these 80 the second read returns 70, while the shorter t[0]
    // comes back without padding.
    t[9] = QString(80, QLatin1Char('x'));
    ASSERT_TRUE(zapis_texty_dopisu(ucet, t).ok());
    const io::Result<TextyDopisu> zpet = cti_texty_dopisu(ucet);
    EXPECT_EQ((*zpet)[0], QStringLiteral("Žádáme o potvrzení"));
    EXPECT_EQ((*zpet)[9], QString(70, QLatin1Char('x')));

    // a file of another size is reported with its path and kept
    QFile f(souborTextu(ucet));
    // WriteOnly truncates, so the file shrinks to the six bytes of "kratky".
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kratky");
    f.close();
    const io::Result<TextyDopisu> spatny = cti_texty_dopisu(ucet);
    ASSERT_FALSE(spatny.ok());
    EXPECT_TRUE(spatny.error().contains(souborTextu(ucet))) << spatny.error().toStdString();
    EXPECT_EQ(zt::readFile(souborTextu(ucet)), QByteArray("kratky"));
}
