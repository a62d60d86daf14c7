#pragma once
// The survey batch: the ISP rows of the payroll folder with the employer's data as one XML file
// in code page 1250, and its copy with numbered lines, both named by the employer's number.
#include "platform/db/db.h"
#include "platform/io/result.h"
#include "service/ispv/employer.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace service::ispv {

// Trimmed, then cut from the front or padded with leading zeros to exactly d characters.
QString nuly(const QString &text, int d);
// Fixed point with a decimal point and exactly that many decimals, halves away from zero.
QString mezerax(int sirka, int desetin, double cislo);
// The clock's time as hh:mm:ss.
QString Hodiny();
// Eight characters yyyymmdd forming a valid date (two-digit year for February).
bool Datum_ok(const QString &text);

// The lines of the missing or wrong employer data, each ending "\n"; empty when complete.
QString test_uplnosti(const UdajeZamestnavatele &u);

struct VstupDavky {
    int rok = 0;          // the company's year
    QString radek1;       // grid row 1: the months of the period
    QString radek2;       // grid row 2: employer's number "/" submitter's number
    UdajeZamestnavatele zamestnavatel;
    QString index;        // the ISP index in use: By_cislo or By_jmeno
    QString slozka;       // where the batch goes
};

// The file names without extension: the employer's number through nuly with 8.
QString nazevDavky(const QString &radek2);
// The folder and the name joined by one separator.
QString cestaDavky(const QString &slozka, const QString &soubor);

struct KontrolaDavky {
    QString zprava;       // empty: the batch can be written
    bool slozka = false;  // the folder field is at fault
};
// The checks before writing, in order: an empty ISP, the employer data, the folder.
KontrolaDavky zkontrolujDavku(db::Database &mzdy, const VstupDavky &v);

// The XML lines without line ends, employees in the order of v.index.
QStringList radkyDavky(db::Database &mzdy, const VstupDavky &v);
// Each line "\r\n"-ended in code page 1250, characters outside it as character references.
QByteArray souborXml(const QStringList &radky);
// Each line preceded by its number right-aligned in 6 and ":   ".
QByteArray kopieDavky(const QStringList &radky);

struct SouborKZapisu {
    QString cesta;
    QByteArray data;
};
// Every file under a temporary name beside it first; only when all are complete are they moved
// into place, so a failure leaves earlier files of those names as they were and no new one.
io::Status zapisVse(const std::vector<SouborKZapisu> &soubory);

// The checks, then both files; the path of the XML file.
io::Result<QString> Vytvor_davku_XML(db::Database &mzdy, const VstupDavky &v);

} // namespace service::ispv
