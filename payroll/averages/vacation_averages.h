#pragma once
// The daily and hourly averages for vacation and other paid absences, computed from the gross
// wages of the chosen period's payslips and optionally stored as a quarter's averages on the cards.
#include "platform/db/db.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace payroll {

// One line "mm ss cc/jj folder" of the proportional part of an earlier paid item.
struct RadekPomerneCasti {
    int mesic = 0, sloupec = 0, citatel = 0, jmenovatel = 0;
    QString slozka; // with a trailing separator, as typed
    bool prazdny = false;
};

// A line that is not valid gives none. An empty line is valid and `prazdny`. The folder must lie
// inside the data root, and the denominator must not be 0.
std::optional<RadekPomerneCasti> rozeber_radek_pomerne_casti(const QString &radek, const QString &datovyKoren);
// "POM. ČÁST: chybně zadaný údaj na řádku <n>\n" for every invalid line; empty when all are valid.
QString chyby_pomerne_casti(const QStringList &radky, const QString &datovyKoren);

// The missing payslip tables of the period and of the valid memo lines, one line each, for the
// question whether to go on without them; empty when none is missing.
QString chybejici_listiny_prumeru(db::Database &mzdy, int od, int do_, const QStringList &pomernaCast,
                                  const QString &datovyKoren);

// The employees a run takes: numbers od..do_ and each given dimension Volit_1..Volit_10.
struct FiltrKaret {
    int cisloOd = 1, cisloDo = 999999;
    std::array<std::optional<int>, 10> volitelna{};
    // `karta` holds Cislo and Volit_1..Volit_10.
    bool bere(const db::Record &karta) const;
};
// The columns of Os_karty a filter reads, for a SELECT list.
QString sloupceFiltru();

struct ZadaniPrumeruNaDovolenou {
    int od = 1, do_ = 1;                      // months of the period
    QSet<int> sloupce;                        // ticked module-1 columns
    FiltrKaret filtr;
    QStringList pomernaCast;                  // the memo's lines
    std::optional<int> fondDni;               // "Kalendářní fond pracovních dní"
    std::optional<double> hodinDenne;         // daily working time; none: the card's tpd / 5
    int ctvrtletiKZapisu = 0;                 // 1..4: store into PdovD<q>akt / PdovH<q>akt; 0: no storing
    std::function<void(int krok, int celkem)> prubeh; // one step per card
};

struct PrumerNaDovolenou {
    int cislo = 0;
    QString prijmeni, jmeno;
    double zaklad = 0, pomernaCast = 0, celkem = 0;
    double dny = 0, denni = 0, hodiny = 0, hodinovy = 0, denniZHodinoveho = 0;
};

// The rows of the report, in card order; employees with no base get no row. Missing payslip tables
// count as nothing. With storing, the filtered cards get their quarter's fields in one transaction.
// The memo must have passed chyby_pomerne_casti.
std::vector<PrumerNaDovolenou> spocitej_prumery_na_dovolenou(db::Database &mzdy, const ZadaniPrumeruNaDovolenou &z,
                                                             const QString &datovyKoren);

// The report's title for the period.
QString titulek_prumeru_na_dovolenou(int od, int do_, int rok);

} // namespace payroll
