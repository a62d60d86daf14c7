/*
 * Shows the month's blocked values in a list window and edits one row at a time in a detail
 * window. The grid reads through its own query, while changes go through a separate cursor on the
 * same table. A command therefore first moves the cursor to the grid's row, lets the detail window
 * fill and post it, and finally runs the query again on the cursor's row. otevri() creates the
 * database and the cursor and must come before any command; zavri() releases them. Both windows
 * arrange their twelve values by the one field order of poleBlokovani().
 */
#include "payroll/grosswages/blocked_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/tables/month_tables.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

const QStringList skupiny{QStringLiteral("Sociální pojištění"), QStringLiteral("Zdravotní pojištění"),
                          QStringLiteral("Daň z příjmu")};
// Indexed by the same group number as skupiny, so the two lists must keep the same order.
const QStringList radky[] = {{QStringLiteral("Základ"), QStringLiteral("Pojistné")},
                             {QStringLiteral("Základ"), QStringLiteral("Pojistné")},
                             {QStringLiteral("Dílčí základ"), QStringLiteral("Sražená daň")}};

// The 3 x 2 x 2 layout both windows share: a group per levy, a line per value, fixed and difference.
void rozloz(QWidget *okno, QGridLayout *mrizka, const std::array<QWidget *, 12> &prvky)
{
    for (int g = 0; g < 3; ++g) {
        auto *box = new QGroupBox(skupiny[g], okno);
        auto *l = new QGridLayout(box);
        l->addWidget(new QLabel(QStringLiteral("Absolutně"), box), 0, 1);
        l->addWidget(new QLabel(QStringLiteral("Rozdíl"), box), 0, 2);
        for (int r = 0; r < 2; ++r) {
            l->addWidget(new QLabel(radky[g][r], box), r + 1, 0);
            for (int d = 0; d < 2; ++d) {
                QWidget *w = prvky[g * 4 + r * 2 + d];
                w->setParent(box);
                l->addWidget(w, r + 1, d + 1);
            }
        }
        mrizka->addWidget(box, g, 0);
    }
}

// Null and zero look the same in the list window; the detail window keeps them apart as an empty
// input and 0.
QString tecky(const QVariant &v)
{
    return v.isNull() || v.toLongLong() == 0 ? QStringLiteral("...") : QString::number(v.toLongLong());
}

} // namespace

const std::array<QString, 12> &poleBlokovani()
{
    // These texts serve both as column names of the table and as endings of the widgets' object
    // names. The order carries meaning too: even positions are fixed values and odd ones
    // differences, which the input filters of TForm51 and the layout rely on.
    static const std::array<QString, 12> p{
        QStringLiteral("socialni_zaklad_abs"), QStringLiteral("socialni_zaklad_dif"), QStringLiteral("socialni_abs"),
        QStringLiteral("socialni_dif"),        QStringLiteral("zdravotni_zaklad_abs"), QStringLiteral("zdravotni_zaklad_dif"),
        QStringLiteral("zdravotni_abs"),       QStringLiteral("zdravotni_dif"),        QStringLiteral("dan_zaklad_abs"),
        QStringLiteral("dan_zaklad_dif"),      QStringLiteral("dan_abs"),              QStringLiteral("dan_dif")};
    return p;
}

TForm51::TForm51(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form51"));
    setWindowTitle(QStringLiteral("Blokovaná hodnota"));
    edCislo = new framework::TklEdit(this);
    edCislo->setObjectName(QStringLiteral("edCislo"));
    edCislo->setMaxLength(6);
    framework::filtrujCelaCisla(edCislo, 6);
    std::array<QWidget *, 12> prvky{};
    for (int i = 0; i < 12; ++i) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QStringLiteral("ed_") + poleBlokovani()[i]);
        e->setMaxLength(6);
        // Even positions hold the fixed values, which take whole numbers without a sign.
        if (i % 2 == 0)
            framework::filtrujCelaCisla(e, 6);
        else // a difference may start with a minus
            framework::filtrujKlavesy(e, [](QChar &k, const QString &t) { framework::filtr_cislo(k, t, 1, 6); });
        // The same input is kept twice: typed for reading and writing its text, and as a plain
        // widget for the shared layout.
        edHodnota[i] = e;
        prvky[i] = e;
    }
    auto *layout = new QVBoxLayout(this);
    auto *cislo = new QHBoxLayout;
    cislo->addWidget(new QLabel(QStringLiteral("Číslo  pracovníka"), this));
    cislo->addWidget(edCislo);
    cislo->addStretch();
    layout->addLayout(cislo);
    auto *mrizka = new QGridLayout;
    rozloz(this, mrizka, prvky);
    layout->addLayout(mrizka);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    layout->addLayout(tlacitka);
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// Expects the cursor to be in append or edit state already, since the window itself only sets
// values and posts. The cursor stays the caller's, is kept as a bare pointer and must live until
// the window closes.
void TForm51::otevri(db::Cursor &tabulka)
{
    // TForm50 reuses one detail window, so the result of its previous use is reset first.
    setResult(QDialog::Rejected);
    framework::vzhled(this);
    m_tabulka = &tabulka;
    auto text = [&](const QString &pole) {
        const QVariant v = tabulka.value(pole);
        // A null becomes an empty input while a stored zero shows as 0, so saving an untouched row
        // writes back the same distinction.
        return v.isNull() ? QString() : QString::number(v.toLongLong());
    };
    edCislo->setText(text(QStringLiteral("Cislo_pracovnika")));
    for (int i = 0; i < 12; ++i)
        edHodnota[i]->setText(text(poleBlokovani()[i]));
    edCislo->setFocus();
}

// Writes the number and the twelve values into the cursor's open row and posts them together.
// Closing without it leaves the row open, and the caller then cancels it.
void TForm51::acUlozitExecute()
{
    if (!m_tabulka)
        return;
    // Stored as typed: an empty input stays empty.
    auto hodnota = [](const QString &t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toLongLong()); };
    m_tabulka->setValue(QStringLiteral("Cislo_pracovnika"), hodnota(edCislo->text()));
    for (int i = 0; i < 12; ++i)
        m_tabulka->setValue(poleBlokovani()[i], hodnota(edHodnota[i]->text()));
    m_tabulka->post();
    // Reached only when post() has returned, so the caller sees Accepted just for a stored row.
    accept();
}

TForm50::TForm50(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("Blokované hodnoty"));
    framework::setHelpFile(this, QStringLiteral("mz_blokovani_cistych_mezd"));
    // One column is displayed, but the query selects all fields, and the labels and the row search
    // read the others from the model by name.
    m_model = new ui::TableModel(
        {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("Číslo pracovníka"), 110, QStringLiteral("0")}}, this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    std::array<QWidget *, 12> prvky{};
    for (int i = 0; i < 12; ++i) {
        lbHodnota[i] = new QLabel(this);
        lbHodnota[i]->setObjectName(QStringLiteral("lb_") + poleBlokovani()[i]);
        lbHodnota[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbHodnota[i]->setMinimumWidth(70);
        prvky[i] = lbHodnota[i];
    }
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acZpet}));
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1);
    auto *mrizka = new QGridLayout;
    rozloz(this, mrizka, prvky);
    stred->addLayout(mrizka, 1);
    layout->addLayout(stred, 1);
    resize(620, 420);
    const std::pair<QAction *, void (TForm50::*)()> obsluhy[] = {{acPridat, &TForm50::acPridatExecute},
                                                                 {acUpravit, &TForm50::acUpravitExecute},
                                                                 {acSmazat, &TForm50::acSmazatExecute}};
    // The handlers share one guarded call, so an action added to the table above gets the same
    // treatment.
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Moving in the grid refreshes the twelve labels; the editing cursor stays where it is until a
    // command calls najdi().
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekZmenen(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
}

// Members go in reverse order of declaration, so the cursor is destroyed before the database it
// works on.
TForm50::~TForm50() = default;

// Gives the grid its keys: Insert adds, Enter corrects and Delete removes.
bool TForm50::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        QAction *a = k == Qt::Key_Insert ? acPridat
                     : framework::jeEnter(event) ? acUpravit
                     : k == Qt::Key_Delete ? acSmazat
                                           : nullptr;
        if (a) {
            if (a->isEnabled())
                a->trigger();
            // The key is consumed even when its action is disabled, so on an empty list Enter does
            // not travel on to the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Created at first use and then kept; as a child of this window it is deleted together with it.
TForm51 *TForm50::detail()
{
    if (!m_detail)
        m_detail = new TForm51(this);
    return m_detail;
}

void TForm50::otevri(const QString &dirMzdy, int mesic)
{
    framework::vzhled(this);
    m_db = std::make_unique<db::Database>(dirMzdy);
    m_nazev = blok(mesic);
    m_tabulka = std::make_unique<db::Cursor>(*m_db, m_nazev);
    // obnov() takes the row to select from the cursor, so the cursor has to stand on the first row
    // before it runs.
    m_tabulka->first();
    obnov();
}

// Releases in the order of dependence: the model filled from the database, then the cursor, then
// the database. The commands need a new otevri() afterwards.
void TForm50::zavri()
{
    m_model->clear();
    m_tabulka.reset();
    m_db.reset();
}

void TForm50::najdi()
{
    const int r = DBGrid1->currentRow();
    m_tabulka->refresh();
    // Pocitadlo identifies the row, because row numbers of the sorted grid say nothing about
    // positions in the cursor. The refresh comes first so that the search runs over current data.
    if (r < 0 || !m_tabulka->locate({QStringLiteral("Pocitadlo")}, {m_model->value(r, QStringLiteral("Pocitadlo"))}))
        m_tabulka->first();
}

void TForm50::obnov()
{
    // An empty table has no key to read; the null then leads to no row being searched for.
    const QVariant naPocitadle = m_tabulka->isEmpty() ? QVariant() : m_tabulka->value(QStringLiteral("Pocitadlo"));
    {
        // Reloading moves the current row about. With the signals held back, radekZmenen() does
        // not run on a half-loaded list and is called once below.
        const QSignalBlocker b(DBGrid1->selectionModel());
        m_model->setQuery(*m_db, QStringLiteral("SELECT * FROM %1 ORDER BY Cislo_pracovnika, Pocitadlo").arg(m_nazev));
        const int r = naPocitadle.isNull() ? -1 : m_model->rowOf(QStringLiteral("Pocitadlo"), naPocitadle);
        // A key that is not found gives -1, which max() turns into the first row; an empty list
        // keeps -1, meaning no row.
        DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    }
    radekZmenen();
    DBGrid1->setFocus();
}

// Brings the buttons and labels in line with the grid. Correcting and deleting need at least one
// row, and without a current row all twelve labels show dots.
void TForm50::radekZmenen()
{
    const bool ma = m_model->rowCount() > 0;
    acUpravit->setEnabled(ma);
    acSmazat->setEnabled(ma);
    const int r = DBGrid1->currentRow();
    for (int i = 0; i < 12; ++i)
        lbHodnota[i]->setText(r < 0 ? QStringLiteral("...") : tecky(m_model->value(r, poleBlokovani()[i])));
}

void TForm50::acPridatExecute()
{
    // Puts the cursor on the grid's row, so that the bookmark taken next marks the row to return
    // to after a cancelled entry.
    najdi();
    // 0 stands for no row to return to, when the table is empty.
    const db::Cursor::Bookmark predtim = m_tabulka->isEmpty() ? 0 : m_tabulka->bookmark();
    m_tabulka->append();
    detail()->otevri(*m_tabulka);
    if (ui::execDialog(*detail()) != QDialog::Accepted) {
        // Drops the appended row before the cursor is moved back; obnov() then selects the former
        // row again.
        m_tabulka->cancel();
        if (predtim != 0)
            m_tabulka->gotoBookmark(predtim);
    }
    obnov();
}

// Opens the grid's row for editing and leaves posting to the detail window. Any other way of
// closing cancels the edit, so the cursor is never left open when obnov() reads it.
void TForm50::acUpravitExecute()
{
    if (m_model->rowCount() == 0)
        return;
    najdi();
    m_tabulka->edit();
    detail()->otevri(*m_tabulka);
    if (ui::execDialog(*detail()) != QDialog::Accepted)
        m_tabulka->cancel();
    obnov();
}

void TForm50::acSmazatExecute()
{
    if (m_model->rowCount() == 0)
        return;
    najdi();
    if (framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou větu?")))
        m_tabulka->remove();
    // Runs after a refusal too; after a deletion it selects the row on which the cursor then
    // stands, or none in an emptied table.
    obnov();
}

} // namespace payroll
