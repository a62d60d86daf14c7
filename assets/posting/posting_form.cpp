/*
 * Lets the user edit the posting prescription in pred_him and start the posting of one month of
 * asset movements into the ledger. One dialog holds the run's inputs and the prescription grid; a
 * second edits a single row and is filled anew before each showing. After an edit the grid is read
 * again from the database and the row found by its Pocitadlo. A run copies the inputs into a
 * Zadani, hands it to zuctuj with a progress callback that also keeps the window responsive, and
 * prints the document only if rows were written. The shared state record supplies directories and
 * firm data and takes back the drive and the machine switch on closing.
 */
#include "assets/posting/posting_form.h"

#include "assets/posting/posting_prints.h"
#include "framework/base/drives.h"
#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QtDebug>

namespace assets {

namespace {

// Centres and performances take a minus only as their first character.
void filtrSeZnamenkem(framework::TklEdit *e, int delka)
{
    e->setMaxLength(delka);
    framework::filtrujKlavesy(e, [delka](QChar &key, const QString &text) { framework::filtr_cislo(key, text, 1, delka); });
}

// An empty or unreadable field gives 0, so a box left blank is stored as 0, not as NULL.
int cislo(const framework::TklEdit *e) { return e->text().trimmed().toInt(); }

framework::TklEdit *pole(QWidget *rodic, const char *jmeno)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

// A push button in a QDialog is auto-default unless told otherwise, and Enter in an edit field
// would then press it; switching that off leaves Enter to the fields.
QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

// SELECT * also brings Pocitadlo, which the grid does not show but which aktualniRadek and
// nactiPredpis need to identify a row. As the last sort key it gives rows with equal codes and
// accounts a fixed order.
const QString kPredpisSql = QStringLiteral(
    "SELECT * FROM pred_him ORDER BY Kod, U1, U2, U3, U4, U5, U6, U7, U8, Pocitadlo");

} // namespace

// Builds the row editor. The eight account fields sit in m_u in the order of columns U1 to U8,
// debit first and credit after, so loading and saving can run over one index.
TForm5::TForm5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm5"));
    framework::setHelpFile(this, QStringLiteral("ma\\zuctovani"));
    setWindowTitle(QStringLiteral("Účetní předpis"));
    Edit1 = pole(this, "Edit1");
    Edit1->setMaxLength(3);
    framework::filtrujCelaCisla(Edit1, 3);
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Účtový předpis"), this), 0, 0);
    const QString sloupce[] = {QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("Střed."), QStringLiteral("Výkon")};
    for (int c = 0; c < 4; ++c)
        mrizka->addWidget(new QLabel(sloupce[c], this), 0, c + 1);
    for (int radek = 0; radek < 2; ++radek) {
        mrizka->addWidget(new QLabel(radek ? QStringLiteral("DAL") : QStringLiteral("MD"), this), radek + 1, 0);
        for (int c = 0; c < 4; ++c) {
            auto *e = pole(this, "");
            // The name and the slot come from the same position: for the credit centre radek is 1
            // and c is 2, which gives Edit8 in m_u[6], stored as U7.
            e->setObjectName(QStringLiteral("Edit%1").arg(2 + radek * 4 + c));
            if (c < 2) {
                e->setMaxLength(3);
                framework::filtrujCelaCisla(e, 3);
            } else {
                // The length counts the minus as well, so "-1" just fills the two characters of a
                // centre and leaves one spare in a performance.
                filtrSeZnamenkem(e, c == 2 ? 2 : 3);
            }
            m_u[size_t(radek * 4 + c)] = e;
            mrizka->addWidget(e, radek + 1, c + 1);
        }
    }
    auto *hodnota = new QGroupBox(QStringLiteral("Účtovat hodnotu"), this);
    auto *hl = new QVBoxLayout(hodnota);
    rbPorizovaci = new QRadioButton(QStringLiteral("Pořizovací"), hodnota);
    rbPorizovaci->setObjectName(QStringLiteral("rbPorizovaci"));
    rbZustatkova = new QRadioButton(QStringLiteral("Zůstatkovou"), hodnota);
    rbZustatkova->setObjectName(QStringLiteral("rbZustatkova"));
    hl->addWidget(rbPorizovaci);
    hl->addWidget(rbZustatkova);
    hl->addWidget(new QLabel(QStringLiteral("Platí jen pro zúčtování zařazovaných nebo vyřazovaných položek"), hodnota));
    auto *ulozit = tlacitko(this, "Button2", QStringLiteral("Uložit"));
    auto *zpet = tlacitko(this, "Button1", QStringLiteral("Zpět"));
    connect(ulozit, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *kod = new QHBoxLayout;
    kod->addWidget(new QLabel(QStringLiteral("Kód"), this));
    kod->addWidget(Edit1);
    kod->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kod);
    layout->addLayout(mrizka);
    layout->addWidget(hodnota);
    layout->addWidget(new QLabel(QStringLiteral("Zadáte-li  u  střediska  nebo  výkonu  údaj  \"-1\", budou se dosazovat "
                                                "hodnoty z kmenového souboru."),
                                 this));
    layout->addLayout(tlacitka);
}

// Must run before each showing, because the dialog is reused and would otherwise keep the previous
// row. A pocitadlo of 0 means a new row: the number fields are then left blank and only the value
// kind is taken from r. Any kind other than "ZŮST" selects the entry price. The database is kept
// by pointer, so it has to outlive the editing.
void TForm5::priprav(db::Database &invMaj, qint64 pocitadlo, const zuctovani::RadekPredpisu &r)
{
    m_db = &invMaj;
    m_pocitadlo = pocitadlo;
    framework::vzhled(this);
    Edit1->setText(pocitadlo ? QString::number(r.kod) : QString());
    for (int i = 0; i < 8; ++i)
        m_u[size_t(i)]->setText(pocitadlo ? QString::number(r.u[size_t(i)]) : QString());
    (r.jaka_hodnota == QStringLiteral("ZŮST") ? rbZustatkova : rbPorizovaci)->setChecked(true);
    Edit1->setFocus();
}

// Stores the row and closes the dialog only when the database accepted it.
void TForm5::Button2Click()
{
    if (!m_db)
        return;
    // Parameters ?1 to ?10 mean the same in both statements, so one set of bindings serves both;
    // only the UPDATE has ?11, the key of the row to change.
    db::Query q = m_db->query(m_pocitadlo
                                  ? QStringLiteral("UPDATE pred_him SET Kod=?1, U1=?2, U2=?3, U3=?4, U4=?5, U5=?6, U6=?7, "
                                                   "U7=?8, U8=?9, Jaka_hodnota=?10 WHERE Pocitadlo=?11")
                                  : QStringLiteral("INSERT INTO pred_him(Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota) "
                                                   "VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)"));
    q.bindInteger(1, cislo(Edit1));
    // Index 0 is U1 and goes to ?2, index 7 is U8 and goes to ?9.
    for (int i = 0; i < 8; ++i)
        q.bindInteger(i + 2, cislo(m_u[size_t(i)]));
    q.bindText(10, rbZustatkova->isChecked() ? QStringLiteral("ZŮST") : QStringLiteral("POŘ"));
    if (m_pocitadlo)
        q.bindInteger(11, m_pocitadlo);
    try {
        q.exec();
    } catch (const db::Error &e) {
        // The dialog stays open with the row as typed.
        ui::error(e.message());
        return;
    }
    // The caller reads this key through pocitadlo() after the dialog closes, to place the grid on
    // the row just added.
    if (!m_pocitadlo)
        m_pocitadlo = q.lastInsertId();
    accept();
}

// Builds the window once and wires it; data arrive later through nastavStav and showEvent. Inputs
// that decide whether a run may start all report to proved_kontrolu_zadani.
TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    framework::setHelpFile(this, QStringLiteral("ma\\zuctovani"));
    setWindowTitle(QStringLiteral("Zúčtování dlouhodobého majetku"));

    auto *zuctovani = new QGroupBox(QStringLiteral("Zúčtování"), this);
    auto *zl = new QGridLayout(zuctovani);
    Edit1 = pole(zuctovani, "Edit1");
    Edit1->setMaxLength(2);
    framework::filtrujCelaCisla(Edit1, 2);
    Edit2 = pole(zuctovani, "Edit2");
    Edit2->setMaxLength(8);
    framework::filtrujCelaCisla(Edit2, 8);
    Edit3 = pole(zuctovani, "Edit3");
    Edit3->setMaxLength(2);
    zl->addWidget(new QLabel(QStringLiteral("Zúčtovat měsíc"), zuctovani), 0, 0);
    zl->addWidget(Edit1, 0, 1);
    zl->addWidget(new QLabel(QStringLiteral("Číslo dokladu"), zuctovani), 1, 0);
    zl->addWidget(Edit2, 1, 1);
    zl->addWidget(new QLabel(QStringLiteral("Účetnictví je na jednotce"), zuctovani), 2, 0);
    zl->addWidget(Edit3, 2, 1);
    scUctovat = new QCheckBox(QStringLiteral("\"Stroj\" účtovat do kalkulačních jednotek"), zuctovani);
    scUctovat->setObjectName(QStringLiteral("scUctovat"));
    zl->addWidget(scUctovat, 3, 0, 1, 2);
    zl->addWidget(new QLabel(QStringLiteral("Nenalezené kódy"), zuctovani), 4, 0, 1, 2);
    lbKody = new QListWidget(zuctovani);
    lbKody->setObjectName(QStringLiteral("lbKody"));
    lbKody->setFocusPolicy(Qt::NoFocus);
    zl->addWidget(lbKody, 5, 0, 1, 2);
    acUctuj = framework::pridejAkci(this, QStringLiteral("acUctuj"), QStringLiteral("Účtuj"));
    Button5 = framework::tlacitkoAkce(acUctuj, zuctovani, QStringLiteral("Button5"));
    Button6 = tlacitko(zuctovani, "Button6", QStringLiteral("Přerušit"));
    // Hidden also means that no run is in progress: the Zpět action tests this button's
    // visibility.
    Button6->hide();
    zl->addWidget(Button5, 6, 0);
    zl->addWidget(Button6, 6, 1);

    auto *predpisPanel = new QGroupBox(QStringLiteral("Účetní předpis"), this);
    auto *pl = new QVBoxLayout(predpisPanel);
    auto *pt = new QHBoxLayout;
    Button2 = tlacitko(predpisPanel, "Button2", QStringLiteral("Přidat"));
    Button3 = tlacitko(predpisPanel, "Button3", QStringLiteral("Opravit"));
    Button4 = tlacitko(predpisPanel, "Button4", QStringLiteral("Smazat"));
    Button7 = tlacitko(predpisPanel, "Button7", QStringLiteral("Tisk"));
    for (QPushButton *b : {Button2, Button3, Button4, Button7})
        pt->addWidget(b);
    pt->addStretch();
    std::vector<ui::TableColumn> sloupce;
    const std::pair<const char *, const char *> s[] = {{"Kod", "Kód"}, {"U1", "MD-SU"}, {"U2", "AU"}, {"U3", "Stř."},
                                                      {"U4", "Výkon"}, {"U5", "DAL-SU"}, {"U6", "AU"}, {"U7", "Stř."},
                                                      {"U8", "Výkon"}, {"Jaka_hodnota", "Hodnota"}};
    for (const auto &[f, t] : s) {
        // The field names are plain ASCII, while the headings carry Czech letters and so have to
        // be decoded as UTF-8.
        ui::TableColumn c{QString::fromLatin1(f), QString::fromUtf8(t)};
        if (c.field == QLatin1String("Jaka_hodnota"))
            c.alignment = Qt::AlignCenter;
        sloupce.push_back(c);
    }
    m_model = new ui::TableModel(sloupce, this);
    DBGrid1 = new ui::DataGrid(predpisPanel);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    pl->addLayout(pt);
    pl->addWidget(DBGrid1);

    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *stred = new QHBoxLayout;
    stred->addWidget(zuctovani, 1);
    stred->addWidget(predpisPanel, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(stred);
    layout->addWidget(m_prubeh);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    layout->addLayout(dole);
    resize(1000, 520);

    // textChanged also fires when the program sets the text, so the drive filled in by nastavStav
    // is checked like a typed one.
    for (framework::TklEdit *e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::textChanged, this, &TForm4::proved_kontrolu_zadani);
    // textEdited fires only for the user's typing, so the setText inside does not call this
    // handler again. Text already in capitals is left alone, which keeps the cursor where it was.
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit3->setText(t.toUpper());
    });
    connect(Edit3, &QLineEdit::editingFinished, this, &TForm4::nastavJednotku);
    connect(acUctuj, &QAction::triggered, this, [this] { framework::guarded([this] { acUctujExecute(); }); });
    // Only raises a flag; the run notices it when its progress callback next returns.
    connect(Button6, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    // While a run is going, acUctujExecute is still on the stack and uses this window, so Zpět and
    // Esc do nothing until it has ended.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button6->isHidden())
            reject();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    connect(Button7, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button7Click(); }); });
    // Going through the button makes a double click obey the same enabled state as Opravit.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (Button3->isEnabled())
            Button3->click();
    });
    // With no rows there is nothing to correct or delete, so both buttons follow the row count
    // after a reload.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        Button3->setEnabled(m_model->rowCount() > 0);
        Button4->setEnabled(m_model->rowCount() > 0);
    });
}

// Call before each showing; the state is held by pointer and must outlive the dialog's use of it.
// The previous database is replaced here, and the row editor may still point at it until priprav
// hands over the new one, which the add and correct handlers do before showing the editor.
void TForm4::nastavStav(StavMajetku &stav)
{
    m_stav = &stav;
    m_invMaj = std::make_unique<db::Database>(stav.dir_inv_maj);
    Edit3->setText(stav.rid_him.disk_ucetnictvi);
    scUctovat->setChecked(stav.rid_him.stroj_do_kalkulaci);
}

// Created on first use and then reused; as a child of this window it is deleted with it.
TForm5 *TForm4::predpis()
{
    if (!m_predpis)
        m_predpis = new TForm5(this);
    return m_predpis;
}

void TForm4::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not clear the list of missing codes or move the selection.
    if (e->spontaneous() || !m_stav)
        return;
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Zúčtování dlouhodobého majetku ") + m_stav->firma.hlavicka);
    lbKody->clear();
    framework::guarded([this] { nactiPredpis(); });
    proved_kontrolu_zadani();
    Edit1->setFocus();
}

// Accepting, rejecting and closing a QDialog all end here, so the settings are saved whichever way
// the user leaves.
void TForm4::done(int r)
{
    // The drive and the machine switch go back into the control record, written when the program ends.
    if (m_stav) {
        m_stav->rid_him.disk_ucetnictvi = Edit3->text().left(1);
        m_stav->rid_him.stroj_do_kalkulaci = scUctovat->isChecked();
    }
    QDialog::done(r);
}

// A run needs a month from 1 to 12, a document number and a drive. Empty text fails the
// conversion, and 0 or 13 fails the range, so the action stays disabled.
void TForm4::proved_kontrolu_zadani()
{
    bool ok = false;
    const int mesic = Edit1->text().toInt(&ok);
    acUctuj->setEnabled(ok && mesic >= 1 && mesic <= 12 && !Edit2->text().trimmed().isEmpty()
                        && !Edit3->text().trimmed().isEmpty());
}

// Derives the ledger directory from the first character of the drive field and the firm's name; a
// typed "C:" therefore counts as "C".
void TForm4::nastavJednotku()
{
    if (m_stav)
        m_stav->dir_ucetnictvi = framework::ucetnictvi_na_jednotce(Edit3->text().left(1), m_stav->firma.nazev);
}

// Reloads the grid and selects the row with key naRadek. The lookup goes by key because an edited
// code or account can move the row in the sort order. With 0, or a key no longer present, the
// first row is selected, and -1 clears the selection of an empty grid.
void TForm4::nactiPredpis(qint64 naRadek)
{
    if (!m_invMaj)
        return;
    m_model->setQuery(*m_invMaj, kPredpisSql);
    const int r = naRadek ? m_model->rowOf(QStringLiteral("Pocitadlo"), naRadek) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
}

// Returns the selected row with its key, or nothing when no valid row is selected. Values are read
// by field name, not by grid column.
std::optional<std::pair<qint64, zuctovani::RadekPredpisu>> TForm4::aktualniRadek() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    zuctovani::RadekPredpisu r;
    r.kod = m_model->value(row, QStringLiteral("Kod")).toInt();
    for (int i = 0; i < 8; ++i)
        r.u[size_t(i)] = m_model->value(row, QStringLiteral("U%1").arg(i + 1)).toInt();
    // Trimmed because priprav compares the whole text with "ZŮST"; trailing blanks would make it
    // select the entry price.
    r.jaka_hodnota = m_model->value(row, QStringLiteral("Jaka_hodnota")).toString().trimmed();
    return std::pair{m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong(), r};
}

void TForm4::Button2Click()
{
    if (!m_invMaj)
        return;
    // Remembered before the reload, so that cancelling the editor returns to the row that was
    // selected.
    const auto pred = aktualniRadek();
    zuctovani::RadekPredpisu novy;
    novy.jaka_hodnota = QStringLiteral("POŘ");
    predpis()->priprav(*m_invMaj, 0, novy);
    const bool ulozeno = ui::execDialog(*predpis()) == QDialog::Accepted;
    nactiPredpis(ulozeno ? predpis()->pocitadlo() : (pred ? pred->first : 0));
    DBGrid1->setFocus();
}

void TForm4::Button3Click()
{
    const auto a = aktualniRadek();
    if (!m_invMaj || !a)
        return;
    predpis()->priprav(*m_invMaj, a->first, a->second);
    ui::execDialog(*predpis());
    // Reloaded after a cancel too; the key does not change in an edit, so the same row is selected
    // again either way.
    nactiPredpis(a->first);
    DBGrid1->setFocus();
}

void TForm4::Button4Click()
{
    const auto a = aktualniRadek();
    // The tests run left to right, so the question is asked only when there is a row to delete.
    if (!m_invMaj || !a || !framework::dotaz(QStringLiteral("Opravdu chcete smazat záznam?")))
        return;
    db::Query q = m_invMaj->query(QStringLiteral("DELETE FROM pred_him WHERE Pocitadlo = ?1"));
    q.bindInteger(1, a->first);
    q.exec();
    nactiPredpis();
}

void TForm4::Button7Click()
{
    if (!m_invMaj || !m_stav)
        return;
    TForm10 tisk(m_stav->firma.udaje, m_stav->firma.rok);
    // The print reads the prescription from the database through nacti_predpis, not from the
    // grid's model.
    tisk.nactiData(zuctovani::nacti_predpis(*m_invMaj));
    tisk.QuickRep1().preview();
}

// Switches the window between idle (true) and running (false), when the interrupt button and
// progress bar replace the editing actions.
void TForm4::butonky_nastavit(bool b)
{
    for (QWidget *w : {static_cast<QWidget *>(Button2), static_cast<QWidget *>(Button3),
                       static_cast<QWidget *>(Button4), static_cast<QWidget *>(Button7)})
        w->setEnabled(b);
    acUctuj->setEnabled(b);
    Button6->setVisible(!b);
    m_prubeh->setVisible(!b);
    // The lines above enabled everything; here the buttons that need a row and the action that
    // needs valid input are narrowed again.
    if (b) {
        Button3->setEnabled(m_model->rowCount() > 0);
        Button4->setEnabled(m_model->rowCount() > 0);
        proved_kontrolu_zadani();
    }
}

// Runs the posting for the typed month and shows its outcome. The inputs are copied into z first,
// so the later print uses the same month, document and directory as the run, even though events
// are processed in between.
void TForm4::acUctujExecute()
{
    if (!m_stav || !acUctuj->isEnabled())
        return;
    // Repeated here because editingFinished comes only on Enter or loss of focus, and the action
    // can be triggered before either.
    nastavJednotku();
    zuctovani::Zadani z;
    z.mesic = Edit1->text().toInt();
    z.rok = m_stav->firma.rok;
    // The field takes at most 8 digits, so the largest value, 99999999, fits a 32-bit integer.
    z.doklad = Edit2->text().toInt();
    z.strojDoKalkulaci = scUctovat->isChecked();
    z.dirInvMaj = m_stav->dir_inv_maj;
    z.dirUcet = m_stav->dir_ucet;
    z.dirUcetnictvi = m_stav->dir_ucetnictvi;
    // Cleared before the start; a leftover flag from an interrupted run would stop this one at its
    // first step.
    m_preruseno = false;
    lbKody->clear();
    butonky_nastavit(false);
    zuctovani::Prubeh prubeh;
    QElapsedTimer obnova;
    obnova.start();
    // The timer is captured by reference, which holds because prubeh is used only within this
    // call. The last step refreshes regardless of the time, so the bar ends full.
    prubeh.krok = [this, &obnova](int hotovo, int celkem) {
        // The window answers "Přerušit" a few times a second, not at every asset.
        if (obnova.elapsed() > 100 || hotovo == celkem) {
            // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, hence at
            // least 1 when there is nothing to count.
            m_prubeh->setMaximum(std::max(celkem, 1));
            m_prubeh->setValue(hotovo);
            // Delivers a waiting click on Přerušit, so the flag returned just below is already up
            // to date.
            QApplication::processEvents();
            obnova.restart();
        }
        return !m_preruseno;
    };
    io::Result<zuctovani::Vysledek> v = io::Result<zuctovani::Vysledek>::failure({});
    // If the run throws, the window has to be unlocked before the exception goes on, or it would
    // stay in its running state with Zpět blocked.
    try {
        v = zuctovani::zuctuj(z, prubeh);
    } catch (...) {
        butonky_nastavit(true);
        throw;
    }
    butonky_nastavit(true);
    if (!v) {
        ui::error(v.error());
        return;
    }
    // Filled before the outcome is examined, so missing codes are listed even when the run wrote
    // nothing.
    lbKody->addItems(v->nenalezene);
    // An interruption needs no message, as the user asked for it. A closed month sends the focus
    // back to the month field. Only Zapsano goes on to the printed document; the remaining
    // outcomes show their message and end.
    switch (v->konec) {
    case zuctovani::Konec::Preruseno:
        return;
    case zuctovani::Konec::Uzavreno:
        ui::information(v->zprava);
        Edit1->setFocus();
        return;
    case zuctovani::Konec::Zapsano:
        break;
    default:
        ui::information(v->zprava);
        return;
    }
    db::Database ucet(z.dirUcetnictvi);
    TForm6 doklad(m_stav->firma.udaje, z.rok);
    doklad.nactiData(ucet, v.value(), z.mesic, z.rok, z.doklad);
    doklad.QuickRep1().preview();
}

void registerPostingWindows()
{
    registrujOknoMajetku(QStringLiteral("acDmZuctovani"), [](QWidget *parent, StavMajetku &stav) {
        // Made on first use and kept: the month, document and drive typed stay.
        static QPointer<TForm4> okno;
        // The QPointer turns null when the parent deletes the dialog, so the next opening builds a
        // new one instead of using a dead pointer.
        if (!okno)
            okno = new TForm4(parent);
        // Has to precede the showing: without a state showEvent returns early and the grid would
        // not be loaded.
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
}

} // namespace assets
