/*
 * Checks the CSV export at three levels: the text of single values, the bytes of a whole file and
 * the dialog that chooses the target. The file tests build small item models and write into
 * temporary folders, so runs do not affect one another. The dialog test replaces the process-wide
 * dialog runner and puts the former one back at its end.
 */
#include "framework/forms/csv_export.h"
#include "framework/tables/csv.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"
#include "platform/ui/modal.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Storing under the edit role keeps the variant's type, on which the export's quoting depends. The
// item is allocated bare because the model takes ownership in appendRow.
QStandardItem *item(const QVariant &v)
{
    auto *i = new QStandardItem;
    i->setData(v, Qt::EditRole);
    return i;
}

TEST(ExportCsv, MatchesGoldenFile)
{
    QStandardItemModel model(0, 5);
    model.setHorizontalHeaderLabels({QStringLiteral("Poznámka"), QStringLiteral("Název"), QStringLiteral("Datum"),
                                     QStringLiteral("Částka"), QStringLiteral("Počet")});
    // Expected as "";"Žluťoučký kůň";5.3.2024;1234,5;3, where the null string still gets its
    // quotes.
    model.appendRow({item(QString()), item(QStringLiteral("Žluťoučký kůň")), item(QDate(2024, 3, 5)), item(1234.5),
                     item(3)});
    // The inner quotes come out doubled, and the invalid last value leaves nothing after the final
    // separator.
    model.appendRow({item(QStringLiteral("první")), item(QStringLiteral("Řekl \"ahoj\"")), item(QDate(2024, 12, 31)),
                     item(-0.25), item(QVariant())});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vystup.csv"));
    ASSERT_TRUE(framework::zapis_csv(model, path).ok());
    // Comparing raw bytes covers the code page and the line ends along with the values.
    EXPECT_EQ(zt::readFile(path), zt::readFile(zt::sourcePath(QStringLiteral("framework/tables/tests/data/export.csv"))));
}

TEST(ExportCsv, ValuesAsTheGridShowsThem)
{
    // 100.0 must lose its decimals, and the date its leading zeros.
    const struct {
        QVariant value;
        const char *text;
    } cases[] = {
        {QVariant(), ""},
        {QDate(2024, 1, 9), "9.1.2024"},
        {1234.5, "1234,5"},
        {100.0, "100"},
        {qint64(42), "42"},
        {true, "True"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(framework::textHodnoty(c.value), QString::fromUtf8(c.text));
    }
}

TEST(ExportCsv, UnwritableTargetFailsWithMessage)
{
    QStandardItemModel model(0, 1);
    // The folder does not exist, so the file cannot be opened; the empty model rules out the data
    // as a cause.
    const io::Status st = framework::zapis_csv(model, QStringLiteral("/nonexistent-folder/x.csv"));
    EXPECT_FALSE(st.ok());
    EXPECT_FALSE(st.error().isEmpty());
}

} // namespace

namespace {

TEST(ExportCsv, DialogChoosesTheFileAndTheMessageFollows)
{
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Název")});
    model.appendRow(item(QStringLiteral("a")));
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("vybrany.CSV"));
    zt::Boxes boxes;

    // Runs in place of showing the dialog: it selects a file and reports acceptance. Qt's own
    // dialog is requested first, so that the selection does not depend on the platform's dialog.
    auto previous = ui::setDialogRunner([&](QDialog &d) {
        auto &fd = dynamic_cast<QFileDialog &>(d);
        fd.setOption(QFileDialog::DontUseNativeDialog);
        fd.selectFile(chosen);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(framework::export_csv(model, dir.filePath(QStringLiteral("navrh.csv")), QLatin1Char(';'),
                                      QStringLiteral("Export proběhl.")));
    // The data must be in the chosen file and not under the proposed name navrh.csv.
    EXPECT_EQ(zt::readFile(chosen), io::toCp1250(QStringLiteral("Název\r\n\"a\"\r\n")));
    EXPECT_EQ(boxes.texts(), QStringList(QStringLiteral("Export proběhl.")));

    // A cancelled dialog must return false, create no file and add no message, so the count stays
    // at one.
    ui::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    EXPECT_FALSE(framework::export_csv(model, dir.filePath(QStringLiteral("jiny.csv")), QLatin1Char(';'), QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("jiny.csv"))));
    EXPECT_EQ(boxes.texts().size(), 1);
    // The runner outlives the test, so the previous one is restored for whatever runs next.
    ui::setDialogRunner(previous);
}

} // namespace
