#pragma once
// A monthly report written straight into the six tables, as the register would leave it after a
// recompute, and a report XML file of person forms.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rt {

// Creates the six report tables in the folder.
void zalozTabulky(db::Database &mzdy);

struct Vztah {
    int cislo = 1;
    double a261 = 40;
    bool primarni = true;
    int deti = 0;
    std::optional<bool> a419 = false; // none: the relation has no Souhrny row
};
// The report's ID.
QString zalozPodani(db::Database &mzdy, const QString &vs, const std::vector<Vztah> &vztahy);

struct Formular {
    QString id;     // idFormulare
    QString idPpv;
    QString ikMpsv;
};
// The report document: root n1:jmhz declaring n1 and form, one n1:formularOsoby per form.
QString xmlPodani(const std::vector<Formular> &formulare);
// Writes the text as UTF-8 with a byte-order mark; returns the path.
QString zapisSoubor(const QString &slozka, const QString &text);

} // namespace rt
