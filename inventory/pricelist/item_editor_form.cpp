/*
 * Runs the dialog for one price-list row: loads the row into edit boxes, recomputes the three
 * selling-price levels as keys are released, and saves. The boxes hold the working state:
 * kalkulace() reads them into a Kalkulace, a po_ function changes it, and zobraz() writes the
 * differences back. Recalculation starts from the event filter alone, so text set by code does not
 * start another round. m_polozka and m_klic keep the row and its key as loaded, for the save.
 * otevri() has to run before the window is used, as it opens m_db and clears what the previous
 * opening left.
 */
#include "inventory/pricelist/item_editor_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace inventory {

namespace {

// Column index into edUroven. The order must stay that of the fields of Uroven, of the array in
// boxVKalkulaci() and of the names and labels in the constructor, which are all matched by
// position.
enum Sloupec { P, M, N, D, G };

// Backspace, Delete, a digit or a separator, of the main keyboard as of the keypad: a price typed
// with the main keyboard's digits must not leave the levels computed from its first digits.
bool prepocitavaciKlavesa(const QKeyEvent *k)
{
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
        return true;
    // Qt gives keypad digits the same key codes, with only a modifier added, so one range covers
    // both. A minus is left out: a lone "-" waits for its first digit.
    return (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) || k->key() == Qt::Key_Comma || k->key() == Qt::Key_Period;
}

// Points into `k` itself, so the result lives only as long as `k` does. Neither index is checked:
// `uroven` must be 0..2 and `sloupec` a value of Sloupec.
Cislo *boxVKalkulaci(Kalkulace &k, int uroven, int sloupec)
{
    Uroven &u = k.u[std::size_t(uroven)];
    Cislo *const pole[] = {&u.p, &u.m, &u.n, &u.d, &u.g};
    return pole[sloupec];
}

} // namespace

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Ceníková položka"));
    const auto box = [this](const QString &jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        if (delka > 0)
            e->setMaxLength(delka);
        return e;
    };
    edSklad = box(QStringLiteral("edSklad"), 2);
    framework::filtrujCelaCisla(edSklad, 2);
    edSkupina = box(QStringLiteral("edSkupina"), 2);
    framework::filtrujCelaCisla(edSkupina, 2);
    lbSkupina = new QLabel(this);
    lbSkupina->setObjectName(QStringLiteral("lbSkupina"));
    edNomenklatura = box(QStringLiteral("edNomenklatura"), 15);
    edNazev = box(QStringLiteral("edNazev"), 30);
    edMJ = box(QStringLiteral("edMJ"), 8);
    auto *btMJ = new QPushButton(QStringLiteral("..."), this);
    btMJ->setObjectName(QStringLiteral("btMJ"));
    edMnozstvi = box(QStringLiteral("edMnozstvi"), 0);
    framework::filtrujDesetinna(edMnozstvi, 3, 15, true);
    edCena = box(QStringLiteral("edCena"), 0);
    framework::filtrujDesetinna(edCena, 2, 15);
    edCelkem = box(QStringLiteral("edCelkem"), 0);
    framework::filtrujDesetinna(edCelkem, 2, 15, true);
    edDph = box(QStringLiteral("edDph"), 5);
    framework::filtrujDesetinna(edDph, 1, 5);
    cbNulovaCena = new QCheckBox(QStringLiteral("povoluje se nulová cena"), this);
    cbNulovaCena->setObjectName(QStringLiteral("cbNulovaCena"));

    const char *const urovne = "ABC";
    const char *const sloupce[] = {"P", "M", "N", "D", "G"};
    auto *panel = new QGroupBox(QStringLiteral("Kalkulace jednotkové prodejní ceny"), this);
    auto *gk = new QGridLayout(panel);
    const char *const popisky[] = {"sklad.přirážka %:", "sklad.přirážka Kč:", "prodejní cena bez DPH:", "DPH v Kč:",
                                   "prodejní cena včertně DPH:"};
    for (int s = 0; s < 5; ++s)
        gk->addWidget(new QLabel(QString::fromUtf8(popisky[s]), panel), s + 1, 0);
    for (int u = 0; u < 3; ++u) {
        gk->addWidget(new QLabel(QString(QLatin1Char(urovne[u])), panel), 0, u + 1, Qt::AlignCenter);
        for (int s = 0; s < 5; ++s) {
            // The object name joins column and level: edPA is the markup percent of level A, edGC
            // the price with VAT of level C.
            framework::TklEdit *e = box(QStringLiteral("ed%1%2").arg(QLatin1String(sloupce[s])).arg(QLatin1Char(urovne[u])),
                                        s == P ? 6 : 0);
            if (s == P)
                framework::filtrujDesetinna(e, 1, 6);
            else if (s == M)
                framework::filtrujDesetinna(e, 2, 15, true);
            else if (s != D)
                framework::filtrujDesetinna(e, 2, 15);
            e->setEnabled(s != D); // computed only
            edUroven[std::size_t(u)][std::size_t(s)] = e;
        }
    }
    // Tab order: level by level, markup first.
    for (int u = 0; u < 3; ++u)
        for (int s = 0; s < 5; ++s)
            gk->addWidget(boxKalkulace(u, s), s + 1, u + 1);

    auto *form = new QGridLayout;
    int r = 0;
    const auto radek = [&](const char *popis, QWidget *w, QWidget *vedle = nullptr) {
        form->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        form->addWidget(w, r, 1);
        if (vedle)
            form->addWidget(vedle, r, 2);
        ++r;
    };
    radek("Číslo skladu", edSklad);
    radek("Materiálová skupina", edSkupina, lbSkupina);
    radek("Nomenklatura", edNomenklatura);
    radek("Název", edNazev);
    radek("Měrná jednotka", edMJ, btMJ);
    radek("Množství", edMnozstvi);
    radek("Skladová cena", edCena, cbNulovaCena);
    radek("Celkem", edCelkem);
    radek("procento DPH:", edDph);

    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *acVynulovat = framework::pridejAkci(this, QStringLiteral("acVynulovat"), QStringLiteral("Vynulovat"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acVynulovat, this, QStringLiteral("btVynulovat")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    // In a QDialog push buttons are auto-default, so Enter in a box would press one of them. The
    // loop has to follow the creation of the last button.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(panel);
    layout->addLayout(tlacitka);

    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(acVynulovat, &QAction::triggered, this, [this] { acVynulovatExecute(); });
    connect(btMJ, &QPushButton::clicked, this, [this] { framework::guarded([this] { acCiselnikMJExecute(); }); });
    // Leaving the group box of a new item takes over the group's percents; an existing item keeps
    // its own. Blank, 0 or an unknown group changes nothing, and neither does a calculation box
    // that cannot be read.
    connect(edSkupina, &QLineEdit::editingFinished, this, [this] {
        framework::guarded([this] {
            bool ok = false;
            const int cislo = edSkupina->text().trimmed().toInt(&ok);
            if (!m_nova || !m_db || !ok || cislo == 0)
                return;
            if (const std::optional<MaterialovaSkupina> s = skupina_podle_cisla(*m_db, cislo)) {
                bool cisla = false;
                Kalkulace k = kalkulace(&cisla);
                if (!cisla)
                    return;
                dohledej_procenta(k, *s);
                zobraz(k);
            }
        });
    });
    // textChanged also fires for text set by code, so a percent written by zobraz() or cleared by
    // "Vynulovat" switches the level's other boxes too.
    for (int u = 0; u < 3; ++u)
        connect(boxKalkulace(u, P), &QLineEdit::textChanged, this, [this, u] { urovenPodleProcenta(u); });
    // The search goes through nested widgets and so reaches the boxes inside the panel, but only
    // those that exist by now; a box created later would get no recalculation.
    for (framework::TklEdit *e : findChildren<framework::TklEdit *>())
        e->installEventFilter(this);
}

TForm7::~TForm7() = default;

// Loads everything the window needs for one showing: database, VAT rates, row, boxes and
// remembered key. The row is read before the first box is touched, so a failed read leaves the
// boxes as they were.
void TForm7::otevri(const framework::Firma &firma, qint64 pocitadlo)
{
    m_firma = firma;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    framework::Hodnoty hodnoty(firma.ucet());
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, firma.rok);
    m_sazba1 = sazby.dphs1;
    m_sazba2 = sazby.dphs2;
    // The same window serves many openings; without this, ulozena() would still return the
    // previous save after "Storno".
    m_ulozena.reset();
    m_polozka = {};
    if (pocitadlo != 0) {
        const auto r = cenik().select(*m_db, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :p"),
                                      {{QStringLiteral("p"), pocitadlo}});
        // The caller holds only a Pocitadlo, and the row behind it may have been deleted since its
        // list was read.
        if (r.empty())
            throw db::Error(QStringLiteral("Položku ceníku mezitím někdo vymazal."));
        m_polozka = r.front();
    }
    m_nova = pocitadlo == 0;
    framework::vzhled(this);
    const PolozkaCeniku &p = m_polozka;
    // A new row's boxes are empty, its store and group included.
    edSklad->setText(m_nova ? QString() : QString::number(p.sklad));
    edSkupina->setText(m_nova ? QString() : QString::number(p.mat_sk));
    edNomenklatura->setText(p.Nomenklatura);
    edNazev->setText(p.Nazev);
    edMJ->setText(p.MJ);
    Kalkulace k = z_polozky(p);
    // Zeros of the row show as blank boxes, as the boxes of a new row are.
    const auto prazdna = [](Cislo &c) {
        if (c && *c == 0)
            c.reset();
    };
    for (Cislo *c : {&k.q, &k.s, &k.kc, &k.v})
        prazdna(*c);
    for (Uroven &u : k.u)
        for (Cislo *c : {&u.p, &u.m, &u.n, &u.d, &u.g})
            prazdna(*c);
    // zobraz() skips a box whose number already matches, so text left from the previous item, such
    // as 12.50 for 12.5, would stay as typed. Clearing first makes each filled box show the text
    // of text_boxu().
    for (framework::TklEdit *e : findChildren<framework::TklEdit *>())
        if (e != edSklad && e != edSkupina && e != edNomenklatura && e != edNazev && e != edMJ)
            e->clear();
    zobraz(k);
    // A percent box that was blank and stays blank sends no textChanged, so the enabled state is
    // set here explicitly.
    for (int u = 0; u < 3; ++u)
        urovenPodleProcenta(u);
    // The label otherwise follows key releases in the group box, and setText() causes none.
    lbSkupina->setText(materialova_skupina_slovy(*m_db, edSkupina->text()));
    cbNulovaCena->setChecked(false);
    // The key as loaded, not as edited: the duplicate search and the save compare against it to
    // tell a changed key from the row's own.
    m_klic = m_nova ? Klic{} : Klic{p.sklad, p.mat_sk, p.Nomenklatura};
    edSklad->setFocus();
    edSklad->selectAll();
}

// Stops at the first box that cannot be read, so the user gets one message and not one per box.
// The result is then only partly filled, and callers must drop it when *ok is false.
Kalkulace TForm7::kalkulace(bool *ok) const
{
    Kalkulace k;
    *ok = true;
    const auto precti = [ok](const framework::TklEdit *e, Cislo &c) {
        if (!*ok)
            return;
        const io::Result<Cislo> r = cislo_boxu(e->text());
        if (!r) {
            ui::error(r.error());
            *ok = false;
            return;
        }
        c = r.value();
    };
    precti(edMnozstvi, k.q);
    precti(edCena, k.s);
    precti(edCelkem, k.kc);
    precti(edDph, k.v);
    for (int u = 0; u < 3; ++u)
        for (int s = 0; s < 5; ++s)
            precti(boxKalkulace(u, s), *boxVKalkulaci(k, u, s));
    return k;
}

void TForm7::zobraz(const Kalkulace &k, const QObject *krome)
{
    // Only boxes whose value changed are rewritten; the one being typed in never is.
    const auto nastav = [krome](framework::TklEdit *e, const Cislo &c) {
        if (e == krome)
            return;
        // Compared as numbers, so 12.50 is left alone when the value is 12.5. Blank and 0 do
        // differ, since an empty optional does not equal 0, and a text that cannot be read is
        // replaced.
        const io::Result<Cislo> bylo = cislo_boxu(e->text());
        if (bylo && bylo.value() == c)
            return;
        e->setText(text_boxu(c));
    };
    nastav(edMnozstvi, k.q);
    nastav(edCena, k.s);
    nastav(edCelkem, k.kc);
    nastav(edDph, k.v);
    // boxVKalkulaci() hands out writable pointers, which a const Kalkulace cannot give.
    Kalkulace kopie = k;
    for (int u = 0; u < 3; ++u)
        for (int s = 0; s < 5; ++s)
            nastav(boxKalkulace(u, s), *boxVKalkulaci(kopie, u, s));
}

// Reads all boxes, applies the one rule that belongs to `box`, and shows the result everywhere
// except in `box`, so the text and cursor of the person typing stay put.
void TForm7::prepocitej(QObject *box)
{
    bool ok = false;
    Kalkulace k = kalkulace(&ok);
    if (!ok)
        return;
    if (box == edMnozstvi) {
        if (edMnozstvi->text() == QLatin1String("-"))
            return;
        po_mnozstvi(k);
    } else if (box == edCena) {
        po_skladove_cene(k, m_nova);
    } else if (box == edDph) {
        po_procentu_dph(k);
    } else {
        // Finds level and column by comparing pointers: a key in edNB matches at u = 1 and runs
        // po_cene_bez_dph(k, 1). The VAT box matches no rule, so the numbers stay unchanged.
        for (int u = 0; u < 3; ++u) {
            if (box == boxKalkulace(u, P))
                po_prirazce_procentem(k, u);
            else if (box == boxKalkulace(u, M))
                po_prirazce_kc(k, u);
            else if (box == boxKalkulace(u, N))
                po_cene_bez_dph(k, u);
            else if (box == boxKalkulace(u, G))
                po_cene_s_dph(k, u);
            else
                continue;
            break;
        }
    }
    zobraz(k, box);
}

// With 10 in edPA the boxes edMA, edNA and edGA are locked; emptying edPA opens them again. A
// typed 0 counts as filled. D is missing from the list because it stays disabled.
void TForm7::urovenPodleProcenta(int uroven)
{
    // A level is driven either by its markup percent or by amounts typed by hand.
    const bool rucne = boxKalkulace(uroven, P)->text().trimmed().isEmpty();
    for (int s : {M, N, G})
        boxKalkulace(uroven, s)->setEnabled(rucne);
}

// Acts on release, when the box already holds the typed character; on press it would still have
// the old text. A Tab is released in the box it moves to, so the price boxes react only to keys
// that edit a number. The event is passed on in each case.
bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        bool kalkulacni = watched == edCena || watched == edDph;
        for (const auto &u : edUroven)
            kalkulacni = kalkulacni || std::find(u.begin(), u.end(), watched) != u.end();
        if (watched == edSkupina && m_db)
            lbSkupina->setText(materialova_skupina_slovy(*m_db, edSkupina->text()));
        else if (watched == edMnozstvi || (kalkulacni && prepocitavaciKlavesa(k)))
            framework::guarded([&] { prepocitej(watched); });
    }
    return QDialog::eventFilter(watched, event);
}

// Empties only the VAT percent and the levels; quantity, stock price and value stay. The row
// itself is untouched until "Uložit", and the emptied percent boxes unlock the amounts.
void TForm7::acVynulovatExecute()
{
    edDph->clear();
    for (auto &u : edUroven)
        for (framework::TklEdit *e : u)
            e->clear();
}

void TForm7::acCiselnikMJExecute()
{
    edMJ->setText(framework::ciselnik_klic(QStringLiteral("mnozstevni_jednotky"), edMJ->text()));
}

// Reads the boxes, lays them over the loaded row, runs the checks, then writes. A refusal at any
// step leaves the window open with the boxes still filled.
void TForm7::acUlozitExecute()
{
    if (!m_db)
        return;
    bool ok = false;
    const Kalkulace k = kalkulace(&ok);
    if (!ok)
        return;
    // Starting from the loaded row keeps its Pocitadlo, which decides between append and rewrite,
    // and the columns that have no box here, such as the last receipt.
    PolozkaCeniku p = m_polozka;
    p.sklad = edSklad->text().trimmed().toInt();
    p.mat_sk = edSkupina->text().trimmed().toInt();
    p.Nomenklatura = edNomenklatura->text();
    p.Nazev = edNazev->text();
    p.MJ = edMJ->text();
    do_polozky(k, p);
    const auto vyplnNulou = [](framework::TklEdit *e) {
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    };
    // The zeros are filled in only when the checks get as far as the duplicate search. `p` and `k`
    // were taken before that, so a blank stock price still reaches the price check as nothing,
    // although its box now shows 0.
    const std::optional<Odmitnuti> o =
        kontrola_ulozeni(materialova_skupina_slovy(*m_db, edSkupina->text()), p, k.s, cbNulovaCena->isChecked(), k.v,
                         m_sazba1, m_sazba2, [&] {
                             for (framework::TklEdit *e : {edSklad, edMnozstvi, edCena, edCelkem})
                                 vyplnNulou(e);
                             return polozka_uz_existuje(*m_db, p, m_klic);
                         });
    if (o) {
        ui::information(o->zprava);
        const std::pair<BoxEditoru, framework::TklEdit *> boxy[] = {{BoxEditoru::Skupina, edSkupina},
                                                                     {BoxEditoru::Nomenklatura, edNomenklatura},
                                                                     {BoxEditoru::Sklad, edSklad},
                                                                     {BoxEditoru::SkladovaCena, edCena},
                                                                     {BoxEditoru::Dph, edDph}};
        for (const auto &[b, e] : boxy)
            if (b == o->box)
                e->setFocus();
        return;
    }
    // The duplicate search is repeated here inside the write's transaction, so a row added by
    // someone else after the check above is still refused. Focus goes to the store, the first part
    // of the key.
    const io::Result<qint64> r = uloz_polozku(*m_db, p, m_klic);
    if (!r) {
        ui::information(r.error());
        edSklad->setFocus();
        return;
    }
    // Has to be set before accept(), because the caller reads ulozena() as soon as the dialog
    // ends.
    m_ulozena = r.value();
    accept();
}

} // namespace inventory
