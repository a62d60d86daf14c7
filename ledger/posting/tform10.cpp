/*
 * Runs the dialog in which an accounting document is entered, either as lines of a general grid or
 * as a received or issued invoice, and then posted. The widgets hold the data: doklad() copies
 * them into a Doklad value, free functions adjust or judge that value, and nastav() writes texts
 * and grids back. Edits lead to kontroly(), which recounts the totals, lists the errors and
 * switches the write buttons that zapis() depends on. The account classes in m_tridy are loaded
 * when the window is shown, and a month must be chosen before a batch number is looked up. Closing
 * clears the form, so the same object can be shown again.
 */
#include "ledger/posting/tform10.h"

#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/base/cisla.h"
#include "ledger/posting/denik.h"
#include "ledger/posting/dph.h"
#include "ledger/posting/predikaty.h"
#include "ledger/posting/tmrizka.h"
#include "ledger/posting/uprava.h"
#include "ledger/posting/zapis.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

const QString kNedostupne = QStringLiteral("Tato funkce zatím není k dispozici.");

// With delka at 0 the limit of QLineEdit itself stays. A positive value also cuts text set from
// code, so nastav() cannot put more characters into the field than a user could type.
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

// The field starts at today's date, set before a caller connects anything, so this first value
// triggers no handler.
QDateEdit *datum(QWidget *parent, const QString &jmeno)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(jmeno);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    d->setDate(io::Clock::today());
    return d;
}

// The spaces become part of the header text: "Text" turns into a string of 24 characters.
QString mezery20(const QString &s) { return QString(20, u' ') + s; }

} // namespace

// The order is fixed. smazat() reads every input through doklad(), so postav() must have created
// the widgets first. The context has been moved from, so only m_k may be used in the body. m_tridy
// still has its default value here, because the control file is read in showEvent().
TForm10::TForm10(KontextUctovani kontext, QWidget *parent) : QDialog(parent), m_k(std::move(kontext))
{
    setObjectName(QStringLiteral("TForm10"));
    postav();
    Napln_combo();
    smazat();
}

// Builds the window from top to bottom: header, the two pages, balance and VAT groups, errors with
// the recapitulation, labels, buttons. postavFakturu() creates m_zalohy and m_rozpis, so it has to
// run before the loop below that connects them.
void TForm10::postav()
{
    auto *hlavni = new QVBoxLayout(this);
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
    // Pages are addressed by position: the general grid must stay at index 0 and the invoice at
    // index 1, because zvolDruh() switches by these numbers.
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
    spodek->addWidget(m_chyby, 2);
    // Three rows and four columns match what Napln_rekapitulaci() fills: a row label in column 0
    // and three amounts in columns 1 to 3.
    m_rekapitulace = new QTableWidget(3, 4, this);
    m_rekapitulace->setObjectName(QStringLiteral("DBGrid1"));
    m_rekapitulace->setHorizontalHeaderLabels(
        {QStringLiteral("Rekapit."), QStringLiteral("MD"), QStringLiteral("DAL"), QStringLiteral("Rozdíl")});
    m_rekapitulace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rekapitulace->verticalHeader()->hide();
    m_rekapitulace->setMaximumHeight(110);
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
    // The two invoice grids share these handlers, and m is captured by value so that each
    // connection keeps its own grid. The general grid has separate slots because its check also
    // decides which panels are visible.
    for (TMrizka *m : {m_zalohy, m_rozpis}) {
        connect(m, &TMrizka::bunkaZmenena, this, [this, m](int r, int, int pr, int ps) {
            framework::guarded([&] {
                // pr and ps are the cell being left, r is the row being entered. The text is
                // copied down only in the cost breakdown, and only when the cursor leaves the Text
                // column for another row, so moving along the same row leaves an empty text empty.
                if (m == m_rozpis && pr >= 1 && ps == rz::Text && r != pr) {
                    Mrizka o = m_rozpis->obsah();
                    if (kopiruj_text_shora(o, pr, ps))
                        m_rozpis->nastavObsah(o);
                }
                Udelej_komplexni_kontrolu_faktury();
                // The row is read again from the grid after the check, which has rewritten the
                // contents through nastav(). Columns 2 and 3 hold SU and AU in both grids, so one
                // lookup serves both.
                const int radek = m->radek();
                m_nazevUctu->setText(m_k.seznamy.nazevUctu(m->bunka(radek, 2), m->bunka(radek, 3)));
            });
        });
        connect(m, &TMrizka::opustena, this, [this] {
            framework::guarded([&] {
                Udelej_komplexni_kontrolu_faktury();
                m_nazevUctu->clear();
            });
        });
    }
    auto zpet = new QAction(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setShortcut(Qt::Key_Escape);
    // reject() ends in done(), so leaving with Escape also stores the numbering choice and clears
    // the form.
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    addAction(zpet);
}

QWidget *TForm10::postavHlavicku()
{
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    m_druh = new QGroupBox(w);
    m_druh->setObjectName(QStringLiteral("scDruhDokladu"));
    auto *ld = new QVBoxLayout(m_druh);
    const QStringList druhy = {QStringLiteral("Všeobecný doklad"), QStringLiteral("Přijatá faktura"),
                               QStringLiteral("Vystavená faktura")};
    // The index carries meaning beyond this loop: 0 is the general document, 1 the received and 2
    // the issued invoice. druh() and zvolDruh() rely on the same order.
    for (int i = 0; i < 3; ++i) {
        m_druhy[i] = new QRadioButton(druhy[i], m_druh);
        m_druhy[i]->setObjectName(QStringLiteral("rbDruh%1").arg(i));
        ld->addWidget(m_druhy[i]);
        // clicked reacts to the user only, so the setChecked() below does not start zvolDruh()
        // while the rest of the window is still missing. It also fires when the selected button is
        // clicked again, which then clears the form once more.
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
    // doklad() reads these options by position: row 0 is clearing after a write, row 1 raising the
    // document number, row 2 the double-entry rule. A new option belongs at the end, or the reads
    // must change with it.
    for (const QString &t : {QStringLiteral("Po zápisu vyčistit tabulku"), QStringLiteral("Po zápisu zvyšovat doklad"),
                             QStringLiteral("Nutno dodržet podvojnost")}) {
        auto *i = new QListWidgetItem(t, m_volby);
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    m_volby->setMaximumHeight(70);
    l->addWidget(m_volby);
    // Connected only after the items were ticked. Otherwise ticking the third one would call
    // kontroly() while widgets it reads do not exist yet.
    connect(m_volby, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
        if (m_volby->row(i) == 2 && i->checkState() == Qt::Checked)
            framework::guarded([&] { kontroly(); });
    });
    // activated comes only from a choice by the user, so resetting the index in Napln_combo() does
    // not look up a batch.
    connect(m_obdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { framework::guarded([&] { zvolObdobi(); }); });
    // textEdited is not emitted by setText(), so nastav() can rewrite the number without starting
    // another database lookup.
    connect(m_doklad, &QLineEdit::textEdited, this, [this] {
        framework::guarded([&] { Spocitej_minule_hodnoty(); });
    });
    // Both VAT dates follow the date of the accounting case. editingFinished also comes when the
    // field merely loses focus, so passing through it again replaces dates entered by hand in the
    // VAT panel.
    connect(m_datum, &QDateEdit::editingFinished, this, [this] {
        m_duzp->setDate(m_datum->date());
        m_datumPD->setDate(m_datum->date());
    });
    return w;
}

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
        // The names run Edit25, Edit26, Edit27 for SU, AU and the centre. The first two take three
        // characters, the centre two.
        m_partnerUcet[i] = pole(w, QStringLiteral("Edit%1").arg(25 + i), i < 2 ? 3 : 2);
        lu->addWidget(m_partnerUcet[i]);
    }
    l->addLayout(lu, 2, 1);
    auto *ld = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_faSazby[i] = new QLabel(w);
        m_faDan[i] = pole(w, QStringLiteral("scFaDan%1").arg(i + 1));
        ld->addWidget(m_faSazby[i]);
        ld->addWidget(m_faDan[i]);
        // Typing a tax on the invoice page carries it over to the same row of the VAT panel: the
        // current panel is copied, the helper works out code, tax and base for rate i, and only
        // that row is written back.
        connect(m_faDan[i], &QLineEdit::textEdited, this, [this, i](const QString &t) {
            framework::guarded([&] {
                PanelDph p = doklad().panel;
                dan_faktury_do_panelu(druh(), i, t, m_k.sazby[i], p);
                m_kod[i]->setText(p.kod[i]);
                m_dan[i]->setText(p.dan[i]);
                m_zaklad[i]->setText(p.zaklad[i]);
                // A lone minus is the start of a negative amount. The full check rewrites the
                // fields, so it waits until a digit follows.
                if (t != QLatin1String("-"))
                    Udelej_komplexni_kontrolu_faktury();
            });
        });
    }
    l->addLayout(ld, 2, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Zaplacené zálohy"), w), 3, 0);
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
    // For these fields the full check waits until the entry is finished, because it writes the
    // adjusted values back into the widgets. The invoice number also refreshes the VAT document
    // number, which may be built from it.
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
    // The tax fields need only the key filter here; their check is already connected to textEdited
    // above.
    for (QLineEdit *e : m_faDan)
        e->installEventFilter(this);
    return w;
}

QWidget *TForm10::postavSaldo()
{
    m_saldo = new QGroupBox(QStringLiteral("Údaje pro saldokonto"), this);
    m_saldo->setObjectName(QStringLiteral("pnSaldo"));
    auto *l = new QGridLayout(m_saldo);
    m_partner = pole(m_saldo, QStringLiteral("Edit2"), 5);
    l->addWidget(m_partner, 0, 0);
    auto *adresy = new QPushButton(QStringLiteral("..."), m_saldo);
    adresy->setObjectName(QStringLiteral("btAdresy"));
    connect(adresy, &QPushButton::clicked, this, &TForm10::nedostupne);
    l->addWidget(adresy, 0, 1);
    // The four address lines are named Edit3 to Edit6 and take layout rows 1 to 4, which leaves
    // row 5 for the postal code.
    for (int i = 0; i < 4; ++i) {
        m_adresa[i] = pole(m_saldo, QStringLiteral("Edit%1").arg(3 + i), 30);
        l->addWidget(m_adresa[i], 1 + i, 0, 1, 2);
    }
    m_psc = pole(m_saldo, QStringLiteral("Edit7"), 6);
    l->addWidget(m_psc, 5, 0);
    m_vystaveno = datum(m_saldo, QStringLiteral("DateTimePicker2"));
    m_splatno = datum(m_saldo, QStringLiteral("DateTimePicker3"));
    l->addWidget(new QLabel(QStringLiteral("Vystaveno"), m_saldo), 6, 0);
    l->addWidget(m_vystaveno, 6, 1);
    l->addWidget(new QLabel(QStringLiteral("Splatno"), m_saldo), 7, 0);
    l->addWidget(m_splatno, 7, 1);
    for (QWidget *e : {static_cast<QWidget *>(m_partner), static_cast<QWidget *>(m_adresa[0]),
                       static_cast<QWidget *>(m_adresa[1]), static_cast<QWidget *>(m_adresa[2]),
                       static_cast<QWidget *>(m_adresa[3]), static_cast<QWidget *>(m_psc)})
        e->installEventFilter(this);
    for (QLineEdit *e : m_adresa)
        connect(e, &QLineEdit::textEdited, this, [this] { framework::guarded([&] { kontroly(); }); });
    // In a general document the first address line also serves as the text of grid row 1, but only
    // while that cell is empty, so a text already entered is kept.
    connect(m_adresa[0], &QLineEdit::editingFinished, this, [this] {
        if (!fakturou() && m_grid->bunka(1, sl::Text).isEmpty())
            m_grid->nastavBunku(1, sl::Text, m_adresa[0]->text());
    });
    // dateChanged fires for changes made from code as well, so the due date follows the issue date
    // whoever moved it.
    connect(m_vystaveno, &QDateEdit::dateChanged, this, [this](const QDate &d) { m_splatno->setDate(splatnost(d)); });
    // Once the user has finished with either date field, nastavDatumyFaktury() leaves both dates
    // alone until the flag is reset by a clear, a successful write or closing.
    connect(m_vystaveno, &QDateEdit::editingFinished, this, [this] { m_datumyZadany = true; });
    connect(m_splatno, &QDateEdit::editingFinished, this, [this] { m_datumyZadany = true; });
    return m_saldo;
}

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
    // The position of each item is cast to Predsazeni in dosadDoklad() and stored as a number by
    // done(). Reordering the items would change the meaning of settings already saved.
    m_predsazovat->addItems({QStringLiteral("zadat hodnotu ručně"), QStringLiteral("předsadit doklad"),
                             QStringLiteral("předsadit fakturu")});
    m_predsazovat->setCurrentIndex(framework::cti_ini_cislo(m_k.ucetFolder + QStringLiteral("/Nastaveni.ini"),
                                                            QStringLiteral("Konfigurace"),
                                                            QStringLiteral("predsadit_dokladu_dph"), 1));
    l->addWidget(new QLabel(QStringLiteral("Do dokladu DPH"), m_dph), 0, 3);
    l->addWidget(m_predsazovat, 0, 4);
    connect(m_predsazovat, qOverload<int>(&QComboBox::activated), this, [this] { dosadDoklad(); });
    l->addWidget(new QLabel(QStringLiteral("Kód"), m_dph), 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Daň"), m_dph), 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Základ"), m_dph), 1, 3);
    for (int i = 0; i < 3; ++i) {
        // The text is a placeholder until showEvent() puts in the rates from the context.
        m_sazby[i] = new QLabel(QStringLiteral("XX %"), m_dph);
        m_kod[i] = pole(m_dph, QStringLiteral("scKod%1").arg(i + 1), 3);
        m_dan[i] = castka(m_dph, QStringLiteral("scDan%1").arg(i + 1));
        m_zaklad[i] = castka(m_dph, QStringLiteral("scZaklad%1").arg(i + 1));
        l->addWidget(m_sazby[i], 2 + i, 0);
        l->addWidget(m_kod[i], 2 + i, 1);
        l->addWidget(m_dan[i], 2 + i, 2);
        l->addWidget(m_zaklad[i], 2 + i, 3);
    }
    m_duzp = datum(m_dph, QStringLiteral("scDuzp"));
    m_datumPD = datum(m_dph, QStringLiteral("scDatumPD"));
    m_dic = pole(m_dph, QStringLiteral("scDic"), 15);
    m_banka = pole(m_dph, QStringLiteral("scBanka"), 25);
    l->addWidget(new QLabel(QStringLiteral("DUZP"), m_dph), 5, 0);
    l->addWidget(m_duzp, 5, 1);
    l->addWidget(new QLabel(QStringLiteral("Datum přijetí dokladu"), m_dph), 5, 2);
    l->addWidget(m_datumPD, 5, 3);
    l->addWidget(new QLabel(QStringLiteral("DIČ"), m_dph), 6, 0);
    l->addWidget(m_dic, 6, 1);
    l->addWidget(new QLabel(QStringLiteral("Banka"), m_dph), 6, 2);
    l->addWidget(m_banka, 6, 3);
    // doklad() passes on the selected texts of these three lists, not their indexes, so the
    // wording of the items is itself data for the checks and the write.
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
    // Typing here only reruns the checks; nothing is written back into the panel, so the cursor
    // stays where it is. Texts set by nastav() emit no textEdited and cause no further round.
    for (QLineEdit *e : {m_dokladDph, m_dic, m_kod[0], m_kod[1], m_kod[2], m_dan[0], m_dan[1], m_dan[2], m_zaklad[0],
                         m_zaklad[1], m_zaklad[2]})
        connect(e, &QLineEdit::textEdited, this, [this] { framework::guarded([&] { kontroly(); }); });
    for (QComboBox *c : {m_sekce, m_predmet, m_rezim})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([&] { kontroly(); }); });
    for (QCheckBox *c : {m_pomer, m_p44})
        connect(c, &QCheckBox::toggled, this, [this] { framework::guarded([&] { kontroly(); }); });
    m_dokladDph->installEventFilter(this);
    return m_dph;
}

QWidget *TForm10::postavTlacitka()
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("pnTlacitka"));
    auto *l = new QHBoxLayout(w);
    // Creates one button and, if a key is given, a window-wide shortcut for it. The action is
    // copied into the click handler, so it remains valid after this function has returned.
    auto tlacitko = [&](const QString &jmeno, const QString &text, const QKeySequence &klavesa,
                        std::function<void()> akce) {
        auto *b = new QPushButton(text, w);
        b->setObjectName(jmeno);
        // In a QDialog a push button is otherwise an auto-default one and could be pressed by
        // Enter, which in this window moves from field to field.
        b->setAutoDefault(false);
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
            // The key goes through click(), so it takes the same path as the mouse, including the
            // change of focus that completes the open edit. The test makes the key do nothing when
            // the button is disabled or hidden, as btPokladniDoklad is for invoices.
            connect(a, &QAction::triggered, b, [b] {
                if (b->isEnabled() && b->isVisible())
                    b->click();
            });
            addAction(a);
        }
        return b;
    };
    tlacitko(QStringLiteral("btOsnova"), QStringLiteral("Osnova"), Qt::Key_F5, [this] { nedostupne(); });
    tlacitko(QStringLiteral("btVykony"), QStringLiteral("Výkony"), Qt::Key_F6, [this] { nedostupne(); });
    m_prohlizet = tlacitko(QStringLiteral("btProhlizet"), QStringLiteral("Prohlížet"), Qt::Key_F7, [this] { nedostupne(); });
    // The argument tells zapis() which button was used: 1 writes only, 2 also asks for the printed
    // document.
    m_zapsat = tlacitko(QStringLiteral("btZapsat"), QStringLiteral("Zapsat"), Qt::Key_F2, [this] { zapis(1); });
    tlacitko(QStringLiteral("btSmazat"), QStringLiteral("Smazat"), Qt::Key_F11, [this] { smazat(); });
    m_zapsatDoklad = tlacitko(QStringLiteral("btZapsatDoklad"), QStringLiteral("Zapsat a doklad"), Qt::Key_F3,
                              [this] { zapis(2); });
    tlacitko(QStringLiteral("btUhrady"), QStringLiteral("Úhrady"), Qt::Key_F4, [this] { nedostupne(); });
    m_cislaDokladu = tlacitko(QStringLiteral("btCislaDokladu"), QStringLiteral("Čísla dokladů"), Qt::Key_F9,
                              [this] { nedostupne(); });
    tlacitko(QStringLiteral("btKalkulacka"), QStringLiteral("Kalkulačka"), Qt::Key_F10, [this] { nedostupne(); });
    tlacitko(QStringLiteral("btKalkJedn"), QStringLiteral("Kalk. jedn."), {}, [this] { nedostupne(); });
    tlacitko(QStringLiteral("btDodListy"), QStringLiteral("Dod. listy"), {}, [this] { nedostupne(); });
    tlacitko(QStringLiteral("btSouvztaznosti"), QStringLiteral("Souvztaž."), {}, [this] { nedostupne(); });
    m_pokladni = tlacitko(QStringLiteral("btPokladniDoklad"), QStringLiteral("Pokladní doklad"), {},
                          [this] { nedostupne(); });
    auto *zustatky = tlacitko(QStringLiteral("btZustatky"), QStringLiteral("Zůstatky"), Qt::Key_F8, [this] { nedostupne(); });
    // Balances and document numbers stay off until zvolObdobi() has a month. The balances button
    // is switched on even for a closed month, the document numbers button only for an open one.
    zustatky->setEnabled(false);
    m_cislaDokladu->setEnabled(false);
    return w;
}

void TForm10::nedostupne() { ui::information(kNedostupne); }

// Fills the list so that the position equals the month number: index 0 is the opening state on 1
// January, index 5 is květen, index 12 prosinec. mesic_zuctovani() returns the index directly and
// depends on this.
void TForm10::Napln_combo()
{
    static const char *const mesice[] = {"leden ", "únor ", "březen ", "duben ", "květen ", "červen ", "červenec ",
                                         "srpen ", "září ", "říjen ", "listopad ", "prosinec "};
    const QSignalBlocker b(m_obdobi);
    m_obdobi->clear();
    // The year is padded to four digits, so 5 would be shown as 0005.
    const QString rok = QString::number(m_k.rok).rightJustified(4, u'0');
    m_obdobi->addItem(QStringLiteral("stav k 1.1. ") + rok);
    for (const char *m : mesice)
        m_obdobi->addItem(QString::fromUtf8(m) + rok);
    // Without this line the combo would settle on its first item, and index 0 is a real period.
    // With -1 the user has to choose one.
    m_obdobi->setCurrentIndex(-1);
}

// Returns 0 to 12, or 99 when no period is selected. Zero is a valid result, so callers must
// compare with 99 instead of testing for zero.
int TForm10::mesic_zuctovani() const
{
    const int i = m_obdobi->currentIndex();
    return i >= 0 && i <= 12 ? i : 99;
}

bool TForm10::fakturou() const { return druh() != DruhDokladu::Vseobecny; }

// The radio buttons share a parent and exclude one another. The general document is the fallback
// when neither invoice button is checked.
DruhDokladu TForm10::druh() const
{
    return m_druhy[1]->isChecked() ? DruhDokladu::Prijata
           : m_druhy[2]->isChecked() ? DruhDokladu::Vydana
                                     : DruhDokladu::Vseobecny;
}

// Takes a snapshot of the whole form. Numbers and amounts stay as typed text and are interpreted
// by the functions that receive the value. Later edits do not reach a snapshot already taken, so
// methods call this again after changing widgets.
Doklad TForm10::doklad() const
{
    Doklad d;
    HlavickaDokladu &h = d.hlavicka;
    h.druh = druh();
    h.doklad = m_doklad->text();
    h.datumZuctovani = m_datum->date();
    h.mesic = mesic_zuctovani();
    // The year and the batch come from members, not from input fields; the batch is the one last
    // found for the chosen month.
    h.rok = m_k.rok;
    h.davka = m_davka;
    h.partner = m_partner->text();
    for (int i = 0; i < 4; ++i)
        h.adresa[i] = m_adresa[i]->text();
    h.psc = m_psc->text();
    h.vystaveno = m_vystaveno->date();
    h.splatno = m_splatno->date();
    h.vycistit = m_volby->item(0)->checkState() == Qt::Checked;
    h.zvysovat = m_volby->item(1)->checkState() == Qt::Checked;
    h.podvojnost = m_volby->item(2)->checkState() == Qt::Checked;
    d.radky = m_grid->obsah();
    Faktura &f = d.faktura;
    f.castka = m_castka->text();
    f.su = m_partnerUcet[0]->text();
    f.au = m_partnerUcet[1]->text();
    f.st = m_partnerUcet[2]->text();
    f.cislo = m_cisloFa->text();
    for (int i = 0; i < 3; ++i)
        f.dan[i] = m_faDan[i]->text();
    f.zalohy = m_zalohy->obsah();
    f.rozpis = m_rozpis->obsah();
    PanelDph &p = d.panel;
    p.doklad = m_dokladDph->text();
    for (int i = 0; i < 3; ++i) {
        p.kod[i] = m_kod[i]->text();
        p.dan[i] = m_dan[i]->text();
        p.zaklad[i] = m_zaklad[i]->text();
    }
    p.duzp = m_duzp->date();
    p.datumPD = m_datumPD->date();
    p.dic = m_dic->text();
    p.banka = m_banka->text();
    p.sekce = m_sekce->currentText();
    p.predmet = m_predmet->currentText();
    p.rezim = m_rezim->currentText();
    p.pomer = m_pomer->isChecked();
    p.p44 = m_p44->isChecked();
    return d;
}

// Writes back less than doklad() reads: the texts and the three grids. The document kind, the
// period, all dates, the options and the lists and check boxes of the VAT panel keep their state,
// so a change made to those in d does not appear on screen.
void TForm10::nastav(const Doklad &d)
{
    const HlavickaDokladu &h = d.hlavicka;
    // setText() moves the cursor to the end and drops the undo history. An unchanged number is
    // therefore left alone, so that a check does not disturb typing in this field.
    if (m_doklad->text() != h.doklad)
        m_doklad->setText(h.doklad);
    m_partner->setText(h.partner);
    for (int i = 0; i < 4; ++i)
        m_adresa[i]->setText(h.adresa[i]);
    m_psc->setText(h.psc);
    m_grid->nastavObsah(d.radky);
    const Faktura &f = d.faktura;
    m_castka->setText(f.castka);
    m_partnerUcet[0]->setText(f.su);
    m_partnerUcet[1]->setText(f.au);
    m_partnerUcet[2]->setText(f.st);
    m_cisloFa->setText(f.cislo);
    for (int i = 0; i < 3; ++i)
        m_faDan[i]->setText(f.dan[i]);
    m_zalohy->nastavObsah(f.zalohy);
    m_rozpis->nastavObsah(f.rozpis);
    m_dokladDph->setText(d.panel.doklad);
    for (int i = 0; i < 3; ++i) {
        m_kod[i]->setText(d.panel.kod[i]);
        m_dan[i]->setText(d.panel.dan[i]);
        m_zaklad[i]->setText(d.panel.zaklad[i]);
    }
    m_dic->setText(d.panel.dic);
    m_banka->setText(d.panel.banka);
}

// Gathers what the check functions need besides the document. The date lookup is passed as a
// function, so the database is queried only if a check asks for an invoice.
Prostredi TForm10::prostredi() const
{
    db::Database ucet(m_k.ucetFolder);
    // The database object is captured by value because the local one is gone when the function is
    // called. mutable is required since the lookup uses that copy as a non-const object.
    return {m_tridy, m_k.seznamy, m_k.sazby, [ucet](const QString &cfa) mutable {
                return datum_zuctovani_faktury(ucet, cfa);
            }};
}

// Refreshes what may have changed since the window was last shown: control data, rates, existing
// postings and the batch. The widgets themselves are built once, in the constructor.
void TForm10::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::guarded([&] {
        setWindowTitle(m_k.hlavicka);
        // If the control file cannot be read, the error is shown and m_tridy keeps its previous
        // value; the rest of the setup continues.
        const io::Result<RidUcet> rid = cti_ridici_soubor(m_k.ucetFolder);
        if (rid)
            m_tridy = TridyUctu(*rid);
        else
            ui::error(rid.error());
        for (int i = 0; i < 3; ++i) {
            const QString s = QString::number(m_k.sazby[i]) + QStringLiteral(" %");
            m_sazby[i]->setText(s);
            m_faSazby[i]->setText(s);
        }
        db::Database ucet(m_k.ucetFolder);
        // The row count is requested only when the table exists, since && stops at the first false
        // operand.
        m_prohlizet->setEnabled(ucet.tableExists(QStringLiteral("Uctovano"))
                                && ucet.rowCount(QStringLiteral("Uctovano")) > 0);
        // Closing does not reset the period, so on a second opening a month may already be
        // selected. A batch is then looked up again; with 99 there is no month to look it up for.
        if (mesic_zuctovani() != 99) {
            m_davka = Zjisti_volnou_davku(ucet, mesic_zuctovani(), m_k.rok);
            m_gbDavka->setTitle(QStringLiteral("Dávka ") + QString::number(m_davka));
        }
        panelDph(fakturou());
        m_saldo->setVisible(fakturou());
        kontroly();
        m_doklad->setFocus();
    });
}

// Both accept() and reject() end here. The form is emptied before the base class closes the
// window, so the next opening does not start with the old document.
void TForm10::done(int r)
{
    framework::zapis_ini_cislo(m_k.ucetFolder + QStringLiteral("/Nastaveni.ini"), QStringLiteral("Konfigurace"),
                               QStringLiteral("predsadit_dokladu_dph"), m_predsazovat->currentIndex());
    Doklad d = doklad();
    vycisti_displej(d, 2);
    nastav(d);
    povolZapis(false);
    m_saldo->hide();
    panelDph(false);
    // Lets the next document receive its invoice dates from the accounting date again.
    m_datumyZadany = false;
    QDialog::done(r);
}

// Switches the window to another kind of document. By the time it runs the radio button has
// already changed, so doklad() and fakturou() report the new kind.
void TForm10::zvolDruh(int i)
{
    m_stranky->setCurrentIndex(i == 0 ? 0 : 1);
    m_nadpisFaktury->setText(i == 2 ? QStringLiteral("Zaúčtování vystavené faktury")
                                    : QStringLiteral("Zaúčtování přijaté faktury"));
    m_nadpisRozpisu->setText(i == 2 ? QStringLiteral("Rozepsání výnosů") : QStringLiteral("Rozepsání nákladů"));
    // These buttons have no member pointer and are found by object name, so the names given in
    // postavTlacitka() must stay the same. They are enabled only for a general document.
    for (const char *jmeno : {"btUhrady", "btDodListy", "btSouvztaznosti"})
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(jmeno)))
            b->setEnabled(i == 0);
    m_pokladni->setVisible(i == 0);
    if (i > 0) {
        // The first supplier or customer account from the control data is offered as SU. Zero
        // means that none is set and leaves the field blank instead of showing 0. This comes
        // before doklad() so that the snapshot below contains the account.
        const qint16 su = i == 1 ? m_tridy.rid().ucty_dodavatelu[0] : m_tridy.rid().ucty_odberatelu[0];
        m_partnerUcet[0]->setText(su ? QString::number(su) : QString());
    }
    Doklad d = doklad();
    vycisti_displej(d, 3);
    nastav(d);
    m_saldo->setVisible(i > 0);
    panelDph(i > 0);
    // The kind decides which check runs and where typing continues: the first cell of the grid, or
    // the invoice number.
    if (i == 0) {
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        m_grid->jdiNa(1, 1);
        m_grid->setFocus();
    } else {
        Udelej_komplexni_kontrolu_faktury();
        m_cisloFa->setFocus();
    }
}

// Reacts to a chosen period: it loads the earlier totals of the document, finds a batch number and
// reruns the checks.
void TForm10::zvolObdobi()
{
    const int m = mesic_zuctovani();
    if (m == 99)
        return;
    findChild<QPushButton *>(QStringLiteral("btZustatky"))->setEnabled(true);
    // The test for 99 above keeps that value from being used as an index here. A closed month
    // remains selected after the warning, but no batch is looked up for it, and zapis() tests the
    // month again before writing.
    if (m_tridy.rid().uzavreno[m]) {
        ui::warning(QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
        return;
    }
    Spocitej_minule_hodnoty();
    db::Database ucet(m_k.ucetFolder);
    // Chosen once per month: every document of this opening shares it, and so does another
    // session that chose the same month meanwhile.
    m_davka = Zjisti_volnou_davku(ucet, m, m_k.rok);
    m_gbDavka->setTitle(QStringLiteral("Dávka ") + QString::number(m_davka));
    // The checks already ran inside Spocitej_minule_hodnoty(), but with the previous batch number.
    // This pass sees the new one.
    kontroly();
    m_cislaDokladu->setEnabled(true);
}

// Reloads the amounts already posted under the same document number, month and year, which the
// recapitulation shows beside the current entry.
void TForm10::Spocitej_minule_hodnoty()
{
    // Reset first, so that an empty number or a missing month leaves no totals from the previous
    // document behind.
    m_minule = {};
    const QString cislo = m_doklad->text();
    if (je_udaj(cislo) && mesic_zuctovani() != 99) {
        db::Database ucet(m_k.ucetFolder);
        // The ledger:: prefix is needed: inside the class the plain name finds this member, which
        // takes no arguments and hides the free function.
        m_minule = ledger::Spocitej_minule_hodnoty(ucet, mesic_zuctovani(), m_k.rok, framework::na_cele_cislo(cislo));
    }
    kontroly();
}

void TForm10::Napln_rekapitulaci(const KontrolniSoucty &s)
{
    const auto radky = ledger::Napln_rekapitulaci(m_minule, s);
    for (int r = 0; r < 3; ++r) {
        const double hodnoty[3] = {radky[r].md, radky[r].dal, radky[r].rozdil};
        // The table takes ownership of each new item and deletes the one it replaces, so refilling
        // after every check needs no clean-up.
        m_rekapitulace->setItem(r, 0, new QTableWidgetItem(radky[r].radek));
        for (int c = 0; c < 3; ++c) {
            auto *i = new QTableWidgetItem(framework::format_castky(hodnoty[c]));
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The third amount is the difference between the two sides; it is always drawn in red,
            // also when it is zero.
            if (c == 2)
                i->setForeground(Qt::red);
            m_rekapitulace->setItem(r, c + 1, i);
        }
    }
}

// The central check: it judges a fresh snapshot and updates totals, messages and write buttons. It
// changes no input field, so it can run at each keystroke.
void TForm10::kontroly()
{
    // While Udelej_komplexni_kontrolu_faktury() is writing values back, a signal could lead here
    // with only half of the fields updated. The flag skips such a call, and one check follows when
    // the writing is done.
    if (m_uvnitr)
        return;
    const Doklad d = doklad();
    if (fakturou()) {
        const SouctyFaktury s = Spocitej_kontrolni_cisla_faktury(d);
        m_maByt->setText(framework::format_castky(s.maByt) + QStringLiteral(" Kč"));
        m_rozepsano->setText(framework::format_castky(s.rozepsano) + QStringLiteral(" Kč"));
        m_zbyva->setText(framework::format_castky(s.zbyva) + QStringLiteral(" Kč"));
        Napln_rekapitulaci(s.soucty);
        zobrazKontrolu(Hledej_chyby_v_zadani_faktur(d, s.soucty, prostredi()));
    } else {
        const KontrolniSoucty s = Spocitej_kontrolni_cisla_vseob_dokl(d.radky);
        Napln_rekapitulaci(s);
        // isHidden() reports whether the panel itself was hidden. isVisible() would also be false
        // while the dialog is not on screen, and the check would then treat the VAT panel as
        // switched off.
        const VysledekKontroly v = Hledej_chyby_ve_vseobecnem_dokladu(d, !m_dph->isHidden(), s, prostredi());
        zobrazKontrolu(v);
        m_kontrolaFaktury->setText(v.upozorneniFaktury);
        m_doporucena->setText(v.doporucenaSekce);
        m_doporucena->setStyleSheet(v.sekceOk ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        m_pokladni->setEnabled(v.zapisPovolen);
    }
}

// Shows the messages one per line and hides the box when there are none. The write buttons follow
// zapisPovolen, not the empty list, so a result can carry messages and still permit the write.
void TForm10::zobrazKontrolu(const VysledekKontroly &v)
{
    m_chyby->setPlainText(v.chyby.join(u'\n'));
    m_chyby->setVisible(!v.chyby.isEmpty());
    povolZapis(v.zapisPovolen);
}

void TForm10::povolZapis(bool ano)
{
    m_zapsat->setEnabled(ano);
    m_zapsatDoklad->setEnabled(ano);
}

// Hiding also empties the panel, because doklad() reads the widgets whether they are visible or
// not and old taxes would otherwise stay in the document. Amounts return to 0,00; the dates and
// the selected section, subject and regime are kept.
void TForm10::panelDph(bool videt)
{
    m_dph->setVisible(videt);
    if (!videt) {
        m_dokladDph->clear();
        for (int i = 0; i < 3; ++i) {
            m_kod[i]->clear();
            m_dan[i]->setText(QStringLiteral("0,00"));
            m_zaklad[i]->setText(QStringLiteral("0,00"));
        }
        m_banka->clear();
        m_dic->clear();
    }
}

void TForm10::dosadDoklad()
{
    if (m_dph->isHidden())
        return;
    Doklad d = doklad();
    // The panel passed for output is part of the same snapshot. Only its document number is taken
    // back to the screen, and the other fields are not touched.
    dosad_doklad_do_panelu_DPH(Predsazeni(m_predsazovat->currentIndex()), d, d.panel);
    m_dokladDph->setText(d.panel.doklad);
}

// Derives the issue and due dates from the accounting date once per document. The flag set at the
// end makes later checks leave them alone, even if the accounting date changes afterwards.
void TForm10::nastavDatumyFaktury()
{
    if (m_datumyZadany)
        return;
    m_vystaveno->setDate(m_datum->date());
    // Not covered by the dateChanged handler: if the issue date already equals the accounting
    // date, no signal comes, and a due date left from an earlier document would remain.
    m_splatno->setDate(splatnost(m_datum->date()));
    m_datumyZadany = true;
}

// Adjusts the grid first and then decides from the adjusted accounts which panels belong to the
// document. The VAT panel is settled before kontroly(), since its visibility is an input of the
// check.
void TForm10::Udelej_komplexni_kontrolu_vseobecneho_dokladu()
{
    Mrizka r = m_grid->obsah();
    Uprav_zadani_vseobecneho_dokladu(r, m_tridy);
    m_grid->nastavObsah(r);
    const bool dph = panel_pro_DPH_zviditelnit(r, m_tridy);
    // The document number is filled in only when the panel appears. While it stays open, a number
    // changed by hand is not overwritten by the next check.
    if (dph && m_dph->isHidden()) {
        panelDph(true);
        dosadDoklad();
    } else if (!dph) {
        panelDph(false);
    }
    kontroly();
    if (!pouzivaSaldokonto(r, m_tridy)) {
        m_saldo->hide();
        return;
    }
    nastavDatumyFaktury();
    m_saldo->show();
    // The issue and due dates are shown only if a line uses an invoice account; other balance
    // accounts need just the partner and address.
    const bool datumy = maFakturacniUcet(r, m_tridy);
    m_vystaveno->setVisible(datumy);
    m_splatno->setVisible(datumy);
}

// Runs the adjusted invoice through the form: snapshot, adjustment, write-back, then a single
// check. It rewrites the fields, so it belongs to finished entries rather than to each keystroke
// in a text field.
void TForm10::Udelej_komplexni_kontrolu_faktury()
{
    Doklad d = doklad();
    uprav_fakturu(d.faktura, m_tridy);
    m_uvnitr = true;
    nastav(d);
    m_uvnitr = false;
    kontroly();
    nastavDatumyFaktury();
}

// Follows the cursor in the general grid: radek and sloupec are the cell now entered, pr and ps
// the one just left. First the cell left behind is completed, then the whole document is checked,
// and last the new cell gets its suggestion and account name.
void TForm10::bunkaZmenena(int radek, int sloupec, int pr, int ps)
{
    framework::guarded([&] {
        Mrizka r = m_grid->obsah();
        // Row 0 is not a posting line, hence pr >= 1. The copy needs a real move out of the Text
        // cell; a signal for the same cell leaves it as it is.
        if (pr >= 1 && ps == sl::Text && (radek != pr || sloupec != ps))
            kopiruj_text_shora(r, pr, ps);
        m_grid->nastavObsah(r);
        db::Database ucet(m_k.ucetFolder);
        // A centre that is empty or not a number gives "..." without a database query. If only one
        // side has a centre, the label reads for example "Střediska: ... / name"; with neither it
        // is blank.
        auto nazev = [&](int sloupecSt) {
            bool ok = false;
            const int st = r(radek, sloupecSt).trimmed().toInt(&ok);
            return ok ? nazev_strediska(ucet, st) : QStringLiteral("...");
        };
        const QString md = nazev(sl::MdSt), dal = nazev(sl::DalSt);
        m_strediska->setText(md == QLatin1String("...") && dal == QLatin1String("...")
                                 ? QString()
                                 : QStringLiteral("Střediska: ") + md + QStringLiteral(" / ") + dal);
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        // The check has adjusted the grid, so the earlier copy is out of date. Writing that one
        // back below would undo the adjustments.
        r = m_grid->obsah();
        // Suggestions are made on entering a cell and only when it is empty, so nothing typed is
        // replaced. The invoice number below also requires a line with an invoice account.
        if (sloupec == sl::Text && r(radek, sl::Text).isEmpty() && !m_k.seznamy.texty.isEmpty()) {
            dosad_text(r, radek, m_k.seznamy);
            m_grid->nastavObsah(r);
        }
        if (sloupec == sl::Cfa && !je_udaj(r(radek, sl::Cfa)) && radekSFakturou(r, radek, m_tridy)) {
            Dosad_cislo_faktury(r, radek);
            m_grid->nastavObsah(r);
        }
        // The account name follows the side on which the cursor stands: the columns from SU to
        // performance on the debit side show the debit account, the same range on the credit side
        // the credit account, and elsewhere the label is empty.
        if (sloupec >= sl::MdSu && sloupec <= sl::MdVykon)
            m_nazevUctu->setText(m_k.seznamy.nazevUctu(r(radek, sl::MdSu), r(radek, sl::MdAu)));
        else if (sloupec >= sl::DalSu && sloupec <= sl::DalVykon)
            m_nazevUctu->setText(m_k.seznamy.nazevUctu(r(radek, sl::DalSu), r(radek, sl::DalAu)));
        else
            m_nazevUctu->clear();
    });
}

// When the grid is left, the VAT panel is computed from its lines. The check comes first because
// it decides whether the panel is shown at all.
void TForm10::mrizkaOpustena()
{
    framework::guarded([&] {
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        if (!m_dph->isHidden()) {
            Doklad d = doklad();
            Dosad_data_do_panelu_DPH(d.radky, m_tridy, m_k.sazby, d.panel);
            nastav(d);
            dosadDoklad();
            // The earlier check saw the panel before it was filled, so its messages and write
            // permission have to be worked out again.
            kontroly();
        }
        m_nazevUctu->clear();
    });
}

// Empties the form but keeps the kind of document. An invoice keeps its balance and VAT groups on
// screen; a general document hides both until its accounts call for them again.
void TForm10::smazat()
{
    Doklad d = doklad();
    if (fakturou()) {
        vycisti_displej(d, 3);
        nastav(d);
        kontroly();
    } else {
        vycisti_displej(d, 2);
        nastav(d);
        kontroly();
        m_saldo->hide();
        panelDph(false);
        m_grid->jdiNa(1, 1);
    }
    // Comes after kontroly(), which may have enabled the buttons. Writing stays off until a later
    // check permits it.
    povolZapis(false);
    m_datumyZadany = false;
}

// Writes the document and prepares the form for the next one. Any return before the clearing
// leaves the input on screen, so it can be corrected and written again.
void TForm10::zapis(int rezim)
{
    if (!m_zapsat->isEnabled())
        return;
    Doklad d = doklad();
    if (m_tridy.rid().jeUzavreno(d.hlavicka.mesic)) {
        ui::warning(hlaskaUzavrenoZapis());
        m_obdobi->setFocus();
        return;
    }
    // Issued invoices skip this block. A received invoice always counts for the book; a general
    // document counts as soon as one line has an amount and a supplier account on the credit side,
    // and the loop stops at that line.
    if (d.hlavicka.druh != DruhDokladu::Vydana) {
        bool kniha = d.hlavicka.druh == DruhDokladu::Prijata;
        for (int i = 1; !kniha && i <= kRadkuDokladu; ++i)
            kniha = je_udaj(d.radky(i, sl::Castka)) && m_tridy.dodavatel(int(framework::na_cele_cislo(d.radky(i, sl::DalSu))));
        const quint16 vazba = m_tridy.rid().vazba_kniha_faktur;
        // With 2 the branch is taken without a question, with 3 the user decides and a refusal
        // goes on to the write. Other values never ask.
        if (kniha && (vazba == 2 || (vazba == 3 && framework::dotaz(QStringLiteral(
                                                                    "Chcete údaje zapsat též do knihy došlých faktur?"))))) {
            // The received-invoice book entry is not built yet: without it nothing is written.
            nedostupne();
            return;
        }
    }
    db::Database ucet(m_k.ucetFolder);
    ZapisDokladu z(ucet, m_k.ucetFolder, m_k.sazby);
    const io::Result<qint64> r = fakturou() ? z.zapis_fakturu_do_souboru(d) : z.zapis_vseobecna_data_do_souboru(d);
    if (!r) {
        ui::warning(r.error());
        // The closed-period case is recognised by its text, so the writer must return exactly the
        // string from hlaskaUzavrenoZapis() for the focus to go to the period.
        if (r.error() == hlaskaUzavrenoZapis())
            m_obdobi->setFocus();
        return;
    }
    if (rezim == 2)
        nedostupne(); // the document print comes with its own window
    // The write succeeded, so the form may be cleared now. The options for clearing the table and
    // raising the number travel in d.hlavicka.
    vycisti_displej(d, 1);
    nastav(d);
    m_prohlizet->setEnabled(true);
    povolZapis(false);
    m_datumyZadany = false;
    if (fakturou()) {
        m_rozpis->jdiNa(1, 1);
        m_cisloFa->setFocus();
    } else {
        m_saldo->hide();
        panelDph(false);
        m_grid->jdiNa(1, 1);
        m_grid->setFocus();
    }
    // The new posting changes the totals stored under its number, and the number itself may have
    // moved on, so they are read again. This also runs kontroly(), whose result replaces the
    // disabled state set above.
    if (rezim == 1)
        Spocitej_minule_hodnoty();
}

// Serves three purposes for the watched fields: a lookup when the document number is left, Enter
// as a move to the next field, and a test of typed characters before the field receives them.
bool TForm10::eventFilter(QObject *o, QEvent *e)
{
    // A number already posted only brings a notice with its date; a free one is offered to the VAT
    // panel. The result is false so that the field still handles its own loss of focus.
    if (e->type() == QEvent::FocusOut && o == m_doklad) {
        framework::guarded([&] {
            const qint64 cislo = framework::na_cele_cislo(m_doklad->text());
            db::Database ucet(m_k.ucetFolder);
            const QString datum = je_udaj(m_doklad->text()) ? datum_zuctovani_dokladu(ucet, cislo) : QString();
            if (!datum.isEmpty())
                ui::information(QStringLiteral("Číslo dokladu ") + m_doklad->text()
                                + QStringLiteral(" bylo již zúčtováno dne ") + datum + u'.');
            else
                dosadDoklad();
        });
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    auto *edit = qobject_cast<QLineEdit *>(o);
    // Enter is consumed only when a next field is known; otherwise it goes on to the widget.
    // Moving the focus still completes the edit, because editingFinished also comes with the loss
    // of focus.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        QWidget *dalsi = nullptr;
        if (o == m_doklad) {
            if (fakturou()) {
                dalsi = m_castka;
            } else {
                m_grid->jdiNa(1, 1);
                dalsi = m_grid;
            }
        } else if (o == m_datum) {
            dalsi = m_grid;
        } else if (o == m_partner) {
            dalsi = m_adresa[0];
        } else if (o == m_adresa[0] || o == m_adresa[1] || o == m_adresa[2]) {
            // The position found plus one gives the next line: from m_adresa[1] the index is 1 + 1
            // = 2. The last line has its own branch below, so the index never passes 3.
            dalsi = m_adresa[std::find(m_adresa.begin(), m_adresa.end(), o) - m_adresa.begin() + 1];
        } else if (o == m_adresa[3]) {
            dalsi = m_psc;
        } else if (o == m_psc) {
            dalsi = fakturou() ? static_cast<QWidget *>(m_castka) : m_partner;
        } else if (o == m_castka) {
            dalsi = m_partnerUcet[0];
        } else if (o == m_partnerUcet[0] || o == m_partnerUcet[1]) {
            dalsi = o == m_partnerUcet[0] ? m_partnerUcet[1] : m_partnerUcet[2];
        } else if (o == m_partnerUcet[2]) {
            dalsi = m_faDan[0];
        } else if (o == m_cisloFa) {
            dalsi = m_castka;
        } else if (o == m_faDan[0]) {
            dalsi = m_faDan[1];
        } else if (o == m_faDan[1]) {
            m_rozpis->jdiNa(1, 1);
            dalsi = m_faDan[2];
        } else if (o == m_faDan[2]) {
            m_rozpis->jdiNa(1, 1);
            dalsi = m_rozpis;
        } else if (o == m_dokladDph) {
            dalsi = m_kod[0];
        }
        if (dalsi) {
            dalsi->setFocus();
            return true;
        }
        return false;
    }
    // Only a single printable character is tested. Arrows give no text, and Backspace or Ctrl+C
    // give a control character, so they pass through unchanged.
    if (!edit || k->text().size() != 1 || !k->text()[0].isPrint())
        return QDialog::eventFilter(o, e);
    Filtr f;
    if (o == m_doklad)
        f = {Filtr::Cele, 9, 0};
    else if (o == m_partner)
        f = {Filtr::Cele, 6, 0};
    else if (o == m_castka || o == m_faDan[0] || o == m_faDan[1] || o == m_faDan[2])
        f = {Filtr::Desetinne, 15, 2};
    else if (o == m_partnerUcet[0] || o == m_partnerUcet[1])
        f = {Filtr::Cele, 4, 0};
    else if (o == m_partnerUcet[2])
        f = {Filtr::Cele, 3, 0};
    else if (o == m_cisloFa)
        f = {Filtr::Cele, 13, 0};
    else
        return QDialog::eventFilter(o, e);
    // Builds the text as it will be once the selection is replaced, with pos as the place of the
    // new character. For "12345" with "34" selected it is "12" + "5" = "125" and pos is 2.
    // selectionStart() is -1 without a selection, and the cursor position is then used for both
    // parts.
    const QString novy = edit->text().left(edit->selectionStart() >= 0 ? edit->selectionStart() : edit->cursorPosition())
                         + edit->text().mid(edit->selectionStart() >= 0 ? edit->selectionEnd() : edit->cursorPosition());
    const int pos = edit->selectionStart() >= 0 ? edit->selectionStart() : edit->cursorPosition();
    QChar c = k->text()[0];
    if (f.druh == Filtr::Desetinne && c == u'.')
        c = u',';
    // A refused character is swallowed by returning true, so the field never sees it; the beep
    // tells the user why nothing appeared.
    if (!filtr_prijme(f, novy, pos, c)) {
        QApplication::beep();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace ledger
