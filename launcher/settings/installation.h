#pragma once
// Settings of this installation of the launcher, kept in Instalace.ini in the launcher's own
// folder: outside the data tree, so backups and copied data never carry them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace launcher {

struct Instalace {
    QString hesloZaloh;        // password of the .zal archives; never logged or shown
    QString server;            // base address of the maker's update server; empty: no check
    QString cestaVerze = QStringLiteral("soubory/z7verze.txt");
    QString cestaNovinky = QStringLiteral("soubory/z7info.txt");
    QString predponaInstalace = QStringLiteral("soubory/setup_zorvat7_");
    QByteArray klic;           // pinned Ed25519 public key of the maker (raw 32 bytes), empty when unset
    int limitMs = 15000;       // time-out of one request
    QString pomocAdresa;       // remote support: a page to open...
    QString pomocPrikaz;       // ...or a program started with pomocArgumenty
    QStringList pomocArgumenty;

    // A path on the update server as a full address.
    QUrl adresa(const QString &cesta) const;
};

// Instalace.ini in the launcher's folder.
QString instalaceIni();
Instalace nactiInstalaci(const QString &file = instalaceIni());

} // namespace launcher
