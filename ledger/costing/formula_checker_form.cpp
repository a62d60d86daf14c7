/*
 * Checks the costing formulas and the performances found in the KA table against each other and
 * shows the two outcomes in two lists. priprav has to supply the company and the table name before
 * the dialog is shown, because showing it starts the check at once. The texts in the lists are the
 * only record of the outcome: the test for errors and the printout both read them back from there.
 */
#include "ledger/costing/formula_checker_form.h"

#include "framework/forms/look.h"
#include "ledger/costing/calculation_formulas.h"
#include "ledger/costing/formula_list_print.h"
#include "ledger/costing/shared_pieces.h"
#include "ledger/journal/registers.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace ledger {

using namespace costing;

namespace {

QStringList radky(const QListWidget *s)
{
    QStringList l;
    for (int i = 0; i < s->count(); ++i)
        l << s->item(i)->text();
    return l;
}

} // namespace

TForm67::TForm67(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form67"));
    ListBox1 = pevnySeznam(QStringLiteral("ListBox1"));
    ListBox2 = pevnySeznam(QStringLiteral("ListBox2"));
    lbCekejte = new QLabel(QStringLiteral("Probíhá kontrola - čekejte prosím."));
    lbCekejte->setObjectName(QStringLiteral("lbCekejte"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Button1 = new QPushButton(QStringLiteral("Zpět"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Tisk"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // Without this, Enter in the dialog could press one of the buttons.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("KONTROLA  KALKULAČNÍCH  VZORCŮ")));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Kontrola kalkulačních vzorců")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("(soubor VZOREC.DB)")), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Kontrola výkonů v zúčtovaných položkách,")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("vazba na kalkulační vzorec.")), 1, 1);
    g->addWidget(ListBox1, 2, 0);
    g->addWidget(ListBox2, 2, 1);
    layout->addLayout(g);
    layout->addWidget(lbCekejte);
    layout->addWidget(ProgressBar1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button1);
    layout->addLayout(tlacitka);
    resize(900, 460);

    connect(Button1, &QPushButton::clicked, this, &TForm67::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm67::Button2Click);
}

TForm67::~TForm67() = default;

// With zastav_na_67 set the dialog stays open even when no error is found; otherwise it closes by
// itself in that case.
void TForm67::priprav(const framework::Firma &firma, const QString &tabulkaKA, bool zastav_na_67)
{
    m_firma = firma;
    m_tabulkaKA = tabulkaKA;
    m_zastav = zastav_na_67;
}

void TForm67::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    kontroluj();
}

// Runs in full on every show, so the old lists are cleared first.
void TForm67::kontroluj()
{
    setWindowTitle(m_firma.hlavicka);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    lbCekejte->show();
    ProgressBar1->show();
    ListBox1->clear();
    ListBox2->clear();
    db::Database ucet(m_firma.ucet());
    zaloz_kalkulacni_vzorec(ucet);
    const std::set<int> vykony = vykonyTabulky(ucet, m_tabulkaKA, [this](qint64 pozice, qint64 celkem) {
        // The progress bar takes int values, so larger counts are cut to INT_MAX.
        ProgressBar1->setMaximum(int(std::min<qint64>(celkem, INT_MAX)));
        ProgressBar1->setValue(int(std::min<qint64>(pozice, INT_MAX)));
        // Lets the bar repaint during the long read. User input is held back, so nobody can close
        // the dialog while the check is still using it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    const KontrolaVzorcu k = kontrolujVzorce(nactiVzorce(ucet), vykony);
    lbCekejte->hide();
    ProgressBar1->hide();
    ListBox1->addItems(zobrazeniSeznamu(k.vzorce));
    ListBox2->addItems(zobrazeniSeznamu(k.vykony));
    Button1->setEnabled(true);
    Button2->setEnabled(!bezChyb());
    // The dialog is still inside its show event here, so closing waits until control is back in
    // the event loop.
    if (!m_zastav && bezChyb())
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
}

// Meaningful only after kontroluj has filled the lists.
bool TForm67::bezChyb() const
{
    return !maChyby(radky(ListBox1)) && !maChyby(radky(ListBox2));
}

void TForm67::Button1Click()
{
    reject();
}

// Esc and the window's close button also end here, so the message appears whichever way the user
// leaves with errors. The dialog result is Rejected with or without errors and does not tell the
// two apart.
void TForm67::reject()
{
    if (!bezChyb())
        ui::information(QStringLiteral("Sestavu bude možné zpracovat až po odstranění chyb."));
    QDialog::reject();
}

void TForm67::Button2Click()
{
    // Kept in a member so that the report outlives this handler; the next print replaces it.
    m_tisk = tiskChybVzorcu(tiskKontroly(radky(ListBox1), radky(ListBox2)));
    m_tisk->preview();
}

} // namespace ledger
