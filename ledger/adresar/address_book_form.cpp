/*
 * Runs the address list window with its filter, grid, actions and report. otevri supplies the
 * firm's database; without one the list is empty and the actions that need it are off. Reloads go
 * through the member sestav_dotaz, which builds m_dotaz from the filter, fills the model, picks
 * the current row and refreshes the actions. Adding and editing share one detail dialog, and after
 * a write the row is found again by its Pocitadlo. The report receives the same m_dotaz, so it
 * works on the filtered rows.
 */
#include "ledger/adresar/address_book_form.h"

#include "framework/base/globals.h"
#include "framework/forms/csv_export.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/report_groups_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/adresar/address_detail_form.h"
#include "ledger/adresar/invalid_ico_report.h"
#include "platform/io/paths.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

const QString kKlic = QStringLiteral("Pocitadlo");

// The pairs stand in the order of the grid's columns. Pocitadlo gets no column; the queries still
// select it, and the form looks it up by kKlic.
std::vector<ui::TableColumn> sloupce()
{
    const std::pair<const char *, const char *> s[] = {
        {"Cislo", "Číslo"},         {"Radek1", "Název firmy"}, {"Zkraceny_nazev", "Zkrácený název"},
        {"Ico", "IČO"},             {"Dic", "DIČ"},            {"Radek2", "Adresa 1"},
        {"Radek3", "Adresa 2"},     {"Radek4", "Adresa 3"},    {"Psc", "PSČ"},
        {"Su_od", "SU odb."},       {"Au_od", "AU odb."},      {"St_od", "Stř. odb."},
        {"Su_do", "SU dod."},       {"Au_do", "AU dod."},      {"St_do", "Stř. dod."},
        {"Bankovni_ucet", "Bankovní účet"}, {"Kod_banky", "Banka"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s)
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek)});
    for (ui::TableColumn &c : out)
        if (c.field == QLatin1String("Kod_banky")) {
            // Kept as a number, shown (and exported) as written: "0100".
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
            c.value = [](const db::Record &r) { return QVariant(text_kodu_banky(r.value(QStringLiteral("Kod_banky")).toInt())); };
        }
    return out;
}

} // namespace

TFAdresy::TFAdresy(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FAdresy"));
    setWindowTitle(QStringLiteral("Adresy"));

    auto *pnFiltr = new QFrame(this);
    pnFiltr->setObjectName(QStringLiteral("pnFiltr"));
    edNazev = new framework::TklEdit(pnFiltr);
    edNazev->setObjectName(QStringLiteral("edNazev"));
    edNazev->setPlaceholderText(QStringLiteral("Název nebo zkrácený název firmy"));
    edNazev->setToolTip(edNazev->placeholderText());
    edIco = new framework::TklEdit(pnFiltr);
    edIco->setObjectName(QStringLiteral("edIco"));
    edIco->setMaxLength(15);
    cbTrideni = new QComboBox(pnFiltr);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // The order must match the enum Trideni, because filtr() casts the index: item 2, "Název", is
    // Trideni::Nazev. A new ordering needs its place in both.
    cbTrideni->addItems({QStringLiteral("Netřídit"), QStringLiteral("Číslo"), QStringLiteral("Název"), QStringLiteral("Obec")});
    // Set before the change signal is connected below, so it starts no query while the model does
    // not exist yet.
    cbTrideni->setCurrentIndex(int(Trideni::Cislo));

    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acExport = framework::pridejAkci(this, QStringLiteral("acExport"), QStringLiteral("Export"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Stays off unless the opener calls setVybrat; nastavAkce leaves this action alone.
    acVybrat->setEnabled(false);

    auto *filtr = new QHBoxLayout(pnFiltr);
    filtr->addWidget(new QLabel(QStringLiteral("Název"), pnFiltr));
    filtr->addWidget(edNazev, 3);
    filtr->addWidget(new QLabel(QStringLiteral("IČO"), pnFiltr));
    filtr->addWidget(edIco, 1);
    filtr->addWidget(framework::tlacitkoAkce(acFiltrovat, pnFiltr, QStringLiteral("btFiltrovat")));
    filtr->addWidget(framework::tlacitkoAkce(acVse, pnFiltr, QStringLiteral("btVse")));
    filtr->addWidget(new QLabel(QStringLiteral("Třídit"), pnFiltr));
    filtr->addWidget(cbTrideni);
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acPridat, acUpravit, acSmazat, acExport, acNahled, acVybrat, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));
    tlacitka->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnFiltr);
    layout->addLayout(tlacitka);
    layout->addWidget(DBGrid1);
    resize(1000, 560);

    // Made with the window and kept hidden, because registerPrintForm needs the object itself. Its
    // data arrive later, in acNahledExecute.
    m_neplatna = new TFNeplatnaIco(this);
    m_neplatna->hide();
    framework::registerPrintForm(m_neplatna);

    // Turns a member function without parameters into a slot that runs inside framework::guarded.
    // sestav_dotaz takes an optional key and so does not fit this pointer type, which is why it
    // gets lambdas of its own.
    const auto chranene = [this](void (TFAdresy::*h)()) {
        return [this, h] { framework::guarded([this, h] { (this->*h)(); }); };
    };
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { sestav_dotaz(); }); });
    connect(acVse, &QAction::triggered, this, chranene(&TFAdresy::vycisti_filtr));
    connect(acPridat, &QAction::triggered, this, chranene(&TFAdresy::acPridatExecute));
    connect(acUpravit, &QAction::triggered, this, chranene(&TFAdresy::acUpravitExecute));
    connect(acSmazat, &QAction::triggered, this, chranene(&TFAdresy::acSmazatExecute));
    connect(acExport, &QAction::triggered, this, chranene(&TFAdresy::acExportExecute));
    connect(acNahled, &QAction::triggered, this, chranene(&TFAdresy::acNahledExecute));
    // Closing with accept leaves the grid's current row in place, and vybrana() reads the chosen
    // address from there.
    connect(acVybrat, &QAction::triggered, this, [this] {
        if (acVybrat->isEnabled())
            accept();
    });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([this] { sestav_dotaz(); }); });
    // A double click goes through the edit action, so it does nothing while the list is empty.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    nastavAkce();
}

TFAdresy::~TFAdresy()
{
    // The groups window may hold the report docked: it hands it back before the report goes.
    delete m_skupiny.data();
    delete m_neplatna.data();
}

// One dialog is made on first use and then reused. Callers must run nastav and load before each
// showing, or it would still hold the previous entry.
TFAdresyDet *TFAdresy::detail()
{
    if (!m_detail)
        m_detail = new TFAdresyDet(this);
    return m_detail;
}

void TFAdresy::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // The rows go before the database they were read from. Should opening the new one throw, m_db
    // stays null and the list empty rather than showing the previous firm. New rows are not read
    // here but when the window is shown.
    m_model->clear();
    m_db.reset();
    if (firma.otevrena())
        m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(firma.otevrena() ? QStringLiteral("Adresy - ") + firma.hlavicka : QStringLiteral("Adresy"));
    nastavAkce();
}

void TFAdresy::setVybrat(bool enabled)
{
    acVybrat->setEnabled(enabled);
}

// Qt calls this at each showing, so reopening the window reads the rows again with the filter left
// in the fields.
void TFAdresy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void TFAdresy::FormShow()
{
    framework::vzhled(this);
    sestav_dotaz();
    DBGrid1->setFocus();
}

FiltrAdres TFAdresy::filtr() const
{
    // A combo box without a selection reports index -1; max turns that into 0, Netridit.
    return {edNazev->text(), edIco->text(), Trideni(std::max(0, cbTrideni->currentIndex()))};
}

// Reloads the list and makes the row with key naKlic current. The query is rebuilt even without a
// database, so m_dotaz matches the filter fields as of the latest call.
void TFAdresy::sestav_dotaz(const std::optional<qint64> &naKlic)
{
    // The qualifier is needed: inside the class the plain name means this member, not the free
    // function that composes the SQL.
    m_dotaz = ledger::sestav_dotaz(filtr());
    if (!m_db) {
        m_model->clear();
        nastavAkce();
        return;
    }
    m_model->setQuery(*m_db, m_dotaz.sql, m_dotaz.params);
    // rowOf gives a negative number for a key that is not in the list, and then the first row is
    // taken. With three rows and an unknown key the current row is 0; with no rows it is -1, which
    // the handlers read as nothing selected.
    const int r = naKlic ? m_model->rowOf(kKlic, *naKlic) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    nastavAkce();
}

// The chosen ordering is kept; only the two texts are cleared. Their clearing starts no query,
// hence the explicit reload.
void TFAdresy::vycisti_filtr()
{
    edNazev->clear();
    edIco->clear();
    sestav_dotaz();
    edNazev->setFocus();
}

// False means that the row is absent from the filtered list, for instance because an edit changed
// the name it was filtered by.
bool TFAdresy::najdi(qint64 klic)
{
    sestav_dotaz(klic);
    return m_model->rowOf(kKlic, klic) >= 0;
}

// Gives up the filter only when it hides the row. With "nov" typed, a firm saved as "Novák" keeps
// the filter, while one renamed to "Dvořák" clears both fields and is searched for among all rows.
void TFAdresy::najdiSeVsemi(qint64 klic)
{
    if (najdi(klic))
        return;
    edNazev->clear();
    edIco->clear();
    najdi(klic);
}

// Has to follow each change of the rows or of m_db. Editing and deleting need a row; adding,
// export and preview need just an open database, so they work on an empty list as well.
void TFAdresy::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    acPridat->setEnabled(m_db != nullptr);
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acExport->setEnabled(m_db != nullptr);
    acNahled->setEnabled(m_db != nullptr);
}

// Without a current row the result is a default Adresa with Pocitadlo 0, so callers have to check
// for a row first or test for that.
Adresa TFAdresy::vybrana() const
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return {};
    return adresy().read(m_model->recordAt(r));
}

void TFAdresy::acPridatExecute()
{
    if (!m_db)
        return;
    TFAdresyDet *d = detail();
    d->nastav(m_db.get(), true);
    Adresa a;
    a.Cislo = navrhni_cislo(*m_db);
    d->load(a);
    // pridej returns the key of the new row, which najdiSeVsemi then selects even if the filter
    // would have hidden it.
    if (ui::execDialog(*d) == QDialog::Accepted)
        najdiSeVsemi(pridej(*m_db, d->collect()));
    DBGrid1->setFocus();
}

void TFAdresy::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    const Adresa a = vybrana();
    TFAdresyDet *d = detail();
    d->nastav(m_db.get(), false, a.Pocitadlo);
    d->load(a);
    if (ui::execDialog(*d) == QDialog::Accepted) {
        // uprav picks its row by the Pocitadlo in the collected address, so the dialog has to hand
        // back the key it was loaded with.
        uprav(*m_db, d->collect());
        najdiSeVsemi(a.Pocitadlo);
    }
    DBGrid1->setFocus();
}

void TFAdresy::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    if (!framework::dotaz(QStringLiteral("Smazat záznam?"))) {
        DBGrid1->setFocus();
        return;
    }
    // Both keys are read before the delete, because the reload shifts row numbers. Deleting row 4
    // makes the former row 3 current; deleting row 0 passes no key, and sestav_dotaz takes the new
    // first row.
    const qint64 klic = m_model->value(r, kKlic).toLongLong();
    const std::optional<qint64> predchozi =
        r > 0 ? std::optional<qint64>(m_model->value(r - 1, kKlic).toLongLong()) : std::nullopt;
    smaz(*m_db, klic);
    sestav_dotaz(predchozi);
    DBGrid1->setFocus();
}

void TFAdresy::acExportExecute()
{
    // The export takes the model, not the table, so it follows the current filter and ordering.
    // The file name is fixed within the data folder.
    const QString soubor = io::joinPath(framework::globals().DirDataRoot, QStringLiteral("adresar_export.csv"));
    framework::export_csv(*m_model, soubor, QLatin1Char(';'), QStringLiteral("Export Adresáře proběhl v pořádku."),
                          true, QLatin1Char('"'), this);
}

void TFAdresy::acNahledExecute()
{
    // Handed over on each preview, since otevri replaces m_db and each reload replaces m_dotaz.
    // Text typed into the filter but not yet applied is not part of that query.
    m_neplatna->nastav(m_db.get(), m_dotaz, m_firma.rok);
    if (!m_skupiny)
        m_skupiny = new framework::TFSkupiny(this);
    m_skupiny->skupiny(QStringLiteral("adresar_tisky"), QStringLiteral("Tiskové výstupy"));
}

bool TFAdresy::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the grid edits the current row. Returning true consumes the key, so the dialog does
    // not also press a default button; with an empty list the key takes its usual way.
    if (watched == DBGrid1 && framework::jeEnter(event) && acUpravit->isEnabled()) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
