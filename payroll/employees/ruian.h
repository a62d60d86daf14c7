#pragma once
// The employee's address against the state address register: one lookup over the register's
// public geocoding service (candidates, then the address point near the first one) and the
// comparison with the card's four address fields.
#include <QString>
#include <QUrl>

namespace payroll {

struct TRuianAddress {
    bool Found = false;
    QString AdresniMistoId, Obec, CastObce, Ulice, CisloDomovni, CisloOrientacni, Psc, FormatovanaAdresa, RawJson,
        ErrorMsg;
};

// [Mzdy] of Zorvat.ini: RuianGeocoder (scheme and host of the geocoding service) and RuianWeb (of
// the public verification page). Only https addresses are taken; any other value keeps the default.
struct RuianNastaveni {
    QString geocoder = QStringLiteral("https://ags.cuzk.gov.cz");
    QString web = QStringLiteral("https://vdp.cuzk.gov.cz");
    int connectMs = 5000;
    int responseMs = 10000;
};
RuianNastaveni ruianNastaveni();

QUrl ruianKandidati(const RuianNastaveni &n, const QString &adresa);
QUrl ruianAdresniMisto(const RuianNastaveni &n, const QString &x, const QString &y);
// The public page for a manual search.
QUrl ruianStranka(const RuianNastaveni &n);

// Never throws: a failure comes back in ErrorMsg with Found false.
TRuianAddress NajdiAdresuRuian(const QString &adresa, const RuianNastaveni &n = ruianNastaveni());

struct AdresaKarty {
    QString ulice, obec, psc, posta;
};
// The card's four fields joined by single blanks, as typed.
QString text_adresy(const AdresaKarty &a);
// The register's values in the card's four fields.
AdresaKarty adresa_z_registru(const TRuianAddress &r);
// Each field trimmed, compared exactly.
bool adresa_souhlasi(const AdresaKarty &karta, const AdresaKarty &registr);
QString otazka_prevzeti(const AdresaKarty &registr);

} // namespace payroll
