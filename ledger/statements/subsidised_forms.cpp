/*
 * Dialogs that show, correct and print the statements of a subsidised organisation: TFRozvaha for
 * the balance sheet, TFVykaz for the profit and loss, and TFVykazDet for editing the amounts of
 * one TFVykaz row. In the first two, nastavFirmu only stores the company and has to precede
 * showing, because the show event sets the title and computes the rows. The rows then live in the
 * table model, which the grid displays and the prints read. Corrections made in TFVykazDet change
 * those model rows and nothing else here.
 */
#include "ledger/statements/subsidised_forms.h"

#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/statements/form_parts.h"
#include "ledger/statements/subsidised_balance.h"
#include "ledger/statements/subsidised_pnl.h"
#include "ledger/statements/subsidised_print.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::statements {

namespace {

// Shared by the amount columns of both tables; the other columns pass an empty format.
const QString kCastka = QStringLiteral("#,##0.00");

// Starting at 12 lets the first computation, run when the dialog is shown, cover the whole year.
// The field hands over plain text, which is checked only when the figures are computed.
framework::TklEdit *mesicEdit(QWidget *parent, const char *name)
{
    framework::TklEdit *e = cislicovyEdit(parent, QLatin1String(name), 2);
    e->setText(QStringLiteral("12"));
    return e;
}

// The month fields in one row under their captions.
QHBoxLayout *radekMesicu(QWidget *parent, QWidget *mesic, QWidget *minule)
{
    auto *l = new QHBoxLayout;
    l->addWidget(new QLabel(QStringLiteral("K měsíci běžného období"), parent));
    l->addWidget(mesic);
    l->addWidget(new QLabel(QStringLiteral("minulého období"), parent));
    l->addWidget(minule);
    l->addStretch();
    return l;
}

// Both dialogs use this grid: read only, with whole rows selected. The model comes from the
// caller, who also owns it, so the grid must not be given one that dies earlier.
ui::DataGrid *mrizka(QWidget *parent, QAbstractItemModel *model)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSourceModel(model);
    g->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
    return g;
}

QHBoxLayout *tlacitka(QWidget *parent, std::initializer_list<QAction *> akce)
{
    auto *l = new QHBoxLayout;
    for (QAction *a : akce)
        l->addWidget(framework::tlacitkoAkce(a, parent));
    return l;
}

// The pointers are captured by value, since the lambda runs long after this function has returned.
// With form as the context object, Qt drops the connection when the dialog is destroyed.
template <class F, class M>
void napoj(QAction *a, F *form, M metoda)
{
    QObject::connect(a, &QAction::triggered, form, [form, metoda] { framework::guarded([form, metoda] { (form->*metoda)(); }); });
}

QString plus()
{
    return slozkaPlus(framework::globals().DirProgram);
}

} // namespace

// Only builds the controls. No company is known at this point, so the title and the figures wait
// for showEvent.
TFRozvaha::TFRozvaha(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFRozvaha"));
    edMesic = mesicEdit(this, "edMesic");
    edMesicMinule = mesicEdit(this, "edMesicMinule");
    using C = RowModel<RadekRozvahy>::Column;
    // Each column reads its value from the row through its own function, and the list order is the
    // column order on screen. The dialog is the parent of the model and deletes it.
    m_model = new RowModel<RadekRozvahy>(
        {C{QStringLiteral("P0"), [](const RadekRozvahy &r) { return QVariant(r.P0); }, {}},
         C{QStringLiteral("P1"), [](const RadekRozvahy &r) { return QVariant(r.P1); }, {}},
         C{QStringLiteral("P2"), [](const RadekRozvahy &r) { return cisloNeboNic(r.P2); }, {}},
         C{QStringLiteral("P3"), [](const RadekRozvahy &r) { return cisloNeboNic(r.P3); }, {}},
         C{QStringLiteral("Nazev"), [](const RadekRozvahy &r) { return QVariant(r.Nazev); }, {}},
         C{QStringLiteral("Účty"), [](const RadekRozvahy &r) { return QVariant(r.Ucty); }, {}},
         C{QStringLiteral("Účty korekce"), [](const RadekRozvahy &r) { return QVariant(r.Ucty_Korekce); }, {}},
         C{QStringLiteral("Brutto"), [](const RadekRozvahy &r) { return QVariant(r.Brutto); }, kCastka},
         C{QStringLiteral("Korekce"), [](const RadekRozvahy &r) { return QVariant(r.Korekce); }, kCastka},
         C{QStringLiteral("Netto"), [](const RadekRozvahy &r) { return QVariant(r.Netto); }, kCastka},
         C{QStringLiteral("Brutto_minule"), [](const RadekRozvahy &r) { return QVariant(r.Brutto_minule); }, kCastka},
         C{QStringLiteral("Korekce_minule"), [](const RadekRozvahy &r) { return QVariant(r.Korekce_minule); }, kCastka},
         C{QStringLiteral("Netto_minule"), [](const RadekRozvahy &r) { return QVariant(r.Netto_minule); }, kCastka}},
        this);
    DBGrid1 = mrizka(this, m_model);

    acPrepocitat = framework::pridejAkci(this, QStringLiteral("acPrepocitat"), QStringLiteral("Přepočítat"));
    acAktiva = framework::pridejAkci(this, QStringLiteral("acAktiva"), QStringLiteral("Aktiva"));
    acPasiva = framework::pridejAkci(this, QStringLiteral("acPasiva"), QStringLiteral("Pasiva"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // With this policy Qt builds the context menu from the actions added to the grid itself, so
    // the two prints have to be added here besides having buttons.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addActions({acAktiva, acPasiva});

    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(radekMesicu(this, edMesic, edMesicMinule));
    hlavni->addWidget(DBGrid1);
    hlavni->addLayout(tlacitka(this, {acPrepocitat, acAktiva, acPasiva, acZpet}));
    resize(1200, 650);

    napoj(acPrepocitat, this, &TFRozvaha::acPrepocitatExecute);
    napoj(acAktiva, this, &TFRozvaha::acAktivaExecute);
    napoj(acPasiva, this, &TFRozvaha::acPasivaExecute);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Does not refresh the table; the new company shows at the next showing or recalculation.
void TFRozvaha::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
}

// Runs on every showing, so a reopened dialog reads the journal again and does not present figures
// from last time. The title is set here because it needs the company.
void TFRozvaha::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Rozvaha pro příspěvkové organizace - ") + m_firma.hlavicka);
    framework::guarded([this] { acPrepocitatExecute(); });
}

// Takes the months as typed and leaves checking them to spocitejRozvahuFirmy, whose message is
// shown on failure. Without an open company the table stays as it is.
void TFRozvaha::acPrepocitatExecute()
{
    if (!m_firma.otevrena())
        return;
    const auto radky = spocitejRozvahuFirmy(m_firma, plus(), edMesic->text(), edMesicMinule->text());
    // A failure empties the table, so figures of an earlier run do not remain beside an error
    // about the new input.
    m_model->setRows(radky.ok() ? radky.value() : std::vector<RadekRozvahy>{});
    if (!radky.ok())
        return ui::information(radky.error());
    // Row -1 means no current row, for a template without lines.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

// Prints the rows the model holds, without computing them again. The side letter goes both to the
// print data and to the choice of the template, so the two always belong together.
void TFRozvaha::tiskni(const QString &strana)
{
    report::TemplateReport r;
    pripravTiskRozvahy(r, m_model->rows(), strana, m_firma, keDniPrispevkove(m_firma.rok, edMesic->text()));
    framework::ZobrazSablonu(r, sablonaRozvahy(strana));
}

void TFRozvaha::acAktivaExecute()
{
    tiskni(QStringLiteral("A"));
}

void TFRozvaha::acPasivaExecute()
{
    tiskni(QStringLiteral("P"));
}

// Holds texts only and knows nothing of the table. The caller fills it with napln, runs it, and
// reads castky after it was accepted.
TFVykazDet::TFVykazDet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFVykazDet"));
    setWindowTitle(QStringLiteral("Oprava údajů výkazu příspěvkové organizace"));
    // Makes the four amount fields alike. Negative input is switched on, so an amount below zero
    // can be entered.
    auto castka = [this](const char *name) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEditType(framework::etCurrency);
        e->setNegative(true);
        return e;
    };
    edHlavni = castka("edHlavni");
    edHosp = castka("edHosp");
    edHlavniMinule = castka("edHlavniMinule");
    edHospMinule = castka("edHospMinule");
    // This local name hides the helper function mrizka for the rest of the constructor.
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Hlavní"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Hospodářská"), this), 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Aktuální období"), this), 1, 0);
    mrizka->addWidget(edHlavni, 1, 1);
    mrizka->addWidget(edHosp, 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Minulé období"), this), 2, 0);
    mrizka->addWidget(edHlavniMinule, 2, 1);
    mrizka->addWidget(edHospMinule, 2, 2);
    QAction *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Saving merely closes the dialog as accepted; the amounts are taken over by acUpravitExecute.
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(mrizka);
    hlavni->addLayout(tlacitka(this, {acUlozit, acZpet}));
    framework::vzhled(this);
}

// Overwrites all four fields, so nothing of the previously edited row survives in the reused
// dialog. The focus is set each time, so that editing starts at the first amount.
void TFVykazDet::napln(const RadekVykazu &radek)
{
    edHlavni->setText(framework::desetinny_text(radek.Hlavni));
    edHosp->setText(framework::desetinny_text(radek.Hosp));
    edHlavniMinule->setText(framework::desetinny_text(radek.Hlavni_minule));
    edHospMinule->setText(framework::desetinny_text(radek.Hosp_minule));
    edHlavni->setFocus();
}

// The order is a contract with upravRadekVykazu, which receives the texts as a plain list: main
// and economic activity of the current period, then the same pair of the previous one. The texts
// are not converted here.
QStringList TFVykazDet::castky() const
{
    return {edHlavni->text(), edHosp->text(), edHlavniMinule->text(), edHospMinule->text()};
}

// Like TFRozvaha, it computes nothing yet, but it also sets up editing of single rows by button,
// double click and Enter, all leading to acUpravit.
TFVykaz::TFVykaz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFVykaz"));
    edStrediska = new framework::TklEdit(this);
    edStrediska->setObjectName(QStringLiteral("edStrediska"));
    edMesic = mesicEdit(this, "edMesic");
    edMesicMinule = mesicEdit(this, "edMesicMinule");
    using C = RowModel<RadekVykazu>::Column;
    m_model = new RowModel<RadekVykazu>(
        {C{QStringLiteral("P0"), [](const RadekVykazu &r) { return QVariant(r.P0); }, {}},
         C{QStringLiteral("P1"), [](const RadekVykazu &r) { return cisloNeboNic(r.P1); }, {}},
         C{QStringLiteral("P2"), [](const RadekVykazu &r) { return cisloNeboNic(r.P2); }, {}},
         C{QStringLiteral("Nazev"), [](const RadekVykazu &r) { return QVariant(r.Nazev); }, {}},
         C{QStringLiteral("Ucet"), [](const RadekVykazu &r) { return QVariant(r.Ucet); }, {}},
         C{QStringLiteral("Hlavni"), [](const RadekVykazu &r) { return QVariant(r.Hlavni); }, kCastka},
         C{QStringLiteral("Hosp"), [](const RadekVykazu &r) { return QVariant(r.Hosp); }, kCastka},
         C{QStringLiteral("Hlavni_minule"), [](const RadekVykazu &r) { return QVariant(r.Hlavni_minule); }, kCastka},
         C{QStringLiteral("Hosp_minule"), [](const RadekVykazu &r) { return QVariant(r.Hosp_minule); }, kCastka}},
        this);
    DBGrid1 = mrizka(this, m_model);
    // Lets eventFilter see the keys before the grid handles them.
    DBGrid1->installEventFilter(this);

    acPrepocitat = framework::pridejAkci(this, QStringLiteral("acPrepocitat"), QStringLiteral("Přepočítat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *strediska = new QHBoxLayout;
    strediska->addWidget(new QLabel(QStringLiteral("Střediska hlavní činnosti (oddělená čárkou)"), this));
    strediska->addWidget(edStrediska);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(strediska);
    hlavni->addLayout(radekMesicu(this, edMesic, edMesicMinule));
    hlavni->addWidget(DBGrid1);
    hlavni->addLayout(tlacitka(this, {acPrepocitat, acTisk, acUpravit, acZpet}));
    resize(1100, 650);

    napoj(acPrepocitat, this, &TFVykaz::acPrepocitatExecute);
    napoj(acTisk, this, &TFVykaz::acTiskExecute);
    napoj(acUpravit, this, &TFVykaz::acUpravitExecute);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Must come after mrizka has given the grid its model, because a Qt view gets a new selection
    // model along with a model and a connection to the old one would stay silent.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { povolUpravit(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the same condition as the button, so rows that cannot be edited do
        // not react.
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    // There are no rows yet; povolUpravit decides again after each computation and each change of
    // row.
    acUpravit->setEnabled(false);
}

void TFVykaz::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
}

// Showing the dialog again computes all rows afresh, and amounts corrected by hand in the earlier
// showing are replaced.
void TFVykaz::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Výkaz zisků a ztrát pro příspěvkové organizace - ") + m_firma.hlavicka);
    framework::guarded([this] { acPrepocitatExecute(); });
}

// Only rows with P2 above 0 can be edited. The range tests must stand before the index, as the
// current row is -1 in an empty table. The grid row serves directly as the index into rows, so the
// grid has to keep the model's order.
void TFVykaz::povolUpravit()
{
    const int r = DBGrid1->currentRow();
    acUpravit->setEnabled(r >= 0 && r < m_model->rowCount() && m_model->rows()[size_t(r)].P2 > 0);
}

// Replaces all rows, including amounts corrected by hand. The message about a failure comes last,
// when the table is already empty and the edit action already disabled.
void TFVykaz::acPrepocitatExecute()
{
    if (!m_firma.otevrena())
        return;
    const auto radky = spocitejVykazFirmy(m_firma, plus(), edStrediska->text(), edMesic->text(), edMesicMinule->text());
    m_model->setRows(radky.ok() ? radky.value() : std::vector<RadekVykazu>{});
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    // Called directly, because the current row can end up the same as before, and then no change
    // signal need arrive.
    povolUpravit();
    if (!radky.ok())
        ui::information(radky.error());
}

// Prints the model rows as they stand, so corrections made through acUpravit appear in the print.
void TFVykaz::acTiskExecute()
{
    report::TemplateReport r;
    pripravTiskVykazuPrispevkove(r, m_model->rows(), m_firma, keDniPrispevkove(m_firma.rok, edMesic->text()));
    framework::ZobrazSablonu(r, QStringLiteral("uc_vykaz"));
}

void TFVykaz::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    // Repeats the condition of povolUpravit, so the method does not depend on the state of the
    // action. Without the range tests, row -1 would turn into a huge index.
    if (r < 0 || r >= m_model->rowCount() || m_model->rows()[size_t(r)].P2 <= 0)
        return;
    // Created at the first edit and reused; as a child of this dialog it is deleted with it.
    if (!m_editor)
        m_editor = new TFVykazDet(this);
    m_editor->napln(m_model->rows()[size_t(r)]);
    if (ui::execDialog(*m_editor) == QDialog::Accepted) {
        // Works on the rows inside the model, which does not notice such a change by itself, so
        // refresh has to follow. A refused input is reported first.
        const io::Status s = upravRadekVykazu(m_model->rows(), size_t(r), m_editor->castky());
        if (!s.ok())
            ui::information(s.error());
        m_model->refresh();
    }
    // Done after cancelling too: the user returns to the same row, and with the focus on the grid
    // Enter opens the next edit.
    DBGrid1->setCurrentRow(r);
    DBGrid1->setFocus();
}

// Returning true ends the handling of a key that started the edit, so the grid does not act on it
// as well. All other events go on to QDialog.
bool TFVykaz::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid1 && enterSpustiAkci(e, acUpravit))
        return true;
    return QDialog::eventFilter(o, e);
}

} // namespace ledger::statements
