/*
 * Edits the prescription matrix in a table widget and saves it when it has no errors. otevri loads
 * m_mrizka and udelej_tabulku copies it into the cells; from then on each typed character is
 * committed to its item, cellChanged brings it to bunkaZmenena, and the check rebuilds the error
 * list and switches the save buttons. A save reads m_mrizka and not the widget, so the two must
 * stay in step. otevri has to come first, as it creates the database that saving and printing use.
 */
#include "inventory/registers/prescriptions_form.h"

#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "inventory/registers/prescription_print.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace inventory {

namespace {

// Cells take their text as it is typed, so the check follows every key; Enter moves on.
class EditorBunky : public QStyledItemDelegate {
public:
    // The callback moves the current cell, so the delegate needs no knowledge of the form.
    EditorBunky(QObject *parent, std::function<void()> dalsi) : QStyledItemDelegate(parent), m_dalsi(std::move(dalsi)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        // textEdited reports typing but not setText, so loading the cell's text into the editor
        // does not commit it back. The cast is needed because createEditor is const and the signal
        // is not.
        connect(e, &QLineEdit::textEdited, this, [this, e] { emit const_cast<EditorBunky *>(this)->commitData(e); });
        return e;
    }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        // Commit, close, move, in this order: the text must reach the model while its cell is
        // still the current one. Returning true keeps the base class from handling the same Enter
        // again.
        if (framework::jeEnter(event)) {
            auto *e = static_cast<QWidget *>(editor);
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
            m_dalsi();
            return true;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    std::function<void()> m_dalsi;
};

// These shapes feed the legend alone; povoleny_tvar decides what passes, so a change of the rule
// has to be made in both places.
const char *const kPovolene[] = {"SSS", "SSS/A", "SSS,N", "SSS/AA", "SSS/AAA", "SSS/A,N", "SSS/AA,N", "SSS/AAA,N"};

} // namespace

TForm11::TForm11(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Účetní předpis"));

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(70);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    // The view does not take ownership of a delegate, hence the grid as its parent.
    StringGrid1->setItemDelegate(new EditorBunky(StringGrid1, [this] { dalsi_bunka(); }));
    // Enter reaches the grid itself while no editor is open, and the form's filter handles it;
    // inside an open editor EditorBunky does.
    StringGrid1->installEventFilter(this);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setStyleSheet(QStringLiteral("color: red"));
    ListBox1->setFocusPolicy(Qt::NoFocus);

    QStringList legenda{QStringLiteral("Povolené kombinace")};
    for (const char *t : kPovolene)
        legenda << QLatin1String(t);
    legenda << QString() << QStringLiteral("SSS : syntetický účet") << QStringLiteral("A , AA , AAA : analytický účet")
            << QStringLiteral("N : naturální jednotka (1 nebo 2)")
            << QStringLiteral("Naturální jednotky  nelze zadávat ve sloupci  \"majetkový účet\".");
    auto *popis = new QLabel(legenda.join(QLatin1Char('\n')), this);
    popis->setObjectName(QStringLiteral("lbPovolene"));

    Button3 = new QPushButton(QStringLiteral("Uložit a tisk"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Uložit"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    // Push buttons in a QDialog are auto-default, and Enter could then press one instead of moving
    // to the next cell.
    for (QPushButton *b : {Button3, Button2, btStorno})
        b->setAutoDefault(false);
    // Escape and the button share this action, which rejects the dialog. Edits live in m_mrizka
    // until a save, so the table keeps its rows.
    auto *acStorno = new QAction(QStringLiteral("Storno"), this);
    acStorno->setObjectName(QStringLiteral("acStorno"));
    acStorno->setShortcut(Qt::Key_Escape);
    addAction(acStorno);

    auto *dole = new QHBoxLayout;
    dole->addWidget(ListBox1, 1);
    dole->addWidget(popis);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(btStorno);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(dole);
    layout->addLayout(tlacitka);
    resize(760, 560);

    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int r, int s) { bunkaZmenena(r, s); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(btStorno, &QPushButton::clicked, acStorno, &QAction::trigger);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

TForm11::~TForm11() = default;

// Can run again on the same form: the database and the matrix are replaced, so edits left by a
// cancelled opening disappear.
void TForm11::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    framework::vzhled(this);
    m_mrizka = nacti_mrizku(*m_db);
    udelej_tabulku();
}

void TForm11::udelej_tabulku()
{
    // setItem fires cellChanged, and without this flag a grid of 2 rows and 3 columns would run
    // the full check six times while half filled.
    m_plnim = true;
    StringGrid1->clear();
    StringGrid1->setRowCount(int(m_mrizka.skupiny.size()));
    StringGrid1->setColumnCount(m_mrizka.sloupcu());
    QStringList sloupce{QStringLiteral("   maj.účet ")};
    for (int druh : m_mrizka.druhy)
        sloupce << QStringLiteral("   pohyb ") + QString::number(druh);
    StringGrid1->setHorizontalHeaderLabels(sloupce);
    QStringList radky;
    for (int skupina : m_mrizka.skupiny)
        radky << QStringLiteral("    msk ") + QString::number(skupina);
    StringGrid1->setVerticalHeaderLabels(radky);
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int s = 0; s < StringGrid1->columnCount(); ++s)
            StringGrid1->setItem(r, s, new QTableWidgetItem(m_mrizka.bunky[std::size_t(r)][std::size_t(s)]));
    m_plnim = false;
    // The changes were ignored during the fill, so the list and the buttons get their first state
    // here.
    udelej_komplexni_kontrolu();
    if (StringGrid1->rowCount() > 0)
        StringGrid1->setCurrentCell(0, 0);
    StringGrid1->setFocus();
}

void TForm11::bunkaZmenena(int radek, int sloupec)
{
    if (m_plnim)
        return;
    // The item exists because udelej_tabulku puts one into each cell.
    m_mrizka.bunky[std::size_t(radek)][std::size_t(sloupec)] = StringGrid1->item(radek, sloupec)->text();
    udelej_komplexni_kontrolu();
}

// Judges the whole matrix on each call, as one cell's change can add or remove a line; saving is
// open exactly while the list is empty.
void TForm11::udelej_komplexni_kontrolu()
{
    const QStringList chyby = komplexni_kontrola(m_mrizka);
    ListBox1->clear();
    ListBox1->addItems(chyby);
    Button2->setEnabled(chyby.isEmpty());
    Button3->setEnabled(chyby.isEmpty());
}

// In a grid of 2 rows and 3 columns, (0, 2) gives column 3, which wraps to (1, 0); from (1, 2) the
// next row would be 2, so it returns to (0, 0).
void TForm11::dalsi_bunka()
{
    const int radku = StringGrid1->rowCount();
    if (radku == 0)
        return;
    int r = StringGrid1->currentRow();
    int s = StringGrid1->currentColumn() + 1;
    if (s >= StringGrid1->columnCount()) {
        s = 0;
        r = r + 1 < radku ? r + 1 : 0;
    }
    StringGrid1->setCurrentCell(r, s);
    StringGrid1->setFocus();
}

bool TForm11::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1 && framework::jeEnter(event)) {
        dalsi_bunka();
        return true;
    }
    // The key release is only observed and still goes on to the base class.
    if (watched == StringGrid1 && event->type() == QEvent::KeyRelease)
        udelej_komplexni_kontrolu();
    return QDialog::eventFilter(watched, event);
}

// True means the rows are committed and the dialog is accepted. The check is repeated because the
// method can be called without the buttons; after a failed save the dialog stays open with the
// typed texts.
bool TForm11::zapis_ucetni_predpisy()
{
    if (!m_db || !komplexni_kontrola(m_mrizka).isEmpty())
        return false;
    const io::Status s = uloz_predpisy(*m_db, radky_predpisu(m_mrizka));
    if (!s) {
        ui::error(s.error());
        return false;
    }
    accept();
    return true;
}

void TForm11::Button2Click()
{
    zapis_ucetni_predpisy();
}

void TForm11::Button3Click()
{
    // The print gets the database, not the matrix, so the rows must be stored before it. m_db is a
    // member and stays open after the dialog is accepted.
    if (zapis_ucetni_predpisy())
        tiskni_predpisy(*m_db, m_firma);
}

} // namespace inventory
