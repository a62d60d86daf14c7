// Documents and the stock posting written into one journal by two processes at once.
#include "inventory/monthend/tests/concurrent_posting.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SoubezneUctovani, DocumentsWaitForTheStockPostingAndNoneIsRefused)
{
    QTemporaryDir koren;
    qputenv("HOME", koren.path().toLocal8Bit());
    concurrent::zaloz(koren.path());
    constexpr int kMs = 3000;
    // The documents' batch is in the journal before the stock posting first looks for the
    // highest one, else an empty journal would give the stock posting that same batch.
    const concurrent::Pocty prvni = concurrent::pisDoklady(koren.path(), 0, 1);
    ASSERT_EQ(prvni.hotovo, 1) << prvni.zpravy.join(QLatin1Char('\n')).toStdString();

    QProcess zasoby;
    zasoby.start(QStringLiteral(ZORVAT_POSTING_PARTNER), {koren.path(), QString::number(kMs)});
    ASSERT_TRUE(zasoby.waitForReadyRead(30000));
    ASSERT_EQ(zasoby.readLine().trimmed(), QByteArray("ready"));
    concurrent::Pocty doklady = concurrent::pisDoklady(koren.path(), kMs);
    doklady.hotovo += prvni.hotovo;
    ASSERT_TRUE(zasoby.waitForFinished(120000));
    const QString vystup = QString::fromLocal8Bit(zasoby.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("hotovo (\\d+) odmitnuto (\\d+)")).match(vystup);
    ASSERT_TRUE(m.hasMatch()) << vystup.toStdString();
    const int behu = m.captured(1).toInt();

    EXPECT_EQ(doklady.odmitnuto, 0) << doklady.zpravy.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m.captured(2).toInt(), 0) << vystup.toStdString();
    EXPECT_GT(doklady.hotovo, 0);
    EXPECT_GT(behu, 0);
    const concurrent::Denik d = concurrent::prectiDenik(koren.path());
    EXPECT_EQ(d.dokladovychRadku, 4 * doklady.hotovo) << "every document whole in the journal";
    EXPECT_EQ(d.davekZasob, behu) << "one batch of its own per stock posting";
    EXPECT_FALSE(d.davkySdilene);
}

} // namespace
