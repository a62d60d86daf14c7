/*
 * Turns register rows into named data sets for three template reports and shows them. For each
 * report one function fills the data set and variables, and a second creates the report, calls the
 * first and returns the result of displaying the template. Movement kinds and stables are read
 * from the database here, while partners arrive as ready rows, so that print follows the caller's
 * filter. Data set, column and variable names are the link to the templates and must change
 * together with them.
 */
#include "livestock/registers/register_prints.h"

#include "framework/preview/template_reports.h"
#include "livestock/registers/movement_kinds.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"

namespace livestock {

void pripravTiskDruhuPohybu(report::TemplateReport &r, db::Database &zvirata, const StavZvirat &stav)
{
    // Values added below are matched to these columns by position, so both lists must keep the
    // same order.
    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Nazev"), QStringLiteral("Cislo_UE"),
                              QStringLiteral("Kusy"), QStringLiteral("Kila"), QStringLiteral("Predsazovat"),
                              QStringLiteral("Typ")});
    const auto anoNe = [](bool b) { return b ? QStringLiteral("ANO") : QStringLiteral("ne"); };
    // Kinds with the same Cislo are ordered by Pocitadlo. The type is not read from a field of its
    // own but worded from the number.
    for (const DruhPohybu &p : pohyby().select(zvirata, QStringLiteral("SELECT * FROM Pohyby ORDER BY Cislo, Pocitadlo")))
        zdroj.add({p.Cislo, p.Nazev, p.Cislo_UE, anoNe(p.Kusy_zadavat), anoNe(p.Kilogramy_zadavat),
                   predsazovat_cenu_slovy(p.predsazovat_cenu), typ_slovy(p.Cislo)});
    r.setDataSet(QStringLiteral("PovoleneDruhyPohybu"), zdroj);
    r.setVariable(QStringLiteral("roro"), stav.firma.rok);
    r.setVariable(QStringLiteral("firma"), stav.firma.nazev);
}

bool tiskniDruhyPohybu(db::Database &zvirata, const StavZvirat &stav)
{
    report::TemplateReport r;
    pripravTiskDruhuPohybu(r, zvirata, stav);
    return framework::ZobrazSablonu(r, QStringLiteral("zv_povolene_druhy_pohybu"));
}

void pripravTiskStaji(report::TemplateReport &r, db::Database &zvirata, const StavZvirat &stav)
{
    report::ListSource zdroj({QStringLiteral("Staj"), QStringLiteral("Nazev"), QStringLiteral("Cislo_UE"),
                              QStringLiteral("Cislo_UE_prasata")});
    // Cislo_UE is cast to a whole number before it becomes text, so 12.0 would print as "12";
    // Cislo_UE_prasata is passed on as it is.
    for (const Staj &s : staje().select(zvirata, QStringLiteral("SELECT * FROM Staje ORDER BY Staj, Pocitadlo")))
        zdroj.add({s.Staj, s.Nazev, QString::number(qint64(s.Cislo_UE)), s.Cislo_UE_prasata});
    r.setDataSet(QStringLiteral("Staje"), zdroj);
    r.setVariable(QStringLiteral("roro"), stav.firma.rok);
    r.setVariable(QStringLiteral("firma"), stav.firma.nazev);
}

bool tiskniStaje(db::Database &zvirata, const StavZvirat &stav)
{
    report::TemplateReport r;
    pripravTiskStaji(r, zvirata, stav);
    return framework::ZobrazSablonu(r, QStringLiteral("zv_staje"));
}

// Keeps the order and selection of the rows it is given. Unlike the other two reports it sets no
// "firma", only the year.
void pripravTiskPartneru(report::TemplateReport &r, const std::vector<DodavatelOdberatel> &radky, int rok)
{
    report::ListSource zdroj({QStringLiteral("Dod_odb"), QStringLiteral("Nazev")});
    // Going through qint64 prints the number in full digits, without a decimal part or exponent.
    for (const DodavatelOdberatel &d : radky)
        zdroj.add({QString::number(qint64(d.Dod_odb)), d.Nazev});
    r.setDataSet(QStringLiteral("OdberateleDodavatele"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniPartnery(const std::vector<DodavatelOdberatel> &radky, int rok)
{
    report::TemplateReport r;
    pripravTiskPartneru(r, radky, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("zv_odberatele_dodavatele"));
}

} // namespace livestock
