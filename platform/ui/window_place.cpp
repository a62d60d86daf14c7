#include "platform/ui/window_place.h"

#include <QHash>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {
struct Poloha {
    QPoint ram;      // the frame's corner
    QMargins okraje; // the frame's left and top beside the client, as last seen
};

QHash<QString, Poloha> &polohy()
{
    static QHash<QString, Poloha> p;
    return p;
}

QString klic(const QWidget &okno)
{
    return QLatin1String(okno.metaObject()->className()) + QLatin1Char('/') + okno.objectName();
}
} // namespace

void zapamatujPolohu(const QWidget &okno)
{
    const bool umisteno = okno.windowHandle() || okno.testAttribute(Qt::WA_Moved);
    if (!umisteno || (okno.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QString k = klic(okno);
    const QRect klient = okno.geometry(), ram = okno.frameGeometry();
    QMargins okraje(klient.left() - ram.left(), klient.top() - ram.top(), 0, 0);
    // Just after a window manager framed it anew, the frame may not be known yet: the one seen
    // before is still the frame it has, where the frame's corner would otherwise be the client's.
    if (okraje.isNull())
        if (const auto p = polohy().constFind(k); p != polohy().cend())
            okraje = p->okraje;
    polohy().insert(k, {klient.topLeft() - QPoint(okraje.left(), okraje.top()), okraje});
}

bool obnovPolohu(QWidget &okno)
{
    const auto p = polohy().constFind(klic(okno));
    if (p == polohy().cend())
        return false;
    // Marks the window placed, so a dialog is not centred over its parent again.
    okno.move(p->ram);
    // A window made before is otherwise placed by its client's corner, whose distance from the
    // frame's the platform forgot when the window was hidden.
    if (QWindow *w = okno.windowHandle())
        w->setFramePosition(p->ram);
    return true;
}

} // namespace ui
