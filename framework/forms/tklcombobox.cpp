/*
 * Reacts to focus, keys and changes of a combo box. Entering saves the current background in a
 * colour kept per type, not per box, and paints m_colorEnter; leaving paints the saved one back.
 * m_entered pairs the two, so the drop-down list or a switch of windows does not count as leaving.
 */
#include "framework/forms/tklcombobox.h"

#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

namespace framework {

TklComboBox::TklComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Starts as the box's own background, so entering shows no difference until another colour is
    // set.
    m_colorEnter = detail::background(this);
    connect(this, &QComboBox::currentIndexChanged, this, &TklComboBox::changed);
    connect(this, &QComboBox::editTextChanged, this, &TklComboBox::changed);
}

void TklComboBox::changed()
{
    // Tags the top-level window, not the direct parent; with 0 nothing is tagged.
    if (m_parentTagOnChange > 0)
        setTag(window(), m_parentTagOnChange);
}

void TklComboBox::focusInEvent(QFocusEvent *event)
{
    if (!m_entered && event->reason() != Qt::PopupFocusReason) {
        m_entered = true;
        detail::paintEntered(this, m_colorEnter, detail::rememberedColor<TklComboBox>());
    }
    QComboBox::focusInEvent(event);
}

void TklComboBox::focusOutEvent(QFocusEvent *event)
{
    if (m_entered && detail::enterReason(event->reason())) {
        m_entered = false;
        detail::paintLeft(this, detail::rememberedColor<TklComboBox>());
    }
    QComboBox::focusOutEvent(event);
}

void TklComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool plain = detail::plainKey(event->modifiers());
    // An open list needs the arrows to move within it.
    const bool listClosed = !view() || !view()->isVisible();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (detail::enterMoves(m_switchAmong) && plain) {
            QWidget::focusNextPrevChild(true);
            event->accept();
            return;
        }
        if (isEditable()) {
            event->accept(); // no new item and no line break from Enter
            return;
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (detail::arrowsMove(m_switchAmong) && plain && listClosed) {
            QWidget::focusNextPrevChild(event->key() == Qt::Key_Down);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace framework
