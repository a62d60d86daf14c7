/*
 * A bare QMainWindow whose constructor calls framework::NastavGlobal and sets the name, title and
 * starting size.
 */
#include "invoicing/app/tform1.h"

#include "framework/core/globals.h"

namespace invoicing {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Faktury"));
    resize(800, 600);
}

} // namespace invoicing
