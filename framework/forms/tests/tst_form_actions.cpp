/*
 * Checks that an action is registered on its form under its name and shortcut, and that a button
 * made from it takes over its text and state and triggers it when clicked.
 */
#include "framework/forms/form_actions.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Akce, ButtonTriggersTheActionAndFollowsItsState)
{
    QWidget form;
    QAction *a = framework::pridejAkci(&form, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("acZpet")), a);
    EXPECT_TRUE(form.actions().contains(a));
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_Escape));

    // Disabled before the button exists, so the button has to read the state when it is made and
    // not just follow later changes.
    a->setEnabled(false);
    QPushButton *b = framework::tlacitkoAkce(a, &form, QStringLiteral("btZpet"));
    EXPECT_EQ(b->objectName(), QStringLiteral("btZpet"));
    EXPECT_EQ(b->text(), QStringLiteral("Zpět"));
    EXPECT_FALSE(b->isEnabled());
    a->setEnabled(true);
    EXPECT_TRUE(b->isEnabled());

    QSignalSpy spy(a, &QAction::triggered);
    b->click();
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
