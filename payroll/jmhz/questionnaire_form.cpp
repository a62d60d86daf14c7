/*
 * Lets the user tick employees and previews a questionnaire for them from a report template. The
 * ticks live in a set of card numbers held by the dialog, not in the database, so the X column is
 * computed from that set and the model is reloaded after each change of it. For the preview the
 * set is turned into a sorted list, the matching cards are read again from Os_karty and handed to
 * the report as a finished row set. zobraz has to run before the other actions, because it opens
 * the payroll database they use.
 */
#include "payroll/jmhz/questionnaire_form.h"

#include "framework/forms/form_actions.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

// Fills r but doesn't show it; the caller does that after a true result. The cards come out by
// number, whatever the order in vyber, and a number without a card simply gives no row.
bool pripravDotaznik(report::TemplateReport &r, db::Database &mzdy, const QList<int> &vyber)
{
    // An empty selection would produce IN (), which isn't valid SQL, so it is refused before the
    // query is built.
    if (vyber.isEmpty())
        return false;
    QStringList cisla;
    for (int c : vyber)
        cisla << QString::number(c); // numbers of the program's own selection only
    const auto karty =
        mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo IN (%1) ORDER BY Cislo").arg(cisla.join(QLatin1Char(','))));
    // Column names are taken from the first card. When no chosen number has a card there is no
    // record to ask, so the set gets the single column Cislo and stays empty, and the result is
    // still true.
    report::ListSource zdroj(karty.empty() ? QStringList{QStringLiteral("Cislo")} : karty.front().names());
    for (const db::Record &k : karty)
        zdroj.add(k.values());
    r.setDataSet(QStringLiteral("zamestnanci"), report::RowSet::read(zdroj));
    return true;
}

TDotaznikJmhz::TDotaznikJmhz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DotaznikJmhz"));
    setWindowTitle(QStringLiteral("Dotazník zaměstnance pro potřeby doplnění údajů JMHZ"));
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    model = new ui::TableModel({{QStringLiteral("X"), QStringLiteral("X"), 30, {}, Qt::AlignCenter, true,
                                 [this](const db::Record &r) {
                                     // Looked up in m_vyber each time the cell is computed, so a
                                     // change of the set shows only after the model is reloaded.
                                     return m_vyber.contains(r.value(QStringLiteral("Cislo")).toInt()) ? QStringLiteral("X") : QString();
                                 }},
                                {QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
                                {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 150},
                                {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 110},
                                {QStringLiteral("rc"), QStringLiteral("Rodné číslo"), 100},
                                {QStringLiteral("klice"), QStringLiteral("Rozlišovací klíče"), 110},
                                {QStringLiteral("pomer_od"), QStringLiteral("Poměr od"), 85, {}, vpravo},
                                {QStringLiteral("pomer_do"), QStringLiteral("Poměr do"), 85, {}, vpravo}},
                               this);
    grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grZamestnanci"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);
    acNic = framework::pridejAkci(this, QStringLiteral("acNic"), QStringLiteral("Nic"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acNic, this, QStringLiteral("btNic")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(tlacitka);
    resize(780, 500);

    // Only a click in the X column toggles a tick; clicks elsewhere just move the current row.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            framework::guarded([&] { prepni(i.row()); });
    });
    connect(acNic, &QAction::triggered, this, [this] { framework::guarded([this] { acNicExecute(); }); });
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TDotaznikJmhz::zobraz(const framework::Firma &firma)
{
    // The window is reused, so emplace replaces the database of the previous opening with that of
    // the company passed now.
    m_mzdy.emplace(firma.agenda(framework::Agenda::Mzdy));
    model->setQuery(*m_mzdy, QStringLiteral("SELECT * FROM Os_karty ORDER BY Cislo"));
    grid->setCurrentRow(model->rowCount() > 0 ? 0 : -1);
}

void TDotaznikJmhz::prepni(int radek)
{
    const int cislo = model->value(radek, QStringLiteral("Cislo")).toInt();
    // remove returns true when the number was in the set, so one call both tests and unticks. With
    // 7 not chosen, the first click finds nothing to remove and inserts it; the second removes it.
    if (!m_vyber.remove(cislo))
        m_vyber.insert(cislo);
    model->reload();
    grid->setCurrentRow(radek);
}

void TDotaznikJmhz::acNicExecute()
{
    m_vyber.clear();
    model->reload();
}

// QSet has no defined order, so the numbers are sorted: a set of 12, 3 and 7 gives 3, 7, 12.
QList<int> TDotaznikJmhz::vyber() const
{
    QList<int> v(m_vyber.cbegin(), m_vyber.cend());
    std::sort(v.begin(), v.end());
    return v;
}

void TDotaznikJmhz::acNahledExecute()
{
    report::TemplateReport r;
    if (!pripravDotaznik(r, *m_mzdy, vyber())) {
        ui::information(QStringLiteral("Není vybrán žádný zaměstnanec k tisku. Zaškrtněte prosím požadované záznamy."));
        return;
    }
    framework::ZobrazSablonu(r, QStringLiteral("mz_jmhz_dotaznik"));
}

void registrujDotaznik()
{
    framework::registerWindow(QStringLiteral("acDotaznikZamce"), [](QWidget *parent, const framework::Firma &firma) {
        // The static pointer keeps one window between openings, and with it the ticks; QPointer
        // turns null if the window is deleted, so no dangling pointer is reused.
        static QPointer<TDotaznikJmhz> okno;
        TDotaznikJmhz &o = framework::kept(okno, parent);
        o.zobraz(firma);
        ui::execDialog(o);
    });
}

} // namespace payroll
