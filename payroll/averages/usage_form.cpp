/*
 * Builds the holiday usage report and the window that asks for its limits. The window's fields
 * become a request in zadani(); nahled() opens the payroll database, has pripravCerpaniDovolene()
 * turn the request into rows and variables, and hands the report to the framework for display.
 * Filling the report is kept apart from the window, so it can also be run with a template loaded
 * by the caller. The bounds come in pairs, where an upper one still at its default follows the
 * lower one.
 */
#include "payroll/averages/usage_form.h"

#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The defaults are the largest numbers that fit the fields, nine digits here and two for cost
// centres; they also mark an upper bound as not yet typed.
constexpr int VychoziDo = 999999999;
constexpr int VychoziStrediskoDo = 99;

// An empty field is allowed and reads as 0 through toInt(). Nine digits still fit an int; with
// ten, toInt() could overflow and return 0. The validator belongs to the field and is deleted with
// it.
QLineEdit *cislo(QWidget *rodic, int cislic, int hodnota)
{
    auto *e = new QLineEdit(QString::number(hodnota), rodic);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(cislic)), e));
    return e;
}

// Leaving "from": a "to" at its default follows it.
void svaz(QLineEdit *od, QLineEdit *do_, int vychozi)
{
    // The upper field is the context object, so the connection ends with it. The signal comes on
    // Enter or loss of focus, not on setText(). Example: 25 typed below an untouched 999999999
    // makes the upper bound 25 as well, while a typed 40 stays when the lower one becomes 30.
    QObject::connect(od, &QLineEdit::editingFinished, do_, [od, do_, vychozi] {
        do_->setText(QString::number(horni_mez_po_zadani(od->text().toInt(), do_->text().toInt(), vychozi)));
    });
}

} // namespace

void pripravCerpaniDovolene(report::TemplateReport &r, db::Database &mzdy, const ZadaniCerpani &z, int rok)
{
    // Names and values are paired by position: the order here has to match the order in which v is
    // filled below, 4 + 24 + 6 = 34 columns.
    QStringList pole{QStringLiteral("CISLO"), QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"), QStringLiteral("STREDISKO")};
    for (int m = 1; m <= 12; ++m)
        pole << QStringLiteral("D%1").arg(m) << QStringLiteral("H%1").arg(m);
    pole << QStringLiteral("NAROK_D") << QStringLiteral("NAROK_H") << QStringLiteral("CERPANO_D") << QStringLiteral("CERPANO_H")
         << QStringLiteral("ZBYVA_D") << QStringLiteral("ZBYVA_H");
    // The rows stay in memory: no work table is left in the payroll folder.
    report::ListSource zdroj(pole);
    for (const RadekCerpani &c : cerpani_dovolene(mzdy, z)) {
        QVariantList v{c.cislo, c.prijmeni, c.jmeno, c.stredisko};
        // The arrays count months from 0 while the columns are named from 1, so dny[0] goes to D1
        // and hodiny[0] to H1.
        for (int m = 0; m < 12; ++m)
            v << c.dny[m] << c.hodiny[m];
        v << c.narokD << c.narokH << c.cerpanoD << c.cerpanoH << c.zbyvaD << c.zbyvaH;
        zdroj.add(v);
    }
    // The template refers to TMP and to the variables by these names, so renaming one means
    // changing the template too.
    r.setDataSet(QStringLiteral("TMP"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
    r.setVariable(QStringLiteral("filtr_prac"), filtr_pracovniku_slovy(z));
    r.setVariable(QStringLiteral("filtr_str"), filtr_stredisek_slovy(z));
}

// Keeps its own copy of the company state, so a later change of the company has to be handed over
// through nastav(). The widgets are owned by their Qt parents and need no deleting.
TForm192::TForm192(QWidget *parent, const StavMezd &stav) : QDialog(parent), m_stav(stav)
{
    // The outputs hub docks it by this name.
    setObjectName(QStringLiteral("Form192"));
    setWindowTitle(QStringLiteral("Čerpání dovolené"));
    auto *layout = new QVBoxLayout(this);
    auto *prac = new QGroupBox(QStringLiteral("Pracovníci"), this);
    auto *pl = new QGridLayout(prac);
    // The three buttons exclude one another because they share the group box as parent.
    kteremuZbyva = new QRadioButton(QStringLiteral("Kterým něco zbývá"), prac);
    vsichni = new QRadioButton(QStringLiteral("Všichni"), prac);
    rozsah = new QRadioButton(QStringLiteral("Rozsah"), prac);
    kteremuZbyva->setChecked(true);
    cisloOd = cislo(prac, 9, 0);
    cisloDo = cislo(prac, 9, VychoziDo);
    svaz(cisloOd, cisloDo, VychoziDo);
    pl->addWidget(kteremuZbyva, 0, 0);
    pl->addWidget(vsichni, 1, 0);
    pl->addWidget(rozsah, 2, 0);
    pl->addWidget(cisloOd, 2, 1);
    pl->addWidget(cisloDo, 2, 2);
    // Hiding does not clear the fields: numbers typed earlier are there again when the range is
    // chosen once more.
    const auto ukazRozsah = [this] {
        cisloOd->setVisible(rozsah->isChecked());
        cisloDo->setVisible(rozsah->isChecked());
    };
    connect(rozsah, &QRadioButton::toggled, this, ukazRozsah);
    layout->addWidget(prac);

    strediska = new QCheckBox(QStringLiteral("Pracovníci z rozsahu středisek"), this);
    strediskoOd = cislo(this, 2, 0);
    strediskoDo = cislo(this, 2, VychoziStrediskoDo);
    svaz(strediskoOd, strediskoDo, VychoziStrediskoDo);
    auto *sl = new QHBoxLayout;
    sl->addWidget(strediska);
    sl->addWidget(strediskoOd);
    sl->addWidget(strediskoDo);
    const auto ukazStrediska = [this] {
        strediskoOd->setVisible(strediska->isChecked());
        strediskoDo->setVisible(strediska->isChecked());
    };
    connect(strediska, &QCheckBox::toggled, this, ukazStrediska);
    layout->addLayout(sl);
    // toggled comes just on a change, so the initial visibility has to be set by hand; without
    // this the unused bounds would show at the start.
    ukazRozsah();
    ukazStrediska();

    auto *tl = new QHBoxLayout;
    auto *nahledBt = new QPushButton(QStringLiteral("Náhled"), this);
    nahledBt->setObjectName(QStringLiteral("btNahled"));
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    // The guard turns an error from nahled(), such as a missing table, into a message box; an
    // exception must not escape from a slot into Qt's event loop.
    connect(nahledBt, &QPushButton::clicked, this, [this] { framework::guarded([this] { nahled(); }); });
    // Docked in the outputs hub, "Zpět" leaves the hub.
    connect(zpet, &QPushButton::clicked, this, [this] {
        // window() is this dialog when it stands alone and the enclosing window when docked. If
        // that is not a dialog, the click does nothing.
        if (auto *d = qobject_cast<QDialog *>(window()))
            d->reject();
    });
    tl->addStretch(1);
    tl->addWidget(nahledBt);
    tl->addWidget(zpet);
    layout->addLayout(tl);
}

ZadaniCerpani TForm192::zadani() const
{
    ZadaniCerpani z;
    // With neither of the two other buttons checked, the selection falls back to employees with
    // something left.
    z.vyber = rozsah->isChecked() ? VyberCerpani::Rozsah : vsichni->isChecked() ? VyberCerpani::Vsichni : VyberCerpani::KteremuZbyva;
    // The numbers are passed on even when their fields are hidden; the selection tells whether
    // they were meant.
    z.cisloOd = cisloOd->text().toInt();
    z.cisloDo = cisloDo->text().toInt();
    // Without the tick the range stays unset, which differs from a range of 0 to 99.
    if (strediska->isChecked())
        z.strediska = std::make_pair(strediskoOd->text().toInt(), strediskoDo->text().toInt());
    return z;
}

bool TForm192::nahled()
{
    // Opened anew for each preview, so the folder is that of the company last handed over.
    db::Database mzdy(m_stav.dir_mzdy());
    report::TemplateReport r;
    pripravCerpaniDovolene(r, mzdy, zadani(), m_stav.firma.rok);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_prehled_cerpani_dovolene"));
}

} // namespace payroll
