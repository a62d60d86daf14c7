// The items of the monthly runs that test the minimum levy, print the levies, the fixed salaries
// and the holiday usage, and hand the month over to the insurers' and the pension fund's windows.
#include "payroll/prints/runs_form.h"

#include "framework/base/calendar.h"
#include "framework/preview/template_reports.h"
#include "payroll/bankorders/levies.h"
#include "payroll/prints/handoffs.h"
#include "payroll/prints/levy_prints.h"
#include "payroll/prints/levy_test.h"
#include "payroll/prints/month_union.h"
#include "platform/db/fields.h"
#include "platform/report/datasource.h"
#include "platform/report/dbsource.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSpinBox>

namespace payroll {

namespace {

// Opens its own database handle for the check and lets it go on return, so a caller that goes on
// to read the table opens another. The holiday and pension-fund items use it because each shows
// its own message, in place of the one from proved_kontrolu_souboru.
bool maListinu(const StavMezd &stav, int mesic)
{
    db::Database mzdy(stav.dir_mzdy());
    return mzdy.tableExists(listina(mesic));
}

// The quotation marks are part of the text: month 12 gives "LISTIN12.DB" with its quotes, ready to
// be put into a message.
QString souborListiny(int mesic)
{
    return QStringLiteral("\"LISTIN%1.DB\"").arg(tisky::dve_cislice(mesic));
}

} // namespace

// Works in two steps: the test fills the work table ZP, then the print reads that table by name.
void TForm22::Button24Click()
{
    // The bounds are read first, and a refused edit ends here before the month's files are looked
    // at. The returned value is only tested; the code below takes the bounds from the member meze.
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    cekej(true);
    db::Database mzdy(m_stav->dir_mzdy());
    // Dropped when this scope ends: after the preview, or at once when stopped.
    db::WorkTable zp(mzdy, QStringLiteral("ZP"), tisky::pole_testu_zp());
    tisky::ZadaniTestuZP z;
    z.mesic = mesic_chodu;
    z.rok = m_stav->firma.rok;
    z.minimalniMzda = m_stav->legislativa.MinimalniMzda;
    z.meze = meze;
    z.trideni = trideni();
    // The test calls this back as it runs. Handling events here lets a click on the stop button be
    // delivered in mid-run; returning false once prerusit is set asks the test to end early.
    const bool hotovo = tisky::test_minimalniho_odvodu(mzdy, zp.name(), z, [this](int, int) {
        QCoreApplication::processEvents();
        return !prerusit;
    });
    // Comes before the test of hotovo so that a stopped run also leaves the waiting state.
    cekej(false);
    if (!hotovo)
        return;
    const tisky::HlavickaTisku h{nadpis(QStringLiteral("MINIMÁLNÍ  ODVODY  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  ")),
                                 tisky::omezeni_slovy(meze), mesic_chodu, m_stav->firma.rok, m_stav->firma.udaje};
    tisky::tisk_minimalnich_odvodu(mzdy, zp.name(), h)->preview();
}

// Hands one insurer's month to the TForm112 window. The employee filter is not read here, so
// p.meze keeps its default.
void TForm22::Button23Click()
{
    // Puts the cursor back in the insurer's number on each way out: missing table, empty number,
    // or return from the window.
    const auto konec = qScopeGuard([this] { Edit61->setFocus(); });
    db::Database mzdy(m_stav->dir_mzdy());
    if (!mzdy.tableExists(listina(mesic_chodu))) {
        ui::information(QStringLiteral("Nebyl nalezen soubor %1.").arg(souborListiny(mesic_chodu)));
        return;
    }
    const QString cislo = Edit61->text().trimmed();
    if (cislo.isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste číslo zdravotní pojišťovny."));
        return;
    }
    // The insurers are loaded from this company's tables before Jmeno_pojistovny looks the name up
    // below.
    m_stav->seznamy.Nacti_pojistovny(mzdy);
    PredaniChodu p;
    p.mesic = mesic_chodu;
    p.trideni = trideni();
    // The title keeps the number as typed, while the name lookup and cisloPojistovny go through
    // its integer value: "0111" stays "0111" in the title but is looked up as 111.
    p.nadpis = QStringLiteral("Pojišťovna ") + cislo + QStringLiteral(" - ") + m_stav->seznamy.Jmeno_pojistovny(cislo.toInt()) +
               QStringLiteral(" - ") + framework::nazev_mesice(mesic_chodu, m_stav->firma.rok);
    p.cisloPojistovny = tisky::dve_cislice(cislo.toInt());
    predej(QStringLiteral("TForm112"), this, *m_stav, p);
}

// Computes the month's levies in TForm172 and shows them through the template mz_odvody. The
// employee filter plays no part. The month and the rates must be set before spocitej, and
// pripravOdvody takes the computed object.
void TForm22::odvody2025()
{
    db::Database mzdy(m_stav->dir_mzdy());
    if (!mzdy.tableExists(listina(mesic_chodu))) {
        ui::information(zprava_chybi_listina(mesic_chodu));
        scMesicChodu->setFocus();
        return;
    }
    TForm172 f;
    f.mmesic = mesic_chodu;
    // The rates come from two places: the second social rate from the legislation values, the
    // other three from the payroll control record, where index 0 and index 1 give the two health
    // rates.
    f.procSocZamestnance = m_stav->rid_mzdy.procSoc(0);
    f.procSoc2 = m_stav->legislativa.proc_soc2;
    f.procZdrav = m_stav->rid_mzdy.procZdrav(0);
    f.procZdrav2 = m_stav->rid_mzdy.procZdrav(1);
    f.spocitej(mzdy);
    report::TemplateReport r;
    pripravOdvody(r, f, m_stav->firma.rok, m_stav->firma.nazev);
    // The same month is both start and end, so the period is a single month.
    r.setPeriod(m_stav->firma.rok, mesic_chodu, mesic_chodu);
    framework::ZobrazSablonu(r, QStringLiteral("mz_odvody"));
}

void TForm22::Button16Click()
{
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    cekej(true);
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::Podminka p = tisky::podminka_vyberu(meze);
    // The condition's text and its parameters must come from the same Podminka. The three-argument
    // arg replaces all markers in one pass, so a percent sign inside the condition is not taken
    // for a marker.
    const auto radky = radkyListiny().select(
        mzdy,
        QStringLiteral("SELECT * FROM %1 WHERE %2 AND (Modul = 1)%3")
            .arg(listina(mesic_chodu), p.sql, tisky::razeni(trideni(), QStringLiteral("Pocitadlo"))),
        p.params);
    // The texts are numbered from 1 but stored from 0: text 3 goes to nazvy[2].
    std::array<QString, 5> nazvy;
    for (int n = 1; n <= 5; ++n)
        nazvy[size_t(n - 1)] = m_stav->rid_mzdy.osOhText(n);
    cekej(false);
    const tisky::HlavickaTisku h{nadpis(QStringLiteral("PŘEHLED  STÁLÝCH  PLATŮ  -  ")), tisky::omezeni_slovy(meze),
                                 mesic_chodu, m_stav->firma.rok, m_stav->firma.udaje};
    tisky::tisk_stalych_platu(tisky::prehled_stalych_platu(radky, nazvy), h)->preview();
}

void TForm22::Button22Click()
{
    if (!maListinu(*m_stav, mesic_chodu)) {
        ui::information(QStringLiteral("Pro zadaný měsíc nenalezen soubor s výplatními listinami."));
        scMesicChodu->setFocus();
        return;
    }
    if (!nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::DotazCerpani d = tisky::dotaz_cerpani_dovolene(mesic_chodu, meze);
    // The query, its source and the report are declared in this order so that they are destroyed
    // in reverse, the report before the data it reads.
    db::Query q = mzdy.query(d.sql);
    q.bindAll(d.params);
    report::QuerySource zdroj(q);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("Listin"), zdroj);
    promenne_chodu(r);
    // Kept for templates edited before the form's own variables reached this print.
    r.setVariable(QStringLiteral("mesic"), mesic_chodu);
    r.setVariable(QStringLiteral("rok"), m_stav->firma.rok);
    r.setVariable(QStringLiteral("nazev_mesice"), framework::nazev_mesice(mesic_chodu, m_stav->firma.rok));
    r.setVariable(QStringLiteral("omezeni"), tisky::omezeni_s_predponou(meze));
    framework::ZobrazSablonu(r, QStringLiteral("mz_cerpani_dovolene"));
}

void TForm22::Button19Click()
{
    // Stops at the first empty field, so with both empty only the first message appears. Only
    // emptiness is tested, not whether the text is a number.
    for (auto [e, zprava] : {std::pair{Edit41, "Není zadané procento pro daňové náklady."},
                             std::pair{Edit42, "Není zadané procento pro zdanění penzijního příspěvku."}})
        if (e->text().trimmed().isEmpty()) {
            ui::information(QString::fromUtf8(zprava));
            e->setFocus();
            return;
        }
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    PredaniChodu p;
    p.mesic = mesic_chodu;
    p.meze = meze;
    p.trideni = trideni();
    p.nadpis = nadpis(QStringLiteral("VYÚČTOVÁNÍ  PŘÍSPĚVKU  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ  -  "));
    p.omezeni = tisky::omezeni_slovy(meze);
    p.procentoNaklady = Edit41->text().trimmed();
    p.procentoZdaneni = Edit42->text().trimmed();
    // With 3 and 5 entered these read "limit 3 %", "limit 5 %" and "( nad 5 % )"; the third reuses
    // the second percentage.
    p.limity = {QStringLiteral("limit ") + p.procentoNaklady + QStringLiteral(" %"),
                QStringLiteral("limit ") + p.procentoZdaneni + QStringLiteral(" %"),
                QStringLiteral("( nad ") + p.procentoZdaneni + QStringLiteral(" % )")};
    predej(QStringLiteral("TForm86"), this, *m_stav, p);
}

// Reads the fund's control record, passes it to the TForm89 window and writes it back afterwards.
void TForm22::Button20Click()
{
    if (!maListinu(*m_stav, mesic_chodu)) {
        ui::information(QStringLiteral("Výplatní listina za měsíc %1 nebyla nalezena.")
                            .arg(framework::nazev_mesice(mesic_chodu, m_stav->firma.rok)));
        scMesicChodu->setFocus();
        return;
    }
    io::Result<VetaPenzijniFond> fond = cti_ridici_soubor_fondu(m_stav->dir_mzdy());
    if (!fond) {
        ui::information(fond.error());
        return;
    }
    PredaniChodu p;
    p.mesic = mesic_chodu;
    p.obdobi = QStringLiteral("za měsíc  ") + framework::nazev_mesice(mesic_chodu, m_stav->firma.rok);
    // The window gets a pointer to the local record, not a copy, so fond must outlive the predej
    // call and changes made through the pointer reach the write below.
    p.fond = &fond.value();
    // A false result leaves the control file as it was.
    if (!predej(QStringLiteral("TForm89"), this, *m_stav, p))
        return;
    if (const io::Status s = zapis_ridici_soubor_fondu(m_stav->dir_mzdy(), *fond); !s)
        ui::information(s.error());
}

} // namespace payroll
