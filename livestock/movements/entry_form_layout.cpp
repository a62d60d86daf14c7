// The widgets of the movement entry screen: the selection on the left, the fourteen panels, the
// findings and the save button.
#include "livestock/movements/entry_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/tkledit.h"
#include "livestock/registers/categories_form.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace livestock {

namespace {

// The kind decides which key filter pridej_pole puts on a field and whether a button follows it.
// Text gets no filter, so only the length limits it.
enum Druh { Text, Datum, Doklad, Cele, CeleMinus, Desetinne, DesetinneMinus, Partner };

// One input row. The strings are literals, so the pointers stay valid after the vector that
// carried the row is gone.
struct Pole {
    // Becomes the object name and the key in m_edity. All panels exist at the same time and share
    // that map, so a name must be unique across them.
    const char *nazev;
    // UTF-8 caption, decoded with fromUtf8; the names are plain ASCII and go through fromLatin1.
    const char *popis;
    // Maximum length, applied by edit. The filter calls in pridej_pole pass numbers of their own
    // (a Doklad field has 8 here and 9 there), so check both when changing one.
    int delka;
    Druh druh;
};

// A list panel's list and its buttons, search and labels.
struct SeznamPanelu {
    int panel;
    // A null name means the widget is not made. Only vse, nic, ano_ne, pocet and soucet may be
    // null; the list, the search field and the search button are created without a test.
    const char *seznam, *vse, *nic, *ano_ne, *hledat, *hledej, *pocet, *soucet;
};

// Each panel from 22 to 30 needs a row here, because panel_seznamu uses the row it finds
// unchecked. A soucet takes effect only together with a pocet, as its label is made inside that
// branch.
const SeznamPanelu kSeznamy[] = {
    {22, "ListBox4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "Edit101", "BitBtn4", "Label96", "Label98"},
    {23, "ListBox5", "SpeedButton9", "SpeedButton10", "SpeedButton8", "Edit102", "BitBtn5", "Label173", nullptr},
    {24, "ListBox6", "SpeedButton12", "SpeedButton13", "SpeedButton11", "Edit103", "BitBtn6", "Label105", "Label114"},
    {25, "ListBox7", "SpeedButton15", "SpeedButton16", "SpeedButton14", "Edit104", "BitBtn7", "Label127", "Label129"},
    {26, "ListBox8", nullptr, nullptr, nullptr, "Edit105", "BitBtn8", nullptr, nullptr},
    {27, "ListBox10", "SpeedButton18", "SpeedButton19", "SpeedButton17", "Edit106", "BitBtn10", nullptr, nullptr},
    {28, "ListBox11", "SpeedButton21", "SpeedButton22", "SpeedButton20", "Edit107", "BitBtn11", nullptr, nullptr},
    {29, "ListBox12", "SpeedButton24", "SpeedButton25", "SpeedButton23", "Edit108", "BitBtn12", nullptr, nullptr},
    {30, "ListBox13", "SpeedButton27", "SpeedButton28", "SpeedButton26", "Edit203", "BitBtn13", "Label85", nullptr},
};

// The order of the entries is the order of the rows on screen. An unknown panel gives an empty
// vector and so a form without rows.
std::vector<Pole> polePanelu(int panel)
{
    switch (panel) {
    case 11:
        return {{"Edit1", "Datum", 10, Datum},          {"Edit2", "Doklad", 8, Doklad},
                {"Edit3", "Počet kusů", 6, CeleMinus},  {"Edit4", "Kilogramy", 6, CeleMinus},
                {"Edit5", "Cena", 9, Desetinne},        {"Edit6", "Text", 30, Text},
                {"Edit7", "ÚE: Odkud-kam", 10, Partner}};
    case 12:
        return {{"Edit11", "Datum", 10, Datum},
                {"Edit12", "Doklad", 8, Doklad},
                {"Edit10", "Množství (kg, ks)", 9, Desetinne},
                {"Edit15", "Denní povýšení hodnoty", 9, Desetinne},
                {"Edit13", "Kč celkem", 9, Desetinne},
                {"Edit14", "Text", 30, Text}};
    case 13:
        return {{"Edit21", "Datum", 10, Datum},     {"Edit22", "Doklad", 8, Doklad},
                {"Edit23", "Kusy", 6, CeleMinus},   {"Edit24", "Kilogramy", 6, CeleMinus},
                {"Edit25", "Cena", 9, Desetinne},   {"Edit26", "Text", 30, Text}};
    case 14:
        return {{"Edit31", "Datum", 10, Datum},     {"Edit32", "Doklad", 8, Doklad},
                {"Edit33", "Kusy", 6, CeleMinus},   {"Edit34", "Kilogramy", 6, CeleMinus},
                {"Edit35", "Cena", 9, Desetinne},   {"Edit36", "Text", 30, Text}};
    case 21:
        // The partner field is 11 characters long here and 10 on panels 11, 22 and 29, although
        // the same filter serves them all.
        return {{"Edit41", "Datum", 10, Datum},         {"Edit42", "Doklad", 8, Doklad},
                {"Edit9", "Kod země odkud", 2, Text},   {"Edit8", "Kod země kam", 2, Text},
                {"Edit43", "Text", 30, Text},           {"Edit44", "ÚE: Odkud-kam", 11, Partner}};
    case 22:
        return {{"Edit51", "Datum", 10, Datum}, {"Edit52", "Doklad", 8, Doklad}, {"Edit53", "Text", 30, Text},
                {"Edit54", "ÚE: Odkud-kam", 10, Partner}};
    case 23:
        // Panels 23, 26 and 30 have no date field, so code that reads a panel's date cannot assume
        // that one exists.
        return {{"Edit61", "Doklad", 8, Doklad}, {"Edit62", "Kilogramy", 6, CeleMinus},
                {"Edit63", "Cena", 9, Desetinne}};
    case 24:
        return {{"Edit71", "Datum", 10, Datum}, {"Edit72", "Doklad", 8, Doklad}, {"Edit73", "Text", 30, Text}};
    case 25:
        return {{"Edit81", "Datum", 10, Datum}, {"Edit82", "Doklad", 8, Doklad},
                {"Edit83", "Kilogramy", 6, CeleMinus}, {"Edit84", "Text", 30, Text}};
    case 26:
        // The one field of the kind DesetinneMinus. pridej_pole also knows it by name, to put the
        // currency beside it.
        return {{"Edit91", "Povýšení hodnoty činí", 9, DesetinneMinus}};
    case 27:
        return {{"Edit171", "Datum", 10, Datum}, {"Edit172", "Doklad", 8, Doklad},
                {"Edit173", "Kg skutečně přesouvané", 6, Cele}, {"Edit174", "Text", 30, Text}};
    case 28:
        return {{"Edit181", "Datum", 10, Datum}, {"Edit182", "Doklad", 8, Doklad}, {"Edit183", "Kg", 6, Cele},
                {"Edit184", "Text", 30, Text}};
    case 29:
        return {{"Edit191", "Datum", 10, Datum}, {"Edit192", "Doklad", 8, Doklad}, {"Edit193", "Kg", 6, Cele},
                {"Edit194", "Text", 30, Text},   {"Edit195", "ÚE: Odkud-kam", 10, Partner}};
    case 30:
        // A single whole amount that applies to each selected animal, not a total to be divided
        // among them.
        return {{"Edit201", "Doklad", 8, Doklad},
                {"Edit202", "Povýšení hodnoty v Kč pro všechna vybraná zvířata", 6, Cele}};
    default:
        return {};
    }
}

// Group title by panel number, as UTF-8 that callers must decode with fromUtf8. Numbers without a
// case of their own get the general movement title.
const char *titulekPanelu(int panel)
{
    switch (panel) {
    case 12:
    case 26:
        return "Zadejte údaje o povýšení hodnoty";
    case 13:
    case 25:
    case 28:
        return "Zadejte údaje o převodu";
    case 14:
    case 24:
    case 27:
        return "Zadejte údaje o přesunu";
    case 23:
        return "Zadejte údaje o přírustcích";
    default:
        return "Zadejte údaje o pohybu";
    }
}

// The keys each column of the new-animal grid takes: number, kilograms, value, partner, breed, sire.
class KlavesyMrizky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The view asks for an editor each time a cell is opened, so the limits are set afresh by
    // column. The base delegate moves the text between cell and editor, which works because the
    // editor is a plain QLineEdit.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        switch (index.column()) {
        // The column numbers here must follow the header order set in panel_21; moving a column
        // there means moving its case too.
        case 0: framework::filtrujCelaCisla(e, 13); break;
        case 1: framework::filtrujCelaCisla(e, 7); break;
        case 2: framework::filtrujDesetinna(e, 2, 12); break;
        case 3: framework::filtrujCelaCisla(e, 11); break;
        case 4: e->setMaxLength(2); break;
        default: e->setMaxLength(30); break;
        }
        return e;
    }
};

// The object name lets the group be found or styled later; rodic owns the box.
QGroupBox *skupina(const QString &nazev, const QString &titulek, QWidget *rodic)
{
    auto *g = new QGroupBox(titulek, rodic);
    g->setObjectName(nazev);
    return g;
}

// Word wrap keeps a long note from forcing the whole panel wider.
QLabel *poznamka(const QString &text, QWidget *rodic)
{
    auto *l = new QLabel(text, rodic);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Makes a field and registers it in m_edity, where the change handlers look it up by name. The
// window is only its first parent: adding it to a layout hands it over to that layout's widget.
framework::TklEdit *TForm14::edit(const QString &nazev, int delka)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(nazev);
    // A length of zero or less leaves the widget's own limit in place.
    if (delka > 0)
        e->setMaxLength(delka);
    m_edity.insert(nazev, e);
    return e;
}

// Registers the label in m_stitky in the same way as edit does for fields, so computed values can
// be written to it by name.
QLabel *TForm14::stitek(const QString &nazev, const QString &text)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(nazev);
    m_stitky.insert(nazev, l);
    return l;
}

QComboBox *TForm14::kombo(const QString &nazev)
{
    auto *c = new QComboBox(this);
    c->setObjectName(nazev);
    // Click focus takes the box out of the Tab order, so Tab runs through the typed fields without
    // stopping here.
    c->setFocusPolicy(Qt::ClickFocus);
    c->setMinimumWidth(220);
    m_kombo.insert(nazev, c);
    return c;
}

// A display table of two rows, what moves and what stays. It takes neither focus nor edits, and
// its cells hold no items yet, so item() returns null until something is put in them.
QTableWidget *TForm14::tabulka_presunu(const QString &nazev)
{
    auto *t = new QTableWidget(2, 6, this);
    t->setObjectName(nazev);
    t->setFocusPolicy(Qt::NoFocus);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setHorizontalHeaderLabels({QStringLiteral("    kusy"), QStringLiteral("  kg evid."), QStringLiteral(" kg skut.př."),
                                  QStringLiteral(" korekce"), QStringLiteral("  kor/kus"), QStringLiteral("      Kč")});
    t->setVerticalHeaderLabels({QStringLiteral("převádíme:"), QStringLiteral("  zůstává:")});
    t->setFixedHeight(90);
    return t;
}

// Creates the three selection lists and the two groups of starting values. The groups are not
// placed in an outer layout here.
void TForm14::vytvor_levy_panel()
{
    gbSku = skupina(QStringLiteral("gbSku"), QStringLiteral("Zvolte skupinu zvířat"), this);
    gbKat = skupina(QStringLiteral("gbKat"), QStringLiteral("Zvolte kategorii zvířat a stáj"), this);
    gbPoh = skupina(QStringLiteral("gbPoh"), QStringLiteral("Zvolte pohyb"), this);
    int i = 1;
    // Each group is paired with the address of a member pointer, so one loop body both creates the
    // list and stores it in its member. The counter yields the names ListBox1 to ListBox3. Because
    // the lists sort themselves, a row number does not tell the order of insertion; read a choice
    // by its text.
    for (auto [box, seznam] : {std::pair{gbSku, &ListBox1}, std::pair{gbKat, &ListBox2}, std::pair{gbPoh, &ListBox3}}) {
        *seznam = new QListWidget(box);
        (*seznam)->setObjectName(QStringLiteral("ListBox%1").arg(i++));
        (*seznam)->setSortingEnabled(true);
        (*seznam)->setFocusPolicy(Qt::ClickFocus);
        (new QVBoxLayout(box))->addWidget(*seznam);
    }
    ListBox2->setMinimumWidth(420);

    // Both starting-value groups share one place; the category's kind of records picks one.
    gbVy1 = skupina(QStringLiteral("gbVy1"), QStringLiteral("Výchozí hodnoty"), this);
    gbVy2 = skupina(QStringLiteral("gbVy2"), QStringLiteral("Výchozí hodnoty"), this);
    auto *f1 = new QFormLayout(gbVy1);
    f1->addRow(QStringLiteral("Kusy"), stitek(QStringLiteral("Label25")));
    f1->addRow(QStringLiteral("Kilogramy"), stitek(QStringLiteral("Label26")));
    f1->addRow(QStringLiteral("Kč"), stitek(QStringLiteral("Label27")));
    f1->addRow(QStringLiteral("Prům. cena"), stitek(QStringLiteral("Label28")));
    // This group splits the value in three. In texty_vychozich the matching remainder is kc less
    // opravky.
    auto *f2 = new QFormLayout(gbVy2);
    f2->addRow(QStringLiteral("Kusy"), stitek(QStringLiteral("Label225")));
    f2->addRow(QStringLiteral("Kilogramy"), stitek(QStringLiteral("Label226")));
    f2->addRow(QStringLiteral("Vstupní"), stitek(QStringLiteral("Label227")));
    f2->addRow(QStringLiteral("Oprávky"), stitek(QStringLiteral("Label228")));
    f2->addRow(QStringLiteral("Zůstatek"), stitek(QStringLiteral("Label229")));
    f2->addRow(QStringLiteral("Prům. cena"), stitek(QStringLiteral("Label230")));
}

// Builds all the pages up front, so every field, label and box can be looked up by name whichever
// page is showing.
void TForm14::vytvor_panely()
{
    pg = new QStackedWidget(this);
    pg->setObjectName(QStringLiteral("pg"));
    for (int p : {11, 12, 13, 14}) {
        m_stranky.insert(p, panel_skupinovy(p));
    }
    m_stranky.insert(21, panel_21());
    for (int p = 22; p <= 30; ++p)
        m_stranky.insert(p, panel_seznamu(p));
    // The stack index follows this order and is not the panel number: 11 is at 0, 21 at 4 and 30
    // at 13. Switch pages through m_stranky. A number added here needs a page inserted above,
    // since the entry is used unchecked.
    for (int p : {11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        m_stranky[p]->setObjectName(QStringLiteral("p%1").arg(p));
        pg->addWidget(m_stranky[p]);
    }
}

// Prices of one piece or one kilogram; the gains' price always of a kilogram (the panel takes
// kilograms times the price).
const char *const kCenyZaJednotku[] = {"Edit5", "Edit25", "Edit35", "Edit63"};

// Compares the characters, not the pointers, because equal literals need not share an address. The
// match is exact: Edit5 is a price, Edit51 is not.
static bool jeCenaZaJednotku(const char *nazev)
{
    for (const char *c : kCenyZaJednotku)
        if (qstrcmp(c, nazev) == 0)
            return true;
    return false;
}

// Finds the labels that pridej_pole named lbJednotka plus the field name, so it has an effect only
// after the panels are built. It reads m_radek_kategorie and has to run again when the category
// changes. For Edit63 the first condition is false, so the category is not even asked.
void TForm14::ukaz_jednotky_cen()
{
    for (const char *c : kCenyZaJednotku)
        if (auto *l = findChild<QLabel *>(QStringLiteral("lbJednotka") + QString::fromLatin1(c)))
            l->setText(jednotkaCeny(qstrcmp(c, "Edit63") != 0 && cena_za_kus(m_radek_kategorie)));
}

// The panel's own fields in a form, with their key filters.
static void pridej_pole(TForm14 *okno, QFormLayout *f, int panel,
                        const std::function<framework::TklEdit *(const QString &, int)> &edit,
                        const std::function<QLabel *(const QString &)> &stitek, QWidget *rodic)
{
    Q_UNUSED(okno);
    // The callbacks lead to the window's edit and stitek, so what is made here is registered in
    // the window's maps as well.
    for (const Pole &p : polePanelu(panel)) {
        framework::TklEdit *e = edit(QString::fromLatin1(p.nazev), p.delka);
        // What the form row will hold: the field itself, or a wrapper when something has to stand
        // beside the field.
        QWidget *radek = e;
        switch (p.druh) {
        case Datum:
            e->setEditType(framework::etDate);
            break;
        case Doklad:
            framework::filtrujCelaCisla(e, 9);
            break;
        case Cele:
            framework::filtrujCelaCisla(e, 7);
            break;
        // Whole numbers with a minus go through the decimal filter with zero decimal places, as
        // that is the filter called with the sign argument.
        case CeleMinus:
            framework::filtrujDesetinna(e, 0, 7, true);
            break;
        case Desetinne:
            framework::filtrujDesetinna(e, 2, 9);
            break;
        case DesetinneMinus:
            framework::filtrujDesetinna(e, 2, 9, true);
            break;
        case Partner:
            framework::filtrujCelaCisla(e, 11);
            break;
        case Text:
            break;
        }
        const bool cena = jeCenaZaJednotku(p.nazev);
        // Three cases need a wrapper: a unit price, a partner and Edit91. The last branch below is
        // therefore reached by Edit91 alone.
        if (cena || p.druh == Partner || QLatin1String(p.nazev) == QLatin1String("Edit91")) {
            radek = new QWidget(rodic);
            auto *h = new QHBoxLayout(radek);
            // Without margins a wrapped field lines up with the bare fields above and below it.
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(e);
            if (cena) {
                // Per piece or per kilogram as the category keeps its price; the label says which.
                auto *jednotka = new QLabel(radek);
                // ukaz_jednotky_cen searches for exactly this name, for example lbJednotkaEdit5.
                // The label stays empty until that method runs.
                jednotka->setObjectName(QStringLiteral("lbJednotka") + QString::fromLatin1(p.nazev));
                // Room for the unit is reserved in advance, so the field does not change its width
                // when the text is filled in or switched.
                jednotka->setMinimumWidth(jednotka->fontMetrics().horizontalAdvance(QStringLiteral("Kč/kg ")));
                h->addWidget(jednotka);
            } else if (p.druh == Partner) {
                // Partner fields occur on panels 11, 21, 22 and 29, so the final Button6 stands
                // for 29. A partner field on a further panel would get that name too and needs its
                // own case.
                const char *tlacitko = panel == 11 ? "Button2" : panel == 21 ? "Button3" : panel == 22 ? "Button5" : "Button6";
                auto *b = new QPushButton(QStringLiteral("..."), radek);
                b->setObjectName(QString::fromLatin1(tlacitko));
                // Clicking the button leaves the keyboard focus in the field being edited.
                b->setFocusPolicy(Qt::NoFocus);
                b->setFixedWidth(28);
                h->addWidget(b);
            } else {
                h->addWidget(new QLabel(QStringLiteral("Kč"), radek));
            }
        }
        f->addRow(QString::fromUtf8(p.popis), radek);
        // The totals below are labels placed directly under their price, so they depend on the
        // order in polePanelu. Panel 12 differs: its total is a typed field, Edit13.
        if (panel == 11 && QLatin1String(p.nazev) == QLatin1String("Edit5"))
            f->addRow(QStringLiteral("Kč celkem"), stitek(QStringLiteral("Label13")));
        if (panel == 13 && QLatin1String(p.nazev) == QLatin1String("Edit25"))
            f->addRow(QStringLiteral("Kč celkem"), stitek(QStringLiteral("Label44")));
        if (panel == 14 && QLatin1String(p.nazev) == QLatin1String("Edit35"))
            f->addRow(QStringLiteral("Kč celkem"), stitek(QStringLiteral("Label60")));
        if (panel == 23 && QLatin1String(p.nazev) == QLatin1String("Edit63")) {
            f->addRow(QStringLiteral("Kč celkem"), stitek(QStringLiteral("Label113")));
            f->addRow(QString(), poznamka(QStringLiteral("pro všechna vybraná zvířata"), rodic));
        }
        if (QLatin1String(p.nazev) == QLatin1String("Edit83"))
            f->addRow(QString(), poznamka(QStringLiteral("Jen pokud se u nové kategorie kilogramy sledují"), rodic));
        // On panels 27 to 29 an empty weight is a proper entry: the note asks for a number only
        // when it differs from the offered kilograms.
        if (QLatin1String(p.nazev) == QLatin1String("Edit173") || QLatin1String(p.nazev) == QLatin1String("Edit183")
            || QLatin1String(p.nazev) == QLatin1String("Edit193"))
            f->addRow(QString(), poznamka(QStringLiteral("zadejte jen pokud se liší od kilogramů v nabídce"), rodic));
    }
}

// Builds panels 11 to 14, which work with whole groups and have no animal list. Only 13 and 14 add
// a target below the fields.
QWidget *TForm14::panel_skupinovy(int cislo)
{
    auto *p = new QWidget(this);
    auto *l = new QVBoxLayout(p);
    auto *g = new QGroupBox(QString::fromUtf8(titulekPanelu(cislo)), p);
    auto *f = new QFormLayout(g);
    // The lambdas bind the member functions to this window; the second one also supplies the
    // default text of stitek.
    pridej_pole(this, f, cislo, [this](const QString &n, int d) { return edit(n, d); },
                [this](const QString &n) { return stitek(n); }, g);
    l->addWidget(g);
    if (cislo == 13) {
        auto *kam = new QGroupBox(QStringLiteral("Převod kam"), p);
        auto *fk = new QFormLayout(kam);
        // Choosing a category here runs ComboBox1Change, which refills ComboBox2 with the stables
        // open to that category.
        fk->addRow(QStringLiteral("Převádíme do kategorie"), kombo(QStringLiteral("ComboBox1")));
        fk->addRow(QStringLiteral("Převádíme na stáj"), kombo(QStringLiteral("ComboBox2")));
        fk->addRow(poznamka(
            QStringLiteral("Nezadáte-li číslo stáje, bude číslo stáje shodné se stájí u původní kategorie."), kam));
        l->addWidget(kam);
        auto *inv = new QGroupBox(QStringLiteral("Inventární čísla"), p);
        auto *vi = new QVBoxLayout(inv);
        // One animal number per line. Memo1 and Button4 are set only while panel 13 is being
        // built, so code using these members must come after vytvor_panely. napln_memo refills the
        // text when the target category or the piece count changes.
        Memo1 = new QPlainTextEdit(inv);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setMaximumHeight(120);
        Button4 = new QPushButton(QStringLiteral("Doplnit čís. řadu"), inv);
        Button4->setObjectName(QStringLiteral("Button4"));
        // The memo keeps the focus and its visible cursor during the click; Button4Click starts
        // from the cursor's line.
        Button4->setFocusPolicy(Qt::NoFocus);
        vi->addWidget(poznamka(QStringLiteral("Jen pokud se převádí do kategorie HIMu"), inv));
        vi->addWidget(Memo1);
        vi->addWidget(Button4);
        l->addWidget(inv);
    }
    if (cislo == 14) {
        auto *kam = new QGroupBox(QStringLiteral("Přesouváme na stáj"), p);
        (new QVBoxLayout(kam))->addWidget(kombo(QStringLiteral("ComboBox3")));
        l->addWidget(kam);
    }
    // The stretch takes up the spare height, so the groups stay together at the top.
    l->addStretch(1);
    return p;
}

// Panel for animals entering the herd: shared fields above, one grid row per animal in the middle,
// and the totals below as labels.
QWidget *TForm14::panel_21()
{
    auto *p = new QWidget(this);
    auto *l = new QVBoxLayout(p);
    auto *g = new QGroupBox(QString::fromUtf8(titulekPanelu(21)), p);
    auto *f = new QFormLayout(g);
    pridej_pole(this, f, 21, [this](const QString &n, int d) { return edit(n, d); },
                [this](const QString &n) { return stitek(n); }, g);
    l->addWidget(g);
    auto *zvirata = new QGroupBox(QStringLiteral("Údaje o zvířatech, zařazovaných do stáda"), p);
    auto *vz = new QVBoxLayout(zvirata);
    vz->addWidget(new QLabel(QStringLiteral("Tento údaj má přednost"), zvirata), 0, Qt::AlignRight);
    // The six columns are tied to the header labels below and to the column cases in
    // KlavesyMrizky; change all three together.
    StringGrid1 = new QTableWidget(kRadkuMrizky, 6, zvirata);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("číslo zvířete"), QStringLiteral("kg"), QStringLiteral("Kč"),
                                            QStringLiteral("odkud"), QStringLiteral("plemeno"),
                                            QStringLiteral("st. reg. otce")});
    QStringList cisla;
    // Numbers below ten get three leading spaces and the others one, for example "   9." and "
    // 10.", which roughly lines up the dots in a proportional font.
    for (int r = 1; r <= kRadkuMrizky; ++r)
        cisla << (r < 10 ? QStringLiteral("   %1.") : QStringLiteral(" %1.")).arg(r);
    StringGrid1->setVerticalHeaderLabels(cisla);
    // Every trigger opens the editor, so typing can start at once in a cell, under the filters of
    // its column.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab moves to the next cell instead of leaving the grid.
    StringGrid1->setTabKeyNavigation(true);
    // setItemDelegate does not take ownership; the grid passed as parent is what deletes the
    // delegate.
    StringGrid1->setItemDelegate(new KlavesyMrizky(StringGrid1));
    vz->addWidget(StringGrid1);
    // The grid gets the spare height, while the fields and totals keep their natural size.
    l->addWidget(zvirata, 1);
    auto *sumar = new QGroupBox(QStringLiteral("Sumář zadání - celkem"), p);
    auto *fs = new QFormLayout(sumar);
    fs->addRow(QStringLiteral("Kusy"), stitek(QStringLiteral("Label74")));
    fs->addRow(QStringLiteral("Vstupní cena"), stitek(QStringLiteral("Label77")));
    fs->addRow(QStringLiteral("Kilogramy"), stitek(QStringLiteral("Label79")));
    l->addWidget(sumar);
    return p;
}

// Builds panels 22 to 30: the animal list with its tools on the left, the fields and any target
// boxes on the right. The widgets are stored in maps under the panel number, through which the
// list methods reach them.
QWidget *TForm14::panel_seznamu(int cislo)
{
    // A number without a row in kSeznamy would leave this null, and it is used below without a
    // test, so call the method with 22 to 30 only.
    const SeznamPanelu *s = nullptr;
    for (const auto &x : kSeznamy)
        if (x.panel == cislo)
            s = &x;
    auto *p = new QWidget(this);
    auto *l = new QHBoxLayout(p);

    // A placeholder title; Napln_seznam replaces it with the one for the chosen stable.
    auto *gs = new QGroupBox(QStringLiteral("Seznam zvířat na stáji číslo ..."), p);
    gs->setObjectName(QStringLiteral("gbSeznam%1").arg(cislo));
    m_skupiny_seznamu.insert(cislo, gs);
    auto *vs = new QVBoxLayout(gs);
    auto *seznam = new QListView(gs);
    seznam->setObjectName(QString::fromLatin1(s->seznam));
    seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows are plain text lines, and a fixed-width font keeps their parts in columns. The
    // style hint picks another monospaced font where this one is not installed.
    QFont pismo(QStringLiteral("Courier New"));
    pismo.setStyleHint(QFont::Monospace);
    seznam->setFont(pismo);
    // The lines themselves carry the marks: oznac returns a changed line and je_oznacen reads it
    // back. There is no separate list of selected animals to keep in step.
    auto *model = new QStringListModel(seznam);
    seznam->setModel(model);
    m_seznamy.insert(cislo, seznam);
    m_modely.insert(cislo, model);
    // Panel 26 works with the one current row instead of marks, which is why it has no marking
    // buttons and prepni_znacku ignores it.
    if (cislo == 26)
        vs->addWidget(poznamka(QStringLiteral("Vyberte číslo zvířete, u něhož chcete zadávat povýšení hodnoty."), gs));
    vs->addWidget(seznam, 1);
    auto *tl = new QHBoxLayout;
    for (auto [nazev, text] : {std::pair{s->vse, "Vše"}, std::pair{s->nic, "Nic"}, std::pair{s->ano_ne, "ANO/ne"}}) {
        if (!nazev)
            continue;
        auto *b = new QPushButton(QString::fromUtf8(text), gs);
        b->setObjectName(QString::fromLatin1(nazev));
        b->setFocusPolicy(Qt::NoFocus);
        tl->addWidget(b);
        // The lambda outlives this pass of the loop, so it captures plain copies. "Vše" calls
        // oznac_vse with true and "Nic" with false; the third button has both flags false and
        // toggles the current line.
        const bool vse = QLatin1String(text) == QLatin1String("Vše"), nic = QLatin1String(text) == QLatin1String("Nic");
        connect(b, &QPushButton::clicked, this, [this, cislo, vse, nic] {
            if (vse || nic)
                oznac_vse(cislo, vse);
            else
                prepni_znacku(cislo);
        });
    }
    // The field is made by edit, so it is in m_edity as well as in m_hledani, where hledej finds
    // it by panel number.
    auto *hledat = edit(QString::fromLatin1(s->hledat), 12);
    framework::filtrujCelaCisla(hledat, 13);
    m_hledani.insert(cislo, hledat);
    auto *hledej = new QPushButton(QStringLiteral("Hledej"), gs);
    hledej->setObjectName(QString::fromLatin1(s->hledej));
    // Disabled at the start, while there is no number to look for; m_hledej keeps the button at
    // hand for enabling it.
    hledej->setEnabled(false);
    hledej->setFocusPolicy(Qt::NoFocus);
    m_hledej.insert(cislo, hledej);
    tl->addStretch(1);
    tl->addWidget(new QLabel(QStringLiteral("Hledej číslo"), gs));
    tl->addWidget(hledat);
    tl->addWidget(hledej);
    vs->addLayout(tl);
    // Panels 26 to 29 have no count, and 23 and 30 have a count without a sum. Their entries are
    // absent from the maps, so readers must fetch with value() and test for null.
    if (s->pocet) {
        auto *fp = new QFormLayout;
        m_pocty.insert(cislo, stitek(QString::fromLatin1(s->pocet), QStringLiteral("0")));
        fp->addRow(QStringLiteral("Vybráno zvířat:"), m_pocty[cislo]);
        if (s->soucet) {
            m_soucty.insert(cislo, stitek(QString::fromLatin1(s->soucet), QStringLiteral("0")));
            fp->addRow(QStringLiteral("Hodnota:"), m_soucty[cislo]);
        }
        vs->addLayout(fp);
    }
    // The names run from StringGrid2 to StringGrid4, for example 27 - 25 = 2.
    if (cislo >= 27 && cislo <= 29) {
        m_tabulky.insert(cislo, tabulka_presunu(QStringLiteral("StringGrid%1").arg(cislo - 25)));
        vs->addWidget(m_tabulky[cislo]);
    }
    l->addWidget(gs, 3);

    auto *prava = new QVBoxLayout;
    auto *g = new QGroupBox(QString::fromUtf8(titulekPanelu(cislo)), p);
    auto *f = new QFormLayout(g);
    pridej_pole(this, f, cislo, [this](const QString &n, int d) { return edit(n, d); },
                [this](const QString &n) { return stitek(n); }, g);
    prava->addWidget(g);
    // Adds a group of target boxes given as pairs of object name and caption; a null pozn leaves
    // out the note. It captures local variables by reference, so it must not be kept beyond this
    // method.
    auto kam = [&](const char *titulek, std::initializer_list<std::pair<const char *, const char *>> boxy,
                   const char *pozn) {
        auto *gk = new QGroupBox(QString::fromUtf8(titulek), p);
        auto *fk = new QFormLayout(gk);
        for (const auto &[n, t] : boxy)
            fk->addRow(QString::fromUtf8(t), kombo(QString::fromLatin1(n)));
        if (pozn)
            fk->addRow(poznamka(QString::fromUtf8(pozn), gk));
        prava->addWidget(gk);
    };
    if (cislo == 24)
        kam("Přesun kam", {{"ComboBox4", "Přesouváme na stáj"}}, nullptr);
    // The category comes first because its choice decides the stables: ComboBox5Change refills
    // ComboBox6, and on panel 28 ComboBox8Change refills ComboBox9.
    if (cislo == 25)
        kam("Převod kam", {{"ComboBox5", "Převádíme do kategorie"}, {"ComboBox6", "Převádíme na stáj"}}, nullptr);
    if (cislo == 27)
        kam("Přesun kam", {{"ComboBox7", "Přesouváme na stáj"}}, nullptr);
    if (cislo == 28)
        kam("Převod kam", {{"ComboBox8", "Převod do kategorie"}, {"ComboBox9", "Převod na stáj"}},
            "Nezadáte-li stáj, bude číslo stáje shodné se stájí u původní kategorie.");
    prava->addStretch(1);
    // With the 3 given to the list group, the width is shared three to two in favour of the list.
    l->addLayout(prava, 2);
    return p;
}

} // namespace livestock
