#pragma once
// The two book prints over the selection's work table: the full list (TForm28) and the short one
// (TForm34), both ordered by the work table's sort index.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <memory>

namespace db {
class Database;
}

namespace invoicing {

struct VstupTiskuKnih {
    framework::FiremniUdaje firma;
    int rok = 0;
    QString trideni;  // "TŘÍDĚNO:  …" / "NETŘÍDĚNO"
    QString omezeni;  // "OMEZENÍ:  …" / "BEZ  OMEZENÍ"
};

class TForm28 {
public:
    TForm28();
    ~TForm28();
    // Lays the rows of the work table out by By_Tr1; `nahled` hands the report to the preview.
    void tiskni(db::Database &faktury, const QString &tabulka, const VstupTiskuKnih &v, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_fakturovano = 0, m_zbyva = 0;
};

class TForm34 {
public:
    TForm34();
    ~TForm34();
    void tiskni(db::Database &faktury, const QString &tabulka, const VstupTiskuKnih &v, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_zbyva = 0;
};

} // namespace invoicing
