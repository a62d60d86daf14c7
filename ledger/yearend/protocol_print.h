#pragma once
// The print of the closing protocol ("roční uzávěrka"): the protocol grouped by block, paragraph
// and prescription with the summed amount SQL_Kcs.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace ledger::yearend {

struct VstupProtokolu {
    framework::FiremniUdaje firma;
    int rok = 0;               // ucetni_rok
    QDate datumPoc;            // opening date of block 2
    QString vysledek;          // the form's result label
    QStringList zmenyUctu;     // the memo's lines
};

class TForm80 {
public:
    TForm80(db::Database &ucet, const VstupProtokolu &vstup);
    ~TForm80();
    report::Report &report() { return *m_report; }

private:
    void stavba();
    VstupProtokolu m_v;
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger::yearend
