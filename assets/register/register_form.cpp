/*
 * Shows the assets of table Him in a grid with a filter and sort bar above and three pages of
 * details beside it, and starts adding, correcting, deleting, splitting and searching. A change in
 * the filter leads to requery, which reloads the model, selects a row and calls dsHimDataChange;
 * that sets the buttons and has zobrazit_data_na_displeji fill the open page. Actions that change
 * the table remember a row counter in zalozka, requery and return to it with naRadek. nastavStav
 * has to run before the window is shown, since the state and the database come from there.
 */
#include "assets/register/register_form.h"

#include "assets/card/asset_card.h"
#include "assets/odpisy/asset_depreciation.h"
#include "assets/register/split_form.h"
#include "assets/search/search_form.h"
#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

namespace assets {

namespace {

std::vector<ui::TableColumn> sloupce()
{
    const std::pair<const char *, const char *> s[] = {
        {"Inv_cislo", "Inv. číslo"},
        {"Nazev", "n á z e v"},
        {"Ucetni_skupina", "úč.skup."},
        {"Odpisova_skupina", "odpis.sk."},
        {"Stredisko", "Stř."},
        {"Vykon", "výkon"},
        {"Skp", "s k p"},
        {"Mesic_zarazeni", "měs.zař."},
        {"Rok_zarazeni", "rok zař."},
        {"Mesic_vyrazeni", "měs.vyř."},
        {"Vstupni_cena_ucetni_11", "Vstupní cena k 1.1."},
        {"Opravky_ucetni_11", "úč.oprávky k 1.1."},
        {"Danova_skupina", "daňová skupina"},
    };
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s) {
        ui::TableColumn c{QString::fromLatin1(pole), QString::fromUtf8(titulek)};
        // Amount columns are recognised by the beginning of the field name, so a new column
        // starting with Vstupni or Opravky gets two decimals by itself.
        if (c.field.startsWith(QLatin1String("Vstupni")) || c.field.startsWith(QLatin1String("Opravky")))
            c.format = QStringLiteral("#,##0.00");
        out.push_back(c);
    }
    return out;
}

// The fixed width of 15 lets two amounts be joined into one string without running into each
// other, as the price and depreciation labels do.
QString castka(double x) { return framework::cislo_na_text(15, 2, x); }
QString bezMezer(double x) { return framework::cislo_na_text(0, 2, x).trimmed(); }
// Converting to an integer cuts off a fraction, which suits the codes, months and years shown with
// it.
QString cele(const Udaj &u) { return QString::number(qint64(hodnota(u))); }

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Aktualizace dlouhodobého majetku"));

    auto *filtr = new QHBoxLayout;
    auto *lbCislo = new QLabel(QStringLiteral("Inventární číslo"), this);
    scfInvCislo = new framework::TklEdit(this);
    scfInvCislo->setObjectName(QStringLiteral("scfInvCislo"));
    scfInvCislo->setMaxLength(20);
    lbCislo->setBuddy(scfInvCislo);
    auto *zobrazit = new QGroupBox(QStringLiteral("Zobrazit"), this);
    zobrazit->setObjectName(QStringLiteral("scZobrazit"));
    auto *zobrazitL = new QHBoxLayout(zobrazit);
    scZobrazit = new QButtonGroup(this);
    // The buttons get the ids 0 to 2 in the order of the texts, and requery casts the id straight
    // to Zobrazit. The order here must therefore match that enumeration.
    int i = 0;
    for (const QString &t : {QStringLiteral("všechny"), QStringLiteral("jen letos zařazené"),
                             QStringLiteral("jen letos vyřazené")}) {
        auto *r = new QRadioButton(t, zobrazit);
        r->setObjectName(QStringLiteral("scZobrazit%1").arg(i));
        scZobrazit->addButton(r, i++);
        zobrazitL->addWidget(r);
    }
    scZobrazit->button(0)->setChecked(true);
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    // The position of an item is cast to Trideni in requery, so items may not be reordered or
    // inserted on their own.
    scTridit->addItems({QStringLiteral("Inventárním číslem (IČ)"), QStringLiteral("Střediskem a IČ"),
                        QStringLiteral("Účetní skupinou a IČ"), QStringLiteral("Daňovou skupinou a IČ"),
                        QStringLiteral("SKP"), QStringLiteral("Názvem")});
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    BitBtn2 = framework::tlacitkoAkce(acVse, this, QStringLiteral("BitBtn2"));
    filtr->addWidget(lbCislo);
    filtr->addWidget(scfInvCislo);
    filtr->addWidget(zobrazit);
    filtr->addWidget(scTridit);
    filtr->addWidget(BitBtn2);
    filtr->addStretch();

    auto *tlacitka = new QHBoxLayout;
    Label81 = new QLabel(this);
    Label81->setObjectName(QStringLiteral("Label81"));
    auto tlacitko = [this](const QString &jmeno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(jmeno);
        // In a dialog push buttons are auto-default, and Enter in the filter box would otherwise
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    Button3 = tlacitko(QStringLiteral("Button3"), QStringLiteral("Přidat"));
    Button4 = tlacitko(QStringLiteral("Button4"), QStringLiteral("Opravit"));
    Button5 = tlacitko(QStringLiteral("Button5"), QStringLiteral("Smazat"));
    BitBtn1 = tlacitko(QStringLiteral("BitBtn1"), QStringLiteral("Rozdělit"));
    Button11 = tlacitko(QStringLiteral("Button11"), QStringLiteral("Hledat v ostatních letech"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    tlacitka->addWidget(Label81);
    tlacitka->addStretch();
    for (QPushButton *b : {Button3, Button4, Button5, BitBtn1, Button11})
        tlacitka->addWidget(b);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions() | ui::DataGrid::RowIndicator);
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        // An empty month converts to 0 and stays out of the range, so assets that were not retired
        // keep their colour. Red is tested first: an asset both entered and retired this year is
        // red, not green.
        const double vyrazen = m_model->value(cell.row, QStringLiteral("Mesic_vyrazeni")).toDouble();
        if (vyrazen >= 1 && vyrazen <= 12)
            cell.option.palette.setColor(QPalette::Text, Qt::red);
        else if (m_stav && m_model->value(cell.row, QStringLiteral("Rok_zarazeni")).toInt() == m_stav->firma.rok)
            cell.option.palette.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
    });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The switch in zobrazit_data_na_displeji goes by page index, 0 and 1 for the first two pages
    // and the rest for the card, so the order of these addTab calls is fixed.
    PageControl1->addTab(zakladniInformace(), QStringLiteral("Základní informace"));
    PageControl1->addTab(podrobnosti(), QStringLiteral("Podrobné účetní informace"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    PageControl1->addTab(ListBox2, QStringLiteral("Karta dlouhodobého majetku"));

    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 3);
    stred->addWidget(PageControl1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtr);
    layout->addLayout(tlacitka);
    layout->addLayout(stred, 1);
    resize(1200, 640);

    // Turns a member function into a slot that runs under framework::guarded. The outer lambda
    // takes no arguments, so the same wrapper fits signals that carry a text, an index or nothing.
    const auto chranene = [this](void (TForm2::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    // Fires on every keystroke and also when the text is changed by code, which is why
    // acVseExecute blocks it.
    connect(scfInvCislo, &QLineEdit::textChanged, this, chranene(&TForm2::requery));
    connect(scZobrazit, &QButtonGroup::idClicked, this, chranene(&TForm2::requery));
    connect(scTridit, &QComboBox::currentIndexChanged, this, chranene(&TForm2::requery));
    connect(acVse, &QAction::triggered, this, chranene(&TForm2::acVseExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, chranene(&TForm2::Button3Click));
    connect(Button4, &QPushButton::clicked, this, chranene(&TForm2::Button4Click));
    connect(Button5, &QPushButton::clicked, this, chranene(&TForm2::Button5Click));
    connect(BitBtn1, &QPushButton::clicked, this, chranene(&TForm2::BitBtn1Click));
    connect(Button11, &QPushButton::clicked, this, chranene(&TForm2::Button11Click));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // Goes through the button and not straight to the handler, so a double click does nothing
        // while correcting is disabled.
        if (Button4->isEnabled())
            Button4->click();
    });
    // Connected after the model was set above: a Qt view that gets a new model also gets a new
    // selection model, and a connection made earlier would stay with the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, chranene(&TForm2::dsHimDataChange));
    // A reset drops the current row without reporting it as a row change, so the page and the
    // buttons need this second trigger.
    connect(m_model, &QAbstractItemModel::modelReset, this, chranene(&TForm2::dsHimDataChange));
    connect(PageControl1, &QTabWidget::currentChanged, this, chranene(&TForm2::zobrazit_data_na_displeji));
}

TForm2::~TForm2() = default;

QWidget *TForm2::zakladniInformace()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(w);
    // Each label is entered in m_hodnoty under its object name. That map is how the other methods
    // reach the labels, so a name changed here has to be changed there too.
    auto popisek = [this, w](const QString &jmeno, const QString &text = {}) {
        auto *l = new QLabel(text, w);
        l->setObjectName(jmeno);
        m_hodnoty.insert(jmeno, l);
        return l;
    };
    auto radek = [&](const QString &nadpis, const QString &jmeno) {
        auto *l = new QLabel(nadpis, w);
        f->addRow(l, popisek(jmeno));
        return l;
    };
    // Headings whose text depends on the asset or the year go through popisek as well, because
    // they are filled later; fixed headings are plain labels made by radek.
    f->addRow(popisek(QStringLiteral("Label58")), popisek(QStringLiteral("Label59")));
    radek(QStringLiteral("Vstupní cena"), QStringLiteral("lbVstupniCena"));
    radek(QStringLiteral("Oprávky"), QStringLiteral("lbOpravky"));
    radek(QStringLiteral("Zůstatková cena"), QStringLiteral("lbZustatek"));
    radek(QStringLiteral("Zbyt. hodnota"), QStringLiteral("lbZbytek"));
    radek(QStringLiteral("Majetkový účet"), QStringLiteral("lbUcet"));
    radek(QStringLiteral("Roční procento účetních odpisů:"), QStringLiteral("lbProcento"));
    f->addRow(popisek(QStringLiteral("Label63")), popisek(QStringLiteral("lbRocniOdpis")));
    radek(QStringLiteral("Kód zúčt.odpisů"), QStringLiteral("lbUcetniSkupina"));
    radek(QStringLiteral("Účetní odpis. skupina"), QStringLiteral("lbOdpisovaSkupina"));
    radek(QStringLiteral("Středisko"), QStringLiteral("lbStredisko"));
    radek(QStringLiteral("Výkon"), QStringLiteral("lbVykon"));
    radek(QStringLiteral("Místnost"), QStringLiteral("lbMistnost"));
    radek(QStringLiteral("Číslo stroje"), QStringLiteral("lbStroj"));
    f->addRow(popisek(QStringLiteral("lbNadpisDanCena")), popisek(QStringLiteral("lbDanCena")));
    radek(QStringLiteral("Povýšení během roku"), QStringLiteral("lbPovyseni"));
    f->addRow(popisek(QStringLiteral("lbNadpisDanOpravky")), popisek(QStringLiteral("lbDanOpravky")));
    radek(QStringLiteral("Daňová odpisová skupina"), QStringLiteral("lbDanovaSkupina"));
    // This heading and the one for the year are named so that the pair can be hidden: only one of
    // the two rows is shown for an asset.
    f->addRow(popisek(QStringLiteral("lbNadpisProcento"), QStringLiteral("Procento  odpisu")),
              popisek(QStringLiteral("lbDanoveProcento")));
    f->addRow(popisek(QStringLiteral("lbNadpisRok"), QStringLiteral("Rok")), popisek(QStringLiteral("lbKteryRok")));
    radek(QStringLiteral("Roční daňový odpis v Kč"), QStringLiteral("lbDanovyOdpis"));
    f->addRow(popisek(QStringLiteral("Label90")));
    f->addRow(popisek(QStringLiteral("Label82")));
    return w;
}

QWidget *TForm2::podrobnosti()
{
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    // The heading is padded to fixed column widths of 32, 14, 15 and 19 characters. It can stand
    // above the columns of the list only if both use the same fixed-pitch font, set below.
    auto *hlavicka = new QLabel(QStringLiteral("%1%2%3%4")
                                    .arg(QStringLiteral("vstupní cena"), 32)
                                    .arg(QStringLiteral("odpis Kč"), 14)
                                    .arg(QStringLiteral("oprávky Kč"), 15)
                                    .arg(QStringLiteral("zůstatková hodnota"), 19),
                                w);
    ListBox1 = new QListWidget(w);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont pevne(QStringLiteral("Monospace"));
    pevne.setStyleHint(QFont::TypeWriter);
    for (QWidget *x : {static_cast<QWidget *>(hlavicka), static_cast<QWidget *>(ListBox1)})
        x->setFont(pevne);
    auto *suma = new QHBoxLayout;
    suma->addWidget(new QLabel(QStringLiteral("Roční suma účetních odpisů"), w));
    auto *Label55 = new QLabel(w);
    Label55->setObjectName(QStringLiteral("Label55"));
    m_hodnoty.insert(QStringLiteral("Label55"), Label55);
    suma->addWidget(Label55);
    l->addWidget(hlavicka);
    l->addWidget(ListBox1, 1);
    l->addLayout(suma);
    return w;
}

void TForm2::nastavStav(StavMajetku &stav)
{
    // Only the address is kept, so the state must outlive the use of this window.
    m_stav = &stav;
    // Replaces the database on every call, as the directory may be that of another firm. The grid
    // is not reloaded here; that happens in FormShow.
    m_db = std::make_unique<db::Database>(stav.dir_inv_maj);
}

TForm3 *TForm2::karta()
{
    // Made at the first request and then reused; as a child of this window it is deleted along
    // with it. rozdeleni works the same way.
    if (!m_karta)
        m_karta = new TForm3(this);
    return m_karta;
}

TForm35 *TForm2::rozdeleni()
{
    if (!m_rozdeleni)
        m_rozdeleni = new TForm35(this);
    return m_rozdeleni;
}

void TForm2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Reloading then would throw the user back to the first row.
    if (!e->spontaneous())
        framework::guarded([this] { FormShow(); });
}

void TForm2::FormShow()
{
    framework::vzhled(this);
    if (!m_stav)
        return;
    setWindowTitle(QStringLiteral("Aktualizace dlouhodobého majetku - ") + m_stav->firma.hlavicka);
    // These two labels depend on the year alone, so they are set once per showing, and the
    // clearing in zobrazit_data_na_displeji leaves them out.
    m_hodnoty.value(QStringLiteral("Label59"))->setText(QStringLiteral("k 31.12.%1").arg(m_stav->firma.rok));
    m_hodnoty.value(QStringLiteral("Label63"))->setText(QStringLiteral("Odpisy za rok %1").arg(m_stav->firma.rok));
    requery();
    DBGrid1->setFocus();
}

void TForm2::requery()
{
    if (!m_db)
        return;
    // Qt reports -1 when no button is checked or no item is current; max turns that into the first
    // choice, so that the casts get a valid value.
    const DotazRegistru d = sestav_dotaz(scfInvCislo->text(), Zobrazit(std::max(0, scZobrazit->checkedId())),
                                         Trideni(std::max(0, scTridit->currentIndex())), m_stav->firma.rok);
    m_model->setQuery(*m_db, d.sql, d.params);
    // The reload does not keep the position: it goes to the first row, or to none if the list is
    // empty. Callers who want another row call naRadek afterwards.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    // The button that cancels the filter is offered only while a filter is in force.
    BitBtn2->setVisible(d.filtrovano);
    // Called directly, since moving to the row that is already current gives no signal and the
    // page could keep old values.
    dsHimDataChange();
}

void TForm2::naRadek(qint64 pocitadlo)
{
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    // The row may be missing, for instance when a newly added asset does not match the filter. The
    // first row is taken then, and -1 if there is none.
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    dsHimDataChange();
}

void TForm2::acVseExecute()
{
    // Without the blockers, clearing the box and resetting the combo would each reload the grid
    // before the requery below. The radio button needs none: idClicked comes from clicks, not from
    // setChecked.
    const QSignalBlocker a(scfInvCislo), b(scTridit);
    scfInvCislo->clear();
    scZobrazit->button(0)->setChecked(true);
    scTridit->setCurrentIndex(0);
    requery();
    DBGrid1->setFocus();
}

std::optional<Majetek> TForm2::aktualni() const
{
    const int r = DBGrid1->currentRow();
    // The current row may be -1 or lie outside the model, and either case means that there is no
    // asset. The handlers rely on this empty result.
    if (r < 0 || r >= m_model->rowCount())
        return std::nullopt;
    return majetekZeZaznamu(m_model->recordAt(r));
}

void TForm2::dsHimDataChange()
{
    if (!m_db)
        return;
    // Counts the whole table, not the filtered rows. A filter that matches nothing still shows the
    // full number, and it is the missing current asset that disables the buttons.
    const qint64 pocet = m_db->rowCount(QStringLiteral("Him"));
    Label81->setText(QStringLiteral("Počet vět v souboru: %1").arg(pocet));
    // Split and search work on the current asset too.
    for (QPushButton *b : {Button4, Button5, BitBtn1, Button11})
        b->setEnabled(pocet > 0 && aktualni());
    zobrazit_data_na_displeji();
}

void TForm2::zobrazit_data_na_displeji()
{
    if (!m_stav)
        return;
    const std::optional<Majetek> a = aktualni();
    // With no current row an empty record stands in, so the calculations below need no special
    // case; what they put into the labels is cleared again before the method returns.
    const Majetek m = a.value_or(Majetek());
    const int rok = m_stav->firma.rok;
    // The name must exist in m_hodnoty: an unknown one yields a null pointer, which is used at
    // once.
    auto nastav = [this](const char *jmeno, const QString &text) { m_hodnoty.value(QLatin1String(jmeno))->setText(text); };
    const QString hint = odpisy::zkontroluj_procento_danoveho_odpisu(m, rok, true, odpisy::Napoveda::Registr);
    nastav("Label90", hint);
    m_hodnoty.value(QStringLiteral("Label90"))->setVisible(a && !hint.isEmpty());
    QLabel *zvyseni = m_hodnoty.value(QStringLiteral("Label82"));
    if (hodnota(m.Rok_zvyseni_vstupni_ceny) != 0) {
        zvyseni->setText(QStringLiteral("Vstupní cena byla zvýšena v roce %1 .").arg(cele(m.Rok_zvyseni_vstupni_ceny)));
        zvyseni->setStyleSheet(QStringLiteral("color: red"));
    } else {
        zvyseni->setText(QStringLiteral("Vstupni cena nebyla v min. letech zvýšena."));
        zvyseni->setStyleSheet(QStringLiteral("color: blue"));
    }
    const std::array<double, 13> c = spocitej_opravky(m, rok);
    const double suma = rocni_suma_odpisu(m);
    // Has to stand after the common labels are set and before the switch, so that nothing is
    // written once the labels are emptied.
    if (!a) {
        // No asset stands in the grid: its values are not zeros, they are not there.
        for (QLabel *l : std::as_const(m_hodnoty))
            if (l->objectName() != QLatin1String("Label59") && l->objectName() != QLatin1String("Label63")
                && !l->objectName().startsWith(QLatin1String("lbNadpis")))
                l->clear();
        ListBox1->clear();
        ListBox2->clear();
        return;
    }
    // Fills only the page in front. The other pages may hold the values of an earlier asset until
    // they are opened, when currentChanged calls this method again.
    switch (PageControl1->currentIndex()) {
    case 0: {
        // An asset from earlier years is shown as of 1 January, one entered this year as of the
        // first day of its entry month. Entry in March 2024 gives 1.3.2024, entry in 2020 gives
        // 1.1.2024.
        const bool drive = hodnota(m.Rok_zarazeni) < rok;
        const QString k = drive ? QStringLiteral("1.1.%1").arg(rok)
                                : QStringLiteral("1.%1.%2").arg(cele(m.Mesic_zarazeni)).arg(rok);
        nastav("Label58", QStringLiteral("k ") + k);
        nastav("lbNadpisDanCena", QStringLiteral("Vstupní cena k ") + k + QLatin1Char(':'));
        nastav("lbNadpisDanOpravky", (drive ? QStringLiteral("Opravky k ") : QStringLiteral("Oprávky k ")) + k + QLatin1Char(':'));
        const double vst = hodnota(m.Vstupni_cena_ucetni_11), opr = hodnota(m.Opravky_ucetni_11);
        const double vst12 = hodnota(m.vst[12]);
        // The opening value comes first, then the one at the end of December, both in the same
        // string. The next two lines follow that order, and the remaining value is the price less
        // the accumulated depreciation at either date.
        nastav("lbVstupniCena", castka(vst) + castka(vst12));
        nastav("lbOpravky", castka(opr) + castka(c[12]));
        nastav("lbZustatek", castka(vst - opr) + castka(vst12 - c[12]));
        // There is only one such value for the year, so it is repeated to keep the two-amount
        // layout.
        nastav("lbZbytek", castka(hodnota(m.zbytkova_hodnota)) + castka(hodnota(m.zbytkova_hodnota)));
        nastav("lbUcet", cele(m.maj_ucet_su) + QLatin1Char('/') + cele(m.maj_ucet_au));
        nastav("lbProcento", framework::desetinny_text(hodnota(m.Ucetni_procento)));
        nastav("lbRocniOdpis", castka(suma));
        nastav("lbUcetniSkupina", cele(m.Ucetni_skupina));
        nastav("lbOdpisovaSkupina", cele(m.Odpisova_skupina));
        nastav("lbStredisko", cele(m.Stredisko));
        nastav("lbVykon", cele(m.Vykon));
        nastav("lbMistnost", cele(m.Mistnost));
        nastav("lbStroj", cele(m.Stroj));
        nastav("lbDanCena", castka(hodnota(m.Vstupni_cena_danova_11)));
        nastav("lbPovyseni", castka(hodnota(m.Povyseni)));
        nastav("lbDanOpravky", castka(hodnota(m.Opravky_danove_11)));
        nastav("lbDanovaSkupina", cele(m.Danova_skupina));
        // A percentage of exactly 0 means that the row with the year applies and the percentage
        // row is hidden; with 22.25, for example, it is the other way round.
        const bool zrychleny = hodnota(m.Danove_procento) == 0;
        nastav("lbKteryRok", cele(m.Ktery_rok));
        nastav("lbDanoveProcento", framework::desetinny_text(hodnota(m.Danove_procento)));
        for (const char *jmeno : {"lbNadpisRok", "lbKteryRok"})
            m_hodnoty.value(QLatin1String(jmeno))->setVisible(zrychleny);
        for (const char *jmeno : {"lbNadpisProcento", "lbDanoveProcento"})
            m_hodnoty.value(QLatin1String(jmeno))->setVisible(!zrychleny);
        nastav("lbDanovyOdpis", bezMezer(hodnota(m.Rocni_danovy_odpis)));
        break;
    }
    case 1:
        ListBox1->clear();
        if (a)
            ListBox1->addItems(radky_podrobnosti(m, rok));
        nastav("Label55", castka(suma));
        break;
    default:
        ListBox2->clear();
        if (a)
            for (int k = 1; k <= 12; ++k)
                ListBox2->addItem(m.radek[size_t(k)]);
        break;
    }
}

void TForm2::Button3Click()
{
    if (!m_stav)
        return;
    if (karta()->otevri(u'N', Majetek(), *m_stav)) {
        // Read from the card after it closes: the empty record passed in has no counter yet.
        // Requery comes before naRadek because it would otherwise move the grid back to the first
        // row.
        zalozka = karta()->majetek().Pocitadlo;
        requery();
        naRadek(zalozka);
    }
    DBGrid1->setFocus();
}

void TForm2::Button4Click()
{
    const std::optional<Majetek> a = aktualni();
    if (!m_stav || !a)
        return;
    // Kept before the card opens. The counter survives a change of any field, while the position
    // in the grid may shift if the sorting field was edited.
    zalozka = a->Pocitadlo;
    if (karta()->otevri(u'O', *a, *m_stav)) {
        requery();
        naRadek(zalozka);
    }
    DBGrid1->setFocus();
}

void TForm2::Button5Click()
{
    const int r = DBGrid1->currentRow();
    const std::optional<Majetek> a = aktualni();
    // The question stands last in the condition, so the user is not asked when there is nothing to
    // delete.
    if (!m_db || !a || !framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    // The row after it in the grid's order, else the one before, is where the grid goes back to.
    const int dalsi = r + 1 < m_model->rowCount() ? r + 1 : r - 1;
    // The counter has to be read now: after the requery the row numbers refer to a different list.
    zalozka = dalsi >= 0 ? m_model->value(dalsi, QStringLiteral("Pocitadlo")).toLongLong() : 0;
    db::Query q = m_db->query(QStringLiteral("DELETE FROM Him WHERE Pocitadlo = ?1"));
    q.bindInteger(1, a->Pocitadlo);
    q.exec();
    requery();
    naRadek(zalozka);
}

void TForm2::BitBtn1Click()
{
    const std::optional<Majetek> a = aktualni();
    if (!m_db || !a)
        return;
    zalozka = a->Pocitadlo;
    // A false result means that nothing was split, so the grid stays as it is and the message is
    // not shown.
    if (!rozdeleni()->otevri(*a, *m_db))
        return;
    requery();
    // The first part keeps the row of the undivided asset, so the remembered counter leads to it.
    naRadek(zalozka);
    ui::information(QStringLiteral("Položka byla rozdělena dle Vašeho zadání.\n\n"
                                   "U rozdělených položek zkontrolujte vstupní cenu a oprávky,\n"
                                   "zda rozdělením nedošlo k logické nesrovnalosti."));
}

void TForm2::Button11Click()
{
    const std::optional<Majetek> a = aktualni();
    if (!m_stav || !a)
        return;
    // Off during the search, so that a second click cannot start another one before this one is
    // finished.
    Button11->setEnabled(false);
    if (!m_hledani)
        m_hledani = new TForm32(this);
    // Guarded once more inside the handler so that a failure is dealt with here and the button is
    // enabled again; leaving through the outer guard would skip that line.
    framework::guarded([&] { m_hledani->hledej(*m_stav, a->Inv_cislo, a->Nazev); });
    Button11->setEnabled(true);
}

void registerRegisterWindows()
{
    registrujOknoMajetku(QStringLiteral("acDmAktualizace"), [](QWidget *parent, StavMajetku &stav) {
        // Made on first use and kept: its filter, order and tab stay between showings.
        static QPointer<TForm2> okno;
        // The pointer clears itself when the parent deletes the window, and the next call then
        // makes a new one. While the window exists, the parent of later calls is not used.
        if (!okno)
            okno = new TForm2(parent);
        // Before execDialog on every opening, because showing the window loads the grid from the
        // state set here.
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
}

} // namespace assets
