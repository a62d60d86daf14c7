#pragma once
// The three lists of one insurer's insured persons for a month, as fixed-position lines: payers
// (list 1), income without health insurance (2, chosen "ANO") and lasting employment without
// income (3, "ne "); and the overview's header figures drawn from them.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace payroll {

struct ZadaniSeznamuPojistencu {
    int mesic = 0, rok = 0;
    int pojistovna = 0;
    bool podleCisla = true; // sort flag "1"; else by surname, first name
    double sazbaZamestnanec = 4.5, sazbaZamestnavatel = 9;
};

struct SeznamyPojistencu {
    QStringList platici, bezPojisteni, bezPrijmu; // lists 1, 2, 3
    QStringList chyby;
    bool preruseno = false;
};

// P = Ceil((both rates) × B / 100), the employee's share Ceil(P / 3), the employer's the rest.
struct PojistneZaklad {
    double celkem = 0, zamestnanec = 0, zamestnavatel = 0;
};
PojistneZaklad pojistne_ze_zakladu(double zaklad, double sazbaZamestnanec, double sazbaZamestnavatel);

// After each employee: its number, position and the count; false stops the walk.
using PrubehSeznamu = std::function<bool(int cislo, int pozice, int pocet)>;
SeznamyPojistencu sestav_seznamy_pojistencu(db::Database &mzdy, const ZadaniSeznamuPojistencu &z,
                                            const PrubehSeznamu &prubeh = {});

// Double click on a row of list 2 or 3 flips its mark.
void prepni_vyber(QString &radek, int seznam);
bool je_vybran(const QString &radek, int seznam);
int vybrano(const QStringList &radky, int seznam);

struct HlavickaPrehledu {
    int pocetZamestnancu = 0;
    double uhrnZakladu = 0, pojistne = 0;
};
HlavickaPrehledu hlavicka_prehledu(const SeznamyPojistencu &s);

// A whole-crown column read back from a line, positions from 1; 0 for a bad text.
double castka_radku(const QString &radek, int od, int delka = 8);

} // namespace payroll
