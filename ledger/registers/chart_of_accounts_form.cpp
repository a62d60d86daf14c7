/*
 * Shows the chart of accounts as a filtered, sorted grid and lets the user add, edit, delete,
 * print or pick an account. otevri binds the window to a company and resets the filter, and
 * showing the window then loads the rows. Filtrovat is the common path for reloading: it reads the
 * controls, runs the statement, selects a row and updates the actions. The writing actions call it
 * after each change and then move the selection to the account concerned. Without an open company
 * there is no database, the list stays empty and the actions that need data are disabled.
 */
#include "ledger/registers/chart_of_accounts_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/registers/account_form.h"
#include "ledger/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

namespace {
// Cost-centre columns show "..." for none.
QVariant strediskoNeboTecky(const db::Record &r, const QString &pole)
{
    // A missing column, NULL and -1 all show as dots, while 0 is shown as a number because it is a
    // real centre.
    const int i = r.indexOf(pole);
    const QVariant v = i < 0 ? QVariant() : r.value(i);
    return v.isNull() || v.toInt() == -1 ? QVariant(QStringLiteral("...")) : v;
}

std::vector<ui::TableColumn> sloupceOsnovy()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<ui::TableColumn> s{{QStringLiteral("Su"), QStringLiteral("SU"), 40, {}, vpravo},
                                   {QStringLiteral("Au"), QStringLiteral("AU"), 40, {}, vpravo},
                                   {QStringLiteral("Nazev"), QStringLiteral("Název"), 260},
                                   {QStringLiteral("Aktivni"), QStringLiteral("AKT/PAS"), 60},
                                   {QStringLiteral("Priznani"), QStringLiteral("Přiznání"), 60}};
    QStringList strediska;
    for (int i = 1; i <= 10; ++i)
        strediska << QStringLiteral("St%1").arg(i);
    // The name is captured by value, since the model calls the lambda long after this loop has
    // ended.
    for (const QString &p : strediska << QStringLiteral("Stod") << QStringLiteral("Stdo"))
        s.push_back({p, p, 36, {}, vpravo, true, [p](const db::Record &r) { return strediskoNeboTecky(r, p); }});
    return s;
}
} // namespace

TForm156::TForm156(QWidget *parent)
    : QDialog(parent), m_model(new ui::TableModel(sloupceOsnovy(), this))
{
    setObjectName(QStringLiteral("Form156"));
    setWindowTitle(QStringLiteral("Účtový rozvrh"));

    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // The order must follow the values of TrideniOsnovy, because filtr() casts the index straight
    // to it.
    cbTrideni->addItems({QStringLiteral("SU, AU"), QStringLiteral("Název"), QStringLiteral("Aktivní/Pasivní")});
    seOd = new QSpinBox(this);
    seOd->setObjectName(QStringLiteral("seOd"));
    seDo = new QSpinBox(this);
    seDo->setObjectName(QStringLiteral("seDo"));
    for (QSpinBox *s : {seOd, seDo}) {
        // The ends of the range are the filter's "no bound" values, so the widest setting puts no
        // condition on SU.
        s->setRange(0, 999);
        s->setSingleStep(100);
    }
    edNazev = new framework::TklEdit(this);
    edNazev->setObjectName(QStringLiteral("edNazev"));

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"), Qt::Key_F3);
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));

    auto *horni = new QHBoxLayout;
    // The button takes the action's name with "ac" replaced: acPridat gives btPridat.
    for (QAction *a : {acPridat, acSmazat, acVybrat, acUpravit, acNahled})
        horni->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    horni->addStretch();
    auto *filtr = new QVBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    filtr->addWidget(cbTrideni);
    filtr->addWidget(new QLabel(QStringLiteral("SU"), this));
    auto *odDo = new QHBoxLayout;
    odDo->addWidget(new QLabel(QStringLiteral("Od"), this));
    odDo->addWidget(seOd);
    odDo->addWidget(new QLabel(QStringLiteral("Do"), this));
    odDo->addWidget(seDo);
    filtr->addLayout(odDo);
    filtr->addWidget(new QLabel(QStringLiteral("Název"), this));
    filtr->addWidget(edNazev);
    for (QAction *a : {acFiltrovat, acVse})
        filtr->addWidget(framework::tlacitkoAkce(a, this));
    filtr->addStretch();
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addLayout(filtr);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addLayout(stred);
    resize(900, 560);

    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { acPridatExecute(); }); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acVybrat, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { Filtrovat(); }); });
    connect(acVse, &QAction::triggered, this, [this] { framework::guarded([this] { Vse(); }); });
    // Connected after the items were added: filling an empty combo box changes its index, and
    // Filtrovat would then run before the actions it enables exist.
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([this] { Filtrovat(); }); });
    // Needs no guard of its own, as it just triggers actions whose slots are guarded.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });

    // No database is open yet, so this starts with the data actions disabled.
    nastavAkce();
}

TForm156::~TForm156() = default;

// The account dialog is created on first use and then kept as a child of this window. It is handed
// the current database on each call, so callers should get it through here.
TForm157 *TForm156::detail()
{
    if (!m_detail)
        m_detail = new TForm157(this);
    m_detail->setDatabase(m_db.get());
    return m_detail;
}

void TForm156::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // Replacing the database ends the old one, so an existing account dialog is given the new
    // pointer, or null, right afterwards.
    m_db.reset(firma.otevrena() ? new db::Database(firma.ucet()) : nullptr);
    if (m_detail)
        m_detail->setDatabase(m_db.get());
    if (firma.otevrena())
        setWindowTitle(QStringLiteral("Účtový rozvrh - ") + firma.hlavicka);
    // Without the blocker, resetting the sort order would run Filtrovat while the bounds and the
    // name still hold the previous values.
    const QSignalBlocker blok(cbTrideni);
    cbTrideni->setCurrentIndex(0);
    seOd->setValue(0);
    seDo->setValue(999);
    edNazev->clear();
}

void TForm156::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The list is reloaded on each show event, which is why otevri can leave the rows alone.
    framework::guarded([this] { FormShow(); });
}

void TForm156::FormShow()
{
    acVybrat->setEnabled(m_vyber);
    framework::vzhled(this);
    Filtrovat();
    DBGrid1->setFocus();
}

// Reads the controls as they stand now. The name is not trimmed, so spaces typed around it take
// part in the search.
FiltrOsnovy TForm156::filtr() const
{
    FiltrOsnovy f;
    f.trideni = TrideniOsnovy(cbTrideni->currentIndex());
    f.od = seOd->value();
    f.doSu = seDo->value();
    f.nazev = edNazev->text();
    return f;
}

void TForm156::Filtrovat()
{
    if (!m_db) {
        m_model->clear();
    } else {
        const DotazOsnovy d = sestav_dotaz(filtr());
        m_model->setQuery(*m_db, d.sql(), d.params);
    }
    // The reload may have dropped the row that was current, so the first one is taken, or none
    // (-1) in an empty list. Callers that want another row select it after this returns.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    nastavAkce();
}

// Clears the bounds and the name but keeps the chosen sort order.
void TForm156::Vse()
{
    seOd->setValue(0);
    seDo->setValue(999);
    edNazev->clear();
    Filtrovat();
}

// Must run after each change in the number of rows. Picking also needs m_vyber, so a window opened
// just for maintenance never offers it.
void TForm156::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    acPridat->setEnabled(m_db != nullptr);
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acNahled->setEnabled(m_db != nullptr);
    acVybrat->setEnabled(m_vyber && radky);
}

// Reads the account afresh from the database, so editing starts from stored values even if the
// grid has grown stale. A pocitadlo of 0 tells the caller that no row is current or that the
// account has since gone.
UcetOsnovy TForm156::aktualniUcet() const
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return {};
    const QVariant klic = m_model->value(r, QStringLiteral("Pocitadlo"));
    const auto rows = m_db->select(QStringLiteral("SELECT * FROM Osnova WHERE Pocitadlo = :P"), {{QStringLiteral("P"), klic}});
    return rows.empty() ? UcetOsnovy{} : UcetOsnovy::zeZaznamu(rows.front());
}

// Searches just the loaded rows, so false may mean that the filter hides the account, not that it
// does not exist.
bool TForm156::najdi(int su, int au)
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->value(r, QStringLiteral("Su")).toInt() == su && m_model->value(r, QStringLiteral("Au")).toInt() == au) {
            DBGrid1->setCurrentRow(r);
            return true;
        }
    }
    return false;
}

void TForm156::acPridatExecute()
{
    if (!m_db)
        return;
    TForm157 *d = detail();
    UcetOsnovy novy;
    novy.nazev.clear();
    // Without a centre an account takes no line at all: cost centre 0 is offered, the user may clear it.
    novy.st[0] = 0;
    d->load(novy, true);
    if (ui::execDialog(*d) == QDialog::Accepted) {
        const UcetOsnovy u = d->collect();
        vloz_ucet(*m_db, u);
        Filtrovat();
        // The current filter may hide the new account: with Od at 300, a new 221/100 is not in the
        // list. The filter is then cleared and the search repeated.
        if (!najdi(u.su, u.au)) {
            Vse();
            najdi(u.su, u.au);
        }
    }
    DBGrid1->setFocus();
}

void TForm156::acUpravitExecute()
{
    // Taken before the dialog opens, because its pocitadlo is needed again for saving.
    const UcetOsnovy puvodni = aktualniUcet();
    if (!m_db || puvodni.pocitadlo == 0)
        return;
    TForm157 *d = detail();
    d->load(puvodni, false);
    if (ui::execDialog(*d) == QDialog::Accepted) {
        UcetOsnovy u = d->collect();
        // The key comes from the account as it was read; uprav_ucet finds the row by it, which
        // lets SU and AU themselves change.
        u.pocitadlo = puvodni.pocitadlo;
        uprav_ucet(*m_db, u);
        Filtrovat();
        // Searched by key because the pair may have changed and sorting may have moved the row. An
        // account that no longer fits the filter leaves the selection at the first row.
        const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), u.pocitadlo);
        DBGrid1->setCurrentRow(r >= 0 ? r : 0);
    }
    DBGrid1->setFocus();
}

void TForm156::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    if (!framework::dotaz(QStringLiteral("Smazat záznam?"))) {
        DBGrid1->setFocus();
        return;
    }
    const QString klic = QStringLiteral("Pocitadlo");
    // The key of the row above is remembered before the delete, as row numbers lose their meaning
    // once the list is reloaded. Deleting the fifth row therefore leaves the fourth selected.
    const QVariant predchozi = m_model->value(r - 1, klic);
    smaz_ucet(*m_db, m_model->value(r, klic).toLongLong());
    Filtrovat();
    const int novy = m_model->rowOf(klic, predchozi);
    // If the remembered key is not found, as after deleting the top row, the negative result is
    // raised to 0; an empty list gets no current row.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? std::max(novy, 0) : -1);
    DBGrid1->setFocus();
}

void TForm156::acNahledExecute()
{
    // The print builds its statement from the controls through the same sestav_dotaz as the list,
    // so both share conditions and order.
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniOsnovu(*m_db, sestav_dotaz(filtr()), m_firma.rok); });
}

// Edits the current account, or offers a new one when the list is empty. Without a database both
// actions are disabled, and triggering a disabled action does nothing.
void TForm156::DBGrid1DblClick()
{
    if (acUpravit->isEnabled())
        acUpravit->trigger();
    else
        acPridat->trigger();
}

bool TForm156::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        DBGrid1DblClick();
        // The key is consumed here; passed on, Enter could also press the dialog's default button.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
