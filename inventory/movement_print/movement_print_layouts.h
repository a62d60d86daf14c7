#pragma once
// The four layouts of the movement print over its work tables: the item print (TForm19), the
// summary print (TForm20), the accounting overview (TForm21) and the collective issue note (TForm36).
#include "framework/base/company_context.h"
#include "inventory/movement_print/movement_print_tables.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <array>
#include <memory>

namespace inventory::tisk_pohybu {

// What the form hands a layout before the preview.
struct TextyTisku {
    QString nadpis, rok, trideni, soucty, omezeni;
    QString obdobi;                        // the accounting overview's period line
    std::array<QString, 3> popisSouctu{};  // footer captions of levels 1..3
    std::array<QString, 3> hlavaKlice{};   // the summary print's key headings of levels 1..3
    std::array<bool, 3> tisknoutUroven{};  // levels 1..3: the sum field is filled
};
// The texts of a variant of the company year `rok`; `indikace` names the four indications.
TextyTisku textyTisku(const Zadani &z, Varianta v, int rok, const std::array<QString, 4> &indikace);

// The summary print's key columns from left to right, as the levels (1..3) they show: the filled
// levels first, outermost first, then the blank ones in the default order 3, 2, 1.
std::array<int, 3> sloupce(const std::array<bool, 3> &vyplnene);

// The rows of a work table in the order of its index, only the named columns (all when empty).
report::RowSet radkyTabulky(db::Database &zasoby, const QString &tabulka, const QString &index,
                            const QStringList &sloupce = {});

class Sestava {
public:
    virtual ~Sestava();
    // The rows of the work table; the table may go afterwards.
    virtual void nactiData(db::Database &zasoby, const QString &tabulka);
    report::Report &QuickRep1() { return *m_report; }
    void QuickRep1Preview() { m_report->preview(); }

protected:
    Sestava(const QString &jmeno, const QString &titulek);
    std::unique_ptr<report::Report> m_report;
};

class TForm19 : public Sestava {
public:
    TForm19(const framework::FiremniUdaje &firma, const TextyTisku &t);

private:
    std::array<std::array<double, 2>, 5> m_soucty{}; // levels 1..3, 4: the grand total
};

class TForm20 : public Sestava {
public:
    TForm20(const framework::FiremniUdaje &firma, const TextyTisku &t);
    void nactiData(db::Database &zasoby, const QString &tabulka) override;
    // Moves the filled levels' key columns to the left, and back to the default arrangement.
    void nastavit_sloupecky_na_sestave(const std::array<bool, 3> &vyplnene);
    void vratit_sloupecky_na_sestave();

private:
    void rozmisti(const std::array<int, 3> &poradi);
    std::array<std::array<double, 2>, 5> m_soucty{};
};

class TForm21 : public Sestava {
public:
    TForm21(const framework::FiremniUdaje &firma, const TextyTisku &t);
    void nactiData(db::Database &zasoby, const QString &tabulka) override;

private:
    double m_prijem = 0, m_vydej = 0;
};

class TForm36 : public Sestava {
public:
    TForm36(const framework::FiremniUdaje &firma, const TextyTisku &t);

private:
    std::array<double, 4> m_soucty{}; // levels 1..3
};

} // namespace inventory::tisk_pohybu
