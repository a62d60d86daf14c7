/*
 * Builds the program's main window, calling framework::NastavGlobal before it sets the title and
 * size.
 */
#include "livestock/app/tform1.h"

#include "framework/core/globals.h"

namespace livestock {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Zvířata"));
    resize(800, 600);
}

} // namespace livestock
