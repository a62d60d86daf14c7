/*
 * Builds the four modal dialogs of the tools and hands their input to the data functions, which do
 * the real work. The asset dialogs open the Majetek database just for one reading or one run and
 * let it go at the end of the block. The stock dialog instead holds its database, cursor and model
 * while the grid shows them, so it must release the cursor and the model before a cut and open
 * them again afterwards. In the asset runs a failure comes either as a failed status or as a
 * thrown db::Error, and both end in an error message with the dialog still open.
 */
#include "service/assets/forms.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/ui/messages.h"
#include "inventory/data/stock_movements.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"
#include "service/assets/stock_cut.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace service {

namespace {
// The parent owns the field, so callers keep a plain pointer and never delete it. The length limit
// stops typing beyond delka characters.
QLineEdit *pole(QWidget *parent, const QString &name, int delka)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(delka);
    return e;
}

QPushButton *tlacitko(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Escape and the button that each constructor makes from the returned action share this one
// action, so both leave through reject().
QAction *zpet(QDialog *d)
{
    QAction *a = framework::pridejAkci(d, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    QObject::connect(a, &QAction::triggered, d, &QDialog::reject);
    return a;
}

// The first text of an entry is a column name of the movement table and must match it;
// BitBtn1Click asks the model for "Pocitadlo" by that same name. The optional fourth part is a
// number format: three decimals for quantities, two for money.
std::vector<ui::TableColumn> sloupcePohybu()
{
    const QString kc = QStringLiteral("#,##0.00");
    const QString mno = QStringLiteral("#,##0.000");
    std::vector<ui::TableColumn> s = {
        {"Pocitadlo", "poř.č.", 60},          {"ucetni_obdobi", "měsíc", 45},
        {"sklad", "sklad", 40},               {"mat_sk", "mat.sk.", 45},
        {"Nomenklatura", "nomenklatura", 110}, {"MJ", "MJ", 40},
        {"datum", "datum", 80},               {"doklad", "doklad", 70},
        {"pohyb", "pohyb", 45},               {"mnozstvi", "množství", 80, mno},
        {"cena", "cena", 80, kc},             {"celkem_Kc", "celkem Kč", 90, kc},
        {"Stredisko", "stř.", 35},            {"Vykon", "výkon", 45},
        {"Nazev", "název", 160},              {"Text", "t e x t", 160},
        {"stav_mno", "stav množ.", 80, mno},  {"stav_Kc", "stav Kč", 90, kc},
        {"dod_list", "číslo dod.listu", 90}};
    for (int i = 1; i <= 4; ++i)
        s.push_back({QStringLiteral("ind_%1").arg(i), QStringLiteral("ind. %1").arg(i), 50});
    s.push_back({"polozka_ucetnictvi", "dávka v úč.", 60});
    s.push_back({"prodejni_cena_bez_DPH", "FA: prod.cena bez DPH", 100, kc});
    s.push_back({"procento_DPH", "% DPH", 50});
    s.push_back({"cis_fa", "FA: číslo FA", 90});
    s.push_back({"odberatel", "dodav.-odběr.", 70});
    s.push_back({"odb_misto", "FA: odb.místo", 60});
    for (int i = 1; i <= 4; ++i)
        s.push_back({QStringLiteral("adr%1").arg(i), QStringLiteral("%1. řádek adresy").arg(i), 160});
    return s;
}
} // namespace

// ---- TForm23

TForm23::TForm23(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_slozka(firma.agenda(framework::Agenda::Zasoby)), m_mrizka(new ui::DataGrid(this))
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Useknutí souboru \"Pohyby.db\""));
    m_mrizka->setObjectName(QStringLiteral("DBGrid1"));
    m_mrizka->setOptions(ui::DataGrid::readOnlyOptions());
    m_mrizka->setCellPainter(framework::kresli_radek_mrizky);
    // Two characters for the store and two for the group match the two-digit parts of the key
    // built by klicPolozky.
    m_sklad = pole(this, QStringLiteral("Edit1"), 2);
    m_matSk = pole(this, QStringLiteral("Edit2"), 2);
    m_nomenklatura = pole(this, QStringLiteral("Edit3"), 12);
    m_stav = new QLabel(this);
    m_stav->setObjectName(QStringLiteral("lbStav"));
    m_start = tlacitko(this, QStringLiteral("BitBtn1"), QStringLiteral("Start"));
    QAction *z = zpet(this);
    // Kept in a member because BitBtn1Click switches this button off during a cut.
    m_zpet = framework::tlacitkoAkce(z, this, QStringLiteral("BitBtn2"));

    auto *texty = new QVBoxLayout;
    for (const QString &t : {QStringLiteral("Ze souboru se vypustí věty od kurzoru do konce souboru."),
                             QStringLiteral("Nezadáte-li žádný údaj u skladu (mat.skupiny,nomen- klatury), bude se redukce týkat "
                                            "všech skladů (mat.skupin,nomen- klatur) za kurzorem."),
                             QStringLiteral("Varování: Než spustíte chod, udělejte si bezpečnostní kopii.")}) {
        auto *l = new QLabel(t, this);
        l->setWordWrap(true);
        texty->addWidget(l);
    }
    auto *filtry = new QFormLayout;
    filtry->addRow(QStringLiteral("sklad:"), m_sklad);
    filtry->addRow(QStringLiteral("materiálová skupina:"), m_matSk);
    filtry->addRow(QStringLiteral("nomenklatura:"), m_nomenklatura);
    auto *dole = new QHBoxLayout;
    dole->addLayout(texty, 2);
    dole->addLayout(filtry, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_start);
    tlacitka->addWidget(m_zpet);
    tlacitka->addWidget(m_stav, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_mrizka, 1);
    layout->addLayout(dole);
    layout->addLayout(tlacitka);
    resize(1000, 600);

    connect(m_start, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Comes last, once the grid is fully set up. The grid opens on the last row, and the row under
    // the cursor is where a cut begins.
    otevriPohyby();
}

// Members die before the child widgets, which the QWidget base deletes later. Without this line
// the grid would outlive the model it points at.
TForm23::~TForm23()
{
    m_mrizka->setSourceModel(nullptr);
}

// Lets go in the order of use: the grid reads the model, the model reads the cursor. The database
// object is made on the first call and kept, since the cut runs over the same one. Called by the
// constructor and again after every run.
void TForm23::otevriPohyby()
{
    m_mrizka->setSourceModel(nullptr);
    m_model.reset();
    m_cursor.reset();
    if (!m_db)
        m_db = std::make_unique<db::Database>(m_slozka);
    // Without the table m_model stays null, which is what BitBtn1Click tests before it does
    // anything.
    if (!m_db->tableExists(inventory::tabulkaPohyby()))
        return;
    m_cursor = std::make_unique<db::Cursor>(*m_db, inventory::tabulkaPohyby(), QStringLiteral("Index1"));
    m_model = std::make_unique<ui::TableModel>(*m_cursor, sloupcePohybu());
    m_mrizka->setSourceModel(m_model.get());
    m_mrizka->setCurrentRow(m_mrizka->rowCount() - 1);
}

// The cut runs in the window's own thread, so the label would not repaint until its end without
// this call. User input is held back, so no click or key can start something else in the middle of
// a run.
void TForm23::nastavStav(const QString &text)
{
    m_stav->setText(text);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Validates, asks, frees the table, runs the cut and opens the grid again. The steps between
// releasing and reopening must stay together, because the window has no model in that stretch.
void TForm23::BitBtn1Click()
{
    if (!m_model || m_mrizka->currentRow() < 0)
        return;
    // Checked first: the user is never asked to confirm a cut that cannot run.
    const auto filtr = ctiFiltr(m_sklad->text(), m_matSk->text(), m_nomenklatura->text());
    if (!filtr.ok()) {
        ui::error(filtr.error());
        return;
    }
    if (!framework::dotaz(QStringLiteral("Opravdu chcete vypustit věty? Máte udělánu zálohu dat?")))
        return;
    // Both values must be taken now, while the model still exists. The counter tells the cut where
    // to start; the row number serves to put the cursor back if nothing changes.
    const int radek = m_mrizka->currentRow();
    const qint64 od = m_model->value(radek, QStringLiteral("Pocitadlo")).toLongLong();
    m_start->setEnabled(false);
    m_zpet->setEnabled(false);
    // The grid lets go of the table, which the run replaces.
    m_mrizka->setSourceModel(nullptr);
    // The model goes before the cursor it was built on. m_db stays open, as the cut needs it.
    m_model.reset();
    m_cursor.reset();
    const auto r = usekniPohyby(*m_db, od, *filtr, [this](Krok k) { nastavStav(textKroku(k)); });
    nastavStav(QString());
    m_start->setEnabled(true);
    m_zpet->setEnabled(true);
    // Reopened whatever the outcome, and before any message, so the user sees the grid filled
    // behind it. It leaves the cursor on the last row, which is what a successful cut keeps.
    otevriPohyby();
    if (!r.ok()) {
        ui::error(r.error());
        // After a failure the table still has its old rows, so the remembered row number points at
        // the same movement.
        m_mrizka->setCurrentRow(radek);
    } else if (!r->zmeneno) {
        // Nothing was cut, either because no movement matched or because an item is not in the
        // price list; zprava says which.
        m_mrizka->setCurrentRow(radek);
        ui::information(r->zprava);
    }
}

// ---- TForm29

TForm29::TForm29(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Vytvoření textového souboru DM"));
    m_mesic = pole(this, QStringLiteral("Edit1"), 2);
    framework::filtrujCelaCisla(m_mesic, 2);
    m_cesta = pole(this, QStringLiteral("Edit2"), 255);
    m_cesta->setToolTip(QStringLiteral("Příklad:  C :\\ROK01\\SOUBOR.TXT"));
    m_vytvorit = tlacitko(this, QStringLiteral("Button1"), QStringLiteral("Vytvořit"));
    QAction *z = zpet(this);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Ke konci účetního období"), m_mesic);
    formular->addRow(QStringLiteral("Složka a soubor"), m_cesta);
    formular->addRow(QString(), new QLabel(QStringLiteral("Příklad:  C :\\ROK01\\SOUBOR.TXT"), this));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_vytvorit);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(z, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    // Shown in capitals as typed; the file keeps the case typed.
    QFont f = m_cesta->font();
    f.setCapitalization(QFont::AllUppercase);
    m_cesta->setFont(f);
    // Both fields feed the same test, so the button follows every change in either of them.
    connect(m_mesic, &QLineEdit::textChanged, this, [this] { povol(); });
    connect(m_cesta, &QLineEdit::textChanged, this, [this] { povol(); });
    connect(m_vytvorit, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Sets the first state of the button: both fields are empty, so it starts disabled.
    povol();
}

// An empty month converts to 0 and fails the range test just as 13 does, while "07" gives 7 and
// passes.
void TForm29::povol()
{
    const int m = m_mesic->text().toInt();
    m_vytvorit->setEnabled(m >= 1 && m <= 12 && !m_cesta->text().isEmpty());
}

// Repeats the test of povol() because the method is public and can be called without the button.
void TForm29::Button1Click()
{
    const int m = m_mesic->text().toInt();
    if (m < 1 || m > 12 || m_cesta->text().isEmpty())
        return;
    // Opening the database may throw, while the export reports its own failures through the
    // status, so both ways are handled.
    try {
        db::Database invMaj(m_firma.agenda(framework::Agenda::Majetek));
        const io::Status s = zapisTextovySouborDm(invMaj, m, framework::rok_firmy(m_firma.nazev), m_cesta->text());
        if (!s.ok()) {
            ui::error(s.error());
            // The dialog stays open with the cursor in the path field, so the path can be
            // corrected and the run repeated.
            m_cesta->setFocus();
            return;
        }
    } catch (const db::Error &e) {
        ui::error(e.message());
        return;
    }
    ui::information(QStringLiteral("Soubor byl úspěšně vytvořen."));
    accept();
}

// ---- TForm42

TForm42::TForm42(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form42"));
    setWindowTitle(QStringLiteral("Zrušit údaje o daňových hodnotách"));
    auto *formular = new QFormLayout;
    std::optional<db::Record> r;
    // Reads only the asset with the lowest counter, as a sample of what will be cleared. An empty
    // register or a database error leaves r empty, and the window still opens with blank fields.
    try {
        db::Database invMaj(m_firma.agenda(framework::Agenda::Majetek));
        const auto prvni = invMaj.select(QStringLiteral("SELECT * FROM Him ORDER BY Pocitadlo LIMIT 1"));
        if (!prvni.empty())
            r = prvni.front();
    } catch (const db::Error &) {
    }
    // The field name serves three times: as the widget's object name, as its label and as the key
    // into the record. A change in danovaPole() therefore shows up here by itself.
    for (const QString &p : danovaPole()) {
        auto *e = pole(this, p, 20);
        e->setReadOnly(true);
        if (r)
            e->setText(r->value(p).toString());
        formular->addRow(p, e);
    }
    auto *start = tlacitko(this, QStringLiteral("Button1"), QStringLiteral("Start"));
    QAction *z = zpet(this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(start);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(z, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    connect(start, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm42::Button1Click()
{
    // The values cannot be got back: the run asks first.
    if (!framework::dotaz(QStringLiteral("Některá data budou nevratně změněna. Pokračovat?")))
        return;
    // Takes the outcome of either path, a returned status or a caught exception, so that one test
    // below handles both.
    io::Status s;
    try {
        // Opened only after the confirmation; the object from the constructor's preview is long
        // gone by then.
        db::Database invMaj(m_firma.agenda(framework::Agenda::Majetek));
        s = zrusDanoveHodnoty(invMaj);
    } catch (const db::Error &e) {
        s = io::Status::failure(e.message());
    }
    if (!s.ok()) {
        ui::error(s.error());
        return;
    }
    // Success closes the window without a message.
    accept();
}

// ---- TForm61

TForm61::TForm61(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form61"));
    setWindowTitle(QStringLiteral("Spojení dílčích souborů"));
    m_zalozky = new QTabWidget(this);
    m_zalozky->setObjectName(QStringLiteral("PageControl1"));
    // Each call fills its own element of m_slozka, so both fields exist before the user can reach
    // either tab.
    m_zalozky->addTab(zalozka(DilciSoubor::Him), QStringLiteral("HIM"));
    m_zalozky->addTab(zalozka(DilciSoubor::Dhim), QStringLiteral("DHIM"));
    m_zalozky->setCurrentIndex(0);
    QAction *z = zpet(this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(z, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_zalozky, 1);
    layout->addLayout(tlacitka);
}

// Builds one tab and returns it for the tab widget. The index i (0 for Him, 1 for Dhim) must agree
// with the one in spojit(), and it also numbers the widgets: Edit1 and Button1, Edit2 and Button2.
QWidget *TForm61::zalozka(DilciSoubor s)
{
    const int i = s == DilciSoubor::Him ? 0 : 1;
    auto *w = new QWidget(this);
    // If the database cannot be read, u keeps its defaults and the tab shows empty texts and 0
    // records instead of stopping the window from opening.
    UdajeSouboru u;
    try {
        db::Database invMaj(m_firma.agenda(framework::Agenda::Majetek));
        u = udajeSouboru(invMaj, s);
    } catch (const db::Error &) {
    }
    auto *l = new QVBoxLayout(w);
    l->addWidget(new QLabel(QStringLiteral("Původní soubor"), w));
    l->addWidget(new QLabel(QStringLiteral("(tj. ten, ke kterému se bude přidávat):"), w));
    auto *fakta = new QFormLayout;
    fakta->addRow(QStringLiteral("Jméno"), new QLabel(u.jmeno, w));
    fakta->addRow(QStringLiteral("Uložen"), new QLabel(u.ulozen, w));
    fakta->addRow(QStringLiteral("Záznamů"), new QLabel(QString::number(u.zaznamu), w));
    fakta->addRow(QStringLiteral("Aktualizace"), new QLabel(u.aktualizace, w));
    l->addLayout(fakta);
    l->addWidget(new QLabel(QStringLiteral("Přidávaný soubor"), w));
    m_slozka[i] = pole(w, QStringLiteral("Edit%1").arg(i + 1), 255);
    auto *tlSpojit = tlacitko(w, QStringLiteral("Button%1").arg(i + 1), QStringLiteral("Spojit"));
    // Matches the empty field at the start; the connection below switches the button on with the
    // first character typed.
    tlSpojit->setEnabled(false);
    auto *cil = new QFormLayout;
    cil->addRow(QStringLiteral("Cílová složka"), m_slozka[i]);
    l->addLayout(cil);
    l->addWidget(new QLabel(QStringLiteral("(tento soubor se přihraje k souboru původnímu)"), w));
    l->addWidget(tlSpojit);
    l->addStretch();
    // The button is the context object, so the connection ends with it and the captured pointer
    // cannot outlive it.
    connect(m_slozka[i], &QLineEdit::textChanged, tlSpojit, [tlSpojit](const QString &t) { tlSpojit->setEnabled(!t.isEmpty()); });
    // The register is captured by value, so each button keeps joining the one its tab was built
    // for.
    connect(tlSpojit, &QPushButton::clicked, this, [this, s] { spojit(s); });
    return w;
}

// Works on the folder field of the tab that belongs to s, not on whichever tab is in front.
void TForm61::spojit(DilciSoubor s)
{
    QLineEdit *slozka = m_slozka[s == DilciSoubor::Him ? 0 : 1];
    if (slozka->text().isEmpty())
        return;
    // A result needs some state from the start; this placeholder is replaced either by the join or
    // in the catch.
    io::Result<int> r = io::Result<int>::failure(QString());
    try {
        db::Database invMaj(m_firma.agenda(framework::Agenda::Majetek));
        r = spojDilciSoubory(invMaj, s, slozka->text());
    } catch (const db::Error &e) {
        r = io::Result<int>::failure(e.message());
    }
    if (!r.ok()) {
        ui::error(r.error());
        slozka->setFocus();
        return;
    }
    ui::information(QStringLiteral("Dohrání proběhlo úspěšně.\n\nPočet dohraných vět: %1").arg(*r));
    // Closing also gets rid of the record count and date on the tab, which were read when the
    // window was built and no longer hold after a join.
    accept();
}

} // namespace service
