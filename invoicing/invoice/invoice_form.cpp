/*
 * Runs the dialog for an issued invoice: it copies the header fields and both grids into plain
 * structures, passes them to rule functions that know no widgets, and writes the results back. The
 * constructor builds and wires the controls, otevri() then supplies the shared state and the
 * default values, and showEvent() fills in what depends on that state. Changes to checked fields,
 * row moves and closed selection dialogs lead to udelej_kontrolu_udaju(), which refreshes the
 * error list, the recapitulation and the preview button. The state is held by pointer, so it must
 * outlive the use of the form.
 */
#include "invoicing/invoice/invoice_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "invoicing/books/invoice_entry.h"
#include "invoicing/data/bank_names.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/invoice/invoice_grid.h"
#include "invoicing/invoice/non_stock_items_form.h"
#include "invoicing/invoice/price_list_form.h"
#include "invoicing/registers/bank_accounts_form.h"
#include "ledger/adresar/address_book_form.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace invoicing {

namespace {

bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

// The decimal columns take a typed point as the comma.
void desetinne(QChar &key, const QString &text, int znamenko, int desetin, int delka)
{
    // The swap comes before the filter, so the filter judges the character that will really be
    // entered.
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    framework::filtr_desetinne(key, text, znamenko, desetin, delka);
}

// Filters one typed key for an item column. The key is passed by reference, so a filter can
// replace it; columns without a case get a null character instead of the key.
void filtrPolozek(QChar &key, const QString &text, int sloupec)
{
    switch (sloupec) {
    case 1: framework::filtr_delka(key, text, 50); break;
    case 2: framework::filtr_delka(key, text, 5); break;
    case 3: desetinne(key, text, 1, 5, 12); break;
    case 4: desetinne(key, text, 2, 5, 12); break;
    case 5: desetinne(key, text, 1, 2, 12); break;
    // Column 6 allows four decimals when the text begins with 0 and two otherwise, so "0,1234" can
    // be typed in full but "5,1234" stops at "5,12".
    case 6: desetinne(key, text, 2, text.startsWith(QLatin1Char('0')) ? 4 : 2, 12); break;
    case 7: desetinne(key, text, 2, 1, 5); break;
    default: key = QChar(); break;
    }
}

// Column 5 has no case here because it is computed from columns 3 and 4.
void filtrZaloh(QChar &key, const QString &text, int sloupec)
{
    switch (sloupec) {
    case 1: framework::filtr_cislo(key, text, 2, 12); break;
    case 2: framework::filtr_cislo(key, text, 2, 2); break;
    case 3:
    case 4: desetinne(key, text, 1, 2, 12); break;
    default: key = QChar(); break;
    }
}

QString dveDesetiny(long double castka)
{
    return QString::number(double(castka), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Selects by a position counted from 1. A value outside the list, such as 0 for nothing chosen,
// leaves the present selection as it is.
void vyber(QComboBox *c, int poloha)
{
    if (poloha >= 1 && poloha <= c->count())
        c->setCurrentIndex(poloha - 1);
}

// The counterpart of vyber(): an empty selection has index -1 and so gives 0.
int poloha(const QComboBox *c)
{
    return c->currentIndex() + 1;
}

} // namespace

TForm5::TForm5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Faktura vydaná"));
    // The order matters: propoj() connects the controls, so they must exist by then, and
    // FormCreate() sets starting values on controls that are already wired.
    vytvorPrvky();
    rozvrzeni();
    propoj();
    FormCreate();
}

TForm5::~TForm5() = default;

void TForm5::FormCreate()
{
    const QDate dnes = io::Clock::today(); // the suite's clock, which scenarios fix
    scDatumPlneni->setDate(dnes);
    DateTimePicker2->setDate(dnes);
    scTypFaktury->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    grPolozky->jdiNa(1, 1);
    lbChyby->clear();
    // Created at once, unlike the other selection dialogs, because BitBtn2Click() and
    // smazat_zadani() use it without testing the pointer. The form is its parent and deletes it.
    m_cenik = new TForm13(this);
}

// Gives both grids their rules for typing, editing and looks, then connects the signals. The rules
// ask for the kind at each call, so a changed kind takes effect without wiring anything again.
void TForm5::propoj()
{
    grPolozky->filtr = filtrPolozek;
    // Columns 1 to 6 are open for each kind, column 7 only for tax documents, and 8 to 10 are
    // never typed in.
    grPolozky->lzePsat = [this](int, int s) { return s <= 6 || (s == 7 && danovy_doklad(druh())); };
    grPolozky->vzhled = [this](QStyleOptionViewItem &o, int, int s, const QString &text) {
        const bool vpravo = s != 1 && s != 2 && s != 10;
        o.displayAlignment = (vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Only the displayed text is reformatted; the cell keeps its own text, which is what
        // polozky() reads.
        if (s == 5 || s == 7 || s == 8 || s == 9)
            o.text = uprav(text);
        QColor pozadi = Qt::white;
        QColor pismo = Qt::black;
        if (s == 7 && !danovy_doklad(druh()))
            pozadi = Qt::red;
        else if (s == 8 || s == 9)
            pozadi = QApplication::palette().color(QPalette::ToolTipBase);
        else if (s == 10) {
            pozadi = Qt::red;
            pismo = Qt::white;
        }
        o.backgroundBrush = pozadi;
        o.palette.setColor(QPalette::Text, pismo);
    };
    StringGrid2->filtr = filtrZaloh;
    // An advance invoice has nothing to edit here, a plain invoice or credit note has columns 1
    // and 3, and tax documents have 1 to 4. Column 5 stays closed as a computed total.
    StringGrid2->lzePsat = [this](int, int s) {
        const int d = druh();
        if (s == 1 || s == 3)
            return d != int(DruhFaktury::ZalohovaFaktura);
        if (s == 2 || s == 4)
            return danovy_doklad(d);
        return false;
    };
    StringGrid2->vzhled = [this](QStyleOptionViewItem &o, int r, int s, const QString &) {
        o.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        // Tested first because column 5 is not editable either and would otherwise get the grey
        // background instead of the blue text.
        if (s == 5)
            o.palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
        else if (!StringGrid2->lzePsat(r, s))
            o.backgroundBrush = framework::barvy::btnFace;
    };

    // The shared slot for changes that need only a new check; it goes through guarded() like the
    // button handlers.
    const auto kontrola = [this] { framework::guarded([this] { udelej_kontrolu_udaju(); }); };
    for (QLineEdit *e : {Edit1, Edit7, Edit8, Edit9, Edit10, Edit2, Edit3, Edit4, Edit5, Edit23, Edit30})
        connect(e, &QLineEdit::editingFinished, this, kontrola);
    connect(Edit6, &QLineEdit::editingFinished, this, [this] {
        framework::guarded([this] {
            // Text that is not a number converts to 0, so it starts no lookup and leaves an
            // address typed by hand alone. A positive number replaces the address, even with
            // blanks when nothing is found.
            const int cislo = Edit6->text().trimmed().toInt();
            if (cislo > 0)
                hledej_adresu(cislo);
            udelej_kontrolu_udaju();
        });
    });
    connect(Edit27, &QLineEdit::editingFinished, this, [this] { Dosad_datum_splatnosti(); });
    connect(DateTimePicker2, &QDateEdit::editingFinished, this, [this] { Dosad_datum_splatnosti(); });
    // currentIndexChanged also fires when code sets the index, which is why Dame_ridici_udaje()
    // blocks this combo's signals. The two combos below use activated, which only the user
    // triggers, so code that sets them must do the follow-up work itself.
    connect(scZpusobUhrady, &QComboBox::currentIndexChanged, this, kontrola);
    connect(scTypFaktury, &QComboBox::activated, this, [this] { framework::guarded([this] { scTypFakturyChange(); }); });
    connect(ComboBox12, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox12Change(); }); });
    connect(Edit28, &QLineEdit::textChanged, this, [this] { Button8->setEnabled(!Edit28->text().isEmpty()); });
    if (auto *e = qobject_cast<framework::TklEdit *>(Edit28))
        e->setEnterPresses(Button8);
    // textChanged has not fired yet for the empty field, so the starting state is set by hand.
    Button8->setEnabled(false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) {
            m_vybranyRadek = 1;
            grPolozky->jdiNa(1, 1);
            grPolozky->setFocus();
        }
    });

    connect(grPolozky, &TMrizkaFaktury::enter, this, &TForm5::enterVPolozkach);
    connect(StringGrid2, &TMrizkaFaktury::enter, this, &TForm5::enterVZalohach);
    connect(grPolozky, &TMrizkaFaktury::bunkaZmenena, this, &TForm5::polozkyBunkaZmenena);
    connect(StringGrid2, &TMrizkaFaktury::bunkaZmenena, this, &TForm5::zalohyBunkaZmenena);
    // Entering or leaving either grid repeats the check, since cell moves alone would miss the
    // last edit before the focus goes elsewhere.
    for (TMrizkaFaktury *g : {grPolozky, StringGrid2}) {
        connect(g, &TMrizkaFaktury::vstup, this, kontrola);
        connect(g, &TMrizkaFaktury::opustena, this, kontrola);
    }
    // Slots run in the order of connection, so the check above has already seen the row before
    // this recalculation; the second check picks up the new amounts.
    connect(grPolozky, &TMrizkaFaktury::opustena, this, [this] {
        if (grPolozky->radek() >= 1)
            prepocitejRadek(grPolozky->radek());
        udelej_kontrolu_udaju();
    });
    connect(StringGrid2, &TMrizkaFaktury::opustena, this, [this] {
        // The cell being left is passed as the previous one, because the handler works only with
        // its last two arguments.
        zalohyBunkaZmenena(0, 0, StringGrid2->radek(), StringGrid2->sloupec());
        udelej_kontrolu_udaju();
    });

    // Binds a click to a member function and runs it inside guarded(), so the handlers need no
    // wrapper of their own.
    const auto tlacitko = [this](QAbstractButton *b, void (TForm5::*h)()) {
        connect(b, &QAbstractButton::clicked, this, [this, h] { framework::guarded([this, h] { (this->*h)(); }); });
    };
    tlacitko(SpeedButton1, &TForm5::SpeedButton1Click);
    tlacitko(SpeedButton2, &TForm5::SpeedButton2Click);
    tlacitko(BitBtn2, &TForm5::BitBtn2Click);
    tlacitko(SpeedButton3, &TForm5::SpeedButton3Click);
    tlacitko(SpeedButton4, &TForm5::SpeedButton4Click);
    tlacitko(SpeedButton5, &TForm5::SpeedButton5Click);
    tlacitko(Button7, &TForm5::Button7Click);
    tlacitko(Button8, &TForm5::Button8Click);
    connect(acNeskladovePolozky, &QAction::triggered, this,
            [this] { framework::guarded([this] { acNeskladovePolozkyExecute(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// Must be called before the dialog is shown, as rates, folders and the company come from the
// state. The pointer is kept without taking ownership, and BitBtn2Click() writes the last stock
// movement back through it.
void TForm5::otevri(StavFaktur &stav)
{
    m_stav = &stav;
    Dame_ridici_udaje(Dame_ridici_udaje_do_Form5(stav.rid_fa_z));
    // Runs after the control data are loaded, because the number of days is read from Edit27. Once
    // the flag is cleared, a later opening keeps the due date that is already there.
    if (m_splatnostZalozeni) {
        Dosad_datum_splatnosti();
        m_splatnostZalozeni = false;
    }
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    cbInverzni->setChecked(false);
    Edit1->setFocus();
}

// Loads the defaults into the controls and empties the customer fields. ridici_udaje() reads the
// same set back, so a field added to one must be added to the other.
void TForm5::Dame_ridici_udaje(const UdajeFormy5 &u)
{
    Edit1->setText(u.cislo_faktury);
    Edit30->setText(u.kod_statu);
    Edit2->setText(u.kod_banky);
    Edit3->setText(u.cislo_uctu);
    Edit4->setText(u.banka_slovy);
    Edit5->setText(u.konstantni_symbol);
    Edit23->setText(u.mena);
    Edit27->setText(u.splatnost_dni);
    for (size_t i = 0; i < edPata.size(); ++i)
        edPata[i]->setText(u.texty_paty[i]);
    {
        // Without the blocker the new index would start a check while the form is only half
        // loaded. An unknown text gives index -1, which the check later reports as no payment
        // method.
        const QSignalBlocker b(scZpusobUhrady);
        scZpusobUhrady->setCurrentIndex(scZpusobUhrady->findText(u.zpusob_uhrady));
    }
    vyber(scTypFaktury, u.typ_faktury);
    // The order of the combos is the order of u.volby and must match the array in ridici_udaje(),
    // or saved choices would come back in other controls.
    QComboBox *volby[6] = {ComboBox5, ComboBox3, ComboBox4, ComboBox7, ComboBox10, ComboBox17};
    for (size_t i = 0; i < 6; ++i)
        vyber(volby[i], u.volby[i]);
    ComboBox6x->setCurrentIndex(ComboBox6x->findText(u.kde_je_ucetnictvi));
    // The price mode starts "bez DPH" without recomputing the rows or renaming the headings.
    ComboBox12->setCurrentIndex(0);
    for (QLineEdit *e : {Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        e->clear();
    // Needed here because setting the kind from code does not run scTypFakturyChange().
    Nastav_zahlavi();
}

// Collects the present defaults for storing. Positions are counted from 1, with 0 for an empty
// selection, which vyber() ignores on loading.
UdajeFormy5 TForm5::ridici_udaje() const
{
    UdajeFormy5 u;
    u.cislo_faktury = Edit1->text();
    u.kod_statu = Edit30->text();
    u.kod_banky = Edit2->text();
    u.cislo_uctu = Edit3->text();
    u.banka_slovy = Edit4->text();
    u.konstantni_symbol = Edit5->text();
    u.mena = Edit23->text();
    u.splatnost_dni = Edit27->text();
    for (size_t i = 0; i < edPata.size(); ++i)
        u.texty_paty[i] = edPata[i]->text();
    u.zpusob_uhrady = scZpusobUhrady->currentText();
    u.typ_faktury = poloha(scTypFaktury);
    const QComboBox *volby[6] = {ComboBox5, ComboBox3, ComboBox4, ComboBox7, ComboBox10, ComboBox17};
    for (size_t i = 0; i < 6; ++i)
        u.volby[i] = poloha(volby[i]);
    u.kde_je_ucetnictvi = ComboBox6x->currentText();
    return u;
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Rates are read at each showing, so the labels follow the state given by the latest otevri().
    const SazbyDph s = sazby();
    const long double r[3] = {s.sazba_dph1, s.sazba_dph2, s.sazba_dph3};
    for (size_t i = 0; i < 3; ++i)
        lbSazba[i]->setText(framework::desetinny_text(double(r[i])) + QStringLiteral("%"));
    bool sklad = false;
    // The database is opened only if the folder has one, and the price list button needs both
    // tables. The local connection object ends with this block.
    if (m_stav && db::Database::existsIn(m_stav->dir_zasoby)) {
        db::Database zasoby(m_stav->dir_zasoby);
        sklad = zasoby.tableExists(QStringLiteral("cenik")) && zasoby.tableExists(QStringLiteral("pohyby"));
    }
    BitBtn2->setEnabled(sklad);
    udelej_kontrolu_udaju();
}

// Returns the DruhFaktury value, or 0 with nothing selected, which danovy_doklad() treats as not a
// tax document.
int TForm5::druh() const
{
    return poloha(scTypFaktury);
}

RezimCen TForm5::rezim() const
{
    return ComboBox12->currentIndex() == 1 ? RezimCen::VcetneDph : RezimCen::BezDph;
}

SazbyDph TForm5::sazby() const
{
    // Stands in until otevri() has supplied the state, so that a check started earlier still has
    // rates to work with.
    if (!m_stav)
        return SazbyDph{21, 12, 0};
    return SazbyDph{m_stav->sazba_dph1, m_stav->sazba_dph2, m_stav->sazba_dph3};
}

// Returns a copy of the grid, so changes to it show only after nastavPolozky() or nastavRadek().
// The cell in row 1 lands at array index 0.
Polozky TForm5::polozky() const
{
    Polozky p;
    for (int r = 1; r <= kRadkuPolozek; ++r)
        for (int s = 1; s <= kSloupcuPolozek; ++s)
            p[size_t(r - 1)].sloupec(s) = grPolozky->bunka(r, s);
    return p;
}

void TForm5::nastavPolozky(const Polozky &p)
{
    for (int r = 1; r <= kRadkuPolozek; ++r)
        nastavRadek(r, p[size_t(r - 1)]);
}

void TForm5::nastavRadek(int radek, const RadekPolozky &p)
{
    for (int s = 1; s <= kSloupcuPolozek; ++s)
        grPolozky->nastavBunku(radek, s, p.sloupec(s));
}

Zalohy TForm5::zalohy() const
{
    Zalohy z;
    for (int r = 1; r <= kRadkuZaloh; ++r)
        for (int s = 1; s <= kSloupcuZaloh; ++s)
            z[size_t(r - 1)].sloupec(s) = StringGrid2->bunka(r, s);
    return z;
}

void TForm5::nastavZalohy(const Zalohy &z)
{
    for (int r = 1; r <= kRadkuZaloh; ++r)
        for (int s = 1; s <= kSloupcuZaloh; ++s)
            StringGrid2->nastavBunku(r, s, z[size_t(r - 1)].sloupec(s));
}

HlavickaFaktury TForm5::hlavicka() const
{
    HlavickaFaktury h;
    // The check needs only to know whether a method is chosen, not which one.
    h.zpusob_uhrady = scZpusobUhrady->currentIndex() >= 0;
    h.cislo = Edit1->text();
    h.radek1 = Edit7->text();
    h.radek2 = Edit8->text();
    h.radek3 = Edit9->text();
    h.radek4 = Edit10->text();
    h.kod_statu = Edit30->text();
    h.kod_banky = Edit2->text();
    h.cislo_uctu = Edit3->text();
    h.banka_slovy = Edit4->text();
    h.ks = Edit5->text();
    h.mena = Edit23->text();
    return h;
}

// The central refresh. The recapitulation is computed even when there are errors, so the totals
// follow the typing; only the button depends on an empty list. It reads the grids as they stand,
// so callers recalculate rows first.
void TForm5::udelej_kontrolu_udaju()
{
    // The namespace is spelled out because the member of the same name hides the free function.
    const QStringList chyby = invoicing::udelej_kontrolu_udaju(hlavicka(), polozky(), zalohy(), sazby());
    lbChyby->clear();
    lbChyby->addItems(chyby);
    m_rekapitulace = spocitej_koruny_do_rekapitulace(polozky(), rezim(), sazby());
    zobrazRekapitulaci();
    Button7->setEnabled(chyby.isEmpty());
}

void TForm5::zobrazRekapitulaci()
{
    for (size_t r = 0; r < 3; ++r)
        for (size_t s = 0; s < 5; ++s)
            lbRekap[r][s]->setText(tec(m_rekapitulace.castky[r][s]));
    lbSleva->setText(framework::cislo_na_text(0, 2, double(m_rekapitulace.sleva_celkem)));
}

void TForm5::Nastav_zahlavi()
{
    const ZahlaviFaktury z = Nastav_zahlavi_ve_form5(druh());
    // For such a kind the date field, the VAT column and the painting all stay as they were.
    if (z == ZahlaviFaktury::BezZmeny)
        return;
    const bool plneni = z == ZahlaviFaktury::SDatemPlneni;
    scDatumPlneni->setVisible(plneni);
    lbNezadava->setVisible(!plneni);
    // Column 7 is closed for kinds without a supply date, so a rate left in it could not be
    // removed by typing.
    if (!plneni)
        for (int r = 1; r <= kRadkuPolozek; ++r)
            grPolozky->nastavBunku(r, 7, {});
    // Colours depend on the kind, not only on cell contents, so both grids must be repainted even
    // if no cell changed.
    grPolozky->viewport()->update();
    StringGrid2->viewport()->update();
}

// The combo already holds the new kind here. Cells that zmena_druhu() clears are not kept, so
// going back to the former kind does not restore them.
void TForm5::scTypFakturyChange()
{
    Polozky p = polozky();
    Zalohy z = zalohy();
    zmena_druhu(druh(), p, z);
    nastavPolozky(p);
    nastavZalohy(z);
    Nastav_zahlavi();
    udelej_kontrolu_udaju();
}

void TForm5::ComboBox12Change()
{
    const bool s = rezim() == RezimCen::VcetneDph;
    // The mode decides what columns 4 and 5 mean; column 9 then carries the opposite amount, so
    // its heading is always the reverse of column 5.
    const QStringList titulky = {s ? QStringLiteral("cena včet.DPH") : QStringLiteral("cena bez DPH "),
                                 s ? QStringLiteral("Kč včetně DPH ") : QStringLiteral("Kč bez DPH     "),
                                 s ? QStringLiteral("Kč bez DPH     ") : QStringLiteral("Kč včetně DPH  ")};
    const int sloupce[3] = {4, 5, 9};
    for (int i = 0; i < 3; ++i)
        grPolozky->horizontalHeaderItem(sloupce[i] - 1)->setText(titulky[i]);
    Polozky p = polozky();
    // All rows are converted to the new mode before the check, or the recapitulation would read
    // old amounts under the new meaning.
    for (RadekPolozky &r : p)
        Uprav_udaje_na_radku(r, rezim());
    nastavPolozky(p);
    udelej_kontrolu_udaju();
}

void TForm5::hledej_adresu(int cislo)
{
    std::optional<ledger::Adresa> a;
    if (m_stav && m_stav->maFirmu()) {
        db::Database ucet(m_stav->dir_ucet);
        a = invoicing::hledej_adresu(ucet, cislo);
    }
    // With no company or no match the fields are filled from this blank address, so the former
    // customer's data do not stay beside a new number. The reference below may point to it, so it
    // must live to the end of the method.
    const ledger::Adresa prazdna;
    const ledger::Adresa &x = a ? *a : prazdna;
    Edit7->setText(x.Radek1);
    Edit8->setText(x.Radek2);
    Edit9->setText(x.Radek3);
    Edit10->setText(x.Radek4);
    Edit11->setText(x.Psc);
    Edit12->setText(x.Ico);
    Edit13->setText(x.Dic);
}

void TForm5::Dosad_datum_splatnosti()
{
    DateTimePicker3->setDate(invoicing::Dosad_datum_splatnosti(DateTimePicker2->date(), Edit27->text()));
}

// Empties the form for the next invoice; ComboBox7 decides how much of column 1 survives. Choice 2
// keeps it in all rows, choice 3 keeps it down to the first row with an amount in column 5, and
// other choices clear it. It does not run the check itself.
void TForm5::smazat_zadani()
{
    for (QLineEdit *e : {Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17})
        e->clear();
    nastavZalohy(Zalohy{});
    Polozky p = polozky();
    const int volba = poloha(ComboBox7);
    // Has to be found before the columns are cleared. If the first amount is in row 4, texts in
    // rows 1 to 4 stay and 5 to 20 go; with no amount the start value lies past the grid and all
    // texts stay.
    int prvni = kRadkuPolozek + 1;
    if (volba == 3)
        for (int r = 1; r <= kRadkuPolozek; ++r)
            if (!prazdne(p[size_t(r - 1)].sloupec(5))) {
                prvni = r;
                break;
            }
    for (RadekPolozky &r : p)
        for (int s = 2; s <= kSloupcuPolozek; ++s)
            r.sloupec(s).clear();
    if (volba != 2) {
        for (int r = (volba == 3 ? prvni + 1 : 1); r <= kRadkuPolozek; ++r)
            p[size_t(r - 1)].sloupec(1).clear();
        m_cenik->vyprazdniVstup();
    }
    nastavPolozky(p);
}

void TForm5::enterVPolozkach(int radek, int sloupec)
{
    // Enter skips the columns that cannot be edited: from row 3, column 6 it goes to column 7 on a
    // tax document, otherwise to row 4, column 1. After the last row it returns to the first.
    const int posledni = danovy_doklad(druh()) ? 7 : 6;
    if (sloupec < posledni)
        grPolozky->jdiNa(radek, sloupec + 1);
    else
        grPolozky->jdiNa(radek == kRadkuPolozek ? 1 : radek + 1, 1);
}

void TForm5::enterVZalohach(int radek, int sloupec)
{
    // Here Enter steps through all the columns, closed ones included, whatever the kind.
    if (sloupec < kSloupcuZaloh)
        StringGrid2->jdiNa(radek, sloupec + 1);
    else
        StringGrid2->jdiNa(radek == kRadkuZaloh ? 1 : radek + 1, 1);
}

void TForm5::prepocitejRadek(int radek)
{
    // The grid may report no current row, and the index below would then fall outside the array.
    if (radek < 1 || radek > kRadkuPolozek)
        return;
    RadekPolozky p = polozky()[size_t(radek - 1)];
    prepocitej_radek(p, rezim());
    nastavRadek(radek, p);
}

// Recalculates the row just left, even if only the column changed, and does so before the check so
// that the totals include it. The new row is remembered as the target for a non-stock item.
void TForm5::polozkyBunkaZmenena(int radek, int, int predchoziRadek, int)
{
    m_vybranyRadek = radek;
    if (predchoziRadek >= 1)
        prepocitejRadek(predchoziRadek);
    udelej_kontrolu_udaju();
}

void TForm5::zalohyBunkaZmenena(int, int, int predchoziRadek, int predchoziSloupec)
{
    // The total is renewed only on leaving column 3 or 4: 1000 and 210 give "1210,00". Two empty
    // cells give an empty total, not "0,00".
    if (predchoziRadek >= 1 && (predchoziSloupec == 3 || predchoziSloupec == 4)) {
        const QString zaklad = StringGrid2->bunka(predchoziRadek, 3);
        const QString dan = StringGrid2->bunka(predchoziRadek, 4);
        StringGrid2->nastavBunku(predchoziRadek, 5,
                                 prazdne(zaklad) && prazdne(dan)
                                     ? QString()
                                     : dveDesetiny(text_na_real(zaklad) + text_na_real(dan)));
    }
    if (predchoziRadek >= 1)
        udelej_kontrolu_udaju();
}

void TForm5::SpeedButton1Click()
{
    if (!m_stav || !m_stav->maFirmu())
        return;
    // Created on first use and then kept, with the form as parent, so later openings reuse the
    // same dialog.
    if (!m_adresy)
        m_adresy = new ledger::TFAdresy(this);
    m_adresy->otevri(m_stav->firma);
    // Selection mode is on only while the dialog runs and is switched off again whatever the
    // result.
    m_adresy->setVybrat(true);
    const int r = ui::execDialog(*m_adresy);
    m_adresy->setVybrat(false);
    const ledger::Adresa a = m_adresy->vybrana();
    // Accepting is not enough: a counter of 0 means that no address was picked, and the fields
    // then stay as they are.
    if (r == QDialog::Accepted && a.Pocitadlo != 0) {
        Edit6->setText(QString::number(a.Cislo));
        Edit7->setText(a.Radek1);
        Edit8->setText(a.Radek2);
        Edit9->setText(a.Radek3);
        Edit10->setText(a.Radek4);
        Edit11->setText(a.Psc);
        Edit12->setText(a.Ico);
        Edit13->setText(a.Dic);
        // With the box ticked the bank details come from the chosen address instead of the
        // company's defaults. The country code is cleared, since the old one belonged to the other
        // account.
        if (cbInverzni->isChecked()) {
            Edit30->clear();
            Edit2->setText(kod_banky_text(a.Kod_banky));
            Edit3->setText(a.Bankovni_ucet);
            Edit4->setText(nazev_banky(a.Kod_banky));
            lbZkracenyNazev->setText(a.Zkraceny_nazev);
        }
    }
    udelej_kontrolu_udaju();
}

void TForm5::SpeedButton2Click()
{
    if (!m_stav || !m_stav->maFirmu())
        return;
    if (!m_banky)
        m_banky = new TForm2(this);
    m_banky->otevri(m_stav->firma);
    m_banky->setVybrat(true);
    const int r = ui::execDialog(*m_banky);
    m_banky->setVybrat(false);
    const BankovniUcet u = m_banky->vybrany();
    // All four bank fields are replaced together so that code, account, name and country code
    // belong to one account.
    if (r == QDialog::Accepted && m_banky->maVybrany()) {
        Edit2->setText(kod_banky_text(u.Kod_banky));
        Edit3->setText(u.Ucet);
        Edit4->setText(u.Banka);
        Edit30->setText(u.Kod_Statu);
    }
    udelej_kontrolu_udaju();
}

void TForm5::BitBtn2Click()
{
    if (!m_stav)
        return;
    // Without a current row the grid can give less than 1; the first row is then used, which also
    // keeps the index valid.
    const int radek = std::max(1, grPolozky->radek());
    m_cenik->otevri(m_stav->dir_zasoby, m_stav->rid_fa_z.posledni_pohyb, m_stav->seznamy.vykony,
                    polozky()[size_t(radek - 1)], rezim());
    const int r = ui::execDialog(*m_cenik);
    if (r == QDialog::Accepted) {
        // The movement is stored in the shared state, so the next opening of the price list starts
        // from it. The chosen row replaces the whole grid row, and the cursor goes to the
        // quantity.
        m_stav->rid_fa_z.posledni_pohyb = m_cenik->pohyb();
        nastavRadek(radek, m_cenik->radek());
        grPolozky->jdiNa(radek, 3);
    }
    udelej_kontrolu_udaju();
    grPolozky->setFocus();
}

void TForm5::acNeskladovePolozkyExecute()
{
    if (!m_stav || !m_stav->maFirmu())
        return;
    if (!m_neskladove)
        m_neskladove = new TForm159(this);
    m_neskladove->otevri(m_stav->firma);
    m_neskladove->setVybrat(true);
    const int r = ui::execDialog(*m_neskladove);
    m_neskladove->setVybrat(false);
    // Uses the remembered row and not the grid's current one; it must be at least 1 to serve as an
    // index.
    if (r == QDialog::Accepted && m_vybranyRadek >= 1) {
        const NeskladovaPolozka n = m_neskladove->vybrana();
        RadekPolozky p = polozky()[size_t(m_vybranyRadek - 1)];
        p.sloupec(1) = n.Text;
        p.sloupec(2) = n.MJ;
        p.sloupec(3) = framework::desetinny_text(n.Mnozstvi);
        p.sloupec(4) = framework::desetinny_text(n.CenaBez);
        p.sloupec(5) = framework::desetinny_text(n.CelkemBez);
        p.sloupec(6) = framework::desetinny_text(n.Sleva);
        p.sloupec(7) = framework::desetinny_text(n.ProcDph);
        // The derived columns are worked out from the values just filled in before the row is
        // written to the grid.
        prepocitej_radek(p, rezim());
        nastavRadek(m_vybranyRadek, p);
        grPolozky->setFocus();
    }
    udelej_kontrolu_udaju();
}

void TForm5::SpeedButton3Click()
{
    // Clears both grids but leaves the header alone, unlike smazat_zadani(), which also empties
    // the customer fields.
    nastavPolozky(Polozky{});
    nastavZalohy(Zalohy{});
    udelej_kontrolu_udaju();
    grPolozky->jdiNa(1, 1);
    grPolozky->setFocus();
}

void TForm5::SpeedButton4Click()
{
    Polozky p = polozky();
    // Works on a copy and writes all rows back, since the shift touches each row from the current
    // one down. What stood in the last row is lost.
    radek_vlozit(p, std::max(1, grPolozky->radek()));
    nastavPolozky(p);
    udelej_kontrolu_udaju();
    grPolozky->setFocus();
}

void TForm5::SpeedButton5Click()
{
    Polozky p = polozky();
    // With no current row this deletes the first one, by the same lower limit as for inserting.
    radek_smazat(p, std::max(1, grPolozky->radek()));
    nastavPolozky(p);
    udelej_kontrolu_udaju();
    grPolozky->setFocus();
}

} // namespace invoicing
