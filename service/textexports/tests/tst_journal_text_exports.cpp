/*
 * Checks two text exports of the journal: turnovers summed by account and centre, and single
 * posting lines chosen by bounds. The tests post rows built by radek, run an export and compare
 * the file as raw bytes, because column widths, line ends and the mix of two code pages are part
 * of the format. The bounds and the recoding of characters are also tested directly, without a
 * file.
 */
#include "service/textexports/journal_text_exports.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace service;

namespace {

// Builds a posting whose amount Kcs is the debit, or the credit when the debit is zero. Month 0
// holds opening balances and has no calendar date, so its rows are dated in January.
ledger::UcetniZaznam radek(int su, int au, int st, double md, double dal, int rok = 2024, int mesic = 3)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = rok;
    z.Mesic_zuctovani = mesic;
    z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 15);
    z.Su = su;
    z.Au = au;
    z.St = st;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    z.Kcs = md != 0 ? md : dal;
    return z;
}

class TextoveExporty : public ::testing::Test {
protected:
    // An empty list still leaves a journal, just without rows, which the test of the empty journal
    // needs.
    void zaloz(const std::vector<ledger::UcetniZaznam> &radky)
    {
        ledger::zaloz_ucetni_pripady(ucet);
        db::Transaction t(ucet);
        ledger::PripojovaniDoDeniku p(ucet);
        for (const auto &z : radky)
            p.pripoj(z);
        t.commit();
    }
    // Lines of a file without their CR LF. The last line end is cut off first, otherwise the split
    // would add an empty line and spoil the counts.
    QByteArrayList radkySouboru(const QString &cesta)
    {
        QByteArray b = zt::readFile(cesta);
        EXPECT_TRUE(b.endsWith("\r\n"));
        b.chop(2);
        EXPECT_EQ(b.count('\n'), b.count("\r\n")); // no bare line feeds
        return b.replace("\r\n", "\n").split('\n');
    }
    std::array<QString, kPocetMezi> prazdne() const { return {}; }

    zt::CompanyTree tree;
    QString slozka = tree.agenda(QStringLiteral("Ucet"));
    db::Database ucet{slozka};
};

// Expected line of thirteen amounts, each right-aligned in 15 characters, 195 in all. Slot 0 is
// the opening balance, slots 1 to 12 are the months; a slot not named holds 0,00. With slot 3 set
// to 40,00, three zero slots come first, then ten blanks and the amount.
QByteArray castky(std::initializer_list<std::pair<int, const char *>> sloty)
{
    QByteArray r;
    for (int i = 0; i < 13; ++i) {
        QByteArray c = "0,00";
        for (const auto &[s, t] : sloty)
            if (s == i)
                c = t;
        r += QByteArray(15 - c.size(), ' ') + c;
    }
    return r;
}

TEST_F(TextoveExporty, TurnoversGroupByAccountAndCentreWithEarlierYearsAndOpeningInSlotZero)
{
    // Centre 2 is posted first but must come out second, since the groups are sorted. The last two
    // rows, 7 from the year before and 3 from month 0, both belong to the opening slot.
    zaloz({radek(311, 1, 2, 0, 40), radek(311, 1, 1, 100, 0), radek(311, 1, 1, 0, 25.5, 2024, 12),
           radek(311, 1, 1, 7, 0, 2023, 11), radek(311, 1, 1, 3, 0, 2024, 0)});
    auto r = zapisObraty(ucet, 2024, slozka);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(QFileInfo(*r).fileName(), QStringLiteral("Obraty24.txt"));
    const QByteArrayList l = radkySouboru(*r);
    ASSERT_EQ(l.size(), 6);
    // Each group takes three lines: the key, the debits and the credits. The key joins account
    // 311, 001 and centre 01.
    EXPECT_EQ(l[0], "31100101");
    EXPECT_EQ(l[1], castky({{0, "10,00"}, {3, "100,00"}}));
    EXPECT_EQ(l[2], castky({{12, "25,50"}}));
    EXPECT_EQ(l[3], "31100102");
    EXPECT_EQ(l[4], castky({}));
    EXPECT_EQ(l[5], castky({{3, "40,00"}}));
    EXPECT_EQ(l[1].size(), 195);
    // No file whose name extends the finished one may remain beside it.
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files).filter(QStringLiteral("Obraty24.txt.")).isEmpty());
}

TEST_F(TextoveExporty, EmptyJournalGivesOneZeroGroupAndTheMessageKeepsItsDoubledBlanks)
{
    zaloz({});
    auto r = zapisObraty(ucet, 2025, slozka);
    ASSERT_TRUE(r);
    // Even without postings one group is written, with a key of zeros and two lines of zero
    // amounts.
    EXPECT_EQ(zt::readFile(*r), "00000000\r\n" + castky({}) + "\r\n" + castky({}) + "\r\n");
    // The message shows the file name in capitals and the folder without its closing slash.
    EXPECT_EQ(zpravaObratu(2025, QStringLiteral("/data/F/Ucet/")),
              QStringLiteral("Textový  soubor  \"OBRATY25.TXT\"  s  obraty  účtů\n"
                             "je  vytvořen  v  adresáři  \"/data/F/Ucet\"."));
}

TEST_F(TextoveExporty, PostingLinesHaveTheirWidthsAndRecodedTexts)
{
    ledger::UcetniZaznam z = radek(321, 5, 7, 1234.5, 0);
    z.Doklad = 4711;
    z.Vykon = 12;
    z.Text = QStringLiteral(" Nádraží");
    z.Kalk_jed = 42;
    z.Nj1 = -1.5;
    z.Cfa = 2024001;
    // Longer than the thirty characters of its field, so the second line keeps its fixed length
    // only if the text is cut.
    z.A1 = QStringLiteral("Dlouhá adresa, která má víc než třicet znaků");
    const QByteArray v = vetaUcPol(z);
    const QByteArrayList l = v.split('\n');
    // The posting makes two lines. The third part is the empty rest after the last line feed, and
    // the lengths below include the carriage return that the split leaves.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].size(), 126);
    EXPECT_EQ(l[1].size(), 133);
    // Month 03, document 00004711, date 15032024, account 321 and 005, centre 07 and the three
    // digits 012 fill 29 characters. Two amounts of 15 bring it to 59, where the text begins.
    EXPECT_EQ(l[0].left(59), QByteArray("030000471115032024321005070" "12") + "        1234,50" + "           0,00");
    // The Czech letters are bytes of code page 852: A0 is á, A7 is ž and A1 is í. The leading
    // blank of the text is kept, and eight characters are padded to thirty.
    EXPECT_EQ(l[0].mid(59, 30), QByteArray(" N\xA0" "dra\xA7\xA1") + QByteArray(22, ' '));
    EXPECT_EQ(l[0].mid(89), "000042         -1,500          0,000\r");
    EXPECT_EQ(l[1].left(12), "     2024001");
    EXPECT_EQ(l[1].mid(12, 30).size(), 30);
}

// Only the Czech accented letters go through code page 852; every other character goes through
// 1250. The range reaches past U+2122, the highest character of code page 1250, so its whole
// repertoire is covered.
TEST(TextovePole, EveryCharacterRecodesAsTheTwoCodePagesSay)
{
    const QString ceska = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (char16_t u = 1; u < 0x2200; ++u) {
        const QString c(QChar{u});
        ASSERT_EQ(io::uprav_text(c), ceska.contains(c) ? io::toCp852(c) : io::toCp1250(c)) << int(u);
    }
}

// Account and sub-account form one joint bound, not two separate ones. From 311/100 to 321/005
// therefore admits 315/000, although 0 is below 100 and the lower sub-account is larger than the
// upper one. Both ends belong to the range.
TEST_F(TextoveExporty, BoundsSelectRows)
{
    struct Pripad {
        const char *nazev;
        std::vector<std::pair<Mez, std::pair<QString, QString>>> meze;
        Zahrnout zahrnout;
        ledger::UcetniZaznam z;
        bool chci;
    };
    const QString nic;
    // With no bounds given, another year and month 0 are still left out. Amounts have a small
    // tolerance: 5 passes a lower bound of 5,0005 but not one of 5,01. The negative range shows
    // that the sign counts and not just the size.
    const std::vector<Pripad> pripady{
        {"311/050 pod AU od", {{Mez::Su, {"311", "321"}}, {Mez::Au, {"100", "5"}}}, Zahrnout::Vse, radek(311, 50, 0, 1, 0), false},
        {"311/100 na kraji", {{Mez::Su, {"311", "321"}}, {Mez::Au, {"100", "5"}}}, Zahrnout::Vse, radek(311, 100, 0, 1, 0), true},
        {"315/000 uvnitř", {{Mez::Su, {"311", "321"}}, {Mez::Au, {"100", "5"}}}, Zahrnout::Vse, radek(315, 0, 0, 1, 0), true},
        {"321/005 na kraji", {{Mez::Su, {"311", "321"}}, {Mez::Au, {"100", "5"}}}, Zahrnout::Vse, radek(321, 5, 0, 1, 0), true},
        {"321/006 nad", {{Mez::Su, {"311", "321"}}, {Mez::Au, {"100", "5"}}}, Zahrnout::Vse, radek(321, 6, 0, 1, 0), false},
        {"MD bez debetu", {}, Zahrnout::MD, radek(311, 0, 0, 0, 5), false},
        {"MD s debetem", {}, Zahrnout::MD, radek(311, 0, 0, 5, 0), true},
        {"DAL bez kreditu", {}, Zahrnout::Dal, radek(311, 0, 0, 5, 0), false},
        {"jiný rok", {}, Zahrnout::Vse, radek(311, 0, 0, 5, 0, 2023), false},
        {"měsíc 0 mimo výchozí", {}, Zahrnout::Vse, radek(311, 0, 0, 5, 0, 2024, 0), false},
        {"datum v mezích", {{Mez::Datum, {"01032024", "15032024"}}}, Zahrnout::Vse, radek(311, 0, 0, 5, 0), true},
        {"datum před mezí", {{Mez::Datum, {"16032024", "31122024"}}}, Zahrnout::Vse, radek(311, 0, 0, 5, 0), false},
        {"částka v toleranci", {{Mez::Kcs, {"5,0005", "10"}}}, Zahrnout::Vse, radek(311, 0, 0, 5, 0), true},
        {"částka pod", {{Mez::Kcs, {"5,01", "10"}}}, Zahrnout::Vse, radek(311, 0, 0, 5, 0), false},
        {"záporná mez", {{Mez::Kcs, {"-10", "-1"}}}, Zahrnout::Vse, radek(311, 0, 0, 5, 0), false},
    };
    for (const Pripad &p : pripady) {
        // Bounds not named in a case stay empty strings, the same as fields left blank.
        std::array<QString, kPocetMezi> od, po;
        for (const auto &[m, hodnoty] : p.meze) {
            od[size_t(m)] = hodnoty.first;
            po[size_t(m)] = hodnoty.second;
        }
        auto meze = nastav_meze(od, po, p.zahrnout);
        ASSERT_TRUE(meze) << p.nazev << meze.error().toStdString();
        EXPECT_EQ(chci_tu_vetu(p.z, *meze, 2024), p.chci) << p.nazev;
    }
}

// The message must name both the field and the side. 31022024 has the right eight digits but is no
// existing day, so checking the length alone would not do; a lone minus sign and a number with two
// commas are refused as well.
TEST_F(TextoveExporty, BadBoundsAreRefusedNamingTheirRow)
{
    const std::vector<std::tuple<Mez, QString, QString>> pripady{
        {Mez::Datum, QStringLiteral("0101"), QStringLiteral("„Datum zúčtování“ od není platné datum ve tvaru DDMMRRRR.")},
        {Mez::Datum, QStringLiteral("31022024"), QStringLiteral("„Datum zúčtování“ od není platné datum ve tvaru DDMMRRRR.")},
        {Mez::Kcs, QStringLiteral("-"), QStringLiteral("„Účtovaná částka“ od není číslo.")},
        {Mez::Nj2, QStringLiteral("1,2,3"), QStringLiteral("„NJ2“ od není číslo.")},
    };
    for (const auto &[m, text, zprava] : pripady) {
        std::array<QString, kPocetMezi> od;
        od[size_t(m)] = text;
        auto r = nastav_meze(od, {}, Zahrnout::Vse);
        ASSERT_FALSE(r) << text.toStdString();
        EXPECT_EQ(r.error(), zprava);
    }
}

TEST_F(TextoveExporty, PostingFileHoldsTheChosenRowsInStoredOrder)
{
    // Account 501 lies outside the bounds and the last row belongs to 2023, so two of the four
    // rows remain.
    zaloz({radek(321, 5, 0, 0, 9), radek(311, 1, 0, 4, 0), radek(501, 0, 0, 2, 0), radek(311, 2, 0, 0, 3, 2023)});
    std::array<QString, kPocetMezi> od, po;
    od[size_t(Mez::Su)] = QStringLiteral("311");
    po[size_t(Mez::Su)] = QStringLiteral("321");
    auto r = zapisUcPol(ucet, 2024, slozka, *nastav_meze(od, po, Zahrnout::Vse));
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r->pocet, 2);
    const QByteArrayList l = radkySouboru(r->cesta);
    // Two lines for each posting, so the second posting starts at index 2. Characters 18 to 23
    // hold the account: 321005 comes before 311001 because rows keep the order in which they were
    // stored.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(18, 6), "321005");
    EXPECT_EQ(l[2].mid(18, 6), "311001");
    EXPECT_EQ(QFileInfo(r->cesta).fileName(), QStringLiteral("Uc_pol.txt"));
    EXPECT_EQ(zpravaUcPol(slozka, 2).section(QLatin1Char('\n'), 1), QStringLiteral("Počet zapsaných účtů: 2."));
}

} // namespace
