/*
 * Shows the chart of accounts in a filtered grid and starts either the print of an account's
 * movements or its monthly turnovers window. FormShow() fills m_osnova from the company's database
 * and the grid shows it through m_filtr, so a grid row is mapped back to m_osnova before its
 * values are read. A change of the current row copies the account into Edit4 and Edit5. The print
 * takes its account from those two fields, the turnovers from the grid row. nastavFirmu() has to
 * come before FormShow(), which needs m_firma for the caption and the database.
 */
#include "ledger/reports/account_movements_form.h"

#include "framework/base/texts.h"
#include "framework/ui/guard.h"
#include "ledger/books/dialog_parts.h"
#include "ledger/reports/account_movements_print.h"
#include "ledger/reports/monthly_turnovers_window.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace ledger::reports {

namespace {

// The quick filter of the chart grid by the synthetic account.
class FiltrSu : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void nastav(const QString &f)
    {
        m_f = f;
        // Makes the proxy run filterAcceptsRow() again; without it the grid would keep the rows of
        // the former text.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        // The cast holds as long as the constructor gives the proxy a ui::TableModel as its
        // source. The row is already a source row, so it needs no mapping.
        const auto *m = static_cast<const ui::TableModel *>(sourceModel());
        return vyhovujeFiltru(m->value(row, QStringLiteral("Su")).toInt(), m_f);
    }

private:
    QString m_f;
};

// Builds a titled box of radio buttons whose ids are their positions in texty, so checkedId() can
// be read as an index. The first button starts checked, so texty must hold at least one entry, or
// button(0) is null.
QButtonGroup *volby(QWidget *parent, QBoxLayout *l, const QString &nazev, const QStringList &texty)
{
    auto *box = new QGroupBox(nazev, parent);
    auto *bl = new QVBoxLayout(box);
    auto *g = new QButtonGroup(box);
    for (int i = 0; i < texty.size(); ++i) {
        auto *b = new QRadioButton(texty[i], box);
        g->addButton(b, i);
        bl->addWidget(b);
    }
    g->button(0)->setChecked(true);
    l->addWidget(box);
    return g;
}

} // namespace

TForm103::TForm103(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form103"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_osnova = new ui::TableModel({{QStringLiteral("Su"), QStringLiteral("Su"), 50, QStringLiteral("000")},
                                   {QStringLiteral("Au"), QStringLiteral("Au"), 50, QStringLiteral("000")},
                                   {QStringLiteral("Nazev"), QStringLiteral("Název"), 300}},
                                  this);
    auto *filtr = new FiltrSu(this);
    m_filtr = filtr;
    m_filtr->setSourceModel(m_osnova);
    DBGrid1->setModel(m_filtr);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    Edit4 = books::ciselnePole(this, QStringLiteral("Edit4"), 3);
    Edit5 = books::ciselnePole(this, QStringLiteral("Edit5"), 3);
    Edit2 = books::ciselnePole(this, QStringLiteral("Edit2"), 2);
    Edit3 = books::ciselnePole(this, QStringLiteral("Edit3"), 2);
    Edit1 = books::ciselnePole(this, QStringLiteral("Edit1"), 3);
    auto tlacitko = [this](const char *jmeno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        return b;
    };
    Button1 = tlacitko("Button1", QStringLiteral("Zpět"));
    Button2 = tlacitko("Button2", QStringLiteral("Tisk"));
    Button3 = tlacitko("Button3", QStringLiteral("Všechny záznamy"));
    Button4 = tlacitko("Button4", QStringLiteral("Měsíční obraty"));

    auto *pravy = new QVBoxLayout;
    auto *gFiltr = new QGroupBox(QStringLiteral("Filtr"), this);
    auto *lf = new QGridLayout(gFiltr);
    lf->addWidget(new QLabel(QStringLiteral("SU/AU"), gFiltr), 0, 0);
    lf->addWidget(Edit4, 0, 1);
    lf->addWidget(Edit5, 0, 2);
    lf->addWidget(new QLabel(QStringLiteral("Měsíc od"), gFiltr), 1, 0);
    lf->addWidget(Edit2, 1, 1);
    lf->addWidget(new QLabel(QStringLiteral("do"), gFiltr), 1, 2);
    lf->addWidget(Edit3, 1, 3);
    pravy->addWidget(gFiltr);
    m_strediska = volby(this, pravy, QStringLiteral("Střediska"),
                        {QStringLiteral("všechna dohromady"), QStringLiteral("každé samostatně")});
    m_tridit = volby(this, pravy, QStringLiteral("Třídit v rámci měsíce"),
                     {QStringLiteral("dávkou"), QStringLiteral("číslem dokladu"), QStringLiteral("datem zúčtování"),
                      QStringLiteral("střediskem"), QStringLiteral("výkonem")});
    auto *gRychly = new QGroupBox(QStringLiteral("Rychlý filtr SU"), this);
    auto *lr = new QHBoxLayout(gRychly);
    lr->addWidget(Edit1);
    lr->addWidget(Button3);
    pravy->addWidget(gRychly);
    for (QPushButton *b : {Button2, Button4, Button1})
        pravy->addWidget(b);
    pravy->addStretch();
    auto *l = new QHBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(pravy);
    resize(820, 560);

    // Escape goes through Button1Click() so that it also clears the quick filter, which the
    // dialog's own Escape handling would leave set.
    auto *zpet = new QAction(this);
    zpet->setShortcut(Qt::Key_Escape);
    addAction(zpet);
    connect(zpet, &QAction::triggered, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    // textEdited reports typing but not clear(), so the handlers that empty Edit1 in code reset
    // the filter themselves.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1KeyUp(); });
    // Has to follow setModel(): until then the grid has no selection model to connect to.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { DataSource1DataChange(); });
}

// Defined here because the header only declares TForm104, and unique_ptr needs the complete type
// to delete it.
TForm103::~TForm103() = default;

void TForm103::FormShow()
{
    setWindowTitle(QStringLiteral("Pohyby na účtu - ") + m_firma.hlavicka);
    db::Database ucet(m_firma.ucet());
    // A chart database without the Osnova table gives an empty grid instead of a query on a
    // missing table.
    if (ucet.tableExists(QStringLiteral("Osnova")))
        m_osnova->setQuery(ucet, QStringLiteral("SELECT Su, Au, Nazev FROM Osnova ORDER BY Su, Au, Pocitadlo"));
    else
        m_osnova->clear();
    // Making the first row current also fills Edit4 and Edit5 through DataSource1DataChange().
    if (m_filtr->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtr->index(0, 0));
    DBGrid1->setFocus();
}

// Writes the account as two three-digit fields, so 1 becomes 001. With no current row, as when the
// filter leaves nothing, both fields keep their last content.
void TForm103::DataSource1DataChange()
{
    const QModelIndex i = m_filtr->mapToSource(DBGrid1->currentIndex());
    if (!i.isValid())
        return;
    Edit4->setText(framework::ZeroPad(m_osnova->value(i.row(), QStringLiteral("Su")).toInt(), 3));
    Edit5->setText(framework::ZeroPad(m_osnova->value(i.row(), QStringLiteral("Au")).toInt(), 3));
}

void TForm103::Edit1KeyUp()
{
    static_cast<FiltrSu *>(m_filtr)->nastav(Edit1->text());
    if (m_filtr->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtr->index(0, 0));
    // A third character completes an account number, so the focus passes to the grid; after one or
    // two the user can go on typing.
    if (Edit1->text().trimmed().size() == 3)
        DBGrid1->setFocus();
}

void TForm103::Button3Click()
{
    Edit1->clear();
    static_cast<FiltrSu *>(m_filtr)->nastav(QString());
    DBGrid1->setFocus();
}

// Builds the selection from the fields, reads its rows and opens the preview only when there are
// some. The fields may differ from the grid: with 501 in Edit4 and Edit5 emptied, every analytic
// account of 501 prints, whichever row is current.
void TForm103::Button2Click()
{
    if (Edit4->text().trimmed().isEmpty()) {
        ui::error(QStringLiteral("Není zadán syntetický účet."));
        return;
    }
    Button2->setEnabled(false);
    VyberPohybu v;
    v.rok = m_firma.rok;
    v.su = Edit4->text().toInt();
    if (!Edit5->text().trimmed().isEmpty())
        v.au = Edit5->text().toInt();
    // A blank month opens that end of the range to the edge of the year: 4 and a blank give 4 to
    // 12.
    v.mesicOd = Edit2->text().trimmed().isEmpty() ? 1 : Edit2->text().toInt();
    v.mesicDo = Edit3->text().trimmed().isEmpty() ? 12 : Edit3->text().toInt();
    v.kazdeStredisko = m_strediska->checkedId() == 1;
    // The cast relies on the radio texts standing in the order of Trideni: the third, "datem
    // zúčtování", has id 2, which is Trideni::Datum.
    v.trideni = Trideni(m_tridit->checkedId());
    db::Database ucet(m_firma.ucet());
    const std::vector<db::Record> radky = pohybyUctu(ucet, v);
    if (radky.empty()) {
        ui::information(QStringLiteral("Pro zadanou kombinaci nebyl nalezen žádný zápis na účtě."));
    } else {
        // The months come from v and not from the fields, so a blank field shows in the heading as
        // the 1 or 12 really used.
        const QString nadpis = nadpisPohybu(Edit4->text(), Edit5->text(), QString::number(v.mesicOd), QString::number(v.mesicDo));
        // A member holds the print so that the report outlives this call; the next print replaces
        // it.
        m_tisk = std::make_unique<TForm104>(m_firma.ucet(), m_firma, v, nadpis, radky);
        m_tisk->report().preview();
    }
    Button2->setEnabled(true);
    DBGrid1->setFocus();
}

void TForm103::Button4Click()
{
    const QModelIndex i = m_filtr->mapToSource(DBGrid1->currentIndex());
    if (!i.isValid())
        return;
    // Created at first use and then reused; as a child of this dialog it is deleted with it.
    if (!m_obraty)
        m_obraty = new TForm115(this);
    m_obraty->ukaz(m_firma, m_osnova->value(i.row(), QStringLiteral("Su")).toInt(),
                   m_osnova->value(i.row(), QStringLiteral("Au")).toInt(),
                   m_osnova->value(i.row(), QStringLiteral("Nazev")).toString());
}

// Drops the quick filter before closing, so the dialog does not come back with a narrowed chart.
// The months and radio choices stay as they were.
void TForm103::Button1Click()
{
    Edit1->clear();
    static_cast<FiltrSu *>(m_filtr)->nastav(QString());
    reject();
}

} // namespace ledger::reports
