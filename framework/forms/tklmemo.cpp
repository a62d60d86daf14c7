/*
 * A multi-line text box that decides over a press and its release whether the focus moves on. The
 * press notes the key and, for Up and Down, the caret's visual line; the release compares both
 * with what it finds and otherwise falls through to the base class. Entering and leaving clear the
 * noted line.
 */
#include "framework/forms/tklmemo.h"

#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace framework {

TklMemo::TklMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    m_colorEnter = detail::background(this);
    connect(this, &QPlainTextEdit::textChanged, this, &TklMemo::changed);
}

void TklMemo::changed()
{
    if (m_parentTagOnChange > 0)
        setTag(window(), m_parentTagOnChange);
}

// Visual line of the caret over the whole text (wrapped lines count).
int TklMemo::caretLine() const
{
    const QTextCursor c = textCursor();
    const QTextBlock block = c.block();
    int line = 0;
    // A block without a layout counts as one line. After a first block wrapped into 3 lines, a
    // caret on the second line of the next gives 3 + 1 = 4, counted from zero.
    for (QTextBlock b = document()->firstBlock(); b.isValid() && b != block; b = b.next())
        line += b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineCount() : 1;
    if (block.layout() && block.layout()->lineCount() > 0) {
        const QTextLine l = block.layout()->lineForTextPosition(c.positionInBlock());
        if (l.isValid())
            line += l.lineNumber();
    }
    return line;
}

void TklMemo::focusInEvent(QFocusEvent *event)
{
    if (!m_entered && event->reason() != Qt::PopupFocusReason) {
        m_entered = true;
        detail::paintEntered(this, m_colorEnter, detail::rememberedColor<TklMemo>());
        m_radek = -1;
    }
    // An Enter pressed in another widget may be released here; with 0 stored it does not match, so
    // it cannot carry the focus past this box.
    m_pressedKey = 0;
    QPlainTextEdit::focusInEvent(event);
}

void TklMemo::focusOutEvent(QFocusEvent *event)
{
    if (m_entered && detail::enterReason(event->reason())) {
        m_entered = false;
        detail::paintLeft(this, detail::rememberedColor<TklMemo>());
        m_radek = -1;
    }
    QPlainTextEdit::focusOutEvent(event);
}

void TklMemo::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_pressedKey = event->key();
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        m_radek = caretLine();
    QPlainTextEdit::keyPressEvent(event);
}

void TklMemo::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool mine = !event->isAutoRepeat() && key == m_pressedKey;
    if (mine)
        m_pressedKey = 0;
    if (mine && (key == Qt::Key_Return || key == Qt::Key_Enter) && detail::enterMoves(m_switchAmong)) {
        QWidget::focusNextPrevChild(true);
        return;
    }
    if (mine && (key == Qt::Key_Up || key == Qt::Key_Down) && detail::arrowsMove(m_switchAmong)
        && detail::plainKey(event->modifiers()) && caretLine() == m_radek) {
        QWidget::focusNextPrevChild(key == Qt::Key_Down);
        return;
    }
    QPlainTextEdit::keyReleaseEvent(event);
}

} // namespace framework
