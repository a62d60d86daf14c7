// hlavni_okna.scn as one session over every program, then the check the script cannot make: Esc
// (or, in the common registers, closing it) left none of the started main windows open.
#include "framework/scenario/runner.h"
#include "framework/testing/fixture.h"

#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

TEST(HlavniOkna, EachProgramChangesItsCompanyAndEndsOnEsc)
{
    scenario::Runner runner;
    ASSERT_TRUE(runner.runFile(zt::sourcePath(QStringLiteral("e2e/hlavni_okna.scn")))) << runner.failure().toStdString();
    QStringList zavrena, otevrena;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w))
            (w->isVisible() ? otevrena : zavrena) << QString::fromLatin1(w->metaObject()->className());
    zavrena.sort();
    EXPECT_EQ(otevrena.join(u' ').toStdString(), "");
    EXPECT_EQ(zavrena.join(u' ').toStdString(), "assets::TForm1 common::TfrmSpolecneHlavni inventory::TForm1 invoicing::TForm1 "
                                                "ledger::TForm1 livestock::TForm1 payroll::TForm1 service::TForm1");
}

} // namespace
