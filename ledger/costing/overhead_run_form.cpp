/*
 * Runs the overhead allocation in a dialog and shows its result. The caller first hands over the
 * parameters with priprav; the next showing then starts pracuj once through a timer. While the
 * scan runs, its progress callback keeps the window alive and reads the flag set by the interrupt
 * button. A finished run fills the four lists and opens the panel with the control numbers, from
 * which the protocol of a chosen month can be previewed. An error, an interruption or a year
 * without overheads closes the dialog as rejected.
 */
#include "ledger/costing/overhead_run_form.h"

#include "framework/forms/agenda_window.h"
#include "ledger/costing/overhead_parameters.h"
#include "ledger/costing/overhead_protocol.h"
#include "ledger/costing/shared_pieces.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {

// Stacks two captions and a list in one column of the grid. The widgets are made without a parent
// and get one when the layouts are attached to the dialog.
QListWidget *seznam(QGridLayout *l, int sloupec, const QString &name, const QString &nadpis, const QString &popis)
{
    auto *v = new QVBoxLayout;
    v->addWidget(new QLabel(nadpis));
    v->addWidget(new QLabel(popis));
    auto *s = pevnySeznam(name);
    v->addWidget(s);
    l->addLayout(v, 0, sloupec);
    return s;
}

// One list line: the 25 character key, the amount and, after two spaces, the share. Only base
// items can carry a share, so the other lists end with the amount.
QString radek(const Polozka &p)
{
    QString t = p.klic.text() + mezera15(p.castka);
    if (p.podil)
        t += QStringLiteral("  ") + mezera15(*p.podil);
    return t;
}

} // namespace

TForm50::TForm50(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form50"));
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("ROZPOUŠTÍME  REŽIE")));
    auto *seznamy = new QGridLayout;
    ListBox1 = seznam(seznamy, 0, QStringLiteral("ListBox1"), QStringLiteral("ZÚČTOVANÉ REŽIE"),
                      QStringLiteral("zúčtované režie v Kč"));
    ListBox2 = seznam(seznamy, 1, QStringLiteral("ListBox2"), QStringLiteral("ROZVRHOVÁ ZÁKLADNA"),
                      QStringLiteral("rozvrhová základna     rozpuštěné režie Kč"));
    ListBox3 = seznam(seznamy, 2, QStringLiteral("ListBox3"), QStringLiteral("NEROZPUŠTĚNÉ  POLOŽKY"), QString());
    ListBox4 = seznam(seznamy, 3, QStringLiteral("ListBox4"), QStringLiteral("ROZPIS  SUMARIZOVANÝCH  ZÁKLADŮ"),
                      QStringLiteral("rozdělení sumarizovaných režií na střediska"));
    hlavni->addLayout(seznamy);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    hlavni->addWidget(ProgressBar1);
    LabelCekejte = new QLabel(QStringLiteral("Č e k e j t e . . ."));
    LabelCekejte->setObjectName(QStringLiteral("LabelCekejte"));
    LabelCekejte->hide();
    hlavni->addWidget(LabelCekejte);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QGridLayout(Panel1);
    panel->addWidget(new QLabel(QStringLiteral("VÝPOČET  UKONČEN")), 0, 0, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("KONTROLNÍ  ČÍSLA")), 1, 0, 1, 2);
    LabelMd = new QLabel;
    LabelMd->setObjectName(QStringLiteral("LabelMd"));
    LabelDal = new QLabel;
    LabelDal->setObjectName(QStringLiteral("LabelDal"));
    panel->addWidget(LabelMd, 2, 0, 1, 2);
    panel->addWidget(LabelDal, 3, 0, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("Sestavu vytisknout\nke konci měsíce:")), 4, 0);
    Edit1 = new QLineEdit(QStringLiteral("0"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    framework::filtrujCelaCisla(Edit1, 2);
    panel->addWidget(Edit1, 4, 1);
    ButtonTisk = new QPushButton(QStringLiteral("Tisk"));
    ButtonTisk->setObjectName(QStringLiteral("ButtonTisk"));
    ButtonTisk->setAutoDefault(false);
    // Edit1 got its "0" before textChanged is connected, so the button has to be switched off by
    // hand here.
    ButtonTisk->setEnabled(false);
    panel->addWidget(ButtonTisk, 5, 1);
    Panel1->hide();
    hlavni->addWidget(Panel1);
    // toInt() gives 0 for an empty or unreadable text, which keeps printing off just as month 13
    // does.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int m = t.toInt();
        ButtonTisk->setEnabled(m >= 1 && m <= 12);
    });
    connect(ButtonTisk, &QPushButton::clicked, this, &TForm50::TiskClick);

    auto *tlacitka = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("přerušit načítání"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zpět"));
    Button1->setObjectName(QStringLiteral("Button1"));
    // A QDialog makes its push buttons auto-default; without this, Enter in the month field could
    // press one of them.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button1);
    hlavni->addLayout(tlacitka);
    connect(Button2, &QPushButton::clicked, this, &TForm50::Button2Click);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Panel1->hide();
        reject();
    });
}

// Defined here because the header only declares report::Report, and the unique_ptr needs the full
// type to delete it.
TForm50::~TForm50() = default;

// Takes copies, so the caller's objects need not outlive the call, and arms the next showing by
// setting m_verze to 1.
void TForm50::priprav(const framework::Firma &firma, const RidRez1 &rid, const QStringList &pomery)
{
    m_firma = firma;
    m_rid = rid;
    m_pomery = pomery;
    m_verze = 1;
}

void TForm50::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Showing the dialog again without a new priprav keeps the earlier result and starts nothing.
    if (m_verze != 1)
        return;
    m_verze = 100;
    setWindowTitle(m_firma.hlavicka);
    // Deferred to the event loop, so the dialog is already up when the long scan begins and when
    // pracuj may call reject().
    QTimer::singleShot(0, this, &TForm50::pracuj);
}

// Only sets the flag; the scan stops at its next progress call, up to 25 journal rows later.
void TForm50::Button2Click()
{
    m_preruseno = true;
}

// Resets the window, runs the allocation and shows the outcome. It sets m_verze itself too, so a
// direct call also counts as the one run.
void TForm50::pracuj()
{
    m_verze = 100;
    m_preruseno = false;
    for (QListWidget *s : {ListBox1, ListBox2, ListBox3, ListBox4})
        s->clear();
    Panel1->hide();
    // Hidden during the run, which leaves Button2 as the button for stopping it.
    Button1->hide();
    ProgressBar1->show();
    Button2->show();
    ProgressBar1->setValue(0);

    const io::Result<RidUcet> ridUcet = cti_ridici_soubor(m_firma.ucet());
    if (!ridUcet) {
        ui::error(ridUcet.error());
        reject();
        return;
    }
    db::Database ucet(m_firma.ucet());
    const ParametryBehu p{m_firma.rok, ridUcet.value(), m_rid, m_pomery};
    // The scan runs in the window's own thread, so processEvents() is what lets the bar repaint
    // and a click on Button2 arrive. The flag is read after it, so such a click takes effect in
    // the same call.
    m_vysledek = rozpust_rezie(ucet, p, [this](qint64 pozice, qint64 celkem) {
        ProgressBar1->setMaximum(int(celkem));
        ProgressBar1->setValue(int(pozice));
        QCoreApplication::processEvents();
        return !m_preruseno;
    });
    ProgressBar1->hide();
    Button2->hide();
    switch (m_vysledek.stav) {
    case VysledekRezii::Stav::Preruseno:
        Button1->show();
        reject();
        return;
    case VysledekRezii::Stav::ZadnaRezie:
        ui::information(QStringLiteral("Nebyla zúčtovaná žádná řežie - není co rozpouštět."));
        reject();
        return;
    case VysledekRezii::Stav::Hotovo:
        break;
    }
    zobrazSeznamy();
    LabelMd->setText(kontrolniMd(m_vysledek.md));
    LabelDal->setText(kontrolniDal(m_vysledek.dal));
    Panel1->show();
    Button1->show();
    // If a month was left from before, this change fires textChanged and turns printing off until
    // a new month is entered.
    Edit1->setText(QStringLiteral("0"));
    Edit1->setFocus();
}

// Appends only; pracuj has emptied the lists beforehand.
void TForm50::zobrazSeznamy()
{
    const std::pair<QListWidget *, const std::vector<Polozka> *> seznamy[] = {
        {ListBox1, &m_vysledek.rezie},
        {ListBox2, &m_vysledek.zakladna},
        {ListBox3, &m_vysledek.nerozpustene},
        {ListBox4, &m_vysledek.rozpis}};
    for (const auto &[s, polozky] : seznamy)
        for (const Polozka &p : *polozky)
            s->addItem(radek(p));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TForm50::TiskClick()
{
    // Checked again because this method is public and can be called without the button and its
    // enabling rule.
    const int mesic = Edit1->text().toInt();
    if (mesic < 1 || mesic > 12)
        return;
    db::Database ucet(m_firma.ucet());
    // Kept in a member so that the report outlives this method and can be reached through
    // protokol(). It reads the stored Rezie, not the lists on screen.
    m_protokol = protokolRezii(ucet, m_rid, m_firma, mesic);
    m_protokol->preview();
    Panel1->hide();
    accept();
}

} // namespace ledger
