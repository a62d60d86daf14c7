/*
 * Lets the user walk through the whole journal in a grid, sort, search and filter it, and correct
 * a row. One cursor is shared by the grid's model, the search and filter windows and the
 * correction. After a command ukazRadekKurzoru brings the grid to the cursor's row; when the user
 * moves in the grid, DataSource1DataChange brings the cursor to the grid's row and decides anew
 * whether the row may be corrected. That decision rests on the control data read at each showing.
 * TForm188 is a separate window around an empty grid.
 */
#include "ledger/browse/journal_browse_form.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "ledger/browse/journal_browse.h"
#include "ledger/browse/journal_filter_form.h"
#include "ledger/browse/journal_search_form.h"
#include "ledger/browse/record_editor_form.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/account_classes.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace ledger {

namespace {

// The last two columns are written out in full because `pole` sets no text function. Through
// podleBunky their logical values read "Ano" or "Ne".
std::vector<ui::TableColumn> sloupce()
{
    // Dates and logical fields read as the browse's rules say, whatever the stored value.
    auto podleBunky = [](const char *pole) {
        // Copied into the function below, which the model calls long after this one has returned.
        const QString p = QString::fromLatin1(pole);
        return [p](const db::Record &r) { return QVariant(textBunky(r.value(p))); };
    };
    auto datum = [&](const char *pole, const char *titulek) {
        return ui::TableColumn{QString::fromLatin1(pole), QString::fromUtf8(titulek), 80, {}, {}, true, podleBunky(pole)};
    };
    auto pole = [](const char *p, const char *titulek, int sirka = 0, const char *format = "") {
        return ui::TableColumn{QString::fromLatin1(p), QString::fromUtf8(titulek), sirka, QString::fromLatin1(format), {}, true};
    };
    return {
        pole("Pocitadlo", "Poř.č.", 60), pole("Mesic_zuctovani", "měs.", 35), pole("Rok_zuctovani", "rok ", 45),
        pole("Davka", "dávka", 45), datum("Datum_Zuctovani", "datum"), pole("Doklad", "doklad", 70),
        pole("Su", "SU", 40), pole("Au", "AU", 40), pole("St", "střed", 40), pole("Vykon", "výkon", 45),
        pole("Kcs_MD", "Kč  Má  dáti", 100, "#,##0.00"), pole("Kcs_Dal", "Kč  Dal", 100, "#,##0.00"),
        pole("Text", "t  e  x  t", 180), pole("Banka", "Banka", 120), pole("Cfa", "číslo  faktury", 90),
        pole("Kalk_jed", "kalkul. jed.", 70), pole("Nj1", "natur. jed. 1", 70), pole("Nj2", "natur. jed. 2", 70),
        pole("Puvod", "původ  účetní  položky", 130), datum("Datum_Zapisu", "datum  prvot.  zápisu"),
        datum("Datum_vystaveni", "datum vystavení"), datum("Datum_splatnosti", "datum splatnosti"),
        pole("Dod_odb", "dod./odb.", 60), pole("A1", "první řádek adresy", 150), pole("A2", "druhý řádek adresy", 150),
        pole("A3", "třetí řádek adresy", 150), pole("A4", "čtvrtý řádek adresy", 150),
        datum("Datum_Zdanitelneho_plneni", "datum zdan.plnění"),
        pole("DPH22_kod", "DPH1 kód", 55), pole("DPH22_zaklad", "DPH1 základ", 90), pole("DPH22_Kcs", "DPH1 Kč", 90),
        pole("DPH5_kod", "DPH2 kód", 55), pole("DPH5_zaklad", "DPH2 základ", 90), pole("DPH5_Kcs", "DPH2 Kč", 90),
        pole("DPH10_kod", "DPH3 kód", 55), pole("DPH10_zaklad", "DPH3 základ", 90), pole("DPH10_kcs", "DPH3 Kč", 90),
        pole("DPH_Doklad", "DPH Doklad", 120), pole("Dic", "DIČ", 100), datum("DATUM_PD", "Přijetí dokl."),
        pole("KH_SEKCE", "Sekce KH", 55), pole("KH_PREDMET", "KH předmět", 65), pole("KH_REZIM", "KH režim", 60),
        {QStringLiteral("KH_POMER"), QStringLiteral("KH poměr"), 60, {}, {}, true, podleBunky("KH_POMER")},
        {QStringLiteral("KH_44ZDPH"), QStringLiteral("KH §44 ZDPH"), 75, {}, {}, true, podleBunky("KH_44ZDPH")},
    };
}

// Gathers what the record editor needs besides the row itself. It is put together again for every
// correction, so lists and VAT rates changed in the meantime are taken into account. The rates are
// those for the company's open year.
KontextOpravy kontextOpravy(db::Database &ucet, const framework::Firma &firma, const RidUcet &rid)
{
    KontextOpravy k;
    k.ucetFolder = firma.ucet();
    k.hlavicka = firma.hlavicka;
    k.rok = firma.rok;
    k.tridy = TridyUctu(rid);
    k.seznamy = nactiSeznamy(ucet);
    framework::Hodnoty hodnoty(k.ucetFolder);
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, firma.rok);
    k.sazby = {sazby.dphs1, sazby.dphs2, sazby.dphs3};
    return k;
}

} // namespace

TForm13::TForm13(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_ucet(firma.ucet())
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Prohlížení účetních záznamů"));
    framework::setHelpFile(this, QStringLiteral("uc_prohlizeni"));
    zaloz_ucetni_pripady(m_ucet);
    m_kurzor = std::make_unique<db::Cursor>(m_ucet, tabulkaUctovano(), poradiProhlizeni().front().index);

    lbPocetZaznamu = new QLabel(this);
    lbPocetZaznamu->setObjectName(QStringLiteral("lbPocetZaznamu"));
    Button2 = new QPushButton(QStringLiteral("Hledat"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Filtr"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(20);
    for (const PoradiProhlizeni &p : poradiProhlizeni())
        ComboBox1->addItem(p.text);
    Button1 = new QPushButton(QStringLiteral("Upravit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    m_model = new ui::TableModel(*m_kurzor, sloupce(), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);

    auto *panel = new QHBoxLayout;
    panel->addWidget(lbPocetZaznamu);
    panel->addStretch();
    panel->addWidget(Button2);
    panel->addWidget(Button3);
    panel->addWidget(ComboBox1);
    panel->addWidget(Button1);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addLayout(panel);
    lay->addWidget(DBGrid1, 1);
    resize(900, 560);

    acUpravit = new QAction(QStringLiteral("Upravit"), this);
    acUpravit->setObjectName(QStringLiteral("acUpravit"));
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    addAction(acUpravit);
    addAction(acZpet);
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, acUpravit, &QAction::trigger);
    // The button has no state of its own: a click triggers the action, and each change of the
    // action sets the button's visibility and enabling. Code elsewhere therefore changes acUpravit
    // and leaves Button1 alone.
    connect(acUpravit, &QAction::changed, Button1, [this] {
        Button1->setVisible(acUpravit->isVisible());
        Button1->setEnabled(acUpravit->isEnabled());
    });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    // `activated` reacts to the user's choice only, so setting the box to 0 in FormShow does not
    // sort a second time.
    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm13::DataSource1DataChange);
    // A Qt selection model clears itself on a model reset without emitting currentRowChanged, so
    // the reset needs a connection of its own to keep the action's state right.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TForm13::DataSource1DataChange);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TForm13::DBGrid1DblClick);
    framework::vzhled(this);
}

TForm13::~TForm13()
{
    // The grid and its model read the cursor to the end; they go before it does.
    delete DBGrid1;
    // As children of the dialog both would otherwise be deleted in the base class destructor,
    // after the members and so after the cursor they read.
    delete m_model;
}

void TForm13::setUpravitViditelne(bool videt)
{
    acUpravit->setVisible(videt);
    // Showing the action again does not enable it; this call works out its state for the current
    // row.
    DataSource1DataChange();
}

void TForm13::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::guarded([this] { FormShow(); });
}

// Every showing starts in the primary order on the last row, whatever was chosen before.
void TForm13::FormShow()
{
    ComboBox1->setCurrentIndex(0);
    // Rows appended since the last showing (the posting form) and closed months count now.
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    // If the control data cannot be read, m_rid stays empty. The journal can still be browsed, but
    // oprava_povolena and acUpravitExecute then refuse every row.
    m_rid = rid ? std::optional<RidUcet>(rid.value()) : std::nullopt;
    // Selecting the index reads the journal once; the grid then only resets over the cursor.
    if (!std::exchange(m_cerstvyKurzor, false))
        m_kurzor->setIndex(poradiProhlizeni().front().index);
    // Reading m_cerstvyKurzor above also clears it, so a second showing does select the index
    // again and takes in new rows. The cursor must stand on the last row before the grid is
    // aligned to it below.
    m_kurzor->last();
    m_model->setCursor(m_kurzor.get());
    ukazRadekKurzoru();
    // The cursor holds every row of the journal: its count needs no second pass.
    lbPocetZaznamu->setText(textPoctuZaznamu(m_kurzor->recordCount()));
}

void TForm13::ukazRadekKurzoru()
{
    // Records count from 1 and grid rows from 0, so record 5 is row 4. An empty journal has no row
    // to select.
    if (!m_kurzor->isEmpty())
        DBGrid1->setCurrentRow(m_kurzor->recNo() - 1);
    // Called directly because selecting the row that is already current emits no signal, although
    // the record in it may have changed.
    DataSource1DataChange();
    DBGrid1->setFocus();
}

void TForm13::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Guards the list access below: a box without a current item reports -1.
    if (i < 0 || i >= int(poradiProhlizeni().size()))
        return;
    m_kurzor->setIndex(poradiProhlizeni()[std::size_t(i)].index);
    m_model->setCursor(m_kurzor.get());
    ukazRadekKurzoru();
}

void TForm13::DataSource1DataChange()
{
    // The comparison ends the round trip: when ukazRadekKurzoru has set the grid from the cursor,
    // both already agree and the cursor is not moved again. Without a current row, as after a
    // model reset, the result is negative and the cursor keeps its place.
    const int radek = DBGrid1->currentRow();
    if (radek >= 0 && radek != m_kurzor->recNo() - 1)
        m_kurzor->moveTo(radek + 1);
    // A hidden action stays disabled too: no key or double click reaches it.
    acUpravit->setEnabled(acUpravit->isVisible() && oprava_povolena());
}

bool TForm13::oprava_povolena() const
{
    if (!m_rid)
        return false;
    int mesic = 0;
    int rok = 0;
    // In an empty journal month and year stay 0, so the rule asks flag 0. The action may then be
    // enabled with no row to correct, which is why acUpravitExecute tests for emptiness itself.
    if (!m_kurzor->isEmpty()) {
        mesic = m_kurzor->value(QStringLiteral("Mesic_zuctovani")).toInt();
        rok = m_kurzor->value(QStringLiteral("Rok_zuctovani")).toInt();
    }
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    return ledger::oprava_povolena(mesic, rok, m_firma.rok, *m_rid);
}

void TForm13::DBGrid1DblClick()
{
    // A disabled action ignores trigger(), so a double click on a row of a closed month has no
    // effect.
    if (acUpravit->isVisible())
        acUpravit->trigger();
}

void TForm13::acUpravitExecute()
{
    if (m_kurzor->isEmpty() || !m_rid)
        return;
    // Made on first use and kept; as a child of this window it is freed with it. The search and
    // filter windows follow the same pattern.
    if (!m_editor)
        m_editor = new TForm14(this);
    const UcetniZaznam z = UcetniZaznam::zeZaznamu(m_kurzor->record());
    m_editor->uprav(m_ucet, z, kontextOpravy(m_ucet, m_firma, *m_rid));
    // The model has to read the rows again to show what was corrected, and the reload comes before
    // the grid is aligned to the cursor.
    m_model->reload();
    ukazRadekKurzoru();
}

void TForm13::Button2Click()
{
    if (!m_hledani)
        m_hledani = new TForm41(this);
    // The search gets the browse's own cursor and may move it, so the grid is brought to the
    // cursor's row afterwards.
    m_hledani->hledej(m_ucet, *m_kurzor, m_firma.rok, m_firma.hlavicka, DBGrid1);
    ukazRadekKurzoru();
}

void TForm13::Button3Click()
{
    if (!m_filtr)
        m_filtr = new TForm42(this);
    // The filter works with the same cursor, so the grid is aligned after it as well, however the
    // window was left.
    m_filtr->filtruj(m_ucet, *m_kurzor, m_firma, DBGrid1);
    ukazRadekKurzoru();
}

// The model has an empty column list and no cursor, so the grid stays blank. Both are children of
// the dialog and are freed with it.
TForm188::TForm188(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form188"));
    auto *grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    // The grid's query has no text and is never opened.
    grid->setSourceModel(new ui::TableModel(std::vector<ui::TableColumn>{}, this));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(grid);
    resize(800, 500);
}

void TForm188::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TForm188::FormShow()
{
    framework::vzhled(this);
    // Composed at each showing, so the constructor leaves the window without a title until then.
    setWindowTitle(QStringLiteral("Prohlížení účetních záznamů - ") + m_firma.hlavicka);
}

} // namespace ledger
