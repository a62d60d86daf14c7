/*
 * The dialog collects payslip items, months and the non-zero switch, and turns them into a
 * previewed report. A change of an item or month leads to aktualizuj_tlacitka, which recounts both
 * and shows the previews that fit. A preview button passes its layout to nahled, which builds the
 * request, has it checked, reads the summed rows and hands them to tisk_vypisu for drawing.
 * Nastav_hodnoty has to run before a preview, because it stores the state through which the
 * database is opened.
 */
#include "payroll/prints/payslip_columns_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/preview/report_bands.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/prints/form_parts.h"
#include "payroll/prints/month_union.h"
#include "payroll/tables/month_tables.h"
#include "platform/report/datasource.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace tisky {

// Headings, detail fields and totals are placed by the same slot index, so entry i of v.sloty, of
// a worker's sumy and of v.celkem must mean the same column. The rows are filled with finished
// texts, not numbers, and the summed data is only read.
std::unique_ptr<report::Report> tisk_vypisu(const Vypis &v, const ZadaniVypisu &z, const HlavickaTisku &h,
                                            const std::function<QString(int)> &nazev)
{
    // In the month layout a printed column is a checked month, so the page width follows the
    // number of months. In the other two it follows the number of chosen items.
    const bool mesicni = z.rozvrh == Rozvrh::MesiceSloupec;
    const int sirka = sirka_vypisu(mesicni ? int(z.zaskrtnute().size()) : int(z.kody().size()));
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form49"));
    r->setTitle(QStringLiteral("výpis z výplatní listiny"));
    r->page().width = sirka;
    r->page().length = 297;
    r->setWidthHint(sirka);
    const double tiskova = r->page().printableWidth();
    framework::titulniPas(*r, tiskova, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(*r, tiskova, QStringLiteral("Konec stránky: "));

    int slotu = 0;
    // Used slots stand together from the left and the first SlotPrazdny ends them: {3, 5, -1, ...}
    // gives slotu 2. The bound of 13 ends the search when the array is full.
    while (slotu < 13 && v.sloty[size_t(slotu)] != SlotPrazdny)
        ++slotu;
    const double x0 = 72;
    // Number and name take the first 72 units and the slots share the rest evenly: a printable
    // width of 192 with 4 slots gives (192 - 72) / 4 = 30 each. With no slot the width stays 0
    // instead of dividing by zero.
    const double w = slotu > 0 ? (tiskova - x0) / slotu : 0;

    report::Band &z1 = r->columnHeader(12);
    z1.text(0, 0, 18, 5, QStringLiteral("číslo")).center();
    z1.text(0, 5, 18, 5, QStringLiteral("pracovníka")).center();
    z1.text(20, 5, 50, 5, QStringLiteral("příjmení - jméno"));
    for (int i = 0; i < slotu; ++i) {
        const int kod = v.sloty[size_t(i)];
        if (mesicni) {
            z1.text(x0 + i * w, 5, w, 5, nadpis_mesice(kod, h.rok)).right();
        } else {
            // The first part keeps the blank it was split at, so it is trimmed before printing;
            // otherwise the right-aligned upper line would end one blank short of the lower one.
            const auto [prvni, druhy] = dva_radky(nadpis_slotu(kod, nazev));
            if (!prvni.isEmpty())
                z1.text(x0 + i * w, 0, w, 5, prvni.trimmed()).right();
            z1.text(x0 + i * w, 5, w, 5, druhy).right();
        }
    }
    z1.line(0, 11, tiskova, 11);

    // These names tie the rows to the detail band: its fields ask for the same S1, S2 and so on,
    // and each row has to append its values in this order.
    QStringList pole{QStringLiteral("Cislo"), QStringLiteral("Jmeno")};
    for (int i = 0; i < slotu; ++i)
        pole << QStringLiteral("S%1").arg(i + 1);
    report::ListSource zdroj(pole);
    for (const RadekVypisu &p : v.pracovnici) {
        // The filter drops lines only. The totals come ready in v.celkem and are not summed from
        // the printed rows.
        if (z.jenNenulove && !p.nenulovy())
            continue;
        QVariantList radek{p.cislo, p.prijmeni + QStringLiteral("  ") + p.jmeno};
        for (int i = 0; i < slotu; ++i)
            radek << framework::desetinny_text(p.sumy[size_t(i)]);
        zdroj.add(radek);
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 15, 5, QStringLiteral("Cislo")).right();
    d.field(20, 0, 52, 5, QStringLiteral("Jmeno"));
    for (int i = 0; i < slotu; ++i)
        d.field(x0 + i * w, 0, w, 5, QStringLiteral("S%1").arg(i + 1)).right();

    report::Band &s = r->summary(16);
    s.line(0, 0.5, tiskova, 0.5);
    s.text(20, 2, 50, 5, QStringLiteral("C E L K E M :")).bold();
    // Each total uses the x and width of its column in the detail, so it stands right under the
    // values it sums.
    for (int i = 0; i < slotu; ++i)
        s.text(x0 + i * w, 2, w, 5, framework::cislo_na_text(0, 0, v.celkem[size_t(i)])).right();
    konec_tisku(s, tiskova, 9);
    r->setData(zdroj);
    return r;
}

} // namespace tisky

namespace {

// Indexed from 0, so month m stands at m - 1; the same shift holds for the check boxes and for the
// months of the request.
const char *const kMesice[12] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                 "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};

} // namespace

TForm48::TForm48(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm48"));
    setWindowTitle(QStringLiteral("Tisk výplatní listiny"));

    auto *seznamBox = new QGroupBox(QStringLiteral("Sloupec (vyberte poklepáním)"), this);
    auto *ls = new QVBoxLayout(seznamBox);
    ListBox1 = new QListWidget(seznamBox);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    ListBox1->setFont(f);
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { prepni(ListBox1->row(it)); });
    auto *nic = tlacitko(seznamBox, "btNic", QStringLiteral("Nic"));
    connect(nic, &QPushButton::clicked, this, [this] {
        // The choice is kept in the item texts themselves, so rewriting them is the whole reset.
        // No list signal is connected to the recount, which is why it is called by hand
        // afterwards.
        for (int i = 0; i < ListBox1->count(); ++i)
            ListBox1->item(i)->setText(tisky::zrus_vyber(ListBox1->item(i)->text()));
        aktualizuj_tlacitka();
    });
    ls->addWidget(ListBox1, 1);
    ls->addWidget(nic);

    auto *mesBox = new QGroupBox(QStringLiteral("Měsíce"), this);
    auto *lm = new QGridLayout(mesBox);
    for (int i = 0; i < 12; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(kMesice[i]), mesBox);
        c->setObjectName(QStringLiteral("cbMesic%1").arg(i + 1));
        // The signal comes on changes made by code too, so the two buttons below that set or clear
        // the months need no recount of their own.
        connect(c, &QCheckBox::toggled, this, [this] { aktualizuj_tlacitka(); });
        mesice[size_t(i)] = c;
        // Six rows in two columns: index 7, srpen, lands in row 1, column 1. Row 6 stays free for
        // the two buttons.
        lm->addWidget(c, i % 6, i / 6);
    }
    auto *vse = tlacitko(mesBox, "btVse", QStringLiteral("Vše"));
    auto *zadny = tlacitko(mesBox, "btNicMesice", QStringLiteral("Nic"));
    connect(vse, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : mesice)
            c->setChecked(true);
    });
    connect(zadny, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : mesice)
            c->setChecked(false);
    });
    lm->addWidget(vse, 6, 0);
    lm->addWidget(zadny, 6, 1);

    cbJenNenulove = new QCheckBox(QStringLiteral("Jen nenulové hodnoty"), this);
    cbJenNenulove->setObjectName(QStringLiteral("cbJenNenulove"));

    auto *nahledBox = new QGroupBox(QStringLiteral("Náhled"), this);
    auto *ln = new QHBoxLayout(nahledBox);
    btNahled1N = tlacitko(nahledBox, "btNahled1N", QStringLiteral("1 měsíc - N sloupců"));
    btNahledN1 = tlacitko(nahledBox, "btNahledN1", QStringLiteral("N měsíců - 1 sloupec"));
    btNahledNN = tlacitko(nahledBox, "btNahledNN", QStringLiteral("N měsíců - N sloupců"));
    for (QPushButton *b : {btNahled1N, btNahledN1, btNahledNN})
        ln->addWidget(b);
    connect(btNahled1N, &QPushButton::clicked, this, [this] { framework::guarded([this] { acNahled1NExecute(); }); });
    connect(btNahledN1, &QPushButton::clicked, this, [this] { framework::guarded([this] { acNahledN1Execute(); }); });
    connect(btNahledNN, &QPushButton::clicked, this, [this] { framework::guarded([this] { acNahledNNExecute(); }); });

    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(mesBox);
    vpravo->addWidget(cbJenNenulove);
    vpravo->addWidget(nahledBox);
    vpravo->addStretch(1);
    auto *telo = new QHBoxLayout;
    telo->addWidget(seznamBox, 1);
    telo->addLayout(vpravo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    // Runs after the whole layout is built, because findChildren returns only widgets that exist
    // by then. The list already has its filter from above.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != ListBox1)
            w->installEventFilter(this);
    // Sets the buttons for the empty starting state; the check boxes and all three buttons must
    // exist by now.
    aktualizuj_tlacitka();
    resize(800, 550);
}

bool TForm48::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter chooses an item in the list and moves on elsewhere.
            if (o == ListBox1)
                prepni(ListBox1->currentRow());
            else if (!qobject_cast<QPushButton *>(o))
                focusNextChild();
            else
                return QDialog::eventFilter(o, e);
            // The key is swallowed here, otherwise QDialog could take Enter as a press of its
            // default button. A focused push button is left to the normal handling above.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm48::Nastav_hodnoty(StavMezd &stav, const tisky::PredaniForm48 &p)
{
    // Only the address is kept, so the caller's object must live as long as previews can be
    // started.
    m_stav = &stav;
    pracod = p.pracod;
    pracdo = p.pracdo;
    volit = p.volit;
    trideni = p.trideni;
    vybrane = p.vybrane;
    ListBox1->clear();
    ListBox1->addItems(p.polozky);
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    // Recounts vybrane from the new list, replacing the number just taken from p. Checked months
    // are left as they were.
    aktualizuj_tlacitka();
}

void TForm48::prepni(int radek)
{
    // item() gives null for a row out of range, such as the -1 that currentRow() returns in an
    // empty list, and the call then changes nothing.
    QListWidgetItem *it = ListBox1->item(radek);
    if (!it)
        return;
    it->setText(tisky::prepni_polozku(it->text()));
    aktualizuj_tlacitka();
}

void TForm48::aktualizuj_tlacitka()
{
    // Counted anew from the texts and boxes each time instead of being adjusted by one, so the
    // number can't drift from what the list shows.
    vybrane = 0;
    for (int i = 0; i < ListBox1->count(); ++i)
        vybrane += tisky::je_vybrana(ListBox1->item(i)->text());
    int mesicu = 0;
    for (QCheckBox *c : mesice)
        mesicu += c->isChecked();
    const auto v = tisky::viditelna_tlacitka(mesicu, vybrane);
    btNahled1N->setVisible(v[0]);
    btNahledN1->setVisible(v[1]);
    btNahledNN->setVisible(v[2]);
}

void TForm48::acNahled1NExecute()
{
    nahled(tisky::Rozvrh::MesicSloupce);
}

void TForm48::acNahledN1Execute()
{
    nahled(tisky::Rozvrh::MesiceSloupec);
}

void TForm48::acNahledNNExecute()
{
    nahled(tisky::Rozvrh::MesiceSloupce);
}

// Each check that fails leaves before any row is read: first the worker range, then the items and
// months, then the question about absent tables. The dialog stays open with its choices, so the
// user can correct them and try again.
void TForm48::nahled(tisky::Rozvrh rozvrh)
{
    tisky::PoleVyberu pole;
    pole.od = pracod;
    pole.do_ = pracdo;
    pole.volit = volit;
    const auto meze = tisky::nastav_meze(pole);
    if (!meze) {
        ui::information(meze.error());
        return;
    }
    tisky::ZadaniVypisu z;
    z.rozvrh = rozvrh;
    for (int i = 0; i < ListBox1->count(); ++i)
        z.polozky << ListBox1->item(i)->text();
    for (int i = 0; i < 12; ++i)
        z.mesice[size_t(i)] = mesice[size_t(i)]->isChecked();
    z.meze = *meze;
    // Only the value 1 means alphabetical order; any other value sorts by number.
    z.trideni = trideni == 1 ? tisky::Trideni::Abecedne : tisky::Trideni::Cislem;
    z.jenNenulove = cbJenNenulove->isChecked();

    db::Database mzdy(m_stav->dir_mzdy());
    // The check gets a question about a month instead of the database, so its rules don't depend
    // on how tables are stored.
    const auto sloty = tisky::proved_kontrolu_zadani(z, [&mzdy](int m) { return mzdy.tableExists(listina(m)); });
    if (!sloty) {
        ui::information(sloty.error());
        if (rozvrh == tisky::Rozvrh::MesiceSloupec)
            ListBox1->setFocus();
        return;
    }
    // The layouts over several months can go on without some of them, so the absent ones are
    // gathered into a single question. After a yes, nacti_vypis skips them.
    if (rozvrh != tisky::Rozvrh::MesicSloupce) {
        tisky::SjednoceniMesicu chybi;
        for (int m : z.zaskrtnute())
            if (!mzdy.tableExists(listina(m)))
                chybi.chybi << QStringLiteral("Nebyl nalezen soubor \"LISTIN%1.DB\".").arg(tisky::dve_cislice(m));
        if (!chybi.chybi.isEmpty() && !framework::dotaz(chybi.otazka()))
            return;
    }
    const SeznamyMezd &seznamy = m_stav->seznamy;
    const auto nazev = [&seznamy](int c) { return seznamy.sloupec_slovy(c); };
    const tisky::Vypis v = tisky::nacti_vypis(mzdy, z, *sloty);
    const QList<int> zaskrtnute = z.zaskrtnute();
    tisky::HlavickaTisku h{tisky::titul_vypisu(z, m_stav->firma.rok, nazev), tisky::omezeni_s_predponou(z.meze),
                           zaskrtnute.value(0, 1), m_stav->firma.rok, m_stav->firma.udaje};
    auto r = tisky::tisk_vypisu(v, z, h, nazev);
    // The period takes the first and last entry of the list: months 3, 5 and 6 give 3 to 6, and
    // the gap doesn't show. For an empty list the index -1 is out of range, so value() returns 1
    // again.
    r->setPeriod(m_stav->firma.rok, zaskrtnute.value(0, 1), zaskrtnute.value(zaskrtnute.size() - 1, 1));
    r->preview();
}

} // namespace payroll
