#pragma once
// The state business register: one company by IČO over its public REST service, and what the
// entry form takes over from the answer.
#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace ledger {

// [Ares] of Zorvat.ini: the service address and the public search page.
struct AresNastaveni {
    QString rest = QStringLiteral("https://ares.gov.cz/ekonomicke-subjekty-v-be/rest");
    QString web = QStringLiteral("https://ares.gov.cz");
    int timeoutMs = 15000;
};
AresNastaveni aresNastaveni();

struct AresUdaje {
    QString dic, nazev, psc, castobce, obec, co, cp, ulice;
    bool operator==(const AresUdaje &) const = default;
};

// The request for one company: the IČO is one percent-encoded path segment.
QUrl aresAdresa(const AresNastaveni &n, const QString &ico);
// The public search page for the IČO (the list page when it is empty).
QUrl aresStranka(const AresNastaveni &n, const QString &ico);

// The value at a dotted path as text (a JSON number as plain decimal text); false and empty
// when the path is missing, null, or not a text, number or Boolean.
bool json_text(const QJsonObject &o, const QString &path, QString &out);

// Clears `out`, asks the register and fills it from the answer. True only for status 200 with a
// JSON object; every failure is logged, never shown.
bool ZjistiAres(const QString &ico, AresUdaje &out, const AresNastaveni &n = aresNastaveni());

// The boxes of the lookup dialog: which values the user takes over.
struct AresVolby {
    bool nazev = false, ulice = false, cp = false, co = false, obec = false, castObce = false, psc = false,
         dic = false;
    bool operator==(const AresVolby &) const = default;
};
// Boxes checked after a lookup: each value that is not blank; the part of town only when it
// differs from the town.
AresVolby vychoziVolby(const AresUdaje &a);

// The entry form's lines the register may change.
struct RadkyAdresy {
    QString radek1, radek2, radek3, radek4, psc, dic;
    bool operator==(const RadkyAdresy &) const = default;
};
void prevezmiAres(const AresUdaje &a, const AresVolby &v, RadkyAdresy &r);

} // namespace ledger
