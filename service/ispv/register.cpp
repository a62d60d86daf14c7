#include "service/ispv/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/ispv/forms.h"

namespace service {

void registerIspvTools()
{
    framework::registerWindow(QStringLiteral("acInformacniSystemOPlatech"), [](QWidget *parent, const framework::Firma &firma) {
        // Kept for the run, as the sources typed last stay in the grid.
        static QPointer<ispv::TForm57> okno;
        if (!okno)
            okno = new ispv::TForm57(parent);
        okno->nastav(firma);
        okno->Nacti_parametry();
        ui::execDialog(*okno);
    });
}

} // namespace service
