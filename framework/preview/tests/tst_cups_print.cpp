// Printing through a real print system: the preview's "Tisk" sends a two-page report to a virtual
// PDF printer of CUPS (cups-pdf), with the paper and copies of the user's print settings, and the
// PDF it produces is read back. Without CUPS, cups-pdf or a way to start the scheduler the test
// says what is missing and skips.
#include "framework/preview/preview_window.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "platform/report/report.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace framework;

namespace {

const QString kFronta = QStringLiteral("ZorvatPDF");
const QStringList kSbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};

QString program(const QString &jmeno)
{
    QString p = QStandardPaths::findExecutable(jmeno);
    return p.isEmpty() ? QStandardPaths::findExecutable(jmeno, kSbin) : p;
}

// Exit code and output of a short command, bounded in time.
std::pair<int, QString> spust(const QString &prikaz, const QStringList &argumenty, int ms = 20000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(prikaz, argumenty);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(1000);
        return {-1, QStringLiteral("timed out")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

bool planovacBezi()
{
    return spust(program(QStringLiteral("lpstat")), {QStringLiteral("-r")}).second.contains(QLatin1String("is running"));
}

// The scheduler running and the PDF queue there; an empty text, or why printing cannot be tried.
QString pripravTiskarnu()
{
    for (const char *nastroj : {"lpstat", "lpadmin", "cupsd", "pdfinfo", "pdftotext"})
        if (program(QString::fromLatin1(nastroj)).isEmpty())
            return QStringLiteral("%1 is missing: install cups, printer-driver-cups-pdf and poppler-utils "
                                  "(scripts/deps.sh)").arg(QString::fromLatin1(nastroj));
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")))
        return QStringLiteral("the cups-pdf backend is missing: install printer-driver-cups-pdf");
    if (!planovacBezi()) {
        if (geteuid() != 0)
            return QStringLiteral("cupsd is not running and only root can start it here");
        spust(program(QStringLiteral("cupsd")), {});
        QElapsedTimer t;
        t.start();
        while (!planovacBezi() && t.elapsed() < 15000)
            QThread::msleep(200);
        if (!planovacBezi())
            return QStringLiteral("cupsd did not start");
    }
    // The queue converts with pdftocairo: the default PostScript step loses the text's Unicode and
    // pdftotext would read nothing back.
    QStringList ppd = {QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")};
    for (const char *soubor : {"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "/usr/share/cups/model/CUPS-PDF_opt.ppd"})
        if (QFileInfo::exists(QString::fromLatin1(soubor)))
            ppd = {QStringLiteral("-P"), QString::fromLatin1(soubor)};
    const auto [kod, vystup] = spust(program(QStringLiteral("lpadmin")),
                                     QStringList{QStringLiteral("-p"), kFronta, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("cups-pdf:/"), QStringLiteral("-o"),
                                                 QStringLiteral("pdftops-renderer-default=pdftocairo")}
                                         + ppd);
    if (kod != 0)
        return QStringLiteral("lpadmin could not add the queue: ") + vystup.trimmed();
    return {};
}

// Where cups-pdf writes the jobs of this user: Out of cups-pdf.conf, ${HOME}/PDF by default. The
// home is the account's, not the HOME the test fixture sets.
QString slozkaCupsPdf()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly))
        for (const QByteArray &radek : conf.readAll().split('\n'))
            if (radek.trimmed().startsWith("Out "))
                out = QString::fromLocal8Bit(radek.trimmed().mid(4)).trimmed();
    const passwd *pw = getpwuid(geteuid());
    out.replace(QStringLiteral("${HOME}"), pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath());
    out.replace(QStringLiteral("${USER}"), pw ? QString::fromLocal8Bit(pw->pw_name) : QString());
    return out;
}

// The job's PDF, named after its title, once it is whole; empty after the timeout.
QString pockejNaPdf(const QString &slozka, const QString &nazev, int ms)
{
    QElapsedTimer t;
    t.start();
    const QString pdfinfo = program(QStringLiteral("pdfinfo"));
    while (t.elapsed() < ms) {
        const QFileInfoList soubory = QDir(slozka).entryInfoList({nazev + QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo &f : soubory)
            if (spust(pdfinfo, {f.filePath()}).first == 0)
                return f.filePath();
        QThread::msleep(250);
    }
    return {};
}

QString pdfInfo(const QString &pdf, const char *klic)
{
    const QStringList radky = spust(program(QStringLiteral("pdfinfo")), {pdf}).second.split(u'\n');
    for (const QString &r : radky)
        if (r.startsWith(QLatin1String(klic) + u':'))
            return r.mid(int(qstrlen(klic)) + 1).trimmed();
    return {};
}

} // namespace

TEST(CupsTisk, TwoPagesWithTheUsersPaperAndCopiesReachThePdfPrinter)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Ucet"));
    zt::Boxes boxes;
    if (const QString proc = pripravTiskarnu(); !proc.isEmpty())
        GTEST_SKIP() << "Real printing not tried: " << proc.toStdString();
    const int index = int(QPrinterInfo::availablePrinterNames().indexOf(kFronta));
    ASSERT_GE(index, 0) << "the queue is not among the printers Qt sees";

    // A title of its own finds the job's file among the others.
    const QString nazev = QStringLiteral("zorvat_tisk_%1_%2").arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    report::Report rep(QStringLiteral("QuickRep1"));
    rep.setFormName(QStringLiteral("TFormTisk"));
    rep.setTitle(nazev);
    rep.pageHeader(10).text(0, 0, 120, 6, QStringLiteral("ZKOUŠKA TISKU")).sized(12);
    rep.group(QStringLiteral("Text"), 1).header->newPage(); // a page for each row
    rep.detail(5).field(0, 0, 150, 5, QStringLiteral("Text"));
    report::ListSource radky({QStringLiteral("Text")});
    radky.add({QStringLiteral("první strana")});
    radky.add({QStringLiteral("druhá strana")});
    rep.setData(radky);

    TFUsrPrev prev; // makes the folder of the reports' settings
    // The user's settings for this report: A3, two copies, the PDF printer.
    io::IniFile ini(tree.programRoot() + QStringLiteral("/Ucet/RepIni/TFormTiskQuickRep1.ini"));
    ini.writeInteger(QStringLiteral("Saved"), QStringLiteral("Format"), 1);
    ini.writeInteger(QStringLiteral("Saved"), QStringLiteral("Copies"), 2);
    ini.writeString(QStringLiteral("Saved"), QStringLiteral("Printer"), QString::number(index));
    rep.preview();
    ASSERT_EQ(prev.document().pageCount(), 2);
    EXPECT_EQ(prev.document().pages[0].size, QSizeF(297, 420));
    EXPECT_EQ(prev.nastaveni().Copies, 2);
    EXPECT_EQ(prev.findChild<QComboBox *>(QStringLiteral("edPrinter"))->currentText(), kFronta);
    auto *tisk = prev.findChild<QToolButton *>(QStringLiteral("btPrint"));
    ASSERT_TRUE(tisk->isEnabled());
    tisk->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();

    const QString pdf = pockejNaPdf(slozkaCupsPdf(), nazev, 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the job in " << slozkaCupsPdf().toStdString() << " within a minute";
    EXPECT_EQ(pdfInfo(pdf, "Pages"), QStringLiteral("4")) << "two pages, two copies";
    EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith(QLatin1String("842 x 1191 pts"))) << pdfInfo(pdf, "Page size").toStdString();
    const QString text = spust(program(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).second;
    EXPECT_EQ(text.count(QStringLiteral("ZKOUŠKA TISKU")), 4) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("první strana")), 2);
    EXPECT_EQ(text.count(QStringLiteral("druhá strana")), 2);
    QFile::remove(pdf);
}
