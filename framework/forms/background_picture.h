#pragma once
// The picture behind a program's main window, chosen per company and kept in its name/value store.
#include <QString>

#include <functional>

class QLabel;

namespace framework {

class Hodnoty;

// Asks for a picture and, when one is chosen, shows it and stores its path under "pozadi".
// A file that is not a picture is reported and nothing is stored.
void vyber_pozadi(QLabel *image, Hodnoty &hodnoty);

// Loads the stored picture (default Sablony/pozadi9.jpg); any failure leaves the image as it was.
void nacti_pozadi(QLabel *image, Hodnoty &hodnoty);

// The open-file dialog; tests put their own chooser in. Returns the previous one.
using VyberSouboru = std::function<QString(const QString &slozka, const QString &filtr, const QString &titulek)>;
VyberSouboru nastavVyberSouboru(VyberSouboru vyber);

} // namespace framework
