/*
 * Sets up the application, takes the single-instance lock and shows the main window; without the
 * lock it ends at once with code 0, before the window is built.
 */
#include "launcher/app/main_form.h"
#include "launcher/app/single_instance.h"
#include "framework/ui/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    framework::nastavAplikaci(QStringLiteral("Zorvat"));
    // The lock lives until the process ends.
    const auto instance = launcher::jedinaInstance();
    if (!instance)
        return 0;
    launcher::TFHlavni window;
    QObject::connect(&window, &launcher::TFHlavni::ukoncit, &app, &QApplication::quit);
    framework::konecPoZobrazeni(&window);
    window.show();
    return app.exec();
}
