#include "assets/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/ui/program.h"

namespace assets {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::NastavGlobal();
    framework::instaluj_napovedu();
    setWindowTitle(QStringLiteral("Zorvat Majetek"));
    resize(800, 600);
    framework::konecNaEsc(this);
}

} // namespace assets
