/*
 * Turns the filter's boxes and choices into one SELECT over cenik with its bound values. Each
 * filled box adds a condition, the conditions are joined by AND, and a fixed ORDER BY closes the
 * statement. Typed text goes only into `params`, not into `sql`, so a caller has to bind the one
 * before running the other.
 */
#include "inventory/pricelist/price_list_filter.h"

#include "platform/db/db.h"

namespace inventory {

namespace {

// The typed text as a LIKE pattern that matches only itself.
QString doslovne(const QString &text)
{
    // The backslash is escaped along with the wildcards because it is the ESCAPE character of both
    // LIKE conditions: a_b% becomes A\_B\%.
    QString out;
    for (QChar c : db::upperCzech(text)) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

bool vyplneno(const QString &text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

const QStringList &zobrazit_volby()
{
    static const QStringList v{QStringLiteral("Všechny"), QStringLiteral("Nenulové"), QStringLiteral("Nulové"),
                               QStringLiteral("Záporné")};
    return v;
}

// The position of an entry is the value of FiltrCeniku::trideni, so the order must match `poradi`
// in dotaz_ceniku().
const QStringList &trideni_ceniku()
{
    static const QStringList t{QStringLiteral("Sklad ---> Mat. skup. ---> Nomenklatura"),
                               QStringLiteral("Mat. skup. ---> Nomenklatura"), QStringLiteral("Nomenklatura"),
                               QStringLiteral("Sklad ---> Mat. skup. ---> Název"), QStringLiteral("Mat. skup. ---> Název"),
                               QStringLiteral("Název")};
    return t;
}

DotazCeniku dotaz_ceniku(const FiltrCeniku &f)
{
    static const char *const poradi[] = {
        "sklad, mat_sk, nomenklatura COLLATE CZECH_CI", "mat_sk, nomenklatura COLLATE CZECH_CI",
        "nomenklatura COLLATE CZECH_CI",                "sklad, mat_sk, nazev COLLATE CZECH_CI",
        "mat_sk, nazev COLLATE CZECH_CI",               "nazev COLLATE CZECH_CI"};
    DotazCeniku d;
    QStringList kde;
    // The column name serves as the parameter name too, giving "sklad = :sklad". Text such as 1a,
    // or a number too big for int, adds 0 = 1, so the list comes out empty and not unfiltered.
    const auto cislo = [&](const QString &text, const QString &pole) {
        if (!vyplneno(text))
            return;
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (!ok) {
            kde << QStringLiteral("0 = 1");
            return;
        }
        kde << pole + QStringLiteral(" = :") + pole;
        d.params.insert(pole, n);
    };
    cislo(f.sklad, QStringLiteral("sklad"));
    cislo(f.ms, QStringLiteral("mat_sk"));
    if (vyplneno(f.nomenklatura)) {
        kde << QStringLiteral("UPPER(nomenklatura) LIKE :nomenklatura ESCAPE '\\'");
        d.params.insert(QStringLiteral("nomenklatura"), doslovne(f.nomenklatura) + QLatin1Char('%'));
    }
    if (vyplneno(f.nazev)) {
        kde << QStringLiteral("UPPER(nazev) LIKE :nazev ESCAPE '\\'");
        d.params.insert(QStringLiteral("nazev"), QLatin1Char('%') + doslovne(f.nazev) + QLatin1Char('%'));
    }
    // An empty number reads 0.
    const QString m = QStringLiteral("IFNULL(mnozstvi, 0)"), k = QStringLiteral("IFNULL(Kcs_celkem, 0)");
    // Quantity and value are compared with a small tolerance, 0.0001 and 0.001, so a rounding
    // remainder such as 0.00001 counts as zero.
    switch (f.zobrazit) {
    case Zobrazit::Vsechny:
        break;
    case Zobrazit::Nenulove:
        kde << QStringLiteral("(%1 < -0.0001 OR %1 > 0.0001 OR %2 < -0.001 OR %2 > 0.001)").arg(m, k);
        break;
    case Zobrazit::Nulove:
        kde << QStringLiteral("((%1 > -0.0001 AND %1 < 0.0001) OR (%2 > -0.001 AND %2 < 0.001))").arg(m, k);
        break;
    case Zobrazit::Zaporne:
        kde << QStringLiteral("(%1 < -0.0001 OR %2 < -0.001)").arg(m, k);
        break;
    }
    d.sql = QStringLiteral("SELECT * FROM cenik");
    if (!kde.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" AND "));
    // An index outside the list falls back to the first order. The closing pocitadlo gives rows
    // with equal sort values a fixed sequence.
    const int i = f.trideni >= 0 && f.trideni < int(std::size(poradi)) ? f.trideni : 0;
    d.sql += QStringLiteral(" ORDER BY ") + QLatin1String(poradi[i]) + QStringLiteral(", pocitadlo");
    return d;
}

} // namespace inventory
