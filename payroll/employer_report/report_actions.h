#pragma once
// What the register of monthly reports calls here: the local checks after a recompute and the
// online check of the last generated file. Both windows are created on first use and kept.
#include "platform/db/db.h"

#include <QString>

class QWidget;

namespace payroll::hlaseni {

class TPodaniKontrolaDat;
class TPodaniOnKontrola;

TPodaniKontrolaDat *oknoKontroly(QWidget *parent);
TPodaniOnKontrola *oknoOnlineKontroly(QWidget *parent);

// The checks over the recomputed report, with the file writer's when the company folder is
// given: their findings together in one window, else "Hotovo.".
void kontrolaPoPrepoctu(QWidget *parent, db::Database &mzdy, const QString &idPodani, const QString &slozkaFirmy = {});
// Refuses while no generated file is there; otherwise shows the online check.
void zakladniOnlineKontrola(QWidget *parent);
// "Vygenerovat XML": the report's file, its zip and envelope, relation by relation under a window
// with "Přerušit"; the writer's findings in the check window and no file. The XML's path, empty
// when nothing was written.
QString vygenerujXml(QWidget *parent, db::Database &mzdy, const QString &idPodani, const QString &slozkaFirmy);

} // namespace payroll::hlaseni
