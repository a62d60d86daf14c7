/*
 * Registers a handler that builds the form on its first call and reuses it afterwards; the
 * QPointer turns null if the form is destroyed, so the next call builds another.
 */
#include "service/consolidation/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/consolidation/consolidation_form.h"

#include <QPointer>

namespace service {

void registerConsolidation()
{
    framework::registerWindow(QStringLiteral("acKonsolidace"), [](QWidget *parent, const framework::Firma &) {
        static QPointer<TFKonsolidace> form;
        if (!form)
            form = new TFKonsolidace(parent);
        ui::execDialog(*form);
    });
}

} // namespace service
