/*
 * Drives the edit, combo and memo controls with simulated keys, clicks and focus changes in a real
 * active window. A helper form sets the controls between plain boxes, so a test can tell where the
 * focus went. Most cases follow one path: enter a box, type, leave it, then compare the text, the
 * message and the focused widget. The clock is fixed for the fixture, as short dates are completed
 * from today. Nearly all tests build a new form for each case, so text, settings and focus don't
 * carry over.
 */
#include "framework/forms/agenda_window.h"
#include "framework/forms/tag.h"
#include "framework/forms/tests/printing.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/tklmemo.h"
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// A form with a panel holding the edit under test between two plain boxes.
class Form {
public:
    Form()
    {
        panel = new QFrame(&window);
        auto *layout = new QVBoxLayout(panel);
        // The order of creation is also the tab order: before, edit, after, combo, memo, last. The
        // tests that expect the focus to move on rely on it.
        before = new QLineEdit(panel);
        edit = new TklEdit(panel);
        after = new QLineEdit(panel);
        combo = new TklComboBox(panel);
        memo = new TklMemo(panel);
        last = new QLineEdit(panel);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(edit), static_cast<QWidget *>(after),
                           static_cast<QWidget *>(combo), static_cast<QWidget *>(memo), static_cast<QWidget *>(last)})
            layout->addWidget(w);
        window.show();
        // Focus changes reach the widgets just while their window is active, so the form waits for
        // that before it sets the first focus.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::TabFocusReason);
    }

    // Going in with the Tab reason makes the box behave as if reached by keyboard, selection
    // included.
    void enter(QWidget *w) { w->setFocus(Qt::TabFocusReason); }
    // Types one character the way a keyboard sends it.
    static void type(QWidget *w, const QString &text)
    {
        // The character travels as the event's text beside the key code, so letters such as "ě"
        // reach the filter as typed.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    static void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

    // Owns all the widgets below through their parents; they go when the form goes out of scope.
    QWidget window;
    QFrame *panel;
    QLineEdit *before;
    TklEdit *edit;
    QLineEdit *after;
    TklComboBox *combo;
    TklMemo *memo;
    QLineEdit *last;
};

class InputsTest : public ::testing::Test {
protected:
    // With the day fixed at 20 March 2024, a typed "5" becomes 5.3.2024.
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(10, 15))); }
    void TearDown() override { io::Clock::reset(); }
};

// One visit to a box: what is typed, what it shows once left, and where the focus ends.
struct LeaveCase {
    TEditType type;
    QString typed;
    QString shown;       // text after leaving
    QString message;     // box shown, empty for none
    // True for a refused text: the focus returns to the box instead of staying in the one after
    // it.
    bool keepsFocus;
};

TEST_F(InputsTest, LeavingTheBoxChecksAndNormalises)
{
    // "5,4" works as a date because the filter turns the comma into a dot while typing. "1:75"
    // gives a message but is corrected to "1:00", so the focus may leave.
    const LeaveCase cases[] = {
        {etDate, "5", "5.3.2024", "", false},
        {etDate, "5,4", "5.4.2024", "", false},
        {etDate, "32", "", "Hodnota 32 není platné datum", true},
        {etDate, "", "", "", false},
        {etPeriod, "1:75", "1:00", "Maximální počet minut je 59", false},
        {etPeriod, "", "0:00", "", false},
        {etCurrency, "12,5", "12,50", "", false},
        {etInteger, "", "", "Není platné celé číslo", true},
        {etFloat, "", "", "Není platné číslo", true},
        {etCurrency, "", "", "Není platné měna", true},
        {etTime, "", "", "", false},
    };
    for (const LeaveCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 typed '%2'").arg(int(c.type)).arg(c.typed).toStdString());
        Form f;
        zt::Boxes boxes;
        f.edit->setEditType(c.type);
        f.enter(f.edit);
        Form::type(f.edit, c.typed);
        // Moving the focus away is what runs the check.
        f.enter(f.after);
        EXPECT_EQ(f.edit->text(), c.shown);
        EXPECT_EQ(boxes.last(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), c.keepsFocus ? static_cast<QWidget *>(f.edit) : f.after);
    }
}

TEST_F(InputsTest, KeyFilterOfTypedKinds)
{
    struct Case {
        TEditType type;
        bool negative;
        QString before;
        // Caret position before typing; caretAfter is the position expected once the whole text is
        // typed.
        int caret;
        QString typed;
        QString after;
        int caretAfter;
    };
    // In the first case "ě", "+" and "é" become 2, 1 and 0, while "a" and "." are dropped. A minus
    // goes to the front wherever the caret is and shifts it by one: "125" with the caret at 1
    // becomes "-125" with the caret at 2. A second minus changes nothing. A separator typed into
    // "12,5" adds no other comma but moves the caret behind the one there, from 0 to 3. In a date
    // the minus steps back a day, from 1.3.2024 to 29.2.2024.
    const Case cases[] = {
        {etInteger, false, "", 0, "ě+a.é", "210", 3},
        {etInteger, false, "125", 1, "-", "125", 1},
        {etInteger, true, "125", 1, "-", "-125", 2},
        {etInteger, true, "-125", 4, "-", "-125", 4},
        {etFloat, false, "12,5", 0, ",", "12,5", 3},
        {etFloat, false, "12", 2, ",5", "12,5", 4},
        {etFloat, false, "", 0, "170.45", "170,45", 6},
        {etCurrency, false, "12,5", 0, ".", "12,5", 3},
        {etInteger, false, "", 0, "1.5", "15", 2},
        {etPeriod, false, "1", 1, ",3", "1:3", 3},
        {etBarCode, false, "", 0, "8a5 9", "859", 3},
        {etDate, false, "1.3.2024", 8, "-", "29.2.2024", 9},
        {etDate, false, "", 0, "x", "", 0},
        {etString, false, "", 0, "ě-x", "ě-x", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 '%2' + '%3'").arg(int(c.type)).arg(c.before, c.typed).toStdString());
        Form f;
        f.edit->setEditType(c.type);
        f.edit->setNegative(c.negative);
        f.enter(f.edit);
        // Set after the focus arrives, since entering selects the text and typing would then
        // replace it instead of inserting at the caret.
        f.edit->setText(c.before);
        f.edit->setCursorPosition(c.caret);
        Form::type(f.edit, c.typed);
        EXPECT_EQ(f.edit->text(), c.after);
        EXPECT_EQ(f.edit->cursorPosition(), c.caretAfter);
    }
}

TEST_F(InputsTest, MinusReplacesTheSelectionFirst)
{
    Form f;
    f.edit->setEditType(etInteger);
    f.edit->setNegative(true);
    f.enter(f.edit);
    f.edit->setText("125");
    // Selects "25". The minus removes it first, leaving "1", and then goes to the front, which
    // gives "-1".
    f.edit->setSelection(1, 2);
    Form::type(f.edit, "-");
    EXPECT_EQ(f.edit->text(), "-1");
}

// Ctrl+A in a box that already has the focus selects, so typing replaces; other Ctrl letters
// still put nothing into a typed box.
TEST_F(InputsTest, CtrlASelectsInTypedBoxes)
{
    for (TEditType type : {etCurrency, etInteger, etDate}) {
        SCOPED_TRACE(int(type));
        Form f;
        f.edit->setEditType(type);
        f.enter(f.edit);
        f.edit->setText("1");
        // Leaves nothing selected, so the selection checked below can come from Ctrl+A alone.
        f.edit->setCursorPosition(1);
        Form::key(f.edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(f.edit->selectedText(), "1");
        // Must neither insert a character nor replace the selected "1".
        Form::key(f.edit, Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(f.edit->text(), "1");
        // The selection has outlived Ctrl+B, so the digit replaces the text instead of making
        // "12".
        Form::type(f.edit, "2");
        EXPECT_EQ(f.edit->text(), "2");
    }
}

TEST_F(InputsTest, EnterAndArrowsMoveByTheSwitchSetting)
{
    // The number is the expected move: +1 to the box after, -1 to the box before, 0 to stay.
    // Return and the keypad Enter are different keys in Qt, so both occur.
    const std::tuple<TSwitchAmong, Qt::Key, int> table[] = {
        {saEnter, Qt::Key_Return, +1}, {saEnter, Qt::Key_Down, 0},   {saUpDown, Qt::Key_Return, 0},
        {saUpDown, Qt::Key_Down, +1},  {saUpDown, Qt::Key_Up, -1},   {saBoth, Qt::Key_Up, -1},
        {saBoth, Qt::Key_Enter, +1},   {saNone, Qt::Key_Down, 0},
    };
    for (const auto &[sw, key, move] : table) {
        SCOPED_TRACE(QStringLiteral("switch %1 key %2").arg(int(sw)).arg(int(key)).toStdString());
        Form f;
        f.edit->setSwitchAmong(sw);
        f.enter(f.edit);
        Form::key(f.edit, key);
        QWidget *expected = move > 0 ? static_cast<QWidget *>(f.after) : move < 0 ? f.before : f.edit;
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

TEST_F(InputsTest, FocusColourAndParentTag)
{
    Form f;
    // Taken before the first entry, to compare with the colour once the box is left.
    const QColor normal = f.edit->palette().color(QPalette::Base);
    f.edit->setColorEnter(Qt::yellow);
    f.edit->setParentTagOnChange(3);
    f.combo->setParentTagOnChange(7);
    f.enter(f.edit);
    EXPECT_EQ(f.edit->palette().color(QPalette::Base), QColor(Qt::yellow));
    Form::type(f.edit, "a");
    // The edit marks its direct parent, the panel; the window above it stays at 0.
    EXPECT_EQ(tag(f.panel), 3);
    EXPECT_EQ(tag(&f.window), 0);
    f.enter(f.after);
    EXPECT_EQ(f.edit->palette().color(QPalette::Base), normal);
    f.combo->addItems({"leden", "únor"});
    f.combo->setCurrentIndex(1);
    // The combo sits in the same panel, yet its change marks the window.
    EXPECT_EQ(tag(&f.window), 7);
}

TEST_F(InputsTest, SwitchOnFinishMovesOnAtMaxLength)
{
    Form f;
    // Two characters of three keep the focus in the box; the third fills it and moves on without
    // any other key.
    f.edit->setMaxLength(3);
    f.edit->setSwitchOnFinish(true);
    f.enter(f.edit);
    Form::type(f.edit, "ab");
    EXPECT_EQ(QApplication::focusWidget(), f.edit);
    Form::type(f.edit, "c");
    EXPECT_EQ(QApplication::focusWidget(), f.after);
}

// A box entered by the mouse, by Tab or from the program holds its text selected, so typing
// replaces it; a second click in the box it is in places the caret as usual.
TEST_F(InputsTest, EnteringSelectsSoTypingReplaces)
{
    struct Case {
        const char *box;
        Qt::FocusReason reason;
        bool click;
    };
    const Case cases[] = {
        {"TklEdit", Qt::MouseFocusReason, true},   {"TklEdit", Qt::TabFocusReason, false},
        {"TklEdit", Qt::OtherFocusReason, false},  {"vyberPriVstupu", Qt::MouseFocusReason, true},
        {"vyberPriVstupu", Qt::TabFocusReason, false}, {"vyberPriVstupu", Qt::OtherFocusReason, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 reason %2").arg(QLatin1String(c.box)).arg(int(c.reason)).toStdString());
        Form f;
        QLineEdit *box = f.edit;
        if (qstrcmp(c.box, "vyberPriVstupu") == 0) {
            box = f.after;
            // Gives a plain line edit the same behaviour on entry that TklEdit has by itself.
            vyberPriVstupu(box);
        }
        // Set before the box is entered, as there must be a text to select.
        box->setText("1");
        box->setFocus(c.reason);
        // The click belongs to the same entry as the focus before it and must not undo the
        // selection. The point near the right edge lies past the short text, where an ordinary
        // click would put the caret at the end.
        if (c.click)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        Form::type(box, "3");
        EXPECT_EQ(box->text(), "3");
        // The box already has the focus, so this click just sets the caret behind "3", and "0"
        // makes "30".
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        Form::type(box, "0");
        EXPECT_EQ(box->text(), "30");
    }
}

// A click into a box of a window that is not active reaches the box before the window comes up
// (the focus then arrives with the activation): typing still replaces what the box held. Leaving
// the window and coming back keeps the caret of a plain box where it was.
TEST_F(InputsTest, AClickIntoAnInactiveWindowSelectsToo)
{
    for (const char *druh : {"TklEdit", "vyberPriVstupu"}) {
        SCOPED_TRACE(druh);
        Form f;
        QLineEdit *box = f.edit;
        if (qstrcmp(druh, "vyberPriVstupu") == 0) {
            box = f.after;
            vyberPriVstupu(box);
        }
        box->setText("1");
        QWidget jine;
        jine.show();
        // Takes the activation from the form, so the click below lands in a window that is not
        // active.
        QApplication::setActiveWindow(&jine);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&jine));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        QApplication::setActiveWindow(&f.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        ASSERT_EQ(QApplication::focusWidget(), box);
        Form::type(box, "1");
        // Without the selection the typed "1" would be added and give "11".
        EXPECT_EQ(box->text(), "1");
        // The caret check after coming back applies to the plain box alone.
        if (box == f.edit)
            continue;
        QApplication::setActiveWindow(&jine);
        QApplication::setActiveWindow(&f.window);
        // The caret is still behind "1", so the digit is appended. Had the return selected the
        // text, the result would be "0".
        Form::type(box, "0");
        EXPECT_EQ(box->text(), "10");
    }
}

TEST_F(InputsTest, TimePageKeysShiftAnHour)
{
    Form f;
    f.edit->setEditType(etTime);
    f.enter(f.edit);
    f.edit->setText("7:30");
    Form::key(f.edit, Qt::Key_PageUp);
    EXPECT_EQ(f.edit->text(), "8:30:00");
    Form::key(f.edit, Qt::Key_PageDown);
    // The second press starts from the text the first one wrote: 8:30:00, 7:30:00, then 6:30:00.
    Form::key(f.edit, Qt::Key_PageDown);
    EXPECT_EQ(f.edit->text(), "6:30:00");
}

TEST_F(InputsTest, ComboMovesOnlyWithTheListClosed)
{
    Form f;
    f.combo->addItems({"leden", "únor", "březen"});
    f.combo->setSwitchAmong(saBoth);
    f.enter(f.combo);
    // Down with Shift held is not a move between boxes, even though saBoth is set.
    Form::key(f.combo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.combo);
    f.combo->showPopup();
    ASSERT_TRUE(f.combo->view()->isVisible());
    // Sent to the list's view, where keys go while the list is open; there Down moves within the
    // list and must not close it.
    Form::key(f.combo->view(), Qt::Key_Down);
    EXPECT_TRUE(f.combo->view()->isVisible());
    f.combo->hidePopup();
    // Puts the focus back on the combo, so the moves below don't depend on where closing the list
    // left it.
    f.enter(f.combo);
    Form::key(f.combo, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    f.enter(f.combo);
    Form::key(f.combo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
}

TEST_F(InputsTest, MemoLeavesAtItsLastLine)
{
    Form f;
    f.memo->setSwitchAmong(saBoth);
    // Position 7 falls in the second line: "první" takes 0 to 4, the line break 5, and "druhý"
    // starts at 6.
    f.memo->setPlainText("první\ndruhý\ntřetí");
    f.enter(f.memo);
    // Reads -1 right after the entry, and again once the memo has been left.
    EXPECT_EQ(f.memo->Radek(), -1);
    QTextCursor c = f.memo->textCursor();
    c.setPosition(7); // second line
    f.memo->setTextCursor(c);
    Form::key(f.memo, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    // Block numbers start at 0, so 2 is the third and last line; the first Down just reaches it.
    EXPECT_EQ(f.memo->textCursor().blockNumber(), 2);
    // With no line below, the same key now leaves for the next box.
    Form::key(f.memo, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.last);
    EXPECT_EQ(f.memo->Radek(), -1);
}

TEST_F(InputsTest, MemoIgnoresTheReleaseOfAKeyPressedElsewhere)
{
    // Enter in the edit moves into the memo; the key's release lands there and must not move on.
    Form f;
    QWidget *beforeMemo = f.combo;
    beforeMemo->setFocus(Qt::TabFocusReason);
    // A press without its release: the focus moves on the press, so the release has to be sent to
    // the memo separately.
    QTest::sendKeyEvent(QTest::Press, beforeMemo, Qt::Key_Return, QString("\r"), Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    QTest::sendKeyEvent(QTest::Release, f.memo, Qt::Key_Return, QString("\r"), Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
}

} // namespace

// A digits box filled to its limit refuses a further digit, but Tab, Shift+Tab and Esc still
// leave it or close its dialog (they carry control characters the filter must not judge).
TEST_F(InputsTest, FullFilteredBoxLetsTabAndEscThrough)
{
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int focus;          // 0 the box, 1 the box after, -1 the box before; 2 the dialog closed
    } cases[] = {
        {"digit refused", Qt::Key_5, Qt::NoModifier, 0},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 1},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, -1},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, 2},
    };
    // Shared by all the cases, since none of them is about a message.
    zt::Boxes boxes;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *before = new QLineEdit(&dialog);
        auto *box = new TklEdit(&dialog);
        auto *after = new QLineEdit(&dialog);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(box), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        // The limit of four is filled exactly by "0300", so any further digit is one too many.
        filtrujCelaCisla(box, 4);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box->setFocus(Qt::TabFocusReason);
        box->setText(QStringLiteral("0300"));
        // With the text selected the digit would replace it, and the limit would never be tested.
        box->deselect();
        if (c.key == Qt::Key_5)
            Form::type(box, QStringLiteral("5"));
        else
            QTest::keyClick(box, c.key, c.modifiers);
        // Holds for every key in the table: neither the refused digit nor a control character may
        // change the text.
        EXPECT_EQ(box->text(), QStringLiteral("0300"));
        if (c.focus == 2) {
            EXPECT_FALSE(dialog.isVisible());
            // Esc has to reach the dialog and reject it, as it does from any other box.
            EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        QWidget *expected = c.focus == 0 ? static_cast<QWidget *>(box) : c.focus == 1 ? after : before;
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}
