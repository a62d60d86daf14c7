/*
 * Registers callbacks that open the two filing dialogs, pass on a change of company and write the
 * XML of the return. The opening callbacks and the company listener share the dialogs through two
 * file-level pointers; registering creates no window.
 */
#include "ledger/vat/filing_register.h"

#include "framework/base/globals.h"
#include "framework/ui/window_registry.h"
#include "ledger/vat/control_statement_form.h"
#include "ledger/vat/return_form.h"
#include "ledger/vat/summary_report_form.h"
#include "ledger/vat/vat_return_xml.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run: the kind of filing stays between showings.
QPointer<vat::TForm149> g_form149;
// QPointer turns null when the dialog is destroyed, and the next opening then makes a new one.
QPointer<vat::TForm97> g_form97;
} // namespace

void registerVatFilingWindows()
{
    framework::registerWindow(QStringLiteral("acKontrolniHlaseni"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form149)
            g_form149 = new vat::TForm149(parent);
        g_form149->nastavFirmu(firma);
        ui::execDialog(*g_form149);
    });
    framework::registerWindow(QStringLiteral("acSouhrnneHlaseni"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form97)
            g_form97 = new vat::TForm97(parent);
        g_form97->nastavFirmu(firma);
        ui::execDialog(*g_form97);
    });
    // A dialog not created yet needs no notice, because opening it sets the company before it is
    // shown.
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form149)
            g_form149->nastavFirmu(firma);
        if (g_form97)
            g_form97->nastavFirmu(firma);
    });
    // The outputs folder is read at each export; a failure shows the error and skips the path
    // message.
    vat::TForm137::nastavGenerovaniXml([](QWidget *, const vat::PriznaniDph &p, const framework::Firma &firma) {
        const io::Result<QString> r = vat::vytvor_xml_priznani(p, firma, framework::globals().DirVystupy);
        if (!r.ok())
            return ui::error(r.error());
        ui::information(vat::zprava_vytvoreno(r.value()));
    });
}

} // namespace ledger
