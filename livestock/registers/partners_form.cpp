/*
 * Lists partners in a filterable grid, edits one at a time in a modal dialog, and serves as a
 * picker for other windows. The filter text last applied is the shared state: the query, its
 * parameters, the print and the choice of row after a deletion all work from it. The dialog must
 * be given the database and a row through load before it can save. After a successful save it
 * holds the id of the written row, which the list uses to reload and stand on a new partner.
 */
#include "livestock/registers/partners_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace livestock {

namespace {
// Pocitadlo is the row id by which SeznamZvirat finds rows again after a reload. Dod_odb and Nazev
// are read back from the current row when a partner is corrected or picked.
std::vector<ui::TableColumn> sloupce()
{
    return {{QStringLiteral("Pocitadlo"), QStringLiteral("Pocitadlo"), 70},
            {QStringLiteral("Dod_odb"), QStringLiteral("Dod_odb"), 110, QStringLiteral("0")},
            {QStringLiteral("Nazev"), QStringLiteral("Nazev"), 260}};
}
} // namespace

TForm64::TForm64(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form64"));
    setWindowTitle(QStringLiteral("Odběratel nebo dodavatel"));
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(10);
    // Ten digits reach 9999999999, past a 32-bit int. That is why the number travels as a double,
    // which holds it exactly, and is turned into text through qint64.
    framework::filtrujCelaCisla(Edit1, 10);
    Edit2 = new framework::TklEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(30);
    lbChyba = new QLabel(this);
    lbChyba->setObjectName(QStringLiteral("lbChyba"));
    lbChyba->setStyleSheet(QStringLiteral("color: red"));
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo"), Edit1);
    formular->addRow(QStringLiteral("Název"), Edit2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(lbChyba);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acZpet}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm64::load(db::Database &zvirata, qint64 pocitadlo, const QString &cislo, const QString &nazev)
{
    m_db = &zvirata;
    m_pocitadlo = pocitadlo;
    // An id of 0 means a new partner and selects help topic 1; an existing row selects topic 3.
    framework::setHelpContext(this, pocitadlo == 0 ? 1 : 3);
    framework::vzhled(this);
    Edit1->setText(cislo);
    Edit2->setText(nazev);
    // One dialog object serves repeated edits, so a message left from the previous one has to be
    // hidden.
    lbChyba->hide();
    Edit1->setFocus();
}

// Shows the message inside the dialog and moves the focus to the field to be corrected; the dialog
// stays open.
void TForm64::chyba(const QString &text, QWidget *pole)
{
    lbChyba->setText(text);
    lbChyba->show();
    pole->setFocus();
}

void TForm64::acUlozitExecute()
{
    // The database is unset until load has run.
    if (!m_db)
        return;
    // The check result tests true when there is an error. Its pole tells which input is at fault:
    // 0 is the number, anything else the name.
    if (const ChybaPole e = zkontroluj_partnera(Edit1->text(), Edit2->text())) {
        chyba(e.zprava, e.pole == 0 ? Edit1 : Edit2);
        return;
    }
    // m_pocitadlo tells a new row (0) from an existing one. A failure here keeps the dialog open
    // with the typed values, so saving can be tried again.
    const io::Result<qint64> r = uloz_partnera(*m_db, m_pocitadlo, Edit1->text().trimmed().toDouble(), Edit2->text());
    if (!r) {
        chyba(r.error(), Edit1);
        return;
    }
    // Stored before accept because the list reads it through zapsano once the dialog closes.
    m_pocitadlo = r.value();
    accept();
}

TForm44::TForm44(QWidget *parent)
    : SeznamZvirat(QStringLiteral("Form44"), QStringLiteral("Dodavatelé a odběratelé"), sloupce(), parent)
{
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acVybrat->setVisible(false);
    acVse->setVisible(false);
    // The action acVybrat must exist by now: rozloz calls nastavAkce, which in this constructor
    // body already resolves to the override below, and that one touches acVybrat.
    auto *layout = rozloz({acPridat, acOpravit, acSmazat, acTisk, acVybrat, acZpet}, 560);
    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Název"), this));
    filtr->addWidget(Edit1);
    filtr->addLayout(framework::radekTlacitek(this, {acFiltrovat, acVse}));
    // Index 0 puts the filter line above the buttons that rozloz has already placed.
    layout->insertLayout(0, filtr);
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { acFiltrovatExecute(); }); });
    connect(acVse, &QAction::triggered, this, [this] { framework::guarded([this] { acVseExecute(); }); });
    connect(acVybrat, &QAction::triggered, this, &QDialog::accept);
}

QString TForm44::dotaz() const
{
    // SQL and parameters come from separate calls with the same m_filtr, so the placeholders and
    // the bound values belong together.
    return dotaz_partneru(m_filtr).sql;
}

QVariantMap TForm44::parametry() const
{
    return dotaz_partneru(m_filtr).parametry;
}

void TForm44::FormShow()
{
    framework::vzhled(this);
    if (m_stav)
        setWindowTitle(QStringLiteral("Dodavatelé a odběratelé - ") + m_stav->firma.hlavicka);
    // Loads through the filter action instead of plain nacti, so text left in Edit1 from an
    // earlier opening is applied again and "Vše" is shown to match.
    acFiltrovatExecute();
    DBGrid1->setFocus();
}

void TForm44::nastavAkce()
{
    // Replaces the base version rather than extending it, so deleting and correcting must be
    // listed here too.
    for (QAction *a : {acSmazat, acOpravit, acVybrat, acTisk})
        a->setEnabled(maRadky());
}

void TForm44::acFiltrovatExecute()
{
    // Must be set before nacti, which builds its query from m_filtr. Text typed later has no
    // effect until this runs again.
    m_filtr = Edit1->text();
    nacti();
    acVse->setVisible(!m_filtr.isEmpty());
}

void TForm44::acVseExecute()
{
    Edit1->clear();
    acFiltrovatExecute();
    DBGrid1->setFocus();
}

TForm64 *TForm44::dialog()
{
    // Created on first use as a child of this window, so Qt deletes it together with the window.
    if (!m_dialog)
        m_dialog = new TForm64(this);
    return m_dialog;
}

void TForm44::acPridatExecute()
{
    if (!m_db)
        return;
    // Id 0 and empty texts start a new partner.
    dialog()->load(*m_db, 0, {}, {});
    if (upravenoDialogem(*dialog()))
        nacti(dialog()->zapsano());
}

void TForm44::acOpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const db::Record r = aktualni();
    const qint64 pocitadlo = aktualniPocitadlo();
    // The detour through qint64 gives plain digits: QString::number on the double 1234567 would
    // yield "1.23457e+06".
    dialog()->load(*m_db, pocitadlo, QString::number(qint64(r.value(QStringLiteral("Dod_odb")).toDouble())),
                   r.value(QStringLiteral("Nazev")).toString());
    if (upravenoDialogem(*dialog()))
        nacti(pocitadlo);
}

void TForm44::acSmazatExecute()
{
    if (!m_db || !maRadky())
        return;
    if (!framework::dotaz(QStringLiteral("Opravdu chcete smazat záznam?"), QStringLiteral("Smazání záznamu")))
        return;
    // Read before the deletion and with the applied filter, because the grid's row index is used
    // as an index into this list. Its order therefore has to match the grid's.
    const std::vector<DodavatelOdberatel> radky = nacti_partnery(*m_db, m_filtr);
    const qint64 dalsi = radek_po_smazani(radky, DBGrid1->currentRow());
    if (const io::Status s = smaz_partnera(*m_db, aktualniPocitadlo()); !s)
        ui::error(s.error());
    nacti(dalsi);
    DBGrid1->setFocus();
}

void TForm44::acTiskExecute()
{
    // Prints the rows of the applied filter, read anew from the database, not whatever is typed in
    // Edit1 at the moment.
    if (m_db && m_stav)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniPartnery(nacti_partnery(*m_db, m_filtr), m_stav->firma.rok); });
}

std::optional<double> TForm44::vyber(StavZvirat &stav)
{
    otevri(stav);
    // "Vybrat" is visible only during this modal run and hidden again afterwards, so the same
    // window can still serve as an ordinary register.
    acVybrat->setVisible(true);
    // Accepting an empty list counts as no choice, since there is no current row to read.
    const bool ok = ui::execDialog(*this) == QDialog::Accepted && maRadky();
    acVybrat->setVisible(false);
    if (!ok)
        return std::nullopt;
    // The model keeps its rows after the dialog closes, so the chosen one can still be read here.
    return aktualni().value(QStringLiteral("Dod_odb")).toDouble();
}

} // namespace livestock
