#pragma once
// The prints of the insured-person lists: the list "SEZNAM  POJIŠTĚNCŮ" (TForm113) over its work
// table "TI", and the variables of the insurer's overview template "mz_zdrpojzam".
#include "framework/base/company_context.h"
#include "payroll/insurers/insured_list.h"
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "platform/report/template.h"

#include <QDate>

#include <optional>

#include <memory>

namespace payroll {

// The work table "TI" holding list 1 and the rows of lists 2 and 3 marked "ANO"; the full name is
// read again from the card. Dropped with the returned object.
std::unique_ptr<db::WorkTable> tabulka_seznamu(db::Database &mzdy, const SeznamyPojistencu &s);

struct HlavickaSeznamu {
    QString nadpis; // the opener's heading line
    bool podleCisla = true;
    int rok = 0, mesic = 0;
    framework::FiremniUdaje firma;
};

// The list over the work table in By_tr1 (by number) or By_tr2 (by name) order.
std::unique_ptr<report::Report> tisk_seznamu_pojistencu(db::Database &mzdy, const QString &tabulka,
                                                        const HlavickaSeznamu &h);

struct ZadaniPrehledu {
    QString zkratka, kod, platce, pocet, uhrn, pojistne;
    QDate vyplneno;
    QString telefon;
    bool radny = true;
};

// The overview's checks in the window's order: the message and the box (3 to 8, 9 the date).
struct ChybaPrehledu {
    QString zprava;
    int pole = 0;
};
std::optional<ChybaPrehledu> kontrola_prehledu(const ZadaniPrehledu &z);

// The template's variables; its objects "Picture2", "Memo1" and "Memo32" show only for code "111".
void pripravPrehledPojistencu(report::TemplateReport &r, const ZadaniPrehledu &z, int mesic, int rok,
                              const framework::FiremniUdaje &firma);

} // namespace payroll
