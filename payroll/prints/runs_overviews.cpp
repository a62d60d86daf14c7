// The items of the monthly runs that print what the month holds: the gross-wage overviews and
// their template, the attendance grid, the tax protocol, the cash breakdown, the advance and pay
// receipt lists and the worked time.
#include "payroll/prints/runs_form.h"

#include "framework/preview/template_reports.h"
#include "framework/ui/messages.h"
#include "payroll/legislation/settings.h"
#include "payroll/prints/month_union.h"
#include "payroll/prints/run_prints.h"
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "platform/report/template.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace payroll {

namespace {

// Takes the same Meze the rows are selected with, so the restriction printed with the title
// matches the data. A range 5 to 9 with V3 set to 7 gives "pracovníci  5  -  9   V3: 7"; without a
// restriction the text is empty.
tisky::HlavickaTisku hlavicka(const StavMezd &stav, const QString &nadpis, const tisky::Meze &meze, int mesic)
{
    return {nadpis, tisky::omezeni_slovy(meze), mesic, stav.firma.rok, stav.firma.udaje};
}

} // namespace

// Works in two stages: nacti_hrube_mzdy fills the work table HM for the chosen month and
// selection, then prehled_hrubych reads it back in the order of trideni(). Button4Click and
// Button5Click differ only in `podrobny`, which goes to both the calculation and the print.
void TForm22::rozpis_hrubych(bool podrobny)
{
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    // Must stay declared before hm: locals are destroyed in reverse order, so the work table goes
    // while its database object still exists.
    db::Database mzdy(m_stav->dir_mzdy());
    // Dropped when this start ends, stopped or not.
    db::WorkTable hm(mzdy, QStringLiteral("HM"), tisky::radkyHM().tableDef().fields, tisky::indexyHM());
    // A stop left over from an earlier start would otherwise end this load at its first progress
    // call.
    prerusit = false;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    btPrerusit->show();
    const io::Result<bool> nacteno =
        tisky::nacti_hrube_mzdy(mzdy, hm.name(), mesic_chodu, meze, [this](int pozice, int pocet) {
            // With a minimum of 0, a maximum of 0 would turn the bar into Qt's busy indicator, so
            // an empty source counts as 1 and the position is held within that maximum.
            ProgressBar1->setMaximum(std::max(1, pocet));
            ProgressBar1->setValue(std::min(pozice, std::max(1, pocet)));
            // The load runs inside this handler, so a click on btPrerusit can only arrive while
            // events are processed here. prerusit is read afterwards, so a click just handled
            // counts at once.
            QCoreApplication::processEvents();
            return !prerusit;
        });
    ProgressBar1->hide();
    btPrerusit->hide();
    // There are three outcomes: an error is shown and ends the run, false means the callback
    // stopped the load and ends it silently, and only true goes on to the print.
    if (!nacteno) {
        ui::information(nacteno.error());
        return;
    }
    if (!*nacteno)
        return;
    const NastaveniFirmy nf = cti_nastaveni_firmy(m_stav->dir_mzdy());
    const tisky::PrehledHrubych p =
        tisky::prehled_hrubych(mzdy, tisky::radky_hm(mzdy, hm.name(), trideni()), mesic_chodu, podrobny,
                               {nf.NahradaNemocSloupec, nf.NahradaKarantenaSloupec, nf.NahradaOCRSloupec, nf.NahradaPPMSloupec});
    const SeznamyMezd &seznamy = m_stav->seznamy;
    tisky::tisk_prehledu_hrubych(p, hlavicka(*m_stav, nadpis(QStringLiteral("PŘEHLED  HRUBÝCH  MEZD  za období ")), meze, mesic_chodu),
                                 podrobny, {CheckBox1->isChecked(), CheckBox2->isChecked()},
                                 [&seznamy](int s) { return seznamy.sloupec_slovy(s); })
        ->preview();
}

void TForm22::Button4Click()
{
    rozpis_hrubych(false);
}

void TForm22::Button5Click()
{
    rozpis_hrubych(true);
}

// Fills HM as rozpis_hrubych does, but without a progress callback, so there is no stop to handle
// and only an error is checked. The rows are read by employee number whatever trideni() says, and
// the layout comes from the named template.
void TForm22::acTiskRozpisHrubychMezdExecute()
{
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    db::WorkTable hm(mzdy, QStringLiteral("HM"), tisky::radkyHM().tableDef().fields, tisky::indexyHM());
    const io::Result<bool> nacteno = tisky::nacti_hrube_mzdy(mzdy, hm.name(), mesic_chodu, meze);
    if (!nacteno) {
        ui::information(nacteno.error());
        return;
    }
    const SeznamyMezd &seznamy = m_stav->seznamy;
    // Hides the hrube() that odpracovana_doba calls, for the rest of this method. Declared before
    // r, so it outlives the report that uses it as a data set.
    report::ListSource hrube = tisky::sada_hrube(tisky::radky_hm(mzdy, hm.name(), tisky::Trideni::Cislem),
                                                 [&seznamy](int s) { return seznamy.sloupec_slovy(s); });
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("Hrube"), hrube);
    promenne_chodu(r);
    framework::ZobrazSablonu(r, QStringLiteral("mz_rozpis_hrubych_mezd"));
}

void TForm22::Button21Click()
{
    if (!nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    tisky::tisk_rastru(tisky::rastr_dochazky(mzdy, mesic_chodu, m_stav->firma.rok, meze, trideni()),
                       hlavicka(*m_stav, nadpis(QStringLiteral("RASTR  PRO  DOCHÁZKU  ")), meze, mesic_chodu))
        ->preview();
}

void TForm22::Button6Click()
{
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::Podminka p = tisky::podminka_vyberu(meze);
    tisky::SjednoceniMesicu dotaz;
    // Both texts go into one arg() call, which replaces the markers in a single pass; chained
    // calls would search the inserted condition for markers again.
    dotaz.sql = QStringLiteral("select * from %1 where %2").arg(listina(mesic_chodu), p.sql) +
                tisky::razeni(trideni(), QStringLiteral("Pocitadlo"));
    dotaz.params = p.params;
    const auto radky = tisky::nacti_radky(mzdy, dotaz);
    tisky::tisk_protokolu(tisky::danovy_protokol(*radky, m_stav->firma.rok, RadioButton12->isChecked()),
                          hlavicka(*m_stav, nadpis(QStringLiteral("DAŇOVÝ  PROTOKOL  -  ")), meze, mesic_chodu))
        ->preview();
}

void TForm22::Button11Click()
{
    // Comes before the other checks, so a bad entry is reported with the cursor back in its edit
    // and nothing else has started.
    const io::Result<int> hledisko = tisky::hledisko_vycetky(Edit32->text());
    if (!hledisko) {
        ui::information(hledisko.error());
        Edit32->setFocus();
        return;
    }
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    tisky::NastaveniVycetky n;
    // toInt gives 0 for an empty or non-numeric text, so such an entry goes on as limit 0 without
    // a message.
    n.limit5000 = Edit31->text().trimmed().toInt();
    n.bez2000 = CheckBox9->isChecked();
    n.hledisko = *hledisko;
    // 0 means no dimension was chosen, so there is no name to look up.
    if (n.hledisko)
        n.nazevHlediska = m_stav->rid_mzdy.volitText(n.hledisko);
    db::Database mzdy(m_stav->dir_mzdy());
    tisky::tisk_vycetky(tisky::vycetka_platidel(mzdy, mesic_chodu, meze, n),
                        hlavicka(*m_stav, nadpis(QStringLiteral("V Ý Č E T K A  -  ")), meze, mesic_chodu))
        ->preview();
}

void TForm22::Button9Click()
{
    if (!nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // The advance is the payslip column of module 13.
    const int sloupec = m_stav->rid_mzdy.modul(16);
    tisky::tisk_prevzeti(tisky::seznam_zaloh(mzdy, meze, trideni(), sloupec),
                         hlavicka(*m_stav, nadpis(QStringLiteral("VÝPLATNÍ  LISTINA  ZÁLOH  -  ")), meze, mesic_chodu), true)
        ->preview();
}

void TForm22::Button10Click()
{
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // Shares tisk_prevzeti with the list of advances; the last argument tells them apart, true
    // there and false here.
    tisky::tisk_prevzeti(tisky::seznam_k_vyplate(mzdy, mesic_chodu, meze, trideni()),
                         hlavicka(*m_stav, nadpis(QStringLiteral("LISTINA  K  PŘEVZETÍ  VÝPLATY  -  ")), meze, mesic_chodu),
                         false)
        ->preview();
}

// Common first half of Button12Click and Button18Click. On false `doba` is unchanged and the
// caller must print nothing.
bool TForm22::odpracovana_doba(std::vector<tisky::DobaPracovnika> &doba)
{
    tisky::DruhyData druhy{CheckBox4->isChecked(), CheckBox5->isChecked(), CheckBox6->isChecked()};
    if (druhy.zadny()) {
        ui::information(QStringLiteral("Nezadali jste žádnou volbu - není co zpracovat."));
        return false;
    }
    if (!nastav_meze())
        return false;
    db::Database mzdy(m_stav->dir_mzdy());
    // Tested before the calculation so that a month without its table ends in a message with the
    // cursor on the month; month 3 is reported as HRUBE03.DB.
    if (!mzdy.tableExists(hrube(mesic_chodu))) {
        ui::information(QStringLiteral("Nebyl nalezen soubor \"HRUBE%1.DB\" - chod nelze spustit.").arg(tisky::dve_cislice(mesic_chodu)));
        scMesicChodu->setFocus();
        return false;
    }
    // The tisky:: qualifier is needed: the bare name would find this method instead of the
    // function that does the calculation.
    doba = tisky::odpracovana_doba(mzdy, mesic_chodu, m_stav->firma.rok, meze, trideni(), druhy);
    return true;
}

void TForm22::Button12Click()
{
    std::vector<tisky::DobaPracovnika> doba;
    if (odpracovana_doba(doba))
        tisky::tisk_doby_tydne(doba, hlavicka(*m_stav, nadpis(QStringLiteral("DENNÍ  ODPRACOVANÁ  DOBA  -  ")), meze, mesic_chodu))
            ->preview();
}

// Same data and title as Button12Click, only laid out by tisk_doby_siroke instead of
// tisk_doby_tydne.
void TForm22::Button18Click()
{
    std::vector<tisky::DobaPracovnika> doba;
    if (odpracovana_doba(doba))
        tisky::tisk_doby_siroke(doba, hlavicka(*m_stav, nadpis(QStringLiteral("DENNÍ  ODPRACOVANÁ  DOBA  -  ")), meze, mesic_chodu))
            ->preview();
}

} // namespace payroll
