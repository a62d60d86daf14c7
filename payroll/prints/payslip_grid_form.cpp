/*
 * The browse shows payslip records in a grid with selectable orders and the breakdown of the
 * current one beside it. priprav builds and fills a work table, then puts a cursor and a model
 * over it; serad switches the index and lays out the grid columns again. Both a move to another
 * row and a change of order end in rozepis_mzdy_na_konkretni_polozky, which rewrites the lists and
 * totals. zahod releases the whole chain and runs before a new preparation, after a stopped one
 * and on closing.
 */
#include "payroll/prints/payslip_grid_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Paired by position with the ten texts of zakladni_udaje, so a change of order has to be made in
// both.
const char *const kUdaje[10] = {"hrubá celkem:", "naturální mzda:", "nemocenské dávky:", "jiné dávky:", "příjem celkem:",
                                "zákonné srážky:", "ostatní srážky:", "srážky celkem:", "záloha:", "k výplatě:"};

QListWidget *seznam(QWidget *rodic, const char *jmeno)
{
    auto *l = new QListWidget(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    // The lines are padded with dots to a fixed number of characters, so the values after them
    // line up only in a fixed-width font.
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    l->setFont(f);
    return l;
}

void napln(QListWidget *l, const QStringList &radky)
{
    l->clear();
    l->addItems(radky);
}

} // namespace

TForm47::TForm47(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm47"));
    setWindowTitle(QStringLiteral("Prohlížení výplatní listiny"));

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setCellPainter([](ui::GridCell &c) { framework::kresli_radek_mrizky(c); });
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The signal's arguments are ignored, because the handler asks the grid for its current row
    // itself. It can therefore be called directly as well.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { rozepis_mzdy_na_konkretni_polozky(); });

    pnMesice = new QGroupBox(this);
    pnMesice->setObjectName(QStringLiteral("pnMesice"));
    auto *lm = new QHBoxLayout(pnMesice);
    const char *const mesicni[4] = {"číslo pracovníka-měsíc", "jméno pracovníka-měsíc", "měsíc-číslo pracovníka",
                                    "měsíc-jméno pracovníka"};
    for (int i = 0; i < 4; ++i) {
        poradiMesicu[size_t(i)] = new QRadioButton(QString::fromUtf8(mesicni[i]), pnMesice);
        poradiMesicu[size_t(i)]->setObjectName(QStringLiteral("rbMesice%1").arg(i + 1));
        lm->addWidget(poradiMesicu[size_t(i)]);
        // Button i picks index By_tr(i + 1). The last two orders begin with the month, so for i of
        // 2 and 3 the month column also moves to the front. clicked comes only from the user, not
        // from setChecked, so priprav has to sort by itself.
        connect(poradiMesicu[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            serad(QStringLiteral("By_tr%1").arg(i + 1), i >= 2);
        });
    }
    pnSumarne = new QGroupBox(this);
    pnSumarne->setObjectName(QStringLiteral("pnSumarne"));
    auto *ls = new QHBoxLayout(pnSumarne);
    const char *const sumarni[2] = {"číslo pracovníka", "jméno pracovníka"};
    for (int i = 0; i < 2; ++i) {
        poradiSumarne[size_t(i)] = new QRadioButton(QString::fromUtf8(sumarni[i]), pnSumarne);
        poradiSumarne[size_t(i)]->setObjectName(QStringLiteral("rbSumarne%1").arg(i + 1));
        ls->addWidget(poradiSumarne[size_t(i)]);
        // The summed table has its own By_tr1 and By_tr2 without a month, so there is no column to
        // move.
        connect(poradiSumarne[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { serad(QStringLiteral("By_tr%1").arg(i + 1), false); });
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lbHrube = seznam(PageControl1, "lbHrube");
    lbNaturalni = seznam(PageControl1, "lbNaturalni");
    // Two lists share this page, so they need a common parent widget; the other tabs hold their
    // list directly.
    auto *jine = new QWidget(PageControl1);
    auto *lj = new QVBoxLayout(jine);
    lbDavky = seznam(jine, "lbDavky");
    lbJine = seznam(jine, "lbJine");
    lj->addWidget(lbDavky);
    lj->addWidget(lbJine, 1);
    lbZakonne = seznam(PageControl1, "lbZakonne");
    lbFixni = seznam(PageControl1, "lbFixni");
    PageControl1->addTab(lbHrube, QStringLiteral("Hrubé mzdy"));
    PageControl1->addTab(lbNaturalni, QStringLiteral("Naturální mzda"));
    PageControl1->addTab(jine, QStringLiteral("Jiné dávky"));
    PageControl1->addTab(lbZakonne, QStringLiteral("Zákonné srážky"));
    PageControl1->addTab(lbFixni, QStringLiteral("Fixní srážky"));

    auto *zaklad = new QGroupBox(QStringLiteral("Základní údaje"), this);
    auto *lz = new QGridLayout(zaklad);
    for (int i = 0; i < 10; ++i) {
        lz->addWidget(new QLabel(QString::fromUtf8(kUdaje[i]), zaklad), i, 0);
        udaje[size_t(i)] = new QLabel(zaklad);
        udaje[size_t(i)]->setObjectName(QStringLiteral("lbUdaj%1").arg(i + 1));
        udaje[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lz->addWidget(udaje[size_t(i)], i, 1);
    }

    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(PageControl1, 1);
    vpravo->addWidget(zaklad);
    auto *telo = new QHBoxLayout;
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(pnMesice);
    vlevo->addWidget(pnSumarne);
    vlevo->addWidget(DBGrid1, 1);
    telo->addLayout(vlevo, 2);
    telo->addLayout(vpravo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    resize(1100, 650);
}

TForm47::~TForm47()
{
    // The model is a child of the dialog and would be deleted only by the base class, after the
    // cursor it reads from is already gone. Releasing it here keeps the order right.
    zahod();
}

QString TForm47::pracovni() const
{
    // Empty as long as no table is prepared.
    return m_vl ? m_vl->name() : QString();
}

// Releases in the reverse order of creation, since each part works on the one before it: the grid
// lets go of the model, then go the model, the cursor, the work table and finally the database.
// Parts that don't exist are passed over, so it can be called at any stage.
void TForm47::zahod()
{
    if (m_model) {
        DBGrid1->setSourceModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }
    m_kurzor.reset();
    m_vl.reset();
    m_db.reset();
}

void TForm47::done(int r)
{
    // accept() and reject() both pass through done(), so Escape also drops the work table at once,
    // even if the dialog object lives on.
    zahod();
    QDialog::done(r);
}

// Can be called again on the same dialog, with another range or the other variant. It returns
// false only when the progress callback stopped the fill, and then nothing stays open.
bool TForm47::priprav(const StavMezd &stav, const tisky::VyberListiny &v, const tisky::Prubeh &prubeh)
{
    zahod();
    m_meze = sloupce::meze(stav.rid_mzdy);
    m_sumarne = v.sumarne;
    const SeznamyMezd &nazvy = stav.seznamy;
    // The lines hold only number and name at this point; the values are added for each record
    // later. They must be in the lists before the first sort, which fills them in.
    m_seznamy = tisky::seznamy_rozpisu(m_meze, [&nazvy](int c) { return nazvy.sloupec_slovy(c); });
    napln(lbHrube, m_seznamy.hrube);
    napln(lbNaturalni, m_seznamy.naturalni);
    napln(lbDavky, m_seznamy.davky);
    napln(lbJine, m_seznamy.jine);
    napln(lbZakonne, m_seznamy.zakonne);
    napln(lbFixni, m_seznamy.fixni);

    // The last column of module 14, but no more than MaxSloupec. Table, fill and grid all use this
    // one number, so each grid column has its field.
    m_sloupcu = std::min(sloupce::posledniSloupec(m_meze, 14), sloupce::MaxSloupec);
    m_db = std::make_unique<db::Database>(stav.dir_mzdy());
    m_vl = std::make_unique<db::WorkTable>(*m_db, QStringLiteral("VL"), tisky::poleVL(m_sloupcu, m_sumarne),
                                           tisky::indexyVL(m_sumarne));
    // After a stop the table is of no use, so it is dropped before the caller learns about it.
    if (!tisky::napln_vl(*m_db, m_vl->name(), m_sloupcu, v, prubeh)) {
        zahod();
        return false;
    }

    // serad relies on this order: the counter at 0, the worker number at 1 and, by months, the
    // month at 2.
    std::vector<ui::TableColumn> sloupce{{QStringLiteral("Pocitadlo")},
                                         {QStringLiteral("Cislo_pracovnika"), QStringLiteral("číslo prac."), 70}};
    if (!m_sumarne)
        sloupce.push_back({QStringLiteral("Mesic"), QStringLiteral("měsíc"), 45});
    sloupce.push_back({QStringLiteral("Prijmeni"), QStringLiteral("příjmení"), 120});
    sloupce.push_back({QStringLiteral("Jmeno"), QStringLiteral("jméno"), 90});
    for (int c = 1; c <= m_sloupcu; ++c)
        sloupce.push_back({tisky::pole_sloupce(c), tisky::nadpis_sloupce(c), 85, QStringLiteral("0.##")});
    m_kurzor = std::make_unique<db::Cursor>(*m_db, m_vl->name(), QStringLiteral("By_tr1"));
    m_model = new ui::TableModel(*m_kurzor, sloupce, this);
    DBGrid1->setSourceModel(m_model);

    pnMesice->setVisible(!m_sumarne);
    pnSumarne->setVisible(m_sumarne);
    (m_sumarne ? poradiSumarne[0] : poradiMesicu[0])->setChecked(true);
    // Checking the button above sends no clicked, so the first sort is asked for here. It also
    // sets up the grid columns and the first breakdown.
    serad(QStringLiteral("By_tr1"), false);
    PageControl1->setCurrentIndex(0);
    return true;
}

void TForm47::serad(const QString &index, bool mesicDruhy)
{
    // Without a prepared table there is nothing to sort, and the model used below doesn't exist
    // either.
    if (!m_kurzor)
        return;
    m_kurzor->setIndex(index);
    m_model->setCursor(m_kurzor.get());
    std::vector<ui::GridColumn> sloupce;
    // The columns are built anew from the model's fixed order, not from what the grid shows. Going
    // from By_tr3 to By_tr4 thus swaps number and month once from the start, instead of swapping
    // them back.
    for (const ui::TableColumn &c : m_model->columns())
    {
        ui::GridColumn g;
        g.field = c.field;
        g.title = c.title;
        g.width = c.width;
        // The prefix from pole_sloupce marks the amount fields, which are aligned to the right
        // like numbers.
        if (c.field.startsWith(QLatin1String("sl_")))
            g.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sloupce.push_back(g);
    }
    // The key of the order stands first after the hidden counter.
    if (!m_sumarne && mesicDruhy)
        std::swap(sloupce[1], sloupce[2]);
    DBGrid1->setColumns(sloupce);
    // Index 0 is the counter in each order, as the swap touches only 1 and 2.
    DBGrid1->setColumnHidden(0, true);
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentRow(0);
    // Called directly because the row signal comes only when the current row changes; in an empty
    // grid it wouldn't come, and old values would stay.
    rozepis_mzdy_na_konkretni_polozky();
    DBGrid1->setFocus();
}

void TForm47::rozepis_mzdy_na_konkretni_polozky()
{
    const int radek = DBGrid1->currentRow();
    // Without a model or a current row the record is empty and each value becomes 0, which clears
    // what the previous record left in the lists.
    const db::Record r = m_model && radek >= 0 ? m_model->recordAt(radek) : db::Record();
    const auto hodnota = [&r](int c) {
        const QString p = tisky::pole_sloupce(c);
        // A missing field gives 0, and so does a null one, which is how the fill stores a zero
        // amount.
        return r.contains(p) ? r.value(p).toDouble() : 0.0;
    };
    const auto obnov = [&](QListWidget *l) {
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem *it = l->item(i);
            // The column number is read back from the line itself: "07-..." gives 7. s_hodnotou
            // keeps the first 23 characters, so the number survives each rewrite.
            it->setText(tisky::s_hodnotou(it->text(), hodnota(it->text().left(2).toInt())));
        }
    };
    for (QListWidget *l : {lbHrube, lbNaturalni, lbDavky, lbJine, lbZakonne, lbFixni})
        obnov(l);
    const auto texty = tisky::zakladni_udaje(m_meze, hodnota);
    for (int i = 0; i < 10; ++i)
        udaje[size_t(i)]->setText(texty[size_t(i)]);
}

} // namespace payroll
