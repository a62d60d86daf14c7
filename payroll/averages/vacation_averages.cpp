/*
 * Computes the daily and hourly average pay of the filtered employees from the payslip tables and
 * can store it on their personal cards. The memo's lines are parsed first, then the cards are
 * walked in Pocitadlo order: the months are summed into a Soucty, shares of amounts from other
 * payroll folders are added, and the total is divided by days and by hours. One parser serves the
 * line check, the missing table check and the computation. The latter two pass over invalid lines
 * in silence, so the line check has to come first.
 */
#include "payroll/averages/vacation_averages.h"

#include "framework/base/calendar.h"
#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace payroll {

namespace {

bool dveCislice(const QString &s, int pozice, int &hodnota)
{
    if (s.size() < pozice + 2 || !s.at(pozice).isDigit() || !s.at(pozice + 1).isDigit())
        return false;
    hodnota = s.mid(pozice, 2).toInt();
    return true;
}

// Both paths are made absolute and cleaned before they are compared, so ".." steps in a typed
// folder are resolved first. The slash added to the root keeps /data2 from passing as a part of
// /data.
bool jeUvnitr(const QString &slozka, const QString &koren)
{
    const QString k = QDir::cleanPath(QDir(koren).absolutePath());
    const QString s = QDir::cleanPath(QDir(k).absoluteFilePath(slozka));
    return s == k || s.startsWith(k + QLatin1Char('/'));
}

// Sums of doubles can miss zero by a tiny remainder, so anything within 0.001 of it counts as
// nothing; a negative base beyond that still counts.
bool bezDrobnych(double x)
{
    return std::fabs(x) <= 0.001;
}

double naSetiny(double x)
{
    return zaokrouhleni::na_desetiny(x, 2);
}

// Module-1 column `sloupec` of one employee in month `mesic` of another payroll folder.
double hodnotaSloupce(const QString &slozka, int mesic, int cislo, int sloupec)
{
    const QString cesta = io::resolvePath(slozka);
    // A missing database or month table yields 0, so the memo line adds nothing and the run goes
    // on.
    if (!db::Database::existsIn(cesta))
        return 0;
    db::Database d(cesta);
    if (!d.tableExists(listina(mesic)))
        return 0;
    // TOTAL returns 0.0 when no row matches, where SUM would return NULL.
    return d.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Cislo_pracovnika = :c AND Modul = 1 "
                                   "AND Sloupec = :s").arg(listina(mesic)),
                    {{QStringLiteral("c"), cislo}, {QStringLiteral("s"), sloupec}})
        .toDouble();
}

struct Soucty {
    double zaklad = 0, dnyOd = 0, dnyNeod = 0, hodOd = 0;
};

Soucty soucty(db::Database &mzdy, const ZadaniPrumeruNaDovolenou &z, int cislo)
{
    Soucty s;
    QStringList casti;
    // Months are clamped to 1..12, and those without a table are left out; if none remains, the
    // sums stay zero.
    for (int m = std::max(z.od, 1); m <= std::min(z.do_, 12); ++m)
        if (mzdy.tableExists(listina(m)))
            casti << QStringLiteral("SELECT Modul, Sloupec, Hodnota FROM %1 WHERE Cislo_pracovnika = :c "
                                    "AND Modul IN (1, 51, 52, 53)").arg(listina(m));
    if (casti.isEmpty())
        return s;
    // UNION ALL keeps equal rows: the same 20000 in the same column in two months must count
    // twice, and a plain UNION would merge them.
    for (const db::Record &r : mzdy.select(casti.join(QStringLiteral(" UNION ALL ")), {{QStringLiteral("c"), cislo}})) {
        const int modul = r.value(QStringLiteral("Modul")).toInt();
        const double h = r.value(QStringLiteral("Hodnota")).toDouble();
        if (modul == 1 && z.sloupce.contains(r.value(QStringLiteral("Sloupec")).toInt()))
            s.zaklad += h;
        else if (modul == 51)
            s.dnyOd += h;
        else if (modul == 52)
            s.dnyNeod += h;
        else if (modul == 53)
            s.hodOd += h;
    }
    return s;
}

} // namespace

bool FiltrKaret::bere(const db::Record &karta) const
{
    const int cislo = karta.value(QStringLiteral("Cislo")).toInt();
    if (cislo < cisloOd || cislo > cisloDo)
        return false;
    for (int i = 0; i < 10; ++i)
        if (volitelna[i] && karta.value(QStringLiteral("Volit_%1").arg(i + 1)).toInt() != *volitelna[i])
            return false;
    return true;
}

QString sloupceFiltru()
{
    QString s = QStringLiteral("Cislo");
    for (int i = 1; i <= 10; ++i)
        s += QStringLiteral(", Volit_%1").arg(i);
    return s;
}

std::optional<RadekPomerneCasti> rozeber_radek_pomerne_casti(const QString &radek, const QString &datovyKoren)
{
    RadekPomerneCasti r;
    if (radek.trimmed().isEmpty()) {
        r.prazdny = true;
        return r;
    }
    // The length test comes first because at() must not go past the end. In "03 12 01/02
    // 2003/firma" the numbers start at 0, 3, 6 and 9, and the folder begins at 12.
    if (radek.size() < 11 || radek.at(2) != QLatin1Char(' ') || radek.at(5) != QLatin1Char(' ')
        || radek.at(8) != QLatin1Char('/') || (radek.size() > 11 && radek.at(11) != QLatin1Char(' ')))
        return std::nullopt;
    if (!dveCislice(radek, 0, r.mesic) || !dveCislice(radek, 3, r.sloupec) || !dveCislice(radek, 6, r.citatel)
        || !dveCislice(radek, 9, r.jmenovatel))
        return std::nullopt;
    // A zero denominator has no share to give.
    if (r.mesic < 1 || r.mesic > 12 || r.jmenovatel == 0)
        return std::nullopt;
    QString slozka = radek.mid(12).trimmed();
    if (!slozka.isEmpty()) {
        slozka.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Only payroll folders of this data tree may be read.
        if (!jeUvnitr(slozka, datovyKoren))
            return std::nullopt;
        if (!slozka.endsWith(QLatin1Char('/')))
            slozka += QLatin1Char('/');
        r.slozka = QDir(datovyKoren).absoluteFilePath(slozka);
    }
    return r;
}

QString chyby_pomerne_casti(const QStringList &radky, const QString &datovyKoren)
{
    QString chyby;
    for (int i = 0; i < radky.size(); ++i)
        if (!rozeber_radek_pomerne_casti(radky.at(i), datovyKoren))
            chyby += QStringLiteral("POM. ČÁST: chybně zadaný údaj na řádku %1\n").arg(i + 1);
    return chyby;
}

std::vector<PrumerNaDovolenou> spocitej_prumery_na_dovolenou(db::Database &mzdy, const ZadaniPrumeruNaDovolenou &z,
                                                             const QString &datovyKoren)
{
    std::vector<RadekPomerneCasti> pomerne;
    for (const QString &radek : z.pomernaCast) {
        const auto r = rozeber_radek_pomerne_casti(radek, datovyKoren);
        if (r && !r->prazdny && !r->slozka.isEmpty())
            pomerne.push_back(*r);
    }

    const auto karty = mzdy.select(
        QStringLiteral("SELECT Pocitadlo, Prijmeni, Jmeno, tpd, %1 FROM Os_karty ORDER BY Pocitadlo").arg(sloupceFiltru()));

    std::vector<PrumerNaDovolenou> vysledek;
    db::Transaction transakce(mzdy);
    int krok = 0;
    for (const db::Record &karta : karty) {
        // Called before the filter, so the steps reach the number of all cards even when few are
        // taken.
        if (z.prubeh)
            z.prubeh(++krok, int(karty.size()));
        if (!z.filtr.bere(karta))
            continue;
        const int cislo = karta.value(QStringLiteral("Cislo")).toInt();

        const Soucty s = soucty(mzdy, z, cislo);
        const double tpd = karta.value(QStringLiteral("tpd")).toDouble();
        PrumerNaDovolenou p;
        // An employee with no base gets no row, but `p` stays zero and is still written below when
        // storing is on, which clears the quarter's old averages.
        if (!bezDrobnych(s.zaklad)) {
            p.cislo = cislo;
            p.prijmeni = karta.value(QStringLiteral("Prijmeni")).toString();
            p.jmeno = karta.value(QStringLiteral("Jmeno")).toString();
            p.zaklad = s.zaklad;
            double pomerna = 0;
            // The amount is a double and is multiplied first, so no integer division takes place:
            // 9000 with 01/03 gives 3000.
            for (const RadekPomerneCasti &r : pomerne)
                pomerna += hodnotaSloupce(r.slozka, r.mesic, cislo, r.sloupec) * r.citatel / r.jmenovatel;
            // Rounded once, after all lines.
            p.pomernaCast = zaokrouhleni::na_desetiny(pomerna, 0);
            p.celkem = p.zaklad + p.pomernaCast;
            if (z.fondDni) {
                // A fund of 63 less 3 days not worked leaves 60 days; with tpd 40 that is 40 * 60
                // / 5 = 480 hours. A total of 120000 then gives 2000.00 a day and 250.00 an hour.
                p.dny = *z.fondDni - s.dnyNeod;
                p.hodiny = tpd * p.dny / 5;
            } else {
                p.dny = s.dnyOd;
                p.hodiny = s.hodOd;
            }
            // A fund below the days not worked leaves no days: no average rather than a negative one.
            p.denni = p.dny <= 0.001 ? 0 : naSetiny(p.celkem / p.dny);
            p.hodinovy = p.hodiny <= 0.001 ? 0 : naSetiny(p.celkem / p.hodiny);
            // Starts from the already rounded hourly average: 250.00 times 40 / 5 = 8 hours is
            // 2000.00. This value, not `denni`, is what the cards receive.
            p.denniZHodinoveho = naSetiny(p.hodinovy * (z.hodinDenne ? *z.hodinDenne : tpd / 5));
            vysledek.push_back(p);
        }
        // The range test also bounds the digit put into the column names: quarter 2 writes
        // PdovD2akt and PdovH2akt.
        if (z.ctvrtletiKZapisu >= 1 && z.ctvrtletiKZapisu <= 4)
            mzdy.exec(QStringLiteral("UPDATE Os_karty SET PdovD%1akt = :d, PdovH%1akt = :h WHERE Pocitadlo = :p")
                          .arg(z.ctvrtletiKZapisu),
                      {{QStringLiteral("d"), p.denniZHodinoveho}, {QStringLiteral("h"), p.hodinovy},
                       {QStringLiteral("p"), karta.value(QStringLiteral("Pocitadlo"))}});
    }
    transakce.commit();
    return vysledek;
}

QString chybejici_listiny_prumeru(db::Database &mzdy, int od, int do_, const QStringList &pomernaCast,
                                  const QString &datovyKoren)
{
    QString text;
    for (int m = std::max(od, 1); m <= std::min(do_, 12); ++m)
        if (!mzdy.tableExists(listina(m)))
            text += QStringLiteral("Nebyl nalezen soubor \"%1\".\n").arg(QStringLiteral("LISTIN%1.DB").arg(m, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < pomernaCast.size(); ++i) {
        const auto r = rozeber_radek_pomerne_casti(pomernaCast.at(i), datovyKoren);
        // Invalid lines are passed over here, and numbering by `i + 1` counts blank lines too, as
        // in chyby_pomerne_casti.
        if (!r || r->slozka.isEmpty())
            continue;
        const QString cesta = io::resolvePath(r->slozka);
        const bool je = db::Database::existsIn(cesta) && db::Database(cesta).tableExists(listina(r->mesic));
        if (!je)
            text += QStringLiteral("POM.ČÁST, ř.%1: Nelezen soubor \"%2\".\n")
                        .arg(i + 1)
                        .arg(QStringLiteral("LISTIN%1.DB").arg(r->mesic, 2, 10, QLatin1Char('0')));
    }
    return text;
}

// A period of one month is named once; otherwise only the closing month is given the year.
QString titulek_prumeru_na_dovolenou(int od, int do_, int rok)
{
    const QString konec = framework::nazev_mesice(do_, rok);
    if (od == do_)
        return QStringLiteral("PRŮMĚR  NA  DOVOLENOU  -  ") + konec;
    return QStringLiteral("PRŮMĚR  NA  DOVOLENOU  -  ") + framework::nazev_mesice(od, 0) + QStringLiteral("  až  ")
        + konec;
}

} // namespace payroll
