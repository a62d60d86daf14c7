/*
 * Lets the user edit the account intervals of the Cash_Flo rows and previews the statement for the
 * end of a chosen month. A change of the grid's row runs nactiRadek, which first has ulozZmeny
 * write typed values to the row being left and then fills the 36 edits from the new one. They
 * share m_radek, the key of the row the edits show, m_zmeneno for unsaved typing and m_nacitam,
 * which stops re-entry. nastavFirmu has to come before the dialog is shown, because otevri does
 * nothing without an open company.
 */
#include "ledger/statements/cash_flow_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/statements/cash_flow.h"
#include "ledger/statements/cash_flow_print.h"
#include "ledger/statements/form_parts.h"
#include "ledger/statements/statement_inputs.h"
#include "platform/db/sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::statements {

namespace {
const QString kDotaz = QStringLiteral("SELECT * FROM Cash_Flo ORDER BY Pocitadlo");

// Intervals first..last of a panel: rows "1." ..., columns Od (SU, AU) and Do (SU, AU).
void panelIntervalu(QGroupBox *panel, framework::TklEdit **edity, int prvni, int posledni)
{
    auto *g = new QGridLayout(panel);
    g->addWidget(new QLabel(QStringLiteral("Od"), panel), 0, 1, 1, 2, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Do"), panel), 0, 3, 1, 2, Qt::AlignCenter);
    for (int s = 0; s < 4; ++s)
        g->addWidget(new QLabel(s % 2 == 0 ? QStringLiteral("SU") : QStringLiteral("AU"), panel), 1, s + 1, Qt::AlignCenter);
    // prvni and posledni count intervals across both panels, while the shown number and the layout
    // row start afresh in each. Interval 7 with prvni 7 is labelled "1.", sits in layout row 2 and
    // takes edits 24 to 27.
    for (int k = prvni; k <= posledni; ++k) {
        const int radek = k - prvni + 2;
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(k - prvni + 1), panel), radek, 0);
        // The layout belongs to panel, so adding an edit makes it a child of panel. That is why
        // nactiRadek can lock the edits by disabling the panels.
        for (int j = 0; j < 4; ++j)
            g->addWidget(edity[(k - 1) * 4 + j], radek, j + 1);
    }
}
} // namespace

TForm113::TForm113(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm113"));
    setWindowTitle(QStringLiteral("Peněžní tok"));

    m_model = new ui::TableModel({{QStringLiteral("oznaceni"), QStringLiteral("Označení"), 140},
                                  {QStringLiteral("Popis"), QStringLiteral("Popis"), 520, {}, {}, true,
                                   [](const db::Record &r) {
                                       return QVariant(r.value(QStringLiteral("t1")).toString() + QLatin1Char(' ')
                                                       + r.value(QStringLiteral("t2")).toString());
                                   }}},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });

    Edit1 = cislicovyEdit(this, QStringLiteral("Edit1"), 2);
    auto *lbMesic = new QLabel(QStringLiteral("Ke konci měsíce"), this);
    lbMesic->setBuddy(Edit1);

    // The edits must exist before the panelIntervalu calls below, which take the pointers out of
    // DBEdit.
    for (int i = 0; i < 36; ++i) {
        DBEdit[i] = cislicovyEdit(this, QStringLiteral("DBEdit%1").arg(i + 1), 3);
        // textEdited fires for typing but not for setText, so filling the edits in nactiRadek
        // doesn't mark the row as changed.
        connect(DBEdit[i], &QLineEdit::textEdited, this, [this] { m_zmeneno = true; });
    }
    pnCharakter1 = new QGroupBox(QStringLiteral("Charakter 1, stav k 1.1. ke straně MD"), this);
    pnCharakter1->setObjectName(QStringLiteral("pnCharakter1"));
    panelIntervalu(pnCharakter1, DBEdit, 1, 6);
    pnCharakter2 = new QGroupBox(QStringLiteral("Charakter 2, stav k 1.1. ke straně DAL"), this);
    pnCharakter2->setObjectName(QStringLiteral("pnCharakter2"));
    panelIntervalu(pnCharakter2, DBEdit, 7, 9);
    lbTypVypoctu1 = new QLabel(this);
    lbTypVypoctu1->setObjectName(QStringLiteral("lbTypVypoctu1"));
    lbTypVypoctu2 = new QLabel(this);
    lbTypVypoctu2->setObjectName(QStringLiteral("lbTypVypoctu2"));

    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acPost = framework::pridejAkci(this, QStringLiteral("acPost"), QStringLiteral("Uložit"));
    acCancel = framework::pridejAkci(this, QStringLiteral("acCancel"), QStringLiteral("Zrušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *navigator = new QHBoxLayout(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->addWidget(framework::tlacitkoAkce(acPost, DBNavigator1, QStringLiteral("nbPost")));
    navigator->addWidget(framework::tlacitkoAkce(acCancel, DBNavigator1, QStringLiteral("nbCancel")));

    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(DBGrid1);
    auto *mesic = new QHBoxLayout;
    mesic->addWidget(lbMesic);
    mesic->addWidget(Edit1);
    mesic->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    mesic->addStretch();
    mesic->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    vlevo->addLayout(mesic);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(pnCharakter1);
    vpravo->addWidget(lbTypVypoctu1);
    vpravo->addWidget(pnCharakter2);
    vpravo->addWidget(lbTypVypoctu2);
    vpravo->addWidget(DBNavigator1);
    vpravo->addStretch();
    auto *hlavni = new QHBoxLayout(this);
    hlavni->addLayout(vlevo, 1);
    hlavni->addLayout(vpravo);
    resize(1100, 620);

    auto hlidane = [this](void (TForm113::*f)()) { return [this, f] { framework::guarded([this, f] { (this->*f)(); }); }; };
    connect(acNahled, &QAction::triggered, this, hlidane(&TForm113::acNahledExecute));
    connect(acPost, &QAction::triggered, this, hlidane(&TForm113::acPostExecute));
    connect(acCancel, &QAction::triggered, this, hlidane(&TForm113::acCancelExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { acNahled->setEnabled(mesicPole(t, {}).ok()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { nactiRadek(); }); });
    // textChanged comes only when the text changes, so the starting state has to be set by hand.
    acNahled->setEnabled(false);
}

// Defined here and not in the header because unique_ptr needs the complete TForm114 to delete it.
TForm113::~TForm113() = default;

void TForm113::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
}

int TForm113::aktualniPocitadlo() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? -1 : m_model->value(r, QStringLiteral("Pocitadlo")).toInt();
}

void TForm113::otevri(int radek)
{
    if (!m_firma.otevrena())
        return;
    // Cleared before the query, so a row change signalled during loading can't post old edits.
    // Typing not yet saved is dropped here.
    m_zmeneno = false;
    m_radek = -1;
    db::Database ucet(m_firma.ucet());
    m_model->setQuery(ucet, kDotaz);
    // With 5 rows, a radek of 9 selects row 4. The empty table is tested first because std::clamp
    // is undefined when the upper bound, here -1, is below the lower.
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::clamp(radek, 0, m_model->rowCount() - 1));
    nactiRadek();
}

void TForm113::nactiRadek()
{
    // ulozZmeny reloads the model and selects the row again, which can signal a row change and
    // lead back here in the middle of a save.
    if (m_nacitam)
        return;
    // Leaving a row posts its edits, as the table did.
    if (m_zmeneno && !ulozZmeny())
        return;
    // Read after the save, which goes to the old row through m_radek. From here on m_radek moves
    // to the new row.
    const int r = DBGrid1->currentRow();
    const db::Record z = m_model->recordAt(r);
    m_radek = r < 0 ? -1 : z.value(QStringLiteral("Pocitadlo")).toInt();
    m_nacitam = true;
    for (int i = 0; i < 36; ++i) {
        // Four edits per interval: i = 5 is interval 2, column 2, and i = 35 is interval 9, column
        // 4. ulozZmeny uses the same mapping and the two must stay in step.
        const QVariant v = r < 0 ? QVariant() : z.value(poleIntervalu(i / 4 + 1, i % 4 + 1));
        // A null shows as an empty edit and a stored 0 as "0"; ulozZmeny turns an empty edit back
        // into null.
        DBEdit[i]->setText(v.isNull() ? QString() : QString::number(v.toInt()));
    }
    m_nacitam = false;
    m_zmeneno = false;
    const int typ1 = r < 0 ? 0 : z.value(QStringLiteral("typ_vypoctu_1")).toInt();
    const int typ2 = r < 0 ? 0 : z.value(QStringLiteral("typ_vypoctu_2")).toInt();
    lbTypVypoctu1->setText(textTypu(typ1));
    lbTypVypoctu2->setText(textTypu(typ2));
    // typ_vypoctu_1 alone decides for both panels: 49 can be edited, 50 can't. A null type reads
    // as 0 and so stays editable.
    const bool upravitelny = r >= 0 && typ1 < 50;
    for (QWidget *w : {static_cast<QWidget *>(pnCharakter1), static_cast<QWidget *>(pnCharakter2), DBNavigator1})
        w->setEnabled(upravitelny);
    acPost->setEnabled(upravitelny);
    acCancel->setEnabled(upravitelny);
}

bool TForm113::ulozZmeny()
{
    // Having nothing to post, or no row to post to, counts as success.
    if (!m_zmeneno || m_radek < 0)
        return true;
    db::Database ucet(m_firma.ucet());
    db::Sql sql(QStringLiteral("UPDATE Cash_Flo SET "));
    for (int i = 0; i < 36; ++i) {
        const QString t = DBEdit[i]->text().trimmed();
        if (i > 0)
            sql.add(QStringLiteral(", "));
        sql.name(poleIntervalu(i / 4 + 1, i % 4 + 1)).add(QStringLiteral(" = ")).value(t.isEmpty() ? QVariant() : QVariant(t.toInt()));
    }
    sql.add(QStringLiteral(" WHERE Pocitadlo = ")).value(m_radek);
    sql.exec(ucet);
    // Cleared after exec, so an exception thrown there would leave the edits marked as unsaved.
    m_zmeneno = false;
    // The grid's rows are read again so the row shows what was written.
    const int r = DBGrid1->currentRow();
    // Keeps nactiRadek out while the reload and the reselection move the current row.
    m_nacitam = true;
    m_model->reload();
    DBGrid1->setCurrentRow(r);
    m_nacitam = false;
    return true;
}

// The edits are filled again from the reloaded row, so "007" comes back as "7".
void TForm113::acPostExecute()
{
    ulozZmeny();
    nactiRadek();
}

// The flag must drop first, otherwise nactiRadek would save the very edits being cancelled.
void TForm113::acCancelExecute()
{
    m_zmeneno = false;
    nactiRadek();
}

void TForm113::acNahledExecute()
{
    const auto mesic = mesicPole(Edit1->text(), QStringLiteral("Ke konci měsíce"));
    if (!mesic.ok()) {
        ui::information(mesic.error());
        return Edit1->setFocus();
    }
    // nactiCashFlow reads from the database, so pending edits have to be written before it.
    ulozZmeny();
    db::Database ucet(m_firma.ucet());
    const std::vector<RadekCF> radky = nactiCashFlow(ucet);
    const std::vector<double> vysledky = spocitejCashFlow(ucet, radky, m_firma.rok, mesic.value());
    {
        // The work table lives for this preview only.
        db::WorkTable prace(ucet, QStringLiteral("C"), polePraceCF());
        zapisPraciCF(ucet, prace.name(), radkyTiskuCF(radky, vysledky));
        // Built inside the block because its constructor reads the work table, which goes away
        // with prace.
        m_tisk = std::make_unique<TForm114>(ucet, prace.name(), m_firma.udaje, m_firma.rok, mesic.value());
    }
    m_tisk->report().preview();
    otevri(0);
}

void TForm113::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    framework::guarded([this] { otevri(0); });
    Edit1->setFocus();
}

// Accepting and rejecting both end here, so edits still pending at closing are posted, before the
// model is cleared.
void TForm113::done(int r)
{
    framework::guarded([this] { ulozZmeny(); });
    m_model->clear();
    QDialog::done(r);
}

} // namespace ledger::statements
