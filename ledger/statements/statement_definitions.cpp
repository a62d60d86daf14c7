/*
 * Builds the query and the cell texts for listing VykazyH, looks for repeated accounts and saves
 * an edited row. The listing and display functions only make text; ulozRadek alone writes to the
 * database. The check works on account lists passed by the caller, so its scope is whatever rows
 * the caller collected.
 */
#include "ledger/statements/statement_definitions.h"

#include "framework/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace ledger::statements {

QString dotazDefinic(bool rozvaha, bool jenKorigovane)
{
    QString sql = rozvaha ? QStringLiteral("SELECT * FROM VykazyH WHERE Sekce IN ('A', 'P')")
                          : QStringLiteral("SELECT * FROM VykazyH WHERE Sekce = 'Z'");
    // COALESCE makes a NULL correction count as zero; a row is listed when either period has a
    // correction.
    if (jenKorigovane)
        sql += QStringLiteral(" AND (COALESCE(Kor, 0) <> 0 OR COALESCE(Kor_min, 0) <> 0)");
    return sql + QStringLiteral(" ORDER BY Radek, Pocitadlo");
}

QString textUctu(const QString &typ, const QString &ucty)
{
    // The type is tested before the text, so an "S" row shows this wording whatever its account
    // column holds.
    if (typ.trimmed() == QLatin1String("S"))
        return QStringLiteral("automatický součet řádků");
    if (typ.trimmed() == QLatin1String("R") && !ucty.trimmed().isEmpty())
        return QStringLiteral("řádky ") + ucty;
    return ucty;
}

QString textKorekce(double kor)
{
    // Halves go to the even neighbour, so 0.5 shows empty as well.
    if (std::nearbyint(kor) == 0)
        return {};
    // Fifteen digits hide the binary tail, and the comma is the Czech decimal sign: 1.5 shows as
    // "1,5".
    return QString::number(kor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool znakUctu(QChar c)
{
    // The explicit range admits ASCII digits only, which QChar::isDigit would not ensure.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("*+,-").contains(c);
}

QStringList opakovaneUcty(const QStringList &ucty)
{
    QStringList polozky;
    for (const QString &u : ucty)
        for (const QString &p : u.split(QLatin1Char(',')))
            if (!p.trimmed().isEmpty()) // sum rows have no list: an empty item is no account
                polozky << p.trimmed();
    // Sorting puts equal items side by side, so comparing with the previous one is enough.
    // "501,518" and "501" sort to 501, 501, 518 and give one line; an item found three times gives
    // two.
    std::sort(polozky.begin(), polozky.end());
    QStringList radky;
    QString predchozi;
    for (const QString &p : polozky) {
        if (p == predchozi)
            radky << QStringLiteral("Účet ") + p + QStringLiteral(" se vyskytuje na více řádcích.");
        predchozi = p;
    }
    return radky;
}

QString vysledekKontroly(const QStringList &ucty, const QStringList &dalsi)
{
    const QStringList radky = opakovaneUcty(ucty) + dalsi;
    return radky.isEmpty() ? QStringLiteral("BEZ CHYBY") : radky.join(QLatin1Char('\n'));
}

io::Status ulozRadek(db::Database &ucet, int pocitadlo, const ZmenaRadku &zmena)
{
    // Both corrections are converted before the transaction starts, so a bad text in either one
    // returns its message with the row untouched.
    int kor = 0, korMin = 0;
    try {
        kor = framework::cele_cislo_nebo_chyba(zmena.Kor);
        korMin = framework::cele_cislo_nebo_chyba(zmena.Kor_min);
    } catch (const framework::ChybaPrevodu &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    db::Transaction t(ucet);
    db::Query q(ucet, QStringLiteral("UPDATE VykazyH SET Ucty = ?, UctyK = ?, Kor = ?, Kor_min = ?, Zkraceny = ? "
                                     "WHERE Pocitadlo = ?"));
    q.bindText(1, zmena.Ucty).bindText(2, zmena.UctyK).bindNumber(3, kor).bindNumber(4, korMin);
    q.bindLogical(5, zmena.Zkraceny).bindInteger(6, pocitadlo);
    q.exec();
    t.commit();
    return {};
}

} // namespace ledger::statements
