/*
 * Asks for the scope of a stocktaking list, gathers the matching assets into a work table and
 * previews them as a report. TForm22 turns its fields into an inventura::Zadani,
 * inventura::hlavni_blok fills the table and reports progress, and TForm136 prints it grouped by
 * the chosen sort. The report's layout is built in its constructor, so nactiData has to supply
 * headings, room names and data before the preview. The group sums are members that detail rows
 * add to and the group footer prints and clears.
 */
#include "assets/inventura/inventory_form.h"

#include "assets/inventura/rooms_form.h"
#include "assets/search/print_parts.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace assets {

namespace {

// Amounts no further than 0.001 from zero print as three dots, so rounding remains of a
// calculation do not look like a value. Larger amounts, negative ones included, get two decimals.
QString castka(const QVariant &v)
{
    const double x = v.toDouble();
    return std::fabs(x) <= 0.001 ? QStringLiteral("...") : framework::cislo_na_text(0, 2, x).trimmed();
}

// The parent owns the field. The object name lets other code find it, as the window registration
// below does with Edit1. Fields for decimal numbers pass false and get their own filter from the
// caller.
framework::TklEdit *box(QWidget *rodic, const char *jmeno, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(delka);
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

} // namespace

// ---- TForm136

TForm136::TForm136(const framework::FiremniUdaje &firma, int rok) : m_report(std::make_unique<report::Report>())
{
    // No data is known yet. The functions given to the bands capture this and read the sort, the
    // room names and the sums only while printing, after nactiData has set them.
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form136"));
    const double sirka = r.page().printableWidth();
    // The footer clears the sums after each group, but the first group also needs zeros, even when
    // an earlier run stopped in the middle of a group.
    r.onStart([this] { m_vstupni = m_zustatkova = m_opravky = m_ddm = 0; });
    report::Band &t = r.title(34);
    hlavickaFirmy(t, sirka, firma);
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    // The title and date stay empty here; nactiData finds them by these names and fills them in,
    // so both places must use the same names.
    t.text(0, 21, sirka, 7, {}).named(QStringLiteral("Nazev")).center().bold().sized(12);
    t.text(0, 28, sirka, 5, {}).named(QStringLiteral("Datum")).center();
    report::Band &h = r.columnHeader(7);
    const std::tuple<double, double, const char *> hlavicky[] = {
        {0, 14, "místnost"}, {16, 9, "stř."}, {26, 11, "skup."}, {38, 16, "SUAU"}, {55, 30, "inv. č."},
        {86, 14, "rok zař."}, {102, 58, "hodnotové údaje"}, {162, 28, "poznámka"}};
    for (const auto &[x, w, text] : hlavicky)
        h.text(x, 1, w, 5, QString::fromUtf8(text));
    // A new group starts when the key column changes. Rows must therefore arrive sorted by that
    // column, which nactiData ensures by opening the table with the index for the same sort.
    report::Group &g = r.group([this](const report::Row &row) { return row.value(pole_skupiny(m_trideni)); }, 8, 12);
    g.header->expr(0, 1, sirka, 6, [this](const report::Context &c) {
        const QVariant klic = c.value(pole_skupiny(m_trideni));
        switch (m_trideni) {
        case inventura::Trideni::Skupina: return QStringLiteral("Účetní skupina %1").arg(klic.toLongLong());
        case inventura::Trideni::SuAu:
            return klic.toString() == QLatin1String("000000") ? QStringLiteral("SUAU=neurčeno")
                                                              : QStringLiteral("SUAU=") + klic.toString();
        // The sorts by room have no case of their own and end here. A room number that is missing
        // from the Mistnost table still gets its own heading, with a note that it is not in the
        // list.
        default: {
            const qint64 cislo = klic.toLongLong();
            return m_mistnosti.contains(cislo)
                       ? QStringLiteral("Místnost %1  -  %2").arg(cislo).arg(m_mistnosti.value(cislo))
                       : QStringLiteral("Místnost %1 není v seznamu").arg(cislo);
        }
        }
    }).bold();
    report::Band &d = r.detail(11);
    auto dm = [](const report::Context &c) { return c.value(QStringLiteral("Cojeto")).toInt() == 1; };
    d.field(0, 0, 100, 5, QStringLiteral("Nazev"));
    d.expr(102, 0, 24, 5, [dm](const report::Context &c) { return dm(c) ? QStringLiteral("vstupní") : QStringLiteral("kusy"); });
    d.expr(126, 0, 34, 5, [dm](const report::Context &c) {
        return dm(c) ? castka(c.value(QStringLiteral("Vstupni_cena"))) : c.value(QStringLiteral("Kusy")).toString();
    }).right();
    d.expr(0, 5, 14, 5, [](const report::Context &c) {
        const int k = c.value(QStringLiteral("Cojeto")).toInt();
        return k == 1 ? QStringLiteral("DM") : k == 2 ? QStringLiteral("DDM") : QStringLiteral("???");
    });
    d.field(14, 5, 12, 5, QStringLiteral("Mistnost"));
    d.field(26, 5, 10, 5, QStringLiteral("Stredisko"));
    d.field(36, 5, 10, 5, QStringLiteral("Skupina"));
    d.expr(46, 5, 16, 5, [](const report::Context &c) {
        const QString s = c.value(QStringLiteral("SUAU")).toString();
        return s == QLatin1String("000000") ? QStringLiteral("...") : s;
    });
    d.field(62, 5, 26, 5, QStringLiteral("Inv_cislo"));
    d.field(88, 5, 12, 5, QStringLiteral("Rok_zarazeni"));
    d.expr(102, 5, 24, 5, [dm](const report::Context &c) { return dm(c) ? QStringLiteral("zůstatková") : QStringLiteral("cena"); });
    d.expr(126, 5, 34, 5, [dm](const report::Context &c) {
        return dm(c) ? castka(c.value(QStringLiteral("Zustatkova_hodnota")))
                     : framework::cislo_na_text(0, 2, c.value(QStringLiteral("Cena")).toDouble()).trimmed();
    }).right();
    d.line(0, 10.5, sirka, 10.5);
    // Adds each row to the sums of its group before the row prints. For DDM the sum takes Celkem,
    // not the printed Cena: a row of 4 pieces at 250 with Celkem 1000 shows 250 and adds 1000.
    d.beforePrint([this](report::Context &c) {
        if (c.value(QStringLiteral("Cojeto")).toInt() == 1) {
            m_vstupni += c.value(QStringLiteral("Vstupni_cena")).toDouble();
            m_zustatkova += c.value(QStringLiteral("Zustatkova_hodnota")).toDouble();
            m_opravky += c.value(QStringLiteral("Opravky")).toDouble();
        } else {
            m_ddm += c.value(QStringLiteral("Celkem")).toDouble();
        }
    });
    // Keeps a reference, so the footer prints the sum as it stands at that moment; a copy would
    // stay at the value from the constructor. Pass only members, since a local variable would be
    // gone by the time of printing.
    auto suma = [](const double &x) {
        return [&x](const report::Context &) { return framework::cislo_na_text(0, 2, x).trimmed(); };
    };
    g.footer->text(0, 1, 14, 5, QStringLiteral("DM :")).bold();
    g.footer->text(16, 1, 20, 5, QStringLiteral("vstupní:"));
    g.footer->expr(36, 1, 30, 5, suma(m_vstupni)).right();
    g.footer->text(70, 1, 24, 5, QStringLiteral("zůstatková:"));
    g.footer->expr(94, 1, 30, 5, suma(m_zustatkova)).right();
    g.footer->text(128, 1, 20, 5, QStringLiteral("oprávky:"));
    g.footer->expr(148, 1, 30, 5, suma(m_opravky)).right();
    g.footer->text(0, 6, 14, 5, QStringLiteral("DDM :")).bold();
    g.footer->expr(36, 6, 30, 5, suma(m_ddm)).right();
    // Clearing has to wait until the footer is printed. Done earlier, it would print zeros; left
    // out, the second group would also include the first one's amounts.
    g.footer->afterPrint([this](report::Context &) { m_vstupni = m_zustatkova = m_opravky = m_ddm = 0; });
    report::Band &s = r.summary(70);
    // Leaves a dotted line to be filled in by hand.
    const QString tecky(50, QLatin1Char('.'));
    s.text(0, 3, sirka, 5, QStringLiteral("Zjištěný stav odpovídá účetnímu stavu ano / ne")).bold();
    s.text(0, 11, 60, 5, QStringLiteral("Okamžik zahájení inventury: "));
    s.text(60, 11, 90, 5, tecky);
    s.text(0, 18, 60, 5, QStringLiteral("Okamžik ukončení inventury: "));
    s.text(60, 18, 90, 5, tecky);
    podpisy(s, 28);
    // This footer is for the stocktaking list; nactiData switches it off for the plain room list.
    report::Band &f = r.pageFooter(22);
    f.text(0, 1, 90, 5, {}).named(QStringLiteral("KdeKdy"));
    f.text(0, 7, 45, 5, QStringLiteral("Vyhotovil:"));
    f.text(0, 13, 45, 5, QStringLiteral("Datum, podpis:"));
    f.line(95, 0, 95, 18);
    f.text(98, 7, 90, 5, QStringLiteral("Členové inventarizační komise:"));
    f.text(98, 13, 90, 5, QStringLiteral("Datum, podpis:"));
    f.line(0, 18.5, sirka, 18.5);
    f.system(sirka - 60, 17, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
}

TForm136::~TForm136() = default;

// Prepares the report for one run; call it before the layout or preview. The sort is stored first
// because the grouping and the group headings depend on it.
void TForm136::nactiData(db::Database &invMaj, const QString &tabulka, const inventura::Zadani &z)
{
    m_trideni = z.trideni;
    m_mistnosti.clear();
    // When a room number occurs more than once, the name with the lowest Pocitadlo is kept,
    // because the rows come in that order and later ones are skipped.
    for (const db::Record &r : invMaj.select(QStringLiteral("SELECT Cislo, Nazev FROM Mistnost ORDER BY Pocitadlo")))
        if (!m_mistnosti.contains(r.value(0).toLongLong()))
            m_mistnosti.insert(r.value(0).toLongLong(), r.value(1).toString());
    report::Band &t = *m_report->band(report::BandType::Title);
    t.item(QStringLiteral("Nazev"))->text = inventura::nazev_sestavy(z);
    t.item(QStringLiteral("Datum"))->text = inventura::datovy_radek(z);
    m_report->setTitle(inventura::nazev_sestavy(z));
    report::Band &f = *m_report->band(report::BandType::PageFooter);
    f.enabled(z.inventurniSoupis);
    f.item(QStringLiteral("KdeKdy"))->text = z.kdeKdy;
    // The report has a single group, so this puts each room, account group or account on a new
    // page when asked.
    m_report->groups().front().header->newPage(z.novyList);
    // The index must belong to the same sort as pole_skupiny uses. With another order the same
    // room could come up in several separate groups, each with partial sums.
    db::Cursor kurzor(invMaj, tabulka, inventura::index_trideni(z.trideni));
    report::CursorSource zdroj(kurzor);
    m_report->setData(zdroj);
}

// ---- TForm22

TForm22::TForm22(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm22"));
    setWindowTitle(QStringLiteral("Inventurní soupis a místní seznam"));
    framework::setHelpFile(this, QStringLiteral("ma\\inventurni_soupis"));
    auto *f = new QFormLayout;
    Edit1 = box(this, "Edit1", 2, true);
    // The month check is connected further down and does not see this first text, which is
    // harmless as the current month is always within 1 to 12.
    Edit1->setText(QString::number(io::Clock::today().month()));
    f->addRow(QStringLiteral("Podle stavu ke konci účetního období"), Edit1);
    // Puts two widgets side by side in one form row. The returned container can also be hidden as
    // a whole, as is done with the price range.
    auto radek = [this](QWidget *a, QWidget *b) {
        auto *w = new QWidget(this);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(b);
        return w;
    };
    Edit2 = box(this, "Edit2", 6, true);
    Edit3 = box(this, "Edit3", 6, true);
    f->addRow(QStringLiteral("Místnost číslo od-do"), radek(Edit2, Edit3));
    Edit4 = box(this, "Edit4", 2, true);
    f->addRow(QStringLiteral("Středisko"), Edit4);
    scMajUcetSUOd = box(this, "scMajUcetSUOd", 3, true);
    scMajUcetSUDo = box(this, "scMajUcetSUDo", 3, true);
    scMajUcetAUOd = box(this, "scMajUcetAUOd", 3, true);
    scMajUcetAUDo = box(this, "scMajUcetAUDo", 3, true);
    f->addRow(QStringLiteral("Majetkový účet SU od-do"), radek(scMajUcetSUOd, scMajUcetSUDo));
    f->addRow(QStringLiteral("Majetkový účet AU od do"), radek(scMajUcetAUOd, scMajUcetAUDo));
    Edit5 = box(this, "Edit5", 60, false);
    Edit5->setText(QStringLiteral("dne ") + io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
    f->addRow(QStringLiteral("Kde a kdy (V Praze dne 31.12.2024)"), Edit5);
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    // zadani() converts the index of the chosen item straight to inventura::Trideni, so the order
    // of these texts must follow the values of that type.
    scTridit->addItems({QStringLiteral("místnost, DM/DDM, inventární číslo"), QStringLiteral("místnost, DM/DDM, účetní skupina"),
                        QStringLiteral("účetní skupina, inventární číslo"), QStringLiteral("SU a AU, inventární číslo")});
    f->addRow(QStringLiteral("Seskupit a třídit podle"), scTridit);
    auto *zahrnout = new QGroupBox(QStringLiteral("Zahrnout majetek"), this);
    auto *zl = new QHBoxLayout(zahrnout);
    cbDm = new QCheckBox(QStringLiteral("dlouhodobý"), zahrnout);
    cbDm->setObjectName(QStringLiteral("CheckBox1"));
    cbDdm = new QCheckBox(QStringLiteral("drobný dlouhodobý"), zahrnout);
    cbDdm->setObjectName(QStringLiteral("CheckBox2"));
    cbDm->setChecked(true);
    cbDdm->setChecked(true);
    zl->addWidget(cbDm);
    zl->addWidget(cbDdm);
    f->addRow(zahrnout);
    scCenaOd = box(this, "scCenaOd", 12, false);
    scCenaDo = box(this, "scCenaDo", 12, false);
    for (framework::TklEdit *e : {scCenaOd, scCenaDo})
        framework::filtrujDesetinna(e, 2, 12);
    // The price fields start with the full range because zadani() has no substitute for an empty
    // price, unlike for rooms and accounts.
    scCenaOd->setText(QStringLiteral("0,00"));
    scCenaDo->setText(QStringLiteral("99999999,99"));
    m_cena = radek(scCenaOd, scCenaDo);
    f->addRow(QStringLiteral("Cena od-do"), m_cena);
    rbSoupis = new QRadioButton(QStringLiteral("inventurní soupis"), this);
    rbSoupis->setObjectName(QStringLiteral("RadioButton1"));
    rbSeznam = new QRadioButton(QStringLiteral("místní seznam"), this);
    rbSeznam->setObjectName(QStringLiteral("RadioButton2"));
    rbSoupis->setChecked(true);
    f->addRow(radek(rbSoupis, rbSeznam));
    cbNovyList = new QCheckBox(QStringLiteral("Každou místnost nebo skupinu na nový list"), this);
    cbNovyList->setObjectName(QStringLiteral("CheckBox3"));
    f->addRow(cbNovyList);
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acPrerusit = framework::pridejAkci(this, QStringLiteral("acPrerusit"), QStringLiteral("Přerušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acPrerusit->setVisible(false);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QAction *a : {acTisk, acPrerusit, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));
    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(f);
    layout->addLayout(tlacitka);
    layout->addWidget(m_prubeh);
    connect(cbDm, &QCheckBox::toggled, this, &TForm22::CheckBox2Click);
    connect(cbDdm, &QCheckBox::toggled, this, &TForm22::CheckBox2Click);
    // Printing is possible only for months 1 to 12. An empty field converts to 0 and so disables
    // it too.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int m = t.toInt();
        acTisk->setEnabled(m >= 1 && m <= 12);
    });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { hlavni_blok(); }); });
    // Only sets a flag. The running hlavni_blok reads it in its progress callback and stops there.
    connect(acPrerusit, &QAction::triggered, this, [this] { m_preruseno = true; });
    connect(acZpet, &QAction::triggered, this, [this] {
        // Zpět is hidden while a list is being prepared, so this action cannot close the dialog in
        // the middle of the run.
        if (acZpet->isVisible())
            reject();
    });
    // The boxes were ticked before their signals were connected, so the first visibility of the
    // price range has to be set here.
    CheckBox2Click();
}

// Keeps only a pointer, so the state must outlive its use by the window. Without it hlavni_blok
// returns at once.
void TForm22::nastavStav(StavMajetku &stav)
{
    m_stav = &stav;
}

void TForm22::CheckBox2Click()
{
    // The price range is offered only when DDM is ticked alone. Hiding it does not clear the
    // fields, and zadani() passes their values on in either case.
    m_cena->setVisible(cbDdm->isChecked() && !cbDm->isChecked());
}

// Turns the fields into the input of the run. Empty bounds become the widest range: rooms 0 to
// 999999 and accounts -1 to 999, where -1 lies below even an account 0.
inventura::Zadani TForm22::zadani() const
{
    inventura::Zadani z;
    z.rok = m_stav ? m_stav->firma.rok : 0;
    z.mesic = Edit1->text().toInt();
    auto cislo = [](const framework::TklEdit *e, int prazdne) {
        return e->text().trimmed().isEmpty() ? prazdne : e->text().trimmed().toInt();
    };
    z.mistnostOd = cislo(Edit2, 0);
    z.mistnostDo = cislo(Edit3, 999999);
    // An empty field leaves stredisko at its default instead of storing 0, which the conversion of
    // an empty text would give.
    if (!Edit4->text().trimmed().isEmpty())
        z.stredisko = Edit4->text().trimmed().toInt();
    z.suOd = cislo(scMajUcetSUOd, -1);
    z.suDo = cislo(scMajUcetSUDo, 999);
    z.auOd = cislo(scMajUcetAUOd, -1);
    z.auDo = cislo(scMajUcetAUDo, 999);
    z.dm = cbDm->isChecked();
    z.ddm = cbDdm->isChecked();
    z.cenaOd = framework::na_realne_cislo(scCenaOd->text());
    z.cenaDo = framework::na_realne_cislo(scCenaDo->text());
    z.kdeKdy = Edit5->text();
    // A combo box without a selection has index -1, which is raised to 0, the first sort.
    z.trideni = inventura::Trideni(std::max(0, scTridit->currentIndex()));
    z.inventurniSoupis = rbSoupis->isChecked();
    z.novyList = cbNovyList->isChecked();
    return z;
}

// Runs the whole print: reads the fields once, fills the work table with progress shown, and
// previews the result. Events are processed during the run, so the actions are switched beforehand
// to leave only Přerušit available.
void TForm22::hlavni_blok()
{
    // The disabled action stands both for an invalid month and for a run in progress, so this also
    // prevents a second run inside the first.
    if (!m_stav || !acTisk->isEnabled())
        return;
    const inventura::Zadani z = zadani();
    db::Database invMaj(m_stav->dir_inv_maj);
    m_preruseno = false;
    acPrerusit->setVisible(true);
    acZpet->setVisible(false);
    acTisk->setEnabled(false);
    m_prubeh->show();
    QElapsedTimer obnova;
    obnova.start();
    // The result has to exist outside the try block, so it starts as an empty failure and is
    // replaced by the call.
    io::Result<inventura::Vysledek> v = io::Result<inventura::Vysledek>::failure({});
    try {
        v = inventura::hlavni_blok(invMaj, z, [&](int hotovo, int celkem) {
            // Refreshes the bar at most about every 100 ms, as doing it for every record would
            // slow the run. processEvents also delivers the click on Přerušit, so the flag
            // returned below can already be set by this very call.
            if (obnova.elapsed() > 100) {
                m_prubeh->setMaximum(std::max(celkem, 1));
                m_prubeh->setValue(hotovo);
                QApplication::processEvents();
                obnova.restart();
            }
            return !m_preruseno;
        });
    } catch (...) {
        // Puts the window back before passing the error on; otherwise it would stay without Zpět
        // and with Tisk disabled. Keep this in step with the same lines after the block.
        acPrerusit->setVisible(false);
        acZpet->setVisible(true);
        acTisk->setEnabled(true);
        m_prubeh->hide();
        throw;
    }
    acPrerusit->setVisible(false);
    acZpet->setVisible(true);
    acTisk->setEnabled(true);
    m_prubeh->hide();
    if (!v) {
        ui::information(v.error());
        // Messages beginning with Zadejte lead the user to the place and date field. Rewording
        // such a message in inventura::hlavni_blok would lose this jump.
        if (v.error().startsWith(QLatin1String("Zadejte")))
            Edit5->setFocus();
        return;
    }
    // A run can succeed without a table; there is then nothing to preview, and it ends with no
    // message.
    if (!v->tabulka)
        return;
    TForm136 tisk(m_stav->firma.udaje, z.rok);
    tisk.nactiData(invMaj, v->tabulka->name(), z);
    tisk.QuickRep1().preview();
}

void registerStocktakingWindows()
{
    registrujOknoMajetku(QStringLiteral("acInventurniSoupis"), [](QWidget *parent, StavMajetku &stav) {
        // The window is created on first use and then reused, so the entered values remain between
        // openings. QPointer turns null when the parent deletes the window, and the next opening
        // makes a new one.
        static QPointer<TForm22> okno;
        if (!okno)
            okno = new TForm22(parent);
        // The state is passed on at every opening, since the reused window would otherwise keep
        // the one from last time.
        okno->nastavStav(stav);
        framework::vzhled(okno);
        // Finds the month field by its object name; the name given in the constructor must stay
        // the same, because the result is used without a null check.
        okno->findChild<QWidget *>(QStringLiteral("Edit1"))->setFocus();
        ui::execDialog(*okno);
    });
    // This window is registered directly with the framework and receives the company instead of
    // StavMajetku. It too is reused, so otevri gets the current company each time.
    framework::registerWindow(QStringLiteral("acDdmMistnosti"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm37> okno;
        if (!okno)
            okno = new TForm37(parent);
        okno->otevri(firma);
        ui::execDialog(*okno);
    });
}

} // namespace assets
