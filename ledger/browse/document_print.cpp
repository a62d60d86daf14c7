/*
 * Checks what was typed for a document print and builds the query for the entries of one month and
 * a range of document numbers. Call nahled_povolen first, because vyber_dokladu does not check the
 * month and reads text that is no number as 0.
 */
#include "ledger/browse/document_print.h"

#include "ledger/journal/journal.h"
#include "platform/db/sql.h"

namespace ledger {

bool nahled_povolen(const QString &mesic)
{
    bool ok = false;
    const int m = mesic.trimmed().toInt(&ok);
    return ok && m >= 0 && m <= 12;
}

io::Result<VyberDokladu> vyber_dokladu(const QString &mesic, const QString &od, const QString &do_)
{
    VyberDokladu v;
    v.mesic = mesic.trimmed().toInt();
    bool ok = false;
    // A bound that is empty or no number keeps the default from VyberDokladu. Equal bounds pass
    // and select one document number; 20 to 10 fails.
    if (const qint64 n = od.trimmed().toLongLong(&ok); ok)
        v.od = n;
    if (const qint64 n = do_.trimmed().toLongLong(&ok); ok)
        v.do_ = n;
    if (v.do_ < v.od)
        return io::Result<VyberDokladu>::failure(QStringLiteral("Zadaný interval pro doklad neexistuje."));
    return v;
}

db::Query dotaz_dokladu(db::Database &ucet, int rok, const VyberDokladu &v)
{
    db::Sql s(QStringLiteral("SELECT * FROM "));
    s.name(tabulkaUctovano())
        .add(QStringLiteral(" WHERE Rok_zuctovani = "))
        .number(qint64(rok))
        .add(QStringLiteral(" AND Mesic_zuctovani = "))
        .number(qint64(v.mesic))
        .add(QStringLiteral(" AND Doklad BETWEEN "))
        .number(v.od)
        .add(QStringLiteral(" AND "))
        .number(v.do_)
        .add(QStringLiteral(" ORDER BY Doklad, Pocitadlo"));
    return s.query(ucet);
}

} // namespace ledger
