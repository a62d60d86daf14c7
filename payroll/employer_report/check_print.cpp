/*
 * Builds the printable report of the findings, with a title band and one detail band fed from a
 * list source, and hands it to the caller to preview.
 */
#include "payroll/employer_report/check_print.h"

#include "platform/report/report.h"

namespace payroll::hlaseni {

std::unique_ptr<report::Report> TTisk002(const std::vector<NalezKontroly> &nalezy)
{
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Tisk002"));
    r->setTitle(QStringLiteral("Kontrola dat podání"));
    report::PageSetup &p = r->page();
    p.left = p.right = p.top = p.bottom = 10;
    r->title(12).text(0, 2, 190, 8, QStringLiteral("Kontrola dat podání")).sized(14).center();
    report::Band &d = r->detail(5);
    d.field(0, 0, 19, 5, QStringLiteral("CisloPracovnika")).sized(10);
    d.field(21, 0, 169, 5, QStringLiteral("Popis")).sized(10).stretched();
    // The detail fields find their values by these names, and each row added below must keep this
    // order. TypChyby is supplied but no field prints it.
    report::ListSource zdroj({QStringLiteral("CisloPracovnika"), QStringLiteral("TypChyby"), QStringLiteral("Popis")});
    for (const NalezKontroly &n : nalezy)
        zdroj.add({n.CisloPracovnika, n.TypChyby, n.Popis});
    r->setData(zdroj);
    return r;
}

} // namespace payroll::hlaseni
