/*
 * Builds the main window, calling NastavGlobal() before it sets its own title and size.
 */
#include "ledger/app/tform1.h"

#include "framework/core/globals.h"

namespace ledger {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    setWindowTitle(QStringLiteral("Zorvat Účetnictví"));
    resize(800, 600);
}

} // namespace ledger
