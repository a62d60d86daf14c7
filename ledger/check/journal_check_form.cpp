/*
 * Lets the user choose the journal checks, runs them on the GUI thread and shows the findings in
 * four lists. The caller passes the company, registers and control record through nastav() before
 * showing the window, because showing it reads the company title. During a run proved_kontrolu()
 * calls back prubeh(), which processes events and so keeps the interrupt button working. m_bezi
 * marks a run in progress, m_preruseno asks it to stop. Printing works from the stored result and
 * the options saved with it, not from the widgets.
 */
#include "ledger/check/journal_check_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/check/database_check_form.h"
#include "ledger/check/plain_text_print.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <climits>

namespace ledger {

namespace {
// The TypeWriter hint lets Qt pick another fixed-width font where the named family is absent, so
// lines padded with spaces stay aligned.
QListWidget *seznamVysledku(QWidget *parent, int i)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QStringLiteral("ListBox%1").arg(i));
    QFont f = l->font();
    f.setFamily(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    l->setFont(f);
    return l;
}
} // namespace

TForm22::TForm22(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Kontrola dat"));

    auto *ucty = new QGroupBox(QStringLiteral("Účty a výkony"), this);
    ucty->setObjectName(QStringLiteral("RadioGroup1"));
    auto *uctyLayout = new QVBoxLayout(ucty);
    // The order matters: volby() tests buttons 1 and 2 by index and takes the summed check
    // otherwise.
    const char *const volbyUctu[3][2] = {{"rbSumarne", "kontrolovat sumarizovaně"},
                                         {"rbPolozkove", "kontrolovat položkově"},
                                         {"rbNekontrolovat", "nekontrolovat"}};
    for (int i = 0; i < 3; ++i) {
        m_ucty[size_t(i)] = new QRadioButton(QString::fromUtf8(volbyUctu[i][1]), ucty);
        m_ucty[size_t(i)]->setObjectName(QString::fromLatin1(volbyUctu[i][0]));
        uctyLayout->addWidget(m_ucty[size_t(i)]);
    }
    m_ucty[0]->setChecked(true);
    cbPodvojnost = new QCheckBox(QStringLiteral("Podvojnost podle dokladů"), this);
    cbPodvojnost->setObjectName(QStringLiteral("cbPodvojnost"));
    cbSaldo = new QCheckBox(QStringLiteral("Měsíc zúčtování a datum v saldokontu"), this);
    cbSaldo->setObjectName(QStringLiteral("cbSaldo"));
    cbKalkulace = new QCheckBox(QStringLiteral("Kalkulační jednotky"), this);
    cbKalkulace->setObjectName(QStringLiteral("cbKalkulace"));
    for (auto *c : {cbPodvojnost, cbSaldo, cbKalkulace})
        c->setChecked(true);
    for (int i = 0; i < 4; ++i)
        m_listy[size_t(i)] = seznamVysledku(this, i + 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    acZpracovat = framework::pridejAkci(this, QStringLiteral("acZpracovat"), QStringLiteral("Zkontrolovat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Přímý tisk"));
    acOpravaDat = framework::pridejAkci(this, QStringLiteral("acOpravaDat"), QStringLiteral("Kontrola databáze"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    btPrerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));

    auto *panely = new QGridLayout;
    QWidget *nadpisy[4] = {ucty, cbPodvojnost, cbSaldo, cbKalkulace};
    for (int i = 0; i < 4; ++i) {
        panely->addWidget(nadpisy[i], 0, i);
        panely->addWidget(m_listy[size_t(i)], 1, i);
    }
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acZpracovat, acTisk, acOpravaDat}) {
        QPushButton *b = framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2));
        connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); }); // "Přímý tisk" after a run
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch();
    tlacitka->addWidget(btPrerusit);
    tlacitka->addWidget(btZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panely, 1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(tlacitka);
    resize(1100, 560);

    connect(acZpracovat, &QAction::triggered, this, [this] { framework::guarded([this] { acZpracovatExecute(); }); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acOpravaDat, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravaDatExecute(); }); });
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPrerusit, &QPushButton::clicked, this, [this] { btPrerusitClick(); });
}

void TForm22::nastav(const framework::Firma &firma, const Seznamy &seznamy, const RidUcet &rid)
{
    m_firma = firma;
    m_seznamy = seznamy;
    m_rid = rid;
}

// Created at the first request as a child of this window, so later calls return the same object
// and Qt deletes it with its parent.
TForm170 *TForm22::kontrolaDatabaze()
{
    if (!m_form170)
        m_form170 = new TForm170(this);
    return m_form170;
}

VolbyKontroly TForm22::volby() const
{
    VolbyKontroly v;
    v.ucty = m_ucty[1]->isChecked() ? KontrolaUctu::Polozkove
        : m_ucty[2]->isChecked()    ? KontrolaUctu::Nekontrolovat
                                    : KontrolaUctu::Sumarne;
    v.podvojnost = cbPodvojnost->isChecked();
    v.saldo = cbSaldo->isChecked();
    v.kalkulace = cbKalkulace->isChecked();
    return v;
}

// i must be 1 to 4; list 1 sits at index 0.
QStringList TForm22::seznam(int i) const
{
    QStringList out;
    const QListWidget *l = m_listy[size_t(i - 1)];
    for (int r = 0; r < l->count(); ++r)
        out << l->item(r)->text();
    return out;
}

void TForm22::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// showEvent() calls this because the same window can be shown again for another company.
// m_vysledek keeps its old content, but hiding the print action puts it out of the user's reach.
void TForm22::FormShow()
{
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Kontrola dat - ") + m_firma.hlavicka);
    btPrerusit->hide();
    acTisk->setVisible(false);
    for (auto *l : m_listy)
        l->clear();
}

// The start action is disabled during a run because prubeh() processes events, which could
// otherwise start a second run inside the first.
void TForm22::behem(bool bezi)
{
    m_bezi = bezi;
    acZpracovat->setEnabled(!bezi);
    btZpet->setVisible(!bezi);
    btPrerusit->setVisible(bezi);
    ProgressBar1->setVisible(bezi);
}

// Returning false tells the check to stop. The flag is read after processEvents(), since that call
// is where a click on the interrupt button or Esc gets handled. QProgressBar takes int, so a total
// of 3000000000 is cut to 2147483647.
bool TForm22::prubeh(int, qint64 pozice, qint64 celkem)
{
    ProgressBar1->setMaximum(int(std::min<qint64>(celkem, INT_MAX)));
    ProgressBar1->setValue(int(std::min<qint64>(pozice, INT_MAX)));
    QCoreApplication::processEvents();
    return !m_preruseno;
}

void TForm22::acZpracovatExecute()
{
    acTisk->setVisible(false);
    for (auto *l : m_listy)
        l->clear();
    // A flag left over from an interrupted run would stop this one at its first progress call.
    m_preruseno = false;
    // Saved for acTiskExecute(), so boxes ticked later do not change which sections are printed
    // for this result.
    m_volbyBehu = volby();
    behem(true);
    try {
        db::Database ucet(m_firma.ucet());
        m_vysledek = proved_kontrolu(ucet, m_firma.rok, m_seznamy, m_rid, m_volbyBehu,
                                     [this](int krok, qint64 pozice, qint64 celkem) { return prubeh(krok, pozice, celkem); });
    } catch (...) {
        // Must come before the exception leaves: with m_bezi still true, reject() would just set
        // the flag and the window could not be closed.
        behem(false);
        throw;
    }
    behem(false);
    // An interrupted run closes the window instead of showing partial lists. behem(false) has to
    // come first, or reject() would take this for another interrupt request.
    if (m_vysledek.preruseno) {
        reject();
        return;
    }
    for (int i = 0; i < 4; ++i)
        m_listy[size_t(i)]->addItems(m_vysledek.seznamy[size_t(i)]);
    acTisk->setVisible(true);
}

void TForm22::acTiskExecute()
{
    if (!framework::dotaz(QStringLiteral("Opravdu vytisknout výsledek na přednastavenou tiskárnu?")))
        return;
    const io::Status s = tiskni_radky(tiskove_radky(m_vysledek, m_volbyBehu));
    if (!s)
        ui::error(s.error());
}

void TForm22::acOpravaDatExecute()
{
    TForm170 *f = kontrolaDatabaze();
    f->nastav(m_firma);
    ui::execDialog(*f);
}

void TForm22::btPrerusitClick()
{
    // Nothing stops here yet; the check ends once prubeh() returns false.
    m_preruseno = true;
}

// During a run this requests the stop and leaves the window open. acZpracovatExecute() calls it
// again when m_bezi is false, and that second call closes the dialog.
void TForm22::reject()
{
    if (m_bezi)
        btPrerusitClick();
    else
        QDialog::reject();
}

} // namespace ledger
