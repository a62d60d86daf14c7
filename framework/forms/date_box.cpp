#include "framework/forms/date_box.h"

#include "framework/forms/edittypes.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QKeyEvent>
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
} // namespace

DatumBox::DatumBox(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("d.M.yyyy"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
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
    if (d) {
        if (*d != date())
            setDate(*d);
        lineEdit()->setText(textFromDateTime(QDateTime(*d, QTime(0, 0))));
        return true;
    }
    ui::warning(QStringLiteral("Hodnota ") + text + QStringLiteral(" není platné datum"));
    return false;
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
    QDateEdit::keyPressEvent(e);
}

} // namespace framework
