#include "service/consolidation/consolidation_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace service;

namespace {

template <typename T>
T *dite(QWidget &w, const char *jmeno)
{
    T *c = w.findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_TRUE(c) << jmeno;
    return c;
}

class OknoKonsolidace : public ::testing::Test {
protected:
    OknoKonsolidace()
        : okno(nullptr, QDir(tree.programRoot()).filePath(QStringLiteral("Plus/Zorvat.ini")), tree.dataRoot(),
               QDir(tree.home()).filePath(QStringLiteral("klic")))
    {
        okno.FormShow();
    }
    zt::CompanyTree tree;
    zt::Boxes boxes;
    TFKonsolidace okno;
};

TEST_F(OknoKonsolidace, AFailedSendSaysSoWithoutHotovoAndGivesTheWindowBack)
{
    dite<QLineEdit>(okno, "scHostitel")->setText(QStringLiteral("127.0.0.1"));
    dite<QLineEdit>(okno, "scOdeslatData")->setText(tree.company());
    dite<QLineEdit>(okno, "scDocasna")->setText(QDir(tree.home()).filePath(QStringLiteral("Temp")));
    dite<QCheckBox>(okno, "cbUc")->setChecked(true);
    okno.acOdeslatExecute();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Přenos na FTP server se nezdařil !!!")});
    EXPECT_TRUE(dite<QTabWidget>(okno, "PageControl1")->isEnabled());
    EXPECT_TRUE(dite<QAction>(okno, "acOdeslat")->isEnabled());
}

TEST_F(OknoKonsolidace, AnEmptyListIsRefusedBeforeAnyQuestion)
{
    dite<QPlainTextEdit>(okno, "scFirmy")->setPlainText(QStringLiteral("\n"));
    okno.acKonsolidovatExecute();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Seznam konsolidovaných firem je prázdný.")});
    EXPECT_TRUE(dite<QAction>(okno, "acKonsolidovat")->isEnabled());
}

TEST_F(OknoKonsolidace, FolderWithPodTakesPayrollAway)
{
    auto *mz = dite<QCheckBox>(okno, "cbMz");
    auto *slozka = dite<QLineEdit>(okno, "scOdeslatData");
    slozka->setText(QStringLiteral("FIRMA13POD"));
    EXPECT_FALSE(mz->isChecked());
    EXPECT_FALSE(mz->isEnabled());
    slozka->setText(QStringLiteral("FIRMA13"));
    EXPECT_TRUE(mz->isChecked());
    EXPECT_TRUE(mz->isEnabled());
    EXPECT_EQ(dite<QCheckBox>(okno, "cbZv")->text(), QStringLiteral("Zvířata"));
}

} // namespace
