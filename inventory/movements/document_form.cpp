/*
 * Builds and runs the dialog in which one receipt or issue of a price list item is entered,
 * calculated, checked and saved. The constructor only creates widgets and connections; otevri must
 * then load the databases, control record, rates and item before the boxes do anything useful.
 * From there a key release passes through eventFilter to poKlavese, which recalculates whatever
 * depends on that box and usually ends in the check list, and the check list alone decides whether
 * saving is enabled. Saving gathers the boxes into one record, hands it to uloz_radek and closes
 * the dialog only on success. Recalculation hangs on keys rather than on text changes, so boxes
 * filled by code do not set off each other's calculation.
 */
#include "inventory/movements/document_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/fixed_places.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/tables/performance_list.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "inventory/data/rounding.h"
#include "inventory/movements/box_text.h"
#include "inventory/movements/document.h"
#include "inventory/movements/document_windows_form.h"
#include "inventory/movements/stock_update.h"
#include "inventory/pricelist/hub.h"
#include "inventory/registers/register.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace inventory {

namespace {

bool prazdny(const QLineEdit *e)
{
    return prazdne(e->text());
}

long double cislo(const QLineEdit *e)
{
    return cislo_textu(e->text());
}

// Keeps a blank box apart from a typed zero, which cislo would merge; the stock calculation
// receives the total this way.
std::optional<long double> mozna(const QLineEdit *e)
{
    if (prazdny(e))
        return std::nullopt;
    return cislo(e);
}

// Fixed number of decimals with a decimal comma, the form cislo_textu reads back: 12.5 with two
// decimals is "12,50".
QString f(long double x, int desetin)
{
    return QString::number(double(x), 'f', desetin).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Backspace, Delete, a keypad digit or the keypad's separator.
bool prepocitavaci(const QKeyEvent *k)
{
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
        return true;
    // Digits of the main keyboard row return false here, because only keys carrying the keypad
    // modifier go on to the range test.
    if (!(k->modifiers() & Qt::KeypadModifier))
        return false;
    return (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) || k->key() == Qt::Key_Comma || k->key() == Qt::Key_Period;
}

} // namespace

// No table is read here, so the dialog can exist before an item is chosen. Every widget gets an
// object name and the dialog as parent, which also owns and deletes it.
TForm8::TForm8(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Podklady pro příjmy a výdaje"));
    // A length of 0 leaves the box without its own limit on the text.
    const auto box = [this](const char *jmeno, int delka = 0) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        if (delka > 0)
            e->setMaxLength(delka);
        return e;
    };
    // The digit count serves both as the maximum length and as the limit given to the whole-number
    // filter.
    const auto cele = [&](const char *jmeno, int cislic) {
        framework::TklEdit *e = box(jmeno, cislic);
        framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    const auto desetinne = [&](const char *jmeno, int desetin, int delka, bool minus) {
        framework::TklEdit *e = box(jmeno, delka);
        framework::filtrujDesetinna(e, desetin, delka, minus);
        return e;
    };
    const auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        return l;
    };
    const auto tlacitko = [this](const char *jmeno, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Inside a QDialog push buttons are auto-default, so Enter pressed in a box would click
        // one of them; switching that off keeps Enter from saving or opening a window.
        b->setAutoDefault(false);
        return b;
    };
    edDatum = new framework::DatumBox(io::Clock::today(), this);
    edDatum->setObjectName(QStringLiteral("edDatum"));
    edDatum->setCalendarPopup(true);
    edDoklad = cele("edDoklad", 8);
    edPohyb = cele("edPohyb", 2);
    lbPohyb = popisek("lbPohyb");
    edMnozstvi = desetinne("edMnozstvi", 3, 15, true);
    edCena = desetinne("edCena", 3, 15, false);
    edCelkem = desetinne("edCelkem", 2, 15, true);
    edText = box("edText", 30);
    edStredisko = cele("edStredisko", 2);
    edVykon = cele("edVykon", 3);
    Button9 = tlacitko("Button9", "...");
    edDodList = cele("edDodList", 12);
    for (int i = 0; i < 4; ++i) {
        // The temporary byte array lives until the end of the full expression, and the helper
        // copies the name into a QString, so passing constData is valid here.
        edInd[std::size_t(i)] = cele(QStringLiteral("edInd%1").arg(i + 1).toLatin1().constData(), 6);
        lbInd[std::size_t(i)] = popisek(QStringLiteral("lbInd%1").arg(i + 1).toLatin1().constData());
    }
    edObdobi = cele("edObdobi", 2);
    // The labels are created through the addresses of the member pointers, then named in a second
    // pass below. That pass pairs labels with jmena by position, so a new label must be inserted
    // at the same place in both lists.
    for (QLabel **l : {&lbSklad, &lbMatSk, &lbSkupina, &lbNomenklatura, &lbNazev, &lbMJ, &lbVychoziMnozstvi,
                       &lbVychoziCena, &lbVychoziKc, &lbKonecneMnozstvi, &lbKonecnaCena, &lbKonecneKc})
        *l = new QLabel(this);
    const char *const jmena[] = {"lbSklad", "lbMatSk", "lbSkupina", "lbNomenklatura", "lbNazev", "lbMJ",
                                 "lbVychoziMnozstvi", "lbVychoziCena", "lbVychoziKc", "lbKonecneMnozstvi",
                                 "lbKonecnaCena", "lbKonecneKc"};
    {
        int i = 0;
        for (QLabel *l : {lbSklad, lbMatSk, lbSkupina, lbNomenklatura, lbNazev, lbMJ, lbVychoziMnozstvi, lbVychoziCena,
                          lbVychoziKc, lbKonecneMnozstvi, lbKonecnaCena, lbKonecneKc})
            l->setObjectName(QString::fromLatin1(jmena[i++]));
    }

    auto *hlavni = new QGridLayout;
    int r = 0;
    // Places a caption, a box and an optional neighbour in columns 0 to 2 and moves r to the next
    // row. The indication rows below share the same counter and advance it themselves.
    const auto radek = [&](const QString &popis, QWidget *w, QWidget *vedle = nullptr) {
        hlavni->addWidget(new QLabel(popis, this), r, 0);
        hlavni->addWidget(w, r, 1);
        if (vedle)
            hlavni->addWidget(vedle, r, 2);
        ++r;
    };
    radek(QStringLiteral("Datum"), edDatum);
    radek(QStringLiteral("Doklad"), edDoklad);
    radek(QStringLiteral("Pohyb"), edPohyb, lbPohyb);
    radek(QStringLiteral("Množství"), edMnozstvi, lbMJ);
    radek(QStringLiteral("Cena"), edCena);
    radek(QStringLiteral("Celkem Kč"), edCelkem);
    radek(QStringLiteral("Text"), edText);
    radek(QStringLiteral("Středisko"), edStredisko);
    radek(QStringLiteral("Výkon"), edVykon, Button9);
    radek(QStringLiteral("Dodací list"), edDodList);
    for (int i = 0; i < 4; ++i) {
        hlavni->addWidget(lbInd[std::size_t(i)], r, 0);
        hlavni->addWidget(edInd[std::size_t(i)], r++, 1);
    }
    BitBtn1 = tlacitko("BitBtn1", "Doklady v měsíci");
    radek(QStringLiteral("Zúčtovat  do měsíce"), edObdobi, BitBtn1);

    auto *polozka = new QGridLayout;
    int pr = 0;
    // The first element spells out the pair type; the braced ones after it rely on that, so it has
    // to stay first and explicit.
    for (auto [popis, l] : {std::pair{"Sklad", lbSklad}, {"Materiálová skupina", lbMatSk}, {"", lbSkupina},
                            {"Nomenklatura", lbNomenklatura}, {"Název", lbNazev}}) {
        polozka->addWidget(new QLabel(QString::fromUtf8(popis), this), pr, 0);
        polozka->addWidget(l, pr++, 1);
    }
    auto *stavy = new QGridLayout;
    stavy->addWidget(new QLabel(QStringLiteral("Výchozí stav"), this), 0, 1);
    stavy->addWidget(new QLabel(QStringLiteral("Konečný stav"), this), 0, 2);
    const char *const radkyStavu[] = {"Množství", "Skladová cena", "Celkem Kč"};
    // One row per quantity, price and value, with the opening state on the left and the closing
    // state on the right; the loop shifts rows by one to leave room for the headings.
    const std::array<std::array<QLabel *, 2>, 3> bunky{{{lbVychoziMnozstvi, lbKonecneMnozstvi},
                                                        {lbVychoziCena, lbKonecnaCena},
                                                        {lbVychoziKc, lbKonecneKc}}};
    for (int i = 0; i < 3; ++i) {
        stavy->addWidget(new QLabel(QString::fromUtf8(radkyStavu[i]), this), i + 1, 0);
        stavy->addWidget(bunky[std::size_t(i)][0], i + 1, 1);
        stavy->addWidget(bunky[std::size_t(i)][1], i + 1, 2);
    }

    gbKalkulace = new QGroupBox(QStringLiteral("Kalkulace jednotkové prodejní ceny"), this);
    gbKalkulace->setObjectName(QStringLiteral("gbKalkulace"));
    auto *gk = new QGridLayout(gbKalkulace);
    const char *const radkyKalkulace[] = {"Skladová přirážka v %", "Skladová přirážka v Kč", "Prodejní cena bez DPH",
                                          "DPH v Kč", "Prodejní cena včetně DPH", "Procento DPH"};
    for (int s = 0; s < 3; ++s)
        gk->addWidget(new QLabel(QString(QLatin1Char(char('A' + s))), gbKalkulace), 0, s + 1, Qt::AlignCenter);
    // Row i and column s match d.kalkulace[i][s] filled in nastav_vychozi_udaje, so the captions
    // must keep the order of that array. Headings take grid row 0, the six values rows 1 to 6, and
    // the buttons therefore row 7.
    for (int i = 0; i < 6; ++i) {
        gk->addWidget(new QLabel(QString::fromUtf8(radkyKalkulace[i]), gbKalkulace), i + 1, 0);
        for (int s = 0; s < 3; ++s) {
            auto *l = new QLabel(gbKalkulace);
            l->setObjectName(QStringLiteral("lbKalkulace%1%2").arg(i).arg(s));
            lbKalkulace[std::size_t(i)][std::size_t(s)] = l;
            gk->addWidget(l, i + 1, s + 1, Qt::AlignRight);
        }
    }
    Button3 = tlacitko("Button3", "Dosaď");
    Button4 = tlacitko("Button4", "Dosaď");
    Button5 = tlacitko("Button5", "Dosaď");
    gk->addWidget(Button3, 7, 1);
    gk->addWidget(Button4, 7, 2);
    gk->addWidget(Button5, 7, 3);

    gbDodavatel = new QGroupBox(QStringLiteral("Dodavatel"), this);
    gbDodavatel->setObjectName(QStringLiteral("gbDodavatel"));
    auto *gd = new QGridLayout(gbDodavatel);
    edDodavatel = cele("edDodavatel", 5);
    Button6 = tlacitko("Button6", "X");
    Button7 = tlacitko("Button7", "...");
    gd->addWidget(new QLabel(QStringLiteral("Číslo"), gbDodavatel), 0, 0);
    gd->addWidget(edDodavatel, 0, 1);
    gd->addWidget(Button7, 0, 2);
    gd->addWidget(Button6, 0, 3);
    for (int i = 0; i < 4; ++i) {
        edDodAdr[std::size_t(i)] = box(QStringLiteral("edDodAdr%1").arg(i + 1).toLatin1().constData(), 30);
        gd->addWidget(edDodAdr[std::size_t(i)], i + 1, 0, 1, 4);
    }

    gbFakturace = new QGroupBox(QStringLiteral("Podklady pro fakturaci"), this);
    gbFakturace->setObjectName(QStringLiteral("gbFakturace"));
    auto *gf = new QGridLayout(gbFakturace);
    edOdberatel = cele("edOdberatel", 5);
    Button8 = tlacitko("Button8", "...");
    edOdbMisto = cele("edOdbMisto", 3);
    lbOdbMisto = popisek("lbOdbMisto");
    edPrirazkaProc = desetinne("edPrirazkaProc", 2, 7, true);
    edPrirazkaKc = desetinne("edPrirazkaKc", 2, 15, false);
    edCenaBezDph = desetinne("edCenaBezDph", 2, 15, false);
    edProcentoDph = cele("edProcentoDph", 2);
    lbDph = popisek("lbDph");
    edCenaSDph = desetinne("edCenaSDph", 2, 15, false);
    lbCelkemBezDph = popisek("lbCelkemBezDph");
    lbCelkemDph = popisek("lbCelkemDph");
    lbCelkemSDph = popisek("lbCelkemSDph");
    int fr = 0;
    gf->addWidget(new QLabel(QStringLiteral("Odběratel"), gbFakturace), fr, 0);
    gf->addWidget(edOdberatel, fr, 1);
    gf->addWidget(Button8, fr++, 2);
    for (int i = 0; i < 4; ++i) {
        lbOdbAdr[std::size_t(i)] = popisek(QStringLiteral("lbOdbAdr%1").arg(i + 1).toLatin1().constData());
        gf->addWidget(lbOdbAdr[std::size_t(i)], fr++, 1, 1, 2);
    }
    gf->addWidget(new QLabel(QStringLiteral("Odběrní místo"), gbFakturace), fr, 0);
    gf->addWidget(edOdbMisto, fr, 1);
    gf->addWidget(lbOdbMisto, fr++, 2);
    gf->addWidget(new QLabel(QStringLiteral("Za jednotku"), gbFakturace), fr, 1);
    gf->addWidget(new QLabel(QStringLiteral("Celkem"), gbFakturace), fr++, 2);
    // Each entry has a caption, the unit value and, where one exists, the label with the total for
    // the whole quantity; nullptr leaves the third column empty.
    for (auto [popis, w, celkem] :
         {std::tuple<const char *, QWidget *, QWidget *>{"Sklad.přirážka %", edPrirazkaProc, nullptr},
          {"Sklad.přirážka Kč", edPrirazkaKc, nullptr},
          {"Prod. cena bez DPH", edCenaBezDph, lbCelkemBezDph},
          {"Procento DPH", edProcentoDph, nullptr},
          {"DPH v Kč", lbDph, lbCelkemDph},
          {"Prod. cena včetně DPH", edCenaSDph, lbCelkemSDph}}) {
        gf->addWidget(new QLabel(QString::fromUtf8(popis), gbFakturace), fr, 0);
        gf->addWidget(w, fr, 1);
        if (celkem)
            gf->addWidget(celkem, fr, 2);
        ++fr;
    }

    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    btOk = tlacitko("btOk", "Uložit");
    btStorno = framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno"));
    btStorno->setAutoDefault(false);
    Button10 = tlacitko("Button10", "Kalkulační jednotky");
    // The shortcut works while the focus is in any child of the dialog, but only because the
    // action is also added to the dialog. The context menu policy set below offers the dialog's
    // actions on a right click too.
    acZapsat = new QAction(QStringLiteral("zapsat"), this);
    acZapsat->setObjectName(QStringLiteral("acZapsat"));
    acZapsat->setShortcut(Qt::Key_F2);
    acZapsat->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(acZapsat);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    mKontrola = new QPlainTextEdit(this);
    mKontrola->setObjectName(QStringLiteral("mKontrola"));
    framework::seznamKontrol(mKontrola, 4);
    // Shown by the movement's kind: their place stays, so the kind 60 moves no field.
    for (QWidget *w : std::initializer_list<QWidget *>{gbDodavatel, gbFakturace, Button3, Button4, Button5})
        framework::drzMisto(w);

    auto *vpravo = new QVBoxLayout;
    vpravo->addLayout(polozka);
    vpravo->addLayout(stavy);
    vpravo->addWidget(gbKalkulace);
    // A receipt's supplier and a sale's invoicing share one place: a kind asks for one of them, and
    // the space of both kept apart made the form taller than a 1000-pixel screen.
    m_bloky = new QGridLayout;
    // Both blocks start in the same grid cell. When a kind shows both, rozmistiBloky moves the
    // invoicing block to the next row, otherwise they would be drawn over each other.
    m_bloky->setContentsMargins(0, 0, 0, 0);
    m_bloky->addWidget(gbDodavatel, 0, 0, Qt::AlignTop);
    m_bloky->addWidget(gbFakturace, 0, 0, Qt::AlignTop);
    vpravo->addLayout(m_bloky);
    vpravo->addStretch();
    auto *nahore = new QHBoxLayout;
    nahore->addLayout(hlavni);
    nahore->addLayout(vpravo);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btOk);
    tlacitka->addWidget(btStorno);
    tlacitka->addWidget(Button10);
    tlacitka->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nahore);
    layout->addLayout(tlacitka);
    layout->addWidget(mKontrola);

    // Turns a member function without arguments into a slot that runs inside framework::guarded.
    // The member pointer is copied into both closures, so nothing refers to the constructor's
    // locals after it returns.
    const auto chranene = [this](void (TForm8::*m)()) {
        return [this, m] { framework::guarded([this, m] { (this->*m)(); }); };
    };
    connect(btOk, &QPushButton::clicked, this, chranene(&TForm8::btOkClick));
    // F2 goes through the button instead of calling the handler, so it obeys the same enabled
    // state that the check list controls.
    connect(acZapsat, &QAction::triggered, this, [this] {
        if (btOk->isEnabled())
            btOk->click();
    });
    connect(acStorno, &QAction::triggered, this, &TForm8::acStornoExecute);
    connect(Button10, &QPushButton::clicked, this, chranene(&TForm8::Button10Click));
    connect(Button9, &QPushButton::clicked, this, chranene(&TForm8::Button9Click));
    connect(BitBtn1, &QPushButton::clicked, this, chranene(&TForm8::BitBtn1Click));
    connect(Button6, &QPushButton::clicked, this, &TForm8::Button6Click);
    connect(Button7, &QPushButton::clicked, this, [this] { framework::guarded([this] { adresa(true); }); });
    connect(Button8, &QPushButton::clicked, this, [this] { framework::guarded([this] { adresa(false); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { dosad(0); });
    connect(Button4, &QPushButton::clicked, this, [this] { dosad(1); });
    connect(Button5, &QPushButton::clicked, this, [this] { dosad(2); });
    // A margin percentage determines the other amounts, so while the box holds any text they
    // cannot be typed. Emptying it opens them again. This follows the text itself and so also
    // reacts when dosad fills the box.
    connect(edPrirazkaProc, &QLineEdit::textChanged, this, [this](const QString &t) {
        const bool rucne = t.trimmed().isEmpty();
        for (QLineEdit *e : {edPrirazkaKc, edCenaBezDph, edCenaSDph})
            e->setEnabled(rucne);
    });
    // Totals follow these two prices however they change, whether typed, calculated or copied from
    // the price list.
    for (QLineEdit *e : {edCenaBezDph, edCenaSDph})
        connect(e, &QLineEdit::textChanged, this, &TForm8::celkemFakturace);
    // For the price boxes this is the route to the check list, because poKlavese returns early for
    // them.
    for (QLineEdit *e : {edCenaBezDph, edCenaSDph, edProcentoDph})
        connect(e, &QLineEdit::textChanged, this, [this] { proved_uplnou_kontrolu(); });
    // The hub's buffers reach the disk by themselves; the old flush timer has nothing to do here.
    for (framework::TklEdit *e : findChildren<framework::TklEdit *>())
        e->installEventFilter(this);
}

TForm8::~TForm8() = default;

int TForm8::druh() const
{
    return druh_z_textu(edPohyb->text());
}

// Loads everything the form depends on, in an order that matters: the control record, rates and
// item must be in place before the defaults are set, since these already ask which blocks the kind
// opens. An unreadable control record or an item that no longer exists ends in a db::Error.
void TForm8::otevri(const framework::Firma &firma, qint64 pocitadlo)
{
    m_firma = firma;
    // Reset at each opening; only a successful save sets it to true.
    m_ulozeno = false;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    m_ucet = std::make_unique<db::Database>(firma.ucet());
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(firma.agenda(framework::Agenda::Zasoby));
    if (!rid)
        throw db::Error(rid.error());
    m_rid = *rid;
    framework::Hodnoty hodnoty(firma.ucet());
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, firma.rok);
    m_sazba1 = sazby.dphs1;
    m_sazba2 = sazby.dphs2;
    // Without the Vykony table the list stays empty and no reading is attempted.
    m_vykony = m_ucet->tableExists(QStringLiteral("Vykony")) ? framework::nacti_vykony(firma.ucet()) : QStringList{};
    m_kalk = kalkulacni_jednotky(firma.ucet());
    const std::optional<PolozkaCeniku> p = nacti_polozku(*m_db, pocitadlo);
    if (!p)
        throw db::Error(zprava_polozka_zmizela());
    m_polozka = *p;
    framework::vzhled(this);
    nastav_vychozi_udaje();
    // Run once before any key, so that the message list and the save button already fit the
    // opening state.
    proved_uplnou_kontrolu();
    edDoklad->setFocus();
}

// Shows the item and sets the closing state equal to the opening one. The kind box is not reset,
// so a kind still standing in it takes effect at once through zablokuj_nezadavane_udaje, which may
// then recalculate that closing state.
void TForm8::nastav_vychozi_udaje()
{
    const PolozkaCeniku &p = m_polozka;
    const Displej d = udaje_na_displeji(p);
    lbSklad->setText(QString::number(p.sklad));
    lbMatSk->setText(QString::number(p.mat_sk));
    // Text and rate are preset for a group with no row. Without resetting m_dphSkupiny, a rate
    // from an earlier opening would survive and the check list would demand VAT for the wrong
    // item.
    QString skupina = QStringLiteral("neznámá materiálová skupina");
    m_dphSkupiny = 0;
    db::Query q =
        m_db->query(QStringLiteral("SELECT Nazev, proc_dph FROM Skupiny WHERE Skupina = :s ORDER BY Skupina, Pocitadlo"));
    q.bind(QStringLiteral("s"), p.mat_sk);
    if (q.next()) {
        skupina = q.text(0);
        m_dphSkupiny = q.number(1);
    }
    lbSkupina->setText(skupina);
    lbNomenklatura->setText(p.Nomenklatura);
    lbNazev->setText(p.Nazev);
    lbMJ->setText(d.mj.trimmed());
    lbVychoziMnozstvi->setText(d.mnozstvi.trimmed());
    lbVychoziCena->setText(d.skladova_cena.trimmed());
    lbVychoziKc->setText(d.celkova_cena.trimmed());
    lbKonecneMnozstvi->setText(d.mnozstvi.trimmed());
    lbKonecnaCena->setText(d.skladova_cena.trimmed());
    lbKonecneKc->setText(d.celkova_cena.trimmed());
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t s = 0; s < 3; ++s)
            lbKalkulace[i][s]->setText(d.kalkulace[i][s]);
    for (int i = 0; i < 4; ++i)
        lbInd[std::size_t(i)]->setText(m_rid.indikace[std::size_t(i)].trimmed().left(15) + QLatin1Char(':'));
    edCena->setText(f(p.cena_skladova, 2));
    lbPohyb->setText(nazev_pohybu(*m_db, edPohyb->text()));
    zablokuj_nezadavane_udaje();
    // Columns are numbered from 1 here but from 0 in dosad: Button3 tests column 1 and copies
    // level 0.
    Button3->setEnabled(je_zadan_sloupec(p, 1));
    Button4->setEnabled(je_zadan_sloupec(p, 2));
    Button5->setEnabled(je_zadan_sloupec(p, 3));
    BitBtn1->setEnabled(v_rozsahu(edObdobi->text().toInt(), 1, 12));
}

// Applies the permissions of the current kind to the widgets. It runs at opening and after each
// key in the kind box, so it also has to undo what the previous kind had enabled.
void TForm8::zablokuj_nezadavane_udaje()
{
    const Povoleni p = povoleni(m_rid, druh(), m_polozka.mat_sk);
    if (p.vydej) {
        // An issue uses the item's own price with up to 15 significant digits, because saving
        // reads the price back from this box. A price of 12.3456 stays "12,3456"; two decimals
        // would turn it into 12,35.
        edCena->setText(QString::number(m_polozka.cena_skladova, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
        spocitej_konecny_stav(1);
    }
    edCena->setEnabled(!p.vydej);
    edCelkem->setEnabled(!p.vydej);
    // A box the kind does not use is emptied as well as disabled, since saving takes a delivery
    // note number whenever the box has text.
    if (!p.dodaciList)
        edDodList->clear();
    edDodList->setEnabled(p.dodaciList);
    gbDodavatel->setVisible(p.dodaciList);
    if (!p.vykon)
        edVykon->clear();
    edVykon->setEnabled(p.vykon);
    Button9->setEnabled(true);
    // Unit prices start from the stock price, without margin or VAT. As this happens on every key
    // in the kind box, editing the kind overwrites prices already typed. The text changes run the
    // check while block visibility is still the old one; the callers check again afterwards.
    if (p.fakturace) {
        edCenaBezDph->setText(f(cislo(edCena), 2));
        edCenaSDph->setText(f(cislo(edCena), 2));
    }
    for (QWidget *w : {static_cast<QWidget *>(gbFakturace), static_cast<QWidget *>(Button3),
                       static_cast<QWidget *>(Button4), static_cast<QWidget *>(Button5)})
        w->setVisible(p.fakturace);
    rozmistiBloky();
}

// Kinds whose ranges overlap ask for both blocks: the invoicing one then goes below the supplier.
void TForm8::rozmistiBloky()
{
    // Row 1 only when both blocks are shown, otherwise row 0. isHidden tells whether a block
    // itself was hidden, whereas isVisible would be false for both until the dialog is on screen.
    const int radek = gbDodavatel->isHidden() || gbFakturace->isHidden() ? 0 : 1;
    int r = 0, c = 0, rs = 0, cs = 0;
    m_bloky->getItemPosition(m_bloky->indexOf(gbFakturace), &r, &c, &rs, &cs);
    if (r == radek)
        return;
    // Removing the widget from the grid neither deletes nor hides it; it only frees the old cell
    // before the block is added at the new row.
    m_bloky->removeWidget(gbFakturace);
    m_bloky->addWidget(gbFakturace, radek, 0, Qt::AlignTop);
}

// p says which box leads: callers pass 1 after a change of kind, quantity or price, and 2 after
// the total itself was typed. A blank total is passed as no value, not as zero.
void TForm8::spocitej_konecny_stav(int p)
{
    const bool vydej = povoleni(m_rid, druh(), m_polozka.mat_sk).vydej;
    const KonecnyStav s = inventory::spocitej_konecny_stav(vydej, m_polozka.mnozstvi, m_polozka.Kcs_celkem,
                                                           cislo(edMnozstvi), cislo(edCena), mozna(edCelkem), p);
    // With p = 2 the total is rewritten only if the result differs from the typed amount. A typed
    // "12,5" that comes back as 12.5 is left alone instead of turning into "12,50" under the
    // cursor.
    if (p == 1 || std::fabs(s.T - cislo(edCelkem)) > 0.0001L)
        edCelkem->setText(f(s.T, 2));
    lbKonecneMnozstvi->setText(zobrazit_mnozstvi(double(s.Q1)).trimmed());
    lbKonecneKc->setText(f(s.V1, 2));
    lbKonecnaCena->setText(f(vysledna_cena(s, m_polozka.cena_skladova), 2));
}

// Copies the boxes and the loaded data into plain structures, lets the free function judge them,
// then shows the result. Until otevri has opened the database the callback reports that no kind
// exists.
void TForm8::proved_uplnou_kontrolu()
{
    KontextKontroly k;
    k.rid = m_rid;
    k.vykony = m_vykony;
    k.kalk = m_kalk;
    k.sazba1 = m_sazba1;
    k.sazba2 = m_sazba2;
    k.dphSkupiny = m_dphSkupiny;
    k.druhExistuje = [this](int d) { return m_db && druh_pohybu_existuje(*m_db, d); };
    VstupDokladu v;
    v.doklad = edDoklad->text();
    v.pohyb = edPohyb->text();
    v.mnozstvi = edMnozstvi->text();
    v.cena = edCena->text();
    v.stredisko = edStredisko->text();
    v.vykon = edVykon->text();
    v.dodList = edDodList->text();
    v.obdobi = edObdobi->text();
    for (std::size_t i = 0; i < 4; ++i)
        v.ind[i] = edInd[i]->text();
    v.dodavatel = {edDodavatel->text(), edDodAdr[0]->text(), edDodAdr[1]->text(), edDodAdr[2]->text(), edDodAdr[3]->text()};
    v.odberatel = edOdberatel->text();
    v.cenaBezDph = edCenaBezDph->text();
    v.cenaSDph = edCenaSDph->text();
    v.procentoDph = edProcentoDph->text();
    v.dodListPovolen = edDodList->isEnabled();
    // isHidden reflects the choice made for the kind even before the dialog is shown; with
    // isVisible the first check would skip both blocks.
    v.dodavatelViditelny = !gbDodavatel->isHidden();
    v.fakturaceViditelna = !gbFakturace->isHidden();
    // Without a kind it is unknown whether the quantity is added or taken, so no closing quantity
    // is supplied and the negative stock rule is skipped. A blank quantity counts as 0 here, but
    // the check list reports it before looking at this value.
    if (druh() >= 0) {
        const bool vydej = povoleni(m_rid, druh(), m_polozka.mat_sk).vydej;
        v.konecneMnozstvi = inventory::spocitej_konecny_stav(vydej, m_polozka.mnozstvi, m_polozka.Kcs_celkem,
                                                             cislo(edMnozstvi), cislo(edCena), mozna(edCelkem), 2)
                                .Q1;
    }
    // The namespace is needed: inside the class the bare name finds this method and hides the free
    // function.
    const QStringList z = inventory::proved_uplnou_kontrolu(k, v);
    framework::ukazKontroly(mKontrola, radky_kontroly(z));
    btOk->setEnabled(z.isEmpty());
}

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    // On key release the box already contains the new character, which a key press would not
    // guarantee. Keys before otevri are ignored because the handlers need the database, and the
    // event always continues to the base class.
    if (event->type() == QEvent::KeyRelease && m_db) {
        auto *k = static_cast<QKeyEvent *>(event);
        framework::guarded([&] { poKlavese(watched, k->key(), prepocitavaci(k)); });
    }
    return QDialog::eventFilter(watched, event);
}

// Sends each box to the calculations that depend on it. Boxes without a branch, such as the
// document number, cost centre or indications, fall through to the check list at the end.
void TForm8::poKlavese(QObject *box, int klavesa, bool prepocitavaci)
{
    Q_UNUSED(klavesa);
    if (box == edPohyb) {
        lbPohyb->setText(nazev_pohybu(*m_db, edPohyb->text()));
        zablokuj_nezadavane_udaje();
        spocitej_konecny_stav(1);
    } else if (box == edMnozstvi) {
        // A lone minus is the start of a negative number; calculating now would treat it as 0. The
        // invoicing totals and the check list are still refreshed.
        if (edMnozstvi->text() != QLatin1String("-"))
            spocitej_konecny_stav(1);
        celkemFakturace();
    } else if (box == edCena) {
        spocitej_konecny_stav(1);
    } else if (box == edCelkem) {
        spocitej_konecny_stav(2);
    } else if (box == edObdobi) {
        BitBtn1->setEnabled(v_rozsahu(edObdobi->text().toInt(), 1, 12));
    } else if (box == edOdberatel) {
        hledej_adresu_pro_faktury();
    } else if (box == edOdbMisto) {
        // The delivery place is not among the values the check list reads, so this branch leaves
        // without running it.
        Hledej_odberni_misto();
        return;
    } else if (box == edDodavatel) {
        hledej_adresu_pro_dodavatele();
    } else if (box == edPrirazkaProc || box == edPrirazkaKc || box == edCenaBezDph || box == edCenaSDph
               || box == edProcentoDph) {
        // Other keys, such as Tab or the arrows, must not recalculate, or merely passing through a
        // box would overwrite its neighbours with rounded values.
        if (!prepocitavaci)
            return;
        kalkulacka(box);
        // The prices have already triggered the check through textChanged when they changed; only
        // the VAT percentage goes on to the common check.
        if (box != edProcentoDph)
            return;
    } else if (box == edText) {
        return;
    }
    proved_uplnou_kontrolu();
}

// The box just typed in leads and the others are derived from it; it is never rewritten itself, so
// the text under the cursor stays as typed. Changing one of the amounts leaves the margin
// percentage alone, which is blank whenever those amounts can be edited.
void TForm8::kalkulacka(QObject *box)
{
    const long double cena = cislo(edCena);
    const long double procento = cislo(edProcentoDph);
    // Shared last step: takes a price without VAT and fills both the VAT label and the price with
    // VAT, using the percentage from its box.
    const auto dph = [&](long double bez) {
        const long double d = procento_z(bez, procento);
        lbDph->setText(f(d, 2));
        edCenaSDph->setText(f(bez + d, 2));
    };
    if (box == edPrirazkaProc) {
        const long double m = procento_z(cena, cislo(edPrirazkaProc));
        edPrirazkaKc->setText(f(m, 2));
        edCenaBezDph->setText(f(m + cena, 2));
        dph(m + cena);
    } else if (box == edPrirazkaKc) {
        // A margin of 15 on a price of 100 gives 115,00 without VAT, and VAT is then worked out
        // from that sum.
        const long double n = cislo(edPrirazkaKc) + cena;
        edCenaBezDph->setText(f(n, 2));
        dph(n);
    } else if (box == edCenaBezDph) {
        edPrirazkaKc->setText(f(na_halere(cislo(edCenaBezDph) - cena), 2));
        dph(cislo(edCenaBezDph));
    } else if (box == edProcentoDph) {
        // Without a price there is nothing to tax; the test keeps a blank price from producing a
        // price with VAT of 0,00.
        if (!prazdny(edCenaBezDph))
            dph(cislo(edCenaBezDph));
    } else if (box == edCenaSDph) {
        // The reverse direction: at 21 %, a typed 121 splits into VAT 21,00 and 100,00 without
        // VAT, and the margin is what remains above the stock price.
        const ZCenySDph z = z_ceny_s_dph(cislo(edCenaSDph), procento);
        lbDph->setText(f(z.dph, 2));
        edCenaBezDph->setText(f(z.bezDph, 2));
        edPrirazkaKc->setText(f(na_halere(z.bezDph - cena), 2));
    }
    // Needed although price changes already refresh the totals: the VAT amount is a label without
    // a change signal, and its new text may arrive with the price unchanged.
    celkemFakturace();
}

// Multiplies each unit amount by the quantity, so 12,50 with quantity 4 shows 50,00. A blank unit
// amount gives a blank total, while a blank quantity counts as 0.
void TForm8::celkemFakturace()
{
    const long double q = cislo(edMnozstvi);
    const auto celkem = [q](QLabel *l, const QString &jednotka) {
        l->setText(prazdne(jednotka) ? QString() : f(cislo_textu(jednotka) * q, 2));
    };
    celkem(lbCelkemBezDph, edCenaBezDph->text());
    celkem(lbCelkemDph, lbDph->text());
    celkem(lbCelkemSDph, edCenaSDph->text());
}

void TForm8::hledej_adresu_pro_faktury()
{
    const std::array<QString, 4> a = radky_adresy(*m_ucet, edOdberatel->text().toInt());
    for (std::size_t i = 0; i < 4; ++i)
        lbOdbAdr[i]->setText(a[i]);
    // The name of a delivery place depends on the customer as well, so a new customer number makes
    // the shown name outdated.
    Hledej_odberni_misto();
}

// All four lines are overwritten on each key in the number box. An unknown number empties them,
// including lines typed by hand.
void TForm8::hledej_adresu_pro_dodavatele()
{
    const std::array<QString, 4> a = radky_adresy(*m_ucet, edDodavatel->text().toInt());
    for (std::size_t i = 0; i < 4; ++i)
        edDodAdr[i]->setText(a[i]);
}

// Customer and place are read from their boxes, a blank one as 0. An empty name clears the label,
// while no value leaves it as it is.
void TForm8::Hledej_odberni_misto()
{
    if (const std::optional<QString> s = odberne_misto_slovy(m_firma.agenda(framework::Agenda::Faktury),
                                                             edOdberatel->text().toInt(), edOdbMisto->text().toInt()))
        lbOdbMisto->setText(*s);
}

void TForm8::Button6Click()
{
    edDodavatel->clear();
    for (framework::TklEdit *e : edDodAdr)
        e->clear();
    // Clearing by code produces no key release, so the check list has to be run explicitly.
    proved_uplnou_kontrolu();
}

// Serves both the supplier and the customer button. If no address is chosen the boxes stay as they
// were, but the check and the return of focus happen in either case.
void TForm8::adresa(bool dodavatel)
{
    const std::optional<VybranaAdresa> a =
        vyber_adresu(this, m_firma, dodavatel ? RezimAdres::Dodavatel : RezimAdres::Odberatel);
    if (a) {
        if (dodavatel) {
            edDodavatel->setText(QString::number(a->cislo));
            for (std::size_t i = 0; i < 4; ++i)
                edDodAdr[i]->setText(a->radky[i]);
        } else {
            edOdberatel->setText(QString::number(a->cislo));
            for (std::size_t i = 0; i < 4; ++i)
                lbOdbAdr[i]->setText(a->radky[i]);
            // The name shown belongs to the previous customer. Setting the number by code starts
            // no lookup, so it would otherwise remain beside the new one.
            lbOdbMisto->clear();
        }
    }
    proved_uplnou_kontrolu();
    (dodavatel ? edDodavatel : edOdberatel)->setFocus();
}

// Copies one price level of the item into the invoicing boxes as stored, without recalculating.
// uroven is an index from 0 to 2 for levels A to C and is not range checked; the three buttons
// pass fixed values.
void TForm8::dosad(int uroven)
{
    const PolozkaCeniku &p = m_polozka;
    const std::array<std::array<double, 5>, 3> u{{
        {p.proc_skl_prir_A, p.skladova_prirazka_A, p.prodejni_cena_bez_DPH_A, p.DPH_A, p.prodejni_cena_s_DPH_A},
        {p.proc_skl_prir_B, p.skladova_prirazka_B, p.prodejni_cena_bez_DPH_B, p.DPH_B, p.prodejni_cena_s_DPH_B},
        {p.proc_skl_prir_C, p.skladova_prirazka_C, p.prodejni_cena_bez_DPH_C, p.DPH_C, p.prodejni_cena_s_DPH_C},
    }};
    const auto &h = u[std::size_t(uroven)];
    // A percentage within 0.001 of zero leaves the box blank, which through its change handler
    // keeps the amounts editable. A real percentage, such as 12.5 shown as "12,5", locks them.
    edPrirazkaProc->setText(std::fabs(h[0]) > 0.001 ? QString::number(h[0]).replace(QLatin1Char('.'), QLatin1Char(','))
                                                    : QString());
    edPrirazkaKc->setText(f(h[1], 2));
    edCenaBezDph->setText(f(h[2], 2));
    lbDph->setText(f(h[3], 2));
    edCenaSDph->setText(f(h[4], 2));
    edProcentoDph->setText(f(p.proc_DPH, 2));
    // The assignments above already trigger totals and checks while only part of the boxes is
    // filled, so both are repeated once the whole level is in place.
    celkemFakturace();
    proved_uplnou_kontrolu();
}

// Gathers the boxes into one record and saves it. Optional fields are assigned only when their box
// has text or their block is shown, so the saving code can tell "not entered" from zero.
void TForm8::btOkClick()
{
    if (!btOk->isEnabled() || !m_db)
        return;
    const int d = druh();
    RadekDokladu r;
    r.druh = d;
    r.datum = edDatum->date();
    r.doklad = edDoklad->text().toInt();
    r.obdobi = edObdobi->text().toInt();
    r.q = cislo(edMnozstvi);
    r.c = cislo(edCena);
    r.T = mozna(edCelkem);
    r.text = edText->text();
    if (!prazdny(edStredisko))
        r.stredisko = edStredisko->text().trimmed().toInt();
    if (m_rid.vyzaduje_vykon(d))
        r.vykon = edVykon->text().trimmed().toInt();
    for (std::size_t i = 0; i < 4; ++i)
        if (!prazdny(edInd[i]))
            r.ind[i] = edInd[i]->text().trimmed().toInt();
    // The box takes up to 12 digits, more than an int can hold, while a double represents whole
    // numbers of that length exactly.
    if (!prazdny(edDodList))
        r.dod_list = edDodList->text().trimmed().toDouble();
    if (!gbDodavatel->isHidden())
        r.dodavatel = RadekDokladu::Adresa{edDodavatel->text().toInt(),
                                           {edDodAdr[0]->text(), edDodAdr[1]->text(), edDodAdr[2]->text(), edDodAdr[3]->text()}};
    // Address lines come from the labels, as the customer's address is only displayed. Of the
    // prices, only the one without VAT and the percentage are handed over; the margin and the
    // price with VAT are not.
    if (!gbFakturace->isHidden()) {
        RadekDokladu::Fakturace fa;
        fa.odberatel = {edOdberatel->text().toInt(),
                        {lbOdbAdr[0]->text(), lbOdbAdr[1]->text(), lbOdbAdr[2]->text(), lbOdbAdr[3]->text()}};
        fa.misto = edOdbMisto->text().toInt();
        fa.cena_bez_dph = double(cislo(edCenaBezDph));
        fa.procento_dph = double(cislo(edProcentoDph));
        r.fakturace = fa;
    }
    // There are three outcomes: an error is shown and the form stays open, a false result leaves
    // it open with everything typed and no message, and true continues below. The callback puts
    // the negative stock question to the user if uloz_radek asks for it.
    const io::Result<bool> v =
        uloz_radek(*m_db, m_rid, m_polozka.Pocitadlo, r, [] { return framework::dotaz(otazka_zaporny()); });
    if (!v) {
        ui::information(v.error());
        return;
    }
    if (!*v)
        return;
    // Only values belonging to this one line are emptied. Date, document number, kind, text, cost
    // centre and period keep their contents in the widgets.
    for (QLineEdit *e : {edMnozstvi, edCelkem, edInd[0], edInd[1], edInd[2], edInd[3], edPrirazkaProc, edPrirazkaKc,
                         edCenaBezDph, edProcentoDph, edCenaSDph})
        e->clear();
    lbDph->clear();
    m_ulozeno = true;
    accept();
}

// Only the quantity is emptied before closing; m_ulozeno keeps the false that otevri gave it.
void TForm8::acStornoExecute()
{
    edMnozstvi->clear();
    reject();
}

void TForm8::Button10Click()
{
    ukaz_kalkulacni_jednotky(this, m_firma);
}

void TForm8::Button9Click()
{
    ukaz_povolene_vykony(this, m_firma);
}

void TForm8::BitBtn1Click()
{
    // Remembers which blocks were shown, since they are hidden while the window with the month's
    // documents is open and must return to the same state. The button is enabled only for periods
    // 1 to 12, so the month passed on is a valid one.
    const bool kalkulace = gbKalkulace->isVisible(), dodavatel = !gbDodavatel->isHidden(),
               fakturace = !gbFakturace->isHidden();
    gbKalkulace->hide();
    gbDodavatel->hide();
    gbFakturace->hide();
    ukaz_doklady_v_mesici(this, m_firma, edObdobi->text().toInt());
    gbKalkulace->setVisible(kalkulace);
    gbDodavatel->setVisible(dodavatel);
    gbFakturace->setVisible(fakturace);
    // Positions are settled again after visibility is restored, because the row of the invoicing
    // block depends on whether both blocks are shown.
    rozmistiBloky();
}

} // namespace inventory
