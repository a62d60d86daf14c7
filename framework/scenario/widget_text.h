#pragma once
// How the scenario runner names widgets and reads what they show, in its failure messages and checks.
#include <QString>

#include <optional>

class QObject;

namespace scenario::detail {

QString quoted(const QString &s);
QString describe(const QObject *o); // "name (Class)", "nothing" for none
std::optional<QString> textOf(const QObject *o); // what a widget or action shows as its text

} // namespace scenario::detail
