#pragma once
// The correction of one journal row: the texts its boxes hold, the check of the whole row, and the
// row those texts make when saved.
#include "ledger/journal/journal.h"
#include "ledger/posting/account_classes.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ledger {

// What the editor needs of the open company.
struct KontextOpravy {
    QString ucetFolder;
    QString hlavicka;                     // the company header, the editor's caption
    int rok = 0;                          // the open accounting year
    TridyUctu tridy;                      // control record: accounts, intervals, closed months
    Seznamy seznamy;                      // chart, performances, calculation units
    std::array<double, 3> sazby{21, 12, 0};
};

// The editor's boxes as typed, and the choices beside them.
struct Oprava {
    QString doklad, mesic, su, au, st, vykon, kalk, md, dal, cfa, dodOdb;
    std::array<QString, 4> adresa;
    QString banka, dic, dphDoklad;
    std::array<QString, 3> kod, dan, zaklad; // basic, first reduced, second reduced rate
    QString duzp;
    QString datumPD;
    QString text, nj1, nj2, sekce;
    bool pomer = false, p44 = false;
    std::optional<int> predmet, rezim;    // none: the stored code matches no item, kept unless picked
    QDate datum;                          // the posting-date picker
    QDate vystaveni, splatnost;           // the subledger pickers
};

// Items of "KH kód předmětu plnění", the code in the first two characters; the mode items are the
// posting form's (rezimyKh), the code in the first character.
QStringList predmetyOpravy();

// The row's texts as the editor shows them (a VAT code 0 shows empty: rows without VAT store 0).
Oprava nacti_opravu(const UcetniZaznam &z, const TridyUctu &tridy);

// Debit on a customer account or credit on a supplier account.
bool je_to_faktura(const Oprava &o, const TridyUctu &tridy);

// "d.m.yyyy" with "." or "," and one-digit day and month; the date when well formed.
std::optional<QDate> spravna_struktura_data(const QString &text);

// Every fault of the row, one line each, in the order the user reads them; none: it may be saved.
QStringList Hledej_chyby(const Oprava &o, int rokZaznamu, const KontextOpravy &k);

// The row the texts make: zeros for what is not given, the dates by the row's kind, Kcs from the
// side that holds an amount. Fails on a receipt date that is no date.
io::Result<UcetniZaznam> sestav_zaznam(const UcetniZaznam &puvodni, const Oprava &o, const TridyUctu &tridy);

// Writes the row over the one with its Pocitadlo in one transaction; a month closed meanwhile (the
// control record is read again inside) or a missing row writes nothing.
// Both the stored and the new month are judged as the browse judges rows.
io::Status uloz_opravu(db::Database &ucet, const QString &ucetFolder, int otevrenyRok, const UcetniZaznam &z);

// Leaving the partner number: a given number other than 0 with all four address lines blank takes
// the lines of the first address book entry with that number. True when it filled them.
bool dopln_adresu(db::Database &ucet, Oprava &o);

} // namespace ledger
