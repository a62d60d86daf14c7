/*
 * Keeps one table for the whole program from a window name to the function that opens it, so a
 * caller can open a window by name and learn whether one was registered.
 */
#include "payroll/prints/handoffs.h"

#include "platform/ui/modal.h"

#include <QHash>

namespace payroll {

namespace {
QHash<QString, OknoPredani> &okna()
{
    // Created on the first call, so registration works even during static initialisation.
    static QHash<QString, OknoPredani> o;
    return o;
}
} // namespace

void registrujPredani(const QString &okno, OknoPredani otevri)
{
    if (otevri)
        okna().insert(okno, std::move(otevri));
    else
        okna().remove(okno);
}

bool maPredani(const QString &okno)
{
    return okna().contains(okno);
}

bool predej(const QString &okno, QWidget *parent, StavMezd &stav, PredaniChodu &predani)
{
    const auto it = okna().constFind(okno);
    if (it == okna().constEnd()) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return false;
    }
    it.value()(parent, stav, predani);
    return true;
}

} // namespace payroll
