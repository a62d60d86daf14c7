#pragma once
// The minimum health-insurance levy test of the monthly runs: the employees whose health base of
// the month lies below, or less than 10 Kč above, the minimum the minimum wage gives for their
// days of employment, into a work table ZP; and the holiday usage query of the month.
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"
#include "platform/db/db.h"

#include <QDate>

#include <vector>

namespace payroll::tisky {

// Days of the month within the employment start..end, both inclusive; an invalid date is no bound.
int Kolik_dni_trval_pracovni_pomer_v_mesici(const QDate &od, const QDate &do_, int mesic, int rok);

// The work table's fields.
std::vector<db::FieldDef> pole_testu_zp();

struct ZadaniTestuZP {
    int mesic = 1;
    int rok = 0;
    int minimalniMzda = 0;
    Meze meze;
    Trideni trideni = Trideni::Cislem;
};

// Fills `tabulka` (made with pole_testu_zp()); false when `prubeh` stopped it.
bool test_minimalniho_odvodu(db::Database &mzdy, const QString &tabulka, const ZadaniTestuZP &z,
                             const Prubeh &prubeh = {});

// Item 15: one row per employee with the days (M71) and one with the hours (M72) of the month.
struct DotazCerpani {
    QString sql;
    QVariantMap params;
};
DotazCerpani dotaz_cerpani_dovolene(int mesic, const Meze &meze);

} // namespace payroll::tisky
