/*
 * Checks the two steps of charging machine hours to the ledger: sestav builds a statement from the
 * month's gross wage rows and the machine register, and zuctuj writes it to the journal as a
 * numbered batch. The first test follows one month through repeated postings, where later batches
 * carry only what has changed. The second goes through the states in which nothing may be posted.
 * Both work on the fixture's payroll and ledger databases, adding hours with hodiny and reading
 * the journal back with davka and radku.
 */
#include "payroll/posting/machine_posting.h"

#include "ledger/journal/control.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::zuctovani_mechanizace;

namespace {

// March 2026 with two machines: 100 (SU 622, its own centre 4) and 200 (centre 99: the worker's).
class MechanizaceTest : public ::testing::Test {
protected:
    MechanizaceTest() : mzdy(firma.mzdy()), ucet(firma.ucet())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(10, 0)));
        zaloz_hrube_mzdy(mzdy, 3);
        zaloz_vyplatni_listinu(mzdy, 3, 0);
        mzdy.exec(QStringLiteral("DELETE FROM Stroje"));
        mzdy.exec(QStringLiteral("INSERT INTO Stroje (Stroj, Su, Au, St, Vykon, Sazba) VALUES "
                                 "(100, 622, 1, 4, 7, 350), (200, 622, 2, 99, 8, 100)"));
        for (const auto &[cislo, st] : {std::pair{1, QStringLiteral("05")}, std::pair{2, QStringLiteral("06")}}) {
            RadekListiny r;
            r.Mesic = 3;
            r.Cislo_pracovnika = cislo;
            r.Modul = 89;
            // The 79 blanks put the centre at offset 79 of the note. Employee 1 has "0500101000"
            // there, hence home centre 5, and employee 2 likewise centre 6.
            r.Poznamka = QString(79, QLatin1Char(' ')) + st + QStringLiteral("00101000");
            pripojRadek(mzdy, 3, r);
        }
    }
    ~MechanizaceTest() override { io::Clock::reset(); }

    // Adds a further row on each call, even for the same employee and machine, so a test can raise
    // the hours after a posting.
    void hodiny(int cislo, int stroj, double hod, int st = 1, int vykon = 2)
    {
        RadekHrubych h;
        h.Mesic = 3;
        h.Cislo_pracovnika = cislo;
        h.Modul = 1;
        h.Sloupec = 1;
        h.Stroj = stroj;
        h.Stredisko = st;
        h.Vykon = vykon;
        h.Hod_od = hod;
        pripojRadek(mzdy, 3, h);
    }
    Zadani zadani() const
    {
        Zadani z;
        z.mesic = 3;
        z.rok = 2026;
        z.doklad = 12;
        z.dirMzdy = firma.mzdy();
        z.dirUcet = z.dirUcetnictvi = firma.ucet();
        return z;
    }
    // "SU/AU-st vyk: md dal nj1" of a batch in the order written.
    QStringList davka(int d)
    {
        QStringList out;
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Nj1, Text, Puvod FROM Uctovano "
                                                              "WHERE Davka = :d ORDER BY Pocitadlo"),
                                               {{QStringLiteral("d"), d}})) {
            out << QStringLiteral("%1/%2-%3 %4: %5 %6 %7")
                       .arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt()).arg(r.value(3).toInt())
                       .arg(r.value(4).toDouble()).arg(r.value(5).toDouble()).arg(r.value(6).toDouble());
            // Text and origin are checked here instead of going into the string, so every batch
            // read back is verified for them. A batch without rows gives an empty list and checks
            // nothing.
            EXPECT_EQ(r.value(7).toString(), QStringLiteral("zúčtování mechanizace"));
            EXPECT_EQ(r.value(8).toString(), QStringLiteral("mechanizace"));
        }
        return out;
    }
    int radku() { return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano")).toInt(); }

    pt::Firma26 firma;
    db::Database mzdy;
    db::Database ucet;
};

} // namespace

TEST_F(MechanizaceTest, SestavaZapisARozdil)
{
    hodiny(1, 100, 3);
    hodiny(2, 100, 2); // same group as employee 1: one statement row
    hodiny(1, 200, 4);
    hodiny(2, 200, 1);
    auto s = sestav(zadani());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    ASSERT_EQ(s->stav, Stav::Pripraveno) << s->nalezy.join('|').toStdString();
    // Machine 100 credits its own centre, so both employees' hours merge into one row of (3 + 2) *
    // 350 = 1750. Machine 200 needs a row each for centres 5 and 6.
    ASSERT_EQ(s->radky.size(), 3u);
    EXPECT_EQ(s->radky[0].maDati, QStringLiteral("522/001-01 002"));
    EXPECT_EQ(s->radky[0].dal, QStringLiteral("622/001-04 007"));
    EXPECT_DOUBLE_EQ(s->radky[0].hodiny, 5);
    EXPECT_DOUBLE_EQ(s->radky[0].kcs, 1750);
    // Machine 200 credits each worker's home centre.
    EXPECT_EQ(s->radky[1].dal, QStringLiteral("622/002-05 008"));
    EXPECT_EQ(s->radky[2].dal, QStringLiteral("622/002-06 008"));

    auto r = zuctuj(zadani(), *s);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->davka, 1);
    // Debits merge further than the statement rows: machine 200's 400 and 100 share account 522/2
    // and centre 1, giving one debit of 500 against two credits. Each side totals 2250.
    EXPECT_EQ(davka(1), (QStringList{"522/1-1 2: 1750 0 5", "522/2-1 2: 500 0 5", "622/1-4 7: 0 1750 5", "622/2-5 8: 0 400 4",
                                     "622/2-6 8: 0 100 1"}));

    // Unchanged: nothing. One more hour of employee 2 on machine 100: only the difference.
    r = zuctuj(zadani(), sestav(zadani()).value());
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->pocitadla.empty());
    hodiny(2, 100, 1);
    // Machine 100 now has 6 hours against 5 already posted, which leaves 1 hour and 350. Machine
    // 200 is unchanged and gets no row.
    r = zuctuj(zadani(), sestav(zadani()).value());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->davka, 2);
    EXPECT_EQ(davka(2), (QStringList{"522/1-1 2: 350 0 1", "622/1-4 7: 0 350 1"}));

    // A machine at rate 0: hours alone.
    mzdy.exec(QStringLiteral("UPDATE Stroje SET Sazba = 0 WHERE Stroj = 200"));
    hodiny(1, 200, 2);
    s = sestav(zadani());
    r = zuctuj(zadani(), *s);
    ASSERT_TRUE(r.ok());
    // The new rate applies to the whole month, so the 500 posted for machine 200 becomes 0 and is
    // taken back as a negative amount on the same side, with 7 - 5 = 2 hours. Centre 6 has no new
    // hours but still gets a row, because its amount fell from 100 to 0.
    EXPECT_EQ(davka(3), (QStringList{"522/2-1 2: -500 0 2", "622/2-5 8: 0 -400 2", "622/2-6 8: 0 -100 0"}));
}

// The blocks share one fixture and run in order, so each starts with the rows left by the one
// before.
TEST_F(MechanizaceTest, SestavyKtereNelzeZuctovat)
{
    {
        SCOPED_TRACE("no machine hours");
        const auto s = sestav(zadani());
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s->stav, Stav::BezHodin);
        EXPECT_EQ(s->zprava, QStringLiteral("Za měsíc nejsou zadány žádné hodiny strojů."));
        // Posting a statement without hours is an error, whereas the closed month below comes back
        // as a normal result with its own konec.
        EXPECT_FALSE(zuctuj(zadani(), *s).ok());
    }
    {
        SCOPED_TRACE("register faults");
        mzdy.exec(QStringLiteral("INSERT INTO Stroje (Stroj, Su, Au, St, Vykon, Sazba) VALUES (300, 150, 1, 1, 1, 10), "
                                 "(400, 622, 1, 1, 1, 10), (400, 623, 1, 1, 1, 10)"));
        hodiny(1, 300, 1);
        hodiny(1, 400, 1);
        hodiny(1, 500, 1);
        hodiny(1, 100, 1);
        const auto s = sestav(zadani());
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s->stav, Stav::Nalezy);
        // Faults of all three machines are gathered in one pass, and the valid hours on machine
        // 100 do not make the statement postable.
        EXPECT_EQ(s->nalezy, (QStringList{"Stroj číslo 300 má syntetický účet menší než 200.",
                                          "V souboru \"STROJE.DB\" je opakovaný záznam", "   pro stroj číslo 400 - nepřípustné.",
                                          "V souboru \"STROJE.DB\" nebyl nalezen stroj číslo 500.", "", "NELZE  POKRAČOVAT !!!"}));
    }
    {
        SCOPED_TRACE("month closed between the statement and the posting");
        mzdy.exec(QStringLiteral("DELETE FROM Stroje WHERE Stroj >= 300"));
        zaloz_hrube_mzdy(mzdy, 3);
        // The hours of machines 300, 400 and 500 have to go together with their register rows,
        // otherwise they would be reported as machines not found.
        mzdy.exec(QStringLiteral("DELETE FROM Hrube03"));
        hodiny(1, 100, 1);
        const auto s = sestav(zadani());
        ASSERT_EQ(s->stav, Stav::Pripraveno);
        ledger::RidUcet rid = ledger::cti_ridici_soubor(firma.ucet()).value();
        rid.uzavreno[3] = true;
        // The month is closed only after sestav has returned Pripraveno, so the refusal below
        // shows that zuctuj checks the closing itself and does not rely on the statement's state.
        ASSERT_TRUE(ledger::zapis_ridici_soubor(firma.ucet(), rid).ok());
        const auto r = zuctuj(zadani(), *s);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, zuctovani_mezd::Konec::Uzavreno);
        EXPECT_EQ(r->zprava, QStringLiteral("Mesic 03/2026 je v účetnictví uzavřený,\r\nproto nelze zúčtování mechanizace spustit."));
        EXPECT_EQ(radku(), 0);
        EXPECT_EQ(sestav(zadani())->stav, Stav::Uzavreno);
    }
}
