/*
 * Makes the movement windows reachable by name. Each opener holds its window in a static QPointer,
 * hands it the company through otevri and only then runs it as a modal dialog, all inside guarded.
 * The entry and transfer forms also get the counter they are opened for, while the browser and the
 * document window take the company alone and are registered twice, under an action and under an
 * item name.
 */
#include "inventory/movements/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/movements/document_form.h"
#include "inventory/movements/movement_browser_form.h"
#include "inventory/movements/stock_documents_form.h"
#include "inventory/movements/transfer_form.h"
#include "inventory/pricelist/hub_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

namespace {

// A window kept for the run, opened by the main window's action and by the hub's button alike.
template <class Okno>
void registrujOkno(const QString &akce, const QString &polozka)
{
    const auto otevri = [](QWidget *parent, const framework::Firma &firma) {
        // The static belongs to the lambda's body, so there is one per Okno and the copy captured
        // below shares it: both ways in reach the same window. QPointer turns null by itself when
        // the window is destroyed.
        static QPointer<Okno> f;
        framework::guarded([&] {
            Okno &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    };
    framework::registerWindow(akce, otevri);
    registerItemWindow(polozka, [otevri](QWidget *parent, const framework::Firma &firma, qint64 k) {
        otevri(parent, firma);
        // Nothing is picked in these windows, so the caller gets back the k it passed in.
        return std::optional<qint64>(k);
    });
}

} // namespace

void registerMovementWindows()
{
    registerItemWindow(QStringLiteral("TForm8"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm8> f;
        std::optional<qint64> vysledek;
        framework::guarded([&] {
            TForm8 &okno = framework::kept(f, parent);
            okno.otevri(firma, pocitadlo);
            ui::execDialog(okno);
            // Set last, so the result stays empty when opening or running the window throws.
            vysledek = pocitadlo;
        });
        return vysledek;
    });
    registerItemWindow(QStringLiteral("TForm34"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm34> f;
        std::optional<qint64> vysledek;
        framework::guarded([&] {
            TForm34 &okno = framework::kept(f, parent);
            okno.otevri(firma, pocitadlo);
            ui::execDialog(okno);
            vysledek = pocitadlo;
        });
        return vysledek;
    });
    registrujOkno<TForm10>(QStringLiteral("acProhlizeniPohybu"), QStringLiteral("TForm10"));
    registrujOkno<TForm164>(QStringLiteral("acTiskDokladu"), QStringLiteral("TForm164"));
}

} // namespace inventory
