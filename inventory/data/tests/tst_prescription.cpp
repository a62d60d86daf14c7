/*
 * Checks how the text of an account prescription is understood: by the two posting readers
 * majetkovy_ucet and protiucet, by the editor's check povoleny_tvar, by the search over rows and
 * by the split for print. The posting readers accept more than the editor does, so the first table
 * holds texts the editor refuses. The second test ties the two sides together by sending accepted
 * forms through the readers.
 */
#include "inventory/data/prescription.h"

#include <gtest/gtest.h>

#include <optional>

using namespace inventory;

namespace {

// Turns a reading into one text, so that a refused prescription and a wrong account compare and
// print in the same way; 112, 55 and unit 1 give "112/55 NJ1".
std::string popis(const std::optional<UcetPredpisu> &u)
{
    if (!u)
        return "nepoužitelný";
    return std::to_string(u->su) + "/" + std::to_string(u->au) + " NJ" + std::to_string(u->jednotka);
}

// One text with the result expected from each reader; nullopt means that the reader refuses it.
struct Cteni {
    const char *predpis;
    std::optional<UcetPredpisu> majetek;
    std::optional<UcetPredpisu> protiucet;
};

} // namespace

TEST(Predpis, PostingReadsEachLengthAsItsTable)
{
    // The asset reader takes three characters as the bare account and, with five to seven, reads
    // everything behind the fourth as analytics, so "112/5,2" fails on its comma. The counter
    // account reader does look at the fourth of five characters: a slash makes the last digit
    // analytics, a comma makes it a unit, an x refuses the text.
    const std::nullopt_t nic = std::nullopt;
    const Cteni pripady[] = {
        {"112", UcetPredpisu{112, 0, 0}, UcetPredpisu{112, 0, 0}},
        {"112/5", UcetPredpisu{112, 5, 0}, UcetPredpisu{112, 5, 0}},
        {"112/55", UcetPredpisu{112, 55, 0}, UcetPredpisu{112, 55, 0}},
        {"112/555", UcetPredpisu{112, 555, 0}, UcetPredpisu{112, 555, 0}},
        // The fourth character is not examined for an asset row, nor for a kind's row of six.
        {"112-55", UcetPredpisu{112, 55, 0}, UcetPredpisu{112, 55, 0}},
        // For an asset row the fourth character is not examined even when it is a comma.
        {"501,1", UcetPredpisu{501, 1, 0}, UcetPredpisu{501, 0, 1}},
        {"501,2", UcetPredpisu{501, 2, 0}, UcetPredpisu{501, 0, 2}},
        // A unit character other than 1 or 2 sends the quantity nowhere.
        {"501,3", UcetPredpisu{501, 3, 0}, UcetPredpisu{501, 0, 0}},
        {"501x1", UcetPredpisu{501, 1, 0}, nic},
        {"112/5,2", nic, UcetPredpisu{112, 5, 2}},
        {"112/55,1", nic, UcetPredpisu{112, 55, 1}},
        {"112/555,2", nic, UcetPredpisu{112, 555, 2}},
        {"112/5555", nic, nic},
        {"112,555", UcetPredpisu{112, 555, 0}, nic},
        {"50", nic, nic},
        {"501 ", nic, nic},
        {"", nic, nic},
        {"112/5555,1", nic, nic},
        // Letters give no account number at all.
        {"abc", nic, nic},
        {"112/a", nic, nic},
    };
    for (const Cteni &c : pripady) {
        SCOPED_TRACE(c.predpis);
        const QString p = QString::fromUtf8(c.predpis);
        EXPECT_EQ(popis(majetkovy_ucet(p)), popis(c.majetek));
        EXPECT_EQ(popis(protiucet(p)), popis(c.protiucet));
    }
}

TEST(Predpis, EveryFormTheEditorAcceptsIsUsableByThePosting)
{
    // Two accounts, four analytics and three units make 24 texts. With true as its second argument
    // povoleny_tvar refuses those that name a unit.
    for (const char *sss : {"112", "501"})
        for (const char *analytika : {"", "/5", "/55", "/555"})
            for (const char *jednotka : {"", ",1", ",2"}) {
                const QString p = QLatin1String(sss) + QLatin1String(analytika) + QLatin1String(jednotka);
                SCOPED_TRACE(p.toStdString());
                const bool bezJednotky = QLatin1String(jednotka).isEmpty();
                EXPECT_TRUE(povoleny_tvar(p, false));
                EXPECT_EQ(povoleny_tvar(p, true), bezJednotky);
                const std::optional<UcetPredpisu> u = protiucet(p);
                ASSERT_TRUE(u.has_value());
                EXPECT_EQ(u->su, QLatin1String(sss).toInt());
                // mid(1) drops the slash; an empty analytics converts to 0, which is also how the
                // reader reports a missing one.
                EXPECT_EQ(u->au, QString(QLatin1String(analytika)).mid(1).toInt());
                EXPECT_EQ(u->jednotka, bezJednotky ? 0 : QString(QLatin1String(jednotka)).mid(1).toInt());
                // A text with a unit is not put to the asset reader, which would take the 1 of
                // "501,1" for analytics.
                if (bezJednotky) {
                    EXPECT_EQ(majetkovy_ucet(p), u);
                }
            }
    // Refused under both settings, "112-55" and "501,3" included, although both posting readers
    // take these two.
    for (const char *p : {"112-55", "501,3", "50", "501 ", " 501", "112/5555", "5011", "112/", "112,5,1", "1a2"}) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(povoleny_tvar(QString::fromUtf8(p), false));
        EXPECT_FALSE(povoleny_tvar(QString::fromUtf8(p), true));
    }
}

TEST(Predpis, SearchTakesTheFirstUsableRowOfTheGroupAndKindAsNumbers)
{
    const std::vector<UcetniPredpis> seznam{
        {1, 100, 1, QStringLiteral("504")}, // as two-digit text "1000" + ... it would be taken for group 10
        {2, 10, 0, QStringLiteral("5011")}, // no length an asset row may have: passed over
        {3, 10, 0, QStringLiteral("112")},
        {4, 10, 0, QStringLiteral("131")},
        {5, 10, 12, QStringLiteral("x")},
        {6, 10, 12, QStringLiteral("501/1,2")},
    };
    // Rows 3 and 4 both fit, and the earlier one wins: 112, not 131.
    EXPECT_EQ(popis(hledej_predpis(seznam, 10, 0)), "112/0 NJ0");
    EXPECT_EQ(popis(hledej_predpis(seznam, 100, 1)), "504/0 NJ0");
    // A kind other than 0 has to be read as a counter account: the asset reader would refuse the
    // seven characters of "501/1,2".
    EXPECT_EQ(popis(hledej_predpis(seznam, 10, 12)), "501/1 NJ2");
    // Group and kind must both match: neither of these two searches falls back to a row that fits
    // in one number only.
    EXPECT_EQ(popis(hledej_predpis(seznam, 10, 1)), "nepoužitelný");
    EXPECT_EQ(popis(hledej_predpis(seznam, 100, 0)), "nepoužitelný");
}

// A text without a unit prints two dots in the unit's place.
TEST(Predpis, PrintSplitsAFinalCommaAndDigit)
{
    const struct {
        const char *predpis, *ucet, *jednotka;
    } pripady[] = {{"501,2", "501", "2"}, {"501", "501", ".."}, {"112/55,1", "112/55", "1"},
                   {"112/555", "112/555", ".."}, {"112/5,2", "112/5", "2"}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.predpis);
        const PredpisVTisku t = predpis_v_tisku(QString::fromUtf8(c.predpis));
        EXPECT_EQ(t.ucet, QString::fromUtf8(c.ucet));
        EXPECT_EQ(t.jednotka, QString::fromUtf8(c.jednotka));
    }
}
