#include "framework/scenario/registry.h"

#include <QHash>

namespace scenario {

namespace {
QHash<QString, Program> &programs()
{
    static QHash<QString, Program> h;
    return h;
}
QHash<QString, FormFactory> &forms()
{
    static QHash<QString, FormFactory> h;
    return h;
}
} // namespace

void registerProgram(const QString &name, const QString &folder, FormFactory factory)
{
    programs().insert(name.toLower(), {folder, std::move(factory)});
}

void registerForm(const QString &name, FormFactory factory)
{
    forms().insert(name.toLower(), std::move(factory));
}

std::optional<Program> program(const QString &name)
{
    const auto it = programs().constFind(name.toLower());
    return it == programs().constEnd() ? std::nullopt : std::optional<Program>(*it);
}

FormFactory form(const QString &name)
{
    return forms().value(name.toLower());
}

} // namespace scenario
