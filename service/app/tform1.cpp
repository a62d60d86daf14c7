/*
 * Sets up the Form1 window: its object name, the framework globals, the title and the size.
 */
#include "service/app/tform1.h"

#include "framework/core/globals.h"

namespace service {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Obslužné"));
    resize(800, 600);
}

} // namespace service
