#pragma once
// The filter result's two prints: narrow on A4 and wide on 360 × 305 mm, over the work table's
// rows in the result grid's order, ending with the debit and credit totals.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger {

// What the result window hands to a print.
struct VyberKTisku {
    QString titulek;
    QString omezeni;
    int rok = 0;
    framework::FiremniUdaje firma;
};

class TiskVyberu {
public:
    TiskVyberu(bool siroky, const QString &formName);
    virtual ~TiskVyberu();
    // Lays the rows out (the source may go after the call) and returns the report.
    report::Report &priprav(report::DataSource &radky, const VyberKTisku &v);
    void QuickRep1Preview();
    report::Report &QuickRep1() { return *m_report; }

private:
    void stavba(const VyberKTisku &v);
    bool m_siroky;
    QString m_formName;
    std::unique_ptr<report::Report> m_report;
    double m_md = 0, m_dal = 0;
};

// Narrow print ("Tisk úzký").
class TForm44 : public TiskVyberu {
public:
    TForm44() : TiskVyberu(false, QStringLiteral("Form44")) {}
};

// Wide print ("Tisk široký").
class TForm45 : public TiskVyberu {
public:
    TForm45() : TiskVyberu(true, QStringLiteral("Form45")) {}
};

// Account columns of both prints: SU, "/" + AU, "-" + cost centre, performance.
QStringList sloupceUctu(int su, int au, int st, int vykon);

} // namespace ledger
