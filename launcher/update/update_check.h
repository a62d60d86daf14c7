#pragma once
// Update check against the maker's server and the download of a newer release.
#include "launcher/settings/installation.h"
#include "platform/io/result.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace net {
class HttpClient;
}

namespace launcher {

// States of the version panel.
enum class StavVerze { Zjistuji, Nova, Aktualni, BezPripojeni, Skryto, Stahuji, StazeniSelhalo, Odlozeno };

struct KontrolaVerze {
    StavVerze stav = StavVerze::Zjistuji;
    int nova = 0;                     // the newer release offered
    QUrl soubor_ke_stazeni;           // its installer
    std::optional<QString> novinky;   // news that replace the memo's text
};

// The panel's text for a state; empty for the hidden one.
QString textStavu(StavVerze stav, int nova = 0);

KontrolaVerze zjistiNovouVerzi(net::HttpClient &http, const Instalace &s, int release);

// Downloads the installer (at most s.limitStazeni bytes) and its detached signature into `slozka`
// under temporary names and verifies the pair against the pinned key; only then does the
// installer take its name. Returns its path. Nothing is run, and no file the download did not
// create is touched: a different file of that name stays and the installer gets "name (2).exe".
io::Result<QString> stahniAOver(net::HttpClient &http, const Instalace &s, const QUrl &soubor, const QString &slozka);

} // namespace launcher
