/*
 * Runs the dialog from which the asset prints are started. The lists and the cards go through
 * vystup, which snapshots the fields, has them checked, fills a work table while showing progress,
 * then builds a layout, loads it and previews it. The two tax and plan prints read Him directly
 * and ignore the limits, and the two soupis prints feed a query into a template. All of them take
 * the folder, company and year from m_stav, so nastavStav has to run before the dialog is shown.
 * The layouts share one slot, m_sestava, where a new one replaces the last.
 */
#include "assets/prints/print_centre_form.h"

#include "assets/prints/asset_lists.h"
#include "assets/prints/inventory_card.h"
#include "assets/prints/print_tables.h"
#include "assets/prints/tax_prints.h"
#include "framework/base/key_filters.h"
#include "framework/forms/fixed_places.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace assets {

using namespace tisky;

namespace {

using Pravidlo = std::function<void(QChar &, const QString &)>;

// Refused keys never reach the edit; the rule has already beeped.
class Klavesy : public QObject {
public:
    // Made a child of the edit, so it is deleted with it and nobody has to keep the pointer.
    Klavesy(QLineEdit *e, Pravidlo p) : QObject(e), m_p(std::move(p)) { e->installEventFilter(this); }

protected:
    // Judges typed keys before the edit sees them, and returns true to swallow a refused one. Text
    // set by setText or pasted with a shortcut does not pass through the rule.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Backspace, Enter, Escape, arrows and shortcuts go on to the edit unjudged, otherwise a
        // full field could not be corrected or left. The isEmpty test has to come first, as
        // front() needs at least one character.
        if (k->text().isEmpty() || !k->text().front().isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The key replaces the selection: the rule judges the text without it.
        const auto *pole = static_cast<QLineEdit *>(o);
        QString text = pole->text();
        // With "23" selected in "123" the rule is given "1", so a full field still accepts a key
        // that overwrites part of it.
        if (pole->hasSelectedText())
            text.remove(pole->selectionStart(), pole->selectedText().size());
        // The rule gets znak by reference and refuses by making it null. Any other change to it
        // has no effect, since the edit goes on to handle the original key event.
        QChar znak = k->text().front();
        m_p(znak, text);
        return znak.isNull();
    }

private:
    Pravidlo m_p;
};

// An edit without a rule gets no filter and takes any key.
QLineEdit *edit(QWidget *rodic, const QString &jmeno, Pravidlo p = {})
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    if (p)
        new Klavesy(e, std::move(p));
    return e;
}

Pravidlo cislice(int n)
{
    // n is captured by value because the rule is called long after this function has returned.
    return [n](QChar &c, const QString &t) { framework::filtr_cislo(c, t, 2, n); };
}

Pravidlo desetinne(int znamenko, int desetin, int delka)
{
    return [=](QChar &c, const QString &t) { framework::filtr_desetinne(c, t, znamenko, desetin, delka); };
}

Pravidlo delka(int n)
{
    return [n](QChar &c, const QString &t) { framework::filtr_delka(c, t, n); };
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

QRadioButton *volba(QWidget *rodic, const char *jmeno, const QString &text, bool zapnuto = false)
{
    auto *r = new QRadioButton(text, rodic);
    r->setObjectName(QString::fromLatin1(jmeno));
    r->setChecked(zapnuto);
    return r;
}

QGroupBox *panel(QWidget *rodic, const char *jmeno, const QString &titul = {})
{
    auto *g = new QGroupBox(titul, rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    return g;
}

// Him in the order of an index; a folder whose Him lacks it is read in the index's order by a query.
void nactiHim(Sestava &s, db::Database &invMaj, const QString &index, const QString &poradi)
{
    if (invMaj.indexExists(QStringLiteral("Him"), index))
        return s.nactiData(invMaj, QStringLiteral("Him"), index);
    // poradi is joined into the SQL as it stands, so it must be a fixed list of columns and not
    // text from a field; the callers build it from literals.
    db::Query q = invMaj.query(QStringLiteral("SELECT * FROM Him ORDER BY ") + poradi);
    // Query and source end with this function, so setData has to finish reading before it returns.
    report::QuerySource zdroj(q);
    s.QuickRep1().setData(zdroj);
}

// vystup casts these to Vystup by number, so their order has to match that type's.
enum Druh { Siroka, Uzka, Sumarni, Karty };

} // namespace

// Builds the widgets by hand, connects them, and finishes by calling two of its own slots to reach
// the starting state. Those calls need the fields and buttons to exist, so they stay at the end.
TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Tiskové výstupy "));
    auto *hlavni = new QGridLayout(this);

    pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    auto *horni = new QHBoxLayout(pnTlacitka);
    Button9 = tlacitko(pnTlacitka, "Button9", QStringLiteral("Soupis zařazených"));
    Button10 = tlacitko(pnTlacitka, "Button10", QStringLiteral("Soupis vyřazených"));
    Button4 = tlacitko(pnTlacitka, "Button4", QStringLiteral("Přerušit"));
    // Shown by butonky for the length of a run.
    Button4->setVisible(false);
    horni->addWidget(Button9);
    horni->addWidget(Button10);
    horni->addStretch();
    horni->addWidget(Button4);
    hlavni->addWidget(pnTlacitka, 0, 0, 1, 2);

    QGroupBox *panel1 = panel(this, "Panel1");
    auto *m = new QGridLayout(panel1);
    auto *stav = new QLabel(QStringLiteral("Stav ke konci měsíce"), panel1);
    QFont tucne = stav->font();
    tucne.setBold(true);
    stav->setFont(tucne);
    Edit1 = edit(panel1, QStringLiteral("Edit1"), cislice(2));
    m->addWidget(stav, 0, 0);
    m->addWidget(Edit1, 0, 1);
    m->addWidget(new QLabel(QStringLiteral("Od"), panel1), 1, 1);
    m->addWidget(new QLabel(QStringLiteral("Do"), panel1), 1, 2);
    m->addWidget(new QLabel(QStringLiteral("1. Inventární číslo"), panel1), 2, 0);
    scfInvCislo = edit(panel1, QStringLiteral("scfInvCislo"), delka(20));
    m->addWidget(scfInvCislo, 2, 1);
    // One line of limits: which entry of meze it fills, its label, the object names of both edits
    // and their key rules. The table below initialises it by position, so the members must keep
    // this order.
    struct Radek {
        Mez mez;
        const char *popis, *od, *do_;
        Pravidlo pOd, pDo;
    };
    // The order here sets the order on screen alone; mez ties a line to its place in meze. An
    // empty rule, as for SKP, leaves the keys unfiltered.
    const Radek radky[] = {
        {Skp, "2. SKP", "Edit4", "Edit5", {}, {}},
        {UcetniSkupina, "3. Účetní skupina", "Edit6", "Edit7", cislice(2), cislice(2)},
        {OdpisovaSkupina, "4. Odpisová skupina", "Edit8", "Edit9", cislice(2), cislice(2)},
        {Stredisko, "5. Středisko", "Edit10", "Edit11", cislice(2), cislice(2)},
        {Vykon, "6. Výkon", "Edit12", "Edit13", cislice(3), cislice(3)},
        {Mistnost, "7. Místnost", "Edit14", "Edit15", cislice(6), cislice(6)},
        {Stroj, "8. Stroj", "Edit16", "Edit17", cislice(6), cislice(6)},
        {Procento, "9. % účetníchodpisů", "Edit18", "Edit19", desetinne(2, 1, 5), desetinne(2, 1, 5)},
        {MesicniOdpis, "10. Měsíční odpis", "Edit20", "Edit21", desetinne(1, 2, 10), desetinne(2, 2, 10)},
        {VstupniCena, "11. Vstupní cena účetní", "Edit22", "Edit23", desetinne(2, 2, 15), desetinne(2, 2, 15)},
        {Opravky, "12. Oprávky účetní", "Edit24", "Edit25", desetinne(2, 2, 15), desetinne(2, 2, 15)},
        {Zustatek, "13. Zůstatková hodnota", "Edit26", "Edit27", desetinne(2, 2, 15), desetinne(2, 2, 15)},
        {RokZarazeni, "14. Rok zařazení", "Edit28", "Edit29", cislice(4), cislice(4)},
        {UcetSU, "Majetkový účet SU", "scMajUcetSUOd", "scMajUcetSUDo", delka(3), delka(3)},
        {UcetAU, "Majetkový účet AU", "scMajUcetAUOd", "scMajUcetAUDo", delka(3), delka(3)},
    };
    // Rows 0 to 2 hold the month, the column heads and the inventory number. The fifteen lines
    // then take 3 to 17, the title 18 and 19, and Button5 row 20.
    int r = 3;
    for (const Radek &rd : radky) {
        m->addWidget(new QLabel(QString::fromUtf8(rd.popis), panel1), r, 0);
        // zadani and Button5Click walk the whole of meze and use the pointers untested, so a new
        // Mez value needs its line in the table.
        meze[rd.mez][0] = edit(panel1, QString::fromLatin1(rd.od), rd.pOd);
        meze[rd.mez][1] = edit(panel1, QString::fromLatin1(rd.do_), rd.pDo);
        m->addWidget(meze[rd.mez][0], r, 1);
        m->addWidget(meze[rd.mez][1], r, 2);
        ++r;
    }
    m->addWidget(new QLabel(QStringLiteral("Nadpis sestavy (prázdné pro přednastavený nadpis)"), panel1), r++, 0, 1, 3);
    Edit30 = edit(panel1, QStringLiteral("Edit30"));
    m->addWidget(Edit30, r++, 0, 1, 3);
    Button5 = tlacitko(panel1, "Button5", QStringLiteral("Zrušit omezení"));
    m->addWidget(Button5, r, 0);
    // Spans grid rows 1 to 4, beside the four blocks stacked in the second column.
    hlavni->addWidget(panel1, 1, 0, 4, 1);

    QGroupBox *panel3 = panel(this, "Panel3");
    auto *p3 = new QGridLayout(panel3);
    p3->addWidget(new QLabel(QStringLiteral("Kterým řádkem třídit?"), panel3), 0, 0);
    p3->addWidget(new QLabel(QStringLiteral("(od nejvyššího hlediska)"), panel3), 1, 0);
    p3->addWidget(new QLabel(QStringLiteral("Po kterém řádku dělat součty?"), panel3), 0, 1);
    p3->addWidget(new QLabel(QStringLiteral("(od nejnižšího hlediska)"), panel3), 1, 1);
    for (int i = 0; i < 3; ++i) {
        // Names run on from one column to the other: Edit50 to Edit52 for sorting, Edit53 to
        // Edit55 for sums.
        trideni[size_t(i)] = edit(panel3, QStringLiteral("Edit%1").arg(50 + i), cislice(2));
        soucty[size_t(i)] = edit(panel3, QStringLiteral("Edit%1").arg(53 + i), cislice(2));
        p3->addWidget(trideni[size_t(i)], 2 + i, 0);
        p3->addWidget(soucty[size_t(i)], 2 + i, 1);
    }
    hlavni->addWidget(panel3, 1, 1);

    QGroupBox *odpisy = panel(this, "scOdpisy", QStringLiteral("Filtr účetních odpisů v měsíci"));
    auto *po = new QVBoxLayout(odpisy);
    scOdpisy = new QButtonGroup(this);
    const char *polozky[] = {"vše", "jen odpisované", "jen neodpisované"};
    for (int i = 0; i < 3; ++i) {
        auto *b = volba(odpisy, "", QString::fromUtf8(polozky[i]), i == 0);
        b->setObjectName(QStringLiteral("scOdpisy%1").arg(i));
        // The id is what zadani casts to Odpisy, so the order of the labels has to follow that
        // type's values.
        scOdpisy->addButton(b, i);
        po->addWidget(b);
    }
    hlavni->addWidget(odpisy, 2, 1);

    QGroupBox *panel2 = panel(this, "Panel2");
    auto *p2 = new QGridLayout(panel2);
    p2->addWidget(new QLabel(QStringLiteral("Více karet - Jeden rok"), panel2), 0, 0);
    BitBtn1 = tlacitko(panel2, "BitBtn1", QStringLiteral("Tisk inventárních karet"));
    RadioButton1 = volba(panel2, "RadioButton1", QStringLiteral("odepsané i neodepsané"), true);
    RadioButton2 = volba(panel2, "RadioButton2", QStringLiteral("jen neodepsané"));
    RadioButton3 = volba(panel2, "RadioButton3", QStringLiteral("jen odepsané"));
    p2->addWidget(BitBtn1, 1, 0);
    p2->addWidget(RadioButton1, 0, 1);
    p2->addWidget(RadioButton2, 1, 1);
    p2->addWidget(RadioButton3, 2, 1);
    hlavni->addWidget(panel2, 3, 1);

    auto *vystupy = new QHBoxLayout;
    Button6 = tlacitko(this, "Button6", QStringLiteral("Položková úzká"));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Položková široká"));
    Button3 = tlacitko(this, "Button3", QStringLiteral("Sumární"));
    vystupy->addWidget(Button6);
    vystupy->addWidget(Button2);
    vystupy->addWidget(Button3);
    hlavni->addLayout(vystupy, 4, 1);

    QGroupBox *panel4 = panel(this, "Panel4");
    Panel4 = panel4;
    auto *p4 = new QGridLayout(panel4);
    Button7 = tlacitko(panel4, "Button7", QStringLiteral("Tisk daňových soupisů"));
    RadioButton4 = volba(panel4, "RadioButton4", QStringLiteral("daňovou skupinou"), true);
    RadioButton5 = volba(panel4, "RadioButton5", QStringLiteral("účetní skupinou"));
    p4->addWidget(Button7, 0, 0);
    p4->addWidget(new QLabel(QStringLiteral("Neplatí žádné omezení"), panel4), 1, 0);
    p4->addWidget(new QLabel(QStringLiteral("Třídit"), panel4), 0, 1);
    p4->addWidget(RadioButton4, 1, 1);
    p4->addWidget(RadioButton5, 2, 1);
    hlavni->addWidget(panel4, 5, 0);

    QGroupBox *panel5 = panel(this, "Panel5");
    auto *p5 = new QGridLayout(panel5);
    Button8 = tlacitko(panel5, "Button8", QStringLiteral("Tisk odpisového plánu"));
    RadioButton6 = volba(panel5, "RadioButton6", QStringLiteral("účetní"), true);
    RadioButton7 = volba(panel5, "RadioButton7", QStringLiteral("daňovou"));
    RadioButton8 = volba(panel5, "RadioButton8", QStringLiteral("odpisovou"));
    p5->addWidget(Button8, 0, 0);
    p5->addWidget(new QLabel(QStringLiteral("Neplatí žádné omezení"), panel5), 1, 0);
    p5->addWidget(new QLabel(QStringLiteral("Sumarizovat za skupinu"), panel5), 0, 1);
    p5->addWidget(RadioButton6, 1, 1);
    p5->addWidget(RadioButton7, 2, 1);
    p5->addWidget(RadioButton8, 3, 1);
    hlavni->addWidget(panel5, 5, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    hlavni->addWidget(ProgressBar1, 6, 0, 1, 2);
    // Shown by a run or by the tax values setting: the limits' fields stay where they are.
    for (QWidget *w : std::initializer_list<QWidget *>{Button4, Panel4, ProgressBar1})
        framework::drzMisto(w);

    // The radio buttons of each panel choose apart from the others.
    for (auto skupina : {std::initializer_list<QRadioButton *>{RadioButton1, RadioButton2, RadioButton3},
                         std::initializer_list<QRadioButton *>{RadioButton4, RadioButton5},
                         std::initializer_list<QRadioButton *>{RadioButton6, RadioButton7, RadioButton8}}) {
        auto *g = new QButtonGroup(this);
        for (QRadioButton *b : skupina)
            g->addButton(b);
    }

    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    acSoupisZarazenych = new QAction(QStringLiteral("Soupis zařazených"), this);
    acSoupisZarazenych->setObjectName(QStringLiteral("acSoupisZarazenych"));
    acSoupisVyrazenych = new QAction(QStringLiteral("Soupis vyřazených"), this);
    acSoupisVyrazenych->setObjectName(QStringLiteral("acSoupisVyrazenych"));
    addActions({acZpet, acSoupisZarazenych, acSoupisVyrazenych});
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(acSoupisZarazenych, &QAction::triggered, this, &TForm7::acSoupisZarazenychExecute);
    connect(acSoupisVyrazenych, &QAction::triggered, this, &TForm7::acSoupisVyrazenychExecute);
    // The buttons trigger the actions instead of the slots, so button and action share one path.
    connect(Button9, &QPushButton::clicked, acSoupisZarazenych, &QAction::trigger);
    connect(Button10, &QPushButton::clicked, acSoupisVyrazenych, &QAction::trigger);
    // textChanged also fires on setText, so the "12" written by nastavStav updates the buttons
    // just as typing does.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm7::Edit1Change);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &TForm7::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
    connect(Button7, &QPushButton::clicked, this, &TForm7::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm7::Button8Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm7::Button5Click);
    // Leaving the last sum key goes back to the month.
    setTabOrder(soucty[2], Edit1);

    framework::vzhled(this);
    Button5Click();
    // Edit1 is still empty at this point, which disables the four outputs that depend on the month
    // until nastavStav fills it in.
    Edit1Change();
}

TForm7::~TForm7() = default;

// Called before each showing, because the dialog is kept and the company, year or folder may
// differ from last time. The month goes back to 12, while limits, keys and title stay as they were
// left.
void TForm7::nastavStav(const StavMajetku &stav)
{
    m_stav = stav;
    setWindowTitle(QStringLiteral("Tiskové výstupy ") + stav.firma.hlavicka);
    // The panel of the tax lists appears only when the settings keep tax values.
    Panel4->setVisible(stav.rid_him.danove_hodnoty);
    Edit1->setText(QStringLiteral("12"));
    Edit1->setFocus();
}

// Copies the fields as raw text, without trimming or converting; vystup hands the result to
// proved_kontrolu_zadani before using it.
Zadani TForm7::zadani() const
{
    Zadani z;
    z.mesic = Edit1->text();
    z.invCislo = scfInvCislo->text();
    for (size_t i = 0; i < meze.size(); ++i)
        z.meze[i] = {meze[i][0]->text(), meze[i][1]->text()};
    z.nadpis = Edit30->text();
    for (size_t i = 0; i < 3; ++i) {
        z.trideni[i] = trideni[i]->text();
        z.soucty[i] = soucty[i]->text();
    }
    // checkedId() is -1 when no button is checked; max turns that into 0, the id of "vše".
    z.odpisy = Odpisy(std::max(0, scOdpisy->checkedId()));
    z.odepsane = RadioButton2->isChecked() ? Odepsane::JenNeodepsane
                 : RadioButton3->isChecked() ? Odepsane::JenOdepsane
                                             : Odepsane::Vse;
    return z;
}

// Enables the outputs that need a month when Edit1 holds a whole number from 1 to 12. " 7" passes
// after trimming; an empty text, "0" and "13" do not. Button7 and Button8 print without a month
// and are left alone.
void TForm7::Edit1Change()
{
    bool cislo = false;
    const int mesic = Edit1->text().trimmed().toInt(&cislo);
    const bool lze = cislo && mesic >= 1 && mesic <= 12;
    for (QPushButton *b : {Button2, Button3, Button6, BitBtn1})
        b->setEnabled(lze);
}

// Clears the limits and the title. The month, the sort and sum keys and the radio choices are
// kept.
void TForm7::Button5Click()
{
    scfInvCislo->clear();
    for (auto &par : meze)
        for (QLineEdit *e : par)
            e->clear();
    Edit30->clear();
}

// Switches between running and idle: 2 means idle, and any other value locks the buttons and shows
// Button4. Locking matters because the run processes events, so a click could otherwise start a
// second output inside the first.
void TForm7::butonky(int jak)
{
    const bool zapnout = jak == 2;
    for (QPushButton *b : {Button2, Button3, Button5, Button6, Button7, Button8, Button9, Button10, BitBtn1})
        b->setEnabled(zapnout);
    Button4->setVisible(!zapnout);
    // The loop has just enabled the month's buttons regardless of Edit1, which can still be edited
    // during a run; this disables them again if the month is no longer valid.
    if (zapnout)
        Edit1Change();
}

void TForm7::Button2Click()
{
    vystup(Siroka);
}

void TForm7::Button6Click()
{
    vystup(Uzka);
}

void TForm7::Button3Click()
{
    vystup(Sumarni);
}

void TForm7::BitBtn1Click()
{
    vystup(Karty);
}

// Carries the four work table outputs from the fields to the preview. Failed checks return before
// anything is locked; from butonky(1) on, each way out has to bring the buttons back.
void TForm7::vystup(int druh)
{
    // Taken once, so that typing during the run cannot make the table, texts and columns disagree.
    const Zadani z = zadani();
    if (const io::Status s = proved_kontrolu_zadani(z); !s) {
        ui::information(s.error());
        return;
    }
    // This local hides the member meze, the array of edits, for the rest of the method.
    const Meze meze = nastav_meze(z);
    const int rok = m_stav.firma.rok;
    const TextyVystupu texty = textyVystupu(z, meze, rok);
    butonky(1);
    // Left set from an earlier interruption, it would stop the new run at its first progress call.
    m_preruseni = false;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    framework::guarded([&] {
        // Declared before n, so it is destroyed after it and is still open when the work table is
        // removed.
        db::Database invMaj(m_stav.dir_inv_maj);
        // The work table goes when this scope ends: after the preview, an interruption or an error.
        io::Result<Naplneni> n = naplnVystup(invMaj, Vystup(druh), z, rok, [this](int cislo, int celkem) {
            ProgressBar1->setMaximum(celkem);
            ProgressBar1->setValue(cislo);
            // Lets the click on Button4 reach its slot and the bar repaint; without it m_preruseni
            // could not change during the fill. Returning false then asks the fill to stop.
            QCoreApplication::processEvents();
            return !m_preruseni;
        });
        // Done before the preview, so the dialog is already back to idle when the print appears.
        ProgressBar1->setVisible(false);
        butonky(2);
        // Has to precede the uses of n-> below, which need a result and not an error.
        if (!n)
            return ui::information(n.error());
        // The second test covers a click handled in the last progress call, when the fill may
        // already count itself complete.
        if (n->preruseno || m_preruseni)
            return;
        const framework::FiremniUdaje &firma = m_stav.firma.udaje;
        // Assigning frees the layout of the previous print. The member keeps the new one after
        // this lambda ends, and the default branch stands for Karty.
        switch (druh) {
        case Siroka: m_sestava = std::make_unique<TForm8>(firma, texty); break;
        case Uzka: m_sestava = std::make_unique<TForm11>(firma, texty); break;
        case Sumarni: m_sestava = std::make_unique<TForm9>(firma, texty, sloupceSumarni(z)); break;
        default: m_sestava = std::make_unique<TForm31>(firma, rok); break;
        }
        // Needs the layout built and the work table still there; the rows come in the order of
        // nactiData's default index, By_Tr1.
        m_sestava->nactiData(invMaj, n->tabulka->name());
        m_sestava->QuickRep1Preview();
    });
    // Repeats the return to idle for a lambda left early by an exception; after a normal run it
    // sets the same state again.
    ProgressBar1->setVisible(false);
    butonky(2);
}

// Prints straight from Him, with no work table, limits or month check. One value, t, picks the
// layout, the index and the fallback order, so the three cannot drift apart.
void TForm7::Button7Click()
{
    framework::guarded([&] {
        db::Database invMaj(m_stav.dir_inv_maj);
        const auto t = RadioButton4->isChecked() ? TForm20::Trideni::Danova : TForm20::Trideni::Ucetni;
        m_sestava = std::make_unique<TForm20>(m_stav.firma.udaje, m_stav.firma.rok, t);
        nactiHim(*m_sestava, invMaj, TForm20::index(t),
                 t == TForm20::Trideni::Danova ? QStringLiteral("Danova_skupina, Inv_cislo, Pocitadlo")
                                               : QStringLiteral("Ucetni_skupina, Inv_cislo, Pocitadlo"));
        m_sestava->QuickRep1Preview();
    });
}

// Works like Button7Click with three groupings; RadioButton6 needs no test, being the remaining
// case.
void TForm7::Button8Click()
{
    framework::guarded([&] {
        db::Database invMaj(m_stav.dir_inv_maj);
        const auto s = RadioButton7->isChecked()   ? TForm21::Skupina::Danova
                       : RadioButton8->isChecked() ? TForm21::Skupina::Odpisova
                                                   : TForm21::Skupina::Ucetni;
        // Indexed by int(s), so the names have to stand in the order of TForm21::Skupina.
        const char *poradi[] = {"Ucetni_skupina", "Danova_skupina", "Odpisova_skupina"};
        m_sestava = std::make_unique<TForm21>(m_stav.firma.udaje, m_stav.firma.rok, s);
        nactiHim(*m_sestava, invMaj, TForm21::index(s),
                 QString::fromLatin1(poradi[int(s)]) + QStringLiteral(", Inv_cislo, Pocitadlo"));
        m_sestava->QuickRep1Preview();
    });
}

// Shows one of two templates over a query on the assets, without a Sestava and without touching
// m_sestava.
void TForm7::soupis(bool vyrazene)
{
    framework::guarded([&] {
        db::Database invMaj(m_stav.dir_inv_maj);
        db::Query q = invMaj.query(dotazSoupisu(vyrazene));
        // Only the query for assets in use takes the year as a parameter, so the bind is skipped
        // for the other.
        if (!vyrazene)
            q.bind(QStringLiteral(":rok"), m_stav.firma.rok);
        report::TemplateReport r;
        // him and setup are locals, so the template has to be shown before this lambda ends.
        report::QuerySource him(q);
        r.setDataSet(QStringLiteral("HIM"), him);
        const framework::FiremniUdaje &u = m_stav.firma.udaje;
        report::ListSource setup({QStringLiteral("Adr1"), QStringLiteral("Adr2"), QStringLiteral("Adr3"),
                                  QStringLiteral("ICO"), QStringLiteral("DIC")});
        // A single row whose values must follow the order of the column names above.
        setup.add({u.Adr1, u.Adr2, u.Adr3, u.ICO, u.DIC});
        r.setDataSet(QStringLiteral("Setup"), setup);
        // Set for both templates, whichever query is used.
        r.setVariable(QStringLiteral("roro"), m_stav.firma.rok);
        framework::ZobrazSablonu(r, vyrazene ? QStringLiteral("ma_soupis_vyrazenych") : QStringLiteral("ma_soupis_zarazenych"));
    });
}

void registrujTiskoveVystupy()
{
    // Registers the opener under the name acDmTisk; the dialog itself is not built until the
    // opener first runs.
    registrujOknoMajetku(QStringLiteral("acDmTisk"), [](QWidget *parent, StavMajetku &stav) {
        // Made on first use and kept: the limits, keys, title and choices stay between showings.
        static QPointer<TForm7> okno;
        // QPointer turns null when the parent deletes the dialog, so the next call builds a new
        // one instead of using a dead pointer.
        if (!okno)
            okno = new TForm7(parent);
        // Has to come before execDialog, since the outputs read the state stored here.
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
}

} // namespace assets
