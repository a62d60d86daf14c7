#include "ledger/registers/correspondences_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/registers/correspondence_form.h"
#include "ledger/registers/correspondences.h"
#include "ledger/registers/register_window.h"
#include "platform/report/dbsource.h"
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
std::vector<ui::TableColumn> sloupceSouvztaznosti()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const std::pair<const char *, const char *> cisla[9] = {
        {"Podvojnost", "Označení"}, {"Su_MD", "MD-SU"}, {"Au_MD", "AU"}, {"St_MD", "Stř."}, {"Vykon_MD", "Výkon"},
        {"Su_D", "DAL-SU"},         {"Au_D", "AU"},     {"St_D", "Stř."}, {"Vykon_D", "Výkon"}};
    std::vector<ui::TableColumn> s;
    for (const auto &[pole, titulek] : cisla)
        s.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 56, {}, vpravo});
    s.push_back({QStringLiteral("Text"), QStringLiteral("Text"), 200});
    s.push_back({QStringLiteral("Kcs"), QStringLiteral("Částka"), 90, QStringLiteral("#,##0.00"), vpravo});
    s.push_back({QStringLiteral("Poznamka"), QStringLiteral("Poznámka"), 140});
    return s;
}

// A company folder named "CM…" keeps a foreign currency.
bool ciziMena(const framework::Firma &firma)
{
    return firma.nazev.left(2).compare(QLatin1String("CM"), Qt::CaseInsensitive) == 0;
}
} // namespace

void pripravTiskSouvztaznosti(report::TemplateReport &r, db::Database &ucet, int rok)
{
    db::Cursor c(ucet, QStringLiteral("Souvztaz"), QStringLiteral("By_tr1"));
    report::CursorSource zdroj(c);
    r.setDataSet(QStringLiteral("Souvztaznosti"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniSouvztaznosti(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskSouvztaznosti(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_souvztaznosti"));
}

TForm110::TForm110(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form110"));
    setWindowTitle(QStringLiteral("Souvztažnosti"));

    m_model = new ui::TableModel(sloupceSouvztaznosti(), this);
    DBGrid1 = mrizkaRegistru(this, m_model);

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *horni = new QHBoxLayout;
    for (QAction *a : {acPridat, acUpravit, acSmazat, acTisk, acVybrat, acZpet})
        horni->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    horni->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    resize(960, 480);

    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { acPridatExecute(); }); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acVybrat, &QAction::triggered, this, [this] { acVybratExecute(); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    setVyber(false);
}

TForm110::~TForm110()
{
    m_model->clear(); // before the cursor goes
}

TForm111 *TForm110::detail()
{
    if (!m_detail)
        m_detail = new TForm111(this);
    return m_detail;
}

void TForm110::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(QStringLiteral("Souvztažnosti - ") + firma.hlavicka);
}

void TForm110::setVyber(bool vyber)
{
    acVybrat->setVisible(vyber);
    m_vybrane.reset();
}

void TForm110::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void TForm110::FormShow()
{
    framework::vzhled(this);
    m_vybrane.reset();
    nacti();
    DBGrid1->setFocus();
}

void TForm110::nacti(const QVariant &naKlic)
{
    if (m_db && !m_cursor) {
        m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Souvztaz"), QStringLiteral("By_tr1"));
        m_model->setCursor(m_cursor.get());
    } else {
        m_model->reload();
    }
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic);
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    nastavAkce();
}

void TForm110::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acVybrat->setEnabled(radky);
    acPridat->setEnabled(m_db != nullptr);
}

void TForm110::acPridatExecute()
{
    if (!m_db)
        return;
    TForm111 *d = detail();
    d->load(Souvztaznost{});
    if (ui::execDialog(*d) != QDialog::Accepted) {
        DBGrid1->setFocus(); // the remembered row stays current
        return;
    }
    nacti(vloz_souvztaznost(*m_db, d->collect()));
}

void TForm110::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    const Souvztaznost puvodni = Souvztaznost::zeZaznamu(m_model->recordAt(r));
    TForm111 *d = detail();
    d->load(puvodni);
    if (ui::execDialog(*d) != QDialog::Accepted)
        return;
    Souvztaznost s = d->collect();
    s.pocitadlo = puvodni.pocitadlo;
    uprav_souvztaznost(*m_db, s);
    nacti(s.pocitadlo);
}

void TForm110::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0
        || !framework::dotaz(QStringLiteral("Opravdu chcete smazat souvztažnost?"), QStringLiteral("Zorvat")))
        return;
    const QString klic = QStringLiteral("Pocitadlo");
    const QVariant dalsi = m_model->value(r + 1 < m_model->rowCount() ? r + 1 : r - 1, klic);
    smaz_souvztaznost(*m_db, m_model->value(r, klic).toLongLong());
    nacti(dalsi);
}

void TForm110::acTiskExecute()
{
    if (ciziMena(m_firma)) {
        ui::information(QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná."));
        return;
    }
    if (m_db)
        tiskniZMrizky(DBGrid1, [this] { tiskniSouvztaznosti(*m_db, m_firma.rok); });
}

void TForm110::acVybratExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    m_vybrane = m_model->value(r, QStringLiteral("Podvojnost")).toInt();
    accept();
}

bool TForm110::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && jeEnter(event) && acUpravit->isEnabled()) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
