/*
 * Builds and reads the fixed-pitch lines that serve the entry panels both as display and as data.
 * Napln_seznam_zvirat turns unretired animals into lines through radek_zvirete; oznac then sets or
 * clears the mark, and je_oznacen and pocitadlo_radku read the line back by position. Column
 * widths and pozice_znacky must therefore change together. The other functions fill the target
 * boxes and number new animals.
 */
#include "livestock/movements/animal_lists.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "livestock/movements/entry_selection.h"
#include "platform/db/db.h"

#include <cmath>

namespace livestock {

namespace {

bool presun(int panel)
{
    return panel >= 27 && panel <= 29;
}

// Text longer than sirka is cut at its right end, so the columns after it never shift.
QString vpravo(const QString &s, int sirka)
{
    return s.rightJustified(sirka, QLatin1Char(' '), true);
}

} // namespace

int pozice_znacky(int panel)
{
    if (panel == 26)
        return 0;
    // Number and value take 12 + 12 columns, which puts the mark at 28 to 30; the 8 columns of
    // kilograms move it to 36 to 38.
    return presun(panel) ? 36 : 28;
}

QString radek_zvirete(int panel, double inv_cislo, double kg, double hodnota, qint64 pocitadlo)
{
    QString r = vpravo(framework::cislo_carka(12, 0, inv_cislo), 12);
    if (presun(panel))
        r += vpravo(framework::cislo_carka(8, 0, kg), 8);
    r += vpravo(framework::cislo_carka(12, 2, hodnota), 12);
    // After these blanks the counter starts at position 30, or 38 with kilograms. The mark's last
    // column falls on the counter's first, so a counter may have at most 11 digits.
    if (panel != 26)
        r += QString(5, QLatin1Char(' '));
    return r + vpravo(QString::number(pocitadlo), 12);
}

bool je_oznacen(int panel, const QString &radek)
{
    const int p = pozice_znacky(panel);
    return p > 0 && radek.mid(p - 1, 3) == QLatin1String("ANO");
}

QString oznac(int panel, const QString &radek, bool ano)
{
    const int p = pozice_znacky(panel);
    if (p == 0)
        return radek;
    // A short line is padded up to the mark's last column, so the replacement always lands inside
    // it and the length after it stays unchanged.
    QString r = radek.leftJustified(p + 2, QLatin1Char(' '));
    r.replace(p - 1, 3, ano ? QStringLiteral("ANO") : QStringLiteral("   "));
    return r;
}

qint64 pocitadlo_radku(int panel, const QString &radek)
{
    const int p = pozice_znacky(panel);
    // Text that is no number gives 0.
    return (p == 0 ? radek.mid(24) : radek.mid(p + 2)).trimmed().toLongLong();
}

QStringList Napln_seznam_zvirat(db::Database &zvirata, int panel, int kategorie, int staj, int mesic, QChar evidence)
{
    QStringList radky;
    db::Query q = zvirata.query(QStringLiteral("SELECT ") + sloupceZvirete()
                                + QStringLiteral(" FROM Zvi_pol WHERE (mesic_zuctovani_vyr IS NULL OR "
                                                 "mesic_zuctovani_vyr = 0) AND Kategorie = :k AND Staj = :s "
                                                 "ORDER BY Inv_cislo"));
    q.bind(QStringLiteral(":k"), kategorie).bind(QStringLiteral(":s"), staj);
    // Which value a list shows: the item value, or the asset value, by panel and kind of records.
    const bool koruny = panel == 30 || presun(panel)
        || ((panel == 23 || panel == 26) && evidence == QLatin1Char('2'));
    while (q.next()) {
        const SloupceZvirete z = nactiSloupce(q);
        const HodnotyZvirete h = Sumarizuj_udaje(z, mesic);
        radky << radek_zvirete(panel, z.Inv_cislo, h.kg, koruny ? h.Kcs_neHim : h.Kcs_Him, z.Pocitadlo);
    }
    return radky;
}

QString titulek_seznamu(int panel, int staj)
{
    return (panel == 22 ? QStringLiteral("Seznam zvířat na stáji č. ") : QStringLiteral("Seznam zvířat na stáji číslo "))
        + QString::number(staj);
}

Vybrano spocitej_vybrane(int panel, const QStringList &radky)
{
    Vybrano v;
    for (const QString &r : radky) {
        if (!je_oznacen(panel, r))
            continue;
        ++v.pocet;
        v.hodnota += framework::na_realne_cislo(r.mid(12, 12));
    }
    return v;
}

int hledej_zvire(const QStringList &radky, const QString &hledane)
{
    if (!framework::platne_cislo(hledane))
        return -1;
    // Numbers are compared as doubles, so equality means a difference below 0.001.
    const double x = framework::na_realne_cislo(hledane);
    for (int i = 0; i < radky.size(); ++i)
        if (std::fabs(framework::na_realne_cislo(radky[i].left(12)) - x) < 0.001)
            return i;
    return -1;
}

QString zprava_nenalezeno(const QString &hledane)
{
    return QStringLiteral("Zvíře číslo ") + hledane + QStringLiteral(" v seznamu neexistuje.");
}

QStringList cilove_kategorie(const Ciselniky &c, const QString &radek_kategorie)
{
    QStringList polozky;
    // The allowed categories sit in one 100-character field of the category line, three digits and
    // a separator each: "101 102" gives 101 at offset 0 and 102 at offset 4. Uloz_doklad reads the
    // chosen item back with cislo_polozky, so the number must stay in front.
    const QString prevody = framework::orez_mezery(2, radek_kategorie.mid(185, 100));
    for (int i = 0; i < prevody.size(); i += 4) {
        const int k = prevody.mid(i, 3).trimmed().toInt();
        polozky << framework::ZeroPad(k, 3) + QStringLiteral(" - ") + framework::orez_mezery(2, c.kategorie_slovy(k));
    }
    return polozky;
}

QStringList cilove_staje(const Ciselniky &c, const QString &radek_kategorie, int vyjma)
{
    QStringList polozky;
    for (int s : seznam_staji(radek_kategorie))
        if (s != vyjma)
            polozky << framework::ZeroPad(s, 2) + QStringLiteral(" - ") + framework::orez_mezery(2, c.staj_slovy(s));
    return polozky;
}

QStringList cisla_memo(int kusy)
{
    QStringList r;
    for (int i = 1; i <= kusy; ++i)
        r << QString::number(i);
    return r;
}

QStringList dopln_ciselnou_radu(QStringList radky, int radek)
{
    if (radek < 0 || radek >= radky.size())
        return radky;
    // With 500 on the starting line the next two become 501 and 502, whatever they held; the lines
    // above are kept.
    const double x = framework::na_realne_cislo(radky[radek]);
    for (int i = radek + 1; i < radky.size(); ++i)
        radky[i] = framework::desetinny_text(x + (i - radek));
    return radky;
}

} // namespace livestock
