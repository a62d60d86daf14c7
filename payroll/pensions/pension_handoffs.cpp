/*
 * Connects the monthly runs to the pension outputs by registering one handler under each window
 * name. The TForm89 handler fills the window from the run's state, shows it modally and copies the
 * remembered boxes back into the fund record. The TForm86 handler shows no window of its own: it
 * selects the payslip rows, has them settled into statement lines and previews the print.
 */
#include "payroll/pensions/pension_form.h"
#include "payroll/pensions/pension_statement.h"
#include "payroll/pensions/pension_statement_print.h"
#include "payroll/prints/handoffs.h"
#include "payroll/tables/month_tables.h"

#include "framework/base/globals.h"
#include "platform/ui/modal.h"

namespace payroll {

namespace {

// Accepts a decimal comma or point, so "3,5" gives 3.5. Text that is not a number gives 0, which
// makes the limit 0 too.
double procento(const QString &t)
{
    return QString(t).trimmed().replace(u',', u'.').toDouble();
}

} // namespace

void registrujPenzijniFondy()
{
    registrujPredani(QStringLiteral("TForm89"), [](QWidget *parent, StavMezd &stav, PredaniChodu &p) {
        TForm89 *okno = parent ? parent->findChild<TForm89 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm89(parent);
        // Filled by position: pfPodnik(0) is the module-5 column and pfPodnik(1) the module-10
        // one.
        VstupOknaPf v{stav.dir_mzdy(), framework::globals().DirVystupy, stav.firma.rok, p.mesic,
                      stav.rid_mzdy.pfPodnik(0), stav.rid_mzdy.pfPodnik(1), stav.firma.udaje};
        okno->nastav(v, p.fond ? *p.fond : VetaPenzijniFond{});
        ui::execDialog(*okno);
        // Copied back however the window was closed; without a fund record the entries are
        // dropped.
        if (p.fond)
            *p.fond = okno->zapamatovane();
    });
    registrujPredani(QStringLiteral("TForm86"), [](QWidget *, StavMezd &stav, PredaniChodu &p) {
        db::Database mzdy(stav.dir_mzdy());
        const tisky::Podminka podminka = tisky::podminka_vyberu(p.meze);
        std::vector<RadekVyuctovaniPf> radky;
        // The condition must not be empty, as AND follows it. The order has to keep an employee's
        // rows together for the settlement, and the value indexes below follow the SELECT list.
        for (const db::Record &r : mzdy.select(
                 QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Modul, Sloupec, Hodnota, Poznamka FROM %1 "
                                "WHERE %2 AND Modul IN (2, 5)%3")
                     .arg(listina(p.mesic), podminka.sql, tisky::razeni(p.trideni, QStringLiteral("Pocitadlo"))),
                 podminka.params))
            radky.push_back({r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), r.value(3).toInt(),
                             r.value(4).toInt(), r.value(5).toDouble(), r.value(6).toString()});
        const VyuctovaniPf v = vyuctuj_penzijni_prispevky(radky, procento(p.procentoNaklady), procento(p.procentoZdaneni),
                                                          stav.rid_mzdy.pfPodnik(0), nazvy_fondu(mzdy));
        const HlavickaVyuctovaniPf h{p.nadpis, p.omezeni, p.limity, stav.firma.rok, p.mesic, stav.firma.udaje};
        tisk_vyuctovani_pf(v, h)->preview();
    });
}

} // namespace payroll
