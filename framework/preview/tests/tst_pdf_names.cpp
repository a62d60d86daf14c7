/*
 * Checks how a PDF gets its file name and path. nazevPdf joins title, period, time and a fallback
 * name, Report::period gives the period text, and volnaCesta turns a file name into a path that is
 * still free in a directory.
 */
#include "framework/preview/pdf_names.h"

#include "platform/report/report.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

TEST(PdfNames, TitlePeriodAndTimeWithoutDiacritics)
{
    // The 59 seconds show that time is cut to the minute, not rounded: 15:30:59 gives 1530.
    const QDateTime kdy(QDate(2026, 12, 17), QTime(15, 30, 59));
    // The fallback counts only when the title is empty: row one ignores Form29QuickRep1, row four
    // uses it, and row five, with neither, gets Sestava.
    struct Case {
        const char *titulek, *obdobi, *nahradni, *nazev;
    } cases[] = {
        {"obratová předvaha", "2026-01", "Form29QuickRep1", "Obratova_predvaha_2026-01_20261217-1530.pdf"},
        {"Účtový rozvrh", "", "uc_uctovy_osnova", "Uctovy_rozvrh_20261217-1530.pdf"},
        {"  DPH: přiznání / říjen ", "2026-10", "", "DPH_priznani_rijen_2026-10_20261217-1530.pdf"},
        {"", "", "Form29QuickRep1", "Form29QuickRep1_20261217-1530.pdf"},
        {"", "", "", "Sestava_20261217-1530.pdf"},
        {"../../etc/passwd", "", "", "Etc_passwd_20261217-1530.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.titulek);
        EXPECT_EQ(nazevPdf(QString::fromUtf8(c.titulek), QString::fromUtf8(c.obdobi), kdy, QString::fromUtf8(c.nahradni))
                      .toStdString(),
                  c.nazev);
    }
}

TEST(PdfNames, ReportPeriodIsOneMonthOrARange)
{
    report::Report r;
    EXPECT_EQ(r.period(), QString());
    r.setPeriod(2026, 1, 1);
    EXPECT_EQ(r.period(), QStringLiteral("2026-01"));
    r.setPeriod(2024, 1, 12);
    EXPECT_EQ(r.period(), QStringLiteral("2024-01_2024-12"));
}

TEST(PdfNames, TakenNameGetsTheNextFreeSuffix)
{
    QTemporaryDir dir;
    const QString soubor = QStringLiteral("Obratova_predvaha_2026-01_20261217-1530.pdf");
    QStringList cesty;
    for (int i = 0; i < 3; ++i) {
        const QString c = volnaCesta(dir.path(), soubor);
        cesty << c.mid(dir.path().size() + 1);
        // Each pass must create the file, otherwise the name stays free and the next pass gets it
        // again without _2 or _3.
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(cesty, (QStringList{soubor, QStringLiteral("Obratova_predvaha_2026-01_20261217-1530_2.pdf"),
                                  QStringLiteral("Obratova_predvaha_2026-01_20261217-1530_3.pdf")}));
}
