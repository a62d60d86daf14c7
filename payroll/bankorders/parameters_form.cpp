/*
 * Edits the bank connections that payroll payments go to, on three pages: four levy rows, the
 * health insurers and funds, and the fixed deductions. The levy rows are typed into a grid, held
 * in a control record and written to the bank control file when the window closes. The other two
 * pages are read-only lists of database tables; editing a row opens a small dialog that updates
 * the table at once, and the list is then read again. A shared dialog base does the loading,
 * checking and saving for both tables.
 */
#include "payroll/bankorders/parameters_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/bankorders/order_print.h"
#include "payroll/fixed/fixed_items.h"
#include "platform/report/report.h"
#include "payroll/services/lookups.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Further keys beyond a column's width are refused with the bell.
class DelkaBunky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Gives each grid cell an editor limited by the length of its own column. The limit is
    // captured by value, since the filter runs after this method has returned.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        const int n = MrizkaOdvodu::maxDelka(index.column());
        framework::filtrujKlavesy(e, [n](QChar &key, const QString &text) { framework::filtr_delka(key, text, n); });
        return e;
    }
};

// The fixed-item dialog's archive lives until the program ends.
QStringList &archivSpojeni()
{
    // Handed by reference to each TForm40, so a connection kept in one dialog can be filled in
    // from the next.
    static QStringList archiv;
    return archiv;
}

// A null field comes out as an empty string, so callers need no test of their own.
QString text(const db::Record &r, const char *pole)
{
    return r.value(QString::fromLatin1(pole)).toString().trimmed();
}

// Keeps null apart from a stored zero: the first gives an empty text, the second a 0.
QString cislo(const db::Record &r, const char *pole)
{
    const QVariant v = r.value(QString::fromLatin1(pole));
    return v.isNull() ? QString() : v.toString();
}

// Bank codes and constant symbols keep their four digits (0710, 0558); stored as numbers, none
// stored as 0 (or, in old data, -1).
ui::TableColumn ctyrmistny(const QString &pole, const QString &titul)
{
    // The cell's text is computed from the record: 300 shows as 0300, while null, zero and
    // negative numbers leave the cell empty. The field name is captured by value because the
    // lambda is called after this function has ended.
    return {pole, titul, 90, {}, Qt::AlignRight | Qt::AlignVCenter, true, [pole](const db::Record &r) {
                const QVariant v = r.value(pole);
                return QVariant(v.isNull() || v.toLongLong() <= 0 ? QString()
                                                                  : QStringLiteral("%1").arg(v.toLongLong(), 4, 10, QLatin1Char('0')));
            }};
}

// The same padding for the edit boxes. Null and negative numbers give an empty text and 710 gives
// 0710; a zero is passed on as a single 0, where the grid column shows nothing.
QString ctyriCislice(const db::Record &r, const char *pole)
{
    const QString t = cislo(r, pole);
    if (t.toLongLong() < 0)
        return {};
    // The empty text has to be sorted out before padding, since rightJustified() would turn it
    // into 0000.
    return t.isEmpty() || t.toLongLong() == 0 ? t : t.rightJustified(4, QLatin1Char('0'));
}

} // namespace

// A fixed grid of four payment kinds by five connection fields. The order of the rows is the
// numbering 1 to 4 that radek() and setRadek() use.
MrizkaOdvodu::MrizkaOdvodu(QWidget *parent) : QTableWidget(4, 5, parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setVerticalHeaderLabels({QStringLiteral("   sociální pojištění"), QStringLiteral("   daň zálohová"),
                             QStringLiteral("   daň srážková"), QStringLiteral("   příspěvek odbory")});
    setHorizontalHeaderLabels({QStringLiteral("          bankovní účet"), QStringLiteral("kód banky"),
                               QStringLiteral("       variabilní symbol"), QStringLiteral("   konst."),
                               QStringLiteral("   specifický symbol")});
    setItemDelegate(new DelkaBunky(this));
    // Each cell gets an item right away: item() returns null for a cell without one, and the
    // methods below use the result unchecked.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            setItem(r, c, new QTableWidgetItem);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Editing starts as soon as a cell becomes current, with no double click needed.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
}

// Greatest number of characters by column, in the order of the horizontal header: 16 for the
// account, 4 for the bank code. A column outside 0 to 4 gives 0.
int MrizkaOdvodu::maxDelka(int sloupec)
{
    static constexpr int delky[5] = {16, 4, 10, 4, 10};
    return sloupec >= 0 && sloupec < 5 ? delky[sloupec] : 0;
}

// Rows are counted from 1 here and from 0 in the table, so r has to be 1 to 4. The cells are
// returned as typed, without trimming.
RadekOdvodu MrizkaOdvodu::radek(int r) const
{
    const auto t = [&](int c) { return item(r - 1, c)->text(); };
    return {t(0), t(1), t(2), t(3), t(4)};
}

// Writes the columns in the order in which radek() reads them; a change in one needs the same
// change in the other.
void MrizkaOdvodu::setRadek(int r, const RadekOdvodu &h)
{
    const QString hodnoty[5] = {h.ucet, h.kodBanky, h.variabilni, h.konstantni, h.specificky};
    for (int c = 0; c < 5; ++c)
        item(r - 1, c)->setText(hodnoty[c]);
}

// The account decides whether a row holds a connection, so without it the other four cells are
// emptied. Spaces alone count as no account. Called before the rows are printed or saved.
void MrizkaOdvodu::vycistiPrazdneRadky()
{
    for (int r = 0; r < 4; ++r)
        if (item(r, 0)->text().trimmed().isEmpty())
            for (int c = 1; c < 5; ++c)
                item(r, c)->setText(QString());
}

// Enter walks through the cells: right along the row, then to the start of the next one. From the
// last cell, row 3 and column 4, it returns to row 0 and column 0.
void MrizkaOdvodu::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        int r = currentRow(), c = currentColumn() + 1;
        if (c > 4) {
            c = 0;
            r = (r + 1) % 4;
        }
        setCurrentCell(r, c);
        return;
    }
    QTableWidget::keyPressEvent(e);
}

// Tidies half-filled rows once the focus really goes elsewhere. Without the condition, opening an
// editor in a row whose account is still empty would wipe its other cells.
void MrizkaOdvodu::focusOutEvent(QFocusEvent *e)
{
    // An open cell editor takes the focus without the grid being left.
    if (!isPersistentEditorOpen(currentItem()) && !isAncestorOf(QApplication::focusWidget()))
        vycistiPrazdneRadky();
    QTableWidget::focusOutEvent(e);
}

// Tidies before the base class handles the click and moves the current cell.
void MrizkaOdvodu::mousePressEvent(QMouseEvent *e)
{
    vycistiPrazdneRadky();
    QTableWidget::mousePressEvent(e);
}

// Builds the three pages but loads no data; otevri() has to follow. The database is a member
// because the lists are read again after each edit.
TForm38::TForm38(const StavMezd &stav, QWidget *parent)
    : QDialog(parent), souborKlicu(souborKlicuBanky()), m_stav(stav), m_mzdy(stav.dir_mzdy())
{
    setObjectName(QStringLiteral("TForm38"));
    setWindowTitle(QStringLiteral("Bankovní příkazy"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto *odvody = new QWidget;
    auto *lo = new QVBoxLayout(odvody);
    lo->addWidget(new QLabel(QStringLiteral("Bankovní spojení pro odvod sociálního pojištění, daně a odborových příspěvků")));
    StringGrid1 = new MrizkaOdvodu(odvody);
    lo->addWidget(StringGrid1);
    auto *acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    lo->addLayout(framework::radekTlacitek(odvody, {acNahled}));
    PageControl1->addTab(odvody, QStringLiteral("Soc. poj. - Daně - Odborový příspěvek"));

    auto *pojistovny = new QWidget;
    auto *lp = new QVBoxLayout(pojistovny);
    lp->addWidget(new QLabel(QStringLiteral("Bankovní spojení pro odvod zdravotního pojištění jednotlivým ústavům")));
    m_pojistovny = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 50},
                                       {QStringLiteral("Nazev"), QStringLiteral("Název"), 220},
                                       {QStringLiteral("Ucet"), QStringLiteral("Účet"), 150},
                                       ctyrmistny(QStringLiteral("Kod_banky"), QStringLiteral("Kód banky")),
                                       {QStringLiteral("Variabilni"), QStringLiteral("Variabilní"), 90},
                                       ctyrmistny(QStringLiteral("Konstantni"), QStringLiteral("Konstantní")),
                                       {QStringLiteral("Specificky"), QStringLiteral("Specifický"), 90}},
                                      this);
    gridPojistovny = new ui::DataGrid(pojistovny);
    gridPojistovny->setObjectName(QStringLiteral("gridPojistovny"));
    // Editing in the list itself is off, so changes pass through the dialog and its check.
    gridPojistovny->setOptions(ui::DataGrid::readOnlyOptions());
    gridPojistovny->setSourceModel(m_pojistovny);
    lp->addWidget(gridPojistovny);
    auto *acUpravitPoj = framework::pridejAkci(this, QStringLiteral("acUpravitPojistovnu"), QStringLiteral("Upravit"));
    connect(acUpravitPoj, &QAction::triggered, this,
            [this] { framework::guarded([this] { acUpravitPojistovnuExecute(); }); });
    auto *acNahled2 = framework::pridejAkci(this, QStringLiteral("acNahledPojistovny"), QStringLiteral("Náhled"));
    connect(acNahled2, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    lp->addLayout(framework::radekTlacitek(pojistovny, {acUpravitPoj, acNahled2}));
    PageControl1->addTab(pojistovny, QStringLiteral("Zdr. pojišťovny a penzijní fondy"));

    auto *fixni = new QWidget;
    auto *lf = new QVBoxLayout(fixni);
    lf->addWidget(new QLabel(QStringLiteral("Bankovní spojení pro odvod ostatních srážek")));
    // A copy, so that the lambda below can look up column names without depending on the parameter
    // stav.
    const SeznamyMezd seznamy = stav.seznamy;
    m_fixni = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60},
                                  {QStringLiteral("Cislo_pracovnika"), QStringLiteral("Pracovník"), 70},
                                  {QStringLiteral("sl_slovy"), QStringLiteral("Název sloupce"), 160, {}, {}, true,
                                   [seznamy](const db::Record &r) {
                                       return QVariant(seznamy.sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt()));
                                   }},
                                  {QStringLiteral("Kcs"), QStringLiteral("Kč"), 70},
                                  {QStringLiteral("Ucet"), QStringLiteral("Účet"), 150},
                                  ctyrmistny(QStringLiteral("Kod_banky"), QStringLiteral("Kód banky")),
                                  {QStringLiteral("Variabilni"), QStringLiteral("Variabilní"), 90},
                                  ctyrmistny(QStringLiteral("Konstantni"), QStringLiteral("Konstantní")),
                                  {QStringLiteral("Specificky"), QStringLiteral("Specifický"), 90}},
                                 this);
    gridFixni = new ui::DataGrid(fixni);
    gridFixni->setObjectName(QStringLiteral("gridFixni"));
    gridFixni->setOptions(ui::DataGrid::readOnlyOptions());
    gridFixni->setSourceModel(m_fixni);
    auto *skupinaTrideni = new QGroupBox(QStringLiteral("Třídění"), fixni);
    auto *lt = new QHBoxLayout(skupinaTrideni);
    rbSloupecPracovnik = new QRadioButton(QStringLiteral("Sloupec - Pracovník"), skupinaTrideni);
    rbSloupecPracovnik->setObjectName(QStringLiteral("rbSloupecPracovnik"));
    rbPracovnikSloupec = new QRadioButton(QStringLiteral("Pracovník - Sloupec"), skupinaTrideni);
    rbPracovnikSloupec->setObjectName(QStringLiteral("rbPracovnikSloupec"));
    // Set before the connection below, so no query runs while the window is still being built.
    rbSloupecPracovnik->setChecked(true);
    lt->addWidget(rbSloupecPracovnik);
    lt->addWidget(rbPracovnikSloupec);
    // One button is enough: the two exclude each other, so it reports true for sorting by column
    // and false for sorting by worker.
    connect(rbSloupecPracovnik, &QRadioButton::toggled, this, [this](bool on) { this->trideni(on); });
    lf->addWidget(skupinaTrideni);
    lf->addWidget(gridFixni);
    auto *acUpravitFix = framework::pridejAkci(this, QStringLiteral("acUpravitFixni"), QStringLiteral("Upravit"));
    connect(acUpravitFix, &QAction::triggered, this,
            [this] { framework::guarded([this] { acUpravitFixniExecute(); }); });
    lf->addLayout(framework::radekTlacitek(fixni, {acUpravitFix}));
    PageControl1->addTab(fixni, QStringLiteral("Ostatní srážky"));

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    resize(860, 420);
}

// Fills the levy grid from a record already read and the other two pages from the database. The
// whole record is kept, because uloz() writes all of it and not just the four rows.
void TForm38::otevri(const VetaRidiciBanka &veta)
{
    m_veta = veta;
    for (int r = 1; r <= 4; ++r)
        StringGrid1->setRadek(r, veta.odvod(r));
    nactiPojistovny();
    trideni(rbSloupecPracovnik->isChecked());
    // Always the levies' page first, whoever opens the window.
    PageControl1->setCurrentIndex(0);
}

// Also called after an edit, to show the saved values. Pocitadlo keeps the order definite when
// insurer numbers repeat.
void TForm38::nactiPojistovny()
{
    m_pojistovny->setQuery(m_mzdy, QStringLiteral("SELECT * FROM Zdr_poj ORDER BY Cislo, Pocitadlo"));
}

// Reads the list again in the order the radio buttons show.
void TForm38::nactiFixni()
{
    trideni(rbSloupecPracovnik->isChecked());
}

// Reads the fixed items in the wanted order and brings the leading sort column to the front of the
// grid.
void TForm38::trideni(bool podleSloupce)
{
    m_fixni->setQuery(m_mzdy, podleSloupce
                                  ? QStringLiteral("SELECT * FROM Fixni ORDER BY Sloupec, Cislo_pracovnika, Pocitadlo")
                                  : QStringLiteral("SELECT * FROM Fixni ORDER BY Cislo_pracovnika, Sloupec, Pocitadlo"));
    // The sorting field stands first.
    auto *h = gridFixni->horizontalHeader();
    // The first two columns may already be swapped on the screen, so their places are asked for.
    // From places 0 and 1, sorting by worker swaps them to 1 and 0; another call with the same
    // order finds them right and leaves them.
    const int sloupec = h->visualIndex(0), pracovnik = h->visualIndex(1);
    if ((podleSloupce && sloupec > pracovnik) || (!podleSloupce && pracovnik > sloupec))
        h->swapSections(sloupec, pracovnik);
}

// Serves the preview buttons of both the levy page and the insurer page. The levy rows come from
// the grid, so entries not yet saved are printed too, while the insurers are read from the
// database.
void TForm38::acNahledExecute()
{
    StringGrid1->vycistiPrazdneRadky();
    std::array<RadekOdvodu, 4> odvody;
    for (int r = 1; r <= 4; ++r)
        odvody[size_t(r - 1)] = StringGrid1->radek(r);
    tisk_zakladnich_uctu(odvody, m_mzdy, m_stav.firma.udaje, m_stav.firma.rok)->preview();
}

// Edits the selected insurer and reads the list again, after Storno as well. The row number can be
// used again because the dialog changes none of the fields the list is sorted by.
void TForm38::acUpravitPojistovnuExecute()
{
    const int r = gridPojistovny->currentRow();
    // There may be no current row, for instance in an empty list.
    if (r < 0)
        return;
    TForm39 dialog(m_mzdy, m_pojistovny->recordAt(r), this);
    ui::execDialog(dialog);
    nactiPojistovny();
    gridPojistovny->setCurrentRow(r);
}

// Works like acUpravitPojistovnuExecute(), with two additions: the column limits, which the dialog
// shows in its heading, and the archive shared between openings.
void TForm38::acUpravitFixniExecute()
{
    const int r = gridFixni->currentRow();
    if (r < 0)
        return;
    TForm40 dialog(m_mzdy, m_fixni->recordAt(r), m_stav.rid_mzdy.modul(12), m_stav.rid_mzdy.modul(13), archivSpojeni(), this);
    ui::execDialog(dialog);
    nactiFixni();
    gridFixni->setCurrentRow(r);
}

// Saves the levy rows only. The rest of the control record is taken from the file as it is now,
// not as it was when the window opened. When the file cannot be read, the record kept since
// otevri() is written with the new rows.
io::Status TForm38::uloz()
{
    StringGrid1->vycistiPrazdneRadky();
    // The rows go into m_veta first, which carries them over into the freshly read record below.
    for (int r = 1; r <= 4; ++r)
        m_veta.setOdvod(r, StringGrid1->radek(r));
    // Another window may have changed the rest of the record meanwhile.
    auto naDisku = cti_ridici_soubor_pro_banku(m_stav.dir_mzdy());
    if (naDisku) {
        VetaRidiciBanka v = naDisku.value();
        for (int r = 1; r <= 4; ++r)
            v.setOdvod(r, m_veta.odvod(r));
        m_veta = v;
    }
    return zapis_ridici_soubor_pro_banku(m_stav.dir_mzdy(), m_veta, souborKlicu);
}

// Escape and the window's close button both end in reject() and so come here, which makes leaving
// the window the moment when the levy rows are saved.
void TForm38::done(int r)
{
    const io::Status s = uloz();
    if (!s)
        ui::error(s.error());
    QDialog::done(r);
}

// Common part of the two connection dialogs. It creates the widgets but leaves placing them to the
// derived constructors, and it remembers the table name and Pocitadlo, which together identify the
// row to update.
DialogSpojeni::DialogSpojeni(const QString &titulek, db::Database &mzdy, const QString &tabulka, qint64 pocitadlo,
                             QWidget *parent)
    : QDialog(parent), m_mzdy(mzdy), m_tabulka(tabulka), m_pocitadlo(pocitadlo)
{
    setWindowTitle(titulek);
    lbNadpis = new QLabel(this);
    lbNadpis->setObjectName(QStringLiteral("lbNadpis"));
    const auto pole = [this](const char *jmeno, int delka) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    edUcet = pole("edUcet", 20);
    edKod = pole("edKod", 4);
    edVariabilni = pole("edVariabilni", 10);
    edKonstantni = pole("edKonstantni", 4);
    edSpecificky = pole("edSpecificky", 10);
    // Both are small numbers in the tables: four digits keep them valid.
    framework::filtrujCelaCisla(edKod, 4);
    framework::filtrujCelaCisla(edKonstantni, 4);
    // Enter moves the focus on in this order. Four connections join the five fields, so Enter in
    // the last one leads nowhere.
    QLineEdit *poradi[] = {edUcet, edKod, edVariabilni, edKonstantni, edSpecificky};
    for (int i = 0; i < 4; ++i) {
        QLineEdit *dalsi = poradi[i + 1];
        connect(poradi[i], &QLineEdit::returnPressed, dalsi, [dalsi] { dalsi->setFocus(); });
    }
    btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    // A QDialog passes Enter to an auto-default button, so without this moving to the next field
    // would press a button as well.
    btUlozit->setAutoDefault(false);
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    btStorno->setAutoDefault(false);
    connect(btUlozit, &QPushButton::clicked, this, [this] { framework::guarded([this] { btUlozitClick(); }); });
    connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Shows a stored row in the fields. The two codes get back the leading zeros that a number cannot
// keep.
void DialogSpojeni::naplnZ(const db::Record &r)
{
    edUcet->setText(text(r, "Ucet"));
    edKod->setText(ctyriCislice(r, "Kod_banky"));
    edVariabilni->setText(text(r, "Variabilni"));
    edKonstantni->setText(ctyriCislice(r, "Konstantni"));
    edSpecificky->setText(text(r, "Specificky"));
}

// Checks the five fields as one combination and stores them in the remembered row. A refused
// combination writes nothing and keeps the dialog open with the focus in the account.
void DialogSpojeni::btUlozitClick()
{
    if (!Kombinace_uctu_dobra(edUcet->text(), edKod->text(), edVariabilni->text(), edKonstantni->text(),
                              edSpecificky->text())) {
        ui::information(zpravaChybneSpojeni);
        edUcet->setFocus();
        return;
    }
    // An empty code is stored as null, not as 0. The text 0710 becomes the number 710, since
    // toInt() reads in base ten; ctyriCislice() restores the zero when the row is opened again.
    const auto cisloNeboNic = [](const QString &t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.toInt()); };
    // A table name cannot be bound as a parameter, so it is put into the text; it is one of the
    // literals Zdr_poj and Fixni given by the derived classes. The values themselves are bound.
    m_mzdy.exec(QStringLiteral("UPDATE %1 SET Ucet = :u, Kod_banky = :k, Variabilni = :v, Konstantni = :c, "
                               "Specificky = :s WHERE Pocitadlo = :p")
                    .arg(m_tabulka),
                {{QStringLiteral("u"), edUcet->text().trimmed()},
                 {QStringLiteral("k"), cisloNeboNic(edKod->text())},
                 {QStringLiteral("v"), edVariabilni->text().trimmed()},
                 {QStringLiteral("c"), cisloNeboNic(edKonstantni->text())},
                 {QStringLiteral("s"), edSpecificky->text().trimmed()},
                 {QStringLiteral("p"), m_pocitadlo}});
    // Reached only when the update has returned, so an exception from it leaves the dialog open.
    accept();
}

// Connection dialog for one row of Zdr_poj. The record supplies the heading, the first values and
// the Pocitadlo by which the row is saved.
TForm39::TForm39(db::Database &mzdy, const db::Record &pojistovna, QWidget *parent)
    : DialogSpojeni(QStringLiteral("Bankovní spojení pro zdravotní pojišťovny"), mzdy, QStringLiteral("Zdr_poj"),
                    pojistovna.value(QStringLiteral("Pocitadlo")).toLongLong(), parent)
{
    setObjectName(QStringLiteral("TForm39"));
    lbNadpis->setText(pojistovna.value(QStringLiteral("Cislo")).toString() + QStringLiteral(" - ") +
                      text(pojistovna, "Nazev"));
    naplnZ(pojistovna);
    auto *f = new QFormLayout;
    auto *ucet = new QHBoxLayout;
    ucet->addWidget(edUcet, 3);
    ucet->addWidget(new QLabel(QStringLiteral("/"), this));
    ucet->addWidget(edKod, 1);
    f->addRow(QStringLiteral("Účet"), ucet);
    f->addRow(QStringLiteral("VS"), edVariabilni);
    f->addRow(QStringLiteral("KS"), edKonstantni);
    f->addRow(QStringLiteral("SS"), edSpecificky);
    auto *poznamky = new QGroupBox(QStringLiteral("Poznámky"), this);
    auto *lp = new QFormLayout(poznamky);
    lp->addRow(new QLabel(QStringLiteral("Variabilní symbol"), poznamky));
    // Only a legend for the user. The dialog stores the variable symbol as typed, apart from
    // trimming, with these marks still in it.
    const std::pair<const char *, const char *> zastupne[] = {
        {"IČO", "dosadí se IČO organizace"},       {"dd", "dosadí se den zpracování"},
        {"mm", "dosadí se měsíc zpracování"},      {"MM", "dosadí se měsíc zpracování + 1"},
        {"rr", "dosadí se rok zpracování"},        {"rrrr", "dosadí se rok zpracování"}};
    for (const auto &[co, vysvetleni] : zastupne)
        lp->addRow(QString::fromUtf8(co), new QLabel(QString::fromUtf8(vysvetleni), poznamky));
    lp->addRow(new QLabel(QStringLiteral("Napíšete-li NE, nebude se tato položka na bankovním příkazu uvádět."), poznamky));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbNadpis);
    layout->addLayout(f);
    layout->addWidget(poznamky);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(btUlozit);
    tl->addWidget(btStorno);
    layout->addLayout(tl);
    edUcet->setFocus();
}

// Connection dialog for one row of Fixni, with an archive of connections below the form. The
// archive is held by reference and has to outlive the dialog. The column limits appear in the
// heading and restrict nothing here.
TForm40::TForm40(db::Database &mzdy, const db::Record &fixni, int prvniSloupec, int posledniSloupec,
                 QStringList &archiv, QWidget *parent)
    : DialogSpojeni(QStringLiteral("Bankovní spojení pro odeslání platby"), mzdy, QStringLiteral("Fixni"),
                    fixni.value(QStringLiteral("Pocitadlo")).toLongLong(), parent),
      m_archiv(archiv)
{
    setObjectName(QStringLiteral("TForm40"));
    lbNadpis->setText(QStringLiteral("Týká se pouze sloupců %1 až %2 )").arg(prvniSloupec).arg(posledniSloupec));
    naplnZ(fixni);
    auto *f = new QFormLayout;
    auto *ucet = new QHBoxLayout;
    ucet->addWidget(edUcet, 3);
    ucet->addWidget(new QLabel(QStringLiteral("/"), this));
    ucet->addWidget(edKod, 1);
    f->addRow(QStringLiteral("Banka"), ucet);
    f->addRow(QStringLiteral("Variabilní symbol"), edVariabilni);
    f->addRow(QStringLiteral("Konstantní symbol"), edKonstantni);
    f->addRow(QStringLiteral("Specifický symbol"), edSpecificky);

    auto *panel = new QGroupBox(QStringLiteral("Dočasný archiv"), this);
    auto *la = new QVBoxLayout(panel);
    auto *hlava = new QLabel(QStringLiteral("bankovní účet          kód  variabilní konst. specifický"), panel);
    lbArchiv = new QListWidget(panel);
    lbArchiv->setObjectName(QStringLiteral("lbArchiv"));
    QFont pevne(QStringLiteral("Monospace"));
    pevne.setStyleHint(QFont::TypeWriter);
    hlava->setFont(pevne);
    lbArchiv->setFont(pevne);
    lbArchiv->addItems(m_archiv);
    btArchivuj = new QPushButton(QStringLiteral("Uložit"), panel);
    btArchivuj->setObjectName(QStringLiteral("btArchivuj"));
    btDosadit = new QPushButton(QStringLiteral("Dosadit"), panel);
    btDosadit->setObjectName(QStringLiteral("btDosadit"));
    // An empty archive has nothing to offer; btArchivujClick() enables the button once a line
    // exists.
    btDosadit->setEnabled(!m_archiv.isEmpty());
    btSmazatVse = new QPushButton(QStringLiteral("Smazat vše"), panel);
    btSmazatVse->setObjectName(QStringLiteral("btSmazatVse"));
    for (QPushButton *b : {btArchivuj, btDosadit, btSmazatVse})
        b->setAutoDefault(false);
    connect(btArchivuj, &QPushButton::clicked, this, [this] { btArchivujClick(); });
    connect(btDosadit, &QPushButton::clicked, this, [this] { btDosaditClick(); });
    // The shared list and the list on the screen hold the same lines separately, so both have to
    // be cleared.
    connect(btSmazatVse, &QPushButton::clicked, this, [this] {
        m_archiv.clear();
        lbArchiv->clear();
    });
    la->addWidget(hlava);
    la->addWidget(lbArchiv);
    auto *ta = new QHBoxLayout;
    ta->addWidget(btArchivuj);
    ta->addWidget(btDosadit);
    ta->addWidget(btSmazatVse);
    la->addLayout(ta);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbNadpis);
    layout->addLayout(f);
    layout->addWidget(panel);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(btUlozit);
    tl->addWidget(btStorno);
    layout->addLayout(tl);
    edUcet->setFocus();
}

// Keeps the typed connection as one line of text, without checking it and without writing to the
// table. The line goes to the shared list and to the widget alike, which keeps the two in step.
void TForm40::btArchivujClick()
{
    const QString radek = radekArchivu({edUcet->text(), edKod->text(), edVariabilni->text(), edKonstantni->text(),
                                        edSpecificky->text()});
    m_archiv << radek;
    lbArchiv->addItem(radek);
    btDosadit->setEnabled(true);
}

// Takes the selected archive line apart and puts it into the fields. The table stays unchanged
// until the user saves.
void TForm40::btDosaditClick()
{
    // Also covers the state after the archive was emptied, when the list has no current row.
    if (lbArchiv->currentRow() < 0) {
        ui::information(QStringLiteral("Neoznačili jste v archivu žádnou položku."));
        return;
    }
    const BankovniSpojeni b = zArchivu(lbArchiv->currentItem()->text());
    edUcet->setText(b.ucet);
    // A shorter code is filled up to four digits, 300 becoming 0300, and an empty one stays empty
    // instead of turning into 0000.
    const auto ctyri = [](const QString &t) { return t.isEmpty() ? t : t.rightJustified(4, QLatin1Char('0')); };
    edKod->setText(ctyri(b.kod));
    edVariabilni->setText(b.variabilni);
    edKonstantni->setText(ctyri(b.konstantni));
    edSpecificky->setText(b.specificky);
}

// Reads the control file before creating the window: without a record there is nothing to show or
// write back, so an error ends here. otevri() has to run before execDialog(), because the
// constructor leaves the pages without data.
void otevri_parametry_banky(QWidget *parent, const StavMezd &stav)
{
    const auto veta = cti_ridici_soubor_pro_banku(stav.dir_mzdy());
    if (!veta) {
        ui::error(veta.error());
        return;
    }
    TForm38 okno(stav, parent);
    okno.otevri(veta.value());
    ui::execDialog(okno);
}

} // namespace payroll
