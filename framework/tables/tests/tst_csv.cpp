#include "framework/tables/csv.h"
#include "framework/testing/fixture.h"

#include <QDate>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    model.appendRow({item(QString()), item(QStringLiteral("Žluťoučký kůň")), item(QDate(2024, 3, 5)), item(1234.5),
                     item(3)});
    model.appendRow({item(QStringLiteral("první")), item(QStringLiteral("Řekl \"ahoj\"")), item(QDate(2024, 12, 31)),
                     item(-0.25), item(QVariant())});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vystup.csv"));
    ASSERT_TRUE(framework::zapis_csv(model, path).ok());
    EXPECT_EQ(zt::readFile(path), zt::readFile(zt::sourcePath(QStringLiteral("framework/tables/tests/data/export.csv"))));
}

TEST(ExportCsv, ValuesAsTheGridShowsThem)
{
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
    const io::Status st = framework::zapis_csv(model, QStringLiteral("/nonexistent-folder/x.csv"));
    EXPECT_FALSE(st.ok());
    EXPECT_FALSE(st.error().isEmpty());
}

} // namespace
