#include "service/textexports/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/textexports/journal_text_exports_form.h"

namespace service {

void registerTextExports()
{
    framework::registerWindow(QStringLiteral("acTextovySouborObratu"), [](QWidget *parent, const framework::Firma &firma) {
        TForm14 form(firma, parent);
        ui::execDialog(form);
    });
    framework::registerWindow(QStringLiteral("acExportUcetnichPripadu"), [](QWidget *parent, const framework::Firma &firma) {
        TForm16 form(firma, parent);
        ui::execDialog(form);
    });
}

} // namespace service
