/*
 * Builds the dialog for choosing a period, a worker number range and ten optional dimensions, and
 * starts the payroll reports of one year from it. Selecting a tree node turns the page, and the
 * page's button runs a handler. Most handlers read the edits into vyber through nastav_meze, build
 * one union query over month tables, compute rows with the tisky functions and hand a report to
 * nahled. otevri must run before any handler, because it sets m_stav, through which they reach the
 * data directory and settings. Long loads pump the event loop and poll prerusit, so the user can
 * stop them.
 */
#include "payroll/prints/item_statistics_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/widget_helpers.h"
#include "payroll/app/windows.h"
#include "payroll/columns/column_model.h"
#include "payroll/legislation/settings.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/prints/head_counts_print.h"
#include "payroll/prints/item_reports_print.h"
#include "payroll/prints/item_statistics_print.h"
#include "payroll/prints/payslip_columns_form.h"
#include "payroll/prints/payslip_grid_form.h"
#include "payroll/prints/form_parts.h"
#include "payroll/services/month_sums.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QEvent>
#include <set>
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

// Position carries meaning here: entry i names page i + 1, the first eight entries go under the
// branch with a period and the last four under the one without. Inserting a title shifts the page
// numbers that the constructor passes to its helper lambdas.
const char *const uzly[12] = {"Prohlížení výplatní listiny",
                              "Tisk výplatní listiny (Výpis z VL)",
                              "Rozpis nemocenských dávek",
                              "Čistá mzda",
                              "Podklady pro Evidenční listy",
                              "Rozpis zdravotního pojištění",
                              "Měsíční, denní a hodinové průměry",
                              "Evidenční a přepočtené stavy pracovníků",
                              "Čerpání dovolené",
                              "Přesčasy",
                              "Noční práce",
                              "Děti uplatňované pro daňové zvýhodnění"};

// The length limit and the filter work on the edit itself; whoever reads the text still parses it
// again, since pasted text may not be a number.
QLineEdit *cislice(QWidget *rodic, const QString &jmeno, int cislic)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// Qt makes radio buttons with the same parent mutually exclusive, so passing the page or group box
// as rodic is what keeps the choices of different pages independent.
QRadioButton *volba(QWidget *rodic, QVBoxLayout *l, const char *jmeno, const QString &text)
{
    auto *b = new QRadioButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    l->addWidget(b);
    return b;
}

// An edit of whole numbers read for SQL: blank gives -1, a pasted non-number is refused.
std::optional<int> cislo_pole(QLineEdit *e, const QString &popis)
{
    // Three outcomes: blank gives -1, meaning not given; " 7 " gives 7; "abc" or "-1" shows the
    // message and gives no value. Refusing negative input keeps a typed -1 from passing for a
    // blank edit.
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return -1;
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt also clears ok when the number does not fit an int, so an overflowing value is refused
    // like text.
    if (!ok || n < 0) {
        ui::information(QStringLiteral("Do pole \"%1\" zadejte celé nezáporné číslo.").arg(popis));
        e->setFocus();
        return std::nullopt;
    }
    return n;
}

// The report previewed under the period's name.
void nahled(std::unique_ptr<report::Report> r, const tisky::VyberStatistiky &v, int rok)
{
    // The period has to be set before the preview is started. The report is owned by this function
    // and destroyed when it returns.
    r->setPeriod(rok, v.mesic_od, v.mesic_do);
    r->preview();
}

} // namespace

// Creates the widgets and wires them without touching payroll data, since m_stav is set later by
// otevri; the lambdas that need it read it on click. Object names follow the member names.
TForm31::TForm31(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm31"));
    setWindowTitle(QStringLiteral("Položková statistika"));
    framework::setHelpFile(this, QStringLiteral("mz_polozkova_statistika"));

    // Selection.
    auto *vyberBox = new QGroupBox(this);
    auto *fl = new QGridLayout(vyberBox);
    // Two digits are enough for a month up to 12, six for a worker number up to the default upper
    // bound 999999.
    Edit1 = cislice(vyberBox, QStringLiteral("Edit1"), 2);
    Edit2 = cislice(vyberBox, QStringLiteral("Edit2"), 2);
    Edit3 = cislice(vyberBox, QStringLiteral("Edit3"), 6);
    Edit4 = cislice(vyberBox, QStringLiteral("Edit4"), 6);
    fl->addWidget(new QLabel(QStringLiteral("Od"), vyberBox), 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("Do"), vyberBox), 0, 2);
    fl->addWidget(new QLabel(QStringLiteral("Měsíc"), vyberBox), 1, 0);
    fl->addWidget(Edit1, 1, 1);
    fl->addWidget(Edit2, 1, 2);
    fl->addWidget(new QLabel(QStringLiteral("Číslo"), vyberBox), 2, 0);
    fl->addWidget(Edit3, 2, 1);
    fl->addWidget(Edit4, 2, 2);
    auto *vyberPrac = new QPushButton(QStringLiteral("..."), vyberBox);
    vyberPrac->setObjectName(QStringLiteral("SpeedButton1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would
    // then press one instead of moving to the next field.
    vyberPrac->setAutoDefault(false);
    connect(vyberPrac, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            // A look-up only: nothing is taken back from the list.
            TForm114 seznam(this);
            seznam.Zobrazit_seznam_pracovniku(m_stav->dir_mzdy());
        });
    });
    fl->addWidget(vyberPrac, 2, 3);
    fl->addWidget(new QLabel(QStringLiteral("Volitelná hlediska"), vyberBox), 3, 0, 1, 4);
    // Index n gives the edit Edit(11 + n), the caption n + 1 and grid row 4 + n. The last one, n =
    // 9, is Edit20 in row 13, which is why the button below goes to row 14.
    for (int n = 0; n < 10; ++n) {
        volitelna[size_t(n)] = cislice(vyberBox, QStringLiteral("Edit%1").arg(11 + n), 6);
        // The label stays empty until otevri fills in the name of the dimension from the payroll
        // settings.
        nazvyHledisek[size_t(n)] = new QLabel(vyberBox);
        nazvyHledisek[size_t(n)]->setObjectName(QStringLiteral("Label%1").arg(11 + n));
        fl->addWidget(new QLabel(QString::number(n + 1), vyberBox), 4 + n, 0);
        fl->addWidget(volitelna[size_t(n)], 4 + n, 1);
        fl->addWidget(nazvyHledisek[size_t(n)], 4 + n, 2, 1, 2);
    }
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    connect(acVse, &QAction::triggered, this, &TForm31::acVseExecute);
    fl->addWidget(framework::tlacitkoAkce(acVse, vyberBox, QStringLiteral("BitBtn2")), 14, 0, 1, 2);
    auto *trid = new QGroupBox(QStringLiteral("Třídění"), vyberBox);
    auto *tl = new QVBoxLayout(trid);
    RadioButton1 = volba(trid, tl, "RadioButton1", QStringLiteral("číslem  pracovníka"));
    RadioButton2 = volba(trid, tl, "RadioButton2", QStringLiteral("abecedně"));
    RadioButton1->setChecked(true);
    fl->addWidget(trid, 15, 0, 1, 4);

    // The tree and its pages.
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    auto *s1 = new QTreeWidgetItem(TreeView1, QStringList{QStringLiteral("Sestavy s vymezením časového období")});
    auto *s2 = new QTreeWidgetItem(TreeView1, QStringList{QStringLiteral("Sestavy bez vymezení časového období")});
    // Both branch headings carry 0, so selecting one shows page 0 with the prompt to choose a
    // report.
    s1->setData(0, Qt::UserRole, 0);
    s2->setData(0, Qt::UserRole, 0);
    // The stored number is the page index. For example i = 8 falls under the second branch and
    // opens page 9.
    for (int i = 0; i < 12; ++i) {
        auto *u = new QTreeWidgetItem(i < 8 ? s1 : s2, QStringList{QString::fromUtf8(uzly[i])});
        u->setData(0, Qt::UserRole, i + 1);
    }
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // One layout per page, page 0 included, so the helpers below can append to page k through
    // str[k].
    std::array<QVBoxLayout *, 13> str{};
    // Pages are created without a parent because addTab takes ownership of them. Page i takes its
    // title from uzly[i - 1], and page 0 has none.
    for (int i = 0; i <= 12; ++i) {
        auto *w = new QWidget;
        str[size_t(i)] = new QVBoxLayout(w);
        PageControl2->addTab(w, i == 0 ? QString() : QString::fromUtf8(uzly[i - 1]));
    }
    framework::skryj_zalozky(PageControl2);
    const auto strana = [this](int k) { return PageControl2->widget(k); };
    // The helper lambdas append to the end of the page's layout, so the order of the calls below
    // is the order from top to bottom on the page. They capture the local str by reference and
    // must not outlive the constructor.
    const auto tlacitko = [&](int k, const char *jmeno, const QString &text) {
        auto *b = new QPushButton(text, strana(k));
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        str[size_t(k)]->addWidget(b);
        return b;
    };
    const auto poznamka = [&](int k, const QString &text) {
        auto *l = new QLabel(text, strana(k));
        l->setWordWrap(true);
        str[size_t(k)]->addWidget(l);
    };
    // Returns the edit so that the caller can keep it in a member; the label and the edit share
    // one form row.
    const auto pole = [&](int k, const char *jmeno, const QString &popis) {
        auto *f = new QFormLayout;
        QLineEdit *e = cislice(strana(k), QString::fromLatin1(jmeno), 2);
        f->addRow(popis, e);
        str[size_t(k)]->addLayout(f);
        return e;
    };

    poznamka(0, QStringLiteral("Vyberte si z nabídky sestavu"));
    Button1 = tlacitko(1, "Button1", QStringLiteral("Pokračovat..."));
    scTyp1 = volba(strana(1), str[1], "scTyp1", QStringLiteral("podle měsíců"));
    scTyp2 = volba(strana(1), str[1], "scTyp2", QStringLiteral("sumárně za všechny měsíce"));
    scTyp1->setChecked(true);
    Button2 = tlacitko(2, "Button2", QStringLiteral("Pokračovat..."));
    Button3 = tlacitko(3, "Button3", QStringLiteral("Náhled"));
    RadioButton3 = volba(strana(3), str[3], "RadioButton3", QStringLiteral("třídit měsíc - pracovník"));
    RadioButton4 = volba(strana(3), str[3], "RadioButton4", QStringLiteral("třídit pracovník - měsíc"));
    // Sets the default order, month first. Button3Click reads this button alone, and RadioButton4
    // counts as its opposite.
    RadioButton3->setChecked(true);
    Button4 = tlacitko(4, "Button4", QStringLiteral("Náhled"));
    Button5 = tlacitko(4, "Button5", QStringLiteral("Potvrzení"));
    Edit30 = pole(4, "Edit30", QStringLiteral("Sloupec, kde je vrácení daně"));
    Button6 = tlacitko(5, "Button6", QStringLiteral("Náhled"));
    Button7 = tlacitko(6, "Button7", QStringLiteral("Náhled"));
    Edit31 = pole(6, "Edit31", QStringLiteral("Pro zdravotní pojišťovnu číslo"));
    Edit31->setToolTip(QStringLiteral("Ponechte prázdné pro všechny pojišťovny"));
    RadioButton11 = volba(strana(6), str[6], "RadioButton11", QStringLiteral("ústav-měsíc-pracovník"));
    RadioButton12 = volba(strana(6), str[6], "RadioButton12", QStringLiteral("měsíc-ústav-pracovník"));
    RadioButton13 = volba(strana(6), str[6], "RadioButton13", QStringLiteral("měsíc-pracovník"));
    RadioButton14 = volba(strana(6), str[6], "RadioButton14", QStringLiteral("pracovník-měsíc"));
    RadioButton11->setChecked(true);
    Button8 = tlacitko(7, "Button8", QStringLiteral("Náhled"));
    Button9 = tlacitko(8, "Button9", QStringLiteral("Náhled"));
    Edit32 = pole(8, "Edit32", QString());
    // Starts at zero, the value the note below asks of anyone but schools, so they can run the
    // report without filling the field in.
    Edit32->setText(QStringLiteral("0"));
    poznamka(8, QStringLiteral("Školská zařízení zde uvedou, které volitelné hledisko v osobní kartě obsahuje zařazení "
                               "\"učitel\" a \"učitel praktického výcviku\". Neškolská zařízení zde uvedou nulu."));
    RadioButton21 = volba(strana(8), str[8], "RadioButton21", QStringLiteral("položkově - všichni"));
    RadioButton22 = volba(strana(8), str[8], "RadioButton22", QStringLiteral("položkově - jen s údaji"));
    RadioButton23 = volba(strana(8), str[8], "RadioButton23", QStringLiteral("jen sumání údaje"));
    RadioButton22->setChecked(true);
    // Page 9 carries just this note and has no button, so the handler table below has no entry for
    // it.
    poznamka(9, QStringLiteral("Nová přepracovaná sestava byla umístěna  do volby Pracovníci > Výstupy"));
    Button10 = tlacitko(10, "Button10", QStringLiteral("Náhled"));
    Button11 = tlacitko(11, "Button11", QStringLiteral("Náhled"));
    poznamka(11, QStringLiteral("Sloupec a pozice ve sloupci se zadávají v doplňujících parametrech"));
    Button12 = tlacitko(12, "Button12", QStringLiteral("Náhled"));
    // The stretch takes up the free height and keeps the page's widgets at the top.
    for (auto &l : str)
        l->addStretch(1);

    // Button numbers are not page numbers: Button4 and Button5 share page 4, so Button6 to Button9
    // sit on pages 5 to 8, while Button10 to Button12 match their pages again. A new button needs
    // an entry here to do anything.
    const std::pair<QPushButton *, void (TForm31::*)()> starty[] = {
        {Button1, &TForm31::Button1Click}, {Button2, &TForm31::Button2Click},   {Button3, &TForm31::Button3Click},
        {Button4, &TForm31::Button4Click}, {Button5, &TForm31::Button5Click},   {Button7, &TForm31::Button7Click},
        {Button9, &TForm31::Button9Click}, {Button6, &TForm31::Button6Click}, {Button8, &TForm31::Button8Click},
        {Button12, &TForm31::Button12Click},
        {Button10, &TForm31::Button10Click}, {Button11, &TForm31::Button11Click}};
    // The init capture f = f copies the member pointer, because a structured binding cannot be
    // captured directly in C++17.
    for (const auto &[b, f] : starty)
        connect(b, &QPushButton::clicked, this, [this, f = f] { framework::guarded([this, f] { (this->*f)(); }); });

    // Qt reports a null current item when the tree loses its current one; the page then stays as
    // it is.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
        if (it)
            TreeView1Change(it->data(0, Qt::UserRole).toInt());
    });

    // prerusit is the flag the progress callbacks poll. The handlers with such a callback clear it
    // before they start, so a stop from an earlier run does not end the next one.
    const RadekCekani cekani = radekCekani(this, prerusit);
    lbCekejte = cekani.cekejte;
    btPrerusit = cekani.prerusit;

    // The Escape key is bound to the action, which closes the dialog through reject.
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(PageControl2, 1);
    vpravo->addLayout(cekani.radek);
    auto *telo = new QHBoxLayout;
    telo->addWidget(vyberBox);
    telo->addWidget(TreeView1, 1);
    telo->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    resize(1000, 600);
    // Comes last, when the edits of the window already exist.
    sledujPole(this);
}

// Enter in an edit moves the focus on and is consumed here; passed on to QDialog it could press a
// default button.
bool TForm31::eventFilter(QObject *o, QEvent *e)
{
    if (jeEnterVPoli(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Prepares the window for one showing. It keeps a pointer to stav, so stav must outlive the use of
// the window. The edits are not cleared: what was typed last time is still there when the window
// is opened again.
void TForm31::otevri(StavMezd &stav)
{
    m_stav = &stav;
    TreeView1->expandAll();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // Called directly because setCurrentItem emits no signal when the first branch is already
    // current.
    TreeView1Change(0);
    // The settings count the dimensions from 1, the array from 0. The captions are read again on
    // each opening, as another stav may name them differently.
    for (int n = 0; n < 10; ++n)
        nazvyHledisek[size_t(n)]->setText(stav.rid_mzdy.volitText(n + 1));
    Edit1->setFocus();
}

// The page number is the one stored in the tree item, 0 to 12.
void TForm31::TreeView1Change(int stranka)
{
    PageControl2->setCurrentIndex(stranka);
}

// Widens the selection to all workers: an empty number range means 1 to 999999 and an empty
// dimension sets no condition. The months are left as typed.
void TForm31::acVseExecute()
{
    Edit3->clear();
    Edit4->clear();
    for (QLineEdit *e : volitelna)
        e->clear();
    Edit1->setFocus();
}

// Turns the typed texts into vyber, or shows the reason and returns false. On failure vyber keeps
// its previous value, so a handler must stop then, or it would print the earlier selection. Empty
// months give 1 to 12, while a first month 5 with a last month 3 is refused.
bool TForm31::nastav_meze()
{
    tisky::PoleStatistiky p;
    p.mesicOd = Edit1->text();
    p.mesicDo = Edit2->text();
    p.vyber.od = Edit3->text();
    p.vyber.do_ = Edit4->text();
    for (int n = 0; n < 10; ++n)
        p.vyber.volit[size_t(n)] = volitelna[size_t(n)]->text();
    const auto v = tisky::nastav_meze_statistiky(p);
    if (!v) {
        ui::information(v.error());
        return false;
    }
    vyber = v.value();
    return true;
}

// Describes vyber, not the edits, so it is meaningful after a successful nastav_meze.
QString TForm31::omezeni_slovy() const
{
    return tisky::omezeni_s_predponou(vyber.meze);
}

// Anything but a checked RadioButton2 means ordering by number.
tisky::Trideni TForm31::trideni() const
{
    return RadioButton2->isChecked() ? tisky::Trideni::Abecedne : tisky::Trideni::Cislem;
}

// Handlers call this first, so a directory without payslips is reported before the edits are
// checked. The database opened here is closed on return, before the handler opens its own.
bool TForm31::je_listina()
{
    db::Database mzdy(m_stav->dir_mzdy());
    if (je_nejaka_vyplatni_listina(mzdy))
        return true;
    ui::information(QStringLiteral("V datovém adresáři nejsou žádné výplatní listiny."));
    return false;
}

// Returns true when the period has its payslip tables or when the user agrees to go on without the
// missing ones. It reads the months from vyber, so nastav_meze has to come first.
bool TForm31::Proved_kontrolu_vyplatnich_listin()
{
    db::Database mzdy(m_stav->dir_mzdy());
    // Serves just to word the question: the missing tables are filled in and no query is built.
    tisky::SjednoceniMesicu s;
    s.chybi = tisky::chybejici_listiny(mzdy, vyber.mesic_od, vyber.mesic_do);
    return s.chybi.isEmpty() || framework::dotaz(s.otazka());
}

// The heading takes the first month of the period; a report that needs another month changes the
// returned value, as Button9Click does.
tisky::HlavickaTisku TForm31::hlavicka(const QString &nadpis, const QString &omezeni) const
{
    return tisky::HlavickaTisku{nadpis, omezeni, vyber.mesic_od, m_stav->firma.rok, m_stav->firma.udaje};
}

void TForm31::cekej(bool ano)
{
    lbCekejte->setVisible(ano);
    btPrerusit->setVisible(ano);
    // The work that follows blocks the event loop, so the label and the stop button are painted
    // now, before it begins.
    if (ano)
        QCoreApplication::processEvents();
}

void TForm31::Button1Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    // The window is created once and used again. QPointer turns null if the window is deleted
    // together with its parent, and the next click then creates a new one.
    static QPointer<TForm47> okno;
    if (!okno)
        okno = new TForm47(this);
    tisky::VyberListiny v{vyber.mesic_od, vyber.mesic_do, vyber.meze, scTyp2->isChecked()};
    prerusit = false;
    cekej(true);
    // The callback keeps the stop button responsive during the load and returns false once the
    // user has pressed it. A load that did not finish leaves hotovo false and the window is not
    // shown.
    const bool hotovo = okno->priprav(*m_stav, v, [this](int, int) {
        QCoreApplication::processEvents();
        return !prerusit;
    });
    cekej(false);
    if (hotovo)
        ui::execDialog(*okno);
}

// Unlike its neighbours this handler does not call nastav_meze: it hands over the texts as typed,
// without the months, and leaves vyber untouched.
void TForm31::Button2Click()
{
    if (!je_listina())
        return;
    tisky::PoleVyberu p;
    p.od = Edit3->text();
    p.do_ = Edit4->text();
    for (int n = 0; n < 10; ++n)
        p.volit[size_t(n)] = volitelna[size_t(n)]->text();
    std::array<int, 18> meze{};
    // Collects the 18 column bounds, modul(0) to modul(17), from which the list of payslip columns
    // is built.
    for (int i = 0; i < 18; ++i)
        meze[size_t(i)] = m_stav->rid_mzdy.modul(i);
    const SeznamyMezd &seznamy = m_stav->seznamy;
    // The name lookup borrows the lists held by m_stav, which stay in place for the whole call.
    predani48 = tisky::Nastav_hodnoty_na_FORM48(p, trideni(), meze, [&seznamy](int s) { return seznamy.sloupec_slovy(s); });
    static QPointer<TForm48> okno;
    if (!okno)
        okno = new TForm48(this);
    okno->Nastav_hodnoty(*m_stav, predani48);
    ui::execDialog(*okno);
}

void TForm31::Button3Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    // The same flag must go to the ordering and to the breakdown: rozpis_davek groups rows in the
    // order they arrive, so differing values would split the groups.
    const bool podleMesicu = RadioButton3->isChecked();
    const bool proplacime = m_stav->rid_mzdy.zaznam().boolean(veta_ridici_mzdy::proplacime_soc_davky);
    db::Database mzdy(m_stav->dir_mzdy());
    // Benefits are the module 4 rows of the gross wage tables, not of the payslip tables.
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Hrube, vyber.mesic_od, vyber.mesic_do, vyber.meze,
                                            QStringLiteral("(modul=4)"), tisky::razeni_davek(trideni(), podleMesicu));
    const auto rozpis = tisky::rozpis_davek(tisky::nacti_hrube_radky(mzdy, s), proplacime, podleMesicu, m_stav->firma.rok);
    const auto h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::Davky, vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok),
                            omezeni_slovy());
    nahled(tisky::tisk_davek(rozpis, h, proplacime), vyber, m_stav->firma.rok);
}

namespace {

// Gathers what cista_mzda needs to tell the columns apart: the bounds of module 10 for the
// deductions and the four compensation columns from the company settings. A sloupec of -1 passes
// through and means no refund column.
tisky::NastaveniCisteMzdy nastaveni_ciste_mzdy(const StavMezd &stav, int sloupec, bool potvrzeni)
{
    tisky::NastaveniCisteMzdy n;
    n.sloupec = sloupec;
    const sloupce::Meze m = sloupce::meze(stav.rid_mzdy);
    n.prvniSrazka = sloupce::prvniSloupec(m, 10);
    n.posledniSrazka = sloupce::posledniSloupec(m, 10);
    const NastaveniFirmy f = cti_nastaveni_firmy(stav.dir_mzdy());
    n.nahrady = {f.NahradaNemocSloupec, f.NahradaKarantenaSloupec, f.NahradaOCRSloupec, f.NahradaPPMSloupec};
    n.potvrzeni = potvrzeni;
    return n;
}

} // namespace

void TForm31::Button4Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    const auto sloupec = cislo_pole(Edit30, QStringLiteral("Sloupec, kde je vrácení daně"));
    // Tests whether there is a value, not what it is: a blank edit gives -1 and goes on without a
    // refund, while refused input ends here.
    if (!sloupec)
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // The condition and the settings passed to cista_mzda both get the same refund column, so the
    // rows that are fetched match the ones that are added up.
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Listin, vyber.mesic_od, vyber.mesic_do, vyber.meze,
                                            tisky::podminka_ciste_mzdy(false, *sloupec),
                                            tisky::razeni(trideni(), QStringLiteral("Pocitadlo")));
    const auto radky = tisky::nacti_radky(mzdy, s);
    const auto mzda = tisky::cista_mzda(*radky, nastaveni_ciste_mzdy(*m_stav, *sloupec, false));
    // A worker without a card gets no entry, so the print has to cope with a missing key.
    std::map<int, tisky::PomerPracovnika> pomery;
    for (const tisky::CistaMzda &c : mzda) {
        db::Query q(mzdy, QStringLiteral("select cislo, pomer_od, pomer_do from Os_karty where cislo=:c"));
        q.bind(QStringLiteral("c"), c.cislo);
        // Result column 0 is cislo, so 1 and 2 are the start and end of the employment.
        if (q.next())
            pomery[c.cislo] = {q.date(1), q.date(2)};
    }
    const auto h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::CistaMzda, vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok),
                            omezeni_slovy());
    nahled(tisky::tisk_ciste_mzdy(mzda, pomery, *sloupec, h), vyber, m_stav->firma.rok);
}

// Follows the same path as Button4Click, but with the confirmation flag set in both the condition
// and the settings, which limits the benefits to module 4. Personal data from the worker cards
// replace the employment dates.
void TForm31::Button5Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    const auto sloupec = cislo_pole(Edit30, QStringLiteral("Sloupec, kde je vrácení daně"));
    if (!sloupec)
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Listin, vyber.mesic_od, vyber.mesic_do, vyber.meze,
                                            tisky::podminka_ciste_mzdy(true, *sloupec),
                                            tisky::razeni(trideni(), QStringLiteral("Pocitadlo")));
    const auto mzda = tisky::cista_mzda(*tisky::nacti_radky(mzdy, s), nastaveni_ciste_mzdy(*m_stav, *sloupec, true));
    std::map<int, tisky::KartaPotvrzeni> karty;
    // karta_pracovnika gives a card when exactly one exists for the number; otherwise the worker
    // stays in mzda without an entry in karty.
    for (const tisky::CistaMzda &c : mzda)
        if (auto k = tisky::karta_pracovnika(mzdy, c.cislo))
            karty[c.cislo] = *k;
    // The restriction text is left empty, so the selection used is not passed to the confirmation.
    const auto h = hlavicka(QStringLiteral("POTVRZENÍ  O  ČISTÉ  MZDĚ"), QString());
    const QString obdobi = tisky::obdobi_potvrzeni(vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok);
    nahled(tisky::tisk_potvrzeni(mzda, karty, obdobi, h), vyber, m_stav->firma.rok);
}

void TForm31::Button7Click()
{
    if (!nastav_meze())
        return;
    const auto jenUstav = cislo_pole(Edit31, QStringLiteral("Pro zdravotní pojišťovnu číslo"));
    // The insurer number is read first, so bad input is refused before the user is asked about
    // missing payslips.
    if (!jenUstav || !Proved_kontrolu_vyplatnich_listin())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // The months are collected in a work table so that its indexes can put the whole period in the
    // chosen order. zp has to stay in scope until cti_zdravotni has read the rows back.
    db::WorkTable zp(mzdy, QStringLiteral("ZP"), tisky::poleZdravotni(), tisky::indexyZdravotni());
    const double sazba = m_stav->rid_mzdy.procZdrav(1);
    prerusit = false;
    cekej(true);
    for (int m = std::max(vyber.mesic_od, 1); m <= std::min(vyber.mesic_do, 12); ++m) {
        const tisky::SjednoceniMesicu s = tisky::dotaz_zdravotni(mzdy, m, vyber.meze);
        // An empty query means the month has no table; the user has already agreed to leave it
        // out.
        if (s.sql.isEmpty())
            continue;
        const auto radky = tisky::nacti_radky(mzdy, s, [this](int, int) {
            QCoreApplication::processEvents();
            return !prerusit;
        });
        // No result means the load was stopped. The wait row is hidden here too, because this path
        // skips the call after the loop, and no report is shown.
        if (!radky) {
            cekej(false);
            return;
        }
        // One transaction per month, so the rows of a month are committed together.
        db::Transaction t(mzdy);
        for (const tisky::RadekZdravotni &r : tisky::zdravotni_mesice(*radky, m, sazba, *jenUstav))
            tisky::zapis_vetu_zdrav_poj(mzdy, zp.name(), r);
        t.commit();
    }
    cekej(false);
    QString omezeni = omezeni_slovy();
    // A blank edit gives -1 and adds nothing; a typed 7 adds "   jen ústav 7" to the restriction
    // line.
    if (*jenUstav >= 0)
        omezeni += QStringLiteral("   jen ústav %1").arg(*jenUstav);
    // This default stands for RadioButton11; the other three buttons override it.
    tisky::PoradiZdravotni poradi = tisky::PoradiZdravotni::UstavMesic;
    if (RadioButton12->isChecked())
        poradi = tisky::PoradiZdravotni::MesicUstav;
    else if (RadioButton13->isChecked())
        poradi = tisky::PoradiZdravotni::Mesic;
    else if (RadioButton14->isChecked())
        poradi = tisky::PoradiZdravotni::Pracovnik;
    // The same soucty value picks the index for reading and the subtotals for printing. The two
    // must agree, because subtotals need the rows of a group to be next to each other.
    const tisky::SouctoveHodnoty soucty = tisky::Nastav_souctove_hodnoty_na_Form62(poradi, trideni());
    const auto h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::Zdravotni, vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok),
                            omezeni);
    nahled(tisky::tisk_zdravotni(tisky::cti_zdravotni(mzdy, zp.name(), soucty), soucty, h), vyber, m_stav->firma.rok);
}

void TForm31::Button9Click()
{
    // An empty text means the field was accepted, so the conversion to a number comes after this
    // check.
    const QString chyba = tisky::kontrola_hlediska_ucitelu(Edit32->text());
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        Edit32->setFocus();
        return;
    }
    const int hledisko = Edit32->text().trimmed().toInt();
    // The order matters: the missing payslip question uses the months that nastav_meze has just
    // stored.
    if (!je_listina() || !nastav_meze() || !Proved_kontrolu_vyplatnich_listin())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    db::WorkTable ev(mzdy, QStringLiteral("EV"), tisky::poleStavu(), tisky::indexyStavu());
    prerusit = false;
    cekej(true);
    // The counts go to the work table ev and are read back below in the chosen order. An
    // interrupted load returns false and prints nothing.
    const bool hotovo = tisky::nacti_stavy(mzdy, ev.name(), vyber, hledisko, m_stav->firma.rok, [this](int, int) {
        QCoreApplication::processEvents();
        return !prerusit;
    });
    cekej(false);
    if (!hotovo)
        return;
    // Without a checked RadioButton21 or RadioButton23 the print shows items that have data, which
    // is also the default of the page.
    const tisky::VolbaStavu volba = RadioButton21->isChecked()   ? tisky::VolbaStavu::Vsichni
                                    : RadioButton23->isChecked() ? tisky::VolbaStavu::JenSumar
                                                                 : tisky::VolbaStavu::JenSUdaji;
    tisky::HlavickaTisku h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::Stavy, vyber.mesic_od, vyber.mesic_do,
                                                               m_stav->firma.rok),
                                      omezeni_slovy());
    // This heading takes the last month instead of the first: for March to May it gets 5, not 3.
    h.mesic = vyber.mesic_do;
    nahled(tisky::tisk_stavu(tisky::cti_stavy(mzdy, ev.name(), trideni()), volba, h), vyber, m_stav->firma.rok);
}

// Shared by both buttons: druh 1 is overtime, 2 is night work. The column and the position within
// it come from the payroll settings, not from this window.
void TForm31::prescasy(int druh)
{
    if (!nastav_meze())
        return;
    // The presence of a payslip is passed on to kontrola_prescasu instead of calling je_listina,
    // so a single check decides which message appears first. The inner block closes this database
    // before the next one is opened.
    bool listina = false;
    {
        db::Database mzdy(m_stav->dir_mzdy());
        listina = je_nejaka_vyplatni_listina(mzdy);
    }
    const int offset = druh == 1 ? veta_ridici_mzdy::prescasy : veta_ridici_mzdy::nocni_prace;
    const io::BinRecord &z = m_stav->rid_mzdy.zaznam();
    const sloupce::Meze m = sloupce::meze(m_stav->rid_mzdy);
    // The settings record holds two 16-bit numbers side by side: the column at offset and the
    // position two bytes further.
    const int sloupec = z.i16(offset), pozice = z.i16(offset + 2);
    const QString chyba = tisky::kontrola_prescasu(druh, listina, sloupec, pozice, sloupce::prvniSloupec(m, 1),
                                                   sloupce::posledniSloupec(m, 1));
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return;
    }
    db::Database mzdy(m_stav->dir_mzdy());
    // Covers months 1 to 12 whatever period was typed; from the selection the query takes the
    // number range and the dimensions.
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Hrube, 1, 12, vyber.meze, QStringLiteral("(sloupec=%1)").arg(sloupec),
                                            tisky::razeni(trideni(), QStringLiteral("Pocitadlo")));
    const auto h = hlavicka(druh == 1 ? QStringLiteral("PŘEHLED  PŘESČASŮ") : QStringLiteral("PŘEHLED  NOČNÍ  PRÁCE"), omezeni_slovy());
    nahled(tisky::tisk_prescasu(tisky::prescasy(tisky::nacti_hrube_radky(mzdy, s), pozice), pozice, h), vyber, m_stav->firma.rok);
}

// Module 5 rows count here just when they lie in one of the four compensation columns, while
// modules 2, 4 and 61 are taken whole. The columns go into the query and, as a set, into
// evidencni_listy, so both work from the same settings.
void TForm31::Button6Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    const NastaveniFirmy f = cti_nastaveni_firmy(m_stav->dir_mzdy());
    // A set, so columns that share a number collapse into one entry.
    const std::set<int> nahrady{f.NahradaNemocSloupec, f.NahradaKarantenaSloupec, f.NahradaOCRSloupec, f.NahradaPPMSloupec};
    const QString podminka = QStringLiteral("((modul=2) or (modul=4) or (modul=61) or  ( (modul=5) and ((sloupec=%1) or (sloupec=%2) or "
                                            "(sloupec=%3) or (sloupec=%4))) ) ")
                                 .arg(f.NahradaNemocSloupec)
                                 .arg(f.NahradaKarantenaSloupec)
                                 .arg(f.NahradaOCRSloupec)
                                 .arg(f.NahradaPPMSloupec);
    db::Database mzdy(m_stav->dir_mzdy());
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Listin, vyber.mesic_od, vyber.mesic_do, vyber.meze, podminka,
                                            tisky::razeni(trideni(), QStringLiteral("Pocitadlo")));
    const bool proplacime = m_stav->rid_mzdy.zaznam().boolean(veta_ridici_mzdy::proplacime_soc_davky);
    const auto radky = tisky::evidencni_listy(mzdy, *tisky::nacti_radky(mzdy, s), nahrady, proplacime, m_stav->firma.rok,
                                              vyber.mesic_od, vyber.mesic_do);
    const auto h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::Evidencni, vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok),
                            omezeni_slovy());
    nahled(tisky::tisk_evidencnich_listu(radky, h), vyber, m_stav->firma.rok);
}

void TForm31::Button8Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Listin, vyber.mesic_od, vyber.mesic_do, vyber.meze,
                                            QStringLiteral("((modul=2) or (modul=4) or (modul=51) or (modul=52) or (modul=53) or (modul=54))"),
                                            tisky::razeni(trideni(), QStringLiteral("Pocitadlo")));
    const auto p = tisky::prumery(mzdy, *tisky::nacti_radky(mzdy, s), vyber.mesic_od, vyber.mesic_do);
    const auto h = hlavicka(tisky::nadpis_statistiky(tisky::Statistika::Prumery, vyber.mesic_od, vyber.mesic_do, m_stav->firma.rok),
                            omezeni_slovy());
    // The month count includes both ends: March to May gives 5 - 3 + 1 = 3.
    nahled(tisky::tisk_prumeru(p, vyber.pocetMesicu(), h), vyber, m_stav->firma.rok);
}

// Reads the module 88 rows of the whole year, whatever months were typed, and orders them with
// Poznamka where the other reports pass Pocitadlo. The heading gets an empty title.
void TForm31::Button12Click()
{
    if (!je_listina() || !nastav_meze())
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    const auto s = tisky::sjednoceni_obdobi(mzdy, tisky::Rodina::Listin, 1, 12, vyber.meze, QStringLiteral("(modul=88)"),
                                            tisky::razeni(trideni(), QStringLiteral("Poznamka")));
    const auto h = hlavicka(QString(), omezeni_slovy());
    nahled(tisky::tisk_deti(tisky::deti_pracovniku(*tisky::nacti_radky(mzdy, s), m_stav->firma.rok), h), vyber, m_stav->firma.rok);
}

// Overtime is kind 1 of the shared routine.
void TForm31::Button10Click()
{
    prescasy(1);
}

// Night work is kind 2 of the shared routine.
void TForm31::Button11Click()
{
    prescasy(2);
}

// Ties the window to its menu action. The dialog is created on first use and kept, so the typed
// selection survives closing it; QPointer lets it be created anew if its parent has deleted it.
void registrujPolozkovouStatistiku()
{
    registrujOknoMezd(QStringLiteral("acPolozkovaStatistika"), [](QWidget *parent, StavMezd &stav) {
        static QPointer<TForm31> okno;
        if (!okno)
            okno = new TForm31(parent);
        // Has to run before the dialog is shown, each time, because the kept window would
        // otherwise still point to the stav of the previous opening.
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
