/*
 * Builds the basic parameters dialog and moves values between its widgets, the control record, the
 * ini settings and the VAT rates. Edits are registered by name in m_edity, and the load and
 * collect methods find them there. zakladni_parametry reads the sources, fills the dialog and runs
 * it. On saving, Button1Click checks the rates and writes the control record while the dialog is
 * still open; the rates and the ini file follow only after it has been accepted.
 */
#include "ledger/registers/basic_parameters_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "ledger/journal/control.h"
#include "ledger/registers/field_width.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {
// Names the numbered edits: jmeno(34) is Edit34. The same numbers appear in the constructor, where
// an edit is made, and in kazdyUcet, where it meets its field, so a number has to change in both
// places.
QString jmeno(int n)
{
    return QStringLiteral("Edit%1").arg(n);
}

// Empty or unreadable text counts as account 0, so clearing an edit stores 0.
int celeNeboNula(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString obecne(double v)
{
    return QLocale().toString(v, 'g', 15);
}

// Index 0 is the opening state and 1 to 12 are the months, the same positions as in the record's
// uzavreno.
const char *const kMesice[13] = {"stav k 1.1.", "leden", "únor", "březen", "duben", "květen", "červen",
                                 "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Základní parametry"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Firma
    QWidget *p = stranka(QStringLiteral("Firma"));
    auto *l = new QVBoxLayout(p);
    l->addWidget(new QLabel(QStringLiteral("Organizace je zapsána v evidenci"), p));
    // A register entry (court, section, insert) is longer than one line: a full line goes on in the next.
    for (int n : {44, 45, 46}) {
        framework::TklEdit *radek = novyEdit(p, jmeno(n), 30);
        // The third line has no successor to go on to, so the switch is off there.
        radek->setSwitchOnFinish(n != 46);
        l->addWidget(radek);
    }
    l->addWidget(new QLabel(QStringLiteral("Tři řádky po nejvýše 30 znacích; plný řádek pokračuje na dalším."), p));
    auto *typ = new QGroupBox(QStringLiteral("Typ orgranizace"), p);
    auto *typL = new QVBoxLayout(typ);
    RadioButton1 = new QRadioButton(QStringLiteral("hospodářská"), typ);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("příspěvková"), typ);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    typL->addWidget(RadioButton1);
    typL->addWidget(RadioButton2);
    l->addWidget(typ);
    l->addStretch();

    // Uzávěrky
    p = stranka(QStringLiteral("Uzávěrky"));
    l = new QVBoxLayout(p);
    l->addWidget(new QLabel(QStringLiteral("Uzavřené měsíce"), p));
    for (int i = 0; i < 13; ++i) {
        m_uzavreno[size_t(i)] = new QCheckBox(QString::fromUtf8(kMesice[i]), p);
        m_uzavreno[size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        l->addWidget(m_uzavreno[size_t(i)]);
    }
    l->addStretch();

    // Účty
    p = stranka(QStringLiteral("Účty"));
    auto *g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("Vybrané účty"), p), 0, 0, 1, 2);
    const char *const vybrane[5] = {"Materiál na cestě", "Cenový rozdíl materiálu", "Odběratelé", "Neinvest. dodavatelé",
                                    "Pokladna"};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(vybrane[i]), p), i + 1, 0);
        g->addWidget(novyEdit(p, jmeno(34 + i), 3), i + 1, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Intervaly pro účty nákladů"), p), 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Od"), p), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Do"), p), 1, 4);
    g->addWidget(novyEdit(p, jmeno(1), 3), 2, 3);
    g->addWidget(novyEdit(p, jmeno(2), 3), 2, 4);
    // A second interval for costs. Edit101 to Edit104 go to intervaly2, costs first and revenues
    // after them.
    g->addWidget(novyEdit(p, jmeno(101), 3), 3, 3);
    g->addWidget(novyEdit(p, jmeno(102), 3), 3, 4);
    g->addWidget(new QLabel(QStringLiteral("Intervaly pro účty výnosů"), p), 4, 2, 1, 3);
    g->addWidget(novyEdit(p, jmeno(3), 3), 5, 3);
    g->addWidget(novyEdit(p, jmeno(4), 3), 5, 4);
    g->addWidget(novyEdit(p, jmeno(103), 3), 6, 3);
    g->addWidget(novyEdit(p, jmeno(104), 3), 6, 4);
    g->addWidget(new QLabel(QStringLiteral("Při zadávání zobrazovat zůstatky na účtech"), p), 7, 0, 1, 5);
    auto *zust = new QHBoxLayout;
    for (int n = 39; n <= 43; ++n)
        zust->addWidget(novyEdit(p, jmeno(n), 3));
    g->addLayout(zust, 8, 0, 1, 5);
    g->setRowStretch(9, 1);

    // Saldokonto
    p = stranka(QStringLiteral("Saldokonto"));
    g = new QGridLayout(p);
    // Lays out a label and five edits with consecutive numbers: prvni 5 makes Edit5 to Edit9. p
    // and g are captured by reference, so the row lands on whatever page and grid they point to at
    // the call.
    auto radaUctu = [&](int row, const QString &label, int prvni) {
        g->addWidget(new QLabel(label, p), row, 0);
        for (int i = 0; i < 5; ++i)
            g->addWidget(novyEdit(p, jmeno(prvni + i), 3), row, i + 1);
    };
    g->addWidget(new QLabel(QStringLiteral("Saldokonto - účty sledované ve výkazu DPH"), p), 0, 0, 1, 6);
    radaUctu(1, QStringLiteral("Účty saldokonta odběratelů"), 5);
    radaUctu(2, QStringLiteral("Účty saldokonta dodavatelů"), 15);
    g->addWidget(new QLabel(QStringLiteral("Saldokonto - účty, které se nesledují ve výkazu DPH"), p), 3, 0, 1, 6);
    // In the record this row continues the customers' row above: Edit5 to Edit9 are
    // ucty_odberatelu 0 to 4, and Edit10 to Edit14 are 5 to 9.
    radaUctu(4, QStringLiteral("Účty saldokonta odběratelů"), 10);
    radaUctu(5, QStringLiteral("Účty saldokonta dodavatelů"), 20);
    g->setRowStretch(6, 1);

    // DPH
    p = stranka(QStringLiteral("DPH"));
    g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("DPH - obecné nastavení"), p), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Sleduje se na účtu"), p), 1, 0);
    g->addWidget(novyEdit(p, jmeno(25), 3), 1, 1);
    const char *const sazby[3] = {"Základní sazba", "První snížená sazba", "Druhá snížená sazba"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(sazby[i]), p), 2 + i, 0);
        framework::TklEdit *e = novyEdit(p, QStringLiteral("scDphS%1").arg(i + 1), 5);
        e->setValidator(nullptr);
        if (i == 2)
            e->setEditType(framework::etFloat);
        g->addWidget(e, 2 + i, 1);
        g->addWidget(new QLabel(QStringLiteral("%"), p), 2 + i, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Účty jdoucí do DPH, ale ne do saldokonta"), p), 5, 0, 1, 3);
    // The numbers have a gap, so they are listed. kazdyUcet repeats both lists: the position here
    // sets the column, the position there the array slot.
    const int nakupy[5] = {28, 29, 30, 105, 106};
    const int prodeje[5] = {31, 32, 33, 107, 108};
    g->addWidget(new QLabel(QStringLiteral("Nákupy"), p), 6, 0);
    g->addWidget(new QLabel(QStringLiteral("Prodeje"), p), 7, 0);
    for (int i = 0; i < 5; ++i) {
        g->addWidget(novyEdit(p, jmeno(nakupy[i]), 3), 6, i + 1);
        g->addWidget(novyEdit(p, jmeno(prodeje[i]), 3), 7, i + 1);
    }
    g->setRowStretch(8, 1);

    // Vazby
    p = stranka(QStringLiteral("Vazby"));
    l = new QVBoxLayout(p);
    auto *vazba = new QGroupBox(QStringLiteral("Vazba Účetnictví na Knihu došlých faktur"), p);
    auto *vazbaL = new QVBoxLayout(vazba);
    const char *const vazby[4] = {"žádná vazba", "při účtování VŽDY současný zápis do Knihy faktur",
                                  "při účtování DOTAZ na zápis do Knihy faktur",
                                  "hodnoty do účetnictví se dosazují z Knihy došlých faktur"};
    for (int i = 0; i < 4; ++i) {
        m_vazba[size_t(i)] = new QRadioButton(QString::fromUtf8(vazby[i]), vazba);
        // RadioButton11 to RadioButton14 stand for vazba_kniha_faktur 1 to 4.
        m_vazba[size_t(i)]->setObjectName(QStringLiteral("RadioButton%1").arg(11 + i));
        vazbaL->addWidget(m_vazba[size_t(i)]);
    }
    l->addWidget(vazba);
    l->addStretch();

    // Ostatní
    p = stranka(QStringLiteral("Ostatní"));
    l = new QVBoxLayout(p);
    scTiskInformaci = new QCheckBox(QStringLiteral("Tisk jmen zodpovědných osob na účetním dokladu"), p);
    scTiskInformaci->setObjectName(QStringLiteral("scTiskInformaci"));
    l->addWidget(scTiskInformaci);
    Panel8 = new QFrame(p);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto *osoby = new QFormLayout(Panel8);
    // Length 0 tells novyEdit to set no limit.
    osoby->addRow(QStringLiteral("Příkazce operace"), novyEdit(Panel8, QStringLiteral("scPrikazce"), 0));
    osoby->addRow(QStringLiteral("Správce rozpočtu"), novyEdit(Panel8, QStringLiteral("scSpravce"), 0));
    osoby->addRow(QStringLiteral("Průběžná řídící kontrola"), novyEdit(Panel8, QStringLiteral("scPrubeznaKontrola"), 0));
    osoby->addRow(QStringLiteral("Následná řídící konntrola"), novyEdit(Panel8, QStringLiteral("scNaslednaKontrola"), 0));
    l->addWidget(Panel8);
    l->addStretch();

    // Finanční úřad
    p = stranka(QStringLiteral("Finanční úřad"));
    auto *f = new QFormLayout(p);
    scCUfo = new QComboBox(p);
    scCUfo->setObjectName(QStringLiteral("scCUfo"));
    scCUfo->addItems(financni_urady());
    f->addRow(QStringLiteral("Finančnímu úřadu pro"), scCUfo);
    framework::TklEdit *prac = novyEdit(p, QStringLiteral("scCPracUfo"), 4);
    // novyEdit adds the digit check only for length 3, so this four-digit field needs its own.
    prac->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), prac));
    f->addRow(QStringLiteral("Územní pracoviště v, ve, pro (číslo pracoviště, 4 číslice)"), prac);
    scTypDS = new QComboBox(p);
    scTypDS->setObjectName(QStringLiteral("scTypDS"));
    // The position is stored as typ_ds, and scTypDSChange takes position 0 for the natural person,
    // so the order is fixed.
    scTypDS->addItems({QStringLiteral("F - fyzická osoba"), QStringLiteral("P - právnická osoba")});
    f->addRow(QStringLiteral("Typ daňového subjektu"), scTypDS);
    // Adds a labelled text row. With a group given, label and edit both join it, so scTypDSChange
    // can hide the row as a whole; with nullptr the row stays visible for both kinds of taxpayer.
    auto radek = [&](const QString &label, const QString &name, int delka, QList<QWidget *> *skupina) {
        auto *lbl = new QLabel(label, p);
        framework::TklEdit *e = novyEdit(p, name, delka);
        e->setValidator(nullptr);
        f->addRow(lbl, e);
        if (skupina)
            *skupina << lbl << e;
    };
    radek(QStringLiteral("Jméno"), QStringLiteral("scJmeno"), 20, &m_fyzicka);
    radek(QStringLiteral("Příjmení"), QStringLiteral("scPrijmeni"), 36, &m_fyzicka);
    radek(QStringLiteral("Jméno"), QStringLiteral("scOprJmeno"), 20, &m_pravnicka);
    radek(QStringLiteral("Příjmení"), QStringLiteral("scOprPrijmeni"), 36, &m_pravnicka);
    radek(QStringLiteral("Vztah k právnické osobě"), QStringLiteral("scOprPostaveni"), 40, &m_pravnicka);
    radek(QStringLiteral("ID datové schránky"), QStringLiteral("scIdDats"), 7, nullptr);
    radek(QStringLiteral("E-mail"), QStringLiteral("scEmail"), 255, nullptr);
    f->addRow(new QLabel(QStringLiteral("Sestavil"), p));
    radek(QStringLiteral("Jméno"), QStringLiteral("scSestJmeno"), 20, nullptr);
    radek(QStringLiteral("Příjmení"), QStringLiteral("scSestPrijmeni"), 36, nullptr);
    radek(QStringLiteral("Telefon"), QStringLiteral("scSestTelef"), 14, nullptr);
    f->addRow(new QLabel(
        QStringLiteral("Zde zadáváme údaje společné pro všechna elektronická i tisková podání na finanční úřad."), p));

    Button1 = new QPushButton(QStringLiteral("Uložit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    btStorno->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button1);
    tlacitka->addWidget(btStorno);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(tlacitka);

    // Text edits take any text; the account edits digits only.
    for (const QString &n : {QStringLiteral("Edit44"), QStringLiteral("Edit45"), QStringLiteral("Edit46"),
                             QStringLiteral("scPrikazce"), QStringLiteral("scSpravce"),
                             QStringLiteral("scPrubeznaKontrola"), QStringLiteral("scNaslednaKontrola")})
        m_edity.value(n)->setValidator(nullptr);

    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(scTypDS, &QComboBox::currentIndexChanged, this, [this] { scTypDSChange(); });
    connect(scTiskInformaci, &QCheckBox::toggled, Panel8, &QWidget::setVisible);
}

// Pages are numbered as they are made: the count before adding, plus one, gives TabSheet1 for the
// first. Button1Click jumps to a page by its index, so inserting a page ahead of DPH shifts that
// number.
QWidget *TForm2::stranka(const QString &title)
{
    auto *w = new QWidget(PageControl1);
    w->setObjectName(QStringLiteral("TabSheet%1").arg(PageControl1->count() + 1));
    PageControl1->addTab(w, title);
    return w;
}

// Creates an edit and registers it under its name. A positive length sets the limit; exactly 3
// marks an account number and adds the digit check. Names must be unique, as a second edit with
// the same name would take the place of the first in m_edity.
framework::TklEdit *TForm2::novyEdit(QWidget *parent, const QString &name, int delka)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(name);
    if (delka > 0) {
        e->setMaxLength(delka);
        hlidej_sirku(e);
    }
    if (delka == 3)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    m_edity.insert(name, e);
    return e;
}

// Pairs the account edits with their fields in one place, so load and collect cannot disagree. f
// receives the field by reference: load shows it in the edit, collect writes the edit into it. The
// method can be const because the caller's record changes, not the form.
void TForm2::kazdyUcet(RidUcet &rid, const std::function<void(framework::TklEdit *, qint16 &)> &f) const
{
    auto e = [this](int n) { return m_edity.value(jmeno(n)); };
    for (int i = 0; i < 5; ++i) {
        f(e(34 + i), rid.vybrane_ucty[size_t(i)]);
        f(e(39 + i), rid.zustatkove_ucty[size_t(i)]);
        f(e(5 + i), rid.ucty_odberatelu[size_t(i)]);
        f(e(10 + i), rid.ucty_odberatelu[size_t(5 + i)]);
        f(e(15 + i), rid.ucty_dodavatelu[size_t(i)]);
        f(e(20 + i), rid.ucty_dodavatelu[size_t(5 + i)]);
    }
    f(e(1), rid.naklady_od);
    f(e(2), rid.naklady_do);
    f(e(3), rid.vynosy_od);
    f(e(4), rid.vynosy_do);
    for (int i = 0; i < 4; ++i)
        f(e(101 + i), rid.intervaly2[size_t(i)]);
    f(e(25), rid.ucet_dph);
    const int nakupy[5] = {28, 29, 30, 105, 106};
    const int prodeje[5] = {31, 32, 33, 107, 108};
    for (int i = 0; i < 5; ++i) {
        f(e(nakupy[i]), rid.dph_nakupy[size_t(i)]);
        f(e(prodeje[i]), rid.dph_prodeje[size_t(i)]);
    }
}

void TForm2::load(const RidUcet &rid, const QString &hlavicka)
{
    // Kept as the base for Button1Click, so fields of the record that this form does not show are
    // carried over on saving.
    m_rid = rid;
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Základní parametry - ") + hlavicka);
    // Qt refuses to uncheck the checked button of an exclusive group. Switching exclusivity off
    // lets both end up unchecked when typ_organizace is neither 1 nor 2.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    RadioButton1->setChecked(rid.typ_organizace == 1);
    RadioButton2->setChecked(rid.typ_organizace == 2);
    RadioButton1->setAutoExclusive(true);
    RadioButton2->setAutoExclusive(true);
    // kazdyUcet wants a record it may change, so it gets a copy; the callback only reads from it.
    RidUcet kopie = rid;
    kazdyUcet(kopie, [](framework::TklEdit *e, qint16 &v) { e->setText(QString::number(v)); });
    for (int i = 0; i < 3; ++i)
        m_edity.value(jmeno(44 + i))->setText(rid.evidence[size_t(i)]);
    for (int i = 0; i < 4; ++i) {
        m_vazba[size_t(i)]->setAutoExclusive(false);
        // A stored 1 to 4 checks the button one position lower; another value, such as 0, leaves
        // all four unchecked.
        m_vazba[size_t(i)]->setChecked(rid.vazba_kniha_faktur == i + 1);
        m_vazba[size_t(i)]->setAutoExclusive(true);
    }
    for (int i = 0; i < 13; ++i)
        m_uzavreno[size_t(i)]->setChecked(rid.uzavreno[size_t(i)]);
    PageControl1->setCurrentIndex(0);
    btStorno->setFocus();
}

// Starts from a copy of puvodni and overwrites what the form shows. Where no radio button is
// checked, the original typ_organizace or vazba_kniha_faktur survives.
RidUcet TForm2::collect(const RidUcet &puvodni) const
{
    RidUcet rid = puvodni;
    if (RadioButton1->isChecked())
        rid.typ_organizace = 1;
    else if (RadioButton2->isChecked())
        rid.typ_organizace = 2;
    // Account edits hold at most three characters, so the largest value is 999 and the narrowing
    // to qint16 loses nothing.
    kazdyUcet(rid, [](framework::TklEdit *e, qint16 &v) { v = qint16(celeNeboNula(e->text())); });
    for (int i = 0; i < 3; ++i)
        rid.evidence[size_t(i)] = m_edity.value(jmeno(44 + i))->text();
    for (int i = 0; i < 4; ++i)
        if (m_vazba[size_t(i)]->isChecked())
            rid.vazba_kniha_faktur = quint16(i + 1);
    for (int i = 0; i < 13; ++i)
        rid.uzavreno[size_t(i)] = m_uzavreno[size_t(i)]->isChecked();
    return rid;
}

void TForm2::loadNastaveni(const NastaveniParametru &n)
{
    // The names must match those given in the constructor; an unknown one yields a null pointer,
    // which is then dereferenced.
    auto t = [this](const char *name, const QString &v) { m_edity.value(QString::fromLatin1(name))->setText(v); };
    t("scSestPrijmeni", n.sest_prijmeni);
    t("scSestJmeno", n.sest_jmeno);
    t("scSestTelef", n.sest_telef);
    t("scCPracUfo", n.c_pracufo);
    t("scEmail", n.email);
    t("scIdDats", n.id_dats);
    t("scJmeno", n.jmeno);
    t("scPrijmeni", n.prijmeni);
    t("scOprJmeno", n.opr_jmeno);
    t("scOprPrijmeni", n.opr_prijmeni);
    t("scOprPostaveni", n.opr_postaveni);
    t("scPrikazce", n.prikazce);
    t("scSpravce", n.spravce);
    t("scPrubeznaKontrola", n.prubezna_kontrola);
    t("scNaslednaKontrola", n.nasledna_kontrola);
    // A stored position outside the list selects nothing: with two entries, 0 and 1 are accepted
    // and 2 becomes -1.
    scTypDS->setCurrentIndex(n.typ_ds >= 0 && n.typ_ds < scTypDS->count() ? n.typ_ds : -1);
    scCUfo->setCurrentIndex(n.c_ufo >= 0 && n.c_ufo < scCUfo->count() ? n.c_ufo : -1);
    scTiskInformaci->setChecked(n.tisk_informaci);
    // Called directly because the combo box signals only a change of index. If the stored position
    // equals the current one, the groups would keep their old visibility.
    scTypDSChange();
    // toggled is likewise not sent when the check box already has this state, so without this line
    // the panel could stay visible beside an unchecked box.
    Panel8->setVisible(n.tisk_informaci);
}

// Hidden edits are read too, so names entered for one kind of taxpayer are kept when the other is
// chosen.
NastaveniParametru TForm2::collectNastaveni() const
{
    auto t = [this](const char *name) { return m_edity.value(QString::fromLatin1(name))->text(); };
    NastaveniParametru n;
    n.sest_prijmeni = t("scSestPrijmeni");
    n.sest_jmeno = t("scSestJmeno");
    n.sest_telef = t("scSestTelef");
    n.c_pracufo = t("scCPracUfo");
    n.email = t("scEmail");
    n.id_dats = t("scIdDats");
    n.jmeno = t("scJmeno");
    n.prijmeni = t("scPrijmeni");
    n.opr_jmeno = t("scOprJmeno");
    n.opr_prijmeni = t("scOprPrijmeni");
    n.opr_postaveni = t("scOprPostaveni");
    n.prikazce = t("scPrikazce");
    n.spravce = t("scSpravce");
    n.prubezna_kontrola = t("scPrubeznaKontrola");
    n.nasledna_kontrola = t("scNaslednaKontrola");
    // Both positions are -1 when nothing is selected, which loadNastaveni turns back into no
    // selection.
    n.typ_ds = scTypDS->currentIndex();
    n.c_ufo = scCUfo->currentIndex();
    n.tisk_informaci = scTiskInformaci->isChecked();
    return n;
}

void TForm2::setSazby(double s1, double s2, double s3)
{
    m_edity.value(QStringLiteral("scDphS1"))->setText(obecne(s1));
    m_edity.value(QStringLiteral("scDphS2"))->setText(obecne(s2));
    m_edity.value(QStringLiteral("scDphS3"))->setText(obecne(s3));
}

// Returns the text, not numbers, so Button1Click can check what was typed and zakladni_parametry
// can store it without a conversion to double and back.
std::array<QString, 3> TForm2::sazby() const
{
    return {m_edity.value(QStringLiteral("scDphS1"))->text(), m_edity.value(QStringLiteral("scDphS2"))->text(),
            m_edity.value(QStringLiteral("scDphS3"))->text()};
}

void TForm2::scTypDSChange()
{
    // Position 1 and no selection both show the rows for a legal person.
    const bool fyzicka = scTypDS->currentIndex() == 0;
    for (QWidget *w : m_fyzicka)
        w->setVisible(fyzicka);
    for (QWidget *w : m_pravnicka)
        w->setVisible(!fyzicka);
}

// Saves in a fixed order: check the rates, collect, write the control file and only then accept.
// After a bad rate or a failed write the dialog stays open with the entries in place, and the
// later steps do not run.
void TForm2::Button1Click()
{
    // A rate that is not a number would make the company unopenable: refuse it before anything is written.
    const std::array<QString, 3> s = sazby();
    for (int i = 0; i < 3; ++i) {
        if (!framework::platna_sazba(s[size_t(i)])) {
            // Index 4 is the DPH page, the fifth one made in the constructor. It comes to the
            // front so the user sees the edit that gets the focus.
            PageControl1->setCurrentIndex(4);
            m_edity.value(QStringLiteral("scDphS%1").arg(i + 1))->setFocus();
            ui::warning(QStringLiteral("Sazba DPH musí být číslo od 0 do 100."));
            return;
        }
    }
    const RidUcet rid = collect(m_rid);
    const io::Status zapsano = zapis_ridici_soubor(m_slozka, rid);
    if (!zapsano) {
        ui::error(zapsano.error());
        return;
    }
    // Replaced only after a successful write, so after a failed one the next attempt still starts
    // from what was loaded.
    m_rid = rid;
    accept();
}

// Runs the dialog for one company and returns true after saving, false when the user gives up. A
// control file that cannot be read throws before the dialog opens.
bool zakladni_parametry(TForm2 &dialog, const framework::Firma &firma)
{
    const QString ucetDir = firma.ucet();
    const io::Result<RidUcet> rid = cti_ridici_soubor(ucetDir);
    if (!rid)
        throw db::Error(rid.error());
    framework::Hodnoty hodnoty(ucetDir);
    const framework::SazbyDph stare = framework::nacti_sazby_dph(hodnoty, firma.rok);
    const QString ini = nastaveniIni(ucetDir);
    // The dialog writes the control file while it is open, so it needs the folder before it runs.
    dialog.setSlozkaUcet(ucetDir);
    dialog.loadNastaveni(nacti_nastaveni(ini));
    dialog.setSazby(stare.dphs1, stare.dphs2, stare.dphs3);
    dialog.load(rid.value(), firma.hlavicka);
    // On Accepted the control file is already written; on a cancel neither the rates nor the ini
    // file are written.
    if (ui::execDialog(dialog) != QDialog::Accepted)
        return false;
    const std::array<QString, 3> sazby = dialog.sazby();
    // Stored as typed, less outer spaces. Button1Click has let through only texts that
    // platna_sazba accepts.
    hodnoty.zapis(QStringLiteral("dphs1"), sazby[0].trimmed());
    hodnoty.zapis(QStringLiteral("dphs2"), sazby[1].trimmed());
    hodnoty.zapis(QStringLiteral("dphs3"), sazby[2].trimmed());
    zapis_nastaveni(ini, dialog.collectNastaveni());
    ui::information(QStringLiteral("Základní parametry jsou uloženy."));
    return true;
}

} // namespace ledger
