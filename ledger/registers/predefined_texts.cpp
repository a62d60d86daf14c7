/*
 * Joins eight account parts into one key and cuts it up again, both by the widths from sirkaCasti.
 */
#include "ledger/registers/predefined_texts.h"

#include "framework/base/texts.h"

namespace ledger {

int sirkaCasti(int i)
{
    return (i % 4) == 2 ? 2 : 3;
}

QString sloz_ucty(const CastiUctu &casti)
{
    QString s;
    for (int i = 0; i < 8; ++i)
        s += framework::dopln_hvezdicky(casti[size_t(i)], sirkaCasti(i));
    return s;
}

CastiUctu rozloz_ucty(const QString &ucty)
{
    CastiUctu c;
    int pos = 0;
    for (int i = 0; i < 8; ++i) {
        // The slices start at 0, 3, 6, 8, 11, 14, 17 and 19.
        c[size_t(i)] = ucty.mid(pos, sirkaCasti(i));
        pos += sirkaCasti(i);
    }
    return c;
}

} // namespace ledger
