/*
 * Shows price-list queries in two dialogs. In TForm9 the filter panel is turned into a query, kept
 * in m_zobrazeny and loaded into the grid's model; the print runs that same query again, while the
 * export takes the model as loaded. TForm35 shows a query made by its caller and hands back the
 * chosen row as three texts. Both own the database their model reads, so the model is cleared
 * before that database is replaced or destroyed. Call otevri before showing either dialog.
 */
#include "inventory/pricelist/browser_form.h"

#include "framework/base/globals.h"
#include "framework/forms/csv_export.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "inventory/pricelist/filter_panel.h"
#include "inventory/pricelist/hub_form.h"
#include "platform/io/paths.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// The item's counter, read from the model by field name though it is not among the displayed
// columns. The price-list query must therefore return it, or reselecting a row and opening the
// stock card stop working.
const QString kKlic = QStringLiteral("Pocitadlo");

// Field names are plain ASCII, while the titles carry Czech letters and must be decoded as UTF-8.
std::vector<ui::TableColumn> sloupce(const std::vector<std::pair<const char *, const char *>> &s)
{
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s)
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 80});
    return out;
}

} // namespace

// The first text of a pair is the query's field name and must match it; the second is just the
// title and can change freely. The order here is the order of the columns.
std::vector<ui::TableColumn> sloupce_ceniku()
{
    // The titles differ from level to level as the list has always had them.
    return sloupce({{"sklad", "Sklad"},
                    {"mat_sk", "Mat. skupina"},
                    {"Nomenklatura", "Nomenklatura"},
                    {"Nazev", "Název"},
                    {"MJ", "MJ"},
                    {"mnozstvi", "Množství"},
                    {"cena_skladova", "Skl. cena"},
                    {"Kcs_celkem", "Kč celkem"},
                    {"proc_DPH", "% DPH"},
                    {"proc_skl_prir_A", "% skl. př. A"},
                    {"skladova_prirazka_A", "Skl.přir.A"},
                    {"prodejni_cena_bez_DPH_A", "Prodejni bez DPH A"},
                    {"DPH_A", "DPH A"},
                    {"prodejni_cena_s_DPH_A", "Prod. cena s DPH A"},
                    {"proc_skl_prir_B", "% skl. př. B"},
                    {"skladova_prirazka_B", "Skl. přir. B"},
                    {"prodejni_cena_bez_DPH_B", "Prodejni bez DPH B"},
                    {"DPH_B", "DPH B"},
                    {"prodejni_cena_s_DPH_B", "Prod. cena s DPH B"},
                    {"proc_skl_prir_C", "% skl. př. C"},
                    {"skladova_prirazka_C", "Skl. přir. C"},
                    {"prodejni_cena_bez_DPH_C", "Prodejní bez DPH C"},
                    {"DPH_C", "DPH C"},
                    {"prodejni_cena_s_DPH_C", "Prod. cena s DPH C"},
                    {"posl_prijem_datum", "Posl. příjem: datum"},
                    {"posl_prijem_doklad", "Posl. příjem: doklad"},
                    {"posl_prijem_pohyb", "Posl. příjem: pohyb"},
                    {"posl_vydej_datum", "Posl. výdej: datum"},
                    {"posl_vydej_doklad", "Posl. výdej: doklad"},
                    {"posl_vydej_pohyb", "Posl. výdej: pohyb"}});
}

// Built on each call, so it follows the template directory currently held in the globals.
QString sablona_ceniku()
{
    return io::joinPath(framework::globals().DirSablony, QStringLiteral("za_cenik.fr3"));
}

QString zprava_chybi_sablona(const QString &cesta)
{
    return QStringLiteral("Soubor se sestavou \"") + cesta + QStringLiteral("\" neexistuje.");
}

// Creates the filter panel and the model first, because the grid is built on the model and the
// layout takes the panel's controls. No rows are loaded here; that waits for otevri and the show
// event.
TForm9::TForm9(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Ceník a skladové karty"));
    m_filtr = std::make_unique<PanelFiltru>(
        this,
        QStringList{QStringLiteral("Sklad - Mat. skupina - Nomenklatura"), QStringLiteral("Mat. skupina - Nomenklatura"),
                    QStringLiteral("Nomenklatura"), QStringLiteral("Sklad - Mat. skupina - Název"),
                    QStringLiteral("Mat. skupina - Název"), QStringLiteral("Název")},
        QStringLiteral("Třídení"), QStringLiteral("btFiltrovat"), QStringLiteral("btVse"));
    m_model = new ui::TableModel(sloupce_ceniku(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    acSkladovaKarta = framework::pridejAkci(this, QStringLiteral("acSkladovaKarta"), QStringLiteral("Skladová karta"));
    acTiskCeniku = framework::pridejAkci(this, QStringLiteral("acTiskCeniku"), QStringLiteral("Tisk"));
    acExportCSV = framework::pridejAkci(this, QStringLiteral("acExportCSV"), QStringLiteral("Export"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_filtr->layout);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(framework::radekTlacitek(this, {acSkladovaKarta, acTiskCeniku, acExportCSV, acZpet}));
    // Must come after all the buttons exist, since findChildren sees just those created so far.
    // With auto-default off, Enter is left to the grid, where it opens the stock card.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1000, 560);

    connect(acSkladovaKarta, &QAction::triggered, this, [this] { framework::guarded([this] { acSkladovaKartaExecute(); }); });
    connect(acTiskCeniku, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskCenikuExecute(); }); });
    connect(acExportCSV, &QAction::triggered, this, [this] { framework::guarded([this] { acExportCSVExecute(); }); });
    connect(acZpet, &QAction::triggered, this, [this] {
        // FormShow resets the two combo boxes but not the filter's other boxes, so those are
        // emptied on leaving.
        m_filtr->vyprazdni();
        reject();
    });
    connect(m_filtr->btFiltrovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { znovu({}); }); });
    connect(m_filtr->btVse, &QPushButton::clicked, this, [this] {
        // Emptied first, because znovu builds its query from the panel as it stands.
        m_filtr->vyprazdni();
        framework::guarded([this] { znovu({}); });
    });
    // Changing the sort or the view keeps the user on the same item. The key is read as an
    // argument, before znovu reloads the model, and is then looked up in the new order. The
    // activated signal comes from the user's choice and not from setCurrentIndex, so the resets in
    // FormShow cause no extra queries.
    for (framework::TklComboBox *c : {m_filtr->cbZobrazit, m_filtr->cbTrideni})
        connect(c, &QComboBox::activated, this, [this] {
            framework::guarded([this] { znovu(m_model->value(DBGrid1->currentRow(), kKlic)); });
        });
    // Triggering a disabled action does nothing, so a double click on an empty list is harmless.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acSkladovaKarta, &QAction::trigger);
}

// Members are destroyed before child objects, so m_db goes before the model. Clearing here lets
// the model drop its data while the database still exists.
TForm9::~TForm9()
{
    m_model->clear();
}

// Prepares the database and the title but runs no query; the rows come when the dialog is shown.
void TForm9::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // Must precede the next assignment, which destroys the database the old rows came from.
    m_model->clear();
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    setWindowTitle(QStringLiteral("Ceník a skladové karty - ") + firma.hlavicka);
}

void TForm9::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

// Runs on showing: both combo boxes return to their first entry before znovu, so the first query
// already uses the default sort and view.
void TForm9::FormShow()
{
    framework::vzhled(this);
    m_filtr->cbTrideni->setCurrentIndex(0);
    m_filtr->cbZobrazit->setCurrentIndex(0);
    znovu({});
}

// Does nothing before otevri has supplied a database. The query is stored before it is loaded, so
// that the print can repeat it even after the boxes have been edited.
void TForm9::Filtruj_cenik()
{
    if (!m_db)
        return;
    m_zobrazeny = dotaz_ceniku(m_filtr->filtr());
    m_model->setQuery(*m_db, m_zobrazeny.sql, m_zobrazeny.params);
}

// Reloads the list and then picks the current row. A key found at row 7 ends on row 7; an invalid
// key, or one the filter has removed, ends on row 0; an empty list gets -1, no current row, and
// disables the stock card.
void TForm9::znovu(const QVariant &naKlic)
{
    Filtruj_cenik();
    const int r = naKlic.isValid() ? m_model->rowOf(kKlic, naKlic) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    acSkladovaKarta->setEnabled(m_model->rowCount() > 0);
    DBGrid1->setFocus();
}

void TForm9::acSkladovaKartaExecute()
{
    const QVariant k = m_model->value(DBGrid1->currentRow(), kKlic);
    // An empty list has no current row and so yields no key; without the test toLongLong would
    // turn it into item 0.
    if (k.isNull() || !k.isValid())
        return;
    if (!otevriPolozku(QStringLiteral("TForm26"), this, m_firma, k.toLongLong()))
        return;
    DBGrid1->setFocus();
}

// Runs the displayed query anew, so the print has the grid's filter and order but the values
// stored at the time of printing.
void TForm9::acTiskCenikuExecute()
{
    if (!m_db)
        return;
    const QString cesta = sablona_ceniku();
    // Checked before the query, so a missing template costs no database work and the user learns
    // the path that was tried.
    if (!QFileInfo::exists(cesta)) {
        ui::information(zprava_chybi_sablona(cesta));
        return;
    }
    db::Query q = m_db->query(m_zobrazeny.sql);
    q.bindAll(m_zobrazeny.params);
    // Locals are destroyed in reverse order: the report goes first, then its source, then the
    // query. Keep the declarations in this order so that nothing goes before its user.
    report::QuerySource zdroj(q);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("frxDBDataset1"), zdroj);
    framework::ZobrazSablonu(r, QStringLiteral("za_cenik"));
}

// Exports the rows loaded in the model, so edits in the filter boxes have no effect until the list
// is reloaded. An empty path means Cenik.csv in the data root, with semicolons between fields and
// double quotes for quoting.
void TForm9::acExportCSVExecute(const QString &soubor, bool dialog)
{
    const QString cesta = soubor.isEmpty() ? io::joinPath(framework::globals().DirDataRoot, QStringLiteral("Cenik.csv")) : soubor;
    framework::export_csv(*m_model, cesta, QLatin1Char(';'),
                          QStringLiteral("Export do tabulkového kalkulátoru proběhl úspěšně."), dialog,
                          QLatin1Char('"'), this);
    // The row that was current before the export is not restored; the list returns to its start.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

// Enter on the grid stands for the stock card action. It is swallowed even when that action is
// disabled, so it reaches neither the grid nor the dialog's default handling.
bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        if (acSkladovaKarta->isEnabled())
            acSkladovaKarta->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The grid shows seven fields; the first three are those that acVybratExecute reads back, by the
// same names.
TForm35::TForm35(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form35"));
    setWindowTitle(QStringLiteral("Ceník"));
    m_model = new ui::TableModel(sloupce({{"sklad", "sklad"},
                                          {"mat_sk", "mat.sk"},
                                          {"Nomenklatura", "nomenklatura"},
                                          {"Nazev", "název"},
                                          {"mnozstvi", "množství"},
                                          {"cena_skladova", "cena skladová"},
                                          {"Kcs_celkem", "Kč celkem"}}),
                                 this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    // A choice stands for a whole item, so the selection covers the row and not a single cell.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(framework::radekTlacitek(this, {acVybrat, acZpet}));
    resize(640, 420);
    connect(acVybrat, &QAction::triggered, this, [this] { acVybratExecute(); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// As in TForm9, the model outlives m_db and has to be emptied first.
TForm35::~TForm35()
{
    m_model->clear();
}

// Unlike TForm9, loads its rows at once, because the query arrives from outside and there is no
// panel to wait for.
void TForm35::otevri(const framework::Firma &firma, const DotazCeniku &dotaz)
{
    // The same picker object can be opened repeatedly; without the reset, leaving it by "Zpět"
    // would still offer the item chosen last time.
    m_vybrana.reset();
    m_model->clear();
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Ceník - ") + firma.hlavicka);
    m_model->setQuery(*m_db, dotaz.sql, dotaz.params);
    // The first candidate is preselected, so it can be taken without moving in the grid. With no
    // candidates the current row is -1 and acVybrat is off.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    acVybrat->setEnabled(m_model->rowCount() > 0);
    DBGrid1->setFocus();
}

// Without a current row the dialog stays open and nothing is chosen.
void TForm35::acVybratExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    const auto text = [&](const char *pole) { return m_model->value(r, QString::fromLatin1(pole)).toString(); };
    // The values follow the member order of VybranaPolozka. A row with store 1, group 5 and
    // nomenclature A10 becomes "1", "5", "A10", ready for the boxes. They are stored before
    // accept() so that the caller finds them when the dialog returns.
    m_vybrana = VybranaPolozka{text("sklad"), text("mat_sk"), text("Nomenklatura")};
    accept();
}

} // namespace inventory
