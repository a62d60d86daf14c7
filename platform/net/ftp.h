#pragma once
// A plain FTP client on libcurl: passive mode, binary transfers, files in the folder where the
// login lands. FTP carries the password and the files unencrypted.
#include "platform/io/result.h"

#include <QString>

#include <functional>

namespace net {

struct FtpSpojeni {
    QString hostitel; // as ftpAdresa takes it; a port written in it goes before `port`
    QString uzivatel;
    QString heslo;
    int port = 21;
    int limitSpojeniS = 20; // connecting and logging in
};

// The server as the field "Hostitel" takes it: a host name or address, optionally a port after a
// colon ("ftp.firma.cz", "192.168.1.10:2121", "[fd00::1]:2121"); without one, `port`. Anything
// else (a scheme, a path, a user) is refused with a message saying what the field takes.
struct FtpAdresa {
    QByteArray hostitel; // in ASCII, as the connection names it
    int port = 21;
};
io::Result<FtpAdresa> ftpAdresa(const QString &pole, int port = 21);

// Bytes so far and bytes expected (0 when unknown).
using FtpPrubeh = std::function<void(qint64 hotovo, qint64 celkem)>;

// Each call is one session: connect, log in, act, disconnect. False on any failure; the
// library's words go to the log only.
bool ftpOverPrihlaseni(const FtpSpojeni &s);
bool ftpPosli(const FtpSpojeni &s, const QString &soubor, const QString &nazevNaServeru, const FtpPrubeh &prubeh = {});
// Writes the download into `soubor` (replacing it); the caller gives a temporary name.
bool ftpStahni(const FtpSpojeni &s, const QString &nazevNaServeru, const QString &soubor, const FtpPrubeh &prubeh = {});

} // namespace net
