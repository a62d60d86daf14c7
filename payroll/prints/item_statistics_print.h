#pragma once
// The item statistics' reports: sickness benefits (TForm34), the net wage list (TForm58), the net
// wage confirmations (TForm93) and the health insurance breakdown (TForm62).
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/report_frame.h"

#include <map>
#include <memory>

namespace payroll::tisky {

std::unique_ptr<report::Report> tisk_davek(const RozpisDavek &d, const HlavickaTisku &h, bool proplacime);

struct PomerPracovnika {
    QDate od, do_;
};
// `sloupec`: the tax-refund column, -1 when not given; `pomery` the cards' employment dates.
std::unique_ptr<report::Report> tisk_ciste_mzdy(const std::vector<CistaMzda> &m, const std::map<int, PomerPracovnika> &pomery,
                                                int sloupec, const HlavickaTisku &h);

// `karty`: the card of each worker found exactly once; `obdobi` the period line.
std::unique_ptr<report::Report> tisk_potvrzeni(const std::vector<CistaMzda> &m, const std::map<int, KartaPotvrzeni> &karty,
                                               const QString &obdobi, const HlavickaTisku &h);

std::unique_ptr<report::Report> tisk_zdravotni(const std::vector<RadekZdravotni> &radky, const SouctoveHodnoty &s,
                                               const HlavickaTisku &h);

} // namespace payroll::tisky
