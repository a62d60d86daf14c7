#pragma once
// The yearly holiday carry-over from last year's cards and the holiday usage of the year.
#include "payroll/services/context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <array>
#include <optional>
#include <vector>

namespace payroll {

// Whether the carry-over ran for the payroll year (Nastaveni.ini, [dovolena<rok>] proveden_prepocet).
bool proveden_prepocet_dovolene(const KontextMezd &kontext);

// Carries entitlement and what was not taken from the card numbered Cislo_min_rok in last year's
// folder, less last year's holiday rows (module 71 days, 72 hours); all cards in one transaction,
// then the year's mark. A card without a previous card stays as it is. In a company's first year
// (no payroll of last year) there is nothing to carry: the mark is written and the value is false.
io::Result<bool> prepocitej_dovolenou(const KontextMezd &kontext);

enum class VyberCerpani { KteremuZbyva, Vsichni, Rozsah };

struct ZadaniCerpani {
    VyberCerpani vyber = VyberCerpani::KteremuZbyva;
    int cisloOd = 0, cisloDo = 999999999;          // for Rozsah
    std::optional<std::pair<int, int>> strediska; // home cost centres from..to
};

struct RadekCerpani {
    int cislo = 0;
    QString prijmeni, jmeno; // the first name followed by ", " and the title when there is one
    int stredisko = 0;
    std::array<double, 12> dny{}, hodiny{};
    double narokD = 0, narokH = 0, cerpanoD = 0, cerpanoH = 0, zbyvaD = 0, zbyvaH = 0;
};

// The report's rows in card order.
std::vector<RadekCerpani> cerpani_dovolene(db::Database &mzdy, const ZadaniCerpani &z);
// The report variables filtr_prac and filtr_str.
QString filtr_pracovniku_slovy(const ZadaniCerpani &z);
QString filtr_stredisek_slovy(const ZadaniCerpani &z);
// The "to" bound after leaving its "from" input: a "to" at its default follows "from"; "from" 0
// brings the default back.
int horni_mez_po_zadani(int od, int do_, int vychozi);

} // namespace payroll
