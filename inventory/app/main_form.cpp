#include "inventory/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/ui/program.h"

namespace inventory {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    framework::instaluj_napovedu();
    framework::setHelpFile(this, QStringLiteral("za"));
    setWindowTitle(QStringLiteral("Zorvat Zásoby"));
    resize(800, 600);
    framework::konecNaEsc(this);
}

} // namespace inventory
