/*
 * Collects the choices for a costing, runs one of four kinds of processing over a work table and
 * previews the result. otevri has to succeed first: it reads the control file, opens the database
 * and prepares the work table that the runs share by name. Each run then goes the same way:
 * dosad_volbu reads the controls, checks may refuse, BehTlacitek switches the buttons, the
 * processing reports through prubeh, and ukaz previews the report. The processing runs in the
 * window's own thread, so m_preruseno, the visible Button7 and reject together keep the form
 * usable and open meanwhile.
 */
#include "ledger/costing/costing_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/costing/costing_prints.h"
#include "ledger/costing/formula_costing.h"
#include "ledger/costing/register.h"
#include "ledger/journal/registers.h"
#include "ledger/registers/lookup_lists.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {

QPushButton *tlacitko(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    // In a dialog push buttons are auto-default, and Enter in an edit would otherwise set one of
    // them off.
    b->setAutoDefault(false);
    return b;
}

// Builds a box with two radio buttons, the first one chosen, and hands both back through the
// reference parameters. Sharing the box as parent makes them exclude each other without touching
// the other groups.
QGroupBox *skupina(const QString &name, const QString &nadpis, QRadioButton *&prvni, QRadioButton *&druhy,
                   const QString &a, const QString &b)
{
    auto *g = new QGroupBox(nadpis);
    g->setObjectName(name);
    auto *l = new QVBoxLayout(g);
    prvni = new QRadioButton(a, g);
    prvni->setObjectName(name + QStringLiteral("_0"));
    prvni->setChecked(true);
    druhy = new QRadioButton(b, g);
    druhy->setObjectName(name + QStringLiteral("_1"));
    l->addWidget(prvni);
    l->addWidget(druhy);
    return g;
}

QLineEdit *editace(const QString &name, const QString &text = {})
{
    auto *e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

} // namespace

TForm38::TForm38(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form38"));
    Edit17 = editace(QStringLiteral("Edit17"), QStringLiteral("1"));
    Edit18 = editace(QStringLiteral("Edit18"), QStringLiteral("12"));
    RadioButton9 = new QRadioButton(QStringLiteral("pouze běžný rok"));
    RadioButton9->setObjectName(QStringLiteral("RadioButton9"));
    RadioButton9->setChecked(true);
    RadioButton10 = new QRadioButton(QStringLiteral("včetně roku minulého"));
    RadioButton10->setObjectName(QStringLiteral("RadioButton10"));
    scVykony = editace(QStringLiteral("scVykony"));
    scStrediska = editace(QStringLiteral("scStrediska"));
    scStrediska->setToolTip(QStringLiteral("Střediska oddělená čárkou (např. 0,5,23,75,76,77)"));
    // The filter gets the key by reference along with the text and the cursor position, so it can
    // judge a character by the place where it would be inserted.
    framework::filtrujKlavesy(scStrediska, [this](QChar &key, const QString &text) {
        filtr_strediska(key, text, scStrediska->cursorPosition());
    });
    auto *rg1 = skupina(QStringLiteral("RadioGroup1"), QStringLiteral("Výkony"), Vykony1, Vykony2,
                        QStringLiteral("samostatně"), QStringLiteral("dohromady"));
    auto *rg3 = skupina(QStringLiteral("RadioGroup3"), QStringLiteral("Střediska"), Strediska1, Strediska2,
                        QStringLiteral("samostaně"), QStringLiteral("dohromady"));
    RadioGroup4 = skupina(QStringLiteral("RadioGroup4"), QStringLiteral("Třídit"), Tridit1, Tridit2,
                          QStringLiteral("výkon - středisko"), QStringLiteral("středisko - výkon"));
    auto *rg2 = skupina(QStringLiteral("RadioGroup2"), QStringLiteral("Členit"), Clenit1, Clenit2,
                        QStringLiteral("podle SÚ a AÚ"), QStringLiteral("jen podle SÚ"));
    UpDown1 = new QSpinBox;
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // Setting the range lifts the spin box from its initial 0 to 2, which agrees with the "2"
    // Edit1 starts with.
    UpDown1->setRange(2, 4);
    Edit1 = editace(QStringLiteral("Edit1"), QStringLiteral("2"));
    // Only a display: the connection at the end of the constructor copies the spin box value here,
    // and dosad_volbu reads UpDown1.
    Edit1->setReadOnly(true);
    Label21 = new QLabel;
    Label21->setObjectName(QStringLiteral("Label21"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    Button1 = tlacitko(QStringLiteral("Button1"), QStringLiteral("Zpět"));
    Button2 = tlacitko(QStringLiteral("Button2"), QStringLiteral("Tisk podle účtů"));
    Button3 = tlacitko(QStringLiteral("Button3"), QStringLiteral("Omezení zrušit"));
    Button3->hide();
    Button4 = tlacitko(QStringLiteral("Button4"), QStringLiteral("Tisk položkového rozpisu"));
    Button5 = tlacitko(QStringLiteral("Button5"), QStringLiteral("Nastavení..."));
    Button6 = tlacitko(QStringLiteral("Button6"), QStringLiteral("Tisk podle kalkulačních  vzorců"));
    Button7 = tlacitko(QStringLiteral("Button7"), QStringLiteral("Přerušit"));
    Button7->hide();
    Button8 = tlacitko(QStringLiteral("Button8"), QStringLiteral("Nastavení..."));
    Button9 = tlacitko(QStringLiteral("Button9"), QStringLiteral("Tisk podle kalkulačních jednotek"));

    auto *volby = new QGridLayout;
    volby->addWidget(new QLabel(QStringLiteral("Měsíc od-do")), 0, 0);
    volby->addWidget(Edit17, 0, 1);
    volby->addWidget(Edit18, 0, 2);
    volby->addWidget(RadioButton9, 1, 0, 1, 2);
    volby->addWidget(RadioButton10, 1, 2, 1, 2);
    volby->addWidget(new QLabel(QStringLiteral("Výkony")), 2, 0);
    volby->addWidget(scVykony, 2, 1, 1, 3);
    volby->addWidget(new QLabel(QStringLiteral("Střediska")), 3, 0);
    volby->addWidget(scStrediska, 3, 1, 1, 3);
    volby->addWidget(Button3, 4, 1, 1, 2);
    auto *skupiny = new QHBoxLayout;
    for (QGroupBox *g : {rg1, rg3, RadioGroup4, rg2})
        skupiny->addWidget(g);
    auto *desetiny = new QHBoxLayout;
    desetiny->addWidget(new QLabel(QStringLiteral("Jedn. cenu zobrazit na")));
    desetiny->addWidget(Edit1);
    desetiny->addWidget(UpDown1);
    desetiny->addWidget(new QLabel(QStringLiteral("desetinná místa")));
    desetiny->addStretch();
    auto *vzorce = new QGroupBox(QStringLiteral("Kalkulační vzorce"));
    (new QHBoxLayout(vzorce))->addWidget(Button5);
    auto *jednotky = new QGroupBox(QStringLiteral("Kalkulační jednotky"));
    (new QHBoxLayout(jednotky))->addWidget(Button8);
    auto *nastaveni = new QHBoxLayout;
    nastaveni->addWidget(vzorce);
    nastaveni->addWidget(jednotky);
    auto *behy = new QGridLayout;
    behy->addWidget(Button4, 0, 0);
    behy->addWidget(Button2, 0, 1);
    behy->addWidget(Button6, 1, 0);
    behy->addWidget(Button9, 1, 1);
    auto *dole = new QHBoxLayout;
    dole->addWidget(ProgressBar1, 1);
    dole->addWidget(Button7);
    dole->addStretch();
    dole->addWidget(Button1);
    // Being set on the dialog, this layout makes the dialog the parent of the widgets placed
    // through the nested layouts. That is also what makes RadioButton9 and RadioButton10 exclude
    // each other, as they have no group box.
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(Label21);
    hlavni->addLayout(volby);
    hlavni->addLayout(skupiny);
    hlavni->addLayout(desetiny);
    hlavni->addLayout(nastaveni);
    hlavni->addLayout(behy);
    hlavni->addLayout(dole);

    // Wraps a handler in framework::guarded, so that whatever it throws passes through there
    // before it could reach the Qt event loop. Button7 and Button1 are connected directly below.
    auto napoj = [this](QPushButton *b, void (TForm38::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { framework::guarded([this, f] { (this->*f)(); }); });
    };
    napoj(Button4, &TForm38::Button4Click);
    napoj(Button2, &TForm38::Button2Click);
    napoj(Button6, &TForm38::Button6Click);
    napoj(Button9, &TForm38::Button9Click);
    napoj(Button5, &TForm38::Button5Click);
    napoj(Button8, &TForm38::Button8Click);
    napoj(Button3, &TForm38::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &TForm38::Button7Click);
    connect(Button1, &QPushButton::clicked, this, &TForm38::reject);
    for (QRadioButton *r : {Vykony1, Vykony2, Strediska1, Strediska2})
        connect(r, &QRadioButton::toggled, this, &TForm38::zobrazit_panel);
    connect(scVykony, &QLineEdit::textChanged, this, &TForm38::zobrazOmezeni);
    connect(scStrediska, &QLineEdit::textChanged, this, &TForm38::zobrazOmezeni);
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int d) { Edit1->setText(QString::number(d)); });
}

TForm38::~TForm38() = default;

bool TForm38::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    setWindowTitle(QStringLiteral("Kalkulace - ") + firma.hlavicka);
    framework::vzhled(this);
    // The control file comes first: if it cannot be read, the error is shown and the form gives up
    // before opening the database or touching the work table.
    const io::Result<RidUcet> rid = cti_ridici_soubor(firma.ucet());
    if (!rid) {
        ui::error(rid.error());
        return false;
    }
    m_rid = rid.value();
    m_ucet = std::make_unique<db::Database>(firma.ucet());
    // The existence of the table Rezie is the sign that overheads were distributed, and its last
    // write supplies the date and time shown.
    if (m_ucet->tableExists(QStringLiteral("Rezie"))) {
        const QDateTime cas = m_ucet->lastWritten(QStringLiteral("Rezie"));
        Label21->setText(QStringLiteral("Režie BYLY rozpuštěny dne ") + cas.toString(QStringLiteral("d.M.yyyy"))
                         + QStringLiteral(" v ") + cas.toString(QStringLiteral("H.mm")) + QStringLiteral(" hod."));
        // Takes away the red that an earlier opening may have left on the label.
        Label21->setStyleSheet({});
    } else {
        Label21->setText(QStringLiteral("Režie dosud NEBYLY rozpuštěny"));
        Label21->setStyleSheet(QStringLiteral("color: red"));
    }
    // The table is prepared once per opening. The runs and the formula check receive only its
    // name, so m_ka must stay alive as long as they can be started.
    m_ka = zaloz_kalkulace(*m_ucet);
    m_pocet = Nacti_Kalkulace(*m_ucet, m_ka->name(), m_rid);
    Edit17->setFocus();
    return true;
}

void TForm38::zavri()
{
    // Released in the reverse order of creation: the report first, then the work table made from
    // the database, and the database last.
    m_tisk.reset();
    m_ka.reset();
    m_ucet.reset();
}

QString TForm38::tabulkaKA() const
{
    // Empty before otevri and after zavri, so callers can ask without testing m_ka.
    return m_ka ? m_ka->name() : QString();
}

void TForm38::reject()
{
    // QDialog sends Escape and the closing of the window here too, and both can arrive while
    // prubeh processes events. Leaving at that moment would close the form under a run still using
    // it.
    if (Button7->isVisible())
        return; // a run is going: only "Přerušit" answers
    QDialog::reject();
}

std::optional<VolbyKalkulace> TForm38::dosad_volbu()
{
    const io::Result<std::pair<int, int>> m = mesice(Edit17->text(), Edit18->text());
    if (!m) {
        // The edit to return to is chosen by the wording of the message: one containing " od "
        // points to Edit17, any other to Edit18. Rewording the errors of mesice can therefore move
        // the focus.
        ui::warning(m.error());
        (m.error().contains(QLatin1String(" od ")) ? Edit17 : Edit18)->setFocus();
        return std::nullopt;
    }
    VolbyKalkulace v;
    v.od = m->first;
    v.do_ = m->second;
    v.minulyRok = RadioButton10->isChecked();
    v.vykony = scVykony->text();
    v.strediska = scStrediska->text();
    // One button of each pair is enough to read, because the other is its opposite. Tridit1 is
    // read even while its group is hidden.
    v.vykonySamostatne = Vykony1->isChecked();
    v.strediskaSamostatne = Strediska1->isChecked();
    v.vykonStredisko = Tridit1->isChecked();
    v.jenSu = Clenit2->isChecked();
    v.desetin = UpDown1->value();
    return v;
}

// Switches the form between running (1) and idle (2); any other value changes nothing.
void TForm38::Butonky(int p)
{
    if (p != 1 && p != 2)
        return;
    const bool bezi = p == 1;
    for (QPushButton *b : {Button1, Button2, Button3, Button4, Button5, Button6, Button8, Button9})
        b->setEnabled(!bezi);
    // The visibility of this button also serves as the mark of a run in progress, which reject
    // tests.
    Button7->setVisible(bezi);
    ProgressBar1->setVisible(bezi);
    ProgressBar1->setValue(0);
}

PrubehCteni TForm38::prubeh()
{
    // The callback holds this form by pointer, so it must not outlive it. The processing gets
    // false, and stops, once m_preruseno is set.
    return [this](qint64 pozice, qint64 celkem) {
        ProgressBar1->setMaximum(int(celkem));
        ProgressBar1->setValue(int(pozice));
        // The run occupies the thread of the window, so without this call neither the bar would be
        // redrawn nor a click on "Přerušit" delivered.
        QCoreApplication::processEvents();
        return !m_preruseno;
    };
}

namespace {

// Butonky(1) for the life of a run, Butonky(2) however it ends.
class BehTlacitek {
public:
    explicit BehTlacitek(TForm38 &f) : m_f(f) { m_f.Butonky(1); }
    // Runs on an exception as well. Without it the buttons would stay disabled and reject would go
    // on refusing to close the form.
    ~BehTlacitek() { m_f.Butonky(2); }

private:
    TForm38 &m_f;
};

} // namespace

void TForm38::ukaz(std::unique_ptr<report::Report> r)
{
    // Taking the report over drops the previous one and keeps this one alive after the handler
    // that built it has returned.
    m_tisk = std::move(r);
    m_tisk->preview();
}

void TForm38::Button4Click()
{
    const auto v = dosad_volbu();
    // dosad_volbu has already told the user what is wrong, so the handler just ends; a missing
    // m_ka means the form was not opened.
    if (!v || !m_ka)
        return;
    // An interrupted run leaves the flag set, and the next one would stop at its first progress
    // call if it were not cleared.
    m_preruseno = false;
    Beh b;
    {
        // The block ends before the print is built, so the buttons are back by the time the
        // preview opens. The result is declared outside it for that reason.
        BehTlacitek t(*this);
        b = zpracuj_polozkove(*m_ucet, m_ka->name(), *v, prubeh());
    }
    // An interrupted run has only part of the data, so nothing is printed from it.
    if (!b.preruseno)
        ukaz(tiskPolozkovy(*m_ucet, b, *v, m_firma, Nazvy::nacti(*m_ucet, framework::globals().DirSablony, m_rid.typ_organizace)));
}

void TForm38::Button2Click()
{
    const auto v = dosad_volbu();
    if (!v || !m_ka)
        return;
    // Asked before the buttons are switched, so a refusal needs no restoring of the form.
    if (const QString chyba = chybiMinulyRok(*m_ucet, *v); !chyba.isEmpty()) {
        ui::warning(chyba);
        return;
    }
    m_preruseno = false;
    Beh b;
    {
        BehTlacitek t(*this);
        b = zpracuj_sumarni(*m_ucet, m_ka->name(), *v, prubeh());
    }
    if (!b.preruseno)
        ukaz(tiskSumarni(*m_ucet, b, *v, m_firma, Nazvy::nacti(*m_ucet, framework::globals().DirSablony, m_rid.typ_organizace)));
}

void TForm38::Button6Click()
{
    const auto v = dosad_volbu();
    if (!v || !m_ka)
        return;
    if (const QString chyba = chybiVzorce(*m_ucet); !chyba.isEmpty()) {
        ui::warning(chyba);
        return;
    }
    // A false result of the check ends the run here, before any formula is read.
    if (!zkontrolujVzorce(this, m_firma, m_ka->name(), false))
        return;
    // Pending events, repaints among them, are handled before the reading starts.
    QCoreApplication::processEvents();
    // Read once, after the check, so that the headings and the lines passed to the run come from
    // the same set of formulas.
    const std::vector<RadekVzorce> vzorce = nactiVzorce(*m_ucet);
    const QStringList hlavicky = Napln_listbox_3(vzorce), radky = Napln_listbox_4(vzorce);
    if (const QString chyba = chybiMinulyRok(*m_ucet, *v); !chyba.isEmpty()) {
        ui::warning(chyba);
        return;
    }
    m_preruseno = false;
    Beh b;
    {
        BehTlacitek t(*this);
        b = zpracuj_udaje_pro_kalkulacni_vzorec(*m_ucet, m_ka->name(), *v, m_rid, hlavicky, radky, prubeh());
    }
    // Stands outside the test for interruption, so the performances found without a formula are
    // reported even when no print follows.
    if (!b.bezVzorce.empty())
        ui::warning(zpravaBezVzorce(b.bezVzorce));
    if (!b.preruseno)
        ukaz(tiskVzorcu(*m_ucet, b, *v, m_firma, Nazvy::nacti(*m_ucet, framework::globals().DirSablony, m_rid.typ_organizace),
                        radky));
}

void TForm38::Button9Click()
{
    const auto v = dosad_volbu();
    if (!v || !m_ka)
        return;
    // Without calculation units this print has nothing to go by, so the run is refused with a
    // message before it starts.
    if (const QString chyba = chybiJednotky(*m_ucet); !chyba.isEmpty()) {
        ui::warning(chyba);
        return;
    }
    m_preruseno = false;
    Beh b;
    {
        BehTlacitek t(*this);
        b = zpracuj_jednotky(*m_ucet, m_ka->name(), *v, prubeh());
    }
    if (!b.preruseno)
        ukaz(tiskJednotek(*m_ucet, b, *v, m_firma, Nazvy::nacti(*m_ucet, framework::globals().DirSablony, m_rid.typ_organizace)));
}

void TForm38::Button5Click()
{
    otevriKalkulacniVzorce(this, m_firma);
    // The full check is offered after the formula window returns. Its result is not used here,
    // unlike in Button6Click, where it decides whether the run goes on.
    if (framework::dotaz(QStringLiteral("Provést úplnou kontrolu zadaných parametrů?")))
        zkontrolujVzorce(this, m_firma, tabulkaKA(), true);
}

void TForm38::Button8Click()
{
    otevriKalkulacniJednotky(this, m_firma);
}

void TForm38::Button3Click()
{
    // Restores the months 1 to 12 and empties both filters; the year, grouping and sorting choices
    // stay as they are. Clearing the filters fires textChanged, and zobrazOmezeni then hides this
    // button.
    Edit17->setText(QStringLiteral("1"));
    Edit18->setText(QStringLiteral("12"));
    scVykony->clear();
    scStrediska->clear();
}

void TForm38::zobrazit_panel()
{
    // The order of performance and centre matters only when both are kept apart; once either is
    // put together, there is nothing to choose.
    RadioGroup4->setVisible(Vykony1->isChecked() && Strediska1->isChecked());
}

void TForm38::zobrazOmezeni()
{
    // Only the two filters bring the button up; a changed month range alone does not.
    Button3->setVisible(!scVykony->text().isEmpty() || !scStrediska->text().isEmpty());
}

} // namespace ledger
