/*
 * Builds the posting form's widgets and connects their signals to the form's checks and commands.
 * postav puts the parts together from top to bottom: header, stacked entry pages, partner and VAT
 * boxes, messages with the recapitulation, and buttons. Handlers in one part use widgets of
 * another, some of them created later, so nothing may fire them before postav has finished. For
 * that reason most connections use signals that only the user's action emits, or are made after
 * the starting values are set. Input handlers mostly end in one of the form's checks, run inside
 * framework::guarded.
 */
#include "ledger/posting/posting_form.h"

#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/date_box.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/widget_helpers.h"
#include "framework/ui/window_registry.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/grid_editing.h"
#include "ledger/posting/journal_lookups.h"
#include "ledger/posting/vat_panel.h"
#include "ledger/vouchers/voucher_commands.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

// A length of 0 leaves Qt's own limit in place. The object name is set here because other code,
// such as findChild, can look widgets up by it.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(jmeno);
    if (delka > 0)
        e->setMaxLength(delka);
    return e;
}

// Taxes and bases take only what an amount can hold, so the check and the write read the same number.
QLineEdit *castka(QWidget *parent, const QString &jmeno)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setEditType(framework::etCurrency);
    e->setNegative(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Starts at today's date from the program's clock. Since the date is set before the caller
// connects anything, it triggers no handler.
QDateEdit *datum(QWidget *parent, const QString &jmeno)
{
    auto *d = new framework::DatumBox(parent);
    d->setObjectName(jmeno);
    d->setDate(io::Clock::today());
    return d;
}

// Puts 20 blanks before the heading: "Text" becomes 24 characters long.
QString mezery20(const QString &s) { return QString(20, u' ') + s; }

} // namespace

// The connections at the end need m_grid, m_zalohy and m_rozpis, so they come after the pages are
// built. The header's handlers already name m_duzp and m_datumPD, which postavPanelDph creates
// later; this works because they read the members only when the signal arrives.
void TForm10::postav()
{
    // With the VAT panel the form is taller than a 1366 × 768 screen: it scrolls there.
    auto *hlavni = new QVBoxLayout(framework::posuvnaPlocha(this));
    hlavni->addWidget(postavHlavicku());
    m_stranky = new QStackedWidget(this);
    m_stranky->setObjectName(QStringLiteral("PageControl1"));
    m_grid = new TMrizka(KtereMrizka::Vseobecna,
                         {QStringLiteral("Částka"), QStringLiteral("MD-SU"), QStringLiteral("AU"), QStringLiteral("St."),
                          QStringLiteral("Výk."), QStringLiteral("DAL-SU"), QStringLiteral("AU"), QStringLiteral("St."),
                          QStringLiteral("Výk."), mezery20(QStringLiteral("Text")), QStringLiteral("Číslo faktury"),
                          QStringLiteral("Kalk.jed."), QStringLiteral("NJ 1"), QStringLiteral("NJ 2")},
                         this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    // The order of adding sets the page numbers: 0 is the general grid, 1 the invoice page.
    m_stranky->addWidget(m_grid);
    m_stranky->addWidget(postavFakturu());
    hlavni->addWidget(m_stranky, 1);
    auto *stred = new QHBoxLayout;
    stred->addWidget(postavSaldo());
    stred->addWidget(postavPanelDph());
    hlavni->addLayout(stred);
    auto *spodek = new QHBoxLayout;
    m_chyby = new QPlainTextEdit(this);
    m_chyby->setObjectName(QStringLiteral("scChyby"));
    m_chyby->setReadOnly(true);
    m_chyby->setMaximumHeight(90);
    // Hidden while there is nothing to say, yet keeping its place: the form never jumps as one types.
    QSizePolicy mistoChyb = m_chyby->sizePolicy();
    mistoChyb.setRetainSizeWhenHidden(true);
    m_chyby->setSizePolicy(mistoChyb);
    spodek->addWidget(m_chyby, 2);
    m_rekapitulace = new QTableWidget(3, 4, this);
    m_rekapitulace->setObjectName(QStringLiteral("DBGrid1"));
    m_rekapitulace->setHorizontalHeaderLabels(
        {QStringLiteral("Rekapit."), QStringLiteral("MD"), QStringLiteral("DAL"), QStringLiteral("Rozdíl")});
    m_rekapitulace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rekapitulace->verticalHeader()->hide();
    m_rekapitulace->setMaximumHeight(110);
    // Display only: its cells can't be edited and Tab passes over it.
    m_rekapitulace->setFocusPolicy(Qt::NoFocus);
    spodek->addWidget(m_rekapitulace, 1);
    hlavni->addLayout(spodek);
    auto *stitky = new QHBoxLayout;
    m_kontrolaFaktury = new QLabel(this);
    m_kontrolaFaktury->setObjectName(QStringLiteral("lbKontrolaFaktury"));
    m_nazevUctu = new QLabel(this);
    m_nazevUctu->setObjectName(QStringLiteral("lbNazevUctu"));
    m_strediska = new QLabel(this);
    m_strediska->setObjectName(QStringLiteral("lbStrediska"));
    stitky->addWidget(m_nazevUctu);
    stitky->addWidget(m_strediska);
    stitky->addWidget(m_kontrolaFaktury);
    hlavni->addLayout(stitky);
    hlavni->addWidget(postavTlacitka());

    connect(m_grid, &TMrizka::bunkaZmenena, this, &TForm10::bunkaZmenena);
    connect(m_grid, &TMrizka::opustena, this, &TForm10::mrizkaOpustena);
    // The advances grid and the breakdown grid share one handler, with m telling which of them
    // sent the signal. Both run the invoice check, as both belong to the invoice page.
    for (TMrizka *m : {m_zalohy, m_rozpis}) {
        connect(m, &TMrizka::bunkaZmenena, this, [this, m](int r, int, int pr, int ps) {
            framework::guarded([&] {
                // Acts when the cursor leaves the Text cell of a breakdown row for another row.
                // Going from row 2 to row 3 out of Text may fill row 2 from above; moving sideways
                // within row 2 doesn't, and neither does leaving row 0. The grid is rewritten only
                // if a text was really copied.
                if (m == m_rozpis && pr >= 1 && ps == rz::Text && r != pr) {
                    Mrizka o = m_rozpis->obsah();
                    if (kopiruj_text_shora(o, pr, ps))
                        m_rozpis->nastavObsah(o);
                }
                // Comes after the copying, so the check works with the text just filled in.
                Udelej_komplexni_kontrolu_faktury();
                const int radek = m->radek();
                // Columns 2 and 3 are SU and AU in both grids. A column added in front of them in
                // either one would make this look up the wrong account.
                m_nazevUctu->setText(m_k.seznamy.nazevUctu(m->bunka(radek, 2), m->bunka(radek, 3)));
            });
        });
        connect(m, &TMrizka::opustena, this, [this] {
            framework::guarded([&] {
                Udelej_komplexni_kontrolu_faktury();
                // The name belongs to the row under the cursor, so it goes when the cursor leaves
                // the grid.
                m_nazevUctu->clear();
            });
        });
    }
    // The action is added to the form and not to one button, so Escape works from whichever field
    // has the focus.
    auto zpet = new QAction(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setShortcut(Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    addAction(zpet);
    // Left to the end, when the widgets above already exist.
    postavPopup();
    napojPrikazy();
}

// Builds the header row: document kind, number and date, accounting period, posting options and
// the invoice book panel. The start values are set before the handlers that would react to them
// are connected.
QWidget *TForm10::postavHlavicku()
{
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    m_druh = new QGroupBox(w);
    m_druh->setObjectName(QStringLiteral("scDruhDokladu"));
    auto *ld = new QVBoxLayout(m_druh);
    const QStringList druhy = {QStringLiteral("Všeobecný doklad"), QStringLiteral("Přijatá faktura"),
                               QStringLiteral("Vystavená faktura")};
    for (int i = 0; i < 3; ++i) {
        m_druhy[i] = new QRadioButton(druhy[i], m_druh);
        m_druhy[i]->setObjectName(QStringLiteral("rbDruh%1").arg(i));
        ld->addWidget(m_druhy[i]);
        // The index is the document kind handed to zvolDruh, so the order of the captions matters.
        // clicked isn't emitted by setChecked, which lets the first button be preselected below
        // without running zvolDruh.
        connect(m_druhy[i], &QRadioButton::clicked, this, [this, i] { framework::guarded([&] { zvolDruh(i); }); });
    }
    m_druhy[0]->setChecked(true);
    l->addWidget(m_druh);
    m_gbDavka = new QGroupBox(QStringLiteral("Dávka 0"), w);
    m_gbDavka->setObjectName(QStringLiteral("gbDavka"));
    auto *lg = new QGridLayout(m_gbDavka);
    m_doklad = pole(m_gbDavka, QStringLiteral("Edit1"), 8);
    m_doklad->setText(QStringLiteral("0"));
    m_doklad->installEventFilter(this);
    lg->addWidget(new QLabel(QStringLiteral("Doklad"), m_gbDavka), 0, 0);
    lg->addWidget(m_doklad, 0, 1);
    m_datum = datum(m_gbDavka, QStringLiteral("DateTimePicker1"));
    m_datum->installEventFilter(this);
    lg->addWidget(new QLabel(QStringLiteral("Uskuteč. účet. případu"), m_gbDavka), 1, 0);
    lg->addWidget(m_datum, 1, 1);
    l->addWidget(m_gbDavka);
    auto *lo = new QVBoxLayout;
    lo->addWidget(new QLabel(QStringLiteral("Účetní období"), w));
    m_obdobi = new QComboBox(w);
    m_obdobi->setObjectName(QStringLiteral("scUcetniObdobi"));
    lo->addWidget(m_obdobi);
    l->addLayout(lo);
    m_volby = new QListWidget(w);
    m_volby->setObjectName(QStringLiteral("scVolby"));
    // The row number identifies an option: the handler below tests row 2 for the double-entry
    // rule. New options belong at the end, or that test has to move with them.
    for (const QString &t : {QStringLiteral("Po zápisu vyčistit tabulku"), QStringLiteral("Po zápisu zvyšovat doklad"),
                             QStringLiteral("Nutno dodržet podvojnost")}) {
        auto *i = new QListWidgetItem(t, m_volby);
        // Leaving out the selectable flag lets a row be ticked but not highlighted.
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    m_volby->setMaximumHeight(70);
    l->addWidget(m_volby);
    l->addWidget(postavPanelKnihy());
    // Connected after the rows have been ticked, as setCheckState emits itemChanged too and
    // kontroly would otherwise run on a half-built form. Only ticking row 2 calls for a check
    // here; unticking it does not.
    connect(m_volby, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
        if (m_volby->row(i) == 2 && i->checkState() == Qt::Checked)
            framework::guarded([&] { kontroly(); });
    });
    connect(m_obdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { framework::guarded([&] { zvolObdobi(); }); });
    // textEdited reports typing only, so a number put in by setText doesn't start this
    // calculation.
    connect(m_doklad, &QLineEdit::textEdited, this, [this] {
        framework::guarded([&] { Spocitej_minule_hodnoty(); });
    });
    // Both VAT dates take over the transaction date once its editing ends, not at each step and
    // not after a setDate from code. They can still be changed separately afterwards.
    connect(m_datum, &QDateEdit::editingFinished, this, [this] {
        m_duzp->setDate(m_datum->date());
        m_datumPD->setDate(m_datum->date());
    });
    // The date must lie in the chosen month: its finding follows every change, and so do the
    // invoice's dates the user has not set.
    connect(m_datum, &QDateEdit::dateChanged, this, [this] {
        framework::guarded([&] {
            // The invoice dates move first, so that the check sees the new ones.
            nastavDatumyFaktury();
            kontroly();
        });
    });
    return w;
}

// Builds the second page of the stack: final amount, partner account, tax per rate, paid advances
// and the breakdown with its running totals. The taxes typed here are a second way into the VAT
// panel, which holds the values that doklad() is asked for.
QWidget *TForm10::postavFakturu()
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("tsFaktura"));
    auto *l = new QGridLayout(w);
    m_nadpisFaktury = new QLabel(w);
    m_nadpisFaktury->setObjectName(QStringLiteral("lbNadpisFaktury"));
    l->addWidget(m_nadpisFaktury, 0, 0, 1, 4);
    m_castka = pole(w, QStringLiteral("Edit8"));
    m_cisloFa = pole(w, QStringLiteral("Edit35"), 12);
    l->addWidget(new QLabel(QStringLiteral("Konečná částka"), w), 1, 0);
    l->addWidget(m_castka, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Číslo faktury"), w), 1, 2);
    l->addWidget(m_cisloFa, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("SU, AU, Středisko"), w), 2, 0);
    auto *lu = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // Gives Edit25, Edit26 and Edit27 with lengths 3, 3 and 2, for SU, AU and the centre.
        m_partnerUcet[i] = pole(w, QStringLiteral("Edit%1").arg(25 + i), i < 2 ? 3 : 2);
        lu->addWidget(m_partnerUcet[i]);
    }
    l->addLayout(lu, 2, 1);
    auto *ld = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_faSazby[i] = new QLabel(w);
        m_faSazby[i]->setObjectName(QStringLiteral("lbFaSazba%1").arg(i + 1));
        m_faDan[i] = pole(w, QStringLiteral("scFaDan%1").arg(i + 1));
        ld->addWidget(m_faSazby[i]);
        ld->addWidget(m_faDan[i]);
        // Carries a typed tax into the VAT panel. The helper gets the document kind, the index and
        // that index's rate and works on a copy of the panel; then only the code, tax and base of
        // this one rate are written back.
        connect(m_faDan[i], &QLineEdit::textEdited, this, [this, i](const QString &t) {
            framework::guarded([&] {
                PanelDph p = doklad().panel;
                dan_faktury_do_panelu(druh(), i, t, m_k.sazby[i], p);
                // setText emits no textEdited, so these three writes don't set off the VAT panel's
                // own checks. The invoice check therefore has to be called below.
                m_kod[i]->setText(p.kod[i]);
                m_dan[i]->setText(p.dan[i]);
                m_zaklad[i]->setText(p.zaklad[i]);
                // A lone minus is the start of a negative amount, not yet a number. Typing "-250"
                // skips the check at "-" and runs it from "-2" on.
                if (t != QLatin1String("-"))
                    Udelej_komplexni_kontrolu_faktury();
            });
        });
    }
    l->addLayout(ld, 2, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Zaplacené zálohy"), w), 3, 0);
    // The order of the headings is the order of the columns, which the handlers in postav address
    // by number.
    m_zalohy = new TMrizka(KtereMrizka::Zalohy,
                           {QStringLiteral("Částka"), QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("St. "),
                            QStringLiteral("Číslo faktury")},
                           w);
    m_zalohy->setObjectName(QStringLiteral("StringGrid2"));
    m_zalohy->setMaximumHeight(100);
    l->addWidget(m_zalohy, 4, 0, 1, 4);
    m_nadpisRozpisu = new QLabel(w);
    l->addWidget(m_nadpisRozpisu, 5, 0);
    m_rozpis = new TMrizka(KtereMrizka::Rozpis,
                           {QStringLiteral("Částka"), QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("St."),
                            QStringLiteral("Výkon"), mezery20(QStringLiteral("Text")), QStringLiteral("Kalk.jed."),
                            QStringLiteral("NJ 1"), QStringLiteral("NJ 2")},
                           w);
    m_rozpis->setObjectName(QStringLiteral("StringGrid3"));
    l->addWidget(m_rozpis, 6, 0, 1, 4);
    auto *ls = new QHBoxLayout;
    m_maByt = new QLabel(w);
    m_maByt->setObjectName(QStringLiteral("lbMaByt"));
    m_rozepsano = new QLabel(w);
    m_rozepsano->setObjectName(QStringLiteral("lbRozepsano"));
    m_zbyva = new QLabel(w);
    m_zbyva->setObjectName(QStringLiteral("lbZbyva"));
    ls->addWidget(new QLabel(QStringLiteral("Má být"), w));
    ls->addWidget(m_maByt);
    ls->addWidget(new QLabel(QStringLiteral("Již rozepsáno"), w));
    ls->addWidget(m_rozepsano);
    ls->addWidget(new QLabel(QStringLiteral("Zbývá"), w));
    ls->addWidget(m_zbyva);
    l->addLayout(ls, 7, 0, 1, 4);
    // The check runs when a field is finished, not at each keystroke. The invoice number is then
    // also offered to dosadDoklad, because the VAT document may be composed from it.
    for (QLineEdit *e : {m_castka, m_partnerUcet[0], m_partnerUcet[1], m_partnerUcet[2], m_cisloFa}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            framework::guarded([&] {
                Udelej_komplexni_kontrolu_faktury();
                if (e == m_cisloFa)
                    dosadDoklad();
            });
        });
    }
    // These need only the event filter, as their typing is already handled where they are created.
    for (QLineEdit *e : m_faDan)
        e->installEventFilter(this);
    return w;
}

// Builds the partner box: number, address lines, postcode, and the issue and due dates. Code that
// sets both dates must set the issue date first, since each change of it recalculates the due
// date.
QWidget *TForm10::postavSaldo()
{
    m_saldo = new QGroupBox(QStringLiteral("Údaje pro saldokonto"), this);
    m_saldo->setObjectName(QStringLiteral("pnSaldo"));
    auto *l = new QGridLayout(m_saldo);
    m_partner = pole(m_saldo, QStringLiteral("Edit2"), 5);
    l->addWidget(m_partner, 0, 0);
    auto *adresy = new QPushButton(QStringLiteral("..."), m_saldo);
    adresy->setObjectName(QStringLiteral("btAdresy"));
    adresy->setAutoDefault(false);
    connect(adresy, &QPushButton::clicked, this, [this] { framework::guarded([&] { acAdresyExecute(); }); });
    l->addWidget(adresy, 0, 1);
    for (int i = 0; i < 4; ++i) {
        // Names run from Edit3 to Edit6, each 30 characters at most.
        m_adresa[i] = pole(m_saldo, QStringLiteral("Edit%1").arg(3 + i), 30);
        l->addWidget(m_adresa[i], 1 + i, 0, 1, 2);
    }
    m_psc = pole(m_saldo, QStringLiteral("Edit7"), 6);
    l->addWidget(m_psc, 5, 0);
    m_vystaveno = datum(m_saldo, QStringLiteral("DateTimePicker2"));
    m_splatno = datum(m_saldo, QStringLiteral("DateTimePicker3"));
    m_lbVystaveno = new QLabel(QStringLiteral("Vystaveno"), m_saldo);
    m_lbSplatno = new QLabel(QStringLiteral("Splatno"), m_saldo);
    l->addWidget(m_lbVystaveno, 6, 0);
    l->addWidget(m_vystaveno, 6, 1);
    l->addWidget(m_lbSplatno, 7, 0);
    l->addWidget(m_splatno, 7, 1);
    for (QWidget *e : {static_cast<QWidget *>(m_partner), static_cast<QWidget *>(m_adresa[0]),
                       static_cast<QWidget *>(m_adresa[1]), static_cast<QWidget *>(m_adresa[2]),
                       static_cast<QWidget *>(m_adresa[3]), static_cast<QWidget *>(m_psc)})
        e->installEventFilter(this);
    for (QLineEdit *e : m_adresa)
        connect(e, &QLineEdit::textEdited, this, [this] { framework::guarded([&] { kontroly(); }); });
    // For a general document the first address line also serves as the text of row 1, but only
    // while that text is empty, so what the user wrote there stays.
    connect(m_adresa[0], &QLineEdit::editingFinished, this, [this] {
        if (!fakturou() && m_grid->bunka(1, sl::Text).isEmpty())
            m_grid->nastavBunku(1, sl::Text, m_adresa[0]->text());
    });
    // dateChanged also fires for dates set by code, so the due date follows those as well.
    connect(m_vystaveno, &QDateEdit::dateChanged, this, [this](const QDate &d) { m_splatno->setDate(splatnost(d)); });
    // editingFinished comes only from the user, unlike dateChanged. The flag thus marks dates
    // entered by hand and isn't raised when the form fills them in itself.
    connect(m_vystaveno, &QDateEdit::editingFinished, this, [this] { m_datumyZadany = true; });
    connect(m_splatno, &QDateEdit::editingFinished, this, [this] { m_datumyZadany = true; });
    return m_saldo;
}

// Builds the VAT box: document number, three rates with code, tax and base, dates, and the control
// statement fields. Changes made by the user in most of these fields end in kontroly.
QWidget *TForm10::postavPanelDph()
{
    m_dph = new QGroupBox(QStringLiteral("DPH"), this);
    m_dph->setObjectName(QStringLiteral("pnDPH"));
    auto *l = new QGridLayout(m_dph);
    m_dokladDph = pole(m_dph, QStringLiteral("scDokladDPH"), 60);
    l->addWidget(new QLabel(QStringLiteral("Doklad DPH"), m_dph), 0, 0);
    l->addWidget(m_dokladDph, 0, 1, 1, 2);
    m_predsazovat = new QComboBox(m_dph);
    m_predsazovat->setObjectName(QStringLiteral("scPredsazovat"));
    m_predsazovat->addItems({QStringLiteral("zadat hodnotu ručně"), QStringLiteral("předsadit doklad"),
                             QStringLiteral("předsadit fakturu")});
    // The stored number is used directly as the list index: 0 for manual, 1 to prefix the
    // document, 2 to prefix the invoice. The order of the items must therefore stay as it is.
    m_predsazovat->setCurrentIndex(framework::cti_ini_cislo(m_k.ucetFolder + QStringLiteral("/Nastaveni.ini"),
                                                            QStringLiteral("Konfigurace"),
                                                            QStringLiteral("predsadit_dokladu_dph"), 1));
    l->addWidget(new QLabel(QStringLiteral("Do dokladu DPH"), m_dph), 0, 3);
    l->addWidget(m_predsazovat, 0, 4);
    // activated fires even when the same item is chosen again, so the number can be composed anew
    // that way.
    connect(m_predsazovat, qOverload<int>(&QComboBox::activated), this, [this] { dosadDoklad(true); });
    // Typing anything but blanks marks the number as entered by hand. "A1" raises the flag, while
    // a field with only spaces leaves it down.
    connect(m_dokladDph, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_dokladDphRucne = !t.trimmed().isEmpty(); });
    // textEdited misses a field emptied by code. textChanged catches that too, so an empty field
    // never counts as entered by hand.
    connect(m_dokladDph, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            m_dokladDphRucne = false;
    });
    l->addWidget(new QLabel(QStringLiteral("Kód"), m_dph), 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Daň"), m_dph), 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Základ"), m_dph), 1, 3);
    // Arrays count the rates from 0, object names from 1, and the grid rows start at 2 under the
    // headings: index 0 is scKod1 in row 2.
    for (int i = 0; i < 3; ++i) {
        m_sazby[i] = new QLabel(QStringLiteral("XX %"), m_dph);
        m_sazby[i]->setObjectName(QStringLiteral("lbSazba%1").arg(i + 1));
        m_kod[i] = pole(m_dph, QStringLiteral("scKod%1").arg(i + 1), 3);
        m_dan[i] = castka(m_dph, QStringLiteral("scDan%1").arg(i + 1));
        m_zaklad[i] = castka(m_dph, QStringLiteral("scZaklad%1").arg(i + 1));
        m_dan[i]->installEventFilter(this);
        m_zaklad[i]->installEventFilter(this);
        l->addWidget(m_sazby[i], 2 + i, 0);
        l->addWidget(m_kod[i], 2 + i, 1);
        l->addWidget(m_dan[i], 2 + i, 2);
        l->addWidget(m_zaklad[i], 2 + i, 3);
        m_odpocetText[i] = new QLabel(m_dph);
        m_odpocetText[i]->setObjectName(QStringLiteral("lbOdpocet%1").arg(i + 1));
        l->addWidget(m_odpocetText[i], 2 + i, 4);
    }
    m_duzp = datum(m_dph, QStringLiteral("scDuzp"));
    m_datumPD = datum(m_dph, QStringLiteral("scDatumPD"));
    m_dic = pole(m_dph, QStringLiteral("scDic"), 15);
    m_banka = pole(m_dph, QStringLiteral("scBanka"), 25);
    l->addWidget(new QLabel(QStringLiteral("DUZP"), m_dph), 5, 0);
    l->addWidget(m_duzp, 5, 1);
    l->addWidget(new QLabel(QStringLiteral("Datum přijetí dokladu"), m_dph), 5, 2);
    l->addWidget(m_datumPD, 5, 3);
    m_titulekDic = new QLabel(QStringLiteral("DIČ"), m_dph);
    m_titulekDic->setObjectName(QStringLiteral("lbDic"));
    m_titulekDic->setCursor(Qt::PointingHandCursor);
    l->addWidget(m_titulekDic, 6, 0);
    l->addWidget(m_dic, 6, 1);
    l->addWidget(new QLabel(QStringLiteral("Banka"), m_dph), 6, 2);
    l->addWidget(m_banka, 6, 3);
    m_sekce = new QComboBox(m_dph);
    m_sekce->setObjectName(QStringLiteral("scKHSekce"));
    m_sekce->addItems(sekceKh());
    m_predmet = new QComboBox(m_dph);
    m_predmet->setObjectName(QStringLiteral("scKHPredmet"));
    m_predmet->addItems(predmetyKh());
    m_rezim = new QComboBox(m_dph);
    m_rezim->setObjectName(QStringLiteral("scKHRezim"));
    m_rezim->addItems(rezimyKh());
    m_pomer = new QCheckBox(QStringLiteral("Použit poměr"), m_dph);
    m_pomer->setObjectName(QStringLiteral("scKHPomer"));
    m_p44 = new QCheckBox(QStringLiteral("§ 44 ZDPH"), m_dph);
    m_p44->setObjectName(QStringLiteral("scKH44ZDPH"));
    m_doporucena = new QLabel(m_dph);
    m_doporucena->setObjectName(QStringLiteral("lbDoporucenaSekce"));
    l->addWidget(new QLabel(QStringLiteral("Sekce"), m_dph), 7, 0);
    l->addWidget(m_sekce, 7, 1, 1, 3);
    l->addWidget(m_doporucena, 7, 4);
    l->addWidget(new QLabel(QStringLiteral("Předmět plnění"), m_dph), 8, 0);
    l->addWidget(m_predmet, 8, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Režim plnění"), m_dph), 8, 3);
    l->addWidget(m_rezim, 8, 4);
    l->addWidget(m_pomer, 9, 1);
    l->addWidget(m_p44, 9, 2);
    // For m_dokladDph this is the second textEdited handler. Qt calls them in the order of
    // connecting, so the by-hand flag is already up to date when kontroly runs.
    for (QLineEdit *e : {m_dokladDph, m_dic, m_kod[0], m_kod[1], m_kod[2], m_dan[0], m_dan[1], m_dan[2], m_zaklad[0],
                         m_zaklad[1], m_zaklad[2]})
        connect(e, &QLineEdit::textEdited, this, [this] { framework::guarded([&] { kontroly(); }); });
    for (QComboBox *c : {m_sekce, m_predmet, m_rezim})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([&] { kontroly(); }); });
    // Unlike activated above, toggled fires for setChecked as well, so a box changed by code also
    // runs the checks.
    for (QCheckBox *c : {m_pomer, m_p44})
        connect(c, &QCheckBox::toggled, this, [this] { framework::guarded([&] { kontroly(); }); });
    m_dokladDph->installEventFilter(this);
    return m_dph;
}

// Builds the button row. A shortcut goes through its button's click, so mouse and key share one
// path and the same conditions. The panel's object name is how zapisDoKnihy finds it to hide it.
QWidget *TForm10::postavTlacitka()
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("pnTlacitka"));
    auto *l = new QHBoxLayout(w);
    auto tlacitko = [&](const QString &jmeno, const QString &text, const QKeySequence &klavesa,
                        std::function<void()> akce) {
        auto *b = new QPushButton(text, w);
        b->setObjectName(jmeno);
        b->setAutoDefault(false);
        // An empty key gives neither a tooltip nor an action, so such a button works by click
        // only.
        if (!klavesa.isEmpty())
            b->setToolTip(klavesa.toString());
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [b, akce] {
            b->setFocus(); // the field being edited finishes first
            framework::guarded(akce);
        });
        if (!klavesa.isEmpty()) {
            auto *a = new QAction(this);
            a->setShortcut(klavesa);
            a->setShortcutContext(Qt::WindowShortcut);
            // isVisible is false also when just the parent panel is hidden. Hiding the whole row
            // thus silences the shortcuts along with the buttons, for instance while the invoice
            // book window is open.
            connect(a, &QAction::triggered, b, [b] {
                if (b->isEnabled() && b->isVisible())
                    b->click();
            });
            addAction(a);
        }
        return b;
    };
    tlacitko(QStringLiteral("btOsnova"), QStringLiteral("Osnova"), Qt::Key_F5, [this] { acOsnovaExecute(); });
    tlacitko(QStringLiteral("btVykony"), QStringLiteral("Výkony"), Qt::Key_F6, [this] { acVykonyExecute(); });
    // The journal browse with "Upravit", the only way to correct posted rows; it registers itself.
    m_prohlizet = tlacitko(QStringLiteral("btProhlizet"), QStringLiteral("Prohlížet"), Qt::Key_F7, [this] {
        // Looked up at each click and not while building, so a window registered later is still
        // found.
        const framework::OtevriOkno prohlizeni = framework::registeredWindow(QStringLiteral("btProhlizet"));
        if (!prohlizeni)
            return nedostupne();
        framework::Firma firma;
        // absolutePath drops the last part of the path: from "/data/Firma/Ucet" the folder is
        // "/data/Firma" and the name "Firma". This relies on ucetFolder having no slash at its
        // end.
        firma.slozka = QFileInfo(m_k.ucetFolder).absolutePath();
        firma.nazev = QFileInfo(firma.slozka).fileName();
        firma.rok = m_k.rok;
        firma.hlavicka = m_k.hlavicka;
        prohlizeni(this, firma);
    });
    // F2 and F3 share zapis and differ only in its argument, 1 here and 2 for writing with a
    // document.
    m_zapsat = tlacitko(QStringLiteral("btZapsat"), QStringLiteral("Zapsat"), Qt::Key_F2, [this] { zapis(1); });
    tlacitko(QStringLiteral("btSmazat"), QStringLiteral("Smazat"), Qt::Key_F11, [this] { acSmazatExecute(); });
    m_zapsatDoklad = tlacitko(QStringLiteral("btZapsatDoklad"), QStringLiteral("Zapsat a doklad"), Qt::Key_F3,
                              [this] { zapis(2); });
    tlacitko(QStringLiteral("btUhrady"), QStringLiteral("Úhrady"), Qt::Key_F4, [this] { acUhradyExecute(); });
    m_cislaDokladu = tlacitko(QStringLiteral("btCislaDokladu"), QStringLiteral("Čísla dokladů"), Qt::Key_F9,
                              [this] { acCislaDokladuExecute(); });
    tlacitko(QStringLiteral("btKalkulacka"), QStringLiteral("Kalkulačka"), Qt::Key_F10, [this] { acKalkulackaExecute(); });
    tlacitko(QStringLiteral("btKalkJedn"), QStringLiteral("Kalk. jedn."), {}, [this] { acKalkJednExecute(); });
    tlacitko(QStringLiteral("btDodListy"), QStringLiteral("Dod. listy"), {}, [this] { acDodListyExecute(); });
    tlacitko(QStringLiteral("btSouvztaznosti"), QStringLiteral("Souvztaž."), {}, [this] { acSouvztaznostiExecute(); })
        ->setToolTip(QStringLiteral("souvztažnosti"));
    m_pokladni = tlacitko(QStringLiteral("btPokladniDoklad"), QStringLiteral("Pokladní doklad"), {}, [this, w] {
        w->hide(); // the form's buttons wait while the voucher window is open
        // Brings the buttons back however the block is left, including by an exception from the
        // voucher window.
        const auto ukaz = qScopeGuard([w] { w->show(); });
        pokladni_doklad(this, {m_k.ucetFolder, m_k.rok, m_k.hlavicka, m_k.sazby}, doklad(), m_tridy,
                        !m_saldo->isHidden());
    });
    auto *zustatky =
        tlacitko(QStringLiteral("btZustatky"), QStringLiteral("Zůstatky"), Qt::Key_F8, [this] { acZustatkyExecute(); });
    zustatky->setToolTip(QStringLiteral("Zobrazení zůstatků na účtech ke konci zvoleného období"));
    // Disabled from the start, as is the document numbers button below. Their keys F8 and F9 do
    // nothing until the buttons are enabled, because the shortcut tests isEnabled.
    zustatky->setEnabled(false);
    m_cislaDokladu->setEnabled(false);
    return w;
}

} // namespace ledger
