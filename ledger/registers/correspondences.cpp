/*
 * Stores the template rows of Souvztaz and copies a template into a document. zeZaznamu turns a
 * record into a Souvztaznost and hodnoty turns it back into field values for writing. Reading,
 * writing and copying share one fixed order of the eight account parts, debit before credit, so a
 * change of order has to be made in casti, poleCasti and zeZaznamu together.
 */
#include "ledger/registers/correspondences.h"

#include "ledger/registers/register_rows.h"

#include <QLocale>

#include <cmath>

namespace ledger {

namespace {
const QString &tabulka()
{
    static const QString t = QStringLiteral("Souvztaz");
    return t;
}

// Account parts of a row in the order of the grid's columns MdSu .. DalVykon.
std::array<int, 8> casti(const Souvztaznost &s)
{
    return {s.suMd, s.auMd, s.stMd, s.vykonMd, s.suD, s.auD, s.stD, s.vykonD};
}

// Index i here names the field whose value is at index i in casti and in the pointer list of
// zeZaznamu.
const std::array<const char *, 8> &poleCasti()
{
    static const std::array<const char *, 8> p{"Su_MD", "Au_MD", "St_MD", "Vykon_MD", "Su_D", "Au_D", "St_D", "Vykon_D"};
    return p;
}

// Pocitadlo is left out because it is the row's key, which zapis_souvztaznost passes on
// separately.
QVariantMap hodnoty(const Souvztaznost &s)
{
    QVariantMap m{{QStringLiteral("Podvojnost"), s.podvojnost}, {QStringLiteral("Text"), s.text},
                  {QStringLiteral("Kcs"), s.kcs}, {QStringLiteral("Poznamka"), s.poznamka}};
    const auto c = casti(s);
    for (size_t i = 0; i < c.size(); ++i)
        m.insert(QString::fromLatin1(poleCasti()[i]), c[i]);
    return m;
}
} // namespace

Souvztaznost Souvztaznost::zeZaznamu(const db::Record &r)
{
    Souvztaznost s;
    s.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    s.podvojnost = r.value(QStringLiteral("Podvojnost")).toInt();
    int *cile[8] = {&s.suMd, &s.auMd, &s.stMd, &s.vykonMd, &s.suD, &s.auD, &s.stD, &s.vykonD};
    for (size_t i = 0; i < 8; ++i)
        *cile[i] = r.value(QString::fromLatin1(poleCasti()[i])).toInt();
    s.text = r.value(QStringLiteral("Text")).toString();
    s.kcs = r.value(QStringLiteral("Kcs")).toDouble();
    s.poznamka = r.value(QStringLiteral("Poznamka")).toString();
    return s;
}

qint64 zapis_souvztaznost(db::Database &ucet, const Souvztaznost &s)
{
    return zapis_radek(ucet, tabulka(), s.pocitadlo, hodnoty(s), QStringLiteral("Souvztažnost již v registru není."));
}

void smaz_souvztaznost(db::Database &ucet, qint64 pocitadlo)
{
    smaz_radek(ucet, tabulka(), pocitadlo);
}

// The shortest form gives just the digits needed to read the same number back, and 'f' rules out
// an exponent: 1250.5 becomes "1250,5" and 1000000 becomes "1000000".
QString castka_souvztaznosti(double kcs)
{
    return QString::number(kcs, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

int dosad_souvztaznost(db::Database &ucet, int cislo, Doklad &doklad)
{
    db::Query q = ucet.query(
        QStringLiteral("SELECT * FROM Souvztaz WHERE Podvojnost = :N ORDER BY Podvojnost, Pocitadlo LIMIT :M"));
    q.bind(QStringLiteral("N"), cislo).bind(QStringLiteral("M"), kRadkuSouvztaznosti);
    Mrizka &m = doklad.radky;
    int radek = 0;
    // Copying ends at the first of three limits: the template's rows, 20 lines, or the lines the
    // document has. radek goes up before it is used because lines count from 1, and so it is also
    // the number of lines filled.
    while (q.next() && radek < kRadkuSouvztaznosti && radek < m.radku()) {
        const Souvztaznost s = Souvztaznost::zeZaznamu(q.record());
        ++radek;
        // An amount within 0.001 of zero leaves the cell blank; the absolute value lets negative
        // amounts through.
        m(radek, sl::Castka) = std::fabs(s.kcs) > 0.001 ? castka_souvztaznosti(s.kcs) : QString();
        const auto c = casti(s);
        // Relies on the eight columns from MdSu on being adjacent and in the order of casti. A
        // part of 0 blanks its cell, so a filled line keeps nothing of its earlier accounts.
        for (size_t i = 0; i < c.size(); ++i)
            m(radek, sl::MdSu + int(i)) = c[i] > 0 ? QString::number(c[i]) : QString();
        m(radek, sl::Text) = s.text;
    }
    return radek;
}

} // namespace ledger
