/*
 * Shows either the items of one delivery note or a list of all notes in the same grid, and hands
 * the chosen total back. priprav has to name the folder before the dialog is shown, because
 * showEvent opens the database that both views read. Each view first hides the old results and
 * then shows its own, so only the transfer button that fits the grid is visible. That button
 * stores m_vysledek and accepts; the caller reads it through vysledek() afterwards, and vybrano
 * stays false when the user leaves with "Zpět".
 */
#include "ledger/posting/delivery_notes_form.h"

#include "framework/base/numbers.h"
#include "framework/ui/guard.h"
#include "ledger/posting/companion_widgets.h"

#include <QApplication>
#include <QRegularExpression>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ledger {

TForm53::TForm53(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm53"));
    m_cislo = poleOkna(this, QStringLiteral("edDodaciList"), 12, Vstup::Cislice);
    auto tlacitko = [this](const char *jmeno, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in the number box would
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_zpracuj1 = tlacitko("btZpracujPolozky", "zpracuj  seznam");
    m_zpracuj2 = tlacitko("btZpracujSeznam", "zpracuj  seznam");
    m_dosadit1 = tlacitko("btDosaditSoucet", "vypočtenou hodnotu dosadit\ndo účetního předpisu");
    m_dosadit2 = tlacitko("btDosaditList", "hodnotu vybraného dodacího listu\ndosadit do účetního předpisu");
    QPushButton *zpet = tlacitko("btZpet", "Zpět");
    m_nadpis = new QLabel(this);
    m_nadpis->setObjectName(QStringLiteral("lbSeznam"));
    m_suma = new QLabel(this);
    m_suma->setObjectName(QStringLiteral("lbSuma"));
    // Created without columns, since each view sets its own.
    m_grid = mrizkaOkna(this, QStringLiteral("DBGrid1"), {});

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("HLEDÁME  DODACÍ  LISTY  VE SKLADOVÉ EVIDENCI"), this), 0, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("POLOŽKOVÝ ROZPIS PRO DODACÍ LIST č."), this), 1, 0);
    l->addWidget(m_cislo, 1, 1);
    l->addWidget(m_zpracuj1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("SEZNAM VŠECH DODACÍCH LISTŮ"), this), 2, 0);
    l->addWidget(m_zpracuj2, 2, 2);
    l->addWidget(m_nadpis, 3, 0, 1, 3);
    l->addWidget(m_grid, 4, 0, 1, 3);
    l->addWidget(m_suma, 5, 0);
    l->addWidget(m_dosadit1, 5, 1);
    l->addWidget(m_dosadit2, 5, 2);
    l->addWidget(zpet, 6, 2);

    // Also runs when the list below puts a number into the box, so choosing a note enables its
    // item listing.
    connect(m_cislo, &QLineEdit::textChanged, this, [this] { m_zpracuj1->setEnabled(cislo() > 0.1); });
    connect(m_zpracuj1, &QPushButton::clicked, this, [this] { framework::guarded([&] { zpracujPolozky(); }); });
    connect(m_zpracuj2, &QPushButton::clicked, this, [this] { framework::guarded([&] { zpracujSeznam(); }); });
    connect(m_dosadit1, &QPushButton::clicked, this, [this] {
        m_vysledek = {true, m_soucet};
        accept();
    });
    connect(m_dosadit2, &QPushButton::clicked, this, [this] {
        // The current row is -1 when no cell is current, as in an empty list.
        const int r = m_grid->currentRow();
        if (r < 0 || r >= int(m_listy.size()))
            return;
        m_vysledek = {true, m_listy[size_t(r)].Soucet};
        accept();
    });
    // Copies the number of the selected note into the box. m_seznam has to be checked because item
    // rows are no index into m_listy, which still holds the last list. Trailing zeros are removed:
    // 125 goes from "125.00" to "125", 120.5 from "120.50" to "120.5".
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (m_seznam && r >= 0 && r < int(m_listy.size()))
            m_cislo->setText(QString::number(m_listy[size_t(r)].Dodaci_list, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    m_zpracuj1->setEnabled(false);
}

void TForm53::priprav(const QString &zasobyFolder, const QString &hlavicka)
{
    m_zasoby = zasobyFolder;
    setWindowTitle(hlavicka);
}

// Empty text converts to 0, which keeps the item listing disabled.
double TForm53::cislo() const
{
    return m_cislo->text().trimmed().toDouble();
}

// The casts give the braced list a single element type; with the mixed pointer types the loop
// would not compile.
void TForm53::skryjVysledky()
{
    for (QWidget *w : {static_cast<QWidget *>(m_nadpis), static_cast<QWidget *>(m_grid),
                       static_cast<QWidget *>(m_suma), static_cast<QWidget *>(m_dosadit1),
                       static_cast<QWidget *>(m_dosadit2)})
        w->hide();
}

void TForm53::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The same dialog can be shown again, so a choice from an earlier showing must not be handed
    // back.
    m_vysledek = {};
    m_db = std::make_unique<db::Database>(m_zasoby);
    skryjVysledky();
    m_zpracuj1->setEnabled(cislo() > 0.1);
    m_cislo->setFocus();
}

void TForm53::zpracujPolozky()
{
    // The same limit as for enabling the button, repeated because this method is public and can be
    // called directly.
    if (cislo() <= 0.1)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_zpracuj1->setEnabled(false);
    // Has to come before the grid is changed: clearing and refilling can move the current cell,
    // and the handler would then overwrite the number being looked up.
    m_seznam = false;
    skryjVysledky();
    m_nadpis->setText(QStringLiteral("Seznam položek skladové evidence pro dodací list č. ") + m_cislo->text());
    const std::vector<inventory::Pohyb> p = polozky_dodaciho_listu(*m_db, cislo());
    // Kept unformatted for the transfer button; the label below shows the formatted amount.
    m_soucet = soucet_dodaciho_listu(*m_db, cislo());
    // clear() removes the column titles too, so both views set them again.
    m_grid->clear();
    m_grid->setColumnCount(8);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("datum"), QStringLiteral("sklad"), QStringLiteral("Nomenklatura"),
                                       QStringLiteral("Nazev"), QStringLiteral("MJ"), QStringLiteral("mnozstvi"),
                                       QStringLiteral("celkem_Kc"), QStringLiteral("dod_list")});
    m_grid->setRowCount(int(p.size()));
    for (int r = 0; r < int(p.size()); ++r) {
        const inventory::Pohyb &m = p[size_t(r)];
        bunkaOkna(m_grid, r, 0, m.datum.toString(QStringLiteral("d.M.yyyy")));
        bunkaOkna(m_grid, r, 1, QString::number(m.sklad), true);
        bunkaOkna(m_grid, r, 2, m.Nomenklatura);
        bunkaOkna(m_grid, r, 3, m.Nazev);
        bunkaOkna(m_grid, r, 4, m.MJ);
        bunkaOkna(m_grid, r, 5, framework::format_cisla(m.mnozstvi), true);
        bunkaOkna(m_grid, r, 6, framework::format_castky(m.celkem_Kc), true);
        bunkaOkna(m_grid, r, 7, QString::number(m.dod_list), true);
    }
    m_suma->setText(QStringLiteral("Celková suma: ") + framework::format_castky(m_soucet) + QStringLiteral("  Kč"));
    for (QWidget *w : {static_cast<QWidget *>(m_nadpis), static_cast<QWidget *>(m_grid),
                       static_cast<QWidget *>(m_suma), static_cast<QWidget *>(m_dosadit1)})
        w->show();
    m_zpracuj1->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TForm53::zpracujSeznam()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_zpracuj2->setEnabled(false);
    skryjVysledky();
    m_nadpis->setText(QStringLiteral("Seznam dodacích listů"));
    m_suma->clear();
    // Grid row r shows m_listy[r], and both the transfer button and the row handler rely on that.
    // Sorting the grid alone would pick the wrong note.
    m_listy = seznam_dodacich_listu(*m_db);
    m_seznam = false; // filling the grid moves its current row
    m_grid->clear();
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Dodaci_list"), QStringLiteral("Pocet_polozek"),
                                       QStringLiteral("Soucet")});
    m_grid->setRowCount(int(m_listy.size()));
    for (int r = 0; r < int(m_listy.size()); ++r) {
        bunkaOkna(m_grid, r, 0, QString::number(m_listy[size_t(r)].Dodaci_list), true);
        bunkaOkna(m_grid, r, 1, QString::number(m_listy[size_t(r)].Pocet_polozek), true);
        bunkaOkna(m_grid, r, 2, framework::format_castky(m_listy[size_t(r)].Soucet), true);
    }
    // Set once the rows are complete, so that selecting the first row below already puts its
    // number into the box.
    m_seznam = true;
    // The sum label stays hidden here, as each row carries its own total.
    for (QWidget *w : {static_cast<QWidget *>(m_nadpis), static_cast<QWidget *>(m_grid),
                       static_cast<QWidget *>(m_dosadit2)})
        w->show();
    if (!m_listy.empty())
        m_grid->setCurrentCell(0, 0);
    m_zpracuj2->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

} // namespace ledger
