/*
 * Shows a list of findings in a read-only grid and offers their print preview and the web
 * catalogue of checks. The findings live in ModelKontroly alone; the dialog fills it by running
 * the checks, by taking a finished list or by adding single rows, and the print reads the same
 * rows. KontrolaDat runs the checks under a wait window and passes their result to nastavNalezy.
 */
#include "payroll/employer_report/check_window.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/employer_report/check_print.h"
#include "payroll/services/web_pages.h"
#include "platform/report/report.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace payroll::hlaseni {

// tbKontrola: the rows in the order they were added.
class ModelKontroly : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Change the rows through pridej or nastav, which tell the attached views; a direct change
    // would leave the grid out of step.
    std::vector<NalezKontroly> radky;

    // A table has no child rows, so a valid parent gets zero here and in columnCount.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(radky.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const NalezKontroly &n = radky[size_t(index.row())];
        switch (index.column()) {
        case 0: return n.TypChyby;
        case 1: return n.CisloPracovnika;
        default: return n.Popis;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return {};
        // The order must match the columns in data, and the count must match columnCount, since
        // section indexes the array unchecked.
        static const char *const nazvy[] = {"Typ chyby", "Pracovník", "Popis"};
        return QString::fromUtf8(nazvy[section]);
    }
    void pridej(NalezKontroly n)
    {
        const int i = int(radky.size());
        // Qt wants the insert announced before the vector grows; first and last are both the old
        // size, so with 3 rows the new one is row 3.
        beginInsertRows({}, i, i);
        radky.push_back(std::move(n));
        endInsertRows();
    }
    void nastav(std::vector<NalezKontroly> r)
    {
        beginResetModel();
        radky = std::move(r);
        endResetModel();
    }
};

namespace {
// The wait window goes also when the checks fail half-way.
struct Cekani {
    explicit Cekani(const QString &text) { framework::cekej(text); }
    ~Cekani() { framework::necekej(); }
};
} // namespace

TPodaniKontrolaDat::TPodaniKontrolaDat(QWidget *parent) : QDialog(parent), m_model(new ModelKontroly(this))
{
    setObjectName(QStringLiteral("PodaniKontrolaDat"));
    setWindowTitle(QStringLiteral("Kontrola dat podání"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are set after setModel because the header has no sections to resize before that; the
    // last column, Popis, takes the remaining width.
    DBGrid1->setColumnWidth(0, 130);
    DBGrid1->setColumnWidth(1, 70);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    acKatalogKontrolCssz =
        framework::pridejAkci(this, QStringLiteral("acKatalogKontrolCssz"), QStringLiteral("Katalog kontrol ČSSZ (web)"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(acKatalogKontrolCssz, this, QStringLiteral("btKatalogKontrolCssz")));
    horni->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(DBGrid1, 1);
    resize(760, 420);
    framework::vzhled1(this);

    // The slot body runs inside framework::guarded, unlike acZpet below, which goes straight to
    // reject.
    connect(acKatalogKontrolCssz, &QAction::triggered, this, [this] { framework::guarded([this] { acKatalogKontrolCsszExecute(); }); });
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

io::Result<bool> TPodaniKontrolaDat::KontrolaDat(db::Database &mzdy, const QString &AIDPodani)
{
    // The lambda limits the life of Cekani: the wait window is gone before the result is examined,
    // on success and on failure alike.
    io::Result<std::vector<NalezKontroly>> r = [&] {
        Cekani c(QStringLiteral("Čekejte prosím..."));
        // The old findings are cleared first, so after a failed run the grid is empty rather than
        // showing an earlier result.
        m_model->nastav({});
        // The qualifier is needed, because the member of the same name hides the free function.
        return hlaseni::KontrolaDat(mzdy, AIDPodani);
    }();
    if (!r)
        return io::Result<bool>::failure(r.error());
    nastavNalezy(*r);
    return !r->empty();
}

// Appends one finding after those already shown and leaves the selection alone.
void TPodaniKontrolaDat::PridejChybu(int cisloPracovnika, const QString &typ, const QString &popis)
{
    m_model->pridej({cisloPracovnika, typ, popis});
}

void TPodaniKontrolaDat::nastavNalezy(const std::vector<NalezKontroly> &nalezy)
{
    m_model->nastav(nalezy);
    // An empty list has no row 0 to select.
    if (!nalezy.empty())
        DBGrid1->selectRow(0);
}

// This is the model's own vector, not a copy, so its content changes with the next run,
// replacement or added finding.
const std::vector<NalezKontroly> &TPodaniKontrolaDat::nalezy() const
{
    return m_model->radky;
}

void TPodaniKontrolaDat::acKatalogKontrolCsszExecute()
{
    framework::otevri_dokument(katalogKontrolMh());
}

void TPodaniKontrolaDat::acNahledExecute()
{
    const std::unique_ptr<report::Report> tisk = TTisk002(m_model->radky);
    tisk->preview();
    // Puts the selection back on the first finding once preview returns.
    if (m_model->rowCount() > 0)
        DBGrid1->selectRow(0);
}

} // namespace payroll::hlaseni
