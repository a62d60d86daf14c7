/*
 * Tests the code lists read from .cis files and the picker dialog over them. Each test works on
 * list files written into a temporary company tree, and the dialog is never run modally: a
 * replaced dialog runner hands it to the test's `act` function, which plays the user and returns
 * the dialog result. The tests cover parsing, lookup by key, searching, the ways of closing the
 * picker and the row it remembers.
 */
#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/tests/printing.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/limits.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// Prepares the list "druh_cinnosti" and the dialog runner for each test. `shownKey` holds the key
// the picker stood on when it opened, before `act` could move it; without an `act` the picker ends
// at once as if left by Zpet.
class CiselnikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, since write() asks the tree for its template directory.
        m_tree.startAs("Wagix8");
        // Eight lines, of which five are entries: the empty one, the one of spaces and the one
        // without a semicolon drop out. The byte order mark is a separate literal because the hex
        // escape would otherwise swallow the digit 1 after it.
        write("druh_cinnosti", "\xEF\xBB\xBF" "1;Pracovní poměr\n"
                               "\n"
                               "   \n"
                               "bez stredniku\n"
                               "2;Dohoda o pracovní činnosti;navíc\n"
                               "\"3;a\";\"Člen \"\"družstva\"\"\"\r\n"
                               "x;Společník\n"
                               "PRA;Jiné\n");
        m_prev = ui::setDialogRunner([this](QDialog &d) {
            // The cast is unchecked, so a test in this fixture may open no other dialog through
            // the runner.
            auto &w = static_cast<TFCiselnik &>(d);
            shownKey = w.tbCiselnik->currentEntry() ? w.tbCiselnik->currentEntry()->klic : QString();
            return act ? act(w) : int(TFCiselnik::Zpet);
        });
    }
    // The runner captures this fixture, so it must be replaced before the fixture is destroyed.
    void TearDown() override { ui::setDialogRunner(m_prev); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_tree.templates() + "/" + name + ".cis");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Keys of the rows in the table's present order, so it shows the effect of a filter.
    static QStringList keys(const TCiselnikTable &t)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.index(r, 0).data().toString();
        return out;
    }

    zt::CompanyTree m_tree;
    std::function<int(TFCiselnik &)> act;
    QString shownKey;

private:
    ui::DialogRunner m_prev;
};

TEST_F(CiselnikTest, LoadsOnlyLinesWithTwoFieldsAndTheirFirstTwo)
{
    const auto rows = nacti_ciselnik(soubor_ciselniku("druh_cinnosti"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].klic, "1");
    EXPECT_EQ(rows[1].popis, "Dohoda o pracovní činnosti");
    // The quoted field keeps its semicolon and doubled quotes become single ones; the third field
    // "navíc" of the row before is left out. The last check shows that a trailing separator still
    // yields an empty second field.
    EXPECT_EQ(rows[2].klic, "3;a");
    EXPECT_EQ(rows[2].popis, "Člen \"družstva\"");
    EXPECT_EQ(rozdel_radek("a;", ';'), (QStringList{"a", ""}));
}

TEST_F(CiselnikTest, MissingFileIsReportedByName)
{
    const QString file = soubor_ciselniku("stat");
    try {
        nacti_ciselnik(file);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Soubor nebyl nalezen: " + file);
    }
    zt::Boxes boxes;
    bool failed = false;
    try {
        QString popis;
        // The picker must pass the error on to its caller instead of opening an empty list.
        ciselnik_vyber("stat", "CZ", popis);
    } catch (const std::runtime_error &) {
        failed = true;
    }
    EXPECT_TRUE(failed);
}

TEST_F(CiselnikTest, ListBeyondTheSizeLimitIsRefusedByNameWithinItRead)
{
    const QByteArray radek = "K;popis\n";
    // One line has 8 bytes and the limit is a multiple of 8, so this file is exactly as long as
    // allowed. The "X" added below makes it one byte too long.
    write("velky", radek.repeated(int(io::kMaxTextFile / radek.size())));
    EXPECT_EQ(nacti_ciselnik(soubor_ciselniku("velky")).size(), size_t(io::kMaxTextFile / radek.size()));
    EXPECT_EQ(ciselnik_popis("velky", "k"), "popis");

    write("velky", radek.repeated(int(io::kMaxTextFile / radek.size())) + "X");
    const QString file = soubor_ciselniku("velky");
    try {
        nacti_ciselnik(file);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), io::tooLargeMessage(file, io::kMaxTextFile));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("je větší než 16 MB"));
    }
    // Unlike loading, these two lookups do not throw for a list that is too large; they answer as
    // if it had no entries.
    EXPECT_EQ(ciselnik_popis("velky", "k"), "");
    EXPECT_FALSE(ciselnik_ma_polozky("velky"));
}

TEST_F(CiselnikTest, PopisFindsTheKeyIgnoringCase)
{
    write("pohlavi", "M;muž\nz;žena;s poznámkou\nbez\n");
    // The description here is everything after the first semicolon, whereas nacti_ciselnik() keeps
    // just the second field. The list name ignores case too, and a line without a semicolon or a
    // missing file gives an empty text.
    EXPECT_EQ(ciselnik_popis("pohlavi", "Z"), "žena;s poznámkou");
    EXPECT_EQ(ciselnik_popis("POHLAVI", "m"), "muž");
    EXPECT_EQ(ciselnik_popis("pohlavi", "bez"), "");
    EXPECT_EQ(ciselnik_popis("neni", "M"), "");
}

TEST_F(CiselnikTest, SearchKeepsRowsContainingTheTextAnywhere)
{
    act = [&](TFCiselnik &w) {
        QTest::keyClicks(w.scPopis, "pra");
        EXPECT_EQ(keys(*w.tbCiselnik), (QStringList{"1", "2"}));
        QTest::keyClicks(w.scKlic, "pr");
        // The two boxes widen each other: rows 1 and 2 still match by description, while PRA,
        // described as "Jiné", joins them by its key.
        EXPECT_EQ(keys(*w.tbCiselnik), (QStringList{"1", "2", "PRA"}));
        w.scPopis->clear();
        // Surrounding spaces and case do not matter in the search, and btnX then brings back all
        // five rows.
        w.scKlic->setText("  X ");
        EXPECT_EQ(keys(*w.tbCiselnik), QStringList{"x"});
        w.findChild<QPushButton *>("btnX")->click();
        EXPECT_EQ(w.tbCiselnik->rowCount(), 5);
        return int(TFCiselnik::Zpet);
    };
    QString popis;
    ciselnik_vyber("druh_cinnosti", "", popis);
}

// Leaving by Zpet returns the key passed in and leaves `popis` alone; choosing returns the current
// row, here the one below "2"; the empty choice returns an empty key.
TEST_F(CiselnikTest, ResultsByTheWayThePickerEnds)
{
    QString popis = "beze změny";
    act = [](TFCiselnik &w) {
        w.acZpetExecute();
        return w.result();
    };
    EXPECT_EQ(ciselnik_vyber("druh_cinnosti", "2", popis), "2");
    EXPECT_EQ(popis, "beze změny");
    EXPECT_EQ(shownKey, "2");

    act = [](TFCiselnik &w) {
        QTest::keyClick(w.scPopis, Qt::Key_Down);
        w.findChild<QPushButton *>("btnVybrat")->click();
        return w.result();
    };
    EXPECT_EQ(ciselnik_vyber("druh_cinnosti", "2", popis), "3;a");
    EXPECT_EQ(popis, "Člen \"družstva\"");

    act = [](TFCiselnik &w) {
        w.findChild<QPushButton *>("btnPrazdna")->click();
        return w.result();
    };
    EXPECT_EQ(ciselnik_klic("druh_cinnosti", "2"), "");
}

TEST_F(CiselnikTest, ReopeningWithoutAKeyReturnsToTheRowLeft)
{
    write("pohlavi", "M;muž\nZ;žena\n");
    act = [](TFCiselnik &w) {
        // Two steps down from key 1 lead over 2 to "3;a". The picker is then left without
        // choosing, and that row must still be remembered, for each list separately.
        QTest::keyClick(w.scPopis, Qt::Key_Down);
        QTest::keyClick(w.scPopis, Qt::Key_Down);
        return int(TFCiselnik::Zpet);
    };
    ciselnik_klic("druh_cinnosti", "1");
    act = nullptr;
    ciselnik_klic("pohlavi", "Z");   // another list in between
    ciselnik_klic("druh_cinnosti", "");
    EXPECT_EQ(shownKey, "3;a");
    ciselnik_klic("pohlavi", "");
    EXPECT_EQ(shownKey, "Z");
}

} // namespace
