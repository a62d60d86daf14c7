/*
 * Two dialogs drive the foreign-currency work: TForm76 collects the input and starts either run,
 * and TForm77 shows the resulting overview, sorts it and prints it. For the overview, the typed
 * fields become limits, the limits a work table, and the table is moved into TForm77, which owns
 * it until it closes. The complete journal needs no second window; its outcome is reported in
 * messages. TForm77 depends on a strict order of release, kept in uklid: model, cursor, table,
 * database.
 */
#include "ledger/subledger_books/foreign_currency_form.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/books/dialog_parts.h"
#include "platform/report/dbsource.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::subledger_books {

namespace {

// Captions hold Czech letters and need UTF-8; field names and formats are plain ASCII.
ui::TableColumn sloupec(const char *pole, const char *titulek, int sirka, const char *format = "")
{
    return ui::TableColumn{QString::fromLatin1(pole), QString::fromUtf8(titulek), sirka, QString::fromLatin1(format), {}, true};
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

// The action must be added to the dialog for its shortcut to work. Escape ends in reject and so in
// done, where TForm77 releases its data.
QAction *zpet(QDialog *d)
{
    auto *a = new QAction(QStringLiteral("Zpět"), d);
    a->setObjectName(QStringLiteral("acZpet"));
    a->setShortcut(Qt::Key_Escape);
    d->addAction(a);
    QObject::connect(a, &QAction::triggered, d, &QDialog::reject);
    return a;
}

} // namespace

// Builds the window without data; the model has no cursor until otevri supplies one.
TForm77::TForm77(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form77"));
    setWindowTitle(QStringLiteral("Přehled účtovaných položek v cizí měně"));
    // The first argument of each column is a field name of the work table from sestav_prehled, so
    // renaming a field there means renaming it here.
    m_model = new ui::TableModel({sloupec("Pocitadlo", "Poř.č.", 60), sloupec("Mesic_zuctovani", "měs.", 35),
                                  sloupec("Rok_zuctovani", "rok", 45), sloupec("Davka", "dávka", 45),
                                  sloupec("Datum_Zuctovani", "datum", 80), sloupec("Doklad", "doklad", 70),
                                  sloupec("Su", "SU", 35), sloupec("Au", "AU", 35), sloupec("St", "střed.", 40),
                                  sloupec("Mena", "měna", 50), sloupec("MD_cizi_mena", "MÁ  DÁTI", 100, "#,##0.00"),
                                  sloupec("Dal_cizi_mena", "DAL", 100, "#,##0.00"), sloupec("Cfa", "číslo faktury", 100, "0"),
                                  sloupec("Text", "t e x t", 220)},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    lbOmezeni = new QLabel(this);
    lbOmezeni->setObjectName(QStringLiteral("lbOmezeni"));
    lbOmezeni->setWordWrap(true);
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // Filled in list order, so that cbTrideniChange can use the combo index directly as a position
    // in trideni_cizi_meny.
    for (const auto &[text, index] : trideni_cizi_meny())
        cbTrideni->addItem(text);
    auto *btTisk = tlacitko(this, "btTisk", QStringLiteral("Tisk"));
    auto *btZpet = tlacitko(this, "btZpet", QStringLiteral("Zpět"));

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(lbOmezeni);
    vpravo->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    vpravo->addWidget(cbTrideni);
    vpravo->addStretch(1);
    vpravo->addWidget(btTisk);
    vpravo->addWidget(btZpet);
    auto *l = new QHBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(vpravo);
    resize(1100, 600);

    zpet(this);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btTisk, &QPushButton::clicked, this, [this] { framework::guarded([this] { btTiskClick(); }); });
    // activated comes from a choice by the user, not from setCurrentIndex, so the reset in otevri
    // does not run the handler before a cursor exists.
    connect(cbTrideni, &QComboBox::activated, this, [this] { framework::guarded([this] { cbTrideniChange(); }); });
}

// The model is a child object and is deleted after the members of this class. Without the explicit
// cleanup it would outlive the cursor it reads.
TForm77::~TForm77()
{
    uklid();
}

// Loads the overview without running the dialog. prehled.tabulka must not be null, since its name
// is used at once for the cursor.
void TForm77::otevri(const framework::Firma &firma, PrehledCiziMeny prehled, const QString &omezeni)
{
    // The window is reused, so anything left from an earlier overview goes before its members are
    // overwritten.
    uklid();
    m_firma = firma;
    m_ucet.emplace(firma.ucet());
    m_prehled = std::move(prehled);
    lbOmezeni->setText(omezeni);
    // The combo must show the same order as the cursor below, which opens on the first entry of
    // the list.
    cbTrideni->setCurrentIndex(0);
    m_kurzor = std::make_unique<db::Cursor>(*m_ucet, m_prehled.tabulka->name(), trideni_cizi_meny().front().second);
    m_kurzor->first();
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setFocus();
}

// Blocks until the window closes. Closing runs done, so the work table is already gone when this
// returns.
void TForm77::zobraz(const framework::Firma &firma, PrehledCiziMeny prehled, const QString &omezeni)
{
    otevri(firma, std::move(prehled), omezeni);
    framework::vzhled(this);
    ui::execDialog(*this);
}

void TForm77::cbTrideniChange()
{
    const int i = cbTrideni->currentIndex();
    // The index is -1 when nothing is selected, and there is no cursor once the window has been
    // cleaned up.
    if (!m_kurzor || i < 0 || i >= int(trideni_cizi_meny().size()))
        return;
    // Sorting means switching the index of the same cursor; the table is neither read again nor
    // rebuilt. The model is handed the cursor after it has moved to the first row of the new
    // order.
    m_kurzor->setIndex(trideni_cizi_meny()[size_t(i)].second);
    m_kurzor->first();
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setFocus();
}

void TForm77::btTiskClick()
{
    if (!m_kurzor)
        return;
    // The print gets a cursor of its own in the grid's current order, so running through the rows
    // does not move the grid. Both locals have to last until preview() returns, because the report
    // reads from them.
    db::Cursor radky(*m_ucet, m_prehled.tabulka->name(), m_kurzor->index());
    report::CursorSource zdroj(radky);
    m_tisk.priprav(zdroj, {lbOmezeni->text(), cbTrideni->currentText(), m_firma.rok, m_firma.udaje}).preview();
}

// Accepting, rejecting and closing a QDialog all end here, which makes it the one place to release
// the data on closing.
void TForm77::done(int r)
{
    uklid();
    QDialog::done(r);
}

// May run repeatedly, from otevri, done and the destructor; on an empty window it changes nothing.
void TForm77::uklid()
{
    // The grid reads the cursor, which goes before its table.
    m_model->clear();
    m_kurzor.reset();
    // Assigning an empty result destroys the work table object and sets the count to 0. The
    // database goes last, after the cursor that was opened on it.
    m_prehled = {};
    m_ucet.reset();
}

TForm76::TForm76(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form76"));
    setWindowTitle(QStringLiteral("Sledujeme cizí měnu"));
    // delky[i] belongs to Edit[i], and entry 0 is a filler so that both count from 1: Edit3, the
    // lower document number, gets 8.
    const int delky[] = {0, 2, 2, 8, 8, 3, 3, 3, 3, 2, 2, 12, 12};
    for (int i = 1; i <= 12; ++i)
        Edit[i] = books::ciselnePole(this, QStringLiteral("Edit%1").arg(i), delky[i]);
    // The two currency names are text, not numbers. Their limit of 15 characters equals the width
    // of Mena in the work table.
    for (int i : {13, 14}) {
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        Edit[i]->setMaxLength(15);
    }

    auto *popis = new QGroupBox(QStringLiteral("Popis"), this);
    auto *lp = new QVBoxLayout(popis);
    for (const char *radek : {"Údaje o cizí měně se zadávají tak, že kdekoliv v textu účetního případu uvedete:",
                              "*ccc...ccc*m...m*", "ccc...ccc     je hodnota cizí měny", "m...m        je slovní označení měny",
                              "příklad:   *15,60*EUR*   =   15.60 Euro", "Údaje musí být odděleny znakem *  (hvězdička).",
                              "Jsou-li v sestavě operativního sledování místo měny tři otazníky, pak nebylo možné hodnotový "
                              "údaj jednoznačně převést.",
                              "V úplném účetnictví se tato položka nezobrazuje."}) {
        auto *t = new QLabel(QString::fromUtf8(radek), popis);
        t->setWordWrap(true);
        lp->addWidget(t);
    }

    auto *operativni = new QGroupBox(QStringLiteral("Operativní sledování"), this);
    auto *lo = new QGridLayout(operativni);
    lo->addWidget(new QLabel(QStringLiteral("Od"), operativni), 0, 1, 1, 2);
    lo->addWidget(new QLabel(QStringLiteral("Do"), operativni), 0, 3, 1, 2);
    // With c given, the row has four cells, as for SU and AU at both ends, and d must be given
    // too. Otherwise a and b take two columns each, and b may be null, as for the currency.
    auto radek = [&](int r, const QString &text, QLineEdit *a, QLineEdit *b, QLineEdit *c = nullptr, QLineEdit *d = nullptr) {
        lo->addWidget(new QLabel(text, operativni), r, 0);
        if (c) {
            lo->addWidget(a, r, 1);
            lo->addWidget(b, r, 2);
            lo->addWidget(c, r, 3);
            lo->addWidget(d, r, 4);
        } else {
            lo->addWidget(a, r, 1, 1, 2);
            if (b)
                lo->addWidget(b, r, 3, 1, 2);
        }
    };
    radek(1, QStringLiteral("Měsíc"), Edit[1], Edit[2]);
    radek(2, QStringLiteral("Doklad"), Edit[3], Edit[4]);
    radek(3, QStringLiteral("SU/AU"), Edit[5], Edit[6], Edit[7], Edit[8]);
    radek(4, QStringLiteral("Středisko"), Edit[9], Edit[10]);
    radek(5, QStringLiteral("Číslo faktury"), Edit[11], Edit[12]);
    radek(6, QStringLiteral("Měna"), Edit[13], nullptr);
    auto *btVse = tlacitko(operativni, "btVse", QStringLiteral("Vše"));
    auto *btOperativni = tlacitko(operativni, "btZpracujOperativni", QStringLiteral("Zpracuj výstupy"));
    lo->addWidget(btVse, 7, 1, 1, 2);
    lo->addWidget(btOperativni, 7, 3, 1, 2);

    auto *uplne = new QGroupBox(QStringLiteral("Úplné účetnictví"), this);
    auto *lu = new QVBoxLayout(uplne);
    lu->addWidget(new QLabel(QStringLiteral("Data budou uložena do složky:"), uplne));
    lbSlozka = new QLabel(uplne);
    lbSlozka->setObjectName(QStringLiteral("lbSlozka"));
    lu->addWidget(lbSlozka);
    auto *pozn = new QLabel(QStringLiteral("Tato složka musí před spuštěním existovat. Pokud ne, založte ji v Obslužných."), uplne);
    pozn->setWordWrap(true);
    lu->addWidget(pozn);
    lu->addWidget(new QLabel(QStringLiteral("Pro kterou měnu má být úplné účetnictví zpracováno:"), uplne));
    // Created as a child of the dialog; the layout moves the field into this group. It belongs to
    // the complete journal and is not one of the overview's limits.
    lu->addWidget(Edit[14]);
    auto *btUplne = tlacitko(uplne, "btZpracujUplne", QStringLiteral("Zpracuj výstupy"));
    lu->addWidget(btUplne);
    lu->addStretch(1);

    auto *btZpet = tlacitko(this, "btZpet", QStringLiteral("Zpět"));
    auto *l = new QGridLayout(this);
    l->addWidget(popis, 0, 0, 1, 2);
    l->addWidget(operativni, 1, 0);
    l->addWidget(uplne, 1, 1);
    l->addWidget(btZpet, 2, 1, Qt::AlignRight);

    zpet(this);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btVse, &QPushButton::clicked, this, [this] { btVseClick(); });
    connect(btOperativni, &QPushButton::clicked, this, [this] { framework::guarded([this] { btOperativniClick(); }); });
    connect(btUplne, &QPushButton::clicked, this, [this] { framework::guarded([this] { btUplneClick(); }); });
}

// Has to be called before either run, since the journal folder, the year and the name of the
// target folder come from m_firma.
void TForm76::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
    lbSlozka->setText(QStringLiteral("CM") + firma.nazev);
}

void TForm76::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    lbSlozka->setText(QStringLiteral("CM") + m_firma.nazev);
    QDialog::showEvent(e);
    Edit[1]->setFocus();
}

// The pointer table ties field numbers to limits: Edit5 fills suOd and Edit8 fills auDo, in the
// order used for the layout rows. Texts are passed on raw, and meze_cizi_meny interprets them.
ZadaniCiziMeny TForm76::zadani() const
{
    ZadaniCiziMeny z;
    QString *pole[] = {nullptr,     &z.mesicOd, &z.mesicDo, &z.dokladOd, &z.dokladDo, &z.suOd, &z.auOd,
                       &z.suDo,     &z.auDo,    &z.stOd,    &z.stDo,     &z.cfaOd,    &z.cfaDo, &z.mena};
    for (int i = 1; i <= 13; ++i)
        *pole[i] = Edit[i]->text();
    return z;
}

// Empty fields turn into the widest limits, so clearing them selects everything. Edit14 keeps its
// currency.
void TForm76::btVseClick()
{
    for (int i = 1; i <= 13; ++i)
        Edit[i]->clear();
    Edit[1]->setFocus();
}

// The same limits filter the rows and word the caption, so the window describes what was really
// selected.
void TForm76::btOperativniClick()
{
    const MezeCiziMeny m = meze_cizi_meny(zadani());
    db::Database ucet(m_firma.ucet());
    PrehledCiziMeny p = sestav_prehled(ucet, m_firma.rok, m);
    // Created on first use and kept for later runs; as a child it is deleted with this dialog.
    if (!m_form77)
        m_form77 = new TForm77(this);
    // The local database stays open during this modal call, and the table made in it is dropped
    // before the call returns.
    m_form77->zobraz(m_firma, std::move(p), omezeni_cizi_meny(m));
}

void TForm76::btUplneClick()
{
    // uplne_ucetnictvi tests this as well, but here the cursor can be put back into the field.
    if (Edit[14]->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste měnu."));
        Edit[14]->setFocus();
        return;
    }
    const io::Result<QString> slozka = slozka_cizi_meny(m_firma);
    if (!slozka) {
        ui::information(slozka.error());
        return;
    }
    db::Database ucet(m_firma.ucet());
    const io::Result<int> n = uplne_ucetnictvi(ucet, *slozka, Edit[14]->text(), [] {
        return framework::dotaz(QStringLiteral("Účetní soubor cizí měny již existuje. Přepsat?"));
    });
    if (!n) {
        // An empty error means the user declined to overwrite, which needs no message.
        if (!n.error().isEmpty())
            ui::information(n.error());
        return;
    }
    ui::information(hlaseni_uplneho_ucetnictvi(QStringLiteral("CM") + m_firma.nazev, *n));
}

} // namespace ledger::subledger_books
