/*
 * Lets the user pick a background picture for the active company and puts the stored one back
 * later. The choosing path runs file chooser, load, store, and stops at the first step that yields
 * nothing; the loading path reads the same "pozadi" entry and resolves it to a path. Both end in
 * one helper that puts the pixmap on the label, and the chooser itself is a replaceable function
 * held in a static.
 */
#include "framework/forms/background_picture.h"

#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QtDebug>

namespace framework {

namespace {
VyberSouboru &vyber()
{
    static VyberSouboru v;
    return v;
}

QString zeptejSe(const QString &slozka, const QString &filtr, const QString &titulek)
{
    // An empty std::function tests false, so the Qt dialog serves until a chooser is set.
    if (vyber())
        return vyber()(slozka, filtr, titulek);
    return QFileDialog::getOpenFileName(nullptr, titulek, slozka, filtr);
}

bool zobraz(QLabel *image, const QString &soubor)
{
    QPixmap p;
    if (!p.load(soubor))
        return false;
    // Reached only after a successful load, so a bad file leaves the previous picture on the
    // label.
    image->setPixmap(p);
    image->setScaledContents(true);
    return true;
}
} // namespace

VyberSouboru nastavVyberSouboru(VyberSouboru v)
{
    // The old chooser is handed back so that the caller can restore it with a second call.
    VyberSouboru old = std::move(vyber());
    vyber() = std::move(v);
    return old;
}

void vyber_pozadi(QLabel *image, Hodnoty &hodnoty)
{
    const Globals &g = globals();
    const QString soubor = zeptejSe(g.DirSablony, QStringLiteral("Obrázky pozadí (*.jpg)"),
                                    QStringLiteral("Vyberte pozadí pro firmu ") + g.AktivniFirma
                                        + QStringLiteral(" (optimální velikost 800x500)."));
    if (soubor.isEmpty())
        return;
    if (!zobraz(image, soubor)) {
        qWarning().noquote() << "not a picture:" << soubor;
        ui::error(QStringLiteral("Soubor nelze načíst jako obrázek."));
        return;
    }
    hodnoty.zapis(QStringLiteral("pozadi"), soubor);
}

void nacti_pozadi(QLabel *image, Hodnoty &hodnoty)
{
    try {
        const QString vychozi = io::joinPath(globals().DirSablony, QStringLiteral("pozadi9.jpg"));
        const QString soubor = io::resolvePath(hodnoty.cti(QStringLiteral("pozadi"), vychozi));
        if (!zobraz(image, soubor))
            qWarning().noquote() << "background picture not loaded:" << soubor;
    } catch (const std::exception &e) {
        qWarning().noquote() << "background picture:" << e.what();
    }
}

} // namespace framework
