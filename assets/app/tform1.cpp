/*
 * Builds the main window: runs the framework's global setup, then sets the title and starting
 * size.
 */
#include "assets/app/tform1.h"

#include "framework/core/globals.h"

namespace assets {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Majetek"));
    resize(800, 600);
}

} // namespace assets
