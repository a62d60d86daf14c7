/*
 * Turns Qt objects into text: describe gives an object's name and class, textOf the text it shows.
 * textOf tries one type after another and the first match wins, so the general window case comes
 * last. A nullopt means the object has no text of a known kind, which keeps it apart from a field
 * that is shown empty.
 */
#include "framework/scenario/widget_text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace scenario::detail {

QString quoted(const QString &s)
{
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

QString describe(const QObject *o)
{
    if (!o)
        return QStringLiteral("nothing");
    const QString name = o->objectName().isEmpty() ? QStringLiteral("(unnamed)") : o->objectName();
    return name + QStringLiteral(" (") + QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(')');
}

std::optional<QString> textOf(const QObject *o)
{
    if (auto *e = qobject_cast<const QLineEdit *>(o))
        return e->text();
    // A date box or spin box: the text it shows.
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(o))
        return s->text();
    if (auto *c = qobject_cast<const QComboBox *>(o))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        return b->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(o))
        return p->toPlainText();
    // Rows are joined by line breaks: items a and b give "a\nb", and a list with no rows gives an
    // empty string, not nullopt.
    if (auto *l = qobject_cast<const QListWidget *>(o)) {
        QStringList radky;
        for (int i = 0; i < l->count(); ++i)
            radky << l->item(i)->text();
        return radky.join(QLatin1Char('\n'));
    }
    if (auto *t = qobject_cast<const QTextEdit *>(o))
        return t->toPlainText();
    if (auto *a = qobject_cast<const QAction *>(o))
        return a->text();
    if (auto *t = qobject_cast<const QTabWidget *>(o))
        return t->tabText(t->currentIndex());
    // A window of a type matched above has already returned its own text; a child widget of
    // another type ends in nullopt.
    if (auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow())
        return w->windowTitle();
    return std::nullopt;
}

} // namespace scenario::detail
