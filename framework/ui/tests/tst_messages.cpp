/*
 * Checks the questions, the wait window and the message window without a user. A zt::Boxes object
 * is given the answer before each question and records the boxes shown, so both the result and the
 * box can be checked. The two windows are shared by the whole process, so a window left by one
 * test is still there for the next.
 */
#include "framework/testing/boxes.h"
#include "framework/ui/messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Dotaz, EnterAnswersNo)
{
    zt::Boxes boxes;
    boxes.enter();
    EXPECT_FALSE(framework::dotaz(QStringLiteral("Opravdu smazat?")));
    boxes.yes();
    EXPECT_TRUE(framework::dotaz(QStringLiteral("Opravdu smazat?"), QStringLiteral("Pozor")));
    ASSERT_EQ(boxes.shown().size(), 2u);
    // Checked separately, because a False result alone would not show which button was the
    // default.
    EXPECT_EQ(boxes.shown()[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(boxes.shown()[1].caption, QStringLiteral("Pozor"));
}

TEST(DotazUlozitZmeny, KeepsSavesOrDropsTheChangedRecord)
{
    zt::Boxes boxes;
    int ulozeno = 0;
    const auto uloz = [&] { ++ulozeno; };
    // With zmeneno false the question is skipped even though a record is being added and has
    // errors.
    bool zmeneno = false, pridavani = true;
    EXPECT_TRUE(framework::DotazUlozitZmeny(zmeneno, pridavani, true, uloz)); // nothing changed: no question
    EXPECT_TRUE(boxes.shown().empty());

    zmeneno = true;
    boxes.yes(); // keep editing the faulty record
    EXPECT_FALSE(framework::DotazUlozitZmeny(zmeneno, pridavani, true, uloz));
    EXPECT_EQ(boxes.last(), QStringLiteral("Máte rozpracovaný záznam s chybami. Pokračovat v editaci?"));
    EXPECT_TRUE(zmeneno);
    boxes.no(); // drop it
    EXPECT_TRUE(framework::DotazUlozitZmeny(zmeneno, pridavani, true, uloz));
    EXPECT_FALSE(zmeneno);
    EXPECT_FALSE(pridavani);

    // Dropping cleared both flags, so they are set again for the round without errors.
    zmeneno = pridavani = true;
    boxes.answer(QMessageBox::Cancel);
    EXPECT_FALSE(framework::DotazUlozitZmeny(zmeneno, pridavani, false, uloz));
    EXPECT_EQ(boxes.shown().back().caption, QStringLiteral("Údaje v pořádku"));
    EXPECT_EQ(boxes.shown().back().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    boxes.yes();
    EXPECT_TRUE(framework::DotazUlozitZmeny(zmeneno, pridavani, false, uloz));
    // This uloz only counts and leaves zmeneno set, which is why the next call asks again.
    EXPECT_EQ(ulozeno, 1);
    boxes.no();
    EXPECT_TRUE(framework::DotazUlozitZmeny(zmeneno, pridavani, false, uloz));
    // Still 1: No drops the changes without calling uloz.
    EXPECT_EQ(ulozeno, 1);
    EXPECT_FALSE(zmeneno);
}

TEST(Cekej, OneWindowReusedAndHiddenOnce)
{
    framework::necekej(); // before any cekej: nothing happens
    framework::cekej(QStringLiteral("Počítám..."));
    auto *first = framework::splash();
    framework::cekej(QStringLiteral("Tisknu..."));
    // The same address shows that the second cekej changed the text of the existing window.
    EXPECT_EQ(framework::splash(), first);
    EXPECT_EQ(first->text(), QStringLiteral("Tisknu..."));
    EXPECT_TRUE(first->isVisible());
    framework::necekej();
    EXPECT_FALSE(first->isVisible());
}

// Closing the wait window (as the window manager may) frees it; the next wait makes a new one.
TEST(Cekej, ClosedWindowIsReleased)
{
    framework::cekej(QStringLiteral("Počítám..."));
    QPointer<framework::Tsplashscreen> okno = framework::splash();
    okno->close();
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete has to
    // be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_EQ(framework::splash(), nullptr);
    // The shared pointer is null now, and hiding must cope with that.
    framework::necekej();
    framework::cekej(QStringLiteral("Tisknu..."));
    ASSERT_NE(framework::splash(), nullptr);
    EXPECT_EQ(framework::splash()->text(), QStringLiteral("Tisknu..."));
    framework::necekej();
}

TEST(Hlaska, TimerHidesAndZeroDurationArmsNothing)
{
    framework::hlaska(QStringLiteral("Hotovo."), 1, QColor(0, 255, 0), Qt::black);
    auto *w = framework::FHlaska();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // One second given to hlaska becomes 1000 ms.
    EXPECT_EQ(w->timer()->interval(), 1000);
    EXPECT_TRUE(w->timer()->isActive());
    framework::hlaska(QStringLiteral("Text byl zkopírován do schránky."), 0, Qt::yellow, Qt::black);
    EXPECT_EQ(framework::FHlaska(), w);
    // The countdown of the first message was still running, so this also shows that a new message
    // cancels it.
    EXPECT_FALSE(w->timer()->isActive());
    EXPECT_EQ(w->text(), QStringLiteral("Text byl zkopírován do schránky."));
    // Called directly, so the test need not wait for the timer.
    w->Timer1Timer();
    EXPECT_FALSE(w->isVisible());
}

} // namespace
