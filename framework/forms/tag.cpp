/*
 * Keeps three designer values on any QObject as dynamic properties. A null object reads as 0 or an
 * empty string and is ignored on writing; an unset property reads the same, so it cannot be told
 * from a stored zero.
 */
#include "framework/forms/tag.h"

#include <QObject>
#include <QVariant>

namespace framework {

int tag(const QObject *object)
{
    return object ? object->property("Tag").toInt() : 0;
}

void setTag(QObject *object, int value)
{
    if (object)
        object->setProperty("Tag", value);
}

int helpContext(const QObject *form)
{
    return form ? form->property("HelpContext").toInt() : 0;
}

void setHelpContext(QObject *form, int value)
{
    if (form)
        form->setProperty("HelpContext", value);
}

QString helpFile(const QObject *form)
{
    return form ? form->property("HelpFile").toString() : QString();
}

void setHelpFile(QObject *form, const QString &name)
{
    if (form)
        form->setProperty("HelpFile", name);
}

} // namespace framework
