#include "service/export/register.h"

#include "service/export/export_form.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace service {

void registerDatabaseExport()
{
    framework::registerWindow(QStringLiteral("acExportDat"), [](QWidget *parent, const framework::Firma &) {
        // Created on first use and kept for the program's run: the ticks stay between openings.
        static QPointer<TExportDat> form;
        if (!form)
            form = new TExportDat(parent);
        ui::execDialog(*form);
    });
}

} // namespace service
