/*
 * Runs the employee list window: it opens over a payroll state, builds a filter from the controls,
 * turns that into one statement and shows the rows. otevri has to come first, because it sets the
 * database and the payroll state that the other methods use. From then on obnov is the common
 * path: it rebuilds the statement, places the cursor and calls radekZmenen, which refreshes the
 * panels of the current employee. The marked numbers live in the window itself and outlast a
 * filter reset as well as closing, since the window is reused.
 */
#include "payroll/employees/list_form.h"
#include "payroll/employees/employee_outputs.h"

#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/report_groups_window.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/employees/card_form.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace payroll {

namespace {

QString ispvIni(const QString &mzdy)
{
    return QDir(mzdy).filePath(QStringLiteral("Ispv_sum.ini"));
}

} // namespace

QString TForm6::nedostupne()
{
    return QStringLiteral("Tato funkce zatím není k dispozici.");
}

// The outputs and e-submission windows of later work: each entry says so until it lands.
void TForm6::zastupceTisku(const QString &skupina)
{
    const QString ini = QDir(framework::globals().DirSablony).filePath(QStringLiteral("Skupiny.ini"));
    QStringList jmena;
    if (skupina == QStringLiteral("pracovnici_tisky"))
        jmena = {QStringLiteral("Form183"), QStringLiteral("Form184"), QStringLiteral("Form179"), QStringLiteral("Form123"),
                 QStringLiteral("FMZ_117"), QStringLiteral("Form146"), QStringLiteral("Form147"), QStringLiteral("Form198"),
                 QStringLiteral("Form200"), QStringLiteral("Form135"),
                 QStringLiteral("Form180"), QStringLiteral("fmz001"),  QStringLiteral("Form181"), QStringLiteral("Form192")};
    else
        jmena = {QStringLiteral("Form171"), QStringLiteral("Form139"), QStringLiteral("Form185"), QStringLiteral("Form186"),
                 QStringLiteral("Form182"), QStringLiteral("Form178"), QStringLiteral("Form175")};
    for (const QString &j : jmena) {
        // Names that already have a form are skipped, so a placeholder does not displace a real
        // output; the real ones must therefore be registered before this runs.
        if (framework::printForm(j))
            continue;
        auto *w = new QLabel(nedostupne());
        w->setObjectName(j);
        w->setAlignment(Qt::AlignCenter);
        framework::registerPrintForm(w);
    }
}

TForm6::~TForm6() = default;

db::Database &TForm6::db()
{
    return *m_db;
}

TForm7 *TForm6::karta()
{
    if (!m_karta)
        m_karta = new TForm7(this);
    return m_karta;
}

ModulyFixnich TForm6::moduly() const
{
    return ModulyFixnich::z(m_stav->rid_mzdy);
}

// Prepares a showing before the dialog runs. The order matters: state and database come first,
// seznamyVolitelnych fills the combos before resetFiltru selects their first entry, and obnov
// reads the filter once both are done.
void TForm6::otevri(StavMezd &stav)
{
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_mzdy());
    framework::vzhled1(this);
    seznamyVolitelnych();
    ComboBox1->setCurrentIndex(0);
    resetFiltru();
    framework::skupiny_index = 0;
    const QString ini = ispvIni(stav.dir_mzdy());
    const int pololeti = framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"), 1);
    cbUzavrenePololeti->setCurrentIndex(pololeti == 2 ? 1 : 0);
    const int typ = framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"), 0);
    rgJsem->button(typ == 1 ? 1 : 0)->setChecked(true);
    pnIspvHlavni->setVisible(typ == 1);
    obnov();
    viditelnostPrepoctu();
    DBGrid1->setFocus();
}

// Accepting and rejecting both pass through here, so the two survey settings are saved either way.
// The combo index is stored plus one: index 1 is written as 2, which otevri maps back to index 1.
void TForm6::done(int r)
{
    if (m_stav) {
        const QString ini = ispvIni(m_stav->dir_mzdy());
        framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"),
                                   cbUzavrenePololeti->currentIndex() + 1);
        // checkedId gives -1 when no button is checked, which is stored as 0.
        framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"),
                                   std::max(0, rgJsem->checkedId()));
    }
    QDialog::done(r);
}

void TForm6::seznamyVolitelnych()
{
    QStringList polozky{QStringLiteral("vyber volitelné")};
    for (int n = 1; n <= 10; ++n) {
        const QString t = m_stav->rid_mzdy.volitText(n).trimmed();
        // Unused texts are left out, so an entry's position does not tell its number. The
        // two-digit prefix does: with texts 1 and 4 filled, the last entry starts with "04" and
        // filtr reads 4 from it.
        if (!t.isEmpty() && t != QStringLiteral("nezadáno"))
            polozky << QStringLiteral("%1 %2").arg(n, 2, 10, QLatin1Char('0')).arg(t);
    }
    for (auto [c, e] : {std::pair{scVolitText1, scVolit1}, std::pair{scVolitText2, scVolit2}}) {
        // Signals are blocked so that refilling the combo does not look like a choice by the user.
        c->blockSignals(true);
        c->clear();
        c->addItems(polozky);
        c->setCurrentIndex(0);
        c->blockSignals(false);
        c->setVisible(polozky.size() > 1);
        e->clear();
        e->setVisible(false);
    }
}

// Leaves the sort order in ComboBox1 and the marked numbers alone, so showing everybody keeps
// both; clearing scfZnacka merely stops filtering by the marks.
void TForm6::resetFiltru()
{
    for (framework::TklEdit *e : {scCislo, scJmeno, scfKlice, scVolit1, scVolit2})
        e->clear();
    for (QComboBox *c : {scVolitText1, scVolitText2})
        c->setCurrentIndex(0);
    for (QCheckBox *c : {scMajiDeti, scMajiEPodani, scRocniZuctovani, scAktivni, scNemaKalendar, cbTypSlevySoc, scfDpp,
                         scfDpc, scfZnacka, scfNarokNaSlevu})
        c->setChecked(false);
    scfNarokNaSlevuMesic->setValue(m_stav ? std::clamp(m_stav->mesic_mezd, 1, 12) : 1);
}

FiltrPracovniku TForm6::filtr() const
{
    FiltrPracovniku f;
    f.oznacene = scfZnacka->isChecked();
    f.oznaceno = m_oznaceno;
    f.klice = scfKlice->text();
    f.narokNaSlevu = scfNarokNaSlevu->isChecked();
    f.narokMesic = scfNarokNaSlevuMesic->value();
    f.majiDeti = scMajiDeti->isChecked();
    f.majiEPodani = scMajiEPodani->isChecked();
    f.rocniZuctovani = scRocniZuctovani->isChecked();
    f.aktivni = scAktivni->isChecked();
    f.slevaSoc = cbTypSlevySoc->isChecked();
    f.nemaKalendar = scNemaKalendar->isChecked();
    f.cislo = scCislo->text();
    auto dimenze = [](const QComboBox *c, const framework::TklEdit *e, int &n, QString &hodnota) {
        // isHidden tests the edit's own flag; isVisible would also be false while the dialog
        // itself is not shown.
        if (c->currentIndex() > 0 && !e->isHidden()) {
            n = framework::na_cele_cislo(c->currentText().left(2));
            hodnota = e->text();
        }
    };
    dimenze(scVolitText1, scVolit1, f.volit1, f.hodnota1);
    dimenze(scVolitText2, scVolit2, f.volit2, f.hodnota2);
    f.jmeno = scJmeno->text();
    f.dpp = scfDpp->isChecked();
    f.dpc = scfDpc->isChecked();
    f.poradi = ComboBox1->currentIndex();
    return f;
}

void TForm6::obnov(qint64 naPocitadlo)
{
    m_dotaz = dotaz_pracovniku(db(), filtr());
    m_model->setQuery(db(), m_dotaz.sql, m_dotaz.params);
    const int r = naPocitadlo != 0 ? m_model->rowOf(QStringLiteral("Pocitadlo"), naPocitadlo) : -1;
    // An empty result gives row -1. Otherwise a zero or unknown naPocitadlo falls to row 0, for
    // instance when the filter hides the record just saved.
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    radekZmenen();
}

db::Record TForm6::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? db::Record() : m_model->recordAt(r);
}

int TForm6::cislo() const
{
    const db::Record r = aktualni();
    return r.count() ? r.value(QStringLiteral("Cislo")).toInt() : 0;
}

// Brings what depends on the current row in line with it. With an empty list, editing and deleting
// are disabled, cislo is 0 and the e-submissions are cleared instead of queried.
void TForm6::radekZmenen()
{
    const bool ma = m_model->rowCount() > 0;
    acUpravit->setEnabled(ma);
    acSmazat->setEnabled(ma);
    const db::Record r = aktualni();
    info(r);
    detaily();
    const int c = cislo();
    Zobraz_ispv_individualni(m_stav->dir_mzdy(), c);
    if (c > 0) {
        acIspvPracovnik->setText(QStringLiteral("Předpis pro pracovníka číslo %1").arg(c));
        m_epodani->setQuery(db(), QStringLiteral("SELECT * FROM epodani WHERE Cislo_pracovnika = :c ORDER BY Odeslano DESC"),
                            {{QStringLiteral("c"), c}});
    } else {
        m_epodani->clear();
    }
    acEPodaniSmazat->setEnabled(m_epodani->rowCount() > 0);
    m_casovac->start();
}

// The button is offered when the payroll year is the current calendar year and that year's section
// of Nastaveni.ini does not mark the recalculation as done.
void TForm6::viditelnostPrepoctu()
{
    const int rok = m_stav->firma.rok;
    const QString nastaveni = QDir(m_stav->dir_mzdy()).filePath(QStringLiteral("Nastaveni.ini"));
    const bool proveden = framework::cti_ini_bool(nastaveni, QStringLiteral("dovolena%1").arg(rok),
                                                  QStringLiteral("proveden_prepocet"), false);
    btPrepocetDovolene->setVisible(rok == io::Clock::today().year() && !proveden);
}

// Maps keys pressed in three grids to their actions. On the survey page, tab index 4, Return in
// the main list opens the employee's own prescription instead of the card, and Insert and Delete
// are not mapped.
bool TForm6::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        const bool ispv = PageControl1->currentIndex() == 4;
        QAction *a = nullptr;
        if (watched == DBGrid1) {
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                a = ispv ? acIspvPracovnik : acUpravit;
            else if (!ispv)
                a = k == Qt::Key_Insert ? acPridat : k == Qt::Key_Delete ? acSmazat : nullptr;
        } else if (watched == gridFixni || watched == gridDeti) {
            const bool f = watched == gridFixni;
            if (k == Qt::Key_Insert)
                a = f ? acFixniPridat : acDetiPridat;
            else if (k == Qt::Key_Return || k == Qt::Key_Enter)
                a = f ? acFixniUpravit : acDetiUpravit;
            else if (k == Qt::Key_Delete)
                a = f ? acFixniSmazat : acDetiSmazat;
        }
        // A mapped key is consumed even when its action is disabled, so the grid does not handle
        // it itself.
        if (a) {
            if (a->isEnabled())
                a->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The statement from the last obnov is reloaded, not rebuilt, so the mark filter is not applied
// anew here. Setting the row again keeps the cursor on the toggled employee.
void TForm6::prepniZnacku(int radek)
{
    const int c = m_model->value(radek, QStringLiteral("Cislo")).toInt();
    prepni_oznaceni(m_oznaceno, c);
    m_model->reload();
    DBGrid1->setCurrentRow(radek);
}

// Opens the card with pocitadlo 0 for a new employee, or with the current record's value.
// Afterwards the cursor goes to the saved record; when nothing was saved, ulozeno is 0 and the
// cursor returns to the row that was current before, also after a cancelled addition.
void TForm6::otevriKartu(bool nova)
{
    const db::Record r = aktualni();
    const qint64 pocitadlo = nova || r.count() == 0 ? 0 : r.value(QStringLiteral("Pocitadlo")).toLongLong();
    const qint64 bylo = r.count() ? r.value(QStringLiteral("Pocitadlo")).toLongLong() : 0;
    TForm7 *k = karta();
    k->otevri(*m_stav, pocitadlo);
    ui::execDialog(*k);
    DBGrid1->setFocus();
    obnov(k->ulozeno() != 0 ? k->ulozeno() : bylo);
}

void TForm6::acPridatExecute()
{
    otevriKartu(true);
}

void TForm6::acUpravitExecute()
{
    if (m_model->rowCount() > 0)
        otevriKartu(false);
}

// The record is read once before the first message, so the one deleted is the one asked about.
// Reasons against deletion end the process; the data that goes with the employee is just
// announced, with no second chance to cancel. The list is reloaded even when the deletion failed.
void TForm6::acSmazatExecute()
{
    const db::Record r = aktualni();
    if (r.count() == 0)
        return;
    const qint64 pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    const int c = r.value(QStringLiteral("Cislo")).toInt();
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Smazání záznamu"),
                     QStringLiteral("Opravdu chcete vypustit označeného pracovníka?"), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No})
        != QMessageBox::Yes)
        return;
    acSmazat->setEnabled(false);
    const QStringList duvody = duvody_nesmazani(db(), c);
    acSmazat->setEnabled(true);
    if (!duvody.isEmpty()) {
        ui::information(zprava_nesmazani(c, duvody));
        DBGrid1->setFocus();
        return;
    }
    const QStringList s = smazane_s_pracovnikem(db(), c);
    if (!s.isEmpty())
        ui::information(zprava_pozor(s));
    const io::Status st = smaz_pracovnika(db(), pocitadlo, c);
    if (!st)
        ui::error(st.error());
    obnov();
}

void TForm6::acFiltrExecute()
{
    obnov();
    DBGrid1->setFocus();
}

void TForm6::acVseExecute()
{
    resetFiltru();
    obnov();
    DBGrid1->setFocus();
}

void TForm6::acTiskniExecute()
{
    // Real outputs go first, because zastupceTisku fills just the names that are still free.
    pripravVystupyPracovniku(this, *m_stav);
    zastupceTisku(QStringLiteral("pracovnici_tisky"));
    framework::TFSkupiny okno(this);
    okno.skupiny(QStringLiteral("pracovnici_tisky"), QStringLiteral("Pracovníci - Výstupy"));
}

void TForm6::acPrepocetDovoleneExecute()
{
    // The one-off recomputation window of later work opens through the main window's registry.
    if (const OtevriOknoMezd okno = oknoMezd(QStringLiteral("acJednorazovyPrepocetDovolene"))) {
        okno(this, *m_stav);
        // The flag may have changed in that window, so the button's visibility is worked out
        // again.
        viditelnostPrepoctu();
        obnov();
    } else {
        ui::information(nedostupne());
    }
}

void registrujPracovniky()
{
    registrujOknoMezd(QStringLiteral("acPracovnici"), [](QWidget *parent, StavMezd &stav) {
        {
            // The inner block closes both databases before the form opens its own.
            db::Database ucet(stav.dir_ucet());
            db::Database mzdy(stav.dir_mzdy());
            stav.seznamy.Nacti_vykony(ucet);
            stav.seznamy.Nacti_pojistovny(mzdy);
        }
        // Kept for the run: other windows read the current employee from it.
        TForm6 *okno = parent ? parent->findChild<TForm6 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        // With a parent, a later opening finds the same form again, including its marked numbers.
        if (!okno)
            okno = new TForm6(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
