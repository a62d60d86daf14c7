/*
 * Builds the annual transfer dialog, fills it from the company in m_firma, and starts the transfer
 * and the print of its protocol. Showing the dialog runs FormShow, so the company must be set
 * first. The convert button hands the fields collected by parametry to rocni_prevod, which reports
 * back through radek and prubehKopie. Both callbacks process events, which is how the interrupt
 * button can set m_preruseno and the list can repaint while the transfer is still running. After
 * the run the protocol table is read again to see whether there is something to print.
 */
#include "ledger/yearend/annual_transfer_form.h"

#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/setup.h"
#include "ledger/yearend/protocol_print.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::yearend {

TForm79::TForm79(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form79"));
    framework::setHelpFile(this, QStringLiteral("uc_rocni_prevod"));
    setWindowTitle(QStringLiteral("Roční převod"));

    lbVysledek = new QLabel(this);
    lbVysledek->setObjectName(QStringLiteral("lbVysledek"));
    scDatumPoc = new framework::DatumBox(this);
    scDatumPoc->setObjectName(QStringLiteral("scDatumPoc"));
    scDatumPoc->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    scDatumPoc->setCalendarPopup(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    scSlozka->setReadOnly(true);

    auto *zmeny = new QGroupBox(QStringLiteral("Změna účtů"), this);
    Memo1 = new QPlainTextEdit(zmeny);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // A fixed-width font keeps the old and new account pairs in columns; the TypeWriter hint picks
    // a substitute where no family named Monospace exists.
    QFont pevne = Memo1->font();
    pevne.setFamily(QStringLiteral("Monospace"));
    pevne.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(pevne);
    auto *zmenyLayout = new QVBoxLayout(zmeny);
    for (const char *t : {"Zde zadejte účty, které se mají při převodu změnit.", "sss/aaa sss/aaa",
                          "starý rok-mezera-nový rok", "U AU starého roku lze použít znak * (hvězdička)."})
        zmenyLayout->addWidget(new QLabel(QString::fromUtf8(t), zmeny));
    zmenyLayout->addWidget(Memo1);

    auto *tisk = new QGroupBox(QStringLiteral("V protokolu tisknout"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Majetkové účty podle středisek"), tisk);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox4 = new QCheckBox(QStringLiteral("Nákladové účty podle středisek"), tisk);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    Button3 = new QPushButton(QStringLiteral("Tisk protokolu"), tisk);
    Button3->setObjectName(QStringLiteral("Button3"));
    auto *tiskLayout = new QVBoxLayout(tisk);
    tiskLayout->addWidget(CheckBox2);
    tiskLayout->addWidget(CheckBox4);
    tiskLayout->addWidget(Button3);

    btPreved = new QPushButton(QStringLiteral("Převeď"), this);
    btPreved->setObjectName(QStringLiteral("btPreved"));
    btPrerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));
    btPrerusit->hide();
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    QPushButton *btZpet = framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet"));

    auto *udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Datum počátečních stavů"), scDatumPoc);
    udaje->addRow(QStringLiteral("Složka příštího roku"), scSlozka);
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(lbVysledek);
    vlevo->addLayout(udaje);
    vlevo->addWidget(new QLabel(QStringLiteral("Průběh zpracování"), this));
    vlevo->addWidget(ListBox1, 1);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(zmeny, 1);
    vpravo->addWidget(tisk);
    auto *obsah = new QHBoxLayout;
    obsah->addLayout(vlevo, 1);
    obsah->addLayout(vpravo);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btPreved);
    tlacitka->addWidget(btPrerusit);
    tlacitka->addWidget(btZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(obsah, 1);
    layout->addWidget(ListBox2);
    layout->addLayout(tlacitka);
    resize(760, 480);

    // btPrevedClick rethrows after restoring its buttons, so its exceptions end up in guarded; the
    // interrupt handler below only sets a flag and goes without it.
    connect(btPreved, &QPushButton::clicked, this, [this] { framework::guarded([this] { btPrevedClick(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(btPrerusit, &QPushButton::clicked, this, [this] { btPrerusitClick(); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm79::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool TForm79::ukazVysledek()
{
    bool jeProtokol = false;
    db::Database ucet(m_firma.ucet());
    lbVysledek->setText(textVysledku(ucet, &jeProtokol));
    return jeProtokol;
}

// Runs at each showing: the account changes and progress lines of an earlier showing are dropped,
// while the two check boxes keep their state.
void TForm79::FormShow()
{
    framework::vzhled(this);
    Button3->setEnabled(ukazVysledek());
    Memo1->clear();
    ListBox1->clear();
    ListBox2->clear();
    // The first day of the following year: for rok 2024 the box offers 1.1.2025, which the user
    // may change before the run.
    scDatumPoc->setDate(QDate(m_firma.rok + 1, 1, 1));
    scSlozka->setText(QDir::toNativeSeparators(slozkaDalsihoRoku(m_firma.slozka)));
    btPrerusit->hide();
}

ParametryPrevodu TForm79::parametry() const
{
    ParametryPrevodu p;
    p.slozkaFirmy = m_firma.slozka;
    p.rok = m_firma.rok;
    p.datumPoc = scDatumPoc->date();
    p.zmenyUctu = radkyMema(Memo1->toPlainText());
    p.protokol.majetkoveDleStredisek = CheckBox2->isChecked();
    p.protokol.nakladoveDleStredisek = CheckBox4->isChecked();
    // The legal rates are the starting value; the stored ones replace them only if the read
    // succeeds, since a throw skips the assignment. A database error here therefore does not stop
    // the transfer.
    framework::SazbyDph sazby = framework::zakonne_sazby_dph(m_firma.rok);
    try {
        framework::Hodnoty hodnoty(m_firma.ucet());
        sazby = framework::nacti_sazby_dph(hodnoty, m_firma.rok);
    } catch (const db::Error &e) {
        qWarning("VAT rates for the annual transfer: %s", qPrintable(e.detail())); // the year's legal rates stand
    }
    p.sazby = {m_firma.rok, sazby.dphs1, sazby.dphs2};
    return p;
}

void TForm79::radek(int i, const QString &text)
{
    // Pads with blank lines up to index i: with one line shown, i = 2 adds two and the text goes
    // to the last.
    while (ListBox1->count() <= i)
        ListBox1->addItem(QString());
    ListBox1->item(i)->setText(text);
    QCoreApplication::processEvents();
}

// hotovo counts finished items, so the one being copied is hotovo + 1: with 4 of 20 done the line
// reads 5 z 20. It is the third line of the list, overwritten for each named item; an empty name
// leaves it as it was. Returning false asks the copy to stop.
bool TForm79::prubehKopie(int hotovo, int celkem, const QString &nazev)
{
    if (!nazev.isEmpty())
        radek(2, QStringLiteral("Kopíruji ostatní soubory. (%1 z %2: %3)").arg(hotovo + 1).arg(celkem).arg(nazev));
    // A waiting click on the interrupt button is delivered here, before the flag is read.
    QCoreApplication::processEvents();
    return !m_preruseno;
}

void TForm79::btPrevedClick()
{
    if (!framework::dotaz(QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?"),
                          QStringLiteral("Roční převod")))
        return;
    Button3->setEnabled(false);
    ListBox1->clear();
    ListBox2->clear();
    // A flag left from an interrupted run would stop the new copy at its first report.
    m_preruseno = false;
    PrubehPrevodu prubeh;
    prubeh.radek = [this](int i, const QString &text) { radek(i, text); };
    prubeh.kopie = [this](int hotovo, int celkem, const QString &nazev) { return prubehKopie(hotovo, celkem, nazev); };
    // The callbacks process events during the run, so an enabled button could start a second
    // transfer inside the first.
    btPreved->setEnabled(false);
    btPrerusit->show();
    // Declared before the try block so that the result is still there after it; it counts as a
    // failure until rocni_prevod returns.
    io::Result<VysledekPrevodu> v = io::Result<VysledekPrevodu>::failure({});
    try {
        v = rocni_prevod(parametry(), prubeh);
    } catch (...) {
        btPreved->setEnabled(true);
        btPrerusit->hide();
        throw;
    }
    btPreved->setEnabled(true);
    btPrerusit->hide();
    // The first line and the protocol print say when the run that ended wrote its protocol.
    const bool jeProtokol = ukazVysledek();
    if (!v) {
        ui::warning(v.error(), QStringLiteral("Roční převod"));
        Button3->setEnabled(jeProtokol);
        return;
    }
    // A successful run can still carry messages: errors from the copy and a late step that failed.
    // They are shown together, one per line, and the print stays available.
    QStringList chyby = v->kopie.chyby;
    if (!v->varovani.isEmpty())
        chyby << v->varovani;
    if (!chyby.isEmpty())
        ui::warning(chyby.join(QLatin1Char('\n')), QStringLiteral("Roční převod"));
    Button3->setEnabled(true);
}

void TForm79::Button3Click()
{
    Button3->setEnabled(false);
    // Also re-enables the button when opening the database or the preview throws.
    const auto povol = qScopeGuard([this] { Button3->setEnabled(true); });
    db::Database ucet(m_firma.ucet());
    VstupProtokolu vstup;
    const io::Result<FiremniUdaje> udaje = ctiFiremniUdaje(ucet);
    vstup.firma = udaje ? udaje.value() : m_firma.udaje;
    vstup.rok = m_firma.rok;
    // The date, the first line and the account changes are taken from the form as it stands now,
    // not from the run that wrote the protocol.
    vstup.datumPoc = scDatumPoc->date();
    vstup.vysledek = lbVysledek->text();
    vstup.zmenyUctu = radkyMema(Memo1->toPlainText());
    TForm80 tisk(ucet, vstup);
    tisk.report().preview();
}

} // namespace ledger::yearend
