/*
 * Runs the dialog that loads three raw month tables into grids and prints the payslip items. The
 * spin boxes are the only store of the filter: loading and printing both read them afresh and turn
 * them into a statement through dotaz_prohlizeni. Tabs, grids, models, column lists and kTabulky
 * share one index, 0 to 2, where 1 is the payslip items. otevri has to come before a load or a
 * print, because these reach the month, the database folder and the company through the pointer it
 * stores.
 */
#include "payroll/prints/pay_browse_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "platform/db/db.h"
#include "platform/db/shared_lock.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

using ui::TableColumn;

std::vector<TableColumn> sloupceHrubych()
{
    std::vector<TableColumn> s{{QStringLiteral("MESIC"), QStringLiteral("Měsíc")},
                               {QStringLiteral("CISLO_PRACOVNIKA"), QStringLiteral("Pracovník")},
                               {QStringLiteral("PRIJMENI"), QStringLiteral("Příjmení")},
                               {QStringLiteral("JMENO"), QStringLiteral("Jméno")},
                               {QStringLiteral("MODUL"), QStringLiteral("Modul")},
                               {QStringLiteral("SLOUPEC"), QStringLiteral("Sloupec")},
                               {QStringLiteral("SLOUPEC_SLOVY"), QStringLiteral("Sloupec slovy")},
                               {QStringLiteral("DNY_OD"), QStringLiteral("Dny odpr.")},
                               {QStringLiteral("DNY_NEOD"), QStringLiteral("Dny neodpr.")},
                               {QStringLiteral("HOD_OD"), QStringLiteral("Hod. odpr.")},
                               {QStringLiteral("HOD_NEOD"), QStringLiteral("Hod. neodpr.")},
                               {QStringLiteral("HOD_VEDL"), QStringLiteral("Hod. vedl.")},
                               {QStringLiteral("DATUM"), QStringLiteral("Datum")},
                               {QStringLiteral("STREDISKO"), QStringLiteral("Stř.")},
                               {QStringLiteral("VYKON"), QStringLiteral("Výkon")},
                               {QStringLiteral("STROJ"), QStringLiteral("Stroj")}};
    // The numbered fields follow from the counter: KC1 to KC4 here, VOLIT_1 to VOLIT_10 below.
    for (int i = 1; i <= 4; ++i)
        s.push_back({QStringLiteral("KC%1").arg(i), QStringLiteral("Kč %1").arg(i)});
    s.push_back({QStringLiteral("KC_CEL"), QStringLiteral("Kč celkem")});
    s.push_back({QStringLiteral("TEXT"), QStringLiteral("Text")});
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("VOLIT_%1").arg(i), QStringLiteral("Volitené %1").arg(i)});
    return s;
}

std::vector<TableColumn> sloupceListin()
{
    std::vector<TableColumn> s{{QStringLiteral("Mesic"), QStringLiteral("Měsíc")},
                               {QStringLiteral("Cislo_pracovnika"), QStringLiteral("Pracovník")},
                               {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení")},
                               {QStringLiteral("Jmeno"), QStringLiteral("Jméno")},
                               {QStringLiteral("Modul"), QStringLiteral("Modul")},
                               {QStringLiteral("Sloupec"), QStringLiteral("Sloupec")},
                               {QStringLiteral("Co_je_to"), QStringLiteral("Sloupec slovy")},
                               {QStringLiteral("Hodnota"), QStringLiteral("Hodnota")},
                               {QStringLiteral("Poznamka"), QStringLiteral("Poznámka")}};
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("Volit_%1").arg(i), QStringLiteral("Volit_%1").arg(i)});
    return s;
}

// MESIC is no field of the block table: dotaz_prohlizeni adds it to that statement as an alias, so
// the two names must agree.
std::vector<TableColumn> sloupceBloku()
{
    std::vector<TableColumn> s{{QStringLiteral("MESIC"), QStringLiteral("měsíc")},
                               {QStringLiteral("CISLO_PRACOVNIKA"), QStringLiteral("pracovník")}};
    const char *const pole[6] = {"SOCIALNI_ZAKLAD", "SOCIALNI", "ZDRAVOTNI_ZAKLAD", "ZDRAVOTNI", "DAN_ZAKLAD", "DAN"};
    const char *const texty[6] = {"soc. zákl.", "soc.", "zdr. zákl.", "zdr.", "daň zákl.", "daň"};
    // Twelve columns, ABS before DIF for each figure: i = 0 gives SOCIALNI_ZAKLAD_ABS under "soc.
    // zákl. abs.", then SOCIALNI_ZAKLAD_DIF under "soc. zákl. dif.". The headings hold Czech
    // letters and so are read as UTF-8, while the field names are plain ASCII.
    for (int i = 0; i < 6; ++i)
        for (const char *druh : {"ABS", "DIF"})
            s.push_back({QString::fromLatin1(pole[i]) + QLatin1Char('_') + QString::fromLatin1(druh),
                         QString::fromUtf8(texty[i]) + QLatin1Char(' ') + QString::fromLatin1(druh).toLower() +
                             QLatin1Char('.')});
    return s;
}

QSpinBox *cislo(QWidget *rodic, const char *jmeno, int od, int do_)
{
    auto *s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRange(od, do_);
    return s;
}

// Must keep the order of the tabs, since nacti(i) uses one index for the table read here and the
// model it fills.
constexpr tisky::SurovaTabulka kTabulky[3] = {tisky::SurovaTabulka::Hrube, tisky::SurovaTabulka::Listin,
                                              tisky::SurovaTabulka::Blok};

} // namespace

TForm133::TForm133(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm133"));
    setWindowTitle(QStringLiteral("Prohlížení mezd"));

    // These ranges limit what filtr() can return: the month stays within 1 to 12, and the 0
    // allowed for worker and module is the value that switches their condition off.
    seMesic = cislo(this, "seMesic", 1, 12);
    sePracovnik = cislo(this, "sePracovnik", 0, 999999999);
    seModul = cislo(this, "seModul", 0, 999);
    auto *filtrRadek = new QHBoxLayout;
    const auto popis = [&](const QString &text, QSpinBox *s) {
        auto *l = new QLabel(text, this);
        l->setBuddy(s);
        filtrRadek->addWidget(l);
        filtrRadek->addWidget(s);
    };
    popis(QStringLiteral("Měsíc"), seMesic);
    popis(QStringLiteral("Pracovník"), sePracovnik);
    popis(QStringLiteral("Modul"), seModul);

    const auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), text, k);
    };
    acFiltrovat = akce("acFiltrovat", QStringLiteral("Filtrovat"));
    acVse = akce("acVse", QStringLiteral("Vše"));
    acTisk = akce("acTisk", QStringLiteral("Tisk"));
    acZpet = akce("acZpet", QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { acFiltrovatExecute(); }); });
    connect(acVse, &QAction::triggered, this, [this] { framework::guarded([this] { acVseExecute(); }); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    filtrRadek->addLayout(framework::radekTlacitek(this, {acFiltrovat, acVse}));
    filtrRadek->addStretch(1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QString nazvy[3] = {QStringLiteral("Hrubé mzdy"), QStringLiteral("Výplatní listiny"),
                              QStringLiteral("Údaje pro blokování")};
    const char *const jmena[3] = {"DBGrid1", "DBGrid2", "DBGrid3"};
    std::vector<TableColumn> sloupce[3] = {sloupceHrubych(), sloupceListin(), sloupceBloku()};
    for (int i = 0; i < 3; ++i) {
        // The models are children of the dialog and the grids of the tab widget, so Qt deletes
        // them with their parents; the arrays only keep plain pointers for lookup by index.
        modely[size_t(i)] = new ui::TableModel(sloupce[i], this);
        auto *g = new ui::DataGrid(PageControl1);
        g->setObjectName(QString::fromLatin1(jmena[i]));
        g->setOptions(ui::DataGrid::readOnlyOptions());
        g->setSourceModel(modely[size_t(i)]);
        g->setCellPainter([](ui::GridCell &c) { framework::kresli_radek_mrizky(c); });
        mrizky[size_t(i)] = g;
        PageControl1->addTab(g, nazvy[i]);
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { povolTisk(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtrRadek);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(framework::radekTlacitek(this, {acTisk, acZpet}));
    framework::vzhled(this);
    PageControl1->setCurrentIndex(0);
    // Called directly because the tab is already 0 after the tabs are added, so setCurrentIndex(0)
    // emits no currentChanged and the print action would keep its initial state.
    povolTisk();
    resize(1000, 600);
}

void TForm133::otevri(StavMezd &stav)
{
    // Only the address is kept, so the object must live for as long as the dialog can load or
    // print.
    m_stav = &stav;
    if (m_prvni) {
        m_prvni = false;
        acVseExecute();
    } else {
        acFiltrovatExecute();
    }
}

tisky::FiltrProhlizeni TForm133::filtr() const
{
    return {seMesic->value(), sePracovnik->value(), seModul->value()};
}

// Printing exists for the payslip items alone, so the action follows the tab with index 1;
// acTiskExecute tests the same index again for calls that do not come through the action.
void TForm133::povolTisk()
{
    acTisk->setEnabled(PageControl1->currentIndex() == 1);
}

// Refills grid i from its table. The model ends up empty when the statement is empty, when the
// month has no such table, or when reading fails; just the last case shows a message.
void TForm133::nacti(int i)
{
    ui::TableModel *model = modely[size_t(i)];
    // Cleared before the early return below, otherwise rows of the previous filter would stay on
    // view under the new one.
    model->clear();
    const tisky::DotazProhlizeni d = tisky::dotaz_prohlizeni(kTabulky[i], filtr());
    db::Database mzdy(m_stav->dir_mzdy());
    // Only a month without its table stays empty in silence.
    if (d.sql.isEmpty() || !mzdy.tableExists(d.tabulka))
        return;
    // The shared lock covers just the running of the query and goes when this block is left, also
    // by an exception. A database error ends here, so the remaining tabs still load; other
    // exceptions go on to the caller.
    try {
        db::SharedLock drzeni(mzdy, d.tabulka);
        model->setQuery(mzdy, d.sql, d.params);
    } catch (const db::Error &e) {
        // Drops whatever the failed query may have left in the model before the message box opens.
        model->clear();
        ui::information(e.message());
    }
}

void TForm133::acFiltrovatExecute()
{
    for (int i = 0; i < 3; ++i)
        nacti(i);
}

void TForm133::acVseExecute()
{
    // The spin box limits the value to 1 to 12. Changing the boxes loads nothing by itself, as no
    // handler is connected to them, so the three settings lead to a single reload at the end.
    seMesic->setValue(m_stav->mesic_mezd);
    sePracovnik->setValue(0);
    seModul->setValue(0);
    acFiltrovatExecute();
}

// Prints through a template from a query of its own, not from the rows in the grid.
void TForm133::acTiskExecute()
{
    if (PageControl1->currentIndex() != 1)
        return;
    ui::DataGrid *g = mrizky[1];
    // Remembered so that the same row can be selected again after the preview; it is negative when
    // the grid has no current row, and then nothing is restored.
    const int radek = g->currentRow();
    // Built from what the filter boxes hold now, which may differ from the grid if they were
    // changed without pressing Filtrovat.
    const tisky::DotazProhlizeni d = tisky::dotaz_prohlizeni(tisky::SurovaTabulka::Listin, filtr());
    db::Database mzdy(m_stav->dir_mzdy());
    report::TemplateReport r;
    if (mzdy.tableExists(d.tabulka)) {
        db::SharedLock drzeni(mzdy, d.tabulka);
        db::Query q(mzdy, d.sql);
        q.bindAll(d.params);
        report::QuerySource zdroj(q);
        r.setDataSet(QStringLiteral("Listin"), zdroj);
    } else {
        // A month without its table still opens the preview: the template gets a data set with the
        // name it expects, "Listin", but with no rows.
        r.setDataSet(QStringLiteral("Listin"), report::RowSet{});
    }
    r.setVariable(QStringLiteral("roro"), m_stav->firma.rok);
    r.setVariable(QStringLiteral("firma"), m_stav->firma.nazev);
    // Painting stays off until the row is selected again, so the grid does not visibly jump when
    // the preview closes.
    g->setUpdatesEnabled(false);
    framework::ZobrazSablonu(r, QStringLiteral("mz_prohlizeni_listin"));
    if (radek >= 0)
        g->setCurrentRow(radek);
    g->setUpdatesEnabled(true);
    g->setFocus();
}

void registrujProhlizeniMezd()
{
    registrujOknoMezd(QStringLiteral("acProhlizetZakladniSoubory"), [](QWidget *parent, StavMezd &stav) {
        // One window serves all openings, which is how the filter outlasts a closing. Its parent
        // is the one given at the first opening; if that parent deletes it, the QPointer turns
        // null and the next call creates a new window that starts as a first showing.
        static QPointer<TForm133> okno;
        if (!okno)
            okno = new TForm133(parent);
        // Loads before the dialog is executed, so it comes up with its rows already in place.
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
