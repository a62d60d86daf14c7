/*
 * An 800 by 600 main window that calls the framework's NastavGlobal before it sets its title.
 */
#include "inventory/app/tform1.h"

#include "framework/core/globals.h"

namespace inventory {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Zásoby"));
    resize(800, 600);
}

} // namespace inventory
