/*
 * Turns a journal filter as typed into one parameterised query and labels its rows for grouping.
 * sestav_dotaz gathers conditions, bound values and a readable description side by side, and runs
 * the select once no field has failed. The order number picks the ORDER BY there and the label in
 * skupinaRadku, so both must be given the same number or the groups break up across the print.
 */
#include "ledger/reports/journal_report.h"

#include "framework/base/texts.h"
#include "ledger/journal/journal.h"

namespace ledger::reports {

namespace {

// The first bad field wins, since a message already in chyba is kept. Empty text fails too, so
// callers must skip optional fields before coming here.
std::optional<int> cislo(const QString &text, QString &chyba)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok && chyba.isEmpty())
        chyba = QStringLiteral("'%1' není platné celé číslo.").arg(text);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

std::pair<int, int> vychoziMesice(int rok, const QDate &dnes)
{
    if (dnes.year() == rok)
        return {dnes.month(), dnes.month()};
    return {1, 12};
}

io::Result<UcetniDenik> sestav_dotaz(db::Database &ucet, int rok, const FiltrDeniku &f)
{
    using R = io::Result<UcetniDenik>;
    QString chyba;
    QStringList podminky;
    QVariantMap par{{QStringLiteral(":rok"), rok}};
    UcetniDenik d;
    const std::optional<int> od = cislo(f.mesicOd, chyba);
    // From-month 0 asks for the opening state: month 0 of the year plus every earlier year. The
    // to-month is not read at all then.
    if (od && *od == 0) {
        podminky << QStringLiteral("((Rok_zuctovani = :rok AND Mesic_zuctovani = 0) OR Rok_zuctovani < :rok)");
        d.popis = QStringLiteral("Stav k 1.1.") + QString::number(rok);
    } else {
        const std::optional<int> do_ = cislo(f.mesicDo, chyba);
        podminky << QStringLiteral("Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN :m1 AND :m2");
        // A failed number is bound as 0 here and below, which never reaches the database because
        // chyba stops the method first.
        par.insert(QStringLiteral(":m1"), od.value_or(0));
        par.insert(QStringLiteral(":m2"), do_.value_or(0));
        d.popis = QStringLiteral("Měsíc ") + f.mesicOd.trimmed() + QLatin1Char('-') + f.mesicDo.trimmed();
    }
    const struct {
        const QString &text;
        const char *podminka;
        const char *parametr;
        const char *popis;
    } meze[] = {{f.davkaOd, "Davka >= :d1", ":d1", "  dávka>="},
                {f.davkaDo, "Davka <= :d2", ":d2", "   dávka<="},
                {f.dokladOd, "Doklad >= :k1", ":k1", "   doklad>="},
                {f.dokladDo, "Doklad <= :k2", ":k2", "   doklad<="}};
    // Condition and parameter are added together, so an empty field leaves neither behind.
    for (const auto &m : meze) {
        if (m.text.trimmed().isEmpty())
            continue;
        const std::optional<int> n = cislo(m.text, chyba);
        podminky << QString::fromLatin1(m.podminka);
        par.insert(QString::fromLatin1(m.parametr), n.value_or(0));
        d.popis += QString::fromUtf8(m.popis) + m.text.trimmed();
    }
    if (!chyba.isEmpty())
        return R::failure(chyba);
    static const char *const poradi[] = {"Davka", "Doklad", "Datum_zuctovani", "Su, Au, St"};
    // Keeps the index inside poradi; a combo box without a selection gives -1, which sorts by
    // batch.
    const int t = std::clamp(f.tridit, 0, 3);
    d.radky = ucet.select(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3, Pocitadlo")
                              .arg(tabulkaUctovano(), podminky.join(QStringLiteral(" AND ")),
                                   QString::fromLatin1(poradi[t])),
                          par);
    return d;
}

QString skupinaRadku(const db::Record &r, int tridit)
{
    switch (tridit) {
    case 1:
        return QStringLiteral("Doklad ") + r.value(QStringLiteral("Doklad")).toString();
    case 2:
        return QStringLiteral("Datum ") + r.value(QStringLiteral("Datum_Zuctovani")).toDate().toString(QStringLiteral("d.M.yyyy"));
    case 3:
        return QStringLiteral("Účet ") + framework::ZeroPad(r.value(QStringLiteral("Su")).toInt(), 3) + QLatin1Char('/')
            + framework::ZeroPad(r.value(QStringLiteral("Au")).toInt(), 3);
    default:
        return QStringLiteral("Dávka ") + r.value(QStringLiteral("Davka")).toString();
    }
}

} // namespace ledger::reports
