/*
 * Takes typed limits for livestock movements or cards, copies the matching rows into a temporary
 * work table and opens the viewer over it. registrujProhlizeni ties the window to its action, and
 * otevri lends it the open company's state for as long as the modal loop runs. Button3Click and
 * Button4Click turn the boxes into limits, open the database and the work table, and run the fill
 * with the callback from prubeh. That callback pumps events, so Přerušit or Esc can set m_stop
 * while the fill is still running. The viewer opens only after a fill that ran to its end.
 */
#include "livestock/browse/browse_forms.h"
#include "livestock/browse/browse_parts.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

void registrujOpravuPohybu(OtevriOpravuPohybu otevri) { prohlizeni::opravaPohybu() = std::move(otevri); }
// The opener lands in a shared slot that TForm19::acOpravitExecute looks up at each use, so it may
// be registered before or after the window exists. A later registration replaces the earlier one.
void registrujOpravuKarty(OtevriOpravuKarty otevri) { prohlizeni::opravaKarty() = std::move(otevri); }

void registrujProhlizeni()
{
    // Created on first use and kept for the run, so the typed limits stay in the boxes.
    registrujOknoZvirat(QStringLiteral("acPohybyProhlizeni"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent destroys the dialog, so the static never dangles.
        // Another parent gets a new dialog with empty boxes.
        static QPointer<TForm17> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm17(parent);
        okno->otevri(predani.stav);
    });
}

TForm17::TForm17(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Prohlížení inventárních karet a pohybů"));
    // Makes one input: a date box, or a whole-number box of at most `delka` characters. Date boxes
    // ignore `delka`, hence the zeros passed for them.
    auto box = [this](const char *jmeno, int delka, bool datum = false) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        if (datum) {
            e->setEditType(framework::etDate);
        } else {
            e->setMaxLength(delka);
            framework::filtrujCelaCisla(e, delka);
        }
        return e;
    };
    Edit1 = box("Edit1", 2);
    Edit2 = box("Edit2", 2);
    Edit3 = box("Edit3", 0, true);
    Edit4 = box("Edit4", 0, true);
    Edit5 = box("Edit5", 3);
    Edit6 = box("Edit6", 3);
    Edit7 = box("Edit7", 2);
    Edit8 = box("Edit8", 2);
    Edit9 = box("Edit9", 8);
    Edit10 = box("Edit10", 8);
    Edit21 = box("Edit21", 2);
    Edit22 = box("Edit22", 0, true);
    Edit23 = box("Edit23", 3);
    Edit24 = box("Edit24", 3);
    Edit25 = box("Edit25", 2);
    Edit26 = box("Edit26", 2);
    Edit27 = box("Edit27", 8);
    Edit28 = box("Edit28", 8);
    Edit29 = box("Edit29", 8);
    Edit30 = box("Edit30", 8);
    // Twelve digits: cattle numbers are that long.
    Edit31 = box("Edit31", 12);
    Edit32 = box("Edit32", 12);

    auto *karty = new QGroupBox(QStringLiteral("Inventární karty"), this);
    auto *gk = new QGridLayout(karty);
    gk->addWidget(new QLabel(QStringLiteral("Od"), karty), 0, 1);
    gk->addWidget(new QLabel(QStringLiteral("Do"), karty), 0, 2);
    // Row 0 holds the Od and Do captions. `radek` advances this counter by reference, so it has to
    // go back to 1 before the second panel is built.
    int r = 1;
    auto radek = [&](QGridLayout *g, QWidget *rodic, const QString &text, QWidget *od, QWidget *po) {
        g->addWidget(new QLabel(text, rodic), r, 0);
        g->addWidget(od, r, 1);
        // A limit with a single value passes nullptr here and leaves the Do column empty.
        if (po)
            g->addWidget(po, r, 2);
        ++r;
    };
    radek(gk, karty, QStringLiteral("Pouze zvířata, která byla v evidenci ke konci účetního období"), Edit21, nullptr);
    radek(gk, karty, QStringLiteral("Pouze zvířata, která byla v evidenci ke dni"), Edit22, nullptr);
    radek(gk, karty, QStringLiteral("Číslo karty"), Edit23, Edit24);
    radek(gk, karty, QStringLiteral("Zvířata zařazená dokladem číslo"), Edit27, Edit28);
    radek(gk, karty, QStringLiteral("Zvířata vyřazená dokladem číslo"), Edit29, Edit30);
    radek(gk, karty, QStringLiteral("Inventární číslo"), Edit31, Edit32);
    radek(gk, karty, QStringLiteral("Zvířata zařazená pohybem číslo"), Edit25, nullptr);
    radek(gk, karty, QStringLiteral("Zvířata vyřazená pohybem číslo"), Edit26, nullptr);

    auto *pohyby = new QGroupBox(QStringLiteral("Pohyby"), this);
    auto *gp = new QGridLayout(pohyby);
    gp->addWidget(new QLabel(QStringLiteral("Od"), pohyby), 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Do"), pohyby), 0, 2);
    r = 1;
    radek(gp, pohyby, QStringLiteral("Účetní období"), Edit1, Edit2);
    radek(gp, pohyby, QStringLiteral("Datum"), Edit3, Edit4);
    radek(gp, pohyby, QStringLiteral("Kategorie"), Edit5, Edit6);
    radek(gp, pohyby, QStringLiteral("Pohyb"), Edit7, Edit8);
    radek(gp, pohyby, QStringLiteral("Doklad"), Edit9, Edit10);

    auto *pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    auto *lt = new QHBoxLayout(pnTlacitka);
    Button4 = new QPushButton(QStringLiteral("Zobrazit inventární karty"), pnTlacitka);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button3 = new QPushButton(QStringLiteral("Zobrazit pohyby"), pnTlacitka);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Přerušit"), pnTlacitka);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Shown only during a fill; the Esc handler below reads the hidden state as its sign that no
    // fill is running.
    Button2->hide();
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    lt->addWidget(Button4);
    lt->addWidget(Button3);
    lt->addWidget(Button2);
    lt->addStretch();
    lt->addWidget(framework::tlacitkoAkce(acZpet, pnTlacitka));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    auto *panely = new QHBoxLayout;
    panely->addWidget(karty);
    panely->addWidget(pohyby);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnTlacitka);
    layout->addLayout(panely);
    layout->addStretch();
    layout->addWidget(ProgressBar1);
    // Buttons in a QDialog are auto-default, so Enter pressed in a limit box could otherwise start
    // a fill.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &TForm17::Button2Click);
    // Closing in the middle of a fill would show the browser over no window: Esc stops the fill instead.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button2->isHidden())
            reject();
        else
            Button2Click();
    });
}

TForm17::~TForm17() = default;

void TForm17::otevri(const StavZvirat &stav)
{
    // Borrowed from the caller while the modal loop runs. Setting it back to null afterwards makes
    // both fill handlers return at once.
    m_stav = &stav;
    framework::vzhled(this);
    Edit21->setFocus();
    ui::execDialog(*this);
    m_stav = nullptr;
}

prohlizeni::BoxyPohybu TForm17::boxyPohybu() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
}

// Aggregate initialisation goes by position, so Edit25 and Edit26 come last, where BoxyKaret
// declares pohybZar and pohybVyr. All members are QString, so a swapped pair would still compile.
prohlizeni::BoxyKaret TForm17::boxyKaret() const
{
    return {Edit21->text(), Edit22->text(), Edit23->text(), Edit24->text(), Edit27->text(), Edit28->text(),
            Edit29->text(), Edit30->text(), Edit31->text(), Edit32->text(), Edit25->text(), Edit26->text()};
}

// State 2 is idle. Any other value, such as the 1 from prubeh, disables both fill buttons, so the
// event pumping inside a fill can't start a second one.
void TForm17::Butonky(int stav)
{
    Button3->setEnabled(stav == 2);
    Button4->setEnabled(stav == 2);
}

// Switches the window to its filling state and returns the callback for the fill. It doesn't clear
// m_stop, so the caller does that first, and the caller must also see that konecPlneni runs on
// every way out.
prohlizeni::Prubeh TForm17::prubeh()
{
    Butonky(1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Button2->show();
    return [this](int radek, int pocet) {
        // A maximum of 0 would turn the bar into Qt's endless busy indicator, so an empty source
        // counts as 1.
        ProgressBar1->setMaximum(std::max(pocet, 1));
        ProgressBar1->setValue(radek);
        // Repaints the bar and delivers a click on Přerušit or an Esc, which sets m_stop; the line
        // below then answers false and the fill stops at this row.
        QCoreApplication::processEvents();
        return !m_stop;
    };
}

void TForm17::konecPlneni()
{
    Button2->hide();
    ProgressBar1->hide();
    Butonky(2);
}

void TForm17::Button2Click() { m_stop = true; }

// The limits are checked before anything is opened, so a wrong month costs only a message and puts
// the focus in the box at fault.
void TForm17::Button3Click()
{
    if (!m_stav)
        return;
    const prohlizeni::MezePohybu m = prohlizeni::Nastav_meze_pro_pohyby(boxyPohybu());
    const prohlizeni::ChybaMesice ch = prohlizeni::Proved_kontrolu_pro_pohyby(m);
    if (ch.box != 0) {
        ui::error(ch.zprava);
        (ch.box == 1 ? Edit1 : Edit2)->setFocus();
        return;
    }
    if (!m_form18)
        m_form18 = new TForm18(this);
    // Locals are destroyed in reverse order, so the work table goes before the database it lives
    // in. Both last to the end of the method and so outlive the modal ukaz below.
    db::Database zvirata(m_stav->dir_zvirata);
    db::WorkTable prac(zvirata, QStringLiteral("P"), prohlizeni::polePohybu(), prohlizeni::indexyPohybu());
    m_stop = false;
    bool hotovo = false;
    {
        // Its destructor brings the window back to idle even when a fill throws. The inner block
        // ends before the viewer opens, so the buttons are already restored by then.
        struct Konec {
            TForm17 *f;
            ~Konec() { f->konecPlneni(); }
        } konec{this};
        const prohlizeni::Prubeh p = prubeh();
        // Both sources go into the same table. A stop in the first skips the second, and since
        // they share one callback, the bar starts over for the second.
        hotovo = prohlizeni::Nacti_pohyby_hromadne(zvirata, prac.name(), m, p)
                 && prohlizeni::Nacti_pohyby_polozkove(zvirata, prac.name(), m, m_stav->ciselniky, m_stav->rid_zvir, p);
    }
    // After a stop nothing is shown, and the partly filled table goes away with `prac`.
    if (hotovo)
        m_form18->ukaz(zvirata, m_stav->ciselniky, m_stav->firma.rok, prac.name(), prohlizeni::Omezeni_pro_pohyby(m),
                       boxyPohybu().prazdne());
}

// Same course as Button3Click, but with a single source and no month check.
void TForm17::Button4Click()
{
    if (!m_stav)
        return;
    m_stop = false;
    const prohlizeni::MezeKaret m = prohlizeni::Nastav_meze_pro_karty(boxyKaret());
    if (!m_form19)
        m_form19 = new TForm19(this);
    db::Database zvirata(m_stav->dir_zvirata);
    db::WorkTable prac(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(), prohlizeni::indexyKaret());
    bool hotovo = false;
    {
        struct Konec {
            TForm17 *f;
            ~Konec() { f->konecPlneni(); }
        } konec{this};
        // prubeh() is evaluated as an argument, so the window is in its filling state before the
        // first row is read.
        hotovo = prohlizeni::Nacti_inventarni_karty(zvirata, prac.name(), m, prubeh());
    }
    if (hotovo)
        m_form19->ukaz(zvirata, m_stav->ciselniky, m_stav->firma.rok, prac.name(), prohlizeni::Omezeni_pro_karty(m));
}

} // namespace livestock
