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
// Made on first use and kept; each opening reads the open company again.
template <class Okno>
Okno &okno(QPointer<Okno> &f, QWidget *parent)
{
    if (!f || f->parentWidget() != parent) {
        delete f;
        f = new Okno(parent);
    }
    return *f;
}
} // namespace

void registerRegisterWindows()
{
    framework::registerWindow(QStringLiteral("acDruhyPohybu"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm2> f;
        framework::guarded([&] {
            TForm2 &druhy = okno(f, parent);
            druhy.otevriDruhy(firma);
            ui::execDialog(druhy);
        });
    });
    framework::registerWindow(QStringLiteral("acMaterialoveSkupiny"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm43> f;
        framework::guarded([&] {
            TForm43 &skupiny = okno(f, parent);
            skupiny.otevriSkupiny(firma);
            ui::execDialog(skupiny);
        });
    });
    framework::registerWindow(QStringLiteral("acUcetniPredpis"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm11> f;
        framework::guarded([&] {
            TForm11 &predpis = okno(f, parent);
            predpis.otevri(firma);
            ui::execDialog(predpis);
        });
    });
}

std::optional<VybranaAdresa> vyber_adresu(QWidget *parent, const framework::Firma &firma, RezimAdres rezim)
{
    static QPointer<TForm23> f;
    std::optional<VybranaAdresa> v;
    framework::guarded([&] {
        TForm23 &adresy = okno(f, parent);
        adresy.otevri(firma, rezim);
        if (ui::execDialog(adresy) == QDialog::Accepted)
            v = adresy.vysledek();
    });
    return v;
}

} // namespace inventory
