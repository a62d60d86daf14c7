#include "payroll/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/program.h"

namespace payroll {

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::nastav_styl_programu();
    framework::NastavGlobal();
    framework::instaluj_napovedu();
    framework::setHelpFile(this, QStringLiteral("mz"));
    setWindowTitle(QStringLiteral("Zorvat Mzdy"));
    resize(800, 600);
    framework::konecNaEsc(this);
}

} // namespace payroll
