#pragma once
// The monthly report's person forms tried on the authority's validation service, one request
// per form, and the verdicts shown as one text.
#include "payroll/jmhz/validation.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace payroll::hlaseni {

// The `formularOsoby` element whose first `idFormulare` equals `id` (letter case ignored).
const jmhz::Uzel *NajdiFormularOsoby(const jmhz::Uzel &uzel, const QString &id);
// "ID PPV: … (IK MPSV: …)" of the form `id`; empty when it has no `idPpv`.
QString PopisZaznamu(const jmhz::Uzel &koren, const QString &id);

// A file is refused before anything is sent when it holds more person forms than the schema allows
// in one report, or a form (or, without forms, the root element) longer than this in characters.
constexpr int kNejviceFormularu = 1500;
constexpr qint64 kNejdelsiFormular = 1024 * 1024;

// The verdict of the service's answer to the person form `formular`.
jmhz::Verdikt verdiktPodani(const net::HttpClient::Answer &odpoved, const QString &formular);
jmhz::Verdikt OdesliValidaci(const jmhz::SpojeniValidace &s, const QString &formular);

struct VysledekValidace {
    QString text;         // the forms' verdicts in turn
    bool vPoradku = false; // every form was sent and passed
    // What the window shows.
    QString zobrazeni() const;
};
// Every `formularOsoby` element of the file in document order (the root element when there is
// none) sent on its own: on one line, declaring the namespace prefixes it uses. The file is read
// a form at a time. `prubeh(i, n)` runs before the i-th of n forms is sent; false stops there.
VysledekValidace ValidujSoubor(const jmhz::SpojeniValidace &s, const QString &soubor,
                               const std::function<bool(int i, int n)> &prubeh = {});

} // namespace payroll::hlaseni
