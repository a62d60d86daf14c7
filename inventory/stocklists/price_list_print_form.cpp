/*
 * Builds the price-list print window, collects its input and starts the chosen print. otevri has
 * to supply the company first, as spust does nothing without an open one. A print goes from zadani
 * through the checks and limits of tisk_ceniku to a filled work table, then to a preview. During
 * the filling the window keeps handling events: m_bezi blocks a second start and leaving by
 * acZpet, and m_preruseno carries the wish to stop to the progress callback.
 */
#include "inventory/stocklists/price_list_print_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "inventory/data/inventory_registers.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace inventory {

using namespace tisk_ceniku;

// Fields are made by three small helpers that set the object name, the maximum length and, for
// numbers, the input filter. The limits on typing matter later, because the conversion of whole
// numbers in tisk_ceniku turns unreadable text into 0.
TForm14::TForm14(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Tisk ceníku"));
    auto box = [this](const QString &jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(delka);
        return e;
    };
    auto cela = [&](const QString &jmeno, int cislic) {
        framework::TklEdit *e = box(jmeno, cislic);
        framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    // minus says whether a negative number can be typed: it can for quantities and totals, but not
    // for prices.
    auto desetinna = [&](const QString &jmeno, int desetin, bool minus) {
        framework::TklEdit *e = box(jmeno, 15);
        framework::filtrujDesetinna(e, desetin, 15, minus);
        return e;
    };

    auto *omezeni = new QGroupBox(QStringLiteral("Omezení"), this);
    auto *go = new QGridLayout(omezeni);
    go->addWidget(new QLabel(QStringLiteral("od"), omezeni), 0, 1);
    go->addWidget(new QLabel(QStringLiteral("do"), omezeni), 0, 2);
    edSklad = {cela(QStringLiteral("edSkladOd"), 2), cela(QStringLiteral("edSkladDo"), 2)};
    edSkupina = {cela(QStringLiteral("edSkupinaOd"), 2), cela(QStringLiteral("edSkupinaDo"), 2)};
    edNomenklatura = box(QStringLiteral("edNomenklatura"), 15);
    edNazev = box(QStringLiteral("edNazev"), 30);
    edMnozstvi = {desetinna(QStringLiteral("edMnozstviOd"), 3, true), desetinna(QStringLiteral("edMnozstviDo"), 3, true)};
    edCena = {desetinna(QStringLiteral("edCenaOd"), 2, false), desetinna(QStringLiteral("edCenaDo"), 2, false)};
    edCelkem = {desetinna(QStringLiteral("edCelkemOd"), 2, true), desetinna(QStringLiteral("edCelkemDo"), 2, true)};
    // The numbers in the labels are what the user types into the sort and sum fields, so they must
    // agree with the key order in tisk_ceniku. A null second field marks a row without a range.
    const std::pair<const char *, std::array<framework::TklEdit *, 2>> radky[] = {
        {"1. Sklad", edSklad},
        {"2. Materiálová skupina", edSkupina},
        {"3. Nomenklatura", {edNomenklatura, nullptr}},
        {"4. Název", {edNazev, nullptr}},
        {"5. Množství", edMnozstvi},
        {"6. Cena skladová", edCena},
        {"7. Celkem Kč", edCelkem}};
    // Row 0 holds the headings "od" and "do".
    int r = 1;
    for (const auto &[popis, pole] : radky) {
        go->addWidget(new QLabel(QString::fromUtf8(popis), omezeni), r, 0);
        if (pole[1]) {
            go->addWidget(pole[0], r, 1);
            go->addWidget(pole[1], r, 2);
        } else {
            // A single field takes the width of both range columns.
            go->addWidget(pole[0], r, 1, 1, 2);
        }
        ++r;
    }
    rbVsechny = new QRadioButton(QStringLiteral("všechny položky"), omezeni);
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    rbNenulove = new QRadioButton(QStringLiteral("jen nenulové stavy"), omezeni);
    rbNenulove->setObjectName(QStringLiteral("rbNenulove"));
    rbNulove = new QRadioButton(QStringLiteral("jen nulové stavy"), omezeni);
    rbNulove->setObjectName(QStringLiteral("rbNulove"));
    rbVsechny->setChecked(true);
    go->addWidget(rbVsechny, r++, 0, 1, 3);
    go->addWidget(rbNenulove, r++, 0, 1, 3);
    go->addWidget(rbNulove, r++, 0, 1, 3);
    btVychozi = new QPushButton(QStringLiteral("Výchozí hodnoty"), omezeni);
    btVychozi->setObjectName(QStringLiteral("btVychozi"));
    go->addWidget(btVychozi, r++, 0, 1, 3);

    auto *trideni = new QGroupBox(QStringLiteral("Třídění a součty"), this);
    auto *gt = new QGridLayout(trideni);
    gt->addWidget(new QLabel(QStringLiteral("Kterým řádkem třídit"), trideni), 0, 0);
    gt->addWidget(new QLabel(QStringLiteral("Po kterém řádku dělat součty"), trideni), 1, 0);
    for (int i = 0; i < 3; ++i) {
        edTrideni[size_t(i)] = cela(QStringLiteral("edTrideni%1").arg(i + 1), 2);
        edSoucet[size_t(i)] = cela(QStringLiteral("edSoucet%1").arg(i + 1), 2);
        gt->addWidget(edTrideni[size_t(i)], 0, i + 1);
        gt->addWidget(edSoucet[size_t(i)], 1, i + 1);
    }
    // The same starting sort as the default in Zadani; the item print refuses to run with no sort
    // field filled.
    edTrideni[0]->setText(QStringLiteral("1"));

    auto *dalsi = new QGroupBox(QStringLiteral("Další údaje"), this);
    auto *gd = new QGridLayout(dalsi);
    edMesic = cela(QStringLiteral("edMesic"), 2);
    edDen = box(QStringLiteral("edDen"), 10);
    edNadpis = box(QStringLiteral("edNadpis"), 80);
    gd->addWidget(new QLabel(QStringLiteral("Rekonstrukce ke konci účetního období"), dalsi), 0, 0);
    gd->addWidget(edMesic, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("nebo ke dni"), dalsi), 0, 2);
    gd->addWidget(edDen, 0, 3);
    gd->addWidget(new QLabel(QStringLiteral("Nadpis sestavy"), dalsi), 1, 0);
    gd->addWidget(edNadpis, 1, 1, 1, 3);

    auto *tisky = new QGridLayout;
    tisky->addWidget(new QLabel(QStringLiteral("Aktuální stav"), this), 0, 0);
    tisky->addWidget(new QLabel(QStringLiteral("Rekonstruovaný stav"), this), 1, 0);
    // The position decides what a button prints, since i is converted to Druh below. Both arrays
    // must keep the order of that enumeration.
    const char *const popisy[] = {"Položkový", "Sumarizovaný", "Účetní"};
    const char *const jmena[] = {"Polozkovy", "Sumarizovany", "Ucetni"};
    for (int i = 0; i < 3; ++i) {
        btAktualni[size_t(i)] = new QPushButton(QString::fromUtf8(popisy[i]), this);
        btAktualni[size_t(i)]->setObjectName(QStringLiteral("btAkt") + QLatin1String(jmena[i]));
        btRekonstruovany[size_t(i)] = new QPushButton(QString::fromUtf8(popisy[i]), this);
        btRekonstruovany[size_t(i)]->setObjectName(QStringLiteral("btRek") + QLatin1String(jmena[i]));
        tisky->addWidget(btAktualni[size_t(i)], 0, i + 1);
        tisky->addWidget(btRekonstruovany[size_t(i)], 1, i + 1);
        // A copy per pass, captured by value, because the click comes long after the loop has
        // ended.
        const Druh druh = Druh(i);
        // spust passes exceptions on, so both rows of buttons call it through framework::guarded.
        connect(btAktualni[size_t(i)], &QPushButton::clicked, this,
                [this, druh] { framework::guarded([this, druh] { spust(druh, false); }); });
        connect(btRekonstruovany[size_t(i)], &QPushButton::clicked, this,
                [this, druh] { framework::guarded([this, druh] { spust(druh, true); }); });
    }
    btPrerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));
    btPrerusit->hide();
    tisky->addWidget(btPrerusit, 0, 4, 2, 1);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    tisky->addWidget(framework::tlacitkoAkce(acZpet, this), 0, 5, 2, 1);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    m_prubeh->hide();

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(trideni);
    vpravo->addWidget(dalsi);
    vpravo->addStretch();
    auto *horni = new QHBoxLayout;
    horni->addWidget(omezeni);
    horni->addLayout(vpravo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addLayout(tisky);
    layout->addWidget(m_prubeh);
    // Buttons in a QDialog are auto-default, so Enter in a text field would press one and might
    // start a print. The loop comes after the buttons have been created, as it finds them among
    // the children.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    // Just sets a flag. The run ends when the progress callback next returns false, so the work
    // table is never abandoned in the middle of an item.
    connect(btPrerusit, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    connect(btVychozi, &QPushButton::clicked, this, &TForm14::btVychoziClick);
    // Leaving is ignored during a run, because spust is still on the call stack and using the
    // window's members.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (!m_bezi)
            reject();
    });
    // Whether a state can be rebuilt depends on both fields together, so a change in either one is
    // evaluated anew.
    for (framework::TklEdit *e : {edMesic, edDen})
        connect(e, &QLineEdit::textChanged, this, &TForm14::nastavRekonstrukci);
    nastavRekonstrukci();
}

// Keeps the company for later; the database itself is opened anew by each print in spust.
void TForm14::otevri(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm14::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. They must not move the focus away from the field being edited.
    if (event->spontaneous())
        return;
    framework::vzhled(this);
    nastavRekonstrukci();
    edSklad[0]->setFocus();
}

// Empties the restrictions, and nastav_meze then supplies its defaults for them. Sorting, sums,
// reconstruction and the heading stay as typed.
void TForm14::btVychoziClick()
{
    for (const auto &dvojice : {edSklad, edSkupina, edMnozstvi, edCena, edCelkem})
        for (framework::TklEdit *e : dvojice)
            e->clear();
    edNomenklatura->clear();
    edNazev->clear();
    rbVsechny->setChecked(true);
}

// m_bezi is part of the condition because editing the month or the day during a run would
// otherwise enable the buttons again.
void TForm14::nastavRekonstrukci()
{
    const bool povoleno = !m_bezi && rekonstrukce_povolena(edMesic->text(), edDen->text());
    for (QPushButton *b : btRekonstruovany)
        b->setEnabled(povoleno);
}

// Passes the texts on unconverted, so that the functions in tisk_ceniku can still tell an empty
// field from a typed 0.
Zadani TForm14::zadani() const
{
    Zadani z;
    const auto dvojice = [](const std::array<framework::TklEdit *, 2> &e) {
        return std::array<QString, 2>{e[0]->text(), e[1]->text()};
    };
    z.sklad = dvojice(edSklad);
    z.skupina = dvojice(edSkupina);
    z.mnozstvi = dvojice(edMnozstvi);
    z.cena = dvojice(edCena);
    z.celkem = dvojice(edCelkem);
    z.nomenklatura = edNomenklatura->text();
    z.nazev = edNazev->text();
    z.stavy = rbNenulove->isChecked() ? Stavy::Nenulove : rbNulove->isChecked() ? Stavy::Nulove : Stavy::Vsechny;
    for (size_t i = 0; i < 3; ++i) {
        z.trideni[i] = edTrideni[i]->text();
        z.soucty[i] = edSoucet[i]->text();
    }
    z.mesic = edMesic->text();
    z.den = edDen->text();
    z.nadpis = edNadpis->text();
    return z;
}

// m_bezi has to change first, since nastavRekonstrukci at the end reads it. After a run the
// reconstruction buttons come back only if the month and the day allow it.
void TForm14::butonky(bool behem)
{
    m_bezi = behem;
    for (QPushButton *b : btAktualni)
        b->setEnabled(!behem);
    btVychozi->setEnabled(!behem);
    btPrerusit->setVisible(behem);
    m_prubeh->setVisible(behem);
    nastavRekonstrukci();
}

// Checks come before the database is opened, and a refused input puts the focus on the field to
// correct. The input is copied into s at the start, so typing during the run does not affect the
// print.
void TForm14::spust(Druh druh, bool rekonstruovany)
{
    if (!m_firma.otevrena())
        return;
    Sestava s;
    s.druh = druh;
    s.firma = m_firma;
    s.zadani = zadani();
    // The accounting print uses neither sort fields nor sums, so a mistake in them does not stop
    // it.
    if (druh != Druh::Ucetni) {
        if (const std::optional<ChybaZadani> chyba = proved_kontrolu(s.zadani, druh == Druh::Polozkovy)) {
            ui::information(chyba->zprava);
            edTrideni[size_t(chyba->pole)]->setFocus();
            return;
        }
    }
    // For the buttons of the current state the month and day are ignored, even if filled in.
    if (rekonstruovany) {
        const io::Result<Rekonstrukce> r = rekonstrukce(s.zadani);
        if (!r) {
            ui::error(r.error());
            edDen->setFocus();
            return;
        }
        s.rekonstrukce = r.value();
    }
    s.meze = nastav_meze(s.zadani);
    // Declared before the work table and the report, so it is destroyed after them; both depend on
    // this connection.
    db::Database zasoby(m_firma.agenda(framework::Agenda::Zasoby));
    // The summarised print does without the account list; the accounting print needs it for the
    // filling itself.
    if (druh != Druh::Sumarizovany)
        s.ucty = seznam_uctu(nacti_predpisy(zasoby));

    // A stop left over from the previous run would end this one at its first item.
    m_preruseno = false;
    butonky(true);
    std::unique_ptr<db::WorkTable> tabulka;
    // Runs once per item. The bar moves at every 25th item to save repainting, but events are
    // processed each time so that a click on btPrerusit takes effect at the next check. The
    // maximum is kept at 1 or more because a QProgressBar with 0 shows a busy indicator.
    const Prubeh prubeh = [this](int hotovo, int celkem) {
        if (hotovo % 25 == 0) {
            m_prubeh->setMaximum(std::max(celkem, 1));
            m_prubeh->setValue(hotovo);
        }
        // Clicks are delivered from inside the filling, which is why butonky(true) must have
        // disabled the start buttons beforehand.
        QApplication::processEvents();
        return !m_preruseno;
    };
    // On an error the window must become usable again before the exception goes on to the click
    // handler; otherwise m_bezi would stay set and acZpet would do nothing.
    try {
        tabulka = druh == Druh::Ucetni ? napln_ucty(zasoby, s.rekonstrukce, s.ucty, prubeh)
                                       : napln_polozky(zasoby, s.zadani, s.meze, s.rekonstrukce, druh == Druh::Polozkovy, prubeh);
    } catch (...) {
        butonky(false);
        throw;
    }
    butonky(false);
    // No table means the user stopped the run, so there is nothing to show and no message is
    // needed.
    if (!tabulka)
        return;
    // The report gets the table by name, so tabulka must stay alive while the report reads from
    // it.
    std::unique_ptr<report::Report> r = sestava_ceniku(zasoby, tabulka->name(), s);
    r->preview();
}

} // namespace inventory
