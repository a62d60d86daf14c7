/*
 * Lays out the printed report of a posting: a title with the month's last day and the document
 * number, column headings, one detail line per prepared text and a closing line. The texts arrive
 * already formatted, so no amounts are computed here.
 */
#include "ledger/costing/work_in_progress_print.h"

#include "ledger/costing/shared_pieces.h"
#include "ledger/costing/work_in_progress.h"
#include "platform/report/datasource.h"

namespace ledger::costing {

std::unique_ptr<report::Report> tiskNedokonceneVyroby(const framework::Firma &firma, int mesic, qint32 doklad,
                                                      const QStringList &radky)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form84"));
    r->setTitle(QStringLiteral("zúčtování nedokončené výroby"));
    // The period runs from January to the posted month, as the costs do.
    r->setPeriod(firma.rok, 1, mesic);
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(34);
    titulekFirmy(t, sirka, firma);
    // A box 120 wide starting 60 left of the middle is centred on any page width; with 190
    // printable it spans 35 to 155.
    t.text(sirka / 2 - 60, 22, 120, 7,
           QStringLiteral("ZÚČTOVÁNÍ  NEDOKONČENÉ  VÝROBY  k  ") + datum_posledniho(firma.rok, mesic))
        .center()
        .bold()
        .sized(12);
    t.text(sirka / 2 - 60, 29, 120, 5, QStringLiteral("doklad č. %1").arg(doklad)).center();

    // The lines are fixed-width text: the account, then the debit and credit columns of 15.
    report::Band &h = r->columnHeader(7);
    h.text(0, 0, 40, 5, QStringLiteral("účetní předpis"));
    h.text(44, 0, 36, 5, QStringLiteral("má dáti")).right();
    h.text(80, 0, 36, 5, QStringLiteral("dal")).right();
    h.line(0, 6, 120, 6);
    // The field name must match the column of the ListSource below.
    r->detail(4.5).field(0, 0, sirka, 4.5, QStringLiteral("radek")).family(QStringLiteral("Courier New"));

    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    r->summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    report::ListSource zdroj({QStringLiteral("radek")});
    for (const QString &radek : radky)
        zdroj.add({radek});
    r->setData(zdroj);
    return r;
}

} // namespace ledger::costing
