/*
 * Drives the register list forms, the performance picker and the print builders through real
 * widgets on the fixture's company, then checks grids, dialog fields and stored rows. A dialog
 * that an action opens is handed to a runner installed by `Dialogy`, which fills fields by object
 * name and returns the dialog's result, so the runner has to be in place before the action is
 * executed. `ulozit` nests a second runner for the validation window that opens while the first
 * dialog is still being handled. Prints are checked as text, two of them by way of a PDF and the
 * external `pdftotext`.
 */
#include "common/registers/chart_of_accounts_form.h"
#include "common/registers/machine_detail_form.h"
#include "common/registers/machines_form.h"
#include "common/registers/performance_picker.h"
#include "common/registers/performances_form.h"
#include "common/registers/register_prints.h"
#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "platform/report/render.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "registersfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

namespace {

// Holds the global dialog runner for one scope and puts the previous one back at its end. Scopes
// unwind in reverse order, so a nested guard restores the outer lambda, not the default runner.
// The lambdas capture locals by reference, so those locals must be declared before the guard.
struct Dialogy {
    explicit Dialogy(std::function<int(QDialog &)> f) { m_old = ui::setDialogRunner(std::move(f)); }
    ~Dialogy() { ui::setDialogRunner(m_old); }
    ui::DialogRunner m_old;
};

// Finds the field by object name. ASSERT_NE needs a void function and returns only from this
// helper, so after a wrong name the calling test goes on with the field unfilled.
void napis(QDialog &d, const char *pole, const QString &text)
{
    auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(pole));
    ASSERT_NE(e, nullptr) << pole;
    e->setText(text);
}

// "Uložit" runs the dialog's checks; the validation window, when it opens, is answered by `pokracovat`.
int ulozit(QDialog &d, bool pokracovat, QStringList *videno = nullptr)
{
    // Replaces the outer runner only until this function returns. When the checks find nothing to
    // report, no validation window opens, the lambda is not called and `videno` gets no entry.
    Dialogy validace([&](QDialog &v) {
        if (videno)
            for (auto *b : v.findChildren<QPushButton *>(QStringLiteral("btnPokracovat")))
                *videno << (b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        // `accept()` and `reject()` only set the result here, which is then returned as a modal
        // loop would return it.
        pokracovat ? v.accept() : v.reject();
        return v.result();
    });
    // `click()` runs the connected slot before it returns, so the save has finished when the
    // result is read. A dialog that refused to save still has its initial result 0, which equals
    // `QDialog::Rejected`.
    d.findChild<QPushButton *>(QStringLiteral("btUlozit"))->click();
    return d.result();
}

// Writes the document to a temporary PDF and reads its text back from the standard output of
// `pdftotext`. The `-layout` switch keeps the cells of one printed row on one text line, which the
// search for a row depends on.
QString pdfText(const report::Document &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
    EXPECT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Formulare : public RegistersTest {
protected:
    void SetUp() override
    {
        RegistersTest::SetUp();
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
    }
    framework::Firma firma;
    static QAction *akce(QWidget &w, const char *name) { return w.findChild<QAction *>(QString::fromLatin1(name)); }
    // Waits until the window is really exposed before the test works with it. A timeout records a
    // failure, but ASSERT leaves only this helper and the test itself continues.
    static void ukaz(QWidget &w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// The gap between 2 and 7 matters: the new record is offered 8, one above the highest number, and
// not the free 3.
TEST_F(Formulare, AddingMovesToTheNewRecordAndDeletingShowsTheNeighbour)
{
    for (int v : {1, 2, 7})
        vykon(v, QStringLiteral("Výkon %1").arg(v));
    TfrmVykony f;
    f.otevri(firma);
    ukaz(f);
    EXPECT_EQ(f.grid()->rowCount(), 3);
    f.grid()->setCurrentRow(0);

    {
        Dialogy d([&](QDialog &dlg) {
            EXPECT_EQ(dlg.findChild<QLineEdit *>(QStringLiteral("scVykon"))->text(), QStringLiteral("8"));
            napis(dlg, "scNazev", QStringLiteral("Setí"));
            // The slots are entered as 7 and 3, and the grid later shows 3 in St1, because saving
            // sorts them.
            napis(dlg, "scSt1", QStringLiteral("7"));
            napis(dlg, "scSt2", QStringLiteral("3"));
            return ulozit(dlg, true);
        });
        f.acPridatExecute();
    }
    ASSERT_EQ(f.grid()->rowCount(), 4);
    // Row 0 was current before the dialog, so row 3 shows that the form moved to the added record.
    EXPECT_EQ(f.grid()->currentRow(), 3);
    EXPECT_EQ(f.grid()->value(3, QStringLiteral("Text")).toString(), QStringLiteral("Setí"));
    EXPECT_EQ(f.grid()->value(3, QStringLiteral("St1")).toInt(), 3);

    zt::Boxes boxes;
    // The answer is prepared first, because the question is asked and answered inside
    // `acSmazatExecute`.
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(boxes.shown().back().caption, QStringLiteral("Potvrzení"));
    ASSERT_EQ(f.grid()->rowCount(), 3);
    // Record 8 was the last row and has no successor, so the selection falls back to 7.
    EXPECT_EQ(f.grid()->value(f.grid()->currentRow(), QStringLiteral("Vykon")).toInt(), 7) << "the one before the last";

    boxes.no();
    f.acSmazatExecute();
    EXPECT_EQ(f.grid()->rowCount(), 3) << "No keeps the record";

    // Deleting 1 in the first row leaves 2 and 7, and the successor 2 becomes current.
    f.grid()->setCurrentRow(0);
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(f.grid()->value(f.grid()->currentRow(), QStringLiteral("Vykon")).toInt(), 2) << "the next one";
    // Removes the remaining 2 and 7. With no record left, editing, deleting and printing are
    // disabled, while adding has to stay possible.
    for (int i = 0; i < 2; ++i) {
        boxes.yes();
        f.acSmazatExecute();
    }
    EXPECT_EQ(f.grid()->rowCount(), 0);
    for (const char *a : {"acUpravit", "acSmazat", "acTisk"}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(akce(f, a)->isEnabled());
    }
    EXPECT_TRUE(akce(f, "acPridat")->isEnabled());
}

// Both refusal and success happen in one open dialog: 311005 collides with the existing 311/5,
// then the same dialog is corrected to 311123 and saved.
TEST_F(Formulare, ChartDialogStoresSuauAndRefusesADuplicate)
{
    ucetOsnovy(311, 5, QStringLiteral("Odběratelé"));
    TfrmUctovaOsnova f;
    f.otevri(firma);
    ukaz(f);
    {
        // Only looks at the edited account and cancels. The analytic part 5 is shown padded to
        // three digits, giving 311005.
        Dialogy d([&](QDialog &dlg) {
            EXPECT_EQ(dlg.findChild<QLineEdit *>(QStringLiteral("scSuau"))->text(), QStringLiteral("311005"));
            return int(QDialog::Rejected);
        });
        f.acUpravitExecute();
    }
    QStringList tlacitko;
    {
        Dialogy d([&](QDialog &dlg) {
            napis(dlg, "scSuau", QStringLiteral("311005"));
            napis(dlg, "scNazev", QStringLiteral("Odběratelé zahraničí"));
            EXPECT_EQ(ulozit(dlg, false, &tlacitko), int(QDialog::Rejected)) << "a duplicate stays in the dialog";
            napis(dlg, "scSuau", QStringLiteral("311123"));
            // Entered as 7, -1, 3, 7, 12, the slots are stored as 3, 7, 12 and seven times -1:
            // sorted, the repeated 7 dropped, the empty ones last.
            napis(dlg, "scSt1", QStringLiteral("7"));
            napis(dlg, "scSt2", QStringLiteral("-1"));
            napis(dlg, "scSt3", QStringLiteral("3"));
            napis(dlg, "scSt4", QStringLiteral("7"));
            napis(dlg, "scSt5", QStringLiteral("12"));
            return ulozit(dlg, true);
        });
        f.acPridatExecute();
    }
    // Only the first save passes the list, so it holds the button state of the duplicate's window
    // alone. A disabled button means that the error can't be passed.
    EXPECT_EQ(tlacitko, QStringList{QStringLiteral("disabled")}) << "a duplicate is a blocking error";
    const db::Record r = ucet.select(QStringLiteral("SELECT * FROM Osnova WHERE Au = 123")).front();
    EXPECT_EQ(r.value(QStringLiteral("Su")).toInt(), 311);
    QStringList st;
    for (int i = 1; i <= 10; ++i)
        st << r.value(QStringLiteral("St%1").arg(i)).toString();
    EXPECT_EQ(st.join(QLatin1Char(',')), QStringLiteral("3,7,12,-1,-1,-1,-1,-1,-1,-1"));
    EXPECT_EQ(f.grid()->currentRow(), 1);
}

TEST_F(Formulare, ChartFilterAppliesSyntheticIntervalAndName)
{
    ucetOsnovy(211, 0, QStringLiteral("Pokladna"));
    ucetOsnovy(311, 0, QStringLiteral("Odběratelé"));
    TfrmUctovaOsnova f;
    f.otevri(firma);
    ukaz(f);
    // Only the lower bound is set. The upper one stays 0, which means no limit, so 311 passes and
    // 211 does not. Showing all records also resets the field to 0.
    f.findChild<QLineEdit *>(QStringLiteral("seSuOd"))->setText(QStringLiteral("300"));
    f.acFiltrovatExecute();
    EXPECT_EQ(f.grid()->rowCount(), 1);
    f.acVseExecute();
    EXPECT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("seSuOd"))->text(), QStringLiteral("0"));
}

// Saves three times from one open dialog. The five-digit 52101 is a blocking error, so the button
// is disabled. With 521010 only a passable warning remains: the second save goes back to editing,
// the third continues and stores the machine.
TEST_F(Formulare, MachineRateWarningCanBePassed)
{
    vykon(3, QStringLiteral("Orba"));
    stroj(12, 518, 7);
    TfrmStroje f;
    f.otevri(firma);
    ukaz(f);
    EXPECT_EQ(framework::helpFile(&f), QStringLiteral("mz_stroje"));
    {
        Dialogy d([&](QDialog &dlg) {
            EXPECT_EQ(dlg.findChild<QLineEdit *>(QStringLiteral("scSuau"))->text(), QStringLiteral("518007"));
            return int(QDialog::Rejected);
        });
        f.acUpravitExecute();
    }
    QStringList tlacitko;
    {
        Dialogy d([&](QDialog &dlg) {
            EXPECT_EQ(dlg.findChild<QLineEdit *>(QStringLiteral("scStroj"))->text(), QStringLiteral("13"));
            napis(dlg, "scSuau", QStringLiteral("52101"));
            napis(dlg, "scSt", QStringLiteral("4"));
            napis(dlg, "scVykon", QStringLiteral("3"));
            // The rate is typed with a decimal comma and must be stored as the number 8.5.
            napis(dlg, "scSazba", QStringLiteral("8,50"));
            EXPECT_EQ(ulozit(dlg, false, &tlacitko), int(QDialog::Rejected));
            napis(dlg, "scSuau", QStringLiteral("521010"));
            EXPECT_EQ(ulozit(dlg, false, &tlacitko), int(QDialog::Rejected)) << "Zpět k editaci";
            return ulozit(dlg, true, &tlacitko);
        });
        f.acPridatExecute();
    }
    EXPECT_EQ(tlacitko, (QStringList{QStringLiteral("disabled"), QStringLiteral("enabled"), QStringLiteral("enabled")}));
    const db::Record r = mzdy.select(QStringLiteral("SELECT * FROM Stroje WHERE Stroj = 13")).front();
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Sazba")).toDouble(), 8.5);
    // 521010 splits into 521 and 010, and the analytic part is stored as the number 10.
    EXPECT_EQ(r.value(QStringLiteral("Au")).toInt(), 10);
}

TEST_F(Formulare, PickerStartsAtTheFirstAndCancelKeepsTheInput)
{
    vykon(30, QStringLiteral("Sklizeň"));
    vykon(4, QStringLiteral("Doprava"));
    vykon(12, QStringLiteral("Orba"));
    for (const char *vstup : {"0", "abc", "12"}) {
        SCOPED_TRACE(vstup);
        // Starts at -2, so a runner that was not called can't be mistaken for a grid without a
        // current row, which gives -1.
        int radek = -2;
        Dialogy d([&](QDialog &dlg) {
            radek = static_cast<TfrmVykonyVyber &>(dlg).grid()->currentRow();
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(TfrmVykonyVyber::VyberVykon(firma, QString::fromUtf8(vstup)), QString::fromUtf8(vstup));
        // 12 is expected in row 1 although it was inserted last, so the list is not in order of
        // insertion. Input that matches no record, such as 0 or abc, starts at row 0, and
        // cancelling returns it unchanged.
        EXPECT_EQ(radek, QByteArray(vstup) == "12" ? 1 : 0);
    }
    Dialogy d([&](QDialog &dlg) {
        auto &v = static_cast<TfrmVykonyVyber &>(dlg);
        auto *hledej = v.findChild<QLineEdit *>(QStringLiteral("edHledej"));
        // The search ignores case and looks inside the name: R is found in Doprava and Orba but
        // not in Sklizeň.
        QTest::keyClicks(hledej, QStringLiteral("R"));
        EXPECT_EQ(v.grid()->rowCount(), 2) << "Doprava, Orba";
        // The arrow keys go to the search field but move the grid. With two rows the selection
        // stops at row 1; Up and Down then lead back to it, so accepting returns 12 for Orba.
        QTest::keyClick(hledej, Qt::Key_Down);
        QTest::keyClick(hledej, Qt::Key_Down);
        EXPECT_EQ(v.grid()->currentRow(), 1);
        QTest::keyClick(hledej, Qt::Key_Up);
        QTest::keyClick(hledej, Qt::Key_Down);
        dlg.accept();
        return dlg.result();
    });
    EXPECT_EQ(TfrmVykonyVyber::VyberVykon(firma, QStringLiteral("30")), QStringLiteral("12"));
}

TEST_F(Formulare, WithoutTheTableTheListShowsTheLayerMessageAndCreatesNothing)
{
    const QString prazdna = tree.addCompany(QStringLiteral("NOVA24"));
    // Created before the form opens its data, so that the message about the missing table is
    // caught.
    zt::Boxes boxes;
    TfrmVykony f;
    f.otevri(framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("NOVA24")));
    ukaz(f);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Tabulka Vykony neexistuje"))) << boxes.last().toStdString();
    EXPECT_EQ(f.grid()->rowCount(), 0);
    // Opening the list must not create the database as a side effect.
    EXPECT_FALSE(db::Database::existsIn(prazdna + QStringLiteral("/Ucet")));
}

TEST_F(Formulare, PrintsShowMinusOneAsDotsAndTheRateWithItsMask)
{
    // Only the first slot has a value, 5. The eleven values left empty are stored as -1 and must
    // each print as three dots.
    vykon(6, QStringLiteral("Orba"), {5});
    const QString vykony = pdfText(tiskVykonu(ucet, dotazVykonu())->layout());
    EXPECT_TRUE(vykony.contains(QStringLiteral("Výkony"))) << vykony.toStdString();
    QString radek;
    for (const QString &l : vykony.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("Orba")))
            radek = l;
    // `simplified()` reduces the column padding to single blanks, so the comparison does not
    // depend on column widths.
    EXPECT_EQ(radek.simplified(), QStringLiteral("6 Orba 5 ... ... ... ... ... ... ... ... ... ... ..."));

    stroj(12, 518, 7, 1234.5);
    const QString stroje = pdfText(tiskStroju(mzdy, dotazStroju())->layout());
    // The mask turns 1234.5 into a blank between thousands, a decimal comma and two decimals.
    EXPECT_TRUE(stroje.contains(QStringLiteral("1 234,50"))) << stroje.toStdString();
    EXPECT_TRUE(stroje.contains(QStringLiteral("Stř.")));

    ucetOsnovy(311, 5, QStringLiteral("Odběratelé"));
    // The chart is checked on the laid-out document itself, without the way through a PDF.
    const report::Document osnova = tiskOsnovy(ucet, dotazOsnovy({}))->layout();
    EXPECT_TRUE(osnova.allText().contains(QStringLiteral("Účtová osnova")));
    EXPECT_TRUE(osnova.allText().contains(QStringLiteral("Odběratelé")));
}

} // namespace
