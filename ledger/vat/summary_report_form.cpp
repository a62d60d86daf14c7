/*
 * Lets the user choose a period and a list of return rows, shows the matching journal documents
 * with their sums, and prints them or writes them as XML. Filtering turns the rows text and the
 * months into SQL parameters, fills both table models and enables the two outputs when both hold
 * rows. The XML is built from the rows held in the sum model, while the preview runs both queries
 * again. nastavFirmu supplies the database, so it has to run with an open company before anything
 * can be found.
 */
#include "ledger/vat/summary_report_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/vat/filing_form_parts.h"
#include "ledger/vat/summary_report.h"
#include "ledger/vat/vat_rules.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::vat {

namespace {
// Names the setting that keeps the rows text between openings: showEvent reads it and
// acFiltrovatExecute writes it, so both must use the same pair.
const QString kSekce = QStringLiteral("mfcr");
const QString kKlic = QStringLiteral("radky_sh");
} // namespace

TForm97::TForm97(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form97"));
    setWindowTitle(QStringLiteral("Souhrnné hlášení"));
    scObdobi = seznamObdobi(this);
    scRadky = new framework::TklEdit(this);
    scRadky->setObjectName(QStringLiteral("scRadky"));
    scTypR = new QRadioButton(QStringLiteral("Souhrnné"), this);
    scTypR->setObjectName(QStringLiteral("scTypR"));
    scTypN = new QRadioButton(QStringLiteral("Následné"), this);
    scTypN->setObjectName(QStringLiteral("scTypN"));
    // Radio buttons with one parent exclude each other, so acVytvorXmlExecute needs to ask scTypN
    // alone to know the type.
    scTypR->setChecked(true);
    const QString castka = QStringLiteral("#,##0.00");
    // The first string of each column is the key: acVytvorXmlExecute reads the sums by these four
    // keys, so a rename here must be repeated there.
    m_souhrn = new ui::TableModel({{QStringLiteral("radek"), QStringLiteral("Řádek"), 60},
                                   {QStringLiteral("Pocet"), QStringLiteral("Počet"), 60},
                                   {QStringLiteral("Soucet"), QStringLiteral("Kč"), 110, castka},
                                   {QStringLiteral("Dic"), QStringLiteral("DIČ"), 120}},
                                  this);
    m_doklady = new ui::TableModel({{QStringLiteral("radek"), QStringLiteral("Řádek"), 50},
                                    {QStringLiteral("su"), QStringLiteral("SU"), 40},
                                    {QStringLiteral("au"), QStringLiteral("AU"), 40},
                                    {QStringLiteral("Mesic_zuctovani"), QStringLiteral("Měsíc"), 50},
                                    {QStringLiteral("Rok_zuctovani"), QStringLiteral("Rok"), 50},
                                    {QStringLiteral("Kcs"), QStringLiteral("Kč"), 100, castka},
                                    {QStringLiteral("Text"), QStringLiteral("Text"), 180},
                                    {QStringLiteral("Dic"), QStringLiteral("DIČ"), 110},
                                    {QStringLiteral("Davka"), QStringLiteral("Dávka"), 50},
                                    {QStringLiteral("Datum_Zuctovani"), QStringLiteral("Zúčtováno"), 80},
                                    {QStringLiteral("Doklad"), QStringLiteral("Doklad"), 70},
                                    {QStringLiteral("Puvod"), QStringLiteral("Původ"), 50}},
                                   this);
    auto mrizka = [this](ui::TableModel *model, const char *jmeno) {
        auto *g = new ui::DataGrid(this);
        g->setObjectName(QLatin1String(jmeno));
        g->setOptions(ui::DataGrid::readOnlyOptions());
        g->setSourceModel(model);
        g->setCellPainter(framework::kresli_radek_mrizky);
        return g;
    };
    DBGrid2 = mrizka(m_souhrn, "DBGrid2");
    DBGrid1 = mrizka(m_doklady, "DBGrid1");

    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    spojHlidane(acFiltrovat, [this] { acFiltrovatExecute(); });
    // Returns the three actions together with the row of buttons, which joins the layout at the
    // end as akce.tlacitka.
    const AkcePodani akce = akcePodani(this, &TForm97::acVytvorXmlExecute, &TForm97::acNahledExecute);
    acVytvorXml = akce.acVytvorXml;
    acNahled = akce.acNahled;
    acZpet = akce.acZpet;
    // activated fires when the user picks an item, not on setCurrentIndex, so showEvent has to
    // call scObdobiChange itself.
    connect(scObdobi, &QComboBox::activated, this, [this] { framework::guarded([this] { scObdobiChange(); }); });
    // textEdited likewise ignores setText, so restoring the saved rows in showEvent does not pass
    // through scRadkyChange.
    connect(scRadky, &QLineEdit::textEdited, this, &TForm97::scRadkyChange);

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Období"), this));
    horni->addWidget(scObdobi);
    horni->addWidget(new QLabel(QStringLiteral("Řádky"), this));
    horni->addWidget(scRadky);
    horni->addWidget(scTypR);
    horni->addWidget(scTypN);
    horni->addWidget(framework::tlacitkoAkce(acFiltrovat, this, QStringLiteral("btFiltrovat")));
    horni->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(new QLabel(QStringLiteral("B. ODDÍL"), this));
    l->addWidget(DBGrid2, 1);
    l->addWidget(new QLabel(QStringLiteral("Uplatněné doklady"), this));
    l->addWidget(DBGrid1, 2);
    l->addLayout(akce.tlacitka);
    resize(1000, 600);
    povol(false);
}

TForm97::~TForm97() = default;

// Drops the old company's rows and disables the outputs before its database goes, so nothing of it
// can be printed or filed under the new one. With no company open m_db stays null, and filtering
// and both outputs return early.
void TForm97::nastavFirmu(const framework::Firma &firma)
{
    m_doklady->clear();
    m_souhrn->clear();
    povol(false);
    m_db.reset();
    m_firma = firma;
    if (firma.otevrena()) {
        m_db = std::make_unique<db::Database>(firma.ucet());
        // A new company has no row rules yet: the report then finds nothing, as the return does.
        zaloz_rid_dph(*m_db);
    }
}

void TForm97::povol(bool povolit)
{
    acVytvorXml->setEnabled(povolit);
    acNahled->setEnabled(povolit);
}

// Runs each time the window is shown. The period and the rows text are set first, because
// scObdobiChange at once filters by them; in the other order the lists would belong to the
// previous values.
void TForm97::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    scObdobi->setCurrentIndex(m_firma.otevrena() ? obdobi_podani(nastaveniIni(m_firma.ucet()), io::Clock::today())
                                                 : vychozi_obdobi(io::Clock::today()));
    if (m_firma.otevrena())
        scRadky->setText(framework::cti_ini_text(nastaveniIni(m_firma.ucet()), kSekce, kKlic, kRadkySh));
    framework::guarded([this] { scObdobiChange(); });
    QDialog::showEvent(event);
}

// Turns the chosen item into the first and last month, then filters. An empty choice has index -1
// and is taken as item 0. Item 12, for example, gives months 1 to 3. The sums are not cleared here
// because the filtering clears both lists.
void TForm97::scObdobiChange()
{
    mesice_obdobi(std::max(0, scObdobi->currentIndex()), &mesic_od, &mesic_do);
    m_doklady->clear();
    acFiltrovat->trigger();
}

// Typing starts no query but empties both lists and disables the outputs. Otherwise the XML, taken
// from the old sums, and the preview, which reads the text again, could cover different rows.
void TForm97::scRadkyChange()
{
    m_doklady->clear();
    m_souhrn->clear();
    povol(false);
}

// Clears everything before checking its input, so unreadable rows text or a missing company leaves
// empty lists and disabled outputs.
void TForm97::acFiltrovatExecute()
{
    m_doklady->clear();
    m_souhrn->clear();
    povol(false);
    const auto radky = radky_sh(scRadky->text());
    if (!m_db || !radky)
        return;
    // One set of parameters serves both queries, so the documents and their sums cover the same
    // rows, year and months.
    const QVariantMap parametry = parametry_sh(*radky, m_firma.rok, mesic_od, mesic_do);
    m_doklady->setQuery(*m_db, sql_dokladu_sh(*radky), parametry);
    const QString ini = nastaveniIni(m_firma.ucet());
    // Saved after radky_sh has accepted the text, so unreadable text does not replace the last
    // good one.
    framework::zapis_ini_text(ini, kSekce, kKlic, scRadky->text());
    m_souhrn->setQuery(*m_db, sql_souhrnu_sh(*radky), parametry);
    m_polozka = std::max(0, scObdobi->currentIndex());
    // No empty report: both lists must hold rows.
    povol(m_doklady->rowCount() > 0 && m_souhrn->rowCount() > 0);
}

void TForm97::acVytvorXmlExecute()
{
    if (!m_db)
        return;
    std::vector<RadekSh> radky;
    for (int i = 0; i < m_souhrn->rowCount(); ++i)
        radky.push_back({m_souhrn->value(i, QStringLiteral("radek")).toInt(),
                         m_souhrn->value(i, QStringLiteral("Pocet")).toLongLong(),
                         m_souhrn->value(i, QStringLiteral("Soucet")).toDouble(),
                         m_souhrn->value(i, QStringLiteral("Dic")).toString()});
    ZadaniSh z;
    z.rok = m_firma.rok;
    z.polozka = m_polozka;
    // Read at the moment of writing: the type takes no part in the queries, so switching it needs
    // no new filtering.
    z.nasledne = scTypN->isChecked();
    z.dnes = io::Clock::today();
    const Podatel p = podatel_podani(nastaveniIni(m_firma.ucet()), m_firma.udaje);
    const io::Result<QString> r = vytvor_sh(radky, z, p, framework::globals().DirVystupy);
    if (!r.ok())
        ui::error(r.error());
    else
        ui::information(zprava_vytvoreno(r.value()));
}

// Builds its own queries instead of using the grids' models, so it prints the journal as it stands
// now. The rows text is parsed again, but it equals the filtered one, since any edit disables this
// action.
void TForm97::acNahledExecute()
{
    const auto radky = radky_sh(scRadky->text());
    if (!m_db || !radky)
        return;
    const QVariantMap parametry = parametry_sh(*radky, m_firma.rok, mesic_od, mesic_do);
    db::Query doklady = m_db->query(sql_dokladu_sh(*radky));
    doklady.bindAll(parametry);
    db::Query souhrn = m_db->query(sql_souhrnu_sh(*radky));
    souhrn.bindAll(parametry);
    // Locals are destroyed in reverse order, so the report goes before its sources and the sources
    // before their queries. Keep the declarations in this order.
    report::QuerySource z1(doklady), z2(souhrn);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("SH1"), z1);
    r.setDataSet(QStringLiteral("SH2"), z2);
    r.setVariable(QStringLiteral("roro"), m_firma.rok);
    r.setVariable(QStringLiteral("obdobi"), scObdobi->currentText());
    framework::ZobrazSablonu(r, QStringLiteral("uc_sh"));
}

} // namespace ledger::vat
