/*
 * Drives the browser dialog through its widgets, found by object name, over a company whose chart
 * of accounts was set up first. The fixture stores the data and the password before showing the
 * form, then picks company, folder and table, so each test starts with Osnova open. The tests type
 * statements, tick the editing box and change a cell. They read the outcome from the label, the
 * grid, the collected message boxes and separate database connections.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "service/charts/model_charts.h"
#include "service/ledgerfiles/chart_setup.h"
#include "service/tablebrowser/table_browser.h"
#include "service/tablebrowser/table_browser_form.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

class Prohlizec : public ::testing::Test {
protected:
    // The order matters: the templates are filled before the ledger's chart is created from them,
    // and the data exists before the form is shown. The three selections go from company to folder
    // to table, since each list must already hold the item picked in it.
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Firma"));
        db::Database sablony(tree.templates());
        service::zalozVzoroveOsnovy(sablony);
        db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
        ASSERT_TRUE(service::zalozUctovyRozvrh(ucet, tree.templates(), service::DruhOsnovy::Hospodarska,
                                               {1, -1, -1, -1, -1, -1}));
        service::ulozHeslo(service::souborHesla(framework::DirAplikace()), QStringLiteral("servis"));
        form.show();
        vyber(QStringLiteral("scFirmy"), QStringLiteral("FIRMA24"));
        vyber(QStringLiteral("scModuly"), QStringLiteral("UCET"));
        vyber(QStringLiteral("scTabulky"), QStringLiteral("Osnova"));
    }
    // A failed assertion here leaves just this helper, not SetUp, so later selections still run
    // and may fail in turn.
    void vyber(const QString &seznam, const QString &text)
    {
        auto *l = form.findChild<QListWidget *>(seznam);
        const auto polozky = l->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(polozky.size(), 1) << qPrintable(text);
        l->setCurrentItem(polozky.first());
    }
    // The text goes in untouched, so a leading blank reaches the form. A disabled action would
    // ignore the trigger.
    void spust(const QString &sql)
    {
        form.findChild<QPlainTextEdit *>(QStringLiteral("scSQL"))->setPlainText(sql);
        form.findChild<QAction *>(QStringLiteral("acRun"))->trigger();
    }
    // Ticks "Možnost úprav" answering the password box.
    void odemkni(const QString &heslo)
    {
        // The replacement runner fills in the password and reports acceptance without showing the
        // box, which would otherwise wait for a person. click() works synchronously, so the
        // previous runner can be put back right after it.
        const ui::DialogRunner predtim = ui::setDialogRunner([&](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("edHeslo"))->setText(heslo);
            return int(QDialog::Accepted);
        });
        form.findChild<QCheckBox *>(QStringLiteral("scUpravy"))->click();
        ui::setDialogRunner(predtim);
    }
    QString pocet() const { return form.findChild<QLabel *>(QStringLiteral("lbPocet"))->text(); }
    ui::DataGrid *grid() const { return form.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1")); }
    // Counts through a connection of its own, so it sees what the form really committed and not
    // what its grid displays.
    qint64 zmenenych()
    {
        return db::Database(tree.agenda(QStringLiteral("Ucet"))).scalar(QStringLiteral("SELECT count(*) FROM Osnova WHERE Nazev = 'x'")).toLongLong();
    }

    // Declared before the form so that it is destroyed after it: whatever the form still holds
    // open is released while the tree exists.
    zt::CompanyTree tree;
    service::TForm168 form;
};

TEST_F(Prohlizec, ChartOfAccountsWithCountAndStructure)
{
    // Selecting the table in SetUp was enough to generate and run this statement; nothing was
    // typed.
    EXPECT_EQ(form.findChild<QPlainTextEdit *>(QStringLiteral("scSQL"))->toPlainText(), QStringLiteral("SELECT * FROM \"Osnova\""));
    EXPECT_EQ(pocet(), QStringLiteral("Záznamů: 260"));
    EXPECT_EQ(form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("ZORVAT 7 (UCET) - OSNOVA.DB"));
    EXPECT_GT(grid()->rowCount(), 0);
    EXPECT_EQ(grid()->value(0, QStringLiteral("Su")).toInt(), 10);

    // Collects messages from here on, so the final check covers the two statements below.
    zt::Boxes boxes;
    spust(QStringLiteral("select count(*) from osnova"));
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), QStringLiteral("260"));
    // Blanks before the first word: a command, after which the grid shows no rows.
    spust(QStringLiteral(" select 1"));
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Prohlizec, ChangesOnlyWhenUnlockedAndNeverPastTheLayer)
{
    zt::Boxes boxes;
    // While editing is locked, a changing statement must be refused before it touches a row, hence
    // the count of zero afterwards.
    spust(QStringLiteral("update osnova set Nazev = 'x'"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Příkaz mění data: nejdříve povolte Možnost úprav."));
    EXPECT_EQ(zmenenych(), 0);

    // Differs from the stored password in its first letter's case. The refused tick must not stay
    // in the box.
    odemkni(QStringLiteral("Servis"));
    EXPECT_FALSE(form.findChild<QCheckBox *>(QStringLiteral("scUpravy"))->isChecked());
    odemkni(QStringLiteral("servis"));
    EXPECT_TRUE(form.findChild<QCheckBox *>(QStringLiteral("scUpravy"))->isChecked());

    // The refusal of the locked update is still in the list and would spoil the check for silence.
    boxes.clear();
    spust(QStringLiteral("update osnova set Nazev = 'x' where Su < 100"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('|')));
    EXPECT_GT(zmenenych(), 0);
    EXPECT_EQ(grid()->rowCount(), 0);

    // The password allows changes to data, not to the structure: this refusal comes from the
    // database layer and holds in the unlocked state too.
    spust(QStringLiteral("DROP TABLE osnova"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Tento příkaz nelze v prohlížeči tabulek provést."));
    EXPECT_TRUE(db::Database(tree.agenda(QStringLiteral("Ucet"))).tableExists(QStringLiteral("Osnova")));
}

TEST_F(Prohlizec, PostingAnEditedRowUpdatesTheCount)
{
    odemkni(QStringLiteral("servis"));
    // Run again after the unlock so that the grid shows a whole table whose cells accept changes.
    spust(QStringLiteral("SELECT * FROM \"Osnova\""));
    // Overwrites the count so that finding 260 later proves the edit refreshed the label. The
    // number itself does not change, because a row is edited and none is added.
    form.findChild<QLabel *>(QStringLiteral("lbPocet"))->setText(QStringLiteral("?"));
    const int sloupec = grid()->fieldColumn(QStringLiteral("Nazev"));
    ASSERT_GE(sloupec, 0);
    QAbstractItemModel *model = grid()->model();
    // The new value must be in the database as soon as setData returns; the query below reads it
    // on another connection. Row 0 is account 10, as the first test shows.
    EXPECT_TRUE(model->setData(model->index(0, sloupec), QStringLiteral("Nehmotný majetek")));
    EXPECT_EQ(pocet(), QStringLiteral("Záznamů: 260"));
    EXPECT_EQ(db::Database(tree.agenda(QStringLiteral("Ucet")))
                  .scalar(QStringLiteral("SELECT Nazev FROM Osnova WHERE Su = 10")).toString(),
              QStringLiteral("Nehmotný majetek"));
    // Unticking needs no password and leaves the grid read-only.
    form.findChild<QCheckBox *>(QStringLiteral("scUpravy"))->click();
    // The model is asked for again, since the pointer taken before the unticking may belong to a
    // replaced model.
    EXPECT_FALSE(grid()->model()->flags(grid()->model()->index(0, sloupec)) & Qt::ItemIsEditable);
}

} // namespace
