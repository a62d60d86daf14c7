/*
 * Runs a Qt widget program: application object, names, main window, then the event loop, whose
 * exit code it returns.
 */
#include "framework/core/program.h"

#include <QApplication>

namespace framework {

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    // Made after the application, which widgets need, and destroyed before it.
    std::unique_ptr<QWidget> main = makeMain();
    main->show();
    return app.exec();
}

} // namespace framework
