#pragma once
// Programs and forms that scenario scripts can start by name. A program registers its main form
// (with the folder it runs from under the program root); a capability registers forms it wants
// driven on their own. Put the registrations in a source file listed in zorvat_scenario(SOURCES).
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace scenario {

using FormFactory = std::function<QWidget *()>;
// Work a script does through the logic its windows call (`run <step> args...`): an empty text on
// success, else what went wrong.
using Step = std::function<QString(const QStringList &args)>;
// A figure a script compares (`expect value`, `expect equal`): its text, or "chyba: ..." when it
// cannot be read.
using Figure = std::function<QString(const QStringList &args)>;

struct Program {
    QString folder;        // "Ucet", "Wagix8", ...
    FormFactory factory;
};

void registerProgram(const QString &name, const QString &folder, FormFactory factory);
void registerForm(const QString &name, FormFactory factory);
std::optional<Program> program(const QString &name);
FormFactory form(const QString &name);
void registerStep(const QString &name, Step step);
void registerFigure(const QString &name, Figure figure);
Step step(const QString &name);
Figure figure(const QString &name);

struct Registrar {
    Registrar(const char *name, const char *folder, FormFactory factory)
    {
        registerProgram(QString::fromUtf8(name), QString::fromUtf8(folder), std::move(factory));
    }
    Registrar(const char *name, FormFactory factory) { registerForm(QString::fromUtf8(name), std::move(factory)); }
};

struct StepRegistrar {
    StepRegistrar(const char *name, Step s) { registerStep(QString::fromUtf8(name), std::move(s)); }
};
struct FigureRegistrar {
    FigureRegistrar(const char *name, Figure f) { registerFigure(QString::fromUtf8(name), std::move(f)); }
};

} // namespace scenario

#define ZORVAT_SCENARIO_CAT2(a, b) a##b
#define ZORVAT_SCENARIO_CAT(a, b) ZORVAT_SCENARIO_CAT2(a, b)
// ZORVAT_SCENARIO_PROGRAM("ledger", "Ucet", ledger::TForm1)
#define ZORVAT_SCENARIO_PROGRAM(name, folder, Type)                                                    \
    static const ::scenario::Registrar ZORVAT_SCENARIO_CAT(zorvatScenario_, __LINE__)(                 \
        name, folder, [] { return static_cast<QWidget *>(new Type()); })
// ZORVAT_SCENARIO_FORM("ledger.TForm17", ledger::TForm17)
#define ZORVAT_SCENARIO_FORM(name, Type)                                                               \
    static const ::scenario::Registrar ZORVAT_SCENARIO_CAT(zorvatScenario_, __LINE__)(                 \
        name, [] { return static_cast<QWidget *>(new Type()); })
