#include "framework/forms/tklcombobox.h"

#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

namespace framework {

namespace {
QColor &rememberedColor()
{
    static QColor c;
    return c;
}
} // namespace

TklComboBox::TklComboBox(QWidget *parent)
    : QComboBox(parent)
{
    m_colorEnter = detail::background(this);
    connect(this, &QComboBox::currentIndexChanged, this, &TklComboBox::changed);
    connect(this, &QComboBox::editTextChanged, this, &TklComboBox::changed);
}

void TklComboBox::changed()
{
    if (m_parentTagOnChange > 0)
        setTag(window(), m_parentTagOnChange);
}

void TklComboBox::focusInEvent(QFocusEvent *event)
{
    if (!m_entered && event->reason() != Qt::PopupFocusReason) {
        m_entered = true;
        rememberedColor() = detail::background(this);
        detail::paintBackground(this, m_colorEnter);
    }
    QComboBox::focusInEvent(event);
}

void TklComboBox::focusOutEvent(QFocusEvent *event)
{
    if (m_entered && detail::enterReason(event->reason())) {
        m_entered = false;
        if (rememberedColor().isValid())
            detail::paintBackground(this, rememberedColor());
    }
    QComboBox::focusOutEvent(event);
}

void TklComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool listClosed = !view() || !view()->isVisible();
    const bool enterMoves = m_switchAmong == saEnter || m_switchAmong == saBoth;
    const bool arrowsMove = m_switchAmong == saUpDown || m_switchAmong == saBoth;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (enterMoves && plain) {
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
        if (arrowsMove && plain && listClosed) {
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
