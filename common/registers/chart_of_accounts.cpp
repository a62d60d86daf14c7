/*
 * Builds the query for the chart list and holds the rules for creating, checking and saving an
 * account. The check and the save are separate steps: ulozUcet writes what it gets, so
 * kontrolaUctu has to come first.
 */
#include "common/registers/chart_of_accounts.h"

namespace common {

Dotaz dotazOsnovy(const FiltrOsnovy &f)
{
    Dotaz d;
    QStringList podminky;
    // 0 means no limit, and each bound works alone: suOd 311 with suDo 0 gives "WHERE Su >=
    // :SuOd".
    if (f.suOd != 0) {
        podminky << QStringLiteral("Su >= :SuOd");
        d.params.insert(QStringLiteral("SuOd"), f.suOd);
    }
    if (f.suDo != 0) {
        podminky << QStringLiteral("Su <= :SuDo");
        d.params.insert(QStringLiteral("SuDo"), f.suDo);
    }
    if (!f.nazev.trimmed().isEmpty()) {
        // instr keeps LIKE's wildcards in what the user typed literal
        podminky << QStringLiteral("instr(UPPER(Nazev), UPPER(:Nazev)) > 0");
        d.params.insert(QStringLiteral("Nazev"), f.nazev.trimmed());
    }
    d.sql = QStringLiteral("SELECT * FROM Osnova");
    if (!podminky.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND "));
    d.sql += QStringLiteral(" ORDER BY Pocitadlo");
    return d;
}

UcetOsnovy novyUcet()
{
    UcetOsnovy u;
    u.aktivni = QStringLiteral("AKT");
    u.priznani = QStringLiteral("NE");
    u.st = prazdneSloty();
    return u;
}

// The account number is judged from the typed text, not from u. The duplicate query runs only for
// a number that splits fully, and leaves out the account's own counter, so saving an unchanged
// account is no duplicate.
QStringList kontrolaUctu(db::Database &ucet, const QString &suauText, const UcetOsnovy &u)
{
    QStringList chyby;
    int su = 0;
    int au = 0;
    const bool celySuau = rozdelSuau(suauText, su, au);
    if (!celySuau)
        chyby << textDelkySuau();
    if (u.nazev.trimmed().size() < 3)
        chyby << QStringLiteral("Název musí mít minimální délku 3 znaky.");
    if (nepripustnyInterval(u.stod, u.stdo))
        chyby << textNepripustnehoIntervalu();
    // Every lookup by account takes the first row, so a second row of the pair would never be seen.
    if (celySuau
        && ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Osnova WHERE Su = :Su AND Au = :Au AND Pocitadlo <> :P"),
                       {{QStringLiteral("Su"), su}, {QStringLiteral("Au"), au}, {QStringLiteral("P"), u.pocitadlo}})
                   .toInt()
               > 0)
        chyby << QStringLiteral("Účet %1/%2 již v osnově existuje.").arg(su).arg(au);
    return chyby;
}

qint64 ulozUcet(db::Database &ucet, UcetOsnovy u)
{
    // u is a copy, so tidying the cost centres does not change the caller's account.
    u.st = uklidStrediska(u.st);
    // Counter 0 inserts and returns the value from vloz_ucet; any other updates and returns the
    // same counter.
    if (u.pocitadlo == 0)
        return ledger::vloz_ucet(ucet, u);
    ledger::uprav_ucet(ucet, u);
    return u.pocitadlo;
}

} // namespace common
