/*
 * Shows the insurers and funds of Zdr_poj in a list and edits one row in a dialog. The dialog
 * keeps type and number in step: choosing a type adjusts the number and the note under the fields,
 * and leaving the number field checks its range. The list loads the dialog, runs it through
 * upravEditorem and saves what collect returns with uloz_pojistovnu. otevri has to come first, as
 * adding and editing do nothing while m_db is empty.
 */
#include "payroll/registers/insurers_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll {

namespace {
// Shared by the list and its editor, so both open the same help.
const QString napoveda = QStringLiteral("mz_fondy");
}

Tfmz003::Tfmz003(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmz003"));
    setWindowTitle(QStringLiteral("Zdravotní pojišťovna nebo fond"));
    framework::setHelpFile(this, napoveda);
    scTyp = new framework::TklComboBox(this);
    scTyp->setObjectName(QStringLiteral("scTyp"));
    // The order matters: fond() and load() take index 1 as the pension fund.
    scTyp->addItems({QStringLiteral("Zdravotní pojišťovna"), QStringLiteral("Penzijní fond")});
    const auto text = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    // For fields of digits the length goes to the filter together with the field, in place of
    // setMaxLength.
    const auto cislice = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        framework::filtrujCelaCisla(e, delka);
        return e;
    };
    scCislo = cislice("scCislo", 2);
    scCislo->setAlignment(Qt::AlignRight);
    scNazev = text("scNazev", 30);
    scUcet = text("scUcet", 20);
    scKodBanky = cislice("scKodBanky", 4);
    scVariabilni = cislice("scVariabilni", 10);
    scKonstantni = cislice("scKonstantni", 4);
    scSpecificky = cislice("scSpecificky", 10);
    scKodZp = text("scKodZp", 3);
    scKodZp->setAlignment(Qt::AlignCenter);
    lbPoznamka = new QLabel(this);
    lbPoznamka->setObjectName(QStringLiteral("lbPoznamka"));
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Typ"), scTyp);
    f->addRow(QStringLiteral("Číslo"), scCislo);
    f->addRow(QStringLiteral("Název"), scNazev);
    f->addRow(QStringLiteral("Účet"), scUcet);
    f->addRow(QStringLiteral("Banka"), scKodBanky);
    f->addRow(QStringLiteral("Variabilní symbol"), scVariabilni);
    f->addRow(QStringLiteral("KS"), scKonstantni);
    f->addRow(QStringLiteral("Specifický symbol"), scSpecificky);
    f->addRow(QStringLiteral("Kód ZP"), scKodZp);
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(lbPoznamka);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    l->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    // Connected after addItems, which selects the first entry: any earlier, that signal would run
    // scTypChange before the number field and the note exist.
    connect(scTyp, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([this] { scTypChange(); }); });
    // Lets eventFilter see the number field lose focus, which is what starts the range check.
    scCislo->installEventFilter(this);
    // Computed once all fields are in the layout; the width is at least 360 and the user can't
    // resize the window.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

bool Tfmz003::fond() const
{
    return scTyp->currentIndex() == 1;
}

// Switching an insurer numbered 7 to a fund puts 51 in the field and shows the note for 51 to 99.
// The number is replaced without a question.
void Tfmz003::scTypChange()
{
    scCislo->setText(cislo_pro_typ(fond(), scCislo->text()));
    lbPoznamka->setText(poznamka_rozsahu(fond()));
}

// The typed number is kept for correcting, for example 60 while the type is an insurer. The timer
// is bound to scCislo, so it is dropped if the field is destroyed first.
void Tfmz003::scCisloExit()
{
    if (cislo_v_rozsahu(fond(), scCislo->text()))
        return;
    // The focus goes back once the change of focus under way has finished.
    QTimer::singleShot(0, scCislo, [this] { scCislo->setFocus(); });
    ui::information(zpravaRozsahu());
}

bool Tfmz003::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scCislo && event->type() == QEvent::FocusOut) {
        // Tab or a click on another field leads to the check. isVisible leaves out the loss of
        // focus that comes with hiding the window.
        const auto duvod = static_cast<QFocusEvent *>(event)->reason();
        // A box or another window taking the focus is no leaving of the number.
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason && isVisible())
            framework::guarded([this] { scCisloExit(); });
    }
    // The event is passed on even after a failed check, so the field still finishes its own
    // handling of the lost focus.
    return QDialog::eventFilter(watched, event);
}

// The number is set before the type because the type is worked out from it. The result is reset
// since the dialog is reused and would otherwise still carry the outcome of its last use.
void Tfmz003::load(const ZadaniPojistovny &z, bool novy)
{
    setResult(QDialog::Rejected);
    framework::vzhled(this);
    scCislo->setText(z.cislo);
    {
        // Blocked so that scTypChange runs once, by the call below, whether or not the index
        // changes; an unchanged index would emit no signal and leave the old note. Number 51
        // selects index 1, number 50 index 0.
        const QSignalBlocker b(scTyp);
        scTyp->setCurrentIndex(je_fond(z.cislo.trimmed().toInt()) ? 1 : 0);
    }
    // The type can be chosen for a new row only; an existing row keeps its type, and its number is
    // checked against that type's range.
    scTyp->setEnabled(novy);
    // Here it just refreshes the note: the type came from the number, so cislo_pro_typ returns the
    // number as it is.
    scTypChange();
    scNazev->setText(z.nazev);
    scUcet->setText(z.ucet);
    scKodBanky->setText(z.kodBanky);
    scVariabilni->setText(z.variabilni);
    scKonstantni->setText(z.konstantni);
    scSpecificky->setText(z.specificky);
    scKodZp->setText(z.kodZp);
    if (novy)
        scTyp->setFocus();
    else
        scCislo->setFocus();
}

// Filled by position in the order of ZadaniPojistovny. All eight members are strings, so two
// swapped fields would compile and be saved in each other's columns.
ZadaniPojistovny Tfmz003::collect() const
{
    return {scCislo->text(),   scNazev->text(),      scUcet->text(),       scKodBanky->text(),
            scVariabilni->text(), scKonstantni->text(), scSpecificky->text(), scKodZp->text()};
}

TForm26::TForm26(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form26"), QStringLiteral("Zdravotní pojišťovny a fondy"),
                     {{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 50, QStringLiteral("0")},
                      {QStringLiteral("Kod_zp"), QStringLiteral("Kód"), 40, {}, Qt::AlignCenter},
                      {QStringLiteral("Nazev"), QStringLiteral("Název"), 200},
                      {QStringLiteral("Ucet"), QStringLiteral("Účet"), 140},
                      {QStringLiteral("Kod_banky"), QStringLiteral("Banka"), 50, QStringLiteral("0")},
                      {QStringLiteral("Variabilni"), QStringLiteral("VS"), 80},
                      {QStringLiteral("Konstantni"), QStringLiteral("KS"), 50, QStringLiteral("0")},
                      {QStringLiteral("Specificky"), QStringLiteral("SS"), 80}},
                     parent)
{
    framework::setHelpFile(this, napoveda);
    // Insert is a shortcut of the action itself here, so it needs no handling in an event filter.
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acZpet}));
    layout->addWidget(DBGrid1);
    resize(720, 420);
    const std::pair<QAction *, void (TForm26::*)()> obsluhy[] = {{acPridat, &TForm26::acPridatExecute},
                                                                 {acUpravit, &TForm26::acUpravitExecute},
                                                                 {acSmazat, &TForm26::acSmazatExecute}};
    // The handler is copied into the lambda because the table ends with the constructor. Closing
    // needs no handler and is connected straight to reject.
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    napoj(acUpravit, acSmazat, QKeySequence(Qt::Key_Delete));
    nastavAkce();
}

// Showing the list again for the same folder skips the query, so the rows are those of the last
// reading.
void TForm26::otevri(const QString &dirMzdy)
{
    // The rows stay read between showings; another company's folder is read anew.
    if (!m_db || m_dir != dirMzdy) {
        m_dir = dirMzdy;
        otevriSlozku(dirMzdy);
        nacti();
    }
}

// Sorting by number also groups the kinds, since every fund lies above the insurers; Pocitadlo
// settles equal numbers.
QString TForm26::dotaz() const
{
    return QStringLiteral("SELECT * FROM Zdr_poj ORDER BY Cislo, Pocitadlo");
}

void TForm26::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
}

// Made at the first edit and owned by the list, so later calls return the same window with its old
// texts until load replaces them.
Tfmz003 *TForm26::editor()
{
    if (!m_editor)
        m_editor = new Tfmz003(this);
    return m_editor;
}

void TForm26::acPridatExecute()
{
    if (!m_db)
        return;
    // The number "0" makes the new row start as an insurer, and true leaves the type open to
    // choice.
    editor()->load({QStringLiteral("0"), {}, {}, {}, {}, {}, {}, {}}, true);
    upravEditorem(*editor(), [this] { return uloz_pojistovnu(*m_db, 0, editor()->collect()); });
}

void TForm26::acUpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const db::Record r = aktualni();
    const auto t = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toString(); };
    // Number columns go through toInt, so an empty database value is shown as "0", the same value
    // a blank bank code or KS is saved as.
    const auto n = [&r](const char *pole) { return QString::number(r.value(QString::fromLatin1(pole)).toInt()); };
    // Taken before the editor opens and captured by value, so the save goes to the row that was
    // loaded even if the current row of the grid changes.
    const qint64 pocitadlo = aktualniPocitadlo();
    editor()->load({n("Cislo"), t("Nazev"), t("Ucet"), n("Kod_banky"), t("Variabilni"), n("Konstantni"), t("Specificky"),
                    t("Kod_zp")},
                   false);
    upravEditorem(*editor(), [this, pocitadlo] { return uloz_pojistovnu(*m_db, pocitadlo, editor()->collect()); });
}

// smazAktualni is given the question, the title and the deletion; the callback receives the
// database and the row's Pocitadlo from it.
void TForm26::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Smazat záznam?"), QStringLiteral("Smazání záznamu"),
                 [](db::Database &d, qint64 p) { return smaz_pojistovnu(d, p); });
}

} // namespace payroll
