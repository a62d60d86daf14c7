#include "framework/forms/date_box.h"

#include "framework/forms/edittypes.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace framework {

namespace {
std::optional<QDate> datum(const QString &text)
{
    QString t = text.trimmed();
    if (t.endsWith(framework::edit::DateSeparator))
        t.chop(1);
    return framework::edit::parseDate(t, io::Clock::today());
}
QString textPopisku(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}

// The caption beside the box in its form or grid layout, searched through nested layouts.
QString popisekVRozvrzeni(QLayout *layout, QWidget *box)
{
    if (!layout)
        return {};
    if (auto *f = qobject_cast<QFormLayout *>(layout)) {
        if (QWidget *l = f->labelForField(box))
            return textPopisku(l);
        for (int i = 0; i < f->rowCount(); ++i) {
            QLayoutItem *pole = f->itemAt(i, QFormLayout::FieldRole);
            if (pole && pole->layout() && pole->layout()->indexOf(box) >= 0)
                if (QLayoutItem *l = f->itemAt(i, QFormLayout::LabelRole); l && l->widget())
                    return textPopisku(l->widget());
        }
    }
    if (auto *g = qobject_cast<QGridLayout *>(layout); g && g->indexOf(box) >= 0) {
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(box), &r, &c, &rs, &cs);
        if (QLayoutItem *l = c > 0 ? g->itemAtPosition(r, c - 1) : nullptr; l && l->widget())
            return textPopisku(l->widget());
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *vnitrni = layout->itemAt(i)->layout())
            if (QString t = popisekVRozvrzeni(vnitrni, box); !t.isEmpty())
                return t;
    return {};
}
} // namespace

QString DatumBox::nazev() const
{
    if (!m_nazev.isEmpty() || !parentWidget())
        return m_nazev;
    QString t = popisekVRozvrzeni(parentWidget()->layout(), const_cast<DatumBox *>(this)).trimmed();
    t.remove(u'&');
    if (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}

DatumBox::DatumBox(QWidget *parent) : DatumBox(io::Clock::today(), parent) {}

DatumBox::DatumBox(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("d.M.yyyy"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
    // The date edit snaps the cursor to its sections and rewrites a half-typed text to the last
    // value: typing behaves as in a plain edit without it.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
}

QValidator::State DatumBox::validate(QString &text, int &) const
{
    for (QChar c : text)
        if (!c.isDigit() && c != framework::edit::DateSeparator && c != u' ')
            return QValidator::Invalid;
    if (text.count(framework::edit::DateSeparator) > 2 || text.size() > 12)
        return QValidator::Invalid;
    const auto d = datum(text);
    return d && *d >= minimumDate() && *d <= maximumDate() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Left unfinished: the text stays for prijmi() to refuse with a message.
void DatumBox::fixup(QString &) const {}

QDateTime DatumBox::dateTimeFromText(const QString &text) const
{
    const auto d = datum(text);
    return d ? QDateTime(*d, QTime(0, 0)) : dateTime();
}

QString DatumBox::textFromDateTime(const QDateTime &dt) const { return framework::edit::formatDate(dt.date()); }

bool DatumBox::prijmi()
{
    const QString text = lineEdit()->text();
    const auto d = datum(text);
    // A date outside the box's range is refused, never moved to its bound (31.12.9999).
    if (d && *d >= minimumDate() && *d <= maximumDate()) {
        if (*d != date())
            setDate(*d);
        lineEdit()->setText(textFromDateTime(QDateTime(*d, QTime(0, 0))));
        return true;
    }
    const QString zprava = QStringLiteral("Hodnota ") + text + QStringLiteral(" není platné datum");
    const QString n = nazev();
    ui::warning(n.isEmpty() ? zprava : QStringLiteral("„") + n + QStringLiteral("“: ") + zprava);
    return false;
}

void DatumBox::focusInEvent(QFocusEvent *e)
{
    QDateEdit::focusInEvent(e);
    // Entered from the keyboard, the whole date is selected and typing replaces it.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
        || e->reason() == Qt::ShortcutFocusReason || e->reason() == Qt::OtherFocusReason)
        selectAll();
}

void DatumBox::focusOutEvent(QFocusEvent *e)
{
    // A box hidden with its window (or being destroyed) is not left by the user.
    if (!isVisible()) {
        QDateEdit::focusOutEvent(e);
        return;
    }
    QPointer<DatumBox> self(this);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason && !prijmi()) {
        if (self)
            setFocus(Qt::OtherFocusReason);
        return;
    }
    if (self)
        QDateEdit::focusOutEvent(e);
}

void DatumBox::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !prijmi())
        return;
    // Typed text goes to the line as in a plain edit: the date edit's own handling types into
    // one section at a time and made "15.1.2024" over a selection into 31.12.9999.
    const bool znak = !e->text().isEmpty() && e->text().at(0).isPrint()
                      && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (znak || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
        QAbstractSpinBox::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        QAbstractSpinBox::keyPressEvent(e);
        return;
    }
    QDateEdit::keyPressEvent(e);
}

// Tab leaves the box, as from every other box, instead of walking its day, month and year.
bool DatumBox::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

} // namespace framework
