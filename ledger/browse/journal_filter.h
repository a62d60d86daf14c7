#pragma once
// The journal filter: rows whose fields lie within typed bounds, copied into a work table "F…"
// that the result window shows, sorts, prints and exports.
#include "ledger/browse/journal_search.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ledger {

// The bounded criteria in the order of the form.
enum class Kriterium { Mesic, Doklad, Davka, Polozka, Ucet, Stredisko, Vykon, Castka, Nj1, Nj2, Cfa, Kalk, DodOdb };
constexpr std::size_t kKriterii = 13;
constexpr std::size_t ix(Kriterium k) { return std::size_t(k); }

// The filter form's entries as typed. For the account, od/do hold SU and auOd/auDo the AU.
struct ZadaniFiltru {
    std::array<QString, kKriterii> od, do_;
    QString auOd, auDo;
    QString text;
    StranaUctu strana = StranaUctu::MdIDal;
    bool stavK11 = false; // "přidat stav k 1.1."
};

// Bounds with every empty or unreadable entry at its default; the account as SU × 1000 + AU.
struct MezeFiltru {
    std::array<double, kKriterii> od{}, do_{};
    QString text;
    QString textVelkym; // upper-cased; empty when the text is blank
    StranaUctu strana = StranaUctu::MdIDal;
    bool stavK11 = false;
};

MezeFiltru nastav_meze(const ZadaniFiltru &z);

// Whether the row goes into the selection.
bool Chci_ho(const MezeFiltru &m, const UcetniZaznam &z, int otevrenyRok);

// The plain text of a number with the decimal comma and no trailing zeros ("2,5", "12345").
QString proste_cislo(double v);

// "VÝBĚR  Z  POLOŽEK  (běžný  rok)" or with "+  stav k 1.1.".
QString titulek_vyberu(bool stavK11);
// "OMEZENÍ: " and the bounds that differ from their defaults, or "BEZ  OMEZENÍ".
QString omezeni(const MezeFiltru &m);

// The work table's fields (its own counter Pocitadlo_hlavni first) and its indexes.
const db::Fields<UcetniZaznam> &filtrovane();
std::vector<db::IndexDef> filtrovaneIndexy();

// The row as the work table keeps it: fields copied only when the rules say so are left empty.
struct Filtrovany {
    UcetniZaznam z;
    bool vykon, kalk, dodOdb, dph22, dph5, cfa, nj1, nj2, dphDoklad; // copied
};
Filtrovany kopie_pro_filtr(const UcetniZaznam &z);

// A run's result: the work table (dropped with the object), its title and restriction text.
struct VysledekFiltru {
    std::unique_ptr<db::WorkTable> tabulka;
    QString titulek;
    QString omezeni;
    qint64 radku = 0;
};

// Scans the journal in the cursor's order and copies the selected rows into a new work table
// "F…". `krok` hears (row number, row count) every 25 rows and returns false to interrupt: the
// work table is then dropped and nothing is returned.
std::optional<VysledekFiltru> zpracuj_podklady(db::Database &ucet, const db::Cursor &kurzor, const MezeFiltru &m,
                                               int otevrenyRok, const std::function<bool(int, int)> &krok = {});

} // namespace ledger
