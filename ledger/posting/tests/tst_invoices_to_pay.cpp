#include "ledger/posting/account_classes.h"
#include "ledger/posting/invoices_to_pay.h"
#include "pomoc.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class Uhrady : public ::testing::Test {
protected:
    // Posts one journal row under its own document number, so rows are brought together by
    // account, centre, partner and invoice number, not by document.
    void radek(int su, int dod, double cfa, double md, double dal, int st = 0)
    {
        UcetniZaznam z;
        z.Mesic_zuctovani = 3;
        z.Rok_zuctovani = 2024;
        z.Doklad = ++doklad;
        z.Su = su;
        z.St = st;
        z.Dod_odb = dod;
        z.Cfa = cfa;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.A1 = QStringLiteral("Firma %1").arg(dod);
        // The && binds before the ?:, so a pure debit row asks for account 311 and other rows ask
        // for 321. Only invoice rows get dates: a debit on 311 or a credit on 321. A credit on 311
        // is a payment and stays without dates.
        if (md != 0 && dal == 0 ? su == 311 : su == 321) {
            z.Datum_vystaveni = QDate(2024, 3, 1);
            z.Datum_splatnosti = QDate(2024, 3, 11);
        }
        pripoj(u.db(), z);
    }
    // Loads the whole journal into a work table and selects one direction. The table belongs to
    // this call, so the rows are returned as a vector of their own.
    std::vector<FakturaKUhrade> nacti(bool prijem = true, RidUcet rid = pomoc::ridUcet())
    {
        db::WorkTable t(u.db(), QStringLiteral("UHA"), uha().tableDef().fields, uhaIndexy());
        nacti_soubor_UHA(u.db(), t.name(), rid);
        FiltrUhrad f;
        f.prijem = prijem;
        return vyber_uhrady(u.db(), t.name(), f);
    }
    pomoc::UcetniSlozka u;
    int doklad = 0;
};

TEST_F(Uhrady, GroupsSumsAndTypes)
{
    // The type follows the balance, debit minus credit, and not the account. Partner 5 has 1210 -
    // 500 = 710, money to come in. Partner 6 has 1100 - 1000 = 100 on a supplier account, so the
    // overpayment is also to come in. Partner 10 has -400, to go out, and the remainder is shown
    // without the sign.
    radek(311, 5, 1001, 1210, 0);        // customer invoice
    radek(311, 5, 1001, 0, 500);         // partly paid
    radek(321, 6, 2002, 0, 1000);        // supplier invoice
    radek(321, 6, 2002, 1100, 0);        // overpaid by 100
    radek(311, 7, 3003, 800, 0);         // paid exactly: absent
    radek(311, 7, 3003, 0, 800);
    radek(311, 8, 4004, 300, 0);         // one number, two partners: two rows
    radek(311, 9, 4004, 200, 0);
    radek(311, 9, 4004, 50, 0, 2);       // another centre: a row of its own
    radek(321, 10, 5005, 0, 400);        // supplier invoice unpaid: money to go out
    radek(311, 11, 6006, 0, 70);         // a payment with no invoice: invoiced 0, no dates
    const auto prijem = nacti(true);
    // An ASSERT, because the loop below indexes prijem by the position in the expected table.
    ASSERT_EQ(prijem.size(), 5u);
    // The invoiced amount is the debit side on 311 but the credit side on 321, as the row of
    // partner 6 shows: invoiced 1000, paid 1100.
    const struct {
        int dod, su, st;
        double fakt, zapl, zbyva;
        bool datumy;
    } o[] = {{5, 311, 0, 1210, 500, 710, true},
             {6, 321, 0, 1000, 1100, 100, true},
             {8, 311, 0, 300, 0, 300, true},
             {9, 311, 0, 200, 0, 200, true},
             {9, 311, 2, 50, 0, 50, true}};
    for (size_t i = 0; i < std::size(o); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prijem[i].Typ, QStringLiteral("PŘÍJEM"));
        EXPECT_EQ(prijem[i].Dod_odb, o[i].dod);
        EXPECT_EQ(prijem[i].Su, o[i].su);
        EXPECT_EQ(prijem[i].St, o[i].st);
        EXPECT_DOUBLE_EQ(prijem[i].Fakturovano, o[i].fakt);
        EXPECT_DOUBLE_EQ(prijem[i].Zaplaceno, o[i].zapl);
        EXPECT_DOUBLE_EQ(prijem[i].Zbyva, o[i].zbyva);
        EXPECT_EQ(prijem[i].Datum_vystaveni.isValid(), o[i].datumy);
    }
    const auto vydej = nacti(false);
    ASSERT_EQ(vydej.size(), 2u);
    EXPECT_EQ(vydej[0].Dod_odb, 10);
    EXPECT_EQ(vydej[0].Typ, QStringLiteral("VÝDEJ"));
    EXPECT_DOUBLE_EQ(vydej[0].Zbyva, 400);
    EXPECT_EQ(vydej[1].Dod_odb, 11);
    EXPECT_DOUBLE_EQ(vydej[1].Fakturovano, 0);
    EXPECT_DOUBLE_EQ(vydej[1].Zaplaceno, 70);
    EXPECT_FALSE(vydej[1].Datum_vystaveni.isValid());
}

TEST_F(Uhrady, NoSubledgerAccountGivesAnEmptyList)
{
    radek(311, 5, 1001, 1210, 0);
    // A default RidUcet names no accounts to follow, so the row on 311 is left out.
    EXPECT_TRUE(nacti(true, RidUcet{}).empty());
}

TEST_F(Uhrady, FiltersAreBoundNumbers)
{
    radek(311, 5, 1001, 1210, 0);
    radek(311, 6, 1002, 710, 0);
    radek(311, 7, 1003, 710, 0);
    db::WorkTable t(u.db(), QStringLiteral("UHA"), uha().tableDef().fields, uhaIndexy());
    nacti_soubor_UHA(u.db(), t.name(), pomoc::ridUcet());
    // Each call filters the same loaded table, and an empty string switches that filter off.
    auto pocet = [&](const char *castka, const char *dod, const char *cfa) {
        FiltrUhrad f;
        f.castka = QString::fromUtf8(castka);
        f.odbDod = QString::fromUtf8(dod);
        f.cisloFa = QString::fromUtf8(cfa);
        return vyber_uhrady(u.db(), t.name(), f).size();
    };
    // "710,00" and "710" have to match the same stored amount, so the text is compared as a
    // number.
    EXPECT_EQ(pocet("710,00", "", ""), 2u);
    EXPECT_EQ(pocet("710", "7", ""), 1u);
    EXPECT_EQ(pocet("", "", "1002"), 1u);
    // Partner 5 and invoice 1002 both exist, but on different rows; the filters must hold
    // together.
    EXPECT_EQ(pocet("", "5", "1002"), 0u);
}

TEST_F(Uhrady, LoadStopsWhenInterrupted)
{
    // Sixty different invoice numbers, so that no two rows fall into one group.
    for (int i = 0; i < 60; ++i)
        radek(311, i, 1000 + i, 100, 0);
    db::WorkTable t(u.db(), QStringLiteral("UHA"), uha().tableDef().fields, uhaIndexy());
    std::vector<int> hlaseni;
    const NacteniUhrad n = nacti_soubor_UHA(u.db(), t.name(), pomoc::ridUcet(), [&](int hotovo, int celkem) {
        hlaseni.push_back(hotovo);
        EXPECT_EQ(celkem, 60);
        // Progress is reported every 25 rows, and returning false stops the load: 25 goes on, 50
        // ends it, and the remaining ten rows are not reached.
        return hotovo < 50;
    });
    EXPECT_FALSE(n.dokonceno);
    EXPECT_EQ(hlaseni, (std::vector<int>{25, 50}));
    // An interrupted load leaves no partial list behind that could be taken for a complete one.
    EXPECT_EQ(u.db().rowCount(t.name()), 0);
}

// Side and sign of line 1, the partner panel, and the remembered contra account on an empty grid.
TEST_F(Uhrady, HandBackIntoLineOne)
{
    const TridyUctu tridy(pomoc::ridUcet());
    FakturaKUhrade f;
    f.Su = 311;
    f.Au = 1;
    f.Typ = QStringLiteral("PŘÍJEM");
    f.Zbyva = 710;
    f.Cfa = 1001;
    f.Dod_odb = 5;
    f.A1 = QStringLiteral("Firma 5");
    const struct {
        int su;
        const char *typ;
        const char *castka;
        int strana; // of the subledger account
    } pripady[] = {{311, "PŘÍJEM", "710,00", sl::DalSu},
                   {321, "PŘÍJEM", "-710,00", sl::MdSu},
                   {311, "VÝDEJ", "-710,00", sl::DalSu},
                   {321, "VÝDEJ", "710,00", sl::MdSu}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.typ) + std::to_string(c.su));
        f.Su = c.su;
        f.Typ = QString::fromUtf8(c.typ);
        Doklad d = pomoc::doklad();
        // The remembered account is eight characters of fixed layout, here read as 221, 1 and 0.
        // It is created in each round because the hand-over changes proti_typ.
        Protiucet p{QStringLiteral("221  1 0"), 0};
        predej_data_do_ucetniho_predpisu(d, f, tridy, p);
        // The contra account belongs on the other side. From either account column, the next two
        // columns hold its AU and centre.
        const int proti = c.strana == sl::DalSu ? sl::MdSu : sl::DalSu;
        EXPECT_EQ(d.radky(1, sl::Castka), QString::fromUtf8(c.castka));
        EXPECT_EQ(d.radky(1, c.strana), QString::number(c.su));
        EXPECT_EQ(d.radky(1, c.strana + 1), QStringLiteral("1"));
        EXPECT_EQ(d.radky(1, proti), QStringLiteral("221"));
        EXPECT_EQ(d.radky(1, proti + 1), QStringLiteral("1"));
        EXPECT_EQ(d.radky(1, proti + 2), QStringLiteral("0"));
        // Notes where the contra account was put, 1 for debit and 2 for credit, for the later call
        // that remembers it.
        EXPECT_EQ(p.proti_typ, proti == sl::MdSu ? 1 : 2);
        EXPECT_EQ(d.radky(1, sl::Text), QStringLiteral("Firma 5"));
        EXPECT_EQ(d.radky(1, sl::Cfa), QStringLiteral("1001"));
        EXPECT_EQ(d.hlavicka.partner, QStringLiteral("5"));
        EXPECT_EQ(d.hlavicka.vystaveno, d.hlavicka.datumZuctovani);
        EXPECT_EQ(d.hlavicka.splatno, d.hlavicka.datumZuctovani);
    }
    // A grid already holding an entry keeps its own contra side.
    Doklad d = pomoc::doklad();
    d.radky(5, sl::Text) = QStringLiteral("poznámka");
    d.radky(4, sl::Nj1) = QStringLiteral("2");
    Protiucet p{QStringLiteral("221  1 0"), 0};
    f.Su = 311;
    f.Typ = QStringLiteral("PŘÍJEM");
    predej_data_do_ucetniho_predpisu(d, f, tridy, p);
    EXPECT_TRUE(d.radky(1, sl::MdSu).isEmpty());
    // With 0 noted, the call after the write leaves the remembered account as it was.
    EXPECT_EQ(p.proti_typ, 0);
}

TEST_F(Uhrady, ContraAccountRememberedAfterTheWrite)
{
    Mrizka r(kRadkuDokladu, 14);
    pomoc::radek(r, 1, {"710,00", "311", "1", "0", "", "221", "1", "0"});
    Protiucet p;
    uloz_protiucet_pro_uctovani_uhrad(r, p);
    EXPECT_EQ(p.proti_uhrada, QString(8, u' ')) << "nothing noted, nothing remembered";
    p.proti_typ = 2;
    uloz_protiucet_pro_uctovani_uhrad(r, p);
    EXPECT_EQ(p.proti_uhrada, QStringLiteral("221  1 0"));
    // The note is used up, so a later document that had no contra account filled in cannot replace
    // the remembered one.
    EXPECT_EQ(p.proti_typ, 0);
}

} // namespace
