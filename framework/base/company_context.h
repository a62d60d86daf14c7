#pragma once
// The open company: made once when a program opens a company-year folder and handed by value to
// every window, so no capability reads the open company from globals.
#include <QString>
#include <QStringList>

namespace framework {

// The company's name, address and numbers as the Setup table of its Ucet folder holds them.
struct FiremniUdaje {
    QString Adr1; // company name
    QString Adr2; // rest of the name or the street
    QString Adr3; // town and postcode
    QString ICO;
    QString DIC;
    bool operator==(const FiremniUdaje &) const = default;
};

// Agenda folders of a company-year folder, in the order a new company creates them.
enum class Agenda { Ucet, Mzdy, Majetek, Faktury, Zasoby, Zvirata };
QString nazevAgendy(Agenda agenda); // "Ucet", "Mzdy", "Inv_maj", "Faktury", "Zasoby", "Zvirata"
const QStringList &agendoveSlozky();

struct Firma {
    QString nazev;        // company-year folder name ("Firma24"); empty: no company is open
    QString slozka;       // that folder
    int rok = 0;          // accounting year
    FiremniUdaje udaje;
    QString hlavicka;     // "name  |  year  |  folder", the header of windows and prints

    bool otevrena() const { return !nazev.isEmpty(); }
    // The agenda's folder, found ignoring case like every name in the data tree.
    QString agenda(Agenda a) const;
    QString ucet() const { return agenda(Agenda::Ucet); }
    bool operator==(const Firma &) const = default;
};

int rok_firmy(const QString &nazev); // 2000 + the last two digits of the folder name
QString sestav_hlavicku(const QString &adr1, int rok, const QString &firma);

// The context without reading the company data (the caller fills udaje, then sestav()).
Firma firmaVeSlozce(const QString &dataRoot, const QString &nazev);
void sestav(Firma &firma, const FiremniUdaje &udaje); // udaje and hlavicka

} // namespace framework
