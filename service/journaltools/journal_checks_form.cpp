/*
 * Dialogs that run the journal checks on the company's database and show the outcome. Each builds
 * its widgets in the constructor, prepares them in showEvent and does its work when Start is
 * clicked: open the database, call the service function, then show either the error or the result.
 * TForm17 and TForm18 only hand a check, a count text and their captions to SeznamyBezObratu,
 * which holds the shared behaviour. The database is opened anew for each run, so no connection is
 * kept between clicks.
 */
#include "service/journaltools/journal_checks_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
// "Start" and "Zpět" under the window's content.
QPushButton *tlacitka(QDialog *form, QBoxLayout *layout)
{
    // Call this after the content is in the layout, since the button row is appended at the end.
    // The form is the parent of Start and frees it; the caller must connect Start, while Zpět is
    // already wired to reject.
    auto *start = new QPushButton(QStringLiteral("Start"), form);
    start->setObjectName(QStringLiteral("Button1"));
    QAction *zpet = framework::pridejAkci(form, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    QObject::connect(zpet, &QAction::triggered, form, &QDialog::reject);
    auto *h = new QHBoxLayout;
    h->addWidget(start);
    h->addStretch();
    h->addWidget(framework::tlacitkoAkce(zpet, form, QStringLiteral("btZpet")));
    layout->addLayout(h);
    return start;
}

QListWidget *seznam(QWidget *parent, const QString &name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}
} // namespace

TForm12::TForm12(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Oprava adres saldokonta"));
    m_dodOdb = new QLineEdit(this);
    m_dodOdb->setObjectName(QStringLiteral("Edit1"));
    m_dodOdb->setMaxLength(5);
    framework::filtrujCelaCisla(m_dodOdb, 5);
    auto *layout = new QVBoxLayout(this);
    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Dodavatel/Odběratel"), this));
    radek->addWidget(m_dodOdb);
    layout->addLayout(radek);
    QPushButton *start = tlacitka(this, layout);
    connect(start, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm12::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    m_dodOdb->setFocus();
}

void TForm12::Button1Click()
{
    framework::guarded([&] {
        db::Database ucet(m_firma.ucet());
        // Empty or unreadable text converts to 0, which adresu_opravit takes as all partners;
        // typing 12 limits the refill to partner 12.
        const io::Result<int> r = adresu_opravit(ucet, m_dodOdb->text().trimmed().toLongLong());
        // A failure leaves the dialog open with the number still in the field; only a success
        // reaches accept.
        if (!r) {
            ui::error(r.error());
            return;
        }
        ui::information(pocetOpravenychVet(*r));
        accept();
    });
}

// kontrola reads the data and pocet words the label, so another check with this result type needs
// only a subclass that passes both. They are kept as members because they run at each click, after
// the constructor has ended.
SeznamyBezObratu::SeznamyBezObratu(const framework::Firma &firma, const QString &name, const QString &caption,
                                   const QString &levyTitulek, Kontrola kontrola,
                                   std::function<QString(const BezObratu &)> pocet, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_kontrola(std::move(kontrola)), m_pocet(std::move(pocet))
{
    setObjectName(name);
    setWindowTitle(caption);
    m_vlevo = seznam(this, QStringLiteral("ListBox1"));
    m_vpravo = seznam(this, QStringLiteral("ListBox2"));
    m_pocetLabel = new QLabel(this);
    m_pocetLabel->setObjectName(QStringLiteral("Label3"));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(levyTitulek, this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Střediska bez obratu"), this), 0, 1);
    g->addWidget(m_vlevo, 1, 0);
    g->addWidget(m_vpravo, 1, 1);
    auto *layout = new QVBoxLayout(this);
    // The stretch of 1 gives spare height to the lists, not to the label and the button row.
    layout->addLayout(g, 1);
    layout->addWidget(m_pocetLabel);
    QPushButton *start = tlacitka(this, layout);
    connect(start, &QPushButton::clicked, this, [this] { Button1Click(); });
    resize(700, 450);
}

// Returns the dialog to its state before a run. The label is hidden, and Button1Click shows it
// again only after a successful check.
void SeznamyBezObratu::vyprazdni()
{
    m_vlevo->clear();
    m_vpravo->clear();
    m_pocetLabel->hide();
}

void SeznamyBezObratu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // A dialog shown a second time starts without the lists of its earlier run, which may no
    // longer match the journal.
    vyprazdni();
}

void SeznamyBezObratu::Button1Click()
{
    framework::guarded([&] {
        // Clearing before the check means that a failure leaves empty lists, not the previous
        // result.
        vyprazdni();
        // This lies outside the check's own try block, so an exception thrown while opening
        // reaches guarded instead of becoming a failed result.
        db::Database ucet(m_firma.ucet());
        const io::Result<BezObratu> r = m_kontrola(ucet);
        if (!r) {
            ui::error(r.error());
            return;
        }
        // The lists are not parallel: an account on the left has no lines on the right, and one
        // account can have several lines on the right.
        m_vlevo->addItems(r->vlevo);
        m_vpravo->addItems(r->vpravo);
        // The count covers the left list alone, so it can be 0 while the right list has entries.
        m_pocetLabel->setText(m_pocet(*r));
        m_pocetLabel->show();
    });
}

TForm17::TForm17(const framework::Firma &firma, QWidget *parent)
    : SeznamyBezObratu(firma, QStringLiteral("Form17"), QStringLiteral("Účty bez obratu"),
                       QStringLiteral("Účty bez obratu"), udelej_kontrolu_uctu, pocetUctu, parent)
{
}

// Unlike the check of TForm17, this one reads only journal rows of accounts 500 to 699, so a
// performance booked solely on other accounts is listed as without turnover.
TForm18::TForm18(const framework::Firma &firma, QWidget *parent)
    : SeznamyBezObratu(firma, QStringLiteral("Form18"), QStringLiteral("Výkony bez obratu"),
                       QStringLiteral("Výkony bez obratu"), udelej_kontrolu_uctu1, pocetVykonu, parent)
{
}

TForm48::TForm48(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("Adresy bez pohybu"));
    m_seznam = seznam(this, QStringLiteral("ListBox1"));
    m_pocetLabel = new QLabel(this);
    m_pocetLabel->setObjectName(QStringLiteral("Label2"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Adresy, které nemají pohyb"), this));
    layout->addWidget(m_seznam, 1);
    layout->addWidget(m_pocetLabel);
    QPushButton *start = tlacitka(this, layout);
    connect(start, &QPushButton::clicked, this, [this] { Button1Click(); });
    resize(500, 450);
}

void TForm48::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    m_seznam->clear();
    m_pocetLabel->hide();
}

void TForm48::Button1Click()
{
    framework::guarded([&] {
        m_seznam->clear();
        db::Database ucet(m_firma.ucet());
        const io::Result<QStringList> r = udelej_kontrolu_adresy(ucet);
        if (!r) {
            ui::error(r.error());
            return;
        }
        m_seznam->addItems(*r);
        // The count is of lines, so addresses that share one number are counted separately.
        m_pocetLabel->setText(pocetAdres(*r));
        m_pocetLabel->show();
    });
}

} // namespace service
