#pragma once
// The dates a user types into any date box of the suite, over the selected date: each is kept,
// or refused with a message naming the box while the date stays. Forms' tests run the table on
// their own boxes.
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace zt {

// Keys as a keyboard sends them: each character, then Tab out of the box.
inline void napisAOdejdi(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent dole(QEvent::KeyPress, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QKeyEvent nahore(QEvent::KeyRelease, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &dole);
        QApplication::sendEvent(w, &nahore);
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &tab);
}

// `nazev` is the caption the refusal names.
inline void overPsaniDatumu(QDateEdit *box, const QString &nazev)
{
    ASSERT_NE(box, nullptr);
    const int rok = io::Clock::today().year();
    const struct {
        const char *text;
        QDate kept; // invalid: refused
    } pripady[] = {
        {"15.01.2025", {2025, 1, 15}}, {"5.3.2025", {2025, 3, 5}}, {"7.3.24", {2024, 3, 7}},
        {"9.2.", {rok, 2, 9}},         {"31.2.2025", {}},          {"1.13.2025", {}},
        {"15.1.202512", {}},           {"15", {}},
    };
    const QDate puvodni(2025, 6, 30);
    box->window()->show();
    QApplication::setActiveWindow(box->window());
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.text) + " in " + box->objectName().toStdString());
        Boxes boxes;
        box->setDate(puvodni);
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        box->selectAll();
        napisAOdejdi(box, QString::fromLatin1(p.text));
        if (p.kept.isValid()) {
            EXPECT_EQ(box->date(), p.kept);
            EXPECT_EQ(boxes.texts(), QStringList());
            EXPECT_FALSE(box->hasFocus()) << "Tab leaves the box";
        } else {
            EXPECT_EQ(box->date(), puvodni);
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("„") + nazev + QStringLiteral("“: Hodnota ")
                                                 + QString::fromLatin1(p.text) + QStringLiteral(" není platné datum")});
            EXPECT_TRUE(box->hasFocus()) << "the focus stays in the refused box";
        }
    }
}

} // namespace zt
