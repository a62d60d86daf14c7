#pragma once
// The EU summary report DPHSHV: journal rows of the chosen VAT return rows (through the row rules),
// summed per row and partner, written with the filer data of [mfcr] and the company.
#include "ledger/vat/filing_envelope.h"

#include <QDate>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace ledger::vat {

inline const QString kRadkySh = QStringLiteral("20,21,30,31");

// "20, 21" -> {20, 21}; anything else than whole numbers separated by commas -> nullopt.
std::optional<std::vector<int>> radky_sh(const QString &text);

// The document rows and the summary rows of the rows, year and months: statements with the rows
// bound as parameters (:r0, :r1 ...), never spliced in. A rule whose AU is no whole number matches
// nothing.
QString sql_dokladu_sh(const std::vector<int> &radky);
QString sql_souhrnu_sh(const std::vector<int> &radky);
QVariantMap parametry_sh(const std::vector<int> &radky, int rok, int od, int do_);

struct RadekSh {
    int radek = 0;
    qint64 pocet = 0;
    double soucet = 0;
    QString dic;
};
// The value of supplies in whole crowns rounded up, as the schema asks (1500.01 -> 1501, -200.4 -> -200).
qint64 hodnota_sh(double soucet);
// The kind of supply by the return's row: 21 services (3), 31 triangular trade (2), else 0.
int druh_plneni(int radek);

struct ZadaniSh {
    int rok = 0;
    int polozka = 0;
    bool nasledne = false;
    QDate dnes;
};
// Row 30 (the middle person's acquisition) is no supply and stays out.
Pisemnost dphshv(const std::vector<RadekSh> &radky, const ZadaniSh &z, const Podatel &p);
// "SH_" + period text + "_" + year + ".xml" in the outputs folder; returns the file's path.
io::Result<QString> vytvor_sh(const std::vector<RadekSh> &radky, const ZadaniSh &z, const Podatel &p,
                              const QString &vystupy);

} // namespace ledger::vat
