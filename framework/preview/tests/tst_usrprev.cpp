#include "framework/preview/preview_window.h"

#include "framework/forms/help_viewer.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/guard.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/report/pageview.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <QProgressBar>

#include <gtest/gtest.h>

using namespace framework;

namespace {

const QDateTime T0(QDate(2024, 3, 1), QTime(8, 0, 0));

// A report of the ledger's book form: 210 mm wide, 10 mm margins, one line per row.
std::unique_ptr<report::Report> kniha(const QString &name = QStringLiteral("QuickRep1"))
{
    auto r = std::make_unique<report::Report>(name);
    r->setFormName(QStringLiteral("TForm26"));
    r->setTitle(QStringLiteral("hlavní kniha"));
    r->pageHeader(10).text(0, 0, 95, 5, QStringLiteral("HLAVNÍ KNIHA")).sized(10);
    r->detail(5).field(0, 0, 150, 5, QStringLiteral("Text"));
    report::ListSource src({QStringLiteral("Text")});
    for (int i = 0; i < 3; ++i)
        src.add({QStringLiteral("řádek %1").arg(i + 1)});
    r->setData(src);
    return r;
}

struct PreviewFixture : ::testing::Test {
    PreviewFixture()
    {
        io::Clock::setFixed(T0);
        tree.startAs(QStringLiteral("Ucet"));
    }
    ~PreviewFixture() override { io::Clock::reset(); }
    template <typename T>
    T *child(TFUsrPrev &w, const char *name)
    {
        T *c = w.findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    zt::CompanyTree tree;
    zt::Boxes boxes;
};

} // namespace

TEST_F(PreviewFixture, DesignIsRecordedOncePerRun)
{
    auto rep = kniha();
    const QString ini = tree.programRoot() + QStringLiteral("/Ucet/RepIni/TForm26QuickRep1.ini");
    {
        TFUsrPrev prev;
        QCoreApplication::processEvents(); // the creation time is written once the event loop runs
        EXPECT_EQ(io::IniFile(tree.programRoot() + QStringLiteral("/Ucet/Tisky.ini"))
                      .readString(QStringLiteral("Settings"), QStringLiteral("UsrPrevCreate")),
                  QStringLiteral("1.3.2024 8:00:00"));
        io::Clock::setFixed(T0.addSecs(5));
        prev.ukaz(*rep);
        EXPECT_EQ(prev.reportIni(), ini);
        io::IniFile f(ini);
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("LastShow")), QStringLiteral("1.3.2024 8:00:05"));
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("Band_0")), QStringLiteral("38")); // 10 mm
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("Comp_0_0")), QStringLiteral("19,359,0,0,10"));
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("CompWidthPx")), QStringLiteral("567"));
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("Orientation")), QStringLiteral("poPortrait"));
        EXPECT_EQ(prev.document().pageCount(), 1);
        EXPECT_EQ(prev.windowTitle(), QStringLiteral(" Zorvat   [hlavní kniha]"));

        io::Clock::setFixed(T0.addSecs(10));
        prev.ukaz(*rep);
        EXPECT_EQ(f.readString(QStringLiteral("Factory"), QStringLiteral("LastShow")), QStringLiteral("1.3.2024 8:00:05"));
        prev.close();
    }
    // A new run records the design again.
    io::Clock::setFixed(T0.addSecs(20));
    TFUsrPrev next;
    io::Clock::setFixed(T0.addSecs(25));
    next.ukaz(*rep);
    EXPECT_EQ(io::IniFile(ini).readString(QStringLiteral("Factory"), QStringLiteral("LastShow")),
              QStringLiteral("1.3.2024 8:00:25"));
    next.close();
}

TEST_F(PreviewFixture, LandscapeAndStretchScaleItemsInProportion)
{
    struct Case {
        const char *name;
        bool landscape, stretch;
        QSizeF page;
        double factor; // new printable width / designed printable width
    };
    // Stretch: the widest label (150 mm) fills the 190 mm printable width.
    const std::vector<Case> cases{{"landscape", true, false, {297, 210}, 277.0 / 190.0},
                                  {"stretch", false, true, {210, 297}, 190.0 / 150.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto rep = kniha(QString::fromLatin1(c.name));
        TFUsrPrev prev;
        prev.ukaz(*rep);
        child<QToolButton>(prev, "btSetting")->click();
        child<QRadioButton>(prev, c.landscape ? "edLandscape" : "edPortrait")->setChecked(true);
        child<QCheckBox>(prev, "edStretch")->setChecked(c.stretch);
        EXPECT_FALSE(child<QToolButton>(prev, "btPrint")->isEnabled()); // until laid out again
        child<QPushButton>(prev, "btSave")->click();

        io::IniFile ini(prev.reportIni());
        EXPECT_EQ(ini.readString(QStringLiteral("Saved"), QStringLiteral("Orientation")),
                  c.landscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"));
        const report::Document &d = prev.document();
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_EQ(d.pages[0].size, c.page);
        const report::PageItem &head = d.pages[0].items[0];
        EXPECT_NEAR(head.rect.width(), 95 * c.factor, 0.3);
        EXPECT_NEAR(head.rect.height(), 5 * c.factor, 0.3);
        EXPECT_EQ(head.font.size, std::round(10 * c.factor));
        const report::PageItem &line = d.pages[0].items[1];
        EXPECT_NEAR(line.rect.top(), 10 + 10 * c.factor, 0.3); // the header band grew too
        EXPECT_NEAR(line.rect.right(), 10 + 150 * c.factor, 0.3);
        EXPECT_TRUE(child<QToolButton>(prev, "btPrint")->isEnabled());
        prev.close();
    }
}

TEST_F(PreviewFixture, UnprintableSizeIsRefusedAndNothingSaved)
{
    auto rep = kniha();
    TFUsrPrev prev;
    prev.ukaz(*rep);
    auto *format = child<QComboBox>(prev, "edFormat");
    auto *width = child<QSpinBox>(prev, "edWidth");
    auto *length = child<QSpinBox>(prev, "edLength");
    format->setCurrentIndex(3); // "Traktor úzký": fixed size
    EXPECT_EQ(width->value(), 210);
    EXPECT_EQ(length->value(), 305);
    EXPECT_FALSE(width->isEnabled());
    format->setCurrentIndex(4); // "Volné listy různé": entered size
    EXPECT_TRUE(width->isEnabled());

    struct Case {
        int width, length;
    };
    for (const Case &c : {Case{40, 297}, Case{210, 600}}) {
        SCOPED_TRACE(c.width);
        width->setValue(c.width);
        length->setValue(c.length);
        boxes.clear();
        child<QPushButton>(prev, "btSave")->click();
        EXPECT_EQ(boxes.texts(), QStringList{kChybaRozmeru});
        EXPECT_FALSE(io::IniFile(prev.reportIni()).sectionExists(QStringLiteral("Saved")));
    }
    prev.close();
}
// A report designed wider than A4 upright (the wide ledger prints, 340 mm) comes out on A4 lying
// on its side until the user saves settings of its own; a report that fits stays upright.
TEST_F(PreviewFixture, WideReportWithoutSettingsOfItsOwnComesOutLandscape)
{
    struct Case {
        const char *name;
        double width;
        bool saved;
        QSizeF page;
    } cases[] = {{"Wide", 340, false, {297, 210}}, {"Narrow", 210, false, {210, 297}}, {"WideSaved", 340, true, {210, 297}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto rep = kniha(QString::fromLatin1(c.name));
        rep->page().width = c.width;
        rep->page().length = 305;
        TFUsrPrev prev;
        if (c.saved)
            zapis_nastaveni(tree.programRoot() + QStringLiteral("/Ucet/RepIni/TForm26") + QLatin1String(c.name) + ".ini",
                            QStringLiteral("Saved"), TiskNastaveni{});
        prev.ukaz(*rep);
        EXPECT_EQ(prev.document().pages[0].size, c.page);
        prev.close();
    }
}

TEST_F(PreviewFixture, TemplateSettingsServeReportsWithoutTheirOwn)
{
    auto first = kniha(QStringLiteral("QuickRep1"));
    TFUsrPrev prev;
    prev.ukaz(*first);
    child<QComboBox>(prev, "edFormat")->setCurrentIndex(2); // "Traktor široký"
    child<QSpinBox>(prev, "edLeft")->setValue(15);
    child<QCheckBox>(prev, "edTemplate")->setChecked(true);
    child<QPushButton>(prev, "btSave")->click();
    EXPECT_EQ(prev.document().pages[0].size, QSizeF(340, 305));

    auto second = kniha(QStringLiteral("QuickRep2"));
    prev.ukaz(*second);
    EXPECT_EQ(prev.nastaveni().Format, 2);
    EXPECT_EQ(prev.nastaveni().Left, 15);
    EXPECT_EQ(prev.document().pages[0].size, QSizeF(340, 305));
    EXPECT_EQ(prev.document().paperSource, 1); // tractor
    // The printer's name closes the summary (none where no printer is installed).
    EXPECT_EQ(child<QLabel>(prev, "scSetting")->text(),
              QStringLiteral("Traktor široký na výšku normální (340x305) , ") + child<QComboBox>(prev, "edPrinter")->currentText());
    prev.close();
}

TEST_F(PreviewFixture, InvoicingArchiveAndStorno)
{
    auto rep = kniha();
    const QString archive = tree.agenda(QStringLiteral("Faktury")) + QStringLiteral("/FA       2024001.qrp");
    const QString saved = archive.chopped(4);
    const QString question = QStringLiteral("Faktura už v archivu je. Přepsat?");
    TFUsrPrev prev;
    prev.setArchiv(true, archive, question);
    prev.showStorno(true);
    prev.ukaz(*rep);
    // Esc does nothing while the storno button is offered.
    QTest::keyClick(&prev, Qt::Key_Escape);
    EXPECT_TRUE(prev.isVisible());
    // Storno cancels the invoice: the flag is cleared and no pages are archived.
    prev.setTiskPotvrzen(true);
    child<QToolButton>(prev, "btStorno")->click();
    EXPECT_FALSE(prev.isVisible());
    EXPECT_FALSE(prev.tiskPotvrzen());
    EXPECT_FALSE(QFile::exists(saved));
    // Closed any other way the invoice stands confirmed and its pages are archived.
    prev.setTiskPotvrzen(true);
    prev.ukaz(*rep);
    child<QToolButton>(prev, "btExit")->click();
    EXPECT_FALSE(prev.isVisible());
    EXPECT_TRUE(prev.tiskPotvrzen());
    ASSERT_TRUE(QFile::exists(saved));
    const auto back = report::Document::load(saved);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->allText(), prev.document().allText());

    // An existing archive file is replaced only on yes.
    QFile::resize(saved, 3);
    prev.ukaz(*rep);
    boxes.no();
    prev.close();
    EXPECT_EQ(QFileInfo(saved).size(), 3);
    EXPECT_TRUE(boxes.saw(question));
    prev.ukaz(*rep);
    boxes.yes();
    prev.close();
    EXPECT_TRUE(report::Document::load(saved).ok());
}

TEST_F(PreviewFixture, ReportsReachTheWindowThroughTheirPreview)
{
    auto rep = kniha();
    TFUsrPrev prev;
    EXPECT_EQ(FUsrPrev(), &prev);
    rep->preview();
    EXPECT_TRUE(prev.isVisible());
    EXPECT_EQ(prev.document().texts(0).first(), QStringLiteral("HLAVNÍ KNIHA"));
    EXPECT_EQ(prev.findChild<QProgressBar *>(QStringLiteral("pb"))->value(), 100) << "the report is complete";
    // Readable at once: most of the screen, the page as wide as the view.
    const QSize plocha = prev.screen()->availableGeometry().size();
    EXPECT_GE(prev.width(), plocha.width() * 8 / 10);
    EXPECT_GE(prev.height(), plocha.height() * 8 / 10);
    EXPECT_EQ(prev.findChild<report::PageView *>()->zoomMode(), report::PageView::Zoom::FitWidth);
    // Esc closes the settings panel first, then the window.
    child<QToolButton>(prev, "btSetting")->click();
    QTest::keyClick(&prev, Qt::Key_Escape);
    EXPECT_TRUE(prev.isVisible());
    QTest::keyClick(&prev, Qt::Key_Escape);
    EXPECT_FALSE(prev.isVisible());
}

TEST_F(PreviewFixture, CaptionOfAnUntitledReport)
{
    TFUsrPrev prev;
    auto rep = kniha();
    rep->preview();
    EXPECT_EQ(child<QToolButton>(prev, "btExit")->text(), QStringLiteral("Konec"));
    rep->setTitle({});
    rep->preview();
    EXPECT_EQ(prev.windowTitle(), QStringLiteral(" Zorvat   [Nepojmenovaná sestava]"));
}

// F1 pressed in the preview itself opens the preview's own help page.
TEST_F(PreviewFixture, F1OpensThePreviewHelp)
{
    instaluj_napovedu();
    QStringList pages;
    const ui::DialogRunner prevRunner = ui::setDialogRunner([&](QDialog &d) {
        if (auto *help = qobject_cast<TFNapoveda *>(&d))
            pages << QFileInfo(help->zobrazenySoubor()).fileName();
        return int(QDialog::Rejected);
    });
    TFUsrPrev prev;
    auto rep = kniha();
    rep->preview();
    QApplication::setActiveWindow(&prev);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prev));
    QTest::keyClick(prev.findChild<report::PageView *>(), Qt::Key_F1);
    ui::setDialogRunner(prevRunner);
    EXPECT_EQ(pages, QStringList{QStringLiteral("pr_nahled_na_tisk.html")});
}

// Every PDF is a new file named by the report, its months and the time, and the user is told where.
TEST_F(PreviewFixture, PdfIsNamedByReportAndTimeAndNeverReplaced)
{
    auto rep = kniha();
    rep->setPeriod(2024, 2, 2);
    TFUsrPrev prev;
    rep->preview();
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(15, 30, 10)));
    const QString dir = tree.outputs() + QStringLiteral("/");
    const QString names[] = {QStringLiteral("Hlavni_kniha_2024-02_20240301-1530.pdf"),
                             QStringLiteral("Hlavni_kniha_2024-02_20240301-1530_2.pdf")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        child<QToolButton>(prev, "btPdf")->click();
        EXPECT_TRUE(QFile::exists(dir + name));
        EXPECT_EQ(boxes.last(), QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(dir + name));
    }
    EXPECT_GT(QFileInfo(dir + names[0]).size(), 0);
}

// A print asked for when the window is gone (or was never made) fails with a message the form's
// guard shows, instead of showing nothing.
TEST_F(PreviewFixture, PreviewWithoutTheWindowFailsLoudly)
{
    auto rep = kniha();
    {
        TFUsrPrev prev;
        EXPECT_TRUE(report::Report::hasPreview());
    }
    EXPECT_EQ(FUsrPrev(), nullptr);
    EXPECT_FALSE(report::Report::hasPreview());
    EXPECT_THROW(rep->preview(), std::runtime_error);
    EXPECT_FALSE(guarded([&] { rep->preview(); }));
    EXPECT_EQ(boxes.last(), QStringLiteral("Sestavu nelze zobrazit, program nemá otevřené okno náhledu."));
}

TEST_F(PreviewFixture, WidthHintFitsTheDesignAndHidesWhatLiesBeyondThePage)
{
    // Designed for 300 mm paper: on A4 lying on its side everything shrinks by 277/280.
    auto wide = kniha(QStringLiteral("QuickRepWide"));
    wide->setWidthHint(300);
    TFUsrPrev prev;
    prev.ukaz(*wide);
    EXPECT_FALSE(prev.findChild<QCheckBox *>(QStringLiteral("edStretch"))->isVisibleTo(&prev));
    EXPECT_EQ(prev.document().pages[0].size, QSizeF(297, 210));
    EXPECT_NEAR(prev.document().pages[0].items[1].rect.width(), 150 * 277.0 / 280.0, 0.3);

    // Designed for 210 mm but with an item reaching to 230 mm: that item is not printed.
    auto over = kniha(QStringLiteral("QuickRepOver"));
    over->setWidthHint(210);
    over->band(report::BandType::PageHeader)->text(200, 0, 30, 5, QStringLiteral("PŘESAH"));
    prev.ukaz(*over);
    EXPECT_FALSE(prev.document().texts(0).contains(QStringLiteral("PŘESAH")));
    EXPECT_TRUE(prev.document().texts(0).contains(QStringLiteral("HLAVNÍ KNIHA")));
    prev.close();
}
