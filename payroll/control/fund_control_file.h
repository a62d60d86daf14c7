#pragma once
// rid_fond.idx: the 153-byte record of the pension-fund output in the payroll folder, nine short
// strings read before and written after its window. A missing file gives empty fields.
#include "platform/io/result.h"

#include <QString>

namespace payroll {

struct VetaPenzijniFond {
    static constexpr int Velikost = 153;
    static constexpr int DelkaCesty = 30;

    QString ico;          // 10
    QString kod;          // 10
    QString nazev;        // 50
    QString ks;           // 4
    QString vs;           // 10
    QString ss;           // 10
    QString soubor;       // 30: the output file's path and name
    QString vsUcastnici;  // 10
    QString vsOrganizace; // 10

    bool operator==(const VetaPenzijniFond &) const = default;
};

QString souborRidFond(const QString &dirMzdy);
io::Result<VetaPenzijniFond> cti_ridici_soubor_fondu(const QString &dirMzdy);
// Each field cut to its width.
io::Status zapis_ridici_soubor_fondu(const QString &dirMzdy, const VetaPenzijniFond &v);

} // namespace payroll
