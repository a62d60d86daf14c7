/*
 * Sets up an 800 x 600 main window titled "Zorvat Společné", calling framework::NastavGlobal()
 * during its construction.
 */
#include "common/app/tform1.h"

#include "framework/core/globals.h"

namespace common {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Společné"));
    resize(800, 600);
}

} // namespace common
