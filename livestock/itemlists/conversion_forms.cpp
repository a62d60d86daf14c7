/*
 * Puts up two modal dialogs that turn a typed year of entry, and in TForm75 also a percentage,
 * into a one-off rewrite of depreciation data. Each registered handler checks that a company is
 * chosen, gets its dialog and calls otevri, which lends the dialog the handler's state only while
 * it is shown. acProvedExecute parses the input, asks for confirmation, locks the controls, opens
 * the animal database and hands it to the zmena_odpisu conversion. Both dialogs share the year
 * row, in which the edit and the spin box follow each other.
 */
#include "livestock/itemlists/conversion_forms.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/itemlists/conversions.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace livestock {

namespace {

// The year edit with its up-down beside it: the arrows step the typed year within 1965..2100.
QHBoxLayout *rokSeSipkami(QWidget *okno, framework::TklEdit *&scRok, QSpinBox *&UpDown1)
{
    // Both widgets are returned through reference parameters that are the dialog's own members, so
    // nothing may use scRok or UpDown1 before this call. The dialog owns them as their parent.
    scRok = new framework::TklEdit(okno);
    scRok->setObjectName(QStringLiteral("scRok"));
    scRok->setMaxLength(4);
    UpDown1 = new QSpinBox(okno);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The range is set before the connections below. A new spin box stands at 0 and is moved to
    // 1965 here, which would otherwise be written into the edit as if it had been typed.
    UpDown1->setRange(1965, 2100);
    // As wide as it is high, which leaves room for little more than the arrows; the year itself is
    // read in scRok.
    UpDown1->setFixedWidth(UpDown1->sizeHint().height());
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Arrows to edit: each step replaces the typed text. An equal text is not set again.
    QObject::connect(UpDown1, &QSpinBox::valueChanged, scRok, [scRok](int r) {
        if (scRok->text() != QString::number(r))
            scRok->setText(QString::number(r));
    });
    // Edit to arrows: only a complete valid year moves the spin box, so a half-typed one leaves it
    // at the last good value. With 1998 cut to "199" the box still holds 1998, and the up arrow
    // then writes 1999.
    QObject::connect(scRok, &QLineEdit::textChanged, UpDown1, [UpDown1](const QString &t) {
        if (const auto r = zmena_odpisu::rok_zarazeni(t)) {
            // Without the blocker setValue would emit valueChanged and send the year back to the
            // edit the user is typing in.
            const QSignalBlocker b(UpDown1);
            UpDown1->setValue(*r);
        }
    });
    auto *radek = new QHBoxLayout;
    radek->addWidget(scRok);
    radek->addWidget(UpDown1);
    radek->addStretch(1);
    return radek;
}

QHBoxLayout *tlacitka(QWidget *okno, QAction *acProved, QAction *acZpet)
{
    auto *l = new QHBoxLayout;
    l->addStretch(1);
    l->addWidget(framework::tlacitkoAkce(acProved, okno, QStringLiteral("btProved")));
    l->addWidget(framework::tlacitkoAkce(acZpet, okno, QStringLiteral("btZpet")));
    return l;
}

// A year outside 1965..2100, such as the default 0 of TForm75's rok_zvirat, empties the edit. The
// spin box then keeps its previous value, and acProvedExecute refuses the empty text until a year
// is entered.
void nastavRok(framework::TklEdit *scRok, int rok)
{
    scRok->setText(rok >= 1965 && rok <= 2100 ? QString::number(rok) : QString());
}

} // namespace

void registrujZmenyOdpisu()
{
    registrujOknoZvirat(QStringLiteral("acZmenaDanovychOdpisu"), [](QWidget *parent, PredaniZvirat &predani) {
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        // The dialog lives as long as its parent. QPointer turns null when the parent deletes it,
        // and a call with a different parent builds a new dialog, so a dangling pointer is never
        // reused.
        static QPointer<TForm74> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm74(parent);
        okno->otevri(predani.stav);
    });
    registrujOknoZvirat(QStringLiteral("acZmenaUcetnichOdpisu"), [](QWidget *parent, PredaniZvirat &predani) {
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        static QPointer<TForm75> okno;
        // The open year is passed only at creation. Later calls reuse the dialog with whatever
        // year and percentage it last held, whereas TForm74 gets its year again in otevri.
        if (!okno || okno->parent() != parent)
            okno = new TForm75(parent, predani.stav.firma.rok);
        okno->otevri(predani.stav);
    });
}

TForm74::TForm74(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form74"));
    setWindowTitle(QStringLiteral("Změna daňových odpisů"));
    // The user confirms on the strength of this list, so it has to stay in step with the updates
    // in zmen_danove_odpisy.
    auto *popis = new QLabel(
        QStringLiteral("Budou provedeny následující změny:\n"
                       "- roční daňový odpis bude roven součtu měsíčních účetních odpisů,\n"
                       "- daňové oprávky budou rovny účetním oprávkám,\n"
                       "- daňová skupina bude vynulována,\n"
                       "- daňové procento bude vynulováno,\n"
                       "- rok odpisování bude vynulován."),
        this);
    popis->setObjectName(QStringLiteral("Label2"));
    acProved = framework::pridejAkci(this, QStringLiteral("acProved"), QStringLiteral("Proveď"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Rok původního zařazení"), rokSeSipkami(this, scRok, UpDown1));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(popis);
    layout->addLayout(formular);
    layout->addLayout(tlacitka(this, acProved, acZpet));
    framework::vzhled(this);
    // The conversion reports failure by throwing, and Qt does not support exceptions leaving a
    // slot, so the call goes through framework::guarded.
    connect(acProved, &QAction::triggered, this, [this] { framework::guarded([this] { acProvedExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm74::otevri(StavZvirat &stav)
{
    // The pointer is valid only while the dialog runs: it refers to the caller's object and is
    // cleared as soon as execDialog returns.
    m_stav = &stav;
    // Setting the text also moves the arrows through the textChanged connection.
    nastavRok(scRok, stav.firma.rok);
    povol_ovladani(true);
    ui::execDialog(*this);
    m_stav = nullptr;
}

// Switches what could start a second run or close the dialog. scRok stays enabled, which does not
// disturb a running conversion because the year has already been read into a local value.
void TForm74::povol_ovladani(bool ano)
{
    acProved->setEnabled(ano);
    acZpet->setEnabled(ano);
    UpDown1->setEnabled(ano);
    // The conversion runs in this same thread and blocks the event loop, so pending events are
    // handled here to let the changed state be painted first. The actions are switched before
    // that, so a click waiting in the queue meets their new state.
    QApplication::processEvents();
}

void TForm74::acProvedExecute()
{
    // Outside otevri there is no state and hence no database directory to work on.
    if (!m_stav)
        return;
    const auto rok = zmena_odpisu::rok_zarazeni(scRok->text());
    if (!rok) {
        ui::error(zmena_odpisu::kChybnyRok());
        return;
    }
    // Last point at which nothing has been changed; a refusal leaves the dialog open with its
    // input.
    if (!framework::dotaz(zmena_odpisu::kOtazka(), zmena_odpisu::kTitulek()))
        return;
    povol_ovladani(false);
    // Runs on every way out from here, a thrown failure included, so the controls cannot stay
    // locked. On success it runs after the closing message has been dismissed.
    const auto zpet = qScopeGuard([this] { povol_ovladani(true); });
    {
        // The inner block ends the database object's life before the message below waits for the
        // user.
        db::Database zvirata(m_stav->dir_zvirata);
        zmena_odpisu::zmen_danove_odpisy(zvirata, *rok);
    }
    ui::information(zmena_odpisu::kDanoveHotovo());
}

TForm75::TForm75(QWidget *parent, int rok_zvirat)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form75"));
    setWindowTitle(QStringLiteral("Změna účetních odpisů"));
    auto *popis = new QPlainTextEdit(this);
    popis->setObjectName(QStringLiteral("Memo1"));
    popis->setReadOnly(true);
    popis->setPlainText(QStringLiteral("Program provede následující změny:\n\n"
                                       "- dosadí zadané procento do účetního procenta\n"
                                       "- spočítá měsíční odpisy stejně jako u ročních převodů\n"
                                       "- pokud je vyřazeno, tak vynuluje odpisy od měsíce vyřazení"));
    acProved = framework::pridejAkci(this, QStringLiteral("acProved"), QStringLiteral("Proveď"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    scProcento = new framework::TklEdit(this);
    scProcento->setObjectName(QStringLiteral("scProcento"));
    // Starting value, written with the decimal comma that zmena_odpisu::procento expects. It is
    // set only here, so a later opening shows what was typed last.
    scProcento->setText(QStringLiteral("33,3"));
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Pro který rok zařazení"), rokSeSipkami(this, scRok, UpDown1));
    formular->addRow(QStringLiteral("Nové % účetního odpisu"), scProcento);
    // Has to follow rokSeSipkami, which creates scRok and connects it to the arrows.
    nastavRok(scRok, rok_zvirat);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(popis);
    layout->addLayout(formular);
    layout->addLayout(tlacitka(this, acProved, acZpet));
    framework::vzhled(this);
    connect(acProved, &QAction::triggered, this, [this] { framework::guarded([this] { acProvedExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm75::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    povol_ovladani(true);
    ui::execDialog(*this);
    m_stav = nullptr;
}

void TForm75::povol_ovladani(bool ano)
{
    acProved->setEnabled(ano);
    acZpet->setEnabled(ano);
    UpDown1->setEnabled(ano);
    scProcento->setEnabled(ano);
}

void TForm75::acProvedExecute()
{
    if (!m_stav)
        return;
    const auto rok = zmena_odpisu::rok_zarazeni(scRok->text());
    if (!rok) {
        ui::error(zmena_odpisu::kChybnyRok());
        return;
    }
    // Checked after the year, so with both fields wrong only the year is reported.
    const auto p = zmena_odpisu::procento(scProcento->text());
    if (!p) {
        ui::error(zmena_odpisu::kChybneProcento());
        return;
    }
    if (!framework::dotaz(zmena_odpisu::kOtazka(), zmena_odpisu::kTitulek()))
        return;
    // The same sequence as in TForm74: lock, convert in a block that closes the database, report,
    // unlock by the guard.
    povol_ovladani(false);
    const auto zpet = qScopeGuard([this] { povol_ovladani(true); });
    {
        db::Database zvirata(m_stav->dir_zvirata);
        zmena_odpisu::zmen_ucetni_odpisy(zvirata, *rok, *p);
    }
    ui::information(zmena_odpisu::kUcetniHotovo());
}

} // namespace livestock
