/*
 * Checks how the journal and the ledger registers are converted on export, from raw source rows to
 * the columns of the target database. The export tests create the source tables in ucet, fill
 * them, run the chosen boxes through spust and compare what radky reads back. The last test calls
 * the helpers for centre lists, company numbers and rounding directly, and compares the rounding
 * with a slower reference over many generated numbers.
 */
#include "export_fixture.h"

#include "service/export/ledger_tables.h"

#include "platform/io/clock.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

using exporttest::ExportFixture;
using exporttest::vloz;
using namespace service::exportdat;

class LedgerExport : public ExportFixture {};

TEST_F(LedgerExport, JournalColumnsFollowTheirRules)
{
    ledger::zaloz_ucetni_pripady(*ucet);
    const QDateTime zapis(QDate(2023, 4, 2), QTime(8, 30));
    struct Vstup {
        qint32 doklad;
        QString dic, a4, banka;
        double zaklad, dan, kcsMd, nj1;
        QDate splatno;
        QDateTime zapsano;
    };
    // The first row fills every input; the others each take away something a rule depends on. Row
    // 2 has a ten-digit tax number and no postcode, row 3 a foreign prefix and a bank text without
    // a slash, and row 4 has empty texts. Rows 2 to 4 also lack a due date and a time of writing.
    const Vstup vstupy[] = {
        {1, QStringLiteral("CZ 12345678"), QStringLiteral("123 45 Praha 4"), QStringLiteral("1234/300"), 1000, 210, 100.4567,
         1.23456, QDate(2023, 5, 1), zapis},
        {2, QStringLiteral("cz1234567890"), QStringLiteral("Brno"), QStringLiteral("123456789/0800"), 0, 0, 0.125, 0, QDate(), {}},
        {3, QStringLiteral("SK1234567890"), QString(), QStringLiteral("bez lomitka"), 0, 0, 0, 0, QDate(), {}},
        {4, QString(), QString(), QString(), 0, 0, 0, 0, QDate(), {}},
    };
    for (const Vstup &v : vstupy) {
        ledger::UcetniZaznam z;
        z.Doklad = v.doklad;
        z.Mesic_zuctovani = 4;
        z.Rok_zuctovani = 2023;
        z.Dic = v.dic;
        z.A4 = v.a4;
        z.Banka = v.banka;
        z.DPH22_zaklad = v.zaklad;
        z.DPH22_Kcs = v.dan;
        // Code 1 sends the base and the tax to the first group of target columns, z1 and d1, with
        // the rate in s1.
        z.DPH22_kod = 1;
        z.Kcs_MD = v.kcsMd;
        z.Nj1 = v.nj1;
        z.Cfa = v.doklad == 1 ? 20230001 : 0;
        z.Datum_splatnosti = v.splatno;
        z.Datum_Zapisu = v.zapsano;
        z.KH_POMER = v.doklad == 1;
        ledger::pripoj(*ucet, z);
    }
    const QDateTime ted(QDate(2024, 1, 15), QTime(10, 0));
    // The clock is frozen because rows without a time of writing get the time of the run. It is
    // reset before the assertion, since a failed ASSERT returns at once and would leave later
    // tests with a frozen clock.
    io::Clock::setFixed(ted);
    const io::Status s = spust({QStringLiteral("scUctovano")});
    io::Clock::reset();
    ASSERT_TRUE(s) << s.error().toStdString();

    const auto r = radky(QStringLiteral(
        "select doklad, dic, ico, psc, obec, banka_ucet, banka_kod, s1, z1, d1, castka_md, nj1, splatno, zapsano, opraveno, "
        "cfa, kh_pomer, uuid_master, char_length(uuid), rok from uctovano order by doklad"));
    ASSERT_EQ(r.size(), 4u);
    // An invalid QVariant, which is how radky hands back a database null.
    const QVariant null;
    struct Ocekavane {
        QString dic;
        QVariant ico;
        QString psc, obec, ucet, kod;
        double s1, castkaMd, nj1;
        QVariant splatno;
        QDateTime zapsano;
        QString cfa;
    };
    // For row 1, "CZ 12345678" loses its space and yields the company number, "123 45 Praha 4"
    // splits into 12345 and the town, and the bank code 300 is padded to 0300. A tax of 210 on a
    // base of 1000 goes with rate 21, and a zero base gives rate 0. Without a slash the whole bank
    // text becomes the account. In row 2, 0.125 ends on an exact half and goes to the even 0.12.
    const Ocekavane ocekavane[] = {
        {QStringLiteral("CZ12345678"), QStringLiteral("12345678"), QStringLiteral("12345"), QStringLiteral("Praha 4"),
         QStringLiteral("1234"), QStringLiteral("0300"), 21, 100.46, 1.235, QDate(2023, 5, 1), zapis, QStringLiteral("20230001")},
        {QStringLiteral("cz1234567890"), null, QString(), QStringLiteral("Brno"), QStringLiteral("123456789"),
         QStringLiteral("0800"), 0, 0.12, 0, null, ted, QStringLiteral("0")},
        {QStringLiteral("SK1234567890"), null, QString(), QString(), QStringLiteral("bez lomitka"), QString(), 0, 0, 0, null, ted,
         QStringLiteral("0")},
        {QString(), null, QString(), QString(), QString(), QString(), 0, 0, 0, null, ted, QStringLiteral("0")},
    };
    // The query sorts by doklad, so row i matches entry i. The trace puts the index into each
    // failure message.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QVariantList &row = r[i];
        const Ocekavane &o = ocekavane[i];
        EXPECT_EQ(row[1].toString(), o.dic);
        EXPECT_EQ(row[2].isValid(), o.ico.isValid());
        EXPECT_EQ(row[2].toString(), o.ico.toString());
        EXPECT_EQ(row[3].toString(), o.psc);
        EXPECT_EQ(row[4].toString(), o.obec);
        EXPECT_EQ(row[5].toString(), o.ucet);
        EXPECT_EQ(row[6].toString(), o.kod);
        EXPECT_EQ(row[7].toDouble(), o.s1);
        EXPECT_DOUBLE_EQ(row[10].toDouble(), o.castkaMd);
        EXPECT_DOUBLE_EQ(row[11].toDouble(), o.nj1);
        EXPECT_EQ(row[12], o.splatno);
        EXPECT_EQ(row[13].toDateTime(), o.zapsano);
        // The time of the last correction starts out equal to the time of writing.
        EXPECT_EQ(row[14].toDateTime(), o.zapsano);
        EXPECT_EQ(row[15].toString(), o.cfa);
        EXPECT_FALSE(row[17].isValid());
        // The length alone is compared: 36 characters is the hyphenated text form of a UUID.
        EXPECT_EQ(row[18].toInt(), 36);
        EXPECT_EQ(row[19].toInt(), 2023);
    }
    EXPECT_EQ(r[0][8].toDouble(), 1000);
    EXPECT_EQ(r[0][9].toDouble(), 210);
    EXPECT_EQ(r[0][16].toBool(), true);
    EXPECT_EQ(r[1][16].toBool(), false);
}

TEST_F(LedgerExport, RegistersChartCentresAddressesAndTexts)
{
    ucet->createTable(ledger::osnovaDef());
    ucet->createTable(ledger::strediskaDef());
    ucet->createTable(ledger::adresyDef());
    ucet->createTable(ledger::textyDef());
    ucet->createTable(ledger::kalkJedDef());
    ucet->createTable(ledger::minRokDef());
    // Builds one row of the chart of accounts. The target joins St1 to St10 and the range from
    // Stod to Stdo into a single text, and -1 marks an unused slot or an open end.
    auto radekOsnovy = [](int su, const char *aktivni, const char *priznani, std::vector<int> st, int od, int doo) {
        QVariantMap m{{QStringLiteral("Su"), su}, {QStringLiteral("Au"), 0}, {QStringLiteral("Nazev"), QStringLiteral("Účet")},
                      {QStringLiteral("Aktivni"), QString::fromLatin1(aktivni)},
                      {QStringLiteral("Priznani"), QString::fromLatin1(priznani)},
                      {QStringLiteral("Stod"), od}, {QStringLiteral("Stdo"), doo}};
        for (int i = 0; i < 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i + 1), i < int(st.size()) ? st[size_t(i)] : -1);
        return m;
    };
    // The flags are read as text regardless of case: "PAS" becomes 1, "akt" becomes 0 and an
    // unknown word becomes null, while anything but "ANO" in Priznani is false in these rows.
    vloz(*ucet, QStringLiteral("Osnova"), radekOsnovy(211, "PAS", "ANO", {1, 5}, 10, 20));
    vloz(*ucet, QStringLiteral("Osnova"), radekOsnovy(311, "XYZ", "ne", {}, -1, 30));
    vloz(*ucet, QStringLiteral("Osnova"), radekOsnovy(321, "akt", "", {}, -1, -1));
    // A blank name is replaced by one made from the centre number, and a filled one is trimmed.
    vloz(*ucet, QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 7}, {QStringLiteral("Text"), QStringLiteral("  ")}});
    vloz(*ucet, QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 8}, {QStringLiteral("Text"), QStringLiteral(" Dílna ")}});
    // Pocitadlo is not given here; the numbers 1 to 3 expected later have to be supplied along the
    // way.
    for (int i = 1; i <= 3; ++i)
        vloz(*ucet, QStringLiteral("Adresy"),
             {{QStringLiteral("Cislo"), 100 + i}, {QStringLiteral("Radek1"), QStringLiteral("Firma %1").arg(i)},
              {QStringLiteral("Kod_banky"), 800}});
    // Ucty has fixed positions: 3, 3, 2 and 3 characters for the debit side, then the same 11 for
    // the credit side. The two spaces are a field of their own and must be kept.
    vloz(*ucet, QStringLiteral("Texty"),
         {{QStringLiteral("Text"), QStringLiteral("Nákup")}, {QStringLiteral("Ucty"), QStringLiteral("501000  000321000  000")}});
    // The text ends inside the second field, which keeps its two characters "00"; the fields after
    // it come out empty instead of failing.
    vloz(*ucet, QStringLiteral("Texty"), {{QStringLiteral("Text"), QStringLiteral("Krátký")}, {QStringLiteral("Ucty"), QStringLiteral("50100")}});
    vloz(*ucet, QStringLiteral("Kalk_jed"), {{QStringLiteral("Cislo"), 12}, {QStringLiteral("Text"), QStringLiteral("Pšenice")}});
    vloz(*ucet, QStringLiteral("Min_rok"),
         {{QStringLiteral("U1"), 501}, {QStringLiteral("U2"), 1}, {QStringLiteral("U3"), 2}, {QStringLiteral("U4"), 3},
          {QStringLiteral("Kcs_Md"), 10.005}, {QStringLiteral("Kcs_Dal"), 2.675}});

    const io::Status s = spust({QStringLiteral("scOsnova"), QStringLiteral("scStrediska"), QStringLiteral("scAdresy"),
                                QStringLiteral("scTexty"), QStringLiteral("scKalkJed"), QStringLiteral("scMinRok")});
    ASSERT_TRUE(s) << s.error().toStdString();

    const auto rozvrh = radky(QStringLiteral("select su, aktivni, priznani, strediska from rozvrh order by su"));
    ASSERT_EQ(rozvrh.size(), 3u);
    EXPECT_EQ(rozvrh[0], (QVariantList{211, 1, true, QStringLiteral("1,5,10-20")}));
    EXPECT_EQ(rozvrh[1], (QVariantList{311, QVariant(), false, QStringLiteral("0-30")}));
    EXPECT_EQ(rozvrh[2], (QVariantList{321, 0, false, QString()}));

    const auto strediska = radky(QStringLiteral("select stredisko, nazev from strediska order by stredisko"));
    ASSERT_EQ(strediska.size(), 2u);
    EXPECT_EQ(strediska[0][1].toString(), QStringLiteral("Středisko 7"));
    EXPECT_EQ(strediska[1][1].toString(), QStringLiteral("Dílna"));

    const auto adresy = radky(QStringLiteral("select Pocitadlo, Cislo, Radek1, Kod_banky from Adresy order by Cislo"));
    ASSERT_EQ(adresy.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(adresy[size_t(i)],
                  (QVariantList{QString::number(i + 1), 101 + i, QStringLiteral("Firma %1").arg(i + 1), 800}));

    const auto texty = radky(QStringLiteral(
        "select nazev, md_su, md_au, md_st, md_vy, dal_su, dal_au, dal_st, dal_vy from texty order by nazev"));
    ASSERT_EQ(texty.size(), 2u);
    EXPECT_EQ(texty[0], (QVariantList{QStringLiteral("Krátký"), QStringLiteral("501"), QStringLiteral("00"), QString(),
                                      QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(texty[1], (QVariantList{QStringLiteral("Nákup"), QStringLiteral("501"), QStringLiteral("000"), QStringLiteral("  "),
                                      QStringLiteral("000"), QStringLiteral("321"), QStringLiteral("000"), QStringLiteral("  "),
                                      QStringLiteral("000")}));
    EXPECT_EQ(radky(QStringLiteral("select cislo, nazev from kalk_jed"))[0], (QVariantList{12, QStringLiteral("Pšenice")}));
    // Halves go to the even neighbour as the amounts read: 10.005 → 10.00, 2.675 → 2.68.
    EXPECT_EQ(radky(QStringLiteral("select su, vykon, castka_md, castka_dal from min_rok"))[0],
              (QVariantList{501, 3, 10.0, 2.68}));
}

TEST(LedgerRules, CentreListsAndIco)
{
    // A -1 in the list is skipped and does not end it, while 0 is a real entry, so {0, -1, 3}
    // gives "0,3". An open end of the range is written as 0, as in "0-30" and "4-0"; with both
    // ends open there is no range at all.
    const struct {
        std::vector<int> st;
        int od, doo;
        const char *text;
    } seznamy[] = {
        {{1, 5}, 10, 20, "1,5,10-20"}, {{}, -1, -1, ""}, {{}, -1, 30, "0-30"}, {{0, -1, 3}, 4, -1, "0,3,4-0"},
    };
    for (const auto &c : seznamy) {
        // seznamStredisek gets a plain array with no length, so all ten slots have to be filled,
        // the spare ones with -1.
        int st[10];
        for (int i = 0; i < 10; ++i)
            st[i] = i < int(c.st.size()) ? c.st[size_t(i)] : -1;
        EXPECT_EQ(seznamStredisek(st, c.od, c.doo).toStdString(), c.text);
    }
    // A company number needs the prefix CZ in either case and eight digits after it; ten digits or
    // another prefix give no value.
    EXPECT_EQ(icoZDic(QStringLiteral("CZ12345678")), QStringLiteral("12345678"));
    EXPECT_EQ(icoZDic(QStringLiteral("cZ87654321")), QStringLiteral("87654321"));
    EXPECT_EQ(icoZDic(QStringLiteral("cz1234567890")), std::nullopt);
    EXPECT_EQ(icoZDic(QStringLiteral("SK12345678")), std::nullopt);
    EXPECT_EQ(icoZDic(QString()), std::nullopt);
    EXPECT_EQ(zaokrouhliSude(100.4567, 2), 100.46);
    EXPECT_EQ(zaokrouhliSude(1.23456, 3), 1.235);
    // 12.5 goes to 12 and 13.5 in the next line to 14, both even; the sign does not change this,
    // so -2.5 goes to -2.
    EXPECT_EQ(zaokrouhliSude(0.125, 2), 0.12);
    EXPECT_EQ(zaokrouhliSude(0.135, 2), 0.14);
    EXPECT_EQ(zaokrouhliSude(-2.5, 0), -2.0);
    // Every value, half-way or not, small or large, rounds as its 15 significant digits read.
    const auto podle15 = [](double x, int d) {
        // The reference scales the number, prints it to 15 significant digits and reads it back,
        // which removes the noise of the multiplication: 10.005 times 100 falls just under 1000.5
        // in binary but reads as 1000.5. nearbyint then settles the tie to the even side under the
        // default rounding mode.
        const double m = std::pow(10.0, d);
        return std::nearbyint(QString::number(x * m, 'g', 15).toDouble()) / m;
    };
    // The fixed seed gives the same numbers in every run, so a failure can be repeated.
    QRandomGenerator nahoda(149);
    for (int i = 0; i < 20000; ++i) {
        // The decimals cycle through 0 to 3, and the scale runs from 1 up to 10 to the power of
        // 12.
        const int d = i % 4;
        const double mira = std::pow(10.0, double(nahoda.bounded(13)));
        double x = (nahoda.generateDouble() - 0.5) * mira;
        if (i % 2) // a half of the last decimal, shifted by a few units of the last bit or not
            x = (std::floor(x * std::pow(10.0, d)) + 0.5) / std::pow(10.0, d) * (1 + double(i % 5 - 2) * 1e-16);
        ASSERT_EQ(zaokrouhliSude(x, d), podle15(x, d)) << x << " " << d;
    }
}

} // namespace
