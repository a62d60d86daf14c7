#pragma once
// The fixed-asset tools of the service program over the company's Inv_maj folder: the
// accountant's depreciation text file, clearing the tax values and joining a partial register
// kept on another computer. Window-free; every write is one transaction under the table's
// exclusive lock, so a failure leaves the register as it was.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace service {

// ---- depreciation text file

// At least 5 characters ending in ".TXT" (any case).
bool platnyNazevTxt(const QString &cesta);
// A typed "C:\ROK01\SOUBOR.TXT": the drive letter's data root, separators as the system has them;
// the case of the rest stays.
QString cestaNaDisku(const QString &typed);
// Shortest form of up to 15 significant digits, decimal comma, no exponent, no grouping.
QString cisloDm(double x);

// One line (without CR LF) of the asset record r for month m, or an empty text when the asset is
// left out (put into use in the company's year after m, or retired in m or before).
QString radekDm(const db::Record &r, int m, int rokFirmy);

// Writes the file in code page 1250 with CR LF: every long-term asset in inventory-number order.
// Failures come back with their Czech message ("Chybné jméno souboru." ...).
io::Status zapisTextovySouborDm(db::Database &invMaj, int m, int rokFirmy, const QString &typedPath);

// ---- tax values

// The eight tax fields the clearing empties, in the window's order.
const QStringList &danovaPole();
// Empties them on every long-term asset.
io::Status zrusDanoveHodnoty(db::Database &invMaj);

// ---- joining partial files

enum class DilciSoubor { Him, Dhim };
QString tabulkaDilcihoSouboru(DilciSoubor s); // "Him" / "Dhim"

// The typed folder: exactly three characters starting "A:" are the diskette root "A:".
QString upravCestu(const QString &slozka);

struct UdajeSouboru {
    QString jmeno;    // "HIM.DB"
    QString ulozen;   // the folder without the trailing separator
    qint64 zaznamu = 0;
    QString aktualizace; // "d.M.yyyy v h.mm hod.", empty when never written
};
UdajeSouboru udajeSouboru(db::Database &invMaj, DilciSoubor s);

// Appends every record of the folder's register to the company's one with new counters, by the
// copy rules of the register. The added file is checked first and left unchanged. Returns the
// number of records appended; a failure appends nothing. `poZaznamu` is a test's hook called
// after each appended record.
io::Result<int> spojDilciSoubory(db::Database &invMaj, DilciSoubor s, const QString &slozka,
                                 const std::function<void(int)> &poZaznamu = {});

} // namespace service
