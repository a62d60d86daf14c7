#pragma once
// The register of health insurers and pension funds Zdr_poj: numbers 0 to 50 are insurers, 51 to
// 99 funds; the type rule of the editor and the bound writes of one row.
#include "platform/db/db.h"
#include "platform/io/result.h"

namespace payroll {

// The editor's texts as typed.
struct ZadaniPojistovny {
    QString cislo, nazev, ucet, kodBanky, variabilni, konstantni, specificky, kodZp;
};

bool je_fond(int cislo); // the kind of a row follows from its number alone

// The number after the type is chosen: an insurer above 50 becomes 0, a fund below 51 becomes 51.
QString cislo_pro_typ(bool fond, const QString &cislo);
QString poznamka_rozsahu(bool fond);
bool cislo_v_rozsahu(bool fond, const QString &cislo);
QString zpravaRozsahu(); // "Číslo není v platném rozsahu."

// Appends (pocitadlo 0) or changes the row; "Banka" and "KS" blank are 0. A failure:
// "Údaje se nepodařilo uložit"; a row gone meanwhile: "Záznam byl pravděpodobně již smazán.".
io::Result<qint64> uloz_pojistovnu(db::Database &mzdy, qint64 pocitadlo, const ZadaniPojistovny &z);
io::Status smaz_pojistovnu(db::Database &mzdy, qint64 pocitadlo);

} // namespace payroll
