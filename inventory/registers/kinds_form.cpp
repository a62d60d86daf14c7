/*
 * Runs two register lists and their edit dialogs, one for movement kinds and one for material
 * groups. Adding passes an empty record and editing passes the current row to the same routine,
 * which loads the dialog, lets the user confirm, then writes the collected values under the
 * original key. The shared base reloads the grid on the written row, or shows the error and
 * reloads on the row that was current. Each list must first be opened for a company, because that
 * also loads the control record or the VAT rates that its columns or dialog use. Each dialog is
 * created on first use and then reused.
 */
#include "inventory/registers/kinds_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "inventory/registers/kinds_and_groups.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace inventory {

namespace {

framework::TklEdit *pole(QWidget *okno, const QString &name, int delka)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(name);
    e->setMaxLength(delka);
    return e;
}

// "Uložit" with F2, "Storno" with Esc.
void tlacitkaDialogu(QDialog *okno, QVBoxLayout *layout)
{
    layout->addLayout(framework::radekUlozitStorno(okno, {QKeySequence(Qt::Key_F2)}));
}

// Spaces alone count as empty. On refusal the focus goes back to the field, and the false result
// keeps the dialog open.
bool vyplneno(framework::TklEdit *nazev, const QString &zprava)
{
    if (!nazev->text().trimmed().isEmpty())
        return true;
    ui::information(zprava);
    nazev->setFocus();
    return false;
}

// The three computed columns keep the pointer and read the control record each time a cell value
// is asked for. The record must therefore outlive the columns, and a later change to it shows in
// values computed afterwards.
std::vector<ui::TableColumn> sloupceDruhu(const RidZas *rid)
{
    const auto druh = [](const db::Record &r) { return r.value(QStringLiteral("pohyb")).toInt(); };
    return {{QStringLiteral("pohyb"), QStringLiteral("Pohyb"), 60, {}, Qt::AlignCenter},
            {QStringLiteral("Nazev"), QStringLiteral("Název"), 220},
            {QStringLiteral("plus_minus"), QStringLiteral("+/-"), 70, {}, {}, true,
             [rid, druh](const db::Record &r) { return QVariant(prijem_vydej(*rid, druh(r))); }},
            {QStringLiteral("nevyfakturovano"), QStringLiteral("Nevyfakturováno"), 110, {}, {}, true,
             [rid, druh](const db::Record &r) { return QVariant(nevyfakturovano(*rid, druh(r))); }},
            {QStringLiteral("povinne"), QStringLiteral("Povinně zadávat"), 110, {}, {}, true,
             [rid, druh](const db::Record &r) { return QVariant(povinne_zadavat(*rid, druh(r))); }}};
}

std::vector<ui::TableColumn> sloupceSkupin()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("Skupina"), QStringLiteral("Číslo"), 60, {}, vpravo},
            {QStringLiteral("Nazev"), QStringLiteral("Název"), 220},
            {QStringLiteral("proc_dph"), QStringLiteral("% DPH"), 60, {}, vpravo},
            {QStringLiteral("proc_skl_A"), QStringLiteral("% A"), 60, {}, vpravo},
            {QStringLiteral("proc_skl_B"), QStringLiteral("% B"), 60, {}, vpravo},
            {QStringLiteral("proc_skl_C"), QStringLiteral("% C"), 60, {}, vpravo}};
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Pohyb"));
    edCislo = pole(this, QStringLiteral("edCislo"), 3);
    framework::filtrujCelaCisla(edCislo, 3);
    edNazev = pole(this, QStringLiteral("edNazev"), 30);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo"), edCislo);
    formular->addRow(QStringLiteral("Název"), edNazev);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    tlacitkaDialogu(this, layout);
}

void TForm4::load(const DruhPohybu &druh)
{
    framework::vzhled(this);
    edCislo->setText(QString::number(druh.pohyb));
    edNazev->setText(druh.Nazev);
    edCislo->setFocus();
    edCislo->selectAll();
}

DruhPohybu TForm4::collect() const
{
    // Pocitadlo has no field in the dialog, so it is not collected here; zapisZDialogu copies it
    // from the row that was loaded.
    DruhPohybu d;
    d.pohyb = framework::na_cele_cislo(edCislo->text());
    d.Nazev = edNazev->text();
    return d;
}

// QDialog::accept is reached only with a name filled in, so a refused dialog stays open with what
// was typed.
void TForm4::accept()
{
    if (vyplneno(edNazev, QStringLiteral("Název Druhu pohybu musí být vyplněn.")))
        QDialog::accept();
}

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Materiálová skupina"));
    edCislo = pole(this, QStringLiteral("edCislo"), 3);
    framework::filtrujCelaCisla(edCislo, 3);
    edNazev = pole(this, QStringLiteral("edNazev"), 30);
    cbDph = new QComboBox(this);
    cbDph->setObjectName(QStringLiteral("cbDph"));
    auto *prirazky = new QGroupBox(QStringLiteral("Skladové přirážky"), this);
    auto *p = new QFormLayout(prirazky);
    // The table holds the addresses of the member pointers, so the loop can create the three
    // fields and assign them. The letter serves as the row label and completes the object name, as
    // in edA.
    const std::pair<framework::TklEdit **, const char *> markup[] = {{&edA, "A"}, {&edB, "B"}, {&edC, "C"}};
    for (const auto &[e, nazev] : markup) {
        *e = pole(this, QStringLiteral("ed") + QLatin1String(nazev), 5);
        framework::filtrujDesetinna(*e, 1, 5);
        p->addRow(QLatin1String(nazev), *e);
    }
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo"), edCislo);
    formular->addRow(QStringLiteral("Název"), edNazev);
    formular->addRow(QStringLiteral("DPH  %"), cbDph);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(prirazky);
    tlacitkaDialogu(this, layout);
}

void TForm3::load(const MaterialovaSkupina &s, double sazba1, double sazba2)
{
    framework::vzhled(this);
    // The combo box yields only an index, so collect needs the same two rates to turn it back into
    // a percent. They are kept from the load that filled the list.
    m_sazba1 = sazba1;
    m_sazba2 = sazba2;
    // The dialog is reused, so entries from the previous load are removed before the current rates
    // are added. The index is chosen last, when the entries exist. With rates 21 and 12, a group
    // at 12 opens on the third entry.
    cbDph->clear();
    cbDph->addItems(polozky_dph(sazba1, sazba2));
    cbDph->setCurrentIndex(polozka_dph(s.proc_dph, sazba1, sazba2));
    edCislo->setText(QString::number(s.Skupina));
    edNazev->setText(s.Nazev);
    edA->setText(framework::desetinny_text(s.proc_skl_A));
    edB->setText(framework::desetinny_text(s.proc_skl_B));
    edC->setText(framework::desetinny_text(s.proc_skl_C));
    edCislo->setFocus();
    edCislo->selectAll();
}

MaterialovaSkupina TForm3::collect() const
{
    MaterialovaSkupina s;
    s.Skupina = framework::na_cele_cislo(edCislo->text());
    s.Nazev = edNazev->text();
    // The percent comes from the stored rates and not from the entry's text. With rates 21 and 12,
    // index 1 gives 21; a percent that matched neither rate on loading opened on "0" and is
    // collected as 0.
    s.proc_dph = dph_polozky(cbDph->currentIndex(), m_sazba1, m_sazba2);
    s.proc_skl_A = framework::na_realne_cislo(edA->text());
    s.proc_skl_B = framework::na_realne_cislo(edB->text());
    s.proc_skl_C = framework::na_realne_cislo(edC->text());
    return s;
}

void TForm3::accept()
{
    if (vyplneno(edNazev, QStringLiteral("Název materiálové skupiny musí být vyplněn.")))
        QDialog::accept();
}

SeznamZasob::SeznamZasob(const Tabulka &t, std::vector<ui::TableColumn> sloupce, QWidget *parent)
    : SeznamRegistru(t, std::move(sloupce), parent)
    , m_tabulka(t.tabulka)
{
    // These lists have no print output: acTiskExecute is empty, so its action is hidden and left
    // out of the layout.
    acTisk->setVisible(false);
    rozloz({acPridat, acUpravit, acSmazat, acZpet}, 620);
}

void SeznamZasob::acSmazatExecute()
{
    // Set only when the database refuses the delete. The reload on that key waits until
    // smazAktualni has returned, and the callback only shows the error and remembers the key.
    std::optional<qint64> odmitnuty;
    smazAktualni(QStringLiteral("Smazat záznam?"), QStringLiteral("Smazání záznam."), [&](db::Database &d, qint64 klic) {
        const io::Status s = smaz_radek(d, m_tabulka, klic);
        if (!s) {
            ui::error(s.error());
            odmitnuty = klic;
        }
    });
    if (odmitnuty)
        nacti(*odmitnuty); // the row stays, and so does the grid
    DBGrid1->setFocus();
}

bool SeznamZasob::eventFilter(QObject *watched, QEvent *event)
{
    // Only keys sent to the grid itself count, so Delete pressed in another watched widget goes on
    // to the base class. A disabled delete action also lets the key through. Returning true keeps
    // the grid from handling the key a second time.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && acSmazat->isEnabled()) {
        acSmazat->trigger();
        return true;
    }
    return SeznamRegistru::eventFilter(watched, event);
}

void SeznamZasob::zapis(const io::Result<qint64> &zapsano)
{
    // After a failure the grid is reloaded on the row it stood on, as there is no new key. After a
    // success the returned key is used, which also puts the grid on a newly inserted row.
    if (!zapsano) {
        ui::error(zapsano.error());
        nacti(m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo")));
        return;
    }
    nacti(zapsano.value());
    DBGrid1->setFocus();
}

// Only the address of m_rid is passed on, since the base is constructed before that member. The
// record must not be read until construction is complete; otevriDruhy fills it.
TForm2::TForm2(QWidget *parent)
    : SeznamZasob({QStringLiteral("Form2"), QStringLiteral("Druhy pohybů"), druhyPohybu().table(),
                   QStringLiteral("By_pohyb"), QKeySequence(Qt::Key_Insert), framework::Agenda::Zasoby},
                  sloupceDruhu(&m_rid), parent)
{
}

// A control record that cannot be read raises db::Error after the list has been opened, and m_rid
// then keeps its former content. Callers have to expect the exception.
void TForm2::otevriDruhy(const framework::Firma &firma)
{
    otevri(firma);
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(firma.agenda(framework::Agenda::Zasoby));
    if (!rid)
        throw db::Error(rid.error());
    m_rid = rid.value();
}

TForm4 *TForm2::detail()
{
    // The window is the parent and deletes the dialog with itself, so the pointer needs no
    // cleanup.
    if (!m_detail)
        m_detail = new TForm4(this);
    return m_detail;
}

void TForm2::uprav(const DruhPohybu &druh)
{
    detail()->load(druh);
    // The record is passed again for its Pocitadlo, which decides between insert and update: 0
    // adds a row, another value rewrites that row.
    zapisZDialogu(*detail(), druh, zapis_druh);
}

void TForm2::acPridatExecute()
{
    uprav(DruhPohybu{});
}

void TForm2::acUpravitExecute()
{
    const db::Record r = aktualni();
    // With no current row the record has no fields, and the command does nothing.
    if (r.count() > 0)
        uprav(druhyPohybu().read(r));
}

TForm43::TForm43(QWidget *parent)
    : SeznamZasob({QStringLiteral("Form43"), QStringLiteral("Materiálové skupiny"), skupiny().table(),
                   QStringLiteral("By_skupina"), QKeySequence(Qt::Key_Insert), framework::Agenda::Zasoby},
                  sloupceSkupin(), parent)
{
    framework::setTag(DBGrid1, 1); // the common look makes it an editing grid
    // Edits made directly in cells are saved by the model and bypass zapis, so their failures are
    // shown through this signal.
    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
}

void TForm43::otevriSkupiny(const framework::Firma &firma)
{
    otevri(firma);
    // The rates are those of the company's year. They are read once at opening, and every dialog
    // opened from this window gets the same pair.
    framework::Hodnoty hodnoty(firma.ucet());
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, firma.rok);
    m_sazba1 = sazby.dphs1;
    m_sazba2 = sazby.dphs2;
}

void TForm43::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the edit settings below are the last ones applied. They are
    // set again on every show.
    SeznamZasob::showEvent(event);
    m_model->setEditable(true);
    // Cells are edited in place by typing; a double click opens the dialog.
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
}

TForm3 *TForm43::detail()
{
    if (!m_detail)
        m_detail = new TForm3(this);
    return m_detail;
}

void TForm43::uprav(const MaterialovaSkupina &skupina)
{
    detail()->load(skupina, m_sazba1, m_sazba2);
    zapisZDialogu(*detail(), skupina, zapis_skupinu);
}

void TForm43::acPridatExecute()
{
    uprav(MaterialovaSkupina{});
}

void TForm43::acUpravitExecute()
{
    const db::Record r = aktualni();
    if (r.count() > 0)
        uprav(skupiny().read(r));
}

} // namespace inventory
