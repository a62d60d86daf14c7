/*
 * Drives the aging recapitulation from loading to print. TForm116 gets the rows through nastav,
 * which has to come first; Nacti_data_pro_rekapitulaci turns them into a work table with a
 * progress bar and a way to stop, and Zobrazit_vysledky lists the bands of both sides. Tisk reads
 * the marks back from the list texts and builds a TForm117 over the same table, which lays out the
 * report and adds up its totals while printing. The work table m_ss and the report m_tisk belong
 * together, and wherever both are dropped the report goes first.
 */
#include "ledger/saldokonto/aging_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/report/dbsource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::saldokonto {

namespace {
const QString kTitulek = QStringLiteral("REKAPITILACE  SALDOKONTA  PODLE  LHŮTY  SPLATNOSTI");
// The list rows are aligned with spaces, which holds just in a fixed-width font.
const QString kMono = QStringLiteral("DejaVu Sans Mono");

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, okno);
    b->setObjectName(QLatin1String(jmeno));
    // In a QDialog an auto-default button would react to Enter, which the edit fields use to move
    // on.
    b->setAutoDefault(false);
    return b;
}

QListWidget *seznam(QWidget *okno, const char *jmeno)
{
    auto *l = new QListWidget(okno);
    l->setObjectName(QLatin1String(jmeno));
    l->setFont(QFont(kMono, 9));
    l->setMinimumWidth(430);
    return l;
}

// An empty field gives -1, the value zajima_mne skips; text that is no number would give 0.
int vyjimka(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? -1 : t.toInt();
}
} // namespace

TForm117::TForm117(db::Database &ucet, const QString &tabulka, const std::vector<Vyber> &vyber, const QString &obdobi,
                   const framework::FiremniUdaje &firma, int rok)
    : m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form117"));
    r.setTitle(QStringLiteral("rekapitulace saldokonta podle lhůty splatnosti"));
    r.page().width = 230;
    r.page().length = 297;
    // Read after the page size is set, because the right-hand items and the lines are placed from
    // it.
    const double w = r.page().printableWidth();

    report::Band &t = r.title(32);
    t.text(0, 0, 80, 5, firma.Adr1).bold();
    t.text(0, 5, 80, 5, firma.Adr2);
    t.text(0, 10, 80, 5, firma.Adr3);
    t.text(0, 15, 80, 5, QStringLiteral("IČ ") + firma.ICO);
    t.system(w - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(w - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(w - 45, 10, 45, 5, QStringLiteral("Rok: ") + QString::number(rok)).right();
    t.text(0, 21, w, 6, kTitulek).center().bold().sized(11);
    t.text(0, 27, w, 5, obdobi).center().named(QStringLiteral("QRLabel2"));

    // invoice, remaining, due date, days overdue, partner, address
    const double x[] = {0, 28, 58, 82, 100, 120};
    report::Band &h = r.columnHeader(11);
    const char *const nahore[] = {"číslo", "zbývá", "datum", "dny", "dodavatel", "a d r e s a"};
    const char *const dole[] = {"faktury", "uhradit", "splatnosti", "prodlení", "odběratel", ""};
    for (int i = 0; i < 6; ++i) {
        h.text(x[i], 0, 26, 5, QString::fromUtf8(nahore[i])).bold();
        h.text(x[i], 5, 26, 5, QString::fromUtf8(dole[i])).bold();
    }
    h.line(0, 10.5, w, 10.5);

    // Both groups break when their value changes, so the rows must come sorted by PV and then
    // radek; sql_tisku orders them that way.
    report::Group &strana = r.group(QStringLiteral("PV"), 8, 8);
    strana.header->text(0, 1, w, 6, {}).named(QStringLiteral("Strana")).bold().sized(10);
    strana.header->beforePrint([](report::Context &c) {
        c.setText(QStringLiteral("Strana"), c.value(QStringLiteral("PV")).toInt() == 1 ? QStringLiteral("FAKTURY VYSTAVENÉ")
                                                                                    : QStringLiteral("FAKTURY PŘIJATÉ"));
    });
    report::Group &pasmo = r.group(QStringLiteral("radek"), 7, 7);
    pasmo.header->text(0, 1, w, 5, {}).named(QStringLiteral("Pasmo")).bold();
    pasmo.header->beforePrint([](report::Context &c) {
        c.setText(QStringLiteral("Pasmo"), nazev_pasma(c.value(QStringLiteral("radek")).toInt()));
    });

    report::Band &d = r.detail(5);
    d.expr(x[0], 0, 26, 5, [](const report::Context &c) { return framework::desetinny_text(c.value(QStringLiteral("Cfa")).toDouble()); });
    d.expr(x[1], 0, 26, 5, [](const report::Context &c) {
         return framework::cislo_na_text(0, 2, c.value(QStringLiteral("Zbyva_uhradit")).toDouble());
     }).right();
    // A missing date prints as two dots, and so do zero days in the next column.
    d.expr(x[2] + 2, 0, 22, 5, [](const report::Context &c) {
        const QDate s = c.value(QStringLiteral("Datum_splatnosti")).toDate();
        return s.isValid() ? s.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("..");
    });
    d.expr(x[3], 0, 14, 5, [](const report::Context &c) {
         const int dni = c.value(QStringLiteral("dny_prodleni")).toInt();
         return dni == 0 ? QStringLiteral("..") : QString::number(dni);
     }).right();
    d.field(x[4], 0, 16, 5, QStringLiteral("Dod_odb")).right();
    d.field(x[5], 0, 50, 5, QStringLiteral("A1"));
    d.field(x[5] + 52, 0, w - x[5] - 52, 5, QStringLiteral("A4"));
    // Each row counts in two sums at once; a band footer clears just its own. Bands of 500 and 300
    // print those two totals, and the side footer then prints 800.
    d.beforePrint([this](report::Context &c) {
        const double z = c.value(QStringLiteral("Zbyva_uhradit")).toDouble();
        m_skupina += z;
        m_strana += z;
    });

    pasmo.footer->text(0, 1, 80, 5, {}).named(QStringLiteral("Popis"));
    pasmo.footer->text(x[1], 1, 26, 5, {}).named(QStringLiteral("Soucet")).right();
    pasmo.footer->beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), QStringLiteral("skupina \"") + nazev_pasma(c.value(QStringLiteral("radek")).toInt())
                                               + QStringLiteral("\" celkem:"));
        c.setText(QStringLiteral("Soucet"), framework::cislo_na_text(0, 2, m_skupina));
        m_skupina = 0;
    });
    strana.footer->text(0, 1, 80, 5, {}).named(QStringLiteral("Popis")).bold();
    strana.footer->text(x[1], 1, 26, 5, {}).named(QStringLiteral("Soucet")).right().bold();
    strana.footer->beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), c.value(QStringLiteral("PV")).toInt() == 1 ? QStringLiteral("FAKTURY VYSTAVENÉ CELKEM:")
                                                                                   : QStringLiteral("FAKTURY PŘIJATÉ CELKEM:"));
        c.setText(QStringLiteral("Soucet"), framework::cislo_na_text(0, 2, m_strana));
        m_strana = 0;
    });
    r.summary(8).newPage().text(0, 1, w, 6, QStringLiteral("<<<  konec tisku >>>")).center();
    r.pageFooter(6).system(w - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    // A second run of the same report, such as print after preview, must not start with leftovers
    // of the first.
    r.onStart([this] { m_skupina = m_strana = 0; });

    db::Query q = ucet.query(sql_tisku(tabulka, vyber));
    report::QuerySource zdroj(q);
    r.setData(zdroj);
}

TForm116::TForm116(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form116"));
    auto *nadpis = new QLabel(kTitulek, this);
    nadpis->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ListBox1 = seznam(this, "ListBox1");
    ListBox2 = seznam(this, "ListBox2");
    Edit1 = new framework::TklEdit(this);
    Edit2 = new framework::TklEdit(this);
    Edit3 = new framework::TklEdit(this);
    int n = 1;
    for (QLineEdit *e : {Edit1, Edit2, Edit3}) {
        e->setObjectName(QStringLiteral("Edit%1").arg(n++));
        e->setMaxLength(3);
        framework::filtrujCelaCisla(e, 3);
    }
    Button1 = tlacitko(this, "Button1", QStringLiteral("Zpět"));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Přerušit"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Zpracovat podklady"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Tisk"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(nadpis);
    l->addWidget(Label2);
    l->addWidget(new QLabel(QStringLiteral("Položky k tisku vyberte kliknutím na příslušném řádku."), this));
    auto *panely = new QHBoxLayout;
    // The 29 spaces in the heading match the width of the band label, so the captions stand over
    // count, sum and mark. Inside the loop seznam is the list, not the helper function.
    for (auto [titulek, seznam] : {std::pair{QStringLiteral("FAKTURY  VYSTAVENÉ"), ListBox1},
                                   std::pair{QStringLiteral("FAKTURY  PŘIJATÉ"), ListBox2}}) {
        auto *box = new QGroupBox(titulek, this);
        auto *bl = new QVBoxLayout(box);
        auto *hlavicka = new QLabel(QString(29, QLatin1Char(' ')) + QStringLiteral("počet          zbývá        tisk-\n")
                                        + QString(29, QLatin1Char(' ')) + QStringLiteral("faktur         uhradit      nout?"),
                                    box);
        hlavicka->setFont(QFont(kMono, 9));
        bl->addWidget(hlavicka);
        bl->addWidget(seznam);
        panely->addWidget(box);
    }
    l->addLayout(panely);
    auto *ucty = new QHBoxLayout;
    ucty->addWidget(new QLabel(QStringLiteral("Do přehledu nezahrnovat účty (SU):"), this));
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        ucty->addWidget(e);
    ucty->addStretch();
    l->addLayout(ucty);
    auto *dole = new QHBoxLayout;
    dole->addWidget(ProgressBar1, 1);
    for (QPushButton *b : {Button3, Button2, Button4, Button1})
        dole->addWidget(b);
    l->addLayout(dole);

    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // The shortcut takes Escape over from QDialog, so the key closes the form only while Button1
    // is enabled and not during a load.
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button1->isEnabled())
            reject();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Just raises the flag; the load sees it the next time its callback runs.
    connect(Button2, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Nacti_data_pro_rekapitulaci(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Tisk(); }); });
    // The mark in the row text is the sole record of the choice, and Tisk reads it from there.
    for (QListWidget *s : {ListBox1, ListBox2})
        connect(s, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem *i) { i->setText(prepni_znacku(i->text())); });
}

TForm116::~TForm116() = default;

// Puts the form back to its starting state. The firm and rid are copied, but dotaz is kept as a
// pointer, so the caller's vector must outlive the work with the form. Texts typed into the three
// edit fields stay.
void TForm116::nastav(const framework::Firma &firma, const std::vector<UcetniZaznam> &dotaz, const RidUcet &rid, int mesic,
                      const QString &obdobi)
{
    m_firma = firma;
    m_dotaz = &dotaz;
    m_rid = rid;
    m_mesic = mesic;
    m_tisk.reset();
    m_ss.reset();
    Label2->setText(QStringLiteral("ke konci účetního období:   ") + obdobi);
    ListBox1->clear();
    ListBox2->clear();
    Button2->hide();
    Button4->hide();
    Button3->show();
    Button3->setEnabled(true);
    Button1->setEnabled(true);
    ProgressBar1->hide();
    m_preruseno = false;
    Edit1->setFocus();
}

// Loads the table and swaps the buttons: during the load just stopping is possible, afterwards
// printing replaces loading. Button3 comes back through nastav, so SU fields edited after a
// finished load change nothing in the lists.
void TForm116::Nacti_data_pro_rekapitulaci()
{
    if (!m_dotaz)
        return;
    VolbyRekapitulace v;
    v.rok = m_firma.rok;
    v.mesic = m_mesic;
    v.vyjimky = {vyjimka(Edit1), vyjimka(Edit2), vyjimka(Edit3)};
    ListBox1->clear();
    ListBox2->clear();
    m_preruseno = false;
    Button1->setEnabled(false);
    Button3->setEnabled(false);
    Button2->show();
    ProgressBar1->setMaximum(int(m_dotaz->size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Its destructor hides the progress bar and frees Button1 on each way out, be it success, a
    // stop or an exception.
    struct Vratit {
        TForm116 *f;
        ~Vratit()
        {
            f->ProgressBar1->hide();
            f->Button2->hide();
            f->Button1->setEnabled(true);
        }
    } vratit{this};
    // The old report goes before the table it was built on, and both before the new load.
    m_tisk.reset();
    m_ss.reset();
    if (!m_ucet)
        m_ucet = std::make_unique<db::Database>(m_firma.ucet());
    // The qualifier is needed because the method of the same name hides the function. Events are
    // handled at every 64th row, which lets a click on Button2 through; 1000 rows give 15 such
    // pauses, fewer than 64 give none. A stop then takes effect in the same call.
    m_ss = saldokonto::Nacti_data_pro_rekapitulaci(*m_ucet, *m_dotaz, m_rid, v, [this](int radek) {
        if (radek % 64 == 0) {
            ProgressBar1->setValue(radek);
            QCoreApplication::processEvents();
        }
        return m_preruseno;
    });
    // A stopped load leaves no table, so the lists stay empty and loading is offered again.
    if (!m_ss) {
        Button3->setEnabled(true);
        return;
    }
    Zobrazit_vysledky(Sumarizuj_data(*m_ucet, m_ss->name()));
    Button3->hide();
    Button4->show();
}

void TForm116::Zobrazit_vysledky(const SouhrnRekapitulace &s)
{
    for (int strana = 0; strana < 2; ++strana) {
        QListWidget *l = strana == 0 ? ListBox1 : ListBox2;
        l->clear();
        // Rows go in band order with none left out, because Tisk takes row i for band i + 1.
        for (int p = 0; p < kPasem; ++p)
            l->addItem(radek_seznamu(p + 1, s.pocty[size_t(strana)][size_t(p)], s.castky[size_t(strana)][size_t(p)]));
    }
}

void TForm116::Tisk()
{
    std::vector<Vyber> vyber;
    for (int strana = 0; strana < 2; ++strana) {
        const QListWidget *l = strana == 0 ? ListBox1 : ListBox2;
        for (int i = 0; i < l->count(); ++i)
            if (tisknout(l->item(i)->text()))
                vyber.push_back({strana + 1, i + 1});
    }
    // Without a table there is nothing to print even if marks are still visible, as after done has
    // dropped it.
    if (vyber.empty() || !m_ss) {
        ui::information(QStringLiteral("Nevybrali jste žádný řádek k tisku."));
        return;
    }
    // Held in a local until the preview call returns, so an exception leaves the earlier m_tisk in
    // place; afterwards the member keeps the report alive.
    auto tisk = std::make_unique<TForm117>(*m_ucet, m_ss->name(), vyber, Label2->text(), m_firma.udaje, m_firma.rok);
    tisk->report().preview();
    m_tisk = std::move(tisk);
}

// Both accept and reject of QDialog come through here, so either one releases the report and the
// work table.
void TForm116::done(int r)
{
    m_tisk.reset();
    m_ss.reset();
    QDialog::done(r);
}

void TForm116::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    // Set on showing because the firm arrives through nastav, after the constructor.
    setWindowTitle(m_firma.hlavicka);
    QDialog::showEvent(e);
}

} // namespace ledger::saldokonto
