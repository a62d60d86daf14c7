/*
 * Runs a handler's body and turns an exception leaving it into a log line and an error box. The
 * result is true only when the body ran to its end.
 */
#include "framework/ui/guard.h"

#include "platform/ui/modal.h"

#include <QString>
#include <QtDebug>

#include <exception>

namespace framework {

bool guarded(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        // Layers below throw with a Czech, user-facing what().
        const QString text = QString::fromUtf8(e.what());
        qWarning().noquote() << "handler failed:" << text;
        // An exception with an empty what() would show a blank box, so it gets the general
        // sentence.
        ui::error(text.isEmpty() ? QStringLiteral("Nastala neočekávaná chyba.") : text);
    } catch (...) {
        qWarning() << "handler failed with an unknown exception";
        ui::error(QStringLiteral("Nastala neočekávaná chyba."));
    }
    return false;
}

} // namespace framework
