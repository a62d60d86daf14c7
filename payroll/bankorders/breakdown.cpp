/*
 * Breaks the deduction payments down by payee and lays them out as a printed report. radky_rozpisu
 * reads the fixed items of the chosen columns, works out open amounts from the month's payslips
 * and sorts the rows by payee key. tisk_rozpisu then relies on that order: it adds up the sums per
 * payee in advance and prints a group footer wherever the key changes. omezeni_rozpisu supplies
 * the header line that says which columns and employees the print covers.
 */
#include "payroll/bankorders/breakdown.h"

#include "framework/base/numbers.h"
#include "payroll/tables/month_tables.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace payroll {

std::vector<RadekRozpisu> radky_rozpisu(db::Database &mzdy, const VstupRozpisu &v)
{
    std::vector<RadekRozpisu> radky;
    for (const auto &[sloupec, nazev] : v.sloupce) {
        // Both conditions are needed: the option is on and the column's name carries the *DIS*
        // mark. Other columns go to their own accounts even with the option on.
        const bool naSberny = v.sbernyUcet && nazev.toUpper().contains(QLatin1String("*DIS*"));
        const auto fixni = mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Sloupec = :s AND Cislo_pracovnika BETWEEN :od AND :do "
                                                      "ORDER BY Cislo_pracovnika, Pocitadlo"),
                                       {{QStringLiteral("s"), sloupec}, {QStringLiteral("od"), v.od}, {QStringLiteral("do"), v.do_}});
        for (const db::Record &r : fixni) {
            const int cislo = r.value(QStringLiteral("Cislo_pracovnika")).toInt();
            double kcs = r.value(QStringLiteral("Kcs")).toDouble();
            // An amount of zero in Fixni means "whatever is left". With 5000 on the payslip and
            // other fixed items of 3200 in the same column, this row gets 1800.
            if (std::abs(kcs) <= 0.001) {
                // The whole rest of the payslip's column beyond the other fixed items.
                const QVariantMap p{{QStringLiteral("c"), cislo}, {QStringLiteral("s"), sloupec}};
                const double naListine =
                    mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Cislo_pracovnika = :c AND Sloupec = :s")
                                    .arg(listina(v.mesic)),
                                p)
                        .toDouble();
                // The sum includes the current row too, which does no harm because its own amount
                // is practically zero.
                const double ostatni =
                    mzdy.scalar(QStringLiteral("SELECT TOTAL(Kcs) FROM Fixni WHERE Cislo_pracovnika = :c AND Sloupec = :s"), p)
                        .toDouble();
                // When the fixed items exceed the payslip, the rest would be negative; it becomes
                // 0 and the row is dropped below.
                kcs = std::max(naListine - ostatni, 0.0);
            }
            const QString ucet = r.value(QStringLiteral("Ucet")).toString();
            // An account starting with "NE" keeps the item out of the breakdown, as in the
            // collection. The amount is tested again because the computed rest may be zero.
            if (ucet.trimmed().toUpper().startsWith(QLatin1String("NE")) || std::abs(kcs) <= 0.001)
                continue;
            RadekRozpisu radek;
            radek.cislo = cislo;
            radek.sloupec = sloupec;
            radek.kcs = kcs;
            // On the collecting account the organisation number serves as both variable and
            // specific symbol, so these rows get equal bank data and fall into one group.
            // Otherwise the item's own bank data apply, with the symbols filled in by
            // dosad_symbol.
            radek.platba = naSberny
                               ? Platba::z(v.sberny, QStringLiteral("0800"), v.cisloOrganizace, QStringLiteral("0138"),
                                           v.cisloOrganizace, kcs)
                               : Platba::z(ucet, ctyri_cislice(r.value(QStringLiteral("Kod_banky"))),
                                           dosad_symbol(r.value(QStringLiteral("Variabilni")).toString().trimmed(), v.symboly),
                                           ctyri_cislice(r.value(QStringLiteral("Konstantni"))),
                                           dosad_symbol(r.value(QStringLiteral("Specificky")).toString().trimmed(), v.symboly), kcs);
            db::Query q = mzdy.query(QStringLiteral("SELECT Prijmeni, Jmeno FROM Os_karty WHERE Cislo = :c"));
            q.bind(QStringLiteral("c"), cislo);
            radek.jmeno = q.next() ? q.value(QStringLiteral("Prijmeni")).toString().trimmed() + QStringLiteral("  ")
                                         + q.value(QStringLiteral("Jmeno")).toString().trimmed()
                                   : QStringLiteral("jméno nenalezeno");
            radky.push_back(radek);
        }
    }
    // Case-insensitive by payee, then in the order read.
    std::stable_sort(radky.begin(), radky.end(), [](const RadekRozpisu &a, const RadekRozpisu &b) {
        // Ignoring case here matches the upper-cased key in tisk_rozpisu. Keys differing only in
        // case must stay next to each other, or one payee would be split into several printed
        // groups.
        return a.indexSouctu().compare(b.indexSouctu(), Qt::CaseInsensitive) < 0;
    });
    return radky;
}

QString omezeni_rozpisu(const std::vector<int> &sloupce, int od, int do_)
{
    QString t = QStringLiteral("rozpis zahrnuje sloupec VL:  ");
    // Column numbers are padded to two digits, so column 5 reads "05".
    for (int s : sloupce)
        t += QStringLiteral("%1  ").arg(s, 2, 10, QLatin1Char('0'));
    // The range 1 to 999999 is the default and stands for no restriction, so it is not printed.
    if (od != 1 || do_ != 999999)
        t += QStringLiteral(",   pracovníci  %1 až %2").arg(od).arg(do_);
    return t;
}

std::unique_ptr<report::Report> tisk_rozpisu(const std::vector<RadekRozpisu> &radky, const VstupRozpisu &v,
                                             const HlavickaRozpisu &h)
{
    // When a column is listed twice, the first name is kept.
    std::map<int, QString> nazvy(v.sloupce.begin(), v.sloupce.end());
    report::ListSource zdroj({QStringLiteral("Index_souctu"), QStringLiteral("Cislo_pracovnika"), QStringLiteral("jmeno"),
                              QStringLiteral("sloupec"), QStringLiteral("Kcs"), QStringLiteral("Ucet"),
                              QStringLiteral("Kod_banky"), QStringLiteral("Variabilni"), QStringLiteral("Konstantni"),
                              QStringLiteral("Specificky")});
    // Number of rows and sum for each payee key, complete before the layout is built because the
    // footer needs both.
    std::map<QString, std::pair<int, double>> skupiny;
    double celkem = 0;
    for (const RadekRozpisu &r : radky) {
        // The same key goes into the Index_souctu field, which lets the footer find its sum again.
        const QString klic = r.indexSouctu().toUpper();
        skupiny[klic].first++;
        skupiny[klic].second += r.kcs;
        celkem += r.kcs;
        zdroj.add({klic, r.cislo, r.jmeno, QStringLiteral("%1 - %2").arg(r.sloupec).arg(nazvy[r.sloupec].trimmed()),
                   framework::desetinny_text(r.kcs), r.platba.ucet.trimmed(), r.platba.kodBanky.trimmed(),
                   r.platba.variabilni.trimmed(), r.platba.konstantni.trimmed(), r.platba.specificky.trimmed()});
    }

    auto rep = std::make_unique<report::Report>();
    rep->setFormName(QStringLiteral("Form78"));
    rep->setTitle(QStringLiteral("rozpis srážek z bankovního příkazu"));
    const double sirka = rep->page().printableWidth();
    report::Band &t = rep->pageHeader(52);
    t.text(0, 0, 100, 5, h.firma.Adr1).bold();
    t.text(0, 5, 100, 5, h.firma.Adr2);
    t.text(0, 10, 100, 5, h.firma.Adr3);
    t.text(0, 15, 100, 5, QStringLiteral("IČ: ") + h.firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(h.rok)).right();
    const QString titulek = QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU");
    t.text(0, 22, sirka, 7, h.splatnost.isEmpty() ? titulek : titulek + QStringLiteral("  splatný  dne  ") + h.splatnost)
        .center()
        .bold();
    t.text(0, 30, sirka, 5, h.omezeni);
    t.text(0, 35, sirka, 5, h.banka);
    const double x[] = {0, 22, 70, 105, 120, 150, 162, 182, 194};
    const char *const hlavy[] = {"částka Kč", "p ř í j m e n í   -   j m é n o", "sloupec", "číslo pracovníka",
                                 "bankovní účet", "kód banky", "variabilní symbol", "konst. symbol", "specifický symbol"};
    // A heading is as wide as the gap to the next column, for example 22 to 70 gives 48; the last
    // one runs to the right edge of the printable width.
    for (int k = 0; k < 9; ++k)
        t.text(x[k], 42, (k == 8 ? sirka : x[k + 1]) - x[k], 8, QString::fromUtf8(hlavy[k])).sized(7);
    t.line(0, 51, sirka, 51);

    report::Group &g = rep->group(QStringLiteral("Index_souctu"), 0, 6);
    // skupiny is captured by value, since the returned report outlives this function's local
    // variables.
    g.footer->expr(0, 0, 22, 5, [skupiny](const report::Context &c) {
        const auto it = skupiny.find(c.value(QStringLiteral("Index_souctu")).toString());
        // One row has nothing to sum: the line stays empty as a spacer.
        return it == skupiny.end() || it->second.first < 2 ? QString() : framework::cislo_na_text(0, 2, it->second.second);
    }).right().bold();
    report::Band &d = rep->detail(5);
    d.field(x[0], 0, 20, 5, QStringLiteral("Kcs")).right();
    d.field(x[1], 0, 48, 5, QStringLiteral("jmeno"));
    d.field(x[2], 0, 35, 5, QStringLiteral("sloupec"));
    d.field(x[3], 0, 15, 5, QStringLiteral("Cislo_pracovnika"));
    d.field(x[4], 0, 30, 5, QStringLiteral("Ucet"));
    d.field(x[5], 0, 12, 5, QStringLiteral("Kod_banky"));
    d.field(x[6], 0, 20, 5, QStringLiteral("Variabilni"));
    d.field(x[7], 0, 12, 5, QStringLiteral("Konstantni"));
    d.field(x[8], 0, sirka - x[8], 5, QStringLiteral("Specificky"));
    rep->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    report::Band &s = rep->summary(12);
    s.text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    // The grand total covers all rows, including those of single-row groups whose footer stays
    // empty.
    s.text(0, 7, sirka, 5, framework::cislo_na_text(0, 2, celkem) + QStringLiteral("  Kč  =  CELKOVÝ  SOUČET")).bold();
    rep->setData(zdroj);
    return rep;
}

} // namespace payroll
