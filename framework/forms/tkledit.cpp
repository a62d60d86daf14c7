#include "framework/forms/tkledit.h"

#include "framework/forms/tag.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace framework {

namespace detail {

QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

void paintBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

bool enterReason(Qt::FocusReason reason)
{
    // Window activation and popups do not enter or leave a control of the form.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void paintEntered(QWidget *w, const QColor &colorEnter, QColor &remembered)
{
    remembered = background(w);
    paintBackground(w, colorEnter);
}

void paintLeft(QWidget *w, const QColor &remembered)
{
    if (remembered.isValid())
        paintBackground(w, remembered);
}

bool enterMoves(TSwitchAmong s)
{
    return s == saEnter || s == saBoth;
}

bool arrowsMove(TSwitchAmong s)
{
    return s == saUpDown || s == saBoth;
}

bool plainKey(Qt::KeyboardModifiers m)
{
    return !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

} // namespace detail

TklEdit::TklEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_colorEnter = detail::background(this);
    QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TklEdit::changed);
}

void TklEdit::changed()
{
    if (m_parentTagOnChange > 0 && parentWidget())
        setTag(parentWidget(), m_parentTagOnChange);
    if (maxLength() > 0 && maxLength() < 32767 && m_switchOnFinish && cursorPosition() == maxLength())
        QWidget::focusNextPrevChild(true);
}

void TklEdit::focusInEvent(QFocusEvent *event)
{
    if (!m_entered && (detail::enterReason(event->reason()) || event->reason() == Qt::ActiveWindowFocusReason)) {
        m_entered = true;
        detail::paintEntered(this, m_colorEnter, detail::rememberedColor<TklEdit>());
    }
    QLineEdit::focusInEvent(event);
    if (m_entered && m_autoSelect)
        selectAll();
    m_selectOnClick = m_autoSelect && event->reason() == Qt::MouseFocusReason;
}

void TklEdit::mousePressEvent(QMouseEvent *event)
{
    // The click that brought the focus would place the caret and drop the selection: typed
    // digits would then join what the box holds ("1" into "1" giving "11").
    if (std::exchange(m_selectOnClick, false) && event->button() == Qt::LeftButton) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TklEdit::focusOutEvent(QFocusEvent *event)
{
    m_selectOnClick = false;
    // A box that is being hidden with its window is not left by the user.
    if (!m_entered || !detail::enterReason(event->reason()) || !isVisible()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    m_entered = false;
    QPointer<TklEdit> self(this);
    const bool ok = leave();
    if (!self)
        return;
    QLineEdit::focusOutEvent(event);
    if (self && !ok)
        setFocus(Qt::OtherFocusReason);
}

bool TklEdit::leave()
{
    detail::paintLeft(this, detail::rememberedColor<TklEdit>());
    const edit::ExitCheck check = edit::checkOnExit(m_editType, text(), io::Clock::now());
    if (check.text != text())
        setText(check.text);
    if (!check.message.isEmpty())
        ui::information(check.message);
    return check.ok;
}

void TklEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterPresses) {
            if (m_enterPresses->isEnabled())
                m_enterPresses->click();
            event->accept();
            return;
        }
        if (detail::enterMoves(m_switchAmong)) {
            QWidget::focusNextPrevChild(true);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event); // lets the dialog's default button have it
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (detail::arrowsMove(m_switchAmong)) {
            QWidget::focusNextPrevChild(event->key() == Qt::Key_Down);
            event->accept();
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_editType == etTime)
            setText(edit::shiftHours(text(), event->key() == Qt::Key_PageUp ? 1 : -1, io::Clock::now()));
        event->accept();
        return;
    default:
        break;
    }
    if (m_editType != etString && typeCharacter(event))
        return;
    QLineEdit::keyPressEvent(event);
}

// The key filter of the typed kinds. True when the key was dealt with here.
bool TklEdit::typeCharacter(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        return false;
    const QString typed = event->text();
    const bool ctrlLetter = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier)
                            && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (typed.isEmpty() && !ctrlLetter)
        return false; // caret movement, Delete and other keys without a character
    // Selecting and copying change nothing the filter guards; without them "2000" typed after
    // Ctrl+A would join what the box holds.
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy))
        return false;
    event->accept();
    if (typed.size() != 1 || ctrlLetter)
        return true;
    QChar c = edit::czechDigit(typed.at(0));
    // A point typed in an amount is its decimal comma: dropped, "170.45" would stand as 17045.
    if (c == u'.' && (m_editType == etFloat || m_editType == etCurrency))
        c = edit::DecimalSeparator;
    if (c == edit::DecimalSeparator) {
        if (m_editType == etDate || m_editType == etDateTime)
            c = edit::DateSeparator;
        else if (m_editType == etTime || m_editType == etPeriod)
            c = edit::TimeSeparator;
    }
    if (c == u'-' && (m_editType == etDate || m_editType == etDateTime || m_editType == etTime)) {
        setText(edit::stepBack(m_editType, text(), io::Clock::now()));
        return true;
    }
    bool allowed = c.isDigit() && c.unicode() < 128;
    switch (m_editType) {
    case etDate: allowed = allowed || c == edit::DateSeparator; break;
    case etDateTime:
        allowed = allowed || c == edit::DateSeparator || c == edit::TimeSeparator || c == u' ';
        break;
    case etTime:
    case etPeriod: allowed = allowed || c == edit::TimeSeparator; break;
    case etFloat:
    case etCurrency: allowed = allowed || c == edit::DecimalSeparator; break;
    default: break;
    }
    if (c == u'-' && m_negative)
        allowed = true;
    if (!allowed)
        return true;
    if (c == u'-') {
        if (hasSelectedText())
            del();
        if (text().contains(u'-'))
            return true;
        const int caret = cursorPosition();
        setText(QStringLiteral("-") + text());
        setCursorPosition(caret + 1);
        return true;
    }
    if (c == edit::DecimalSeparator && text().contains(c)) {
        setCursorPosition(int(text().indexOf(c)) + 1);
        return true;
    }
    QKeyEvent mapped(QEvent::KeyPress, event->key(), event->modifiers(), QString(c));
    QLineEdit::keyPressEvent(&mapped);
    return true;
}

namespace {
class VyberPriVstupu : public QObject {
public:
    explicit VyberPriVstupu(QLineEdit *pole) : QObject(pole), m_pole(pole) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            // A click into a window that is not active gives the focus only with the window's
            // activation: that enters the box too, unless it held the focus when the window was left.
            if (detail::enterReason(r) || (r == Qt::ActiveWindowFocusReason && !m_drzel))
                m_pole->selectAll();
            m_drzel = false;
            m_poKliknuti = r == Qt::MouseFocusReason;
            return false;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            m_drzel = !detail::enterReason(r);
            m_poKliknuti = false;
            return false;
        }
        case QEvent::MouseButtonPress:
            if (std::exchange(m_poKliknuti, false) && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
                m_pole->selectAll();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QLineEdit *m_pole;
    bool m_poKliknuti = false;
    bool m_drzel = false; // had the focus when its window was left
};
} // namespace

void vyberPriVstupu(QLineEdit *pole)
{
    pole->installEventFilter(new VyberPriVstupu(pole));
}

} // namespace framework
