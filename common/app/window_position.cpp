/*
 * Keeps the main window's place in the ini file and decides where it opens. NactiPoziciOkna reads
 * the saved place, nejblizsiMonitor picks the monitor for its top left corner, and umisteniOkna
 * keeps the place or centres the window on the primary.
 */
#include "common/app/window_position.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"

#include <limits>

namespace common {

namespace {
const QString kWindow = QStringLiteral("Window");
} // namespace

PoziceOkna NactiPoziciOkna(const QString &ini, const QRect &primarni)
{
    // The five keys from one read of the file.
    const io::IniFile::Contents obsah = io::IniFile(ini).readAll();
    auto cislo = [&obsah](const char *klic, int def) {
        const std::optional<QString> v = io::IniFile::value(obsah, kWindow, QLatin1String(klic));
        return v ? io::IniFile::toInteger(*v, def) : def;
    };
    PoziceOkna p;
    p.width = cislo("Width", 1250);
    p.height = cislo("Height", 800);
    // Width and height are read first because the centred defaults depend on them.
    p.left = cislo("Left", (primarni.width() - p.width) / 2);
    p.top = cislo("Top", (primarni.height() - p.height) / 2);
    p.maximized = cislo("Maximized", 0) != 0;
    return p;
}

QRect nejblizsiMonitor(const QList<QRect> &monitory, const QPoint &bod)
{
    QRect nejblizsi;
    qint64 nejmensi = std::numeric_limits<qint64>::max();
    for (const QRect &m : monitory) {
        // The distance is 0 inside the monitor's span. QRect::right() is the last pixel, 1919 for
        // a width of 1920. The squares are summed in 64 bits.
        const qint64 dx = bod.x() < m.left() ? m.left() - bod.x() : (bod.x() > m.right() ? bod.x() - m.right() : 0);
        const qint64 dy = bod.y() < m.top() ? m.top() - bod.y() : (bod.y() > m.bottom() ? bod.y() - m.bottom() : 0);
        const qint64 d = dx * dx + dy * dy;
        // On a tie the earlier monitor wins. An empty list gives a null rectangle, which
        // umisteniOkna can never match, so the window is centred.
        if (d < nejmensi) {
            nejmensi = d;
            nejblizsi = m;
        }
    }
    return nejblizsi;
}

QRect umisteniOkna(const PoziceOkna &p, const QRect &monitor, const QRect &primarni)
{
    const bool naMonitoru = p.left >= monitor.left() && p.left <= monitor.left() + monitor.width() - 100
                         && p.top >= monitor.top() && p.top <= monitor.top() + monitor.height() - 100;
    if (naMonitoru)
        return {p.left, p.top, p.width, p.height};
    return {primarni.left() + (primarni.width() - p.width) / 2, primarni.top() + (primarni.height() - p.height) / 2,
            p.width, p.height};
}

void UlozPoziciOkna(const QString &ini, const QRect &geometrie, bool maximized, bool normalni)
{
    framework::zapis_ini_bool(ini, kWindow, QStringLiteral("Maximized"), maximized);
    // When not in its normal state, only the flag above is written and the last normal place
    // survives.
    if (!normalni)
        return;
    framework::zapis_ini_cislo(ini, kWindow, QStringLiteral("Left"), geometrie.left());
    framework::zapis_ini_cislo(ini, kWindow, QStringLiteral("Top"), geometrie.top());
    framework::zapis_ini_cislo(ini, kWindow, QStringLiteral("Width"), geometrie.width());
    framework::zapis_ini_cislo(ini, kWindow, QStringLiteral("Height"), geometrie.height());
}

} // namespace common
