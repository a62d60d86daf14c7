/*
 * Runs the dialog for the averages and lays out their report. Opening it calls priprav, which
 * keeps the payroll state and resets columns and period; prepocitat refuses to work without that
 * state. A run gathers the inputs into one ZadaniPrumeruNaDovolenou, has the memo and the payslip
 * tables checked, passes it to the computation and builds the report from the same request and the
 * returned rows. The tick of a column lives in the text of its list item, and the month boxes hold
 * the period even while the quarter page is shown.
 */
#include "payroll/averages/vacation_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_bands.h"
#include "framework/ui/guard.h"
#include "payroll/app/company_opening.h"
#include "payroll/app/windows.h"
#include "payroll/averages/filter_box.h"
#include "payroll/averages/holiday_form.h"
#include "payroll/averages/sickness_form.h"
#include "payroll/averages/usage_form.h"
#include "platform/io/clock.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

namespace {

QString cela(double x) { return framework::cislo_na_text(0, 0, x); }
QString setiny(double x) { return framework::cislo_na_text(0, 2, x); }

// absolutePath drops the last part of the path: a company folder /data/firma, written without a
// slash at its end, gives /data, so that neighbouring payroll folders count as inside the root.
QString datovyKoren(const StavMezd &stav)
{
    return QFileInfo(stav.firma.slozka).absolutePath();
}

} // namespace

// `radky` is a copy, so sorting here leaves the caller's rows in card order. Filter, columns and
// memo are printed from `z`, which must therefore be the request that gave the rows.
std::unique_ptr<report::Report> sestava_prumeru_na_dovolenou(const framework::Firma &firma,
                                                             const ZadaniPrumeruNaDovolenou &z,
                                                             std::vector<PrumerNaDovolenou> radky, bool abecedne)
{
    std::stable_sort(radky.begin(), radky.end(), [abecedne](const PrumerNaDovolenou &a, const PrumerNaDovolenou &b) {
        if (abecedne)
            return std::tie(a.prijmeni, a.jmeno) < std::tie(b.prijmeni, b.jmeno);
        return a.cislo < b.cislo;
    });
    const QStringList pole{QStringLiteral("Cislo"),    QStringLiteral("Jmeno"),  QStringLiteral("Zaklad"),
                           QStringLiteral("Pomerna"),  QStringLiteral("Celkem"), QStringLiteral("Dny"),
                           QStringLiteral("Denni"),    QStringLiteral("Hodiny"), QStringLiteral("Hodinovy"),
                           QStringLiteral("ZHodinoveho")};
    report::ListSource zdroj(pole);
    // The values follow the order of `pole`, and the table `s` below follows it too, as the detail
    // fields pair them by index. A new column has to go into all three places and into the loops'
    // bound of 10.
    for (const PrumerNaDovolenou &p : radky)
        zdroj.add({p.cislo, p.prijmeni + QStringLiteral("  ") + p.jmeno, cela(p.zaklad), cela(p.pomernaCast), cela(p.celkem),
                   setiny(p.dny), setiny(p.denni), setiny(p.hodiny), setiny(p.hodinovy), setiny(p.denniZHodinoveho)});

    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form56"));
    r->setTitle(QStringLiteral("mzdové průměry"));
    r->page().landscape = true;
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje, titulek_prumeru_na_dovolenou(z.od, z.do_, firma.rok), QString(),
                              firma.rok);

    QString omezeni;
    // 1 and 999999 are the filter's defaults, so the range is printed only when one of them was
    // changed.
    if (z.filtr.cisloOd != 1 || z.filtr.cisloDo != 999999)
        omezeni += QStringLiteral("pracovníci  %1  -  %2").arg(z.filtr.cisloOd).arg(z.filtr.cisloDo);
    for (int i = 0; i < 10; ++i)
        if (z.filtr.volitelna[i])
            omezeni += QStringLiteral("   V%1: %2").arg(i + 1).arg(*z.filtr.volitelna[i]);
    QList<int> sloupce(z.sloupce.begin(), z.sloupce.end());
    std::sort(sloupce.begin(), sloupce.end());
    QString zaklad = QStringLiteral("\"ZÁKLAD\"  obsahuje sloupce:");
    for (int s : sloupce)
        zaklad += QStringLiteral("  %1").arg(s, 2, 10, QLatin1Char('0'));
    QStringList memo;
    for (const QString &m : z.pomernaCast)
        if (!m.trimmed().isEmpty())
            memo << m;

    report::Band &h = r->columnHeader(30);
    h.text(0, 0, sirka, 5, QStringLiteral("OMEZENÍ: ") + (omezeni.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : omezeni));
    h.text(0, 5, sirka, 5, zaklad);
    h.text(0, 10, sirka, 5, QStringLiteral("POMĚRNÁ  ČÁST: ") + memo.join(QStringLiteral("  **  ")));
    struct Sloupec {
        double x, w;
        const char *a, *b;
    };
    // `x` is the left edge and `w` the width. Neighbours stand 2 apart: 84 + 22 = 106, and the
    // next starts at 108. The last ends at 242 + 30 = 272. The same numbers place the header and
    // the detail fields.
    const Sloupec s[] = {{0, 20, "číslo", "pracovníka"},   {22, 60, "p ř í j m e n í   -   j m é n o", ""},
                         {84, 22, "základ", ""},            {108, 18, "poměrná", "část"},
                         {128, 22, "celkem", ""},           {152, 20, "odpracované", "dny"},
                         {174, 20, "denní", "průměr"},      {196, 22, "odpracované", "hodiny"},
                         {220, 20, "průměr", "hodinový"},   {242, 30, "denní průměr", "z průměru hodinového"}};
    for (int i = 0; i < 10; ++i) {
        auto &a = h.text(s[i].x, 18, s[i].w, 5, QString::fromUtf8(s[i].a));
        auto &b = h.text(s[i].x, 23, s[i].w, 5, QString::fromUtf8(s[i].b));
        if (i >= 2) {
            a.right();
            b.right();
        }
    }
    if (z.ctvrtletiKZapisu)
        h.text(s[9].x, 13, s[9].w, 5, QStringLiteral("Z")).right();

    report::Band &d = r->detail(5);
    for (int i = 0; i < 10; ++i) {
        auto &f = d.field(s[i].x, 0, s[i].w, 5, pole.at(i));
        if (i >= 2)
            f.right();
    }
    report::Band &k = r->summary(10);
    k.text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

// Builds the widgets only. The quarter list and the column list stay empty until priprav fills
// them. Widgets have the dialog or one of its children as parent, so Qt deletes them with it.
TForm55::TForm55(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm55"));
    setWindowTitle(QStringLiteral("Průměry na náhrady"));
    auto *hlavni = new QHBoxLayout(this);

    auto *levy = new QVBoxLayout;
    lbPocet = new QLabel(this);
    levy->addWidget(lbPocet);
    sloupce = new QListWidget(this);
    sloupce->setObjectName(QStringLiteral("ListBox1"));
    sloupce->setFont(QFont(QStringLiteral("Monospace")));
    connect(sloupce, &QListWidget::itemDoubleClicked, this, &TForm55::prepniSloupec);
    levy->addWidget(sloupce, 1);
    auto *vseNic = new QHBoxLayout;
    auto *vse = new QPushButton(QStringLiteral("vše"), this);
    vse->setObjectName(QStringLiteral("btVse"));
    auto *nic = new QPushButton(QStringLiteral("nic"), this);
    connect(vse, &QPushButton::clicked, this, [this] { vsechnySloupce(true); });
    connect(nic, &QPushButton::clicked, this, [this] { vsechnySloupce(false); });
    vseNic->addWidget(vse);
    vseNic->addWidget(nic);
    levy->addLayout(vseNic);
    hlavni->addLayout(levy);

    auto *pravy = new QVBoxLayout;
    // The two period pages have no tabs: storing picks the page.
    m_stranky = new QStackedWidget(this);
    auto *mesice = new QWidget(m_stranky);
    auto *ml = new QHBoxLayout(mesice);
    mesicOd = new QSpinBox(mesice);
    mesicDo = new QSpinBox(mesice);
    for (QSpinBox *s : {mesicOd, mesicDo})
        s->setRange(1, 12);
    ml->addWidget(new QLabel(QStringLiteral("Měsíc od"), mesice));
    ml->addWidget(mesicOd);
    ml->addWidget(new QLabel(QStringLiteral("do"), mesice));
    ml->addWidget(mesicDo);
    auto *ctvrt = new QWidget(m_stranky);
    auto *cl = new QHBoxLayout(ctvrt);
    ctvrtleti = new QComboBox(ctvrt);
    ctvrtleti->setObjectName(QStringLiteral("ComboBox1"));
    cl->addWidget(ctvrtleti);
    connect(ctvrtleti, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            nastavCtvrtleti(i + 1);
    });
    // The order matters: page 0 is the months, page 1 the quarter, as the check box handler below
    // expects.
    m_stranky->addWidget(mesice);
    m_stranky->addWidget(ctvrt);
    pravy->addWidget(m_stranky);
    zapsat = new QCheckBox(QStringLiteral("Vypočtené průměry se zapíší do karet pracovníků"), this);
    zapsat->setObjectName(QStringLiteral("CheckBox1"));
    // Either way the period is set back to the default quarter, so months chosen by hand are lost
    // when storing is switched on or off. With storing on, the user can change the months only
    // through the quarter list, which keeps them in step with the fields written.
    connect(zapsat, &QCheckBox::toggled, this, [this](bool ano) {
        m_stranky->setCurrentIndex(ano ? 1 : 0);
        predvolCtvrtleti();
    });
    pravy->addWidget(zapsat);

    filtr = new VyberPracovniku(QStringLiteral("nic"), this);
    pravy->addWidget(filtr);

    auto *trideni = new QGroupBox(QStringLiteral("Třídění"), this);
    auto *tl = new QHBoxLayout(trideni);
    auto *podleCisla = new QRadioButton(QStringLiteral("číslem  pracovníka"), trideni);
    podleCisla->setChecked(true);
    abecedne = new QRadioButton(QStringLiteral("abecedně"), trideni);
    tl->addWidget(podleCisla);
    tl->addWidget(abecedne);
    pravy->addWidget(trideni);

    auto *pomerna = new QGroupBox(QStringLiteral("Poměrná část dříve vyplacené položky"), this);
    auto *pl = new QVBoxLayout(pomerna);
    pl->addWidget(new QLabel(QStringLiteral("Měsíc Sloupec Čitatel/Jmenovatel Složka s daty"), pomerna));
    pl->addWidget(new QLabel(QStringLiteral("mm ss 01/02"), pomerna));
    pomernaCast = new QPlainTextEdit(pomerna);
    pomernaCast->setObjectName(QStringLiteral("Memo1"));
    pl->addWidget(pomernaCast);
    pl->addWidget(new QLabel(QStringLiteral("Sloupec VL v minulém roce nemusí být shodný se sloupcem v běžném roce."), pomerna));
    pravy->addWidget(pomerna);

    auto *volby = new QGridLayout;
    fondDni = new QLineEdit(this);
    fondDni->setObjectName(QStringLiteral("edFond"));
    fondDni->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), fondDni));
    volby->addWidget(new QLabel(QStringLiteral("Kalendářní fond pracovních dní"), this), 0, 0);
    volby->addWidget(fondDni, 0, 1);
    volby->addWidget(new QLabel(QStringLiteral("Prázdné pro získání údaje z VL."), this), 0, 2);
    hodinDenne = new QLineEdit(this);
    hodinDenne->setObjectName(QStringLiteral("edHodin"));
    // Takes 7,5 as well as 7.5; prepocitat turns the comma into a dot before the conversion.
    hodinDenne->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}([,.][0-9]{0,2})?")), hodinDenne));
    volby->addWidget(new QLabel(QStringLiteral("Způsob výpočtu denního průměru"), this), 1, 0, 1, 3);
    volby->addWidget(new QLabel(QStringLiteral("Hodinový průměr krát denní pracovní doba"), this), 2, 0);
    volby->addWidget(hodinDenne, 2, 1);
    volby->addWidget(new QLabel(QStringLiteral("hodin. Prázdné pro získání údaje z VL."), this), 2, 2);
    pravy->addLayout(volby);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    pravy->addWidget(ProgressBar1);
    auto *tlacitka = new QHBoxLayout;
    btPrepocitat = new QPushButton(QStringLiteral("Přepočítat"), this);
    btPrepocitat->setObjectName(QStringLiteral("BitBtn1"));
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    connect(btPrepocitat, &QPushButton::clicked, this, [this] { framework::guarded([this] { prepocitat(); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addStretch(1);
    tlacitka->addWidget(btPrepocitat);
    tlacitka->addWidget(zpet);
    pravy->addLayout(tlacitka);
    hlavni->addLayout(pravy, 1);
}

// The window is reused, so what is not reset here, such as the memo, the fund, the daily hours and
// the sorting, keeps its last value. The pointer to `stav` is kept but not owned, so `stav` has to
// live as long as the window is used with it.
void TForm55::priprav(StavMezd &stav)
{
    m_stav = &stav;
    const int rok = stav.firma.rok;
    filtr->pojmenuj(stav.rid_mzdy);
    filtr->slozkaMezd = stav.dir_mzdy();
    {
        // Adding the first item to an empty combo box selects it; without the blocker that would
        // set the months to the first quarter.
        const QSignalBlocker b(ctvrtleti);
        ctvrtleti->clear();
        for (int q = 1; q <= 4; ++q)
            ctvrtleti->addItem(QStringLiteral("%1. čtvrtletí %2").arg(q).arg(rok));
    }
    sloupce->clear();
    for (int s = stav.rid_mzdy.modul(0); s <= stav.rid_mzdy.modul(1); ++s) {
        if (s <= 0)
            continue;
        // The name is cut or padded to exactly 20 characters. With a number up to 99, two digits,
        // a dash and the name fill positions 0 to 22, a space follows, and the tick takes 24 to
        // 26: "ANO" or " ne". The code that sets and reads the ticks relies on this layout.
        const QString nazev = stav.seznamy.sloupec_slovy(s).left(20).leftJustified(20, QLatin1Char(' '));
        auto *item = new QListWidgetItem(QStringLiteral("%1-%2  ne").arg(s, 2, 10, QLatin1Char('0')).arg(nazev), sloupce);
        item->setData(Qt::UserRole, s);
    }
    {
        // The handler is kept silent because unchecking a box that is already clear sends no
        // signal; the page and the period are therefore reset by the two calls that follow.
        const QSignalBlocker b(zapsat);
        zapsat->setChecked(false);
    }
    m_stranky->setCurrentIndex(0);
    predvolCtvrtleti();
    vsechnySloupce(false);
    mesicOd->setFocus();
}

// Flips the tick in place: both marks are three characters long, so the layout of the text stays
// the same.
void TForm55::prepniSloupec(QListWidgetItem *item)
{
    QString t = item->text();
    const bool ano = t.mid(24, 3) == QStringLiteral("ANO");
    t.replace(24, 3, ano ? QStringLiteral(" ne") : QStringLiteral("ANO"));
    item->setText(t);
    lbPocet->setText(QStringLiteral("Sloupců hrubé: %1").arg(vybraneSloupce().size()));
}

void TForm55::vsechnySloupce(bool ano)
{
    for (int i = 0; i < sloupce->count(); ++i) {
        QString t = sloupce->item(i)->text();
        t.replace(24, 3, ano ? QStringLiteral("ANO") : QStringLiteral(" ne"));
        sloupce->item(i)->setText(t);
    }
    lbPocet->setText(QStringLiteral("Sloupců hrubé: %1").arg(vybraneSloupce().size()));
}

QSet<int> TForm55::vybraneSloupce() const
{
    QSet<int> v;
    for (int i = 0; i < sloupce->count(); ++i)
        if (sloupce->item(i)->text().mid(24, 3) == QStringLiteral("ANO"))
            v.insert(sloupce->item(i)->data(Qt::UserRole).toInt());
    return v;
}

// Quarter 2 gives 2 * 3 - 2 = 4 to 6, April to June.
void TForm55::nastavCtvrtleti(int q)
{
    mesicOd->setValue(q * 3 - 2);
    mesicDo->setValue(q * 3);
}

// Within the payroll year the default is the last finished quarter: August gives 2, November 3.
// January to March have none, so they get 1, like April to June. When today is in another year,
// the fourth quarter is taken.
void TForm55::predvolCtvrtleti()
{
    const QDate dnes = io::Clock::today();
    const int rok = m_stav ? m_stav->firma.rok : dnes.year();
    int q = 4;
    if (dnes.year() == rok)
        q = dnes.month() <= 6 ? 1 : dnes.month() <= 9 ? 2 : 3;
    // The months are set by the direct call because choosing the index that is already current
    // would send no signal.
    const QSignalBlocker b(ctvrtleti);
    ctvrtleti->setCurrentIndex(q - 1);
    nastavCtvrtleti(q);
}

// The checks go from cheap to costly, and no card is written before they have passed. Returns
// false when an input is refused or the user declines to go on, true after the run.
bool TForm55::prepocitat()
{
    if (!m_stav)
        return false;
    ZadaniPrumeruNaDovolenou z;
    z.od = mesicOd->value();
    z.do_ = mesicDo->value();
    z.sloupce = vybraneSloupce();
    if (z.sloupce.isEmpty()) {
        ui::information(QStringLiteral("Nevybrali jste žádný sloupec."));
        return false;
    }
    const QString koren = datovyKoren(*m_stav);
    // Blank lines are kept, so that the line numbers in the messages match the memo.
    z.pomernaCast = pomernaCast->toPlainText().split(QLatin1Char('\n'));
    const QString chyby = chyby_pomerne_casti(z.pomernaCast, koren);
    if (!chyby.isEmpty()) {
        ui::information(chyby);
        return false;
    }
    db::Database mzdy(m_stav->dir_mzdy());
    // Missing tables are no error, as the computation counts them as nothing; the user decides,
    // and No is the default.
    const QString chybi = chybejici_listiny_prumeru(mzdy, z.od, z.do_, z.pomernaCast, koren);
    if (!chybi.isEmpty()) {
        ui::BoxRequest otazka;
        otazka.kind = ui::BoxKind::Question;
        otazka.text = chybi + QStringLiteral("Pokračovat?");
        otazka.buttons = QMessageBox::Yes | QMessageBox::No;
        otazka.defaultButton = QMessageBox::No;
        if (ui::showBox(otazka) != QMessageBox::Yes)
            return false;
    }
    z.filtr = filtr->filtr();
    if (!fondDni->text().isEmpty())
        z.fondDni = fondDni->text().toInt();
    if (!hodinDenne->text().isEmpty())
        z.hodinDenne = QString(hodinDenne->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (zapsat->isChecked())
        z.ctvrtletiKZapisu = ctvrtleti->currentIndex() + 1;

    btPrepocitat->setEnabled(false);
    ProgressBar1->show();
    z.prubeh = [this](int krok, int celkem) {
        ProgressBar1->setMaximum(celkem);
        ProgressBar1->setValue(krok);
    };
    posledni = spocitej_prumery_na_dovolenou(mzdy, z, koren);
    ProgressBar1->hide();
    btPrepocitat->setEnabled(true);
    const auto sestava = sestava_prumeru_na_dovolenou(m_stav->firma, z, posledni, abecedne->isChecked());
    // With no preview window the run is still complete: the rows are in `posledni` and the
    // averages stored if asked for.
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(*sestava);
    return true;
}

void registrujPrumery()
{
    registrujOknoMezd(QStringLiteral("acPrumeryNaNahrady"), [](QWidget *parent, StavMezd &stav) {
        // QPointer becomes null when the dialog is deleted, for instance with its parent; the next
        // opening then builds a new one. Otherwise the same window comes back with its memo and
        // options.
        static QPointer<TForm55> okno;
        if (!okno)
            okno = new TForm55(parent);
        okno->priprav(stav);
        ui::execDialog(*okno);
    });
    registrujPrumeryNaNemoc();
    // These windows live on the stack, so each opening starts from a fresh one, which is destroyed
    // once the dialog closes.
    registrujOknoMezd(QStringLiteral("acCerpaniDovolene"), [](QWidget *parent, StavMezd &stav) {
        TForm192 okno(parent, stav);
        ui::execDialog(okno);
    });
    registrujOknoMezd(QStringLiteral("acJednorazovyPrepocetDovolene"), [](QWidget *parent, StavMezd &stav) {
        TForm191 okno(parent, stav);
        ui::execDialog(okno);
    });
}

} // namespace payroll
