/*
 * Creates the gross-wage window's widgets and connects them to the handlers. The constructor first
 * makes the actions, because the filter row, the contribution page and the bottom bar turn them
 * into buttons. The grids and the three stacked pages follow, and the signals are connected last,
 * when the widgets they refer to exist. User actions then lead to the execute methods, to another
 * window found by name or to a focus change, while edits in the input boxes lead straight to the
 * check of their page.
 */
#include "payroll/grosswages/gross_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/grosswages/compensation_page.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Shown by otevriJine when no window is registered under the requested name.
const QString nedostupne = QStringLiteral("Tato funkce zatím není k dispozici.");

// Makes a named box owned by its parent. The length cap counts characters only; number boxes get a
// digit filter from the caller, while edFiltr and edText go without one and take free text.
framework::TklEdit *pole(QWidget *rodic, const QString &jmeno, int delka)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    return e;
}

// One input on its own panel: caption above the box, optional boxes beside it.
QWidget *panel(QWidget *rodic, const QString &jmeno, QLabel *popisek, QWidget *pole, const QList<QWidget *> &dalsi = {})
{
    // The caption and boxes arrive as children of the page, but adding them to this layout makes
    // them children of the panel. Hiding the panel therefore hides the caption, the box and its
    // check boxes together.
    auto *p = new QWidget(rodic);
    p->setObjectName(jmeno);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(2, 0, 2, 0);
    l->addWidget(popisek);
    l->addWidget(pole);
    for (QWidget *w : dalsi)
        l->addWidget(w);
    // Pushes the contents to the top, so captions line up even though the panels for Středisko and
    // Výkon are taller by two check boxes.
    l->addStretch();
    return p;
}

QCheckBox *zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

// The windows of the browsing, sums and compensation overview plug in under these names.
void otevriJine(const QString &akce, QWidget *parent, StavMezd &stav)
{
    // The name is looked up at the click, not when the form is built. An empty result means
    // nothing is registered, and the user gets a message instead of a window.
    if (const OtevriOknoMezd okno = oknoMezd(akce))
        okno(parent, stav);
    else
        ui::information(nedostupne);
}

} // namespace

TForm17::TForm17(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Hrubé mzdy"));
    framework::setHelpFile(this, QStringLiteral("mz_hrube_mzdy_a_nahrady"));

    // Must come before horniRadek and strankaPrispevku, which pass acFiltrovat, acVse and
    // acKalkulacka to tlacitkoAkce; the action pointers have no value until this call.
    vytvorAkce();
    QHBoxLayout *horni = horniRadek();
    mrizky();
    // Also creates PageControl1, the parent of the two pages made after it, so it has to run
    // before strankaPrispevku and before StrankaNahrad is constructed.
    strankaOstatni();
    strankaPrispevku();

    // ---- compensation page
    pgNahrady = new StrankaNahrad(PageControl1);
    // Both names point to one widget: tsNahrady serves as a plain page of the stack, pgNahrady
    // gives access to the members of StrankaNahrad.
    tsNahrady = pgNahrady;
    // The order sets the stack indexes 0, 1 and 2, and the first page added is the one initially
    // current.
    PageControl1->addWidget(tsOstatni);
    PageControl1->addWidget(tsPrispevek);
    PageControl1->addWidget(tsNahrady);

    // ---- buttons
    pnTlacitka = new QWidget(this);
    pnTlacitka->setObjectName(QStringLiteral("pnTlacitka"));
    auto *lt = new QHBoxLayout(pnTlacitka);
    lt->setContentsMargins(0, 0, 0, 0);
    // Filtrovat, Vše and the calculator have their buttons beside the fields they belong to, and
    // F9 to F11 get no button, so they are missing from this list.
    for (QAction *a : {acZapsat, acZapsatNemazat, acSmazatZadani, acBlokovane, acNahrady, acProhlizeni, acSumarizace,
                       acVykony})
        lt->addWidget(framework::tlacitkoAkce(a, pnTlacitka));
    lt->addStretch();
    lt->addWidget(framework::tlacitkoAkce(acZpet, pnTlacitka));

    auto *stred = new QHBoxLayout;
    // The stretch factors share the width 3 to 2: of 900 pixels available to the grids, about 540
    // go to the employees and 360 to the columns.
    stred->addWidget(gridPracovnici, 3);
    stred->addWidget(gridSloupce, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    // The only row with a stretch factor, so extra height goes to the grids and not to the entry
    // page or the buttons.
    layout->addLayout(stred, 1);
    layout->addWidget(PageControl1);
    layout->addWidget(pnTlacitka);
    resize(980, 680);

    // Has to stay last: it reads the grids' selection models and installs filters on the inputs.
    // The combo boxes are also filled by now, so filling them triggers no handler.
    propoj();
}

void TForm17::vytvorAkce()
{
    // An action created without a key gets an empty sequence, which means no shortcut; it is then
    // reached through its button.
    auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), text, k);
    };
    acZapsat = akce("acZapsat", QStringLiteral("Zapsat"), Qt::Key_F2);
    acZapsatNemazat = akce("acZapsatNemazat", QStringLiteral("Zapsat a nemazat"));
    acSmazatZadani = akce("acSmazatZadani", QStringLiteral("Smazat zadání"));
    acBlokovane = akce("acBlokovane", QStringLiteral("Blokované hodnoty"));
    acNahrady = akce("acNahrady", QStringLiteral("Náhrady"));
    acProhlizeni = akce("acProhlizeni", QStringLiteral("Prohlížení"));
    acSumarizace = akce("acSumarizace", QStringLiteral("Sumarizace"));
    acVykony = akce("acVykony", QStringLiteral("Výkony"));
    acKalkulacka = akce("acKalkulacka", QStringLiteral("Kalkulačka ČSSZ"));
    acFiltrovat = akce("acFiltrovat", QStringLiteral("Filtrovat"));
    acVse = akce("acVse", QStringLiteral("Vše"));
    acZpet = akce("acZpet", QStringLiteral("Zpět"), Qt::Key_Escape);
    acF9 = akce("acF9", QStringLiteral("Volit pracovníka"), Qt::Key_F9);
    acF10 = akce("acF10", QStringLiteral("Volit druh mzdy"), Qt::Key_F10);
    acF11 = akce("acF11", QStringLiteral("Zadávat údaje"), Qt::Key_F11);
}

// The month and the employee filter above the grids.
QHBoxLayout *TForm17::horniRadek()
{
    lbMesic = new QLabel(this);
    lbMesic->setObjectName(QStringLiteral("lbMesic"));
    edFiltr = pole(this, QStringLiteral("edFiltr"), 6);
    cbPoradi = new QComboBox(this);
    cbPoradi->setObjectName(QStringLiteral("cbPoradi"));
    // The items come from poradiZadani, so the orders on offer are changed there. The choice takes
    // effect through the connection made in propoj.
    cbPoradi->addItems(poradiZadani());
    auto *horni = new QHBoxLayout;
    horni->addWidget(lbMesic);
    horni->addStretch();
    horni->addWidget(new QLabel(QStringLiteral("Příjmení nebo jméno"), this));
    horni->addWidget(edFiltr);
    horni->addWidget(framework::tlacitkoAkce(acFiltrovat, this, QStringLiteral("btFiltrovat")));
    horni->addWidget(framework::tlacitkoAkce(acVse, this, QStringLiteral("btVse")));
    horni->addWidget(cbPoradi);
    // The layout has no parent yet; the constructor hands it over with addLayout. The widgets in
    // it already belong to the dialog.
    return horni;
}

// Employees with their month's gross wages on the left, the payslip columns on the right.
void TForm17::mrizky()
{
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    m_pracovnici = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 50, {}, vpravo},
                                       {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 120},
                                       {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80},
                                       {QStringLiteral("Koruny"), QStringLiteral("Koruny"), 80, QStringLiteral("0.00")},
                                       {QStringLiteral("narozen"), QStringLiteral("Narozen"), 75, {}, vpravo}},
                                      this);
    gridPracovnici = new ui::DataGrid(this);
    gridPracovnici->setObjectName(QStringLiteral("gridPracovnici"));
    gridPracovnici->setOptions(ui::DataGrid::readOnlyOptions());
    gridPracovnici->setSourceModel(m_pracovnici);
    // The shared painter runs first so that the red text set afterwards is not overwritten. The
    // field pomer_do is not a visible column but is read from the row by name, so the employee
    // query has to supply it. An empty value gives an invalid date and leaves the colour alone;
    // any valid date turns the row red, with no comparison to the month here.
    gridPracovnici->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        if (m_pracovnici->value(cell.row, QStringLiteral("pomer_do")).toDate().isValid())
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    m_sloupce = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sl."), 30, {}, vpravo},
                                    {QStringLiteral("text"), QStringLiteral("Text"), 160},
                                    {QStringLiteral("Koruny"), QStringLiteral("Koruny"), 80, QStringLiteral("0.00")}},
                                   this);
    gridSloupce = new ui::DataGrid(this);
    gridSloupce->setObjectName(QStringLiteral("gridSloupce"));
    gridSloupce->setOptions(ui::DataGrid::readOnlyOptions());
    gridSloupce->setSourceModel(m_sloupce);
    gridSloupce->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
}

// The page "Ostatní": the inputs the column asks for, the text, the total and the check's findings.
void TForm17::strankaOstatni()
{
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsOstatni = new QWidget(PageControl1);
    tsOstatni->setObjectName(QStringLiteral("tsOstatni"));
    edDny = pole(tsOstatni, QStringLiteral("edDny"), 5);
    // The length is given twice, to pole and to the filter (5 and 5 here), and the other number
    // boxes do the same. Change both together, or the smaller limit wins.
    framework::filtrujDesetinna(edDny, 2, 5, true);
    edHodiny = pole(tsOstatni, QStringLiteral("edHodiny"), 6);
    framework::filtrujDesetinna(edHodiny, 2, 6, true);
    edDatum = pole(tsOstatni, QStringLiteral("edDatum"), 4);
    framework::filtrujCelaCisla(edDatum, 4);
    // The hint offers a day alone or a day with a month, for example 15 or 1503, which is why the
    // box holds four digits.
    edDatum->setPlaceholderText(QStringLiteral("dd/ddmm"));
    edStredisko = pole(tsOstatni, QStringLiteral("edStredisko"), 2);
    framework::filtrujCelaCisla(edStredisko, 2);
    edVykon = pole(tsOstatni, QStringLiteral("edVykon"), 3);
    framework::filtrujCelaCisla(edVykon, 3);
    edStroj = pole(tsOstatni, QStringLiteral("edStroj"), 6);
    framework::filtrujCelaCisla(edStroj, 6);
    edText = pole(tsOstatni, QStringLiteral("edText"), 30);
    cbStrediskoZKarty = zaskrtavatko(tsOstatni, "cbStrediskoZKarty", QStringLiteral("z karty"));
    cbStrediskoNech = zaskrtavatko(tsOstatni, "cbStrediskoNech", QStringLiteral("po F2 nech"));
    cbVykonZKarty = zaskrtavatko(tsOstatni, "cbVykonZKarty", QStringLiteral("z karty"));
    cbVykonNech = zaskrtavatko(tsOstatni, "cbVykonNech", QStringLiteral("po F2 nech"));
    // The page is only the label's first parent; panel moves the label under its own widget.
    auto popisek = [this](const QString &t) { return new QLabel(t, tsOstatni); };
    pnDny = panel(tsOstatni, QStringLiteral("pnDny"), popisek(QStringLiteral("Dny")), edDny);
    pnHodiny = panel(tsOstatni, QStringLiteral("pnHodiny"), popisek(QStringLiteral("Hodiny")), edHodiny);
    pnDatum = panel(tsOstatni, QStringLiteral("pnDatum"), popisek(QStringLiteral("Datum")), edDatum);
    pnStredisko = panel(tsOstatni, QStringLiteral("pnStredisko"), popisek(QStringLiteral("Středisko")), edStredisko,
                        {cbStrediskoZKarty, cbStrediskoNech});
    pnVykon = panel(tsOstatni, QStringLiteral("pnVykon"), popisek(QStringLiteral("Výkon")), edVykon,
                    {cbVykonZKarty, cbVykonNech});
    pnStroj = panel(tsOstatni, QStringLiteral("pnStroj"), popisek(QStringLiteral("Stroj")), edStroj);
    auto *panely = new QHBoxLayout;
    for (QWidget *p : {pnDny, pnHodiny, pnDatum, pnStredisko, pnVykon, pnStroj})
        panely->addWidget(p);
    // The arrays count from 0 but the object names from 1, so edHodnota[0] is named edHodnota1.
    // The captions start empty because these four boxes have no fixed meaning of their own.
    for (int i = 0; i < 4; ++i) {
        edHodnota[i] = pole(tsOstatni, QStringLiteral("edHodnota%1").arg(i + 1), 10);
        framework::filtrujDesetinna(edHodnota[i], 2, 10, true);
        lbHodnota[i] = popisek(QString());
        lbHodnota[i]->setObjectName(QStringLiteral("lbHodnota%1").arg(i + 1));
        pnHodnota[i] = panel(tsOstatni, QStringLiteral("pnHodnota%1").arg(i + 1), lbHodnota[i], edHodnota[i]);
        panely->addWidget(pnHodnota[i]);
    }
    panely->addStretch();
    // Chains neighbours in pairs, so eleven boxes need ten calls and the loop starts at 1. Tab
    // then runs from the days to the text without stopping at the check boxes in between. A new
    // input has to be added here as well as to the list in propoj.
    QWidget *poradi[] = {edDny, edHodiny, edDatum, edStredisko, edVykon, edStroj,
                         edHodnota[0], edHodnota[1], edHodnota[2], edHodnota[3], edText};
    for (int i = 1; i < int(std::size(poradi)); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    lbCelkem = new QLabel(tsOstatni);
    lbCelkem->setObjectName(QStringLiteral("lbCelkem"));
    mmChyby = new QPlainTextEdit(tsOstatni);
    mmChyby->setObjectName(QStringLiteral("mmChyby"));
    mmChyby->setReadOnly(true);
    // Read-only alone would still let the box take focus by click or Tab; without focus the cursor
    // stays in the input being corrected.
    mmChyby->setFocusPolicy(Qt::NoFocus);
    mmChyby->setStyleSheet(QStringLiteral("color: red;"));
    cbPoZapisu = new QComboBox(tsOstatni);
    cbPoZapisu->setObjectName(QStringLiteral("cbPoZapisu"));
    cbPoZapisu->addItems({QStringLiteral("Panel pracovníků"), QStringLiteral("Panel sloupců"),
                          QStringLiteral("Zadání hrubých mezd")});
    auto *poZapisu = new QWidget(tsOstatni);
    poZapisu->setObjectName(QStringLiteral("pnPoZapisu"));
    auto *lpz = new QHBoxLayout(poZapisu);
    lpz->setContentsMargins(0, 0, 0, 0);
    lpz->addWidget(new QLabel(QStringLiteral("Po zápisu zvolit"), poZapisu));
    lpz->addWidget(cbPoZapisu);
    lpz->addStretch();
    auto *lo = new QVBoxLayout(tsOstatni);
    lo->addLayout(panely);
    auto *radekTextu = new QHBoxLayout;
    radekTextu->addWidget(new QLabel(QStringLiteral("Text"), tsOstatni));
    radekTextu->addWidget(edText, 1);
    radekTextu->addWidget(lbCelkem);
    lo->addLayout(radekTextu);
    lo->addWidget(mmChyby);
    lo->addWidget(poZapisu);
}

// The page "Karanténa příspěvek".
void TForm17::strankaPrispevku()
{
    tsPrispevek = new QWidget(PageControl1);
    tsPrispevek->setObjectName(QStringLiteral("tsPrispevek"));
    edPrispevek = pole(tsPrispevek, QStringLiteral("edPrispevek"), 7);
    framework::filtrujCelaCisla(edPrispevek, 7);
    // This page needs a findings box of its own, since the stack shows one page at a time and
    // mmChyby is hidden along with tsOstatni.
    mmChybyPrispevku = new QPlainTextEdit(tsPrispevek);
    mmChybyPrispevku->setObjectName(QStringLiteral("mmChybyPrispevku"));
    mmChybyPrispevku->setReadOnly(true);
    mmChybyPrispevku->setFocusPolicy(Qt::NoFocus);
    mmChybyPrispevku->setStyleSheet(QStringLiteral("color: red;"));
    auto *lp = new QVBoxLayout(tsPrispevek);
    auto *nadpisPrispevku = new QLabel(QStringLiteral("Karanténa příspěvek"), tsPrispevek);
    lp->addWidget(nadpisPrispevku);
    auto *rp = new QHBoxLayout;
    rp->addWidget(new QLabel(QStringLiteral("Příspěvek"), tsPrispevek));
    rp->addWidget(edPrispevek);
    rp->addWidget(framework::tlacitkoAkce(acKalkulacka, tsPrispevek, QStringLiteral("btKalkulacka")));
    rp->addStretch();
    lp->addLayout(rp);
    lp->addWidget(mmChybyPrispevku);
    lp->addStretch();
}

void TForm17::propoj()
{
    // Connects an action to a method and runs it inside framework::guarded. The method pointer is
    // captured by value because the connection outlives this call.
    auto hlidane = [this](QAction *a, void (TForm17::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { framework::guarded([this, f] { (this->*f)(); }); });
    };
    hlidane(acZapsat, &TForm17::acZapsatExecute);
    hlidane(acZapsatNemazat, &TForm17::acZapsatNemazatExecute);
    hlidane(acSmazatZadani, &TForm17::acSmazatZadaniExecute);
    hlidane(acFiltrovat, &TForm17::acFiltrovatExecute);
    hlidane(acVse, &TForm17::acVseExecute);
    hlidane(acBlokovane, &TForm17::acBlokovaneExecute);
    hlidane(acKalkulacka, &TForm17::acKalkulackaExecute);
    hlidane(acVykony, &TForm17::acVykonyExecute);
    hlidane(acF11, &TForm17::F11);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // F9 and F10 only move the focus; the current row and the entered values stay as they are.
    connect(acF9, &QAction::triggered, this, [this] { gridPracovnici->setFocus(); });
    connect(acF10, &QAction::triggered, this, [this] { gridSloupce->setFocus(); });
    // The second member is the name passed to oknoMezd and must match the registered one exactly.
    // The handlers keep the bare pointer, which stays valid because string literals live as long
    // as the program.
    const std::pair<QAction *, const char *> jine[] = {{acNahrady, "acHrubeNahrady"},
                                                       {acProhlizeni, "acHrubeProhlizeni"},
                                                       {acSumarizace, "acHrubeSumarizace"}};
    for (const auto &[a, jmeno] : jine)
        connect(a, &QAction::triggered, this, [this, jmeno] {
            framework::guarded([this, jmeno] {
                // The counter is read before the other window opens, since that window may change
                // the rows. Re-running the list afterwards refreshes the sums and returns to the
                // same card. The state must be set by then, because m_stav starts as null and is
                // dereferenced here.
                const qint64 p = aktualniPocitadlo();
                otevriJine(QString::fromLatin1(jmeno), this, *m_stav);
                obnovPracovniky(p);
            });
        });
    // The activated signal comes from a user's choice only, so setting the index from code does
    // not re-run the list. The employee under the cursor is passed on and stays selected in the
    // new order.
    connect(cbPoradi, &QComboBox::activated, this, [this] {
        framework::guarded([this] { obnovPracovniky(aktualniPocitadlo()); });
        gridPracovnici->setFocus();
    });
    // Reacts to a change of row, not to moving between cells of one row. The selection model
    // exists because mrizky has already attached the source model.
    connect(gridPracovnici->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { pracovnikZmenen(); }); });
    connect(gridSloupce->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { sloupecZmenen(); }); });
    for (framework::TklEdit *e : {edDny, edHodiny, edDatum, edStredisko, edVykon, edStroj, edText, edHodnota[0],
                                  edHodnota[1], edHodnota[2], edHodnota[3]}) {
        // Routes the box's events through TForm17::eventFilter before the box handles them. The
        // contribution and filter boxes are not in this list.
        e->installEventFilter(this);
        // Unlike textEdited, textChanged also fires when code sets a different text, so clearing
        // or prefilling a box repeats the check too.
        connect(e, &QLineEdit::textChanged, this, [this] { Udelej_kontrolu_bezneho_tiskopisu(); });
    }
    connect(edPrispevek, &QLineEdit::textChanged, this, [this] { Udelej_kontrolu_prispevku(); });
}

} // namespace payroll
