#pragma once
// The trial balance by accounts (Form130): the chart's lines with their opening balance,
// turnovers and closing balance, journal sums of accounts missing from the chart as errors.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::reports {

enum class Cleneni { Analyticke = 0, Synteticke = 1 };
// Which lines are left out (scSkrytUcty's items in order).
enum class Skryt { Obraty = 0, StavyIObraty = 1, PocatecniStavy = 2, KonecneStavy = 3, Neskryvat = 4 };

struct ParametryObratovky {
    int rok = 0;
    int mesicOd = 1;
    int mesicDo = 12;
    int suOd = 0;
    int suDo = 999;
    Cleneni cleneni = Cleneni::Analyticke;
    Skryt skryt = Skryt::StavyIObraty;
    bool naTisice = false;
};

// A line of the in-memory table Temp122.
struct RadekObratovky {
    int su = 0;
    int au = 0; // 0 in the synthetic breakdown
    double pocatek = 0;
    double obratMd = 0;
    double obratDal = 0;
    double zustatek = 0;
    QString nazev;
    bool operator==(const RadekObratovky &) const = default;
};

struct Obratovka {
    std::vector<RadekObratovky> radky;
    QStringList chyby; // empty, or the header lines and one line per missing account and pass
};

// A month or account field: its number, or the default when the field is empty (an empty field
// used to stop the run with a conversion error).
int cisloNeboVychozi(const QString &text, int vychozi);

// Loading: the chart's lines in the range, the opening balances and the turnovers added to them.
Obratovka nacti_predvahu(db::Database &ucet, const ParametryObratovky &p);

// Finishing: closing balances, rounding to thousands, lines left out by the option.
void dokonci_predvahu(std::vector<RadekObratovky> &radky, const ParametryObratovky &p);

// Thousands rounded to a whole number, halves away from zero.
double naTisice(double castka);

// The question before a print with errors.
QString otazkaChyby(); // "Nalezeny chyby. Pokračovat?"

} // namespace ledger::reports
