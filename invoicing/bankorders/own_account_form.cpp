/*
 * Lists bank accounts in a modal dialog and hands back the one the user takes. The constructor
 * builds the grid, its model and the two actions once; vyber() can then be called repeatedly, each
 * time reloading the rows from the table Banka and running the dialog. m_vybrany links the two
 * halves: acVybratExecute() fills it while vyber() is still waiting for the dialog to close, and
 * vyber() returns it afterwards.
 */
#include "invoicing/bankorders/own_account_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

TForm40::TForm40(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm40"));
    setWindowTitle(QStringLiteral("Vlastní účet"));
    m_model = new ui::TableModel({{QStringLiteral("Kod_Statu"), QStringLiteral("kód státu")},
                                  {QStringLiteral("Kod_banky"), QStringLiteral("kód banky"), 0, {}, Qt::AlignLeft | Qt::AlignVCenter,
                                   false,
                                   [](const db::Record &r) {
                                       // Four digits; -1, how old data says "none", shows empty.
                                       const int k = r.value(QStringLiteral("Kod_banky")).toInt();
                                       // Pads with zeros for display, so 800 shows as 0800.
                                       return QVariant(k < 0 ? QString() : QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
                                   }},
                                  {QStringLiteral("Ucet"), QStringLiteral("účet")},
                                  {QStringLiteral("Banka"), QStringLiteral("banka slovy")}},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"), Qt::Key_F2);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(acVybrat, this, QStringLiteral("btVybrat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(tlacitka);
    resize(600, 350);

    connect(acVybrat, &QAction::triggered, this, [this] { framework::guarded([this] { acVybratExecute(); }); });
    // Closing this way bypasses acVybratExecute(), so m_vybrany stays empty and vyber() returns
    // nothing.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

std::optional<BankovniUcet> TForm40::vyber(db::Database &faktury, int kod, const QString &hlavicka)
{
    // The dialog object may be reused, so an account taken in an earlier call must not come back
    // when this one is cancelled.
    m_vybrany.reset();
    // A negative kod drops both the condition and its parameter; the two tests of kod must stay in
    // step, or :k and its value would no longer match.
    const QString kde = kod < 0 ? QString() : QStringLiteral(" WHERE Kod_banky = :k");
    m_model->setQuery(faktury, QStringLiteral("SELECT * FROM Banka%1 ORDER BY Kod_banky, Pocitadlo").arg(kde),
                      kod < 0 ? QVariantMap() : QVariantMap{{QStringLiteral("k"), kod}});
    DBGrid1->setCurrentRow(0);
    DBGrid1->setFocus();
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Vlastní bankovní účty - ") + hlavicka);
    ui::execDialog(*this);
    return m_vybrany;
}

void TForm40::acVybratExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    BankovniUcet u;
    u.Ucet = m_model->value(r, QStringLiteral("Ucet")).toString();
    u.Kod_banky = m_model->value(r, QStringLiteral("Kod_banky")).toInt();
    u.Banka = m_model->value(r, QStringLiteral("Banka")).toString();
    u.Kod_Statu = m_model->value(r, QStringLiteral("Kod_Statu")).toString();
    // accept() only ends the modal run; the account itself reaches the caller through this copy,
    // which no longer depends on the grid or the model.
    m_vybrany = u;
    accept();
}

} // namespace invoicing
