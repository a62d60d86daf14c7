/*
 * Lists the accounts with postings in the year and prints the movements or the turnovers of the
 * chosen one through a template. Each showing of the dialog reloads the list by nacti_ucty(),
 * which fills the grid and m_ucty in the same order, so that a grid row serves as an index into
 * m_ucty. Both buttons trigger actions that end in tisk(), where the months are read, the data is
 * fetched and the template is chosen. The company has to be set before the dialog is shown.
 */
#include "ledger/reports/account_turnovers_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/books/dialog_parts.h"
#include "ledger/reports/template_data.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace ledger::reports {

TForm153::TForm153(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form153"));
    setWindowTitle(QStringLiteral("Pohyby na účtu"));
    scMesicOd = books::ciselnePole(this, QStringLiteral("scMesicOd"), 2);
    scMesicDo = books::ciselnePole(this, QStringLiteral("scMesicDo"), 2);
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    // The texts must stay in the order of Trideni, because tisk() casts the index to it:
    // "dokladem" is 1, Trideni::Doklad.
    scTridit->addItems({QStringLiteral("dávkou"), QStringLiteral("dokladem"), QStringLiteral("datem zúčtování"),
                        QStringLiteral("střediskem"), QStringLiteral("výkonem")});
    scVcetnePocStavu = new QCheckBox(QStringLiteral("Včetně počátečních stavů"), this);
    scVcetnePocStavu->setObjectName(QStringLiteral("scVcetnePocStavu"));
    auto *btPohyby = new QPushButton(QStringLiteral("Pohyby"), this);
    btPohyby->setObjectName(QStringLiteral("btPohyby"));
    auto *btObraty = new QPushButton(QStringLiteral("Obraty a zůstatky"), this);
    btObraty->setObjectName(QStringLiteral("btObraty"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("Obrat MD 1-12"),
                                        QStringLiteral("Obrat DAL 1-12"), QStringLiteral("Název")});
    DBGrid1->setModel(m_model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Měsíc od"), this), 0, 0);
    l->addWidget(scMesicOd, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("do"), this), 0, 2);
    l->addWidget(scMesicDo, 0, 3);
    l->addWidget(new QLabel(QStringLiteral("Třídění"), this), 1, 0);
    l->addWidget(scTridit, 1, 1, 1, 3);
    l->addWidget(scVcetnePocStavu, 2, 0, 1, 4);
    l->addWidget(btPohyby, 3, 0, 1, 2);
    l->addWidget(btObraty, 3, 2, 1, 2);
    l->addWidget(DBGrid1, 4, 0, 1, 5);
    l->setColumnStretch(4, 1);

    acTiskPohybu = new QAction(QStringLiteral("Pohyby"), this);
    acTiskPohybu->setObjectName(QStringLiteral("acTiskPohybu"));
    acTiskObratu = new QAction(QStringLiteral("Obraty a zůstatky"), this);
    acTiskObratu->setObjectName(QStringLiteral("acTiskObratu"));
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addActions({acTiskPohybu, acTiskObratu, acZpet});
    // The buttons only trigger the actions, so a click and any other use of the action take the
    // same path.
    connect(btPohyby, &QPushButton::clicked, acTiskPohybu, &QAction::trigger);
    connect(btObraty, &QPushButton::clicked, acTiskObratu, &QAction::trigger);
    connect(acTiskPohybu, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskPohybuExecute(); }); });
    connect(acTiskObratu, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskObratuExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    // Starting values set once, in the constructor; later showings keep what the user last typed
    // or chose.
    scMesicOd->setText(QStringLiteral("1"));
    scMesicDo->setText(QStringLiteral("12"));
    scTridit->setCurrentIndex(int(Trideni::Datum));
}

void TForm153::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The look is applied at the first showing only, whereas the accounts below are read again
    // each time, so new postings appear when the dialog is reopened.
    if (!m_ukazano) {
        m_ukazano = true;
        framework::vzhled(this);
    }
    framework::guarded([this] { nacti_ucty(); });
    DBGrid1->setFocus();
}

// Rebuilds the grid and m_ucty together; changing one without the other would make vybranyUcet()
// return a different account than the one highlighted. Without an open company both stay empty,
// and tisk() then does nothing.
void TForm153::nacti_ucty()
{
    m_model->removeRows(0, m_model->rowCount());
    m_ucty.clear();
    if (!m_firma.otevrena())
        return;
    db::Database ucet(m_firma.ucet());
    m_ucty = uctySObraty(ucet, m_firma.rok);
    for (const UcetSObraty &u : m_ucty) {
        QList<QStandardItem *> radek{new QStandardItem(QString::number(u.su)), new QStandardItem(QString::number(u.au)),
                                     new QStandardItem(framework::format_castky(u.md)),
                                     new QStandardItem(framework::format_castky(u.dal)), new QStandardItem(u.nazev)};
        // The account numbers and both sums, columns 0 to 3, are aligned right; the name in column
        // 4 keeps the default.
        for (int i = 0; i < 4; ++i)
            radek[i]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(radek);
    }
    // A selected first row lets the user print at once without touching the grid.
    if (!m_ucty.empty())
        DBGrid1->selectRow(0);
}

// Returns a pointer into m_ucty, valid only until the next nacti_ucty(). Without a current row it
// falls back to the first account, and with an empty list it gives null, which the caller has to
// test. The row is used as it is, so sorting or filtering in the grid would need a mapping here.
const UcetSObraty *TForm153::vybranyUcet() const
{
    const int r = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    return r >= 0 && size_t(r) < m_ucty.size() ? &m_ucty[size_t(r)] : nullptr;
}

void TForm153::acTiskPohybuExecute()
{
    tisk(false);
}

void TForm153::acTiskObratuExecute()
{
    tisk(true);
}

// Common path of both prints; obraty selects the turnovers. It ends without a message when there
// is no account.
void TForm153::tisk(bool obraty)
{
    const UcetSObraty *u = vybranyUcet();
    if (!u)
        return;
    const int od = framework::cele_cislo_nebo_chyba(scMesicOd->text());
    const int do_ = framework::cele_cislo_nebo_chyba(scMesicDo->text());
    // Only the turnovers check the months; the movements take them as typed.
    if (const io::Status s = obraty ? kontrolaMesicu(od, do_) : io::Status{}; !s) {
        // A refused range puts the cursor back into the first month and stops before the database
        // is opened.
        ui::information(s.error());
        scMesicOd->setFocus();
        return;
    }
    db::Database ucet(m_firma.ucet());
    report::TemplateReport r;
    // The template gets the months as typed, while the queries use the parsed numbers od and do_.
    const PromenneObratu v{scMesicOd->text(), scMesicDo->text(), scVcetnePocStavu->isChecked()};
    // The order and the opening state choice affect only the rows of the movements. The turnovers
    // carry the opening state in their balances whether the box is ticked or not.
    if (obraty)
        pripravObraty(r, obratyNaUctu(ucet, m_firma.rok, u->su, u->au, od, do_), v, m_firma);
    else
        pripravPohyby(r, pohybyNaUctu(ucet, m_firma.rok, u->su, u->au, od, do_, v.vcetnePocStavu, Trideni(scTridit->currentIndex())),
                      v, m_firma);
    // The template name has to match the data prepared above, so both depend on the same flag.
    framework::ZobrazSablonu(r, obraty ? QStringLiteral("uc_obraty_na_uctu") : QStringLiteral("uc_pohyby_na_uctu"));
    DBGrid1->setFocus();
}

} // namespace ledger::reports
