/*
 * Presents one run's table in two grids, row by row and summarised. otevri takes the table over,
 * binds a cursor on it to the first grid and has the summary built for the second; sorting changes
 * the index of that same cursor. The models read objects which the window owns, so every release
 * goes through uklid, which detaches the models first and drops the table afterwards. It runs
 * before a new table is opened, when the dialog finishes and in the destructor.
 */
#include "ledger/saldokonto/overview_form.h"

#include "framework/forms/csv_export.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/spreadsheet_export.h"
#include "ledger/saldokonto/subledger_summary.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger::saldokonto {

namespace {

// Field names are plain ASCII, while captions carry Czech letters and have to be decoded as UTF-8.
ui::TableColumn sloupec(const char *pole, const char *titulek, int sirka, const char *format = "")
{
    return ui::TableColumn{QString::fromLatin1(pole), QString::fromUtf8(titulek), sirka, QString::fromLatin1(format), {}, true};
}

// The first argument names the field and the second is only the caption. The cell painter looks up
// FaPl by field name, so renaming that one here would lose the red payments.
std::vector<ui::TableColumn> polozky()
{
    return {sloupec("PV", "PV", 60), sloupec("Cfa", "číslo faktury", 90, "0"), sloupec("Dod_odb", "dod./odb.", 60),
            sloupec("FaPl", "Fa/Pl", 40), sloupec("Kcs", "Kč", 100, "#,##0.00"), sloupec("Su", "Su", 40),
            sloupec("Au", "Au", 40), sloupec("Mesic_zuctovani", "měs.z.", 45), sloupec("Rok_zuctovani", "Rok z.", 50),
            sloupec("Datum_zuctovani", "datum zúčt.", 80), sloupec("Datum_vystaveni", "FA vystavená", 80),
            sloupec("Datum_splatnosti", "FA splatná", 80), sloupec("Polozka", "položka", 60),
            sloupec("Doklad", "úč.doklad", 70), sloupec("Text", "t  e  x  t", 180), sloupec("A1", "první řádek adresy", 150),
            sloupec("A2", "druný řádek adresy", 150), sloupec("A3", "třetí řádek adresy", 150),
            sloupec("A4", "čtvrtý řádek adresy", 150)};
}

std::vector<ui::TableColumn> souhrnne()
{
    return {sloupec("Nazev", "Firma", 180), sloupec("IC", "IČ", 80), sloupec("Stat", "Stát", 40),
            sloupec("Sidlo", "Sídlo", 220), sloupec("Cislo_faktury", "Číslo faktury", 90),
            sloupec("Mena", "Měna", 40), sloupec("Fakturovano", "Fakturováno", 90),
            sloupec("Neuhrazeno", "Neuhrazeno", 90), sloupec("Datum_vystaveni", "Vystaveno", 80),
            sloupec("Datum_splatnosti", "Splatno", 80)};
}

// The grid belongs to its parent widget, the model to whoever created it; in this window that is
// the dialog, so the model outlives a cleared grid.
ui::DataGrid *mrizka(QWidget *rodic, const char *jmeno, ui::TableModel *model)
{
    auto *g = new ui::DataGrid(rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSourceModel(model);
    return g;
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

const std::vector<std::pair<QString, QString>> &TForm33::trideni()
{
    // The position in this list is also the position in cbTrideni, which is filled from it in the
    // same order. The entry without an index has to stay first, because otevri selects item 0 for
    // a freshly opened cursor.
    static const std::vector<std::pair<QString, QString>> t = {
        {QStringLiteral("Netřídit"), QString()},
        {QStringLiteral("PV - Dod/Odb - Číslo faktury"), QStringLiteral("By_tr1")},
        {QStringLiteral("PV - Datum zúčtování"), QStringLiteral("By_tr10")},
        {QStringLiteral("PV - Číslo faktury"), QStringLiteral("By_tr12")},
        {QStringLiteral("PV - Číslo faktury - Kč"), QStringLiteral("By_tr15")},
        {QStringLiteral("PV - Měsíc zúčtování - Číslo faktury"), QStringLiteral("By_tr7")},
        {QStringLiteral("PV - Měsíc zúčtování - Datum zúčtování"), QStringLiteral("By_tr11")},
        {QStringLiteral("PV - Kč"), QStringLiteral("By_tr9")},
        {QStringLiteral("Dod/Odb - Číslo faktury"), QStringLiteral("By_tr5")},
        {QStringLiteral("Dod/Odb - SU - AU - Číslo faktury"), QStringLiteral("By_tr4")},
        {QStringLiteral("Dod/Odb - PV - Číslo faktury"), QStringLiteral("By_tr14")},
        {QStringLiteral("SU - AU - Číslo faktury"), QStringLiteral("By_tr2")},
        {QStringLiteral("SU - AU - Dod/Odb - Číslo faktury"), QStringLiteral("By_tr3")},
        {QStringLiteral("SU - AU - Dod/Odb (1. řádek adresy) - Číslo faktury"), QStringLiteral("By_tr16")},
        {QStringLiteral("Měsíc zúčtování - Číslo faktury"), QStringLiteral("By_tr6")},
        {QStringLiteral("Kč"), QStringLiteral("By_tr8")},
    };
    return t;
}

TForm33::TForm33(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form33"));
    auto *nadpis = new QLabel(QStringLiteral("Saldokonto - Přehled"), this);
    lbOmezeni = new QLabel(this);
    lbOmezeni->setObjectName(QStringLiteral("lbOmezeni"));
    btZpet = tlacitko(this, "btZpet", QStringLiteral("Zpět"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto *polozkovy = new QWidget(PageControl1);
    m_model = new ui::TableModel(polozky(), this);
    DBGrid1 = mrizka(polozkovy, "DBGrid1", m_model);
    // The shared painter runs first and the red is set after it, so that the colour of a payment
    // is the last one written.
    DBGrid1->setCellPainter([](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        // Payments in red.
        if (c.grid->value(c.row, QStringLiteral("FaPl")).toString() == QLatin1String("PL"))
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });
    lbPocetZaznamu = new QLabel(polozkovy);
    lbPocetZaznamu->setObjectName(QStringLiteral("lbPocetZaznamu"));
    cbTrideni = new QComboBox(polozkovy);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // As many as trideni() has entries, so the list opens without scrolling; a new sort order
    // should raise it too.
    cbTrideni->setMaxVisibleItems(16);
    for (const auto &[text, index] : trideni())
        cbTrideni->addItem(text);
    btExportCsv = tlacitko(polozkovy, "btExportCsv", QStringLiteral("Export CSV"));
    auto *lp = new QVBoxLayout(polozkovy);
    auto *lpHlava = new QHBoxLayout;
    lpHlava->addWidget(new QLabel(QStringLiteral("Počet vyhovujících záznamů:"), polozkovy));
    lpHlava->addWidget(lbPocetZaznamu, 1);
    lpHlava->addWidget(new QLabel(QStringLiteral("Třídění"), polozkovy));
    lpHlava->addWidget(cbTrideni);
    lpHlava->addWidget(btExportCsv);
    lp->addLayout(lpHlava);
    lp->addWidget(DBGrid1, 1);
    PageControl1->addTab(polozkovy, QStringLiteral("Položkový"));

    auto *sumarni = new QWidget(PageControl1);
    m_souhrnModel = new ui::TableModel(souhrnne(), this);
    DBGrid2 = mrizka(sumarni, "DBGrid2", m_souhrnModel);
    DBGrid2->setCellPainter(framework::kresli_radek_mrizky);
    btExportXls = tlacitko(sumarni, "btExportXls", QStringLiteral("Export XLS"));
    auto *ls = new QVBoxLayout(sumarni);
    ls->addWidget(btExportXls, 0, Qt::AlignLeft);
    ls->addWidget(DBGrid2, 1);
    PageControl1->addTab(sumarni, QStringLiteral("Sumární"));

    auto *hlava = new QHBoxLayout;
    hlava->addWidget(nadpis);
    hlava->addWidget(new QLabel(QStringLiteral("Omezení:"), this));
    hlava->addWidget(lbOmezeni, 1);
    hlava->addWidget(btZpet);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(hlava);
    lay->addWidget(PageControl1, 1);
    resize(1000, 600);

    auto *acSumarniPrehled = new QAction(QStringLiteral("Sumární přehled"), this);
    acSumarniPrehled->setObjectName(QStringLiteral("acSumarniPrehled"));
    addAction(acSumarniPrehled);
    connect(acSumarniPrehled, &QAction::triggered, this, [this] { framework::guarded([this] { acSumarniPrehledExecute(); }); });
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    // activated is sent only when the user picks an item. The reset to item 0 in otevri therefore
    // does not come back here while the cursor is still missing.
    connect(cbTrideni, &QComboBox::activated, this, [this] { framework::guarded([this] { cbTrideniChange(); }); });
    connect(btExportCsv, &QPushButton::clicked, this, [this] { framework::guarded([this] { btExportCsvClick(); }); });
    connect(btExportXls, &QPushButton::clicked, this, [this] { framework::guarded([this] { btExportXlsClick(); }); });
}

// Needed when otevri was used without showing the window, as done() may then never run. After
// done() there is nothing left to release and the call does nothing. The models are child objects
// and still exist at this point.
TForm33::~TForm33()
{
    uklid();
}

void TForm33::otevri(const framework::Firma &firma, const Predani &p)
{
    // Lets go of the previous run, including its table, before any member takes a new value; uklid
    // needs the old database and the old table name to do so.
    uklid();
    m_firma = firma;
    m_ucet.emplace(firma.ucet());
    m_tabulka = p.tabulka;
    lbOmezeni->setText(p.omezeni);
    // The count comes with the hand-over; the rows are not counted here.
    lbPocetZaznamu->setText(QString::number(p.pocetVet));
    PageControl1->setCurrentIndex(0);
    cbTrideni->setCurrentIndex(0);
    m_kurzor = std::make_unique<db::Cursor>(*m_ucet, m_tabulka);
    m_kurzor->first();
    // The model gets a bare pointer and m_kurzor keeps the ownership, so the model must be cleared
    // or given another cursor before m_kurzor is reset.
    m_model->setCursor(m_kurzor.get());
    acSumarniPrehledExecute();
    DBGrid1->setFocus();
}

// Returns after the dialog has ended, and by then done() has dropped the table: the caller can't
// read it any more.
void TForm33::zobraz(const framework::Firma &firma, const Predani &p)
{
    otevri(firma, p);
    ui::execDialog(*this);
}

// Name of the summary's work table; empty before otevri and again after the clean-up.
QString TForm33::souhrn() const
{
    return m_souhrn ? m_souhrn->name() : QString();
}

void TForm33::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    // Set at each showing, which also replaces the row count that a spreadsheet export leaves in
    // the title.
    setWindowTitle(m_firma.hlavicka);
    QDialog::showEvent(e);
}

void TForm33::acSumarniPrehledExecute()
{
    if (!m_ucet)
        return;
    m_souhrnModel->clear();
    // The old summary is released before the new one is built. Assigning alone would keep both
    // until sestav_souhrn returned, and the model has to be detached before either step.
    m_souhrn.reset();
    m_souhrn = sestav_souhrn(*m_ucet, m_tabulka);
    m_souhrnModel->setQuery(*m_ucet, QStringLiteral("SELECT * FROM %1 ORDER BY Nazev").arg(m_souhrn->name()));
}

void TForm33::cbTrideniChange()
{
    const int i = cbTrideni->currentIndex();
    if (!m_kurzor || i < 0 || i >= int(trideni().size()))
        return;
    // The chosen position leads to the index name: the third item, i = 2, gives By_tr10, and item
    // 0 gives the empty name for insertion order.
    m_kurzor->setIndex(trideni()[size_t(i)].second);
    // The same cursor is handed over again so that the model takes up the changed order.
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setFocus();
}

void TForm33::btExportCsvClick()
{
    // Exports from the model behind the first grid, so the file is based on the cursor with the
    // index chosen in cbTrideni.
    framework::export_csv(*m_model, QDir::home().filePath(QStringLiteral("Saldokonto.csv")), QLatin1Char(';'),
                          QStringLiteral("Export Saldokonta proběhl v pořádku."), true, QLatin1Char('"'), this);
}

void TForm33::btExportXlsClick()
{
    QStringList titulky;
    for (const ui::TableColumn &c : m_souhrnModel->columns())
        titulky << c.title;
    // The captions go in the order of the model's columns, so each heading meets its own data. On
    // failure the user gets the warning and the window title stays as it was.
    const io::Result<QString> r = framework::export_do_excelu(*m_souhrnModel, titulky);
    if (!r) {
        ui::warning(r.error());
        return;
    }
    // The caption keeps the number of the last record written.
    setWindowTitle(QString::number(m_souhrnModel->rowCount()));
}

void TForm33::done(int r)
{
    // Runs before the base class hides the dialog and signals its end, so whoever waits for that
    // finds the table already gone.
    uklid();
    QDialog::done(r);
}

void TForm33::uklid()
{
    // The grids read the cursor and the summary, which go before their tables.
    m_model->clear();
    m_souhrnModel->clear();
    m_kurzor.reset();
    m_souhrn.reset();
    // The checks make a repeated call harmless: after a first pass m_ucet is empty, and a table
    // that no longer exists is not dropped again.
    if (m_ucet && !m_tabulka.isEmpty() && m_ucet->tableExists(m_tabulka))
        m_ucet->dropTable(m_tabulka);
    m_tabulka.clear();
    // Goes last, because the cursor, the summary and the drop above all work on this database.
    m_ucet.reset();
}

} // namespace ledger::saldokonto
