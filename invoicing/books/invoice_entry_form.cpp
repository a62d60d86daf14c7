/*
 * Edits one received invoice in a modal dialog with three tabs. The caller's texts are put into
 * the fields, and leaving a checked field runs the whole check again, which fills the list of
 * findings and switches saving on or off. Changes made by the program go the same way round:
 * pole() reads the fields, a function of the invoice module alters the texts, nastav() writes them
 * back. otevri() must set the database, book and company before the first check, and the database
 * pointer is held only while the dialog runs. Saving closes the dialog only when the row was
 * written.
 */
#include "invoicing/books/invoice_entry_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/adresar/address_book_form.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

namespace {
// The fields the user types, for telling whether anything was typed since the form opened.
QStringList otisk(const PoleFaktury &p)
{
    // The list is only compared with another one made here, so the order is free but must be the
    // same for both. A field left out could be changed and then lost without a question on
    // closing.
    QStringList o{p.poradi, p.rok, p.cfa, p.doruceno.toString(Qt::ISODate), p.splatno.toString(Qt::ISODate), p.castka,
                  p.zaCo, p.dodavatel, p.ucet, p.kodBanky, p.vs, p.ks, p.ss, p.mesic, p.doklad, p.su, p.au, p.st,
                  p.blok ? QStringLiteral("1") : QStringLiteral("0")};
    for (const QString &a : p.adresa)
        o << a;
    for (const PlatbaTextem &z : p.platby)
        o << z.datum << z.castka;
    return o;
}

// A length of 0 sets no limit of its own. The object name matches the member's name, so the field
// can be found by it.
QLineEdit *policko(QWidget *parent, const QString &jmeno, int delka = 0)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    if (delka > 0)
        e->setMaxLength(delka);
    return e;
}

QLineEdit *cisla(QWidget *parent, const QString &jmeno, int cislic)
{
    QLineEdit *e = policko(parent, jmeno, cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// Shared by the invoiced amount and the payment amounts, so both accept the same typing.
QLineEdit *castka(QWidget *parent, const QString &jmeno)
{
    QLineEdit *e = policko(parent, jmeno, 15);
    framework::filtrujKlavesy(e, [](QChar &k, const QString &t) { framework::filtr_desetinne(k, t, 1, 2, 15); });
    return e;
}

QDateEdit *datum(QWidget *parent, const QString &jmeno)
{
    auto *d = new framework::DatumBox(parent);
    d->setObjectName(jmeno);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

// The three pages are built first, because the event filters and connections further down need
// their fields to exist.
TForm21::TForm21(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm21"));
    setWindowTitle(QStringLiteral("Přijatá faktura"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(stranaUdaje(), QStringLiteral("Údaje"));
    PageControl1->addTab(stranaPlatby(), QStringLiteral("Platby"));
    PageControl1->addTab(stranaZauctovani(), QStringLiteral("Zaúčtování"));

    lbChyby = new QListWidget(this);
    lbChyby->setObjectName(QStringLiteral("lbChyby"));
    // A click on a finding leaves the cursor in the field being edited, so it does not set off
    // another check that rebuilds the list.
    lbChyby->setFocusPolicy(Qt::NoFocus);
    lbChyby->setStyleSheet(QStringLiteral("color: red"));
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    // setShortcuts replaces the whole list, so F2 has to be named again beside Ctrl+S.
    acUlozit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    btUlozit = framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit"));
    btStorno = framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno"));
    auto *pata = new QHBoxLayout;
    pata->addWidget(lbChyby, 1);
    auto *tl = new QVBoxLayout;
    tl->addWidget(btUlozit);
    tl->addWidget(btStorno);
    tl->addStretch();
    pata->addLayout(tl);
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1, 1);
    l->addLayout(pata);
    resize(760, 620);

    // The fields whose texts feed the check or the duplicate search; leaving any of them reaches
    // eventFilter. A field added to proved_uplnou_kontrolu belongs here too, or its finding would
    // stay on screen until some other field is left.
    QList<QLineEdit *> kontrolovana{edPorCislo, edRok, edCfa, edFakturovano, edDodavatel, edUcet,
                                    edKodBanky, edVariabilni, edKonstantni};
    for (QLineEdit *e : edAdr)
        kontrolovana << e;
    for (int i = 0; i < kPocetPlateb; ++i)
        kontrolovana << edZaplDatum[size_t(i)] << edZaplKcs[size_t(i)];
    for (QLineEdit *e : kontrolovana)
        e->installEventFilter(this);
    // After the box has taken what was typed into it: its own leaving comes after the filter's.
    connect(DateTimePicker1, &QAbstractSpinBox::editingFinished, this,
            [this] { framework::guarded([this] { Dosad_datum_splatnosti(); }); });

    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(btAdresy, &QPushButton::clicked, this, [this] { framework::guarded([this] { btAdresyClick(); }); });

    const QDate dnes = io::Clock::today();
    // setDate from code does not raise editingFinished, so the due date has to be set by a direct
    // call.
    DateTimePicker1->setDate(dnes);
    Dosad_datum_splatnosti();
}

TForm21::~TForm21() = default;

QWidget *TForm21::stranaUdaje()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(w);
    edPorCislo = cisla(w, QStringLiteral("edPorCislo"), 6);
    edRok = cisla(w, QStringLiteral("edRok"), 4);
    edCfa = cisla(w, QStringLiteral("edCfa"), 12);
    DateTimePicker1 = datum(w, QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = datum(w, QStringLiteral("DateTimePicker2"));
    edFakturovano = castka(w, QStringLiteral("edFakturovano"));
    edZaCo = policko(w, QStringLiteral("edZaCo"), 30);
    edDodavatel = cisla(w, QStringLiteral("edDodavatel"), 5);
    btAdresy = new QPushButton(QStringLiteral("..."), w);
    btAdresy->setObjectName(QStringLiteral("btAdresy"));
    // Push buttons in a dialog react to Enter by default; without this, Enter in a field could
    // open the address book.
    btAdresy->setAutoDefault(false);
    for (int i = 0; i < 4; ++i)
        edAdr[size_t(i)] = policko(w, QStringLiteral("edAdr%1").arg(i + 1), 30);
    edUcet = policko(w, QStringLiteral("edUcet"), 20);
    edKodBanky = cisla(w, QStringLiteral("edKodBanky"), 4);
    edVariabilni = policko(w, QStringLiteral("edVariabilni"), 10);
    edKonstantni = cisla(w, QStringLiteral("edKonstantni"), 4);
    edSpecificky = policko(w, QStringLiteral("edSpecificky"), 10);
    cbBlok = new QCheckBox(QStringLiteral("Zablokovat pro úhradu"), w);
    cbBlok->setObjectName(QStringLiteral("cbBlok"));
    lbDuplicitni = new QLabel(QStringLiteral(" DUPLICITNÍ "), w);
    lbDuplicitni->setObjectName(QStringLiteral("lbDuplicitni"));
    lbDuplicitni->setStyleSheet(QStringLiteral("color: white; background: red; font-weight: bold"));
    // Shown only by Proved_uplnou_kontrolu, when another row of the same supplier has this symbol.
    lbDuplicitni->hide();

    int r = 0;
    // Adds one line of the grid and moves r on, which it holds by reference, so the order of the
    // calls is the order on screen.
    auto radek = [&](const QString &popis, QWidget *a, QWidget *b = nullptr) {
        g->addWidget(new QLabel(popis, w), r, 0);
        g->addWidget(a, r, 1);
        if (b)
            g->addWidget(b, r, 2);
        ++r;
    };
    radek(QStringLiteral("Pořadové číslo"), edPorCislo);
    radek(QStringLiteral("Rok"), edRok);
    radek(QStringLiteral("Číslo faktury"), edCfa);
    radek(QStringLiteral("Doručeno"), DateTimePicker1);
    radek(QStringLiteral("Splatno"), DateTimePicker2);
    radek(QStringLiteral("Částka"), edFakturovano, new QLabel(QStringLiteral("Kč"), w));
    radek(QStringLiteral("Za co"), edZaCo);
    radek(QStringLiteral("Dodavatel"), edDodavatel, btAdresy);
    for (QLineEdit *e : edAdr)
        radek({}, e);
    g->addWidget(new QLabel(QStringLiteral("Kam platit:"), w), r++, 0);
    radek(QStringLiteral("Účet"), edUcet, edKodBanky);
    radek(QStringLiteral("VS"), edVariabilni, lbDuplicitni);
    radek(QStringLiteral("KS"), edKonstantni);
    radek(QStringLiteral("SS"), edSpecificky);
    // After the last call r already points to the next free row: the check box takes it, and the
    // row below takes up the spare height.
    g->addWidget(cbBlok, r, 1);
    g->setRowStretch(r + 1, 1);
    return w;
}

QWidget *TForm21::stranaPlatby()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(w);
    g->addWidget(new QLabel(QStringLiteral("Datum"), w), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Částka"), w), 0, 2);
    for (int i = 0; i < kPocetPlateb; ++i) {
        QLineEdit *d = policko(w, QStringLiteral("edZapl%1Datum").arg(i + 1), 10);
        // A comma turns into a dot as it is typed, so dates can be entered from the numeric
        // keypad. Text that arrives with commas in another way is still handled by datumPlatby.
        framework::filtrujKlavesy(d, [](QChar &k, const QString &) {
            if (k == u',')
                k = u'.';
        });
        edZaplDatum[size_t(i)] = d;
        edZaplKcs[size_t(i)] = castka(w, QStringLiteral("edZapl%1Kcs").arg(i + 1));
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), w), i + 1, 0);
        g->addWidget(d, i + 1, 1);
        g->addWidget(edZaplKcs[size_t(i)], i + 1, 2);
    }
    auto *pozn = new QLabel(QStringLiteral("Tyto údaje se zapisují automaticky při zadání úhrady. Ruční změnou lze "
                                           "z nezaplacené faktury udělat zaplacenou a naopak.\nÚhradou se rozumí "
                                           "zpracovaný bankovní příkaz, nikoliv den platby; zaúčtuje se až po "
                                           "obdržení bankovního výpisu."),
                            w);
    pozn->setWordWrap(true);
    // Row 0 holds the headings and rows 1 to kPocetPlateb the payments, so the note starts one
    // below and spans the three columns.
    g->addWidget(pozn, kPocetPlateb + 1, 0, 1, 3);
    g->setRowStretch(kPocetPlateb + 2, 1);
    return w;
}

// These fields get no event filter, because the check does not read them; they are still part of
// the saved row and of the unsaved-changes test.
QWidget *TForm21::stranaZauctovani()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(w);
    f->addRow(new QLabel(QStringLiteral("Údaje se týkají zúčtování faktury, nikoliv plateb."), w));
    edMesic = cisla(w, QStringLiteral("edMesic"), 2);
    edDoklad = cisla(w, QStringLiteral("edDoklad"), 8);
    edSU = cisla(w, QStringLiteral("edSU"), 3);
    edAU = cisla(w, QStringLiteral("edAU"), 3);
    edSt = cisla(w, QStringLiteral("edSt"), 2);
    f->addRow(QStringLiteral("Měsíc zúčtování"), edMesic);
    f->addRow(QStringLiteral("Účetní doklad"), edDoklad);
    f->addRow(QStringLiteral("SU"), edSU);
    f->addRow(QStringLiteral("AU"), edAU);
    f->addRow(QStringLiteral("Středisko"), edSt);
    auto *pozn = new QLabel(QStringLiteral("Tyto údaje se zapisují automaticky při zaúčtování faktury; "
                                           "žádná kontrola se na ně nevztahuje."),
                            w);
    pozn->setWordWrap(true);
    f->addRow(pozn);
    return w;
}

// Runs the dialog for one invoice and returns true only when it was saved. The order counts:
// context first, then the fields, then the check that needs both, and last the snapshot for
// reject().
bool TForm21::otevri(db::Database &faktury, int kniha, const framework::Firma &firma, const PoleFaktury &p, Rezim rezim)
{
    m_faktury = &faktury;
    m_kniha = kniha;
    m_firma = firma;
    m_ulozeno = 0;
    nastav(p);
    // The block is taken over only when an existing row is edited; in the other modes the invoice
    // starts unblocked.
    cbBlok->setChecked(rezim == Oprava && p.blok);
    // Outside Oprava the pickers keep what they hold: today and today + 10 in a form just built,
    // or the last dates used when the same form is opened again.
    if (rezim == Oprava) {
        if (p.doruceno.isValid())
            DateTimePicker1->setDate(p.doruceno);
        if (p.splatno.isValid())
            DateTimePicker2->setDate(p.splatno);
    }
    framework::vzhled(this);
    PageControl1->setCurrentIndex(0);
    Proved_uplnou_kontrolu();
    edPorCislo->setFocus();
    // Taken after all the filling, so values put in by the program do not count as typed. It is
    // made from pole() and not from p, because the fields may hold dates that p lacks.
    m_otevrena = otisk(pole());
    const bool ok = ui::execDialog(*this) == QDialog::Accepted;
    // The database belongs to the caller, so the pointer must not outlive this call;
    // Proved_uplnou_kontrolu tests it before searching for duplicates.
    m_faktury = nullptr;
    return ok;
}

// Escape, Storno and closing the window all end here, so the question covers each of them. A
// successful save leaves through accept() and does not ask.
void TForm21::reject()
{
    if (isVisible() && otisk(pole()) != m_otevrena
        && !framework::dotaz(QStringLiteral("Zadané údaje faktury nebudou uloženy. Opravdu ukončit?")))
        return;
    QDialog::reject();
}

// The dates and the check box are not touched here. The address functions can therefore send the
// texts round through pole() and nastav() without disturbing them, while otevri() has to set those
// three itself.
void TForm21::nastav(const PoleFaktury &p)
{
    // The row's identity has no field on screen; it is kept here so that pole() can return it and
    // the save can tell a new row from an existing one.
    m_pocitadlo = p.Pocitadlo;
    edPorCislo->setText(p.poradi);
    edRok->setText(p.rok);
    edCfa->setText(p.cfa);
    edFakturovano->setText(p.castka);
    edZaCo->setText(p.zaCo);
    edDodavatel->setText(p.dodavatel);
    for (int i = 0; i < 4; ++i)
        edAdr[size_t(i)]->setText(p.adresa[size_t(i)]);
    edUcet->setText(p.ucet);
    edKodBanky->setText(p.kodBanky);
    edVariabilni->setText(p.vs);
    edKonstantni->setText(p.ks);
    edSpecificky->setText(p.ss);
    for (int i = 0; i < kPocetPlateb; ++i) {
        edZaplDatum[size_t(i)]->setText(p.platby[size_t(i)].datum);
        edZaplKcs[size_t(i)]->setText(p.platby[size_t(i)].castka);
    }
    edMesic->setText(p.mesic);
    edDoklad->setText(p.doklad);
    edSU->setText(p.su);
    edAU->setText(p.au);
    edSt->setText(p.st);
}

PoleFaktury TForm21::pole() const
{
    PoleFaktury p;
    p.Pocitadlo = m_pocitadlo;
    p.poradi = edPorCislo->text();
    p.rok = edRok->text();
    p.cfa = edCfa->text();
    p.doruceno = DateTimePicker1->date();
    p.splatno = DateTimePicker2->date();
    p.castka = edFakturovano->text();
    p.zaCo = edZaCo->text();
    p.dodavatel = edDodavatel->text();
    for (int i = 0; i < 4; ++i)
        p.adresa[size_t(i)] = edAdr[size_t(i)]->text();
    p.ucet = edUcet->text();
    p.kodBanky = edKodBanky->text();
    p.vs = edVariabilni->text();
    p.ks = edKonstantni->text();
    p.ss = edSpecificky->text();
    for (int i = 0; i < kPocetPlateb; ++i)
        p.platby[size_t(i)] = {edZaplDatum[size_t(i)]->text(), edZaplKcs[size_t(i)]->text()};
    p.mesic = edMesic->text();
    p.doklad = edDoklad->text();
    p.su = edSU->text();
    p.au = edAU->text();
    p.st = edSt->text();
    p.blok = cbBlok->isChecked();
    return p;
}

// The duplicate symbol is only a warning: it shows its label but adds nothing to the list, so it
// does not prevent saving. One finding in the list is enough to do so.
void TForm21::Proved_uplnou_kontrolu()
{
    const PoleFaktury p = pole();
    lbDuplicitni->setVisible(m_faktury && je_duplicitni_variabilni(*m_faktury, m_kniha, p));
    lbChyby->clear();
    lbChyby->addItems(proved_uplnou_kontrolu(p, m_firma.rok));
    lbChyby->setVisible(lbChyby->count() > 0);
    // A disabled action also ignores its shortcuts, so F2 and Ctrl+S are stopped together with the
    // action.
    acUlozit->setEnabled(lbChyby->count() == 0);
}

// Runs when the supplier number is left. A blank or zero number keeps the address as typed, while
// a positive number that is not in the book clears the address and the bank.
void TForm21::hledej_adresu()
{
    const int cislo = edDodavatel->text().trimmed().toInt();
    if (cislo > 0 && m_firma.otevrena()) {
        db::Database ucet(m_firma.ucet());
        PoleFaktury p = pole();
        // The qualifier is needed because the member function of the same name hides the free one.
        dosad_adresu_podle_cisla(p, invoicing::hledej_adresu(ucet, cislo));
        nastav(p);
    }
    // Done on every path, since eventFilter does not run the check itself after calling this.
    Proved_uplnou_kontrolu();
}

// Ten days after delivery, whatever due date was there before: 25.1.2024 gives 4.2.2024.
void TForm21::Dosad_datum_splatnosti()
{
    DateTimePicker2->setDate(DateTimePicker1->date().addDays(10));
}

void TForm21::btAdresyClick()
{
    if (!m_firma.otevrena())
        return;
    // Built on first use and kept for later picks; the form is its parent and deletes it.
    if (!m_adresy)
        m_adresy = new ledger::TFAdresy(this);
    m_adresy->otevri(m_firma);
    m_adresy->setVybrat(true);
    const int r = ui::execDialog(*m_adresy);
    // Picking mode is switched off however the dialog ended, so it lasts for this one run only.
    m_adresy->setVybrat(false);
    // OK on an empty list picks nothing.
    if (r == QDialog::Accepted && m_adresy->vybrana().Pocitadlo != 0) {
        PoleFaktury p = pole();
        dosad_vybranou_adresu(p, m_adresy->vybrana());
        nastav(p);
    }
    Proved_uplnou_kontrolu();
}

// The check runs again first because a shortcut can arrive while the cursor is still in a changed
// field, before any focus-out has refreshed the findings.
void TForm21::acUlozitExecute()
{
    Proved_uplnou_kontrolu();
    if (!acUlozit->isEnabled() || !m_faktury)
        return;
    const io::Result<qint64> r = uloz_fakturu(*m_faktury, m_kniha, pole(), m_firma.rok);
    // On failure the dialog stays open with everything typed, for instance when the row was
    // deleted meanwhile.
    if (!r) {
        ui::error(r.error());
        return;
    }
    m_ulozeno = r.value();
    accept();
}

// Reacts to leaving the fields registered in the constructor, and only while the form is visible,
// so focus changes of a hidden form do nothing.
bool TForm21::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isVisible()) {
        framework::guarded([&] {
            // The invoice number is offered as the variable symbol only while that is blank, so a
            // typed symbol is kept. It comes before the check, which then already sees the filled
            // value.
            if (watched == edCfa && edVariabilni->text().trimmed().isEmpty())
                edVariabilni->setText(edCfa->text());
            // The address search ends with the check itself, so just one of the two is called.
            if (watched == edDodavatel)
                hledej_adresu();
            else
                Proved_uplnou_kontrolu();
        });
    }
    // The event is passed on, so the field still does its own work on losing focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace invoicing
