#pragma once
// The data file for the postal bulk money-order service and its checks: a header line and one
// item line per order, 273 characters each, read by position.
#include "platform/io/result.h"
#include "service/posta/money_orders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace service {

struct HlavickaSouboru {
    QString datumVytvoreni; // ddmmyyyy
    QString datumSplatnosti;
    QString podavatel;
    QString celkemKc; // decimal comma
    QString banka, predcisli, ucet;
    QString variabilni; // computed
    QString konstantni = QStringLiteral("0358");
    QString specificky;
    QString celkemSazby;
    QString banka2, predcisli2, ucet2, konstantni2; // the account that pays the fees
    bool dvaUcty() const;
};

// ddmmyyyy, year above 2000.
bool Datum_je_ok(const QString &ddmmyyyy);
QString variabilniSymbol(const QString &podavatel, const QString &datumVytvoreni);
// The window's messages in their order; an order whose postcode is not 5 digits adds one.
QStringList hledej_chyby(const HlavickaSouboru &h, const std::vector<Slozenka> &vyber);

int pocetVet(const std::vector<Slozenka> &vyber);
QString nazevDatovehoSouboru(const QString &podavatel); // BP + 6 digits + .txt
QByteArray hlavickovaVeta(const HlavickaSouboru &h, int pocet);
QByteArray polozkovaVeta(const Slozenka &s, int poradi);
// Writes the file into `slozka` under a temporary name and renames it when complete.
io::Result<QString> zapisDatovySoubor(const QString &slozka, const HlavickaSouboru &h,
                                      const std::vector<Slozenka> &vyber);

} // namespace service
