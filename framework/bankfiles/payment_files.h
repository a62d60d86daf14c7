#pragma once
// The bank payment files themselves: the ABO files (ČSOB, Česká spořitelna, Waldviertler) and the
// fixed-width records (Komerční banka, Moneta, Sberbank, Raiffeisenbank). The invoicing and payroll
// bank orders fill the same input; what differs between them (file names, the payments' texts,
// the ČSOB payee text) is a parameter here. Every input is checked before a line exists, and a
// file is written whole or not at all.
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace framework {

// One payment as the bank orders keep it.
struct PlatbaSouboru {
    QString kod_banky;   // 4 digits
    QString ucet;        // as typed, prefix-number
    QString variabilni, konstantni, specificky;
    double castka = 0;
    QString text;        // the payee's text (invoicing) or the wage text (payroll)
};

struct ZadaniPlatby {
    std::vector<PlatbaSouboru> platby;  // every line in order; those within 0.001 of zero are skipped
    QString datum_zaplaceni;            // DDMMRR
    QString jmeno_organizace;
    QString nazev_firmy;                // the company's first address line
    QString ucet;                       // own account as typed
    QString kb_poradi, kb_pobocka, kb_stanice, kb_klient;
    QString csob_vytvoreno;             // ddmm
    bool csob_text_prijemce = false;    // " NP:" and the payee text in the ČSOB item
    QString wv_jmeno, wv_od, wv_do, wv_pevny, wv_tajny;
    QString text_uhrady = QStringLiteral("úhrada faktury ");
    int sirka_textu_volksbank = 20;     // the payee text closing a Volksbank record
    QString jmeno_souboru;              // when given, the file's name instead of the bank's usual one
    QStringList hlavicka_abo;           // when given, the two ABO header lines instead of the bank's usual ones
    QDateTime ted;
};

// A file ready to write: its name in the folder and its lines without line ends.
struct PlatebniSoubor {
    QString jmeno;
    QStringList radky;
};

io::Result<PlatebniSoubor> soubor_KB(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_CSOB(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_sporitelna(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_Waldviertler(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_Moneta(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_Sberbank(const ZadaniPlatby &z);
io::Result<PlatebniSoubor> soubor_Raiffeisen(const ZadaniPlatby &z);

// The ČSOB header: "UHL1", the creation ddmm and year, the organisation, the client's
// number, interval and key parts (58 characters); then "1 1501 ", interval start, branch, " 0300".
QStringList hlavicka_CSOB(const QString &ddmm, int rok, const QString &organizace, const QString &komitent,
                          const QString &od, const QString &do_, const QString &pobocka, const QString &pevny,
                          const QString &denni);

// "Částku <amount> nelze zapsat do souboru pro banku."
QString hlaska_castky(double castka);
// "Účet <account> nelze zapsat do souboru pro banku.": more than 6 + 10 digits; with `duvod`
// the sentence ends with it ("…pro banku: <duvod>.").
QString hlaska_uctu(const QString &ucet, const QString &duvod = {});
// The same for one payment, named by its account, bank and variable symbol:
// "Částku 0,50 platby na účet 19-123/0800 (VS 42) nelze zapsat do souboru pro banku."
QString hlaska_castky(const PlatbaSouboru &p);
QString hlaska_uctu(const PlatbaSouboru &p, const QString &duvod = {});
// The Waldviertler header's ten-digit client number: the own account's number without its prefix,
// zero-filled ("43-1234567899" -> "1234567899", "19-123" -> "0000000123").
QString cislo_klienta_Waldviertler(const QString &ucet);
// Digits only, at most one dash, a prefix of up to 6 digits and a number of up to 10.
bool ucet_lze_zapsat(const QString &ucet);

// Code page 1250, CR LF after each line, through a temporary file in `slozka` renamed over the
// old one only when complete; returns the path. A failure leaves any earlier file untouched.
io::Result<QString> zapis_platebni_soubor(const QString &slozka, const PlatebniSoubor &soubor);

} // namespace framework
