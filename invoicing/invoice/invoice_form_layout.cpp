// The widgets of "Faktura vydaná" and their places on its two pages.
#include "invoicing/invoice/invoice_form.h"
#include "framework/forms/date_box.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tkledit.h"
#include "invoicing/invoice/invoice_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// Makes a text box with its length limit and, when cislic is above 0, a whole-number key filter.
// setMaxLength also cuts text set from code, so a name of 35 characters put into Edit7 by
// nastavZadani keeps its first 30.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka, int cislic = 0)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    // The default of 0 leaves the filter out and the box takes free text. Both limits apply
    // together: Edit6 is made with length 5 and digits 6, so the length stops its text at five
    // characters.
    if (cislic > 0)
        framework::filtrujCelaCisla(e, cislic);
    return e;
}

// An empty box makes its first item current when items are added, so it starts at index 0. The
// issue run reads several of these choices by index and not by text, so reordering or inserting
// items changes what a choice does.
QComboBox *volba(QWidget *parent, const QString &jmeno, const QStringList &polozky)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(jmeno);
    c->addItems(polozky);
    return c;
}

QDateEdit *datum(QWidget *parent, const QString &jmeno)
{
    auto *d = new framework::DatumBox(parent);
    d->setObjectName(jmeno);
    // Day and month go without leading zeros: the fifth of March 2024 shows as 5.3.2024.
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QToolButton *tri(QWidget *parent, const QString &jmeno)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(jmeno);
    b->setText(QStringLiteral("..."));
    return b;
}

QPushButton *tlacitko(QWidget *parent, const QString &jmeno, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(jmeno);
    // Push buttons in a dialog are auto-default, and Enter pressed in a text box would click one
    // of them. With this off, Enter in a box cannot start the preview or the Storno by accident.
    b->setAutoDefault(false);
    return b;
}

// Right alignment puts the last digits of the amounts under each other, and the minimum width
// keeps the column from collapsing while its labels are still empty.
QLabel *castka(QWidget *parent, const QString &jmeno)
{
    auto *l = new QLabel(parent);
    l->setObjectName(jmeno);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

// Creates the widgets with the form as parent, so Qt deletes them with it. It must run before
// rozvrzeni, which puts these pointers into layouts. The two tab widgets are the exception: they
// are made there, together with their pages.
void TForm5::vytvorPrvky()
{
    // nastavZadani selects index druh - 1, so the list from druhy_faktur has to follow the kind
    // numbers, which start at 1.
    scTypFaktury = volba(this, QStringLiteral("scTypFaktury"), druhy_faktur());
    scTypFaktury->setMaxVisibleItems(13);
    // The number is kept as text: the archive file names are built from it, and
    // zvysime_cislo_faktury puts the next number back into this box.
    Edit1 = pole(this, QStringLiteral("Edit1"), 12, 12);
    cbInverzni = new QCheckBox(QStringLiteral("Inverzní faktura"), this);
    cbInverzni->setObjectName(QStringLiteral("cbInverzni"));

    Edit6 = pole(this, QStringLiteral("Edit6"), 5, 6);
    Edit7 = pole(this, QStringLiteral("Edit7"), 30);
    Edit8 = pole(this, QStringLiteral("Edit8"), 30);
    Edit9 = pole(this, QStringLiteral("Edit9"), 30);
    // Six characters leave room for a postal code written with its space, such as 110 00.
    Edit11 = pole(this, QStringLiteral("Edit11"), 6);
    Edit10 = pole(this, QStringLiteral("Edit10"), 30);
    Edit12 = pole(this, QStringLiteral("Edit12"), 15);
    Edit13 = pole(this, QStringLiteral("Edit13"), 15);
    Edit14 = pole(this, QStringLiteral("Edit14"), 30);
    Edit15 = pole(this, QStringLiteral("Edit15"), 30);
    Edit16 = pole(this, QStringLiteral("Edit16"), 30);
    Edit17 = pole(this, QStringLiteral("Edit17"), 30);
    Edit30 = pole(this, QStringLiteral("Edit30"), 4);
    Edit3 = pole(this, QStringLiteral("Edit3"), 20);
    Edit2 = pole(this, QStringLiteral("Edit2"), 4, 5);
    Edit4 = pole(this, QStringLiteral("Edit4"), 30);
    Edit5 = pole(this, QStringLiteral("Edit5"), 4, 5);
    Edit23 = pole(this, QStringLiteral("Edit23"), 4);
    Edit27 = pole(this, QStringLiteral("Edit27"), 2, 3);
    for (int i = 0; i < 5; ++i)
        edPata[size_t(i)] = pole(this, QStringLiteral("Edit%1").arg(18 + i), 70);
    Edit28 = pole(this, QStringLiteral("Edit28"), 12, 12);

    scZpusobUhrady = volba(this, QStringLiteral("scZpusobUhrady"), {QStringLiteral("Převodem"), QStringLiteral("Hotovost")});
    // Adding the items has selected the first one. Index -1 takes that back, so the way of payment
    // starts unchosen and zadani hands over an empty text until the user picks one.
    scZpusobUhrady->setCurrentIndex(-1);
    // Index 1, "Přijetí platby", is what the preview passes on as prijeti_platby. The box also
    // serves as the label of the date next to it.
    ComboBox2 = volba(this, QStringLiteral("ComboBox2"), {QStringLiteral("Zdanitelné plnění"), QStringLiteral("Přijetí platby")});
    // Index 0 makes the issue run call zauctuj_a_vydej_ze_skladu. With "neúčtovat" that call is
    // skipped as a whole, so the stock is not lowered either.
    ComboBox3 = volba(this, QStringLiteral("ComboBox3"), {QStringLiteral("účtovat"), QStringLiteral("neúčtovat")});
    // Index 0 turns on both archive copies: the pages saved by the preview and the text copy that
    // Button8Click can read back.
    ComboBox4 = volba(this, QStringLiteral("ComboBox4"), {QStringLiteral("archivovat"), QStringLiteral("nearchivovat")});
    // The index plus 1 is handed to the function that raises the invoice number: 1 for a plain
    // number, 2 for "na konci RR", 3 for "na konci RRRR".
    ComboBox5 = volba(this, QStringLiteral("ComboBox5"),
                      {QStringLiteral("prosté číslo"), QStringLiteral("na konci RR"), QStringLiteral("na konci RRRR")});
    QStringList jednotky;
    // Drive letters from C to Z give 24 items, so index 0 stands for C and index 23 for Z; a
    // letter turns into its index by subtracting 'C'.
    for (char c = 'C'; c <= 'Z'; ++c)
        jednotky << QString(QLatin1Char(c));
    ComboBox6x = volba(this, QStringLiteral("ComboBox6x"), jednotky);
    ComboBox7 = volba(this, QStringLiteral("ComboBox7"),
                      {QStringLiteral("všechny smazat"), QStringLiteral("všechny ponechat"),
                       QStringLiteral("smazat od první zadané hodnoty")});
    ComboBox12 = volba(this, QStringLiteral("ComboBox12"), {QStringLiteral("bez DPH"), QStringLiteral("včetně DPH")});
    // Index 1, "položkově", sets polozkove in the data handed to the posting; the other choice
    // leaves it false.
    ComboBox10 = volba(this, QStringLiteral("ComboBox10"), {QStringLiteral("sumarizovaně"), QStringLiteral("položkově")});
    // The index is cast straight to Zaokrouhleni, in the print as well as in the posting, so the
    // items must stay in the order of that enumeration's values.
    ComboBox17 = volba(this, QStringLiteral("ComboBox17"),
                       {QStringLiteral("na koruny nahoru"), QStringLiteral("na koruny matematicky"),
                        QStringLiteral("nezaokrouhlovat")});

    scDatumPlneni = datum(this, QStringLiteral("scDatumPlnení"));
    DateTimePicker2 = datum(this, QStringLiteral("DateTimePicker2"));
    DateTimePicker3 = datum(this, QStringLiteral("DateTimePicker3"));
    lbNezadava = new QLabel(QStringLiteral("nezadává se"), this);
    lbNezadava->setObjectName(QStringLiteral("lbNezadava"));
    lbZkracenyNazev = new QLabel(this);
    lbZkracenyNazev->setObjectName(QStringLiteral("lbZkracenyNazev"));
    // This label works as a store for the short name: it stays hidden, rozvrzeni gives it no
    // place, and Button7Click reads its text for the printed invoice.
    lbZkracenyNazev->hide();

    QStringList radky;
    for (int r = 1; r <= kRadkuPolozek; ++r)
        radky << QString::number(r);
    // The order of the columns is a contract with code that reads cells by number, counted from 1.
    // The stock issue takes the quantity from column 3, the price from 4, the rate from 7 and the
    // stock indication from 10, so a column put in the middle means changing those numbers too.
    grPolozky = new TMrizkaFaktury(kRadkuPolozek, kSloupcuPolozek,
                                   {QString(45, QLatin1Char(' ')) + QStringLiteral("Text"), QStringLiteral("MJ"),
                                    QStringLiteral("Množství"), QStringLiteral("Cena bez DPH"),
                                    QStringLiteral("Kč bez DPH"), QStringLiteral("Sleva"), QStringLiteral("% DPH"),
                                    QStringLiteral("DPH Kč"), QStringLiteral("Kč včetně DPH"),
                                    QStringLiteral("Skladová indikace")},
                                   radky, this);
    grPolozky->setObjectName(QStringLiteral("grPolozky"));
    // setColumnWidth is Qt's own method and counts from 0, unlike bunka and jdiNa. Index 0 is the
    // text and index 9 the stock indication, which the issue run reads as column 10.
    grPolozky->setColumnWidth(0, 300);
    grPolozky->setColumnWidth(1, 50);
    grPolozky->setColumnWidth(9, 320);
    // The row labels are written out for three advances, so raising kRadkuZaloh needs labels added
    // here as well.
    StringGrid2 = new TMrizkaFaktury(kRadkuZaloh, kSloupcuZaloh,
                                     {QStringLiteral("Číslo FA"), QStringLiteral("Daň %"), QStringLiteral("Kč základ"),
                                      QStringLiteral("Kč daň"), QStringLiteral("Kč celkem")},
                                     {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")}, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));

    // The labels start empty, since the rates are not known here. Their names count from 1 and the
    // array from 0: lbSazba[0] is named lbSazba1.
    for (int s = 0; s < 3; ++s) {
        lbSazba[size_t(s)] = new QLabel(this);
        lbSazba[size_t(s)]->setObjectName(QStringLiteral("lbSazba%1").arg(s + 1));
    }
    const char *predpony[3] = {"lbZ", "lbD", "lbC"};
    // The row gives the prefix and the column the ending, with C for the total column: r = 0, s =
    // 2 makes lbZ2, and r = 1, s = 4 makes lbDC.
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 5; ++s)
            lbRekap[size_t(r)][size_t(s)] = castka(
                this, QString::fromLatin1(predpony[r]) + (s == 4 ? QStringLiteral("C") : QString::number(s)));
    lbSleva = castka(this, QStringLiteral("lbSleva"));

    lbChyby = new QListWidget(this);
    lbChyby->setObjectName(QStringLiteral("lbChyby"));
    // Without a focus policy the list is left out of the Tab order, and a click on a message does
    // not pull the focus out of the box or grid being filled in.
    lbChyby->setFocusPolicy(Qt::NoFocus);
    SpeedButton1 = tri(this, QStringLiteral("SpeedButton1"));
    SpeedButton2 = tri(this, QStringLiteral("SpeedButton2"));
    BitBtn2 = tlacitko(this, QStringLiteral("BitBtn2"), QStringLiteral("Výběr položky ze skladu"));
    acNeskladovePolozky = new QAction(QStringLiteral("Neskladové položky"), this);
    acNeskladovePolozky->setObjectName(QStringLiteral("acNeskladovePolozky"));
    addAction(acNeskladovePolozky);
    SpeedButton6 = new QToolButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    // The button takes its text and its enabled state from the action and triggers it when
    // clicked, so enable or disable the action, not the button.
    SpeedButton6->setDefaultAction(acNeskladovePolozky);
    SpeedButton3 = tlacitko(this, QStringLiteral("SpeedButton3"), QStringLiteral("Smazat všechny údaje v tabulce"));
    SpeedButton4 = tlacitko(this, QStringLiteral("SpeedButton4"), QStringLiteral("Řádek vložit"));
    SpeedButton5 = tlacitko(this, QStringLiteral("SpeedButton5"), QStringLiteral("Řádek smazat"));
    Button8 = tlacitko(this, QStringLiteral("Button8"), QStringLiteral("Dosadit"));
    Button7 = tlacitko(this, QStringLiteral("Button7"), QStringLiteral("Náhled"));
    Button1 = tlacitko(this, QStringLiteral("Button1"), QStringLiteral("Storno"));
    // Escape belongs to this action. The grids ignore that key in their keyPressEvent, so it is
    // not swallowed while a cell is current.
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
}

// Builds the layouts from the inside out. The widgets were created as children of the form; once a
// layout is attached to a group box or page, Qt moves them under that parent, so they hide and
// show with their page and are still deleted with the form.
void TForm5::rozvrzeni()
{
    auto *horni = new QHBoxLayout;
    horni->addWidget(scTypFaktury, 1);
    horni->addWidget(new QLabel(QStringLiteral("Číslo"), this));
    horni->addWidget(Edit1);
    horni->addWidget(cbInverzni);

    // "Adresní část"
    auto *adresni = new QWidget(this);
    auto *odberatel = new QGroupBox(QStringLiteral("Příjemce faktury"), adresni);
    auto *fo = new QFormLayout(odberatel);
    auto *cislo = new QHBoxLayout;
    cislo->addWidget(Edit6);
    cislo->addWidget(SpeedButton1);
    fo->addRow(QStringLiteral("Příjemce faktury"), cislo);
    fo->addRow(QStringLiteral("Název"), Edit7);
    // The empty label keeps this line and the next aligned under the first line of the name; the
    // three boxes together fill adresa[0] to adresa[2].
    fo->addRow(QString(), Edit8);
    fo->addRow(QString(), Edit9);
    auto *obec = new QHBoxLayout;
    obec->addWidget(Edit11);
    obec->addWidget(Edit10, 1);
    fo->addRow(QStringLiteral("PSČ, obec"), obec);
    fo->addRow(QStringLiteral("IČO"), Edit12);
    fo->addRow(QStringLiteral("DIČ"), Edit13);
    auto *zbozi = new QGroupBox(QStringLiteral("Příjemce zboží:"), adresni);
    auto *fz = new QVBoxLayout(zbozi);
    // The order of the boxes matches prijemce_zbozi[0] to [3] as zadani and nastavZadani copy
    // them.
    for (QLineEdit *e : {Edit14, Edit15, Edit16, Edit17})
        fz->addWidget(e);
    auto *banka = new QGroupBox(QStringLiteral("Bankovní spojení"), adresni);
    auto *fb = new QFormLayout(banka);
    auto *stat = new QHBoxLayout;
    stat->addWidget(Edit30);
    stat->addWidget(SpeedButton2);
    fb->addRow(QStringLiteral("Kód státu"), stat);
    auto *ucet = new QHBoxLayout;
    ucet->addWidget(Edit3, 1);
    ucet->addWidget(new QLabel(QStringLiteral("/"), banka));
    ucet->addWidget(Edit2);
    fb->addRow(QStringLiteral("Číslo účtu"), ucet);
    fb->addRow(QStringLiteral("Banka slovy"), Edit4);
    fb->addRow(QStringLiteral("KS"), Edit5);
    fb->addRow(QStringLiteral("Měna"), Edit23);
    fb->addRow(QStringLiteral("Způsob úhrady"), scZpusobUhrady);
    auto *data = new QGroupBox(QStringLiteral("Data"), adresni);
    auto *fd = new QFormLayout(data);
    auto *plneni = new QHBoxLayout;
    plneni->addWidget(scDatumPlneni);
    plneni->addWidget(lbNezadava);
    // The combo box stands where a row label would be, so the chosen item names the date beside
    // it. The date and lbNezadava share the field, so hiding one of them leaves the row in place.
    fd->addRow(ComboBox2, plneni);
    fd->addRow(QStringLiteral("Vystaveno"), DateTimePicker2);
    fd->addRow(QStringLiteral("Splatnost dní"), Edit27);
    fd->addRow(QStringLiteral("Splatno"), DateTimePicker3);
    auto *volby = new QGroupBox(QStringLiteral("Faktury po vystavení"), adresni);
    auto *fv = new QFormLayout(volby);
    fv->addRow(QStringLiteral("Faktury po vystavení"), ComboBox3);
    fv->addRow(QString(), ComboBox4);
    fv->addRow(QStringLiteral("Struktura čísla faktury"), ComboBox5);
    fv->addRow(QStringLiteral("Účetnictví na jednotce"), ComboBox6x);
    auto *texty = new QGroupBox(QStringLiteral("Konstantní texty na faktuře:"), adresni);
    auto *ft = new QVBoxLayout(texty);
    for (QLineEdit *e : edPata)
        ft->addWidget(e);
    auto *ga = new QGridLayout(adresni);
    ga->addWidget(odberatel, 0, 0);
    ga->addWidget(zbozi, 0, 1);
    ga->addWidget(banka, 1, 0);
    ga->addWidget(data, 1, 1);
    ga->addWidget(volby, 2, 0);
    ga->addWidget(texty, 2, 1);

    // "Textová část"
    auto *textova = new QWidget(this);
    auto *rekap = new QWidget(textova);
    auto *gr = new QGridLayout(rekap);
    gr->addWidget(new QLabel(QStringLiteral("Bez"), rekap), 0, 1, Qt::AlignRight);
    // Column 0 holds the row titles and column 1 the amounts without a rate, so the rate headings
    // begin at column 2. lbSazba[0] thus stands above lbRekap[r][1].
    for (int s = 0; s < 3; ++s)
        gr->addWidget(lbSazba[size_t(s)], 0, 2 + s, Qt::AlignRight);
    gr->addWidget(new QLabel(QStringLiteral("Celkem"), rekap), 0, 5, Qt::AlignRight);
    const QString radky[3] = {QStringLiteral("Základ"), QStringLiteral("DPH"), QStringLiteral("Celkem")};
    for (int r = 0; r < 3; ++r) {
        gr->addWidget(new QLabel(radky[r], rekap), r + 1, 0);
        // Both indexes move by one to clear the titles: lbRekap[1][4], the total of the tax, lands
        // in row 2, column 5.
        for (int s = 0; s < 5; ++s)
            gr->addWidget(lbRekap[size_t(r)][size_t(s)], r + 1, s + 1);
    }
    gr->addWidget(new QLabel(QStringLiteral("Sleva celkem"), rekap), 4, 0);
    gr->addWidget(lbSleva, 4, 1);
    auto *zalohy = new QWidget(textova);
    auto *vz = new QVBoxLayout(zalohy);
    vz->addWidget(new QLabel(QStringLiteral("Na faktuře odečteme dříve zaplacenou zálohovou platbu"), zalohy));
    vz->addWidget(StringGrid2);
    // The pointer is set only here, so code that touches PageControl2 must wait until rozvrzeni
    // has run; the same holds for PageControl1 below.
    PageControl2 = new QTabWidget(textova);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addTab(rekap, QStringLiteral("Rekapitulace"));
    PageControl2->addTab(zalohy, QStringLiteral("Zadání zálohových plateb"));
    auto *moznosti = new QFormLayout;
    moznosti->addRow(QStringLiteral("Po tisku texty v tabulce"), ComboBox7);
    moznosti->addRow(QStringLiteral("Částky se zadávají"), ComboBox12);
    moznosti->addRow(QStringLiteral("Výnosy účtovat"), ComboBox10);
    moznosti->addRow(QStringLiteral("Celkem zaokrouhlit"), ComboBox17);
    auto *tlacitka = new QVBoxLayout;
    // The list type is spelled out because push buttons and a tool button are mixed, and the
    // compiler could not deduce a common pointer type from them.
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn2, SpeedButton6, SpeedButton4, SpeedButton5, SpeedButton3})
        tlacitka->addWidget(w);
    tlacitka->addStretch();
    auto *dole = new QHBoxLayout;
    dole->addWidget(PageControl2, 1);
    dole->addLayout(moznosti);
    dole->addLayout(tlacitka);
    auto *vt = new QVBoxLayout(textova);
    // The stretch gives spare height to the item grid, so enlarging the window shows more lines
    // instead of spreading out the recap.
    vt->addWidget(grPolozky, 1);
    vt->addLayout(dole);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order of the tabs matters: after an invoice is issued, Button7Click returns to index 0,
    // where the customer number it focuses is found.
    PageControl1->addTab(adresni, QStringLiteral("Adresní část"));
    PageControl1->addTab(textova, QStringLiteral("Textová část"));

    // This row lies outside the tab widget, so an archived invoice can be called up from either
    // page.
    auto *dosadit = new QHBoxLayout;
    dosadit->addWidget(new QLabel(QStringLiteral("Dosadit údaje z faktury č.:"), this));
    dosadit->addWidget(Edit28);
    dosadit->addWidget(Button8);
    dosadit->addStretch();
    auto *spodni = new QHBoxLayout;
    spodni->addWidget(lbChyby, 1);
    auto *potvrzeni = new QVBoxLayout;
    potvrzeni->addWidget(Button7);
    potvrzeni->addWidget(Button1);
    potvrzeni->addStretch();
    spodni->addLayout(potvrzeni);

    // Given the form as parent, this layout becomes the form's own and adopts the outer rows,
    // which had no owner until now.
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(PageControl1, 1);
    l->addLayout(dosadit);
    l->addLayout(spodni);
    // The cap stops a long list of errors from taking height away from the pages; it scrolls
    // instead.
    lbChyby->setMaximumHeight(90);
    resize(1000, 720);
}

} // namespace invoicing
