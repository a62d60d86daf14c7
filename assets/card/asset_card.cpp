/*
 * Builds the asset card and keeps its boxes, the asset record and the checks in step. Tables of
 * PopisPole describe the boxes; pridejPole makes each one and connects its edits to zmenaPole,
 * which reads the box into m_m, runs the calculations chosen by the reaction flags and writes the
 * record back to the other boxes. priprav must come before the card is shown, since FormShow fills
 * it from the state and record set there. The list of checks governs the Save button, and ulozit
 * adds two last tests before it writes m_m to the database.
 */
#include "assets/card/asset_card.h"

#include "assets/card/card_checks.h"
#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/fixed_places.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QtDebug>

namespace assets {

namespace {

// Chooses the key filter in pridejPole. Velka has the same length limit as Libovolny, and its text
// is turned to capitals after each edit.
enum class Vstup { Libovolny, Velka, Skp, Desetinne, Cislice };

// What a change of a box starts.
enum Reakce : unsigned {
    // Bits to be joined with |. zmenaPole tests the first four and runs them in its own order:
    // accounting, tax, hint, checks.
    Kontroly = 1,
    Ucetni = 2,
    Danove = 4,
    Napoveda = 8,
    // Not read by zmenaPole: pridejPole connects it to leaving the box instead of to each
    // keystroke.
    UcetniPriOdchodu = 16,
};

QString mesicni(const char *prefix, int k) { return QString::fromLatin1(prefix) + QString::number(k); }

// Blank text means "not filled in" and gives an empty value, which is kept apart from a typed 0.
Udaj udajZTextu(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return framework::na_realne_cislo(t);
}

QString textUdaje(const Udaj &u) { return u ? framework::desetinny_text(*u) : QString(); }

// Classification codes: digits and a point, the point only after the second or fifth character.
void filtrSkp(QChar &key, const QString &text)
{
    // Control characters such as Backspace pass untouched, otherwise a full box could not be
    // corrected.
    if (key.unicode() < 32)
        return;
    // The comma is changed first, so that it falls under the same position rule as the point.
    if (key == QLatin1Char(','))
        key = QLatin1Char('.');
    // The place of the point is judged by the length of the text already there: after "12" or
    // "12.34" it is accepted, which gives codes like 12.34.56. A refused key goes to the length
    // filter with a nine-character text against a limit of 8, so the filter sees an overfull box.
    if (text.size() >= 8 || (!key.isDigit() && key != QLatin1Char('.'))
        || (key == QLatin1Char('.') && text.size() != 2 && text.size() != 5))
        framework::filtr_delka(key, QString(9, QLatin1Char(' ')), 8);
}

const QString kNapovedaNazev = QStringLiteral(
    "Zadáte-li kdekoliv v názvu tři vykřičníky (!!!), pak se odpisy ani jiné hodnoty nepočítají, ale platí "
    "údaje Vámi zadané.");

} // namespace

// One box of the card. The column name also serves as the object name, the key in m_pole and the
// name under which Majetek hands out its field, so all of these must agree.
struct TForm3::PopisPole {
    QString sloupec;
    QString popisek;
    Vstup vstup;
    // Length limit for the filters, except for Skp, whose filter has its own limit of 8.
    int delka;
    bool nova, oprava;  // open in the mode
    unsigned reakce;
};

// Only builds and connects the widgets; no asset is known yet, so values, captions with dates and
// locked boxes wait for FormShow.
TForm3::TForm3(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    framework::setHelpFile(this, QStringLiteral("ma\\karta_majetku"));
    auto *hlavni = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    hlavni->addLayout(horni);

    auto *ucetniPanel = new QGroupBox(this);
    auto *ucetniMrizka = new QGridLayout(ucetniPanel);
    const unsigned KU = Kontroly | Ucetni;
    const unsigned KDH = Kontroly | Danove | Napoveda;
    // The order here is the order on screen. The opening price can be typed for a new asset but is
    // locked in a correction; the year of entry is the other way round, because FormShow sets it
    // for a new asset. The name recalculates only when its box is left: three exclamation marks in
    // it switch the calculation off, and a run at each keystroke would come before the third one
    // is typed.
    const std::vector<PopisPole> ucetniPole = {
        {"Inv_cislo", "Inv. číslo", Vstup::Velka, 15, true, true, Kontroly},
        {"Nazev", "Název", Vstup::Libovolny, 60, true, true, Kontroly | UcetniPriOdchodu},
        {"Skp", "SKP", Vstup::Skp, 8, true, true, 0},
        {"CZ_C", "CZ-CPA/CZ-CC", Vstup::Skp, 8, true, true, 0},
        {"Vstupni_cena_ucetni_11", "Vstupní cena k 1.1.xxxx:", Vstup::Desetinne, 15, true, false, KU},
        {"Opravky_ucetni_11", "Oprávky k 1.1.xxxx:", Vstup::Desetinne, 15, true, true, KU},
        {"zbytkova_hodnota", "Zbytková hodnota", Vstup::Desetinne, 15, true, true, KU},
        {"maj_ucet_su", "Majetkový účet SU/AU", Vstup::Cislice, 3, true, true, Kontroly},
        {"maj_ucet_au", "", Vstup::Cislice, 3, true, true, Kontroly},
        {"Ucetni_skupina", "Účetní skupina", Vstup::Cislice, 2, true, true, Kontroly},
        {"Odpisova_skupina", "Odpisová skupina", Vstup::Cislice, 2, true, true, Kontroly},
        {"Ucetni_procento", "Roční % účetních odpisů", Vstup::Desetinne, 5, true, true, KU | Danove},
        {"Stredisko", "Středisko", Vstup::Cislice, 2, true, true, Kontroly},
        {"Vykon", "Výkon", Vstup::Cislice, 3, true, true, Kontroly},
        {"Mistnost", "Místnost", Vstup::Cislice, 6, true, true, 0},
        {"Stroj", "Číslo stroje", Vstup::Cislice, 6, true, true, 0},
        {"Mesic_zarazeni", "Zařazen - Měsíc", Vstup::Cislice, 2, true, true, KU},
        {"Rok_zarazeni", "Zařazen - Rok", Vstup::Cislice, 4, false, true, KDH},
        {"Kod_zarazeni", "Zařazen - Kód", Vstup::Cislice, 3, true, true, Kontroly},
        {"Mesic_vyrazeni", "Vyřazen - Měsíc", Vstup::Cislice, 2, false, true, 0},
        {"Kod_vyrazeni", "Vyřazen - Kód", Vstup::Cislice, 3, false, true, Kontroly},
    };
    int r = 0;
    for (const PopisPole &p : ucetniPole) {
        auto *box = pridejPole(p, ucetniPanel);
        // A box without a caption goes beside the previous one, in column 2 of the last row, and r
        // does not move. The first entry therefore needs a caption, or the row would be -1.
        if (p.popisek.isEmpty()) {
            ucetniMrizka->addWidget(box, r - 1, 2);
            continue;
        }
        auto *popisek = new QLabel(p.popisek, ucetniPanel);
        popisek->setBuddy(box);
        // FormShow rewrites these captions for each asset: 0 and 2 are the accounting and tax
        // price, 1 and 3 the accounting and tax depreciation.
        if (p.sloupec == QLatin1String("Vstupni_cena_ucetni_11"))
            m_popiskyCen[0] = popisek;
        if (p.sloupec == QLatin1String("Opravky_ucetni_11"))
            m_popiskyCen[1] = popisek;
        ucetniMrizka->addWidget(popisek, r, 0);
        ucetniMrizka->addWidget(box, r, 1);
        ++r;
    }
    horni->addWidget(ucetniPanel);

    auto *pravy = new QVBoxLayout;
    horni->addLayout(pravy);
    auto *danovyPanel = new QGroupBox(QStringLiteral("Daňové hodnoty"), this);
    auto *danovaMrizka = new QGridLayout(danovyPanel);
    cbDanoveHodnoty = new QCheckBox(QStringLiteral("Sledovat daňové hodnoty"), danovyPanel);
    cbDanoveHodnoty->setObjectName(QStringLiteral("cbDanoveHodnoty"));
    // clicked comes only from the user, not from setChecked, so FormShow can set the box without
    // starting a recalculation.
    connect(cbDanoveHodnoty, &QCheckBox::clicked, this, &TForm3::cbDanoveHodnotyClick);
    danovaMrizka->addWidget(cbDanoveHodnoty, 0, 0, 1, 2);
    const std::vector<PopisPole> danovaPole = {
        {"Vstupni_cena_danova_11", "Vstupní cena k 1.1.xxx:", Vstup::Desetinne, 15, true, true, Kontroly | Danove},
        {"Povyseni", "Povýšení během roku:", Vstup::Desetinne, 15, true, true, KDH},
        {"Opravky_danove_11", "Oprávky k 1.1.xxxx:", Vstup::Desetinne, 15, true, true, Kontroly | Danove},
        {"Danova_skupina", "Daňová skupina", Vstup::Cislice, 2, true, true, KDH},
        {"Danove_procento", "% rovnoměrného odpisu", Vstup::Desetinne, 6, true, true, KDH},
        {"Ktery_rok", "Rok zrychleného odpisu", Vstup::Cislice, 2, true, true, KDH},
        {"Rok_zvyseni_vstupni_ceny", "Vstupní cena zvýšena v roce", Vstup::Cislice, 4, false, true, KDH},
    };
    // Row 0 belongs to the check box.
    r = 1;
    for (const PopisPole &p : danovaPole) {
        auto *popisek = new QLabel(p.popisek, danovyPanel);
        auto *box = pridejPole(p, danovyPanel);
        popisek->setBuddy(box);
        if (p.sloupec == QLatin1String("Vstupni_cena_danova_11"))
            m_popiskyCen[2] = popisek;
        if (p.sloupec == QLatin1String("Opravky_danove_11"))
            m_popiskyCen[3] = popisek;
        danovaMrizka->addWidget(popisek, r, 0);
        danovaMrizka->addWidget(box, r, 1);
        ++r;
    }
    lbProcento = new QLabel(QStringLiteral("???"), danovyPanel);
    lbProcento->setObjectName(QStringLiteral("lbProcento"));
    framework::drzMisto(lbProcento, QStringLiteral("(100,00)"));
    // Row 5 is the row of Danove_procento, the fifth entry above; moving entries in that table
    // means changing this number as well.
    danovaMrizka->addWidget(lbProcento, 5, 2);
    danovaMrizka->addWidget(new QLabel(QStringLiteral("Roční daňový odpis:"), danovyPanel), r, 0);
    lbDanovyOdpis = new QLabel(danovyPanel);
    lbDanovyOdpis->setObjectName(QStringLiteral("lbDanovyOdpis"));
    danovaMrizka->addWidget(lbDanovyOdpis, r, 1);
    pravy->addWidget(danovyPanel);

    auto *mesicePanel = new QGroupBox(this);
    auto *mesiceMrizka = new QGridLayout(mesicePanel);
    mesiceMrizka->addWidget(new QLabel(QStringLiteral("Vst. cena ke konci měsíce"), mesicePanel), 0, 1);
    mesiceMrizka->addWidget(new QLabel(QStringLiteral("Účetní odpis v měsíci"), mesicePanel), 0, 2);
    // Row 0 holds the headings, so month k sits in row k. The vst boxes carry no flags because
    // zmenaPole sends them to vstupMesice; a typed odpis leads to the tax calculation and the
    // checks, not to the accounting one.
    for (int k = 1; k <= 12; ++k) {
        mesiceMrizka->addWidget(new QLabel(QStringLiteral("%1.").arg(k), mesicePanel), k, 0);
        mesiceMrizka->addWidget(pridejPole({mesicni("vst", k), {}, Vstup::Desetinne, 15, false, true, 0}, mesicePanel),
                                k, 1);
        mesiceMrizka->addWidget(
            pridejPole({mesicni("odpis", k), {}, Vstup::Desetinne, 15, false, true, Danove | Kontroly}, mesicePanel), k,
            2);
    }
    pravy->addWidget(mesicePanel);

    auto *radkyPanel = new QGroupBox(QStringLiteral("Karta dlouhodobého majetku"), this);
    auto *radky = new QVBoxLayout(radkyPanel);
    // Only the first line can change a result, since VKLAD with a year is looked for there; the
    // other eleven are plain text.
    for (int k = 1; k <= 12; ++k)
        radky->addWidget(pridejPole({mesicni("radek", k), {}, Vstup::Libovolny, 80, true, true,
                                     k == 1 ? Kontroly | Danove : 0u},
                                    radkyPanel));
    horni->addWidget(radkyPanel);

    auto *dolni = new QHBoxLayout;
    lbKontroly = new QListWidget(this);
    lbKontroly->setObjectName(QStringLiteral("lbKontroly"));
    framework::seznamKontrol(lbKontroly, 5);
    dolni->addWidget(lbKontroly, 1);
    lbNapoveda = new QLabel(this);
    lbNapoveda->setObjectName(QStringLiteral("lbNapoveda"));
    framework::pevnyPopisek(lbNapoveda, 5);
    dolni->addWidget(lbNapoveda, 2);
    btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a box could press Save.
    btUlozit->setAutoDefault(false);
    connect(btUlozit, &QPushButton::clicked, this, &TForm3::ulozit);
    auto *btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    btZpet->setAutoDefault(false);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    dolni->addWidget(btUlozit);
    dolni->addWidget(btZpet);
    hlavni->addLayout(dolni);

    // The hints must follow all calls of pridejPole: a name not yet in m_pole would give a null
    // pointer, which the loop below would then use.
    m_napovedy.insert(m_pole.value(QStringLiteral("Nazev")), kNapovedaNazev);
    m_napovedy.insert(m_pole.value(QStringLiteral("Danova_skupina")),
                      QStringLiteral("Pro odpisovou skupinu \"1a\" zadejte hodnotu 11."));
    m_napovedy.insert(m_pole.value(QStringLiteral("radek1")),
                      QStringLiteral("Zadáte-li na tomto řádku VKLAD RRRR, (kde RRRR je rok zařazení), pak se v roce "
                                     "zařazení počítá poloviční daňový odpis ze základní odpisové sazby v dalších "
                                     "létech."));
    m_napovedy.insert(m_pole.value(QStringLiteral("Danove_procento")),
                      QStringLiteral("Zadáte-li do procenta rovnoměrného odpisu hodnotu 99 pro odpisovou skupinu 0, "
                                     "bude daňový odpisu u této věty roven součtu účetních odpisů"));
    for (QObject *o : m_napovedy.keys())
        o->installEventFilter(this);
}

// Makes a box, sets its filter, connects its signals and enters it in m_pole. A box made any other
// way would be missed by FormShow and ukazHodnoty, which go through that map.
framework::TklEdit *TForm3::pridejPole(const PopisPole &p, QWidget *rodic)
{
    auto *box = new framework::TklEdit(rodic);
    box->setObjectName(p.sloupec);
    // Kept on the widget because the PopisPole is gone after the constructor; FormShow reads the
    // property that fits the mode.
    box->setProperty("nova", p.nova);
    box->setProperty("oprava", p.oprava);
    switch (p.vstup) {
    case Vstup::Libovolny:
    case Vstup::Velka: box->setMaxLength(p.delka); break;
    case Vstup::Skp: framework::filtrujKlavesy(box, filtrSkp); break;
    case Vstup::Desetinne: framework::filtrujDesetinna(box, 2, p.delka); break;
    case Vstup::Cislice: framework::filtrujCelaCisla(box, p.delka); break;
    }
    // The handlers need copies: p is often a temporary and does not outlive the constructor.
    const QString sloupec = p.sloupec;
    const unsigned reakce = p.reakce;
    const bool velka = p.vstup == Vstup::Velka;
    // textEdited is sent for the user's edits only. With textChanged, the setText calls here and
    // in ukazHodnoty would start zmenaPole again.
    connect(box, &QLineEdit::textEdited, this, [this, box, sloupec, reakce, velka](const QString &text) {
        if (velka && text != text.toUpper()) {
            // setText puts the cursor at the end, which would spoil typing in the middle of the
            // text.
            const int kurzor = box->cursorPosition();
            box->setText(text.toUpper());
            box->setCursorPosition(kurzor);
        }
        zmenaPole(sloupec, reakce);
    });
    if (p.reakce & UcetniPriOdchodu)
        connect(box, &QLineEdit::editingFinished, this, [this] {
            ucetni();
            ukazHodnoty();
        });
    // The month of disposal acts when its box is left, so the first digit of 12 is not taken for
    // January.
    if (sloupec == QLatin1String("Mesic_vyrazeni"))
        connect(box, &QLineEdit::editingFinished, this, &TForm3::opusteniVyrazeni);
    m_pole.insert(sloupec, box);
    return box;
}

// The asset is copied, so edits stay in the card until the caller reads majetek(). The state is
// kept as a pointer and must live as long as the card uses it.
void TForm3::priprav(QChar rezim, const Majetek &m, StavMajetku &stav)
{
    m_rezim = rezim;
    m_m = m;
    m_stav = &stav;
    // Empty for a new asset, so ulozit compares a new asset's rate with nothing and any raised
    // rate is asked about.
    m_ulozenaSazba = rezim == u'O' ? m.Danove_procento : std::nullopt;
}

bool TForm3::otevri(QChar rezim, const Majetek &m, StavMajetku &stav)
{
    priprav(rezim, m, stav);
    return ui::execDialog(*this) == QDialog::Accepted;
}

void TForm3::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show, such as restoring a minimised window, must not run FormShow again: it
    // would forget the offered rate and move the focus.
    if (!e->spontaneous())
        FormShow();
}

// Fills the card from m_m and m_stav; without a state only the look is set. It shows and checks
// but does not run ucetni or danove, so saved amounts appear as they were stored until something
// is edited.
void TForm3::FormShow()
{
    framework::vzhled(this);
    if (!m_stav)
        return;
    const int rok = m_stav->firma.rok;
    cbDanoveHodnoty->setChecked(m_stav->rid_him.danove_hodnoty);
    const bool nova = m_rezim == u'N';
    if (nova) {
        setWindowTitle(QStringLiteral("[nová položka] ") + m_stav->firma.hlavicka);
        for (int i : {0, 2})
            m_popiskyCen[size_t(i)]->setText(QStringLiteral("Vstupní cena při zařazení:"));
        for (int i : {1, 3})
            m_popiskyCen[size_t(i)]->setText(QStringLiteral("Oprávky ke dni zařazení:"));
        m_m.Rok_zarazeni = rok;
    } else {
        // In the year 2024 an asset entered in 2021 gets "1.1.2024:", one entered in March 2024
        // gets "1.3.2024:".
        const QString t = hodnota(m_m.Rok_zarazeni) < rok
                              ? QStringLiteral("1.1.%1:").arg(rok)
                              : QStringLiteral("1.%1.%2:").arg(qint64(hodnota(m_m.Mesic_zarazeni))).arg(rok);
        setWindowTitle(QStringLiteral("[oprava položky] ") + m_stav->firma.hlavicka);
        for (int i : {0, 2})
            m_popiskyCen[size_t(i)]->setText(QStringLiteral("Vstupní cena k ") + t);
        for (int i : {1, 3})
            m_popiskyCen[size_t(i)]->setText(QStringLiteral("Oprávky k ") + t);
    }
    // Must precede the monthly boxes, which get their final setting just below: they have oprava
    // set and would all be open in a correction.
    for (auto it = m_pole.cbegin(); it != m_pole.cend(); ++it)
        otevriPole(it.key(), it.value()->property(nova ? "nova" : "oprava").toBool());
    // Months stay closed for a new asset and for one with a month of disposal; otherwise only the
    // months in which the asset was held are open.
    if (nova || m_m.Mesic_vyrazeni) {
        otevriMesice(false);
    } else {
        for (int k = 1; k <= 12; ++k) {
            const bool drzen = odpisy::meli_jsme_ho(m_m, rok, k);
            otevriPole(mesicni("vst", k), drzen);
            otevriPole(mesicni("odpis", k), drzen);
        }
    }
    // Left from an earlier showing, the offered rate could pass for this asset's own, and a name
    // in m_upravovane would keep that box from being filled.
    m_navrzenaSazba.reset();
    m_upravovane.clear();
    ukazHodnoty();
    ukazDanovyOdpis();
    proved_kontrolu();
    napoveda();
    // Comes after napoveda, which shows the label for any text, even while tax values are switched
    // off.
    lbProcento->setVisible(m_stav->rid_him.danove_hodnoty && !lbProcento->text().isEmpty());
    m_pole.value(QStringLiteral("Inv_cislo"))->setFocus();
}

// The name must be a key of m_pole, as the box is used without a test. A locked box also takes the
// button colour as its background.
void TForm3::otevriPole(const QString &sloupec, bool otevrene)
{
    framework::TklEdit *box = m_pole.value(sloupec);
    box->setEnabled(otevrene);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, otevrene ? palette().color(QPalette::Base) : framework::barvy::btnFace);
    box->setPalette(pal);
}

void TForm3::otevriMesice(bool otevrene)
{
    for (int k = 1; k <= 12; ++k) {
        otevriPole(mesicni("vst", k), otevrene);
        otevriPole(mesicni("odpis", k), otevrene);
    }
}

// udaj finds number fields and text the rest; a name known to neither is ignored.
void TForm3::prectiPole(const QString &sloupec)
{
    const QString text = m_pole.value(sloupec)->text();
    if (Udaj *u = m_m.udaj(sloupec))
        *u = udajZTextu(text);
    else if (QString *t = m_m.text(sloupec))
        *t = text;
}

// Path of every edit: box to record, calculations, then record to the other boxes. m_upravovane is
// set for the whole run so that ukazHodnoty leaves the text under the cursor alone, and cleared at
// the end so that later refreshes reach that box again.
void TForm3::zmenaPole(const QString &sloupec, unsigned reakce)
{
    prectiPole(sloupec);
    m_upravovane = sloupec;
    // Has to run before danove, which calculates with the rate set here.
    if (sloupec == QLatin1String("Danova_skupina") || sloupec == QLatin1String("Ktery_rok"))
        navrhniDanovouSazbu();
    // The comparison is case-sensitive, so "vst11" gives month 11 while Vstupni_cena_ucetni_11
    // takes the other branch.
    if (sloupec.startsWith(QLatin1String("vst"))) {
        vstupMesice(sloupec.mid(3).toInt());
    } else {
        if (reakce & Ucetni)
            ucetni();
        if (reakce & Danove)
            danove();
        if (reakce & Napoveda)
            napoveda();
        if (reakce & Kontroly)
            proved_kontrolu();
    }
    ukazHodnoty();
    m_upravovane.clear();
}

void TForm3::navrhniDanovouSazbu()
{
    // Only a rate the card itself offered follows the group; one the user typed stays.
    if (m_rezim != u'N' || !m_stav || !m_stav->rid_him.danove_hodnoty)
        return;
    // The rate counts as the card's own if it is empty or still equals the last one offered.
    const bool nase = !m_m.Danove_procento || (m_navrzenaSazba && *m_m.Danove_procento == *m_navrzenaSazba);
    if (!nase)
        return;
    // With a year of accelerated depreciation filled in there is no straight-line rate, so the
    // offered one is withdrawn.
    const std::optional<double> sazba = m_m.Ktery_rok ? std::nullopt : odpisy::danova_sazba(m_m, m_stav->firma.rok);
    m_m.Danove_procento = sazba;
    m_navrzenaSazba = sazba;
}

// The arrays are indexed by month number, 1 to 12. A price typed for month 10 sets the
// depreciation of 10 and overwrites both values in 11 and 12; months 1 to 9 stay as they are.
void TForm3::vstupMesice(int mesic)
{
    // dosad_hodnoty: the price and its depreciation hold for the rest of the year
    const double cena = hodnota(m_m.vst[size_t(mesic)]);
    const double odpis = double(odpisy::individuelni_ucetni_odpis(m_m, cena));
    m_m.odpis[size_t(mesic)] = odpis;
    if (mesic < 12)
        for (int k = mesic + 1; k <= 12; ++k) {
            m_m.vst[size_t(k)] = cena;
            m_m.odpis[size_t(k)] = odpis;
        }
    danove();
    proved_kontrolu();
}

// Runs when the month of disposal is left: recalculates, then closes the monthly boxes if a month
// is given. If it is empty, they open and the disposal code, meaningless without a month, is
// cleared.
void TForm3::opusteniVyrazeni()
{
    if (!m_stav)
        return;
    prectiPole(QStringLiteral("Mesic_vyrazeni"));
    proved_kontrolu();
    ucetni();
    danove();
    if (m_m.Mesic_vyrazeni) {
        otevriMesice(false);
    } else {
        otevriMesice(true);
        m_m.Kod_vyrazeni.reset();
    }
    ukazHodnoty();
    // Repeated because the calculations and the cleared code may have changed what the checks
    // find.
    proved_kontrolu();
}

// Changes m_m only; the boxes follow at the next ukazHodnoty, which the caller must see to.
void TForm3::ucetni()
{
    if (m_stav)
        odpisy::proved_vypocty_ucetni(m_m, m_stav->firma.rok);
}

void TForm3::danove()
{
    if (!m_stav)
        return;
    odpisy::proved_vypocty_danove(m_m, m_stav->firma.rok);
    ukazDanovyOdpis();
}

void TForm3::napoveda()
{
    if (!m_stav)
        return;
    const QString t =
        odpisy::zkontroluj_procento_danoveho_odpisu(m_m, m_stav->firma.rok, m_stav->rid_him.danove_hodnoty);
    lbProcento->setText(t);
    lbProcento->setVisible(!t.isEmpty());
}

void TForm3::ukazDanovyOdpis()
{
    if (m_stav && m_stav->rid_him.danove_hodnoty)
        lbDanovyOdpis->setText(framework::cislo_na_text(0, 2, hodnota(m_m.Rocni_danovy_odpis)) + QStringLiteral(" Kč"));
    else
        lbDanovyOdpis->setText(QStringLiteral("xxx"));
}

// Writes the record to all boxes but the one being typed into.
void TForm3::ukazHodnoty()
{
    for (auto it = m_pole.cbegin(); it != m_pole.cend(); ++it) {
        if (it.key() == m_upravovane)
            continue;
        QString text;
        if (const Udaj *u = std::as_const(m_m).udaj(it.key())) {
            // A number typed with its own decimals stays as typed while it means the same.
            if (udajZTextu(it.value()->text()) == *u)
                continue;
            text = textUdaje(*u);
        } else if (QString *t = m_m.text(it.key())) {
            text = *t;
        }
        // An unneeded setText would move the cursor and drop the box's undo history.
        if (it.value()->text() != text)
            it.value()->setText(text);
    }
}

void TForm3::cbDanoveHodnotyClick()
{
    if (!m_stav)
        return;
    // Goes straight to the caller's state, so it holds even if the card is then left by Zpět.
    m_stav->rid_him.danove_hodnoty = cbDanoveHodnoty->isChecked();
    if (cbDanoveHodnoty->isChecked()) {
        danove();
        napoveda();
    } else {
        ukazDanovyOdpis();
    }
    lbProcento->setVisible(cbDanoveHodnoty->isChecked() && !lbProcento->text().isEmpty());
    proved_kontrolu();
}

// Gives the texts of the last run of proved_kontrolu, without checking again.
QStringList TForm3::kontroly() const
{
    QStringList s;
    for (int i = 0; i < lbKontroly->count(); ++i)
        s << lbKontroly->item(i)->text();
    return s;
}

PodminkyKarty TForm3::podminky() const
{
    PodminkyKarty p;
    p.rok = m_stav->firma.rok;
    p.rezim = m_rezim;
    p.danoveHodnoty = m_stav->rid_him.danove_hodnoty;
    p.vykony = m_stav->vykony;
    return p;
}

void TForm3::proved_kontrolu()
{
    if (!m_stav)
        return;
    lbKontroly->clear();
    // The prefix is needed: inside the class the plain name means this method, not the free
    // function.
    lbKontroly->addItems(assets::proved_kontrolu(m_m, podminky()));
    btUlozit->setEnabled(lbKontroly->count() == 0);
}

void TForm3::ulozit()
{
    // ulozit can be called without the button, so the button's state, set by the last checks, is
    // tested here too.
    if (!m_stav || !btUlozit->isEnabled())
        return;
    // Zero means no month is over-depreciated; any other result is the month to correct and stops
    // the save.
    if (const int mesic = odpisy::Kontrola_preodepsani(m_m, m_stav->firma.rok)) {
        ui::warning(QStringLiteral("POZOR: dochází k přeodepsání v měsíci %1 - opravte !!!").arg(mesic));
        return;
    }
    // The question comes only when the rate differs from the saved one, so correcting another
    // field does not ask again about a rate already accepted. A refusal leaves the card open.
    const QString zvysena = dotazNaZvysenouSazbu(m_m, podminky());
    if (!zvysena.isEmpty() && m_m.Danove_procento != m_ulozenaSazba
        && !framework::dotaz(this, zvysena, QStringLiteral("Zvýšená sazba daňového odpisu")))
        return;
    // accept comes only after the write has succeeded. On a database error the card stays open
    // with everything typed, and the user can try again.
    try {
        db::Database invMaj(m_stav->dir_inv_maj);
        zapisMajetek(invMaj, m_m);
    } catch (const db::Error &e) {
        qWarning() << "karta majetku:" << e.message() << e.detail();
        ui::error(e.message());
        return;
    }
    accept();
}

// Watches focus only and passes each event on, so the boxes behave as usual.
bool TForm3::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn)
        lbNapoveda->setText(m_napovedy.value(o));
    else if (e->type() == QEvent::FocusOut)
        lbNapoveda->clear();
    return QDialog::eventFilter(o, e);
}

} // namespace assets
