/*
 * Drives the transfer dialog from opening to the write. otevri loads the control record and the
 * source item, fills the form and runs the checks. From then on vstup() snapshots the boxes for
 * three users: the check list, the picker's query and the transfer itself. An empty check list
 * enables acPresunout, which hands the snapshot and two question callbacks to proved_presun. m_db
 * is null until otevri has run, and both the key handler and the transfer test it first.
 */
#include "inventory/movements/transfer_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/fixed_places.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "inventory/movements/stock_update.h"
#include "inventory/pricelist/browser_form.h"
#include "inventory/pricelist/hub.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

// Builds the widgets, their grid and the signal connections without touching a database; the
// labels get their texts and the two movement boxes their defaults in otevri.
TForm34::TForm34(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form34"));
    const auto popisek = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        return l;
    };
    // With cislic at 0 the box gets no whole-number filter, only the length limit. The
    // nomenclature and the text use that as free text, the quantity because a decimal filter
    // follows.
    const auto box = [this](const QString &jmeno, int delka, int cislic) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(delka);
        if (cislic > 0)
            framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    lbSklad = popisek("lbSklad");
    lbMS = popisek("lbMS");
    lbNomenklatura = popisek("lbNomenklatura");
    lbNazev = popisek("lbNazev");
    lbMJ = popisek("lbMJ");
    lbMnozstvi = popisek("lbMnozstvi");
    lbCena = popisek("lbCena");
    edSklad = box(QStringLiteral("edSklad"), 2, 2);
    edMS = box(QStringLiteral("edMS"), 2, 2);
    edNomenklatura = box(QStringLiteral("edNomenklatura"), 15, 0);
    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Qt makes push buttons inside a dialog auto-default, so Enter in a box could press one.
    // Switching it off here and on the two action buttons keeps Enter from opening the picker or
    // starting the transfer.
    Button1->setAutoDefault(false);
    edMnozstvi = box(QStringLiteral("edMnozstvi"), 15, 0);
    framework::filtrujDesetinna(edMnozstvi, 3, 15, true);
    edDoklad = box(QStringLiteral("edDoklad"), 8, 8);
    edText = box(QStringLiteral("edText"), 30, 0);
    for (int i = 0; i < 4; ++i) {
        edInd[std::size_t(i)] = box(QStringLiteral("edInd%1").arg(i + 1), 6, 6);
        // The temporary byte array lives until the end of the statement, long enough for popisek
        // to copy the name into a QString.
        lbInd[std::size_t(i)] = popisek(QStringLiteral("lbInd%1").arg(i + 1).toLatin1().constData());
    }
    edObdobi = box(QStringLiteral("edObdobi"), 2, 2);
    edDatum = new framework::DatumBox(io::Clock::today(), this);
    edDatum->setObjectName(QStringLiteral("edDatum"));
    edDatum->setCalendarPopup(true);
    edMinus = box(QStringLiteral("edMinus"), 2, 2);
    edPlus = box(QStringLiteral("edPlus"), 2, 2);
    mKontrola = new QPlainTextEdit(this);
    mKontrola->setObjectName(QStringLiteral("mKontrola"));
    framework::seznamKontrol(mKontrola, 4);
    acPresunout = framework::pridejAkci(this, QStringLiteral("acPresunout"), QStringLiteral("Přesunout"));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    btPresunout = framework::tlacitkoAkce(acPresunout, this, QStringLiteral("btPresunout"));
    btStorno = framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno"));
    btPresunout->setAutoDefault(false);
    btStorno->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Sklad"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("MS"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Nomenklatura"), this), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Název"), this), 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Odkud"), this), 1, 0);
    g->addWidget(lbSklad, 1, 1);
    g->addWidget(lbMS, 1, 2);
    g->addWidget(lbNomenklatura, 1, 3);
    g->addWidget(lbNazev, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Kam"), this), 2, 0);
    g->addWidget(edSklad, 2, 1);
    g->addWidget(edMS, 2, 2);
    g->addWidget(edNomenklatura, 2, 3);
    g->addWidget(Button1, 2, 4, Qt::AlignLeft);
    // Rows 0 to 2 hold the headings, the source and the target, so the single-value rows start at
    // 3. The lambda and the indication loop share r by reference: the quantity before the transfer
    // lands in row 3, the text in 7, the four indications in 8 to 11 and the month in 12.
    int r = 3;
    const auto radek = [&](const QString &popis, QWidget *w, QWidget *vedle = nullptr) {
        g->addWidget(new QLabel(popis, this), r, 0, 1, 2);
        g->addWidget(w, r, 2, 1, 2);
        if (vedle)
            g->addWidget(vedle, r, 4);
        ++r;
    };
    radek(QStringLiteral("Množství před přesunem"), lbMnozstvi, lbMJ);
    radek(QStringLiteral("Cena"), lbCena, new QLabel(QStringLiteral("Kč"), this));
    radek(QStringLiteral("Jaké množství se má přesunout"), edMnozstvi);
    radek(QStringLiteral("Doklad"), edDoklad);
    radek(QStringLiteral("Text"), edText);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(lbInd[std::size_t(i)], r, 0, 1, 2);
        // The increment sits in the second call, so the label and its box land in the same row.
        g->addWidget(edInd[std::size_t(i)], r++, 2, 1, 2);
    }
    radek(QStringLiteral("Zúčtovat v měsíci"), edObdobi);
    radek(QStringLiteral("Datum"), edDatum);
    radek(QStringLiteral("Pohyb pro Převod mínus"), edMinus);
    radek(QStringLiteral("Pohyb pro Převod plus"), edPlus);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btStorno);
    tlacitka->addWidget(btPresunout);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(mKontrola);
    layout->addLayout(tlacitka);

    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(acPresunout, &QAction::triggered, this, [this] { framework::guarded([this] { acPresunoutExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    // Key releases in these boxes rerun the checks. A check that depends on another box needs that
    // box added here, or typing in it leaves the list and the button as they were.
    for (framework::TklEdit *e : {edSklad, edMS, edNomenklatura, edMnozstvi, edDoklad, edObdobi, edMinus, edPlus})
        e->installEventFilter(this);
}

TForm34::~TForm34() = default;

// Throws db::Error when the control record can't be read or the item no longer exists, so the
// caller must be ready to catch it before showing the dialog. The final two calls depend on their
// order: the checks read the boxes that nastav_vychozi_udaje has just filled.
void TForm34::otevri(const framework::Firma &firma, qint64 pocitadlo)
{
    m_firma = firma;
    // Cleared before anything can throw, so a reopened form doesn't report an earlier transfer.
    m_presunuto = false;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(firma.agenda(framework::Agenda::Zasoby));
    if (!rid)
        throw db::Error(rid.error());
    m_rid = *rid;
    // An empty result means that no item with the counter was found, for instance because it was
    // deleted after the list was loaded.
    const std::optional<PolozkaCeniku> p = nacti_polozku(*m_db, pocitadlo);
    if (!p)
        throw db::Error(zprava_polozka_zmizela());
    m_zdroj = *p;
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Přesun materiálu v rámci skladové evidence - ") + firma.hlavicka);
    nastav_vychozi_udaje();
    proved_uplnou_kontrolu();
}

// Resets the labels, the quantity and the two movement codes. The target, document, text,
// indication, month and date boxes are left alone, so a reopened form still holds what they had
// before.
void TForm34::nastav_vychozi_udaje()
{
    const Displej d = udaje_na_displeji(m_zdroj);
    lbSklad->setText(QString::number(m_zdroj.sklad));
    lbMS->setText(QString::number(m_zdroj.mat_sk));
    lbNomenklatura->setText(m_zdroj.Nomenklatura);
    lbNazev->setText(m_zdroj.Nazev);
    lbMJ->setText(d.mj.trimmed());
    lbMnozstvi->setText(d.mnozstvi.trimmed());
    lbCena->setText(d.skladova_cena.trimmed());
    for (int i = 0; i < 4; ++i)
        lbInd[std::size_t(i)]->setText(m_rid.indikace[std::size_t(i)]);
    // The control record supplies defaults only; vstup() sends whatever the boxes hold when the
    // transfer starts.
    edMinus->setText(QString::number(m_rid.prevod_minus));
    edPlus->setText(QString::number(m_rid.prevod_plus));
    edMnozstvi->clear();
    edSklad->setFocus();
    // With the store selected, the first digit typed replaces it.
    edSklad->selectAll();
}

// Texts go out unparsed, so judging and converting them is left to the functions that receive the
// struct. ind[i] comes from edInd[i], which stands beside the label of the control record's
// indikace[i].
VstupPresunu TForm34::vstup() const
{
    VstupPresunu v;
    v.sklad = edSklad->text();
    v.mat_sk = edMS->text();
    v.nomenklatura = edNomenklatura->text();
    v.mnozstvi = edMnozstvi->text();
    v.doklad = edDoklad->text();
    v.text = edText->text();
    v.obdobi = edObdobi->text();
    v.minus = edMinus->text();
    v.plus = edPlus->text();
    for (std::size_t i = 0; i < 4; ++i)
        v.ind[i] = edInd[i]->text();
    v.datum = edDatum->date();
    return v;
}

// Judges the source as it was read at opening. Stock may change meanwhile, which is why
// proved_presun reads the item again before writing.
void TForm34::proved_uplnou_kontrolu()
{
    const QStringList z = kontrola_presunu(m_rid, m_zdroj, vstup());
    framework::ukazKontroly(mKontrola, z);
    acPresunout->setEnabled(z.isEmpty());
}

bool TForm34::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees an event before the box does, so at a key press the text would still be the
    // old one; at the release it includes the new character. Without m_db there is no source item
    // to check against.
    if (event->type() == QEvent::KeyRelease && m_db)
        proved_uplnou_kontrolu();
    // The event is passed on, so the box still handles the key.
    return QDialog::eventFilter(watched, event);
}

// The candidates follow from what is typed at the moment of the click, so a store or the start of
// a nomenclature narrows the list.
void TForm34::Button1Click()
{
    const DotazPresunu d = kandidati_presunu(m_zdroj, vstup());
    static QPointer<TForm35> f;
    TForm35 &picker = framework::kept(f, this);
    // Loading comes before the button is disabled, so an exception from it leaves the button
    // usable.
    picker.otevri(m_firma, DotazCeniku{d.sql, d.params});
    Button1->setEnabled(false);
    const int vysledek = ui::execDialog(picker);
    Button1->setEnabled(true);
    // Leaving the picker without a choice keeps the typed target.
    if (vysledek == QDialog::Accepted && picker.vybrana()) {
        edSklad->setText(picker.vybrana()->sklad);
        edMS->setText(picker.vybrana()->mat_sk);
        edNomenklatura->setText(picker.vybrana()->nomenklatura);
    }
    // setText raises no key release, so the event filter doesn't notice the new target and the
    // checks must be run by hand.
    proved_uplnou_kontrolu();
}

// Ends in one of three ways: an error is shown and the form stays open, a question answered No
// leaves it open with its boxes intact, and a completed write closes it as accepted.
void TForm34::acPresunoutExecute()
{
    if (!acPresunout->isEnabled() || !m_db)
        return;
    // Blocks a second start while a question is waiting for its answer.
    acPresunout->setEnabled(false);
    OtazkyPresunu otazky;
    // The callbacks keep dialogs out of the transfer code; proved_presun asks through them and
    // takes true as consent.
    otazky.zaporny = [] { return framework::dotaz(otazka_zaporny()); };
    otazky.cilExistuje = [] { return framework::dotaz(otazka_cil_existuje()); };
    const io::Result<bool> r = proved_presun(*m_db, m_rid, m_zdroj.Pocitadlo, vstup(), otazky);
    acPresunout->setEnabled(true);
    if (!r) {
        ui::information(r.error());
        return;
    }
    if (!*r)
        return;
    // Set before accept() so that whoever ran the dialog finds it true on return.
    m_presunuto = true;
    accept();
}

} // namespace inventory
