/*
 * Ties four action names to callbacks that show the export dialogs modally. Three dialogs are
 * built on the stack at each call for the company passed in, so they start afresh; the table
 * export is built once and shown again.
 */
#include "service/textexports/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"

#include <QPointer>
#include "service/textexports/departmental_report_form.h"
#include "service/textexports/journal_text_exports_form.h"
#include "service/textexports/table_export_form.h"

namespace service {

void registerTextExports()
{
    framework::registerWindow(QStringLiteral("acExportTabulky"), [](QWidget *parent, const framework::Firma &) {
        // Kept for the program's run with its table and column choice.
        static QPointer<TFExpHlav> form;
        // QPointer turns null when the parent deletes the form, so the next call builds a new one
        // instead of using a dead pointer.
        if (!form)
            form = new TFExpHlav(parent);
        ui::execDialog(*form);
    });
    framework::registerWindow(QStringLiteral("acRezortniVykazy"), [](QWidget *parent, const framework::Firma &firma) {
        TForm54 form(firma, parent);
        ui::execDialog(form);
    });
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
