/*
 * Collects the header of the postal data file in a dialog, shows its errors as the user moves
 * between fields and writes the file on request. Leaving a field makes the event filter refresh
 * the computed variable symbol where needed, check the form, switch saving on or off and keep the
 * header in a static object. The next dialog starts from that object, except for the two totals,
 * which the caller passes in. Saving checks once more, writes the file, reports the folder,
 * previews the covering note and closes the dialog.
 */
#include "service/posta/data_file_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"
#include "service/posta/entry_form.h"
#include "service/posta/prints.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
// The typed header survives until the program ends; nothing of it is stored.
HlavickaSouboru &zapamatovana()
{
    // Built with the defaults of the struct on first use, so the first dialog offers 0358 as the
    // constant symbol. It is returned by reference so that uchovej() can assign to it.
    static HlavickaSouboru h;
    return h;
}
} // namespace

TForm27::TForm27(std::vector<Slozenka> vyber, const QString &celkemKc, const QString &celkemSazby, QWidget *parent)
    : QDialog(parent), m_vyber(std::move(vyber))
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Textový soubor"));
    m_datum = pole(QStringLiteral("Edit1"), 8, true);
    m_splatnost = pole(QStringLiteral("Edit2"), 8, true);
    m_podavatel = pole(QStringLiteral("Edit3"), 6, true);
    m_celkemKc = pole(QStringLiteral("Edit4"), 10, false);
    framework::filtrujDesetinna(m_celkemKc, 2, 10);
    m_banka = pole(QStringLiteral("Edit5"), 4, true);
    m_predcisli = pole(QStringLiteral("Edit6"), 6, false);
    m_ucet = pole(QStringLiteral("Edit7"), 10, false);
    m_variabilni = pole(QStringLiteral("Edit8"), 10, false);
    // The symbol is computed in eventFilter(), so the user can neither type here nor reach the
    // field with Tab.
    m_variabilni->setReadOnly(true);
    m_variabilni->setFocusPolicy(Qt::NoFocus);
    m_konstantni = pole(QStringLiteral("Edit9"), 4, true);
    m_specificky = pole(QStringLiteral("Edit10"), 10, false);
    m_celkemSazby = pole(QStringLiteral("Edit11"), 10, false);
    framework::filtrujDesetinna(m_celkemSazby, 2, 10);
    m_banka2 = pole(QStringLiteral("Edit12"), 4, true);
    m_predcisli2 = pole(QStringLiteral("Edit13"), 6, false);
    m_ucet2 = pole(QStringLiteral("Edit14"), 10, false);
    m_konstantni2 = pole(QStringLiteral("Edit15"), 4, true);

    // h refers to the remembered header itself, which hledej_chyby() overwrites from the fields.
    // The check must not run before the fields are filled, or the remembered values would be lost.
    const HlavickaSouboru &h = zapamatovana();
    m_datum->setText(h.datumVytvoreni);
    m_splatnost->setText(h.datumSplatnosti);
    m_podavatel->setText(h.podavatel);
    m_banka->setText(h.banka);
    m_predcisli->setText(h.predcisli);
    m_ucet->setText(h.ucet);
    m_variabilni->setText(h.variabilni);
    m_konstantni->setText(h.konstantni);
    m_specificky->setText(h.specificky);
    m_banka2->setText(h.banka2);
    m_predcisli2->setText(h.predcisli2);
    m_ucet2->setText(h.ucet2);
    m_konstantni2->setText(h.konstantni2);
    // The totals belong to the current selection, so the remembered ones are not used.
    m_celkemKc->setText(celkemKc);
    m_celkemSazby->setText(celkemSazby);

    auto *g = new QGridLayout;
    // The optional second field goes into column 2, beside its counterpart for the main account.
    auto radek = [&](int r, const QString &popis, QLineEdit *vlevo, QLineEdit *vpravo = nullptr) {
        g->addWidget(new QLabel(popis, this), r, 0);
        g->addWidget(vlevo, r, 1);
        if (vpravo)
            g->addWidget(vpravo, r, 2);
    };
    radek(0, QStringLiteral("Datum vytvoření (předání) souboru (ddmmrrrr)"), m_datum);
    radek(1, QStringLiteral("Datum splatnosti"), m_splatnost);
    radek(2, QStringLiteral("Číslo podavatele"), m_podavatel);
    g->addWidget(new QLabel(QStringLiteral("Poukazované částky celkem"), this), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Poštovní sazby celkem"), this), 3, 2);
    radek(4, QStringLiteral("Celková částka"), m_celkemKc, m_celkemSazby);
    radek(5, QStringLiteral("Číslo banky"), m_banka, m_banka2);
    radek(6, QStringLiteral("Předčíslí čísla účtu"), m_predcisli, m_predcisli2);
    radek(7, QStringLiteral("Číslo účtu"), m_ucet, m_ucet2);
    radek(8, QStringLiteral("Variabilní symbol"), m_variabilni);
    radek(9, QStringLiteral("Konstantní symbol"), m_konstantni, m_konstantni2);
    radek(10, QStringLiteral("Specifický symbol"), m_specificky);

    m_pnChyby = new QWidget(this);
    m_pnChyby->setObjectName(QStringLiteral("pnChyby"));
    m_chyby = new QListWidget(m_pnChyby);
    m_chyby->setObjectName(QStringLiteral("ListBox1"));
    m_chyby->setFocusPolicy(Qt::NoFocus);
    auto *pl = new QVBoxLayout(m_pnChyby);
    pl->addWidget(new QLabel(QStringLiteral("Chybová hlášení"), m_pnChyby));
    pl->addWidget(m_chyby);

    // The action has to exist before the first hledej_chyby(), which switches it on or off.
    m_ulozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    QAction *storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(framework::tlacitkoAkce(m_ulozit, this, QStringLiteral("btUlozit")));
    tl->addWidget(framework::tlacitkoAkce(storno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(m_pnChyby);
    l->addLayout(tl);
    connect(m_ulozit, &QAction::triggered, this, [this] { acUlozitExecute(); });
    connect(storno, &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
    // Runs after the buttons are created, as it walks the existing children. Without it Enter in a
    // field could also press a button, while pole() uses Enter to move on.
    bezVychozihoTlacitka(this);
    hledej_chyby();
}

// Creates a field owned by the dialog and hooks it into eventFilter(), which is how leaving it
// starts a check. With cislice set it also gets the whole-number filter; otherwise just its length
// is limited here.
QLineEdit *TForm27::pole(const QString &name, int delka, bool cislice)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(delka);
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    e->installEventFilter(this);
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return e;
}

// Checks again on showing and puts the cursor into the creation date.
void TForm27::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    hledej_chyby();
    m_datum->setFocus();
}

bool TForm27::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        // The symbol is renewed on leaving a valid date or a non-empty submitter. Leaving the
        // submitter before the date is filled in gives an incomplete symbol, but the missing date
        // keeps saving disabled until a valid one is entered and left, which computes the symbol
        // again.
        if ((o == m_datum && Datum_je_ok(m_datum->text())) || (o == m_podavatel && !m_podavatel->text().trimmed().isEmpty()))
            m_variabilni->setText(variabilniSymbol(m_podavatel->text(), m_datum->text()));
        // Comes after the symbol is set, so that the remembered header holds the new value.
        hledej_chyby();
    }
    // The event is passed on, since the field needs its own FocusOut as well.
    return QDialog::eventFilter(o, e);
}

// Takes the texts as typed, without trimming, so the functions that receive the header have to
// allow for spaces.
HlavickaSouboru TForm27::hlavicka() const
{
    HlavickaSouboru h;
    h.datumVytvoreni = m_datum->text();
    h.datumSplatnosti = m_splatnost->text();
    h.podavatel = m_podavatel->text();
    h.celkemKc = m_celkemKc->text();
    h.banka = m_banka->text();
    h.predcisli = m_predcisli->text();
    h.ucet = m_ucet->text();
    h.variabilni = m_variabilni->text();
    h.konstantni = m_konstantni->text();
    h.specificky = m_specificky->text();
    h.celkemSazby = m_celkemSazby->text();
    h.banka2 = m_banka2->text();
    h.predcisli2 = m_predcisli2->text();
    h.ucet2 = m_ucet2->text();
    h.konstantni2 = m_konstantni2->text();
    return h;
}

void TForm27::uchovej() const { zapamatovana() = hlavicka(); }

void TForm27::hledej_chyby()
{
    // The qualification is needed because the member of the same name hides the free function.
    const QStringList c = service::hledej_chyby(hlavicka(), m_vyber);
    m_chyby->clear();
    m_chyby->addItems(c);
    m_pnChyby->setVisible(!c.isEmpty());
    m_ulozit->setEnabled(c.isEmpty());
    // Kept even while the form has errors, so an unfinished header also survives Storno.
    uchovej();
}

void TForm27::acUlozitExecute()
{
    // The action can be triggered while a changed field still has the focus, before its FocusOut
    // check, so the enabled state may be out of date.
    hledej_chyby();
    if (!m_ulozit->isEnabled())
        return;
    framework::guarded([&] {
        // One copy serves both the file and the covering note, so they carry the same data.
        const HlavickaSouboru h = hlavicka();
        const QString slozka = framework::globals().DirVystupy;
        const io::Result<QString> r = zapisDatovySoubor(slozka, h, m_vyber);
        if (!r) {
            ui::error(r.error());
            // Leaves just the lambda; accept() is not reached, so the dialog stays open with the
            // typed data and the user can try again.
            return;
        }
        ui::information(QStringLiteral("Soubor je uložený ve složce ") + slozka + QLatin1Char('.'));
        // The name and count come from the same functions the writer uses, so the note agrees with
        // the file.
        TForm28(h, nazevDatovehoSouboru(h.podavatel), pocetVet(m_vyber))->preview();
        accept();
    });
}

} // namespace service
