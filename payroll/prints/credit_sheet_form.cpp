/*
 * The dialog that finds a leaving employee, takes the texts for the credit sheet and previews the
 * print. Opening runs through otevri, which stores the payroll state and clears the form;
 * Button1Click then finds the employee and fills the labels, and Button2Click gathers everything
 * into a ZapoctovyList and builds the report. The found employee is kept in m_pracovnik, and
 * Button2 is enabled while there is one to print. Both the searching and the printing read m_stav,
 * so otevri has to come before any of them.
 */
#include "payroll/prints/credit_sheet_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/prints/wage_sheets_print.h"
#include "payroll/prints/form_parts.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// With cislic above 0 the field takes whole numbers of at most that many digits; 0 leaves it a
// free text of the default length.
QLineEdit *pole(QWidget *rodic, const char *jmeno, int cislic = 0)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (cislic > 0) {
        e->setMaxLength(cislic);
        framework::filtrujCelaCisla(e, cislic);
    }
    return e;
}

// A label for a value that is filled in later. Button2Click reads the leaving date back from such
// a label, so the labels are more than decoration.
QLabel *udaj(QWidget *rodic, const char *jmeno)
{
    auto *l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

// Makes two exclusive choices with the first one ticked. The pairs share one parent, where Qt
// would treat all their radio buttons as a single exclusive set, so each pair needs its own button
// group. The group belongs to the parent widget and is deleted with it.
std::pair<QRadioButton *, QRadioButton *> dvojice(QWidget *rodic, QLayout *l, const char *a, const QString &ta, const char *b,
                                                  const QString &tb)
{
    auto *g = new QButtonGroup(rodic);
    auto *x = new QRadioButton(ta, rodic);
    x->setObjectName(QString::fromLatin1(a));
    auto *y = new QRadioButton(tb, rodic);
    y->setObjectName(QString::fromLatin1(b));
    g->addButton(x);
    g->addButton(y);
    l->addWidget(x);
    l->addWidget(y);
    x->setChecked(true);
    return {x, y};
}

} // namespace

TForm101::TForm101(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm101"));
    setWindowTitle(QStringLiteral("Zápočtové listy"));

    auto *hledani = new QHBoxLayout;
    // Six digits reach 999999 at most, so the conversion to int in Button1Click cannot overflow.
    Edit1 = pole(this, "Edit1", 6);
    Button1 = new QPushButton(QStringLiteral("Hledat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Pracovníci..."), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Náhled"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Push buttons in a dialog are auto-default, so Enter in a field would press one of them; here
    // Enter is meant to move to the next field.
    for (QPushButton *b : {Button1, Button3, Button2})
        b->setAutoDefault(false);
    hledani->addWidget(new QLabel(QStringLiteral("Číslo pracovníka"), this));
    hledani->addWidget(Edit1);
    hledani->addWidget(Button1);
    hledani->addWidget(Button3);
    hledani->addStretch(1);
    hledani->addWidget(Button2);

    auto *nalezeno = new QGroupBox(QStringLiteral("Pracovník"), this);
    auto *nl = new QFormLayout(nalezeno);
    lbJmeno = udaj(nalezeno, "lbJmeno");
    lbUlice = udaj(nalezeno, "lbUlice");
    lbBydliste = udaj(nalezeno, "lbBydliste");
    lbPsc = udaj(nalezeno, "lbPsc");
    lbNarozen = udaj(nalezeno, "lbNarozen");
    lbRc = udaj(nalezeno, "lbRc");
    lbOd = udaj(nalezeno, "lbOd");
    lbDo = udaj(nalezeno, "lbDo");
    lbMinulyRok = udaj(nalezeno, "lbMinulyRok");
    lbPojistovna = udaj(nalezeno, "lbPojistovna");
    nl->addRow(QStringLiteral("Jméno"), lbJmeno);
    nl->addRow(QStringLiteral("Ulice"), lbUlice);
    nl->addRow(QStringLiteral("Bydliště"), lbBydliste);
    nl->addRow(QStringLiteral("PSČ"), lbPsc);
    nl->addRow(QStringLiteral("Narozen"), lbNarozen);
    nl->addRow(QStringLiteral("Rodné číslo"), lbRc);
    nl->addRow(QStringLiteral("Pracoval od"), lbOd);
    nl->addRow(QStringLiteral("do"), lbDo);
    nl->addRow(QStringLiteral("Číslo v minulém roce"), lbMinulyRok);
    nl->addRow(QStringLiteral("Zdravotní pojišťovna"), lbPojistovna);

    auto *texty = new QGroupBox(this);
    auto *tl = new QFormLayout(texty);
    Edit2 = pole(texty, "Edit2");
    Edit3 = pole(texty, "Edit3");
    Edit4 = pole(texty, "Edit4");
    tl->addRow(QStringLiteral("Další sdělení organizace"), Edit2);
    tl->addRow(QString(), Edit3);
    tl->addRow(QStringLiteral("Důvod skončení"), Edit4);
    auto *schopnost = new QHBoxLayout;
    // The first button returned is the "nemá" one, so the order in the tie must match the order of
    // the arguments.
    std::tie(rbSchopnostNema, rbSchopnostMa) =
        dvojice(texty, schopnost, "rbSchopnostNema", QStringLiteral("nemá"), "rbSchopnostMa", QStringLiteral("má"));
    tl->addRow(QStringLiteral("Změněná pracovní schopnost"), schopnost);
    Edit5 = pole(texty, "Edit5", 5);
    Edit6 = pole(texty, "Edit6", 5);
    tl->addRow(QStringLiteral("Průměrný hrubý měsíční příjem"), Edit5);
    tl->addRow(QStringLiteral("Průměrný čistý měsíční příjem"), Edit6);
    CheckBox1 = new QCheckBox(QStringLiteral("Dle prohlášení pobírá důchod"), texty);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit7 = pole(texty, "Edit7");
    Edit8 = pole(texty, "Edit8", 5);
    tl->addRow(QStringLiteral("1."), CheckBox1);
    tl->addRow(QString(), Edit7);
    tl->addRow(QStringLiteral("měsíčně Kč"), Edit8);
    auto *pojisteni = new QHBoxLayout;
    std::tie(rbPojisteniNema, rbPojisteniMa) =
        dvojice(texty, pojisteni, "rbPojisteniNema", QStringLiteral("nemá"), "rbPojisteniMa", QStringLiteral("má"));
    tl->addRow(QStringLiteral("2. Sjednané pojištění"), pojisteni);
    // Edit11 is created before Edit10 on purpose: creation order is Qt's default tab order, so
    // focus goes from a contract to its amount and then to the next contract.
    Edit9 = pole(texty, "Edit9");
    Edit11 = pole(texty, "Edit11", 5);
    Edit10 = pole(texty, "Edit10");
    Edit12 = pole(texty, "Edit12", 5);
    tl->addRow(QStringLiteral("smlouva"), Edit9);
    tl->addRow(QStringLiteral("měsíčně Kč"), Edit11);
    tl->addRow(QStringLiteral("smlouva"), Edit10);
    tl->addRow(QStringLiteral("měsíčně Kč"), Edit12);
    Edit13 = pole(texty, "Edit13");
    Edit14 = pole(texty, "Edit14");
    Edit15 = pole(texty, "Edit15", 2);
    tl->addRow(QStringLiteral("u"), Edit13);
    tl->addRow(QStringLiteral("v"), Edit14);
    tl->addRow(QStringLiteral("naposledy sraženo za měsíc"), Edit15);
    auto *sporeni = new QHBoxLayout;
    std::tie(rbSporeniNeni, rbSporeniJe) =
        dvojice(texty, sporeni, "rbSporeniNeni", QStringLiteral("není"), "rbSporeniJe", QStringLiteral("je"));
    tl->addRow(QStringLiteral("3. Účastník podnikového spoření"), sporeni);
    Edit16 = pole(texty, "Edit16");
    Edit17 = pole(texty, "Edit17");
    tl->addRow(QStringLiteral("4."), Edit16);
    tl->addRow(QStringLiteral("5."), Edit17);
    lbPoznamka = udaj(texty, "lbPoznamka");
    lbPoznamka->setWordWrap(true);
    // Keeps room for three lines of the wrapped note, whose text is set later in otevri.
    lbPoznamka->setMinimumHeight(lbPoznamka->fontMetrics().lineSpacing() * 3);
    tl->addRow(lbPoznamka);
    Edit18 = pole(texty, "Edit18");
    Edit19 = pole(texty, "Edit19");
    tl->addRow(QStringLiteral("Poznámka pro zápočet předchozích dob pracovních neschopností"), Edit18);
    tl->addRow(QString(), Edit19);

    // Covers typed and programmatic changes alike, so clearing the field in code also updates the
    // buttons.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm101::cisloZmeneno);
    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    // The list window lives for this call alone. Nothing is taken over from it here; the focus
    // returns to the number field for typing.
    connect(Button3, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            TForm114 seznam(this);
            seznam.Zobrazit_seznam_pracovniku(m_stav->dir_mzdy());
            Edit1->setFocus();
        });
    });
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *telo = new QHBoxLayout;
    telo->addWidget(nalezeno);
    telo->addWidget(texty, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hledani);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    sledujPole(this);
    // Has to come after all widgets exist, since it walks the edits and, through cisloZmeneno,
    // touches the labels and Button2.
    vymaz();
}

// Returning true consumes the Enter, so the dialog does not handle it a second time; other events
// go on to QDialog.
bool TForm101::eventFilter(QObject *o, QEvent *e)
{
    if (jeEnterVPoli(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Keeps just the address of stav, which therefore has to outlive the dialog's run. Called at each
// opening, because the window is reused and may still hold the entries of the last one.
void TForm101::otevri(StavMezd &stav)
{
    m_stav = &stav;
    vymaz();
    // One arg fills both places of %1, so for the year 2026 the note says 2025 twice.
    lbPoznamka->setText(QStringLiteral("Údaje o pracovních neschopnostech z předchozího roku (%1) se hledají v datech roku %1 "
                                       "pod číslem pracovníka z minulého roku; není-li zadané, pod stejným číslem.")
                            .arg(stav.firma.rok - 1));
    Edit1->setFocus();
}

// Emptying the number drops the found employee and blocks the print. Overwriting it with another
// number keeps the found one, shown and printable, until the next successful search.
void TForm101::cisloZmeneno()
{
    Button1->setEnabled(!Edit1->text().trimmed().isEmpty());
    if (Edit1->text().trimmed().isEmpty()) {
        for (QLabel *l : {lbJmeno, lbUlice, lbBydliste, lbPsc, lbNarozen, lbRc, lbOd, lbDo, lbMinulyRok, lbPojistovna})
            l->clear();
        m_pracovnik.reset();
        Button2->setEnabled(false);
    }
}

void TForm101::vymaz()
{
    // Finds the edits through the widget tree, so a newly added edit is cleared without being
    // listed here. Edit1 is among them.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    // Ticking the first button of a pair unticks its partner through their group.
    for (QRadioButton *r : {rbSchopnostNema, rbPojisteniNema, rbSporeniNeni})
        r->setChecked(true);
    CheckBox1->setChecked(false);
    // Called directly because clearing an edit that is already empty sends no textChanged, and the
    // labels and buttons would keep their old state.
    cisloZmeneno();
}

// Each search opens the payroll folder of the current state anew. When nobody is found it returns
// before touching m_pracovnik or the labels, so an earlier result stays.
void TForm101::Button1Click()
{
    const int cislo = Edit1->text().trimmed().toInt();
    db::Database mzdy(m_stav->dir_mzdy());
    auto p = tisky::najdi_pracovnika_zapoctu(mzdy, cislo, m_stav->seznamy);
    if (!p) {
        ui::information(QStringLiteral("Pracovník číslo %1 nebyl nalezen.").arg(Edit1->text().trimmed()));
        Edit1->setFocus();
        return;
    }
    // Stored before the labels are filled; Button2Click prints from this copy and not from the
    // labels.
    m_pracovnik = p;
    lbJmeno->setText(p->jmeno);
    lbUlice->setText(p->ulice);
    lbBydliste->setText(p->bydliste);
    lbPsc->setText(p->psc);
    lbNarozen->setText(p->narozen);
    lbRc->setText(p->rc);
    lbOd->setText(p->od);
    lbDo->setText(p->do_);
    lbMinulyRok->setText(tisky::cislo_minuly_rok_text(p->cisloMinulyRok));
    lbPojistovna->setText(p->pojistovna);
    Button2->setEnabled(true);
    Edit2->setFocus();
}

// Both early returns leave the entries untouched, so the user can correct them and try again.
// After the last question the sheet is built completely before the form is cleared.
void TForm101::Button2Click()
{
    if (!m_pracovnik)
        return;
    if (lbDo->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Není zadané datum výstupu."));
        return;
    }
    // Only the month comes from the leaving date; the year is that of the company state, and
    // months after the leaving month are taken from last year's folder.
    const int mesic = tisky::mesic_vystupu(lbDo->text());
    const auto kalendar = tisky::kalendar_zapoctu(mesic, m_stav->firma.rok, m_stav->dir_mzdy(), m_stav->kontext.mzdyMinulyRok);
    const QString chybi = tisky::chybejici_hrube(kalendar);
    // Missing tables do not stop the print. Going on means that neschopnosti skips those months
    // and their sickness lines are absent.
    if (!chybi.isEmpty() && !framework::dotaz(chybi + QStringLiteral("\n\nPokračovat?")))
        return;
    // Stays off after the print too, because vymaz drops the employee and a new search is needed
    // to enable it.
    Button2->setEnabled(false);
    tisky::ZapoctovyList l;
    l.pracovnik = *m_pracovnik;
    l.sdeleni = {Edit2->text(), Edit3->text()};
    l.duvod = Edit4->text();
    l.zmenenaSchopnost = rbSchopnostMa->isChecked();
    l.prumerHruby = Edit5->text();
    l.prumerCisty = Edit6->text();
    l.duchod = CheckBox1->isChecked();
    l.duchodText = Edit7->text();
    l.duchodCastka = Edit8->text();
    l.pojisteni = rbPojisteniMa->isChecked();
    l.smlouvy = {Edit9->text(), Edit10->text()};
    l.smlouvyCastky = {Edit11->text(), Edit12->text()};
    l.pojistovnaU = Edit13->text();
    l.misto = Edit14->text();
    l.naposledy = Edit15->text();
    l.sporeni = rbSporeniJe->isChecked();
    l.bod4 = Edit16->text();
    l.bod5 = Edit17->text();
    l.poznamkyNemoci = {Edit18->text(), Edit19->text()};
    // The found employee's number, not whatever the number edit holds by now.
    l.neschopnosti = tisky::neschopnosti(kalendar, m_pracovnik->cislo, m_pracovnik->cisloMinulyRok);
    // The report has to be built before vymaz, which empties the edits and resets m_pracovnik. By
    // the time of the preview the form is ready for the next employee.
    auto r = tisky::tisk_zapoctoveho_listu(l, m_stav->firma.udaje);
    vymaz();
    r->preview();
    activateWindow();
    Edit1->setFocus();
}

void registrujZapoctoveListy()
{
    registrujOknoMezd(QStringLiteral("acZapoctoveListy"), [](QWidget *parent, StavMezd &stav) {
        db::Database mzdy(stav.dir_mzdy());
        // Needed before the dialog runs, because the search turns the insurer's code into a name
        // through these lists.
        stav.seznamy.Nacti_pojistovny(mzdy);
        // One dialog serves repeated openings. If its parent is destroyed and takes it along, the
        // QPointer turns null and the next opening creates a new one instead of using a dangling
        // pointer.
        static QPointer<TForm101> okno;
        if (!okno)
            okno = new TForm101(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
