/*
 * Tests the window that lists the forms of one group from Skupiny.ini and docks the chosen one.
 * The fixture writes that file and registers plain widgets as print forms, then open() swaps the
 * modal run for a runner that records the window's state in a Visit. The chosen line is kept in
 * the global skupiny_index, so one open() affects the next and the fixture has to reset it.
 */
#include "framework/preview/report_groups_window.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/testing/fixture.h"
#include "platform/ui/modal.h"

#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// Drives the group window instead of a modal run: looks, picks a line, closes.
struct Visit {
    // Stays -1 if the runner is never called; an empty list also reports -1 as its current row.
    int selected = -1;
    QStringList lines;
    QString caption;
    QString docked;
};

struct SkupinyFixture : ::testing::Test {
    SkupinyFixture()
    {
        tree.startAs(QStringLiteral("Ucet"));
        QFile f(tree.templates() + QStringLiteral("/Skupiny.ini"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Each key is the object name of a form and each value its line in the list. Neither key
        // under chybi is ever registered, and the second has an empty caption.
        f.write("[tri]\nForm26=Hlavní kniha\nForm189=Pokladní kniha\nForm130=Obratová předvaha\n"
                "[dve]\nForm26=Hlavní kniha\nForm189=Pokladní kniha\n"
                "[chybi]\nFormNeni=Neexistující sestava\nForm999=\n");
        // Closing flushes the text to disk before the window reads it.
        f.close();
        for (const char *name : {"Form26", "Form189", "Form130"}) {
            auto *w = new QWidget;
            w->setObjectName(QLatin1String(name));
            forms.emplace_back(w);
            registerPrintForm(w);
        }
        skupiny_index = 0;
    }
    // The runner is global and outlives the fixture, so it is emptied for the tests that follow.
    ~SkupinyFixture() override { ui::setDialogRunner({}); }

    Visit open(const QString &group, int choose = -1)
    {
        Visit v;
        ui::setDialogRunner([&](QDialog &d) {
            auto *list = d.findChild<QListWidget *>(QStringLiteral("ListBox1"));
            // Read before choose moves the row, so this is the line the window selected by itself.
            v.selected = list->currentRow();
            v.caption = d.windowTitle();
            for (int i = 0; i < list->count(); ++i)
                v.lines << list->item(i)->text();
            if (choose >= 0)
                list->setCurrentRow(choose);
            // Read after the row change, so it names the form docked for the final choice.
            if (QWidget *f = static_cast<TFSkupiny &>(d).docked())
                v.docked = f->objectName();
            d.reject();
            return 0;
        });
        window.skupiny(group, QStringLiteral("Tiskové sestavy"));
        return v;
    }

    zt::CompanyTree tree;
    std::vector<std::unique_ptr<QWidget>> forms;
    TFSkupiny window;
};

} // namespace

TEST_F(SkupinyFixture, ListsTheGroupAndDocksTheChosenForm)
{
    const Visit v = open(QStringLiteral("tri"), 1);
    EXPECT_EQ(v.caption, QStringLiteral("Tiskové sestavy"));
    EXPECT_EQ(v.lines, QStringList({QStringLiteral("Hlavní kniha"), QStringLiteral("Pokladní kniha"),
                                    QStringLiteral("Obratová předvaha")}));
    EXPECT_EQ(v.selected, 0);
    EXPECT_EQ(v.docked, QStringLiteral("Form189"));
    EXPECT_EQ(forms[1]->parentWidget()->objectName(), QStringLiteral("Panel2"));
}

TEST_F(SkupinyFixture, SharedLookOnCreation)
{
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_EQ(barvaPozadi(&window), barvy::zaklad);
}

TEST_F(SkupinyFixture, LastChoiceCarriesOverWhenTheGroupIsLongEnough)
{
    open(QStringLiteral("tri"), 2);
    EXPECT_EQ(skupiny_index, 2);
    const Visit three = open(QStringLiteral("tri"));
    EXPECT_EQ(three.selected, 2);
    EXPECT_EQ(three.docked, QStringLiteral("Form130"));
    const Visit two = open(QStringLiteral("dve"));
    // Index 2 lies past the two lines of dve, whose rows are 0 and 1, so the selection falls back
    // to the first line.
    EXPECT_EQ(two.selected, 0);
    EXPECT_EQ(two.docked, QStringLiteral("Form26"));
}

TEST_F(SkupinyFixture, UnknownFormsAndMissingGroupsDockNothing)
{
    // Row 1 is Form999: an empty caption still takes up a line, but there is no form to dock.
    const Visit missing = open(QStringLiteral("chybi"), 1);
    EXPECT_EQ(missing.lines, QStringList({QStringLiteral("Neexistující sestava"), QString()}));
    EXPECT_TRUE(missing.docked.isEmpty());
    const Visit none = open(QStringLiteral("neni_v_souboru"));
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_TRUE(none.docked.isEmpty());
    QFile::remove(tree.templates() + QStringLiteral("/Skupiny.ini"));
    EXPECT_TRUE(open(QStringLiteral("tri")).lines.isEmpty());
}
