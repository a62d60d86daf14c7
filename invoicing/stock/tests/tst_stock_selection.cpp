// The stock invoicing run's checks and its choice of issues.
#include "stockfixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace invoicing;

// chybny_ucet takes the row number because the row decides both the length of the account and
// whether it may be left out. In these cases rows 1 to 5 need 14 characters and row 6 needs 10, so
// "311/000-00" is right on row 6 and wrong on row 5. Length alone is not enough: "604-001-00 000"
// has 14 characters but a dash in place of the slash, and "6O4/001-00 000" has a letter O where a
// digit belongs.
TEST(StockInvoicingChecks, AccountFormAndMarkers)
{
    struct Pripad {
        int radek;
        const char *ucet;
        bool chybny;
    };
    for (const Pripad &p : std::vector<Pripad>{{1, "604/001-00 000", false},
                                               {1, "", false},             // rows 1-3 may stay empty
                                               {4, "", true},              // rows 4-6 may not
                                               {1, "604/001-00 00", true}, // too short
                                               {2, "604-001-00 000", true},
                                               {3, "6O4/001-00 000", true},
                                               {6, "311/000-00", false},   // the receivable has 10 characters
                                               {6, "311/000-00 000", true},
                                               {5, "311/000-00", true}}) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(p.radek).arg(QString::fromUtf8(p.ucet)).toStdString());
        EXPECT_EQ(p.chybny, chybny_ucet(p.radek, QString::fromUtf8(p.ucet)));
    }
}

// The fields are checked in the order country code, bank code, account, bank name, and the first
// failure is returned with the field it belongs to. In the third case the account and the bank
// name are both empty, yet the result names Edit15 alone. The country code may be left out, as the
// second case and the last check show, but once given it needs 4 characters, so "CZ6" fails.
TEST(StockInvoicingChecks, BankDataStopAtTheFirstFailure)
{
    struct Pripad {
        const char *stat, *kod, *ucet, *banka, *zprava, *pole;
    };
    for (const Pripad &p : std::vector<Pripad>{
             {"CZ6", "0800", "12-3456", "ČS", "Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65).", "Edit13"},
             {"", "", "12-3456", "ČS", "Není zadaný kód banky.", "Edit14"},
             {"CZ65", "0800", "", "", "Není zadané číslo bankovního účtu.", "Edit15"},
             {"CZ65", "0800", "12-3456", "", "Není zadaná banka slovy.", "Edit16"}}) {
        SCOPED_TRACE(p.zprava);
        const auto c = Test_zadaneho_bankovniho_uctu(QString::fromUtf8(p.stat), QString::fromUtf8(p.kod),
                                                     QString::fromUtf8(p.ucet), QString::fromUtf8(p.banka));
        // An ASSERT, since the next two checks dereference the optional; with no failure returned
        // the test must end here.
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(QString::fromUtf8(p.zprava), c->zprava);
        EXPECT_EQ(QString::fromUtf8(p.pole), c->pole);
    }
    EXPECT_FALSE(Test_zadaneho_bankovniho_uctu({}, QStringLiteral("0800"), QStringLiteral("1"), QStringLiteral("ČS")));
}

TEST(StockInvoicingChecks, PostingSetUpListsEveryFaultyRow)
{
    UctyTrzeb u = sf::nastaveni().ucty;
    EXPECT_TRUE(test_zadanych_uctu_pred_spustenim(QStringLiteral("41"), u).isEmpty());

    // Index i of od, do_ and ucet is row i + 1 in the messages, so this faults row 2 and the
    // account set below faults row 3. Rows 4, 5 and 6 are ostatni, zaokrouhleni and pohledavka.
    u.od[1] = QStringLiteral("10"); // a range without its account
    u.do_[1] = QStringLiteral("19");
    u.ucet[2] = QStringLiteral("604/003-00 000"); // an account without its range
    u.ostatni.clear();
    // The empty document number gives a line without a row number, and it comes before the rows,
    // which follow in ascending order.
    const QStringList radky = test_zadanych_uctu_pred_spustenim(QString(), u);
    EXPECT_EQ((QStringList{QStringLiteral("Není zadané číslo účetního dokladu."),
                           QStringLiteral("Chybné zadání na řádku 2. Chybí účet tržeb ve tvaru SSS/AAA-st výk (14 znaků, "
                                          "např. 604/000-00 000)."),
                           QStringLiteral("Chybné zadání na řádku 3. Chybí mat. skupina od, mat. skupina do."),
                           QStringLiteral("Chybné zadání na řádku 4. Chybí účet ve tvaru SSS/AAA-st výk (14 znaků, "
                                          "např. 604/000-00 000).")}),
              radky);
    EXPECT_EQ(QStringLiteral("ZPRACOVÁNÍ NELZA SPUSTIT:\n\nNení zadané číslo účetního dokladu.\n") + radky[1],
              zprava_nelze_spustit(radky.mid(0, 2)));
}

TEST(StockInvoicingChecks, EachRowSaysWhatItLacksOrWhichFormTheAccountNeeds)
{
    // Accounts as a user types them from the chart: the synthetic account alone or with its analytic.
    struct Pripad {
        const char *nazev;
        std::function<void(UctyTrzeb &)> nastav;
        const char *radek;
    };
    // A row with several faults still gives a single message: what is missing comes first, then
    // the wrong form after a semicolon. The first case lacks both bounds and has the short "604",
    // so "účet" continues the sentence in lower case; where the form is the one fault, the
    // sentence starts with "Účet".
    for (const Pripad &p : std::vector<Pripad>{
             {"revenue account without range, short form",
              [](UctyTrzeb &u) { u.od[0].clear(); u.do_[0].clear(); u.ucet[0] = QStringLiteral("604"); },
              "Chybné zadání na řádku 1. Chybí mat. skupina od, mat. skupina do; účet \"604\" nemá tvar SSS/AAA-st výk "
              "(14 znaků, např. 604/000-00 000)."},
             {"range and an account with its analytic only",
              [](UctyTrzeb &u) { u.ucet[0] = QStringLiteral("604/000"); },
              "Chybné zadání na řádku 1. Účet \"604/000\" nemá tvar SSS/AAA-st výk (14 znaků, např. 604/000-00 000)."},
             {"only the upper bound", [](UctyTrzeb &u) { u.od[0].clear(); },
              "Chybné zadání na řádku 1. Chybí mat. skupina od."},
             {"other groups' account short", [](UctyTrzeb &u) { u.ostatni = QStringLiteral("604/000"); },
              "Chybné zadání na řádku 4. Účet \"604/000\" nemá tvar SSS/AAA-st výk (14 znaků, např. 604/000-00 000)."},
             {"rounding account short", [](UctyTrzeb &u) { u.zaokrouhleni = QStringLiteral("548"); },
              "Chybné zadání na řádku 5. Účet \"548\" nemá tvar SSS/AAA-st výk (14 znaků, např. 604/000-00 000)."},
             {"receivable with performance", [](UctyTrzeb &u) { u.pohledavka = QStringLiteral("311/000-00"); }, nullptr},
             {"receivable short", [](UctyTrzeb &u) { u.pohledavka = QStringLiteral("311/000"); },
              "Chybné zadání na řádku 6. Účet \"311/000\" nemá tvar SSS/AAA-st (10 znaků, např. 311/000-00)."},
             {"receivable empty", [](UctyTrzeb &u) { u.pohledavka.clear(); },
              "Chybné zadání na řádku 6. Chybí účet ve tvaru SSS/AAA-st (10 znaků, např. 311/000-00)."}}) {
        SCOPED_TRACE(p.nazev);
        UctyTrzeb u = sf::nastaveni().ucty;
        p.nastav(u);
        const QStringList radky = test_zadanych_uctu_pred_spustenim(QStringLiteral("41"), u);
        // The null case needs its own branch: fromUtf8 of a null pointer would give a list holding
        // one null string, not an empty list.
        EXPECT_EQ(p.radek ? QStringList{QString::fromUtf8(p.radek)} : QStringList{}, radky);
    }
}

// A movement is taken when month, missing invoice number, kind, group and customer all agree, and
// each refused case fails on one of them. An empty customer list stands for no filter. Because
// 0.0005 counts as no number, cis_fa is tested with a tolerance and not for equality with 0.
TEST(StockInvoicingSelection, MovementChoice)
{
    struct Pripad {
        const char *nazev;
        std::vector<int> odberatele;
        int obdobi, odberatel;
        double cis_fa;
        int pohyb, skupina;
        bool vybrat;
    };
    for (const Pripad &p : std::vector<Pripad>{
             {"an issue of the month", {}, 3, 5, 0, 60, 1, true},
             {"another month", {}, 4, 5, 0, 60, 1, false},
             {"already invoiced", {}, 3, 5, 100, 60, 1, false},
             {"a number within the tolerance counts as none", {}, 3, 5, 0.0005, 60, 1, true},
             {"the absolute value of the kind counts", {}, 3, 5, 0, -60, 1, true},
             {"a kind outside the range", {}, 3, 5, 0, 20, 1, false},
             {"the second group range", {}, 3, 5, 0, 60, 25, true},
             {"a group in neither range", {}, 3, 5, 0, 60, 15, false},
             {"a customer of the filter", {7, 5}, 3, 5, 0, 60, 1, true},
             {"a customer outside the filter", {7}, 3, 5, 0, 60, 1, false}}) {
        SCOPED_TRACE(p.nazev);
        VyberPohybu v = sf::brezen(p.odberatele);
        EXPECT_EQ(p.vybrat, chci_tu_vetu(v, p.obdobi, p.odberatel, p.cis_fa, p.pohyb, p.skupina));
    }
    // Empty entries are skipped and spaces around a number are ignored.
    EXPECT_EQ((std::vector<int>{5, 7}), nastav_meze({QStringLiteral("5"), QString(), QStringLiteral(" 7 ")}));
}

TEST(StockInvoicingSelection, WorkTableHoldsTheIssuesInPrintOrder)
{
    sf::Sklad s;
    // Customer 7 is entered before customer 5, so the expected order, 5 first, cannot come from
    // the order of entry.
    const qint64 a = s.vydej(3, 7, 1, 10);
    const qint64 b = s.vydej(3, 5, 3, 33.333, 21, 1, 0, QStringLiteral("Matice"));
    s.vydej(3, 5, 1, 10, 21, 1, 99);   // invoiced
    s.vydej(2, 5, 1, 10);              // February
    const auto radky = sf::vyber(s, sf::brezen());
    ASSERT_EQ(2u, radky.size());
    EXPECT_EQ(b, radky[0].pohyb);
    EXPECT_EQ(5, radky[0].odberatel);
    EXPECT_EQ(3.0, radky[0].mnozstvi); // the sign reversed
    // The product 99.999 is held rounded to 100.00.
    EXPECT_EQ(100.0, radky[0].celkem); // 3 × 33,333 to hellers
    EXPECT_EQ(a, radky[1].pohyb);

    // "Přerušit": nothing is copied.
    db::Database f(s.dirFaktury);
    db::WorkTable t(f, QStringLiteral("Fs"), poleSkladoveFakturace(), indexySkladoveFakturace());
    // The callback agrees while cislo is below 2 and then refuses. A stopped copy is a success
    // with an empty optional, so a caller can tell it from an error, and the table ends with no
    // rows rather than with a part of the selection.
    const auto r = zapis_pohyby_k_fakturaci(s.zasoby, f, t.name(), sf::brezen(), [](int cislo, int) { return cislo < 2; });
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.value().has_value());
    EXPECT_EQ(0, f.rowCount(t.name()));
}

TEST(StockInvoicingSelection, ArchiveMomentOfTheRun)
{
    // Year, month, day, hour and minute take two digits each, so 2000 gives "00" and 9:07 gives
    // "09-07"; within one century the texts sort in order of time.
    EXPECT_EQ(QStringLiteral("24-03-05 09-07"), moment_behu(QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
    EXPECT_EQ(QStringLiteral("00-12-31 23-59"), moment_behu(QDateTime(QDate(2000, 12, 31), QTime(23, 59))));
}
