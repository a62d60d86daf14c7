/*
 * Builds the selection form for printing stock movements and runs the chosen print. The filter
 * rows come from one table, kRadky, whose row index is also the index into popisky, meze and
 * Zadani::meze. A print button leads to vystup(), which collects the fields through zadani(),
 * fills a work table with napln() and hands that table to one of four layouts for preview. While
 * the table fills, krok() keeps the window responsive and m_preruseni carries the user's interrupt
 * back to the filling. otevri() has to set the company before the form is shown.
 */
#include "inventory/movement_print/movement_print_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/data/control_record.h"
#include "inventory/movement_print/movement_print_layouts.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace inventory {

using namespace tisk_pohybu;

namespace {

struct RadekFiltru {
    const char *popisek;
    int od, do_; // numbers of the edits; 0: none
    int delka;
};

// The order is fixed: Nomenklatura, Nazev and Ind1 index this table, and the row number is part of
// each caption. Rows 10 to 13 end in a space because showEvent() adds a name there. The numbers
// jump from 20 to 27 because Edit21 to Edit26 are the sort and sum fields.
const RadekFiltru kRadky[kRadku] = {
    {"1. Měsíc", 1, 2, 2},
    {"2. Datum (ddmmrrrr)", 3, 4, 8},
    {"3. Pohyb", 5, 6, 2},
    {"4. Sklad", 7, 8, 2},
    {"5. Materiálová skupina", 9, 10, 2},
    {"6. Nomenklatura (zleva)", 11, 0, 15},
    {"7. Název (část)", 13, 0, 30},
    {"8. Středisko nákladové", 15, 16, 2},
    {"9. Výkon", 17, 18, 3},
    {"10. ", 19, 20, 6},
    {"11. ", 27, 28, 6},
    {"12. ", 29, 30, 6},
    {"13. ", 31, 32, 6},
    {"14. Doklad", 33, 34, 8},
    {"15. Dodací list", 35, 36, 12},
    {"16. Dodavatel - Odběratel", 37, 38, 5},
};

// The object name is made from the number, so number 27 is found as Edit27. The digit filter goes
// only on fields that hold numbers.
framework::TklEdit *edit(QWidget *rodic, int cislo, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QStringLiteral("Edit%1").arg(cislo));
    e->setMaxLength(delka);
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    // A QDialog makes its buttons auto-default, and Enter in an edit could then click one; here
    // Enter is meant to move the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm18::TForm18(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Tisk pohybů"));

    auto *filtry = new QGridLayout;
    for (int r = 0; r < kRadku; ++r) {
        const RadekFiltru &d = kRadky[r];
        popisky[size_t(r)] = new QLabel(QString::fromUtf8(d.popisek), this);
        popisky[size_t(r)]->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        filtry->addWidget(popisky[size_t(r)], r, 0);
        const bool cislice = r != Nomenklatura && r != Nazev;
        meze[size_t(r)][0] = edit(this, d.od, d.delka, cislice);
        // A row without an upper bound lets its one edit span both columns and leaves meze[r][1]
        // null, so loops over meze have to test for null.
        if (d.do_ == 0) {
            filtry->addWidget(meze[size_t(r)][0], r, 1, 1, 2);
        } else {
            filtry->addWidget(meze[size_t(r)][0], r, 1);
            meze[size_t(r)][1] = edit(this, d.do_, d.delka, cislice);
            filtry->addWidget(meze[size_t(r)][1], r, 2);
        }
    }

    auto *trideni = new QGroupBox(QStringLiteral("Kterým řádkem třídit"), this);
    auto *lt = new QVBoxLayout(trideni);
    lt->addWidget(new QLabel(QStringLiteral("- od nejvyššího hlediska"), trideni));
    auto *lt2 = new QHBoxLayout;
    Edit21 = edit(this, 21, 2, true);
    Edit22 = edit(this, 22, 2, true);
    Edit23 = edit(this, 23, 2, true);
    for (auto *e : {Edit21, Edit22, Edit23})
        lt2->addWidget(e);
    lt->addLayout(lt2);
    // The sort starts with row 1, the month; Button8Click() leaves this field as it is.
    Edit21->setText(QStringLiteral("1"));

    auto *soucty = new QGroupBox(QStringLiteral("Po kterém řádku dělat součty"), this);
    auto *ls = new QVBoxLayout(soucty);
    ls->addWidget(new QLabel(QStringLiteral("- od nejnižšího hlediska"), soucty));
    auto *ls2 = new QHBoxLayout;
    Edit24 = edit(this, 24, 2, true);
    Edit25 = edit(this, 25, 2, true);
    Edit26 = edit(this, 26, 2, true);
    for (auto *e : {Edit24, Edit25, Edit26})
        ls2->addWidget(e);
    ls->addLayout(ls2);

    auto *sumarizovat = new QGroupBox(QStringLiteral("Sumarizovat"), this);
    auto *lr = new QVBoxLayout(sumarizovat);
    RadioButton1 = new QRadioButton(QStringLiteral("původní názvy"), sumarizovat);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("zadanou část"), sumarizovat);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    lr->addWidget(RadioButton1);
    lr->addWidget(RadioButton2);

    auto *nadpis = new QGroupBox(QStringLiteral("Nadpis sestavy (prázdné pro obecný nadpis)"), this);
    auto *ln = new QVBoxLayout(nadpis);
    Edit39 = edit(this, 39, 80, false);
    ln->addWidget(Edit39);

    Button2 = tlacitko(this, "Button2", QStringLiteral("Položkový"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Sumární"));
    Button6 = tlacitko(this, "Button6", QStringLiteral("Účetní"));
    Button7 = tlacitko(this, "Button7", QStringLiteral("Hromadná výdejka"));
    Button8 = tlacitko(this, "Button8", QStringLiteral("Výchozí hodnoty"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Přerušit"));
    Button4->setVisible(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    QPushButton *btZpet = framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet"));
    btZpet->setAutoDefault(false);

    auto *vpravo = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{trideni, soucty, sumarizovat, nadpis})
        vpravo->addWidget(w);
    auto *tlacitka = new QGridLayout;
    tlacitka->addWidget(Button2, 0, 0);
    tlacitka->addWidget(Button3, 0, 1);
    tlacitka->addWidget(Button6, 1, 0);
    tlacitka->addWidget(Button7, 1, 1);
    tlacitka->addWidget(Button8, 2, 0);
    tlacitka->addWidget(btZpet, 2, 1);
    vpravo->addLayout(tlacitka);
    vpravo->addWidget(Button4);
    vpravo->addWidget(ProgressBar1);
    vpravo->addStretch();
    auto *hlavni = new QHBoxLayout(this);
    hlavni->addLayout(filtry, 3);
    hlavni->addLayout(vpravo, 2);

    // Enter walks the filter rows in their order, then the sort and sum fields, the title and the buttons.
    QList<QWidget *> poradi;
    for (const auto &par : meze)
        for (framework::TklEdit *e : par)
            if (e)
                poradi << e;
    poradi << Edit21 << Edit22 << Edit23 << Edit24 << Edit25 << Edit26 << RadioButton1 << RadioButton2 << Edit39
           << Button2 << Button3 << Button6 << Button7 << Button8 << btZpet;
    for (int i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm18::~TForm18() = default;

// Only stores the company. showEvent() takes the title and the agenda folder from it, so this has
// to come before the form is shown.
void TForm18::otevri(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm18::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Tisk pohybů - ") + m_firma.hlavicka);
    framework::guarded([this] {
        // Read at every showing, since the form may be opened again for another company. If the
        // record can't be read, the captions are left with their numbers alone. left(19) keeps the
        // four characters of "10. " and at most fifteen of the name.
        const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(m_firma.agenda(framework::Agenda::Zasoby));
        for (int i = 0; i < 4; ++i) {
            const QString jmeno = rid ? rid->indikace[size_t(i)] : QString();
            popisky[size_t(Ind1 + i)]->setText((QString::fromLatin1(kRadky[Ind1 + i].popisek) + jmeno).left(19));
        }
    });
    meze[0][0]->setFocus();
}

void TForm18::keyPressEvent(QKeyEvent *event)
{
    // Enter walks on from the radio buttons and buttons too, as it does from the edits.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Takes the fields as typed, without checking them; a missing upper bound stays at its default in
// Zadani. Sort keys run from the highest, sums from the lowest, so soucty[0] is level 1 in the
// layouts.
Zadani TForm18::zadani() const
{
    Zadani z;
    for (size_t r = 0; r < meze.size(); ++r)
        for (size_t i = 0; i < 2; ++i)
            if (meze[r][i])
                z.meze[r][i] = meze[r][i]->text();
    z.trideni = {Edit21->text(), Edit22->text(), Edit23->text()};
    z.soucty = {Edit24->text(), Edit25->text(), Edit26->text()};
    z.zadanaCast = RadioButton2->isChecked();
    z.nadpis = Edit39->text();
    return z;
}

// The bulk note starts a new note at each change of the third sum key, so that field can't be
// blank here.
void TForm18::Button7Click()
{
    if (prazdne(Edit26->text())) {
        ui::information(QStringLiteral("Není vyplněné třetí okno pro součty - opravte."));
        Edit26->setFocus();
        return;
    }
    vystup(Varianta::HromadnaVydejka);
}

// Clears the filter bounds and the title only; the sort and sum fields and the radio buttons keep
// their values.
void TForm18::Button8Click()
{
    for (auto &par : meze)
        for (framework::TklEdit *e : par)
            if (e)
                e->clear();
    Edit39->clear();
}

// State 1 means a print is being prepared; any other value ends that state. Repeating the call
// with 2 changes nothing, and vystup() relies on that.
void TForm18::butonky(int stav)
{
    const bool cteni = stav == 1;
    for (QPushButton *b : {Button2, Button3, Button6, Button7})
        b->setEnabled(!cteni);
    Button4->setVisible(cteni);
    ProgressBar1->setVisible(cteni);
}

// Progress callback of napln(); returning false asks it to stop. The bar moves at steps 1, 25, 50
// and so on, but events are handled at every step, for without that a click on Button4 could not
// set m_preruseni during the filling.
bool TForm18::krok(int cislo, int celkem)
{
    if (cislo % 25 == 0 || cislo == 1) {
        ProgressBar1->setMaximum(celkem);
        ProgressBar1->setValue(cislo);
    }
    QCoreApplication::processEvents();
    return !m_preruseni;
}

// Runs one print from the fields to the preview. The accounting print skips the check of the
// selection; the others stop at its message before anything changes on the form.
void TForm18::vystup(Varianta v)
{
    const Zadani z = zadani();
    if (v != Varianta::Ucetni) {
        if (const io::Status s = proved_kontrolu_zadani(z); !s) {
            ui::information(s.error());
            return;
        }
    }
    // Cleared before the filling starts, or an interrupt of the last run would stop this one at
    // its first step.
    m_preruseni = false;
    ProgressBar1->setValue(0);
    butonky(1);
    framework::guarded([&] {
        const QString slozka = m_firma.agenda(framework::Agenda::Zasoby);
        const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(slozka);
        if (!rid) {
            butonky(2);
            return ui::error(rid.error());
        }
        db::Database zasoby(slozka);
        // The work table goes when this scope ends: after the preview, an interrupt or an error.
        io::Result<Naplneni> n = napln(zasoby, v, z, *rid, [this](int cislo, int celkem) { return krok(cislo, celkem); });
        butonky(2);
        if (!n)
            return ui::error(n.error());
        // An interrupt ends the print without a message. The flag is tested along with the result,
        // so a stop asked for at the very last step counts too.
        if (n->preruseno || m_preruseni)
            return;
        std::array<QString, 4> indikace;
        for (size_t i = 0; i < 4; ++i)
            indikace[i] = rid->indikace[i];
        const TextyTisku t = textyTisku(z, v, m_firma.rok, indikace);
        const framework::FiremniUdaje &firma = m_firma.udaje;
        // Assigning m_sestava destroys the previous layout, so a pointer taken from sestava()
        // before this is no longer valid.
        switch (v) {
        case Varianta::Polozkovy: m_sestava = std::make_unique<TForm19>(firma, t); break;
        case Varianta::Sumarni: m_sestava = std::make_unique<TForm20>(firma, t); break;
        case Varianta::Ucetni: m_sestava = std::make_unique<TForm21>(firma, t); break;
        case Varianta::HromadnaVydejka: m_sestava = std::make_unique<TForm36>(firma, t); break;
        }
        // Loads the rows into the layout while the work table still exists; the preview draws from
        // that copy.
        m_sestava->nactiData(zasoby, n->tabulka->name());
        // The summary layout is made for this run, so its default columns come back with the next
        // one; restoring them here would rearrange a preview that is still open.
        if (auto *sumarni = dynamic_cast<TForm20 *>(m_sestava.get()))
            sumarni->nastavit_sloupecky_na_sestave(t.tisknoutUroven);
        m_sestava->QuickRep1Preview();
    });
    // Reached also when the block above was left early, so the form doesn't stay in its running
    // state.
    butonky(2);
}

void registerMovementPrintWindow()
{
    framework::registerWindow(QStringLiteral("acTiskPohybu"), [](QWidget *parent, const framework::Firma &firma) {
        // The static pointer outlives each opening and turns null by itself when the form is
        // destroyed, so a form that is gone is not opened again.
        static QPointer<TForm18> f;
        framework::guarded([&] {
            TForm18 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
}

} // namespace inventory
