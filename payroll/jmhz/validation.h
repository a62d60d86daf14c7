#pragma once
// The client of the authority's validation service for REGZEC documents: the SOAP request, the
// verdict text made from the reply, and the employees the verdict names.
#include "payroll/jmhz/xml_tree.h"
#include "platform/io/result.h"
#include "platform/net/httpclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

namespace payroll::jmhz {

// One line, UTF-8 without a byte-order mark; `regzec` is inserted unchanged.
QByteArray pozadavekValidace(const QString &regzec, const QString &guid, const QDateTime &cas);

// "CHYBA PŘI ZPRACOVÁNÍ SOUBORU: " and the message: a file that cannot be read or sent.
QString chybaZpracovani(const QString &zprava);

// "Jméno Příjmení (RČ: …)" of the employee with that sqnr; empty when none matches.
QString JmenoZamestnancePodleSqnr(const Uzel &dokument, const QString &sqnr);

struct Verdikt {
    QString text;          // empty: the document passed
    bool odpoved = false;  // the authority answered; otherwise the test counts as not run
};

// What differs between the documents sent: the line before a fault's raw reply and how the
// record of an error is named from the sent text ("Zaměstnanec: …", "Záznam: …").
struct PravidlaVerdiktu {
    QString radekChyby;
    QString predponaZaznamu;
    std::function<QString(const Uzel &odeslany, const QString &identifikace)> zaznam;
};
// The verdict of any answer of the service. A reply that is not the service's answer or lacks
// its result code is the fault line with the raw reply, never a pass.
Verdikt verdikt(const net::HttpClient::Answer &odpoved, const QString &odeslano, const PravidlaVerdiktu &p);
// The verdict of a reply to a REGZEC document `regzec` (for the employees' names).
Verdikt verdiktOdpovedi(const QByteArray &odpoved, const QString &regzec);

// How a request reaches the service; tests put their own clock, GUID and bound in.
struct SpojeniValidace {
    QUrl adresa;
    int limitMs = 30000;
    std::function<io::Result<net::HttpClient::Answer>(const QUrl &adresa, const QByteArray &pozadavek, int limitMs)> posli;
    std::function<QString()> guid; // 36 upper-case characters, no braces
    std::function<QDateTime()> cas;
};
// The configured host with the fixed path, through net::HttpClient with checked certificates.
SpojeniValidace spojeniValidace();
QString hostValidace(); // the setting; empty when unset
// The document carries personal data: HTTPS only, plain HTTP only to this computer (tests).
io::Status adresaPovolena(const QUrl &adresa);

Verdikt OdesliValidaci(const SpojeniValidace &s, const QString &regzec);
// The file's REGZEC element sent as it stands. A file beyond io::kMaxTextFile, or naming more
// employees than the schema allows in one document, is refused before anything is sent.
constexpr int kNejviceZamestnancu = 1500;
Verdikt ValidujSoubor(const SpojeniValidace &s, const QString &soubor);

// Lines of a memo's text, a final line break opening no new line.
int pocetRadku(const QString &text);

} // namespace payroll::jmhz
