/*
 * The dialog collects the parameters of a month's work-in-progress posting, starts the run and
 * shows what was posted. otevri must come first: it opens the company's database and loads the
 * saved parameters through nastav. Button3Click gathers the fields back through zadani, hands them
 * to zuctuj_nedokoncenou_vyrobu and keeps the outcome in m_vysledek. A finished run fills the
 * lists and a work table in the database, and TiskClick prints from that table. The table holds a
 * reference to the database object, so it is released before m_ucet is replaced and when the
 * dialog closes.
 */
#include "ledger/costing/work_in_progress_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/costing/shared_pieces.h"
#include "ledger/costing/work_in_progress_print.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {

// A whole-number field of at most cislic digits; more than three digits get the wider box. It has
// no parent here and gets one from the layout that takes it in.
QLineEdit *cislo(const QString &name, int cislic)
{
    auto *e = new framework::TklEdit;
    e->setObjectName(name);
    e->setMaximumWidth(cislic > 3 ? 90 : 50);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

QPushButton *tlacitko(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    // QDialog makes its push buttons auto-default, so without this Enter in a field would click
    // one of them.
    b->setAutoDefault(false);
    return b;
}

// A cell without an item reads as empty text.
QString text(const QTableWidget *m, int r, int s)
{
    const QTableWidgetItem *i = m->item(r, s);
    return i ? i->text() : QString();
}

// Reuses the cell's item and creates one only where there is none; the table owns it afterwards.
void nastavText(QTableWidget *m, int r, int s, const QString &t)
{
    if (QTableWidgetItem *i = m->item(r, s))
        i->setText(t);
    else
        m->setItem(r, s, new QTableWidgetItem(t));
}

// A grid whose built-in editing is off, because the keys are handled by the dialog's event filter.
// Each cell gets an item, and the first is made current so that typing has a target at once.
QTableWidget *mrizka(const QString &name, int radku, int sloupcu, const QStringList &sloupce, const QStringList &radky)
{
    auto *m = new QTableWidget(radku, sloupcu);
    m->setObjectName(name);
    m->setHorizontalHeaderLabels(sloupce);
    m->setVerticalHeaderLabels(radky);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < radku; ++r)
        for (int s = 0; s < sloupcu; ++s)
            m->setItem(r, s, new QTableWidgetItem);
    m->setCurrentCell(0, 0);
    return m;
}

// A heading over four labelled three-digit fields. The fields are stored in pole and named by
// prefix and position, so "EditBezny" gives EditBezny1 to EditBezny4. popisy must hold at least
// four texts.
QGridLayout *dvojice(const QString &nadpis, const QStringList &popisy, std::array<QLineEdit *, 4> &pole,
                     const QString &prefix)
{
    auto *l = new QGridLayout;
    l->addWidget(new QLabel(nadpis), 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        pole[i] = cislo(prefix + QString::number(i + 1), 3);
        l->addWidget(new QLabel(popisy[i]), 1, i);
        l->addWidget(pole[i], 2, i);
    }
    return l;
}

} // namespace

// Builds the window with its fields still blank; otevri fills them. The order matters in one
// place: nastavZpracovat uses Button3, which is created well after the fields that trigger it.
TForm56::TForm56(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form56"));
    auto *hlavni = new QHBoxLayout(this);
    auto *vlevo = new QVBoxLayout;

    auto *zahlavi = new QGridLayout;
    Edit1 = cislo(QStringLiteral("Edit1"), 2);
    Edit2 = cislo(QStringLiteral("Edit2"), 8);
    zahlavi->addWidget(new QLabel(QStringLiteral("Měsíc")), 0, 0);
    zahlavi->addWidget(Edit1, 0, 1);
    zahlavi->addWidget(new QLabel(QStringLiteral("Doklad")), 0, 2);
    zahlavi->addWidget(Edit2, 0, 3);
    vlevo->addLayout(zahlavi);
    // Button3 does not exist yet, so no text may be put into Edit1 or Edit2 before it is created
    // below.
    for (QLineEdit *e : {Edit1, Edit2})
        connect(e, &QLineEdit::textChanged, this, &TForm56::nastavZpracovat);

    const QStringList odDo{QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Od"), QStringLiteral("Do")};
    auto *vykony = new QGridLayout;
    vykony->addWidget(new QLabel(QStringLiteral("Výkony běžného roku")), 0, 0, 1, 2);
    vykony->addWidget(new QLabel(QStringLiteral("Výkony příštího roku")), 0, 2, 1, 2);
    // Fields 1 and 2 bound the current year's range and 3 and 4 next year's, the order in which
    // zadani stores them.
    for (int i = 0; i < 4; ++i) {
        m_vykony[i] = cislo(QStringLiteral("EditVykon%1").arg(i + 1), 3);
        vykony->addWidget(new QLabel(odDo[i]), 1, i);
        vykony->addWidget(m_vykony[i], 2, i);
    }
    vlevo->addLayout(vykony);
    const QStringList ucty{QStringLiteral("MD SU"), QStringLiteral("AU"), QStringLiteral("DAL SU"), QStringLiteral("AU")};
    vlevo->addLayout(dvojice(QStringLiteral("Běžný rok účtovat na"), ucty, m_bezny, QStringLiteral("EditBezny")));
    vlevo->addLayout(dvojice(QStringLiteral("Příští rok účtovat na"), ucty, m_pristi, QStringLiteral("EditPristi")));

    auto *strediska = new QGroupBox(QStringLiteral("U rozvahového účtu 121"));
    auto *ls = new QVBoxLayout(strediska);
    RadioButton1 = new QRadioButton(QStringLiteral("účtovat na střediska"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("neúčtovat na střediska"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    ls->addWidget(RadioButton1);
    ls->addWidget(RadioButton2);
    vlevo->addWidget(strediska);

    vlevo->addWidget(new QLabel(QStringLiteral("Do zúčtování nedokončené výroby brát účty v intervalu")));
    vlevo->addWidget(new QLabel(QStringLiteral("Od                Do")));
    QStringList nv;
    for (int i = 1; i <= 5; ++i)
        nv << QStringLiteral("     NV %1.").arg(i);
    nv << QStringLiteral("Produkce");
    // The six row labels are the five NV rows and "Produkce"; zadani relies on exactly 6 rows of 4
    // cells, 24 texts in all.
    StringGrid1 = mrizka(QStringLiteral("StringGrid1"), 6, 4,
                         {QStringLiteral("  SU"), QStringLiteral("  AU"), QStringLiteral("  SU"), QStringLiteral("  AU")},
                         nv);
    vlevo->addWidget(StringGrid1);

    vlevo->addWidget(new QLabel(QStringLiteral("Výkony s ukončenou sklizní")));
    QStringList cisla;
    for (int i = 1; i <= 10; ++i)
        cisla << QString::number(i);
    StringGrid2 = mrizka(QStringLiteral("StringGrid2"), 10, 10, cisla, cisla);
    vlevo->addWidget(StringGrid2);
    vlevo->addWidget(new QLabel(
        QStringLiteral("Do této tabulky zadejte též režijní výkony z intervalu výkonů  běžného roku.")));
    // Without the filter the grids would accept no typing, since their edit triggers are off.
    for (QTableWidget *m : {StringGrid1, StringGrid2})
        m->installEventFilter(this);

    auto *tlacitka = new QHBoxLayout;
    Button2 = tlacitko(QStringLiteral("Button2"), QStringLiteral("Úplný konec sklizně"));
    Button4 = tlacitko(QStringLiteral("Button4"), QStringLiteral("Zrušit sklizeň"));
    Button3 = tlacitko(QStringLiteral("Button3"), QStringLiteral("Zpracovat údaje"));
    Button5 = tlacitko(QStringLiteral("Button5"), QStringLiteral("Tisk"));
    Button1 = tlacitko(QStringLiteral("Button1"), QStringLiteral("Zpět"));
    for (QPushButton *b : {Button2, Button4, Button3, Button5, Button1})
        tlacitka->addWidget(b);
    vlevo->addLayout(tlacitka);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    Button6 = tlacitko(QStringLiteral("Button6"), QStringLiteral("Přerušit"));
    Button6->hide();
    auto *prubeh = new QHBoxLayout;
    prubeh->addWidget(ProgressBar1);
    prubeh->addWidget(Button6);
    vlevo->addLayout(prubeh);
    hlavni->addLayout(vlevo);

    auto *vpravo = new QVBoxLayout;
    ListBox1 = pevnySeznam(QStringLiteral("ListBox1"));
    ListBox1->hide();
    Label2 = new QLabel(QStringLiteral("Zúčtované položky"));
    Label2->setObjectName(QStringLiteral("Label2"));
    ListBox2 = pevnySeznam(QStringLiteral("ListBox2"));
    Label3 = new QLabel(QStringLiteral("Stav nedokončené výroby"));
    Label3->setObjectName(QStringLiteral("Label3"));
    ListBox3 = pevnySeznam(QStringLiteral("ListBox3"));
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox1, Label2, ListBox2, Label3, ListBox3})
        vpravo->addWidget(w);
    hlavni->addLayout(vpravo);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { UplnyKonecSklizneClick(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] {
        // A run that failed on the way ends like a reported failure: the window closes.
        if (!framework::guarded([this] { Button3Click(); }))
            reject();
    });
    connect(Button4, &QPushButton::clicked, this, &TForm56::ZrusitSklizenClick);
    connect(Button5, &QPushButton::clicked, this, [this] { framework::guarded([this] { TiskClick(); }); });
    // The click only sets a flag. It is delivered while the run's progress callback processes
    // events, and the callback then reports the interruption.
    connect(Button6, &QPushButton::clicked, this, [this] { m_preruseno = true; });
}

// Defined here because the header only forward-declares report::Report, and m_report needs the
// complete type to be destroyed.
TForm56::~TForm56()
{
    m_tabulka.reset();
}

bool TForm56::otevri(const framework::Firma &firma)
{
    // The old print table refers to the old database object, so it has to go before m_ucet is
    // replaced below.
    m_tabulka.reset();
    m_firma = firma;
    m_ucet = std::make_unique<db::Database>(firma.ucet());
    // A company without the parameter file gets one first, so the read that follows also works on
    // the first use. Either failure is shown to the user and ends the opening.
    if (!QFile::exists(cestaRidicihoSouboru(firma.ucet(), RidNv::soubor()))) {
        if (io::Status s = zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(firma.ucet()); !s) {
            ui::error(s.error());
            return false;
        }
    }
    const io::Result<RidNv> rid = precti_ridici_soubor_pro_nedokoncenou_vyrobu(firma.ucet());
    if (!rid) {
        ui::error(rid.error());
        return false;
    }
    nastav(*rid);
    m_vysledek = {};
    m_report.reset();
    for (QPushButton *b : {Button1, Button3, Button2, Button4})
        b->show();
    Button5->hide();
    for (QListWidget *l : {ListBox1, ListBox2, ListBox3})
        l->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox1, ListBox2, ListBox3, Label2, Label3})
        w->hide();
    // Edit1 and Edit2 keep their earlier text, so no textChanged comes to enable Button3 again
    // after a run has disabled it; the state is computed here instead.
    nastavZpracovat();
    Edit1->setFocus();
    return true;
}

void TForm56::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // The title is set on showing, when otevri has already supplied the company.
    setWindowTitle(QStringLiteral("Zúčtování nedokončené výroby - ") + m_firma.hlavicka);
    Edit1->setFocus();
}

// Copies the window's texts unchanged; turning them into numbers is left to the run. The grids are
// flattened row by row: ucty[13] is row 3, column 1 of StringGrid1 (13 / 4 and 13 % 4), and
// ukoncena_sklizen[57] is row 5, column 7 of StringGrid2.
RidNv TForm56::zadani() const
{
    RidNv rid;
    for (int i = 0; i < 4; ++i) {
        rid.vykony[i] = m_vykony[i]->text();
        rid.ucet_bezny_rok[i] = m_bezny[i]->text();
        rid.ucet_pristi_rok[i] = m_pristi[i]->text();
    }
    rid.strediska = RadioButton1->isChecked();
    for (int i = 0; i < 24; ++i)
        rid.ucty[i] = text(StringGrid1, i / 4, i % 4);
    for (int i = 0; i < 100; ++i)
        rid.ukoncena_sklizen[i] = text(StringGrid2, i / 10, i % 10);
    return rid;
}

// The reverse of zadani; both must use the same index arithmetic, or saved parameters would come
// back in other cells. Checking one radio button unchecks the other, as they share a group box.
void TForm56::nastav(const RidNv &rid)
{
    for (int i = 0; i < 4; ++i) {
        m_vykony[i]->setText(rid.vykony[i]);
        m_bezny[i]->setText(rid.ucet_bezny_rok[i]);
        m_pristi[i]->setText(rid.ucet_pristi_rok[i]);
    }
    (rid.strediska ? RadioButton1 : RadioButton2)->setChecked(true);
    for (int i = 0; i < 24; ++i)
        nastavText(StringGrid1, i / 4, i % 4, rid.ucty[i]);
    for (int i = 0; i < 100; ++i)
        nastavText(StringGrid2, i / 10, i % 10, rid.ukoncena_sklizen[i]);
}

// Button3 is enabled only with both fields filled and a month from 1 to 12. Text that is no number
// converts to 0 and so fails the range test.
void TForm56::nastavZpracovat()
{
    const int mesic = Edit1->text().toInt();
    Button3->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty() && mesic >= 1 && mesic <= 12);
}

bool TForm56::eventFilter(QObject *watched, QEvent *event)
{
    auto *m = qobject_cast<QTableWidget *>(watched);
    if (m && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter steps to the next cell, from the end of a row to the start of the next and
            // from the last cell to the first: in the 6 by 4 grid, row 5, column 3 leads to row 0,
            // column 0.
            int r = m->currentRow(), s = m->currentColumn() + 1;
            if (s >= m->columnCount()) {
                s = 0;
                r = (r + 1) % m->rowCount();
            }
            m->setCurrentCell(r, s);
            return true;
        }
        // Backspace is tested by its key code because its text is a control character, which the
        // printable test below would let pass by.
        if (k->key() == Qt::Key_Backspace) {
            klavesaMrizky(m, QChar(8));
            return true;
        }
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            klavesaMrizky(m, k->text().at(0));
            return true;
        }
    }
    // Keys not handled above, such as the arrows, go on to the grid itself.
    return QDialog::eventFilter(watched, event);
}

// Edits the current cell at its end: there is no caret, so a character is appended and Backspace
// removes the last one.
void TForm56::klavesaMrizky(QTableWidget *mrizka, QChar key)
{
    const int r = mrizka->currentRow(), s = mrizka->currentColumn();
    // Without a current cell the grid reports -1.
    if (r < 0 || s < 0)
        return;
    QString t = text(mrizka, r, s);
    if (key == QChar(8)) {
        t.chop(1);
        nastavText(mrizka, r, s, t);
        return;
    }
    // The filter judges the key against the text already in the cell; a key that comes back null
    // is dropped.
    framework::filtr_cislo(key, t, 2, 3);
    if (!key.isNull())
        nastavText(mrizka, r, s, t + key);
}

// Works from the fields as they stand in the window, saved or not, and overwrites all hundred
// cells with the returned ones.
void TForm56::UplnyKonecSklizneClick()
{
    const std::array<QString, 100> bunky = uplny_konec_sklizne(*m_ucet, zadani());
    for (int i = 0; i < 100; ++i)
        nastavText(StringGrid2, i / 10, i % 10, bunky[i]);
}

// Only the window's cells are emptied; nothing is written to the parameter file here.
void TForm56::ZrusitSklizenClick()
{
    for (int i = 0; i < 100; ++i)
        nastavText(StringGrid2, i / 10, i % 10, QString());
}

// Runs the posting and acts on its outcome. A closed month leaves the window open for another
// choice, an interruption or error closes it, and success shows the lists and offers the print.
// The month is tested again because the method is public and can be called without the button.
void TForm56::Button3Click()
{
    const int mesic = Edit1->text().toInt();
    if (mesic < 1 || mesic > 12)
        return;
    ParametryNv p{m_firma.rok, mesic, qint32(Edit2->text().toLongLong()), zadani()};
    // A flag left from an earlier interruption would stop this run at its first progress call.
    m_preruseno = false;
    // The progress callback processes events during the run, so these buttons are put out of
    // reach; otherwise a click could change the grid or start a second run inside the first.
    Button2->hide();
    Button4->hide();
    Button3->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Button6->show();
    PrubehNv prubeh;
    prubeh.cteni = [this](qint64 pozice, qint64 celkem) {
        ProgressBar1->setMaximum(int(celkem));
        ProgressBar1->setValue(int(pozice));
        // Events are processed before the flag is read, so a click on Button6 waiting in the queue
        // stops the run at this very call.
        QCoreApplication::processEvents();
        return !m_preruseno;
    };
    m_vysledek = zuctuj_nedokoncenou_vyrobu(*m_ucet, m_firma.ucet(), p, prubeh);
    ProgressBar1->hide();
    Button6->hide();
    switch (m_vysledek.stav) {
    case VysledekNv::Stav::Uzavreno:
        ui::information(m_vysledek.zprava);
        // Undoes the hiding above, and nastavZpracovat enables Button3 again so that another month
        // can be tried.
        Button2->show();
        Button4->show();
        nastavZpracovat();
        Edit1->setFocus();
        return;
    case VysledekNv::Stav::Preruseno:
        reject();
        return;
    case VysledekNv::Stav::Chyba:
        ui::error(m_vysledek.zprava);
        reject();
        return;
    case VysledekNv::Stav::Hotovo:
        break;
    }
    for (const PolozkaNv &e : m_vysledek.seznam)
        ListBox1->addItem(e.text());
    ListBox2->addItems(m_vysledek.zuctovane);
    ListBox3->addItems(m_vysledek.rekapitulace);
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox2, ListBox3, Label2, Label3})
        w->show();
    // Resetting first drops the old table before the new one is created; assignment alone would
    // build the new one while the old still existed.
    m_tabulka.reset();
    m_tabulka = std::make_unique<TiskovaTabulka>(*m_ucet, nahraj_soubor_pro_tisk(m_vysledek, m_firma.rok, mesic));
    if (!m_vysledek.varovani.isEmpty())
        ui::warning(m_vysledek.varovani);
    // The button stays hidden until otevri shows it again, so it cannot post a second batch after
    // a finished run.
    Button3->hide();
    Button1->show();
    Button5->show();
    Button5->setFocus();
}

void TForm56::TiskClick()
{
    if (!m_tabulka)
        return;
    // The member keeps the report alive after this call and lets tisk() return it.
    m_report = tiskNedokonceneVyroby(m_firma, Edit1->text().toInt(), qint32(Edit2->text().toLongLong()),
                                     m_tabulka->radky());
    m_report->preview();
}

QString TForm56::tiskovaTabulka() const
{
    return m_tabulka ? m_tabulka->nazev() : QString();
}

// QDialog routes accept, reject and Escape through done, so this one override covers Button1 as
// well as the runs that end in reject.
void TForm56::done(int r)
{
    // The print table goes however the window closes.
    m_tabulka.reset();
    QDialog::done(r);
}

} // namespace ledger
