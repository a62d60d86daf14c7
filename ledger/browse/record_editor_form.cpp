/*
 * Shows one journal row in a modal dialog, checks it again as it is edited and saves it once no
 * fault is left. uprav stores the row and its context, fills the boxes through FormShow and load,
 * and returns whether a save took place. Edits reach zobrazit_saldo and Hledej_chyby by
 * textChanged; the latter prints the faults and switches the save action. collect turns the boxes
 * back into an Oprava, the form in which the check and the save see them. m_nacitani silences the
 * checks during load, and m_puvodni supplies what the boxes cannot express.
 */
#include "ledger/browse/record_editor_form.h"

#include "framework/forms/date_box.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "ledger/browse/number_boxes.h"
#include "ledger/posting/document.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// The empty first item stands for a row without a section, so an empty KH_SEKCE selects it and is
// not taken for an unknown value.
QStringList sekce()
{
    return {QString(), QStringLiteral("A.1."), QStringLiteral("A.2."), QStringLiteral("A.3."), QStringLiteral("A.4."),
            QStringLiteral("A.5."), QStringLiteral("B.1."), QStringLiteral("B.2."), QStringLiteral("B.3.")};
}

QLabel *popis(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// Reads an item's code the way nacti_opravu tested it, so a code accepted there finds its item.
// The first match wins; -1 is Qt's index for no selection and can go straight to setCurrentIndex.
int polozkaKodu(const QComboBox *c, int delka, int kod)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).left(delka).toInt() == kod)
            return i;
    return -1;
}

} // namespace

TForm14::TForm14(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    framework::setHelpFile(this, QStringLiteral("uc_prohlizeni_detail"));
    // The widgets are built once; rows arrive later through uprav, which can be called again on
    // the same form.
    postav();
    framework::vzhled(this);
}

QLineEdit *TForm14::pole(const QString &name, int delka)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    // A length of 0 or less leaves the box at Qt's own limit.
    if (delka > 0)
        e->setMaxLength(delka);
    return e;
}

// The length is limited twice: the filter judges typed keys, while setMaxLength also holds for
// pasted text.
QLineEdit *TForm14::cislo(const QString &name, int cislic)
{
    QLineEdit *e = pole(name, cislic);
    filtrujCislice(e, cislic);
    return e;
}

// The fifteen characters include sign and comma, so a positive amount written with two decimals
// has room for twelve digits before the comma.
QLineEdit *TForm14::castka(const QString &name, int desetin)
{
    QLineEdit *e = pole(name, 15);
    filtrujDesetinne(e, desetin, 15);
    return e;
}

// Boxes are created with the dialog as parent, and adding them to a group's layout moves them
// under that group. Qt's default tab order is the order of creation, and Enter steps along the
// same chain, so moving a creation line here also changes the order in which the user fills in the
// row.
void TForm14::postav()
{
    m_doklad = cislo(QStringLiteral("Doklad"), 8);
    m_mesic = cislo(QStringLiteral("Mesic_zuctovani"), 2);
    m_datum = new DatumBox(this);
    m_datum->setObjectName(QStringLiteral("Datum_Zuctovani"));
    auto *zaklad = new QGroupBox(QStringLiteral("Základní údaje"), this);
    auto *gz = new QGridLayout(zaklad);
    gz->addWidget(popis(QStringLiteral("Doklad"), zaklad), 0, 0);
    gz->addWidget(m_doklad, 0, 1);
    gz->addWidget(popis(QStringLiteral("Měsíc"), zaklad), 0, 2);
    gz->addWidget(m_mesic, 0, 3);
    gz->addWidget(popis(QStringLiteral("Datum"), zaklad), 0, 4);
    gz->addWidget(m_datum, 0, 5);

    m_su = cislo(QStringLiteral("Su"), 3);
    m_au = cislo(QStringLiteral("Au"), 3);
    m_st = cislo(QStringLiteral("St"), 2);
    m_vykon = cislo(QStringLiteral("Vykon"), 3);
    m_kalk = cislo(QStringLiteral("Kalk_jed"), 6);
    auto *predpis = new QGroupBox(QStringLiteral("Účtový předpis"), this);
    auto *gp = new QGridLayout(predpis);
    // Caption and box are kept in pairs, so one column index places both: the caption in row 0 and
    // the box under it in row 1.
    const std::pair<const char *, QLineEdit *> ucet[] = {
        {"SU", m_su}, {"AU", m_au}, {"Středisko", m_st}, {"Výkon", m_vykon}, {"Kalk. jedn.", m_kalk}};
    for (int i = 0; i < 5; ++i) {
        gp->addWidget(popis(QString::fromUtf8(ucet[i].first), predpis), 0, i);
        gp->addWidget(ucet[i].second, 1, i);
    }

    m_md = castka(QStringLiteral("Kcs_MD"), 2);
    m_dal = castka(QStringLiteral("Kcs_Dal"), 2);
    auto *kc = new QGroupBox(QStringLiteral("Účtovaná částka"), this);
    auto *gk = new QGridLayout(kc);
    gk->addWidget(popis(QStringLiteral("MD"), kc), 0, 0);
    gk->addWidget(m_md, 0, 1);
    gk->addWidget(popis(QStringLiteral("DAL"), kc), 1, 0);
    gk->addWidget(m_dal, 1, 1);

    m_dodOdb = cislo(QStringLiteral("DBEdit16"), 5);
    for (int i = 0; i < 4; ++i)
        m_adresa[std::size_t(i)] = pole(QStringLiteral("A%1").arg(i + 1), 30);
    m_banka = pole(QStringLiteral("Banka"), 25);
    m_vystaveni = new DatumBox(this);
    m_vystaveni->setObjectName(QStringLiteral("Datum_vystaveni"));
    m_splatnost = new DatumBox(this);
    m_splatnost->setObjectName(QStringLiteral("Datum_splatnosti"));
    // The text has to be a link, because linkActivated, connected below, is sent only for an
    // anchor; the href itself is not used.
    Label19 = new QLabel(QStringLiteral("<a href=\"#\">Smazat údaje</a>"), this);
    Label19->setObjectName(QStringLiteral("Label19"));
    auto *saldo = new QGroupBox(QStringLiteral("Údaje pro saldokonto"), this);
    auto *gs = new QGridLayout(saldo);
    gs->addWidget(popis(QStringLiteral("Odběratel/Dodavatel číslo"), saldo), 0, 0);
    gs->addWidget(m_dodOdb, 0, 1);
    gs->addWidget(Label19, 0, 2);
    gs->addWidget(popis(QStringLiteral("Adresa"), saldo), 1, 0);
    for (int i = 0; i < 4; ++i)
        gs->addWidget(m_adresa[std::size_t(i)], 1 + i, 1, 1, 2);
    gs->addWidget(popis(QStringLiteral("Banka"), saldo), 5, 0);
    gs->addWidget(m_banka, 5, 1, 1, 2);
    // Unlike the other captions, these two are kept in members, since zobrazit_saldo hides and
    // shows them together with the pickers.
    m_lbVystaveni = popis(QStringLiteral("Datum vystavení"), saldo);
    m_lbSplatnost = popis(QStringLiteral("Datum splatnosti"), saldo);
    gs->addWidget(m_lbVystaveni, 6, 0);
    gs->addWidget(m_vystaveni, 6, 1);
    gs->addWidget(m_lbSplatnost, 7, 0);
    gs->addWidget(m_splatnost, 7, 1);

    m_dphDoklad = pole(QStringLiteral("DPH_Doklad"), 60);
    m_duzp = pole(QStringLiteral("DUZP"), 10);
    m_datumPD = pole(QStringLiteral("DATUM_PD"), 10);
    m_predmet = new QComboBox(this);
    m_predmet->setObjectName(QStringLiteral("KH_PREDMET"));
    // The items come from the same function that nacti_opravu tests against, so a code accepted
    // there has an item here.
    m_predmet->addItems(predmetyOpravy());
    m_rezim = new QComboBox(this);
    m_rezim->setObjectName(QStringLiteral("KH_REZIM"));
    m_rezim->addItems(rezimyKh());
    m_sekce = new QComboBox(this);
    m_sekce->setObjectName(QStringLiteral("KH_SEKCE"));
    m_sekce->addItems(sekce());
    m_pomer = new QCheckBox(QStringLiteral("KH použit poměr"), this);
    m_pomer->setObjectName(QStringLiteral("KH_POMER"));
    m_p44 = new QCheckBox(QStringLiteral("KH § 44 ZDPH"), this);
    m_p44->setObjectName(QStringLiteral("KH_44ZDPH"));
    auto *dph = new QGroupBox(QStringLiteral("Podklady pro zúčtování DPH"), this);
    auto *gd = new QGridLayout(dph);
    gd->addWidget(popis(QStringLiteral("Daňový doklad"), dph), 0, 0);
    gd->addWidget(m_dphDoklad, 0, 1, 1, 3);
    // Row i of this table belongs to index i of kod, dan and zaklad in Oprava. The numbers in
    // these names are not what the user sees: the percentage beside each row is set in FormShow
    // from the context.
    const char *radky[3][3] = {{"DPH22_kod", "DPH22_Kcs", "DPH22_zaklad"},
                               {"DPH5_kod", "DPH5_Kcs", "DPH5_zaklad"},
                               {"DPH10_kod", "DPH10_kcs", "DPH10_zaklad"}};
    for (int i = 0; i < 3; ++i) {
        const std::size_t j = std::size_t(i);
        m_sazby[j] = popis({}, dph);
        m_kod[j] = cislo(QString::fromLatin1(radky[i][0]), 3);
        m_dan[j] = castka(QString::fromLatin1(radky[i][1]), 2);
        m_zaklad[j] = castka(QString::fromLatin1(radky[i][2]), 2);
        gd->addWidget(m_sazby[j], 1 + i, 0);
        gd->addWidget(m_kod[j], 1 + i, 1);
        gd->addWidget(m_dan[j], 1 + i, 2);
        gd->addWidget(m_zaklad[j], 1 + i, 3);
    }
    m_lbPrijeti = popis(QStringLiteral("Datum přijetí dokladu"), dph);
    const std::pair<QWidget *, QWidget *> dalsi[] = {
        {popis(QStringLiteral("DUZP"), dph), m_duzp},
        {m_lbPrijeti, m_datumPD},
        {popis(QStringLiteral("KH kód předmětu plnění"), dph), m_predmet},
        {popis(QStringLiteral("KH kód režimu plnění"), dph), m_rezim},
        {popis(QStringLiteral("Zařadit do sekce"), dph), m_sekce},
    };
    // Row 0 holds the tax document and rows 1 to 3 the rates. The five pairs take rows 4 to 8,
    // which leaves r at 9 for the check boxes.
    int r = 4;
    for (const auto &[l, w] : dalsi) {
        gd->addWidget(l, r, 0);
        gd->addWidget(w, r++, 1, 1, 3);
    }
    gd->addWidget(m_pomer, r, 0, 1, 2);
    gd->addWidget(m_p44, r, 2, 1, 2);

    m_text = pole(QStringLiteral("Text"), 30);
    m_cfa = cislo(QStringLiteral("Cfa"), 12);
    // The units allow three decimals, the number nacti_opravu shows for them; amounts have two.
    m_nj1 = castka(QStringLiteral("Nj1"), 3);
    m_nj2 = castka(QStringLiteral("Nj2"), 3);
    auto *ostatni = new QGroupBox(QStringLiteral("Ostatní údaje"), this);
    auto *go = new QGridLayout(ostatni);
    const std::pair<const char *, QLineEdit *> ost[] = {
        {"Text", m_text}, {"Číslo faktury", m_cfa}, {"Naturální jednotka 1", m_nj1}, {"Naturální jednotka 2", m_nj2}};
    for (int i = 0; i < 4; ++i) {
        go->addWidget(popis(QString::fromUtf8(ost[i].first), ostatni), i, 0);
        go->addWidget(ost[i].second, i, 1);
    }

    m_dic = pole(QStringLiteral("Dic"), 15);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    // Read-only, because Hledej_chyby replaces the whole text at each check.
    scChyby->setReadOnly(true);
    m_btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    m_btUlozit->setObjectName(QStringLiteral("btUlozit"));
    m_btStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_btStorno->setObjectName(QStringLiteral("btStorno"));
    auto *btKody = new QPushButton(QStringLiteral("? Kódy DPH"), this);
    btKody->setObjectName(QStringLiteral("btNapovedaKodyDph"));

    auto *levy = new QVBoxLayout;
    levy->addWidget(zaklad);
    levy->addWidget(predpis);
    levy->addWidget(kc);
    levy->addWidget(saldo);
    auto *pravy = new QVBoxLayout;
    pravy->addWidget(dph);
    pravy->addWidget(ostatni);
    auto *dic = new QHBoxLayout;
    dic->addWidget(popis(QStringLiteral("DIČ"), this));
    dic->addWidget(m_dic);
    pravy->addLayout(dic);
    pravy->addWidget(popis(QStringLiteral("Chybový protokol"), this));
    pravy->addWidget(scChyby, 1);
    auto *sloupce = new QHBoxLayout;
    sloupce->addLayout(levy);
    sloupce->addLayout(pravy);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btKody);
    tlacitka->addStretch();
    tlacitka->addWidget(m_btUlozit);
    tlacitka->addWidget(m_btStorno);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(sloupce, 1);
    lay->addLayout(tlacitka);

    // The actions carry the work and the buttons only trigger them, so Ctrl+S, Escape and a click
    // take the same path.
    acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = new QAction(QStringLiteral("Storno"), this);
    acStorno->setObjectName(QStringLiteral("acStorno"));
    acStorno->setShortcut(QKeySequence(Qt::Key_Escape));
    acNapovedaKodyDph = new QAction(QStringLiteral("? Kódy DPH"), this);
    acNapovedaKodyDph->setObjectName(QStringLiteral("acNapovedaKodyDph"));
    addActions({acUlozit, acStorno, acNapovedaKodyDph});
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &TForm14::acStornoExecute);
    connect(acNapovedaKodyDph, &QAction::triggered, this, &TForm14::acNapovedaKodyDphExecute);
    connect(m_btUlozit, &QPushButton::clicked, acUlozit, &QAction::trigger);
    connect(m_btStorno, &QPushButton::clicked, acStorno, &QAction::trigger);
    connect(btKody, &QPushButton::clicked, acNapovedaKodyDph, &QAction::trigger);
    // Hledej_chyby switches only the action; the button follows through this signal.
    connect(acUlozit, &QAction::changed, m_btUlozit, [this] { m_btUlozit->setEnabled(acUlozit->isEnabled()); });
    connect(Label19, &QLabel::linkActivated, this, [this] { Label19Click(); });
    // The dialog watches this box for the loss of focus, which starts the address lookup in
    // eventFilter.
    m_dodOdb->installEventFilter(this);

    // The row's kind and its faults follow these boxes; the text, units, dates and lists do not.
    for (QLineEdit *e : {m_doklad, m_mesic, m_su, m_au, m_st, m_vykon, m_kalk, m_md, m_dal, m_cfa})
        connect(e, &QLineEdit::textChanged, this, [this] {
            zobrazit_saldo();
            Hledej_chyby();
        });
    // These boxes can change the faults but not the row's kind, so the visibility of the dates is
    // not worked out again. m_datumPD is left out because the check does not read it; a bad
    // receipt date is reported on saving.
    std::vector<QLineEdit *> kontrola{m_dodOdb, m_banka, m_dic, m_dphDoklad, m_duzp};
    kontrola.insert(kontrola.end(), m_adresa.begin(), m_adresa.end());
    for (std::size_t i = 0; i < 3; ++i)
        kontrola.insert(kontrola.end(), {m_kod[i], m_dan[i], m_zaklad[i]});
    for (QLineEdit *e : kontrola)
        connect(e, &QLineEdit::textChanged, this, &TForm14::Hledej_chyby);
}

// The form keeps its own copy of the row and context but only a pointer to the database, which
// must stay alive while the form is in use. Row and context are set before FormShow, which reads
// both.
bool TForm14::uprav(db::Database &ucet, const UcetniZaznam &z, KontextOpravy k)
{
    m_ucet = &ucet;
    m_puvodni = z;
    m_k = std::move(k);
    // Cleared for each row, so a cancelled edit does not return the result of an earlier save.
    m_ulozeno = false;
    FormShow();
    m_doklad->setFocus();
    ui::execDialog(*this);
    return m_ulozeno;
}

void TForm14::FormShow()
{
    setWindowTitle(m_k.hlavicka);
    load(nacti_opravu(m_puvodni, m_k.tridy));
    // The rates are shown with a decimal comma: 12.5 becomes "12,5 %".
    for (std::size_t i = 0; i < 3; ++i)
        m_sazby[i]->setText(QString::number(m_k.sazby[i]).replace(u'.', u',') + QStringLiteral(" %"));
    // Both calls did nothing while load ran, so the kind and the faults are worked out here, once
    // and from the complete row.
    zobrazit_saldo();
    Hledej_chyby();
}

void TForm14::load(const Oprava &o)
{
    // Each setText below sends textChanged. Without this flag the check would run on a mixture of
    // the previous row and the new one; whoever calls load has to run the checks afterwards.
    m_nacitani = true;
    const std::pair<QLineEdit *, QString> texty[] = {
        {m_doklad, o.doklad}, {m_mesic, o.mesic}, {m_su, o.su}, {m_au, o.au}, {m_st, o.st}, {m_vykon, o.vykon},
        {m_kalk, o.kalk}, {m_md, o.md}, {m_dal, o.dal}, {m_cfa, o.cfa}, {m_dodOdb, o.dodOdb}, {m_banka, o.banka},
        {m_dic, o.dic}, {m_dphDoklad, o.dphDoklad}, {m_duzp, o.duzp}, {m_datumPD, o.datumPD}, {m_text, o.text},
        {m_nj1, o.nj1}, {m_nj2, o.nj2}};
    for (const auto &[e, t] : texty)
        e->setText(t);
    for (std::size_t i = 0; i < 4; ++i)
        m_adresa[i]->setText(o.adresa[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        m_kod[i]->setText(o.kod[i]);
        m_dan[i]->setText(o.dan[i]);
        m_zaklad[i]->setText(o.zaklad[i]);
    }
    m_datum->setDate(o.datum);
    m_vystaveni->setDate(o.vystaveni);
    m_splatnost->setDate(o.splatnost);
    // An unset code selects nothing. collect then leaves it unset as well, and the stored code
    // survives the save.
    m_predmet->setCurrentIndex(o.predmet ? polozkaKodu(m_predmet, 2, *o.predmet) : -1);
    m_rezim->setCurrentIndex(o.rezim ? polozkaKodu(m_rezim, 1, *o.rezim) : -1);
    // indexOf gives -1 for a section that is not in the list, which clears the selection and makes
    // collect return the stored text.
    m_sekce->setCurrentIndex(int(sekce().indexOf(o.sekce.trimmed())));
    m_pomer->setChecked(o.pomer);
    m_p44->setChecked(o.p44);
    m_nacitani = false;
}

// The pickers are read even while hidden; sestav_zaznam decides by the row's kind whether their
// dates are used.
Oprava TForm14::collect() const
{
    Oprava o;
    o.doklad = m_doklad->text();
    o.mesic = m_mesic->text();
    o.su = m_su->text();
    o.au = m_au->text();
    o.st = m_st->text();
    o.vykon = m_vykon->text();
    o.kalk = m_kalk->text();
    o.md = m_md->text();
    o.dal = m_dal->text();
    o.cfa = m_cfa->text();
    o.dodOdb = m_dodOdb->text();
    for (std::size_t i = 0; i < 4; ++i)
        o.adresa[i] = m_adresa[i]->text();
    o.banka = m_banka->text();
    o.dic = m_dic->text();
    o.dphDoklad = m_dphDoklad->text();
    for (std::size_t i = 0; i < 3; ++i) {
        o.kod[i] = m_kod[i]->text();
        o.dan[i] = m_dan[i]->text();
        o.zaklad[i] = m_zaklad[i]->text();
    }
    o.duzp = m_duzp->text();
    o.datumPD = m_datumPD->text();
    o.text = m_text->text();
    o.nj1 = m_nj1->text();
    o.nj2 = m_nj2->text();
    // A stored section the list does not offer stays as it is.
    o.sekce = m_sekce->currentIndex() < 0 ? m_puvodni.KH_SEKCE : m_sekce->currentText();
    o.pomer = m_pomer->isChecked();
    o.p44 = m_p44->isChecked();
    // The code is read back from the start of the chosen item, two characters here and one for the
    // mode, the same lengths load used to find it.
    if (m_predmet->currentIndex() >= 0)
        o.predmet = m_predmet->currentText().left(2).toInt();
    if (m_rezim->currentIndex() >= 0)
        o.rezim = m_rezim->currentText().left(1).toInt();
    o.datum = m_datum->date();
    o.vystaveni = m_vystaveni->date();
    o.splatnost = m_splatnost->date();
    return o;
}

QStringList TForm14::chyby() const
{
    // The qualified name is needed, because inside the class Hledej_chyby means the member without
    // arguments, which hides the free function. The year comes from the stored row, as no box
    // edits it.
    return ledger::Hledej_chyby(collect(), m_puvodni.Rok_zuctovani, m_k);
}

void TForm14::Hledej_chyby()
{
    if (m_nacitani)
        return;
    const QStringList c = chyby();
    scChyby->setPlainText(c.join(u'\n'));
    // Switching off the action blocks the button and Ctrl+S together, so a row with a fault cannot
    // be saved by either.
    acUlozit->setEnabled(c.isEmpty());
}

void TForm14::zobrazit_saldo()
{
    if (m_nacitani)
        return;
    // Follows the typing: on a customer account an amount entered in MD brings the fields up.
    // Hidden pickers keep their dates, so these are back when the row becomes an invoice again.
    const bool faktura = je_to_faktura(collect(), m_k.tridy);
    // The casts give the list a single element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(m_vystaveni), static_cast<QWidget *>(m_splatnost),
                       static_cast<QWidget *>(m_lbVystaveni), static_cast<QWidget *>(m_lbSplatnost),
                       static_cast<QWidget *>(m_lbPrijeti)})
        w->setVisible(faktura);
}

void TForm14::acUlozitExecute()
{
    // Holds for direct calls too: nothing is saved while faults stand or before uprav has set a
    // database.
    if (!acUlozit->isEnabled() || !m_ucet)
        return;
    // Each attempt starts from m_puvodni and the present texts, so a failed save leaves nothing
    // behind in the next one.
    const io::Result<UcetniZaznam> z = sestav_zaznam(m_puvodni, collect(), m_k.tridy);
    if (!z) {
        ui::error(z.error());
        return;
    }
    const io::Status s = uloz_opravu(*m_ucet, m_k.ucetFolder, m_k.rok, z.value());
    if (!s) {
        ui::error(s.error());
        // The closed flags as they are now, so the check shows why.
        if (const io::Result<RidUcet> rid = cti_ridici_soubor(m_k.ucetFolder))
            m_k.tridy = TridyUctu(rid.value());
        // The dialog stays open with the user's texts. If the control record could not be read,
        // the check runs on the old flags.
        Hledej_chyby();
        return;
    }
    // uprav returns this flag and not the dialog's result, so it is set only after a successful
    // write.
    m_ulozeno = true;
    accept();
}

void TForm14::acStornoExecute()
{
    // m_ulozeno stays false, so uprav reports that nothing was written.
    reject();
}

void TForm14::acNapovedaKodyDphExecute()
{
    framework::napoveda(QStringLiteral("uc_kody_dph"));
}

void TForm14::Label19Click()
{
    // dopln_adresu ignores the number 0, so leaving the box afterwards does not fill the cleared
    // lines again. Bank and dates stay as they are.
    m_dodOdb->setText(QStringLiteral("0"));
    for (QLineEdit *a : m_adresa)
        a->clear();
    // Called explicitly, since boxes that already held these values send no textChanged.
    Hledej_chyby();
    m_dodOdb->setFocus();
}

void TForm14::DBEdit16Exit()
{
    if (!m_ucet)
        return;
    // The lookup works on a collected copy, and only the address lines are written back, when an
    // entry was found. Each setText starts the check, so a fault about a missing address is judged
    // again at once.
    Oprava o = collect();
    if (!dopln_adresu(*m_ucet, o))
        return;
    for (std::size_t i = 0; i < 4; ++i)
        m_adresa[i]->setText(o.adresa[i]);
}

bool TForm14::eventFilter(QObject *o, QEvent *e)
{
    // The lookup runs beside the box's own handling, and the event still goes on. Focus is also
    // lost when another window is activated; the repeated lookup changes nothing once an address
    // line is filled.
    if (o == m_dodOdb && e->type() == QEvent::FocusOut)
        framework::guarded([this] { DBEdit16Exit(); });
    return QDialog::eventFilter(o, e);
}

void TForm14::keyPressEvent(QKeyEvent *e)
{
    // Enter moves to the next box, as in every entry form of the ledger.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Taken before QDialog sees the key, because its own handling of Enter can click the
        // default button in the middle of an entry.
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace ledger
