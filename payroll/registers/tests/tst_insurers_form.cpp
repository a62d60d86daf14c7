/*
 * Drives the register of health insurers and pension funds, from the list window through its
 * editor down to the table Zdr_poj. Both kinds share the table and are told apart by their number:
 * 0 to 50 is an insurer, 51 to 99 a fund. A test sets a runner that fills in the editor and
 * returns its answer, triggers an action of the list, and then compares the stored rows with what
 * the grid shows. Deleting asks through a message box, whose answer is set beforehand.
 */
#include "payroll/registers/insurers_form.h"

#include "framework/forms/tag.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace payroll;

class Pojistovny : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    void SetUp() override { firma.tree().startAs(QStringLiteral("Wagix8")); }
    void TearDown() override { ui::setDialogRunner(predchozi); }
    void dialogy(std::function<int(QDialog &)> runner) { predchozi = ui::setDialogRunner(std::move(runner)); }
    // Ordered by key, so back() is the row added last; the grid is ordered by number and may show
    // the same row elsewhere.
    std::vector<db::Record> radky() { return mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj ORDER BY Pocitadlo")); }
    QString bunka(TForm26 &o, int radek, int sloupec)
    {
        // Reads the displayed text from the grid's model, so rows follow the grid's order and not
        // that of radky().
        return o.DBGrid1->model()->index(radek, sloupec).data().toString();
    }
};

TEST_F(Pojistovny, ANewRowFollowsTheTypeRuleAndStoresBlankSymbolsAsZero)
{
    TForm26 okno;
    okno.otevri(firma.mzdy());
    EXPECT_EQ(framework::helpFile(&okno), QStringLiteral("mz_fondy"));
    ASSERT_EQ(okno.DBGrid1->model()->rowCount(), 4);
    EXPECT_EQ(bunka(okno, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(bunka(okno, 0, 1), QStringLiteral("111"));
    EXPECT_EQ(bunka(okno, 3, 0), QStringLiteral("60"));
    QStringList videno;
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<Tfmz003 *>(&d);
        EXPECT_EQ(framework::helpFile(e), QStringLiteral("mz_fondy"));
        EXPECT_TRUE(e->scTyp->isEnabled());
        // Notes the type together with the number, to show that switching the type also proposes
        // the lowest number of its range.
        const auto stav = [&] { videno << e->scTyp->currentText() + QLatin1Char(' ') + e->scCislo->text(); };
        stav();
        EXPECT_EQ(e->lbPoznamka->text(), QStringLiteral("Číslo zdravotní pojišťovny musí být v intervalu 0 až 50."));
        // Switching to a fund moves the number from 0 to 51 and the hint to the range 51 to 99;
        // switching back returns it to 0.
        e->scTyp->setCurrentIndex(1);
        stav();
        EXPECT_EQ(e->lbPoznamka->text(), QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99."));
        e->scTyp->setCurrentIndex(0);
        stav();
        e->scCislo->setText(QStringLiteral("5"));
        // The quotes, the bracket and the comment dashes have to reach the table as plain text;
        // the stored name is compared with the same literal below.
        e->scNazev->setText(QStringLiteral("Zdraví \"Plus\" O'Neil'); --"));
        e->scUcet->setText(QStringLiteral("123-456789/0100"));
        e->scKodZp->setText(QStringLiteral("213"));
        return int(QDialog::Accepted);
    });
    okno.acPridat->trigger();
    EXPECT_EQ(videno, (QStringList{QStringLiteral("Zdravotní pojišťovna 0"), QStringLiteral("Penzijní fond 51"),
                                   QStringLiteral("Zdravotní pojišťovna 0")}));
    ASSERT_EQ(radky().size(), 5u);
    const db::Record r = radky().back();
    EXPECT_EQ(r.value(QStringLiteral("Cislo")).toInt(), 5);
    EXPECT_EQ(r.value(QStringLiteral("Nazev")).toString(), QStringLiteral("Zdraví \"Plus\" O'Neil'); --"));
    // The bank code and the constant symbol were left blank. The null check is needed beside the
    // value, because toInt() gives 0 for a null as well.
    EXPECT_EQ(r.value(QStringLiteral("Kod_banky")).toInt(), 0);
    EXPECT_FALSE(r.value(QStringLiteral("Kod_banky")).isNull());
    EXPECT_EQ(r.value(QStringLiteral("Konstantni")).toInt(), 0);
    // Number 5 sorts right after 1, so the new row is expected at index 1 although it was added
    // last.
    EXPECT_FALSE(r.value(QStringLiteral("Konstantni")).isNull());
    // Ordered by number, the grid stands on the new row.
    EXPECT_EQ(okno.DBGrid1->currentRow(), 1);
    EXPECT_EQ(bunka(okno, 1, 4), QStringLiteral("0"));

    // Edited again: an insurer with its type fixed, the bank code shown as 0.
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<Tfmz003 *>(&d);
        // The type can be chosen for a new row but is fixed when an existing one is edited.
        EXPECT_FALSE(e->scTyp->isEnabled());
        EXPECT_EQ(e->scTyp->currentText(), QStringLiteral("Zdravotní pojišťovna"));
        EXPECT_EQ(e->scKodBanky->text(), QStringLiteral("0"));
        EXPECT_EQ(e->scKonstantni->text(), QStringLiteral("0"));
        e->scKodBanky->setText(QStringLiteral("0800"));
        return int(QDialog::Accepted);
    });
    okno.acUpravit->trigger();
    // The code is kept as a number, so the leading zero of 0800 is not stored.
    EXPECT_EQ(radky().back().value(QStringLiteral("Kod_banky")).toInt(), 800);
    EXPECT_EQ(radky().back().value(QStringLiteral("Nazev")).toString(), r.value(QStringLiteral("Nazev")).toString());
    // Neither the adding nor the edit may have raised a message.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Pojistovny, AFundIsEditedAsAFundAndANumberOutOfRangeIsReported)
{
    mzdy.exec(QStringLiteral("DELETE FROM Zdr_poj WHERE Cislo = 60"));
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev, Kod_banky) VALUES (51, 'Fond', 100)"));
    TForm26 okno;
    okno.otevri(firma.mzdy());
    // With 60 gone and 51 added there are again four rows, and 51, the highest number, stands in
    // the last one, index 3.
    okno.DBGrid1->setCurrentRow(3);
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<Tfmz003 *>(&d);
        EXPECT_EQ(e->scCislo->text(), QStringLiteral("51"));
        // The row stores no type for the editor to read here: 51 is just past the insurers' range,
        // so it opens as a fund.
        EXPECT_EQ(e->scTyp->currentText(), QStringLiteral("Penzijní fond"));
        EXPECT_FALSE(e->scTyp->isEnabled());
        return int(QDialog::Rejected);
    });
    okno.acUpravit->trigger();

    // A fund's number typed as an insurer's: the message, the focus back on the number.
    Tfmz003 *e = okno.editor();
    // Loads the editor directly as a new record; number 0 makes it an insurer, for which 60 is out
    // of range.
    e->load({QStringLiteral("0"), {}, {}, {}, {}, {}, {}, {}}, true);
    e->show();
    // Keyboard focus belongs to the active window, so without this the focus checks below would
    // have nothing to go by.
    QApplication::setActiveWindow(e);
    e->scCislo->setFocus();
    QApplication::processEvents();
    e->scCislo->setText(QStringLiteral("60"));
    e->scNazev->setFocus(Qt::TabFocusReason);
    // Leaving the field triggers the check. Pending events are run first, so that the message and
    // the return of the focus have happened before they are tested.
    QApplication::processEvents();
    EXPECT_EQ(boxes.last(), QStringLiteral("Číslo není v platném rozsahu."));
    EXPECT_EQ(QApplication::focusWidget(), e->scCislo);
    // In range nothing is said.
    boxes.clear();
    // 50 is the upper bound for an insurer and still belongs to the range, so the focus may move
    // on.
    e->scCislo->setText(QStringLiteral("50"));
    e->scNazev->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), e->scNazev);
    e->hide();
}

TEST_F(Pojistovny, DeleteAskedAndAnsweredNoKeepsTheRow)
{
    TForm26 okno;
    okno.otevri(firma.mzdy());
    // The answer has to be set before the action, since the question is asked while trigger()
    // runs.
    boxes.no();
    okno.acSmazat->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(radky().size(), 4u);
    boxes.yes();
    okno.acSmazat->trigger();
    EXPECT_EQ(radky().size(), 3u);
    EXPECT_EQ(okno.DBGrid1->model()->rowCount(), 3);
}

TEST_F(Pojistovny, AnUpdateOfARowDeletedMeanwhileChangesNothing)
{
    // No row has the key 999. The save reports this as an error and must not fall back to adding a
    // row, so the count stays at 4.
    const io::Result<qint64> r = uloz_pojistovnu(mzdy, 999, {QStringLiteral("3"), QStringLiteral("X"), {}, {}, {}, {}, {}, {}});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
    EXPECT_EQ(radky().size(), 4u);
}

// Each number field of the register typed with its largest lawful value keeps every digit; the
// symbols take digits only.
TEST_F(Pojistovny, EveryNumberFieldKeepsItsLargestLawfulValue)
{
    // One line per field: the widget's object name, the keys typed, the text expected in the field
    // and in the table, and the column.
    struct Pole {
        const char *jmeno, *zapsano, *ulozeno, *sloupec;
    } const pole[] = {
        {"scCislo", "50", "50", "Cislo"},
        {"scUcet", "999999-9999999999", "999999-9999999999", "Ucet"},
        {"scKodBanky", "9999", "9999", "Kod_banky"},
        {"scVariabilni", "9999999999X9", "9999999999", "Variabilni"},
        {"scKonstantni", "9999", "9999", "Konstantni"},
        {"scSpecificky", "99999x999999", "9999999999", "Specificky"},
    };
    // Frees number 50, which this test is about to use.
    mzdy.exec(QStringLiteral("DELETE FROM Zdr_poj WHERE Cislo = 50"));
    TForm26 okno;
    okno.otevri(firma.mzdy());
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<Tfmz003 *>(&d);
        e->scNazev->setText(QStringLiteral("Největší"));
        for (const Pole &p : pole) {
            // Looked up by object name, so a renamed widget has to be renamed in the table above
            // too.
            auto *edit = e->findChild<framework::TklEdit *>(QLatin1String(p.jmeno));
            edit->clear();
            // Typed key by key, so each character meets the field's own filtering. In 99999x999999
            // the x is dropped and the eleventh digit no longer fits, which leaves ten nines.
            QTest::keyClicks(edit, QLatin1String(p.zapsano));
            EXPECT_EQ(edit->text(), QLatin1String(p.ulozeno)) << p.jmeno;
        }
        return int(QDialog::Accepted);
    });
    okno.acPridat->trigger();
    const std::vector<db::Record> r =
        mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj WHERE Nazev = :n"), {{QStringLiteral("n"), QStringLiteral("Největší")}});
    ASSERT_EQ(r.size(), 1u) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // Compared as text: 9999999999 is beyond a 32-bit integer, whose largest value is 2147483647,
    // so a narrower column or conversion would show here.
    for (const Pole &p : pole)
        EXPECT_EQ(r[0].value(QLatin1String(p.sloupec)).toString(), QLatin1String(p.ulozeno)) << p.sloupec;
}

} // namespace
