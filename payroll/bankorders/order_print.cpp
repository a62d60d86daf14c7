/*
 * Builds two reports: the collective payment order and the list of basic bank accounts. Each
 * function first fills an in-memory row source, then lays out bands that refer to its columns by
 * name, and hands the finished report to the caller. The first column of the rows is the grouping
 * key in both, a form number in one and the kind of payment in the other. A column renamed in the
 * source has to be renamed in the bands too.
 */
#include "payroll/bankorders/order_print.h"

#include "framework/base/numbers.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"

#include <cmath>
#include <map>

namespace payroll {

namespace {
// Used for splitting into forms and for the blank filler alike. A full form takes 52 for the
// header, 13 times 6 for the lines and 26 for the footer, 156 in all, so a higher number also
// needs room on the page.
constexpr int RadkuFormulare = 13;
}

// Splits the payments into forms of equal length, each with its own header and total. With 16
// payments, 13 go to form 0 and 3 to form 1, and ten blank rows bring the counter to 26. When no
// payment passes the zero test, no rows are added at all.
std::unique_ptr<report::Report> tisk_prikazu(const SeznamPlateb &platby, const HlavickaPrikazu &h)
{
    report::ListSource zdroj({QStringLiteral("kolikaty"), QStringLiteral("Kcs"), QStringLiteral("Ucet"),
                              QStringLiteral("Kod_banky"), QStringLiteral("Variabilni"), QStringLiteral("Konstantni"),
                              QStringLiteral("Specificky")});
    std::map<int, double> soucty;
    int i = 0;
    for (const Platba &p : platby.polozky()) {
        // Amounts that are zero up to rounding are left out before counting, so they take no line
        // on a form.
        if (std::abs(p.castka) <= 0.001)
            continue;
        const int formular = i / RadkuFormulare;
        // A form seen for the first time starts at zero, as operator[] creates its entry.
        soucty[formular] += p.castka;
        zdroj.add({formular, p.castka, p.ucet.trimmed(), p.kodBanky.trimmed(), p.variabilni.trimmed(),
                   p.konstantni.trimmed(), p.specificky.trimmed()});
        ++i;
    }
    // Empty lines fill the last form.
    while (i % RadkuFormulare != 0) {
        // The null amount, unlike a 0, is printed as an empty cell by the Kcs expression below.
        // The form number is still that of the last payment, so the blanks join its group.
        zdroj.add({i / RadkuFormulare, QVariant(), QString(), QString(), QString(), QString(), QString()});
        ++i;
    }

    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form42"));
    r->setTitle(QStringLiteral("bankovní příkaz"));
    const double sirka = r->page().printableWidth();
    report::Group &g = r->group(QStringLiteral("kolikaty"), 52, 26);
    report::Band &hl = *g.header;
    hl.newPage();
    hl.text(0, 0, 30, 5, QStringLiteral("bance:"));
    hl.text(30, 0, 80, 5, h.banka);
    hl.text(0, 6, 30, 5, QStringLiteral("pobočce:"));
    hl.text(30, 6, 80, 5, h.pobocka);
    hl.text(0, 14, sirka, 7, QStringLiteral("H R O M A D N Ý     P Ř Í K A Z     K     Ú H R A D Ě")).center().bold().sized(12);
    hl.text(0, 24, 45, 5, QStringLiteral("číslo účtu plátce"));
    hl.text(45, 24, 50, 5, h.ucet).bold();
    hl.text(100, 24, 25, 5, QStringLiteral("kód banky"));
    hl.text(125, 24, 20, 5, h.kodBanky).bold();
    hl.text(0, 30, 45, 5, QStringLiteral("celková částka"));
    // The total stands above the lines it sums, so it has to be worked out beforehand in soucty.
    // The map is captured by value because the lambda outlives this function.
    hl.expr(45, 30, 50, 5, [soucty](const report::Context &c) {
          const auto it = soucty.find(c.value(QStringLiteral("kolikaty")).toInt());
          return framework::cislo_na_text(0, 2, it == soucty.end() ? 0 : it->second);
      }).bold();
    hl.text(100, 30, 35, 5, QStringLiteral("datum splatnosti"));
    hl.text(135, 30, 40, 5, h.splatnost).bold();
    const double x[] = {0, 50, 70, 105, 135, 160};
    const char *const hlavy[] = {"číslo účtu příjemce", "kód banky", "částka", "variabilní", "konstantní", "specifický"};
    // Each column reaches to the start of the next, so the amount gets 105 - 70 = 35; the last one
    // takes what is left of the page width.
    for (int k = 0; k < 6; ++k)
        hl.text(x[k], 42, k == 5 ? sirka - x[k] : x[k + 1] - x[k], 5, QString::fromUtf8(hlavy[k]));
    hl.line(0, 48, sirka, 48);

    report::Band &d = r->detail(6);
    d.field(x[0], 0, 50, 5, QStringLiteral("Ucet"));
    d.field(x[1], 0, 20, 5, QStringLiteral("Kod_banky"));
    d.expr(x[2], 0, 33, 5, [](const report::Context &c) {
         const QVariant v = c.value(QStringLiteral("Kcs"));
         return v.isNull() ? QString() : framework::cislo_na_text(0, 2, v.toDouble());
     }).right();
    // The right-aligned amount ends at 103, and the shift by 2 starts the symbol at 107, which
    // keeps the two apart.
    d.field(x[3] + 2, 0, 28, 5, QStringLiteral("Variabilni"));
    d.field(x[4], 0, 25, 5, QStringLiteral("Konstantni"));
    d.field(x[5], 0, sirka - x[5], 5, QStringLiteral("Specificky"));
    d.line(0, 5.5, sirka, 5.5, 0.1);

    report::Band &pata = *g.footer;
    pata.text(0, 6, 90, 5, h.kdyKde);
    pata.line(0, 12, 90, 12);
    pata.text(0, 13, 90, 4, QStringLiteral("datum a místo vystavení")).sized(7);
    pata.line(110, 12, sirka, 12);
    pata.text(110, 13, sirka - 110, 4, QStringLiteral("razítko a podpisy příkazce")).sized(7);
    r->summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->setData(zdroj);
    return r;
}

// Lists the accounts by kinds numbered in kod: the levy rows take 1, 3, 4 and 5, the rows of
// Zdr_poj take 2. The rows are added already in that order, so each kind forms one unbroken group.
std::unique_ptr<report::Report> tisk_zakladnich_uctu(const std::array<RadekOdvodu, 4> &odvody, db::Database &mzdy,
                                                     const framework::FiremniUdaje &firma, int rok)
{
    report::ListSource zdroj({QStringLiteral("kod"), QStringLiteral("Ucet"), QStringLiteral("Kod_banky"),
                              QStringLiteral("Variabilni"), QStringLiteral("Konstantni"), QStringLiteral("jmeno_pojistovny")});
    // A levy row has no insurer, so the last column stays empty.
    const auto odvod = [&](int kod, const RadekOdvodu &r) {
        zdroj.add({kod, r.ucet, r.kodBanky, r.variabilni, r.konstantni, QString()});
    };
    odvod(1, odvody[0]);
    // The number is padded to two digits, so insurer 7 is listed with 07 before its name.
    // Pocitadlo settles the order of rows with the same number.
    for (const db::Record &z : mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj ORDER BY Cislo, Pocitadlo")))
        zdroj.add({2, z.value(QStringLiteral("Ucet")).toString().trimmed(), ctyri_cislice(z.value(QStringLiteral("Kod_banky"))),
                   z.value(QStringLiteral("Variabilni")).toString().trimmed(),
                   ctyri_cislice(z.value(QStringLiteral("Konstantni"))),
                   QStringLiteral("%1 - %2").arg(z.value(QStringLiteral("Cislo")).toInt(), 2, 10, QLatin1Char('0'))
                       .arg(z.value(QStringLiteral("Nazev")).toString().trimmed())});
    // Code 2 is taken by the insurers, so the remaining levy rows move up by one: k = 2 gives code
    // 3 from odvody[1], k = 4 gives code 5 from odvody[3].
    for (int k = 2; k <= 4; ++k)
        odvod(k + 1, odvody[size_t(k - 1)]);

    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form99"));
    r->setTitle(QStringLiteral("základní bankovní účty"));
    const double sirka = r->page().printableWidth();
    report::Band &t = r->pageHeader(40);
    t.text(0, 0, 100, 5, firma.Adr1).bold();
    t.text(0, 5, 100, 5, firma.Adr2);
    t.text(0, 10, 100, 5, firma.Adr3);
    t.text(0, 15, 100, 5, QStringLiteral("IČ: ") + firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 24, sirka, 7, QStringLiteral("ZÁKLADNÍ  BANKOVNÍ  ÚČTY")).center().bold().sized(12);
    // Left edges shared by the page header and the detail fields, which keeps the captions above
    // their columns.
    const double x[] = {0, 45, 62, 92, 110};
    t.text(x[0], 33, 45, 5, QStringLiteral("bankovní účet"));
    t.text(x[1], 33, 17, 5, QStringLiteral("kód banky"));
    t.text(x[2], 33, 30, 5, QStringLiteral("variabilní symbol"));
    t.text(x[3], 33, 18, 5, QStringLiteral("konst. symbol"));
    t.text(x[4], 33, sirka - x[4], 5, QStringLiteral("jméno zdravotní pojišťovny"));
    t.line(0, 39, sirka, 39);
    report::Group &g = r->group(QStringLiteral("kod"), 8, 0);
    g.header->expr(0, 2, sirka, 5, [](const report::Context &c) {
        // The position in the array is kod minus one, so the order has to follow the codes given
        // to the rows above. A code outside 1 to 5 prints an empty heading.
        static const char *const nadpisy[] = {"sociální pojištění", "zdravotní pojišťovny a penzijní fondy", "daň zálohová",
                                              "daň srážková", "příspěvek odborovému svazu"};
        const int k = c.value(QStringLiteral("kod")).toInt();
        return k >= 1 && k <= 5 ? QString::fromUtf8(nadpisy[k - 1]) : QString();
    }).bold();
    report::Band &d = r->detail(5);
    d.field(x[0], 0, 45, 5, QStringLiteral("Ucet"));
    d.field(x[1], 0, 17, 5, QStringLiteral("Kod_banky"));
    d.field(x[2], 0, 30, 5, QStringLiteral("Variabilni"));
    d.field(x[3], 0, 18, 5, QStringLiteral("Konstantni"));
    d.field(x[4], 0, sirka - x[4], 5, QStringLiteral("jmeno_pojistovny"));
    r->summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    r->setData(zdroj);
    return r;
}

} // namespace payroll
