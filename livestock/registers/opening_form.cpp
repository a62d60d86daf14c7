/*
 * Provides the two windows for entering opening states: TForm8 for group records and TForm9 for
 * single animals. Their base PocatecniStavy owns the common fields and the save and delete flow;
 * the derived windows add the query, their layout and their extra fields. Saving runs from collect
 * through the check to the write, then reloads the grid and, on success, empties the fields for
 * the next record. A failed check returns a field index that is looked up in m_pole, so the order
 * of m_pole must match PolePocatku.
 */
#include "livestock/registers/opening_form.h"
#include "livestock/registers/register_writes.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace livestock {

namespace {

// Shown at the start, when a field is empty and after vyprazdni.
const QString kKategorieNezadana = QStringLiteral("kategorie nezadaná");
const QString kStajNezadana = QStringLiteral("stáj nezadaná");

// The category and stable columns with their names from the main window's code lists.
std::vector<ui::TableColumn> sloupce(const SeznamZvirat *okno, std::vector<ui::TableColumn> hodnoty)
{
    // The constructors pass `this` here before their base is built, so the pointer may only be
    // stored. The lambdas use it when they read a record, and give an empty name while the window
    // has no state.
    std::vector<ui::TableColumn> s{
        {QStringLiteral("Kategorie"), QStringLiteral("kategorie"), 60},
        {QStringLiteral("kategorie_slovy"), QStringLiteral("kategorie slovy"), 160, {}, {}, false,
         [okno](const db::Record &r) -> QVariant {
             return okno->stav() ? okno->stav()->ciselniky.kategorie_slovy(r.value(QStringLiteral("Kategorie")).toInt()) : QString();
         }},
        {QStringLiteral("Staj"), QStringLiteral("stáj"), 40},
        {QStringLiteral("staj_slovy"), QStringLiteral("stáj slovy"), 140, {}, {}, false,
         [okno](const db::Record &r) -> QVariant {
             return okno->stav() ? okno->stav()->ciselniky.staj_slovy(r.value(QStringLiteral("Staj")).toInt()) : QString();
         }},
    };
    // The window's own columns follow the four common ones; they are moved, as the list was taken
    // by value.
    for (ui::TableColumn &c : hodnoty)
        s.push_back(std::move(c));
    return s;
}

// Empty text gives the "not entered" label. Text that is not a number is looked up as 0, and
// trailing spaces of the found name are cut.
QString nazevNeboNezadano(const QString &text, const QString &nezadano, const std::function<QString(int)> &slovy)
{
    if (text.trimmed().isEmpty())
        return nezadano;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    QString nazev = slovy(ok ? n : 0);
    while (nazev.endsWith(QLatin1Char(' ')))
        nazev.chop(1);
    return nazev;
}

} // namespace

PocatecniStavy::PocatecniStavy(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce,
                               QWidget *parent)
    : SeznamZvirat(jmeno, titulek, std::move(sloupce), parent)
{
    // New rows come from the entry fields through acUlozit, so the list's own add, edit and print
    // actions are switched off here.
    for (QAction *a : {acPridat, acOpravit, acTisk}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    Edit1 = pole("Edit1", 3, false);
    Edit2 = pole("Edit2", 2, false);
    Edit3 = pole("Edit3", 6, false);
    Edit4 = pole("Edit4", 6, false);
    Edit5 = pole("Edit5", 15, true);
    // The position is the PolePocatku value: index 0 is the category, 4 the Kč field. TForm9
    // appends its fields in the same order.
    m_pole = {Edit1, Edit2, Edit3, Edit4, Edit5};
    lbKategorie = new QLabel(kKategorieNezadana, this);
    lbKategorie->setObjectName(QStringLiteral("lbKategorie"));
    lbStaj = new QLabel(kStajNezadana, this);
    lbStaj->setObjectName(QStringLiteral("lbStaj"));
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    // The names are refreshed when the user leaves the field, not on each key.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ukazNazvy(); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { ukazNazvy(); });
}

// Decimal fields get their length through the filter; whole-number fields get it both as a maximum
// length and in the filter.
framework::TklEdit *PocatecniStavy::pole(const char *jmeno, int delka, bool desetinne)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (desetinne) {
        framework::filtrujDesetinna(e, 2, delka);
    } else {
        e->setMaxLength(delka);
        framework::filtrujCelaCisla(e, delka);
    }
    return e;
}

void PocatecniStavy::FormShow()
{
    // Runs at each showing of the window, before the base does its own work. Rows saved during one
    // showing then take their stamps from the same m_razitko.
    m_razitko.znovu();
    SeznamZvirat::FormShow();
    Edit1->setFocus();
}

void PocatecniStavy::nastavAkce()
{
    // Deleting is the one list action left in use, and it needs a row.
    acSmazat->setEnabled(maRadky());
}

void PocatecniStavy::ukazNazvy()
{
    // The lookup needs the code lists, so the labels stay as they are while no state is set.
    if (!m_stav)
        return;
    const Ciselniky &c = m_stav->ciselniky;
    lbKategorie->setText(nazevNeboNezadano(Edit1->text(), kKategorieNezadana, [&](int n) { return c.kategorie_slovy(n); }));
    lbStaj->setText(nazevNeboNezadano(Edit2->text(), kStajNezadana, [&](int n) { return c.staj_slovy(n); }));
}

ZadaniPocatku PocatecniStavy::collect() const
{
    ZadaniPocatku z{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
    // The extra fields exist just in the item window. In the group window they stay empty, and its
    // check does not look at them.
    if (auto *polozkove = qobject_cast<const TForm9 *>(this)) {
        z.opravky_ucetni = polozkove->Edit6->text();
        z.opravky_danove = polozkove->Edit7->text();
        z.mesic = polozkove->Edit8->text();
        z.cisla = polozkove->Memo1->toPlainText().split(QLatin1Char('\n'));
        // Splitting an empty text gives one empty line, not none. It is removed so that an empty
        // memo counts as zero numbers.
        if (z.cisla == QStringList{QString()})
            z.cisla.clear();
    }
    return z;
}

void PocatecniStavy::acSmazatExecute()
{
    if (!m_db || !maRadky())
        return;
    // Remembered before the deletion, because the grid is reloaded afterwards and is given this
    // position instead of a row key.
    const int radek = DBGrid1->currentRow();
    if (framework::dotaz(otazkaSmazani())) {
        if (const io::Status s = smazRadek(*m_db, tabulka(), aktualniPocitadlo()); !s)
            ui::error(s.error());
    }
    // Runs after a refusal and after a failed deletion too, so the grid shows what the table
    // holds.
    nacti({}, radek);
    Edit1->setFocus();
}

void PocatecniStavy::acUlozitExecute()
{
    if (!m_db || !m_stav)
        return;
    // One snapshot serves both the check and the write, so what is written is what was checked.
    const ZadaniPocatku z = collect();
    const Ciselniky &c = m_stav->ciselniky;
    const ChybaPole e = polozkove() ? zkontroluj_polozkove(z, c) : zkontroluj_hromadne(z, c);
    if (e) {
        ui::information(e.zprava);
        // e.pole is set whenever a message is set. A new check with a field outside m_pole would
        // make at() throw.
        m_pole.at(size_t(e.pole))->setFocus();
        return;
    }
    // Blocks a second save or a deletion while the write is running.
    acUlozit->setEnabled(false);
    acSmazat->setEnabled(false);
    const io::Status s = polozkove() ? zapis_polozkovy(*m_db, z, c, m_razitko, io::Clock::now())
                                     : zapis_hromadny(*m_db, z, c, m_razitko, io::Clock::now());
    acUlozit->setEnabled(true);
    // The reload comes before the error test, so the grid is current in both cases. After a
    // failure the typed values stay in the fields for another try.
    nacti({}, m_model->rowCount());
    if (!s) {
        ui::error(s.error());
        return;
    }
    // Both windows sort by Pocitadlo, so the cursor moves to the end of that order, where the row
    // just written is expected.
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    vyprazdni();
    Edit1->setFocus();
}

void PocatecniStavy::vyprazdni()
{
    // Clearing from code does not emit editingFinished, so the name labels would keep the old
    // names and are reset below.
    for (auto *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    lbKategorie->setText(kKategorieNezadana);
    lbStaj->setText(kStajNezadana);
}

TForm8::TForm8(QWidget *parent)
    : PocatecniStavy(QStringLiteral("Form8"), QStringLiteral("Počáteční stavy hromadné evidence"),
                     sloupce(this,
                             {{QStringLiteral("Ksp"), QStringLiteral("kusy"), 60},
                              {QStringLiteral("Kgp"), QStringLiteral("kg"), 70},
                              {QStringLiteral("Kcsp"), QStringLiteral("Kč"), 110, QStringLiteral("### ### ##0.00")},
                              {QStringLiteral("odkud_kam"), QStringLiteral("původ"), 60}}),
                     parent)
{
    lbCena = new QLabel(this);
    lbCena->setObjectName(QStringLiteral("lbCena"));
    auto *layout = rozloz({acSmazat, acZpet}, 820);
    auto *novy = new QGroupBox(QStringLiteral("Nový záznam"), this);
    auto *f = new QFormLayout(novy);
    // Puts a field and an optional label beside it on one form row; the stretch keeps both at the
    // left.
    auto radek = [&](const QString &popis, QWidget *pole, QWidget *vedle) {
        auto *h = new QHBoxLayout;
        h->addWidget(pole);
        if (vedle)
            h->addWidget(vedle);
        h->addStretch();
        f->addRow(popis, h);
    };
    radek(QStringLiteral("Kategorie"), Edit1, lbKategorie);
    radek(QStringLiteral("Stáj"), Edit2, lbStaj);
    radek(QStringLiteral("Kusy"), Edit3, nullptr);
    radek(QStringLiteral("Kilogramy"), Edit4, nullptr);
    radek(QStringLiteral("Kč celkem"), Edit5, nullptr);
    radek(QStringLiteral("Cena"), lbCena, nullptr);
    f->addRow(framework::radekTlacitek(this, {acUlozit}));
    layout->addWidget(novy);
    // Edit2 is left out because the stable has no influence on the price. Edit1 is included, since
    // the category decides between pieces and kilograms. Its first connection, for the names,
    // stays in force.
    for (auto *e : {Edit1, Edit3, Edit4, Edit5})
        connect(e, &QLineEdit::editingFinished, this, [this] { spocitejCenu(); });
}

QString TForm8::dotaz() const
{
    return QStringLiteral("SELECT * FROM Zvi_hrom ORDER BY Pocitadlo");
}

QString TForm8::otazkaSmazani() const
{
    return QStringLiteral("Opravdu chcete vypustit označenou větu ze souboru?");
}

void TForm8::spocitejCenu()
{
    if (!m_stav)
        return;
    const ZadaniPocatku z = collect();
    // Without a known category and a quantity the label is empty. A price that rounds to zero is
    // still shown, so the user sees why saving refuses it.
    lbCena->setText(cena_pocatku_se_pocita(z, m_stav->ciselniky)
                        ? framework::cislo_na_text(15, 2, cena_pocatku(z, m_stav->ciselniky)).trimmed()
                        : QString());
}

void TForm8::vyprazdni()
{
    // The base does not know lbCena, so it is cleared separately; otherwise the price of the saved
    // record would stay visible.
    PocatecniStavy::vyprazdni();
    lbCena->clear();
}

TForm9::TForm9(QWidget *parent)
    : PocatecniStavy(QStringLiteral("Form9"), QStringLiteral("Pořízení počátečních stavů položkové evidence"),
                     sloupce(this,
                             {{QStringLiteral("Inv_cislo"), QStringLiteral("invent. číslo"), 100, QStringLiteral("0")},
                              {QStringLiteral("kcs_0"), QStringLiteral("Kč HIM"), 90, QStringLiteral("### ### ##0.00")},
                              {QStringLiteral("kg_0"), QStringLiteral("kg"), 60},
                              {QStringLiteral("koruny_0"), QStringLiteral("Kč ne HIM"), 90, QStringLiteral("### ### ##0.00")},
                              {QStringLiteral("odkud"), QStringLiteral("odkud"), 60}}),
                     parent)
{
    Edit6 = pole("Edit6", 15, true);
    Edit7 = pole("Edit7", 15, true);
    Edit8 = pole("Edit8", 2, false);
    Edit9 = pole("Edit9", 3, false);
    // Continues the base list at index 5, so the order must be accounting depreciation, tax
    // depreciation, month. Memo1 then follows as 8. Edit9 is not included, as no check reports it.
    m_pole.insert(m_pole.end(), {Edit6, Edit7, Edit8});
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves on to the next field instead of inserting a tab character into the numbers.
    Memo1->setTabChangesFocus(true);
    m_pole.push_back(Memo1);
    btDopln = new QPushButton(QStringLiteral("Doplň čís. řadu do konce"), this);
    btDopln->setObjectName(QStringLiteral("btDopln"));

    auto *layout = rozloz({acSmazat, acZpet}, 900);
    auto *novy = new QGroupBox(QStringLiteral("Nový záznam"), this);
    auto *f = new QFormLayout;
    // Takes the target form as a parameter, because the rows are split between the common part and
    // the box of values per animal.
    auto radek = [&](QFormLayout *kam, const QString &popis, QWidget *pole, QWidget *vedle) {
        auto *h = new QHBoxLayout;
        h->addWidget(pole);
        if (vedle)
            h->addWidget(vedle);
        h->addStretch();
        kam->addRow(popis, h);
    };
    radek(f, QStringLiteral("Kategorie"), Edit1, lbKategorie);
    radek(f, QStringLiteral("Stáj"), Edit2, lbStaj);
    radek(f, QStringLiteral("Kusy"), Edit3, nullptr);
    auto *naZvire = new QGroupBox(QStringLiteral("Údaje vztatažené k jednomu zvířeti"), novy);
    auto *fz = new QFormLayout(naZvire);
    radek(fz, QStringLiteral("Kilogramy"), Edit4, nullptr);
    radek(fz, QStringLiteral("Kč"), Edit5, nullptr);
    radek(fz, QStringLiteral("Oprávky účetní"), Edit6, nullptr);
    radek(fz, QStringLiteral("Oprávky daňové"), Edit7, nullptr);
    radek(fz, QStringLiteral("Od kdy se bude HIM odepisovat"), Edit8, nullptr);
    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(f);
    vlevo->addWidget(naZvire);
    vlevo->addLayout(framework::radekTlacitek(this, {acUlozit}));
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Inventární čísla"), this));
    vpravo->addWidget(Memo1);
    vpravo->addWidget(btDopln);
    vpravo->addWidget(new QLabel(QStringLiteral("Kodex"), this));
    vpravo->addWidget(Edit9);
    vpravo->addWidget(new QLabel(QStringLiteral("Opakující se poslední tři místa u čísla zvířete"), this));
    vpravo->addWidget(new QLabel(QStringLiteral("Zadáte-li kodex, bude při číslování použit."), this));
    auto *obe = new QHBoxLayout(novy);
    obe->addLayout(vlevo);
    obe->addLayout(vpravo);
    layout->addWidget(novy);

    // textEdited fires on typing and not on clear(), so emptying the form does not come through
    // here. Each change of the pieces rebuilds the whole list and overwrites numbers edited by
    // hand. A code entered later takes effect with the next change or through btDopln.
    connect(Edit3, &QLineEdit::textEdited, this,
            [this] { Memo1->setPlainText(inventarni_cisla(Edit3->text(), Edit9->text()).join(QLatin1Char('\n'))); });
    // Pads the code to three places, "45" to "045", because dopln_radu cuts exactly three
    // characters. An empty code stays empty and means numbering without one.
    connect(Edit9, &QLineEdit::editingFinished, this, [this] {
        if (!Edit9->text().isEmpty())
            Edit9->setText(Edit9->text().rightJustified(3, QLatin1Char('0')));
    });
    connect(btDopln, &QPushButton::clicked, this, [this] { framework::guarded([this] { btDoplnClick(); }); });
}

QString TForm9::dotaz() const
{
    return QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Pocitadlo");
}

QString TForm9::otazkaSmazani() const
{
    return QStringLiteral("Smazat záznam?");
}

void TForm9::btDoplnClick()
{
    // A block number starts at 0 and each newline starts a block, so it is also the index of the
    // line in the split list.
    const int radek = Memo1->textCursor().blockNumber();
    const QStringList cisla = Memo1->toPlainText().split(QLatin1Char('\n'));
    Memo1->setPlainText(dopln_radu(cisla, radek, Edit9->text()).join(QLatin1Char('\n')));
    // setPlainText moves the cursor to the start, so it is put back on the line the series was
    // continued from.
    QTextCursor k(Memo1->document()->findBlockByNumber(radek));
    Memo1->setTextCursor(k);
    Memo1->setFocus();
}

void TForm9::vyprazdni()
{
    PocatecniStavy::vyprazdni();
    // The code is emptied as well, so it has to be typed again for the next batch of animals.
    for (auto *e : {Edit6, Edit7, Edit8, Edit9})
        e->clear();
    // Needed because clearing Edit3 from code does not trigger the rebuilding of the list.
    Memo1->clear();
}

} // namespace livestock
