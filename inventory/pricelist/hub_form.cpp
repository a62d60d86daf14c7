/*
 * Shows the price list in a grid with a filter row above it and the current item's values beside
 * it, and opens other forms for that item through a registry of named openers. otevri() connects
 * the window to a company's stock database, and showing the window then loads the full list. Later
 * changes go through znovu(), which reruns the query, picks the row and refreshes the values. The
 * item is carried across a rebuild by its Pocitadlo, since row numbers change with filter and
 * sorting.
 */
#include "inventory/pricelist/hub_form.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "inventory/pricelist/filter_panel.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// The map is created on first use, so registerItemWindow can be called from static initialisers in
// any order.
QHash<QString, OtevriPolozku> &okna()
{
    static QHash<QString, OtevriPolozku> o;
    return o;
}

// The key is read from the model by this name, although sloupce() does not list it as a grid
// column. The query behind the model therefore has to return it.
const QString kKlic = QStringLiteral("Pocitadlo");

std::vector<ui::TableColumn> sloupce()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("sklad"), QStringLiteral("Sklad"), 45, {}, vpravo},
            {QStringLiteral("mat_sk"), QStringLiteral("Mat. skup."), 65, {}, vpravo},
            {QStringLiteral("Nomenklatura"), QStringLiteral("Nomenklatura"), 110},
            {QStringLiteral("Nazev"), QStringLiteral("Název"), 200},
            {QStringLiteral("mnozstvi"), QStringLiteral("Množství"), 80, QStringLiteral("#,##0.000"), vpravo},
            {QStringLiteral("MJ"), QStringLiteral("MJ"), 45},
            {QStringLiteral("cena_skladova"), QStringLiteral("Skladová cena"), 95, QStringLiteral("#,##0.00"), vpravo},
            {QStringLiteral("Kcs_celkem"), QStringLiteral("Cena celkem"), 95, QStringLiteral("#,##0.00"), vpravo}};
}

QLabel *hodnota(QWidget *rodic, const QString &jmeno)
{
    auto *l = new QLabel(rodic);
    l->setObjectName(jmeno);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPushButton *tlacitko(QWidget *rodic, const QString &jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    // Inside a dialog, push buttons are auto-default unless told otherwise, and Enter would then
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

void registerItemWindow(const QString &name, OtevriPolozku open)
{
    // Registering a name a second time replaces the earlier opener.
    okna().insert(name, std::move(open));
}

bool otevriPolozku(const QString &name, QWidget *parent, const framework::Firma &firma, qint64 pocitadlo,
                   std::optional<qint64> *vysledek)
{
    // An unknown name gives an empty function, which the test below catches. The opener is a copy,
    // so a registration made while the form is open cannot destroy it during the call.
    const OtevriPolozku okno = okna().value(name);
    if (!okno) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return false;
    }
    // The result is empty after a cancel, yet the function still returns true. True means that the
    // form was found and run, not that anything was saved.
    const std::optional<qint64> v = okno(parent, firma, pocitadlo);
    if (vysledek)
        *vysledek = v;
    return true;
}

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Zadávání měsíčních pohybů"));

    m_filtr = std::make_unique<PanelFiltru>(this, trideni_ceniku(), QStringLiteral("Třídění"), QStringLiteral("Button8"),
                                            QStringLiteral("Button5"));
    // These members point to the same widgets as the panel. The dialog owns them as their parent,
    // so neither this class nor PanelFiltru deletes them.
    edSklad = m_filtr->edSklad;
    edMS = m_filtr->edMS;
    edNomenklatura = m_filtr->edNomenklatura;
    edNazev = m_filtr->edNazev;
    cbZobrazit = m_filtr->cbZobrazit;
    cbTrideni = m_filtr->cbTrideni;
    Button8 = m_filtr->btFiltrovat;
    Button5 = m_filtr->btVse;
    QGridLayout *filtrPanel = m_filtr->layout;

    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    // The painter runs per cell but looks up the quantity of the cell's row, so the whole row
    // changes colour. Red is set after the shared painter has run, so it replaces a text colour
    // chosen there.
    DBGrid1->setCellPainter([](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        if (cerveny_radek(c.grid->value(c.row, QStringLiteral("mnozstvi")).toDouble()))
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });

    lbMJ = hodnota(this, QStringLiteral("lbMJ"));
    lbMnozstvi = hodnota(this, QStringLiteral("lbMnozstvi"));
    lbSkladovaCena = hodnota(this, QStringLiteral("lbSkladovaCena"));
    lbCelkovaCena = hodnota(this, QStringLiteral("lbCelkovaCena"));
    auto *skladove = new QGroupBox(QStringLiteral("Skladové hodnoty"), this);
    auto *gs = new QGridLayout(skladove);
    gs->addWidget(new QLabel(QStringLiteral("Množství/MJ"), skladove), 0, 0);
    gs->addWidget(lbMnozstvi, 0, 1);
    gs->addWidget(lbMJ, 0, 2);
    gs->addWidget(new QLabel(QStringLiteral("Skladová cena"), skladove), 1, 0);
    gs->addWidget(lbSkladovaCena, 1, 1, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Celková cena"), skladove), 2, 0);
    gs->addWidget(lbCelkovaCena, 2, 1, 1, 2);

    auto *posledni = new QGroupBox(QStringLiteral("Poslední pohyby"), this);
    auto *gp = new QGridLayout(posledni);
    const char *const hlavicky[] = {"Datum", "Doklad", "Pohyb"};
    // Column 0 is kept for the row captions, hence s + 1 in the grid and in the object names,
    // while the arrays count from 0.
    for (int s = 0; s < 3; ++s) {
        gp->addWidget(new QLabel(QString::fromUtf8(hlavicky[s]), posledni), 0, s + 1);
        lbPrijem[std::size_t(s)] = hodnota(posledni, QStringLiteral("lbPrijem%1").arg(s + 1));
        lbVydej[std::size_t(s)] = hodnota(posledni, QStringLiteral("lbVydej%1").arg(s + 1));
        gp->addWidget(lbPrijem[std::size_t(s)], 1, s + 1);
        gp->addWidget(lbVydej[std::size_t(s)], 2, s + 1);
    }
    gp->addWidget(new QLabel(QStringLiteral("Příjem"), posledni), 1, 0);
    gp->addWidget(new QLabel(QStringLiteral("Výdej"), posledni), 2, 0);

    auto *kalkulace = new QGroupBox(QStringLiteral("Kalkulace jednotkové prodejní ceny"), this);
    auto *gk = new QGridLayout(kalkulace);
    const char *const radky[] = {"Skladovápřirážka %",    "Skladová přirážka v Kč", "Prodejní cena bez DPH",
                                 "DPH v Kč",              "Prodejní cena vč. DPH",  "Procento DPH"};
    for (int s = 0; s < 3; ++s)
        gk->addWidget(new QLabel(QStringLiteral("%1.").arg(s + 1), kalkulace), 0, s + 1, Qt::AlignRight);
    // Grid row 0 holds the level numbers, so value row r sits in grid row r + 1. The array indexes
    // match Displej::kalkulace, and the object names count from 1: lbKalkulace11 is the markup
    // percent of level A and lbKalkulace63 the VAT percent of level C.
    for (int r = 0; r < 6; ++r) {
        gk->addWidget(new QLabel(QString::fromUtf8(radky[r]), kalkulace), r + 1, 0);
        for (int s = 0; s < 3; ++s) {
            lbKalkulace[std::size_t(r)][std::size_t(s)] = hodnota(kalkulace, QStringLiteral("lbKalkulace%1%2").arg(r + 1).arg(s + 1));
            gk->addWidget(lbKalkulace[std::size_t(r)][std::size_t(s)], r + 1, s + 1);
        }
    }

    Button2 = tlacitko(this, QStringLiteral("Button2"), QStringLiteral("Přidat"));
    btEdit = tlacitko(this, QStringLiteral("btEdit"), QStringLiteral("Upravit"));
    Button4 = tlacitko(this, QStringLiteral("Button4"), QStringLiteral("Smazat"));
    Button6 = tlacitko(this, QStringLiteral("Button6"), QStringLiteral("Pořízení"));
    Button7 = tlacitko(this, QStringLiteral("Button7"), QStringLiteral("Prohlížení"));
    Button9 = tlacitko(this, QStringLiteral("Button9"), QStringLiteral("Doklady"));
    Button10 = tlacitko(this, QStringLiteral("Button10"), QStringLiteral("Přesun"));
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    // As a shortcut of this action, Escape takes the same path as the button and clears the filter
    // boxes before the dialog closes. The dialog's built-in Escape handling would just reject.
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    auto *btZpet = tlacitko(this, QStringLiteral("btZpet"), QStringLiteral("Zpět"));

    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {Button2, btEdit, Button4, Button6, Button7, Button9, Button10})
        tlacitka->addWidget(b);
    // The panel creates these two itself and not through tlacitko(), so auto-default has to be
    // switched off here.
    for (QPushButton *b : {Button8, Button5})
        b->setAutoDefault(false);
    tlacitka->addStretch();
    tlacitka->addWidget(btZpet);
    auto *panel = new QVBoxLayout;
    panel->addWidget(skladove);
    panel->addWidget(posledni);
    panel->addWidget(kalkulace);
    panel->addStretch();
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addLayout(panel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtrPanel);
    layout->addLayout(stred, 1);
    layout->addLayout(tlacitka);
    resize(1100, 620);

    // Handlers are stored as member pointers so that one loop connects them, each wrapped in
    // framework::guarded.
    const std::pair<QPushButton *, void (TForm6::*)()> obsluhy[] = {
        {Button2, &TForm6::Button2Click}, {btEdit, &TForm6::btEditClick}, {Button4, &TForm6::Button4Click},
        {Button8, &TForm6::Button8Click}, {Button5, &TForm6::Button5Click}};
    for (const auto &[b, obsluha] : obsluhy)
        connect(b, &QPushButton::clicked, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    // The flag is passed on as obnovit: true rebuilds the list after the form returns, false
    // leaves the list as it was.
    const std::pair<QPushButton *, std::pair<const char *, bool>> formulare[] = {
        {Button6, {"TForm8", true}}, {Button7, {"TForm10", false}}, {Button9, {"TForm164", false}},
        {Button10, {"TForm34", true}}};
    for (const auto &[b, f] : formulare)
        connect(b, &QPushButton::clicked, this, [this, f] {
            framework::guarded([&] { otevriProPolozku(QString::fromLatin1(f.first), f.second); });
        });
    connect(btZpet, &QPushButton::clicked, acZpet, &QAction::trigger);
    connect(acZpet, &QAction::triggered, this, [this] {
        vyprazdniFiltr();
        reject();
    });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // FormShow and vEditoru can reset these lists without triggering an extra query.
    for (framework::TklComboBox *c : {cbZobrazit, cbTrideni})
        connect(c, &QComboBox::activated, this, [this] { framework::guarded([this] { znovu(aktualniKlic()); }); });
    // Going through the button applies its enabled state here too, so a double click without a
    // current item does nothing.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (btEdit->isEnabled())
            btEdit->click();
    });
    // The selection model belongs to the model already set on the grid. Giving the grid another
    // model would create a new selection model and leave this connection on the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { zobrazit_udaje_na_displeji(); });
    // A reset drops the current row without emitting currentRowChanged, so the values would
    // otherwise keep showing the previous item.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { zobrazit_udaje_na_displeji(); });
}

TForm6::~TForm6()
{
    // The model is a child of the dialog and is destroyed after the members, so it would outlive
    // m_db. It is emptied here while the database still exists.
    m_model->clear();
}

void TForm6::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // The model was filled from the previous database, so it is emptied before the assignment
    // below destroys that connection. No query runs here; the list is filled by FormShow.
    m_model->clear();
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    setWindowTitle(QStringLiteral("Zadávání měsíčních pohybů - ") + firma.hlavicka);
}

void TForm6::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This happens at each show event, so the list is reloaded and both combo boxes return to
    // their first entry whenever the window is shown again.
    framework::guarded([this] { FormShow(); });
}

void TForm6::FormShow()
{
    framework::vzhled(this);
    cbTrideni->setCurrentIndex(0);
    cbZobrazit->setCurrentIndex(0);
    // All items, whatever the boxes hold.
    if (m_db) {
        const DotazCeniku d = dotaz_ceniku({});
        m_model->setQuery(*m_db, d.sql, d.params);
        // Row -1 means no current row, which is what an empty list gets.
        DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    }
    // Called outside the condition as well, so that without a database the labels are blank and
    // the buttons that need an item are disabled.
    zobrazit_udaje_na_displeji();
    DBGrid1->setFocus();
}

FiltrCeniku TForm6::filtr() const
{
    return m_filtr->filtr();
}

void TForm6::Filtruj_cenik()
{
    if (!m_db)
        return;
    const DotazCeniku d = dotaz_ceniku(filtr());
    m_model->setQuery(*m_db, d.sql, d.params);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void TForm6::znovu(const std::optional<qint64> &naPolozku)
{
    Filtruj_cenik();
    // The lookup has to follow the new query because row numbers refer to the current result. An
    // item that the filter now excludes is not found, and the first row chosen by Filtruj_cenik
    // stays current.
    const int r = naPolozku ? m_model->rowOf(kKlic, *naPolozku) : -1;
    if (r >= 0)
        DBGrid1->setCurrentRow(r);
    zobrazit_udaje_na_displeji();
    DBGrid1->setFocus();
}

std::optional<qint64> TForm6::aktualniKlic() const
{
    const QVariant v = m_model->value(DBGrid1->currentRow(), kKlic);
    // Covers both an empty list and the absence of a current row, so callers can treat an empty
    // result as "no item".
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<PolozkaCeniku> TForm6::aktualni() const
{
    const db::Record r = m_model->recordAt(DBGrid1->currentRow());
    // A record without fields means there is no current row.
    if (r.count() == 0)
        return std::nullopt;
    return cenik().read(r);
}

void TForm6::zobrazit_udaje_na_displeji()
{
    const std::optional<PolozkaCeniku> p = aktualni();
    // Without an item, a default Displej blanks the labels; the "..." placeholders appear just for
    // an existing item.
    const Displej d = p ? udaje_na_displeji(*p) : Displej{};
    lbMJ->setText(d.mj);
    // The number texts are padded to a fixed width, so the padding is cut off before display.
    lbMnozstvi->setText(d.mnozstvi.trimmed());
    lbSkladovaCena->setText(d.skladova_cena.trimmed());
    lbCelkovaCena->setText(d.celkova_cena.trimmed());
    for (std::size_t s = 0; s < 3; ++s) {
        lbPrijem[s]->setText(d.prijem[s]);
        lbVydej[s]->setText(d.vydej[s]);
        for (std::size_t r = 0; r < 6; ++r)
            lbKalkulace[r][s]->setText(d.kalkulace[r][s]);
    }
    const StavTlacitek t = stav_tlacitek(p ? &*p : nullptr);
    btEdit->setEnabled(t.upravit);
    Button4->setEnabled(t.smazat);
    Button6->setEnabled(t.porizeni);
}

void TForm6::vyprazdniFiltr()
{
    m_filtr->vyprazdni();
}

void TForm6::Button8Click()
{
    znovu(std::nullopt);
}

void TForm6::Button5Click()
{
    vyprazdniFiltr();
    znovu(std::nullopt);
}

void TForm6::vEditoru(qint64 pocitadlo)
{
    // Taken before the editor opens, because it is the fallback when the editor is cancelled.
    // Cancelling a new item thus returns to the row that was current before.
    const std::optional<qint64> byl = aktualniKlic();
    std::optional<qint64> po;
    // With no editor registered, the filter and the list stay untouched.
    if (!otevriPolozku(QStringLiteral("TForm7"), this, m_firma, pocitadlo, &po))
        return;
    // The filter is cleared even after a cancel. A new or changed item might not match the old
    // filter, and znovu() could then not stand on it. The chosen sort order is kept.
    vyprazdniFiltr();
    // Decided: the rebuild already shows every item, as the box then reads.
    cbZobrazit->setCurrentIndex(int(Zobrazit::Vsechny));
    znovu(po ? po : byl);
}

void TForm6::Button2Click()
{
    // Key 0 asks the editor for a new item.
    vEditoru(0);
}

void TForm6::btEditClick()
{
    if (const std::optional<qint64> k = aktualniKlic())
        vEditoru(*k);
}

void TForm6::Button4Click()
{
    const std::optional<qint64> k = aktualniKlic();
    if (!m_db || !k)
        return;
    // The neighbour is chosen by key, not by position in the grid. If the current filter hides it,
    // znovu() ends on the first row instead.
    const std::optional<qint64> dalsi = po_smazani(*m_db, *k);
    if (!framework::dotaz(QStringLiteral("Smazat položku ceníku?"))) {
        // A refusal still rebuilds the list, so it shows the current state of the database with
        // the same item selected.
        znovu(k);
        return;
    }
    const io::Status s = smaz_polozku(*m_db, *k);
    if (!s)
        ui::error(s.error());
    // After a failed delete the item still exists, so the selection stays on it.
    znovu(s ? dalsi : k);
}

void TForm6::otevriProPolozku(const QString &formular, bool obnovit)
{
    // The key is remembered before the form opens, so the rebuild can return to the same item.
    // Without a current item the form receives 0.
    const std::optional<qint64> k = aktualniKlic();
    if (!otevriPolozku(formular, this, m_firma, k.value_or(0)))
        return;
    DBGrid1->setFocus();
    if (obnovit)
        znovu(k);
}

bool TForm6::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        if (btEdit->isEnabled())
            btEdit->click();
        // Enter on the grid is consumed even while editing is disabled, so it does not reach the
        // grid or the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace inventory
