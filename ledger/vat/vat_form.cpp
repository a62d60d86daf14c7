/*
 * Runs the VAT dialog: a month range at the top, a grid of summing rules, and buttons that start
 * the listings and the return. The firm is set with nastavFirmu, and showing the dialog then opens
 * the database, the rule table and the cursor behind the grid. Handlers share m_db and leave
 * quietly while it is null. The listing handlers compute into a work table and pass its name or a
 * cursor on it to a report, whereas the return gets the months and the rules themselves. Closing
 * releases the cursor but keeps the database for the next showing.
 */
#include "ledger/vat/vat_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/vat/base_listing.h"
#include "ledger/vat/return_form.h"
#include "ledger/vat/rule_form.h"
#include "ledger/vat/vat_return.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger::vat {

namespace {
// Hands back the same pointer with its concrete type, so a widget can be created, named and
// assigned in one expression.
template <class W>
W *pojmenuj(W *w, const char *jmeno)
{
    w->setObjectName(QLatin1String(jmeno));
    return w;
}

// Blank or non-numeric text returns false and leaves 0 in *v, so the caller has to look at the
// result: a typed 0 gives the same value with true.
bool cislo(const QString &text, int *v)
{
    bool ok = false;
    *v = text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

TForm36::TForm36(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form36"));
    setWindowTitle(QStringLiteral("Zpracování údajů o DPH"));
    scMesicOd = pojmenuj(new framework::TklEdit(this), "scMesicOd");
    scMesicDo = pojmenuj(new framework::TklEdit(this), "scMesicDo");
    for (QLineEdit *e : {scMesicOd, scMesicDo}) {
        e->setMaxLength(3);
        framework::filtrujCelaCisla(e, 3);
    }
    // The lookahead caps the whole text and the rest caps the decimals: "99,99" has five
    // characters and fits, "100,50" has six and does not.
    scDiference = pojmenuj(new framework::TklEdit(this), "scDiference");
    // Digits and one decimal comma, at most five characters and two decimals.
    scDiference->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(?=.{0,5}$)[0-9]*(,[0-9]{0,2})?")), scDiference));
    RadioButton1 = pojmenuj(new QRadioButton(QStringLiteral("kódem (kontrolní)"), this), "RadioButton1");
    RadioButton3 = pojmenuj(new QRadioButton(QStringLiteral("dokladem"), this), "RadioButton3");
    RadioButton4 = pojmenuj(new QRadioButton(QStringLiteral("zdanit. plněním"), this), "RadioButton4");
    RadioButton2 = pojmenuj(new QRadioButton(QStringLiteral("kódem"), this), "RadioButton2");
    // The buttons end up in two different group boxes, and Qt's automatic exclusivity works only
    // among siblings. The shared group keeps a single choice across both boxes.
    auto *skupina = new QButtonGroup(this);
    for (QRadioButton *b : {RadioButton1, RadioButton3, RadioButton4, RadioButton2})
        skupina->addButton(b);
    RadioButton1->setChecked(true);

    m_model = new ui::TableModel({{QStringLiteral("radek"), QStringLiteral("Řádek"), 60},
                                  {QStringLiteral("SU"), QStringLiteral("SU"), 60},
                                  {QStringLiteral("AU"), QStringLiteral("AU"), 60}},
                                 this);
    grMaster = pojmenuj(new ui::DataGrid(this), "grMaster");
    grMaster->setOptions(ui::DataGrid::readOnlyOptions());
    grMaster->setSourceModel(m_model);
    grMaster->setCellPainter(framework::kresli_radek_mrizky);

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_F2);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acPodklady = framework::pridejAkci(this, QStringLiteral("acPodklady"), QStringLiteral("Podklady DPH"));
    acPriznani = framework::pridejAkci(this, QStringLiteral("acPriznani"), QStringLiteral("Přiznání k DPH"));
    acSoupisDiferenci =
        framework::pridejAkci(this, QStringLiteral("acSoupisDiferenci"), QStringLiteral("Soupis diferencí"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    btPodklady = pojmenuj(new QPushButton(QStringLiteral("Podklady DPH (staré)"), this), "btPodklady");

    auto *obdobi = new QHBoxLayout;
    obdobi->addWidget(new QLabel(QStringLiteral("Měsíc od"), this));
    obdobi->addWidget(scMesicOd);
    obdobi->addWidget(new QLabel(QStringLiteral("do"), this));
    obdobi->addWidget(scMesicDo);
    obdobi->addStretch();
    auto *polozkove = new QGroupBox(QStringLiteral("Třídit položkově"), this);
    auto *pl = new QVBoxLayout(polozkove);
    for (QRadioButton *b : {RadioButton1, RadioButton3, RadioButton4})
        pl->addWidget(b);
    auto *sumarne = new QGroupBox(QStringLiteral("Třídit sumárně"), this);
    (new QVBoxLayout(sumarne))->addWidget(RadioButton2);
    // The title repeats the row numbers that kontrola_pravidla accepts, so a change to one list
    // needs the other changed as well.
    auto *pravidla = new QGroupBox(QStringLiteral("Součty pro řádky 20 až 24, 26, 30, 31, 47, 50, 51"), this);
    auto *prl = new QVBoxLayout(pravidla);
    prl->addWidget(grMaster);
    auto *prt = new QHBoxLayout;
    // Button names come from the action names by swapping the two-letter prefix: acPridat gives
    // btPridat.
    for (QAction *a : {acPridat, acUpravit, acSmazat})
        prt->addWidget(framework::tlacitkoAkce(a, pravidla, QStringLiteral("bt") + a->objectName().mid(2)));
    prl->addLayout(prt);
    auto *diference = new QHBoxLayout;
    diference->addWidget(framework::tlacitkoAkce(acSoupisDiferenci, this, QStringLiteral("BitBtn1")));
    diference->addWidget(new QLabel(QStringLiteral("větších než"), this));
    diference->addWidget(scDiference);
    diference->addWidget(new QLabel(QStringLiteral("Kč"), this));
    auto *vystupy = new QVBoxLayout;
    vystupy->addWidget(framework::tlacitkoAkce(acPodklady, this, QStringLiteral("btPodkladyDph")));
    vystupy->addWidget(framework::tlacitkoAkce(acPriznani, this, QStringLiteral("btPriznani")));
    vystupy->addLayout(diference);
    vystupy->addWidget(btPodklady);
    vystupy->addWidget(polozkove);
    vystupy->addWidget(sumarne);
    vystupy->addStretch();
    vystupy->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *telo = new QHBoxLayout;
    telo->addWidget(pravidla, 1);
    telo->addLayout(vystupy);
    auto *l = new QVBoxLayout(this);
    l->addLayout(obdobi);
    l->addLayout(telo);

    // Turns a member function into a slot that runs inside framework::guarded, so an exception
    // such as the one uctyDph throws reaches that wrapper before Qt's event loop. The pointer h is
    // captured by value because the slot outlives the constructor.
    auto hlidane = [this](void (TForm36::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acPridat, &QAction::triggered, this, hlidane(&TForm36::acPridatExecute));
    connect(acUpravit, &QAction::triggered, this, hlidane(&TForm36::acUpravitExecute));
    connect(acSmazat, &QAction::triggered, this, hlidane(&TForm36::acSmazatExecute));
    connect(acPodklady, &QAction::triggered, this, hlidane(&TForm36::acPodkladyExecute));
    connect(acPriznani, &QAction::triggered, this, hlidane(&TForm36::acPriznaniExecute));
    connect(acSoupisDiferenci, &QAction::triggered, this, hlidane(&TForm36::acSoupisDiferenciExecute));
    connect(btPodklady, &QPushButton::clicked, this, hlidane(&TForm36::btPodkladyClick));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // A double click edits only while the edit action is visible; otevriPravidla hides it when
    // there are no rules.
    connect(grMaster, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isVisible())
            acUpravit->trigger();
    });
    // The closing month follows the opening one, so a single month needs typing once, and a longer
    // range needs "do" filled in after "od". The explicit check is still needed because setText
    // emits no signal when the text stays the same.
    connect(scMesicOd, &QLineEdit::textChanged, this, [this](const QString &t) {
        scMesicDo->setText(t);
        kontrola_obdobi();
    });
    connect(scMesicDo, &QLineEdit::textChanged, this, [this] { kontrola_obdobi(); });
    // The connections react only to later changes, so the initial state of the actions is set
    // here.
    kontrola_obdobi();
}

TForm36::~TForm36()
{
    // The grid outlives these members while the dialog hides its children.
    zavriPravidla();
}

// The cursor was opened on m_db, so it must be released before the database goes. The new firm's
// database is not opened here but by otevriPravidla at the next showing. Setting the same firm
// again keeps the open connection.
void TForm36::nastavFirmu(const framework::Firma &firma)
{
    if (firma == m_firma)
        return;
    zavriPravidla();
    m_firma = firma;
    m_db.reset();
}

// Unreadable text becomes 0 without a message, indistinguishable from a typed 0. Handlers that
// must tell the two apart use mesice instead.
int TForm36::mesicOd() const
{
    return scMesicOd->text().trimmed().toInt();
}

int TForm36::mesicDo() const
{
    return scMesicDo->text().trimmed().toInt();
}

// RadioButton1 has no test of its own: it is the case left over when the other three are
// unchecked.
Trideni TForm36::trideni() const
{
    if (RadioButton3->isChecked())
        return Trideni::Dokladem;
    if (RadioButton4->isChecked())
        return Trideni::Plnenim;
    if (RadioButton2->isChecked())
        return Trideni::Kodem;
    return Trideni::KodemKontrolni;
}

// Governs the three actions only. btPodklady is a plain button outside this list, and its handler
// checks the months through mesice.
void TForm36::kontrola_obdobi()
{
    const bool ok = obdobi_platne(scMesicOd->text(), scMesicDo->text());
    for (QAction *a : {acPodklady, acPriznani, acSoupisDiferenci})
        a->setEnabled(ok);
}

// The rules are opened at each showing because done() released them at the last closing.
void TForm36::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    framework::guarded([this] { otevriPravidla(); });
    kontrola_obdobi();
    QDialog::showEvent(event);
    scMesicOd->setFocus();
}

// Accepting and rejecting both end here, so the cursor is released whichever way the dialog
// closes. m_db stays open for reuse.
void TForm36::done(int r)
{
    zavriPravidla();
    QDialog::done(r);
}

// Serves both the first opening and the refresh after an edit: the database and cursor are created
// only if absent, while the model is reloaded each time. Without an open firm nothing happens and
// m_db stays as it was.
void TForm36::otevriPravidla()
{
    if (!m_firma.otevrena())
        return;
    if (!m_db)
        m_db = std::make_unique<db::Database>(m_firma.ucet());
    // The table has to exist before a cursor can be opened on it.
    zaloz_rid_dph(*m_db);
    if (!tbRidDPH) {
        tbRidDPH = std::make_unique<db::Cursor>(*m_db, tabulkaRidDph(), QStringLiteral("By_radek"));
        m_model->setCursor(tbRidDPH.get());
    }
    m_model->reload();
    // With no rules there is nothing to edit or delete, so those actions disappear; adding the
    // first rule brings them back through this same path.
    const bool maPravidla = m_model->rowCount() > 0;
    acUpravit->setVisible(maPravidla);
    acSmazat->setVisible(maPravidla);
}

// The model holds a raw pointer to the cursor, so it is cleared before the cursor is destroyed.
void TForm36::zavriPravidla()
{
    m_model->clear();
    tbRidDPH.reset();
}

// Shared by adding and editing: the counter inside p tells uloz_pravidlo which rule to rewrite,
// and an empty p makes a new one. Cancelling the editor leaves the table untouched.
void TForm36::upravPravidlo(const PravidloDph &p)
{
    if (!m_db)
        return;
    if (!m_editor)
        m_editor = new TForm176(this);
    m_editor->load(p);
    if (ui::execDialog(*m_editor) != QDialog::Accepted)
        return;
    const qint64 n = uloz_pravidlo(*m_db, m_editor->collect());
    tbRidDPH->refresh();
    otevriPravidla();
    // The row is looked up by the counter because the grid is ordered by radek: a rule changed
    // from 20 to 51 moves, and its former position would select another one.
    const int radek = m_model->rowOf(QStringLiteral("Pocitadlo"), n);
    if (radek >= 0)
        grMaster->setCurrentRow(radek);
}

void TForm36::acPridatExecute()
{
    upravPravidlo(PravidloDph{});
}

void TForm36::acUpravitExecute()
{
    const int radek = grMaster->currentRow();
    if (radek < 0)
        return;
    const db::Record r = m_model->recordAt(radek);
    // The counter travels with the values, so saving rewrites this rule instead of adding a copy.
    upravPravidlo({r.value(QStringLiteral("Pocitadlo")).toLongLong(), r.value(QStringLiteral("radek")).toInt(),
                   r.value(QStringLiteral("SU")).toInt(), r.value(QStringLiteral("AU")).toString()});
}

void TForm36::acSmazatExecute()
{
    const int radek = grMaster->currentRow();
    // The conditions are tested left to right, so the question appears only when a row is selected
    // and the database is open.
    if (radek < 0 || !m_db || !framework::dotaz(QStringLiteral("Smazat záznam")))
        return;
    smaz_pravidlo(*m_db, m_model->recordAt(radek).value(QStringLiteral("Pocitadlo")).toLongLong());
    tbRidDPH->refresh();
    otevriPravidla();
}

// Tests only that both months are numbers, not their range or order. A bad first month skips the
// second, so one message appears at most.
bool TForm36::mesice(int *od, int *do_) const
{
    if (cislo(scMesicOd->text(), od) && cislo(scMesicDo->text(), do_))
        return true;
    ui::information(QStringLiteral("Špatné měsíce"));
    return false;
}

void TForm36::acPodkladyExecute()
{
    int od = 0, do_ = 0;
    if (!m_db || !mesice(&od, &do_))
        return;
    // prac is declared before the cursor and the report that read its table. Locals are destroyed
    // in reverse order, so it outlives both.
    const auto prac = podklady_dph(*m_db, m_firma.rok, od, do_);
    db::Cursor c(*m_db, prac->name(), QStringLiteral("By1"));
    report::CursorSource zdroj(c);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("PodkladyDPH"), zdroj);
    r.setVariable(QStringLiteral("mesod"), scMesicOd->text());
    r.setVariable(QStringLiteral("mesdo"), scMesicDo->text());
    r.setVariable(QStringLiteral("roro"), QString::number(m_firma.rok));
    framework::ZobrazSablonu(r, QStringLiteral("uc_podklady_dph"));
}

void TForm36::acPriznaniExecute()
{
    if (!m_db)
        return;
    // On failure the focus moves to the closing month before the warning appears, and the return
    // form is not opened.
    if (const io::Status s = kontrola_mesicu_priznani(mesicOd(), mesicDo()); !s.ok()) {
        scMesicDo->setFocus();
        return ui::warning(s.error());
    }
    if (!m_priznani)
        m_priznani = new TForm137(this);
    // The form is kept between uses, so it is prepared anew each time, with rules read from the
    // database to include edits just made in the grid.
    m_priznani->priprav(m_firma, mesicOd(), mesicDo(), nacti_pravidla(*m_db));
    ui::execDialog(*m_priznani);
}

// Gathers the accounts from the control file and the three rates for the firm's year. Both callers
// ask for this before creating a work table, so an unreadable control file stops them with nothing
// to undo.
UctyDph TForm36::uctyDph() const
{
    UctyDph u;
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid.ok())
        throw std::runtime_error(rid.error().toStdString());
    u.rid = rid.value();
    framework::Hodnoty hodnoty(m_firma.ucet());
    const framework::SazbyDph s = framework::nacti_sazby_dph(hodnoty, m_firma.rok);
    u.sazby = {s.dphs1, s.dphs2, s.dphs3};
    return u;
}

void TForm36::acSoupisDiferenciExecute()
{
    int od = 0, do_ = 0;
    if (!m_db || !mesice(&od, &do_))
        return;
    const QString prah = scDiference->text().trimmed();
    const UctyDph u = uctyDph();
    // A blank threshold counts as 0. The typed text itself also goes to the printed form below.
    const auto diference = soupis_diferenci(*m_db, m_firma.rok, od, do_, u, prah.isEmpty() ? 0.0 : framework::castka_z_textu(prah));
    const auto prac = zaloz_tabulku_ch(*m_db, diference);
    if (!m_form102)
        m_form102 = std::make_unique<TForm102>();
    m_form102->tiskni(*m_db, prac->name(), {m_firma.udaje, m_firma.rok, prah});
}

void TForm36::btPodkladyClick()
{
    int od = 0, do_ = 0;
    if (!m_db || !mesice(&od, &do_))
        return;
    const UctyDph u = uctyDph();
    // This is the one listing here that takes the grid's rules, read afresh from the database,
    // together with the accounts and rates.
    const auto zaznamy = podklady_stare(*m_db, m_firma.rok, od, do_, u, nacti_pravidla(*m_db));
    const auto prac = zaloz_tabulku_dph(*m_db, zaznamy);
    // Turnovers cover the months od to do_, while the balance is given only the closing month. The
    // sorting choice from the radio buttons is used just here.
    VstupStarychPodkladu v{m_firma.udaje, m_firma.rok, od, do_, trideni(), u.rid.ucet_dph,
                           obraty_uctu_dph(*m_db, m_firma.rok, od, do_, u),
                           zustatek_uctu_dph(*m_db, m_firma.rok, do_, u.rid.ucet_dph)};
    // Created without a parent widget, so the unique_ptr owns it, unlike m_editor and m_priznani,
    // which Qt deletes with this dialog.
    if (!m_form37)
        m_form37 = std::make_unique<TForm37>();
    m_form37->tiskni(*m_db, prac->name(), v);
}

} // namespace ledger::vat
