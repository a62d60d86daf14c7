#pragma once
// What the invoice print computes besides the recap: the tax summary lines of both layouts, the
// partner's register lines of the inverse layout and the listed advance cells.
#include "invoicing/invoice/invoice_totals.h"

#include <QStringList>

#include <array>
#include <vector>

namespace invoicing {

struct RadekSumarizace {
    QString text;
    long double zaklad = 0, dan = 0, celkem = 0;
    bool operator==(const RadekSumarizace &) const = default;
};

// The tax summary ("DAŇOVÁ  SUMARIZACE"): the ordinary layout, or the inverse one in its own
// order without a rate-3 line. A line is listed only when one of its amounts is not zero;
// "VYÚČTOVÁNÍ CELKEM:" only when lines of two groups were listed.
std::vector<RadekSumarizace> dej_do_faktury_udaje_o_dani(bool inverzni, const Rekapitulace &rek,
                                                        const ZalohyDleSazeb &zalohy, const SazbyDph &sazby);

// The partner's short name cut at "/" into at most three register lines.
std::array<QString, 3> Najdi_zapis_v_evidenci(const QString &zkraceny_nazev);

// Each column of the advance grid lists only its filled cells, top down; amounts with two decimals
// and the decimal comma.
std::array<QStringList, kSloupcuZaloh> sloupce_zaloh(const Zalohy &zalohy);

} // namespace invoicing
