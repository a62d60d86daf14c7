/*
 * Tests the register of costing units, first the check of the typed number and text, then writing,
 * changing and deleting rows in a temporary database. The later test follows the rows through to
 * the list of valid units offered for entry.
 */
#include "ledger/costing/calculation_units.h"
#include "ledger/journal/registers.h"
#include "ledger/registers/lookup_lists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::costing;

TEST(KalkulacniJednotky, MissingNumberAndTextAreListedTogether)
{
    struct Pripad {
        const char *cislo, *text;
        QStringList chyby;
    };
    const QStringList obe{QStringLiteral("Zadejte Číslo"), QStringLiteral("Zadejte Text")};
    // A number of zero, however many digits it has, counts as missing, and so does one with a
    // letter. A text of blanks counts as empty.
    for (const Pripad &p : std::vector<Pripad>{{"0", "", obe},
                                               {"", "   ", obe},
                                               {"7", "", {QStringLiteral("Zadejte Text")}},
                                               {"0007", "Sklizeň", {}},
                                               {"12a", "Sklizeň", {QStringLiteral("Zadejte Číslo")}},
                                               {"00", "Sklizeň", {QStringLiteral("Zadejte Číslo")}}}) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(kontrolaJednotky(QString::fromLatin1(p.cislo), QString::fromUtf8(p.text)), p.chyby);
    }
    EXPECT_EQ(cisloJednotky(QStringLiteral("0007")), 7);
}

TEST(KalkulacniJednotky, SameNumberTwiceAndTheListOfValidUnits)
{
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    ASSERT_TRUE(ledger::zaloz_kalkulacni_jednotky(ucet));
    // A row identifier of 0 adds a new row, and the call returns the identifier it was given.
    const qint64 prvni = zapis_jednotku(ucet, {0, 7, QStringLiteral("Pšenice")});
    zapis_jednotku(ucet, {0, 7, QStringLiteral("Ječmen")});
    for (qint32 cislo : {0, 99999999, 12})
        zapis_jednotku(ucet, {0, cislo, QStringLiteral("jednotka")});
    // Nothing refuses a repeated number: both rows with 7 are stored.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Kalk_jed")), 5);
    // The list leaves out 0 and 99999999, pads to eight digits and keeps the duplicate.
    EXPECT_EQ(ledger::Nacti_kalkulacni_jednotky(ucet),
              (QStringList{QStringLiteral("00000007"), QStringLiteral("00000007"), QStringLiteral("00000012")}));

    // A nonzero identifier changes the existing row, so 7 becomes 8 without a new row.
    zapis_jednotku(ucet, {prvni, 8, QStringLiteral("Pšenice ozimá")});
    // The second row follows the first directly, so its identifier is one higher.
    smaz_jednotku(ucet, prvni + 1);
    EXPECT_EQ(ledger::Nacti_kalkulacni_jednotky(ucet), (QStringList{QStringLiteral("00000008"), QStringLiteral("00000012")}));
}
