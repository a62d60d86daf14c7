// "Výsledné údaje o zaměstnancích" (TForm60): the survey's rows per employee as the run left them,
// to browse, sort and correct before the batch is written.
#include "service/ispv/forms.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/messages.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"
#include "service/ispv/batch.h"
#include "service/ispv/processing.h"
#include "service/ispv/results.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace service::ispv {

namespace {

// Every cell edits as the text it shows, so a number can be emptied or mistyped (and refused).
class UpravyTextem : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only the edit role is answered differently; the other roles, and the storing of an edited
    // cell, go through to the source model as they are.
    QVariant data(const QModelIndex &index, int role) const override
    {
        return QIdentityProxyModel::data(index, role == Qt::EditRole ? Qt::DisplayRole : role);
    }
};

} // namespace

// Builds the window and its connections once, with no table open: the model has its columns but
// gets a cursor only in otevri, so the slots below must cope with m_cursor being null.
TForm60::TForm60(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form60"));
    setWindowTitle(QStringLiteral("Výsledné údaje o zaměstnancích"));
    std::vector<ui::TableColumn> sloupce;
    // The columns follow the table definition of ISP, so a field added there appears here without
    // a change. The automatic number is the one kind of field that cannot be edited.
    for (const db::FieldDef &f : payroll::tabulky::isp().fields) {
        ui::TableColumn c;
        c.field = f.name;
        c.width = f.name == QLatin1String("Jmeno") ? 180 : 70;
        c.readOnly = f.type == db::FieldType::AutoInc;
        sloupce.push_back(c);
    }
    m_model = new ui::TableModel(std::move(sloupce), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    framework::setTag(DBGrid1, 1); // the look keeps it editable
    // The proxy keeps row and column numbers as they are in m_model. The form relies on this when
    // it uses a row of the grid to read m_model directly.
    auto *upravy = new UpravyTextem(this);
    upravy->setSourceModel(m_model);
    DBGrid1->setSourceModel(upravy);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);

    m_pracovnik = new QLabel(this);
    m_pracovnik->setObjectName(QStringLiteral("Label1"));
    m_popis = new QLabel(this);
    m_popis->setObjectName(QStringLiteral("Label2"));
    m_popis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *popisy = new QHBoxLayout;
    popisy->addWidget(m_pracovnik);
    popisy->addStretch();
    popisy->addWidget(m_popis);

    auto *trideni = new QGroupBox(QStringLiteral("Třídit"), this);
    trideni->setObjectName(QStringLiteral("RadioGroup1"));
    m_cislem = new QRadioButton(QStringLiteral("Číslem pracovníka"), trideni);
    m_cislem->setObjectName(QStringLiteral("RadioButton1"));
    m_jmenem = new QRadioButton(QStringLiteral("Jménem"), trideni);
    m_jmenem->setObjectName(QStringLiteral("RadioButton2"));
    auto *t = new QHBoxLayout(trideni);
    t->addWidget(m_cislem);
    t->addWidget(m_jmenem);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *tecky = new QPushButton(QStringLiteral("..."), this);
    tecky->setObjectName(QStringLiteral("SpeedButton1"));
    // Push buttons in a QDialog are auto-default, so Enter pressed in the folder field could
    // trigger one. It is switched off for all three buttons of this window.
    tecky->setAutoDefault(false);
    auto *menu = new QMenu(tecky);
    QAction *data = menu->addAction(QStringLiteral("Dosadit složku s daty"));
    data->setObjectName(QStringLiteral("acDosaditSlozkuData"));
    QAction *isp = menu->addAction(QStringLiteral("Dosadit složku ISP"));
    isp->setObjectName(QStringLiteral("acDosaditSlozkuIsp"));
    addActions({data, isp});
    tecky->setMenu(menu);
    auto *slozka = new QHBoxLayout;
    slozka->addWidget(new QLabel(QStringLiteral("Dávku XML uložit do složky"), this));
    slozka->addWidget(Edit1, 1);
    slozka->addWidget(tecky);

    m_vytvorit = new QPushButton(QStringLiteral("Vytvořit dávku XML"), this);
    m_vytvorit->setObjectName(QStringLiteral("Button2"));
    m_vytvorit->setAutoDefault(false);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    QPushButton *tlZpet = framework::tlacitkoAkce(zpet, this, QStringLiteral("Button1"));
    tlZpet->setAutoDefault(false);
    auto *dole = new QHBoxLayout;
    dole->addWidget(trideni);
    dole->addLayout(slozka, 1);
    dole->addWidget(m_vytvorit);
    dole->addWidget(tlZpet);

    auto *l = new QVBoxLayout(this);
    l->addLayout(popisy);
    l->addWidget(DBGrid1, 1);
    l->addLayout(dole);

    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
    // A stored cell reads the table again: the cursor stays on its row, the grid on its column.
    // The cell's editor goes with the old rows after this, taking the focus with it.
    connect(upravy, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The column is -1 when no cell is current; the slot after the reset raises it to 0.
        m_sloupec = DBGrid1->currentIndex().column();
        const QWidget *f = QApplication::focusWidget();
        m_vMrizce = f && (f == DBGrid1 || DBGrid1->isAncestorOf(f));
    });
    connect(upravy, &QAbstractItemModel::modelReset, this, [this] {
        // recNo counts from 1 and grid rows from 0, so record 5 selects row 4. Without a cursor,
        // or with no current record, the selection is left alone.
        if (m_cursor && m_cursor->recNo() > 0)
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(m_cursor->recNo() - 1, std::max(m_sloupec, 0)));
        // The check is queued because the old editor still holds the focus at this moment. The
        // grid takes the focus back only if nothing else has it by then, so a click into another
        // field is not undone.
        if (m_vMrizce)
            QMetaObject::invokeMethod(this, [this] {
                if (!QApplication::focusWidget())
                    DBGrid1->setFocus();
            }, Qt::QueuedConnection);
        ukazPracovnika();
    });
    // A Qt view gets a new selection model together with a new model, so this connection has to
    // come after the model has been set.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        ukazPracovnika();
        ktery_radek();
    });
    // The column description depends on whether the focus is in the grid, which no signal of the
    // grid alone tells, so focus changes of the whole application are followed.
    connect(qApp, &QApplication::focusChanged, this, [this] { ktery_radek(); });
    // The clicked signal is used because setChecked does not emit it: otevri can preset the button
    // without starting a sort.
    connect(m_cislem, &QRadioButton::clicked, this, [this] { tridit(QStringLiteral("By_cislo")); });
    connect(m_jmenem, &QRadioButton::clicked, this, [this] { tridit(QStringLiteral("By_jmeno")); });
    connect(data, &QAction::triggered, this, [this] {
        QString s = m_slozka;
        // Trailing separators of both kinds are cut, but one character is kept, so a bare "/"
        // stays a valid folder.
        while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
            s.chop(1);
        Edit1->setText(s);
    });
    // The outputs folder stands for the drive root, where the suite's filings go.
    connect(isp, &QAction::triggered, this, [this] { Edit1->setText(framework::globals().DirVystupy + QStringLiteral("/ISP")); });
    connect(m_vytvorit, &QPushButton::clicked, this, &TForm60::Button2Click);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    resize(1000, 600);
}

// m_model is a child object, deleted only after the members of this class are gone. It has to let
// go of the cursor here, while the cursor still exists.
TForm60::~TForm60() { zavri(); }

// Opens ISP of the given folder and shows the window. A table left from an earlier call is closed
// first, and the sorting starts again by number, so the preset button and the cursor's index
// agree.
void TForm60::otevri(const QString &slozka, const VstupDavky &zaklad)
{
    framework::vzhled(this);
    zavri();
    m_slozka = slozka;
    m_zaklad = zaklad;
    m_db = std::make_unique<db::Database>(slozka);
    // The cursor works on *m_db, so the database must be created before it and outlive it.
    m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("ISP"), QStringLiteral("By_cislo"));
    m_cislem->setChecked(true);
    m_model->setCursor(m_cursor.get());
    m_model->setEditable(true);
    // In an empty table this index is invalid, no row becomes current and the employee label stays
    // empty.
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

// Releases from the user down to the owner: model, cursor, database. It is called from otevri,
// done and the destructor, and a repeated call finds nothing left to release.
void TForm60::zavri()
{
    m_model->clear();
    m_cursor.reset();
    m_db.reset();
}

// Changes the order but stays on the same employee. The bookmark is taken before the index changes
// and applied after the reload, since a row number means a different employee in the new order:
// the second by number may be the fifth by name.
void TForm60::tridit(const QString &index)
{
    if (!m_cursor)
        return;
    const db::Cursor::Bookmark b = m_cursor->bookmark();
    m_cursor->setIndex(index);
    m_model->reload();
    m_cursor->gotoBookmark(b);
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(m_cursor->recNo() - 1, std::max(DBGrid1->currentIndex().column(), 0)));
    DBGrid1->setFocus();
}

// Shows number and name of the current row, for instance "7  -  Adámková Eva", or nothing when no
// row is current.
void TForm60::ukazPracovnika()
{
    const int r = DBGrid1->currentRow();
    m_pracovnik->setText(r < 0 ? QString()
                               : m_model->value(r, QStringLiteral("U3")).toString() + QStringLiteral("  -  ")
                                     + m_model->value(r, QStringLiteral("Jmeno")).toString());
}

// Describes the current column while the grid or a cell editor inside it has the focus, and clears
// the text otherwise. The header's field role supplies the column name.
void TForm60::ktery_radek()
{
    const QWidget *f = QApplication::focusWidget();
    const bool vMrizce = f && (f == DBGrid1 || DBGrid1->isAncestorOf(f));
    const int c = DBGrid1->currentIndex().column();
    // The namespace must be written out, as the member of the same name hides the free function
    // that looks up the text.
    m_popis->setText(vMrizce && c >= 0
                         ? ispv::ktery_radek(DBGrid1->model()->headerData(c, Qt::Horizontal, ui::FieldRole).toString())
                         : QString());
}

// Starts from the data handed to otevri and replaces just what the user can change here: the sort
// order and the target folder.
VstupDavky TForm60::vstup() const
{
    VstupDavky v = m_zaklad;
    v.index = m_cursor ? m_cursor->index() : QStringLiteral("By_cislo");
    v.slozka = Edit1->text();
    return v;
}

// Checks first and writes only when the check has no message. A refused check or a failed write
// leaves the window open for corrections; success closes it through accept, which also closes the
// table in done.
void TForm60::Button2Click()
{
    if (!m_db)
        return;
    const VstupDavky v = vstup();
    const KontrolaDavky k = zkontrolujDavku(*m_db, v);
    if (!k.zprava.isEmpty()) {
        ui::warning(k.zprava);
        if (k.slozka)
            Edit1->setFocus();
        return;
    }
    // Disabled while the batch is written, so that the writing cannot be started a second time
    // meanwhile.
    m_vytvorit->setEnabled(false);
    const io::Result<QString> r = Vytvor_davku_XML(*m_db, v);
    m_vytvorit->setEnabled(true);
    if (!r.ok()) {
        ui::error(r.error());
        return;
    }
    ui::information(QStringLiteral("Dávka \"XML\" byla řádně vytvořena."));
    accept();
}

// accept and reject both end here, so the table is closed whichever way the window is left. Moving
// the focus must come before zavri, because storing the typed value still needs the cursor.
void TForm60::done(int r)
{
    // A value still being typed is stored before the table closes.
    if (QWidget *f = DBGrid1->focusWidget(); f && f != DBGrid1)
        DBGrid1->setFocus();
    zavri();
    QDialog::done(r);
}

} // namespace service::ispv
