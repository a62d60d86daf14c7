/*
 * Keeps four process-wide tables, of programs, forms, steps and figures, filled by registrations
 * and read back by name. Names are lower-cased on insert and on lookup, so "Ledger" and "ledger"
 * are one entry, and a later registration replaces an earlier one.
 */
#include "framework/scenario/registry.h"

#include <QHash>

namespace scenario {

namespace {
QHash<QString, Program> &programs()
{
    // Built on first use, because static registrars in other source files may run before a plain
    // global here would be initialised.
    static QHash<QString, Program> h;
    return h;
}
QHash<QString, FormFactory> &forms()
{
    static QHash<QString, FormFactory> h;
    return h;
}
QHash<QString, Step> &steps()
{
    static QHash<QString, Step> h;
    return h;
}
QHash<QString, Figure> &figures()
{
    static QHash<QString, Figure> h;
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
    // An unknown name gives an empty function, which the caller must test before calling.
    return forms().value(name.toLower());
}

void registerStep(const QString &name, Step s)
{
    steps().insert(name.toLower(), std::move(s));
}

void registerFigure(const QString &name, Figure f)
{
    figures().insert(name.toLower(), std::move(f));
}

Step step(const QString &name)
{
    return steps().value(name.toLower());
}

Figure figure(const QString &name)
{
    return figures().value(name.toLower());
}

} // namespace scenario
