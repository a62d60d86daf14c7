#pragma once
// The issued invoice's number and archive without widgets: the next number by the number
// structure, the archive names, the text copy of the typed invoice and its read-back, the
// archive window's delete question, and the IBAN of the print.
#include "invoicing/invoice/invoice_totals.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>

namespace invoicing {

// What the text copy holds of the form: every typed field but the stock links, the kind of the
// first date, the price mode and the options.
struct ZadaniFaktury {
    int druh = 1; // order 1 to 6
    bool inverzni = false;
    QString cislo, odberatel;
    std::array<QString, 3> adresa; // Edit7 to Edit9
    QString obec, psc, ico, dic;   // Edit10 to Edit13
    QDate datum_plneni, vystaveno, splatno;
    QString kod_statu, kod_banky, cislo_uctu, banka_slovy, ks, mena, zpusob_uhrady;
    std::array<QString, 4> prijemce_zbozi;
    QString splatnost_dni;
    std::array<QString, 5> texty_paty;
    Zalohy zalohy;
    Polozky polozky;
};

enum class StrukturaCisla { ProsteCislo = 1, NaKonciRR = 2, NaKonciRRRR = 3 };
QString zvysime_cislo_faktury(const QString &cislo, int struktura);

// The number right-aligned in 12 characters (leading zeros lost): "FA" + this names the files.
QString cislo_archivu(const QString &cislo);
QString jmeno_v_archivu(const QString &cislo);       // "FA" + cislo_archivu
QString dotaz_archivu(const QString &cislo);         // the page's overwrite question
QString dotaz_datoveho_archivu(const QString &cislo); // the text copy's overwrite question

// The text copy: code page 1250, CR LF, one value a line.
QByteArray zapis_fakturu_do_textoveho_souboru(const ZadaniFaktury &z);
// Reads a copy over `z` (whose stock links are emptied first). A line the copy cannot hold stops
// the reading with the message; what was read before stays in `z`.
io::Status cti_data_z_textoveho_souboru(const QByteArray &obsah, ZadaniFaktury &z);

// The archived pages of an invoice as they were before its preview archived it anew: an invoice
// that is then not issued (its posting cancelled or refused) leaves the archive as it found it.
struct PuvodniArchiv {
    QString soubor;
    bool byl = false; // the file existed, with `obsah`
    QByteArray obsah;
};
PuvodniArchiv zapamatuj_archiv(const QString &soubor);
io::Status vrat_archiv(const PuvodniArchiv &p);

// The archive window's question before deleting the file of that name (an invoice "FA…" or a
// stock invoicing run "yy-mm-dd hh-mm").
QString dotaz_smazani(const QString &jmeno);

// The IBAN in groups of four from "Kód státu", the bank code and the account ("prefix-number"
// or a number); empty without an account or a country code.
QString Vytvor_IBAN(const QString &kod_statu, const QString &kod_banky, const QString &ucet);

} // namespace invoicing
