/*
 * Takes a month range, and for the trial balance an account range, then prepares and previews the
 * chosen print. Each variant button passes its number to hlavni_blok, which records the period and
 * hands over to kniha (1 and 2) or predvaha (3 to 6). Both prepare their data between zacni() and
 * skonci() of the progress panel, stop when no data comes back, and keep the finished print object
 * in a member. nastavFirmu has to come first, since without an open company hlavni_blok prints
 * nothing.
 */
#include "ledger/books/book_dialog.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/books/book_print.h"
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_print.h"
#include "ledger/journal/control.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ledger::books {

TForm26::TForm26(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Hlavní kniha a obratová předvaha"));
    auto *hlavni = new QVBoxLayout(this);
    auto *misto = new QWidget(this);
    auto *stoh = new QStackedLayout(misto);
    // StackAll gives the panels the same area and leaves their visibility to hide() and show();
    // the default mode would show only the current page.
    stoh->setStackingMode(QStackedLayout::StackAll);
    hlavni->addWidget(misto);

    // Book panel.
    Panel1 = new QWidget(misto);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *lk = new QVBoxLayout(Panel1);
    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Měsíc od-do"), Panel1));
    Edit1 = ciselnePole(Panel1, QStringLiteral("Edit1"), 2);
    Edit2 = ciselnePole(Panel1, QStringLiteral("Edit2"), 2);
    radek->addWidget(Edit1);
    radek->addWidget(Edit2);
    lk->addLayout(radek);
    Button1 = new QPushButton(QStringLiteral("Úzká sestava"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Široká sestava"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    lk->addWidget(Button1);
    lk->addWidget(Button2);
    Panel9 = new QWidget(Panel1);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    auto *lp = new QVBoxLayout(Panel9);
    auto *poznamka = new QLabel(
        QStringLiteral("Zpracování hlavní knihy za období delší než jeden měsíc neodpovídá požadavku zákona o "
                       "účetnictví (par.13, odst.2b), kde se požadují souhrnné obraty Má dáti a Dal účtů nejvýše za "
                       "každý kalendářní měsíc."),
        Panel9);
    poznamka->setWordWrap(true);
    lp->addWidget(poznamka);
    lk->addWidget(Panel9);
    stoh->addWidget(Panel1);

    // Trial-balance panel.
    Panel4 = new QWidget(misto);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *lt = new QGridLayout(Panel4);
    lt->addWidget(new QLabel(QStringLiteral("Měsíc"), Panel4), 0, 0);
    lt->addWidget(new QLabel(QStringLiteral("Od"), Panel4), 0, 1);
    Edit3 = ciselnePole(Panel4, QStringLiteral("Edit3"), 2);
    lt->addWidget(Edit3, 0, 2);
    lt->addWidget(new QLabel(QStringLiteral("Do"), Panel4), 0, 3);
    Edit4 = ciselnePole(Panel4, QStringLiteral("Edit4"), 2);
    lt->addWidget(Edit4, 0, 4);
    lt->addWidget(new QLabel(QStringLiteral("SU"), Panel4), 1, 0);
    Edit5 = ciselnePole(Panel4, QStringLiteral("Edit5"), 3);
    Edit6 = ciselnePole(Panel4, QStringLiteral("Edit6"), 3);
    lt->addWidget(Edit5, 1, 2);
    lt->addWidget(Edit6, 1, 4);
    auto tlacitko = [&](QPushButton *&b, const char *name, const QString &text, int r, int c) {
        b = new QPushButton(text, Panel4);
        b->setObjectName(QString::fromLatin1(name));
        lt->addWidget(b, r, c, 1, 2);
    };
    lt->addWidget(new QLabel(QStringLiteral("Úzká sestava"), Panel4), 2, 1, 1, 2);
    lt->addWidget(new QLabel(QStringLiteral("Široká sestava"), Panel4), 2, 3, 1, 2);
    tlacitko(Button3, "Button3", QStringLiteral("Středisková"), 3, 1);
    tlacitko(Button5, "Button5", QStringLiteral("Podniková"), 4, 1);
    tlacitko(Button4, "Button4", QStringLiteral("Středisková"), 3, 3);
    tlacitko(Button6, "Button6", QStringLiteral("Podniková"), 4, 3);
    stoh->addWidget(Panel4);
    Panel4->hide();

    // Progress over the whole panel area.
    Panel2 = new QWidget(misto);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    m_prubeh = std::make_unique<PanelPrubehu>(Panel2);
    stoh->addWidget(Panel2);
    Panel2->hide();

    // The second month follows the first as it is typed: entering either must select what it
    // holds, or a "1" typed after the copied "1" reads "11".
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        framework::vyberPriVstupu(e);
    // textEdited fires for typing but not for setText(), so the copy made in zmenaMesice does not
    // call the handler again. Code that sets a month itself must call zmenaMesice afterwards, as
    // showEvent does.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { zmenaMesice(Edit1, Edit2, true); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { zmenaMesice(Edit1, Edit2, false); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { zmenaMesice(Edit3, Edit4, true); });
    connect(Edit4, &QLineEdit::textEdited, this, [this] { zmenaMesice(Edit3, Edit4, false); });
    // The numbers are the contract with hlavni_blok, kniha and predvaha: 2, 4 and 6 are wide, 3
    // and 4 are by centre, 5 and 6 for the whole company.
    const std::pair<QPushButton *, int> varianty[] = {{Button1, 1}, {Button2, 2}, {Button3, 3},
                                                      {Button4, 4}, {Button5, 5}, {Button6, 6}};
    for (const auto &[b, v] : varianty)
        connect(b, &QPushButton::clicked, this, [this, v = v] { framework::guarded([&] { hlavni_blok(v); }); });
    zmenaMesice(Edit1, Edit2, false);
    zmenaMesice(Edit3, Edit4, false);
}

// Defined here because the header only forward-declares TiskKnihy and TiskPredvahy, and unique_ptr
// needs the complete types to delete them.
TForm26::~TForm26() = default;

// od tells which pair changed and so which buttons to switch. Typing 3 in the first field makes
// the range 3 to 3; a 5 typed in the second then makes it 3 to 5, until the first is edited again
// and overwrites it.
void TForm26::zmenaMesice(QLineEdit *od, QLineEdit *do_, bool prvni)
{
    if (prvni)
        do_->setText(od->text());
    const bool ok = platnyMesic(od) && platnyMesic(do_);
    const std::vector<QPushButton *> tlacitka =
        od == Edit1 ? std::vector<QPushButton *>{Button1, Button2} : std::vector<QPushButton *>{Button3, Button4, Button5, Button6};
    for (QPushButton *b : tlacitka)
        b->setEnabled(ok);
}

// Nothing in this class shows Panel1 again, so the switch lasts as long as the dialog.
void TForm26::ukazPredvahu()
{
    Panel1->hide();
    Panel9->hide();
    Panel4->show();
    Edit3->setFocus();
}

void TForm26::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    const framework::Firma &f = m_firma;
    if (!f.hlavicka.isEmpty())
        setWindowTitle(f.hlavicka);
    if (!m_ukazano) {
        m_ukazano = true;
        framework::vzhled(this);
    }
    // Runs on each showing, so a kept dialog starts again from the current month and loses the
    // range typed before. The trial-balance months are left as they were.
    Edit1->setText(QString::number(io::Clock::today().month()));
    zmenaMesice(Edit1, Edit2, true);
}

void TForm26::reject()
{
    // Esc and the window's close button both arrive here. During a run the dialog must stay open,
    // because kniha or predvaha is still working with its members, so the request becomes a press
    // of the interrupt button.
    if (Panel2->isVisible()) {
        m_prubeh->prerusit()->click();
        return;
    }
    QDialog::reject();
}

void TForm26::hlavni_blok(int verze)
{
    m_verze = verze;
    const framework::Firma &f = m_firma;
    if (!f.otevrena())
        return;
    const bool kniha_ = verze <= 2;
    QLineEdit *od = kniha_ ? Edit1 : Edit3, *do_ = kniha_ ? Edit2 : Edit4;
    // Year and month form one sortable number: March 2024 becomes 202403.
    obdobi_zpracovani_cislem = f.rok * 100 + mesic(od);
    obdobi_do_cislem = f.rok * 100 + mesic(do_);
    if (kniha_)
        kniha(f);
    else
        predvaha(f);
}

void TForm26::kniha(const framework::Firma &f)
{
    db::Database ucet(f.ucet());
    const Obdobi o{f.rok, mesic(Edit1), mesic(Edit2)};
    auto rid = cti_ridici_soubor(f.ucet());
    if (!rid.ok())
        return ui::error(rid.error());
    // Company details are optional: if reading them fails, blank ones are printed. A failed read
    // of the control record above ends the run, as its account ranges are needed for the result.
    auto firma = ctiFiremniUdaje(ucet);
    m_prubeh->zacni();
    // The value from krok goes back to the builder. The progress is ended before the null test, so
    // the panel is closed on that path too.
    auto tabulka = vytvor_pracovni_soubor_hlavni_kniha(ucet, o, [this](qint64 p, qint64 c) { return m_prubeh->krok(p, c); });
    m_prubeh->skonci();
    if (!tabulka)
        return;
    // The months go in both as numbers and as typed, because the print puts the typed text in its
    // headings. The work table must still exist when TiskKnihy is built, since its query selects
    // from that name.
    VstupKnihy v{firma.ok() ? firma.value() : FiremniUdaje{}, o, Edit1->text(), Edit2->text(), rid.value(),
                 tabulka->name(), m_verze == 2};
    m_kniha = std::make_unique<TiskKnihy>(ucet, v);
    m_kniha->report().preview();
}

void TForm26::predvaha(const framework::Firma &f)
{
    db::Database databaze(f.ucet());
    // An empty bound opens the range on that side: both empty means accounts 1 to 999.
    ucet = Edit5->text().trimmed().isEmpty() ? 1 : Edit5->text().toInt();
    ucet_do = Edit6->text().trimmed().isEmpty() ? 999 : Edit6->text().toInt();
    const int m1 = mesic(Edit3), m2 = mesic(Edit4);
    auto firma = ctiFiremniUdaje(databaze);
    const Prubeh krok = [this](qint64 p, qint64 c) { return m_prubeh->krok(p, c); };
    std::unique_ptr<db::WorkTable> tabulka;
    std::vector<RadekPredvahy> radky;
    m_prubeh->zacni();
    // Two sources fill the same radky: a work table built for the months, or sums taken straight
    // from the journal. Each branch ends the progress itself before it tests for a missing result.
    if (existujeRezie(databaze)) {
        tabulka = vytvor_pracovni_soubor_predvaha(databaze, f.rok, m1, m2, krok);
        m_prubeh->skonci();
        if (!tabulka)
            return;
        radky = ctiPredvahu(databaze, tabulka->name());
    } else {
        auto soucty = sectiDenik(databaze, krok);
        m_prubeh->skonci();
        if (!soucty)
            return;
        radky = std::move(*soucty);
    }
    // The last two flags are wide and by centre: variant 4 sets both, 3 only by centre, 6 only
    // wide, 5 neither.
    ParametryPredvahy p{f.rok, m1, m2, this->ucet, ucet_do, m_verze == 4 || m_verze == 6, m_verze == 3 || m_verze == 4};
    VstupPredvahy v{firma.ok() ? firma.value() : FiremniUdaje{}, p, Edit3->text(), Edit4->text()};
    m_predvaha = std::make_unique<TiskPredvahy>(databaze, v, radky);
    m_predvaha->report().preview();
}

} // namespace ledger::books
