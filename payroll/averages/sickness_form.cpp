/*
 * Lets the user tick pay columns of last year and this year, computes employees' daily averages
 * for sickness pay and shows the printed result. The list items themselves hold the selection:
 * module, column and tick sit at fixed character positions in the text and are parsed back when
 * needed. priprav has to run first, since the period labels and the computation read the payroll
 * state it stores. pocitej then collects the input, runs the checks, computes, keeps the rows and
 * hands a copy to the report builder.
 */
#include "payroll/averages/sickness_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_bands.h"
#include "framework/ui/guard.h"
#include "payroll/app/company_opening.h"
#include "payroll/app/windows.h"
#include "payroll/averages/filter_box.h"
#include "payroll/columns/column_model.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

constexpr int Znacka = 28; // the tick at characters 29-31

// prepni, vse and vybrane rely on this layout, counted from zero: module at 0-1, column at 4-5,
// name cut or padded to 20 characters at 7-26, tick at 28-30. Module 1, column 7 starts with "01:
// 07-". A name of another width would move the tick away from Znacka.
QString radekSloupce(int modul, int sloupec, const QString &nazev)
{
    return QStringLiteral("%1: %2-%3 ANO")
        .arg(modul, 2, 10, QLatin1Char('0'))
        .arg(sloupec, 2, 10, QLatin1Char('0'))
        .arg(nazev.left(20).leftJustified(20, QLatin1Char(' ')));
}

void prepni(QListWidgetItem *item)
{
    QString t = item->text();
    // Both marks are three characters wide, the negative one with a leading blank, so the line
    // keeps its length and can be toggled again.
    t.replace(Znacka, 3, t.mid(Znacka, 3) == QStringLiteral("ANO") ? QStringLiteral(" ne") : QStringLiteral("ANO"));
    item->setText(t);
}

void vse(QListWidget *l, bool ano)
{
    for (int i = 0; i < l->count(); ++i) {
        QString t = l->item(i)->text();
        t.replace(Znacka, 3, ano ? QStringLiteral("ANO") : QStringLiteral(" ne"));
        l->item(i)->setText(t);
    }
}

// Ticked columns of one module.
QSet<int> vybrane(const QListWidget *l, int modul)
{
    QSet<int> v;
    for (int i = 0; i < l->count(); ++i) {
        const QString t = l->item(i)->text();
        // The module has to be tested because this year's list mixes modules 1 and 3, and the
        // returned column numbers no longer tell them apart.
        if (t.mid(Znacka, 3) == QStringLiteral("ANO") && t.left(2).toInt() == modul)
            v.insert(t.mid(4, 2).toInt());
    }
    return v;
}

int pocetVybranych(const QListWidget *l)
{
    return int(vybrane(l, 1).size() + vybrane(l, 3).size());
}

// Hands back the list and both labels through the reference parameters; the caller still has to
// place the returned group in a layout. The handlers change the item text and then call zmena,
// which is what refreshes the counts.
QGroupBox *skupinaSeznamu(QWidget *rodic, QListWidget *&seznam, QLabel *&pocet, QLabel *&mesice, std::function<void()> zmena)
{
    auto *g = new QGroupBox(rodic);
    auto *l = new QVBoxLayout(g);
    seznam = new QListWidget(g);
    seznam->setFont(QFont(QStringLiteral("Monospace")));
    pocet = new QLabel(g);
    mesice = new QLabel(g);
    auto *tl = new QHBoxLayout;
    auto *ano = new QPushButton(QStringLiteral("Vše"), g);
    auto *ne = new QPushButton(QStringLiteral("nic"), g);
    QListWidget *s = seznam;
    QObject::connect(seznam, &QListWidget::itemDoubleClicked, g, [zmena](QListWidgetItem *i) {
        prepni(i);
        zmena();
    });
    QObject::connect(ano, &QPushButton::clicked, g, [s, zmena] {
        vse(s, true);
        zmena();
    });
    QObject::connect(ne, &QPushButton::clicked, g, [s, zmena] {
        vse(s, false);
        zmena();
    });
    tl->addWidget(ano);
    tl->addWidget(ne);
    l->addWidget(pocet);
    l->addWidget(seznam, 1);
    l->addLayout(tl);
    l->addWidget(mesice);
    return g;
}

QString castka(double x, int desetin)
{
    return framework::cislo_na_text(0, desetin, x);
}

} // namespace

std::unique_ptr<report::Report> sestava_prumeru_na_nemoc(const framework::Firma &firma, const ZadaniPrumeruNaNemoc &z,
                                                         std::vector<PrumerNaNemoc> radky, bool abecedne, bool rozpis)
{
    // radky came by value, so sorting leaves the caller's order alone. The stable sort keeps
    // people with the same surname and first name in their incoming order.
    std::stable_sort(radky.begin(), radky.end(), [abecedne](const PrumerNaNemoc &a, const PrumerNaNemoc &b) {
        if (abecedne)
            return std::tie(a.prijmeni, a.jmeno) < std::tie(b.prijmeni, b.jmeno);
        return a.cislo < b.cislo;
    });
    QStringList pole{QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("Zaklad"), QStringLiteral("Dny"),
                     QStringLiteral("Prumer")};
    for (int i = 1; i <= 12; ++i)
        pole << QStringLiteral("R%1").arg(i);
    report::ListSource zdroj(pole);
    double soucet = 0;
    for (const PrumerNaNemoc &p : radky) {
        // One number is printed when it is the same in both years, otherwise both: 1 and 11 give
        // "1 / 11", and 2 with no number last year gives "2 / ...".
        QVariantList r{p.cisloLoni == p.cislo ? QString::number(p.cislo)
                                              : QStringLiteral("%1 / %2").arg(p.cislo).arg(p.cisloLoni ? QString::number(p.cisloLoni)
                                                                                                      : QStringLiteral("...")),
                       p.prijmeni + QStringLiteral("  ") + p.jmeno, castka(p.zaklad, 0), castka(p.kalendarniDny, 0),
                       castka(p.denni, 2)};
        for (int i = 0; i < 12; ++i) {
            const auto h = [](double x) { return std::fabs(x) <= 0.001 ? QStringLiteral("...   ") : castka(x, 2); };
            r << h(p.zaklady[i]) + QStringLiteral(" / ") + h(p.dny[i]);
        }
        zdroj.add(r);
        // Adds the bases as computed and formats the total once, so it can differ slightly from
        // the sum of the whole amounts printed in the rows.
        soucet += p.zaklad;
    }
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form57"));
    r->setTitle(QStringLiteral("mzdové průměry"));
    r->page().landscape = true;
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje,
                              QStringLiteral("PRŮMĚR  NA  NEMOC  pro  ") + framework::nazev_mesice(z.mesic, firma.rok), QString(),
                              firma.rok);
    QString omezeni;
    if (z.filtr.cisloOd != 1 || z.filtr.cisloDo != 999999)
        omezeni += QStringLiteral("pracovníci  %1  -  %2").arg(z.filtr.cisloOd).arg(z.filtr.cisloDo);
    for (int i = 0; i < 10; ++i)
        if (z.filtr.volitelna[i])
            omezeni += QStringLiteral("   V%1: %2").arg(i + 1).arg(*z.filtr.volitelna[i]);
    // QSet has no defined order, so the numbers are merged and sorted first: {7, 2} and {4} print
    // as 02 04 07. A number ticked in both modules appears twice.
    const auto zakladRoku = [](int rok, const QSet<int> &a, const QSet<int> &b) {
        QList<int> s(a.begin(), a.end());
        s += QList<int>(b.begin(), b.end());
        std::sort(s.begin(), s.end());
        QString t = QStringLiteral("\"ZÁKLAD\"  obsahuje sloupce: rok %1:").arg(rok);
        for (int c : s)
            t += QStringLiteral("  %1").arg(c, 2, 10, QLatin1Char('0'));
        return t;
    };
    report::Band &h = r->columnHeader(32);
    h.text(0, 0, sirka, 5, QStringLiteral("OMEZENÍ: ") + (omezeni.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : omezeni));
    h.text(0, 5, sirka, 5, zakladRoku(firma.rok - 1, z.sloupceLoni, {}));
    h.text(0, 10, sirka, 5, zakladRoku(firma.rok, z.sloupceLetos, z.sloupceLetosModul3));
    h.text(0, 20, 40, 5, QStringLiteral("číslo pracovníka"));
    h.text(0, 25, 40, 5, QStringLiteral("letos / loni"));
    h.text(42, 20, 80, 5, QStringLiteral("p ř í j m e n í   -   j m é n o"));
    h.text(124, 20, 30, 5, QStringLiteral("základ")).right();
    h.text(156, 20, 24, 5, QStringLiteral("kalendářní")).right();
    h.text(156, 25, 24, 5, QStringLiteral("dny")).right();
    h.text(182, 20, 24, 5, QStringLiteral("denní")).right();
    h.text(182, 25, 24, 5, QStringLiteral("průměr")).right();
    if (z.zapsat)
        h.text(182, 15, 24, 5, QStringLiteral("Z")).right();

    // 5 for the main line and, with the breakdown, two rows of six months at 7 each: 3 for the
    // month name, 4 for the value.
    const double vyska = rozpis ? 5 + 14 : 5;
    report::Band &d = r->detail(vyska);
    d.field(0, 0, 40, 5, QStringLiteral("Cislo"));
    d.field(42, 0, 80, 5, QStringLiteral("Jmeno"));
    d.field(124, 0, 30, 5, QStringLiteral("Zaklad")).right();
    d.field(156, 0, 24, 5, QStringLiteral("Dny")).right();
    d.field(182, 0, 24, 5, QStringLiteral("Prumer")).right();
    if (rozpis) {
        // Month names and the fields R1 to R12 are matched by index alone, so zaklady and dny must
        // follow the order of referencni_obdobi. For May, index 0 is May of last year; index 9 is
        // February of this year and lands in the second row, fourth column.
        const auto obdobi = referencni_obdobi(z.mesic, firma.rok);
        d.text(0, 5, 30, 4, QStringLiteral("R O Z P I S"));
        const double w = (sirka - 32) / 6;
        for (int i = 0; i < 12; ++i) {
            const double x = 32 + (i % 6) * w, y = 5 + (i / 6) * 7;
            d.text(x, y, w, 3, framework::nazev_mesice(obdobi[i].mesic, obdobi[i].rok));
            d.field(x, y + 3, w, 4, QStringLiteral("R%1").arg(i + 1));
        }
    }
    report::Band &s = r->summary(14);
    s.text(0, 2, 60, 5, QStringLiteral("Součet základů:"));
    s.text(124, 2, 30, 5, castka(soucet, 0)).right();
    s.text(0, 8, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

// Builds and wires the widgets but fills no lists; until priprav has run, pocitej returns false at
// once. The range of mesic is set before its signal is connected, so the jump from 0 to 1 caused
// by setRange does not reach obdobi.
TForm109::TForm109(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm109"));
    setWindowTitle(QStringLiteral("Průměry na nemoc"));
    auto *layout = new QVBoxLayout(this);
    nadpis = new QLabel(this);
    layout->addWidget(nadpis);
    auto *m = new QHBoxLayout;
    m->addWidget(new QLabel(QStringLiteral("Průměry spočítat pro měsíc"), this));
    mesic = new QSpinBox(this);
    mesic->setRange(1, 12);
    connect(mesic, &QSpinBox::valueChanged, this, [this] { obdobi(); });
    m->addWidget(mesic);
    m->addStretch(1);
    layout->addLayout(m);

    auto *seznamy = new QHBoxLayout;
    m_rokLoni = skupinaSeznamu(this, sloupceLoni, m_pocetLoni, mesiceLoni, [this] { pocty(); });
    m_rokLetos = skupinaSeznamu(this, sloupceLetos, m_pocetLetos, mesiceLetos, [this] { pocty(); });
    seznamy->addWidget(m_rokLoni);
    seznamy->addWidget(m_rokLetos);
    layout->addLayout(seznamy, 1);

    filtr = new VyberPracovniku(QStringLiteral("Zrušit omezení"), this);
    connect(filtr->zrusit, &QPushButton::clicked, mesic, [this] { mesic->setFocus(); });
    layout->addWidget(filtr);
    auto *trideni = new QGroupBox(QStringLiteral("Třídění"), this);
    auto *tl = new QHBoxLayout(trideni);
    auto *podleCisla = new QRadioButton(QStringLiteral("číslem  pracovníka"), trideni);
    podleCisla->setChecked(true);
    abecedne = new QRadioButton(QStringLiteral("abecedně"), trideni);
    tl->addWidget(podleCisla);
    tl->addWidget(abecedne);
    layout->addWidget(trideni);
    zapsat = new QCheckBox(QStringLiteral("Zapsat výsledky do karet pracovníků"), this);
    zapsat->setChecked(true);
    layout->addWidget(zapsat);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);
    auto *tlacitka = new QHBoxLayout;
    auto *bez = new QPushButton(QStringLiteral("Počítej průměry BEZ rozpisu"), this);
    auto *s = new QPushButton(QStringLiteral("Počítej průměry VČETNĚ rozpisu"), this);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    connect(bez, &QPushButton::clicked, this, [this] { framework::guarded([this] { pocitej(false); }); });
    connect(s, &QPushButton::clicked, this, [this] { framework::guarded([this] { pocitej(true); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(bez);
    tlacitka->addWidget(s);
    tlacitka->addStretch(1);
    tlacitka->addWidget(zpet);
    layout->addLayout(tlacitka);
}

// Keeps the address of stav, which must therefore outlive later use of the dialog. Last year's
// columns come from that year's own Ridici table, this year's from the control record in stav. If
// last year's database or table does not exist, its list stays empty.
void TForm109::priprav(StavMezd &stav)
{
    m_stav = &stav;
    const int rok = stav.firma.rok;
    sloupceLoni->clear();
    const QString loni = stav.kontext.mzdyMinulyRok;
    if (!loni.isEmpty() && db::Database::existsIn(loni)) {
        db::Database d(loni);
        if (d.tableExists(QStringLiteral("Ridici")))
            for (const sloupce::RadekRidici &r : sloupce::cti_ridici(d))
                if (r.Modul == 1)
                    sloupceLoni->addItem(radekSloupce(1, r.Sloupec, r.text));
    }
    sloupceLetos->clear();
    // modul(0) and modul(1) bound the columns listed as module 1. When both are 0 the loop runs
    // once, and the c > 0 test keeps column 0 out.
    for (int c = stav.rid_mzdy.modul(0); c <= stav.rid_mzdy.modul(1); ++c)
        if (c > 0)
            sloupceLetos->addItem(radekSloupce(1, c, stav.seznamy.sloupec_slovy(c)));
    if (stav.rid_mzdy.modul(3) != 0)
        for (int c = stav.rid_mzdy.modul(3); c <= stav.rid_mzdy.modul(4); ++c)
            sloupceLetos->addItem(radekSloupce(3, c, stav.seznamy.sloupec_slovy(c)));
    m_rokLoni->setTitle(QStringLiteral("Rok %1").arg(rok - 1));
    m_rokLetos->setTitle(QStringLiteral("Rok %1").arg(rok));
    filtr->pojmenuj(stav.rid_mzdy);
    filtr->slozkaMezd = stav.dir_mzdy();
    pocty();
    {
        // The signal is blocked and obdobi called directly afterwards, because setValue emits
        // nothing when the month stays the same, although the year may have changed. The clamp
        // turns a working month of 0 into 1.
        const QSignalBlocker b(mesic);
        mesic->setValue(std::clamp(stav.kontext.aktivniMesic, 1, 12));
    }
    obdobi();
}

// Splits the reference period between the two year labels: for May 2026, months 5 to 12 go under
// 2025 and 1 to 4 under 2026.
void TForm109::obdobi()
{
    if (!m_stav)
        return;
    const int rok = m_stav->firma.rok;
    const auto o = referencni_obdobi(mesic->value(), rok);
    mesiceLoni->setText(mesice_roku(o, rok - 1));
    mesiceLetos->setText(mesice_roku(o, rok));
    nadpis->setText(nadpis_prumeru_na_nemoc(mesic->value(), rok));
}

void TForm109::pocty()
{
    m_pocetLoni->setText(QStringLiteral("Vybráno sloupců: %1").arg(pocetVybranych(sloupceLoni)));
    m_pocetLetos->setText(QStringLiteral("Vybráno sloupců: %1").arg(pocetVybranych(sloupceLetos)));
}

// The checks come before the computation, so a refusal stores nothing and leaves posledni with the
// rows of the previous run.
bool TForm109::pocitej(bool rozpis)
{
    if (!m_stav)
        return false;
    const int rok = m_stav->firma.rok;
    ZadaniPrumeruNaNemoc z;
    z.mesic = mesic->value();
    z.sloupceLoni = vybrane(sloupceLoni, 1);
    z.sloupceLetos = vybrane(sloupceLetos, 1);
    z.sloupceLetosModul3 = vybrane(sloupceLetos, 3);
    // The number of columns offered for last year goes in beside the number ticked, so the check
    // can tell an empty list, which is accepted, from one where nothing was chosen.
    const QString chyba = kontrola_sloupcu_nemoc(z.mesic, rok, sloupceLoni->count(), int(z.sloupceLoni.size()),
                                                 int(z.sloupceLetos.size() + z.sloupceLetosModul3.size()));
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return false;
    }
    const QString chybi = chybejici_mesice_nemoc(m_stav->kontext, z.mesic);
    if (!chybi.isEmpty()) {
        // Missing months need only a confirmation. No is the default button, and any answer except
        // Yes ends the run.
        ui::BoxRequest otazka;
        otazka.kind = ui::BoxKind::Question;
        otazka.caption = QStringLiteral("Výpočet");
        otazka.text = chybi + QStringLiteral("\nPokračovat?");
        otazka.buttons = QMessageBox::Yes | QMessageBox::No;
        otazka.defaultButton = QMessageBox::No;
        if (ui::showBox(otazka) != QMessageBox::Yes)
            return false;
    }
    z.filtr = filtr->filtr();
    z.zapsat = zapsat->isChecked();
    ProgressBar1->show();
    z.prubeh = [this](int krok, int celkem) {
        // The maximum goes first because QProgressBar ignores a value above it: with the default
        // of 100, step 120 of 250 would not show.
        ProgressBar1->setMaximum(celkem);
        ProgressBar1->setValue(krok);
    };
    posledni = spocitej_prumery_na_nemoc(m_stav->kontext, z);
    ProgressBar1->hide();
    const auto sestava = sestava_prumeru_na_nemoc(m_stav->firma, z, posledni, abecedne->isChecked(), rozpis);
    // The report is owned here and lent to the preview by reference, so it has to live until
    // ukazAPockej returns. Without a preview window the run still counts as done.
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(*sestava);
    return true;
}

void registrujPrumeryNaNemoc()
{
    registrujOknoMezd(QStringLiteral("acPrumeryNaNemoc"), [](QWidget *parent, StavMezd &stav) {
        // QPointer turns null when the parent destroys the dialog, so the next opening builds a
        // new one. Otherwise the same dialog comes back, with the sorting and the store tick as
        // the user left them.
        static QPointer<TForm109> okno;
        if (!okno)
            okno = new TForm109(parent);
        okno->priprav(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
