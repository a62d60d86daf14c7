/*
 * Tests ZobrazSablonu, which finds a report template by name and, depending on the Ctrl probe,
 * shows it in the shared preview or opens it in the editor. The fixture supplies the template
 * file, a dataset of two rows and one variable, while boxes collects the messages shown to the
 * user. The probe and the dialog runner are global, so tests set what they need and the fixture's
 * destructor empties both.
 */
#include "framework/preview/template_reports.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/report/templateeditor.h"
#include "platform/ui/modal.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// The header prints once and the detail once per row of Strediska, so two rows give three texts on
// the page. The names in brackets must match those passed to setVariable and setDataSet.
const char *kTemplate = R"(<report title="Střediska">
  <pageheader height="10"><text left="0" top="0" width="100" height="5">Rok: [roro]</text></pageheader>
  <detail dataset="Strediska" height="5"><text left="0" top="0" width="100" height="5">[Strediska.Nazev]</text></detail>
</report>
)";

struct SablonaFixture : ::testing::Test {
    SablonaFixture()
    {
        tree.startAs(QStringLiteral("Ucet"));
        QFile f(tree.templates() + QStringLiteral("/uc_strediska.fr3"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
        f.close();
        report::ListSource src({QStringLiteral("Nazev")});
        src.add({QStringLiteral("Správa")}).add({QStringLiteral("Dílna")});
        rep.setDataSet(QStringLiteral("Strediska"), src);
        rep.setVariable(QStringLiteral("roro"), 2024);
    }
    ~SablonaFixture() override
    {
        ui::setDialogRunner({});
        setCtrlProbe({});
    }
    zt::CompanyTree tree;
    zt::Boxes boxes;
    report::TemplateReport rep;
};

} // namespace

TEST_F(SablonaFixture, PreviewsTheTemplateInTheSharedPreview)
{
    setCtrlProbe([] { return false; });
    // Creating the window is enough to make it the shared preview; ZobrazSablonu is not handed it.
    TFUsrPrev prev;
    // The file is uc_strediska.fr3, so this upper-case name checks that lookup ignores case.
    EXPECT_TRUE(ZobrazSablonu(rep, QStringLiteral("UC_STREDISKA")));
    EXPECT_TRUE(prev.isVisible());
    EXPECT_EQ(prev.windowTitle(), QStringLiteral(" Zorvat   [Střediska]"));
    EXPECT_EQ(prev.findChild<QToolButton *>(QStringLiteral("btExit"))->text(), QStringLiteral("Zpět"));
    EXPECT_EQ(prev.document().texts(0),
              QStringList({QStringLiteral("Rok: 2024"), QStringLiteral("Správa"), QStringLiteral("Dílna")}));
    EXPECT_TRUE(prev.findChild<QToolButton *>(QStringLiteral("btPrint"))->isEnabled());
    EXPECT_FALSE(prev.findChild<QToolButton *>(QStringLiteral("btSetting"))->isEnabled())
        << "laid-out pages are not laid out again";
    // The PDF name contains the time, so the clock is fixed: 1 March 2024 at 8:00 becomes
    // 20240301-0800.
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    prev.findChild<QToolButton *>(QStringLiteral("btPdf"))->click();
    io::Clock::reset();
    EXPECT_TRUE(QFile::exists(globals().DirVystupy + QStringLiteral("/Strediska_20240301-0800.pdf")))
        << boxes.last().toStdString();
}

TEST_F(SablonaFixture, WithoutAPreviewWindowTheUserIsTold)
{
    setCtrlProbe([] { return false; });
    // A window left alive by another test would be used here and no message would appear.
    ASSERT_EQ(FUsrPrev(), nullptr);
    EXPECT_FALSE(ZobrazSablonu(rep, QStringLiteral("uc_strediska")));
    EXPECT_EQ(boxes.texts(), QStringList{report::Report::noPreviewText()});
}

TEST_F(SablonaFixture, CtrlOpensTheEditorWhichSavesBack)
{
    setCtrlProbe([] { return true; });
    QStringList live;
    ui::setDialogRunner([&](QDialog &d) {
        auto *e = qobject_cast<report::TemplateEditor *>(&d);
        EXPECT_NE(e, nullptr);
        // A dialog of another type is already recorded as a failure; returning here avoids using a
        // null pointer.
        if (!e)
            return 0;
        QString text = e->editor()->toPlainText();
        // Only the label changes and [roro] stays, so the live page shows 2024 while the saved
        // file keeps the placeholder.
        text.replace(QStringLiteral("Rok: [roro]"), QStringLiteral("Účetní rok [roro]"));
        e->editor()->setPlainText(text);
        // The page is laid out again from the edited text, so live has to be read after this.
        e->refresh();
        live = e->document().texts(0);
        e->findChild<QPushButton *>(QStringLiteral("btUlozit"))->click();
        return 0;
    });
    EXPECT_TRUE(ZobrazSablonu(rep, QStringLiteral("uc_strediska")));
    EXPECT_EQ(live.value(0), QStringLiteral("Účetní rok 2024"));
    EXPECT_TRUE(QString::fromUtf8(zt::readFile(tree.templates() + QStringLiteral("/uc_strediska.fr3")))
                    .contains(QStringLiteral("Účetní rok [roro]")));
}

TEST_F(SablonaFixture, MissingOrOutsideTemplatesAreReported)
{
    setCtrlProbe([] { return false; });
    // Any dialog that opens fails the test, since these names must end in a message alone.
    ui::setDialogRunner([](QDialog &) {
        ADD_FAILURE() << "no preview expected";
        return 0;
    });
    struct Case {
        QString name, message;
    };
    // The second name points outside the templates directory and gets the same message as a
    // template that does not exist.
    const std::vector<Case> cases{
        {QStringLiteral("uc_neni"), QStringLiteral("Šablona sestavy uc_neni nebyla nalezena.")},
        {QStringLiteral("../Zorvat"), QStringLiteral("Šablona sestavy ../Zorvat nebyla nalezena.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Drops the previous case's message, as texts() is compared with exactly one entry.
        boxes.clear();
        EXPECT_FALSE(ZobrazSablonu(rep, c.name));
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
    }
}
