/*
 * Runs the three jobs of the bank order window over the ticked books: loading payments into a work
 * table for TForm24, cancelling one day's payments, and gathering payments already made for
 * TForm30. Each job checks that a book is ticked, clears m_prerusit and then walks the books
 * through Testuj_zadani. The two reading jobs put the reader between prubeh and konecCteni, and
 * the callback from prubeh handles events so that Button4 can set m_prerusit and stop the reader.
 * otevri lends the control record for as long as the dialog runs, and acZpet copies the book flags
 * back into it.
 */
#include "invoicing/bankorders/run_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/bankorders/item_form.h"
#include "invoicing/bankorders/recapitulation_form.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {
QString textKnihy(int n)
{
    return QStringLiteral("Čtu  soubor  \"KNIHA%1.DB\".").arg(n);
}
} // namespace

TForm23::TForm23(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm23"));
    setWindowTitle(QStringLiteral("Bankovní příkazy"));
    auto *knihy = new QGridLayout;
    // The boxes run down columns of three: kniha 5 has i = 4 and lands in row 1, column 1.
    // Captions and object names count from 1, the array from 0.
    for (int i = 0; i < kKnihPrikazu; ++i) {
        kniha[size_t(i)] = new QCheckBox(QStringLiteral("kniha %1").arg(i + 1), this);
        kniha[size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        knihy->addWidget(kniha[size_t(i)], i % 3, i / 3);
    }
    const auto datum = [this](const char *jmeno) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(6);
        framework::filtrujCelaCisla(e, 6);
        return e;
    };
    edDatumUhrady = datum("edDatumUhrady");
    edZrusitDatum = datum("edZrusitDatum");
    scVybrat = new QComboBox(this);
    scVybrat->setObjectName(QStringLiteral("scVybrat"));
    scVybrat->addItems({QStringLiteral("Nezablokované faktury"), QStringLiteral("Všechny")});
    const auto tlacitko = [this](const char *jmeno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a date box
        // could press one and start a job.
        b->setAutoDefault(false);
        return b;
    };
    Button2 = tlacitko("Button2", QStringLiteral("Pokračuj..."));
    Button3 = tlacitko("Button3", QStringLiteral("Zrušit platby"));
    Button4 = tlacitko("Button4", QStringLiteral("Přerušit"));
    Button5 = tlacitko("Button5", QStringLiteral("Rekapitulace dosud provedených plateb"));
    Button4->setVisible(false);
    lbRok = new QLabel(this);
    lbRok->setObjectName(QStringLiteral("lbRok"));
    lbPrubeh = new QLabel(this);
    lbPrubeh->setObjectName(QStringLiteral("lbPrubeh"));
    lbKniha = new QLabel(this);
    lbKniha->setObjectName(QStringLiteral("lbKniha"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *platby = new QGroupBox(QStringLiteral("Zpracování příkazů"), this);
    auto *pl = new QGridLayout(platby);
    pl->addWidget(new QLabel(QStringLiteral("S datumem úhrady"), platby), 0, 0);
    pl->addWidget(edDatumUhrady, 0, 1);
    pl->addWidget(scVybrat, 1, 0, 1, 2);
    pl->addWidget(Button2, 2, 0, 1, 2);
    auto *ruseni = new QGroupBox(QStringLiteral("Rušení plateb"), this);
    auto *rl = new QGridLayout(ruseni);
    rl->addWidget(new QLabel(QStringLiteral("Zrušit platby ze dne"), ruseni), 0, 0);
    rl->addWidget(edZrusitDatum, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("Rušit lze pouze platby"), ruseni), 1, 0, 1, 2);
    rl->addWidget(lbRok, 2, 0, 1, 2);
    rl->addWidget(Button3, 3, 0, 1, 2);

    auto *l = new QVBoxLayout(this);
    l->addLayout(knihy);
    l->addWidget(platby);
    l->addWidget(ruseni);
    l->addWidget(Button5);
    l->addWidget(new QLabel(QStringLiteral("Datumy zadávejte ve tvaru DDMMRR"), this));
    l->addWidget(lbKniha);
    l->addWidget(lbPrubeh);
    l->addWidget(ProgressBar1);
    l->addWidget(Button4);
    l->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    // Turns a handler into a slot that runs inside framework::guarded, because Qt does not support
    // exceptions leaving a slot called from its event loop. Button4Click and acZpetExecute are
    // connected without it.
    const auto chranene = [this](void (TForm23::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(Button2, &QPushButton::clicked, this, chranene(&TForm23::Button2Click));
    connect(Button3, &QPushButton::clicked, this, chranene(&TForm23::Button3Click));
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, chranene(&TForm23::Button5Click));
    connect(acZpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    connect(edZrusitDatum, &QLineEdit::textChanged, this, [this] { butonky(2); });
    butonky(2);
}

TForm23::~TForm23() = default;

// Borrows the caller's rid while the modal dialog runs and drops the pointer afterwards. The
// company is stored before butonky(2), since Button3 depends on a date read against m_firma.rok.
// Typed dates are not cleared here, while scVybrat goes back to its first item.
void TForm23::otevri(const framework::Firma &firma, const QString &dirFaktury, RidKni &rid)
{
    m_firma = firma;
    m_dirFaktury = dirFaktury;
    m_rid = &rid;
    for (int i = 0; i < kKnihPrikazu; ++i)
        kniha[size_t(i)]->setChecked(rid.knihy_v_prikazu[size_t(i)]);
    lbRok->setText(QStringLiteral("týkající se roku %1.").arg(firma.rok));
    butonky(2);
    // What each showing does.
    framework::vzhled(this);
    lbPrubeh->clear();
    scVybrat->setCurrentIndex(0);
    ui::execDialog(*this);
    m_rid = nullptr;
}

// Escape and the close box of a QDialog can both lead here, so the enabled state of acZpet decides
// whether the window may close. When it is off, the call is dropped and the window stays open.
void TForm23::reject()
{
    if (acZpet->isEnabled())
        QDialog::reject();
}

bool TForm23::Je_neco_zadane() const
{
    return std::any_of(kniha.begin(), kniha.end(), [](const QCheckBox *c) { return c->isChecked(); });
}

// Takes the book number counted from 1. A ticked book without its table raises a question: yes
// lets the caller skip the book, no sets m_prerusit. The flag is never cleared here, so callers
// reset it before their loop and look at it after each call.
TForm23::Test TForm23::Testuj_zadani(int pck)
{
    Test t;
    t.chci_ten_soubor = kniha[size_t(pck - 1)]->isChecked();
    db::Database faktury(m_dirFaktury);
    t.soubor_existuje = faktury.tableExists(tabulkaKnihy(pck));
    if (t.chci_ten_soubor && !t.soubor_existuje && !framework::dotaz(dotazChybiKniha(pck)))
        m_prerusit = true;
    return t;
}

// State 1 means busy, any other value idle. Button3 also needs a cancel date that can be read.
void TForm23::butonky(int stav)
{
    Button2->setEnabled(stav != 1);
    Button3->setEnabled(stav != 1 && datumZruseni().has_value());
    // While a book is read the window takes events: nothing may start a second reading or close it.
    Button5->setEnabled(stav != 1);
    acZpet->setEnabled(stav != 1);
}

// A company year of 0 gives no date at all. The constructor comes here through butonky(2) before
// otevri has set a company.
std::optional<int> TForm23::datumZruseni() const
{
    return m_firma.rok ? datum_ddmm(edZrusitDatum->text(), m_firma.rok) : std::nullopt;
}

// Prepares the window for reading book n and returns the callback for the reader. The callback
// owns its row counter, so the next book starts again from 0. With 200 rows it refreshes at rows
// 64, 128 and 192. m_prerusit is read after processEvents, so a click on Button4 handled there
// stops the reading at that same row.
Prubeh TForm23::prubeh(int n, qint64 radku)
{
    lbPrubeh->setText(QStringLiteral("zjišťuji..."));
    lbKniha->setText(textKnihy(n));
    ProgressBar1->setRange(0, int(radku));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    Button4->setVisible(true);
    butonky(1);
    // The window is refreshed every few rows: once a row would cost more than the reading itself.
    return [this, radek = 0](qint64 pocitadlo) mutable {
        if (++radek % 64 == 0) {
            lbPrubeh->setText(QStringLiteral("Záznam ID: %1").arg(pocitadlo));
            ProgressBar1->setValue(radek);
            QCoreApplication::processEvents();
        }
        return !m_prerusit;
    };
}

// Undoes prubeh and has to run on the error path too: without it the buttons and acZpet would stay
// off and reject would keep the window open.
void TForm23::konecCteni()
{
    lbPrubeh->clear();
    lbKniha->clear();
    ProgressBar1->setVisible(false);
    Button4->setVisible(false);
    butonky(2);
}

void TForm23::Button2Click()
{
    if (!m_form24)
        m_form24 = new TForm24(this);
    if (!Je_neco_zadane()) {
        ui::information(hlaskaZadnaKniha());
        return;
    }
    m_drivejsi = -1;
    if (!edDatumUhrady->text().isEmpty()) {
        const std::optional<int> d = datum_ddmm(edDatumUhrady->text(), m_firma.rok);
        if (!d) {
            ui::error(hlaskaChybneDatumUhrady());
            edDatumUhrady->setFocus();
            return;
        }
        m_drivejsi = *d;
    }
    db::Database faktury(m_dirFaktury);
    // The work table is declared after the database, so it is destroyed first, while the
    // connection it was made on still exists. Both go out of scope at every return below.
    const std::unique_ptr<db::WorkTable> pracovni = zaloz_pracovni_tabulku(faktury);
    m_prerusit = false;
    MinulaPlatba minula;
    const VolbaBehu volba{m_drivejsi, scVybrat->currentIndex() == 1};
    for (int n = 1; n <= kKnihPrikazu; ++n) {
        const Test t = Testuj_zadani(n);
        if (m_prerusit)
            break;
        if (t.chci_ten_soubor && t.soubor_existuje) {
            const Prubeh p = prubeh(n, faktury.rowCount(tabulkaKnihy(n)));
            try {
                Nacti_data_pro_prikazy(faktury, n, pracovni->name(), volba, minula, p);
            } catch (...) {
                konecCteni();
                throw;
            }
            konecCteni();
        }
        if (m_prerusit)
            break;
    }
    if (m_prerusit)
        return;
    if (faktury.rowCount(pracovni->name()) == 0) {
        ui::information(hlaskaNicKUhrade());
        return;
    }
    m_form24->otevri({m_firma, &faktury, pracovni->name(), m_drivejsi, m_rid, popis_minule_platby(minula)});
}

void TForm23::Button3Click()
{
    if (!Je_neco_zadane()) {
        ui::information(hlaskaZadnaKniha());
        return;
    }
    const std::optional<int> datum = datumZruseni();
    if (!datum)
        return;
    if (!framework::dotaz(dotazZruseni(*datum)))
        return;
    m_prerusit = false;
    std::vector<int> knihy;
    for (int n = 1; n <= kKnihPrikazu; ++n) {
        const Test t = Testuj_zadani(n);
        if (m_prerusit)
            return; // nothing is cancelled: the books change together or not at all
        if (t.chci_ten_soubor && t.soubor_existuje)
            knihy.push_back(n);
    }
    db::Database faktury(m_dirFaktury);
    butonky(1);
    ZrusenePlatby z;
    // The result of guarded tells whether the work went through. Guarding this call by itself lets
    // butonky(2) run after a failure as well, and the message with the counts is shown after
    // success alone.
    const bool ok = framework::guarded([&] { z = zrus_platby(faktury, knihy, *datum); });
    butonky(2);
    if (ok)
        ui::information(hlaskaZrusenych(z));
}

void TForm23::Button4Click()
{
    m_prerusit = true;
}

void TForm23::Button5Click()
{
    if (!m_form30)
        m_form30 = new TForm30(this);
    if (!Je_neco_zadane()) {
        ui::information(hlaskaZadnaKniha());
        return;
    }
    Rekapitulace rek;
    m_prerusit = false;
    db::Database faktury(m_dirFaktury);
    for (int n = 1; n <= kKnihPrikazu; ++n) {
        const Test t = Testuj_zadani(n);
        if (m_prerusit)
            return;
        if (t.chci_ten_soubor && t.soubor_existuje) {
            const Prubeh p = prubeh(n, faktury.rowCount(tabulkaKnihy(n)));
            // False means the book was not read to its end. The recapitulation is then not shown,
            // because sums from part of the books would look complete.
            bool cele = false;
            try {
                cele = Nacti_data_do_listboxu(faktury, n, m_firma.rok, rek, p);
            } catch (...) {
                konecCteni();
                throw;
            }
            konecCteni();
            if (!cele)
                return;
        }
    }
    m_form30->ukaz(rek.radky(), m_firma.rok);
}

void TForm23::Vrat_data_do_ridiciho_souboru()
{
    if (!m_rid)
        return;
    for (int i = 0; i < kKnihPrikazu; ++i)
        m_rid->knihy_v_prikazu[size_t(i)] = kniha[size_t(i)]->isChecked();
}

// The boxes are copied before accept, while m_rid still points at the caller's record; closing
// through reject skips the copy.
void TForm23::acZpetExecute()
{
    Vrat_data_do_ridiciho_souboru();
    accept();
}

} // namespace invoicing
