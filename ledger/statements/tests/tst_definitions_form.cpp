/*
 * Drives the window of statement definitions over a test company the way a user would: choose a
 * line, trigger an action or press Return, then look at the grid, the message boxes and the stored
 * table. The fixture takes over dialogs and boxes, so nothing waits for input; a test sets
 * `editor` before it opens a line and reads the box texts from `zpravy` afterwards. Saved values
 * are read back from the company's ledger database, apart from what the grid shows.
 */
#include "ledger/statements/definitions_form.h"

#include "framework/forms/tkledit.h"
#include "ledger/statements/tests/statement_fixture.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

// Answers the editor with `fn` and every box by OK, keeping their texts.
class OknoDefinic : public statements_test::Firma {
protected:
    // The handlers are in place before the window gets its company and is shown, so a box raised
    // during loading is caught as well. With no `editor` set a dialog returns 0, which is
    // Rejected. The cast takes every dialog for a TForm155, so a test must not open another kind.
    OknoDefinic()
    {
        m_dialogy = ui::setDialogRunner([this](QDialog &d) { return editor ? editor(static_cast<TForm155 &>(d)) : 0; });
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            zpravy << r.text;
            return r.kind == ui::BoxKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
        });
        okno.nastavFirmu(firma);
        okno.show();
        grid = okno.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
    }
    // Both handlers capture this fixture, so the former ones must be back before it is gone.
    ~OknoDefinic() override
    {
        ui::setDialogRunner(m_dialogy);
        ui::setBoxAnswerer(m_boxy);
    }

    // Looks only among the rows now listed, so a line hidden by the statement choice or the check
    // box is reported as a failure. The test then goes on with the current row unchanged.
    void naRadek(const char *sekce, int cislo)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->value(r, QStringLiteral("Sekce")).toString() == QLatin1String(sekce)
                && grid->value(r, QStringLiteral("Radek")).toInt() == cislo) {
                grid->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "no line " << sekce << cislo;
    }
    ui::TableModel *model() { return static_cast<ui::TableModel *>(grid->sourceModel()); }
    QAction *akce(const char *name) { return okno.findChild<QAction *>(QLatin1String(name)); }
    // Opens the database anew on each call, so it sees what was really saved. An unknown line
    // gives a default row, with empty Ucty and Typ.
    RadekDefinice ulozeny(const char *sekce, int cislo)
    {
        db::Database u(firma.ucet());
        for (const RadekDefinice &d : nactiDefinice(u))
            if (d.Sekce == QLatin1String(sekce) && d.Radek == cislo)
                return d;
        return {};
    }

    TForm154 okno;
    ui::DataGrid *grid = nullptr;
    // Runs in place of the user while the editor is open; its return value is the dialog's result.
    std::function<int(TForm155 &)> editor;
    QStringList zpravy;

private:
    ui::DialogRunner m_dialogy;
    ui::BoxAnswerer m_boxy;
};

} // namespace

TEST_F(OknoDefinic, SumRowsDoNotOpenFormulaRowsOpenWithoutCorrections)
{
    int otevreno = 0;
    editor = [&](TForm155 &e) {
        ++otevreno;
        // isHidden tells whether the widget itself was hidden, whether or not the dialog is on
        // screen.
        EXPECT_TRUE(e.findChild<QGroupBox *>(QStringLiteral("pnKorekce"))->isHidden());
        EXPECT_TRUE(e.edKorekce->isHidden());
        return int(QDialog::Rejected);
    };
    naRadek("A", 1); // "AKTIVA CELKEM", a sum row
    EXPECT_FALSE(akce("acUpravit")->isEnabled());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(otevreno, 0);

    okno.findChild<QRadioButton *>(QStringLiteral("rbVykaz"))->setChecked(true);
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_EQ(grid->value(r, QStringLiteral("Sekce")).toString(), QStringLiteral("Z"));
    int formule = -1;
    // The index found in the source model serves as the grid row below, so both must list the rows
    // in the same order.
    for (int r = 0; r < grid->rowCount() && formule < 0; ++r)
        if (model()->value(r, QStringLiteral("Typ")).toString().trimmed() == QLatin1String("R"))
            formule = r;
    ASSERT_GE(formule, 0);
    grid->setCurrentRow(formule);
    ASSERT_TRUE(akce("acUpravit")->isEnabled());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(otevreno, 1);
}

TEST_F(OknoDefinic, EditorDropsOtherKeysAndSavesTheRow)
{
    naRadek("A", 2);
    const RadekDefinice puvodni = ulozeny("A", 2);
    ASSERT_EQ(puvodni.Typ, QStringLiteral("U"));
    editor = [&](TForm155 &e) {
        EXPECT_FALSE(e.findChild<QGroupBox *>(QStringLiteral("pnKorekce"))->isHidden());
        e.edZakladni->clear();
        // The letters and the blank are dropped as they are typed, leaving "501*,-". The two
        // Backspaces then take off the minus and the comma, which also shows that the filter lets
        // editing keys through.
        QTest::keyClicks(e.edZakladni, QStringLiteral("5a0 1*,x-"));
        EXPECT_EQ(e.edZakladni->text(), QStringLiteral("501*,-"));
        QTest::keyClick(e.edZakladni, Qt::Key_Backspace);
        QTest::keyClick(e.edZakladni, Qt::Key_Backspace);
        EXPECT_EQ(e.edZakladni->text(), QStringLiteral("501*"));
        e.edAktualni->setText(QStringLiteral("-1"));
        return int(QDialog::Accepted);
    };
    akce("acUpravit")->trigger();
    EXPECT_EQ(ulozeny("A", 2).Ucty, QStringLiteral("501*"));
    EXPECT_EQ(ulozeny("A", 2).Kor, -1);
    EXPECT_EQ(grid->value(grid->currentRow(), QStringLiteral("Radek")).toInt(), 2); // back on the row

    // The corrected row is now listed alone under the check box.
    okno.findChild<QCheckBox *>(QStringLiteral("chKorigovane"))->setChecked(true);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->displayText(0, 6), QStringLiteral("-1"));

    // One bad number must stop the whole save: "x" is refused with a message, and the valid 999
    // typed beside it is not stored either.
    editor = [&](TForm155 &e) {
        e.edZakladni->setText(QStringLiteral("999"));
        e.edMinule->setText(QStringLiteral("x"));
        return int(QDialog::Accepted);
    };
    akce("acUpravit")->trigger();
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("'x' není platné celé číslo.")});
    EXPECT_EQ(ulozeny("A", 2).Ucty, QStringLiteral("501*"));
}

TEST_F(OknoDefinic, CheckReportsRepeatedItemsOfTheListedStatement)
{
    akce("acKontrola")->trigger();
    EXPECT_EQ(zpravy.join(QLatin1Char('|')).toStdString(), "BEZ CHYBY"); // the delivered model
    naRadek("A", 2);
    const QString prvni = ulozeny("A", 2).Ucty.split(QLatin1Char(',')).first().trimmed();
    editor = [&](TForm155 &e) {
        // The first item now stands in the line three times, and the check reports each repetition
        // after the first, hence two equal lines in one box.
        e.edZakladni->setText(e.edZakladni->text() + QLatin1Char(',') + prvni + QLatin1Char(',') + prvni);
        return int(QDialog::Accepted);
    };
    akce("acUpravit")->trigger();
    zpravy.clear();
    akce("acKontrola")->trigger();
    const QString radek = QStringLiteral("Účet ") + prvni + QStringLiteral(" se vyskytuje na více řádcích.");
    EXPECT_EQ(zpravy.join(QLatin1Char('|')).toStdString(), (radek + QLatin1Char('\n') + radek).toStdString());
}

// Eight cost lines of 1 400 Kč print 1 each while A.V. holds the loss of 11 200 Kč as 11.
TEST_F(OknoDefinic, CheckListsRoundedTotalsApartUntilTheCorrectionIsTyped)
{
    // The rounded costs add up to 8 and the loss rounds to 11, which is the difference of 3
    // expected in the message.
    for (int su : {504, 501, 511, 521, 524, 526, 551, 541})
        zauctuj(2, su, 321, 1400);
    okno.findChild<QRadioButton *>(QStringLiteral("rbVykaz"))->setChecked(true);
    akce("acKontrola")->trigger();
    ASSERT_EQ(zpravy.size(), 1);
    for (const char *t : {"*** Výsledek hospodaření za účetní období (+/-) -8", "A.V. ", "-11: rozdíl 3 (běžné období)",
                          "„Upravit“", "„Korekce zaokrouhlení u sestavy zaokrouhlené na tisíce Kč“"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(zpravy[0].contains(QString::fromUtf8(t))) << zpravy[0].toStdString();
    }
    db::Database u(firma.ucet());
    for (const RadekDefinice &d : nactiDefinice(u))
        EXPECT_EQ(d.Kor, 0) << d.Sekce.toStdString() << d.Radek; // the check corrects nothing

    // A correction of 3 on this line brings the rounded result from -8 to -11, equal to A.V., so
    // the check has nothing left to report.
    naRadek("Z", 5);
    editor = [](TForm155 &e) {
        e.edAktualni->setText(QStringLiteral("3"));
        return int(QDialog::Accepted);
    };
    akce("acUpravit")->trigger();
    zpravy.clear();
    akce("acKontrola")->trigger();
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("BEZ CHYBY")});
}

TEST_F(OknoDefinic, ReloadWithoutTheModelKeepsTheTable)
{
    // The 999 marks the table: had the reload overwritten it, the value would be gone at the end.
    naRadek("A", 2);
    editor = [](TForm155 &e) {
        e.edZakladni->setText(QStringLiteral("999"));
        return int(QDialog::Accepted);
    };
    akce("acUpravit")->trigger();
    const int radku = grid->rowCount();
    // The question is answered Yes, so the reload goes ahead and only then misses the model; the
    // order of the two boxes shows this.
    db::Database(tree.templates()).dropTable(QStringLiteral("VykazyH_2016"));
    zpravy.clear();
    akce("acNahraniVzoru")->trigger();
    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_EQ(zpravy[0], QStringLiteral("Původní struktura bude přepsána. Pokračovat?"));
    EXPECT_EQ(zpravy[1], QStringLiteral("Vzorová struktura výkazů nebyla nalezena, původní struktura zůstává."));
    EXPECT_EQ(grid->rowCount(), radku);
    EXPECT_EQ(ulozeny("A", 2).Ucty, QStringLiteral("999"));
}
