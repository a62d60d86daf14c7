#pragma once
// The costing of the journal copy KA for a range of months: the selection of rows, the overheads
// and last year's costs added for one run, and the item, summary and unit runs into their work
// tables. The formula run is in formula_costing.h.
#include "ledger/costing/calculation_formulas.h"
#include "ledger/journal/control.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <memory>
#include <vector>

namespace ledger::costing {

inline constexpr int kVsechnyVykony = 1000;
inline constexpr int kVsechnaStrediska = 100;

// The options of the costing window a run reads when it starts.
struct VolbyKalkulace {
    int od = 1;
    int do_ = 12;
    bool minulyRok = false;          // "včetně roku minulého"
    QString vykony;                  // restriction lists, empty: no restriction
    QString strediska;
    bool vykonySamostatne = true;
    bool strediskaSamostatne = true;
    bool vykonStredisko = true;      // "Třídit": "výkon - středisko"
    bool jenSu = false;              // "Členit": "jen podle SÚ"
    int desetin = 2;                 // of the cost per natural unit, 2 to 4
};

// The month edits: empty means 1 and 12; anything but a whole number 1-12 is refused with a
// message naming the edit.
io::Result<std::pair<int, int>> mesice(const QString &od, const QString &do_);

// The key filter of the cost-centre list: digits, "," and "-" pass, but neither of the two starts
// the list or follows a "," or "-" before the caret; any other key becomes the null character.
void filtr_strediska(QChar &key, const QString &text, int kurzor);

// The selection of a KA row (zajima_mne_bezny_rok) and of a Min_rok record (zajima_mne_minuly_rok).
class Vyber {
public:
    explicit Vyber(const VolbyKalkulace &v);
    bool zajima_mne_bezny_rok(int mesic, int st, int vykon) const;
    bool zajima_mne_minuly_rok(int st, int vykon) const;

private:
    bool vSeznamu(const std::vector<signed char> &cache, const QString &seznam, int cislo) const;
    int m_od, m_do;
    QString m_vykony, m_strediska;
    mutable std::vector<signed char> m_cacheV, m_cacheS;
};

// Rows appended to KA for one run; the destructor deletes every row behind the journal copy,
// also when the run was interrupted or failed.
class PridaneRadky {
public:
    PridaneRadky(db::Database &ucet, const QString &ka);
    ~PridaneRadky();
    PridaneRadky(const PridaneRadky &) = delete;
    PridaneRadky &operator=(const PridaneRadky &) = delete;

private:
    db::Database &m_ucet;
    QString m_ka;
    qint64 m_posledni = 0;
};

// Overheads of od..do from Rezie (state at do less the state at od - 1); nothing when Rezie is
// missing. False when interrupted.
bool pridej_udaje_o_reziich(db::Database &ucet, const QString &ka, int od, int do_, const PrubehCteni &prubeh = {});
// Last year's selected costs from Min_rok, all under month od. False when interrupted.
bool pridej_udaje_minuleho_roku(db::Database &ucet, const QString &ka, const VolbyKalkulace &v,
                                const PrubehCteni &prubeh = {});

// "Data minulého roku nelze ..." when last year is asked for and Min_rok is missing, else empty.
QString chybiMinulyRok(db::Database &ucet, const VolbyKalkulace &v);
QString chybiVzorce(db::Database &ucet);
QString chybiJednotky(db::Database &ucet);

// The outcome of a run: its work table in the order the report reads (null when the run stopped
// before making it), and whether it was interrupted.
struct Beh {
    std::unique_ptr<db::WorkTable> tabulka;
    QString poradi;                 // index of the work table the report follows
    bool preruseno = false;
    std::vector<int> bezVzorce;     // formula run: performances no formula covers
    QString sql() const;            // the rows in the report's order
};

Beh zpracuj_polozkove(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh = {});
// The summary run with its overheads and last year's costs; KA is back to its journal copy after.
Beh zpracuj_sumarni(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh = {});
Beh zpracuj_jednotky(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh = {});

// Work table layouts.
db::TableDef polozkovyKPDef();
db::TableDef sumarniKSDef();
db::TableDef jednotkyKJDef();

// Title texts.
QString titulekRok(int rok);
QString obdobi(const VolbyKalkulace &v, int rok, bool sVolbouRoku);
QString zobraz_filtr(const VolbyKalkulace &v);

// A work table filled row by row gets its secondary indexes after the fill, in one go each.
std::unique_ptr<db::WorkTable> zalozBezIndexu(db::Database &ucet, const db::TableDef &def);
void pridejIndexy(db::Database &ucet, const db::WorkTable &tabulka, const db::TableDef &def);

// ORDER BY of an index of a table layout.
QString poradiIndexu(const db::TableDef &def, const QString &index);

} // namespace ledger::costing
