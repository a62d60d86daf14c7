#include "service/app/program.h"

#include "framework/preview/preview_window.h"
#include "service/app/main_form.h"

namespace service {

std::unique_ptr<QWidget> hlavniOkno(const QString &exeDir)
{
    auto hlavni = std::make_unique<TForm1>(exeDir);
    // Released with the main window.
    new framework::TFUsrPrev(hlavni.get());
    return hlavni;
}

} // namespace service
