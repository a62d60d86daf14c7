#pragma once
// The few lines every program's main() shares: application object, title, main window, loop.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace framework {

using MainFactory = std::function<std::unique_ptr<QWidget>()>;

// The program's folders and formats (nastavGlobalniSlozky); a failure is shown to the user.
void NastavGlobal(const QString &exeDir = {});

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain);

} // namespace framework
