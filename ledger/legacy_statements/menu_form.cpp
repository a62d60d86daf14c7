/*
 * Drives the legacy statements menu: it offers the tables of the company's organisation type,
 * browses and corrects one of them in a grid, and starts builds, full checks, prints and the
 * viewing of workbooks. nastavFirmu has to run first, as it opens the database that the table
 * actions read. aktualizovat begins a browse by setting m_tabulka and giving the model a cursor,
 * and konecClick ends it by releasing both, so an empty m_tabulka means that no browse is open.
 * Row moves and model resets reach DataSource1DataChange, which decides whether the current row
 * may be corrected.
 */
#include "ledger/legacy_statements/menu_form.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "ledger/legacy_statements/form_parts.h"
#include "framework/ui/guard.h"
#include "framework/ui/shell.h"
#include "ledger/journal/control.h"
#include "ledger/legacy_statements/engine_form.h"
#include "ledger/legacy_statements/full_check_form.h"
#include "ledger/legacy_statements/parameter_dialog_form.h"
#include "ledger/legacy_statements/parameter_print.h"
#include "ledger/legacy_statements/workbooks.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::legacy {

namespace {
// Red note naming a table file; nastavFirmu shows it only when that table is absent.
QLabel *poznamka(QWidget *rodic, const char *name, const char *soubor)
{
    auto *l = pojmenuj(new QLabel(QStringLiteral("Chybí soubor \"%1\".").arg(QLatin1String(soubor)), rodic), name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}
} // namespace

TForm57::TForm57(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm57"));

    pnHospodarska = pojmenuj(new QGroupBox(QStringLiteral("Hospodářská organizace"), this), "pnHospodarska");
    auto *plny = new QGroupBox(QStringLiteral("PLNÝ  ROZSAH"), pnHospodarska);
    btAktualizovatH = tlacitko(plny, "btAktualizovatH", "aktualizovat parametry");
    btSestavitH = tlacitko(plny, "btSestavitH", "sestavit výkaz");
    btKontrolaH = tlacitko(plny, "btKontrolaH", "úplná kontrola");
    lbChybiH = poznamka(plny, "lbChybiH", "ROVY_H_P.DB");
    auto *plnyL = new QVBoxLayout(plny);
    for (QWidget *w : std::initializer_list<QWidget *>{btAktualizovatH, btSestavitH, btKontrolaH, lbChybiH})
        plnyL->addWidget(w);
    auto *zkraceny = new QVBoxLayout;
    zkraceny->addWidget(new QLabel(QStringLiteral("ZKRÁCENÝ  ROZSAH"), pnHospodarska));
    lbChybiZ = poznamka(pnHospodarska, "lbChybiZ", "ROVY_H_Z.DB");
    zkraceny->addWidget(lbChybiZ);
    zkraceny->addStretch();
    auto *hosp = new QHBoxLayout(pnHospodarska);
    hosp->addWidget(plny);
    hosp->addLayout(zkraceny);

    pnPrispevkova = pojmenuj(new QGroupBox(QStringLiteral("Příspěvková organizace"), this), "pnPrispevkova");
    btAktualizovatP = tlacitko(pnPrispevkova, "btAktualizovatP", "aktualizovat parametry");
    btSestavitP = tlacitko(pnPrispevkova, "btSestavitP", "sestavit výkaz");
    btKontrolaP = tlacitko(pnPrispevkova, "btKontrolaP", "úplná kontrola");
    lbChybiP = poznamka(pnPrispevkova, "lbChybiP", "ROVY_PRI.DB");
    auto *prisp = new QVBoxLayout(pnPrispevkova);
    for (QWidget *w : std::initializer_list<QWidget *>{btAktualizovatP, btSestavitP, btKontrolaP, lbChybiP})
        prisp->addWidget(w);

    pnExcel = pojmenuj(new QGroupBox(QStringLiteral("VÝKAZY  VE TVARU  EXCEL  BYLY  NAPOSLEDY  SESTAVENY"), this), "pnExcel");
    auto *excel = new QGridLayout(pnExcel);
    for (int i = 0; i < 4; ++i) {
        excel->addWidget(new QLabel(QString::fromUtf8(druhySesitu()[size_t(i)].popisek), pnExcel), i, 0);
        lbSesit[i] = new QLabel(pnExcel);
        lbSesit[i]->setObjectName(QStringLiteral("lbSesit%1").arg(i + 1));
        btZobrazit[i] = new QPushButton(QStringLiteral("zobrazit"), pnExcel);
        btZobrazit[i]->setObjectName(QStringLiteral("btZobrazit%1").arg(i + 1));
        btZobrazit[i]->setAutoDefault(false);
        excel->addWidget(lbSesit[i], i, 1);
        excel->addWidget(btZobrazit[i], i, 2);
        connect(btZobrazit[i], &QPushButton::clicked, this, [this, i] { framework::guarded([this, i] { zobrazitClick(i); }); });
    }

    pnInfo = pojmenuj(new QFrame(this), "pnInfo");
    lbInfo1 = pojmenuj(new QLabel(pnInfo), "lbInfo1");
    lbInfo2 = pojmenuj(new QLabel(pnInfo), "lbInfo2");
    auto *info = new QHBoxLayout(pnInfo);
    info->addWidget(lbInfo1);
    info->addWidget(lbInfo2);
    info->addStretch();

    // The columns cover only what the grid displays. aktualniRadek also reads Pocitadlo, which has
    // no column here, from the model's whole record.
    m_model = new ui::TableModel({{QStringLiteral("jaky_vykaz"), QStringLiteral("výkaz"), 90, {}, Qt::AlignCenter},
                                  {QStringLiteral("Oznaceni"), QStringLiteral("označení"), 90},
                                  {QStringLiteral("Text"), QStringLiteral("t  e  x  t"), 340},
                                  {QStringLiteral("Radek"), QStringLiteral("řádek"), 50},
                                  {QStringLiteral("Parametr"), QStringLiteral("parametr pro výpočet řádku"), 300}},
                                 this);
    DBGrid1 = pojmenuj(new ui::DataGrid(this), "DBGrid1");
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });

    pnTlacitka = pojmenuj(new QFrame(this), "pnTlacitka");
    lbSoucet1 = pojmenuj(new QLabel(QStringLiteral("SOUČTOVÝ  ŘÁDEK"), pnTlacitka), "lbSoucet1");
    lbSoucet2 = pojmenuj(new QLabel(QStringLiteral("NELZE  ZADÁVAT"), pnTlacitka), "lbSoucet2");
    btOpravit = tlacitko(pnTlacitka, "btOpravit", "opravit  parametr");
    btKonec = tlacitko(pnTlacitka, "btKonec", "konec aktualizace");
    btHledej = tlacitko(pnTlacitka, "btHledej", "hledej účet");
    btTisk = tlacitko(pnTlacitka, "btTisk", "Tisk");
    auto *tl = new QHBoxLayout(pnTlacitka);
    for (QWidget *w : std::initializer_list<QWidget *>{lbSoucet1, lbSoucet2, btOpravit, btKonec, btHledej, btTisk})
        tl->addWidget(w);

    pnHledani = pojmenuj(new QFrame(this), "pnHledani");
    edHledani = pojmenuj(new QLineEdit(pnHledani), "edHledani");
    edHledani->setMaxLength(3);
    edHledani->setMaximumWidth(60);
    btFiltr = tlacitko(pnHledani, "btFiltr", "hledej  ( filtruj )");
    btZrusit = tlacitko(pnHledani, "btZrusit", "zrušit filtr");
    auto *hl = new QHBoxLayout(pnHledani);
    hl->addWidget(new QLabel(QStringLiteral("hledáme účet v parametrech"), pnHledani));
    for (QWidget *w : std::initializer_list<QWidget *>{edHledani, btFiltr, btZrusit})
        hl->addWidget(w);
    hl->addStretch();

    btZpet = tlacitko(this, "btZpet", "Zpět");
    btZpet->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *horni = new QHBoxLayout;
    horni->addWidget(pnHospodarska);
    horni->addWidget(pnPrispevkova);
    horni->addWidget(pnExcel);
    auto *dolni = new QHBoxLayout;
    dolni->addWidget(pnInfo, 1);
    dolni->addWidget(btZpet);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(horni);
    hlavni->addWidget(DBGrid1, 1);
    hlavni->addWidget(pnTlacitka);
    hlavni->addWidget(pnHledani);
    hlavni->addLayout(dolni);
    resize(1000, 640);
    // The browse widgets start hidden: aktualizovat shows the grid, its buttons and the info line,
    // hledejClick shows the search panel, and konecClick hides all four again.
    for (QWidget *w : std::initializer_list<QWidget *>{DBGrid1, pnTlacitka, pnHledani, pnInfo})
        w->hide();

    // Turns a function taking the form into a slot that runs inside framework::guarded. f is
    // captured by value because the connections outlive this local lambda and its arguments.
    auto hlidane = [this](auto f) { return [this, f] { framework::guarded([this, f] { f(this); }); }; };
    connect(btAktualizovatH, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->aktualizovat(Tabulka::Hospodarska); }));
    connect(btAktualizovatP, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->aktualizovat(Tabulka::Prispevkova); }));
    connect(btSestavitH, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->sestavit(Tabulka::Hospodarska); }));
    connect(btSestavitP, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->sestavit(Tabulka::Prispevkova); }));
    connect(btKontrolaH, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->kontrola(Tabulka::Hospodarska); }));
    connect(btKontrolaP, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->kontrola(Tabulka::Prispevkova); }));
    connect(btOpravit, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->opravitClick(); }));
    connect(btKonec, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->konecClick(); }));
    connect(btHledej, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->hledejClick(); }));
    connect(btFiltr, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->filtrujClick(); }));
    connect(btZrusit, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->zrusitFiltrClick(); }));
    connect(btTisk, &QPushButton::clicked, this, hlidane([](TForm57 *f) { f->tiskClick(); }));
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(edHledani, &QLineEdit::textChanged, this, [this] { btFiltr->setEnabled(!edHledani->text().trimmed().isEmpty()); });
    // The field starts empty and has sent no textChanged yet, so the initial state is set by hand.
    btFiltr->setEnabled(false);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { DataSource1DataChange(); });
    // A selection model emits nothing when it is reset, so the model's own reset is followed as
    // well; otherwise the labels and the correction button could keep the state of a row no longer
    // shown.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { DataSource1DataChange(); });
}

// Defined here because destroying the unique_ptr to db::Cursor needs the complete type, which the
// header only declares.
TForm57::~TForm57() = default;

void TForm57::nastavFirmu(const framework::Firma &firma)
{
    // An open browse has a cursor on the old database, so it must end before m_ucet is replaced
    // below.
    if (m_tabulka)
        konecClick();
    m_firma = firma;
    m_ucet = std::make_unique<db::Database>(firma.ucet());
    const io::Result<RidUcet> rid = cti_ridici_soubor(firma.ucet());
    // Only type 2 selects the subsidised panel. A control record that cannot be read counts as a
    // business organisation, so one of the two panels is shown in either case.
    const bool hospodarska = !rid.ok() || rid.value().typ_organizace != 2;
    pnHospodarska->setVisible(hospodarska);
    pnExcel->setVisible(hospodarska);
    pnPrispevkova->setVisible(!hospodarska);
    // Each table is looked up separately: where it is absent, its three buttons are disabled and
    // its red note appears instead.
    const bool maH = maTabulku(*m_ucet, Tabulka::Hospodarska), maP = maTabulku(*m_ucet, Tabulka::Prispevkova);
    for (QPushButton *b : {btAktualizovatH, btSestavitH, btKontrolaH})
        b->setEnabled(maH);
    for (QPushButton *b : {btAktualizovatP, btSestavitP, btKontrolaP})
        b->setEnabled(maP);
    lbChybiH->setVisible(!maH);
    lbChybiP->setVisible(!maP);
    lbChybiZ->setVisible(!maZkracenouTabulku(*m_ucet));
    // Kept for konecClick, which puts the workbook panel back to this state.
    m_excelViditelny = hospodarska;
}

void TForm57::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    setWindowTitle(m_firma.hlavicka);
    framework::vzhled(this);
    // The notices are renewed at every showing, since the workbooks in the folder may have changed
    // while the menu was closed.
    framework::guarded([this] { obnovSesity(); });
}

void TForm57::done(int r)
{
    // Accepting and rejecting both pass through done, so the cursor is released however the dialog
    // ends, and the next showing starts without a browse.
    if (m_tabulka)
        konecClick();
    QDialog::done(r);
}

// A notice is set for each of the four workbook kinds, while its "zobrazit" button appears only if
// najdiSesit finds a file for the kind's prefix and the company's year.
void TForm57::obnovSesity()
{
    for (int i = 0; i < 4; ++i) {
        const QString prefix = QString::fromLatin1(druhySesitu()[size_t(i)].prefix);
        lbSesit[i]->setText(oznameniSesitu(m_firma.ucet(), prefix, m_firma.rok));
        btZobrazit[i]->setVisible(najdiSesit(m_firma.ucet(), prefix, m_firma.rok).has_value());
    }
}

void TForm57::zobrazitClick(int sesit)
{
    const std::optional<QString> soubor =
        najdiSesit(m_firma.ucet(), QString::fromLatin1(druhySesitu()[size_t(sesit)].prefix), m_firma.rok);
    // The file is looked up again at the click and may have gone since the notices were made; then
    // nothing is opened.
    if (!soubor)
        return;
    for (QPushButton *b : btZobrazit)
        b->setEnabled(false);
    framework::otevri_dokument(*soubor);
    for (QPushButton *b : btZobrazit)
        b->setEnabled(true);
}

void TForm57::aktualizovat(Tabulka t)
{
    // Switching tables ends the earlier browse first. This also puts pnExcel back, so the
    // visibility saved below is that of the menu without a browse.
    if (m_tabulka)
        konecClick();
    m_tabulka = t;
    // The form owns the cursor and the model receives only a pointer, so m_kurzor has to live as
    // long as the model uses it.
    m_kurzor = std::make_unique<db::Cursor>(*m_ucet, tabulkaDb(t));
    m_model->setCursor(m_kurzor.get());
    lbInfo1->setText(t == Tabulka::Hospodarska ? QStringLiteral("hospodářská organizace") : QStringLiteral("příspěvková organizace"));
    lbInfo2->setText(t == Tabulka::Hospodarska ? QStringLiteral("plný rozsah") : QString());
    pnInfo->show();
    // Remembered before hiding, so that konecClick does not reveal the panel to a subsidised
    // organisation.
    m_excelViditelny = pnExcel->isVisible();
    pnExcel->hide();
    DBGrid1->show();
    pnTlacitka->show();
    // An empty table gets row -1, for which aktualniRadek returns nothing and correction stays
    // disabled.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    // Called directly as well, because currentRowChanged is silent when the current row stays the
    // same.
    DataSource1DataChange();
    DBGrid1->setFocus();
}

// Builds a copy of the row under the cursor, so callers can go on using it after the model
// reloads. Returns nullopt without a browse or when the row index lies outside the model, which
// covers -1 and an empty grid.
std::optional<RadekParametru> TForm57::aktualniRadek() const
{
    const int r = DBGrid1->currentRow();
    if (!m_tabulka || r < 0 || r >= m_model->rowCount())
        return std::nullopt;
    const db::Record z = m_model->recordAt(r);
    return RadekParametru{z.value(QStringLiteral("Pocitadlo")).toLongLong(), z.value(QStringLiteral("jaky_vykaz")).toString(),
                          z.value(QStringLiteral("Radek")).toInt(), z.value(QStringLiteral("Oznaceni")).toString(),
                          z.value(QStringLiteral("Text")).toString(), z.value(QStringLiteral("Parametr")).toString()};
}

void TForm57::DataSource1DataChange()
{
    const std::optional<RadekParametru> r = aktualniRadek();
    // *m_tabulka is read only when r holds a row, and aktualniRadek returns a row only while a
    // table is open. Without a row both labels disappear and the button is disabled; a sum row
    // shows the labels and disables it too.
    const bool soucet = r && je_to_souctovy_radek(r->pismeno(), *m_tabulka, r->Radek);
    lbSoucet1->setVisible(soucet);
    lbSoucet2->setVisible(soucet);
    btOpravit->setEnabled(r && !soucet);
}

void TForm57::opravitClick()
{
    const std::optional<RadekParametru> r = aktualniRadek();
    // Repeats the button's condition, as this method is public and can be called without the
    // button.
    if (!r || je_to_souctovy_radek(r->pismeno(), *m_tabulka, r->Radek))
        return;
    // Created on first use and then reused; the form as its parent deletes it.
    if (!m_form58)
        m_form58 = new TForm58(this);
    m_form58->napln(*m_tabulka, *r);
    pnTlacitka->hide();
    // Remembered before the dialog runs, so that the selection can be put back after the reload.
    const int radek = DBGrid1->currentRow();
    if (ui::execDialog(*m_form58) == QDialog::Accepted) {
        // Pocitadlo picks out the record to be written. If saving fails, the error is shown and
        // the reload still follows, so the grid displays what the table holds.
        const io::Status s = ulozParametr(*m_ucet, *m_tabulka, r->Pocitadlo, m_form58->parametr());
        if (!s.ok())
            ui::information(s.error());
        m_model->reload();
        DBGrid1->setCurrentRow(radek);
    }
    pnTlacitka->show();
    DBGrid1->setFocus();
}

// Ends the browse and returns the menu to its initial layout. It changes no table data, as
// corrections are stored one by one in opravitClick.
void TForm57::konecClick()
{
    for (QWidget *w : std::initializer_list<QWidget *>{pnInfo, DBGrid1, pnTlacitka, pnHledani})
        w->hide();
    // The model must let go of the cursor before the cursor is destroyed. Clearing m_tabulka then
    // marks the browse as closed for the other methods.
    m_model->clear();
    m_kurzor.reset();
    m_tabulka.reset();
    pnExcel->setVisible(m_excelViditelny);
}

void TForm57::hledejClick()
{
    pnHledani->show();
    edHledani->setFocus();
}

void TForm57::filtrujClick()
{
    if (!m_kurzor || edHledani->text().trimmed().isEmpty())
        return;
    const QString hledany = edHledani->text().trimmed();
    // The cursor keeps the filter after this method returns, so the searched text is captured by
    // value.
    m_kurzor->setFilter(
        [hledany](const db::Record &r) { return vyhovujeHledani(hledany, r.value(QStringLiteral("Parametr")).toString()); });
    // The same cursor is handed over again once its filter is set, for the model to take up the
    // filtered rows; only then does rowCount tell whether there is a first row to select.
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

// Removes the filter, selects the first row of the full table and closes the search panel. Without
// a browse only the panel and the focus are affected. The searched text stays in edHledani for the
// next search.
void TForm57::zrusitFiltrClick()
{
    if (m_kurzor) {
        m_kurzor->setFilter(nullptr);
        m_model->setCursor(m_kurzor.get());
        DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    }
    pnHledani->hide();
    DBGrid1->setFocus();
}

void TForm57::tiskClick()
{
    if (!m_tabulka)
        return;
    // The rows are read from the database and not from the grid, so a filter on the browse cursor
    // does not shorten the print.
    TForm122(nactiRadky(*m_ucet, *m_tabulka), *m_tabulka, m_firma)->preview();
}

// Builds a statement in two stages: the rows are first parsed into items, and only a table without
// a logical error gets as far as the build dialog. The workbook panel is hidden meanwhile for a
// business organisation.
void TForm57::sestavit(Tabulka t)
{
    const bool hospodarska = t == Tabulka::Hospodarska;
    if (hospodarska)
        pnExcel->hide();
    std::vector<RadekParametru> radky = nactiRadky(*m_ucet, t);
    SeznamParametru seznam = nacti_parametry(radky, t);
    // A non-empty chyba stops the build with a message, and TForm60 is neither created nor run.
    if (!seznam.chyba.isEmpty()) {
        ui::information(zpravaLogickeChyby(t, seznam.chyba));
    } else {
        if (!m_form60)
            m_form60 = new TForm60(this);
        // Rows and items are moved into the dialog, so neither may be used here afterwards.
        m_form60->nastav(m_firma, t, std::move(radky), std::move(seznam.polozky));
        ui::execDialog(*m_form60);
    }
    if (hospodarska) {
        // The build may have changed the workbooks, so the notices are renewed before the panel
        // returns. With a browse open the panel stays hidden, because the grid is in use;
        // konecClick brings it back.
        obnovSesity();
        pnExcel->setVisible(!m_tabulka);
    }
}

void TForm57::kontrola(Tabulka t)
{
    if (!m_form59)
        m_form59 = new TForm59(this);
    // Has to precede execDialog, since showing the dialog already starts the check with these
    // values.
    m_form59->nastav(m_firma, t);
    ui::execDialog(*m_form59);
}

} // namespace ledger::legacy
