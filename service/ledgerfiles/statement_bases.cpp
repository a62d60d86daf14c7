/*
 * Writes the rows of the financial statements for one of two kinds of organisation into that
 * kind's own table. sekce picks the sections for the kind, and zalozZakladyVykazu writes them one
 * after another inside the callback of nahradTabulku. It replaces an existing table without
 * asking; the question text is there for the caller.
 */
#include "service/ledgerfiles/statement_bases.h"

#include "ledger/journal/registers.h"
#include "platform/db/sql.h"
#include "service/ledgerfiles/statement_rows.h"

#include <span>
#include <utility>

namespace service {

namespace {
// Borrows the built-in rows through a span, so building the list copies no rows.
struct Sekce {
    const char *jaky_vykaz;
    std::span<const RadekVykazu> radky;
};

std::vector<Sekce> sekce(DruhZakladu druh)
{
    if (druh == DruhZakladu::Hospodarska)
        return {{"ROZVAHA", radkyRozvahaHospodarska()}, {"VÝSLEDOVKA", radkyVysledovkaHospodarska()}};
    // The list order is the order of writing. Any kind other than Hospodarska lands here, as it
    // also does in tabulkaZakladu, so a new kind needs a branch in both.
    return {{"ROZVAHA", radkyRozvahaPrispevkova()},
            {"VÝSLEDOVKA", radkyVysledovkaPrispevkova()},
            {"PŘÍLOHA", radkyPriloha()}};
}
} // namespace

QString tabulkaZakladu(DruhZakladu druh)
{
    return druh == DruhZakladu::Hospodarska ? QStringLiteral("rovy_h_p") : QStringLiteral("rovy_pri");
}

QString souborZakladu(DruhZakladu druh)
{
    return tabulkaZakladu(druh).toUpper() + QStringLiteral(".DB");
}

QString otazkaPrepsaniZakladu(DruhZakladu druh)
{
    return QStringLiteral("Soubor \"%1\" již existuje.\n\nPřemazat?").arg(souborZakladu(druh));
}

io::Status zalozZakladyVykazu(db::Database &ucet, DruhZakladu druh, const PoRadku &poRadku)
{
    const db::TableDef def = ledger::rovyDef(tabulkaZakladu(druh));
    return nahradTabulku(ucet, def, QStringLiteral("RV"), souborZakladu(druh),
                         [&](db::Database &d, const QString &prace) {
        // Every row fills the same five columns, so one statement is prepared and bound again for
        // each row.
        db::Query q = db::Sql(QStringLiteral("INSERT INTO "))
                          .name(prace)
                          .add(QStringLiteral(" (jaky_vykaz, Radek, Oznaceni, Text, Parametr) VALUES (?, ?, ?, ?, ?)"))
                          .query(d);
        // Runs on across the sections, so poRadku gets the total so far, while Radek comes from
        // the row itself.
        int n = 0;
        for (const Sekce &s : sekce(druh))
            for (const RadekVykazu &r : s.radky) {
                q.bind(1, QString::fromUtf8(s.jaky_vykaz));
                q.bind(2, r.radek);
                q.bind(3, QString::fromUtf8(r.oznaceni));
                q.bind(4, QString::fromUtf8(r.text));
                q.bind(5, QString::fromUtf8(r.parametr));
                q.exec();
                if (poRadku)
                    poRadku(++n);
            }
    });
}

} // namespace service
