/*
 * Fills a template report with the data sets and variables that are looked up by name. The priprav
 * functions take rows already selected and computed elsewhere, shape them into named columns and
 * add the titles; nothing is queried here. Journal rows pass through radkyDeniku with their own
 * field names, while computed figures go into a ListSource whose columns are listed by hand.
 * Movements and turnovers share one helper for their common variables.
 */
#include "ledger/reports/template_data.h"

#include "framework/base/texts.h"
#include "platform/report/template.h"

namespace ledger::reports {

namespace {

void pridejPromenneObratu(report::TemplateReport &r, const PromenneObratu &v, const framework::Firma &firma);

} // namespace

// When navic is named, hodnota must be callable: an empty std::function throws at the first row.
report::RowSet radkyDeniku(const std::vector<db::Record> &radky, const QString &navic,
                           const std::function<QVariant(const db::Record &)> &hodnota)
{
    report::RowSet set;
    // Names come from the first row, so the rows must share one set of columns in one order, as
    // the rows of one select do. Without rows the set has no journal fields, just the extra one if
    // named.
    QStringList jmena = radky.empty() ? QStringList{} : radky.front().names();
    if (!navic.isEmpty())
        jmena << navic;
    set.fields = std::make_shared<const report::Fields>(jmena);
    for (const db::Record &z : radky) {
        QVariantList v = z.values();
        // Appended last, as its name was, to keep values and names at the same position.
        if (!navic.isEmpty())
            v << hodnota(z);
        set.rows.emplace_back(set.fields, std::move(v));
    }
    return set;
}

namespace {

void pridejPromenneObratu(report::TemplateReport &r, const PromenneObratu &v, const framework::Firma &firma)
{
    r.setVariable(QStringLiteral("filtr"), filtrMesicu(v.mesicOd, v.mesicDo));
    r.setVariable(QStringLiteral("firma"), firma.nazev);
    r.setVariable(QStringLiteral("vcetne_poc_stavu"), textPocatecnichStavu(v.vcetnePocStavu));
    pridejFirmu(r, firma.udaje);
}

} // namespace

void pripravPredvahu(report::TemplateReport &r, const std::vector<RadekObratovky> &radky,
                     const ParametryObratovky &p, const PoleObratovky &pole, const QStringList &chyby,
                     const framework::Firma &firma)
{
    report::ListSource mem({QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("Pocatek"),
                            QStringLiteral("Obrat_MD"), QStringLiteral("Obrat_DAL"), QStringLiteral("Zustatek"),
                            QStringLiteral("Nazev")});
    // Values go by position and must follow the column list above. Account numbers are added as
    // padded text, amounts as they came.
    for (const RadekObratovky &x : radky)
        mem.add({framework::ZeroPad(x.su, 3), framework::ZeroPad(x.au, 3), x.pocatek, x.obratMd, x.obratDal,
                 x.zustatek, x.nazev});
    r.setDataSet(QStringLiteral("frMem"), mem);
    r.setVariable(QStringLiteral("Chyby"), chyby.join(QLatin1Char('\n')));
    r.setVariable(QStringLiteral("Adr1"), firma.udaje.Adr1);
    r.setVariable(QStringLiteral("Adr2"), firma.udaje.Adr2);
    r.setVariable(QStringLiteral("Adr3"), firma.udaje.Adr3);
    r.setVariable(QStringLiteral("ObdobiOd"), pole.mesicOd);
    r.setVariable(QStringLiteral("ObdobiDo"), pole.mesicDo);
    r.setVariable(QStringLiteral("SuOd"), pole.suOd);
    r.setVariable(QStringLiteral("SuDo"), pole.suDo);
    r.setVariable(QStringLiteral("Rok"), QString::number(p.rok));
    r.setVariable(QStringLiteral("Analyticke"), p.cleneni == Cleneni::Analyticke);
    // The mask concerns formatting alone; no amount is divided or rounded here. With naTisice set
    // it has no decimals, otherwise two.
    r.setVariable(QStringLiteral("Maska"), p.naTisice ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
}

void pridejFirmu(report::TemplateReport &r, const framework::FiremniUdaje &udaje)
{
    report::ListSource f({QStringLiteral("Adr1"), QStringLiteral("Adr2"), QStringLiteral("Adr3"), QStringLiteral("ICO"),
                          QStringLiteral("DIC")});
    f.add({udaje.Adr1, udaje.Adr2, udaje.Adr3, udaje.ICO, udaje.DIC});
    r.setDataSet(QStringLiteral("Firma"), f);
}

void pripravPohyby(report::TemplateReport &r, const std::vector<db::Record> &radky, const PromenneObratu &v,
                   const framework::Firma &firma)
{
    r.setDataSet(QStringLiteral("Pohyby na uctu"), radkyDeniku(radky));
    pridejPromenneObratu(r, v, firma);
}

void pripravObraty(report::TemplateReport &r, const std::vector<ObratMesice> &obraty, const PromenneObratu &v,
                   const framework::Firma &firma)
{
    report::ListSource o({QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("MESIC_ZUCTOVANI"),
                          QStringLiteral("SUM OF kcs_md"), QStringLiteral("SUM OF kcs_dal"), QStringLiteral("pocatek"),
                          QStringLiteral("zustatek")});
    // For a month opening at 1099 with 5 debit and 30 credit, the row ends in 5, 30, 1099, 1074.
    for (const ObratMesice &m : obraty)
        o.add({m.su, m.au, m.mesic, m.md, m.dal, m.pocatek, m.zustatek});
    r.setDataSet(QStringLiteral("Obraty na uctu"), o);
    pridejPromenneObratu(r, v, firma);
}

void pripravDenik(report::TemplateReport &r, const UcetniDenik &denik, int tridit, bool seskupovat,
                  const framework::Firma &firma)
{
    // tridit has to be the order denik was selected by, so that equal Skupina values lie next to
    // each other; with tridit 0 the rows of batch 7 all carry "Dávka 7".
    r.setDataSet(QStringLiteral("Uctovnano"),
                 radkyDeniku(denik.radky, QStringLiteral("Skupina"),
                           [tridit](const db::Record &z) { return skupinaRadku(z, tridit); }));
    r.setVariable(QStringLiteral("roro"), firma.rok);
    r.setVariable(QStringLiteral("filtr"), denik.popis);
    r.setVariable(QStringLiteral("tridit"), tridit);
    r.setVariable(QStringLiteral("seskupovat"), seskupovat);
    r.setVariable(QStringLiteral("firma"), firma.nazev);
}

} // namespace ledger::reports
