#include "ledger/registers/performances_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/registers/performance_form.h"
#include "ledger/registers/performances.h"
#include "ledger/registers/register_window.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {
std::vector<ui::TableColumn> sloupceVykonu()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, {}, vpravo},
                                   {QStringLiteral("Text"), QStringLiteral("Text"), 200}};
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("St%1").arg(i), QStringLiteral("St%1").arg(i), 36, {}, vpravo});
    s.push_back({QStringLiteral("Stod"), QStringLiteral("St Od"), 44, {}, vpravo});
    s.push_back({QStringLiteral("Stdo"), QStringLiteral("St do"), 44, {}, vpravo});
    return s;
}
} // namespace

void pripravTiskVykonu(report::TemplateReport &r, db::Database &ucet, int rok)
{
    report::ListSource zdroj({QStringLiteral("Vykon"), QStringLiteral("Text"), QStringLiteral("Strediska"),
                              QStringLiteral("Interval")});
    for (const db::Record &z : ucet.select(QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo"))) {
        const PovolenyVykon v = PovolenyVykon::zeZaznamu(z);
        QStringList st;
        for (int s : v.st)
            if (s >= 0)
                st << QString::number(s);
        const QString interval =
            v.stod >= 0 || v.stdo >= 0 ? QString::number(v.stod) + QStringLiteral(" - ") + QString::number(v.stdo) : QString();
        zdroj.add({v.vykon, v.text, st.join(QStringLiteral(", ")), interval});
    }
    r.setDataSet(QStringLiteral("PovoleneVykony"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniVykony(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskVykonu(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_povolene_vykony"));
}

TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Povolené výkony"));

    m_model = new ui::TableModel(sloupceVykonu(), this);
    DBGrid1 = mrizkaRegistru(this, m_model);

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(acTisk);

    auto *horni = new QHBoxLayout;
    for (QAction *a : {acPridat, acUpravit, acSmazat, acTisk, acZpet})
        horni->addWidget(framework::tlacitkoAkce(a, this));
    horni->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    resize(860, 480);

    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { acPridatExecute(); }); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    nastavAkce();
}

TForm5::~TForm5()
{
    m_model->clear(); // before the cursor goes
}

TForm6 *TForm5::detail()
{
    if (!m_detail)
        m_detail = new TForm6(this);
    return m_detail;
}

void TForm5::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(QStringLiteral("Povolené výkony - ") + firma.hlavicka);
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void TForm5::FormShow()
{
    framework::vzhled(this);
    nacti();
    DBGrid1->setFocus();
}

void TForm5::nacti(const QVariant &naKlic)
{
    if (m_db && !m_cursor) {
        m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Vykony"), QStringLiteral("By_Vykon"));
        m_model->setCursor(m_cursor.get());
    } else {
        m_model->reload();
    }
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic);
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    nastavAkce();
}

void TForm5::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acTisk->setEnabled(radky);
    acPridat->setEnabled(m_db != nullptr);
}

void TForm5::acPridatExecute()
{
    if (!m_db)
        return;
    TForm6 *d = detail();
    d->load(PovolenyVykon{});
    if (ui::execDialog(*d) != QDialog::Accepted) {
        DBGrid1->setFocus(); // the remembered row stays current
        return;
    }
    nacti(vloz_vykon(*m_db, d->collect()));
}

void TForm5::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    const PovolenyVykon puvodni = PovolenyVykon::zeZaznamu(m_model->recordAt(r));
    TForm6 *d = detail();
    d->load(puvodni);
    if (ui::execDialog(*d) != QDialog::Accepted)
        return;
    PovolenyVykon v = d->collect();
    v.pocitadlo = puvodni.pocitadlo;
    uprav_vykon(*m_db, v);
    nacti(v.pocitadlo);
}

void TForm5::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0 || !framework::dotaz(QStringLiteral("Opravdu chcete vypustit označený výkon?")))
        return;
    const QString klic = QStringLiteral("Pocitadlo");
    const QVariant dalsi = m_model->value(r + 1 < m_model->rowCount() ? r + 1 : r - 1, klic);
    smaz_vykon(*m_db, m_model->value(r, klic).toLongLong());
    nacti(dalsi);
}

void TForm5::acTiskExecute()
{
    if (m_db)
        tiskniZMrizky(DBGrid1, [this] { tiskniVykony(*m_db, m_firma.rok); });
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && jeEnter(event) && acUpravit->isEnabled()) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
