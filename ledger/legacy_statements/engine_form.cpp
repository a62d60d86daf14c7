/*
 * Collects the month, centres and rounding, runs the statement and opens its results. nastav has
 * to supply the company, table and rows before the window is shown. Button3Click checks the input
 * and swaps the buttons, then hlavni_blok computes the arrays, builds the lines, stores them in a
 * work table and shows the results window. The run stays on the GUI thread; its progress callbacks
 * process events, which is how a click on Button2 gets through and sets the flag that the next
 * callback reads.
 */
#include "ledger/legacy_statements/engine_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "ledger/legacy_statements/form_parts.h"
#include "framework/forms/tklcombobox.h"
#include "framework/ui/guard.h"
#include "ledger/journal/control.h"
#include "ledger/legacy_statements/results_form.h"
#include "ledger/statements/statement_values.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::legacy {

TForm60::TForm60(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm60"));
    lbSestava = pojmenuj(new QLabel(this), "lbSestava");
    Edit1 = pojmenuj(new QLineEdit(this), "Edit1");
    Edit2 = pojmenuj(new QLineEdit(this), "Edit2");
    Edit3 = pojmenuj(new QLineEdit(this), "Edit3");
    Edit4 = pojmenuj(new QLineEdit(this), "Edit4");
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4}) {
        e->setMaxLength(2);
        e->setMaximumWidth(40);
        framework::filtrujCelaCisla(e, 2);
    }
    ComboBox1 = pojmenuj(new framework::TklComboBox(this), "ComboBox1");
    // The order of these items is tied to the Zaokrouhleni values, because zadani casts the
    // selected index straight to the enum.
    ComboBox1->addItems({QStringLiteral("nezaokrouhlovat"), QStringLiteral("na celé koruny"), QStringLiteral("na tisíce"),
                         QStringLiteral("na tisíce - 1 des. místo"), QStringLiteral("na tisíce - 2 des. místa")});
    ComboBox1->setCurrentIndex(0);
    lbPrubeh = pojmenuj(new QLabel(this), "lbPrubeh");
    ProgressBar1 = pojmenuj(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->hide();
    Button3 = pojmenuj(new QPushButton(QStringLiteral("Zpracovat výkazy"), this), "Button3");
    Button2 = pojmenuj(new QPushButton(QStringLiteral("Přerušit"), this), "Button2");
    Button1 = pojmenuj(new QPushButton(QStringLiteral("Zpět"), this), "Button1");
    // In a dialog an auto-default button reacts to Enter, so without this Enter in an edit could
    // start the run or close the window.
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setAutoDefault(false);
    Button1->setShortcut(QKeySequence(Qt::Key_Escape));
    Button2->hide();
    Button3->setEnabled(false);

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Ke konci účetního období"), this), 0, 0);
    mrizka->addWidget(Edit1, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Hlavní činnost na střediscích"), this), 1, 0);
    auto *strediska = new QHBoxLayout;
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        strediska->addWidget(e);
    strediska->addStretch();
    mrizka->addLayout(strediska, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Zaokrouhlit na"), this), 2, 0);
    mrizka->addWidget(ComboBox1, 2, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(Button2);
    tlacitka->addStretch();
    tlacitka->addWidget(Button1);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lbSestava);
    hlavni->addLayout(mrizka);
    hlavni->addWidget(lbPrubeh);
    hlavni->addWidget(ProgressBar1);
    hlavni->addLayout(tlacitka);
    resize(520, 260);

    // The start button follows the month as it is typed: "2" and "02" enable it, "13" or an empty
    // text disables it.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Button3->setEnabled(platnyMesic(Edit1->text())); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

// Called again for another table, it replaces the company, rows and list but leaves the typed
// texts. The three centre edits are usable just for Prispevkova.
void TForm60::nastav(const framework::Firma &firma, Tabulka tabulka, std::vector<RadekParametru> radky, QStringList seznam)
{
    m_firma = firma;
    m_tabulka = tabulka;
    m_radky = std::move(radky);
    m_seznam = std::move(seznam);
    lbSestava->setText(popisSestavy(tabulka));
    const bool prispevkova = tabulka == Tabulka::Prispevkova;
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        e->setEnabled(prispevkova);
    Edit1->setFocus();
}

void TForm60::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The title waits until showing because the company arrives through nastav, after
    // construction.
    setWindowTitle(m_firma.hlavicka);
    framework::vzhled(this);
    Edit1->setFocus();
}

ZadaniVykazu TForm60::zadani() const
{
    ZadaniVykazu z;
    z.tabulka = m_tabulka;
    z.mesic = Edit1->text().trimmed();
    // Centres left over from an earlier table stay in the disabled edits, so they are passed on
    // just for the table that uses them.
    if (m_tabulka == Tabulka::Prispevkova)
        z.strediska = {Edit2->text(), Edit3->text(), Edit4->text()};
    z.zaokrouhleni = Zaokrouhleni(ComboBox1->currentIndex());
    return z;
}

void TForm60::Button2Click()
{
    // Nothing stops at once: the run ends at the next account, when krok returns false.
    m_preruseni = true;
}

void TForm60::tlacitkaBehu(bool bezi)
{
    Button1->setVisible(!bezi);
    Button3->setVisible(!bezi);
    Button2->setVisible(bezi);
    ProgressBar1->setVisible(bezi);
    if (!bezi)
        lbPrubeh->clear();
}

void TForm60::Button3Click()
{
    // The method is public and can be called without the button, so the month is checked here as
    // well.
    if (!platnyMesic(Edit1->text()))
        return;
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    // The question about centres depends on the organisation type in the control record, not on
    // the chosen table. If the record cannot be read, the question is skipped and the run goes on.
    const bool prispevkova = rid.ok() && rid.value().typ_organizace == 2;
    if (prispevkova && Edit2->text().trimmed().isEmpty() && Edit3->text().trimmed().isEmpty()
        && Edit4->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste středisko, kde je provozována hlavní činnost."));
        Edit2->setFocus();
        return;
    }
    tlacitkaBehu(true);
    framework::guarded([this] { hlavni_blok(); });
    tlacitkaBehu(false);
}

bool TForm60::hlavni_blok()
{
    // A flag left from an interrupted run would stop this one at its first account.
    m_preruseni = false;
    Prubeh prubeh;
    prubeh.text = [this](const QString &t) {
        // The label would not repaint while the run holds the thread, so events are processed
        // after the text is set.
        lbPrubeh->setText(t);
        QApplication::processEvents();
    };
    prubeh.krok = [this](int hotovo, int celkem) {
        ProgressBar1->setRange(0, celkem);
        ProgressBar1->setValue(hotovo);
        QApplication::processEvents();
        return !m_preruseni;
    };
    db::Database ucet(m_firma.ucet());
    // The empty path for the other table makes spocitejHodnoty leave out the previous year.
    const QString minuly = m_tabulka == Tabulka::Hospodarska ? statements::ucetMinulehoRoku(m_firma) : QString();
    const ZadaniVykazu z = zadani();
    std::optional<Hodnoty> h = spocitejHodnoty(ucet, m_firma.rok, minuly, m_seznam, z, prubeh);
    // An interrupted run returns before m_vykaz is touched, so the last finished statement stays
    // available.
    if (!h)
        return false;
    // The rows are copied, not moved, so the window can run again without another nastav. The last
    // two members, the table name and the output lines, start empty and are filled below.
    m_vykaz = {m_tabulka, *h, m_radky, {m_firma.rok, z.mesic, m_firma.udaje.ICO, z.zaokrouhleni}, {}, {}};
    m_vykaz.vystup = sestavRadky(m_vykaz.radky, m_tabulka, m_vykaz.hodnoty, m_vykaz.zahlavi);
    // The work table lives while the results screen shows it.
    const std::unique_ptr<db::WorkTable> prace = zaloz_databazi_pro_vykaz(ucet, m_tabulka);
    // ulozOpravu rewrites the lines through this name, so it must be set before the results window
    // opens.
    m_vykaz.tabulka = prace->name();
    zapisRadky(ucet, prace->name(), m_vykaz.vystup);
    lbPrubeh->clear();
    vysledky();
    return true;
}

void TForm60::vysledky()
{
    // The results window is created on first use, owned by this one and reused later. It receives
    // the address of m_vykaz, so it works on this window's statement and not on a copy.
    if (!m_form61)
        m_form61 = new TForm61(this);
    m_form61->nastav(m_firma, &m_vykaz);
    ui::execDialog(*m_form61);
}

} // namespace ledger::legacy
