/*
 * Lays the diskette's cover sheet out as a one-page printed report. The item counts, the total and
 * the fees come ready in the Disketa, while the organisation, account, serial number and rates
 * come from the ZadaniDiskety, so both must belong to the same run. The values go into a table of
 * label and value pairs, whose length sets the height of the title band, and a loop then prints
 * the table line by line.
 */
#include "payroll/bankorders/cover_sheet.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"

namespace payroll {

std::unique_ptr<report::Report> tisk_pruvodky(const ZadaniDiskety &z, const Disketa &d)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form85"));
    r->setTitle(QStringLiteral("Průvodka k médiím"));
    const double sirka = r->page().printableWidth();
    const auto kc = [](double c) { return framework::cislo_na_text(0, 2, c); };
    const QString poplatkyCs = QStringLiteral("%1   sazba %2 Kč/pol.   %3  Kč").arg(d.pocet_cs).arg(kc(z.sazba_cs), kc(d.poplatek_cs));
    const QString poplatkyJine =
        QStringLiteral("%1   sazba %2 Kč/pol.   %3  Kč").arg(d.pocet_jine).arg(kc(z.sazba_jine), kc(d.poplatek_jine));
    // Pairs print in this order, label on the left and value in bold on the right; an empty value
    // leaves the right side blank. The total in the last pair adds both fees to the payments,
    // because celkem holds the items alone.
    const std::pair<const char *, QString> radky[] = {
        {"Průvodka k médiu č.:", {}},
        {"Organizace / telefon:", z.jmeno_organizace},
        {"Počet souborů:", {}},
        {"Počet stránek (včetně této):", {}},
        {"Počet nosičů dat:", {}},
        {"Doručeno ÚPD:", {}},
        {"Zpracováno ÚPD:", {}},
        {"Předáno objednateli:", {}},
        {"Typ nosiče:", QStringLiteral("disketa")},
        {"Hustota dat:", {}},
        {"Soubor č. 1", {}},
        {"Název souboru:", d.soubor.jmeno},
        {"Označení nosiče souboru:", {}},
        {"Číslo účtu u ČS, a.s.:", sberny_ucet16(z.sberny_ucet)},
        {"Pořadové číslo souboru:", QStringLiteral("01") + framework::dopln_nuly(z.poradi, 2)},
        {"Počet debetních položek:", QStringLiteral("0")},
        {"Celková částka debet:", QStringLiteral("0 Kč")},
        {"Počet kreditních položek:", QString::number(d.pocet_cs + d.pocet_jine)},
        {"Celková částka kredit:", framework::desetinny_text(d.celkem) + QStringLiteral(" Kč")},
        {"Celkový kontrolní součet CRC:", QStringLiteral("nevypočítaný")},
        {"Počet kreditních položek:   pro Českou spořitelnu:", poplatkyCs},
        {"do jiných bank:", poplatkyJine},
        {"CELKOVÁ  PLATBA  DO  ČESKÉ  SPOŘITELNY:", kc(d.celkem + d.poplatek_cs + d.poplatek_jine) + QStringLiteral("  Kč")}};
    // The height follows the table: 23 pairs give 20 + 7 * 23 = 181. The last pair starts at 16 +
    // 22 * 7 = 170 and is 6 high, so it ends at 176, inside the band. A larger line step below
    // needs the same change here.
    report::Band &b = r->title(20 + 7 * double(std::size(radky)));
    b.text(0, 0, sirka, 8, QStringLiteral("PRŮVODKA  K  MÉDIÍM")).center().bold().sized(14);
    double y = 16;
    for (const auto &[popis, hodnota] : radky) {
        b.text(0, y, 100, 6, QString::fromUtf8(popis));
        b.text(100, y, sirka - 100, 6, hodnota).bold();
        y += 7;
    }
    // One record carries the one page.
    report::ListSource zdroj({QStringLiteral("list")});
    zdroj.add({1});
    r->setData(zdroj);
    return r;
}

} // namespace payroll
