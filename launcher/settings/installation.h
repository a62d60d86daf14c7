#pragma once
// Settings of this installation of the launcher, kept in Instalace.ini in the launcher's own
// folder: outside the data tree, so backups and copied data never carry them.
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace launcher {

struct Instalace {
    QString server;            // base address of the maker's update server; empty: no check
    QString cestaVerze = QStringLiteral("soubory/z7verze.txt");
    QString cestaNovinky = QStringLiteral("soubory/z7info.txt");
    QString predponaInstalace = QStringLiteral("soubory/setup_zorvat7_");
    QByteArray klic;           // pinned Ed25519 public key of the maker (raw 32 bytes), empty when unset
    int limitMs = 15000;       // time-out of one request
    qint64 limitStazeni = 512LL * 1024 * 1024; // largest download accepted, in bytes
    QString pomocAdresa;       // remote support: a page to open...
    QString pomocPrikaz;       // ...or a program started with pomocArgumenty
    QStringList pomocArgumenty;

    // A path on the update server as a full address.
    QUrl adresa(const QString &cesta) const;
};

// Instalace.ini in the launcher's folder.
QString instalaceIni();
Instalace nactiInstalaci(const QString &file = instalaceIni());

// The password of the .zal archives is the installation's own: nothing is delivered, the first
// backup asks for it. Each user keeps it protected in the framework's store of secrets, so a
// second account of the installation does not inherit it. It is never logged or shown.
constexpr int kNejkratsiHesloZaloh = 8;
QString hesloZalohSoubor();
// HesloZaloh in the shared program root, where older launchers kept it in the clear.
QString stareHesloZalohSoubor();
// The kept password; empty when none is set (or the kept one is a published placeholder). An old
// clear text in the program root (the file `stary`, or [Zalohy] heslo of `ini`) is taken over
// once and removed.
QString nactiHesloZaloh(const QString &file = hesloZalohSoubor(), const QString &stary = stareHesloZalohSoubor(),
                        const QString &ini = instalaceIni());
// Checks a new password typed twice.
io::Status overNoveHesloZaloh(const QString &heslo, const QString &znovu);
io::Status ulozHesloZaloh(const QString &heslo, const QString &file = hesloZalohSoubor());

} // namespace launcher
