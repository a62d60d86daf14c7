/*
 * Builds a bare main window of 800 by 600 pixels, calling NastavGlobal on the way.
 */
#include "launcher/app/tform1.h"

#include "framework/core/globals.h"

namespace launcher {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat - Ekonomický systém"));
    resize(800, 600);
}

} // namespace launcher
