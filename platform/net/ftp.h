#pragma once
// A plain FTP client on libcurl: passive mode, binary transfers, files in the folder where the
// login lands. FTP carries the password and the files unencrypted.
#include <QString>

#include <functional>

namespace net {

struct FtpSpojeni {
    QString hostitel;
    QString uzivatel;
    QString heslo;
    int port = 21;
    int limitSpojeniS = 20; // connecting and logging in
};

// Bytes so far and bytes expected (0 when unknown).
using FtpPrubeh = std::function<void(qint64 hotovo, qint64 celkem)>;

// Each call is one session: connect, log in, act, disconnect. False on any failure; the
// library's words go to the log only.
bool ftpOverPrihlaseni(const FtpSpojeni &s);
bool ftpPosli(const FtpSpojeni &s, const QString &soubor, const QString &nazevNaServeru, const FtpPrubeh &prubeh = {});
// Writes the download into `soubor` (replacing it); the caller gives a temporary name.
bool ftpStahni(const FtpSpojeni &s, const QString &nazevNaServeru, const QString &soubor, const FtpPrubeh &prubeh = {});

} // namespace net
