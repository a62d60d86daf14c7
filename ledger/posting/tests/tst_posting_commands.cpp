// What the posting form's commands work out: a partner into the document, the calculator, the
// document list and the balances of the journal.
#include "ledger/journal/registers.h"
#include "ledger/posting/account_balances.h"
#include "ledger/posting/posting_commands.h"
#include "pomoc.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Each test gets its own fixture object, so the journal folder in u starts without rows and
// nothing carries over from one test to the next.
class Prikazy : public ::testing::Test {
protected:
    // The defaults let the document-number test give just the period and number, while the balance
    // test adds the account and the two amounts. Fields not set here keep the defaults of
    // UcetniZaznam.
    void zaznam(int rok, int mesic, qint32 doklad, int su = 501, int au = 0, double md = 0, double dal = 0)
    {
        UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Doklad = doklad;
        z.Su = su;
        z.Au = au;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        pripoj(u.db(), z);
    }
    pomoc::UcetniSlozka u;
};

TEST_F(Prikazy, PartnerFoundOnlyByItsWholeNumber)
{
    // Asked before zaloz_adresy() has made the table: a missing address book has to read as "not
    // found".
    EXPECT_FALSE(adresa_partnera(u.db(), QStringLiteral("7"))) << "no address book yet";
    zaloz_adresy(u.db());
    pridej(u.db(), pomoc::partner7());
    // The second partner differs in number and name, so the check of Radek1 fails if the lookup
    // returns just any row of the book.
    Adresa jiny = pomoc::partner7();
    jiny.Cislo = 8;
    jiny.Radek1 = QStringLiteral("Jiná firma");
    pridej(u.db(), jiny);
    const std::optional<Adresa> a = adresa_partnera(u.db(), QStringLiteral(" 7"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Radek1, QStringLiteral("Pila Horní s.r.o."));
    // The whole text must be a number, apart from blanks around it as in " 7" above. Reading just
    // the leading digits would turn "7 OR 1=1" into partner 7.
    for (const char *spatne : {"9", "", "7 OR 1=1", "7'--", "0"}) {
        SCOPED_TRACE(spatne);
        EXPECT_FALSE(adresa_partnera(u.db(), QString::fromLatin1(spatne)));
    }
}

TEST_F(Prikazy, AddressFillsThePanelsAndThePartnerAccountsByKind)
{
    const Adresa a = pomoc::partner7();
    Doklad d = pomoc::doklad();
    Mrizka &r = d.radky;
    pomoc::radek(r, 1, {"100", "501", "", "", "", "321", "", "", ""});
    pomoc::radek(r, 2, {"200", "501", "", "", "", "321", "9", "", ""});
    pomoc::radek(r, 3, {"300", "501", "", "", "", "321", "", "1", ""});
    pomoc::radek(r, 4, {"400", "321", "", "", "", "221", "", "", ""});
    dosad_adresu(d, a);
    EXPECT_EQ(d.hlavicka.partner, QStringLiteral("7"));
    EXPECT_EQ(d.hlavicka.adresa[0], QStringLiteral("Pila Horní s.r.o."));
    EXPECT_EQ(d.hlavicka.adresa[3], QStringLiteral("Horní Dolní"));
    EXPECT_EQ(d.hlavicka.psc, QStringLiteral("543 21"));
    EXPECT_EQ(d.panel.dic, QStringLiteral("CZ12345678"));
    EXPECT_EQ(d.panel.banka, QStringLiteral("123456/2010"));
    const struct {
        int radek;
        const char *au, *st;
    } radky[] = {{1, "5", "2"}, {2, "9", ""}, {3, "", "1"}, {4, "", ""}};
    for (const auto &c : radky) {
        SCOPED_TRACE(c.radek);
        EXPECT_EQ(r(c.radek, sl::DalAu), QString::fromLatin1(c.au));
        EXPECT_EQ(r(c.radek, sl::DalSt), QString::fromLatin1(c.st));
    }
    EXPECT_TRUE(r(4, sl::MdAu).isEmpty()) << "the debit side is never touched";

    // The kind of document picks the account: supplier 321/5 for a received invoice, customer
    // 311/7 for an issued one. Both replace the 999 set beforehand.
    const struct {
        DruhDokladu druh;
        const char *su, *au, *st;
    } faktury[] = {{DruhDokladu::Prijata, "321", "5", "2"}, {DruhDokladu::Vydana, "311", "7", "3"}};
    for (const auto &c : faktury) {
        SCOPED_TRACE(int(c.druh));
        Doklad f = pomoc::doklad();
        f.hlavicka.druh = c.druh;
        f.faktura.su = QStringLiteral("999");
        f.faktura.st = QStringLiteral("3"); // centre 0 of the address leaves the typed one
        dosad_adresu(f, a);
        EXPECT_EQ(f.faktura.su, QString::fromLatin1(c.su));
        EXPECT_EQ(f.faktura.au, QString::fromLatin1(c.au));
        EXPECT_EQ(f.faktura.st, QString::fromLatin1(c.st));
    }

    Adresa bezUctu = a;
    bezUctu.Su_do = 0;
    bezUctu.Bankovni_ucet.clear();
    Doklad f = pomoc::doklad();
    f.hlavicka.druh = DruhDokladu::Prijata;
    f.faktura.su = QStringLiteral("325");
    dosad_adresu(f, bezUctu);
    EXPECT_EQ(f.faktura.su, QStringLiteral("325")) << "no supplier account, no change";
    EXPECT_TRUE(f.panel.banka.isEmpty());

    // A bank code with leading zeros, kept as a number, reads back with them.
    Adresa nuly = a;
    nuly.Bankovni_ucet = QStringLiteral("123456789");
    // The code 100 is padded to four digits behind the slash.
    nuly.Kod_banky = 100;
    Doklad g = pomoc::doklad();
    dosad_adresu(g, nuly);
    EXPECT_EQ(g.panel.banka, QStringLiteral("123456789/0100"));
}

TEST_F(Prikazy, DocumentNumbersInRuns)
{
    // Numbers are sorted and repeats dropped before runs are formed: 9, 4, 4, 5, 5, 5, 7 gives 4 -
    // 5, 7 - 7 and 9 - 9. A lone number is written as a run of itself, and an empty month gives 0
    // - 0.
    const struct {
        std::vector<qint32> doklady;
        const char *vystup;
    } pripady[] = {
        {{1, 2, 3, 5, 6, 9}, "\r1 - 3\r5 - 6\r9 - 9"},
        {{9, 4, 4, 5, 5, 5, 7}, "\r4 - 5\r7 - 7\r9 - 9"},
        {{12}, "\r12 - 12"},
        {{}, "\r0 - 0"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.vystup);
        // All cases share one fixture, so the rows of the previous case have to go first.
        u.db().exec(QStringLiteral("DELETE FROM Uctovano"));
        for (const qint32 d : c.doklady)
            zaznam(2024, 3, d);
        // If these two rows leaked into the first case, 4 would join its runs into 1 - 6 and 8
        // would turn 9 - 9 into 8 - 9.
        zaznam(2024, 4, 4);  // another month
        zaznam(2023, 3, 8);  // another year
        EXPECT_EQ(cisla_dokladu_v_mesici(u.db(), 2024, 3), QString::fromLatin1(c.vystup));
    }
}

TEST_F(Prikazy, BalancesThroughTheMonthAndEarlierYears)
{
    zaznam(2024, 0, 1, 211, 0, 1000);       // opening state
    zaznam(2024, 2, 2, 211, 0, 0, 300);
    zaznam(2024, 3, 3, 211, 1, 50);          // another analytic account
    zaznam(2023, 12, 4, 221, 0, 700);        // earlier year
    zaznam(2024, 3, 5, 221, 0, 0, 200);
    zaznam(2024, 4, 6, 221, 0, 5000);        // after the month
    zaznam(2025, 1, 7, 211, 0, 9000);        // a later year
    zaznam(2024, 3, 8, 311, 0, 400);
    // The order here does not matter, the result comes sorted by account. An account number takes
    // in all its analytic accounts, hence 211/1, while 0 and -1 select nothing.
    const std::array<qint16, 5> vybrane{221, 0, 211, -1, 0};
    // 211/0 is 1000 - 300 = 700 and 221/0 is 700 from 2023 less 200, which is 500.
    const std::vector<ZustatekUctu> jen = {{211, 0, 700}, {211, 1, 50}, {221, 0, 500}};
    EXPECT_EQ(zustatky_uctu(u.db(), 2024, 3, true, vybrane), jen);
    std::vector<ZustatekUctu> vse = jen;
    vse.push_back({311, 0, 400});
    EXPECT_EQ(zustatky_uctu(u.db(), 2024, 3, false, vybrane), vse);
    EXPECT_EQ(zustatky_uctu(u.db(), 2024, 3, true, {}), vse) << "no accounts listed limit nothing";
    // Month 0 still counts the opening state and the earlier years, but no movement of 2024.
    EXPECT_EQ(zustatky_uctu(u.db(), 2024, 0, true, vybrane),
              (std::vector<ZustatekUctu>{{211, 0, 1000}, {221, 0, 700}}));
}

TEST(Kalkulacka, SettingFirstThenTheKnownCalculatorsInOrder)
{
    // Replaces the search for programs: a listed name gets a path, another gives an empty string.
    const auto najde = [](QStringList jsou) {
        return [jsou](const QString &p) { return jsou.contains(p) ? QStringLiteral("/usr/bin/") + p : QString(); };
    };
    // The command from the setting is split with its quotes respected and used without a search,
    // which would find nothing here.
    EXPECT_EQ(prikaz_kalkulacky(QStringLiteral("  xcalc -geometry \"200x300\" "), najde({})),
              (QStringList{QStringLiteral("xcalc"), QStringLiteral("-geometry"), QStringLiteral("200x300")}));
    // The order of the known calculators decides, not the order in which they are found: kcalc
    // goes before xcalc.
    EXPECT_EQ(prikaz_kalkulacky(QString(), najde({QStringLiteral("xcalc"), QStringLiteral("kcalc")})),
              QStringList{QStringLiteral("/usr/bin/kcalc")});
    EXPECT_EQ(prikaz_kalkulacky(QStringLiteral(" "), najde({QStringLiteral("galculator")})),
              QStringList{QStringLiteral("/usr/bin/galculator")});
    EXPECT_TRUE(prikaz_kalkulacky(QString(), najde({})).isEmpty());
    EXPECT_FALSE(spust_kalkulacku({}));
    EXPECT_FALSE(spust_kalkulacku({QStringLiteral("/nonexistent/kalkulacka")}));
}

} // namespace
