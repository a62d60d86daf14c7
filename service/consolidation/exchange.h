#pragma once
// The exchange of company folders between computers: chosen agenda folders packed into one zip
// and sent to an FTP server; zips fetched from it and unpacked into local company folders.
#include "platform/io/result.h"
#include "platform/net/ftp.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace service {

struct Moduly {
    bool uc = false, mz = false, fa = false, ma = false, za = false, zv = false;
};

// "FIRMA13" (or a full path ending in it) gives "firma13.zip".
QString nazevZipu(const QString &slozka);

// A folder name with "POD" (a branch) never sends its payroll.
bool jePobocka(const QString &slozka);

// Packs the chosen agenda folders of <data root>/<last component of slozka> into `zip`:
// entries relative to the company folder, databases as snapshots without side files, links
// left out, the packing time as the comment in code page 1250.
io::Status zabalFirmu(const QString &dataRoot, const QString &slozka, const Moduly &moduly, const QString &zip);

// What a received archive may cost at most (the README lists the defaults).
struct LimityArchivu {
    int vstupu = 50000;                         // entries
    qint64 velikost = 8LL * 1024 * 1024 * 1024; // bytes unpacked, all entries together
};

// Tests: the moments of the receive ("drzeni" once the company is held, "rozbaleni" halfway
// through the entries, "vymena" before the swap, "uklid" after the exchange, "presun" between
// the two renames), and the swap by two renames where the file system could exchange.
struct KrokyRozbaleni {
    std::function<void(const QString &krok)> predKrokem;
    bool dvePrejmenovani = false;
};

// Unpacks every entry into `cil`, replacing files of the same names (ignoring case) and keeping
// the others. The archive is refused whole when an entry is not a plain relative path (a "..",
// an absolute path, a drive or a link) or it goes beyond the limits, and when a database it
// brings does not pass the check (with the log or journal it brings read into it first; one
// without its database refuses the archive) or a Data.ini it brings is not text: the company
// stays as it was. The new company is made
// whole in a staging folder beside the target (the files the archive does not replace linked
// in) and swapped with the old one in one step, so a kill leaves the old company or the new
// one; the next receive into the folder removes what a killed one left.
io::Status rozbalArchiv(const QString &zip, const QString &cil, const LimityArchivu &limity = {},
                        const KrokyRozbaleni &kroky = {});

struct PrubehVymeny {
    std::function<void(const QString &)> zprava;          // a message for the user, in order
    std::function<void(const QString &)> prijimanySoubor; // the zip being received ("" at the end)
    net::FtpPrubeh bajty;
    // Asked before anything is fetched, for each line whose folder already holds a company (the
    // folder as the user knows it, the zip): false leaves the line out. None: no question.
    std::function<bool(const QString &slozka, const QString &zip)> nahraditFirmu;
};

// A folder that holds a company's data: tables in its "Firma" folder or in an agenda's.
bool obsahujeFirmu(const QString &slozka);

// Sending: the zip in the temporary folder, then the upload. True when all went well ("Hotovo").
// A failure says why; an archive that did not go out is removed.
bool odesliData(const QString &dataRoot, const QString &slozka, Moduly moduly, const QString &docasna,
                const net::FtpSpojeni &spojeni, const PrubehVymeny &prubeh);

// The folder a line of "Do složky s daty" names: a bare folder name is one of the data root, as
// everywhere else in the suite, never one of the program's working folder.
QString slozkaPrijmu(const QString &dataRoot, const QString &radek);

// Receiving every line of `zipy` into the folder of the same line of `data`. A line whose
// download failed unpacks nothing; the run goes on with the next line. True when all went well.
// Empty boxes are named and nothing is fetched.
bool prihrajData(const QStringList &zipy, const QStringList &data, const QString &docasna,
                 const net::FtpSpojeni &spojeni, const PrubehVymeny &prubeh);

} // namespace service
