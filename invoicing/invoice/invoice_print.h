#pragma once
// The print of an issued invoice: TForm6 (ordinary) and TForm41 (inverse, the roles swapped) on
// A4 with 10 mm margins. The item lines go through a work table of a fresh name in the
// invoicing folder that lives as long as the print.
#include "invoicing/invoice/invoice_archive.h"
#include "ledger/adresar/address_book.h"

#include <array>
#include <memory>

namespace db {
class Database;
class Query;
class WorkTable;
}
namespace report {
class QuerySource;
class Report;
}

namespace invoicing {

struct TiskovaFaktura {
    ZadaniFaktury z;
    bool prijeti_platby = false; // the first date is "Přijetí platby"
    RezimCen rezim = RezimCen::BezDph;
    Zaokrouhleni zaokrouhleni = Zaokrouhleni::NaKorunyNahoru;
    SazbyDph sazby;
    ledger::Adresa vlastni;            // the organisation's own entry, number -1
    std::array<QString, 3> evidence;   // register lines of the ledger's control record
    QString zkraceny_nazev;            // the inverse invoice's partner
};

class TiskFaktury {
public:
    TiskFaktury(db::Database &faktury, const TiskovaFaktura &f);
    ~TiskFaktury();
    report::Report &report() { return *m_report; }

private:
    void hlavicka(double sirka);
    void polozky(double sirka);
    void soucty(double sirka);

    TiskovaFaktura m_f;
    Rekapitulace m_rek;
    std::unique_ptr<db::WorkTable> m_tabulka;
    std::unique_ptr<db::Query> m_dotaz;
    std::unique_ptr<report::QuerySource> m_zdroj;
    std::unique_ptr<report::Report> m_report;
};

} // namespace invoicing
