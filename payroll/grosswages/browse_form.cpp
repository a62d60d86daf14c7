/*
 * Browses the month's gross wage rows with a filter and a chosen order, and starts their
 * correction, deletion and copying to other employees. Rows are identified by Pocitadlo: a command
 * takes the key of the grid's row, passes it to the data functions, reports a change through the
 * caller's callback and runs the query again. otevri() has to come first, as it sets the wage
 * state, the database and the callback that the commands use. A second window lets amounts be
 * corrected right in its grid through a cursor. The registration at the end ties these and two
 * further windows to their action names.
 */
#include "payroll/grosswages/browse_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/grosswages/compensation_overview_form.h"
#include "payroll/grosswages/correction_form.h"
#include "payroll/grosswages/gross_browse.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/grosswages/sums_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// An input for whole numbers of at most delka characters; the parent widget owns it.
framework::TklEdit *cislice(QWidget *rodic, const char *jmeno, int delka)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setEditType(framework::etInteger);
    e->setMaxLength(delka);
    return e;
}

// The first text of an entry is the field name under which the query has to deliver the value; the
// painter reads the rows by the same names.
std::vector<ui::TableColumn> sloupceProhlizeni()
{
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const QString kc = QStringLiteral("#,##0.00");
    std::vector<ui::TableColumn> s = {
        {QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 50, {}, vpravo},
        {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 100},
        {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 70},
        {QStringLiteral("Modul"), QStringLiteral("Modul"), 40, {}, vpravo},
        {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 45, {}, vpravo},
        {QStringLiteral("Sloupec_slovy"), QStringLiteral("Sloupec slovy"), 120},
        {QStringLiteral("Kc_cel"), QStringLiteral("Kč"), 80, kc},
        {QStringLiteral("Dny_od"), QStringLiteral("Dny odpr."), 50},
        {QStringLiteral("Dny_neod"), QStringLiteral("Dny neodpr."), 50},
        {QStringLiteral("Hod_od"), QStringLiteral("Hod. odpr."), 50},
        {QStringLiteral("Hod_neod"), QStringLiteral("Hod. neodpr."), 50},
        {QStringLiteral("Hod_vedl"), QStringLiteral("Hod. vedl."), 50},
        {QStringLiteral("Datum"), QStringLiteral("Datum"), 50},
        {QStringLiteral("Stredisko"), QStringLiteral("Středisko"), 50, {}, vpravo},
        {QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, {}, vpravo},
        {QStringLiteral("Stroj"), QStringLiteral("Stroj"), 50, {}, vpravo},
        {QStringLiteral("Text"), QStringLiteral("Text"), 150}};
    // Adds Kc1 to Kc4 with the headings 1. to 4. and the same number format as the total amount.
    for (int i = 1; i <= 4; ++i)
        s.push_back({QStringLiteral("Kc%1").arg(i), QStringLiteral("%1.").arg(i), 70, kc});
    return s;
}

} // namespace

TForm18::TForm18(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Prohlížení hrubých mezd"));
    auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), text, k);
    };
    acFiltrovat = akce("acFiltrovat", QStringLiteral("Filtrovat"));
    acVse = akce("acVse", QStringLiteral("Vše"));
    acUpravit = akce("acUpravit", QStringLiteral("Upravit"));
    acSmazat = akce("acSmazat", QStringLiteral("Smazat"));
    acHromadnaOprava = akce("acHromadnaOprava", QStringLiteral("Hromadná oprava"));
    acKopirujBezKc = akce("acKopirujBezKc", QStringLiteral("Kopíruj bez Kč"));
    acKopirujSKc = akce("acKopirujSKc", QStringLiteral("Kopíruj včetně Kč"));
    acZpet = akce("acZpet", QStringLiteral("Zpět"), Qt::Key_Escape);

    edCislo = cislice(this, "edCislo", 6);
    edSloupec = cislice(this, "edSloupec", 2);
    edOd = cislice(this, "edOd", 6);
    edPo = cislice(this, "edPo", 6);
    cbPoradi = new QComboBox(this);
    cbPoradi->setObjectName(QStringLiteral("cbPoradi"));
    // The position in this list is what obnov() passes on as the order of the query, so the texts
    // must keep the order that the query builder expects.
    cbPoradi->addItems(poradiProhlizeni());
    m_model = new ui::TableModel(sloupceProhlizeni(), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // Marks the rows related to the place from which the window was opened. Opened for employee
    // 12, module 1, column 5, it paints that employee's rows of module 1, column 5 red and the
    // employee's other rows blue, and leaves other employees as they are.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        // The common painter runs first, so that the colour set below has the last word.
        framework::kresli_radek_mrizky(cell);
        if (m_model->value(cell.row, QStringLiteral("Cislo_pracovnika")).toInt() != m_cislo)
            return;
        const bool sloupec = m_model->value(cell.row, QStringLiteral("Modul")).toInt() == m_modul
                             && m_model->value(cell.row, QStringLiteral("Sloupec")).toInt() == m_sloupec;
        cell.option.palette.setColor(QPalette::Text, sloupec ? Qt::red : Qt::blue);
    });

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Číslo"), this));
    horni->addWidget(edCislo);
    horni->addWidget(new QLabel(QStringLiteral("Sloupec"), this));
    horni->addWidget(edSloupec);
    horni->addWidget(framework::tlacitkoAkce(acFiltrovat, this, QStringLiteral("btFiltrovat")));
    horni->addWidget(framework::tlacitkoAkce(acVse, this, QStringLiteral("btVse")));
    horni->addStretch();
    horni->addWidget(cbPoradi);
    auto *kopie = new QHBoxLayout;
    kopie->addWidget(new QLabel(QStringLiteral("Kopírování záznamu ostatním pracovníkům od čísla"), this));
    kopie->addWidget(edOd);
    kopie->addWidget(new QLabel(QStringLiteral("po číslo"), this));
    kopie->addWidget(edPo);
    kopie->addWidget(framework::tlacitkoAkce(acKopirujBezKc, this, QStringLiteral("btKopirujBezKc")));
    kopie->addWidget(framework::tlacitkoAkce(acKopirujSKc, this, QStringLiteral("btKopirujSKc")));
    kopie->addStretch();
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acUpravit, acSmazat, acHromadnaOprava})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(DBGrid1, 1);
    l->addLayout(kopie);
    l->addLayout(tlacitka);
    resize(980, 600);

    const auto hlidane = [this](QAction *a, const std::function<void()> &f) {
        // The function is captured by copy: f refers to a temporary made for the call of hlidane,
        // which is gone by the time the action is triggered.
        connect(a, &QAction::triggered, this, [f] { framework::guarded(f); });
    };
    hlidane(acFiltrovat, [this] { Filtruj_vety(); });
    // Showing everything is the ordinary filter with both inputs empty; the chosen order stays.
    hlidane(acVse, [this] {
        edCislo->clear();
        edSloupec->clear();
        Filtruj_vety();
    });
    hlidane(acUpravit, [this] { acUpravitExecute(); });
    hlidane(acSmazat, [this] { acSmazatExecute(); });
    hlidane(acHromadnaOprava, [this] { acHromadnaOpravaExecute(); });
    hlidane(acKopirujBezKc, [this] { opakuj_vety(false); });
    hlidane(acKopirujSKc, [this] { opakuj_vety(true); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // activated comes only from the user's choice, so setting the order in otevri() does not run
    // an extra query.
    connect(cbPoradi, &QComboBox::activated, this, [this] { framework::guarded([this] { Filtruj_vety(); }); });
    // trigger() does nothing on a disabled action, so a double click needs no check of its own.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { acUpravit->trigger(); });
    DBGrid1->installEventFilter(this);
}

TForm18::~TForm18() = default;

bool TForm18::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the grid corrects the row, as a double click does.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // With the correction disabled the key is left to the dialog's usual handling.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && acUpravit->isEnabled()) {
            acUpravit->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Prepares the window for one use. The state is kept as a pointer and must outlive the window; the
// three numbers serve the painter's colours and do not filter the list. zmena may be empty, which
// is why it is tested before being called.
void TForm18::otevri(StavMezd &stav, int cisloPracovnika, int modul, int sloupec, std::function<void()> zmena)
{
    m_stav = &stav;
    m_cislo = cisloPracovnika;
    m_modul = modul;
    m_sloupec = sloupec;
    m_zmena = std::move(zmena);
    m_db = std::make_unique<db::Database>(stav.dir_mzdy());
    framework::vzhled(this);
    const int mesic = stav.kontext.aktivniMesic;
    setWindowTitle(QStringLiteral("Prohlížení hrubých mezd %1/%2 - %3").arg(mesic).arg(stav.firma.rok).arg(stav.firma.hlavicka));
    edCislo->clear();
    edSloupec->clear();
    cbPoradi->setCurrentIndex(0);
    // Opens on the last row of the unfiltered list.
    obnov(0, true);
    DBGrid1->setFocus();
}

// Returns 0 when no row is current, and the callers take 0 as nothing selected. Pocitadlo is not a
// displayed column, so the query has to select it all the same.
qint64 TForm18::aktualniPocitadlo() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? 0 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

// Runs the query for whatever the filter inputs and the order box hold at the moment; callers that
// want the whole list clear the inputs beforehand. Any key must be read before this call, because
// the model's rows are replaced.
void TForm18::obnov(qint64 naPocitadlo, bool naPosledni)
{
    // The qualified name is needed because the method of the same name hides the function that
    // builds the query.
    const DotazHrubych d = payroll::Filtruj_vety(edCislo->text(), edSloupec->text(), cbPoradi->currentIndex(),
                                                 m_stav->kontext.aktivniMesic);
    m_model->setQuery(*m_db, d.sql, d.params);
    int r = naPocitadlo != 0 ? m_model->rowOf(QStringLiteral("Pocitadlo"), naPocitadlo) : -1;
    // The last row takes precedence over a given key. In an empty list this yields -1, the same as
    // no row.
    if (naPosledni)
        r = m_model->rowCount() - 1;
    // A key hidden by the filter or deleted falls back to the first row; with no rows the grid has
    // no current one.
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    povol();
}

// Works from the grid's current row, so obnov() calls it after choosing that row. Filtering,
// showing all and going back stay available on an empty list.
void TForm18::povol()
{
    const bool radek = DBGrid1->currentRow() >= 0;
    for (QAction *a : {acUpravit, acSmazat, acHromadnaOprava, acKopirujBezKc, acKopirujSKc})
        a->setEnabled(radek);
}

void TForm18::Filtruj_vety()
{
    // The key is read before the query runs, so the selection stays on the same row as long as the
    // new filter still admits it.
    obnov(aktualniPocitadlo());
    DBGrid1->setFocus();
}

// Reads the row afresh from the database by its key and hands it to a correction window made for
// this one use. If the row is no longer found or the window cannot be set up for it, nothing is
// opened and the list stays as it was.
void TForm18::acUpravitExecute()
{
    const qint64 id = aktualniPocitadlo();
    const int mesic = m_stav->kontext.aktivniMesic;
    const std::optional<RadekHrubych> r = cti_vetu_hrubych(*m_db, mesic, id);
    if (!r)
        return;
    TForm19 okno(this);
    okno.setSlozkaMezd(m_stav->dir_mzdy());
    if (!okno.nastav_formular(*m_db, mesic, m_stav->firma.rok, *r, &m_stav->seznamy))
        return;
    // The caller hears of a change only when the correction was confirmed.
    if (ui::execDialog(okno) == QDialog::Accepted && m_zmena)
        m_zmena();
    // The corrected row might no longer match the filter. With both inputs cleared the whole list
    // is loaded and the row can be found by its key; this happens after a cancelled correction
    // too.
    edCislo->clear();
    edSloupec->clear();
    obnov(id);
    DBGrid1->setFocus();
}

void TForm18::acSmazatExecute()
{
    // The position is noted as well as the key, since the neighbours of the deleted row are looked
    // up by it below.
    const int radek = DBGrid1->currentRow();
    const qint64 id = aktualniPocitadlo();
    if (id == 0)
        return;
    if (!framework::dotaz(QStringLiteral("Opravdu chcete vypustit označenou větu?"))) {
        // A refusal still reloads the list, on the same row.
        obnov(id);
        return;
    }
    smaz_vetu_hrubych(*m_db, m_stav->kontext.aktivniMesic, id);
    if (m_zmena)
        m_zmena();
    // The row that now stands where the deleted one stood.
    const qint64 dalsi = m_model->value(radek + 1, QStringLiteral("Pocitadlo")).toLongLong();
    // The model holds the old list until obnov() runs, so the neighbours are still at their old
    // positions. With keys 10, 11 and 12, deleting 11 selects 12; deleting 12 finds no following
    // key and selects 11. When neither exists, obnov() gets 0 and the list is empty or starts at
    // its first row.
    obnov(dalsi != 0 ? dalsi : m_model->value(radek - 1, QStringLiteral("Pocitadlo")).toLongLong());
}

void TForm18::acHromadnaOpravaExecute()
{
    TForm110 okno(this);
    okno.otevri(m_stav->dir_mzdy(), m_stav->kontext.aktivniMesic);
    ui::execDialog(okno);
    // The grid stores as it goes: closing always counts as a change.
    if (m_zmena)
        m_zmena();
    edCislo->clear();
    edSloupec->clear();
    // The argument is evaluated before obnov() starts, so the key still comes from the old list
    // and the same row is selected in the complete one.
    obnov(aktualniPocitadlo());
}

// Copies the selected row to the employees of the interval typed in edOd and edPo; sKc is passed
// on to choose between the copy with amounts and the one without. Nothing is written before the
// question is confirmed.
void TForm18::opakuj_vety(bool sKc)
{
    const qint64 id = aktualniPocitadlo();
    if (id == 0)
        return;
    if (!framework::dotaz(QStringLiteral("Vybraná věta se nyní zapíše i se všemi hodnotami do souboru hrubých mezd\n"
                                         "pro všechny pracovníky zadaného intervalu.\n"
                                         "Pro pracovníka z vybrané věty se znovu nezapisuje.\n\n"
                                         "Opravdu chcete rozšířit soubor hrubých mezd?")))
        return;
    acKopirujBezKc->setEnabled(false);
    const int pocet = payroll::opakuj_vety(*m_db, m_stav->kontext.aktivniMesic, id, edOd->text(), edPo->text(), sKc);
    // Only the filter is cleared; the interval stays as typed for a further copy. Without a filter
    // the last row of the whole list is selected.
    edCislo->clear();
    edSloupec->clear();
    obnov(0, true);
    ui::information(QStringLiteral("Soubor byl úspěšně rozšířen.\n\nPočet nově zapsaných vět: %1").arg(pocet));
    acKopirujBezKc->setEnabled(DBGrid1->currentRow() >= 0);
    // The change is reported only if something was written: an interval that yields no new row
    // leaves the caller's state untouched.
    if (pocet > 0 && m_zmena)
        m_zmena();
}

TForm110::TForm110(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form110"));
    setWindowTitle(QStringLiteral("Oprava částky u hrubých mezd"));
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // Kc_cel alone lacks the closing true, and it is the one column that the text under the grid
    // offers for correction.
    m_model = new ui::TableModel({{QStringLiteral("Pocitadlo"), QStringLiteral("Počítadlo"), 60, {}, vpravo, true},
                                  {QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 50, {}, vpravo, true},
                                  {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 110, {}, {}, true},
                                  {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80, {}, {}, true},
                                  {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 50, {}, vpravo, true},
                                  {QStringLiteral("Sloupec_slovy"), QStringLiteral("Sloupec slovy"), 130, {}, {}, true},
                                  {QStringLiteral("Kc_cel"), QStringLiteral("Kč"), 90, QStringLiteral("#,##0.00")}},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSourceModel(m_model);
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    auto *dole = new QHBoxLayout;
    dole->addWidget(new QLabel(QStringLiteral("Sloupec částky je možné přímo opravovat"), this));
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acZpet, this));
    l->addLayout(dole);
    resize(640, 520);
    // Going back closes with reject(), as there is nothing to confirm; the caller counts a change
    // whatever the result.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm110::~TForm110()
{
    // The model is a child widget's object and is deleted only after the members, so it has to let
    // go of the cursor while m_cursor still exists.
    m_model->clear();
}

// Shows the month's gross wage table for direct correction. The model works on the cursor itself
// rather than on a query result, so edits go to the table without a separate save.
void TForm110::otevri(const QString &dirMzdy, int mesic)
{
    framework::vzhled(this);
    // Taken apart from the outside in: the model lets go of the cursor, then the cursor goes, and
    // only then is the database under it replaced.
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(dirMzdy);
    m_cursor = std::make_unique<db::Cursor>(*m_db, hrube(mesic));
    // The model gets a bare pointer; m_cursor remains the owner.
    m_model->setCursor(m_cursor.get());
    m_model->setEditable(true);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

void registrujProhlizeniHrubych()
{
    // The entry window opens these with itself as the parent: its current row and its changed flag.
    registrujOknoMezd(QStringLiteral("acHrubeProhlizeni"), [](QWidget *parent, StavMezd &stav) {
        // Gives null when the parent is another kind of window. The three numbers then stay 0 and
        // the callback below does nothing.
        auto *vstup = qobject_cast<TForm17 *>(parent);
        int cislo = 0, modul = 0, sloupec = 0;
        if (vstup) {
            // The entry window may have no card or no column chosen; the numbers concerned then
            // stay 0.
            if (const std::optional<KartaZadani> k = vstup->karta())
                cislo = k->cislo;
            if (const sloupce::RadekRidici *s = vstup->sloupec()) {
                modul = s->Modul;
                sloupec = s->Sloupec;
            }
        }
        TForm18 okno(parent);
        // The callback captures the entry window as a pointer, which holds because that window is
        // the parent and the browsing window lives only within this function.
        okno.otevri(stav, cislo, modul, sloupec, [vstup] {
            if (vstup)
                vstup->oznacZmenu();
        });
        ui::execDialog(okno);
    });
    registrujOknoMezd(QStringLiteral("acHrubeSumarizace"), [](QWidget *parent, StavMezd &stav) {
        TForm20 okno(parent);
        okno.otevri(stav.dir_mzdy(), stav.kontext.aktivniMesic);
        ui::execDialog(okno);
    });
    // This window gets just the payroll folder, with no month and no callback for changes.
    registrujOknoMezd(QStringLiteral("acHrubeNahrady"), [](QWidget *parent, StavMezd &stav) {
        TFNahrady okno(parent);
        okno.otevri(stav.dir_mzdy());
        ui::execDialog(okno);
    });
}

} // namespace payroll
