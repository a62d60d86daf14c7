/*
 * Shows the journal rows of the chosen period coloured by section, and prints them or writes the
 * XML. nastavFirmu has to supply an open company before the actions do anything: it opens m_db,
 * which each of them tests first. Choosing a period sets mesic_od and mesic_do and triggers
 * acZobrazit, which reloads the grid. The print uses those two months as well, while the XML takes
 * the period straight from the combo box.
 */
#include "ledger/vat/control_statement_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/vat/control_statement.h"
#include "ledger/vat/filing_form_parts.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::vat {

namespace {
// A section outside the table gives an invalid colour, which the cell painter takes as "keep the
// usual one".
QColor barvaSekce(const QString &sekce)
{
    static const std::pair<const char *, QColor> barvy[] = {
        {"A.1.", Qt::gray}, {"A.2.", QColor(0, 0, 128)}, {"A.3.", Qt::red}, {"A.4.", Qt::black},
        {"A.5.", QColor(0, 128, 0)}, {"B.1.", QColor(128, 128, 0)}, {"B.2.", QColor(128, 0, 128)},
        {"B.3.", QColor(0, 128, 128)}};
    for (const auto &[s, barva] : barvy)
        if (sekce == QLatin1String(s))
            return barva;
    return {};
}

QVariant anoNe(const db::Record &r, const char *pole)
{
    return r.value(QLatin1String(pole)).toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
}
} // namespace

// Builds the controls, the grid and the actions. No data is loaded yet; that waits for showEvent.
TForm149::TForm149(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form149"));
    setWindowTitle(QStringLiteral("Kontrolní hlášení"));
    scForma = new framework::TklComboBox(this);
    scForma->setObjectName(QStringLiteral("scForma"));
    // The first character of each item is the form letter acVytvorXmlExecute puts into the filing,
    // so the texts must go on beginning with it.
    scForma->addItems({QStringLiteral("B - řádné"), QStringLiteral("O - opravné"), QStringLiteral("N - následné"),
                       QStringLiteral("E - následné/opravné")});
    scObdobi = seznamObdobi(this);
    const QString castka = QStringLiteral("#,##0.00");
    // The two columns with a trailing underscore are calculated: their functions read the journal
    // field of the same name without it and show Ano or Ne.
    m_model = new ui::TableModel(
        {{QStringLiteral("KH_SEKCE"), QStringLiteral("Sekce"), 50},
         {QStringLiteral("Text"), QStringLiteral("Text"), 180},
         {QStringLiteral("KH_PREDMET"), QStringLiteral("Před."), 40},
         {QStringLiteral("KH_REZIM"), QStringLiteral("Rež."), 40},
         {QStringLiteral("Datum_Zuctovani"), QStringLiteral("Zúčtováno"), 80},
         {QStringLiteral("Datum_Zdanitelneho_plneni"), QStringLiteral("DUZP"), 80},
         {QStringLiteral("DATUM_PD"), QStringLiteral("Přijetí"), 80},
         {QStringLiteral("DPH_Doklad"), QStringLiteral("Doklad DPH"), 100},
         {QStringLiteral("Dic"), QStringLiteral("DIČ"), 100},
         {QStringLiteral("Pocitadlo"), QStringLiteral("Počítadlo"), 70},
         {QStringLiteral("DPH22_zaklad"), QStringLiteral("Základ 1"), 90, castka},
         {QStringLiteral("DPH5_zaklad"), QStringLiteral("Základ 2"), 90, castka},
         {QStringLiteral("DPH10_zaklad"), QStringLiteral("Základ 3"), 90, castka},
         {QStringLiteral("DPH22_Kcs"), QStringLiteral("Daň 1"), 90, castka},
         {QStringLiteral("DPH5_Kcs"), QStringLiteral("Daň 2"), 90, castka},
         {QStringLiteral("DPH10_kcs"), QStringLiteral("Daň 3"), 90, castka},
         {QStringLiteral("KH_44ZDPH_"), QStringLiteral("§44"), 40, {}, {}, true,
          [](const db::Record &r) { return anoNe(r, "KH_44ZDPH"); }},
         {QStringLiteral("KH_POMER_"), QStringLiteral("Poměr"), 50, {}, {}, true,
          [](const db::Record &r) { return anoNe(r, "KH_POMER"); }}},
        this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // The common row painting runs first, so the section colour set afterwards wins. It is set for
    // highlighted text too, which keeps the section recognizable in a selected row.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        const QColor barva = barvaSekce(m_model->value(cell.index.row(), QStringLiteral("KH_SEKCE")).toString());
        if (barva.isValid()) {
            cell.option.palette.setColor(QPalette::Text, barva);
            cell.option.palette.setColor(QPalette::HighlightedText, barva);
        }
    });

    acZobrazit = framework::pridejAkci(this, QStringLiteral("acZobrazit"), QStringLiteral("Zobrazit"));
    spojHlidane(acZobrazit, [this] { acZobrazitExecute(); });
    const AkcePodani akce = akcePodani(this, &TForm149::acVytvorXmlExecute, &TForm149::acNahledExecute);
    acVytvorXml = akce.acVytvorXml;
    acNahled = akce.acNahled;
    acZpet = akce.acZpet;
    // activated is emitted only for a choice made by the user, not for setCurrentIndex, which is
    // why showEvent calls scObdobiChange itself.
    connect(scObdobi, &QComboBox::activated, this, [this] { framework::guarded([this] { scObdobiChange(); }); });

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Druh KH"), this));
    horni->addWidget(scForma);
    horni->addWidget(new QLabel(QStringLiteral("Období"), this));
    horni->addWidget(scObdobi);
    horni->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(DBGrid1, 1);
    l->addLayout(akce.tlacitka);
    resize(1000, 560);
}

// Defined here, where db::Database is a complete type; the header only declares it, and destroying
// the unique_ptr needs the full definition.
TForm149::~TForm149() = default;

// The model is emptied before the database that filled it is destroyed. With a closed company m_db
// stays null, so the actions do nothing.
void TForm149::nastavFirmu(const framework::Firma &firma)
{
    m_model->clear();
    m_db.reset();
    m_firma = firma;
    if (firma.otevrena())
        m_db = std::make_unique<db::Database>(firma.ucet());
}

// Preselects the period each time the window is shown, replacing an earlier choice: from the
// company's settings when one is open, otherwise from today's date alone.
void TForm149::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    scObdobi->setCurrentIndex(m_firma.otevrena() ? obdobi_podani(nastaveniIni(m_firma.ucet()), io::Clock::today())
                                                 : vychozi_obdobi(io::Clock::today()));
    framework::guarded([this] { scObdobiChange(); });
    QDialog::showEvent(event);
}

// An index of -1, meaning nothing selected, counts as the first item. Item 12 sets months 1 to 3.
// The months must be set before the trigger, as the triggered action reads them.
void TForm149::scObdobiChange()
{
    mesice_obdobi(std::max(0, scObdobi->currentIndex()), &mesic_od, &mesic_do);
    acZobrazit->trigger();
}

void TForm149::acZobrazitExecute()
{
    if (!m_db)
        return;
    m_model->setQuery(*m_db, sql_seznamu_kh(), parametry_kh(m_firma.rok, mesic_od, mesic_do));
}

// Gathers the period, form letter and filer data, then reports either the refusal or the path of
// the new file. The focus returns to the grid in both cases.
void TForm149::acVytvorXmlExecute()
{
    if (!m_db)
        return;
    ZadaniKh z;
    z.rok = m_firma.rok;
    z.polozka = std::max(0, scObdobi->currentIndex());
    // The test for an empty text comes first because at(0) needs at least one character.
    z.forma = scForma->currentText().isEmpty() ? QLatin1Char('B') : scForma->currentText().at(0);
    z.dnes = io::Clock::today();
    const Podatel p = podatel_podani(nastaveniIni(m_firma.ucet()), m_firma.udaje);
    const io::Result<QString> r = vytvor_kh(*m_db, z, p, framework::globals().DirVystupy);
    if (!r.ok())
        ui::error(r.error());
    else
        ui::information(zprava_vytvoreno(r.value()));
    DBGrid1->setFocus();
}

// Runs the list's query again with the same parameters instead of reading the grid, so the print
// doesn't depend on the state of the model.
void TForm149::acNahledExecute()
{
    if (!m_db)
        return;
    db::Query q = m_db->query(sql_seznamu_kh());
    q.bindAll(parametry_kh(m_firma.rok, mesic_od, mesic_do));
    // The source is built on q and handed to the report, so the order of declaration matters: r is
    // destroyed first, then zdroj, then q.
    report::QuerySource zdroj(q);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("KH"), zdroj);
    r.setVariable(QStringLiteral("roro"), m_firma.rok);
    r.setVariable(QStringLiteral("obdobi"), scObdobi->currentText());
    framework::ZobrazSablonu(r, QStringLiteral("uc_kh"));
}

} // namespace ledger::vat
