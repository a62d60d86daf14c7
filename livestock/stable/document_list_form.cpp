/*
 * Lets the user pick a month and a document range, then previews the month's movements or shows
 * its document numbers as runs. Both buttons of TForm57 take the same path: check the month, open
 * the database and run the query through behem, which shows progress and allows stopping. A
 * finished query goes to the report built by TForm58 or to the list window TForm59; a stopped one
 * shows nothing. FormShow must come before the dialog runs, because the handlers do nothing
 * without m_stav. The window is registered under an action name and reused.
 */
#include "livestock/stable/document_list_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace livestock {

// Turns the rows into texts and lays out the columns, with a heading for each document. The rows
// should come sorted by document, as seznam_dokladu returns them, so that the rows of one number
// stand together under one heading.
std::unique_ptr<report::Report> TForm58(const std::vector<db::Record> &radky, const Ciselniky &c,
                                        const framework::FiremniUdaje &firma, int mesic, int rok, int dokladOd,
                                        int dokladDo)
{
    // The names pair by position with the values added below, so both lists must keep the same
    // order.
    const QStringList pole{QStringLiteral("Doklad"), QStringLiteral("datum"),  QStringLiteral("kategorie"),
                           QStringLiteral("staj"),   QStringLiteral("pohyb"),  QStringLiteral("kusy"),
                           QStringLiteral("kg"),     QStringLiteral("cena"),   QStringLiteral("celkem"),
                           QStringLiteral("inv"),    QStringLiteral("text")};
    report::ListSource zdroj(pole);
    for (const db::Record &radek : radky) {
        const stajove::TextyRadku t = stajove::texty_radku(radek, c);
        // Doklad goes in as the database value and not as t.doklad; the group and its heading use
        // this field.
        zdroj.add({radek.value(QStringLiteral("Doklad")), t.datum, t.kategorie, t.staj, t.pohyb, t.kusy, t.kg, t.cena,
                   t.celkem, t.inv, t.text});
    }

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form58"));
    r.setTitle(QStringLiteral("seznam dokladů"));
    r.page().width = 290;
    r.page().length = 297;
    // Read after the page size is set, because the heading line and the right-hand group title are
    // placed by it.
    const double sirka = r.page().printableWidth();
    // The period stays empty because the title already names the month.
    sestavy::hlavicka_tisku(r, {firma, rok, QStringLiteral("SEZNAM  DOKLADŮ  -  ") + framework::nazev_mesice(mesic, rok),
                                QString(), stajove::omezeni_dokladu(dokladOd, dokladDo)});
    report::Band &h = r.columnHeader(11);
    // Each x and width is repeated in the detail fields below, so a column moved here has to be
    // moved there as well. A heading has up to two lines, such as "inventární" above "číslo"; an
    // empty upper text is skipped.
    const struct {
        double x, w;
        const char *horni, *dolni;
        bool vpravo;
    } sloupce[] = {{0, 18, "", "datum", false},       {18, 16, "", "doklad", true},  {36, 12, "", "kusy", true},
                   {50, 14, "", "kg", true},          {66, 22, "", "cena", true},    {90, 24, "", "celkem", true},
                   {118, 60, "provedený pohyb", "p o h y b", false},                 {180, 8, "", "stáj", false},
                   {190, 14, "", "kategorie", false}, {206, 40, "", "t e x t", false},
                   {248, 22, "inventární", "číslo", true}};
    for (const auto &s : sloupce) {
        if (*s.horni)
            h.text(s.x, 0, s.w, 5, QString::fromUtf8(s.horni));
        auto &d = h.text(s.x, 5, s.w, 5, QString::fromUtf8(s.dolni));
        if (s.vpravo)
            d.right();
    }
    h.line(0, 10.5, sirka, 10.5);

    report::Group &g = r.group(QStringLiteral("Doklad"), 7, 1);
    // Shared by two fields, so the document number stands at both the left and the right edge of
    // the page.
    const auto nadpis = [](const report::Context &x) {
        return QStringLiteral("doklad číslo ") + x.value(QStringLiteral("Doklad")).toString();
    };
    g.header->expr(0, 1, 80, 5, nadpis).bold();
    g.header->expr(sirka - 80, 1, 80, 5, nadpis).bold().right();

    report::Band &d = r.detail(5);
    d.field(0, 0, 18, 5, QStringLiteral("datum"));
    d.field(18, 0, 16, 5, QStringLiteral("Doklad")).right();
    d.field(36, 0, 12, 5, QStringLiteral("kusy")).right();
    d.field(50, 0, 14, 5, QStringLiteral("kg")).right();
    d.field(66, 0, 22, 5, QStringLiteral("cena")).right();
    d.field(90, 0, 24, 5, QStringLiteral("celkem")).right();
    d.field(118, 0, 60, 5, QStringLiteral("pohyb"));
    d.field(180, 0, 8, 5, QStringLiteral("staj"));
    d.field(190, 0, 14, 5, QStringLiteral("kategorie"));
    d.field(206, 0, 40, 5, QStringLiteral("text"));
    d.field(248, 0, 22, 5, QStringLiteral("inv")).right();
    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

// Builds the empty window only. Its contents come from ukaz, which lets one instance serve any
// number of months.
TForm59::TForm59(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm59"));
    setWindowTitle(QStringLiteral("Úplný seznam dokladů"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    lbObdobi = new QLabel(this);
    lbObdobi->setObjectName(QStringLiteral("lbObdobi"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbObdobi);
    layout->addWidget(ListBox1, 1);
    resize(260, 360);
}

void TForm59::ukaz(const QStringList &rozsahy, int mesic, int rok)
{
    framework::vzhled(this);
    lbObdobi->setText(framework::nazev_mesice(mesic, rok));
    // The window is reused, so the runs of the previous month have to go before new ones are
    // added.
    ListBox1->clear();
    ListBox1->addItems(rozsahy);
}

TForm57::TForm57(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm57"));
    setWindowTitle(QStringLiteral("Seznam dokladů"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    const auto tlacitko = [this](const QString &jmeno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(jmeno);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line
        // edit would then click one of them.
        b->setAutoDefault(false);
        return b;
    };
    Button3 = tlacitko(QStringLiteral("Button3"), QStringLiteral("Tisk"));
    Button4 = tlacitko(QStringLiteral("Button4"), QStringLiteral("Všechny doklady"));
    Button2 = tlacitko(QStringLiteral("Button2"), QStringLiteral("Přerušit"));
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The stop button appears only while behem is running.
    Button2->setVisible(false);
    const auto vstup = [this](const QString &jmeno, int delka) {
        auto *e = new QLineEdit(this);
        e->setObjectName(jmeno);
        sestavy::vstupSestavy(e, delka);
        return e;
    };
    Edit1 = vstup(QStringLiteral("Edit1"), sestavy::kDelkaMesice);
    // Eight digits are just enough for the highest document number, 99999999.
    Edit2 = vstup(QStringLiteral("Edit2"), 8);
    Edit3 = vstup(QStringLiteral("Edit3"), 8);
    // Needs Edit1 and both buttons to exist already; it also disables the buttons until a month is
    // typed.
    sestavy::tlacitkaPodleMesice(Edit1, {Button3, Button4});
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Měsíc"), Edit1);
    auto *doklad = new QHBoxLayout;
    doklad->addWidget(new QLabel(QStringLiteral("Od"), this));
    doklad->addWidget(Edit2);
    doklad->addWidget(new QLabel(QStringLiteral("Do"), this));
    doklad->addWidget(Edit3);
    form->addRow(QStringLiteral("Doklad"), doklad);
    layout->addLayout(form);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(Button4);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    layout->addLayout(tlacitka);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Button2);
    resize(380, 200);
}

// Only the address of stav is kept, so the object must stay alive for as long as the dialog can
// use it.
void TForm57::FormShow(const StavZvirat &stav)
{
    m_stav = &stav;
    framework::vzhled(this);
    Edit1->setFocus();
}

// Runs beh with a callback that reports progress and passes on the stop request, and returns what
// beh returns. The return type is deduced, so this definition has to stand before the click
// handlers that call it.
template <typename F>
auto TForm57::behem(F beh)
{
    // Without this reset, a run stopped earlier would make the next one end at its first row.
    prerusit_seznam = false;
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    Button2->setVisible(true);
    const stajove::Preruseni preruseni = [this](int radek, int pocet) {
        ProgressBar1->setMaximum(pocet);
        ProgressBar1->setValue(radek);
        // The query runs in the GUI thread, so pending events are handled here; otherwise the bar
        // would not repaint and a click on the stop button would not arrive before the end.
        QApplication::processEvents();
        return prerusit_seznam;
    };
    // The destructor restores the controls on every way out, including an exception from beh. It
    // works out the button state from the month box anew, since the text may have changed during
    // the run.
    struct Konec {
        TForm57 *f;
        ~Konec()
        {
            f->ProgressBar1->setVisible(false);
            f->Button2->setVisible(false);
            const bool mesic = sestavy::mesic_povoluje_sestavy(f->Edit1->text());
            f->Button3->setEnabled(mesic);
            f->Button4->setEnabled(mesic);
        }
    } konec{this};
    return beh(preruseni);
}

// Validates the input, collects the rows and previews them. A reversed range such as 9 to 5 is
// reported and puts the focus back on the lower bound before the database is opened.
void TForm57::Button3Click()
{
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = Edit1->text().toInt();
    // An empty box stands for the end of the full range, so leaving both empty lists every
    // document of the month.
    const int od = sestavy::mez(Edit2->text(), stajove::kDokladOd);
    const int do_ = sestavy::mez(Edit3->text(), stajove::kDokladDo);
    const QString chyba = stajove::chyba_rozsahu_dokladu(od, do_);
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        Edit2->setFocus();
        return;
    }
    db::Database z(m_stav->dir_zvirata);
    // The values fill the struct by position and are plain numbers, so a change in the order of
    // its members would mix them up without a compile error.
    stajove::ParametrySeznamu p{mesic, od, do_, m_stav->firma.rok, m_stav->rid_zvir.pohyb_prirustku};
    const auto radky = behem([&](const stajove::Preruseni &prer) { return stajove::seznam_dokladu(z, p, prer); });
    // Nothing is returned only when the user stopped the run. An empty list goes on and gives a
    // preview without rows.
    if (!radky)
        return;
    // The temporary report lives until the end of this statement, which covers the whole preview
    // call.
    TForm58(*radky, m_stav->ciselniky, m_stav->firma.udaje, mesic, m_stav->firma.rok, od, do_)->preview();
}

// Shows all document numbers of the month and ignores the range boxes.
void TForm57::Button4Click()
{
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = Edit1->text().toInt();
    db::Database z(m_stav->dir_zvirata);
    const auto doklady = behem([&](const stajove::Preruseni &prer) { return stajove::doklady_mesice(z, mesic, prer); });
    if (!doklady)
        return;
    // Created on first use and owned by this dialog, which deletes it as its child.
    if (!m_rozsahy)
        m_rozsahy = new TForm59(this);
    m_rozsahy->ukaz(stajove::rozsahy_dokladu(*doklady), mesic, m_stav->firma.rok);
    ui::execDialog(*m_rozsahy);
}

// Only raises the flag. The query sees it at the callback's return, before the next row is
// handled, and then gives back nothing.
void TForm57::Button2Click()
{
    prerusit_seznam = true;
}

void registrujSeznamDokladu()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acPohybySeznamy"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the window, so a dead window is never
        // reused. A different parent gets a new window.
        static QPointer<TForm57> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm57(parent);
        // Passes the current state on at every opening, because the kept window would otherwise
        // still point to that of the previous call.
        okno->FormShow(predani.stav);
        ui::execDialog(*okno);
    });
}

} // namespace livestock
