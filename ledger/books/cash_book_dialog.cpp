/*
 * Asks for a span of months and an optional AU, builds the cash-book work table from the journal
 * and previews the print made from it. hlavni_blok runs the whole chain: the fields, the cash
 * account from the control record, the journal scan with its progress panel, then TiskPokladny.
 * The scan runs on the dialog's own thread, with Panel2 lying over the options while it lasts.
 */
#include "ledger/books/cash_book_dialog.h"

#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/books/cash_book_print.h"
#include "ledger/books/journal_runs.h"
#include "ledger/journal/control.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ledger::books {

TForm189::TForm189(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form189"));
    setWindowTitle(QStringLiteral("Pokladní kniha"));
    auto *hlavni = new QVBoxLayout(this);
    auto *misto = new QWidget(this);
    auto *stoh = new QStackedLayout(misto);
    // StackAll keeps the options showing underneath; PanelPrubehu shows and hides Panel2 itself,
    // without switching the current page.
    stoh->setStackingMode(QStackedLayout::StackAll);
    hlavni->addWidget(misto);

    auto *volby = new QWidget(misto);
    volby->setObjectName(QStringLiteral("Panel1"));
    auto *l = new QVBoxLayout(volby);
    auto *r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Měsíc od-do"), volby));
    Edit1 = ciselnePole(volby, QStringLiteral("Edit1"), 2);
    Edit2 = ciselnePole(volby, QStringLiteral("Edit2"), 2);
    r1->addWidget(Edit1);
    r1->addWidget(Edit2);
    l->addLayout(r1);
    auto *r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("AU"), volby));
    Edit3 = ciselnePole(volby, QStringLiteral("Edit3"), 3);
    r2->addWidget(Edit3);
    l->addLayout(r2);
    Button1 = new QPushButton(QStringLiteral("Pokračovat"), volby);
    Button1->setObjectName(QStringLiteral("Button1"));
    l->addWidget(Button1);
    stoh->addWidget(volby);

    Panel2 = new QWidget(misto);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    m_prubeh = std::make_unique<PanelPrubehu>(Panel2);
    stoh->addWidget(Panel2);
    Panel2->hide();

    // textEdited fires for typing only, so the setText calls in zmenaMesice and below do not come
    // back here. That is why the constructor calls zmenaMesice itself.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { zmenaMesice(true); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { zmenaMesice(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([&] { hlavni_blok(); }); });
    Edit1->setText(QString::number(io::Clock::today().month()));
    zmenaMesice(true);
}

TForm189::~TForm189() = default;

void TForm189::zmenaMesice(bool prvni)
{
    if (prvni)
        Edit2->setText(Edit1->text());
    Button1->setEnabled(platnyMesic(Edit1) && platnyMesic(Edit2));
}

void TForm189::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_ukazano)
        return;
    m_ukazano = true;
    framework::vzhled(this);
}

void TForm189::reject()
{
    // Closing during a scan only interrupts it: the click sets the flag that krok returns, and
    // hlavni_blok, still on the stack, gets to finish.
    if (Panel2->isVisible()) {
        m_prubeh->prerusit()->click();
        return;
    }
    QDialog::reject();
}

void TForm189::hlavni_blok()
{
    const framework::Firma &f = m_firma;
    if (!f.otevrena())
        return;
    // An empty field stands for every AU and is passed on as -1; a typed 0 is a real filter for AU
    // 0.
    analytika = Edit3->text().trimmed().isEmpty() ? -1 : Edit3->text().toInt();
    const Obdobi o{f.rok, mesic(Edit1), mesic(Edit2)};
    obdobi_zpracovani_cislem = o.prvni();
    obdobi_do_cislem = o.posledni();
    auto rid = cti_ridici_soubor(f.ucet());
    if (!rid.ok())
        return ui::error(rid.error());
    const int pokladna = rid->vybrane_ucty[4];
    if (pokladna == 0)
        return ui::warning(hlaskaBezPokladny()); // an empty book would look like a month without cash
    db::Database ucet(f.ucet());
    auto firma = ctiFiremniUdaje(ucet);
    m_prubeh->zacni();
    auto tabulka = vytvor_pracovni_soubor_pokladni_kniha(ucet, o, pokladna, analytika,
                                                         [this](qint64 p, qint64 c) { return m_prubeh->krok(p, c); });
    m_prubeh->skonci();
    if (!tabulka)
        return;
    VstupPokladny v{firma.ok() ? firma.value() : FiremniUdaje{}, o, Edit1->text(), pokladna, tabulka->name()};
    // The print reads the rows in its constructor, because tabulka and ucet end with this
    // function. m_tisk is a member, as the report's callbacks point into it.
    m_tisk = std::make_unique<TiskPokladny>(ucet, v);
    m_tisk->report().preview();
}

} // namespace ledger::books
