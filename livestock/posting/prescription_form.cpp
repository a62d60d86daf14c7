/*
 * Edits the Predpis table through a list window, a record window and a completeness check, all
 * working over one database connection that the list owns. A row travels from the grid into a
 * ZadaniPredpisu, through the boxes of the record window and back by collect() to predpis::uloz.
 * Its counter Pocitadlo identifies it all the way, 0 meaning a row not stored yet, and after an
 * edit the list queries again and finds its place by that counter. The list needs otevri() before
 * it is shown and the record window needs load(), because their handlers return at once while the
 * pointers are null.
 */
#include "livestock/posting/prescription_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/posting/prescription_print.h"
#include "livestock/registers/performances_view.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

namespace {

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, okno);
    b->setObjectName(QString::fromLatin1(jmeno));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an edit box would then
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

// A whole number of `delka` characters; `minus` lets a minus in as the first character.
framework::TklEdit *cislo(QWidget *okno, const QString &jmeno, int delka, bool minus)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    // The filter outlives this call, so delka and minus are captured by value. The third argument
    // is 1 where a minus may be typed and 2 where it may not.
    framework::filtrujKlavesy(e, [delka, minus](QChar &key, const QString &text) {
        framework::filtr_cislo(key, text, minus ? 1 : 2, delka);
    });
    return e;
}

// NULL becomes an empty text while a stored 0 becomes "0", so the record window can tell a box
// left empty from a typed zero.
QString textPole(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toInt());
}

// The functor is copied into the connection, and ctx bounds its life: once ctx is destroyed the
// connection is gone, so a captured this is not called afterwards.
template <class F>
void pripoj(QPushButton *b, QObject *ctx, F f)
{
    QObject::connect(b, &QPushButton::clicked, ctx, [f] { framework::guarded(f); });
}

} // namespace

TForm29::TForm29(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Účetní předpis"));
    Kategorie = cislo(this, QStringLiteral("Kategorie"), 3, false);
    Pohyb = cislo(this, QStringLiteral("Pohyb"), 3, true);
    // U1..U4 are the MD side and U5..U8 the DAL side. Indexes 2 and 6 are the "Stř." box of each
    // side, which takes 2 characters where the others take 3.
    for (int i = 0; i < 8; ++i)
        U[size_t(i)] = cislo(this, QStringLiteral("U%1").arg(i + 1), i == 2 || i == 6 ? 2 : 3, true);
    lbKategorie = new QLabel(this);
    lbKategorie->setObjectName(QStringLiteral("lbKategorie"));
    lbPohyb = new QLabel(this);
    lbPohyb->setObjectName(QStringLiteral("lbPohyb"));
    scNJ = new QCheckBox(QStringLiteral("Účtovat též naturální jednotky"), this);
    scNJ->setObjectName(QStringLiteral("scNJ"));
    scUctovatHodnotu = new QComboBox(this);
    scUctovatHodnotu->setObjectName(QStringLiteral("scUctovatHodnotu"));
    // The order of the items is the code itself: index 0, 1 or 2 is read and written directly as
    // Jaka_hodnota, so items must not be reordered or inserted between.
    scUctovatHodnotu->addItems({QStringLiteral("Není určeno (nejde o HIM)"), QStringLiteral("Pořizovací"),
                                QStringLiteral("Zůstatkovou")});
    Button1 = tlacitko(this, "Button1", QStringLiteral("Uložit"));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Zpět"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Povolené výkony a účty"));

    auto *hlava = new QGridLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Kategorie"), this), 0, 0);
    hlava->addWidget(Kategorie, 0, 1);
    hlava->addWidget(lbKategorie, 0, 2);
    hlava->addWidget(new QLabel(QStringLiteral("Pohyb"), this), 1, 0);
    hlava->addWidget(Pohyb, 1, 1);
    hlava->addWidget(lbPohyb, 1, 2);
    auto *ucty = new QGridLayout;
    const char *popisky[] = {"SU", "AU", "Stř.", "Výkon"};
    for (int i = 0; i < 4; ++i)
        ucty->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), 0, i + 1);
    ucty->addWidget(new QLabel(QStringLiteral("MD"), this), 1, 0);
    ucty->addWidget(new QLabel(QStringLiteral("DAL"), this), 2, 0);
    // Four boxes to a row under the captions. U6, for example, has i = 5 and lands in row 1 + 5/4
    // = 2, column 1 + 5%4 = 2, which is AU on the DAL side.
    for (int i = 0; i < 8; ++i)
        ucty->addWidget(U[size_t(i)], 1 + i / 4, 1 + i % 4);
    auto *hodnota = new QFormLayout;
    hodnota->addRow(scNJ);
    hodnota->addRow(QStringLiteral("Účtovat hodnotu"), scUctovatHodnotu);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button1);
    tlacitka->addWidget(Button2);
    tlacitka->addStretch();
    tlacitka->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addLayout(ucty);
    layout->addLayout(hodnota);
    layout->addLayout(tlacitka);

    QWidget *poradi[] = {Kategorie, Pohyb, U[0], U[1], U[2], U[3], U[4], U[5], U[6], U[7], scNJ, scUctovatHodnotu, Button1,
                         Button2, Button3};
    for (size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);

    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    pripoj(Button1, this, [this] { Button1Click(); });
    pripoj(Button3, this, [this] { Button3Click(); });
    // Both boxes refresh both names, because the text beside the movement depends on the category
    // too: for -1 it names the category being written off.
    for (QLineEdit *e : {static_cast<QLineEdit *>(Kategorie), static_cast<QLineEdit *>(Pohyb)})
        connect(e, &QLineEdit::textChanged, this, [this] { ukazNazvy(); });
}

// Keeps pointers to the database and the code lists, so both must outlive the use of the window.
// The same window serves one row after another, so every box has to be overwritten here or a value
// of the previous row would stay in it.
void TForm29::load(db::Database &zvirata, const Ciselniky &c, const QString &dirUcet, qint64 pocitadlo,
                   const predpis::ZadaniPredpisu &z)
{
    m_db = &zvirata;
    m_ciselniky = &c;
    m_dirUcet = dirUcet;
    m_pocitadlo = pocitadlo;
    framework::vzhled(this);
    Kategorie->setText(z.Kategorie);
    Pohyb->setText(z.Pohyb);
    for (size_t i = 0; i < 8; ++i)
        U[i]->setText(z.U[i]);
    scNJ->setChecked(z.NJ);
    // A stored value outside 0..2, such as 5, is shown as "not set", and saving then writes 0.
    // Without the test the combo box would have no selection and collect() would return -1.
    scUctovatHodnotu->setCurrentIndex(z.Jaka_hodnota >= 0 && z.Jaka_hodnota <= 2 ? z.Jaka_hodnota : 0);
    // Needed although setText above may already have triggered it: textChanged is not emitted when
    // the text stays the same, as when a blank row follows a blank row, and the names would not be
    // refreshed.
    ukazNazvy();
    Kategorie->setFocus();
    Kategorie->selectAll();
}

// Texts leave exactly as typed, blank ones included; nothing is converted or checked here.
predpis::ZadaniPredpisu TForm29::collect() const
{
    predpis::ZadaniPredpisu z;
    z.Kategorie = Kategorie->text();
    z.Pohyb = Pohyb->text();
    for (size_t i = 0; i < 8; ++i)
        z.U[i] = U[i]->text();
    z.NJ = scNJ->isChecked();
    z.Jaka_hodnota = scUctovatHodnotu->currentIndex();
    return z;
}

void TForm29::ukazNazvy()
{
    // The boxes can change before load() has supplied the code lists. An empty box or a lone "-"
    // converts to 0 below, so the category name is then looked up for 0.
    if (!m_ciselniky)
        return;
    lbKategorie->setText(m_ciselniky->kategorie_slovy(Kategorie->text().trimmed().toInt()).trimmed());
    lbPohyb->setText(predpis::nazev_pohybu(*m_ciselniky, Kategorie->text(), Pohyb->text()).trimmed());
}

void TForm29::Button1Click()
{
    if (!m_db)
        return;
    const io::Result<qint64> r = predpis::uloz(*m_db, m_pocitadlo, collect());
    // A failed save leaves the window open with everything typed still in the boxes, so the user
    // can correct it and try again.
    if (!r) {
        ui::error(r.error());
        return;
    }
    // For a new row this replaces the 0 with the counter from uloz. The list reads it through
    // pocitadlo() after the window closes, to select the row just added.
    m_pocitadlo = r.value();
    accept();
}

void TForm29::Button3Click()
{
    // Created on first use as a child of this window, then reused and deleted along with it.
    if (!m_vykony)
        m_vykony = new TForm36(this);
    m_vykony->otevri(m_dirUcet);
    ui::execDialog(*m_vykony);
    U[0]->setFocus();
}

TForm41::TForm41(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Kontrola úplnosti účetního předpisu"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Builds one captioned column. The layout has no parent yet; addLayout below takes it over.
    const auto sloupec = [this](const char *horni, const char *dolni, QListWidget *seznam, const char *poznamka) {
        auto *l = new QVBoxLayout;
        l->addWidget(new QLabel(QString::fromUtf8(horni), this));
        l->addWidget(new QLabel(QString::fromUtf8(dolni), this));
        l->addWidget(seznam);
        auto *p = new QLabel(QString::fromUtf8(poznamka), this);
        p->setWordWrap(true);
        l->addWidget(p);
        return l;
    };
    auto *seznamy = new QHBoxLayout;
    seznamy->addLayout(sloupec("Jsou v parametrech", "nejsou v účetním předpisu", ListBox1,
                               "Účetní předpis doplňte o výše uvedené kombinace."));
    seznamy->addLayout(sloupec("Nejsou v parametrech", "jsou v účetním předpisu", ListBox2,
                               "Kombinace je v účetním předpisu zbytečná. Sice ničemu nevadí, ale lepší bude ji vypustit."));
    auto *Button1 = tlacitko(this, "Button1", QStringLiteral("Zpět"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(seznamy);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    resize(720, 420);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run before the window is shown. The window is reused, so the lists of the previous check
// are cleared first, and radky_seznamu turns an empty result into the "no errors" text, so neither
// box is left blank.
void TForm41::otevri(db::Database &zvirata)
{
    framework::vzhled(this);
    ListBox1->clear();
    ListBox2->clear();
    const predpis::Uplnost u = predpis::kontrola_uplnosti(zvirata);
    ListBox1->addItems(predpis::radky_seznamu(u.chybi));
    ListBox2->addItems(predpis::radky_seznamu(u.zbytecne));
}

TForm28::TForm28(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Účetní předpis"));
    std::vector<ui::TableColumn> sloupce;
    for (const char *pole : {"Pocitadlo", "Kategorie", "Pohyb", "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8",
                             "Jaka_hodnota", "NJ"})
        sloupce.push_back({QString::fromLatin1(pole)});
    // This column and the next have no field in the table: their text is computed from the row's
    // own Jaka_hodnota and NJ.
    sloupce.push_back({QStringLiteral("hodnota_slovy"), {}, 0, {}, {}, true, [](const db::Record &r) {
                           return QVariant(predpis::hodnota_slovy(r.value(QStringLiteral("Jaka_hodnota")).toInt()));
                       }});
    sloupce.push_back({QStringLiteral("nat_jed"), {}, 0, {}, {}, true, [](const db::Record &r) {
                           return QVariant(predpis::nat_jed(r.value(QStringLiteral("NJ")).toBool()));
                       }});
    m_model = new ui::TableModel(std::move(sloupce), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    // The general row painter goes first so that the colour set here is the one that stays.
    // Movement -1 is green, 50 and above red, the rest blue, so 49 is still blue. HighlightedText
    // gets the same colour, which keeps it visible on the selected row.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        const int pohyb = m_model->value(cell.row, QStringLiteral("Pohyb")).toInt();
        const QColor barva = pohyb == -1 ? QColor(Qt::darkGreen) : pohyb > 49 ? QColor(Qt::red) : QColor(Qt::blue);
        cell.option.palette.setColor(QPalette::Text, barva);
        cell.option.palette.setColor(QPalette::HighlightedText, barva);
    });

    Button2 = tlacitko(this, "Button2", QStringLiteral("Přidat"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Opravit"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Smazat"));
    Button6 = tlacitko(this, "Button6", QStringLiteral("Test"));
    Button5 = tlacitko(this, "Button5", QStringLiteral("Náhled"));
    BitBtn1 = tlacitko(this, "BitBtn1", QStringLiteral("Hromadně přidej"));
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    scTridit->addItems({QStringLiteral("Kategorie - Pohyb"), QStringLiteral("Pohyb - Kategorie")});
    const auto edit = [this](const char *jmeno, int delka) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        framework::filtrujCelaCisla(e, delka);
        return e;
    };
    Edit1 = edit("Edit1", 3);
    Edit2 = edit("Edit2", 3);
    Edit3 = edit("Edit3", 2);

    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {Button2, Button3, Button4, Button6, Button5})
        tlacitka->addWidget(b);
    tlacitka->addStretch();
    tlacitka->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    tlacitka->addWidget(scTridit);
    auto *kopie = new QHBoxLayout;
    kopie->addWidget(new QLabel(QStringLiteral("Přidej předpis pro kategorii"), this));
    kopie->addWidget(Edit1);
    kopie->addWidget(new QLabel(QStringLiteral("a zkopíruj tam předpis z kategorie"), this));
    kopie->addWidget(Edit2);
    kopie->addWidget(new QLabel(QStringLiteral("- pohyb"), this));
    kopie->addWidget(Edit3);
    kopie->addWidget(BitBtn1);
    kopie->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tlacitka);
    layout->addWidget(DBGrid1);
    layout->addLayout(kopie);
    resize(900, 520);

    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    pripoj(Button2, this, [this] { Button2Click(); });
    pripoj(Button3, this, [this] { Button3Click(); });
    pripoj(Button4, this, [this] { Button4Click(); });
    pripoj(Button5, this, [this] { Button5Click(); });
    pripoj(Button6, this, [this] { Button6Click(); });
    pripoj(BitBtn1, this, [this] { BitBtn1Click(); });
    // The counter is read before the query runs again, so the selected row stays selected at its
    // new place in the other order.
    connect(scTridit, &QComboBox::currentIndexChanged, this,
            [this] { framework::guarded([this] { nacti(aktualniPocitadlo()); }); });
    // Going through click() keeps a double click under the same enabled state and the same guarded
    // connection as the button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (Button3->isEnabled())
            Button3->click();
    });
}

TForm28::~TForm28()
{
    // The model is a child object and is deleted only in the base destructor, after the member
    // m_db has gone. Clearing it here lets it drop its data while the connection still exists.
    m_model->clear();
}

// Keeps a pointer to stav, which must outlive the use of the window. No rows are read here; that
// happens when the window is shown.
void TForm28::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    // Has to precede the assignment below, which destroys the previous connection the model was
    // reading from.
    m_model->clear();
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
}

void TForm28::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void TForm28::FormShow()
{
    framework::vzhled(this);
    {
        // Returning from index 1 to 0 would otherwise fire currentIndexChanged and load the table
        // once more before the call below.
        const QSignalBlocker b(scTridit);
        scTridit->setCurrentIndex(0);
    }
    nacti();
    DBGrid1->setFocus();
}

// Reloads the table and picks the current row: the one with counter naPocitadlo if it is found,
// else row jinak pulled into range, else none. After deleting the last of 5 rows, jinak is 4 and n
// is 4, so clamp(4, 0, 3) selects row 3. The test n > 0 is needed because std::clamp is undefined
// when the upper bound is below the lower.
void TForm28::nacti(qint64 naPocitadlo, int jinak)
{
    if (!m_db)
        return;
    // Pocitadlo closes both orderings, so rows with the same category and movement keep a fixed
    // order between reloads.
    m_model->setQuery(*m_db, scTridit->currentIndex() == 1
                                 ? QStringLiteral("SELECT * FROM Predpis ORDER BY Pohyb, Kategorie, Pocitadlo")
                                 : QStringLiteral("SELECT * FROM Predpis ORDER BY Kategorie, Pohyb, Pocitadlo"));
    const int n = m_model->rowCount();
    const int r = naPocitadlo != 0 ? m_model->rowOf(QStringLiteral("Pocitadlo"), naPocitadlo) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (n > 0 ? std::clamp(jinak, 0, n - 1) : -1));
    nastavTlacitka();
}

// Enter and double click in the grid also ask Button3 whether it is enabled, so this state governs
// them as well.
void TForm28::nastavTlacitka()
{
    const bool radky = m_model->rowCount() > 0;
    Button3->setEnabled(radky);
    Button4->setEnabled(radky);
}

qint64 TForm28::aktualniPocitadlo() const
{
    const int r = DBGrid1->currentRow();
    // With no current row the result is 0, which nacti() takes as no particular row wanted.
    return r < 0 ? 0 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

TForm29 *TForm28::zaznam()
{
    if (!m_zaznam)
        m_zaznam = new TForm29(this);
    return m_zaznam;
}

void TForm28::Button2Click()
{
    if (!m_db || !m_stav)
        return;
    // Taken before the dialog opens, so that cancelling returns to the row that was current, while
    // saving moves to the new one.
    const qint64 zpet = aktualniPocitadlo();
    zaznam()->load(*m_db, m_stav->ciselniky, m_stav->dir_ucet, 0, {});
    const bool ok = ui::execDialog(*zaznam()) == QDialog::Accepted;
    nacti(ok ? zaznam()->pocitadlo() : zpet);
    DBGrid1->setFocus();
}

void TForm28::Button3Click()
{
    if (!m_db || !m_stav || m_model->rowCount() == 0)
        return;
    const db::Record r = m_model->recordAt(DBGrid1->currentRow());
    predpis::ZadaniPredpisu z;
    z.Kategorie = textPole(r.value(QStringLiteral("Kategorie")));
    z.Pohyb = textPole(r.value(QStringLiteral("Pohyb")));
    for (int i = 0; i < 8; ++i)
        z.U[size_t(i)] = textPole(r.value(QStringLiteral("U%1").arg(i + 1)));
    z.Jaka_hodnota = r.value(QStringLiteral("Jaka_hodnota")).toInt();
    z.NJ = r.value(QStringLiteral("NJ")).toBool();
    // The counter, not the row index, is kept across the dialog: changing the category or movement
    // can move the row elsewhere in the order, and the reload still finds it.
    const qint64 pocitadlo = aktualniPocitadlo();
    zaznam()->load(*m_db, m_stav->ciselniky, m_stav->dir_ucet, pocitadlo, z);
    ui::execDialog(*zaznam());
    nacti(pocitadlo);
    DBGrid1->setFocus();
}

void TForm28::Button4Click()
{
    if (!m_db || m_model->rowCount() == 0)
        return;
    const int radek = DBGrid1->currentRow();
    if (framework::dotaz(QStringLiteral("Opravdu chcete vymazat označený účetní předpis?"))) {
        if (const io::Status s = predpis::smaz(*m_db, aktualniPocitadlo()); !s)
            ui::error(s.error());
    }
    // Rows below a deleted one move up, so the same index now holds its successor. If the user
    // declined, the same row is selected again.
    nacti(0, radek);
    DBGrid1->setFocus();
}

void TForm28::Button5Click()
{
    if (!m_db || !m_stav)
        return;
    // The same test as in nacti(), so the print follows the order chosen for the grid. The rows
    // are read from the database again rather than taken from the grid.
    const bool poPohybu = scTridit->currentIndex() == 1;
    framework::tiskniZMrizky(DBGrid1, [&] {
        predpis::tisk_predpisu(predpis::radky_tisku(*m_db, m_stav->ciselniky, poPohybu), m_stav->firma.udaje,
                               m_stav->firma.rok, poPohybu)
            ->preview();
    });
}

void TForm28::Button6Click()
{
    if (!m_db)
        return;
    if (!m_kontrola)
        m_kontrola = new TForm41(this);
    // The check runs again at each press, so it reflects edits made since the last one.
    m_kontrola->otevri(*m_db);
    ui::execDialog(*m_kontrola);
}

void TForm28::BitBtn1Click()
{
    if (!m_db)
        return;
    BitBtn1->setEnabled(false);
    predpis::VysledekKopie v;
    // The button is disabled during the copy and must come back even when the copy throws; the
    // exception is then passed on to the guarded connection.
    try {
        v = predpis::hromadne_pridej(*m_db, Edit1->text(), Edit2->text(), Edit3->text());
    } catch (...) {
        BitBtn1->setEnabled(true);
        throw;
    }
    BitBtn1->setEnabled(true);
    // Only a copy that added rows clears the boxes and reloads the list. Otherwise the typed
    // numbers stay, so they can be corrected.
    if (v.pridano > 0) {
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
        ui::information(v.zprava);
        nacti();
        DBGrid1->setFocus();
        return;
    }
    // Focus goes to the source box only when the result names it; Zadne, as when nothing was added
    // though both boxes were filled, falls to the target box like Cil.
    ui::information(v.zprava);
    (v.fokus == predpis::VysledekKopie::Pole::Zdroj ? Edit2 : Edit1)->setFocus();
}

bool TForm28::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        if (Button3->isEnabled())
            Button3->click();
        // Enter is consumed even while Button3 is disabled, so it does not travel on to the grid
        // or the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void registrujUcetniPredpis()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acAktualizaceUcetnihoPredpisu"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the window, so a dangling pointer is not
        // reused. A different parent gets a window of its own.
        static QPointer<TForm28> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm28(parent);
        // Must come before execDialog, since the show event loads the rows through the connection
        // opened here.
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

} // namespace livestock
