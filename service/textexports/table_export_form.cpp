/*
 * Lets the user pick a table from an agenda folder, view it in a grid and export it as delimited
 * text or to a spreadsheet. Button1Click runs the picker and hands its folder and table to otevri,
 * which opens the database, builds the model for the grid and fills the list of columns. The list
 * and the grid header are kept in step: a tick hides or shows a column, a dragged column rebuilds
 * the list. Button2Click then exports the shown columns in their shown order. The grid uses the
 * model and the model uses the database, so they must be released in that order.
 */
#include "service/textexports/table_export_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/spreadsheet_export.h"
#include "platform/db/sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"
#include "service/textexports/table_export.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace service {

// Offers folders as relative names such as Firma/Ucet; slozka() puts the data root back in front.
// The tables are read only once a folder becomes current.
VyberTabulky::VyberTabulky(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VyberTabulky"));
    setWindowTitle(QStringLiteral("Výběr tabulky"));
    m_slozky = new QListWidget(this);
    m_slozky->setObjectName(QStringLiteral("ListBox1"));
    m_tabulky = new QListWidget(this);
    m_tabulky->setObjectName(QStringLiteral("ListBox2"));
    const QDir koren(framework::globals().DirDataRoot);
    // Exactly two levels are searched, and a folder counts only if the database file lies in it,
    // so the handler below is not pointed at a folder without one.
    for (const QString &firma : koren.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString &agenda : QDir(koren.filePath(firma)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (QFile::exists(QDir(koren.filePath(firma + QLatin1Char('/') + agenda)).filePath(db::Database::fileName())))
                m_slozky->addItem(firma + QLatin1Char('/') + agenda);
    // The old tables go before the new folder is opened. If the opening fails, the list stays
    // empty and tabulka() cannot return a table of the previous folder. The database is open only
    // while the names are read.
    connect(m_slozky, &QListWidget::currentTextChanged, this, [this](const QString &s) {
        m_tabulky->clear();
        framework::guarded([&] {
            db::Database d(QDir(framework::globals().DirDataRoot).filePath(s));
            m_tabulky->addItems(d.tables());
        });
    });
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    auto *zrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    zrusit->setObjectName(QStringLiteral("btZrusit"));
    // Without a chosen table the click does nothing and the dialog stays open.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_tabulky->currentItem())
            accept();
    });
    connect(zrusit, &QPushButton::clicked, this, &QDialog::reject);
    auto *seznamy = new QHBoxLayout;
    seznamy->addWidget(m_slozky);
    seznamy->addWidget(m_tabulky);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zrusit);
    auto *l = new QVBoxLayout(this);
    l->addLayout(seznamy);
    l->addLayout(tlacitka);
}

// Full path of the chosen folder, or an empty string when none is current.
QString VyberTabulky::slozka() const
{
    return m_slozky->currentItem() ? QDir(framework::globals().DirDataRoot).filePath(m_slozky->currentItem()->text()) : QString();
}

QString VyberTabulky::tabulka() const { return m_tabulky->currentItem() ? m_tabulky->currentItem()->text() : QString(); }

// Both export buttons start disabled because there is no table yet; otevri enables them. The
// signals are connected last, when the widgets their handlers use exist.
TFExpHlav::TFExpHlav(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExpHlav"));
    setWindowTitle(QStringLiteral("Export dat"));
    m_soubor = new QLineEdit(this);
    m_soubor->setObjectName(QStringLiteral("Edit1"));
    m_soubor->setReadOnly(true);
    m_vyber = new QPushButton(QStringLiteral("..."), this);
    m_vyber->setObjectName(QStringLiteral("Button1"));
    m_oddelovac = new QComboBox(this);
    m_oddelovac->setObjectName(QStringLiteral("ComboBox1"));
    // The order matters: Button2Click takes index 1 as the semicolon and any other index as the
    // tab.
    m_oddelovac->addItems({QStringLiteral("tabulátor"), QStringLiteral("středník")});
    m_uvozovky = new QCheckBox(QStringLiteral("Textové položky do uvozovek"), this);
    m_uvozovky->setObjectName(QStringLiteral("CheckBox1"));
    m_uvozovky->setChecked(true);
    m_csv = new QPushButton(QStringLiteral("Export CSV"), this);
    m_csv->setObjectName(QStringLiteral("Button2"));
    m_csv->setEnabled(false);
    m_xls = new QPushButton(QStringLiteral("Export XLS"), this);
    m_xls->setObjectName(QStringLiteral("Button4"));
    m_xls->setEnabled(false);
    m_exportovano = new QLabel(QStringLiteral("Exportováno záznamů:"), this);
    m_exportovano->setObjectName(QStringLiteral("Label5"));
    m_exportovano->hide();
    m_pocet = new QLabel(this);
    m_pocet->setObjectName(QStringLiteral("Label3"));
    m_pocet->hide();
    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("List"));
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->horizontalHeader()->setSectionsMovable(true);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("pb"));
    m_prubeh->setRange(0, 100);
    m_prubeh->hide();
    // Escape is ignored while a CSV export runs. The export's progress callback processes events,
    // so the key can arrive while exportujTabulku is still working with m_db.
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, [this] {
        if (!m_bezi)
            reject();
    });

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Soubor"), this));
    horni->addWidget(m_soubor, 1);
    horni->addWidget(m_vyber);
    horni->addWidget(new QLabel(QStringLiteral("Oddělovač polí"), this));
    horni->addWidget(m_oddelovac);
    horni->addWidget(m_uvozovky);
    horni->addWidget(m_csv);
    horni->addWidget(m_xls);
    horni->addWidget(m_exportovano);
    horni->addWidget(m_pocet);
    auto *delic = new QSplitter(this);
    delic->addWidget(m_seznam);
    delic->addWidget(m_grid);
    delic->setStretchFactor(1, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(delic, 1);
    l->addWidget(m_prubeh);
    resize(1000, 600);
    // Must come before setPalette, which then overrides whatever palette this call leaves on the
    // window.
    framework::vzhled(this);
    // The plain system look, without the program's palette.
    setPalette(QApplication::style()->standardPalette());

    connect(m_vyber, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(m_csv, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(m_xls, &QPushButton::clicked, this, [this] { Button4Click(); });
    // itemChanged also fires when code changes an item, not just on a user's click, so code that
    // refills the list blocks the signals first.
    connect(m_seznam, &QListWidget::itemChanged, this, [this] { ListClickCheck(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { DBGrid1ColumnMoved(); });
    m_vyber->setFocus();
}

TFExpHlav::~TFExpHlav()
{
    // m_model is destroyed with the members, before QDialog deletes its child widgets. Without
    // this the grid would for a while point to a deleted model.
    m_grid->setSourceModel(nullptr);
}

// The picker is still alive after it closes, so its selection can be read here. Cancelling leaves
// the present table as it is.
void TFExpHlav::Button1Click()
{
    VyberTabulky v(this);
    if (ui::execDialog(v) != QDialog::Accepted || v.tabulka().isEmpty())
        return;
    framework::guarded([&] { otevri(v.slozka(), v.tabulka()); });
}

// Replaces the shown table by another one, possibly from another folder.
void TFExpHlav::otevri(const QString &slozka, const QString &tabulka)
{
    // Released from the user down to the used: the grid lets go of the model, the model is
    // destroyed, and only then does the assignment destroy the old database that the model refers
    // to.
    m_grid->setSourceModel(nullptr);
    m_model.reset();
    m_db = std::make_unique<db::Database>(slozka);
    // Only a name the folder itself lists is ever put into the statement.
    QString nazev;
    // The comparison ignores case, but nazev takes the spelling that the database lists. If
    // several names differ only in case, the last one wins.
    for (const QString &t : m_db->tables())
        if (t.compare(tabulka, Qt::CaseInsensitive) == 0)
            nazev = t;
    if (nazev.isEmpty())
        return ui::information(QStringLiteral("Tabulka %1 ve složce neexistuje.").arg(tabulka));
    m_slozka = slozka;
    m_tabulka = nazev;
    m_soubor->setText(QDir::toNativeSeparators(QDir(slozka).filePath(nazev)));
    const db::TableDef def = m_db->tableDef(nazev);
    QStringList poradi;
    // Rows are sorted by the primary key, its fields in index order: a key of Rok and Cislo gives
    // ORDER BY with both names quoted, Rok first. A table without a primary key gets no ORDER BY.
    for (const db::IndexDef &i : def.indexes)
        if (i.primary)
            for (const QString &s : i.fields)
                poradi << db::quoteIdentifier(s);
    // The name and the ordering go into one arg call, so a percent sign with a digit inside a
    // table name is not taken for a placeholder.
    m_model = std::make_unique<ui::TableModel>(
        *m_db,
        QStringLiteral("SELECT * FROM %1%2").arg(db::quoteIdentifier(nazev),
                                                 poradi.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + poradi.join(QStringLiteral(", "))),
        QVariantMap{}, std::vector<ui::TableColumn>{});
    m_grid->setSourceModel(m_model.get());
    // Adding flags and ticks would fire itemChanged and run ListClickCheck on a half-filled list.
    m_seznam->blockSignals(true);
    m_seznam->clear();
    for (const db::FieldDef &f : def.fields) {
        auto *it = new QListWidgetItem(f.name, m_seznam);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    m_seznam->blockSignals(false);
    m_csv->setEnabled(true);
    m_xls->setEnabled(true);
}

// Row i of the list stands for the column at visual position i, not for model column i, hence
// logicalIndex. With columns A, B, C and C dragged to the front, row 0 maps to logical column 2,
// so unticking it hides C. The exports stay enabled only while at least one column is ticked.
void TFExpHlav::ListClickCheck()
{
    bool nektery = false;
    QHeaderView *h = m_grid->horizontalHeader();
    for (int i = 0; i < m_seznam->count(); ++i) {
        const bool zaskrtnuty = m_seznam->item(i)->checkState() == Qt::Checked;
        m_grid->setColumnHidden(h->logicalIndex(i), !zaskrtnuty);
        nektery = nektery || zaskrtnuty;
    }
    m_csv->setEnabled(nektery);
    m_xls->setEnabled(nektery);
}

// Rebuilds the list in the new visual order, which ListClickCheck relies on. The ticks survive
// because they are read back from the grid's hidden columns, which are listed too.
void TFExpHlav::DBGrid1ColumnMoved()
{
    QHeaderView *h = m_grid->horizontalHeader();
    // Needed for more than speed: a new item has no tick yet, so ListClickCheck would read it as
    // unticked and hide its column before the state is taken from the grid below.
    m_seznam->blockSignals(true);
    m_seznam->clear();
    for (int v = 0; v < h->count(); ++v) {
        const int logicky = h->logicalIndex(v);
        auto *it = new QListWidgetItem(m_grid->model()->headerData(logicky, Qt::Horizontal).toString(), m_seznam);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(m_grid->isColumnHidden(logicky) ? Qt::Unchecked : Qt::Checked);
    }
    m_seznam->blockSignals(false);
}

// Names of the visible columns from left to right. With C, A, B on screen and A hidden the result
// is C, B. The header texts go to the export as field names, so the model's captions must remain
// the field names.
QStringList TFExpHlav::zobrazenaPole() const
{
    QStringList pole;
    const QHeaderView *h = m_grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logicky = h->logicalIndex(v);
        if (!m_grid->isColumnHidden(logicky))
            pole << m_grid->model()->headerData(logicky, Qt::Horizontal).toString();
    }
    return pole;
}

// Starts the export or, while one runs, asks it to stop. The second click gets here from inside
// the first call, through processEvents in the progress callback.
void TFExpHlav::Button2Click()
{
    if (m_bezi) {
        m_preruseni = true;
        return;
    }
    if (!m_db || m_tabulka.isEmpty())
        return;
    framework::guarded([&] {
        // Set before the export starts, so that a click during it is taken as an interruption and
        // not as a second export. The old request is cleared, or it would stop the new run at its
        // first callback.
        m_bezi = true;
        m_preruseni = false;
        // Picking another table now would destroy the database that the export is reading.
        m_vyber->setEnabled(false);
        m_csv->setText(QStringLiteral("přerušit"));
        m_prubeh->setValue(0);
        m_prubeh->show();
        const QChar oddelovac = m_oddelovac->currentIndex() == 1 ? QLatin1Char(';') : QLatin1Char('\t');
        const auto r = exportujTabulku(*m_db, m_slozka, m_tabulka, zobrazenaPole(), oddelovac, m_uvozovky->isChecked(),
                                       [this](qint64 hotovo, qint64 celkem) {
                                           // Events are handled before the flag is returned, so a
                                           // click waiting at this moment stops the export in this
                                           // very step. The bar shows a percentage: 50 of 200
                                           // gives 25, and a total of zero gives 0 instead of a
                                           // division by zero.
                                           QCoreApplication::processEvents();
                                           m_prubeh->setValue(celkem > 0 ? int(qRound64(hotovo * 100.0 / celkem)) : 0);
                                           return !m_preruseni;
                                       });
        m_prubeh->hide();
        m_prubeh->setValue(0);
        m_vyber->setEnabled(true);
        m_csv->setText(QStringLiteral("Exportovat"));
        // Cleared before the message appears, since a modal box handles events itself and the
        // export has already ended by then.
        m_bezi = false;
        ui::information(r ? zpravaExportu(*r) : r.error());
    });
}

void TFExpHlav::Button4Click()
{
    if (!m_model)
        return;
    framework::guarded([&] {
        m_xls->setEnabled(false);
        m_exportovano->show();
        m_pocet->clear();
        m_pocet->show();
        QStringList titulky;
        // Headings are taken by model column, hidden ones included, so that titulky[c] belongs to
        // column c of the model passed below. Ticks and dragged positions play no part here.
        for (int c = 0; c < m_grid->model()->columnCount(); ++c)
            titulky << m_grid->model()->headerData(c, Qt::Horizontal).toString();
        const auto r = framework::export_do_excelu(*m_grid->model(), titulky, m_pocet);
        m_exportovano->hide();
        m_pocet->hide();
        m_xls->setEnabled(true);
        // The value is wrapped in the CSV export's result type so that both exports share one
        // message.
        ui::information(r ? zpravaExportu(VysledekExportuTabulky{r.value()}) : r.error());
    });
}

} // namespace service
