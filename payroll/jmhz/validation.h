#pragma once
// The client of the authority's validation service for REGZEC documents: the SOAP request, the
// verdict text made from the reply, and the employees the verdict names.
#include "payroll/jmhz/xml_tree.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

namespace payroll::jmhz {

// One line, UTF-8 without a byte-order mark; `regzec` is inserted unchanged.
QByteArray pozadavekValidace(const QString &regzec, const QString &guid, const QDateTime &cas);

// "Jméno Příjmení (RČ: …)" of the employee with that sqnr; empty when none matches.
QString JmenoZamestnancePodleSqnr(const Uzel &dokument, const QString &sqnr);

struct Verdikt {
    QString text;          // empty: the document passed
    bool odpoved = false;  // the authority answered; otherwise the test counts as not run
};
// The verdict of a reply; `regzec` is the text that was sent (for the employees' names).
Verdikt verdiktOdpovedi(const QByteArray &odpoved, const QString &regzec);

// How a request reaches the service; tests put their own clock and GUID in.
struct SpojeniValidace {
    QUrl adresa;
    std::function<io::Result<QByteArray>(const QUrl &adresa, const QByteArray &pozadavek)> posli;
    std::function<QString()> guid;
    std::function<QDateTime()> cas;
};
// The configured host with the fixed path; HTTPS through net::HttpClient with a 30 s bound.
SpojeniValidace spojeniValidace();
QString hostValidace(); // the setting; empty when unset

Verdikt OdesliValidaci(const SpojeniValidace &s, const QString &regzec);
Verdikt ValidujSoubor(const SpojeniValidace &s, const QString &soubor);

// Lines of a memo's text, a final line break opening no new line.
int pocetRadku(const QString &text);

} // namespace payroll::jmhz
