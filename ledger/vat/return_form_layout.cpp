/*
 * Builds the widgets of the return form: a first page with the header fields, four pages with the
 * amount fields, and the bar with the error label and buttons. Header fields come from the table
 * kPrvniStrana and amount fields from pole_priznani(), each laid out by a running position in a
 * grid. The fields are registered in m_texty and m_pole, through which the rest of the form
 * reaches them by name. The constructor calls rozvrzeni once, before it connects any signals.
 */
#include "ledger/vat/return_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "ledger/vat/vat_return.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger::vat {

namespace {
// Header fields: object name and label, two to a row of the first page.
struct Popis {
    const char *jmeno, *popisek;
};
// The order is the order on the page. An empty label marks a field that continues the row of the
// one before it, such as the town after the postal code. Every name used by the header table in
// the form's code must appear here.
const Popis kPrvniStrana[] = {
    {"scFinancniUrad", "Finančnímu úřadu pro"}, {"scUzemniPracoviste", "územní pracoviště"},
    {"scDic", "Daňové identifikační číslo CZ"}, {"scIc", "Rodné číslo / IČ"},
    {"scDuvody", "Důvody pro dodatečné"}, {"scRozliseni4", "Neplátce daně § 19 nebo § 108"},
    {"scRozliseni6", "Kód zdaň. období násled. roku"}, {"scPravnicka1", "Právnická osoba, Obchodní firma"},
    {"scPravnicka2", ""}, {"scPravnicka3", ""}, {"scFyzickaPrijmeni", "Fyzická osoba, Příjmení, jméno, titul"},
    {"scFyzickaJmeno", ""}, {"scFyzickaTitul", ""}, {"scPsc", "PSČ, Obec"}, {"scObec", ""},
    {"scUlice", "Ulice, č. p."}, {"scCp", ""}, {"scCo", ""}, {"scStat", "Stát"},
    {"scTelefon", "Telefon, e-mail"}, {"scEmail", ""}, {"scCinnost", "Hlavní činnost"},
    {"scMesic", "Období: měsíc"}, {"scCtvrtleti", "čtvrtletí"}, {"scRok", "rok"}, {"scObdobiOd", "den od"},
    {"scObdobiDo", "do"}, {"scProhlaseniPrijmeni", "Příjmení, jméno"}, {"scProhlaseniJmeno", ""},
    {"scProhlaseniVztah", "Vztah k daň. subj."}, {"scProhlaseniSestavilJmeno", "Přiznání sestavil: Jméno"},
    {"scProhlaseniSestavilPrijmeni", "Příjmení"}, {"scProhlaseniTelefon", "Telefon"}, {"scProhlaseniDatum", "Datum"},
    {"scPocetListu", "Počet listů / příloh"}, {"scPocetPriloh", ""},
};

// Adds a scrollable page and returns its content widget, the parent for the page's fields; the
// grid to place them in comes back through `mrizka`. The scroll area takes ownership of the
// content and the tab widget of the scroll area.
QWidget *stranka(QTabWidget *tabs, const QString &titulek, QGridLayout **mrizka)
{
    auto *obsah = new QWidget;
    *mrizka = new QGridLayout(obsah);
    auto *svitek = new QScrollArea;
    svitek->setWidget(obsah);
    // Lets the content stretch with the window instead of staying at its preferred size.
    svitek->setWidgetResizable(true);
    tabs->addTab(svitek, titulek);
    return obsah;
}

// The page of an amount field by its row.
int strankaPole(const QString &nazev)
{
    // One trailing letter is cut off to get the row number: "46a" gives 46 and "60" stays 60. The
    // name must not be empty, because back() needs a character.
    const int radek = nazev.left(nazev.size() - (nazev.back().isLetter() ? 1 : 0)).toInt();
    // Pages count from 1, with the header page as 0 in the tab order: 13 lies on page 1, 34 on
    // page 2, 47 on page 3 and 52 on page 4.
    return radek <= 13 ? 1 : radek <= 34 ? 2 : radek <= 47 ? 3 : 4;
}
} // namespace

void TForm137::rozvrzeni()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    QGridLayout *g = nullptr;
    QWidget *prvni = stranka(PageControl1, QStringLiteral("1. strana"), &g);
    scRadne = new QRadioButton(QStringLiteral("řádné"), prvni);
    scRadne->setObjectName(QStringLiteral("scRadne"));
    scDodatecne = new QRadioButton(QStringLiteral("dodatečné"), prvni);
    scDodatecne->setObjectName(QStringLiteral("scDodatecne"));
    scOpravne = new QCheckBox(QStringLiteral("opravné"), prvni);
    scOpravne->setObjectName(QStringLiteral("scOpravne"));
    scTrans = new QCheckBox(QStringLiteral("Neexistují-li údaje pro C. ODDÍL, zaškrtněte"), prvni);
    scTrans->setObjectName(QStringLiteral("scTrans"));
    scTypPlatce = new framework::TklComboBox(prvni);
    scTypPlatce->setObjectName(QStringLiteral("scTypPlatce"));
    // The position in this list is what the header stores as TypPlatce, so reordering the entries
    // would change the meaning of saved headers.
    scTypPlatce->addItems({QStringLiteral("Plátce daně § 6 až § 6f"), QStringLiteral("Identifikovaná osoba § 6g až § 6i"),
                           QStringLiteral("Skupina § 5a")});
    auto *druh = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{scRadne, scDodatecne, scOpravne})
        druh->addWidget(w);
    g->addLayout(druh, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Typ plátce"), prvni), 1, 0);
    g->addWidget(scTypPlatce, 1, 1, 1, 3);
    g->addWidget(scTrans, 2, 0, 1, 4);
    // Rows 0 to 2 hold the controls above; the fields fill four columns from row 3 on.
    int radek = 3, sloupec = 0;
    for (const Popis &p : kPrvniStrana) {
        auto *e = new framework::TklEdit(prvni);
        e->setObjectName(QLatin1String(p.jmeno));
        m_texty.insert(e->objectName(), e);
        // A labelled field starts a new row unless the position is already at the start of one. A
        // row thus holds a label and up to three fields, as with surname, first name and title.
        if (*p.popisek && sloupec != 0) {
            ++radek;
            sloupec = 0;
        }
        // Labels contain Czech letters and are decoded as UTF-8, while the object names are plain
        // ASCII.
        if (*p.popisek)
            g->addWidget(new QLabel(QString::fromUtf8(p.popisek), prvni), radek, sloupec++);
        g->addWidget(e, radek, sloupec++);
        // After a full row the column returns to 0, so the next labelled field does not skip a
        // line.
        if (sloupec >= 4) {
            ++radek;
            sloupec = 0;
        }
    }
    // The period is set by priprav to match the computed figures, so the user may read it but not
    // change it.
    for (const char *n : {"scMesic", "scCtvrtleti", "scRok", "scObdobiOd", "scObdobiDo"})
        m_texty.value(QLatin1String(n))->setReadOnly(true);

    const char *const stranky[] = {"I. Zdanitelná plnění", "II. - III.", "IV. Nárok na odpočet daně", "V. - VI."};
    QGridLayout *mrizky[4];
    QWidget *obsahy[4];
    for (int i = 0; i < 4; ++i)
        obsahy[i] = stranka(PageControl1, QString::fromUtf8(stranky[i]), &mrizky[i]);
    // Counts the grid cells used on each page; dividing by 4 gives the row and the remainder gives
    // the column.
    int pozice[4] = {0, 0, 0, 0};
    QString minulyRadek;
    for (const QString &n : pole_priznani()) {
        const int s = strankaPole(n) - 1;
        const QString cislo = n.back().isLetter() ? n.left(n.size() - 1) : n;
        // Fields with the same number share a row, which requires pole_priznani() to list them
        // next to each other.
        if (cislo != minulyRadek) {
            // Rounds up to the start of the next grid row: 6 used cells become 8, while 8 stay 8.
            // The number goes into column 0 and its fields into the columns after it.
            pozice[s] = (pozice[s] / 4 + (pozice[s] % 4 ? 1 : 0)) * 4;
            mrizky[s]->addWidget(new QLabel(cislo, obsahy[s]), pozice[s] / 4, 0);
            ++pozice[s];
            minulyRadek = cislo;
        }
        auto *e = new framework::TklEdit(obsahy[s]);
        e->setObjectName(QStringLiteral("scPole") + n);
        e->setAlignment(Qt::AlignRight);
        e->setToolTip(n);
        // The key is the bare name such as "46a", though the widget itself is called "scPole46a".
        m_pole.insert(n, e);
        mrizky[s]->addWidget(e, pozice[s] / 4, pozice[s] % 4);
        ++pozice[s];
    }
    // The first unused row takes up the spare height, which keeps the fields together at the top
    // of the page.
    for (QGridLayout *m : mrizky)
        m->setRowStretch(m->rowCount(), 1);

    lbChyba = new QLabel(this);
    lbChyba->setObjectName(QStringLiteral("lbChyba"));
    lbChyba->setStyleSheet(QStringLiteral("color: red"));
    // Stays hidden until scPole1bChange has a fault to show.
    lbChyba->hide();
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acOdeslaniDS = framework::pridejAkci(this, QStringLiteral("acOdeslaniDS"), QStringLiteral("Generování XML"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(lbChyba, 1);
    tlacitka->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btTisk")));
    tlacitka->addWidget(framework::tlacitkoAkce(acOdeslaniDS, this, QStringLiteral("btOdeslaniDS")));
    auto *zpet = new QPushButton(this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    zpet->setText(acZpet->text());
    // priprav changes the caption of acZpet while it computes, and the button has to follow.
    // Naming the button as context ends the connection when it is destroyed.
    connect(acZpet, &QAction::changed, zpet, [zpet, this] { zpet->setText(acZpet->text()); });
    connect(zpet, &QPushButton::clicked, acZpet, &QAction::trigger);
    tlacitka->addWidget(zpet);
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    l->addLayout(tlacitka);
    resize(900, 640);
    // Applied last, when the form already has all its widgets.
    framework::vzhled(this);
}

} // namespace ledger::vat
