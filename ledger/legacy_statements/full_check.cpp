/*
 * Tests the parameter rows against each other and against the chart of accounts, with six lists of
 * findings. uplnaKontrola first cuts the rows into items, and the later tests walk that one item
 * list. The order matters at the end: the chart test marks the items it meets and the last test
 * reads those marks. Findings are reported through nalez as they appear, while radkyRozdilu turns
 * the finished lists into report text.
 */
#include "ledger/legacy_statements/full_check.h"

namespace ledger::legacy {

namespace {
// Padding with zeros, 5 as "005", puts the digits of chart accounts at the positions that the item
// patterns are compared on.
QString tri(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

bool bezZavorekAZnamenek(const QString &polozka)
{
    for (QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('+'), QLatin1Char('-')})
        if (polozka.contains(c))
            return false;
    return true;
}

// The row's parameter cut into its items within the first 50 characters, commas and blanks removed.
QStringList polozky(const QString &parametr)
{
    // Longer text is cut at 50 characters, so an item lying across that limit stays in the list as
    // a fragment. The blanks added to shorter text disappear with the trimming.
    QStringList v;
    for (const QString &p : parametr.leftJustified(50, QLatin1Char(' '), true).split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty())
            v << p.trimmed();
    return v;
}
} // namespace

QString PolozkaKontroly::text() const
{
    return ucet + polozka + pismeno + tri(radek) + (oznacena ? QLatin1Char('x') : QLatin1Char(' '));
}

PolozkaKontroly polozkaKontroly(const QString &polozka, QChar pismeno, int radek)
{
    QString u = polozka;
    while (!u.isEmpty() && !cislice(u.front()))
        u.remove(0, 1);
    while (!u.isEmpty() && !znak(u.back()))
        u.chop(1);
    if (u.size() == 3)
        u += QStringLiteral("/***");
    // Both texts get exactly ten characters, so they can be compared by position or as whole
    // strings. The second keeps its signs and brackets for the later tests.
    return {u.leftJustified(10, QLatin1Char(' '), true), polozka.leftJustified(10, QLatin1Char(' '), true), pismeno, radek, false};
}

bool shodaPoPozicich(const QString &a, const QString &b)
{
    const QString x = a.leftJustified(10, QLatin1Char(' '), true), y = b.leftJustified(10, QLatin1Char(' '), true);
    for (int i = 0; i < 10; ++i)
        if (x.at(i) != QLatin1Char('*') && y.at(i) != QLatin1Char('*') && x.at(i) != y.at(i))
            return false;
    return true;
}

const std::array<QString, 6> &VysledekKontroly::nadpisy()
{
    // The position of a heading is the list number that uplnaKontrola passes to pridej, so the two
    // must be kept in step.
    static const std::array<QString, 6> n{QStringLiteral("KONTROLA LOGICKÝCH VAZEB"), QStringLiteral("TEST NA OPAKOVANÝ ÚČET"),
                                          QStringLiteral("TEST NA ÚČTY V ZÁVORCE"), QStringLiteral("TEST ÚČTŮ \"PLUS-MINUS\""),
                                          QStringLiteral("OSNOVA ANO - PARAMETRY NE"), QStringLiteral("PARAMETRY ANO - OSNOVA NE")};
    return n;
}

QStringList bezChyby()
{
    // The blank first line is also a signal: radkyRozdilu recognises a list without findings by
    // it.
    return {QString(), QString(), QString(28, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY")};
}

std::vector<std::pair<int, int>> nactiOsnovu(db::Database &ucet)
{
    std::vector<std::pair<int, int>> v;
    db::Query q(ucet, QStringLiteral("SELECT Su, Au FROM Osnova ORDER BY Su, Au"));
    while (q.next())
        v.emplace_back(int(q.integer(0)), int(q.integer(1)));
    return v;
}

VysledekKontroly uplnaKontrola(const std::vector<RadekParametru> &radky, Tabulka tabulka,
                               const std::vector<std::pair<int, int>> &osnova,
                               const std::function<void(int, const QString &)> &nalez)
{
    VysledekKontroly v;
    auto pridej = [&](int k, const QString &radek) {
        v.seznamy[size_t(k)] << radek;
        if (nalez)
            nalez(k, radek);
    };
    std::vector<PolozkaKontroly> &p = v.polozky;

    for (const RadekParametru &r : radky) {
        // 0 means that the row passed; any other value is the position of the error. A row with an
        // error still adds its items to the tests below.
        const int pozice = testuj_radek(tabulka, r.jaky_vykaz, r.Radek, r.Parametr);
        if (pozice != 0)
            pridej(0, QString(r.pismeno()) + QStringLiteral(":   řádek ") + tri(r.Radek) + QStringLiteral(":   chyba na posici ")
                          + QString::number(pozice));
        for (const QString &polozka : polozky(r.Parametr))
            p.push_back(polozkaKontroly(polozka, r.pismeno(), r.Radek));
    }

    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            // Starting j after i compares a pair once. Three plain items for the same account make
            // three pairs, and with two lines and a separator per pair that is nine lines.
            if (p[i].priloha() || p[j].priloha() || !bezZavorekAZnamenek(p[i].polozka) || !bezZavorekAZnamenek(p[j].polozka)
                || !shodaPoPozicich(p[i].ucet, p[j].ucet))
                continue;
            for (const PolozkaKontroly *e : {&p[i], &p[j]})
                pridej(1, e->polozka + QLatin1Char(' ') + e->pismeno + QStringLiteral("  ř. ") + tri(e->radek));
            pridej(1, QString(28, QLatin1Char('-')));
        }

    for (const PolozkaKontroly &e : p) {
        if (e.priloha() || !e.polozka.contains(QLatin1Char('(')))
            continue;
        int pocet = 0;
        for (const PolozkaKontroly &o : p)
            if (!o.priloha() && (o.pismeno != e.pismeno || o.radek != e.radek) && bezZavorekAZnamenek(o.polozka) && o.ucet == e.ucet)
                ++pocet;
        if (pocet != 1)
            pridej(2, QString(e.pismeno) + QStringLiteral(":   ř. ") + tri(e.radek) + QStringLiteral(": počet účtů bez závorky ")
                          + QString::number(pocet));
    }

    auto partneri = [&](QChar znamenko, QChar opak, bool sPrilohou) {
        for (const PolozkaKontroly &e : p) {
            if ((e.priloha() && !sPrilohou) || !e.polozka.contains(znamenko))
                continue;
            // The partner is the same item text with the sign turned round: "+311" expects exactly
            // one "-311". Both texts are padded alike, so equality covers all ten characters.
            QString partner = e.polozka;
            partner.replace(znamenko, opak);
            int pocet = 0;
            for (const PolozkaKontroly &o : p)
                if (o.polozka == partner)
                    ++pocet;
            if (pocet != 1)
                pridej(3, QString(e.pismeno) + QStringLiteral(":   ř. ") + tri(e.radek) + QStringLiteral(":   účet ")
                              + e.polozka.trimmed() + QStringLiteral(":    počet účtů ") + partner.trimmed()
                              + QStringLiteral(":   ") + QString::number(pocet));
        }
    };
    // The two directions differ: items with a plus are skipped when they belong to the annex,
    // items with a minus are tested there too.
    partneri(QLatin1Char('+'), QLatin1Char('-'), false);
    partneri(QLatin1Char('-'), QLatin1Char('+'), true);

    for (auto [su, au] : osnova) {
        const QString text = tri(su) + QLatin1Char('/') + tri(au);
        int pocet = 0;
        for (PolozkaKontroly &e : p) {
            if (e.priloha() || !shodaPoPozicich(text, e.ucet))
                continue;
            // A bracketed item marks the account as met but does not count as reading it. An
            // account covered by "311" and "(311)" therefore has the count 1 and is in order.
            e.oznacena = true;
            if (!e.polozka.contains(QLatin1Char('(')))
                ++pocet;
        }
        if (pocet != 1)
            pridej(4, QStringLiteral("účet ") + text + QStringLiteral("  načtený  ") + QString::number(pocet) + QStringLiteral(" krát"));
    }

    // The marks come from the chart loop above, so this test cannot be moved before it.
    for (const PolozkaKontroly &e : p)
        if (!e.oznacena)
            pridej(5, QString(e.pismeno) + QStringLiteral("  řádek  ") + tri(e.radek) + QStringLiteral("  účet  ") + e.polozka.trimmed()
                          + QStringLiteral("  není v osnově."));

    // The text for no errors is filled in after all tests and directly into the lists, so it is
    // never sent to nalez as a finding.
    for (QStringList &s : v.seznamy)
        if (s.isEmpty())
            s = bezChyby();
    return v;
}

QStringList radkyRozdilu(const VysledekKontroly &v)
{
    QStringList t{QStringLiteral("DIFERENCE ZADANÝCH PARAMETRŮ"), QStringLiteral("  (rozvaha a výkaz zisku)"), QString()};
    for (size_t k = 0; k < v.seznamy.size(); ++k) {
        const QStringList &s = v.seznamy[k];
        // A list that opens with a blank line holds no findings, so neither its heading nor its
        // text reaches the report.
        if (s.isEmpty() || s.first().trimmed().isEmpty())
            continue;
        t << VysledekKontroly::nadpisy()[k];
        for (const QString &r : s)
            t << QStringLiteral("  ") + r;
        t << QStringLiteral("  ") + QString(47, QLatin1Char('-')) << QString();
    }
    return t;
}

} // namespace ledger::legacy
