/*
 * Runs the window of the basic monthly runs: a list of outputs on one side, a page of buttons and
 * options for the chosen output, and a filter of employees. The constructor only builds the
 * widgets; `otevri` must then supply the payroll state, on which the button handlers depend. The
 * payslip list and the payslips follow one path: read the filter into `meze`, check the month's
 * files, read the months with a chance to interrupt, then compute and preview. The handlers share
 * `mesic_chodu`, `meze` and `prerusit`. Saved choices are put into the widgets after opening and
 * taken back once the window closes.
 */
#include "payroll/prints/runs_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/widget_helpers.h"
#include "payroll/app/windows.h"
#include "payroll/averages/payslip_browse_form.h"
#include "payroll/bankorders/bank_control.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/bankorders/levies_form.h"
#include "payroll/bankorders/parameters_form.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/settings.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/prints/month_union.h"
#include "payroll/prints/payroll_list_print.h"
#include "payroll/prints/payslip_print.h"
#include "payroll/prints/run_prints.h"
#include "payroll/prints/form_parts.h"
#include "platform/report/template.h"
#include "framework/preview/template_reports.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The position decides the page: entry 1 belongs to page 1, and so on. The constructor's page
// numbers and the tests in `TreeView1Change` count on this order, so a new entry in the middle
// shifts them all.
const char *const polozky[16] = {"Rozpis hrubých mezd",
                                 "Rastr pro docházku",
                                 "Daňový protokol",
                                 "Výplatní listina",
                                 "Výčetka platidel",
                                 "Schéma výplatní listiny",
                                 "Převzetí peněz",
                                 "Výplatní pásky",
                                 "Test minimálního odvodu zdravotního pojištění",
                                 "Bankovní příkazy",
                                 "Seznam pojištěnců",
                                 "Odvody",
                                 "Přehled stálých měsíčních platů",
                                 "Odpracovaná doba",
                                 "Čerpání dovolené",
                                 "Penzijní připojištění placené organizací"};

const QString kVyplate = QStringLiteral("jen kdo má \"k výplatě\"");

// The same number of digits limits both the field's length and the filter that admits whole
// numbers only.
QLineEdit *cislice(QWidget *rodic, const char *jmeno, int cislic)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// Radio buttons exclude each other among those with the same parent, so `rodic` decides which
// buttons form one choice.
QRadioButton *volba(QWidget *rodic, QVBoxLayout *l, const char *jmeno, const QString &text)
{
    auto *b = new QRadioButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    l->addWidget(b);
    return b;
}

// A checked button of the stored number; other numbers leave the buttons as they are.
void zaskrtni(int hodnota, std::initializer_list<std::pair<int, QRadioButton *>> tlacitka)
{
    // Checking one button releases the others of its group, so the default set in the constructor
    // gives way to the stored choice.
    for (const auto &[n, b] : tlacitka)
        if (n == hodnota)
            b->setChecked(true);
}

// The reverse of `zaskrtni`: the number paired with the checked button. The previous number comes
// back only when none of the buttons is checked.
int zaskrtnute(int puvodni, std::initializer_list<std::pair<int, QRadioButton *>> tlacitka)
{
    for (const auto &[n, b] : tlacitka)
        if (b->isChecked())
            return n;
    return puvodni;
}

} // namespace

TForm22::TForm22(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm22"));
    setWindowTitle(QStringLiteral("Základní měsíční chody"));
    framework::setHelpFile(this, QStringLiteral("mz_zakladni_mesicni_chody"));

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // The layouts of the pages, indexed from 0, while the helpers below take page numbers from 1;
    // page 5 is therefore `str[4]`.
    std::array<QVBoxLayout *, 16> str{};
    // The list entry and its page are added in the same step, which keeps their indexes equal.
    for (int i = 0; i < 16; ++i) {
        new QTreeWidgetItem(TreeView1, QStringList{QString::fromUtf8(polozky[i])});
        auto *w = new QWidget;
        str[size_t(i)] = new QVBoxLayout(w);
        PageControl2->addTab(w, QString::fromUtf8(polozky[i]));
    }
    // The pages are switched from the list alone, so the tabs themselves are not shown.
    framework::skryj_zalozky(PageControl2);
    // The list of outputs is as wide as its longest name, never squeezed by the filter beside it.
    TreeView1->resizeColumnToContents(0);
    TreeView1->setMinimumWidth(TreeView1->columnWidth(0) + 2 * TreeView1->frameWidth() + 24);
    const auto strana = [this](int k) { return PageControl2->widget(k - 1); };
    const auto tlacitko = [&](int k, const char *jmeno, const QString &text) {
        auto *b = new QPushButton(text, strana(k));
        b->setObjectName(QString::fromLatin1(jmeno));
        // In a dialog a push button is by default pressed by Enter; this keeps Enter in a field
        // from starting a print.
        b->setAutoDefault(false);
        str[size_t(k - 1)]->addWidget(b);
        return b;
    };
    const auto poznamka = [&](int k, const QString &text) {
        auto *l = new QLabel(text, strana(k));
        l->setWordWrap(true);
        str[size_t(k - 1)]->addWidget(l);
    };
    // Creates a button that calls one method of the window inside `guarded`. The method pointer is
    // captured by value, because the click comes long after the constructor has ended.
    const auto spust = [&](int k, const char *jmeno, const QString &text, void (TForm22::*co)()) {
        connect(tlacitko(k, jmeno, text), &QPushButton::clicked, this,
                [this, co] { framework::guarded([this, co] { (this->*co)(); }); });
    };
    const auto zaskrtavatko = [&](int k, const char *jmeno, const QString &text, bool ano) {
        auto *c = new QCheckBox(text, strana(k));
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setChecked(ano);
        str[size_t(k - 1)]->addWidget(c);
        return c;
    };
    // 1
    acTiskRozpisHrubychMezd = framework::pridejAkci(this, QStringLiteral("acTiskRozpisHrubychMezd"), QStringLiteral("Nová sestava"));
    connect(acTiskRozpisHrubychMezd, &QAction::triggered, this,
            [this] { framework::guarded([this] { acTiskRozpisHrubychMezdExecute(); }); });
    str[0]->addWidget(framework::tlacitkoAkce(acTiskRozpisHrubychMezd, strana(1), QStringLiteral("btNovaSestava")));
    spust(1, "Button4", QStringLiteral("Základní sestava"), &TForm22::Button4Click);
    spust(1, "Button5", QStringLiteral("Podrobné sestava"), &TForm22::Button5Click);
    CheckBox1 = zaskrtavatko(1, "CheckBox1", QStringLiteral("Záhlaví na každé stránce"), true);
    CheckBox2 = zaskrtavatko(1, "CheckBox2", QStringLiteral("Záhlaví za jménem pracovníka"), false);
    ProgressBar1 = new QProgressBar(strana(1));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    str[0]->addWidget(ProgressBar1);
    // 2
    spust(2, "Button21", QStringLiteral("Náhled"), &TForm22::Button21Click);
    poznamka(2, QStringLiteral("Tisknou se pracovníci, kterým trvá pracovní poměr"));
    // 3
    spust(3, "Button6", QStringLiteral("Náhled"), &TForm22::Button6Click);
    RadioButton12 = volba(strana(3), str[2], "RadioButton12", QStringLiteral("Všichni pracovníci z VL"));
    RadioButton11 = volba(strana(3), str[2], "RadioButton11", QStringLiteral("Jen kdo má daňové hodnoty"));
    RadioButton11->setChecked(true);
    // 4
    Button7 = tlacitko(4, "Button7", QStringLiteral("Náhled"));
    RadioButton3 = volba(strana(4), str[3], "RadioButton3", QStringLiteral("jen pracovníci s příjmem"));
    RadioButton4 = volba(strana(4), str[3], "RadioButton4", QStringLiteral("všichni  pracovníci"));
    RadioButton9 = volba(strana(4), str[3], "RadioButton9", kVyplate);
    RadioButton10 = volba(strana(4), str[3], "RadioButton10", QStringLiteral("jen kdo má údaj"));
    RadioButton3->setChecked(true);
    // 5
    spust(5, "Button11", QStringLiteral("Náhled"), &TForm22::Button11Click);
    {
        auto *f = new QFormLayout;
        // The saved field holds five characters.
        Edit31 = cislice(strana(5), "Edit31", 5);
        Edit31->setToolTip(QStringLiteral("Ponechte prázdné pro výdej bankovek 5.000 Kč bez omezení."));
        f->addRow(QStringLiteral("Bankovky 5.000 Kč dávat od částky větší než"), Edit31);
        CheckBox9 = new QCheckBox(QStringLiteral("Nedávat bankovky 2.000 Kč"), strana(5));
        CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
        f->addRow(CheckBox9);
        Edit32 = cislice(strana(5), "Edit32", 2);
        f->addRow(QStringLiteral("Sumarizovat podle  volitelného hlediska"), Edit32);
        str[4]->addLayout(f);
    }
    // 6
    Button17 = tlacitko(6, "Button17", QStringLiteral("Pokračovat..."));
    // 7
    spust(7, "Button9", QStringLiteral("Náhled záloh"), &TForm22::Button9Click);
    spust(7, "Button10", QStringLiteral("Náhled k výplatě"), &TForm22::Button10Click);
    poznamka(7, QStringLiteral("Zálohy se berou z fixních položek, výplaty z výplatních listin."));
    // 8
    Button8 = tlacitko(8, "Button8", QStringLiteral("Náhled"));
    {
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("Na pásce požaduji uvádět tato volitelná hlediska:"), strana(8)));
        Edit51 = cislice(strana(8), "Edit51", 2);
        Edit52 = cislice(strana(8), "Edit52", 2);
        Edit53 = cislice(strana(8), "Edit53", 2);
        for (QLineEdit *e : {Edit51, Edit52, Edit53})
            h->addWidget(e);
        str[7]->addLayout(h);
    }
    RadioButton5 = volba(strana(8), str[7], "RadioButton5", kVyplate);
    RadioButton6 = volba(strana(8), str[7], "RadioButton6", QStringLiteral("jen kdo má příjem"));
    RadioButton7 = volba(strana(8), str[7], "RadioButton7", QStringLiteral("jen kdo má údaj"));
    RadioButton8 = volba(strana(8), str[7], "RadioButton8", QStringLiteral("všichni  pracovníci"));
    // Stays the choice when the stored number is not 1 to 4.
    RadioButton6->setChecked(true);
    // 9
    Button24 = tlacitko(9, "Button24", QStringLiteral("Test"));
    // 10
    Button13 = tlacitko(10, "Button13", QStringLiteral("Parametry"));
    Button14 = tlacitko(10, "Button14", QStringLiteral("Pokračovat..."));
    // 11
    Button23 = tlacitko(11, "Button23", QStringLiteral("Zobrazit"));
    Edit61 = cislice(strana(11), "Edit61", 3);
    str[10]->addWidget(new QLabel(QStringLiteral("Zdrav. poj. číslo"), strana(11)));
    str[10]->addWidget(Edit61);
    // 12
    BitBtn1 = tlacitko(12, "BitBtn1", QStringLiteral("Náhled"));
    poznamka(12, QStringLiteral("Pro všechny pracovníky."));
    // 13
    Button16 = tlacitko(13, "Button16", QStringLiteral("Náhled"));
    // 14
    spust(14, "Button12", QStringLiteral("Tabulka"), &TForm22::Button12Click);
    spust(14, "Button18", QStringLiteral("Náhled"), &TForm22::Button18Click);
    CheckBox4 = zaskrtavatko(14, "CheckBox4", QStringLiteral("konkrétní datum daného měsíce"), true);
    CheckBox5 = zaskrtavatko(14, "CheckBox5", QStringLiteral("jiné datum"), false);
    CheckBox6 = zaskrtavatko(14, "CheckBox6", QStringLiteral("nezadané datum"), false);
    // 15
    Button22 = tlacitko(15, "Button22", QStringLiteral("Náhled"));
    // 16
    Button20 = tlacitko(16, "Button20", QStringLiteral("Výstup pro PF"));
    Button19 = tlacitko(16, "Button19", QStringLiteral("Náhled"));
    {
        auto *f = new QFormLayout;
        Edit41 = cislice(strana(16), "Edit41", 2);
        // These two percentages are not among the values restored from `RidPom`, so each new
        // window starts from 3 and 5.
        Edit41->setText(QStringLiteral("3"));
        Edit42 = cislice(strana(16), "Edit42", 2);
        Edit42->setText(QStringLiteral("5"));
        f->addRow(QStringLiteral("Kolik procent z hrubé mzdy může organizace zúčtovat do daňových nákladů"), Edit41);
        f->addRow(QStringLiteral("Dolní hranice v procentech, od které pracovník zdaňuje obdržený příspěvek"), Edit42);
        str[15]->addLayout(f);
    }
    // The stretch takes the spare height, so the widgets stay together at the top of each page.
    for (auto &l : str)
        l->addStretch(1);

    connect(Button7, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button7Click(); }); });
    connect(Button8, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button8Click(); }); });
    connect(Button17, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button17Click(); }); });
    connect(Button13, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button13Click(); }); });
    connect(Button14, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button14Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { framework::guarded([this] { BitBtn1Click(); }); });
    // The pairs exist only during the loop, so each connection captures its own copy of the method
    // pointer.
    for (auto [b, klik] : {std::pair{Button24, &TForm22::Button24Click}, std::pair{Button23, &TForm22::Button23Click},
                           std::pair{Button16, &TForm22::Button16Click}, std::pair{Button22, &TForm22::Button22Click},
                           std::pair{Button19, &TForm22::Button19Click}, std::pair{Button20, &TForm22::Button20Click}})
        connect(b, &QPushButton::clicked, this, [this, klik] { framework::guarded([this, klik] { (this->*klik)(); }); });

    // The filter.
    pnFiltr = new QGroupBox(QStringLiteral("Filtr pracovníků"), this);
    pnFiltr->setObjectName(QStringLiteral("pnFiltr"));
    auto *fl = new QGridLayout(pnFiltr);
    Edit2 = cislice(pnFiltr, "Edit2", 7);
    Edit3 = cislice(pnFiltr, "Edit3", 7);
    fl->addWidget(new QLabel(QStringLiteral("Číslo od"), pnFiltr), 0, 0);
    fl->addWidget(Edit2, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("do"), pnFiltr), 0, 2);
    fl->addWidget(Edit3, 0, 3);
    auto *vyber = new QPushButton(QStringLiteral("..."), pnFiltr);
    vyber->setObjectName(QStringLiteral("SpeedButton1"));
    vyber->setAutoDefault(false);
    connect(vyber, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            // A look-up only: nothing is taken back from the list.
            TForm114 seznam(this);
            seznam.Zobrazit_seznam_pracovniku(m_stav->dir_mzdy());
            Edit2->setFocus();
        });
    });
    fl->addWidget(vyber, 0, 4);
    fl->addWidget(new QLabel(QStringLiteral("Volitelná hlediska"), pnFiltr), 1, 0, 1, 4);
    // The names run on from fixed starts: for n = 0 the field is Edit11 and its label Label71, for
    // n = 9 they are Edit20 and Label80. The ten take grid rows 2 to 11, which is why the button
    // below stands in row 12 and the sorting in row 13.
    for (int n = 0; n < 10; ++n) {
        volitelna[size_t(n)] = cislice(pnFiltr, "", 7);
        volitelna[size_t(n)]->setObjectName(QStringLiteral("Edit%1").arg(11 + n));
        nazvyHledisek[size_t(n)] = new QLabel(pnFiltr);
        nazvyHledisek[size_t(n)]->setObjectName(QStringLiteral("Label%1").arg(71 + n));
        fl->addWidget(new QLabel(QString::number(n + 1), pnFiltr), 2 + n, 0);
        fl->addWidget(volitelna[size_t(n)], 2 + n, 1);
        fl->addWidget(nazvyHledisek[size_t(n)], 2 + n, 2, 1, 3);
    }
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    connect(acVse, &QAction::triggered, this, &TForm22::acVseExecute);
    fl->addWidget(framework::tlacitkoAkce(acVse, pnFiltr, QStringLiteral("BitBtn2")), 12, 0, 1, 2);
    // A box of its own also makes the two sort buttons a group of their own.
    auto *trid = new QGroupBox(QStringLiteral("Třídit podle"), pnFiltr);
    auto *tl = new QVBoxLayout(trid);
    RadioButton1 = volba(trid, tl, "RadioButton1", QStringLiteral("číslem  pracovníka"));
    RadioButton2 = volba(trid, tl, "RadioButton2", QStringLiteral("abecedně"));
    RadioButton1->setChecked(true);
    fl->addWidget(trid, 13, 0, 1, 5);

    scMesicChodu = new QSpinBox(this);
    scMesicChodu->setObjectName(QStringLiteral("scMesicChodu"));
    // Setting the range moves the initial 0 to 1 and would emit a change; the signal is connected
    // only afterwards. The month itself is taken over in `otevri`.
    scMesicChodu->setRange(1, 12);
    connect(scMesicChodu, &QSpinBox::valueChanged, this, &TForm22::scMesicChoduChange);
    lbHlaseni = new QLabel(this);
    lbHlaseni->setObjectName(QStringLiteral("lbHlaseni"));
    lbHlaseni->hide();
    // The wait row is given `prerusit`, the flag that `nacti_mesice` looks at while reading.
    const RadekCekani cekani = radekCekani(this, prerusit, QStringLiteral("Čekejte prosím..."), "Button2");
    lbCekejte = cekani.cekejte;
    btPrerusit = cekani.prerusit;

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
        // The signal can arrive without an item, when the list loses its current one; the page
        // then stays.
        if (it)
            TreeView1Change(TreeView1->indexOfTopLevelItem(it) + 1);
    });
    // Escape goes through the same action as the button, and both end the window by `reject`.
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *mesic = new QHBoxLayout;
    mesic->addWidget(new QLabel(QStringLiteral("Měsíc"), this));
    mesic->addWidget(scMesicChodu);
    mesic->addWidget(lbHlaseni, 1);
    auto *vpravo = new QVBoxLayout;
    vpravo->addLayout(mesic);
    vpravo->addWidget(PageControl2, 1);
    vpravo->addLayout(cekani.radek);
    auto *telo = new QHBoxLayout;
    telo->addWidget(pnFiltr);
    telo->addWidget(TreeView1, 1);
    telo->addLayout(vpravo, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    resize(1100, 620);
    sledujPole(this);
}

// Enter in a field moves to the next one. Returning true ends the event here, so the dialog does
// not also act on it.
bool TForm22::eventFilter(QObject *o, QEvent *e)
{
    if (jeEnterVPoli(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Must come before the window is shown, since the handlers use `m_stav` without asking whether it
// is set. Only a pointer is kept, so the state has to live as long as the window is in use.
void TForm22::otevri(StavMezd &stav)
{
    m_stav = &stav;
    TreeView1->expandAll();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // The window is reused, and when the first item is already current, setting it again sends no
    // signal; the direct call sets the page and the filter in both cases.
    TreeView1Change(1);
    for (int n = 0; n < 10; ++n)
        nazvyHledisek[size_t(n)]->setText(stav.rid_mzdy.volitText(n + 1));
    // The signal is held back and the handler called by hand. That way it runs exactly once, even
    // when the month equals the one shown before but the state behind it has changed.
    const QSignalBlocker b(scMesicChodu);
    scMesicChodu->setValue(stav.mesic_mezd);
    scMesicChoduChange(scMesicChodu->value());
    scMesicChodu->setFocus();
}

// The stored numbers do not follow the numbering of the buttons: for the payslip list 1 is
// RadioButton9 and 2 is RadioButton3. The same pairs stand in `Uloz_hodnoty_z_form22` and must be
// changed together.
void TForm22::Nastav_hodnoty_na_Form22(const RidPom &rid)
{
    zaskrtni(rid.danovyProtokol, {{1, RadioButton11}, {2, RadioButton12}});
    zaskrtni(rid.vyplatniListina, {{1, RadioButton9}, {2, RadioButton3}, {3, RadioButton10}, {4, RadioButton4}});
    zaskrtni(rid.vyplatniPasky, {{1, RadioButton5}, {2, RadioButton6}, {3, RadioButton7}, {4, RadioButton8}});
    Edit31->setText(rid.bankovky5000);
    CheckBox9->setChecked(rid.bez2000);
    Edit32->setText(rid.sumarizovatPodle);
    Edit51->setText(rid.paska1);
    Edit52->setText(rid.paska2);
    Edit53->setText(rid.paska3);
}

void TForm22::Uloz_hodnoty_z_form22(RidPom &rid) const
{
    rid.danovyProtokol = zaskrtnute(rid.danovyProtokol, {{1, RadioButton11}, {2, RadioButton12}});
    rid.vyplatniListina =
        zaskrtnute(rid.vyplatniListina, {{1, RadioButton9}, {2, RadioButton3}, {3, RadioButton10}, {4, RadioButton4}});
    rid.vyplatniPasky =
        zaskrtnute(rid.vyplatniPasky, {{1, RadioButton5}, {2, RadioButton6}, {3, RadioButton7}, {4, RadioButton8}});
    // The texts are cut to the lengths their fields allow: five characters here, two for the
    // dimension numbers.
    rid.bankovky5000 = Edit31->text().left(5);
    rid.bez2000 = CheckBox9->isChecked();
    rid.sumarizovatPodle = Edit32->text().left(2);
    rid.paska1 = Edit51->text().left(2);
    rid.paska2 = Edit52->text().left(2);
    rid.paska3 = Edit53->text().left(2);
}

// The month is taken over even before a state is set. With a state, the line about the processing
// time is shown only if the month has its payslip list table; otherwise it is hidden, so that it
// never speaks of another month.
void TForm22::scMesicChoduChange(int mesic)
{
    mesic_chodu = mesic;
    if (!m_stav)
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    if (!mzdy.tableExists(listina(mesic))) {
        lbHlaseni->hide();
        return;
    }
    // The month tables share the folder's one file: its last write stands for the table's.
    const QDateTime cas = QFileInfo(QDir(m_stav->dir_mzdy()).filePath(db::Database::fileName())).lastModified();
    const int rok = m_stav->firma.rok;
    lbHlaseni->setText(QStringLiteral("Výplaty za %1/%2 zpracovány %3").arg(framework::nazev_mesice(mesic, rok)).arg(rok)
                           .arg(cas.toString(QStringLiteral("d.M.yyyy H:mm"))));
    lbHlaseni->show();
}

void TForm22::TreeView1Change(int polozka)
{
    PageControl2->setCurrentIndex(polozka - 1);
    // The outputs Bankovní příkazy, Seznam pojištěnců and Penzijní připojištění are offered
    // without the filter. Hiding it does not clear its fields, so the entries return with the next
    // output.
    pnFiltr->setVisible(polozka != 10 && polozka != 11 && polozka != 16);
}

// Empties the number range and the ten dimensions; the sorting and the month stay as chosen.
void TForm22::acVseExecute()
{
    Edit2->clear();
    Edit3->clear();
    for (QLineEdit *e : volitelna)
        e->clear();
    Edit2->setFocus();
}

// Passes the texts on unconverted and leaves their checking to `tisky::nastav_meze`. On an error
// the message is shown, nothing is returned and `meze` keeps its previous content, so callers must
// stop.
std::optional<tisky::Meze> TForm22::nastav_meze()
{
    tisky::PoleVyberu p;
    p.od = Edit2->text();
    p.do_ = Edit3->text();
    for (int n = 0; n < 10; ++n)
        p.volit[size_t(n)] = volitelna[size_t(n)]->text();
    const io::Result<tisky::Meze> m = tisky::nastav_meze(p);
    if (!m) {
        ui::information(m.error());
        return std::nullopt;
    }
    meze = m.value();
    return meze;
}

tisky::Trideni TForm22::trideni() const
{
    return RadioButton2->isChecked() ? tisky::Trideni::Abecedne : tisky::Trideni::Cislem;
}

// Besides checking the month's files, this resets `prerusit`. It therefore has to run before the
// months are read: a flag left set by an earlier interruption would stop the new reading at its
// first progress report.
bool TForm22::proved_kontrolu_souboru()
{
    db::Database mzdy(m_stav->dir_mzdy());
    const QString chyba = tisky::proved_kontrolu_souboru(mzdy, mesic_chodu);
    prerusit = !chyba.isEmpty();
    if (prerusit) {
        ui::information(chyba);
        scMesicChodu->setFocus();
    }
    return !prerusit;
}

void TForm22::cekej(bool ano)
{
    lbCekejte->setVisible(ano);
    btPrerusit->setVisible(ano);
    // The work that follows keeps the event loop busy, so the wait text must be drawn now; hiding
    // it can wait for the normal return to the loop.
    if (ano)
        QCoreApplication::processEvents();
}

// The prefix brings its own spacing, for example "VÝPLATNÍ  PÁSKA  -  " followed by the month's
// name.
QString TForm22::nadpis(const QString &predpona) const
{
    return predpona + framework::nazev_mesice(mesic_chodu, m_stav->firma.rok);
}

// The restriction text comes from `meze`, so the filter must be read before the variables are set.
// The same text goes out under two names.
void TForm22::promenne_chodu(report::TemplateReport &r) const
{
    r.setVariable(QStringLiteral("roro"), m_stav->firma.rok);
    r.setVariable(QStringLiteral("firma"), m_stav->firma.nazev);
    r.setVariable(QStringLiteral("filtr"), tisky::omezeni_slovy(meze));
    r.setVariable(QStringLiteral("omezeni_slovy"), tisky::omezeni_slovy(meze));
    r.setVariable(QStringLiteral("mes"), mesic_chodu);
}

// Expects the wait row to be shown by the caller and leaves it hidden on each way out. `poradi` is
// the order of rows the caller's computation needs. False means that the user declined or the
// reading was stopped, and `radky` is then untouched.
bool TForm22::nacti_mesice(const QString &poradi, std::vector<RadekListiny> &radky)
{
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::SjednoceniMesicu s = tisky::sjednoceni_mesicu(mzdy, mesic_chodu, meze, trideni(), poradi);
    if (!s.chybi.isEmpty()) {
        // The wait row gives way to the question about the missing months and comes back only if
        // the user wants to go on.
        cekej(false);
        if (!framework::dotaz(s.otazka()))
            return false;
        cekej(true);
    }
    // Handling events here is what lets a press of the interrupt button arrive during the reading;
    // the answer false then ends it.
    auto r = tisky::nacti_radky(mzdy, s, [this](int, int) {
        QCoreApplication::processEvents();
        return !prerusit;
    });
    cekej(false);
    if (!r)
        return false;
    radky = std::move(*r);
    return true;
}

void TForm22::Button7Click()
{
    // Both checks come before the wait row appears, so a refusal has nothing to hide.
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    cekej(true);
    std::vector<RadekListiny> radky;
    if (!nacti_mesice(QStringLiteral("mesic,Pocitadlo"), radky))
        return;
    // Stands for RadioButton3, the one choice not asked about below.
    tisky::VyberListiny vyber = tisky::VyberListiny::SPrijmem;
    if (RadioButton9->isChecked())
        vyber = tisky::VyberListiny::KVyplate;
    else if (RadioButton10->isChecked())
        vyber = tisky::VyberListiny::Udaj;
    else if (RadioButton4->isChecked())
        vyber = tisky::VyberListiny::Vsichni;
    const tisky::HlavickaTisku h{nadpis(QStringLiteral("VÝPLATNÍ  LISTINA  -  ")), tisky::omezeni_slovy(meze), mesic_chodu,
                                 m_stav->firma.rok, m_stav->firma.udaje};
    tisky::tisk_listiny(tisky::vyplatni_listina(radky, mesic_chodu, vyber), h)->preview();
}

void TForm22::Button8Click()
{
    // The three boxes are checked before the filter and the files, so a typing error is told
    // before any reading starts. An empty box stays 0 in its place: 3, empty and 7 give {3, 0, 7},
    // while 11 stops with the message and returns the focus to its box.
    std::array<int, 3> hlediska{};
    const std::array<QLineEdit *, 3> boxy{Edit51, Edit52, Edit53};
    for (size_t i = 0; i < 3; ++i) {
        const QString t = boxy[i]->text().trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n < 1 || n > 10) {
            ui::information(QStringLiteral("Zadané volitelné hledisko pro tisk výplatních pásek musí být v intervalu 1 až 10."));
            boxy[i]->setFocus();
            return;
        }
        hlediska[i] = n;
    }
    if (!nastav_meze() || !proved_kontrolu_souboru())
        return;
    cekej(true);
    std::vector<RadekListiny> radky;
    // `Mod_sl` must lead, because the payslips are built from neighbouring rows of one `Mod_sl`.
    // The month comes next, so the last row of each group is the latest.
    if (!nacti_mesice(QStringLiteral("Mod_sl,mesic,Pocitadlo"), radky))
        return;
    tisky::NastaveniPasek n;
    n.mesic = mesic_chodu;
    if (RadioButton5->isChecked())
        n.vyber = tisky::VyberPasek::KVyplate;
    else if (RadioButton6->isChecked())
        n.vyber = tisky::VyberPasek::Prijem;
    else if (RadioButton7->isChecked())
        n.vyber = tisky::VyberPasek::Udaj;
    else
        n.vyber = tisky::VyberPasek::Vsichni;
    n.hlediska = hlediska;
    const VetaRidiciMzdy &rid = m_stav->rid_mzdy;
    // Two neighbouring 16-bit numbers of the record: the overtime column, and two bytes further
    // the number of the value that holds its hours.
    n.prescasySloupec = rid.zaznam().i16(veta_ridici_mzdy::prescasy);
    n.prescasyKc = rid.zaznam().i16(veta_ridici_mzdy::prescasy + 2);
    // Index 0 is the employee's health insurance rate and index 1 the employer's. The payslip adds
    // them up before splitting the premium.
    n.zdravPrac = rid.procZdrav(0);
    n.zdravPod = rid.procZdrav(1);
    n.pf = {rid.pfPodnik(0), rid.pfPodnik(1)};
    // The array counts from 0 and `volitText` from 1, so the name of dimension 1 lands in element
    // 0.
    for (int i = 0; i < 10; ++i)
        n.volitText[size_t(i)] = rid.volitText(i + 1);
    n.procSoc2 = m_stav->legislativa.proc_soc2;
    n.nemocSloupec = cti_nastaveni_firmy(m_stav->dir_mzdy()).NahradaNemocSloupec;
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::HlavickaTisku h{nadpis(QStringLiteral("VÝPLATNÍ  PÁSKA  -  ")), tisky::omezeni_slovy(meze), mesic_chodu,
                                 m_stav->firma.rok, m_stav->firma.udaje};
    // The payslips are complete before the report is made, so `n` and `mzdy` are needed only
    // within this statement.
    tisky::tisk_pasek(tisky::vyplatni_pasky(mzdy, radky, n), h)->preview();
}

// The inner block limits the database object to the test for the table, so it is gone before the
// browsing window opens. A month without its list gets a message naming the file and folder, and
// the focus goes to the month.
void TForm22::Button17Click()
{
    {
        db::Database mzdy(m_stav->dir_mzdy());
        if (!mzdy.tableExists(listina(mesic_chodu))) {
            ui::information(QStringLiteral("Soubor \"LISTIN%1.DB\" v adresáři \"%2\" nebyl nalezen.")
                                .arg(tisky::dve_cislice(mesic_chodu), QDir::toNativeSeparators(m_stav->dir_mzdy()).toUpper()));
            scMesicChodu->setFocus();
            return;
        }
    }
    TForm66 okno(this, m_stav->dir_mzdy(), listina(mesic_chodu), m_stav->firma.hlavicka,
                 nadpis(QStringLiteral("PROHLÍŽÍME  VÝPLATNÍ  LISTINU  - ")));
    ui::execDialog(okno);
}

void TForm22::Button13Click()
{
    // Disabled while the parameters are open, so a second click cannot open them again.
    Button13->setEnabled(false);
    otevri_parametry_banky(this, *m_stav);
    Button13->setEnabled(true);
}

void TForm22::Button14Click()
{
    // Takes the month straight from the field. The employee filter is hidden for this output, so
    // `nastav_meze` is not called.
    mesic_chodu = scMesicChodu->value();
    if (!proved_kontrolu_souboru())
        return;
    cekej(true);
    otevri_bankovni_prikazy(this, *m_stav, mesic_chodu);
    cekej(false);
}

void TForm22::BitBtn1Click()
{
    // The company's year decides: 2024 still opens the older levies window, 2025 and later go to
    // `odvody2025`.
    if (m_stav->firma.rok < 2025)
        otevri_odvody_z_mezd(this, *m_stav, mesic_chodu);
    else
        odvody2025();
}

void registrujZakladniMesicniChody()
{
    registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), [](QWidget *parent, StavMezd &stav) {
        // The bank windows read the file again; a damaged one is told before anything opens.
        const auto banka = cti_ridici_soubor_pro_banku(stav.dir_mzdy());
        if (!banka) {
            ui::error(banka.error());
            return;
        }
        // One window serves all openings and so keeps the filter texts between them. The guarded
        // pointer turns null when the parent deletes the window, and the next opening then creates
        // a new one.
        static QPointer<TForm22> okno;
        if (!okno)
            okno = new TForm22(parent);
        okno->otevri(stav);
        // The stored choices overwrite what the reused window still shows. They are read back
        // after the modal run however the window was closed, since Escape and Zpět are its
        // ordinary way out and do not discard changes.
        okno->Nastav_hodnoty_na_Form22(stav.rid_pom);
        ui::execDialog(*okno);
        okno->Uloz_hodnoty_z_form22(stav.rid_pom);
    });
}

} // namespace payroll
