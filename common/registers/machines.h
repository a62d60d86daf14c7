#pragma once
// Payroll's machines Stroje of the Mzdy folder: the list, the dialog's checks and the save.
#include "common/registers/register_rows.h"
#include "platform/db/db.h"

namespace common {

// The dialog's inputs as typed: SUAU, centre and performance are texts until saved.
struct Stroj {
    qint64 pocitadlo = 0;
    int stroj = 0;
    QString suau;     // six digits
    QString st;       // digits only; 99: the worker's home centre on the credit side
    QString vykon;
    double sazba = 0; // crowns per unit, four decimals

    static Stroj zeZaznamu(const db::Record &r);
};

Dotaz dotazStroju(); // "SELECT * FROM Stroje ORDER BY Stroj"

io::Result<Stroj> novyStroj(db::Database &mzdy); // the highest number + 1, rate 0
io::Result<Stroj> nactiStroj(db::Database &mzdy, qint64 pocitadlo);

Kontrola kontrolaStroje(db::Database &mzdy, const Stroj &s);
qint64 ulozStroj(db::Database &mzdy, const Stroj &s);

QString textStrediska99(); // what cost centre 99 means, as the dialog tells it

} // namespace common
