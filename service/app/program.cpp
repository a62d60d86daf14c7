#include "service/app/program.h"

#include "framework/preview/preview_window.h"
#include "service/app/main_form.h"

namespace service {

std::unique_ptr<QWidget> hlavniOkno(const QString &exeDir)
{
    auto hlavni = std::make_unique<TForm1>(exeDir);
    // The preview, made on first use, is released with the main window.
    framework::nahledPriPrvnimPouziti(hlavni.get());
    return hlavni;
}

} // namespace service
