/*
 * Runs the bank order dialog: from a list of payments it prints an order, prints an itemised list,
 * or has the writer of the chosen bank create a file. otevri loads the RidKni record into the
 * boxes, blocks in the modal loop and returns m_vysledek, which a finished order print or file
 * fills in. Pages count from 1, while bank numbers are the page minus 1, with 0 for the printed
 * order. The record and the database are borrowed only while otevri runs, and acZpetExecute copies
 * the boxes back into the record.
 */
#include "invoicing/bankorders/bank_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "invoicing/bankorders/order_print.h"
#include "invoicing/bankorders/own_account_form.h"
#include "invoicing/bankorders/payment_choice.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// Holds a form registered in place of the built-in one; empty until registrujBankovniFormular sets
// it.
BankovniFormular &registrovany()
{
    static BankovniFormular f;
    return f;
}

// The fixed bank code, the bank in words for "...", the "Vytvoř" button of pages 2 to 8.
struct BankaStrany {
    int kod;
    const char *slova;
    const char *tlacitko;
};
// Row s - 1 belongs to page s, so the rows must keep the order of the tabs. The -1 stands for the
// print page, where the bank is not fixed and its code is typed.
const BankaStrany kBanky[] = {{-1, "", "Button2"},
                              {100, "Komerční banky", "Button6"},
                              {300, "Obchodní banky", "Button7"},
                              {800, "Čs. spořitelny", "Button4"},
                              {600, "GE Capital Bank", "Button3"},
                              {6800, "banky VOLKSBANK", "Button8"},
                              {5500, "banky REIFEISENBANK", "Button9"},
                              {7940, "banky WaldViertler", "Button5"}};

QLineEdit *box(QWidget *parent, const QString &jmeno, int delka)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    return e;
}

QLineEdit *cisla(QWidget *parent, const QString &jmeno, int delka)
{
    QLineEdit *e = box(parent, jmeno, delka);
    framework::filtrujCelaCisla(e, delka);
    return e;
}

// A typed comma becomes a point: dates are written d.m.yyyy.
QLineEdit *sTeckou(QWidget *parent, const QString &jmeno, int delka)
{
    QLineEdit *e = box(parent, jmeno, delka);
    // The key arrives by reference, so assigning to it replaces the typed character; other keys
    // are left as they are.
    framework::filtrujKlavesy(e, [](QChar &k, const QString &) {
        if (k == QLatin1Char(','))
            k = QLatin1Char('.');
    });
    return e;
}

// The buttons come back however a print or a file ended.
struct Zamek {
    std::function<void(int)> butonky;
    // State 1 disables the buttons and 2 enables them, see TForm25::butonky. The lock must be a
    // named local, since a temporary would release it at once. It does not count: if two locks
    // overlap, the first to end enables the buttons.
    explicit Zamek(std::function<void(int)> b) : butonky(std::move(b)) { butonky(1); }
    ~Zamek() { butonky(2); }
};

} // namespace

// Passing an empty function brings the built-in dialog back, because bankovniFormular tests for
// emptiness.
void registrujBankovniFormular(BankovniFormular formular)
{
    registrovany() = std::move(formular);
}

BankovniFormular bankovniFormular()
{
    if (registrovany())
        return registrovany();
    return [](QWidget *parent, const std::vector<PolozkaPrikazu> &platby, RidKni &rid, const framework::Firma &firma,
              db::Database &faktury) {
        // Kept for the run: the boxes not stored in the record keep what was typed.
        static QPointer<TForm25> okno;
        // The dialog belongs to the parent of the call that created it, and later parents are
        // ignored while it lives. When that parent deletes it, QPointer turns null and the next
        // call builds a new dialog.
        if (!okno)
            okno = new TForm25(parent);
        return okno->otevri(platby, rid, firma, faktury);
    };
}

QStringList strankyBanky()
{
    // Position s - 1 names page s, in the same order as kBanky and the tabs.
    return {QStringLiteral("Tisk"),   QStringLiteral("KB"),       QStringLiteral("ČSOB"),      QStringLiteral("Česká spořitelna"),
            QStringLiteral("Moneta"), QStringLiteral("Sberbank"), QStringLiteral("Reifeisen"), QStringLiteral("WaldViertler")};
}

// Works in three steps: create the boxes and buttons, place them on the pages, connect the
// signals. The page builders only arrange existing widgets, so those must be created first; adding
// them to a page's layout moves them from the dialog to that page.
TForm25::TForm25(QWidget *parent) : QDialog(parent), m_strany(8)
{
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("Bankovní příkazy - výběr finančního ústavu"));
    edDatumZaplaceni = cisla(this, QStringLiteral("edDatumZaplaceni"), 6);
    edJmenoOrganizace = box(this, QStringLiteral("edJmenoOrganizace"), 20);
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    // The position in this list is the sort kind that scTrideniChange passes on, so the order of
    // the texts matters.
    scTrideni->addItems(trideni_seznamu());
    BitBtn1 = new QPushButton(QStringLiteral("Rozepiš položky"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a box could press one.
    // The same holds for the page buttons below.
    BitBtn1->setAutoDefault(false);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int s = 1; s <= 8; ++s) {
        Strana &st = m_strany[size_t(s - 1)];
        st.ucet = box(this, QStringLiteral("edUcet%1").arg(s), 20);
        // Only page 1 accepts a typed bank code; on the other pages the box is filled from kBanky
        // and locked.
        st.kod = s == 1 ? cisla(this, QStringLiteral("edKod1"), 4) : box(this, QStringLiteral("edKod%1").arg(s), 4);
        if (s > 1) {
            // Padded to four digits: 800 is shown as 0800.
            st.kod->setText(QStringLiteral("%1").arg(kBanky[s - 1].kod, 4, 10, QLatin1Char('0')));
            st.kod->setReadOnly(true);
            st.kod->setFocusPolicy(Qt::NoFocus);
            // Page 1 gets no slozka box, which is why code that handles any page tests the
            // pointer.
            st.slozka = box(this, QStringLiteral("edSlozka%1").arg(s), 30);
        }
        st.tlacitko = new QPushButton(s == 1 ? QStringLiteral("Tisk") : QStringLiteral("Vytvoř"), this);
        st.tlacitko->setObjectName(QString::fromLatin1(kBanky[s - 1].tlacitko));
        st.tlacitko->setAutoDefault(false);
        st.vyber = new QPushButton(QStringLiteral("..."), this);
        // Gives BitBtn2 to BitBtn9, as BitBtn1 is the button of the itemised list.
        st.vyber->setObjectName(QStringLiteral("BitBtn%1").arg(s + 1));
        st.vyber->setAutoDefault(false);
        st.vyber->setFocusPolicy(Qt::NoFocus);
    }
    // A second pointer to the button of page 1, not another button, so butonky switches it along
    // with the rest.
    Button2 = m_strany[0].tlacitko;
    edTiskBanka = box(this, QStringLiteral("edTiskBanka"), 30);
    edTiskPobocka = box(this, QStringLiteral("edTiskPobocka"), 30);
    edSplatnost = sTeckou(this, QStringLiteral("edSplatnost"), 30);
    edVDne = sTeckou(this, QStringLiteral("edVDne"), 30);
    edKbPoradi = cisla(this, QStringLiteral("edKbPoradi"), 5);
    edKbPobocka = cisla(this, QStringLiteral("edKbPobocka"), 3);
    edKbStanice = cisla(this, QStringLiteral("edKbStanice"), 6);
    edKbKlient = cisla(this, QStringLiteral("edKbKlient"), 10);
    Edit61 = cisla(this, QStringLiteral("Edit61"), 4);
    // Lets eventFilter fill in today's date when this box gets the focus.
    Edit61->installEventFilter(this);
    CheckBox1 = new QCheckBox(QStringLiteral("Do Názvu příjemce vložit údaj Komu a Za co"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    edWvJmeno = box(this, QStringLiteral("edWvJmeno"), 20);
    edWvPevny = box(this, QStringLiteral("edWvPevny"), 6);
    edWvTajny = box(this, QStringLiteral("edWvTajny"), 6);
    edWvTajny->setEchoMode(QLineEdit::Password);
    edWvOd = box(this, QStringLiteral("edWvOd"), 3);
    edWvDo = box(this, QStringLiteral("edWvDo"), 3);
    // Escape is bound to the action, so it takes the same way out as the Zpět button and the boxes
    // reach the record.
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    // Tabs must be added in page order, because currentIndex() + 1 is used as the page number.
    // Pages 4 to 7 have the same fields and share one builder.
    PageControl1->addTab(stranaTisk(), strankyBanky().at(0));
    PageControl1->addTab(stranaKb(), strankyBanky().at(1));
    PageControl1->addTab(stranaCsob(), strankyBanky().at(2));
    for (int s = 4; s <= 7; ++s)
        PageControl1->addTab(stranaSoubor(s), strankyBanky().at(s - 1));
    PageControl1->addTab(stranaWv(), strankyBanky().at(7));

    auto *nahore = new QFormLayout;
    auto *datum = new QHBoxLayout;
    datum->addWidget(edDatumZaplaceni);
    datum->addWidget(new QLabel(QStringLiteral("(DDMMRR)"), this));
    nahore->addRow(QStringLiteral("Datum zaplacení"), datum);
    nahore->addRow(QStringLiteral("Jméno organizace"), edJmenoOrganizace);
    auto *trideni = new QHBoxLayout;
    trideni->addWidget(scTrideni, 1);
    trideni->addWidget(BitBtn1);
    nahore->addRow(QStringLiteral("Třídění položek příkazu"), trideni);
    auto *dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(nahore);
    l->addWidget(PageControl1, 1);
    l->addLayout(dole);

    // Sends each slot through framework::guarded. The inner lambda keeps its own copy of f, since
    // the parameter is gone long before a button is pressed.
    const auto chranene = [this](std::function<void()> f) { return [f] { framework::guarded(f); }; };
    connect(Button2, &QPushButton::clicked, this, chranene([this] { Button2Click(); }));
    // Passes the bank number, so page 2 calls vytvor(1). The "..." buttons below pass the page
    // number itself.
    for (int s = 2; s <= 8; ++s)
        connect(m_strany[size_t(s - 1)].tlacitko, &QPushButton::clicked, this, chranene([this, s] { vytvor(s - 1); }));
    for (int s = 1; s <= 8; ++s)
        connect(m_strany[size_t(s - 1)].vyber, &QPushButton::clicked, this, chranene([this, s] { hledej_bankovni_ucet(s); }));
    connect(BitBtn1, &QPushButton::clicked, this, chranene([this] { BitBtn1Click(); }));
    // Connected after addItems, whose first entry changes the index and would otherwise start a
    // sort during construction.
    connect(scTrideni, &QComboBox::currentIndexChanged, this, chranene([this] { scTrideniChange(); }));
    connect(acZpet, &QAction::triggered, this, chranene([this] { acZpetExecute(); }));
}

TForm25::~TForm25() = default;

namespace {

// Moves the account box, the "..." button and the code box of one page into a single row; the new
// row widget becomes their parent.
QWidget *radekUctu(QWidget *parent, const TForm25::Strana &s)
{
    auto *w = new QWidget(parent);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(s.ucet, 1);
    h->addWidget(s.vyber);
    h->addWidget(new QLabel(QStringLiteral("kód banky"), w));
    h->addWidget(s.kod);
    return w;
}

// The layout comes back through the reference, so callers may leave their pointer uninitialised.
QWidget *stranaFormulare(QWidget *parent, QFormLayout *&f)
{
    auto *w = new QWidget(parent);
    f = new QFormLayout(w);
    return w;
}

} // namespace

QWidget *TForm25::stranaTisk()
{
    QFormLayout *f;
    QWidget *w = stranaFormulare(PageControl1, f);
    f->addRow(QStringLiteral("Účet"), radekUctu(w, m_strany[0]));
    f->addRow(QStringLiteral("Banka"), edTiskBanka);
    f->addRow(QStringLiteral("Pobočka"), edTiskPobocka);
    f->addRow(QStringLiteral("Splatnost"), edSplatnost);
    f->addRow(QStringLiteral("V... dne..."), edVDne);
    f->addRow(QString(), m_strany[0].tlacitko);
    return w;
}

QWidget *TForm25::stranaKb()
{
    QFormLayout *f;
    QWidget *w = stranaFormulare(PageControl1, f);
    f->addRow(QStringLiteral("Účet"), radekUctu(w, m_strany[1]));
    f->addRow(QStringLiteral("Výsledný soubor"), m_strany[1].slozka);
    auto *poradi = new QHBoxLayout;
    poradi->addWidget(edKbPoradi);
    poradi->addWidget(new QLabel(QStringLiteral("(v rámci jednoho dne vždy od 1)"), w));
    f->addRow(QStringLiteral("Pořadové číslo položky"), poradi);
    f->addRow(QStringLiteral("Pobočka"), edKbPobocka);
    f->addRow(QStringLiteral("Stanice"), edKbStanice);
    f->addRow(QStringLiteral("Klient"), edKbKlient);
    f->addRow(QString(), m_strany[1].tlacitko);
    return w;
}

QWidget *TForm25::stranaCsob()
{
    QFormLayout *f;
    QWidget *w = stranaFormulare(PageControl1, f);
    f->addRow(QStringLiteral("Účet"), radekUctu(w, m_strany[2]));
    // The slozka box takes a folder here, while the other pages that have it ask for the resulting
    // file.
    f->addRow(QStringLiteral("Generovat do složky"), m_strany[2].slozka);
    auto *dne = new QHBoxLayout;
    dne->addWidget(Edit61);
    dne->addWidget(new QLabel(QStringLiteral("(ddmm)"), w));
    f->addRow(QStringLiteral("Vytvořeno dne"), dne);
    f->addRow(QString(), CheckBox1);
    f->addRow(QString(), m_strany[2].tlacitko);
    return w;
}

// Takes the page number counted from 1, not the bank number.
QWidget *TForm25::stranaSoubor(int s)
{
    QFormLayout *f;
    QWidget *w = stranaFormulare(PageControl1, f);
    f->addRow(QStringLiteral("Účet"), radekUctu(w, m_strany[size_t(s - 1)]));
    f->addRow(QStringLiteral("Výsledný soubor"), m_strany[size_t(s - 1)].slozka);
    f->addRow(QString(), m_strany[size_t(s - 1)].tlacitko);
    return w;
}

QWidget *TForm25::stranaWv()
{
    QFormLayout *f;
    QWidget *w = stranaFormulare(PageControl1, f);
    f->addRow(QStringLiteral("Účet"), radekUctu(w, m_strany[7]));
    f->addRow(QStringLiteral("Jméno souboru"), edWvJmeno);
    f->addRow(QStringLiteral("Kód - pevná část"), edWvPevny);
    f->addRow(QStringLiteral("tajná část"), edWvTajny);
    auto *interval = new QHBoxLayout;
    interval->addWidget(new QLabel(QStringLiteral("začátek"), w));
    interval->addWidget(edWvOd);
    interval->addWidget(new QLabel(QStringLiteral("konec"), w));
    interval->addWidget(edWvDo);
    f->addRow(QStringLiteral("Interval vlastních souborů"), interval);
    f->addRow(QStringLiteral("Výsledný soubor"), m_strany[7].slozka);
    f->addRow(QString(), m_strany[7].tlacitko);
    return w;
}

VysledekBanky TForm25::otevri(const std::vector<PolozkaPrikazu> &platby, RidKni &rid, const framework::Firma &firma,
                              db::Database &faktury)
{
    // The slots reach the caller's record and database through these pointers, so they are set
    // before the dialog is shown and cleared after it closes.
    m_rid = &rid;
    m_firma = firma;
    m_faktury = &faktury;
    m_seznam = Nacti_faktury_do_listboxu(platby);
    nacti_data_do_formulare_25(rid);
    {
        // Going back to the first sort kind must not emit the signal: scTrideniChange would sort
        // the list just loaded, which is meant to stay in the order Nacti_faktury_do_listboxu gave
        // it.
        const QSignalBlocker b(scTrideni);
        scTrideni->setCurrentIndex(0);
    }
    // typ_banky is a page number: 3 opens tab index 2, and a value outside 1 to 8, such as 0,
    // opens the first tab.
    PageControl1->setCurrentIndex(rid.typ_banky >= 1 && rid.typ_banky <= 8 ? rid.typ_banky - 1 : 0);
    // The dialog is reused, so without this a showing closed without any output would return the
    // result of the previous one.
    m_vysledek = {};
    butonky(2);
    // What each showing does: look and caption.
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Bankovní příkazy - výběr finančního ústavu - ") + firma.hlavicka);
    ui::execDialog(*this);
    // Both objects belong to the caller and may be gone after the return; acZpetExecute tests
    // m_rid for this reason.
    m_rid = nullptr;
    m_faktury = nullptr;
    return m_vysledek;
}

// The reverse of vrat_data_do_ridiciho_souboru, so a stored field needs a line in both. The
// payment date, edSplatnost, edVDne, edKbPoradi, Edit61 and CheckBox1 are not set here and keep
// their content between showings.
void TForm25::nacti_data_do_formulare_25(const RidKni &rid)
{
    const auto dej = [this](int s, const QString &ucet, const QString &slozka) {
        strana(s).ucet->setText(ucet);
        if (strana(s).slozka)
            strana(s).slozka->setText(slozka);
    };
    dej(1, rid.tisk_ucet, {});
    strana(1).kod->setText(rid.tisk_kod_banky);
    edTiskBanka->setText(rid.tisk_banka);
    edTiskPobocka->setText(rid.tisk_pobocka);
    edJmenoOrganizace->setText(rid.jmeno_organizace);
    dej(2, rid.kb_ucet, rid.kb_soubor);
    edKbPobocka->setText(rid.kb_pobocka);
    edKbStanice->setText(rid.kb_stanice);
    edKbKlient->setText(rid.kb_klient);
    dej(3, rid.csob_ucet, rid.csob_slozka);
    dej(4, rid.cs_ucet, rid.cs_soubor);
    dej(5, rid.moneta_ucet, rid.moneta_soubor);
    dej(6, rid.sberbank_ucet, rid.sberbank_soubor);
    dej(7, rid.raiffeisen_ucet, rid.raiffeisen_soubor);
    dej(8, rid.wv_ucet, rid.wv_soubor);
    // Unlike the other texts, this name is adjusted with today's date while loading, and the
    // adjusted text is what later goes back to the record.
    edWvJmeno->setText(uprav_WaldWiertler(rid.wv_jmeno_souboru, io::Clock::today()));
    edWvOd->setText(rid.wv_interval_od);
    edWvDo->setText(rid.wv_interval_do);
    edWvPevny->setText(rid.wv_kod_pevny);
    edWvTajny->setText(rid.wv_kod_tajny);
}

// Changes only the record in memory. It reads the boxes of all pages, not just the visible one, so
// edits made on several pages are kept.
void TForm25::vrat_data_do_ridiciho_souboru(RidKni &rid) const
{
    rid.tisk_ucet = strana(1).ucet->text();
    rid.tisk_kod_banky = strana(1).kod->text();
    rid.tisk_banka = edTiskBanka->text();
    rid.tisk_pobocka = edTiskPobocka->text();
    rid.jmeno_organizace = edJmenoOrganizace->text();
    rid.kb_ucet = strana(2).ucet->text();
    rid.kb_soubor = strana(2).slozka->text();
    rid.kb_pobocka = edKbPobocka->text();
    rid.kb_stanice = edKbStanice->text();
    rid.kb_klient = edKbKlient->text();
    rid.csob_ucet = strana(3).ucet->text();
    rid.csob_slozka = strana(3).slozka->text();
    rid.cs_ucet = strana(4).ucet->text();
    rid.cs_soubor = strana(4).slozka->text();
    rid.moneta_ucet = strana(5).ucet->text();
    rid.moneta_soubor = strana(5).slozka->text();
    rid.sberbank_ucet = strana(6).ucet->text();
    rid.sberbank_soubor = strana(6).slozka->text();
    rid.raiffeisen_ucet = strana(7).ucet->text();
    rid.raiffeisen_soubor = strana(7).slozka->text();
    rid.wv_ucet = strana(8).ucet->text();
    rid.wv_jmeno_souboru = edWvJmeno->text();
    rid.wv_interval_od = edWvOd->text();
    rid.wv_interval_do = edWvDo->text();
    rid.wv_kod_pevny = edWvPevny->text();
    rid.wv_kod_tajny = edWvTajny->text(); // kept for the run only: the record writes it empty
    rid.wv_soubor = strana(8).slozka->text();
    // Stored counting from 1, so the next otevri opens on the page that was left.
    rid.typ_banky = PageControl1->currentIndex() + 1;
}

void TForm25::butonky(int stav)
{
    // Any state other than 2 disables. The "..." buttons and Zpět are not touched and stay usable
    // during a lock.
    const bool zapnout = stav == 2;
    for (const Strana &s : m_strany)
        s.tlacitko->setEnabled(zapnout);
    BitBtn1->setEnabled(zapnout);
}

bool TForm25::eventFilter(QObject *o, QEvent *e)
{
    // Only an empty box is filled, so a typed date survives. 5 March gives 0503, selected so that
    // typing replaces it. The event still goes to the base class and the box handles its focus as
    // usual.
    if (o == Edit61 && e->type() == QEvent::FocusIn && Edit61->text().isEmpty()) {
        Edit61->setText(io::Clock::today().toString(QStringLiteral("ddMM")));
        Edit61->selectAll();
    }
    return QDialog::eventFilter(o, e);
}

PoleSouboru TForm25::poleSouboru(int banka) const
{
    // Bank numbers are one below the page: bank 1 reads its account and slozka from page 2. The
    // remaining fields have one box each and are copied for every bank, whether it uses them or
    // not.
    const Strana &s = strana(banka + 1);
    PoleSouboru p;
    p.datum_zaplaceni = edDatumZaplaceni->text();
    p.jmeno_organizace = edJmenoOrganizace->text();
    p.ucet = s.ucet->text();
    p.slozka = s.slozka ? s.slozka->text() : QString();
    p.kb_poradi = edKbPoradi->text();
    p.kb_pobocka = edKbPobocka->text();
    p.kb_stanice = edKbStanice->text();
    p.kb_klient = edKbKlient->text();
    p.csob_vytvoreno = Edit61->text();
    p.csob_np = CheckBox1->isChecked();
    p.wv_jmeno = edWvJmeno->text();
    p.wv_od = edWvOd->text();
    p.wv_do = edWvDo->text();
    p.wv_pevny = edWvPevny->text();
    p.wv_tajny = edWvTajny->text();
    return p;
}

// Turns the field named by a failed check into its box, so the caller can put the cursor there.
// The bank matters only for Ucet, Slozka and KodBanky, which exist per page. Callers use the
// result at once, so a reported field needs a box on that page.
QLineEdit *TForm25::boxPole(Pole p, int banka) const
{
    const Strana &s = strana(banka + 1);
    switch (p) {
    case Pole::DatumZaplaceni: return edDatumZaplaceni;
    case Pole::JmenoOrganizace: return edJmenoOrganizace;
    case Pole::Ucet: return s.ucet;
    case Pole::Slozka: return s.slozka;
    case Pole::KbPoradi: return edKbPoradi;
    case Pole::KbPobocka: return edKbPobocka;
    case Pole::KbStanice: return edKbStanice;
    case Pole::KbKlient: return edKbKlient;
    case Pole::CsobVytvoreno: return Edit61;
    case Pole::WvJmeno: return edWvJmeno;
    case Pole::WvOd: return edWvOd;
    case Pole::WvDo: return edWvDo;
    case Pole::WvPevny: return edWvPevny;
    case Pole::WvTajny: return edWvTajny;
    case Pole::KodBanky: return s.kod;
    case Pole::Banka: return edTiskBanka;
    case Pole::Pobocka: return edTiskPobocka;
    case Pole::Splatnost: return edSplatnost;
    case Pole::VDne: return edVDne;
    }
    // Reached only by a value outside the cases above. With no default branch, a compiler that
    // checks enum switches can point out a Pole added without its box.
    return nullptr;
}

void TForm25::Button2Click()
{
    const PoleTisku p{strana(1).ucet->text(), strana(1).kod->text(), edTiskBanka->text(),
                      edTiskPobocka->text(), edSplatnost->text(), edVDne->text()};
    // Checked before the lock is taken: a refused print shows the message, moves the focus and
    // leaves the earlier result alone.
    if (const auto chyba = kontrola_pred_tiskem(p)) {
        ui::information(chyba->text);
        boxPole(chyba->pole, 0)->setFocus();
        return;
    }
    Zamek zamek([this](int s) { butonky(s); });
    ui::information(veta_celkove_sumy(Celkova_platba(m_seznam)));
    // Created at the first print and kept for later ones; BitBtn1Click does the same with
    // m_form31.
    if (!m_form26)
        m_form26 = std::make_unique<TForm26>();
    // Filled by position and in another order than PoleTisku: bank and branch come first here,
    // account and code there.
    m_form26->tiskni(*m_faktury, m_seznam, {p.banka, p.pobocka, p.ucet, p.kod_banky, p.splatnost, p.v_dne});
    // Set after tiskni has returned, so an exception during printing leaves the previous result.
    // The second value stays empty because a print produces no file.
    m_vysledek = {datum_zpet_ze_splatnosti(p.splatnost), QString()};
}

void TForm25::BitBtn1Click()
{
    Zamek zamek([this](int s) { butonky(s); });
    const int s = PageControl1->currentIndex() + 1;
    // The print page has its own due date, which is used as typed; the other pages take the DDMMRR
    // box and convert it. This list is only informative, so m_vysledek is not set here.
    const QString datum = s == 1 ? edSplatnost->text() : datum_zpet_ze_ddmmrr(edDatumZaplaceni->text());
    if (!m_form31)
        m_form31 = std::make_unique<TForm31>();
    m_form31->tiskni(*m_faktury, m_seznam,
                     {m_firma.udaje, m_firma.rok, nadpis_rozpisu(datum),
                      radek_banky_rozpisu(s, strana(s).ucet->text(), strana(s).kod->text(), edTiskBanka->text())});
}

void TForm25::vytvor(int banka)
{
    // Taken before the checks, so each early return below enables the buttons again through the
    // destructor.
    Zamek zamek([this](int s) { butonky(s); });
    const PoleSouboru p = poleSouboru(banka);
    // The accounting year goes into the check along with the fields; the first problem reported
    // stops the work before anything is written.
    if (const auto chyba = Kontrola_pro_textovy_soubor(banka, p, m_firma.rok)) {
        ui::information(chyba->text);
        boxPole(chyba->pole, banka)->setFocus();
        return;
    }
    const ZapisovacBanky zapis = zapisovacBanky(banka);
    // A bank may have no writer, in which case the user gets a message and the result does not
    // change.
    if (!zapis) {
        ui::information(hlaskaBezZapisovace());
        return;
    }
    const io::Result<QString> soubor = zapis({banka, m_seznam, p, m_firma.rok, io::Clock::now(), m_firma.udaje.Adr1});
    // A failed write shows its error and leaves m_vysledek as it was, so an earlier success in the
    // same showing still counts.
    if (!soubor.ok()) {
        ui::error(soubor.error());
        return;
    }
    ui::information(hlaska_po_souboru(banka, Celkova_platba(m_seznam)));
    // Each success overwrites the last, so after two files the caller learns only of the second
    // one's date and path.
    m_vysledek = {datum_zpet_ze_ddmmrr(p.datum_zaplaceni), *soubor};
}

void TForm25::hledej_bankovni_ucet(int s)
{
    const int kod = kBanky[s - 1].kod;
    const QString slova = QString::fromUtf8(kBanky[s - 1].slova);
    // With no own account for this bank there is nothing to choose from, so a message replaces the
    // choice window.
    if (vlastni_ucty(*m_faktury, kod).empty()) {
        ui::information(hlaskaZadnyUcet(kod, slova));
        return;
    }
    if (!m_form40)
        m_form40 = new TForm40(this);
    const std::optional<BankovniUcet> u = m_form40->vyber(*m_faktury, kod, m_firma.hlavicka);
    // Leaving the choice window without an account keeps the boxes as they are.
    if (!u)
        return;
    strana(s).ucet->setText(u->Ucet);
    // Only the print page takes the code from the chosen account; the other pages keep the code
    // fixed in kBanky.
    if (s == 1)
        strana(1).kod->setText(u->Kod_banky < 0 ? QString() : kod_banky_text(u->Kod_banky)); // -1: none stored
}

void TForm25::scTrideniChange()
{
    Zamek zamek([this](int s) { butonky(s); });
    // Sorts m_seznam itself, so the next order, itemised list or file comes out in the new order.
    Tridime_listBox9(m_seznam, scTrideni->currentIndex());
}

void TForm25::acZpetExecute()
{
    // Copied before accept() ends the modal loop, because otevri clears m_rid right after it. The
    // test covers a call made while no showing is running.
    if (m_rid)
        vrat_data_do_ridiciho_souboru(*m_rid);
    accept();
}

} // namespace invoicing
