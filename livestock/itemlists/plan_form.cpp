/*
 * Lets the user choose accounting or tax groups and previews the yearly depreciation plan of the
 * animals. The registered action opens one kept dialog, which borrows the caller's state for as
 * long as it is open. A click on the preview button reads the plan rows from the animal database,
 * sums them by the chosen groups and passes the plan to tisk_planu, which lays out a row per group
 * and a totals row. Both kinds of row take their values from hodnoty, so its order has to match
 * the field names listed in tisk_planu.
 */
#include "livestock/itemlists/plan_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_header.h"
#include "platform/db/db.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace livestock {

namespace plan_odpisu {

namespace {

QString castka(double x)
{
    return framework::cislo_na_text(0, 2, x);
}

// Gives one row in field order: the group, months 1 to 12, the total, the tax amount and the
// difference, sixteen values in all. odpis is indexed by month number, so slot 0 is not read here.
QVariantList hodnoty(const SouctyPlanu &s)
{
    QVariantList v{s.skupina};
    for (int k = 1; k <= 12; ++k)
        v << castka(s.odpis[size_t(k)]);
    v << castka(s.celkem) << castka(s.danove) << castka(s.rozdil);
    return v;
}

} // namespace

std::unique_ptr<report::Report> tisk_planu(const Plan &plan, const framework::FiremniUdaje &firma, int rok,
                                           bool podleDanovych)
{
    QStringList pole{QStringLiteral("Skupina")};
    for (int k = 1; k <= 12; ++k)
        pole << QStringLiteral("odpis_%1").arg(k);
    pole << QStringLiteral("Celkem") << QStringLiteral("Danove") << QStringLiteral("Rozdil");
    report::ListSource zdroj(pole);
    for (const SouctyPlanu &s : plan.skupiny)
        zdroj.add(hodnoty(s));

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form56"));
    r.setTitle(QStringLiteral("plán odpisů - zvířata"));
    r.page().width = 460;
    r.page().length = 305;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok,
                                QStringLiteral("PŘEHLED  ODPISŮ  ZA  ROK ") + QString::number(rok)
                                    + QStringLiteral("  -  ODPISOVÝ  PLÁN"),
                                {}, {}});

    // The group column, then fifteen amount columns.
    const double xg = 0, wg = 18, w = 27;
    // Column i starts at 20 + 27 * i: January at 20, the total at x(12) = 344, the difference at
    // x(14) = 398. That last one ends at 425, inside the 440 that the margins leave of the page
    // width.
    auto x = [&](int i) { return wg + 2 + i * w; };
    report::Band &h = r.columnHeader(20);
    h.text(0, 0, sirka, 5,
           podleDanovych ? QStringLiteral("podle  daňových  odpisových  skupin") : QStringLiteral("podle  účetních  skupin"))
        .center()
        .named(QStringLiteral("seskupeni"));
    h.text(xg, 8, wg, 5, QStringLiteral("skupina"));
    h.text(xg, 13, wg, 5, podleDanovych ? QStringLiteral("daňová") : QStringLiteral("účetní"));
    const char *mesice[] = {"leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen", "září",
                            "říjen", "listopad", "prosinec", "celkem"};
    for (int i = 0; i < 13; ++i)
        h.text(x(i), 13, w, 5, QString::fromUtf8(mesice[i])).right();
    h.text(x(13), 8, w, 5, QStringLiteral("daňové")).right();
    h.text(x(13), 13, w, 5, QStringLiteral("odpisy")).right();
    h.text(x(14), 8, w, 5, QStringLiteral("rozdíl")).right();
    h.text(x(14), 13, w, 5, QStringLiteral("účetní - daňové")).right();
    h.line(0, 19, sirka, 19);

    report::Band &d = r.detail(5);
    d.field(xg, 0, wg, 5, QStringLiteral("Skupina")).right();
    // Starts at 1 because pole[0] is the group, placed above in its own narrower column; pole[1],
    // odpis_1, lands at x(0) under "leden".
    for (int i = 1; i < pole.size(); ++i)
        d.field(x(i - 1), 0, w, 5, pole[i]).right();

    // The totals go above the common end line, in the one summary band.
    sestavy::paticka_tisku(r, sestavy::kKonecStrankyVelke);
    // paticka_tisku has to run before this, as the band is dereferenced without a check.
    report::Band &s = *r.band(report::BandType::Summary);
    const double vyska = 12;
    // Items already in the band move down by 12 before the totals are added. Added earlier, the
    // totals would be shifted as well and would not stand in the space freed for them.
    for (report::Item &i : s.items())
        i.rect.translate(0, vyska);
    s.setHeight(s.height() + vyska);
    const QVariantList celkem = hodnoty(plan.celkem);
    s.line(0, 1, sirka, 1);
    s.text(xg, 2, wg, 5, QStringLiteral("CEL-"));
    s.text(xg, 7, wg, 5, QStringLiteral("KEM :"));
    // Element 0 is the group of the totals row, which has no meaning there; the words CEL-KEM
    // stand in its column instead.
    for (int i = 1; i < celkem.size(); ++i)
        s.text(x(i - 1), 4, w, 5, celkem[i].toString()).right();

    r.setData(zdroj);
    return rep;
}

} // namespace plan_odpisu

void registrujPlanOdpisu()
{
    registrujOknoZvirat(QStringLiteral("acPlanOdpisu"), [](QWidget *parent, PredaniZvirat &predani) {
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        // The QPointer turns null when the dialog is destroyed, for instance together with its
        // parent, so a dead window is not reused. A different parent gets a new dialog. Otherwise
        // the same one opens again with the last radio choice, since only the constructor sets it.
        static QPointer<TForm55> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm55(parent);
        okno->otevri(predani.stav);
    });
}

TForm55::TForm55(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form55"));
    setWindowTitle(QStringLiteral("Plán odpisů"));
    auto *skupina = new QGroupBox(QStringLiteral("Sestavu sumarizovat"), this);
    // Both buttons have the group box as parent, which makes Qt treat them as exclusive;
    // Button3Click can therefore look at RadioButton2 alone.
    RadioButton1 = new QRadioButton(QStringLiteral("podle účetních skupin"), skupina);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("podle daňových skupin"), skupina);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    auto *volby = new QVBoxLayout(skupina);
    volby->addWidget(RadioButton1);
    volby->addWidget(RadioButton2);
    Button3 = new QPushButton(QStringLiteral("Náhled"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(skupina);
    layout->addLayout(tlacitka);
    framework::vzhled(this);
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Lends the state to the dialog for one run. The pointer is cleared afterwards so that the kept
// dialog does not hold on to a state that may be gone by the next opening.
void TForm55::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    ui::execDialog(*this);
    m_stav = nullptr;
}

void TForm55::Button3Click()
{
    if (!m_stav)
        return;
    Button3->setEnabled(false);
    // Enables the button again on every way out, an exception from the database or the report
    // included.
    const auto zpet = qScopeGuard([this] { Button3->setEnabled(true); });
    const bool podleDanovych = RadioButton2->isChecked();
    plan_odpisu::Plan plan;
    {
        // The block ends the life of the database object before the preview starts; the plan is
        // declared outside because the print still needs it.
        db::Database zvirata(m_stav->dir_zvirata);
        plan = plan_odpisu::sumarizuj(plan_odpisu::radky_planu(zvirata, m_stav->ciselniky), podleDanovych);
    }
    plan_odpisu::tisk_planu(plan, m_stav->firma.udaje, m_stav->firma.rok, podleDanovych)->preview();
}

} // namespace livestock
