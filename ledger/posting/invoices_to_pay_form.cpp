/*
 * Runs the dialog that loads open invoices, filters them and hands back the chosen one. Call
 * priprav before showing it, since each showing starts a load from the folder and accounts given
 * there. The load fills a fresh work table while a progress callback keeps the window responsive,
 * and Filtruj then copies the matching rows into both m_radky and the grid. Uhradit uses the
 * grid's row number to pick from m_radky, and done drops the table on closing while the result
 * remains readable.
 */
#include "ledger/posting/invoices_to_pay_form.h"

#include "framework/base/numbers.h"
#include "framework/ui/guard.h"
#include "ledger/posting/companion_widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

namespace ledger {

TForm72::TForm72(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm72"));
    m_filtry = new QWidget(this);
    m_filtry->setObjectName(QStringLiteral("pnFiltr"));
    m_prijem = new QRadioButton(QStringLiteral("Příjem"), m_filtry);
    m_prijem->setObjectName(QStringLiteral("rbPrijem"));
    m_vydej = new QRadioButton(QStringLiteral("Výdej"), m_filtry);
    m_vydej->setObjectName(QStringLiteral("rbVydej"));
    // One of the two directions must be chosen from the start, because Filtruj reads only this
    // button and takes unchecked as "Výdej".
    m_prijem->setChecked(true);
    m_castka = poleOkna(m_filtry, QStringLiteral("edCastka"), 15, Vstup::Castka);
    m_odbDod = poleOkna(m_filtry, QStringLiteral("edOdbDod"), 5, Vstup::Cislice);
    m_cisloFa = poleOkna(m_filtry, QStringLiteral("edCisloFa"), 12, Vstup::Cislice);
    m_tridit = new QComboBox(m_filtry);
    m_tridit->setObjectName(QStringLiteral("cbTridit"));
    // The order must match TrideniUhrad, as Filtruj casts the index straight to that enum.
    m_tridit->addItems({QStringLiteral("Dod/Odb, číslo faktury"), QStringLiteral("Dod/Odb, zbývá uhradit"),
                        QStringLiteral("Číslo faktury"), QStringLiteral("Zbývá uhradit")});
    auto *vse = new QPushButton(QStringLiteral("Vše"), m_filtry);
    vse->setObjectName(QStringLiteral("btVse"));
    m_pocet = new QLabel(m_filtry);
    m_pocet->setObjectName(QStringLiteral("lbPocet"));
    auto *lf = new QGridLayout(m_filtry);
    lf->addWidget(m_prijem, 0, 0);
    lf->addWidget(m_vydej, 1, 0);
    lf->addWidget(new QLabel(QStringLiteral("Částka"), m_filtry), 0, 1);
    lf->addWidget(m_castka, 1, 1);
    lf->addWidget(new QLabel(QStringLiteral("Odb / Dod"), m_filtry), 0, 2);
    lf->addWidget(m_odbDod, 1, 2);
    lf->addWidget(new QLabel(QStringLiteral("Číslo faktury"), m_filtry), 0, 3);
    lf->addWidget(m_cisloFa, 1, 3);
    lf->addWidget(vse, 1, 4);
    lf->addWidget(new QLabel(QStringLiteral("Třídit podle"), m_filtry), 0, 5);
    lf->addWidget(m_tridit, 1, 5);
    lf->addWidget(m_pocet, 1, 6);

    m_nahravam = new QLabel(QStringLiteral("Nahrávám data..."), this);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    m_prerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    m_prerusit->setObjectName(QStringLiteral("btPrerusit"));
    m_grid = mrizkaOkna(this, QStringLiteral("DBGrid1"),
                        {QStringLiteral("Typ"), QStringLiteral("Firma"), QStringLiteral("Číslo faktury"),
                         QStringLiteral("Zbývá uhradit"), QStringLiteral("SU"), QStringLiteral("AU"),
                         QStringLiteral("Fakturováno"), QStringLiteral("Zaplaceno"), QStringLiteral("Vystaveno"),
                         QStringLiteral("Slatno"), QStringLiteral("1. řádek adresy"), QStringLiteral("2. řádek adresy"),
                         QStringLiteral("3. řádek adresy"), QStringLiteral("4. řádek adresy")});
    m_uhradit = new QPushButton(QStringLiteral("Uhradit"), this);
    m_uhradit->setObjectName(QStringLiteral("btUhradit"));
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("btZpet"));
    // Enter in a dialog would otherwise press an auto-default button; here it is used to move
    // through the filter fields.
    for (QPushButton *b : {vse, m_prerusit, m_uhradit, m_zpet})
        b->setAutoDefault(false);

    auto *l = new QGridLayout(this);
    l->addWidget(m_filtry, 0, 0, 1, 3);
    l->addWidget(m_nahravam, 1, 0);
    l->addWidget(m_prubeh, 1, 1);
    l->addWidget(m_prerusit, 1, 2);
    l->addWidget(m_grid, 2, 0, 1, 3);
    auto *lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(m_uhradit);
    lb->addWidget(m_zpet);
    l->addLayout(lb, 3, 0, 1, 3);

    for (QLineEdit *e : {m_castka, m_odbDod, m_cisloFa}) {
        e->installEventFilter(this);
        // Covers leaving a field by Tab or mouse. Enter is consumed in eventFilter before the
        // field sees it.
        connect(e, &QLineEdit::editingFinished, this, [this] { framework::guarded([&] { Filtruj(); }); });
    }
    // clicked comes from the user's action, not from setChecked, so setting a button in code does
    // not run the query.
    for (QRadioButton *r : {m_prijem, m_vydej})
        connect(r, &QRadioButton::clicked, this, [this] { framework::guarded([&] { Filtruj(); }); });
    connect(m_tridit, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([&] { Filtruj(); }); });
    connect(vse, &QPushButton::clicked, this, [this] {
        framework::guarded([&] {
            // Clearing a field does not emit editingFinished, hence the explicit Filtruj. The
            // direction and the sorting stay as they are.
            for (QLineEdit *e : {m_castka, m_odbDod, m_cisloFa})
                e->clear();
            Filtruj();
            m_castka->setFocus();
        });
    });
    // Only raises the flag. The load sees it at its next progress report, which comes every 25
    // rows, and then stops without committing.
    connect(m_prerusit, &QPushButton::clicked, this, [this] {
        m_prerusit->hide();
        m_prubeh->hide();
        m_preruseno = true;
    });
    connect(m_uhradit, &QPushButton::clicked, this, [this] { framework::guarded([&] { Uhradit(); }); });
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { framework::guarded([&] { Uhradit(); }); });
}

// Makes Enter in a filter field apply the filter and move on. After the last field the focus
// depends on the result: "Zpět" when nothing matches, "Uhradit" for a single invoice, the grid
// when there are several to choose from.
bool TForm72::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || (o != m_castka && o != m_odbDod && o != m_cisloFa))
        return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return QDialog::eventFilter(o, e);
    framework::guarded([&] {
        Filtruj();
        if (o != m_cisloFa)
            focusNextChild();
        else if (m_radky.empty())
            m_zpet->setFocus();
        else if (m_radky.size() == 1)
            m_uhradit->setFocus();
        else
            m_grid->setFocus();
    });
    // The key counts as handled, so neither the field nor the dialog reacts to it again.
    return true;
}

void TForm72::priprav(const QString &ucetFolder, const RidUcet &rid, const QString &hlavicka)
{
    m_ucetFolder = ucetFolder;
    m_rid = rid;
    setWindowTitle(QStringLiteral("Úhrady - ") + hlavicka);
}

QString TForm72::pracovniTabulka() const
{
    // The table exists from the start of a load until done or an interruption drops it.
    return m_uha ? m_uha->name() : QString();
}

// The base class handles the event first; the load then runs inside this handler, so the call
// returns only when the load has ended.
void TForm72::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::guarded([&] { nacti_soubor_UHA(); });
}

void TForm72::nacti_soubor_UHA()
{
    // A choice from an earlier showing must not survive into this one, or a cancelled window would
    // still return an invoice.
    m_vysledek.reset();
    m_preruseno = false;
    m_radky.clear();
    m_grid->setRowCount(0);
    // The work table is created in this database, so the database has to be opened first.
    m_db = std::make_unique<db::Database>(m_ucetFolder);
    m_uha = std::make_unique<db::WorkTable>(*m_db, QStringLiteral("UHA"), uha().tableDef().fields, uhaIndexy());
    // While rows are being read the filters give way to the progress bar and "Přerušit".
    m_filtry->hide();
    m_nahravam->show();
    m_prubeh->show();
    m_prerusit->show();
    m_prubeh->setValue(0);
    const NacteniUhrad n = ledger::nacti_soubor_UHA(*m_db, m_uha->name(), m_rid, [this](int hotovo, int celkem) {
        // A range of 0 to 0 would turn the bar into a busy indicator, so an empty journal
        // selection gets a maximum of 1.
        m_prubeh->setMaximum(std::max(celkem, 1));
        m_prubeh->setValue(hotovo);
        // The load occupies the GUI thread; without this call the click on "Přerušit" would not be
        // delivered and the bar would not repaint.
        QApplication::processEvents();
        return !m_preruseno;
    });
    m_nahravam->hide();
    m_prubeh->hide();
    m_prerusit->hide();
    m_filtry->show();
    // An interrupted load has no rows to offer, so its table is dropped at once and the window
    // closes with an empty result.
    if (!n.dokonceno) {
        m_uha.reset();
        // Closed once the showing that started the load is over.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Setting the index in code does not emit activated, so the Filtruj call below is what fills
    // the grid.
    m_tridit->setCurrentIndex(0);
    Filtruj();
    m_castka->setFocus();
}

void TForm72::Filtruj()
{
    // A field losing focus can call this when no work table exists, for example after done has
    // dropped it.
    if (!m_uha)
        return;
    FiltrUhrad f;
    f.prijem = m_prijem->isChecked();
    f.castka = m_castka->text();
    f.odbDod = m_odbDod->text();
    f.cisloFa = m_cisloFa->text();
    f.tridit = TrideniUhrad(m_tridit->currentIndex());
    // Grid row r shows m_radky[r]. Uhradit depends on this, so the grid must not be reordered on
    // its own; sorting goes through the query.
    m_radky = vyber_uhrady(*m_db, m_uha->name(), f);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_radky.size()));
    // A group made up of payments alone has no dates, and its cells stay blank.
    auto datum = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString(); };
    for (int r = 0; r < int(m_radky.size()); ++r) {
        const FakturaKUhrade &u = m_radky[size_t(r)];
        // The cells follow the column headings set in the constructor; a column added or moved
        // there must be changed here too.
        const QString bunky[] = {u.Typ, QString::number(u.Dod_odb), QString::number(std::llround(u.Cfa)),
                                 framework::format_castky(u.Zbyva), QString::number(u.Su), QString::number(u.Au),
                                 framework::format_castky(u.Fakturovano), framework::format_castky(u.Zaplaceno),
                                 datum(u.Datum_vystaveni), datum(u.Datum_splatnosti), u.A1, u.A2, u.A3, u.A4};
        // The flag is set for the numeric columns, from "Firma" (1) to "Zaplaceno" (7).
        for (int c = 0; c < int(std::size(bunky)); ++c)
            bunkaOkna(m_grid, r, c, bunky[c], c >= 1 && c <= 7);
    }
    // With the first row current, "Uhradit" works right after filtering without a click in the
    // grid.
    if (!m_radky.empty())
        m_grid->setCurrentCell(0, 0);
    m_pocet->setText(QStringLiteral("Počet záznamů: ") + QString::number(m_radky.size()));
}

void TForm72::Uhradit()
{
    const int r = m_grid->currentRow();
    // With no current row the index is -1, and the window stays open.
    if (r < 0 || r >= int(m_radky.size()))
        return;
    // Copied before accept, because accept leads to done, which empties m_radky.
    m_vysledek = m_radky[size_t(r)];
    accept();
}

// m_vysledek is left alone, so the caller can read it after the window closes. Every later showing
// builds the table and rows anew.
void TForm72::done(int r)
{
    // Every way out drops the work table: "Uhradit", "Zpět", Esc, the title bar, "Přerušit".
    m_uha.reset();
    m_radky.clear();
    m_grid->setRowCount(0);
    QDialog::done(r);
}

} // namespace ledger
