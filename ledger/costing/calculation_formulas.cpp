/*
 * Turns rows of the VZOREC table into formula lines and back, checks a whole set of formulas for
 * faults, and builds the texts that windows and prints show. kontrolujVzorce takes the lines in
 * formula order together with a set of performances such as vykonyTabulky gathers, and its two
 * lists go through zobrazeniSeznamu before tiskKontroly lays them out. Intervals stay fixed-width
 * strings all the way, three characters to a part, so the pieces are cut by position. Whether a
 * field counts as filled in is decided by zadany throughout.
 */
#include "ledger/costing/calculation_formulas.h"

#include "framework/base/texts.h"
#include "ledger/registers/register_rows.h"

#include <QRegularExpression>

#include <algorithm>

namespace ledger::costing {

namespace {

const QString kTabulka = QStringLiteral("VZOREC");
constexpr int kVykonu = 1000;
constexpr int kKrok = 25;

QString pole(const QString &jmeno, int i)
{
    // Columns are numbered from 1 while the arrays start at 0: "Vykony" with i = 0 gives
    // "Vykony1".
    return jmeno + QString::number(i + 1);
}

QString vzorecPoradi(const RadekVzorce &r)
{
    return QStringLiteral("Vzorec %1, pořadí %2: ").arg(r.cislo_vzorce).arg(r.poradi);
}

// The numbers of a well-formed performance interval; nothing for another.
bool meze(const QString &interval, int &a, int &b)
{
    // The length is settled before anything is cut, so both parts are three characters long:
    // "100199" gives a = 100 and b = 199.
    if (!zadany(interval) || interval.size() != 6)
        return false;
    bool okA = false, okB = false;
    a = interval.left(3).toInt(&okA);
    b = interval.mid(3, 3).toInt(&okB);
    return okA && okB;
}

} // namespace

RadekVzorce RadekVzorce::zeZaznamu(const db::Record &r)
{
    RadekVzorce v;
    v.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    v.cislo_vzorce = r.value(QStringLiteral("Cislo_vzorce")).toInt();
    v.poradi = r.value(QStringLiteral("Poradi")).toString();
    v.text = r.value(QStringLiteral("Text")).toString();
    for (int i = 0; i < 3; ++i)
        v.vykony[size_t(i)] = r.value(pole(QStringLiteral("Vykony"), i)).toString();
    for (int i = 0; i < 5; ++i)
        v.hodnota[size_t(i)] = r.value(pole(QStringLiteral("Hodnota"), i)).toString();
    for (int i = 0; i < 2; ++i)
        v.nj[size_t(i)] = r.value(pole(QStringLiteral("NJ"), i)).toString();
    v.ktera_nj = r.value(QStringLiteral("Ktera_NJ")).toInt();
    return v;
}

std::vector<RadekVzorce> nactiVzorce(db::Database &ucet)
{
    std::vector<RadekVzorce> v;
    db::Cursor c(ucet, kTabulka, QStringLiteral("By_vzorec"));
    for (c.first(); !c.eof(); c.next())
        v.push_back(RadekVzorce::zeZaznamu(c.record()));
    return v;
}

qint64 zapis_radek_vzorce(db::Database &ucet, const RadekVzorce &r)
{
    // Pocitadlo stays out of the map and is passed on its own as the key of the row. The other
    // columns mirror those zeZaznamu reads, so a column added to one has to be added to the other.
    QVariantMap m{{QStringLiteral("Cislo_vzorce"), r.cislo_vzorce}, {QStringLiteral("Poradi"), r.poradi},
                  {QStringLiteral("Text"), r.text}, {QStringLiteral("Ktera_NJ"), r.ktera_nj}};
    for (int i = 0; i < 3; ++i)
        m.insert(pole(QStringLiteral("Vykony"), i), r.vykony[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        m.insert(pole(QStringLiteral("Hodnota"), i), r.hodnota[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        m.insert(pole(QStringLiteral("NJ"), i), r.nj[size_t(i)]);
    return zapis_radek(ucet, kTabulka, r.pocitadlo, m, QStringLiteral("Položka vzorce již v souboru není."));
}

void smaz_radek_vzorce(db::Database &ucet, qint64 pocitadlo)
{
    smaz_radek(ucet, kTabulka, pocitadlo);
}

bool zadany(const QString &interval)
{
    return !interval.trimmed().isEmpty();
}

KontrolaVzorcu kontrolujVzorce(const std::vector<RadekVzorce> &radky, const std::set<int> &vykonyVUcetnictvi)
{
    KontrolaVzorcu k;
    // One counter for each performance 0 to 999, indexed by the performance number itself and
    // starting at zero.
    std::array<int, kVykonu> pocet{};
    int i = 0;
    const RadekVzorce *predchozi = nullptr;
    for (const RadekVzorce &r : radky) {
        // The position starts again at 1 whenever the formula number differs from the line before,
        // so formulas 1, 1, 2 give 1, 2, 1. This holds only while the lines of a formula stand
        // next to each other, as nactiVzorce delivers them.
        i = predchozi && predchozi->cislo_vzorce == r.cislo_vzorce ? i + 1 : 1;
        predchozi = &r;
        const QString hlava = vzorecPoradi(r);
        const QString vetou = hlava + QString::number(i) + QStringLiteral(". věta vzorce ");
        const bool nektery = std::any_of(r.vykony.begin(), r.vykony.end(), zadany);
        if (i == 1 && !nektery)
            k.vzorce << hlava + QStringLiteral(" první věta nemá zadaný žádný výkon.");
        // The length is taken from the untrimmed text, so "100199" followed by a blank has 7
        // characters and is reported.
        if (i == 1 && std::any_of(r.vykony.begin(), r.vykony.end(),
                                  [](const QString &v) { return zadany(v) && v.size() != 6; }))
            k.vzorce << hlava + QStringLiteral(" chybně zadaný výkon u první věty.");
        // The performances belong to the first line and hold for the whole formula, so a later
        // line must not bring its own.
        if (i > 1 && nektery)
            k.vzorce << vetou + QStringLiteral("má zadaný výkon - nepřípustné.");
        // An account interval is two halves of six characters, the same halves polovinaUctu cuts
        // out.
        const auto spatnyUcet = [](const QString &u) { return zadany(u) && u.size() != 12; };
        if (std::any_of(r.hodnota.begin(), r.hodnota.end(), spatnyUcet) || std::any_of(r.nj.begin(), r.nj.end(), spatnyUcet))
            k.vzorce << vetou + QStringLiteral("má chybnou strukturu účtu.");
        // The choice between the two units matters only when at least one of their accounts is
        // given.
        if (std::any_of(r.nj.begin(), r.nj.end(), zadany) && r.ktera_nj != 1 && r.ktera_nj != 2)
            k.vzorce << vetou + QStringLiteral("nemá zadané číslo NJ.");
        // Lines already reported are counted as well, and so are overlaps inside one line. With
        // 100199 in one formula and 150160 in another, the performances 150 to 160 reach 2 and
        // give eleven messages.
        for (const QString &v : r.vykony) {
            int a = 0, b = 0;
            // The bounds are clamped because toInt also accepts a sign: "-10005" reads as -10 and
            // 5 and counts 0 to 5. An interval whose start is above its end counts nothing.
            if (meze(v, a, b))
                for (int x = std::max(a, 0); x <= std::min(b, kVykonu - 1); ++x)
                    ++pocet[size_t(x)];
        }
    }
    for (int x = 0; x < kVykonu; ++x)
        if (pocet[size_t(x)] > 1)
            k.vzorce << QStringLiteral("Výkon %1 je zadaný %2 krát.").arg(framework::ZeroPad(x, 3)).arg(pocet[size_t(x)]);
    // Posted performances outside 0 to 999 have no counter and are passed over.
    for (int x : vykonyVUcetnictvi)
        if (x >= 0 && x < kVykonu && pocet[size_t(x)] == 0)
            k.vykony << QStringLiteral("Výkon %1 není zadaný v žádném kalkulačním vzorci.").arg(framework::ZeroPad(x, 3));
    return k;
}

QStringList zobrazeniSeznamu(const QStringList &chyby)
{
    if (!chyby.isEmpty())
        return chyby;
    // The two empty lines in front are more than layout: maChyby looks at the first line alone,
    // and a blank one there means no errors.
    return {QString(), QString(), QString(38, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY")};
}

bool maChyby(const QStringList &zobrazeny)
{
    return !zobrazeny.isEmpty() && !zobrazeny.first().trimmed().isEmpty();
}

QStringList tiskKontroly(const QStringList &vzorce, const QStringList &vykony)
{
    QStringList t{QStringLiteral("CHYBY V KALKULAČNÍM VZORCI"), QString()};
    const QString cara = QStringLiteral("  ") + QString(47, QLatin1Char('-'));
    // A section without errors leaves no trace, heading included, so with two faultless lists the
    // print is only its title and an empty line.
    auto oddil = [&](const QStringList &seznam, const QString &nadpis) {
        if (!maChyby(seznam))
            return;
        t << nadpis << QString();
        for (const QString &r : seznam)
            t << QStringLiteral("  ") + r;
        t << cara << QString();
    };
    oddil(vzorce, QStringLiteral("DIFETRENCE V ZADÁNÍ KALKULAČNÍHO VZORCE"));
    oddil(vykony, QStringLiteral("DIFERENCE MEZI VÝKONY V ÚČETNICTVÍ A V KALKULAČNÍM VZORCI"));
    return t;
}

std::set<int> vykonyTabulky(db::Database &ucet, const QString &tabulka, const PrubehCteni &prubeh)
{
    // The name is the work table's own, yet it is checked before it becomes part of the statement.
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    std::set<int> v;
    // A refused name or an absent table gives an empty set, the same result as a table without
    // usable rows.
    if (!jmeno.match(tabulka).hasMatch() || !ucet.tableExists(tabulka))
        return v;
    const qint64 celkem = ucet.rowCount(tabulka);
    db::Query q = ucet.query(QStringLiteral("SELECT Vykon FROM %1 ORDER BY Pocitadlo").arg(tabulka));
    qint64 pozice = 0;
    while (q.next()) {
        // The position grows at each row, but the callback is asked only at 25, 50, 75 and so on,
        // and an empty callback is never called. When it stops the reading at row 25, the caller
        // gets what the first 24 rows held.
        if (++pozice % kKrok == 0 && prubeh && !prubeh(pozice, celkem))
            break;
        const qint64 x = q.integer(0);
        if (x >= 0 && x < kVykonu)
            v.insert(int(x));
    }
    return v;
}

QString vykonyNaPanelu(const QString &interval)
{
    if (!zadany(interval))
        return {};
    return interval.left(3) + QStringLiteral("  až  ") + interval.mid(3, 3);
}

QString polovinaUctu(const QString &interval, int polovina)
{
    // Half 1 of "501001501004" starts at position 6 and becomes "501/004". Past the end of a short
    // text mid gives an empty string, which the next test turns into an empty result.
    const QString sest = interval.mid(polovina * 6, 6);
    if (sest.trimmed().isEmpty())
        return {};
    return sest.left(3) + QLatin1Char('/') + sest.mid(3, 3);
}

QString platiProVykony(const RadekVzorce &prvni)
{
    QString t = QStringLiteral("platí pro výkony: ");
    for (int i = 0; i < 3; ++i) {
        const QString &v = prvni.vykony[size_t(i)];
        if (!zadany(v))
            continue;
        if (i > 0)
            t += QStringLiteral(", ");
        t += v.left(3) + QStringLiteral(" - ") + v.mid(3, 3);
    }
    return t;
}

QString radekUctu(int cislo, const QString &interval)
{
    const QString c = QString::number(cislo) + QLatin1Char('.');
    if (!zadany(interval))
        return c + QString(9, QLatin1Char(' ')) + QStringLiteral("..");
    return c + QLatin1Char(' ') + interval.left(3) + QLatin1Char('/') + interval.mid(3, 3) + QStringLiteral(" až ")
           + interval.mid(6, 3) + QLatin1Char('/') + interval.mid(9, 3);
}

} // namespace ledger::costing
