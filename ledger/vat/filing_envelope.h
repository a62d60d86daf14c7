#pragma once
// What the three VAT filings share: the envelope, the filer data, every value checked against its
// schema type before anything is written, and the file written whole or not at all.
#include "framework/base/company_context.h"
#include "ledger/registers/basic_parameters.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::vat {

struct HlavickaPriznani; // return_header.h

// The schema type of an attribute. An optional attribute whose type takes no empty text is left
// out when its value is empty.
struct TypAtributu {
    enum Druh { Text, Cislo, Datum, Cislice } druh = Text;
    int delka = 0;   // Text: most characters (0 any); Cislice: most digits
    int cifer = 0;   // Cislo: total digits
    int desetin = 0; // Cislo: fraction digits
    bool povinny = false;
};
TypAtributu text(int delka, bool povinny = false);
TypAtributu cislo(int cifer, int desetin = 0, bool povinny = false);
TypAtributu datum(bool povinny = false);
TypAtributu cislice(int delka, bool povinny = false);

struct Atribut {
    QString nazev, hodnota;
    TypAtributu typ;
};

struct Prvek {
    QString nazev;
    std::vector<Atribut> atributy;
    QString puvod; // where the values came from, named in a fault ("řádek deníku 17")
    Prvek &a(const char *nazev, const QString &hodnota, TypAtributu typ);
};

struct Pisemnost {
    QString formular, verzePis; // "DPHKH1", "03.02"
    std::vector<Prvek> vety;    // VetaD, VetaP, the data elements
    bool jedenRadek = false;    // the return: pieces each followed by one blank, no line break
};

// Product name and release from the build settings.
QString nazevSW();
QString verzeSW();

// "&", "<", ">" and the double quote as character references.
QString escapuj(const QString &hodnota);
// Why the value does not fit its type, empty when it fits.
QString chybaHodnoty(const QString &hodnota, const TypAtributu &typ);
// `<attribute> = "<value>": <reason>` for every value that does not fit.
QStringList chyby(const Pisemnost &p);
// The document's text, without the byte-order mark.
QString text_pisemnosti(const Pisemnost &p);
// Checks, then writes UTF-8 with the byte-order mark into a temporary file renamed over
// `slozka/soubor`; the outputs folder is made when missing. Returns the file's path; a failure
// leaves no file.
io::Result<QString> zapis_pisemnost(const QString &slozka, const QString &soubor, const Pisemnost &p);
QString zprava_vytvoreno(const QString &cesta); // "Byl vytvořen soubor <path>."

// The tax office code of the list position ("013" keeps its zero); empty outside 0..14.
QString kod_ufo(int index);
// A tax number without its two-letter prefix, characters 3 to 12.
QString dic_bez_predpony(const QString &dic);
// Dates of the filings: d.m.yyyy.
QString datum_podani(const QDate &d);

// The filer of the three filings. The kind, name, tax number and offices come from Nastaveni.ini
// [mfcr] and the company data; the address and the persons from the return's header.
struct Podatel {
    QString typ_ds, zkrobchjm, dic, ulice, c_pop, c_orient, psc, naz_obce, c_ufo, c_pracufo;
    QString sest_prijmeni, sest_jmeno, sest_telef, email, jmeno, prijmeni, opr_jmeno, opr_prijmeni, opr_postaveni;
};
// The address (street, number, orientation number, town, postcode) and the signer, preparer,
// phone, e-mail and natural person's names of the return's header, as every filing states them.
void adresa_a_osoby(const HlavickaPriznani &h, Podatel &p);
Podatel podatel(const HlavickaPriznani &h, const NastaveniParametru &n, const framework::FiremniUdaje &f);
// With a header filled from the parameters and the company data only.
Podatel podatel(const NastaveniParametru &n, const framework::FiremniUdaje &f);
// The filer of the control statement and the summary report: the return's header as the return
// form keeps it in the ledger's Nastaveni.ini, filled as the return fills it, so that the three
// filings of a month name one address and one signer.
Podatel podatel_podani(const QString &ini, const framework::FiremniUdaje &f);
// VetaP with the named attributes in the given order, each with its schema type.
Prvek veta_p(const Podatel &p, std::initializer_list<const char *> poradi);

// Period items of the control statement and the summary report: "Leden" .. "Prosinec", then
// "1. čtvrtletí" .. "4. čtvrtletí".
const QStringList &polozky_obdobi();
int vychozi_obdobi(const QDate &dnes); // the previous month, "Leden" in January
// The period item of the return last computed, so that its control statement and summary report
// open on it; the previous month before any return.
int obdobi_podani(const QString &ini, const QDate &dnes);
void mesice_obdobi(int polozka, int *od, int *do_);
QString mesic_obdobi(int polozka);   // "1".."12" for a month item, else empty
QString ctvrtleti_obdobi(int polozka); // "1".."4" for a quarter item, else empty

} // namespace ledger::vat
