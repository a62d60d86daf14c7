/*
 * Lays out the printed notice as report bands: a title with the insurer, the employer and the
 * month, the column heads, a detail band bound to the work table's columns, and a summary with the
 * date of issue and a line for the signature. The rows come from the table and not from the
 * employee cards, so changes stored through the grid are what gets printed. The caller receives
 * the report and decides when to show it.
 */
#include "payroll/insurers/notification_print.h"

#include "framework/base/calendar.h"
#include "framework/preview/report_bands.h"
#include "payroll/insurers/notification.h"
#include "platform/report/dbsource.h"

namespace payroll {

std::unique_ptr<report::Report> tisk_oznameni(db::Database &mzdy, const QString &tabulka, const HlavickaOznameni &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form70"));
    r->setTitle(QStringLiteral("Hromadné oznámení zaměstnavatele"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    // Items at the right edge are placed back from the printable width, so they follow the page
    // size.
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(44);
    t.text(0, 0, 60, 5, h.zkratka).bold();
    t.text(0, 5, 60, 5, QStringLiteral("kód ") + h.kod);
    // nazev_mesice supplies the month with its year: 6 and 2026 end the heading in "červen 2026".
    t.text(0, 12, sirka, 7,
           QStringLiteral("HROMADNÉ  OZNÁMENÍ  ZAMĚSTNAVATELE  ") + framework::nazev_mesice(h.mesic, h.rok))
        .center()
        .bold()
        .sized(12);
    t.text(0, 21, 60, 5, QStringLiteral("Název a sídlo zaměstnavatele:"));
    t.text(60, 21, 80, 5, h.firma.Adr1).bold();
    t.text(60, 26, 80, 5, h.firma.Adr2);
    t.text(60, 31, 80, 5, h.firma.Adr3);
    t.text(0, 37, 60, 5, QStringLiteral("Číslo plátce pojistného"));
    t.text(60, 37, 60, 5, h.platce).bold();

    report::Band &z = r->columnHeader(12);
    z.text(0, 0, 12, 5, QStringLiteral("Kód"));
    z.text(14, 0, 32, 5, QStringLiteral("Číslo pojištěnce"));
    z.text(48, 0, 100, 5, QStringLiteral("Příjmení - jméno - bydliště"));
    z.text(sirka - 35, 0, 35, 5, QStringLiteral("Datum změny")).right();
    z.text(sirka - 35, 5, 35, 5, QStringLiteral("den, měsíc, rok")).right();
    z.line(0, 11, sirka, 11);

    db::Cursor kurzor(mzdy, tabulka, indexOznameni());
    report::CursorSource zdroj(kurzor);
    r->setData(zdroj);
    // A row takes two lines: the name, with the address 5 below it in the same column; the code,
    // number and date stand level with the name.
    report::Band &d = r->detail(11);
    d.field(0, 0, 12, 5, QStringLiteral("Kod"));
    d.field(14, 0, 32, 5, QStringLiteral("Cislo_pojistence"));
    d.field(48, 0, 100, 5, QStringLiteral("Jmeno")).bold();
    d.field(48, 5, 100, 5, QStringLiteral("Bydliste"));
    d.field(sirka - 35, 0, 35, 5, QStringLiteral("Datum_zmeny")).right();

    report::Band &s = r->summary(24);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 4, 60, 5, QStringLiteral("Dne:  ") + h.datum);
    s.line(sirka - 90, 16, sirka, 16);
    s.text(sirka - 90, 17, 90, 5, QStringLiteral("razítko zaměstnavatele a podpis odpovědného pracovníka")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    return r;
}

} // namespace payroll
