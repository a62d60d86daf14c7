/*
 * Lists the machines with add, edit, delete and print, edits one of them in a modal dialog, and
 * shows the ledger's Vykony table without editing. An edit runs from the grid's current row
 * through uprav into the dialog as texts; the dialog only checks them, and the list window writes
 * them after the dialog is accepted. TForm16 borrows the database of TForm15, so load has to
 * precede each run. The list windows need otevri before they are shown, since their rows are read
 * there.
 */
#include "payroll/registers/machines_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/edittypes.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace payroll {

TForm16::TForm16(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Stroj"));
    // Builds one whole-number field; the second argument is the digit limit handed to the filter,
    // 7 for the machine number and 3 or 4 for the others.
    const auto pole = [this](const char *jmeno, int cislic) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    edStroj = pole("edStroj", 7);
    edSu = pole("edSu", 4);
    edAu = pole("edAu", 4);
    edSt = pole("edSt", 3);
    edVykon = pole("edVykon", 4);
    edSazba = new framework::TklEdit(this);
    edSazba->setObjectName(QStringLiteral("edSazba"));
    edSazba->setEditType(framework::etCurrency);
    edSazba->setMaxLength(8);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo"), edStroj);
    formular->addRow(QStringLiteral("SU"), edSu);
    formular->addRow(QStringLiteral("AU"), edAu);
    formular->addRow(QStringLiteral("Středisko"), edSt);
    formular->addRow(QStringLiteral("Výkon"), edVykon);
    formular->addRow(QStringLiteral("Hod. sazba"), edSazba);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    auto *poznamka = new QLabel(textStrediska99(), this);
    poznamka->setObjectName(QStringLiteral("Label7"));
    poznamka->setWordWrap(true);
    layout->addWidget(poznamka);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    resize(380, 300);
}

// Call before each run of the dialog. It keeps only a pointer to the database, which the caller
// owns and must keep open until the dialog closes; TForm15 replaces its database in otevri, so an
// older pointer may not be reused.
void TForm16::load(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    m_db = &mzdy;
    m_pocitadlo = pocitadlo;
    edStroj->setText(z.stroj);
    edSu->setText(z.su);
    edAu->setText(z.au);
    edSt->setText(z.st);
    edVykon->setText(z.vykon);
    edSazba->setText(z.sazba);
    edStroj->setFocus();
}

// Returns the texts unparsed. The members are filled by position, so this order must follow the
// declaration of ZadaniStroje.
ZadaniStroje TForm16::collect() const
{
    return {edStroj->text(), edSu->text(), edAu->text(), edSt->text(), edVykon->text(), edSazba->text()};
}

// Accepts the dialog only when the check passes and writes nothing itself. After a message the
// dialog stays open with the typed texts and the focus in the field at fault.
void TForm16::acUlozitExecute()
{
    if (!m_db)
        return;
    const ChybaZadani c = kontrola_stroje(*m_db, m_pocitadlo, collect());
    if (c) {
        ui::information(c.zprava);
        // Indexed by the value of PoleStroje, so the order must follow that enum: Su is 2 and
        // gives edSu, Sazba is 6 and gives edSazba. The first edStroj stands for Zadne, which
        // keeps index 0 valid.
        framework::TklEdit *edity[] = {edStroj, edStroj, edSu, edAu, edSt, edVykon, edSazba};
        edity[int(c.pole)]->setFocus();
        return;
    }
    accept();
}

TForm15::TForm15(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form15"), QStringLiteral("Stroje"),
                     {{QStringLiteral("Stroj"), QStringLiteral("Stroj číslo"), 90, QStringLiteral("0")},
                      {QStringLiteral("Su"), QStringLiteral("SU"), 50, QStringLiteral("0")},
                      {QStringLiteral("Au"), QStringLiteral("AU"), 50, QStringLiteral("0")},
                      {QStringLiteral("St"), QStringLiteral("Středisko"), 70, QStringLiteral("0")},
                      {QStringLiteral("Vykon"), QStringLiteral("Výkon"), 60, QStringLiteral("0")},
                      {QStringLiteral("Sazba"), QStringLiteral("Hod. sazba"), 90, QStringLiteral("#,##0.00")}},
                     parent)
{
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"),
                                     QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acNahled, acZpet}));
    layout->addWidget(DBGrid1);
    resize(560, 460);
    // Pairs each action with its handler for one common connect loop. The lambda copies the member
    // pointer, because this array is gone by the time an action is triggered.
    const std::pair<QAction *, void (TForm15::*)()> obsluhy[] = {{acPridat, &TForm15::acPridatExecute},
                                                                 {acUpravit, &TForm15::acUpravitExecute},
                                                                 {acSmazat, &TForm15::acSmazatExecute},
                                                                 {acNahled, &TForm15::acNahledExecute}};
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The actions must exist before these two calls: napoj stores two of them for the grid's keys,
    // and nastavAkce disables edit, delete and preview until rows are read.
    napoj(acUpravit, acSmazat, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    nastavAkce();
}

// The folder has to be opened before nacti, which returns at once without a database. Year and
// company are kept just for the print.
void TForm15::otevri(const QString &dirMzdy, int rok, const QString &firma)
{
    otevriSlozku(dirMzdy);
    m_rok = rok;
    m_firma = firma;
    nacti();
}

// Pocitadlo as the second key gives rows that share a machine number a fixed order.
QString TForm15::dotaz() const
{
    return QStringLiteral("SELECT * FROM Stroje ORDER BY Stroj, Pocitadlo");
}

// Add is left out on purpose of the empty list: it stays enabled there, while the other three need
// a row.
void TForm15::nastavAkce()
{
    acSmazat->setEnabled(maRadky());
    acNahled->setEnabled(maRadky());
    acUpravit->setEnabled(maRadky());
}

// Calls the handler directly instead of triggering acUpravit. That action is disabled on an empty
// list, so the inherited version would do nothing there, while this one reaches the branch that
// adds a machine.
void TForm15::upravitZMrizky()
{
    framework::guarded([this] { acUpravitExecute(); });
}

// Created at the first edit and reused afterwards; this window owns it as its Qt parent.
TForm16 *TForm15::editor()
{
    if (!m_editor)
        m_editor = new TForm16(this);
    return m_editor;
}

// The lambda runs after the dialog is accepted, so collect reads the final texts. The same
// pocitadlo goes to the check and to the write: 0 inserts, any other value updates that row.
void TForm15::uprav(qint64 pocitadlo, const ZadaniStroje &z)
{
    editor()->load(*m_db, pocitadlo, z);
    upravEditorem(*editor(), [&] { return uloz_stroj(*m_db, pocitadlo, editor()->collect()); });
}

// AU and Středisko may stay "0" and are stored as 0, whereas the number, SU, performance and rate
// must be changed before the check lets them through.
void TForm15::acPridatExecute()
{
    if (m_db)
        uprav(0, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0,00")});
}

void TForm15::acUpravitExecute()
{
    if (!m_db)
        return;
    if (!maRadky()) {
        acPridatExecute();
        return;
    }
    // The stored values become texts again, the form in which the editor takes and returns them.
    // An empty database value turns into "0" through toLongLong, so celeCislo can still parse it
    // on saving.
    const db::Record r = aktualni();
    const auto cislo = [&r](const char *pole) { return QString::number(r.value(QString::fromLatin1(pole)).toLongLong()); };
    uprav(aktualniPocitadlo(), {cislo("Stroj"), cislo("Su"), cislo("Au"), cislo("St"), cislo("Vykon"),
                                framework::desetinny_text(r.value(QStringLiteral("Sazba")).toDouble())});
}

// The lambda is needed because smaz_stroj has a third parameter with a default, which a
// two-argument std::function cannot supply. An empty list is handled in smazAktualni.
void TForm15::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat vybraný stroj?"), QStringLiteral("Smazání záznamu"),
                 [](db::Database &d, qint64 p) { return smaz_stroj(d, p); });
}

// The print runs its own query over Stroje, so it takes nothing from the grid's selection.
void TForm15::acNahledExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniStroje(*m_db, m_rok, m_firma); });
}

// The column list is built by a lambda called on the spot, since the base constructor needs it
// complete: Vykon, Text, St1 to St10, then Stod and Stdo. napoj is not called, so Enter and a
// double click start no edit.
TForm43::TForm43(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form43"), QStringLiteral("Povolené výkony v účetnictví"),
                     [] {
                         std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, QStringLiteral("0")},
                                                        {QStringLiteral("Text"), QStringLiteral("Text"), 200}};
                         for (int i = 1; i <= 10; ++i)
                             s.push_back({QStringLiteral("St%1").arg(i), QStringLiteral("St%1").arg(i), 36, QStringLiteral("0")});
                         s.push_back({QStringLiteral("Stod"), QStringLiteral("Stod"), 40, QStringLiteral("0")});
                         s.push_back({QStringLiteral("Stdo"), QStringLiteral("Stdo"), 40, QStringLiteral("0")});
                         return s;
                     }(),
                     parent)
{
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    resize(760, 460);
}

// The inherited method takes whatever folder it is given; here that is the ledger's, not the
// payroll's.
void TForm43::otevri(const QString &dirUcet)
{
    framework::vzhled(this);
    otevriSlozku(dirUcet);
    nacti();
}

QString TForm43::dotaz() const
{
    return QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo");
}

} // namespace payroll
