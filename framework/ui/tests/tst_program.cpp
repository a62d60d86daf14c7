#include "framework/ui/program.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Qt appends a display name that was set to every window title ("Zorvat verze 372 — Zorvat");
// one never set follows the application name and is appended nowhere.
TEST(Program, NamesTheApplicationWithoutADisplayName)
{
    const QString before = QCoreApplication::applicationName();
    framework::nastavAplikaci(QStringLiteral("Zorvat"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zorvat"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvat Mzdy"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Zorvat Mzdy"));
    QCoreApplication::setApplicationName(before);
}

// An empty program's window ends on Esc as on its close button, leaving no window open: the
// program ends and the launcher that waits for it comes back.
TEST(Program, EscClosesTheMainWindow)
{
    QMainWindow w;
    framework::konecNaEsc(&w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    for (QWidget *t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible()) << t->metaObject()->className();
}

// Qt's own buttons speak Czech from the start, whatever the system's language.
TEST(Program, QtsOwnButtonsAreCzech)
{
    ASSERT_TRUE(framework::nactiCeskePreklady());
    QDialogButtonBox b(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_EQ(b.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ano"));
    EXPECT_EQ(b.button(QDialogButtonBox::No)->text(), QStringLiteral("&Ne"));
}

} // namespace
