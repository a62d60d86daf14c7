#pragma once
// Designer properties of the old forms kept on any widget as dynamic properties:
// "Tag" (look kinds, change marks), "HelpContext" (record captions), "HelpFile" (help page).
#include <QString>

class QObject;

namespace framework {

int tag(const QObject *object);                 // 0 when never set
void setTag(QObject *object, int value);
int helpContext(const QObject *form);
void setHelpContext(QObject *form, int value);
QString helpFile(const QObject *form);
void setHelpFile(QObject *form, const QString &name);

} // namespace framework
