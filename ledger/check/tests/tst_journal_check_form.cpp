/*
 * Drives the check window through its public methods and its children's object names, with message
 * boxes, printing and modal dialogs replaced by test doubles. The Execute methods are called
 * directly, not through the actions, so an exception would reach the test instead of guarded().
 */
#include "ledger/check/database_check_form.h"
#include "ledger/check/journal_check_form.h"
#include "ledger/check/plain_text_print.h"

#include "denik.h"
#include "framework/testing/boxes.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace ledger;

namespace {
// Collects printed lines for as long as it lives and then puts the previous function back. The
// installed lambda holds this, so the object must stay where it was created until its destructor
// runs.
struct ZachycenyTisk {
    ZachycenyTisk()
    {
        m_old = setTiskRadku([this](const QStringList &r) {
            radky = r;
            ++tisku;
            return io::Status();
        });
    }
    ~ZachycenyTisk() { setTiskRadku(m_old); }
    QStringList radky;
    int tisku = 0;
    TiskRadku m_old;
};
} // namespace

class KontrolaOkno : public DenikTest {
protected:
    // Gives nullptr when no child has that name and type, so renaming a widget or action in the
    // form breaks these tests.
    template <class T = QWidget>
    static T *dite(QWidget &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }
};

// Twelve debits of 10 make 120 against a credit of 119.99, so the document is off by 0.01. Account
// 501 was not permitted and has no performance, which gives two lines for the same twelve rows.
TEST_F(KontrolaOkno, RunFillsTheListsAndPrintsThem)
{
    povolenyUcet(211, 0, {0});
    for (int i = 0; i < 12; ++i)
        radek(3, 1, 501, 0, 3, 0, 10, 0);
    radek(3, 1, 211, 0, 0, 0, 0, 119.99);

    TForm22 f;
    f.nastav(firma, seznamy(), rid);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kontrola dat - Pila  |  2024  |  FIRMA24"));
    EXPECT_FALSE(dite<QAction>(f, "acTisk")->isVisible());
    EXPECT_FALSE(dite<QPushButton>(f, "btTisk")->isVisible());
    EXPECT_FALSE(dite<QPushButton>(f, "btPrerusit")->isVisible());
    dite<QRadioButton>(f, "rbPolozkove")->setChecked(true);
    dite<QRadioButton>(f, "rbSumarne")->setChecked(true);
    f.acZpracovatExecute();
    EXPECT_EQ(f.seznam(1), (QStringList{QStringLiteral("12 krát:  501/000  -  03  000:  účet"),
                                        QStringLiteral("12 krát:  501/000  -  03  000:  výkon")}));
    EXPECT_EQ(f.seznam(2), QStringList{QStringLiteral("Měsíc: 3,  doklad: 1")});
    // Entry 0 is the blank line of an empty list; the verdict is entry 1, padded with spaces.
    EXPECT_EQ(f.seznam(3).value(1).trimmed(), QStringLiteral("BEZ  CHYBY"));
    EXPECT_TRUE(dite<QPushButton>(f, "btTisk")->isVisible());
    EXPECT_TRUE(dite<QAction>(f, "acZpracovat")->isEnabled());
    EXPECT_TRUE(dite<QPushButton>(f, "btZpet")->isVisible());

    zt::Boxes boxes;
    ZachycenyTisk tisk;
    // The answer has to be set beforehand, because the question is asked and answered inside
    // acTiskExecute().
    boxes.no();
    f.acTiskExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Opravdu vytisknout výsledek na přednastavenou tiskárnu?"));
    EXPECT_EQ(boxes.shown().back().defaultButton, QMessageBox::No);
    EXPECT_EQ(tisk.tisku, 0);
    boxes.yes();
    f.acTiskExecute();
    ASSERT_GE(tisk.radky.size(), 4);
    EXPECT_EQ(tisk.radky.mid(0, 4), (QStringList{QStringLiteral("ZJIŠTĚNÉ  NESROVNALOSTI"), QString(),
                                                 QStringLiteral("1. ÚČTY - VÝKONY"),
                                                 QStringLiteral("     12 krát:  501/000  -  03  000:  účet")}));

    // Options changed after the run do not change what the run's print holds.
    dite<QRadioButton>(f, "rbNekontrolovat")->setChecked(true);
    boxes.yes();
    f.acTiskExecute();
    EXPECT_EQ(tisk.radky.value(2), QStringLiteral("1. ÚČTY - VÝKONY"));

    // Showing the form again clears the lists.
    f.hide();
    f.show();
    EXPECT_TRUE(f.seznam(1).isEmpty());
    EXPECT_FALSE(dite<QAction>(f, "acTisk")->isVisible());
}

// No capturing function is installed here, so the lines take the real printer path, which fails
// before any painting starts.
TEST_F(KontrolaOkno, NoPrinterIsReported)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    zt::Boxes boxes;
    TForm22 f;
    f.nastav(firma, seznamy(), rid);
    f.show();
    f.acZpracovatExecute();
    boxes.yes();
    f.acTiskExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Není nainstalována žádná tiskárna."));
}

TEST_F(KontrolaOkno, InterruptClosesTheForm)
{
    povolenyUcet(211, 0, {0});
    for (int i = 0; i < 60; ++i)
        radek(1, i, 211, 0, 0, 0, 1, 1);
    TForm22 f;
    f.nastav(firma, seznamy(), rid);
    f.show();
    bool videtBehem = false;
    // The timer cannot fire before events are processed, and the first place that happens is
    // prubeh() inside the run. The 60 rows are enough to reach a progress call. reject() then just
    // sets the flag; the window closes when the run has returned.
    QTimer::singleShot(0, &f, [&] {
        videtBehem = dite<QPushButton>(f, "btPrerusit")->isVisible() && !dite<QPushButton>(f, "btZpet")->isVisible();
        f.reject(); // Esc while the checks run
    });
    f.acZpracovatExecute();
    EXPECT_TRUE(videtBehem);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.seznam(2).isEmpty());
    EXPECT_FALSE(f.bezi());
}

// Three of the four rows have a credit of 0 and become NULL; the fourth keeps its 1, so the form
// must count 3.
TEST_F(KontrolaOkno, DatabaseCheckRepairsEmptyAmounts)
{
    for (int i = 0; i < 4; ++i)
        radek(1, i, 211, 0, 0, 0, 5, i == 3 ? 1 : 0);
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_Dal = NULL WHERE Kcs_Dal = 0"));
    TForm22 f;
    f.nastav(firma, seznamy(), rid);
    // This is the same object that acOpravaDatExecute() opens later, so the lambda and the final
    // checks can use it.
    TForm170 *db = f.kontrolaDatabaze();
    zt::Boxes boxes;
    // Replaces the modal loop, which would wait for a user; the old runner is put back so that
    // later tests are not affected.
    ui::DialogRunner old = ui::setDialogRunner([&](QDialog &d) {
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kontrola databáze - Pila  |  2024  |  FIRMA24"));
        EXPECT_EQ(dite<QLabel>(d, "Label2")->text(), QStringLiteral("3 chyb"));
        EXPECT_TRUE(dite<QAction>(d, "acOpravaNull")->isEnabled());
        db->acOpravaNullExecute();
        return int(QDialog::Rejected);
    });
    f.acOpravaDatExecute();
    ui::setDialogRunner(old);
    EXPECT_EQ(boxes.last(), QStringLiteral("Hotovo"));
    EXPECT_EQ(dite<QLabel>(*db, "Label2")->text(), QStringLiteral("0 chyb"));
    EXPECT_FALSE(dite<QAction>(*db, "acOpravaNull")->isEnabled());
}
