/*
 * Collects the options of the subledger, runs one output over the loaded rows and hands the result
 * to whatever shows it. Nastav_Query_pro_saldo loads the rows and the control record, after
 * nastavFirmu has set the company. A click on an output button enters zpracuj_vystupy, which
 * snapshots the fields through volby(), checks them, has the SA table built while the bar moves
 * and the user may interrupt, then calls the handler registered for that kind. The reminders and
 * the recapitulation work from the same loaded rows, without building an SA table here.
 */
#include "ledger/saldokonto/subledger_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/aging_form.h"
#include "ledger/saldokonto/reminders_form.h"
#include "ledger/saldokonto/subledger_outputs.h"
#include "ledger/saldokonto/subledger_query.h"
#include "ledger/saldokonto/subledger_run.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace ledger::saldokonto {

namespace {

// In calendar order, because mesic_zuctovani takes the month from the position. The trailing space
// separates the name from the year that Napln_combo appends.
const char *const kMesice[] = {"leden ", "únor ", "březen ", "duben ", "květen ", "červen ",
                               "červenec ", "srpen ", "září ", "říjen ", "listopad ", "prosinec "};

// Refuses, with the bell, every key its rule turns into the null character.
class FiltrKlaves : public QObject {
public:
    using Pravidlo = std::function<void(QChar &, const QString &)>;
    // The field is also the parent, so the filter is deleted with it.
    FiltrKlaves(QLineEdit *pole, Pravidlo pravidlo) : QObject(pole), m_pravidlo(std::move(pravidlo)) {}

protected:
    // Returning true swallows the key press. The cast of o holds because pole() installs the
    // filter on line edits only.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Keys that produce no text, such as arrows, and combinations with Ctrl or Alt skip the
        // rule, so moving about and shortcuts keep working.
        if (k->text().isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QChar c = k->text().at(0);
        m_pravidlo(c, static_cast<QLineEdit *>(o)->text());
        // Only a null character has an effect; any other value the rule writes into c does not
        // reach the field, which gets the key as typed.
        return c.isNull();
    }

private:
    Pravidlo m_pravidlo;
};

QLineEdit *pole(QWidget *rodic, const QString &jmeno, FiltrKlaves::Pravidlo pravidlo)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->installEventFilter(new FiltrKlaves(e, std::move(pravidlo)));
    return e;
}

QLineEdit *cislice(QWidget *rodic, const QString &jmeno, int n)
{
    return pole(rodic, jmeno, [n](QChar &c, const QString &t) { framework::filtr_cislo(c, t, 2, n); });
}

QPushButton *tlacitko(QWidget *rodic, const QString &jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    return b;
}

// Accepts a decimal comma: "12,5" is read as 12.5. Blank text gives vychozi, and text that is no
// number gives 0.
double cislo(const QLineEdit *e, double vychozi)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? vychozi : QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

// Builds three boxes side by side: current state, accounting state and further limits, with the
// common buttons below. The first two share postavPanel and then get widgets of their own.
TForm32::TForm32(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form32"));
    auto *hlavni = new QGridLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("Saldokonto"), this), 0, 0, 1, 3);

    auto *aktualni = postavPanel(m_aktualni, QStringLiteral("Aktuální stav"), 1);
    RadioButton7 = m_aktualni.polozkove;
    RadioButton8 = m_aktualni.sumarizovane;
    RadioButton7->setObjectName(QStringLiteral("RadioButton7"));
    RadioButton8->setObjectName(QStringLiteral("RadioButton8"));
    // The cast relies on postavPanel giving its box a grid. That grid holds the shared groups in
    // rows 1 to 3, so the widgets added here use row 0 and rows from 11 on.
    auto *la = static_cast<QGridLayout *>(aktualni->layout());
    DateTimePicker1 = new framework::DatumBox(io::Clock::today(), aktualni);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    la->addWidget(new QLabel(QStringLiteral("ke dni:"), aktualni), 0, 0);
    la->addWidget(DateTimePicker1, 0, 1);
    m_poLhute = new QCheckBox(QStringLiteral("pohledávky po lhůtě splatnosti"), aktualni);
    m_poLhute->setObjectName(QStringLiteral("cbPoLhute"));
    m_poLhuteOd = cislice(aktualni, QStringLiteral("edPoLhuteOd"), 5);
    m_poLhuteDo = cislice(aktualni, QStringLiteral("edPoLhuteDo"), 5);
    la->addWidget(m_poLhute, 11, 0);
    la->addWidget(new QLabel(QStringLiteral("od"), aktualni), 12, 0);
    la->addWidget(m_poLhuteOd, 12, 1);
    la->addWidget(new QLabel(QStringLiteral("do"), aktualni), 13, 0);
    la->addWidget(m_poLhuteDo, 13, 1);
    m_tisk = tlacitko(aktualni, QStringLiteral("btTisk"), QStringLiteral("Tisk"));
    m_prohlizeniA = tlacitko(aktualni, QStringLiteral("btProhlizeniA"), QStringLiteral("Prohlížení"));
    m_soupisA = tlacitko(aktualni, QStringLiteral("btSoupisA"), QStringLiteral("Aktuální soupis pohledávek a dluhů"));
    la->addWidget(m_tisk, 14, 0);
    la->addWidget(m_prohlizeniA, 14, 1);
    la->addWidget(m_soupisA, 15, 0, 1, 2);
    hlavni->addWidget(aktualni, 1, 0);

    auto *ucetni = postavPanel(m_ucetni, QStringLiteral("Účetní stav"), 11);
    RadioButton9 = m_ucetni.polozkove;
    RadioButton10 = m_ucetni.sumarizovane;
    RadioButton9->setObjectName(QStringLiteral("RadioButton9"));
    RadioButton10->setObjectName(QStringLiteral("RadioButton10"));
    auto *lu = static_cast<QGridLayout *>(ucetni->layout());
    ComboBox1 = new QComboBox(ucetni);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    lu->addWidget(ComboBox1, 0, 0, 1, 2);
    lu->addWidget(new QLabel(QStringLiteral("Třídění"), ucetni), 11, 0);
    // volby() casts the position of the checked button to Trideni, so this order must agree with
    // that enum.
    const QString trideni[] = {QStringLiteral("SU - AU - CFA"), QStringLiteral("SU - AU - dod/odb - CFA"),
                               QStringLiteral("SU - AU - dod/odb - 1.ř.adresy -CFA")};
    for (int i = 0; i < 3; ++i) {
        m_trideni[i] = new QRadioButton(trideni[i], ucetni);
        m_trideni[i]->setObjectName(QStringLiteral("rbTrideni%1").arg(i + 1));
        lu->addWidget(m_trideni[i], 12 + i, 0, 1, 2);
    }
    m_trideni[0]->setChecked(true);
    m_sestavaU = tlacitko(ucetni, QStringLiteral("btSestavaU"), QStringLiteral("sestava Ú"));
    m_prohlizeniU = tlacitko(ucetni, QStringLiteral("btProhlizeniU"), QStringLiteral("Prohlížení"));
    m_sestavaS1 = tlacitko(ucetni, QStringLiteral("btSestavaS1"), QStringLiteral("sestava Š"));
    m_sestavaS2 = tlacitko(ucetni, QStringLiteral("btSestavaS2"), QStringLiteral("sestava Š"));
    m_soupisU = tlacitko(ucetni, QStringLiteral("btSoupisU"), QStringLiteral("účetní soupis pohledávek a dluhů"));
    m_rekapitulace = tlacitko(ucetni, QStringLiteral("btRekapitulace"), QStringLiteral("rekapitulace podle lhůty splatnosti"));
    lu->addWidget(m_sestavaU, 15, 0);
    lu->addWidget(m_prohlizeniU, 15, 1);
    lu->addWidget(m_sestavaS1, 16, 0);
    lu->addWidget(m_sestavaS2, 16, 1);
    lu->addWidget(m_soupisU, 17, 0, 1, 2);
    lu->addWidget(m_rekapitulace, 18, 0, 1, 2);
    hlavni->addWidget(ucetni, 1, 1);

    auto *dalsi = new QGroupBox(QStringLiteral("Další omezení"), this);
    auto *ld = new QGridLayout(dalsi);
    Edit1 = cislice(dalsi, QStringLiteral("Edit1"), 12);
    Edit2 = cislice(dalsi, QStringLiteral("Edit2"), 12);
    Edit3 = cislice(dalsi, QStringLiteral("Edit3"), 5);
    Edit4 = cislice(dalsi, QStringLiteral("Edit4"), 5);
    const auto castka = [](QChar &c, const QString &t) { framework::filtr_desetinne(c, t, 2, 2, 15); };
    Edit5 = pole(dalsi, QStringLiteral("Edit5"), castka);
    Edit6 = pole(dalsi, QStringLiteral("Edit6"), castka);
    Edit7 = cislice(dalsi, QStringLiteral("Edit7"), 3);
    Edit8 = cislice(dalsi, QStringLiteral("Edit8"), 3);
    Edit9 = pole(dalsi, QStringLiteral("Edit9"), [](QChar &c, const QString &t) { framework::filtr_delka(c, t, 30); });
    // The first three pairs are a lower and an upper bound; the last one is not a range but SU and
    // AU.
    const std::pair<QString, std::pair<QLineEdit *, QLineEdit *>> meze[] = {
        {QStringLiteral("Číslo faktury"), {Edit1, Edit2}},
        {QStringLiteral("Číslo dod./odb."), {Edit3, Edit4}},
        {QStringLiteral("Účtovaná částka"), {Edit5, Edit6}},
        {QStringLiteral("Účet"), {Edit7, Edit8}}};
    int r = 0;
    for (const auto &[text, pr] : meze) {
        ld->addWidget(new QLabel(text, dalsi), r, 0);
        ld->addWidget(pr.first, r, 1);
        ld->addWidget(pr.second, r++, 2);
    }
    ld->addWidget(new QLabel(QStringLiteral("Filtr pro 1. řádek adresy"), dalsi), r, 0);
    ld->addWidget(Edit9, r++, 1, 1, 2);
    RadioButton22 = new QRadioButton(QStringLiteral("jen u dod./odb. \"0\""), dalsi);
    RadioButton22->setObjectName(QStringLiteral("RadioButton22"));
    RadioButton22->setChecked(true);
    RadioButton23 = new QRadioButton(QStringLiteral("u všech dod./odb."), dalsi);
    RadioButton23->setObjectName(QStringLiteral("RadioButton23"));
    ld->addWidget(RadioButton22, r, 1);
    ld->addWidget(RadioButton23, r++, 2);
    m_zrusit = tlacitko(dalsi, QStringLiteral("btZrusit"), QStringLiteral("Veškerá  omezení  zrušit"));
    ld->addWidget(m_zrusit, r, 0, 1, 3);
    hlavni->addWidget(dalsi, 1, 2);

    auto *dole = new QHBoxLayout;
    m_odsouhlaseni = tlacitko(this, QStringLiteral("btOdsouhlaseni"), QStringLiteral("Odsouhlaseni  pohledávek"));
    m_upominky = tlacitko(this, QStringLiteral("btUpominky"), QStringLiteral("Upomínky"));
    m_adresy = tlacitko(this, QStringLiteral("btAdresy"), QStringLiteral("Adresy"));
    m_dorovnani = tlacitko(this, QStringLiteral("btDorovnani"), QStringLiteral("dorovnání salda"));
    m_zpet = tlacitko(this, QStringLiteral("btZpet"), QStringLiteral("Zpět"));
    m_prerusit = tlacitko(this, QStringLiteral("btPrerusit"), QStringLiteral("Přerušit"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_odsouhlaseni, m_upominky, m_adresy, m_dorovnani, ProgressBar1,
                                                       m_prerusit, m_zpet})
        dole->addWidget(w);
    hlavni->addLayout(dole, 2, 0, 1, 3);
    ProgressBar1->hide();
    m_prerusit->hide();

    const std::pair<QPushButton *, Vystup> vystupy[] = {
        {m_tisk, Vystup::AktualniTisk},    {m_prohlizeniA, Vystup::AktualniProhlizeni},
        {m_sestavaU, Vystup::UcetniTisk},  {m_prohlizeniU, Vystup::UcetniProhlizeni},
        {m_sestavaS1, Vystup::ObratovyStav}, {m_soupisA, Vystup::AktualniSoupis},
        {m_soupisU, Vystup::UcetniSoupis}, {m_sestavaS2, Vystup::AdresniStav}};
    // The kind is copied into the lambda under a new name, since the click comes long after the
    // loop variable is gone and C++17 does not let a lambda capture a structured binding directly.
    for (const auto &[b, druh] : vystupy)
        connect(b, &QPushButton::clicked, this, [this, d = druh] { framework::guarded([&] { zpracuj_vystupy(d); }); });
    // Both read this form's query and its month; created on first use and kept with it.
    connect(m_upominky, &QPushButton::clicked, this, [this] {
        framework::guarded([&] {
            if (!m_form92)
                m_form92 = new TForm92(this);
            // Passed anew at each opening, so the dialog sees the current company, the control
            // record and whether the last run was interrupted.
            m_form92->nastav(m_firma, m_dotaz, m_rid, m_preruseno);
            if (QWidget *e = m_form92->findChild<QWidget *>(QStringLiteral("Edit11")))
                e->setFocus();
            ui::execDialog(*m_form92);
        });
    });
    connect(m_rekapitulace, &QPushButton::clicked, this, [this] {
        framework::guarded([&] {
            if (!m_form116)
                m_form116 = new TForm116(this);
            m_form116->nastav(m_firma, m_dotaz, m_rid, mesic_zuctovani(), ComboBox1->currentText());
            ui::execDialog(*m_form116);
        });
    });
    // The write-off changes the journal the subledger read: the subledger closes when it returns.
    connect(m_dorovnani, &QPushButton::clicked, this, [this] {
        framework::guarded([&] {
            // The subledger stays open when the window could not be opened.
            if (framework::otevriRegistrovane(QStringLiteral("acDorovnaniSalda"), this, m_firma))
                reject();
        });
    });
    connect(m_odsouhlaseni, &QPushButton::clicked, this, [this] {
        framework::guarded([&] { framework::otevriRegistrovane(QStringLiteral("acOdsouhlaseniPohledavek"), this, m_firma); });
    });
    connect(m_adresy, &QPushButton::clicked, this, [this] {
        framework::guarded([&] { framework::otevriRegistrovane(QStringLiteral("acAdresarObchPartneru"), this, m_firma); });
    });
    connect(m_zrusit, &QPushButton::clicked, this, [this] { zrusit_omezeni(); });
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
    // Only raises a flag. The running job learns of it when it next asks p.preruseno, whose event
    // processing is also what delivers this click.
    connect(m_prerusit, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    // Emptying SU empties AU too, so an old AU is not carried over to the next SU typed.
    connect(Edit7, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            Edit8->clear();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { zapniUcetni(); });
    connect(RadioButton9, &QRadioButton::toggled, this, [this] { zapniUcetni(); });
    connect(RadioButton7, &QRadioButton::toggled, this, [this] { zapniAktualni(); });
    // The radio buttons were checked before their signals were connected, so the first state of
    // the dependent buttons has to be worked out here.
    zapniUcetni();
    zapniAktualni();
}

// Builds the choices both states share and stores the buttons in p. prvniCislo keeps object names
// apart: 1 gives rb1_1 to rb1_9 and 11 gives rb11_11 to rb11_19, of which the constructor renames
// the fifth and sixth in each panel.
QWidget *TForm32::postavPanel(PanelVoleb &p, const QString &titulek, int prvniCislo)
{
    auto *box = new QGroupBox(titulek, this);
    auto *l = new QGridLayout(box);
    const QString zarazeni[] = {QStringLiteral("jen fa nevyrovnané včetně vyr.položek"),
                                QStringLiteral("jen faktury vyrovnané"), QStringLiteral("faktury vyrovnané i nevyrovnané"),
                                QStringLiteral("jen fa nevyrovnané bez vyr.položek")};
    // Each set of choices gets its own group box because Qt makes radio buttons exclusive among
    // those with the same parent; in one box a choice of scope would undo the choice of
    // processing.
    auto skupina = [&](const QString &nadpis, int radek) {
        auto *g = new QGroupBox(nadpis, box);
        l->addWidget(g, radek, 0, 1, 2);
        return new QVBoxLayout(g);
    };
    int n = prvniCislo;
    auto volba = [&](QVBoxLayout *l2, const QString &text) {
        auto *rb = new QRadioButton(text, l2->parentWidget());
        rb->setObjectName(QStringLiteral("rb%1_%2").arg(prvniCislo).arg(n++));
        l2->addWidget(rb);
        return rb;
    };
    QVBoxLayout *z = skupina(QStringLiteral("Do saldokonta zařadit"), 1);
    // The position becomes the Zarazeni value in panel(), so the texts must stay in the order of
    // that enum. The same holds for rozsah and Rozsah below.
    for (int i = 0; i < 4; ++i)
        p.zarazeni[i] = volba(z, zarazeni[i]);
    p.zarazeni[3]->setChecked(true);
    QVBoxLayout *zp = skupina(QStringLiteral("Způsob zpracování"), 2);
    p.polozkove = volba(zp, QStringLiteral("položkově"));
    p.sumarizovane = volba(zp, QStringLiteral("sumarizovaně"));
    p.polozkove->setChecked(true);
    QVBoxLayout *rz = skupina(QStringLiteral("Rozsah zpracování"), 3);
    p.rozsah[0] = volba(rz, QStringLiteral("faktury vydané i přijaté"));
    p.rozsah[1] = volba(rz, QStringLiteral("jen faktury přijaté"));
    p.rozsah[2] = volba(rz, QStringLiteral("jen faktury vydané"));
    p.rozsah[0]->setChecked(true);
    return box;
}

// Sets the company and refills the months but does not load its rows; Nastav_Query_pro_saldo does
// that and must follow before an output is run.
void TForm32::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
    setWindowTitle(firma.hlavicka);
    Napln_combo();
}

void TForm32::Nastav_Query_pro_saldo()
{
    // Cleared first, so a failure below leaves no rows behind, least of all those of the company
    // shown before.
    m_dotaz.clear();
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    m_rid = *rid;
    db::Database ucet(m_firma.ucet());
    m_dotaz = nacti_saldokonto(ucet, m_rid);
}

void TForm32::Napln_combo()
{
    ComboBox1->clear();
    for (const char *m : kMesice)
        ComboBox1->addItem(QString::fromUtf8(m) + QString::number(m_firma.rok));
    // Adding to an empty combo box selects its first item. Taking the selection back makes the
    // user choose a month, and until then the accounting outputs stay disabled.
    ComboBox1->setCurrentIndex(-1);
    zapniUcetni();
}

// Month number from the list position: "březen" is at index 2 and gives 3. With no month chosen
// the text matches no item and the result is 99.
int TForm32::mesic_zuctovani() const
{
    const int i = ComboBox1->findText(ComboBox1->currentText());
    return i < 0 ? 99 : i + 1;
}

// Turns button positions into enum values; one button per group is checked from the start, and
// exclusivity keeps it so.
Panel TForm32::panel(const PanelVoleb &p) const
{
    Panel v;
    for (int i = 0; i < 4; ++i)
        if (p.zarazeni[i]->isChecked())
            v.zarazeni = Zarazeni(i);
    v.polozkove = p.polozkove->isChecked();
    for (int i = 0; i < 3; ++i)
        if (p.rozsah[i]->isChecked())
            v.rozsah = Rozsah(i);
    return v;
}

// A snapshot of the form, so later changes to the fields do not affect a run in progress. The
// overdue bounds read as 0 when blank here; zpracuj_vystupy reads them again for the current state
// print.
Volby TForm32::volby() const
{
    Volby v;
    v.rok = m_firma.rok;
    v.keDni = DateTimePicker1->date();
    v.aktualni = panel(m_aktualni);
    v.poLhute = m_poLhute->isChecked();
    v.poLhuteOd = m_poLhuteOd->text().toInt();
    v.poLhuteDo = m_poLhuteDo->text().toInt();
    v.mesic = mesic_zuctovani();
    v.mesicText = ComboBox1->currentText();
    v.ucetni = panel(m_ucetni);
    for (int i = 0; i < 3; ++i)
        if (m_trideni[i]->isChecked())
            v.trideni = Trideni(i);
    // Each limit passes its own preset value as the default, so a blank field leaves the limit as
    // Meze defines it.
    Meze &m = v.meze;
    m.cfaOd = cislo(Edit1, m.cfaOd);
    m.cfaDo = cislo(Edit2, m.cfaDo);
    m.dodOd = int(cislo(Edit3, m.dodOd));
    m.dodDo = int(cislo(Edit4, m.dodDo));
    m.kcsOd = cislo(Edit5, m.kcsOd);
    m.kcsDo = cislo(Edit6, m.kcsDo);
    m.su = int(cislo(Edit7, m.su));
    m.au = int(cislo(Edit8, m.au));
    m.filtr = Edit9->text();
    m.filtrJenNula = RadioButton22->isChecked();
    return v;
}

// Clears the typed limits only; the choice of partners the address filter applies to and the
// overdue bounds stay as set.
void TForm32::zrusit_omezeni()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        e->clear();
}

// The accounting outputs need a month, and browsing also needs itemised processing.
void TForm32::zapniUcetni()
{
    const bool mesic = ComboBox1->currentIndex() >= 0;
    for (QPushButton *b : {m_sestavaU, m_sestavaS1, m_sestavaS2, m_soupisU, m_rekapitulace})
        b->setEnabled(mesic);
    m_prohlizeniU->setEnabled(mesic && RadioButton9->isChecked());
}

void TForm32::zapniAktualni()
{
    m_prohlizeniA->setEnabled(RadioButton7->isChecked());
}

// May run twice for one output, so it only sets states and never toggles them. Buttons that depend
// on a choice are left to the two zapni calls; enabling them here would offer accounting outputs
// with no month chosen.
void TForm32::butonky_vratit()
{
    ProgressBar1->hide();
    m_prerusit->hide();
    for (QPushButton *b : {m_tisk, m_soupisA, m_zrusit, m_odsouhlaseni, m_upominky, m_adresy, m_dorovnani, m_zpet})
        b->setEnabled(true);
    zapniUcetni();
    zapniAktualni();
}

void TForm32::nedostupne()
{
    ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

// Runs one output from check to display. A refusal by lze_zpracovat returns before any button is
// disabled, so nothing has to be restored on that path.
void TForm32::zpracuj_vystupy(Vystup druh)
{
    Volby v = volby();
    // The overdue bounds must be whole numbers before the current state prints with them.
    if (druh == Vystup::AktualniTisk && v.poLhute) {
        v.poLhuteOd = framework::cele_cislo_nebo_chyba(m_poLhuteOd->text().trimmed());
        v.poLhuteDo = framework::cele_cislo_nebo_chyba(m_poLhuteDo->text().trimmed());
    }
    // The flag tells whether SU was typed at all, which v no longer shows once a blank field has
    // taken its default.
    const io::Status s = lze_zpracovat(v, druh, !Edit7->text().trimmed().isEmpty());
    if (!s) {
        ui::information(s.error());
        return;
    }
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setEnabled(false);
    m_prerusit->setEnabled(true);
    m_prerusit->show();
    ProgressBar1->setMaximum(int(m_dotaz.size()));
    ProgressBar1->show();
    // Reset only when a run starts, so after an interruption the flag stays up and TForm92 can
    // refuse to remind from the unfinished run.
    m_preruseno = false;
    Prubeh p;
    // Window events at every row would cost more than the run: every 256th question takes them.
    p.preruseno = [this, dotazu = 0]() mutable {
        if (dotazu++ % 256 == 0)
            QCoreApplication::processEvents();
        return m_preruseno;
    };
    // With a maximum of 5000, values 0 to 49 all count as 0 hundredths and the bar is set again at
    // 50. The 64-bit product keeps value times 100 from overflowing an int above about 21 million
    // rows, and a maximum of 0 is caught before the division.
    p.posun = [this](int hodnota, int maximum) {
        if (ProgressBar1->maximum() != maximum)
            ProgressBar1->setMaximum(maximum);
        // The bar moves by whole hundredths; smaller steps are not seen and cost a repaint each.
        if (maximum <= 0 || (qint64(hodnota) * 100 / maximum) != (qint64(ProgressBar1->value()) * 100 / maximum))
            ProgressBar1->setValue(hodnota);
    };
    // The table goes before the database it lives in.
    db::Database ucet(m_firma.ucet());
    // Restores the form when the run yields no table or throws.
    struct Vratit {
        TForm32 *f;
        ~Vratit() { f->butonky_vratit(); }
    } vratit{this};
    // Qualified because the member function of the same name would otherwise hide the free one
    // that does the work.
    const std::unique_ptr<db::WorkTable> sa = saldokonto::zpracuj_vystupy(ucet, m_dotaz, m_rid, v, druh, p);
    if (!sa)
        return;
    // Called ahead of the guard so that the form is usable again before the output opens.
    butonky_vratit();
    const Predani pr = predani(v, druh, sa->name(), int(ucet.rowCount(sa->name())), omezeni(v, druh));
    // The handlers are entered by registerSaldokontoWindows; a kind without one ends in a message,
    // and sa then drops the table as usual.
    const Vystupni otevri = registrovanyVystup(druh);
    if (!otevri) {
        nedostupne();
        return;
    }
    // A browse window keeps the table until it closes and drops it then.
    if (druh == Vystup::AktualniProhlizeni || druh == Vystup::UcetniProhlizeni)
        sa->release();
    // For a print the table still exists during this call and is dropped when the function
    // returns, so the handler must have read its rows by then.
    otevri(this, m_firma, pr);
}

void TForm32::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    setWindowTitle(m_firma.hlavicka);
    QDialog::showEvent(e);
}

} // namespace ledger::saldokonto
