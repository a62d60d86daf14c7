/*
 * Sets up an 800 by 600 main window and has the framework prepare its globals during construction.
 */
#include "payroll/app/tform1.h"

#include "framework/core/globals.h"

namespace payroll {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Mzdy"));
    resize(800, 600);
}

} // namespace payroll
