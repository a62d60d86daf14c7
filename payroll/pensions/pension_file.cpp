/*
 * Produces the text file that reports a month's contributions to one pension fund. The input is
 * checked first, since the builder converts the fund number without testing it again. The builder
 * then collects the fund's rows, puts a header with the totals before the detail lines and returns
 * the encoded bytes together with counts, sums and error messages. Writing to disk and wording the
 * closing message are separate steps that work from that result.
 */
#include "payroll/pensions/pension_file.h"

#include "payroll/control/fund_control_file.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace payroll {

// Returns the first failure with the number of its field, 1 to 10, or nullopt when the input can
// be used. The fund number is tested for being empty and for its range, both under field 4.
std::optional<ChybaZadaniPf> kontrola_souboru_pf(const ZadaniSouboruPf &z)
{
    auto prazdne = [](const QString &t) { return t.trimmed().isEmpty(); };
    if (prazdne(z.ico))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste IČO zaměstnavatele."), 1};
    if (prazdne(z.kod))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste kód zaměstnavatele."), 2};
    if (prazdne(z.nazev))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste jméno zaměstnavatele."), 3};
    if (prazdne(z.cisloFondu))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste číslo penzijního fondu."), 4};
    bool ok = false;
    const int fond = z.cisloFondu.trimmed().toInt(&ok);
    // Two digits are required later, when the number is compared as text with two characters of
    // the note.
    if (!ok || fond < 51 || fond > 99)
        return ChybaZadaniPf{QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99."), 4};
    if (prazdne(z.icoFondu))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste IČO penzijního fondu."), 5};
    if (prazdne(z.nazevFondu))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste jméno penzijního fondu."), 6};
    if (prazdne(z.ks))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste konstantní symbol."), 7};
    if (prazdne(z.vs))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste variabilní symbol."), 8};
    if (prazdne(z.ss))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste specifický symbol."), 9};
    if (prazdne(z.soubor))
        return ChybaZadaniPf{QStringLiteral("Nezadali jste cestu a jméno,\nkam se má uložit vytvořený textový soubor."),
                             10};
    // The control record keeps no more; a longer path would come back cut on the next run.
    if (z.soubor.size() > VetaPenzijniFond::DelkaCesty)
        return ChybaZadaniPf{QStringLiteral("Cesta a jméno výstupního souboru mohou mít nejvýše %1 znaků.")
                                 .arg(VetaPenzijniFond::DelkaCesty),
                             10};
    return std::nullopt;
}

// A bare name such as pf.txt lands in dirVystupy. A name with a slash of either kind is taken as a
// path of its own, with backslashes turned into the forward slashes Qt uses.
QString cesta_souboru_pf(const QString &soubor, const QString &dirVystupy)
{
    const QString s = soubor.trimmed();
    if (!s.contains(u'/') && !s.contains(u'\\'))
        return QDir(dirVystupy).filePath(s);
    return QString(s).replace(u'\\', u'/');
}

// QString::number ignores the locale, so the file gets a decimal point and no thousands separators
// on any machine: 1234.5 becomes 1234.50.
QString castka_pf(double castka)
{
    return QString::number(castka, 'f', 2);
}

// Gives the month after the payroll month as year and two-digit month: 2024 and 3 give 202404,
// 2024 and 12 give 202501.
QString obdobi_platby_pf(int rok, int mesic)
{
    return mesic == 12 ? QString::number(rok + 1) + QStringLiteral("01")
                       : QStringLiteral("%1%2").arg(rok).arg(mesic + 1, 2, 10, QChar(u'0'));
}

// Compares with '0' to '9' because QChar::isDigit would also let through digits of other scripts.
// Text without digits gives an empty string.
QString jen_cislice(const QString &text)
{
    QString c;
    for (QChar ch : text)
        if (ch >= u'0' && ch <= u'9')
            c += ch;
    return c;
}

// Works in two passes, because the header line comes first but carries the sum and count of the
// lines after it. Module 5 rows become Z lines and module 10 rows U lines, in stored order. Failed
// lookups are collected in chyby and do not stop the build.
SouborPf sestav_soubor_pf(db::Database &mzdy, int rok, int mesic, int sloupecDavky, int sloupecSrazky,
                          const ZadaniSouboruPf &z)
{
    const QString tabulka = listina(mesic);
    // Formatted as two digits so that it can be compared directly with the text cut from the note.
    const QString fond = QStringLiteral("%1").arg(z.cisloFondu.trimmed().toInt(), 2, 10, QChar(u'0'));
    // The sloupecSrazky column holds the employer's contribution in module 10; leaving it out
    // keeps that amount from being reported as an employee's U line.
    const auto radky = mzdy.select(
        QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Modul, Sloupec, Hodnota, Poznamka FROM %1 "
                       "WHERE (Modul = 5 AND Sloupec = :davka) OR (Modul = 10 AND Sloupec <> :srazka "
                       "AND upper(substr(Poznamka, 1, 2)) = 'PF') ORDER BY Pocitadlo")
            .arg(tabulka),
        {{QStringLiteral("davka"), sloupecDavky}, {QStringLiteral("srazka"), sloupecSrazky}});

    SouborPf s;
    // Points into radky, which therefore has to stay alive and unchanged until the second pass is
    // done.
    std::vector<const db::Record *> fondu;
    for (const db::Record &r : radky) {
        // The query does not look at the fund, so rows of other funds are dropped here, before
        // they reach the counts and sums.
        if (r.value(6).toString().mid(8, 2) != fond)
            continue;
        fondu.push_back(&r);
        if (r.value(3).toInt() == 5) {
            ++s.pocetZ;
            s.sumaZ += r.value(5).toDouble();
        } else {
            ++s.pocetU;
            s.sumaU += r.value(5).toDouble();
        }
    }

    QStringList radkySouboru;
    // With one Z row of 300 and one U row of 500 the header carries 800.00 and the count 2.
    radkySouboru << QStringList{QStringLiteral("S"), z.ico, z.kod, z.nazev, z.icoFondu, z.nazevFondu,
                                castka_pf(s.sumaZ + s.sumaU), z.ks, z.vs, z.ss, obdobi_platby_pf(rok, mesic),
                                QStringLiteral("1"), QString::number(s.pocetZ + s.pocetU)}
                        .join(u';');
    for (const db::Record *r : fondu) {
        const int cislo = r->value(0).toInt();
        const auto indikace = mzdy.select(
            QStringLiteral("SELECT Poznamka FROM %1 WHERE Modul = 89 AND Cislo_pracovnika = :c").arg(tabulka),
            {{QStringLiteral("c"), cislo}});
        QString rc;
        // Exactly one module 89 row is accepted. With none or several the line is still written,
        // with an empty birth number, so the header's count and sum stay true, and the employee
        // number goes into chyby.
        if (indikace.size() == 1)
            rc = jen_cislice(indikace.front().value(0).toString().mid(60, 13));
        else
            s.chyby << QStringLiteral("Chyba při hledání indikačních údajů pro pracovníka číslo %1.").arg(cislo);
        // The two empty strings at the end keep the number of fields at eight, so a line ends with
        // two semicolons.
        radkySouboru << QStringList{r->value(3).toInt() == 5 ? QStringLiteral("Z") : QStringLiteral("U"),
                                    jen_cislice(r->value(6).toString().mid(13, 20)), rc, r->value(1).toString(),
                                    r->value(2).toString(), castka_pf(r->value(5).toDouble()), QString(), QString()}
                            .join(u';');
    }
    // The last line gets its CR LF as well.
    for (const QString &l : radkySouboru)
        s.data += io::toCp1250(l) + "\r\n";
    return s;
}

// Returns the path actually written or a failure with the system's error text. s.chyby is not
// consulted here, so the caller has to look at it.
io::Result<QString> zapis_soubor_pf(const SouborPf &s, const QString &soubor, const QString &dirVystupy)
{
    const QString cesta = cesta_souboru_pf(soubor, dirVystupy);
    QSaveFile f(cesta);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
    // write leaves an earlier file as it was. The file is opened without text mode, which keeps
    // the bytes unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(s.data) != s.data.size() || !f.commit())
        return io::Result<QString>::failure(
            QStringLiteral("Soubor %1 se nepodařilo vytvořit: %2").arg(QDir::toNativeSeparators(cesta), f.errorString()));
    return cesta;
}

// Shows the Z figures as the organisation's and the U figures as the employees'. Amounts follow
// the default locale here, unlike those in the file.
QString zprava_souboru_pf(const SouborPf &s)
{
    const QLocale l;
    return QStringLiteral("Textový soubor dle Vašeho zadání byl řádně vytvořen:\n\n"
                          "organizace:    počet vět %1 ,   hodnota = %2 Kč\n"
                          "pracovníci:     počet vět %3 ,   hodnota = %4 Kč")
        .arg(s.pocetZ)
        .arg(l.toString(s.sumaZ, 'f', 2))
        .arg(s.pocetU)
        .arg(l.toString(s.sumaU, 'f', 2));
}

} // namespace payroll
