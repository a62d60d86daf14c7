/*
 * Turns the list's filter into one SELECT over Osnova, checks what the account dialog holds as
 * typed text, and inserts, updates or deletes single accounts. Text goes through kontrola_uctu
 * first, and vloz_ucet or uprav_ucet then takes the finished UcetOsnovy without repeating those
 * checks. Both writes share one map of bound values, so a new column has to be added there as well
 * as in both statements. A cost centre of -1 stands for none, both in memory and in what is
 * written.
 */
#include "ledger/registers/chart_of_accounts.h"

namespace ledger {

namespace {
// The default replaces NULL only: text that is not a number still comes out as 0, as toInt gives
// on failure.
int cislo(const db::Record &r, const QString &pole, int vychozi)
{
    const QVariant v = r.value(pole);
    return v.isNull() ? vychozi : v.toInt();
}

// Integers as the dialog reads them: -1 for anything that is not a number.
int celeNeboMinus1(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Keys match the placeholders of both INSERT and UPDATE. Pocitadlo is left out because the INSERT
// has no placeholder for it; uprav_ucet adds it.
QVariantMap hodnoty(const UcetOsnovy &u)
{
    QVariantMap m{{QStringLiteral("SU"), u.su},           {QStringLiteral("AU"), u.au},
                  {QStringLiteral("NAZEV"), u.nazev},     {QStringLiteral("AKTIVNI"), u.aktivni},
                  {QStringLiteral("PRIZNANI"), u.priznani}, {QStringLiteral("STOD"), u.stod},
                  {QStringLiteral("STDO"), u.stdo}};
    for (int i = 0; i < 10; ++i)
        m.insert(QStringLiteral("ST%1").arg(i + 1), u.st[size_t(i)]);
    return m;
}

// Gives "St1,St2,...,St10"; the order and count must agree with the placeholders :ST1 to :ST10 in
// vloz_ucet.
QString seznamSt()
{
    QStringList l;
    for (int i = 1; i <= 10; ++i)
        l << QStringLiteral("St%1").arg(i);
    return l.join(QLatin1Char(','));
}
} // namespace

QString DotazOsnovy::sql() const
{
    QString s = select_;
    if (!where.isEmpty())
        s += QStringLiteral(" WHERE ") + where;
    return s + QLatin1Char(' ') + order;
}

// Bounds at their defaults add no condition. With od 300, doSu 399 and no name the result is
// "SELECT * FROM osnova WHERE su >= :od and su <= :do ORDER BY su, au".
DotazOsnovy sestav_dotaz(const FiltrOsnovy &f)
{
    DotazOsnovy d;
    d.select_ = QStringLiteral("SELECT * FROM osnova");
    QStringList podminky;
    if (f.od != 0) {
        podminky << QStringLiteral("su >= :od");
        d.params.insert(QStringLiteral("od"), f.od);
    }
    if (f.doSu != 999) {
        podminky << QStringLiteral("su <= :do");
        d.params.insert(QStringLiteral("do"), f.doSu);
    }
    if (!f.nazev.isEmpty()) {
        // instr avoids LIKE's own wildcards in what the user typed
        podminky << QStringLiteral("instr(UPPER(nazev), UPPER(:nazev)) > 0");
        d.params.insert(QStringLiteral("nazev"), f.nazev);
    }
    d.where = podminky.join(QStringLiteral(" and "));
    // Names and activity repeat between accounts, so pocitadlo breaks the ties and keeps the order
    // the same from one load to the next.
    switch (f.trideni) {
    case TrideniOsnovy::Nazev:
        d.order = QStringLiteral("ORDER BY nazev COLLATE CZECH_CI, pocitadlo");
        break;
    case TrideniOsnovy::Aktivni:
        d.order = QStringLiteral("ORDER BY aktivni, pocitadlo");
        break;
    case TrideniOsnovy::SuAu:
        d.order = QStringLiteral("ORDER BY su, au");
        break;
    }
    return d;
}

// A NULL cost centre becomes -1, not 0, because 0 is a usable centre.
UcetOsnovy UcetOsnovy::zeZaznamu(const db::Record &r)
{
    UcetOsnovy u;
    u.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    u.su = cislo(r, QStringLiteral("Su"), 0);
    u.au = cislo(r, QStringLiteral("Au"), 0);
    u.nazev = r.value(QStringLiteral("Nazev")).toString();
    u.aktivni = r.value(QStringLiteral("Aktivni")).toString();
    u.priznani = r.value(QStringLiteral("Priznani")).toString();
    for (int i = 0; i < 10; ++i)
        u.st[size_t(i)] = cislo(r, QStringLiteral("St%1").arg(i + 1), -1);
    u.stod = cislo(r, QStringLiteral("Stod"), -1);
    u.stdo = cislo(r, QStringLiteral("Stdo"), -1);
    return u;
}

bool existuje_ucet(db::Database &ucet, int su, int au)
{
    return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM OSNOVA WHERE Su = :SU AND Au = :AU"),
                       {{QStringLiteral("SU"), su}, {QStringLiteral("AU"), au}})
               .toInt()
        > 0;
}

QStringList kontrola_uctu(db::Database &ucet, bool novy, const QString &su, const QString &au, const QString &nazev,
                          int puvSu, int puvAu)
{
    QStringList chyby;
    const int s = celeNeboMinus1(su);
    const int a = celeNeboMinus1(au);
    // An edited account that keeps its pair would find its own row and be reported as a duplicate.
    // Editing 311/100 looks the pair up only once SU or AU differs, for instance as 311/200.
    const bool zmena = novy || s != puvSu || a != puvAu;
    if (zmena && existuje_ucet(ucet, s, a))
        chyby << QStringLiteral("Kombinace SU, AU již existuje");
    bool suCislo = false;
    if (su.trimmed().toInt(&suCislo) == 0 || !suCislo)
        chyby << QStringLiteral("SU nesmí být nulové nebo prázdné");
    if (au.trimmed().isEmpty())
        chyby << QStringLiteral("AU nesmí být prázdné");
    if (nazev.trimmed().isEmpty())
        chyby << QStringLiteral("Název musí být vyplněn");
    return chyby;
}

// The key is read before the commit, straight after the INSERT it belongs to.
qint64 vloz_ucet(db::Database &ucet, const UcetOsnovy &u)
{
    db::Transaction t(ucet);
    db::Query q = ucet.query(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni, Priznani, %1, Stod, Stdo) "
                                            "VALUES (:SU, :AU, :NAZEV, :AKTIVNI, :PRIZNANI, %2, :STOD, :STDO)")
                                 .arg(seznamSt(), QStringLiteral(":ST1, :ST2, :ST3, :ST4, :ST5, :ST6, :ST7, :ST8, :ST9, :ST10")));
    q.bindAll(hodnoty(u));
    q.exec();
    const qint64 id = q.lastInsertId();
    t.commit();
    return id;
}

void uprav_ucet(db::Database &ucet, const UcetOsnovy &u)
{
    db::Transaction t(ucet);
    QStringList sety{QStringLiteral("Su = :SU"), QStringLiteral("Au = :AU"), QStringLiteral("Nazev = :NAZEV"),
                     QStringLiteral("Aktivni = :AKTIVNI"), QStringLiteral("Priznani = :PRIZNANI"),
                     QStringLiteral("Stod = :STOD"), QStringLiteral("Stdo = :STDO")};
    // Both markers take the same number, so i = 3 gives "St3 = :ST3".
    for (int i = 1; i <= 10; ++i)
        sety << QStringLiteral("St%1 = :ST%1").arg(i);
    db::Query q = ucet.query(QStringLiteral("UPDATE Osnova SET %1 WHERE Pocitadlo = :POCITADLO").arg(sety.join(QStringLiteral(", "))));
    QVariantMap m = hodnoty(u);
    m.insert(QStringLiteral("POCITADLO"), u.pocitadlo);
    q.bindAll(m);
    q.exec();
    // No changed row means the account was gone by the time of saving; the throw comes before the
    // commit and tells the caller that nothing was stored.
    if (q.changes() == 0)
        throw db::Error(QStringLiteral("Účet již v účtovém rozvrhu není."));
    t.commit();
}

// Unlike uprav_ucet, a key that matches no row is not reported.
void smaz_ucet(db::Database &ucet, qint64 pocitadlo)
{
    db::Transaction t(ucet);
    ucet.exec(QStringLiteral("DELETE FROM Osnova WHERE Pocitadlo = :POCITADLO"), {{QStringLiteral("POCITADLO"), pocitadlo}});
    t.commit();
}

} // namespace ledger
