/*
 * Runs the modal entry dialog as a chain of three lists, where each choice hides or refills what
 * depends on it and the movement finally fixes m_panel, the number that directs the rest. Edits in
 * the fields arrive in zmena, which has vstup gather the widgets' texts, passes them to the check
 * function and writes its results, field locks and error lines back. The flag m_kontroluje keeps
 * these write-backs from starting another check, and m_panel at 0 turns checking and saving off.
 * An empty error list brings up the save action, which hands the screen to the registered
 * callback. The pointers m_predani and m_mesic are borrowed and hold just while otevri runs.
 */
#include "livestock/movements/entry_form.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/movements/animal_lists.h"
#include "livestock/movements/state_views.h"
#include "livestock/movements/state_views_form.h"
#include "livestock/registers/partners_form.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace livestock {

namespace {

// A function-local static is built on first use, so a registration made during start-up finds it
// ready whatever the order of initialisation. It stays empty until registrujZapisPohybu fills it.
UlozeniPohybu &zapis()
{
    static UlozeniPohybu z;
    return z;
}

// Fields whose exit keeps their text as the preset of the next panel.
bool jeDatum(const QString &n)
{
    static const QStringList d{"Edit1",  "Edit11", "Edit21",  "Edit31",  "Edit41", "Edit51",
                               "Edit71", "Edit81", "Edit171", "Edit181", "Edit191"};
    return d.contains(n);
}

// These names have to agree with the second halves in datumDoklad, as jeDatum has to agree with
// the first. Edit61 and Edit201 have no date beside them, so this list is two longer.
bool jeDoklad(const QString &n)
{
    static const QStringList d{"Edit2",  "Edit12", "Edit22",  "Edit32",  "Edit42",  "Edit52", "Edit61",
                               "Edit72", "Edit82", "Edit172", "Edit182", "Edit192", "Edit201"};
    return d.contains(n);
}

// The date and document fields of the panels that have them.
std::pair<const char *, const char *> datumDoklad(int panel)
{
    switch (panel) {
    case 11: return {"Edit1", "Edit2"};
    case 12: return {"Edit11", "Edit12"};
    case 13: return {"Edit21", "Edit22"};
    case 14: return {"Edit31", "Edit32"};
    case 21: return {"Edit41", "Edit42"};
    case 22: return {"Edit51", "Edit52"};
    // A panel can have a document field and no date, here and for 30, so the caller has to test
    // each half for null separately.
    case 23: return {nullptr, "Edit61"};
    case 24: return {"Edit71", "Edit72"};
    case 25: return {"Edit81", "Edit82"};
    case 27: return {"Edit171", "Edit172"};
    case 28: return {"Edit181", "Edit182"};
    case 29: return {"Edit191", "Edit192"};
    case 30: return {nullptr, "Edit201"};
    default: return {nullptr, nullptr};
    }
}

// The row of a selection list whose choice has run; -1 after a selection made by the screen.
constexpr const char *kObslouzeno = "obslouzeno";

// No row has the index -1, so the next click runs the handler even on the line that is already
// current. Example: ListBox1Click preselects row 0 of ListBox2; a click on it changes no row, but
// itemClicked finds -1 against 0 and chooses it.
void vybrano_bez_kliku(QListWidget *seznam)
{
    seznam->setProperty(kObslouzeno, -1);
}

} // namespace

// There is one slot for all panels, so a later registration replaces an earlier one.
void registrujZapisPohybu(UlozeniPohybu z)
{
    zapis() = std::move(z);
}

// Order matters here: the widgets come first, then the layouts that place them, and propoj last,
// because it connects them by pointer, by map key and by object name.
TForm14::TForm14(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPointSize(font().pointSize());
    setFont(pismo);

    // This label is never seen; ListBox1Click takes its font to measure texts in pixels.
    Label99 = new QLabel(QStringLiteral("zarovnání délky"), this);
    Label99->setObjectName(QStringLiteral("Label99"));
    Label99->hide();
    vytvor_levy_panel();
    vytvor_panely();

    gbKon = new QGroupBox(QStringLiteral("Kontrola vstupních údajů"), this);
    gbKon->setObjectName(QStringLiteral("gbKon"));
    ListBox9 = new QListWidget(gbKon);
    ListBox9->setObjectName(QStringLiteral("ListBox9"));
    // Without focus of its own, the error list can be clicked while the cursor stays in the entry
    // field, and Tab passes it by.
    ListBox9->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(gbKon))->addWidget(ListBox9);
    btZapis = new QPushButton(QStringLiteral("Zapiš hodnoty  F2"), this);
    btZapis->setObjectName(QStringLiteral("btZapis"));
    btZapis->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default, so Enter could press one. Here Enter has to move
    // to the next field instead.
    btZapis->setAutoDefault(false);

    acZapis = new QAction(QStringLiteral("Zapiš hodnoty  [F2]"), this);
    acZapis->setObjectName(QStringLiteral("acZapis"));
    acZapis->setShortcut(QKeySequence(Qt::Key_F2));
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    // As a shortcut, Escape reaches acZpetExecute before QDialog's own handling of the key closes
    // the dialog.
    acZpet->setShortcut(QKeySequence(Qt::Key_Escape));
    acProhlizet = new QAction(QStringLiteral("Prohlížet"), this);
    acProhlizet->setObjectName(QStringLiteral("acProhlizet"));
    acStavyPodleKatStaji = new QAction(QStringLiteral("Stavy podle kategorií a stájí"), this);
    acStavyPodleKatStaji->setObjectName(QStringLiteral("acStavyPodleKatStaji"));
    acStavyPodleKat = new QAction(QStringLiteral("Stavy podle kategorií"), this);
    acStavyPodleKat->setObjectName(QStringLiteral("acStavyPodleKat"));
    acStavyPodleSkupin = new QAction(QStringLiteral("Stavy podle skupin"), this);
    acStavyPodleSkupin->setObjectName(QStringLiteral("acStavyPodleSkupin"));
    acDodavateleOdberatele = new QAction(QStringLiteral("Dodavatelé a odběratelé"), this);
    acDodavateleOdberatele->setObjectName(QStringLiteral("acDodavateleOdberatele"));
    // A shortcut works only for an action that belongs to a widget, so F2 and Escape depend on
    // this call.
    addActions({acZapis, acZpet, acProhlizet, acStavyPodleKatStaji, acStavyPodleKat, acStavyPodleSkupin,
                acDodavateleOdberatele});

    auto *pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    auto *ht = new QHBoxLayout(pnTlacitka);
    Label1 = new QLabel(pnTlacitka);
    Label1->setObjectName(QStringLiteral("Label1"));
    ht->addWidget(Label1, 1);
    for (QAction *a : {acProhlizet, acStavyPodleKatStaji, acStavyPodleKat, acStavyPodleSkupin}) {
        auto *b = new QPushButton(a->text(), pnTlacitka);
        // The button's name comes from the action's with the first two letters exchanged:
        // acProhlizet gives btProhlizet.
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // Nastav_panely shows and hides just the actions; this connection makes the buttons
        // follow.
        connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
        ht->addWidget(b);
    }
    Label84 = new QLabel(this);
    Label84->setObjectName(QStringLiteral("Label84"));
    Label84->setAlignment(Qt::AlignRight);
    lbCekejte = new QLabel(QStringLiteral("Čekejte..."), this);
    lbCekejte->setObjectName(QStringLiteral("lbCekejte"));
    lbCekejte->hide();

    auto *vychozi = new QGridLayout;
    // Both boxes share one grid cell because Nastav_panely shows at most one of them at a time.
    vychozi->addWidget(gbVy1, 0, 0);
    vychozi->addWidget(gbVy2, 0, 0);
    auto *levy = new QWidget(this);
    levy->setObjectName(QStringLiteral("Panel1"));
    auto *vl = new QVBoxLayout(levy);
    vl->addWidget(gbSku, 1);
    vl->addWidget(gbKat, 2);
    vl->addWidget(gbPoh, 2);
    vl->addLayout(vychozi);
    auto *hk = new QHBoxLayout;
    hk->addWidget(gbKon, 1);
    hk->addWidget(btZapis, 0, Qt::AlignTop);
    auto *stav = new QHBoxLayout;
    stav->addWidget(lbCekejte);
    stav->addWidget(Label84, 1);
    auto *vp = new QVBoxLayout;
    vp->addWidget(pnTlacitka);
    vp->addLayout(stav);
    vp->addWidget(pg, 1);
    vp->addLayout(hk);
    auto *hlavni = new QHBoxLayout(this);
    hlavni->addWidget(levy);
    hlavni->addLayout(vp, 1);
    resize(1200, 780);

    propoj();
}

TForm14::~TForm14() = default;

void TForm14::propoj()
{
    for (auto [seznam, klik] : {std::pair{ListBox1, &TForm14::ListBox1Click}, std::pair{ListBox2, &TForm14::ListBox2Click},
                                std::pair{ListBox3, &TForm14::ListBox3Click}}) {
        // The row is stored before the handler runs. A click on a new row, say 3, first changes
        // the current row and stores 3; the itemClicked that follows finds 3 equal to 3 and
        // doesn't run the handler a second time.
        auto spust = [this, seznam, klik] {
            seznam->setProperty(kObslouzeno, seznam->currentRow());
            framework::guarded([this, klik] { (this->*klik)(); });
        };
        connect(seznam, &QListWidget::currentRowChanged, this, spust);
        // A click on the line selected without one (the first category) chooses it as well.
        connect(seznam, &QListWidget::itemClicked, this, [seznam, spust] {
            if (seznam->property(kObslouzeno).toInt() != seznam->currentRow())
                spust();
        });
    }
    connect(acZapis, &QAction::triggered, this, [this] { framework::guarded([this] { acZapisExecute(); }); });
    // The button goes through the action, so the click and F2 share one path and one enabled
    // state.
    connect(btZapis, &QPushButton::clicked, acZapis, &QAction::trigger);
    connect(acZpet, &QAction::triggered, this, &TForm14::acZpetExecute);
    connect(acProhlizet, &QAction::triggered, this, [this] {
        // The browser of the main window, once it is there.
        if (const OtevriOknoZvirat prohlizeni = oknoZvirat(QStringLiteral("acPohybyProhlizeni")); prohlizeni && m_predani)
            framework::guarded([&] { prohlizeni(this, *m_predani); });
        else
            ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
    });
    connect(acStavyPodleSkupin, &QAction::triggered, this, [this] { framework::guarded([this] { acStavyPodleSkupinExecute(); }); });
    connect(acStavyPodleKat, &QAction::triggered, this, [this] { framework::guarded([this] { acStavyPodleKatExecute(); }); });
    connect(acStavyPodleKatStaji, &QAction::triggered, this,
            [this] { framework::guarded([this] { acStavyPodleKatStajiExecute(); }); });

    connect(acDodavateleOdberatele, &QAction::triggered, this,
            [this] { framework::guarded([this] { acDodavateleOdberateleExecute(); }); });
    for (auto [tlacitko, pole] : {std::pair{"Button2", "Edit7"}, std::pair{"Button3", "Edit44"},
                                  std::pair{"Button5", "Edit54"}, std::pair{"Button6", "Edit195"}}) {
        const QString nazev = QString::fromLatin1(pole);
        connect(findChild<QPushButton *>(QString::fromLatin1(tlacitko)), &QPushButton::clicked, this, [this, nazev] {
            // The name has to be stored before the trigger, since the action carries no argument
            // and acDodavateleOdberateleExecute reads the target field from here.
            m_pole_partnera = nazev;
            acDodavateleOdberatele->trigger();
        });
    }
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int radek, int sloupec) {
        // An empty value cell offers the kilograms times the preset price.
        const QString cena = predsazena_cena();
        // Columns count from 0: column 1 holds the kilograms and column 2 the value. With 120 kg
        // and a preset price of 30 the cell gets 3600. A value already there is left alone, so a
        // typed amount survives further clicks.
        QTableWidgetItem *i = StringGrid1->item(radek, sloupec);
        if (sloupec == 2 && (!i || i->text().isEmpty()) && !cena.isEmpty()) {
            const QTableWidgetItem *kg = StringGrid1->item(radek, 1);
            StringGrid1->setItem(radek, 2, new QTableWidgetItem(framework::desetinny_text(
                                               framework::na_realne_cislo(kg ? kg->text() : QString())
                                               * framework::na_realne_cislo(cena))));
        }
        zmena();
    });
    for (auto it = m_edity.begin(); it != m_edity.end(); ++it) {
        framework::TklEdit *e = it.value();
        connect(e, &QLineEdit::textChanged, this, [this] { zmena(); });
    }
    for (QComboBox *k : m_kombo)
        k->setInsertPolicy(QComboBox::InsertAlphabetically);
    // ComboBox1, ComboBox5 and ComboBox8 take the target categories and have handlers of their
    // own; the other boxes just lead to a new check.
    connect(m_kombo[QStringLiteral("ComboBox1")], &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(m_kombo[QStringLiteral("ComboBox5")], &QComboBox::currentIndexChanged, this, [this] { ComboBox5Change(); });
    connect(m_kombo[QStringLiteral("ComboBox8")], &QComboBox::currentIndexChanged, this, [this] { ComboBox8Change(); });
    for (const char *n : {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox6", "ComboBox7", "ComboBox9"})
        connect(m_kombo[QString::fromLatin1(n)], &QComboBox::currentIndexChanged, this, [this] { zmena(); });
    connect(m_edity[QStringLiteral("Edit23")], &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    // Slots run in the order of connection, so a change of either factor is first checked with the
    // old Edit13. Then the new product is written there, and its own textChanged brings a second
    // check with the right figure.
    connect(m_edity[QStringLiteral("Edit10")], &QLineEdit::textChanged, this, [this] { prepocti_povyseni(); });
    connect(m_edity[QStringLiteral("Edit15")], &QLineEdit::textChanged, this, [this] { prepocti_povyseni(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { zmena(); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { zmena(); });

    for (auto it = m_seznamy.begin(); it != m_seznamy.end(); ++it) {
        const int p = it.key();
        if (p != 26)
            connect(it.value(), &QListView::doubleClicked, this, [this, p] { prepni_znacku(p); });
        // The search field and its button are stored under the same panel number as the list, so a
        // new list needs entries in all three maps. A missing key would make operator[] insert a
        // null pointer.
        framework::TklEdit *h = m_hledani[p];
        QPushButton *b = m_hledej[p];
        connect(h, &QLineEdit::textChanged, b, [h, b] { b->setEnabled(framework::neprazdny(h->text())); });
        connect(b, &QPushButton::clicked, this, [this, p] { hledej(p); });
    }
}

// The caller keeps ownership of both objects and must keep them alive until the dialog ends. The
// pointers are cleared afterwards, and handlers that find m_predani null do nothing.
void TForm14::otevri(PredaniZvirat &predani, PrijatyMesic &mesic)
{
    m_predani = &predani;
    m_mesic = &mesic;
    setWindowTitle(mesic.titulek);
    Label1->setText(mesic.titulek);
    {
        // Blocked signals keep the refill and the reset of the row from running ListBox1Click
        // before a group has been chosen.
        const QSignalBlocker b(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(mesic.skupiny);
        ListBox1->setCurrentRow(-1);
        vybrano_bez_kliku(ListBox1);
    }
    framework::guarded([this] { FormShow(); });
    ui::execDialog(*this);
    m_predani = nullptr;
    m_mesic = nullptr;
}

// One dialog object can be opened repeatedly, so everything left from the last opening is put back
// here. The date and document presets therefore last for one opening.
void TForm14::FormShow()
{
    framework::vzhled(this);
    vychozi_datum.clear();
    vychozi_doklad.clear();
    m_panel = 0;
    acZapis->setVisible(false);
    btZapis->hide();
    gbKon->hide();
    Label84->clear();
    gbKat->hide();
    gbPoh->hide();
    pg->hide();
    // This has to follow the hiding above, because it derives the visibility of the state actions
    // from the group boxes.
    Nastav_panely(false);
    ListBox1->setFocus();
}

int TForm14::zadavany_mesic() const
{
    return m_mesic ? m_mesic->zadavany_mesic : 0;
}

// isVisibleTo(this) tells whether a box would show once the dialog does. It therefore works in
// FormShow too, which runs before the dialog is on screen, where isVisible would still be false.
void TForm14::Nastav_panely(bool vychozi)
{
    gbVy1->hide();
    gbVy2->hide();
    acStavyPodleSkupin->setVisible(gbSku->isVisibleTo(this));
    acStavyPodleKat->setVisible(gbKat->isVisibleTo(this));
    acStavyPodleKatStaji->setVisible(gbKat->isVisibleTo(this));
    // The category's evidence character picks the box: '3' shows gbVy2, anything else gbVy1.
    // m_radek_kategorie must be set before a call with true.
    if (vychozi)
        (evidence(m_radek_kategorie) == QLatin1Char('3') ? gbVy2 : gbVy1)->show();
}

void TForm14::ListBox1Click()
{
    if (!ListBox1->currentItem() || !m_predani)
        return;
    gbKon->hide();
    pg->hide();
    gbPoh->hide();
    Label84->clear();
    // With 0 here, zmena, Proved_kontrolu_a_vypocty and acZapisExecute all stop early, so the
    // clearing below can't check a panel that no longer applies.
    m_panel = 0;
    bool chybna = false;
    const QFontMetrics metriky(Label99->font());
    // The row builder receives the text measurement as a function and so needs no widget. It
    // reports trouble through chybna; whatever rows it returns are listed all the same.
    const QStringList radky = radky_kategorii_a_staji(
        m_predani->stav.ciselniky, ListBox1->currentItem()->text(),
        [&metriky](const QString &t) { return metriky.horizontalAdvance(t); }, &chybna);
    if (chybna)
        ui::information(QStringLiteral("Sem byl neměl dojít."));
    {
        // The first category is highlighted but not yet chosen. With the signals blocked
        // ListBox2Click doesn't run, and the movements stay hidden until the user clicks or moves
        // in the list.
        const QSignalBlocker b(ListBox2);
        ListBox2->clear();
        ListBox2->addItems(radky);
        smazat_udaje(1);
        if (ListBox2->count() > 0)
            ListBox2->setCurrentRow(0);
        vybrano_bez_kliku(ListBox2);
    }
    gbKat->show();
    Nastav_panely(false);
}

int TForm14::Vybrana_staj()
{
    // The qualifier is needed: inside the class the plain name would find this method, not the
    // free function that reads the stable from the row's text. If that finds none, the user is
    // told and the stable becomes 0.
    const std::optional<int> s = livestock::Vybrana_staj(ListBox2->currentItem() ? ListBox2->currentItem()->text() : QString());
    if (!s) {
        ui::information(QStringLiteral("Pozor - chyba při hledání stáje."));
        return 0;
    }
    return *s;
}

// The steps build on each other: the category row and the stable must be set before
// Zobrazit_vychozi_hodnoty looks up the starting state, and the row also before Nastav_panely and
// the list of movements.
void TForm14::ListBox2Click()
{
    if (!ListBox2->currentItem() || !m_predani)
        return;
    const Ciselniky &c = m_predani->stav.ciselniky;
    gbKon->hide();
    pg->hide();
    m_panel = 0;
    // The first three characters of the line are the category number, so "120 ..." gives 120.
    // toInt skips blanks around the digits and gives 0 for text that is no number.
    const QString radek = radek_kategorie_cislem(c, ListBox2->currentItem()->text().left(3).toInt());
    if (!radek.isEmpty())
        m_radek_kategorie = radek;
    ukaz_jednotky_cen();
    m_staj = Vybrana_staj();
    Zobrazit_vychozi_hodnoty();
    Nastav_panely(true);
    {
        const QSignalBlocker b(ListBox3);
        ListBox3->clear();
        ListBox3->addItems(radky_pohybu(c, m_radek_kategorie));
        ListBox3->setCurrentRow(-1);
        vybrano_bez_kliku(ListBox3);
    }
    // A new category starts with empty fields. The last date and document number aren't lost,
    // since they live in vychozi_datum and vychozi_doklad and return when a panel is prepared.
    smazat_udaje(1);
    gbPoh->show();
    Label84->clear();
}

void TForm14::ListBox3Click()
{
    if (!ListBox3->currentItem() || !m_predani)
        return;
    Nastav_panely(true);
    // The pages have to be shown before the steps below, because zmena and smazat_udaje run the
    // check only while pg counts as visible.
    pg->show();
    gbKon->show();
    lbCekejte->show();
    // Movement numbers take two characters here, against three for categories: "11 ..." gives 11.
    m_radek_pohybu = radek_pohybu_cislem(m_predani->stav.ciselniky, ListBox3->currentItem()->text().left(2).toInt());
    Nastav_panely_pro_zadavani_udaju();
    // Mode 2 spares the date and document number that the preparation has just filled in, where
    // mode 1 would wipe them.
    smazat_udaje(2);
    lbCekejte->hide();
    Label84->setText(m_panel ? QStringLiteral("p%1").arg(m_panel) : QString());
}

// A locked field is emptied too, so that no leftover value stays in it, and without signals, so
// that this starts no check. A name not found in m_edity is ignored. vstup later reports the lock
// to the check through zakazana.
void TForm14::nastav_pole(const QString &nazev, bool povolit)
{
    framework::TklEdit *e = m_edity.value(nazev);
    if (!e)
        return;
    if (!povolit) {
        const QSignalBlocker b(e);
        e->clear();
    }
    e->setEnabled(povolit);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, povolit ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    e->setPalette(p);
}

void TForm14::Nastav_panely_pro_zadavani_udaju()
{
    const RidZvir &rid = m_predani->stav.rid_zvir;
    // The panel follows from the movement, the category and two settings of the register, so the
    // same movement can lead to different panels.
    const std::optional<int> panel = panel_pro_zadani(m_radek_pohybu, m_radek_kategorie, rid.pohyb_prirustku,
                                                      rid.pohyb_povyseni);
    if (!panel) {
        lbCekejte->hide();
        ui::information(QStringLiteral("Panel pro zadání nenalezen."));
        return;
    }
    const Ciselniky &c = m_predani->stav.ciselniky;
    m_panel = *panel;
    const bool ue = je_UE(m_radek_kategorie);
    // Panels 14, 24 and 27 offer target stables, panels 13, 25 and 28 target categories. Where ue
    // is used, it decides whether the partner field can be filled in.
    switch (m_panel) {
    case 11:
        nastav_pole(QStringLiteral("Edit3"), kusy_zadavat(m_radek_pohybu));
        // Both conditions must hold: a category priced per piece locks the field whatever the
        // movement says, and so does a movement without kilograms.
        nastav_pole(QStringLiteral("Edit4"), !cena_za_kus(m_radek_kategorie) && kilogramy_zadavat(m_radek_pohybu));
        nastav_pole(QStringLiteral("Edit7"), ue);
        break;
    case 13: {
        // ComboBox1 is filled last, when ComboBox2 and Memo1 have already dropped what belonged to
        // the previous choice, since a change in it is wired to ComboBox1Change. The blocker keeps
        // the emptied memo from starting a check.
        const QSignalBlocker b(Memo1);
        Napln_combo(m_kombo[QStringLiteral("ComboBox2")], {}, false);
        Memo1->clear();
        Napln_combo(m_kombo[QStringLiteral("ComboBox1")], cilove_kategorie(c, m_radek_kategorie), true);
        break;
    }
    case 14:
        nastav_pole(QStringLiteral("Edit34"), !cena_za_kus(m_radek_kategorie));
        Napln_combo(m_kombo[QStringLiteral("ComboBox3")], cilove_staje(c, m_radek_kategorie, m_staj), true);
        break;
    case 21:
        nastav_pole(QStringLiteral("Edit44"), ue);
        break;
    case 22:
        nastav_pole(QStringLiteral("Edit54"), ue);
        break;
    case 24:
        Napln_combo(m_kombo[QStringLiteral("ComboBox4")], cilove_staje(c, m_radek_kategorie, m_staj), true);
        break;
    case 25:
        Napln_combo(m_kombo[QStringLiteral("ComboBox6")], {}, false);
        Napln_combo(m_kombo[QStringLiteral("ComboBox5")], cilove_kategorie(c, m_radek_kategorie), true);
        break;
    case 27:
        Napln_combo(m_kombo[QStringLiteral("ComboBox7")], cilove_staje(c, m_radek_kategorie, m_staj), true);
        break;
    case 28:
        Napln_combo(m_kombo[QStringLiteral("ComboBox9")], {}, false);
        Napln_combo(m_kombo[QStringLiteral("ComboBox8")], cilove_kategorie(c, m_radek_kategorie), true);
        break;
    case 29:
        nastav_pole(QStringLiteral("Edit195"), ue);
        break;
    default:
        break;
    }
    if (m_seznamy.contains(m_panel))
        Napln_seznam(m_panel);
    const auto [datum, doklad] = datumDoklad(m_panel);
    if (datum)
        m_edity[QString::fromLatin1(datum)]->setText(vychozi_datum);
    if (doklad)
        m_edity[QString::fromLatin1(doklad)]->setText(vychozi_doklad);
    pg->setCurrentWidget(m_stranky[m_panel]);
    // The texts set above run checks of their own only if they differ from what the field held; an
    // empty preset in an empty field gives no signal. This call makes sure that the finished panel
    // is checked.
    Proved_kontrolu_a_vypocty();
    // Entry starts in the animal list if the panel has one, otherwise in the date, otherwise, on
    // panel 26, in Edit91. In an empty list index(0, 0) is invalid, so no row becomes current.
    if (QListView *s = m_seznamy.value(m_panel)) {
        s->setCurrentIndex(s->model()->index(0, 0));
        s->setFocus();
    } else if (datum) {
        m_edity[QString::fromLatin1(datum)]->setFocus();
    } else if (m_panel == 26) {
        m_edity[QStringLiteral("Edit91")]->setFocus();
    }
}

void TForm14::Zobrazit_vychozi_hodnoty()
{
    // The result is kept in the member because predsazena_cena later takes the average price from
    // it. The caller must have made sure that a category is selected and a month is open.
    m_vychozi = livestock::Zobrazit_vychozi_hodnoty(m_mesic->stavy, cislo_kategorie(ListBox2->currentItem()->text()),
                                                    m_staj, m_radek_kategorie);
    const TextyVychozich t = texty_vychozich(m_vychozi, m_radek_kategorie);
    m_stitky[QStringLiteral("Label25")]->setText(t.kusy);
    m_stitky[QStringLiteral("Label26")]->setText(t.kg);
    m_stitky[QStringLiteral("Label27")]->setText(t.kc);
    m_stitky[QStringLiteral("Label28")]->setText(t.prumer);
    m_stitky[QStringLiteral("Label225")]->setText(t.kusy);
    m_stitky[QStringLiteral("Label226")]->setText(t.kg);
    m_stitky[QStringLiteral("Label227")]->setText(t.kc);
    m_stitky[QStringLiteral("Label228")]->setText(t.opravky);
    m_stitky[QStringLiteral("Label229")]->setText(t.zustatek);
    m_stitky[QStringLiteral("Label230")]->setText(t.prumer);
}

QString TForm14::predsazena_cena() const
{
    // An empty text means that there is no price to offer; both the grid's click handler and
    // vstup_do_ceny test for it.
    return livestock::predsazena_cena(m_radek_pohybu, m_radek_kategorie, m_vychozi.prumerna_cena);
}

// The fields listed first are cleared in either mode. Mode 1, used when the group or category
// changes, also clears the entered data and restores the defaults below.
void TForm14::smazat_udaje(int rezim)
{
    QStringList pole{"Edit6", "Edit14", "Edit26", "Edit36", "Edit43", "Edit53", "Edit73", "Edit84"};
    if (rezim == 1)
        pole << QStringList{"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit7",  "Edit11", "Edit12",
                            "Edit13", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit31", "Edit32",
                            "Edit33", "Edit34", "Edit35", "Edit41", "Edit42", "Edit44", "Edit51", "Edit52",
                            "Edit54", "Edit61", "Edit62", "Edit63", "Edit71", "Edit72", "Edit81", "Edit82",
                            "Edit83", "Edit91"};
    // The old value is put back instead of a plain false, so a call made during a running check
    // would not lift that check's guard.
    const bool kontroluje = m_kontroluje;
    m_kontroluje = true; // one check afterwards, not one per field
    for (const QString &n : pole)
        m_edity[n]->clear();
    if (rezim == 1) {
        m_edity[QStringLiteral("Edit10")]->setText(QStringLiteral("1"));
        m_edity[QStringLiteral("Edit15")]->setText(QStringLiteral("0,85"));
        m_edity[QStringLiteral("Edit8")]->setText(QStringLiteral("CZ"));
        m_edity[QStringLiteral("Edit9")]->setText(QStringLiteral("CZ"));
    }
    m_kontroluje = kontroluje;
    // After a change of group or category m_panel is 0 and nothing is checked; after a choice of
    // movement this is the single check for all the cleared fields.
    if (m_panel && pg->isVisibleTo(this))
        Proved_kontrolu_a_vypocty();
}

VstupKontroly TForm14::vstup() const
{
    VstupKontroly v;
    // The fields of all panels go in, keyed by name, not just those of the active one. Edits,
    // boxes and labels share one map, so a name used twice would overwrite the earlier text.
    for (auto it = m_edity.begin(); it != m_edity.end(); ++it) {
        v.pole.insert(it.key(), it.value()->text());
        if (!it.value()->isEnabled())
            v.zakazana.insert(it.key());
    }
    for (auto it = m_kombo.begin(); it != m_kombo.end(); ++it)
        v.pole.insert(it.key(), it.value()->currentText());
    for (auto it = m_stitky.begin(); it != m_stitky.end(); ++it)
        v.pole.insert(it.key(), it.value()->text());
    if (!Memo1->toPlainText().isEmpty()) {
        // Example: "a", a break, "b" and a closing break split into "a", "b" and an empty text;
        // the last is dropped and two lines remain.
        v.memo = Memo1->toPlainText().split(QLatin1Char('\n'));
        if (v.memo.last().isEmpty())
            v.memo.removeLast(); // a closing line break makes no line
    }
    // The check counts rows and columns from 1, the widget from 0, so mrizka[1][1] comes from
    // item(0, 0). A cell without an item leaves its entry as VstupKontroly set it up.
    for (int r = 1; r <= kRadkuMrizky; ++r)
        for (int s = 1; s <= 6; ++s)
            if (const QTableWidgetItem *i = StringGrid1->item(r - 1, s - 1))
                v.mrizka[r][s] = i->text();
    // The animal list goes to the check for panels 27 to 29 only; for the others v.seznam stays as
    // constructed.
    if (m_panel >= 27 && m_panel <= 29)
        v.seznam = seznam_zvirat(m_panel);
    return v;
}

QStringList TForm14::seznam_zvirat(int panel) const
{
    const QStringListModel *m = m_modely.value(panel);
    return m ? m->stringList() : QStringList();
}

// Every check passes through here, whether it comes from typing, a panel's preparation or the
// save. It does nothing while another check runs, without a panel or without a month.
void TForm14::Proved_kontrolu_a_vypocty()
{
    if (m_kontroluje || !m_panel || !m_mesic)
        return;
    m_kontroluje = true;
    const KontextKontroly k{m_predani->stav.ciselniky, m_mesic->cisla, m_radek_kategorie, m_mesic->zadavany_mesic,
                            m_staj};
    m_kontrola = livestock::Proved_kontrolu_a_vypocty(m_panel, vstup(), k);
    // Locks come before texts because nastav_pole empties a field it locks. In the other order a
    // computed value meant for a locked field would be wiped.
    for (auto it = m_kontrola.povoleni.begin(); it != m_kontrola.povoleni.end(); ++it)
        nastav_pole(it.key(), it.value());
    for (auto it = m_kontrola.texty.begin(); it != m_kontrola.texty.end(); ++it) {
        // A result's name is looked up among the labels first, then among the edits; a name found
        // in neither is passed over.
        if (QLabel *l = m_stitky.value(it.key())) {
            l->setText(it.value());
        } else if (framework::TklEdit *e = m_edity.value(it.key())) {
            const QSignalBlocker b(e);
            e->setText(it.value());
        }
    }
    if (QTableWidget *t = m_tabulky.value(m_panel)) {
        // T counts from 1 like the grid, with 2 rows of 6 columns. Without a computed table the
        // cells are blanked, so old figures don't stay. setItem hands each item to the table,
        // which deletes the one it replaces.
        for (int r = 1; r <= 2; ++r)
            for (int s = 1; s <= 6; ++s)
                t->setItem(r - 1, s - 1,
                           new QTableWidgetItem(m_kontrola.tabulka ? framework::desetinny_text(m_kontrola.tabulka->T[r][s])
                                                                   : QString()));
    }
    // Konecne_hlaseni_o_chybach counts the lines of this list, so it must be filled before that
    // call.
    ListBox9->clear();
    ListBox9->addItems(m_kontrola.chyby);
    m_kontroluje = false;
    Konecne_hlaseni_o_chybach();
    for (const QString &h : m_kontrola.hlasky)
        ui::information(h);
}

void TForm14::Konecne_hlaseni_o_chybach()
{
    // The error box and the save exclude each other. Hiding and disabling the action also silences
    // F2, which hiding the button alone would not do.
    const bool chyby = ListBox9->count() > 0;
    if (!chyby)
        ListBox9->clear();
    gbKon->setVisible(chyby);
    acZapis->setVisible(!chyby);
    acZapis->setEnabled(!chyby);
    btZapis->setVisible(!chyby);
    btZapis->setEnabled(!chyby);
}

// Fields signal changes while they are being cleared or prepared as well. The three conditions let
// through just changes made with a panel open and no check in progress.
void TForm14::zmena()
{
    if (!m_kontroluje && m_panel && pg->isVisibleTo(this))
        framework::guarded([this] { Proved_kontrolu_a_vypocty(); });
}

void TForm14::prepocti_povyseni()
{
    const QString mnozstvi = m_edity[QStringLiteral("Edit10")]->text(), denni = m_edity[QStringLiteral("Edit15")]->text();
    // Both factors must be valid numbers; while one is half typed, Edit13 keeps its text. Example:
    // 30 and 0,85 give 25,5.
    if (framework::platne_cislo(mnozstvi) && framework::platne_cislo(denni))
        m_edity[QStringLiteral("Edit13")]->setText(
            framework::desetinny_text(framework::na_realne_cislo(mnozstvi) * framework::na_realne_cislo(denni)));
}

void TForm14::vstup_do_ceny(framework::TklEdit *cena)
{
    // Runs when a price field gains the focus. Only an empty field gets the preset, so a typed
    // price is kept; the selection lets the next keystroke replace either one.
    if (cena->text().isEmpty()) {
        const QString p = predsazena_cena();
        if (!p.isEmpty())
            cena->setText(p);
    }
    cena->selectAll();
}

void TForm14::acZapisExecute()
{
    // The save must rest on the fields as they are now, and it also reads the figures in
    // m_kontrola. With m_panel at 0 this call returns without a result, hence the second test
    // below.
    Proved_kontrolu_a_vypocty();
    if (!m_kontrola.chyby.isEmpty() || !m_panel)
        return;
    // An empty std::function throws when called, so the screen reports the save as unavailable
    // until one is registered.
    if (zapis())
        zapis()(*this);
    else
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
}

void TForm14::acZpetExecute()
{
    Nastav_panely(false);
    reject();
}

namespace {

QStringList radkySeznamu(const QListWidget *seznam)
{
    QStringList radky;
    for (int i = 0; i < seznam->count(); ++i)
        radky << seznam->item(i)->text();
    return radky;
}

} // namespace

// The window is created at first use and kept for later ones; as its parent, this dialog deletes
// it. Its contents are built anew each time from the listed groups and the month's states.
void TForm14::acStavyPodleSkupinExecute()
{
    if (!m_form15)
        m_form15 = new TForm15(this);
    m_form15->zobraz(hlavicka_form15(), napln_listbox_na_form15(radkySeznamu(ListBox1), m_mesic->stavy));
}

void TForm14::acStavyPodleKatExecute()
{
    if (!m_form16)
        m_form16 = new TForm16(this);
    m_form16->zobraz(hlavicka_form16_a(), napln_listbox_na_form16_a(radkySeznamu(ListBox2), m_predani->stav.ciselniky, m_mesic->stavy));
}

void TForm14::acStavyPodleKatStajiExecute()
{
    // Shared with acStavyPodleKatExecute: whichever runs first creates the window, and each
    // supplies its own heading and rows.
    if (!m_form16)
        m_form16 = new TForm16(this);
    m_form16->zobraz(hlavicka_form16_b(), napln_listbox_na_form16_b(radkySeznamu(ListBox2), m_predani->stav.ciselniky, m_mesic->stavy));
}

void TForm14::acDodavateleOdberateleExecute()
{
    framework::TklEdit *pole = m_edity.value(m_pole_partnera);
    if (!pole || !m_predani)
        return;
    if (!m_form44)
        m_form44 = new TForm44(this);
    // Without a chosen partner the field stays as it was. The format 'f' with 0 decimals writes
    // 1234567 in full, where the default format would turn it into 1.23457e+06.
    if (const std::optional<double> partner = m_form44->vyber(m_predani->stav))
        pole->setText(QString::number(*partner, 'f', 0)); // the change runs the panel's check
}

void TForm14::showEvent(QShowEvent *event)
{
    // Installing a filter again moves it rather than doubling it, so repeated show events do no
    // harm. hideEvent must remove it, or the screen would go on handling the application's events
    // while hidden.
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void TForm14::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void TForm14::presun_fokus()
{
    QWidget *f = QApplication::focusWidget();
    if (f && (f == StringGrid1 || StringGrid1->isAncestorOf(f)))
        StringGrid1->setFocus(); // the cell editor hands its text over as it loses the focus
    // The step starts from whichever widget has the focus now. After an edit in a cell that is the
    // grid itself, so Enter leaves the grid and doesn't go to the next cell.
    focusNextPrevChild(true);
}

// Installed on the application while the screen shows, so it sees the keys and focus changes of every
// control, the grid's cell editor included.
bool TForm14::eventFilter(QObject *watched, QEvent *event)
{
    // Enter moves on as Tab does, from every control of the screen, the grid's editor included.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        auto *w = qobject_cast<QWidget *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        // An unhandled key is offered to the parents in turn, and the filter sees each delivery;
        // comparing with the focus widget above makes Enter count once. The window test leaves
        // Enter alone in dialogs opened over this one. Return is the main key, Enter the one on
        // the keypad.
        if (w && w->window() == this && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            presun_fokus();
            return true;
        }
    }
    // Only this screen's own fields: other windows have boxes of the same names.
    const QString n = watched->objectName();
    // Relies on the keys of m_edity being the object names. An unknown name gives null, which
    // never equals watched, so the one comparison also sorts out objects that aren't entry fields.
    framework::TklEdit *pole = m_edity.value(n);
    if (pole != watched)
        return QDialog::eventFilter(watched, event);
    // A field also gets FocusOut when a popup such as its context menu opens, though it remains
    // the focus widget. That isn't an exit and must not store a preset.
    if (event->type() == QEvent::FocusOut && watched != QApplication::focusWidget()) {
        // The check comes first because it may rewrite the field's text; the preset then takes the
        // text as it stands afterwards.
        zmena();
        if (jeDatum(n))
            vychozi_datum = pole->text();
        else if (jeDoklad(n))
            vychozi_doklad = pole->text();
    }
    if (event->type() == QEvent::FocusIn) {
        if (n == QLatin1String("Edit5") || n == QLatin1String("Edit25") || n == QLatin1String("Edit35")
            || n == QLatin1String("Edit63"))
            vstup_do_ceny(pole);
        else if (n == QLatin1String("Edit91"))
            pole->selectAll();
    }
    // Focus events are just observed here; the base call lets them go on to the field.
    return QDialog::eventFilter(watched, event);
}

} // namespace livestock
