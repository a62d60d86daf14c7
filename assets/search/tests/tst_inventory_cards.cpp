/*
 * Checks both inventory cards from the search to the finished layout, for one asset kept over
 * three company years. The fixture writes the folders; each card's work table is filled from the
 * finds, loaded with nactiData() and laid out. The result is read in two ways: texty() gives the
 * texts as the layout holds them, for exact cells and counts, while radkyPdf() goes through a PDF
 * and pdftotext, for values that must stand on the same line. The clock is fixed so that the
 * printed date and time can be compared.
 */
#include "assets/search/inventory_card_prints.h"

#include "assets/search/asset_search.h"
#include "platform/io/clock.h"
#include "platform/report/render.h"
#include "search_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assets;

namespace {

framework::FiremniUdaje firma()
{
    return {QStringLiteral("ZD Podhůří a.s."), QStringLiteral("Polní 3"), QStringLiteral("Podhůří"),
            QStringLiteral("87654321"), {}};
}

QStringList radkyPdf(const report::Document &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("karta.pdf"));
    EXPECT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    // With -layout the cells of one row stay on one text line, which the row checks rely on.
    // pdftotext must be on the path; if it cannot start, the result is a single empty line and the
    // row counts fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// Gathers the texts of all pages in one list. QStringList::contains() compares whole texts, so
// "77" alone would not match "77  Soustruh SV 18".
QStringList texty(const report::Document &doc)
{
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        t << doc.texts(p);
    return t;
}

// The lines holding every one of the words.
QStringList radkySe(const QStringList &radky, const QStringList &slova)
{
    QStringList out;
    for (const QString &r : radky)
        if (std::all_of(slova.begin(), slova.end(), [&r](const QString &s) { return r.contains(s); }))
            out << r;
    return out;
}

// Asset 77 entered in March 2022 at 12000: 2022 without depreciation, 2023 at 120 a month, 2024
// opened with 1500 instead of December's 1440 and no depreciation in June, two text lines in 2024.
class Karty : public testing::Test {
protected:
    // Members are initialised from top to bottom: `root` needs `tmp`, and the folders need `root`.
    QTemporaryDir tmp;
    QString root = tmp.path() + QStringLiteral("/data");
    QString f22 = st::slozka(root, QStringLiteral("FIRMA22"));
    QString f23 = st::slozka(root, QStringLiteral("FIRMA23"));
    QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));

    void SetUp() override
    {
        // The setting outlives the fixture object, hence the reset in TearDown().
        io::Clock::setFixed(QDateTime(QDate(2024, 10, 4), QTime(9, 30)));
        Majetek m22 = st::majetek(QStringLiteral("77"), 2022, 12000, 0, 3, 2022);
        m22.Ucetni_procento = 0;
        // Months held get 0.0 and the others stay empty: in 2022 that leaves January and February,
        // before the entry in March, without a value.
        for (int k = 1; k <= 12; ++k)
            m22.odpis[size_t(k)] = m22.vst[size_t(k)] ? Udaj(0.0) : Udaj();
        st::zapis(f22, m22);
        st::zapis(f23, st::majetek(QStringLiteral("77"), 2023, 12000, 0, 3, 2022));
        st::zapis(f24, druhy);
    }
    void TearDown() override { io::Clock::reset(); }

    // Although it stands below SetUp(), it is initialised with the other members, before SetUp()
    // runs and writes it to FIRMA24.
    Majetek druhy = [] {
        Majetek m = st::majetek(QStringLiteral("77"), 2024, 12000, 1500, 3, 2022);
        m.odpis[6] = 0.0;
        m.radek[1] = QStringLiteral("Předáno dílně");
        m.radek[2] = QStringLiteral("Oprava ložisek");
        return m;
    }();

    // The work table and the report live only inside this function; the returned document is used
    // after both are gone.
    report::Document mesicni(bool poznamky = true)
    {
        db::Database invMaj(f24 + QStringLiteral("/Inv_maj"));
        auto t = hledani::naplnPolozkovou(invMaj, hledani::Udelej_obsah_pro_nabidku(root, QStringLiteral("77")).nalezy,
                                          poznamky);
        EXPECT_TRUE(t.ok());
        TForm33 tisk(firma());
        tisk.nactiData(invMaj, t.value()->name());
        return tisk.QuickRep1().layout();
    }
};

TEST_F(Karty, TheMonthlyCardMarksABrokenChainAndPrintsEmptyMonthsAsDots)
{
    // 2023 ends at 12 × 120 = 1440 and 2024 opens with 1500, the one break in the chain. 2022 ends
    // at 0 and 2023 opens with 0, so that change of year gets no mark.
    const QStringList radky = radkyPdf(mesicni());
    const QStringList znacky = radkySe(radky, {QStringLiteral("! ! !")});
    ASSERT_EQ(znacky.size(), 1) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(znacky[0].contains(QStringLiteral("stav k 1.1.2024"))) << znacky[0].toStdString();
    EXPECT_TRUE(znacky[0].contains(QStringLiteral("1500.00")));
    EXPECT_EQ(radkySe(radky, {QStringLiteral("stav k 1.1.2023")}).size(), 1);
    EXPECT_EQ(radkySe(radky, {QStringLiteral("stav k 1.1.2022")}).size(), 0) << "entered in March 2022";

    // The blank after "červen" keeps out "červenec", which begins with the same letters.
    const QStringList cerven = radkySe(radky, {QStringLiteral("červen "), QStringLiteral("2024")});
    ASSERT_EQ(cerven.size(), 1);
    EXPECT_TRUE(cerven[0].contains(QStringLiteral("..."))) << cerven[0].toStdString();
    EXPECT_TRUE(cerven[0].contains(QStringLiteral("2100.00")));  // 1500 + five months of 120
    EXPECT_FALSE(cerven[0].contains(QStringLiteral(" 120.00")));
    const QStringList cervenec = radkySe(radky, {QStringLiteral("červenec"), QStringLiteral("2024")});
    ASSERT_EQ(cervenec.size(), 1);
    EXPECT_TRUE(cervenec[0].contains(QStringLiteral("120.00")));
    // June adds nothing, so July gives 2100 + 120 = 2220.
    EXPECT_TRUE(cervenec[0].contains(QStringLiteral("2220.00")));

    // The year sum only for years with depreciation: 2023 and 2024, not 2022.
    const QString vse = radky.join(QLatin1Char('\n'));
    // What precedes the first 2023 is the part for 2022, where no sum may stand.
    const qsizetype r23 = vse.indexOf(QStringLiteral("2023"));
    ASSERT_GT(r23, vse.indexOf(QStringLiteral("2022")));
    EXPECT_FALSE(vse.left(r23).contains(QStringLiteral("Roční suma odpisů:")));
    EXPECT_EQ(vse.count(QStringLiteral("Roční suma odpisů:")), 2);
    EXPECT_TRUE(vse.contains(QStringLiteral("zůstává v evidenci")));
}

TEST_F(Karty, TheMonthlyCardPrintsEntryOnceNotesOnceAndItsFrame)
{
    const report::Document doc = mesicni();
    const QStringList t = texty(doc);
    EXPECT_EQ(doc.pages.front().size, QSizeF(210, 297));
    for (int p = 0; p < doc.pageCount(); ++p)
        EXPECT_EQ(report::overprints(doc, p), QStringList()) << p;
    // Blanks count here, since each string must equal a whole printed text.
    for (const char *s : {"ZD Podhůří a.s.", "Polní 3", "Podhůří", "IČ", "87654321", "Datum: 4.10.2024",
                          "Čas: 9:30:00", "INVENTÁRNÍ  KARTA  S  MĚSÍČNÍMI  HODNOTAMI", "77  Soustruh SV 18", "měsíc",
                          "vstupní cena", "měsíční odpis", "oprávky", "zůstatková hodnota", "SKP:", "384",
                          "procento účetních odpisů:", "12", "kod zúčtování odpisů:", "středisko:", "místnost:", "14",
                          "výkon:", "účetní odpisová skupina:", "stroj:", "<<<  konec tisku  >>>", "zůstává v evidenci",
                          "Odpovědný pracovník: ", "Inventarizační komise: ", "Datum zahájení inventarizace: ",
                          "Datum ukončení inventarizace: ", "V ", "dne: ", "konec stránky: 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The asset's records of all three years hold the entry, yet it is printed once; the filter
    // also catches an entry line with a different wording.
    EXPECT_EQ(t.count(QStringLiteral("zařazen  3 / 2022   kód 1")), 1);
    EXPECT_EQ(t.filter(QStringLiteral("zařazen")).size(), 1);
    for (int rok : {2022, 2023, 2024})
        EXPECT_EQ(t.count(QStringLiteral("rok  %1").arg(rok)), 2) << rok; // at the left and the right edge
    // Two text lines share one heading.
    EXPECT_EQ(t.count(QStringLiteral("Poznámky:")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Předáno dílně")));
    EXPECT_TRUE(t.contains(QStringLiteral("Oprava ložisek")));
    EXPECT_TRUE(t.contains(QStringLiteral("březen 2022")));
    EXPECT_TRUE(t.contains(QStringLiteral("prosinec  2023")));

    // Without the notes no text line is printed.
    const QStringList bez = texty(mesicni(false));
    EXPECT_FALSE(bez.contains(QStringLiteral("Poznámky:")));
    EXPECT_FALSE(bez.contains(QStringLiteral("Předáno dílně")));
}

TEST_F(Karty, ARetiredAssetEndsWithItsRetirement)
{
    // Replaces the 2024 record by one that opens with 1440, the balance of December 2023, so no
    // mark is expected. Retired in May, it has April as its last month line.
    db::Database(f24 + QStringLiteral("/Inv_maj")).exec(QStringLiteral("DELETE FROM Him"));
    st::zapis(f24, st::majetek(QStringLiteral("77"), 2024, 12000, 1440, 3, 2022, 5));
    const QStringList t = texty(mesicni());
    EXPECT_TRUE(t.contains(QStringLiteral("vyřazen  5 / 2024   kód 3")));
    EXPECT_FALSE(t.contains(QStringLiteral("zůstává v evidenci")));
    EXPECT_FALSE(t.contains(QStringLiteral("květen  2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("duben  2024")));
    EXPECT_FALSE(t.contains(QStringLiteral("! ! !")));
}

TEST_F(Karty, TheYearlyCardPrintsOneLineAYearOnItsWidePaper)
{
    db::Database invMaj(f24 + QStringLiteral("/Inv_maj"));
    auto t = hledani::naplnSumarni(invMaj, hledani::Udelej_obsah_pro_nabidku(root, QStringLiteral("77")).nalezy);
    ASSERT_TRUE(t.ok());
    TForm34 tisk(firma());
    tisk.nactiData(invMaj, t.value()->name());
    // Overwriting the result destroys the work table before layout() runs, so the card can only
    // come from rows the report took over.
    t = io::Result<std::unique_ptr<db::WorkTable>>::failure({}); // the rows are in the report
    const report::Document doc = tisk.QuickRep1().layout();
    EXPECT_EQ(doc.pages.front().size, QSizeF(280, 297));
    EXPECT_EQ(report::overprints(doc, 0), QStringList());
    const QStringList s = texty(doc);
    for (const char *x : {"INVENTÁRNÍ  KARTA  S  ROČNÍMI  DAŇOVÝMI  HODNOTAMI", "77  Soustruh SV 18",
                          "procento účetních odpisů:", "účetní odpisová skupina:", "kod zúčtování odpisů:", "SKP:",
                          "místnost:", "stroj:", "středisko:", "výkon:", "rok",
                          "ú č e t n í   h o d n o t y   k   3 1 . 1 2 .",
                          "d a ň o v é   h o d n o t y   k   3 1 . 1 2 .", "zůstat. hodnota", "roční odpis",
                          "<<<  konec tisku  >>>", "Odpovědný pracovník: ", "konec stránky: 1"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(x))) << x;
    // Once for the accounting values and once for the tax values.
    EXPECT_EQ(s.count(QStringLiteral("vstupní cena")), 2);

    // 2023: 12000, 1440 a year from nothing; tax 1200 a year from nothing.
    const QStringList radky = radkyPdf(doc);
    const QStringList r23 = radkySe(radky, {QStringLiteral("2023 ")});
    ASSERT_EQ(r23.size(), 1) << radky.join(QLatin1Char('\n')).toStdString();
    // Each half ends with the price less the accumulated depreciation: 12000 - 1440 = 10560 and
    // 12000 - 1200 = 10800.
    EXPECT_EQ(r23[0].simplified(),
              QStringLiteral("2023 12000.00 1440.00 1440.00 10560.00 12000.00 1200.00 1200.00 10800.00"));
    const QStringList r22 = radkySe(radky, {QStringLiteral("2022 ")});
    ASSERT_EQ(r22.size(), 1);
    // Zero depreciation prints as dots, while the remaining value is still the full 12000. The tax
    // half is independent of it: 12000 / 10 = 1200.
    EXPECT_EQ(r22[0].simplified(),
              QStringLiteral("2022 12000.00 ... ... 12000.00 12000.00 1200.00 1200.00 10800.00"));
}

TEST(KartyTexty, MonthsInWordsAndAmountCells)
{
    EXPECT_EQ(Mesic_slovy(0, 2024), QStringLiteral("stav k 1.1.2024"));
    // The month's name brings its own blanks: one after "březen", two after "prosinec".
    EXPECT_EQ(Mesic_slovy(3, 2024), QStringLiteral("březen 2024"));
    EXPECT_EQ(Mesic_slovy(12, 1998), QStringLiteral("prosinec  1998"));
    // The limit of 0.001 itself still gives dots, on both sides of zero; 0.0011 is past it and
    // prints as 0.00. A null value is treated like zero.
    const struct {
        QVariant v;
        const char *text;
    } castky[] = {{0.0, "...   "}, {0.001, "...   "}, {-0.001, "...   "}, {QVariant(), "...   "},
                  {0.0011, "0.00"}, {1234567.5, "1 234 567.50"}, {-120.0, "-120.00"}};
    for (const auto &c : castky) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(castkaKarty(c.v), QString::fromUtf8(c.text));
    }
}

} // namespace
