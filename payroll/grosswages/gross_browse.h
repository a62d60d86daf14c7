#pragma once
// The month's gross-wage rows reviewed and repaired without the windows: the browse query, the
// correction check, the social-benefit day bands of a row's text, deletion with the compensation
// record, copying a row to a number range and the four sums.
#include "payroll/services/lookups.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

namespace payroll {

// "Netříděno" .. "Příjmení - Jméno - Sloupec".
const QStringList &poradiProhlizeni();
struct DotazHrubych {
    QString sql;
    QVariantMap params;
};
// Typed digits filter the employee and the column (bound as numbers); empty filters nothing.
DotazHrubych Filtruj_vety(const QString &cislo, const QString &sloupec, int poradi, int mesic);

// A row's Datum "07.03." shown as "0703", and back; an empty input stays empty.
QString datum_na_ddmm(const QString &datum);
QString ddmm_na_datum(const QString &ddmm);

// The correction's inputs as typed (the row's other fields are taken as they are).
struct OpravaHrubych {
    QString cislo, datum, stredisko, vykon;
    bool strediskoPovoleno = false, vykonPovoleno = false;
};
// The first failing check and the input to focus ("cislo", "datum", "stredisko", "vykon"), or none.
struct ChybaOpravy {
    QString zprava, pole;
};
std::optional<ChybaOpravy> Udelej_kontrolu_opravy(const OpravaHrubych &o, int rokMezd, const SeznamyMezd &seznamy);
// The Ridici definition of the row's column; none unless exactly one exists.
struct DefiniceSloupce {
    bool stredisko = false, vykon = false;
};
std::optional<DefiniceSloupce> definice_sloupce(db::Database &mzdy, int modul, int sloupec);

// Days and Kč per day of the four bands of a social-benefit row's text; none when the text lacks
// that layout (characters 23-58 as digits).
struct PasmaDavek {
    std::array<int, 4> dny{}, kcZaDen{};
};
std::optional<PasmaDavek> pasma_z_textu(const QString &text);
// Characters 1-22 kept, the bands rebuilt behind them.
QString text_s_pasmy(const QString &text, const PasmaDavek &p);

// Deletes the row (and for a compensation its records of the working month) in one transaction.
void smaz_vetu_hrubych(db::Database &mzdy, int mesic, qint64 pocitadlo);
// Rewrites the correctable fields of a row.
void uloz_opravu_hrubych(db::Database &mzdy, int mesic, const RadekHrubych &r);
std::optional<RadekHrubych> cti_vetu_hrubych(db::Database &mzdy, int mesic, qint64 pocitadlo);

// Copies the row to every card numbered od..po except its own employee, in one transaction; how
// many rows were written. Empty bounds mean 1 and 999999.
int opakuj_vety(db::Database &mzdy, int mesic, qint64 pocitadlo, const QString &od, const QString &po, bool sKc);

// Sums of amount, days and hours by employee and column (0), employee (1), column and employee
// (2), column (3).
const QStringList &strankySum();
QString sql_sum(int stranka, int mesic);

} // namespace payroll
