/*
 * Follows one output request from the typed texts to the rows it yields. ZadaniVystupu holds the
 * texts, nastav_meze turns them into the limits in MezeVystupu or refuses a field, and
 * chci_tu_vetu decides on a row by both. PracovniVystup then uses the same limits to fill a work
 * table that is read back sorted and with subtotal values. The limits must therefore be set before
 * anything is selected, filled or described. Functions that may refuse input return an empty
 * optional when it is accepted, which is why success is tested with FALSE.
 */
#include "framework/base/numbers.h"
#include "ledger/costing/universal_output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger;
using namespace ledger::costing;

namespace {

// An entry of 15 March 2024 with document 10; the cases below rely on these values. Kcs takes the
// debit unless it is zero, then the credit, so a row with neither has an amount of 0.
UcetniZaznam radek(int su, int au, double md, double dal, const QString &text = {})
{
    UcetniZaznam r;
    r.Rok_zuctovani = 2024;
    r.Mesic_zuctovani = 3;
    r.Datum_Zuctovani = QDate(2024, 3, 15);
    r.Doklad = 10;
    r.Su = su;
    r.Au = au;
    r.Kcs_MD = md;
    r.Kcs_Dal = dal;
    r.Kcs = md != 0 ? md : dal;
    r.Text = text;
    return r;
}

// Limits are derived anew for each call, so no case sees those of another.
bool vybrano(const ZadaniVystupu &z, const UcetniZaznam &r)
{
    MezeVystupu m;
    EXPECT_FALSE(nastav_meze(z, m));
    return chci_tu_vetu(r, z, m, 2024);
}

TEST(UniverzalniVystup, SelectionByRangesFilterAndSide)
{
    // The index is the number of the item on the form less one: 1 document, 2 date, 3 amount, 4
    // and 5 the two parts of the account.
    ZadaniVystupu castka;
    castka.od[3] = QStringLiteral("100");
    castka.do_[3] = QStringLiteral("200");
    // Both parts form one range from 501/100 to 518/200. So 502/0 lies inside although its second
    // part is below 100, while 501/99 and 518/201 fall outside.
    ZadaniVystupu ucty;
    ucty.od[4] = QStringLiteral("501");
    ucty.od[5] = QStringLiteral("100");
    ucty.do_[4] = QStringLiteral("518");
    ucty.do_[5] = QStringLiteral("200");
    // Side and filter must both hold: a credit row with a matching text is still left out.
    ZadaniVystupu md;
    md.strana = ZadaniVystupu::Strana::MD;
    md.filtr = QStringLiteral("mzda");
    // With the upper field empty, the limit is high enough for document 99999999.
    ZadaniVystupu doklad;
    doklad.od[1] = QStringLiteral("5");
    // The range ends on the 14th, one day before the date that radek gives.
    ZadaniVystupu datum;
    datum.od[2] = QStringLiteral("01032024");
    datum.do_[2] = QStringLiteral("14032024");
    struct Pripad {
        const char *nazev;
        // A reference member: the temporary ZadaniVystupu{} in some cases lives as long as the
        // array because the array is initialised directly with braces. In a std::vector filled
        // from a list the reference would dangle.
        const ZadaniVystupu &z;
        UcetniZaznam r;
        bool ano;
    };
    UcetniZaznam jinyRok = radek(501, 0, 1, 0);
    jinyRok.Rok_zuctovani = 2023;
    UcetniZaznam velkyDoklad = radek(501, 0, 1, 0);
    velkyDoklad.Doklad = 99999999;
    UcetniZaznam maly = radek(501, 0, 1, 0);
    maly.Doklad = 4;
    // The amount limits have a small tolerance: with 100 to 200, both 99.9995 and 200.0009 pass,
    // while 99.998 does not.
    const Pripad pripady[] = {
        {"amount just below the range", castka, radek(501, 0, 99.9995, 0), true},
        {"amount just above the range", castka, radek(501, 0, 200.0009, 0), true},
        {"amount too low", castka, radek(501, 0, 99.998, 0), false},
        {"account inside the one range", ucty, radek(502, 0, 1, 0), true},
        {"last account", ucty, radek(518, 200, 1, 0), true},
        {"before the first account", ucty, radek(501, 99, 1, 0), false},
        {"after the last account", ucty, radek(518, 201, 1, 0), false},
        {"MD leaves out a credit row even when the text matches", md, radek(331, 0, 0, 500, QStringLiteral("mzda")), false},
        {"the filter ignores case", md, radek(521, 0, 500, 0, QStringLiteral("Hrubá MZDA 3/24")), true},
        {"the filter must occur", md, radek(521, 0, 500, 0, QStringLiteral("odvody")), false},
        {"another year", ZadaniVystupu{}, jinyRok, false},
        {"document from 5 up", doklad, velkyDoklad, true},
        {"document below 5", doklad, maly, false},
        {"date after the range", datum, radek(501, 0, 1, 0), false},
        {"nothing filled takes every row", ZadaniVystupu{}, radek(0, 0, 0, 0), true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(vybrano(p.z, p.r), p.ano);
    }
}

TEST(UniverzalniVystup, DuplicateSortKeysStopWithTheFieldNamed)
{
    struct Pripad {
        std::array<QString, 4> klice;
        QString zprava;
        // Index of the later of the two equal fields, counted from 0 while the message counts from
        // 1; -1 means the keys are accepted.
        int pole;
    };
    // Equal keys are found even when an empty field lies between them, and two empty fields are
    // not duplicates.
    const Pripad pripady[] = {
        {{QStringLiteral("5"), QString(), QStringLiteral("5"), QString()},
         QStringLiteral("V políčku 1 a 3 je zadaná stejná položka\npro třídění - nepřípustné."), 2},
        {{QString(), QStringLiteral("7"), QString(), QStringLiteral("7")},
         QStringLiteral("V políčku 2 a 4 je zadaná stejná položka\npro třídění - nepřípustné."), 3},
        {{QStringLiteral("14"), QString(), QString(), QString()}, {}, -1},
        {{QStringLiteral("5"), QStringLiteral("6"), QString(), QString()}, {}, -1},
    };
    for (const Pripad &p : pripady) {
        ZadaniVystupu z;
        z.trideni = p.klice;
        const std::optional<OdmitnutiVystupu> o = proved_kontrolu_zadani(z);
        SCOPED_TRACE(p.klice[0].toStdString() + p.klice[1].toStdString());
        if (p.pole < 0) {
            EXPECT_FALSE(o);
            continue;
        }
        ASSERT_TRUE(o);
        EXPECT_EQ(o->zprava, p.zprava);
        EXPECT_EQ(o->pole, (PoleVystupu{PoleVystupu::Druh::Trideni, p.pole}));
    }
    // 14 is the choice for no key and gives 0, the same code for "nothing here" that the texts
    // below rely on. A leading zero does not change a key.
    EXPECT_EQ(kod_klice(QStringLiteral("14")), 0);
    EXPECT_EQ(kod_klice(QStringLiteral("05")), 5);
}

TEST(UniverzalniVystup, BadDatesAndSignsAreRefusedWithTheField)
{
    struct Pripad {
        int polozka;
        bool horni;
        const char *text;
        QString zprava; // empty: accepted
    };
    const QString datum = QStringLiteral("zadejte platné datum ve tvaru DDMMRRRR (např. 01122025).");
    // "1122025" lacks the leading zero of the day and 31 February does not exist. A lone sign or
    // comma has no digits and is no number.
    const Pripad pripady[] = {
        {2, false, "1122025", QStringLiteral("3. Datum zúčtování, pole \"Od\": ") + datum},
        {2, true, "31022024", QStringLiteral("3. Datum zúčtování, pole \"Do\": ") + datum},
        {2, false, "01122025", {}},
        {3, false, "-", QStringLiteral("4. Účtovaná částka, pole \"Od\": zadejte číslo.")},
        {9, true, ",", QStringLiteral("10. NJ1, pole \"Do\": zadejte číslo.")},
        {3, false, "-12,5", {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text);
        // The same item number is used for the lower and the upper field; horni chooses which of
        // them gets the text.
        ZadaniVystupu z;
        (p.horni ? z.do_ : z.od)[size_t(p.polozka)] = QString::fromLatin1(p.text);
        MezeVystupu m;
        const std::optional<OdmitnutiVystupu> o = nastav_meze(z, m);
        if (p.zprava.isEmpty()) {
            EXPECT_FALSE(o);
            continue;
        }
        ASSERT_TRUE(o);
        EXPECT_EQ(o->zprava, p.zprava);
        // The refusal names the side and the item, so a form can lead the user to the very field.
        EXPECT_EQ(o->pole, (PoleVystupu{p.horni ? PoleVystupu::Druh::Do : PoleVystupu::Druh::Od, p.polozka}));
    }
    ZadaniVystupu z;
    z.od[2] = QStringLiteral("01122025");
    z.od[3] = QStringLiteral("-12,5");
    MezeVystupu m;
    ASSERT_FALSE(nastav_meze(z, m));
    // Dates become numbers in the order year, month, day, so comparing them as integers compares
    // the days. An empty upper field becomes 99999999, above any date.
    EXPECT_EQ(m.od[2], 20251201);
    EXPECT_EQ(m.do_[2], 99999999);
    // A decimal comma is accepted in the input and the number goes to the decimal limits.
    EXPECT_EQ(m.desOd[3], -12.5);
}

TEST(UniverzalniVystup, SortSubtotalAndRestrictionTexts)
{
    ZadaniVystupu prazdne;
    MezeVystupu m;
    ASSERT_FALSE(nastav_meze(prazdne, m));
    EXPECT_EQ(jak_je_to_tridene(prazdne), QStringLiteral("NETŘÍDĚNO"));
    EXPECT_EQ(jake_jsou_tu_soucty(prazdne), QStringLiteral("BEZ  SOUČTŮ"));
    EXPECT_EQ(jake_bylo_omezeni(prazdne, m), QStringLiteral("BEZ  OMEZENÍ"));

    ZadaniVystupu z;
    z.trideni = {QStringLiteral("5"), QStringLiteral("6"), {}, {}};
    // The empty second field and the 14 are skipped, so two names remain, with no stray separator
    // between them.
    z.soucty = {QStringLiteral("9"), {}, QStringLiteral("13"), QStringLiteral("14")};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  SU  -  AU"));
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("SOUČTY  ZA:  kalk.jednotka  -  dod./odb."));
    // A single 14 leaves no sort key, so the text is the same as for an empty request.
    z.trideni = {QStringLiteral("14"), {}, {}, {}};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("NETŘÍDĚNO"));

    struct Pripad {
        // Fills in a fresh request, so the cases do not add up.
        std::function<void(ZadaniVystupu &)> vypln;
        QString text;
    };
    // A range filled on one side is described with the default of the other, as in "doklad 5 až
    // 99999999".
    const Pripad pripady[] = {
        {[](ZadaniVystupu &z) { z.od[1] = QStringLiteral("5"); }, QStringLiteral("OMEZENÍ:  doklad 5 až 99999999")},
        {[](ZadaniVystupu &z) {
             z.od[1] = QStringLiteral("5");
             z.strana = ZadaniVystupu::Strana::MD;
         },
         QStringLiteral("OMEZENÍ:  doklad 5 až 99999999,  jen MD")},
        {[](ZadaniVystupu &z) {
             z.do_[0] = QStringLiteral("3");
             z.od[4] = QStringLiteral("501");
             z.do_[5] = QStringLiteral("20");
             z.od[3] = QStringLiteral("100");
             z.od[2] = QStringLiteral("01012024");
             z.od[9] = QStringLiteral("1,5");
             z.filtr = QStringLiteral("mzda");
             z.strana = ZadaniVystupu::Strana::DAL;
         },
         QStringLiteral("OMEZENÍ:  měsic 1 až 3,  datum zúčtování 20240101 až 99999999,  "
                        "Kč 100.00 až 999999999999.99,  účet 501/000 až 999/020,  NJ1 1,5 až 999999999999,999,    "
                        "Filtr: mzda,  jen DAL")},
    };
    for (const Pripad &p : pripady) {
        ZadaniVystupu zz;
        p.vypln(zz);
        MezeVystupu mm;
        ASSERT_FALSE(nastav_meze(zz, mm));
        EXPECT_EQ(jake_bylo_omezeni(zz, mm), p.text);
    }
}

TEST(UniverzalniVystup, WorkTableHoldsTheSelectedRowsSortedAndGoesAway)
{
    QTemporaryDir slozka;
    db::Database d(slozka.path());
    zaloz_ucetni_pripady(d);
    // Two rows share 501/1, so sorting by both keys leaves them equal; they are expected in the
    // order they were added. The two largest amounts differ by 0.25.
    const UcetniZaznam radky[] = {radek(518, 1, 0, 0, QStringLiteral("nula")), radek(501, 2, 10, 0),
                                  radek(501, 1, 0, 20), radek(501, 1, 30, 0), radek(601, 0, 0, 12345678901.25),
                                  radek(601, 0, 0, 12345678901.5)};
    for (const UcetniZaznam &r : radky)
        pripoj(d, r);
    // Last year's entry must be left out, hence 6 rows from the 7 added.
    UcetniZaznam loni = radek(501, 1, 5, 0);
    loni.Rok_zuctovani = 2023;
    pripoj(d, loni);

    ZadaniVystupu z;
    z.trideni = {QStringLiteral("5"), QStringLiteral("6"), {}, {}};
    // Key 4 gives the amount and key 5 the first part of the account as subtotal values.
    z.soucty = {QStringLiteral("4"), QStringLiteral("5"), {}, {}};
    MezeVystupu m;
    ASSERT_FALSE(nastav_meze(z, m));
    QString nazev;
    {
        // The block ends the life of the work table: the destructor drops it. Its name is copied
        // out first, so that its absence can be checked afterwards.
        PracovniVystup t(d, z);
        nazev = t.nazev();
        EXPECT_TRUE(nazev.startsWith(QLatin1Char('U')));
        EXPECT_EQ(t.napln(m, 2024), 6);
        // Expected columns: both parts of the account, the amount and the two subtotal values. A
        // zero amount is stored as null, while its subtotal value still reads 0.00 so that the row
        // belongs to a group.
        std::vector<std::tuple<int, int, QVariant, QString, QString>> cekane{
            {501, 1, 20.0, QStringLiteral("20.00"), QStringLiteral("501")},
            {501, 1, 30.0, QStringLiteral("30.00"), QStringLiteral("501")},
            {501, 2, 10.0, QStringLiteral("10.00"), QStringLiteral("501")},
            {518, 1, QVariant(), QStringLiteral("0.00"), QStringLiteral("518")},
            {601, 0, 12345678901.25, framework::cislo_na_text(0, 2, 12345678901.25).trimmed(), QStringLiteral("601")},
            {601, 0, 12345678901.5, framework::cislo_na_text(0, 2, 12345678901.5).trimmed(), QStringLiteral("601")}};
        std::vector<std::tuple<int, int, QVariant, QString, QString>> precteno;
        for (const db::Record &r : d.select(t.dotazSetridene()))
            precteno.emplace_back(r.value("Su").toInt(), r.value("Au").toInt(), r.value("Kcs"),
                                  r.value("Udaj_pro_soucet_1").toString(), r.value("Udaj_pro_soucet_2").toString());
        // Must stop the test here, since the loop below indexes both vectors by the expected size.
        ASSERT_EQ(precteno.size(), cekane.size());
        for (size_t i = 0; i < cekane.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::get<0>(precteno[i]), std::get<0>(cekane[i]));
            EXPECT_EQ(std::get<1>(precteno[i]), std::get<1>(cekane[i]));
            // Null is compared separately because a null QVariant converts to 0.0 and would pass
            // for a stored zero.
            EXPECT_EQ(std::get<2>(precteno[i]).isNull(), std::get<2>(cekane[i]).isNull());
            if (!std::get<2>(cekane[i]).isNull()) {
                EXPECT_EQ(std::get<2>(precteno[i]).toDouble(), std::get<2>(cekane[i]).toDouble());
            }
            EXPECT_EQ(std::get<3>(precteno[i]), std::get<3>(cekane[i]));
            EXPECT_EQ(std::get<4>(precteno[i]), std::get<4>(cekane[i]));
        }
        // Amounts above ten thousand million keep apart as subtotal values.
        EXPECT_NE(std::get<3>(precteno[4]), std::get<3>(precteno[5]));
    }
    EXPECT_FALSE(d.tableExists(nazev));

    // The date range and the date as a subtotal value.
    ZadaniVystupu pozdeji;
    // The range starts a day after the entries, so the table stays empty, which is a valid result.
    pozdeji.od[2] = QStringLiteral("16032024");
    ASSERT_FALSE(nastav_meze(pozdeji, m));
    EXPECT_EQ(PracovniVystup(d, pozdeji).napln(m, 2024), 0);
    ZadaniVystupu dny;
    // The upper limit includes its own day. The limits in m are reused: had the lower date of the
    // previous request survived, no row would pass instead of 6.
    dny.do_[2] = QStringLiteral("15032024");
    dny.soucty[0] = QStringLiteral("3");
    ASSERT_FALSE(nastav_meze(dny, m));
    PracovniVystup t(d, dny);
    EXPECT_EQ(t.napln(m, 2024), 6);
    // Sorted by the subtotal column this time. A date as a subtotal value is written without
    // leading zeros.
    for (const db::Record &r : d.select(t.dotazSetridene(QStringLiteral("Udaj_pro_soucet_1"))))
        EXPECT_EQ(r.value("Udaj_pro_soucet_1").toString(), QStringLiteral("15.3.2024"));
}

} // namespace
