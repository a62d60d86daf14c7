/*
 * Connects the registers' windows to the rest of the program. An opening takes the kept window,
 * points it at the given company and then runs it as a modal dialog, all inside
 * framework::guarded. Filling comes before showing, so a reused window does not appear with the
 * previous company's data.
 */
#include "inventory/registers/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/registers/address_book_form.h"
#include "inventory/registers/kinds_form.h"
#include "inventory/registers/prescriptions_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

namespace {
// One kept window per class, pointed at the open company at each opening.
template <class Okno>
void zaregistruj(const char *akce, void (Okno::*otevri)(const framework::Firma &))
{
    framework::registerWindow(QString::fromLatin1(akce), [otevri](QWidget *parent, const framework::Firma &firma) {
        // The template gives each window class its own static pointer, and QPointer becomes null
        // once the window is destroyed.
        static QPointer<Okno> f;
        framework::guarded([&] {
            Okno &okno = framework::kept(f, parent);
            (okno.*otevri)(firma);
            ui::execDialog(okno);
        });
    });
}
} // namespace

void registerRegisterWindows()
{
    zaregistruj("acDruhyPohybu", &TForm2::otevriDruhy);
    zaregistruj("acMaterialoveSkupiny", &TForm43::otevriSkupiny);
    zaregistruj("acUcetniPredpis", &TForm11::otevri);
}

std::optional<VybranaAdresa> vyber_adresu(QWidget *parent, const framework::Firma &firma, RezimAdres rezim)
{
    static QPointer<TForm23> f;
    // Stays empty unless the dialog is accepted, so cancelling and a guarded block cut short by an
    // exception look alike to the caller.
    std::optional<VybranaAdresa> v;
    framework::guarded([&] {
        TForm23 &adresy = framework::kept(f, parent);
        adresy.otevri(firma, rezim);
        if (ui::execDialog(adresy) == QDialog::Accepted)
            v = adresy.vysledek();
    });
    return v;
}

} // namespace inventory
