/*
 * Shows the stored cash vouchers in a sortable list and lets the user correct or delete the
 * selected one. TForm125 owns the database connection from otevri until done, and its reloads go
 * through nactiZnovu, which also restores the selection and switches the actions. TForm126 is a
 * plain editor: it gets a record through load, gives the changed one back through collect and
 * touches no table itself. The record number Pocitadlo links the grid row, the edited record and
 * the reload, with 0 meaning no record.
 */
#include "ledger/vouchers/cash_voucher_list_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/vouchers/voucher_fields.h"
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

namespace ledger {

TForm126::TForm126(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm126"));
    setWindowTitle(QStringLiteral("Platební doklad"));
    m_druh = new QLabel(this);
    m_druh->setObjectName(QStringLiteral("lbDruh"));
    m_doklad = polePokladny(this, QStringLiteral("edDoklad"), 8, true);
    m_cfa = polePokladny(this, QStringLiteral("edCfa"), 12, true);
    m_dodOdb = polePokladny(this, QStringLiteral("edDodOdb"), 5, true);
    m_adresa = polePokladny(this, QStringLiteral("edAdresa"), 50);
    m_ucel = polePokladny(this, QStringLiteral("edUcel"), 50);
    m_kcs = polePokladny(this, QStringLiteral("edKcs"), 15);
    // The amount is shown but cannot be edited, and collect does not read it back.
    m_kcs->setEnabled(false);

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Accepting neither checks nor stores anything; TForm125 does the write once the dialog
    // returns.
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *f = new QFormLayout;
    f->addRow(m_druh);
    f->addRow(QStringLiteral("Doklad"), m_doklad);
    f->addRow(QStringLiteral("Číslo faktury"), m_cfa);
    f->addRow(QStringLiteral("Dodavatel-odběratel"), m_dodOdb);
    f->addRow(QStringLiteral("Adresa"), m_adresa);
    f->addRow(QStringLiteral("Účel platby"), m_ucel);
    f->addRow(QStringLiteral("Částka"), m_kcs);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    b->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(b);
}

// The whole record is kept in m_v so that fields without a control here survive the edit.
void TForm126::load(const PokladniDoklad &v)
{
    m_v = v;
    m_druh->setText(druhPokladny(v.PV) + QStringLiteral(" pokladní doklad"));
    m_doklad->setText(QString::number(v.Doklad));
    m_cfa->setText(v.cfa);
    m_dodOdb->setText(v.Dod_odb);
    m_adresa->setText(v.Od_koho_komu_1);
    m_ucel->setText(v.Ucel_platby);
    m_kcs->setText(v.Kcs);
    m_doklad->setFocus();
    m_doklad->selectAll();
}

PokladniDoklad TForm126::collect() const
{
    // Starting from the loaded record carries over its Pocitadlo, PV, amount and other columns not
    // edited here; the write needs the number to find the record.
    PokladniDoklad v = m_v;
    // Text that is no whole number, the empty text included, becomes 0.
    v.Doklad = m_doklad->text().toInt();
    v.cfa = m_cfa->text();
    v.Dod_odb = m_dodOdb->text();
    v.Od_koho_komu_1 = m_adresa->text();
    v.Ucel_platby = m_ucel->text();
    return v;
}

TForm125::TForm125(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm125"));
    // PV is stored as a number; this function turns it into the word shown in the first column.
    auto druh = [](const db::Record &r) { return QVariant(druhPokladny(r.value(QStringLiteral("PV")).toInt())); };
    m_model = new ui::TableModel({{QStringLiteral("PV"), QStringLiteral("přij.-výd."), 70, {}, {}, true, druh},
                                  {QStringLiteral("Doklad"), QStringLiteral("doklad"), 70},
                                  {QStringLiteral("cfa"), QStringLiteral("číslo faktury"), 90},
                                  {QStringLiteral("Dod_odb"), QStringLiteral("dod. - odb."), 60},
                                  {QStringLiteral("Kcs"), QStringLiteral("částka Kč"), 90, {}, Qt::AlignRight},
                                  {QStringLiteral("Od_koho_komu_1"), QStringLiteral("adresa"), 220},
                                  {QStringLiteral("Ucel_platby"), QStringLiteral("účel platby"), 220}},
                                 this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // The order of these names must be that of the values of TrideniPokladny, because nactiZnovu
    // casts the combo's index straight to that type.
    cbTrideni->addItems(nazvyTrideniPokladny());
    auto *nadpis = new QLabel(QStringLiteral("Stávající záznamy Pokladny"), this);
    nadpis->setObjectName(QStringLiteral("lbNadpis"));

    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *horni = new QHBoxLayout;
    horni->addWidget(nadpis, 1);
    horni->addWidget(cbTrideni);
    auto *dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(framework::tlacitkoAkce(acOpravit, this, QStringLiteral("btOpravit")));
    dolni->addWidget(framework::tlacitkoAkce(acSmazat, this, QStringLiteral("btSmazat")));
    dolni->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(DBGrid1);
    l->addLayout(dolni);
    resize(900, 420);

    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Connected after the combo is filled, since adding the first items already changes the
    // current index and would call zmenTrideni while the window is being built.
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([this] { zmenTrideni(); }); });
}

TForm125::~TForm125() = default;

// Call this before each showing. It opens the folder anew, prepares the table before the first
// query and starts with the first sort order and no record to look for.
void TForm125::otevri(const QString &ucetFolder, const QString &hlavicka)
{
    setWindowTitle(hlavicka);
    m_db = std::make_unique<db::Database>(ucetFolder);
    zaloz_pokladnu(*m_db);
    framework::vzhled(this);
    // Without the blocker, going back to the first order would fire zmenTrideni and load the list
    // twice.
    const QSignalBlocker b(cbTrideni);
    cbTrideni->setCurrentIndex(0);
    nactiZnovu(0);
}

qint64 TForm125::pocitadloRadku() const
{
    const int r = DBGrid1->currentRow();
    // A grid with no current row gives 0, which the callers take as nothing selected.
    return r < 0 ? 0 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

void TForm125::nactiZnovu(qint64 pocitadlo)
{
    // Between done and the next otevri there is no database, and a change of the sort order must
    // then do nothing.
    if (!m_db)
        return;
    m_model->setQuery(*m_db, dotazPokladny(TrideniPokladny(cbTrideni->currentIndex())));
    const int r = pocitadlo ? m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo) : -1;
    // A record that is not found, or a request with 0, selects the first row; an empty list has no
    // row to select and gets -1.
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    const bool radky = m_model->rowCount() > 0;
    acOpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
}

void TForm125::zmenTrideni()
{
    // The number is read before the reload replaces the rows, so the same record stays selected at
    // its new place in the order.
    nactiZnovu(pocitadloRadku());
    DBGrid1->setFocus();
}

void TForm125::acOpravitExecute()
{
    // The record is read from the table again by its number instead of being pieced together from
    // the grid, which shows only some columns. If it is gone, or nothing is selected, there is
    // nothing to edit.
    const std::optional<PokladniDoklad> v = veta_pokladny(*m_db, pocitadloRadku());
    if (!v)
        return;
    // One editor is made on first use and reused; load refreshes its fields each time.
    if (!m_oprava)
        m_oprava = new TForm126(this);
    m_oprava->load(*v);
    if (ui::execDialog(*m_oprava) == QDialog::Accepted) {
        const io::Status s = oprav_vetu_pokladny(*m_db, m_oprava->collect());
        if (!s)
            ui::error(s.error());
    }
    // The reload also follows a cancel or a failed write, so the list shows what the table holds,
    // with the edited record selected again.
    nactiZnovu(v->Pocitadlo);
}

void TForm125::acSmazatExecute()
{
    // The row position is taken before the delete, because the reload below moves the selection to
    // the first row.
    const int r = DBGrid1->currentRow();
    const qint64 p = pocitadloRadku();
    if (!p || !framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou adresu?")))
        return;
    if (const io::Status s = smaz_vetu_pokladny(*m_db, p); !s)
        ui::error(s.error());
    nactiZnovu(0);
    // The selection goes to the row that moved up into the gap, or to the new last one: deleting
    // row 4 of rows 0 to 4 leaves four rows and selects row 3.
    if (m_model->rowCount() > 0)
        DBGrid1->setCurrentRow(std::min(r, m_model->rowCount() - 1));
}

// QDialog's accept and reject both end here, so the folder is released however the window closes.
// The model lets go of its rows before the database they were queried from is destroyed; keep that
// order.
void TForm125::done(int r)
{
    m_model->clear();
    m_db.reset();
    QDialog::done(r);
}

} // namespace ledger
