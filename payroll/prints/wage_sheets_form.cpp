/*
 * Puts the selection fields, a tree of six print-outs and one page per print-out into a dialog and
 * turns a button press into a previewed report. Choosing a tree node switches the page by the
 * number stored in the node. Each "Tisk" button then reads the filter edits into `meze`, loads
 * rows from the payroll database, has a report built and passes it to nahled. otevri must run
 * before any print, as it sets the `m_stav` pointer from which the handlers take the directory,
 * year and company. The window is reused, so the edits keep their text between showings.
 */
#include "payroll/prints/wage_sheets_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/widget_helpers.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/prints/wage_sheets_print.h"
#include "payroll/prints/form_parts.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QCoreApplication>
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
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Both the length limit and the filter get `cislic`: worker numbers take up to 7 digits, the month
// edit up to 3. The text is still checked when a print starts, by nastav_meze and mesic_seznamu.
QLineEdit *cislice(QWidget *rodic, const QString &jmeno, int cislic)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

QLineEdit *text(QWidget *rodic, const QString &jmeno)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    return e;
}

// Takes over the report, which is freed once the call ends. The period is months 1 to 12 of `rok`
// for each print of this window and is set before the preview opens.
void nahled(std::unique_ptr<report::Report> r, int rok)
{
    r->setPeriod(rok, 1, 12);
    r->preview();
}

} // namespace

// Builds the widgets without touching the payroll state: `m_stav` is still null here, so the
// company caption and the dimension names wait for otevri.
TForm79::TForm79(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm79"));
    setWindowTitle(QStringLiteral("Mzdové listy"));
    framework::setHelpFile(this, QStringLiteral("mz_mzdove_listy"));

    auto *vyberBox = new QGroupBox(this);
    auto *fl = new QGridLayout(vyberBox);
    Edit3 = cislice(vyberBox, QStringLiteral("Edit3"), 7);
    Edit4 = cislice(vyberBox, QStringLiteral("Edit4"), 7);
    fl->addWidget(new QLabel(QStringLiteral("Číslo od"), vyberBox), 0, 0);
    fl->addWidget(Edit3, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("do"), vyberBox), 1, 0);
    fl->addWidget(Edit4, 1, 1);
    auto *vyberPrac = new QPushButton(QStringLiteral("..."), vyberBox);
    vyberPrac->setObjectName(QStringLiteral("SpeedButton1"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it; the "Tisk" buttons below are switched off the same way.
    vyberPrac->setAutoDefault(false);
    // `m_stav` is read at the click, not now, which is why this can be connected before otevri has
    // run.
    connect(vyberPrac, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            TForm114 seznam(this);
            seznam.Zobrazit_seznam_pracovniku(m_stav->dir_mzdy());
            Edit3->setFocus();
        });
    });
    fl->addWidget(vyberPrac, 0, 2);
    fl->addWidget(new QLabel(QStringLiteral("Volitelná hlediska"), vyberBox), 2, 0, 1, 3);
    // Index n is dimension n + 1, both in the number shown here and in otevri, which fills the
    // labels.
    for (int n = 0; n < 10; ++n) {
        volitelna[size_t(n)] = cislice(vyberBox, QStringLiteral("Edit%1").arg(11 + n), 7);
        nazvyHledisek[size_t(n)] = new QLabel(vyberBox);
        nazvyHledisek[size_t(n)]->setObjectName(QStringLiteral("Label%1").arg(11 + n));
        fl->addWidget(new QLabel(QString::number(n + 1), vyberBox), 3 + n, 0);
        fl->addWidget(volitelna[size_t(n)], 3 + n, 1);
        fl->addWidget(nazvyHledisek[size_t(n)], 3 + n, 2);
    }
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    connect(acVse, &QAction::triggered, this, &TForm79::acVseExecute);
    fl->addWidget(framework::tlacitkoAkce(acVse, vyberBox, QStringLiteral("BitBtn2")), 13, 0, 1, 2);
    auto *trid = new QGroupBox(QStringLiteral("Třídění"), vyberBox);
    auto *tl = new QVBoxLayout(trid);
    RadioButton1 = new QRadioButton(QStringLiteral("číslem  pracovníka"), trid);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("abecedně"), trid);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    tl->addWidget(RadioButton1);
    tl->addWidget(RadioButton2);
    RadioButton1->setChecked(true);
    fl->addWidget(trid, 14, 0, 1, 3);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    auto *listy = new QTreeWidgetItem(TreeView1, QStringList{QStringLiteral("Mzdové listy")});
    auto *seznamy = new QTreeWidgetItem(TreeView1, QStringList{QStringLiteral("Seznamy pracovníků")});
    // Group nodes carry page 0, which holds only the prompt, so selecting one offers no print.
    listy->setData(0, Qt::UserRole, 0);
    seznamy->setData(0, Qt::UserRole, 0);
    // Names both the tree nodes and the pages: entry i belongs to page i + 1. An entry inserted in
    // the middle shifts the page numbers given to the buttons below and the `stranka >= 3` test in
    // TreeView1Change.
    const char *const uzly[] = {"Mzdový list - 1. strana", "Mzdový list - 2. strana", "Seznam pracovníků", "Podpisová listina",
                                "Přehled osobních dat", "Seznam sazeb za osobní třídu"};
    for (int i = 0; i < 6; ++i) {
        auto *u = new QTreeWidgetItem(i < 2 ? listy : seznamy, QStringList{QString::fromUtf8(uzly[i])});
        u->setData(0, Qt::UserRole, i + 1);
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    std::array<QVBoxLayout *, 7> str{};
    for (int i = 0; i <= 6; ++i) {
        auto *w = new QWidget;
        str[size_t(i)] = new QVBoxLayout(w);
        PageControl1->addTab(w, i == 0 ? QString() : QString::fromUtf8(uzly[i - 1]));
    }
    framework::skryj_zalozky(PageControl1);
    // Captures local variables by reference, so it may be called only within the constructor. `k`
    // must be the number of the matching tree node, such as 3 for "Seznam pracovníků".
    const auto tisk = [&](int k, const char *jmeno) {
        auto *b = new QPushButton(QStringLiteral("Tisk"), PageControl1->widget(k));
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        str[size_t(k)]->addWidget(b);
        return b;
    };
    str[0]->addWidget(new QLabel(QStringLiteral("Vyberte z nabídky sestavu"), PageControl1->widget(0)));
    Button1 = tisk(1, "Button1");
    Button2 = tisk(2, "Button2");
    Button10 = tisk(3, "Button10");
    CheckBox1 = new QCheckBox(QStringLiteral("Uvádět měsíc ukončení prac. poměru"), PageControl1->widget(3));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    str[3]->addWidget(CheckBox1);
    Button3 = tisk(4, "Button3");
    // These three lines are printed by the signature list alone; seznam() passes them along for
    // the other lists too, where they have no effect.
    auto *uvod = new QGroupBox(QStringLiteral("Uvozující text"), PageControl1->widget(4));
    auto *ul = new QVBoxLayout(uvod);
    Edit31 = text(uvod, QStringLiteral("Edit31"));
    Edit32 = text(uvod, QStringLiteral("Edit32"));
    Edit33 = text(uvod, QStringLiteral("Edit33"));
    ul->addWidget(Edit31);
    ul->addWidget(Edit32);
    ul->addWidget(Edit33);
    str[4]->addWidget(uvod);
    Button4 = tisk(5, "Button4");
    Button5 = tisk(6, "Button5");
    // The stretch goes in last, so it takes the space below the widgets and keeps them at the top
    // of the page.
    for (auto &l : str)
        l->addStretch(1);

    GroupBoxParametry = new QGroupBox(QStringLiteral("Doplňující parametry"), this);
    GroupBoxParametry->setObjectName(QStringLiteral("GroupBoxParametry"));
    auto *pl = new QFormLayout(GroupBoxParametry);
    Edit30 = text(GroupBoxParametry, QStringLiteral("Edit30"));
    Edit41 = cislice(GroupBoxParametry, QStringLiteral("Edit41"), 3);
    CheckBox2 = new QCheckBox(QStringLiteral("Uvádět číslo pracovníka"), GroupBoxParametry);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    pl->addRow(QStringLiteral("Nadpis sestavy"), Edit30);
    pl->addRow(QStringLiteral("Pracovali v měsíci"), Edit41);
    pl->addRow(CheckBox2);
    GroupBoxParametry->hide();

    const std::pair<QPushButton *, void (TForm79::*)()> starty[] = {
        {Button1, &TForm79::Button1Click}, {Button2, &TForm79::Button2Click}, {Button10, &TForm79::Button10Click},
        {Button3, &TForm79::Button3Click}, {Button4, &TForm79::Button4Click}, {Button5, &TForm79::Button5Click}};
    // `f = f` gives the lambda a copy of its own, because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto &[b, f] : starty)
        connect(b, &QPushButton::clicked, this, [this, f = f] { framework::guarded([this, f] { (this->*f)(); }); });
    // Qt passes a null item when the tree is left without a current one; the page then stays as it
    // was.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
        if (it)
            TreeView1Change(it->data(0, Qt::UserRole).toInt());
    });

    const RadekCekani cekani = radekCekani(this, prerusit, QString());
    lbCekejte = cekani.cekejte;
    btPrerusit = cekani.prerusit;

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(PageControl1, 1);
    vpravo->addLayout(cekani.radek);
    auto *telo = new QHBoxLayout;
    telo->addWidget(vyberBox);
    telo->addWidget(TreeView1, 1);
    telo->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addWidget(GroupBoxParametry);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    resize(950, 560);
    sledujPole(this);
}

bool TForm79::eventFilter(QObject *o, QEvent *e)
{
    // Enter in a field moves on to the next widget. Returning true swallows the key, so the dialog
    // does not go on to treat it as a press of its default button.
    if (jeEnterVPoli(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TForm79::otevri(StavMezd &stav)
{
    // Only the address is kept, so `stav` has to outlive the showing.
    m_stav = &stav;
    setWindowTitle(stav.firma.hlavicka.isEmpty() ? QStringLiteral("Mzdové listy") : stav.firma.hlavicka);
    TreeView1->expandAll();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // setCurrentItem emits no change when the first node is already current, so the page and the
    // parameters box are also set directly.
    TreeView1Change(0);
    for (int n = 0; n < 10; ++n)
        nazvyHledisek[size_t(n)]->setText(stav.rid_mzdy.volitText(n + 1));
    Edit3->setFocus();
}

void TForm79::TreeView1Change(int stranka)
{
    PageControl1->setCurrentIndex(stranka);
    // Pages 3 to 6 are the lists, and only seznam() reads the heading, month and number settings
    // of this box.
    GroupBoxParametry->setVisible(stranka >= 3);
}

void TForm79::acVseExecute()
{
    Edit3->clear();
    Edit4->clear();
    for (QLineEdit *e : volitelna)
        e->clear();
    Edit3->setFocus();
}

// Copies the twelve edits into PoleVyberu and lets tisky::nastav_meze turn them into bounds. On an
// error `meze` keeps its previous value, so a caller must stop on false or it would print the old
// selection.
bool TForm79::nastav_meze()
{
    tisky::PoleVyberu p;
    p.od = Edit3->text();
    p.do_ = Edit4->text();
    for (int n = 0; n < 10; ++n)
        p.volit[size_t(n)] = volitelna[size_t(n)]->text();
    const auto m = tisky::nastav_meze(p);
    if (!m) {
        ui::information(m.error());
        return false;
    }
    meze = m.value();
    return true;
}

tisky::Trideni TForm79::trideni() const
{
    return RadioButton2->isChecked() ? tisky::Trideni::Abecedne : tisky::Trideni::Cislem;
}

// The loading runs in the GUI thread, so events are processed here once to get the label painted
// before the work blocks the window. Ending the wait also hides the stop button, which only
// Button1Click shows.
void TForm79::cekej(bool ano, const QString &text)
{
    lbCekejte->setText(text);
    lbCekejte->setVisible(ano);
    if (!ano)
        btPrerusit->hide();
    if (ano)
        QCoreApplication::processEvents();
}

// Fills a work table, reads it back in the chosen order and prints it. Of the prints in this
// window it is the one that can be stopped midway.
void TForm79::Button1Click()
{
    if (!nastav_meze())
        return;
    const bool proplacime = m_stav->rid_mzdy.zaznam().boolean(veta_ridici_mzdy::proplacime_soc_davky);
    db::Database mzdy(m_stav->dir_mzdy());
    std::vector<tisky::VetaListu> vety;
    bool hotovo = false;
    // A flag left true by a stopped run would end this one at its first callback.
    prerusit = false;
    {
        // The work table lives for this block only: dropped after a finished or stopped run alike.
        db::WorkTable ml(mzdy, QStringLiteral("ML"), tisky::poleMzdovehoListu(), tisky::indexyMzdovehoListu());
        btPrerusit->show();
        // The label is rewritten only when the step text changes, while events are processed on
        // every call so that a click on the stop button gets through. Returning false ends the
        // loading.
        hotovo = tisky::nacti_mzdovy_list_1(mzdy, ml.name(), meze, proplacime, [this](const QString &krok, int, int) {
            if (lbCekejte->text() != krok)
                cekej(true, krok);
            QCoreApplication::processEvents();
            return !prerusit;
        });
        cekej(false);
        // The records must be read inside this block, since the table is gone after it; `vety`
        // carries them out.
        if (hotovo)
            vety = tisky::cti_mzdovy_list(mzdy, ml.name(), trideni());
    }
    if (!hotovo)
        return;
    nahled(tisky::tisk_mzdoveho_listu_1(vety, {m_stav->firma.udaje, m_stav->firma.rok}), m_stav->firma.rok);
}

void TForm79::Button2Click()
{
    if (!nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // Missing month tables do not forbid the print: they are listed and the user decides. With
    // none missing, the short circuit skips the question.
    const QString chybi = tisky::kontrola_souboru_roku(mzdy);
    if (!chybi.isEmpty() && !framework::dotaz(chybi + QLatin1Char('\n') + QStringLiteral("Pokračovat?")))
        return;
    cekej(true);
    const auto radky = tisky::nacti_radky(mzdy, tisky::dotaz_mzdoveho_listu_2(mzdy, meze, trideni()));
    tisky::NastaveniListu2 n;
    // Column numbers of the two pension columns; a value of 0 or less matches no item in
    // tisk_mzdoveho_listu_2.
    n.penzePlnem = m_stav->rid_mzdy.pfPodnik(0);
    n.penzeSrazkou = m_stav->rid_mzdy.pfPodnik(1);
    // Texts 1 to 5 go to indexes 0 to 4. One that is empty after trimming leaves the item's own
    // name in the print.
    for (int o = 1; o <= 5; ++o)
        n.ohodnoceni[size_t(o - 1)] = m_stav->rid_mzdy.osOhText(o).trimmed();
    auto r = tisky::tisk_mzdoveho_listu_2(*radky, n, {m_stav->firma.udaje, m_stav->firma.rok});
    cekej(false);
    nahled(std::move(r), m_stav->firma.rok);
}

// Common path of the four lists; `druh` is a Seznam value passed as int. The month is checked
// before the filter edits, so a wrong month is told first and gets the focus.
void TForm79::seznam(int druh)
{
    const auto mesic = tisky::mesic_seznamu(Edit41->text());
    if (!mesic) {
        ui::information(mesic.error());
        Edit41->setFocus();
        return;
    }
    if (!nastav_meze())
        return;
    cekej(true);
    db::Database mzdy(m_stav->dir_mzdy());
    tisky::VolbySeznamu v;
    v.druh = tisky::Seznam(druh);
    v.nadpis = Edit30->text();
    v.cislo = CheckBox2->isChecked();
    v.mesicUkonceni = CheckBox1->isChecked();
    v.uvod = {Edit31->text(), Edit32->text(), Edit33->text()};
    // `mesic.value()` is itself an optional: a blank edit passes none and no card is dropped for
    // its employment dates, while a number keeps the cards employed in that month of the company's
    // year.
    auto r = tisky::tisk_seznamu(tisky::karty_seznamu(mzdy, meze, trideni(), mesic.value(), m_stav->firma.rok), v,
                                 {m_stav->firma.udaje, m_stav->firma.rok});
    cekej(false);
    nahled(std::move(r), m_stav->firma.rok);
}

void TForm79::Button10Click()
{
    seznam(int(tisky::Seznam::Jmenny));
}

void TForm79::Button3Click()
{
    seznam(int(tisky::Seznam::Podpisovy));
}

void TForm79::Button4Click()
{
    seznam(int(tisky::Seznam::OsobniData));
}

void TForm79::Button5Click()
{
    seznam(int(tisky::Seznam::Sazby));
}

void registrujMzdoveListy()
{
    registrujOknoMezd(QStringLiteral("acMzdoveListySeznamyPracovniku"), [](QWidget *parent, StavMezd &stav) {
        // One window, created at the first opening. QPointer turns null when the parent deletes
        // it, and the next opening then builds a new one instead of using a dangling pointer.
        static QPointer<TForm79> okno;
        if (!okno)
            okno = new TForm79(parent);
        // Has to come before execDialog, as the handlers dereference the state set here.
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
