/*
 * Lists the rows of Vstup_ex, edits one at a time in a dialog and previews the register as a
 * report. The list fills the dialog through load, runs it with upravEditorem and passes what
 * collect returns to uloz_vstup, so the dialog itself has no access to the database. otevri comes
 * first: while m_db is empty, adding, editing and the preview return at once. The dialog is made
 * on first use and then reused, whereas each preview builds its own report.
 */
#include "payroll/registers/external_inputs_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/report/dbsource.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace payroll {

TForm132::TForm132(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form132"));
    setWindowTitle(QStringLiteral("Externí vstup"));
    const auto pole = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    // The field takes seven characters but uloz_vstup stops at 999999, so 1000000 can be typed and
    // is refused on saving.
    edCislo = pole("edCislo", 7);
    framework::filtrujCelaCisla(edCislo, 7);
    edSazba = pole("edSazba", 7);
    framework::filtrujCelaCisla(edSazba, 7);
    edText = pole("edText", 40);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo práce"), edCislo);
    formular->addRow(QStringLiteral("Sazba"), edSazba);
    formular->addRow(QStringLiteral("Text"), edText);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    resize(420, 160);
}

void TForm132::load(const ZadaniVstupu &z)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    edCislo->setText(z.cislo);
    edSazba->setText(z.sazba);
    edText->setText(z.text);
    edCislo->setFocus();
}

// The values fill ZadaniVstupu by position and all three are strings, so a changed order would
// still compile and store the texts in the wrong columns.
ZadaniVstupu TForm132::collect() const
{
    return {edCislo->text(), edSazba->text(), edText->text()};
}

// The window closes as accepted once every check passes; otherwise all messages appear in one box,
// a line each, and the window stays open with the typed texts.
void TForm132::acUlozitExecute()
{
    const QStringList chyby = kontrola_vstupu(collect());
    if (!chyby.isEmpty()) {
        ui::information(chyby.join(QLatin1Char('\n')));
        return;
    }
    accept();
}

// Lays out the bands without any rows. The detail band refers to columns by name, so these must
// match what nactiData selects.
TForm77::TForm77(const framework::FiremniUdaje &firma, int rok) : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form77"));
    r.setTitle(QStringLiteral("tisk souboru \"VSTUP_EX..DB\""));
    // The right-hand blocks are placed back from the printable width and so follow the page: at a
    // width of 190 the date would start at 140.
    const double sirka = r.page().printableWidth();
    report::Band &t = r.title(42);
    t.text(0, 0, 100, 5, firma.Adr1).bold();
    t.text(0, 5, 100, 5, firma.Adr2);
    t.text(0, 10, 100, 5, firma.Adr3);
    t.text(0, 15, 100, 5, QStringLiteral("IČO: ") + firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 26, sirka, 7, QStringLiteral("OPIS  SOUBORU  \"VSTUP_EX.DB\"")).center().bold().sized(12);
    report::Band &h = r.columnHeader(7);
    h.text(0, 0, 30, 5, QStringLiteral("číslo práce"));
    h.text(32, 0, 110, 5, QStringLiteral("t  e  x  t"));
    h.text(sirka - 40, 0, 40, 5, QStringLiteral("sazba")).right();
    h.line(0, 6, sirka, 6);
    report::Band &d = r.detail(5);
    d.field(0, 0, 30, 5, QStringLiteral("Cislo_prace"));
    d.field(32, 0, 110, 5, QStringLiteral("Text"));
    // An expression instead of a plain field, because the rate has to pass through format_castky.
    d.expr(sirka - 40, 0, 40, 5, [](const report::Context &c) {
        return framework::format_castky(c.value(QStringLiteral("Sazba")).toDouble());
    }).right();
    r.summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
}

// Defined here because the header only declares report::Report, and unique_ptr needs the complete
// type to delete it.
TForm77::~TForm77() = default;

// Sorted as in TForm74::dotaz, so the print and the grid show the rows in the same order.
void TForm77::nactiData(db::Database &mzdy)
{
    db::Query q = mzdy.query(QStringLiteral("SELECT * FROM Vstup_ex ORDER BY Cislo_prace, Pocitadlo"));
    report::QuerySource zdroj(q);
    m_report->setData(zdroj);
}

TForm74::TForm74(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form74"), QStringLiteral("Externí vstupy"),
                     {{QStringLiteral("Cislo_prace"), QStringLiteral("Číslo práce"), 90, QStringLiteral("0")},
                      {QStringLiteral("Sazba"), QStringLiteral("Sazba"), 80, QStringLiteral("0")},
                      {QStringLiteral("Text"), QStringLiteral("Text"), 280}},
                     parent)
{
    // Has no shortcut of its own: Insert is handled in eventFilter, which ties it to the grid.
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acNahled, acZpet}));
    layout->addWidget(DBGrid1);
    resize(540, 460);
    const std::pair<QAction *, void (TForm74::*)()> obsluhy[] = {{acPridat, &TForm74::acPridatExecute},
                                                                 {acUpravit, &TForm74::acUpravitExecute},
                                                                 {acSmazat, &TForm74::acSmazatExecute},
                                                                 {acNahled, &TForm74::acNahledExecute}};
    // obsluha is captured by value, since the local table is gone by the time an action fires.
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    napoj(acUpravit, acSmazat, QKeySequence(Qt::Key_Delete));
    // Sets the row actions before any folder is open; later changes of the rows need the same
    // call.
    nastavAkce();
}

bool TForm74::eventFilter(QObject *watched, QEvent *event)
{
    // Ins adds only from the grid.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert) {
        // Goes through the action, so the key takes the same guarded path as the button. Returning
        // true then keeps the grid from handling the key too.
        acPridat->trigger();
        return true;
    }
    return SeznamRegistru::eventFilter(watched, event);
}

// The folder must be open before nacti can read from it. Each opening reads the rows again, and
// m_firma is kept for the heading of the print.
void TForm74::otevri(const QString &dirMzdy, const framework::Firma &firma)
{
    otevriSlozku(dirMzdy);
    m_firma = firma;
    nacti();
}

// Pocitadlo fixes the order of equal work numbers. hledej_externi_vstup sorts the same way, so the
// upper of two equal rows is the one it finds.
QString TForm74::dotaz() const
{
    return QStringLiteral("SELECT * FROM Vstup_ex ORDER BY Cislo_prace, Pocitadlo");
}

// Editing and deleting need a row; adding and the preview stay available on an empty list.
void TForm74::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
}

// The list is the parent and so owns the dialog, which lives until the list is destroyed.
TForm132 *TForm74::editor()
{
    if (!m_editor)
        m_editor = new TForm132(this);
    return m_editor;
}

// load must come first, as the reused dialog still holds the texts of its last use. collect is
// called inside the callback, so it reads the fields at the time of saving and not the values
// loaded here.
void TForm74::uprav(qint64 pocitadlo, const ZadaniVstupu &z)
{
    editor()->load(z);
    upravEditorem(*editor(), [&] { return uloz_vstup(*m_db, pocitadlo, editor()->collect()); });
}

// Row 0 means append. The starting values are ones kontrola_vstupu refuses, so all three fields
// have to be filled in before the dialog accepts.
void TForm74::acPridatExecute()
{
    if (m_db)
        uprav(0, {QStringLiteral("0"), QStringLiteral("0"), QString()});
}

void TForm74::acUpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const db::Record r = aktualni();
    // The rate is rounded because the field and uloz_vstup take whole numbers: a stored 12.5 is
    // offered as 13.
    uprav(aktualniPocitadlo(), {QString::number(r.value(QStringLiteral("Cislo_prace")).toLongLong()),
                                QString::number(qRound64(r.value(QStringLiteral("Sazba")).toDouble())),
                                r.value(QStringLiteral("Text")).toString()});
}

void TForm74::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat externí vstup?"), QStringLiteral("Smazání záznamu"),
                 [](db::Database &d, qint64 p) { return smaz_vstup(d, p); });
}

void TForm74::acNahledExecute()
{
    if (!m_db)
        return;
    framework::tiskniZMrizky(DBGrid1, [this] {
        // Heading and rows are taken at the moment of the preview, so earlier edits are included.
        TForm77 tisk(m_firma.udaje, m_firma.rok);
        tisk.nactiData(*m_db);
        tisk.report().preview();
    });
}

} // namespace payroll
