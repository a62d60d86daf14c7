#pragma once
// The checks of the bank-order window before a run, in the window's order. Each takes the
// window's fields by name and stops at the first failing one, naming it for the focus.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace payroll {

struct NalezKontroly {
    QString zprava;
    QString pole; // the field to focus
};

using HodnotaPole = std::function<QString(const QString &pole)>;

// The print run: payer account, its bank code, "bance", "pobočce", due date, "kdy-kde".
std::optional<NalezKontroly> kontrola_pred_tiskem(const HodnotaPole &pole);

// Bank files 1-7 (KB, ČSOB, ČS, GE, Volksbank, Raiffeisenbank, Waldviertler).
std::optional<NalezKontroly> kontrola_pro_textovy_soubor(int soubor, const HodnotaPole &pole, int rokMezd);

// The diskette file: the reasons the choice cannot go by diskette, then the field checks.
QStringList duvody_odmitnuti_diskety(const QStringList &vyber, const std::function<QString(int sloupec)> &nazevSloupce);
QString zprava_odmitnuti_diskety(const QStringList &duvody);
std::optional<NalezKontroly> kontrola_pro_disketu(const HodnotaPole &pole);

// The fields' names per page: account, folder; "" when the page has none.
QString pole_uctu(int stranka);
QString pole_slozky(int stranka);

// "Adresář X neexistuje." for a folder that is empty or missing, or nothing.
std::optional<QString> kontrola_slozky(const QString &slozka);

} // namespace payroll
