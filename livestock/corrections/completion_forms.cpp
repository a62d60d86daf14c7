/*
 * Shows the animal rows in a read-only grid and lets one of them be completed in a small modal
 * dialog. ukaz opens the database and builds the table model on it; the button, a double click or
 * Enter then leads to acOpravitExecute. That method reads the chosen row again by its key, fills
 * the dialog, and after acceptance hands the texts to doplneni::uloz and reloads the list. The
 * dialog itself just holds the boxes, while reading, checking and writing belong to the functions
 * in doplneni.
 */
#include "livestock/corrections/completion_forms.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/corrections/completion.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

namespace {

std::vector<ui::TableColumn> sloupce()
{
    const std::pair<const char *, const char *> s[] = {
        {"Staj", "Stáj"},
        {"Kategorie", ""},
        {"Inv_cislo", "Inv. číslo"},
        {"Plemeno", ""},
        {"StatniRegOtce", "St. reg. otce"},
        {"Datum_zarazeni", "Zařazení"},
        {"Datum_narozeni", "Narození"},
        {"Text_zar", "Text zařazení"},
        {"Pohyb_zar", "Poh. zař."},
        {"Doklad_zar", "Dokl. zař."},
        {"mesic_zuctovani_zar", "Měs. zúčt."},
        {"odkud", "Odkud"},
        {"Datum_hlaseni_UE_zar", "Datum hl. UE zař."},
        {"Datum_Zapisu_zar", "Datum zápisu zař."},
    };
    std::vector<ui::TableColumn> out;
    // Field names are plain ASCII, but the titles carry Czech letters and must be decoded as
    // UTF-8. The string_view makes the comparison go by text; two bare char pointers would compare
    // addresses.
    for (const auto &[pole, titulek] : s)
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 90,
            pole == std::string_view("Inv_cislo") ? QStringLiteral("0") : QString()});
    // These columns come without a title of their own, so a list of field names is enough.
    for (const char *pole : {"Pohyb_vyr", "Doklad_vyr", "mesic_zuctovani_vyr", "Text_vyr", "kam",
             "Datum_hlaseni_UE_vyr", "Datum_Zapisu_vyr", "Ucetni_skupina", "Odpisova_skupina", "Skp", "Ucetni_procento",
             "Vstupni_cena_danova_11", "Povyseni", "Opravky_danove_11", "Danova_skupina", "Danove_procento",
             "Ktery_rok", "Rocni_danovy_odpis", "Rok_zvyseni_vstupni_ceny", "KodZemeOdkud", "KodZemeKam", "Poznamka",
             "Datum_vyrazeni"})
        out.push_back({QString::fromLatin1(pole), QString(), 90});
    return out;
}

} // namespace

void registrujDoplneniHodnot()
{
    registrujOknoZvirat(QStringLiteral("acDoplneniHodnot"), [](QWidget *parent, PredaniZvirat &predani) {
        // The window is local to this call: ukaz returns after the modal run ends, and the window
        // goes together with its connection and model.
        TForm70 okno(parent);
        okno.ukaz(predani.stav.dir_zvirata);
    });
}

// Both actions merely end the dialog as accepted or rejected; no value is checked here. The boxes
// are public because TForm70 fills them before the run and reads them after it.
TForm71::TForm71(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form71"));
    setWindowTitle(QStringLiteral("Form71"));
    lbInvCislo = new QLabel(this);
    lbInvCislo->setObjectName(QStringLiteral("lbInvCislo"));
    // A date box gets an edit type in place of a length, so the 0 passed for the two dates is not
    // used.
    auto box = [this](const char *jmeno, int delka, bool datum) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setSwitchAmong(framework::saBoth);
        if (datum)
            e->setEditType(framework::etDate);
        else
            e->setMaxLength(delka);
        return e;
    };
    scPlemeno = box("scPlemeno", 2, false);
    scStatniRegOtce = box("scStatniRegOtce", 30, false);
    scDatum_zarazeni = box("scDatum_zarazeni", 0, true);
    scDatum_narozeni = box("scDatum_narozeni", 0, true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Plemeno"), scPlemeno);
    form->addRow(QStringLiteral("Státní registr otce"), scStatniRegOtce);
    form->addRow(QStringLiteral("Datum zařazení"), scDatum_zarazeni);
    form->addRow(QStringLiteral("Datum narození"), scDatum_narozeni);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbInvCislo);
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm70::TForm70(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form70"));
    setWindowTitle(QStringLiteral("Ruční doplnění hodnot položkových pohybů"));
    auto *acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    grPoh = new ui::DataGrid(this);
    grPoh->setObjectName(QStringLiteral("grPoh"));
    grPoh->setOptions(ui::DataGrid::readOnlyOptions());
    grPoh->setCellPainter([this](ui::GridCell &cell) {
        // The shared row painting runs first, so the red text set below is applied on top of it.
        // The test of m_model covers the time when the grid has no model.
        framework::kresli_radek_mrizky(cell);
        if (cell.field == QLatin1String("Inv_cislo") && m_model && doplneni::neuplny(m_model->recordAt(cell.row)))
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    // Lets eventFilter see Enter before the grid handles it.
    grPoh->installEventFilter(this);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(acOpravit, this, QStringLiteral("btOpravit")));
    horni->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(grPoh, 1);
    resize(900, 500);
    connect(grPoh, &QAbstractItemView::doubleClicked, acOpravit, &QAction::trigger);
    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm70::~TForm70() = default;

void TForm70::ukaz(const QString &dir_zvirata)
{
    // The old model was built on the connection in m_db, so it is taken off the grid and deleted
    // before that connection is replaced. m_model stays null until the new model exists, which the
    // cell painter and acOpravitExecute both test for.
    grPoh->setSourceModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_db = std::make_unique<db::Database>(dir_zvirata);
    m_model = new ui::TableModel(*m_db, doplneni::dotazRadku(), {}, sloupce(), this);
    grPoh->setSourceModel(m_model);
    framework::vzhled(this);
    grPoh->setFocus();
    ui::execDialog(*this);
}

void TForm70::acOpravitExecute()
{
    const int row = grPoh->currentRow();
    if (!m_model || row < 0)
        return;
    // Pocitadlo is not among the columns from sloupce; it is found because the query selects all
    // fields, and it must stay in the query for editing to work.
    const qint64 pocitadlo = m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong();
    double inv = 0;
    // Read from the table and not from the grid, so the dialog starts from the stored values even
    // if the list is out of date. A row deleted meanwhile ends here with the exception from nacti.
    const doplneni::Hodnoty h = doplneni::nacti(*m_db, pocitadlo, &inv);
    // Created at the first edit and kept as a child of this window. The label and all four boxes
    // are filled again each time, so nothing of the previous row remains.
    if (!m_form71)
        m_form71 = new TForm71(this);
    TForm71 &f = *m_form71;
    f.lbInvCislo->setText(QStringLiteral("Inv. číslo:  ") + QString::number(inv, 'f', 0));
    f.scPlemeno->setText(h.plemeno);
    f.scStatniRegOtce->setText(h.otec);
    f.scDatum_zarazeni->setText(h.datumZarazeni);
    f.scDatum_narozeni->setText(h.datumNarozeni);
    framework::vzhled(&f);
    f.scPlemeno->setFocus();
    if (ui::execDialog(f) == QDialog::Accepted) {
        const bool ok = doplneni::uloz(*m_db, pocitadlo,
                                       {f.scPlemeno->text(), f.scStatniRegOtce->text(), f.scDatum_zarazeni->text(),
                                        f.scDatum_narozeni->text()});
        if (!ok)
            ui::error(doplneni::kNeulozeno());
        // Runs after a failed save too. The selection returns by row number, not by key; this
        // finds the same animal as long as the set of rows is unchanged, because the dialog does
        // not touch the columns the list is sorted by.
        m_model->reload();
        grPoh->setCurrentRow(row);
    }
    grPoh->setFocus();
}

bool TForm70::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grPoh && framework::jeEnter(event)) {
        framework::guarded([this] { acOpravitExecute(); });
        // Ends the handling of Enter here, so neither the grid nor a default button of the dialog
        // reacts to it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace livestock
