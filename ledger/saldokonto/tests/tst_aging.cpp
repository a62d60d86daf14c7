/*
 * Checks the ageing recapitulation: sorting an invoice into a band by its due date, reading
 * journal rows into an SS work table, and the list from which bands are picked for printing. The
 * local spust() runs the reading and flattens the table into strings, so a test compares whole
 * results at once. cervenec() supplies July 2024 as the common period, and Slozka the database in
 * a temporary folder.
 */
#include "ledger/saldokonto/aging.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

using namespace ledger;
using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

VolbyRekapitulace cervenec()
{
    VolbyRekapitulace v;
    v.rok = 2024;
    v.mesic = 7;
    return v;
}

// An invoice goes on the Dal side for the supplier account 321 and on the MD side for other
// accounts.
UcetniZaznam faktura(int su, double castka, double cfa, const QDate &splatnost)
{
    UcetniZaznam z = su == 321 ? radek(su, 0, castka, cfa) : radek(su, castka, 0, cfa);
    z.Datum_splatnosti = splatnost;
    return z;
}

// SS rows as "PV band invoice: remaining, days".
QStringList spust(db::Database &ucet, const std::vector<UcetniZaznam> &radky, const VolbyRekapitulace &v = cervenec())
{
    // ss has to stay in scope until the rows are read, because the table goes with the object.
    const auto ss = Nacti_data_pro_rekapitulaci(ucet, radky, saldo_test::rid(), v);
    QStringList r;
    for (const db::Record &z : ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(ss->name())))
        r << QStringLiteral("%1 %2 %3: %4, %5")
                 .arg(z.value(QStringLiteral("PV")).toInt())
                 .arg(z.value(QStringLiteral("radek")).toInt())
                 .arg(z.value(QStringLiteral("Cfa")).toDouble())
                 .arg(z.value(QStringLiteral("Zbyva_uhradit")).toDouble())
                 .arg(z.value(QStringLiteral("dny_prodleni")).toInt());
    return r;
}

} // namespace

TEST(Rekapitulace, BandsAndDaysAtTheEndOfJuly)
{
    // Both values are taken at 31 July 2024. Due on that day means 0 days but already band 2, one
    // day later band 1; a missing date counts as not yet due. At the far end 1095 and 1096 days
    // fall on either side of the limit between bands 10 and 11.
    const struct {
        QDate splatnost;
        int pasmo, dni;
    } pripady[] = {
        {QDate(2024, 7, 31), 2, 0},   {QDate(2024, 7, 1), 2, 30},    {QDate(2024, 6, 15), 3, 46},
        {QDate(2024, 8, 1), 1, 0},    {QDate(), 1, 0},               {QDate(2024, 5, 31), 4, 61},
        {QDate(2024, 4, 1), 5, 121},  {QDate(2024, 1, 31), 6, 182},  {QDate(2023, 7, 31), 7, 366},
        {QDate(2021, 8, 1), 10, 1095}, {QDate(2021, 7, 31), 11, 1096},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.splatnost.toString().toStdString());
        EXPECT_EQ(ktery_je_to_radek(p.splatnost, 7, 2024), p.pasmo);
        EXPECT_EQ(kolik_je_to_dni(p.splatnost, 7, 2024), p.dni);
    }
}

TEST(Rekapitulace, ReadingKeepsOpenInvoicesOfTheYearUpToTheMonth)
{
    saldo_test::Slozka s;
    UcetniZaznam pozdeji = radek(311, 0, 100, 1, 1, 8);  // a payment after July does not count
    UcetniZaznam loni = faktura(311, 50, 4, QDate(2023, 12, 31));
    // Month 12 is greater than 7, yet this invoice is kept because its year is earlier; pristi,
    // booked in July 2025, is left out.
    loni.Rok_zuctovani = 2023;
    loni.Mesic_zuctovani = 12;
    UcetniZaznam pristi = faktura(311, 70, 5, QDate(2025, 1, 31));
    pristi.Rok_zuctovani = 2025;
    // Invoice 1 keeps 1000 - 400 = 600, and 2 drops out because its remainder of 0.0005 counts as
    // paid.
    EXPECT_EQ(spust(s.db(), {faktura(311, 1000, 1, QDate(2024, 6, 15)), radek(311, 0, 400, 1), pozdeji,
                             faktura(311, 100, 2, QDate(2024, 7, 1)), radek(311, 0, 99.9995, 2),
                             faktura(321, 300, 3, QDate(2024, 8, 10)), loni, pristi}),
              (QStringList{QStringLiteral("1 3 1: 600, 46"), QStringLiteral("2 1 3: 300, 0"), QStringLiteral("1 6 4: 50, 213")}));

    VolbyRekapitulace bez321 = cervenec();
    bez321.vyjimky[1] = 321;
    EXPECT_EQ(spust(s.db(), {faktura(321, 300, 3, QDate(2024, 8, 10)), faktura(311, 10, 6, QDate(2024, 7, 1))}, bez321),
              QStringList{QStringLiteral("1 2 6: 10, 30")});
}

TEST(Rekapitulace, ListRowsMarksAndThePrintSelection)
{
    saldo_test::Slozka s;
    const auto ss = Nacti_data_pro_rekapitulaci(s.db(), {faktura(311, 10, 1, QDate(2024, 7, 1)), faktura(311, 5, 2, QDate(2024, 7, 2)),
                                                         faktura(321, 7, 3, QDate())},
                                                saldo_test::rid(), cervenec());
    const SouhrnRekapitulace sum = Sumarizuj_data(s.db(), ss->name());
    // The first index is PV less one, the second the band less one: invoices 1 and 2 make 10 + 5 =
    // 15 in band 2.
    EXPECT_EQ(sum.pocty[0][1], 2);
    EXPECT_DOUBLE_EQ(sum.castky[0][1], 15);
    EXPECT_EQ(sum.pocty[1][0], 1);

    const QString plny = radek_seznamu(2, 2, 15);
    EXPECT_EQ(plny, QStringLiteral("po lhůtě do 1 měsíce:            2          15.00 ANO"));
    const QString prazdny = radek_seznamu(11, 0, 0);
    EXPECT_EQ(prazdny, QStringLiteral("po lhůtě nad 36 měsíců:          0           0.00  NE"));
    // The mark is part of the row's text: tisknout() takes the choice from there, and
    // prepni_znacku() swaps ANO and NE.
    EXPECT_TRUE(tisknout(plny));
    EXPECT_FALSE(tisknout(prazdny));
    EXPECT_TRUE(tisknout(prepni_znacku(prazdny)));
    EXPECT_EQ(prepni_znacku(prepni_znacku(plny)), plny);

    const auto vybrane = [&](const std::vector<Vyber> &v) {
        QStringList c;
        for (const db::Record &r : s.db().select(sql_tisku(ss->name(), v)))
            c << QString::number(r.value(QStringLiteral("Cfa")).toInt());
        return c;
    };
    EXPECT_EQ(vybrane({{1, 2}}), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(vybrane({{2, 1}, {1, 11}}), QStringList{QStringLiteral("3")}); // a marked empty band prints nothing
    // An empty selection has to give no rows, not an unfiltered table.
    EXPECT_EQ(vybrane({}), QStringList{});
    EXPECT_EQ(nazev_pasma(2), QStringLiteral("po lhůtě do 1 měsíc"));
    EXPECT_EQ(nazev_pasma(12), QStringLiteral("???"));
}

TEST(Rekapitulace, InterruptedReadingLeavesNoTable)
{
    saldo_test::Slozka s;
    // The callback stops the reading at 2, and the caller gets nullptr.
    EXPECT_EQ(Nacti_data_pro_rekapitulaci(s.db(), {faktura(311, 10, 1, QDate()), faktura(311, 10, 2, QDate())}, saldo_test::rid(),
                                          cervenec(), [](int r) { return r == 2; }),
              nullptr);
}
