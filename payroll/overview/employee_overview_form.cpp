/*
 * Shows the employee cards of one payroll folder in a read-only grid with a filter, a choice of
 * order and a detail of the current row. otevri() opens the database and must run first; after
 * that each change of the filter or order builds a new query and loads it into m_model. The grid
 * shows that model, and the labels below follow it through two signals, one for a change of row
 * and one for a reload. A filter change tries to keep the same employee selected.
 */
#include "payroll/overview/employee_overview_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "payroll/services/employee_filter.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The label starts without text; ukazDetail() fills it for the current row.
QLabel *popisek(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A null or unreadable date gives an empty text. Day and month have no leading zeros, so 5 March
// 2024 reads 5.3.2024.
QString datum(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

} // namespace

TForm114::TForm114(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form114"));
    setWindowTitle(QStringLiteral("Přehled pracovníků"));

    edJmeno = new QLineEdit(this);
    edJmeno->setObjectName(QStringLiteral("edJmeno"));
    cbPoradi = new QComboBox(this);
    cbPoradi->setObjectName(QStringLiteral("cbPoradi"));
    // The filter receives the position in this list, not the text, so the order of the items
    // carries meaning.
    cbPoradi->addItems(poradiKaret());
    btFiltrovat = new QPushButton(QStringLiteral("Filtrovat"), this);
    btFiltrovat->setObjectName(QStringLiteral("btFiltrovat"));
    btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));

    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // Only these four fields are shown. The address, the dates of employment and Pocitadlo are
    // read from the model by name, so the query must return them too.
    m_model = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
                                  {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 180},
                                  {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 120},
                                  {QStringLiteral("narozen"), QStringLiteral("Narozen"), 90, {}, vpravo}},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // Employees who have left are drawn in red.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        // The common row drawing goes first; the red text is then set on the cell it has prepared.
        framework::kresli_radek_mrizky(cell);
        if (m_model->value(cell.row, QStringLiteral("pomer_do")).toDate().isValid())
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });

    lbAdresa = popisek(this, "lbAdresa");
    lbPuvodni = popisek(this, "lbPuvodni");
    lbRc = popisek(this, "lbRc");
    lbOd = popisek(this, "lbOd");
    lbDo = popisek(this, "lbDo");

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("zpět"), Qt::Key_Escape);

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Jméno nebo příjmení"), this));
    filtr->addWidget(edJmeno, 1);
    filtr->addWidget(btFiltrovat);
    filtr->addWidget(btVse);
    filtr->addWidget(new QLabel(QStringLiteral("Řazení"), this));
    filtr->addWidget(cbPoradi);
    auto *detail = new QFormLayout;
    detail->addRow(QStringLiteral("adresa"), lbAdresa);
    detail->addRow(QStringLiteral("původní příjmení"), lbPuvodni);
    detail->addRow(QStringLiteral("rodné číslo"), lbRc);
    detail->addRow(QStringLiteral("zaměstnán od"), lbOd);
    detail->addRow(QStringLiteral("do"), lbDo);
    auto *dolni = new QHBoxLayout;
    dolni->addLayout(detail, 1);
    dolni->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")), 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtr);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(dolni);
    resize(560, 480);

    connect(btFiltrovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { btFiltrovatClick(); }); });
    connect(btVse, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVseClick(); }); });
    // activated comes only from a choice by the user, so the setCurrentIndex(0) in otevri() does
    // not run the filter a second time.
    connect(cbPoradi, &QComboBox::activated, this, [this] { framework::guarded([this] { cbPoradiChange(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Connected after setSourceModel, because a Qt view gets a new selection model together with a
    // new model and a connection to the old one would be lost.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazDetail(); });
    // A Qt selection model is reset without reporting a change of row, so without this the labels
    // would keep the previous employee after a new query.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { ukazDetail(); });
}

TForm114::~TForm114() = default;

void TForm114::otevri(const QString &mzdy)
{
    m_db = std::make_unique<db::Database>(mzdy);
    // The window can be opened again, so the filter and order of the last visit are cleared before
    // the first query.
    edJmeno->clear();
    cbPoradi->setCurrentIndex(0);
    Filtruj_osobni_karty();
    // Row -1 means no current row and is used when the list is empty.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void TForm114::Zobrazit_seznam_pracovniku(const QString &mzdy)
{
    otevri(mzdy);
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

void TForm114::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Centres the window over its parent at each showing. A parent of 1000 × 800 at (100, 100) has
    // its centre at (599, 499); a window of 560 × 480 then goes to (320, 260).
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void TForm114::Filtruj_osobni_karty()
{
    // Before otevri() there is no database, and the filter does nothing.
    if (!m_db)
        return;
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // arguments, and not the function that builds the query.
    const DotazKaret d = payroll::Filtruj_osobni_karty(edJmeno->text(), cbPoradi->currentIndex());
    m_model->setQuery(*m_db, d.sql, d.params);
}

void TForm114::filtrujNaMiste()
{
    // The key of the current record is kept instead of its row number, since a new filter or order
    // can put the same employee on another row.
    const int radek = DBGrid1->currentRow();
    const QVariant pocitadlo = radek >= 0 ? m_model->value(radek, QStringLiteral("Pocitadlo")) : QVariant();
    Filtruj_osobni_karty();
    // rowOf is looked up in the freshly loaded rows. An employee who no longer passes the filter
    // gives -1, and the first row is taken, or none in an empty list.
    const int zpet = pocitadlo.isValid() ? m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo) : -1;
    DBGrid1->setCurrentRow(zpet >= 0 ? zpet : (m_model->rowCount() > 0 ? 0 : -1));
}

void TForm114::btFiltrovatClick()
{
    filtrujNaMiste();
}

void TForm114::btVseClick()
{
    // Clearing the text starts no query by itself, so the filter is run explicitly on the next
    // line.
    edJmeno->clear();
    filtrujNaMiste();
    DBGrid1->setFocus();
}

void TForm114::cbPoradiChange()
{
    filtrujNaMiste();
    DBGrid1->setFocus();
}

void TForm114::ukazDetail()
{
    const int r = DBGrid1->currentRow();
    // Without a current row the record is empty, and the labels are cleared instead of keeping old
    // data.
    const db::Record k = r >= 0 ? m_model->recordAt(r) : db::Record();
    // A field that the record lacks gives a null value, which turns into an empty text.
    const auto pole = [&](const char *n) { return k.contains(QString::fromLatin1(n)) ? k.value(QString::fromLatin1(n)) : QVariant(); };
    // The address needs its own test for no row, as its comma and blank would otherwise remain on
    // the label. With a row it reads street, comma, postal code, town.
    lbAdresa->setText(r < 0 ? QString()
                            : pole("Ulice").toString() + QStringLiteral(", ") + pole("PSC").toString() + QLatin1Char(' ')
                                  + pole("Bydliste").toString());
    lbPuvodni->setText(pole("Prijmeni_puvodni").toString());
    lbRc->setText(pole("rc").toString());
    lbOd->setText(datum(pole("pomer_od")));
    lbDo->setText(datum(pole("pomer_do")));
}

} // namespace payroll
