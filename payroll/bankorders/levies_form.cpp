/*
 * Shows a month's payroll levies in a modal window and prints them as a report. The opening
 * function first makes sure that the month has a payslip table, then the window's constructor
 * builds the widgets and calls FormShow(), which computes one OdvodyZMezd and copies it into the
 * labels and the insurer list. That stored result is the shared state: the preview prints it as it
 * stands, without computing again, so screen and paper show the same figures.
 */
#include "payroll/bankorders/levies_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/tables/month_tables.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Gives the window and the print one format for amounts, with two decimals.
QString castka(double c)
{
    return framework::cislo_na_text(0, 2, c);
}

// Gathers the input for spocitej_odvody() from three sources: the control record, the year's
// legislation and the company settings in the payroll folder. Both employer social rates are
// passed on; no choice between them by date is made here.
VstupOdvodu vstupOdvodu(const StavMezd &stav, int mesic)
{
    VstupOdvodu v;
    v.mesic = mesic;
    v.rok = stav.firma.rok;
    v.procSocOrganizace = stav.rid_mzdy.procSoc(1);
    v.procSoc2 = stav.legislativa.proc_soc2;
    v.procZdrav = stav.rid_mzdy.procZdrav(0);
    v.procZdrav2 = stav.rid_mzdy.procZdrav(1);
    // The legislation holds a percentage while the input wants a fraction: 5 becomes 0.05.
    v.slevaZamestnavatele = stav.legislativa.proc_sleva_zamestnavatel / 100;
    v.nastaveni = cti_nastaveni_firmy(stav.dir_mzdy());
    return v;
}

} // namespace

// Builds the window and fills it before returning, so odvody() can be read as soon as the object
// exists. The month's payslip table has to be there already, because the computation runs from
// here.
TForm44::TForm44(const StavMezd &stav, int mesic, QWidget *parent) : QDialog(parent), mm(mesic), m_stav(stav)
{
    setObjectName(QStringLiteral("TForm44"));
    setWindowTitle(QStringLiteral("Odvody z mezd - %1").arg(framework::nazev_mesice(mesic, stav.firma.rok)));
    auto *g = new QGridLayout;
    int radek = 0;
    // Adds one caption and value pair on its own grid row and moves the row counter on. It holds
    // radek by reference, so these calls and the rows added by hand keep counting in one sequence.
    const auto pole = [&](const QString &jmeno, const QString &popis) {
        auto *l = new QLabel(this);
        l->setObjectName(jmeno);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(new QLabel(popis, this), radek, 0);
        g->addWidget(l, radek++, 1);
        return l;
    };
    auto *nadpisDane = new QLabel(QStringLiteral("<b>DAŇ  Z  PŘÍJMU</b>"), this);
    g->addWidget(nadpisDane, radek++, 0, 1, 2);
    Label24 = pole(QStringLiteral("Label24"), QStringLiteral("Daň zálohová:"));
    Label25 = pole(QStringLiteral("Label25"), QStringLiteral("Daň srážková:"));
    Label26 = pole(QStringLiteral("Label26"), QStringLiteral("Daň celkem:"));
    g->addWidget(new QLabel(QStringLiteral("<b>SOCIÁLNÍ  POJIŠTĚNÍ</b>"), this), radek++, 0, 1, 2);
    Label4 = pole(QStringLiteral("Label4"), QStringLiteral("Pracovníkům bylo sraženo:"));
    Label6 = pole(QStringLiteral("Label6"), QStringLiteral("Organizace platí:"));
    Label8 = pole(QStringLiteral("Label8"), QStringLiteral("Odvod celkem:"));
    Label10 = pole(QStringLiteral("Label10"), QStringLiteral("Karanténa příspěvek"));
    lbSlevySoc = pole(QStringLiteral("lbSlevySoc"), QStringLiteral("Slevy na pojistném"));
    lbSlevySocPocet = new QLabel(this);
    lbSlevySocPocet->setObjectName(QStringLiteral("lbSlevySocPocet"));
    lbSlevySocZaklad = new QLabel(this);
    lbSlevySocZaklad->setObjectName(QStringLiteral("lbSlevySocZaklad"));
    // Count and base of the discounts share one row, so only the second call moves the counter.
    g->addWidget(lbSlevySocPocet, radek, 0);
    g->addWidget(lbSlevySocZaklad, radek++, 1);
    // The caption itself depends on the result, so both labels stay empty until FormShow() sets
    // them; pole() with its fixed caption would not do.
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12 = new QLabel(this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(Label11, radek, 0);
    g->addWidget(Label12, radek++, 1);
    lbZakladSocZam = pole(QStringLiteral("lbZakladSocZam"), QStringLiteral("Úhrn základů pro sociální pojištění"));
    lbDruhyPilirKc = pole(QStringLiteral("lbDruhyPilirKc"), QStringLiteral("2. pilíř spoření do penzijního fondu"));

    auto *hlava = new QLabel(QStringLiteral("číslo a jméno zdravotní pojišťovny     pracovník     podnik      celkem"), this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Each insurer line is one ready string, so its columns line up only in a fixed-width font.
    // The style hint lets Qt choose another such font where Monospace is missing.
    QFont pevne(QStringLiteral("Monospace"));
    pevne.setStyleHint(QFont::TypeWriter);
    ListBox1->setFont(pevne);
    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setFont(pevne);
    Label20 = new QLabel(this);
    Label20->setObjectName(QStringLiteral("Label20"));

    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("<b>ZDRAVOTNÍ  POJIŠTĚNÍ</b>"), this));
    layout->addWidget(hlava);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Label16);
    layout->addWidget(Label20);
    layout->addLayout(framework::radekTlacitek(this, {acNahled, acZpet}));
    resize(640, 720);
    // Has to come last, as it writes into the labels and the list created above.
    FormShow();
}

// Computes the levies and shows them. The database is open only for the length of this call;
// afterwards the window works from m_odvody.
void TForm44::FormShow()
{
    db::Database mzdy(m_stav.dir_mzdy());
    m_odvody = spocitej_odvody(mzdy, vstupOdvodu(m_stav, mm));
    const OdvodyZMezd &o = m_odvody;
    Label24->setText(castka(o.zalohova));
    Label25->setText(castka(o.srazkova));
    Label26->setText(castka(o.danCelkem));
    Label4->setText(castka(o.zamestnanci));
    Label6->setText(castka(o.organizace));
    Label8->setText(castka(o.socialniCelkem));
    Label10->setText(castka(o.karantena));
    lbSlevySoc->setText(castka(o.sleva.sleva));
    lbSlevySocPocet->setText(QStringLiteral("počet %1").arg(o.sleva.pocet));
    lbSlevySocZaklad->setText(QStringLiteral("ze základu %1").arg(castka(o.sleva.zaklad)));
    Label11->setText(o.textVysledku);
    // The sign is shown by colour and not by the number: -1250 appears as 1250 in red. The limit
    // of -0.001 keeps a rounding residue such as -0.0004 in the normal colour, and the empty style
    // sheet removes an earlier red.
    Label12->setText(castka(std::abs(o.vysledek)));
    Label12->setStyleSheet(o.vysledek < -0.001 ? QStringLiteral("color: red") : QString());
    lbZakladSocZam->setText(castka(o.zakladySoc));
    lbDruhyPilirKc->setText(castka(o.druhyPilir));
    ListBox1->clear();
    ListBox1->addItems(o.pojistovny);
    Label16->setText(o.radekCelkemZdrav);
    Label20->setText(QStringLiteral("CELKOVÝ  ODVOD:   ") + castka(o.celkovyOdvod));
}

// Prints the stored result under the window's own title, which carries the month and the year. The
// report object lives only until preview() returns.
void TForm44::acNahledExecute()
{
    auto r = tisk_odvodu(m_odvody, m_stav.firma.udaje, m_stav.firma.rok, windowTitle());
    r->preview();
}

// Builds the print from the figures alone and needs no window. The content sits in the title and
// summary bands, as there are no data rows to walk through; y is the running position down the
// summary, moved on by each line.
std::unique_ptr<report::Report> tisk_odvodu(const OdvodyZMezd &o, const framework::FiremniUdaje &firma, int rok,
                                            const QString &titulek)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form72"));
    r->setTitle(QStringLiteral("odvody z mezd"));
    const double sirka = r->page().printableWidth();
    report::Band &t = r->title(36);
    t.text(0, 0, 100, 5, firma.Adr1).bold();
    t.text(0, 5, 100, 5, firma.Adr2);
    t.text(0, 10, 100, 5, firma.Adr3);
    t.text(0, 15, 100, 5, QStringLiteral("IČ: ") + firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 26, sirka, 7, titulek).center().bold().sized(12);

    report::Band &s = r->summary(0);
    double y = 0;
    // A heading takes 9 units: 2 of space above, 6 of text and 1 below.
    const auto nadpis = [&](const QString &text) {
        s.text(0, y + 2, sirka, 6, text).bold();
        y += 9;
    };
    const auto radek = [&](const QString &popis, const QString &hodnota, const QColor &barva = Qt::black) {
        s.text(10, y, 110, 5, popis);
        s.text(120, y, 50, 5, hodnota).right().colored(barva);
        y += 5;
    };
    nadpis(QStringLiteral("DAŇ  Z  PŘÍJMU"));
    radek(QStringLiteral("Daň zálohová:"), castka(o.zalohova));
    radek(QStringLiteral("Daň srážková:"), castka(o.srazkova));
    radek(QStringLiteral("Daň celkem:"), castka(o.danCelkem));
    nadpis(QStringLiteral("SOCIÁLNÍ  POJIŠTĚNÍ"));
    radek(QStringLiteral("Pracovníkům bylo sraženo:"), castka(o.zamestnanci));
    radek(QStringLiteral("Organizace platí:"), castka(o.organizace));
    radek(QStringLiteral("Odvod celkem:"), castka(o.socialniCelkem));
    radek(QStringLiteral("Karanténa příspěvek"), castka(o.karantena));
    radek(QStringLiteral("Slevy na pojistném činí"), castka(o.sleva.sleva));
    // Same limit and colour rule as for Label12, so the print marks a negative result as the
    // window does.
    radek(o.textVysledku, castka(std::abs(o.vysledek)), o.vysledek < -0.001 ? QColor(Qt::red) : QColor(Qt::black));
    radek(QStringLiteral("Úhrn základů pro sociální pojištění:"), castka(o.zakladySoc));
    radek(QStringLiteral("2. pilíř spoření do penzijního fondu"), castka(o.druhyPilir));
    nadpis(QStringLiteral("ZDRAVOTNÍ  POJIŠTĚNÍ"));
    s.text(10, y, sirka - 10, 5, QStringLiteral("číslo a jméno zdravotní pojišťovny     pracovník     podnik      celkem"))
        .family(QStringLiteral("Courier New"));
    y += 5;
    // The number of lines varies, which is why the band gets its height only at the end.
    for (const QString &l : o.pojistovny) {
        s.text(10, y, sirka - 10, 5, l).family(QStringLiteral("Courier New"));
        y += 5;
    }
    s.text(10, y, sirka - 10, 5, o.radekCelkemZdrav).family(QStringLiteral("Courier New"));
    y += 5;
    nadpis(QStringLiteral("CELKOVÝ  ODVOD"));
    // nadpis() has already moved y by 9, so taking 9 off and adding 2 puts the amount on the
    // heading's own line. With three insurer lines y is 116 here, the amount lands at 109 and the
    // band becomes 120 high.
    s.text(120, y - 9 + 2, 50, 6, castka(o.celkovyOdvod)).right().bold();
    s.setHeight(y + 4);
    return r;
}

// Looks for the payslip table before creating the window, because the constructor computes at
// once. Without the table the user gets the message and no window opens.
void otevri_odvody_z_mezd(QWidget *parent, const StavMezd &stav, int mesic)
{
    db::Database mzdy(stav.dir_mzdy());
    if (!mzdy.tableExists(listina(mesic))) {
        ui::information(zprava_chybi_listina(mesic));
        return;
    }
    TForm44 okno(stav, mesic, parent);
    ui::execDialog(okno);
}

} // namespace payroll
