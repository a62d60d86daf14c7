#pragma once
// Prints of the older VAT checks: the itemised base records (TForm37) and the differences
// between booked, computed and declared bases (TForm102). Each keeps its last report for the preview.
#include "framework/base/company_context.h"
#include "ledger/vat/legacy_vat.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::vat {

// The sort and detail chosen on the VAT processing window.
enum class Trideni { KodemKontrolni, Dokladem, Plnenim, Kodem };

struct VstupStarychPodkladu {
    framework::FiremniUdaje firma;
    int rok = 0, od = 0, do_ = 0;
    Trideni trideni = Trideni::KodemKontrolni;
    int ucetDph = 0;
    ObratyUctuDph obraty;
    double zustatek = 0;
};

class TForm37 {
public:
    TForm37();
    ~TForm37();
    // Builds the print over the work table "DPH" + n in the sort's order; `nahled` previews it.
    void tiskni(db::Database &ucet, const QString &tabulka, const VstupStarychPodkladu &v, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

struct VstupDiferenci {
    framework::FiremniUdaje firma;
    int rok = 0;
    QString prah; // the threshold as typed
};

class TForm102 {
public:
    TForm102();
    ~TForm102();
    void tiskni(db::Database &ucet, const QString &tabulka, const VstupDiferenci &v, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger::vat
