/*
 * Bills interest on late payments through three nested dialogs. TForm35 takes customer numbers,
 * reads the control record and fills a work table from the accounts; TForm36 lets the user set
 * rates and exclude rows in that table; TForm37 collects the invoice details and previews the
 * invoices. One RidUrok goes down by reference, is changed on the way and is written back by
 * TForm35. The databases and the work table live inside TForm35::Button3Click, so the pointers
 * kept by the inner forms are good during that call alone. The counters left in ListBox1 of
 * TForm36 tell TForm35 which accounting rows to block.
 */
#include "invoicing/interest/interest_forms.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/app/windows.h"
#include "invoicing/interest/interest_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace invoicing {

namespace {

// The length limit also cuts text set from code, so a longer stored value is shortened on display
// and then on the next save.
QLineEdit *pole(QWidget *rodic, const QString &jmeno, int delka)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    return e;
}

QPushButton *tlacitko(QWidget *rodic, const QString &jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
    // would then click one of them.
    b->setAutoDefault(false);
    return b;
}

// Null gives an empty cell, so a missing amount is not mistaken for zero.
QString kc(const QVariant &v)
{
    return v.isNull() ? QString() : framework::format_castky(v.toDouble());
}

} // namespace

// ---- TForm37 -------------------------------------------------------------------------------------

TForm37::TForm37(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm37"));
    setWindowTitle(QStringLiteral("Údaje pro vystavení faktury (úroky z prodlení)"));
    // Index and object name are one apart: Edit[0] is called Edit1. Indexes 0 to 4 hold the
    // opening texts and 5 to 9 the closing ones; the loops that load, save and print rely on the i
    // + 5 split.
    for (int i = 0; i < 10; ++i)
        Edit[size_t(i)] = pole(this, QStringLiteral("Edit%1").arg(i + 1), 70);
    Edit11 = pole(this, QStringLiteral("Edit11"), 12);
    framework::filtrujCelaCisla(Edit11, 12);
    DateTimePicker1 = new framework::DatumBox(QDate::currentDate(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    Edit23 = pole(this, QStringLiteral("Edit23"), 2);
    DateTimePicker2 = new framework::DatumBox(this);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    // The due date is derived from the sending date and the number of days, so the user cannot
    // type it, yet Button2Click takes it from here for the invoices.
    DateTimePicker2->setEnabled(false);
    Edit13 = pole(this, QStringLiteral("Edit13"), 6);
    framework::filtrujDesetinna(Edit13, 2, 6);
    Edit14 = pole(this, QStringLiteral("Edit14"), 4);
    Edit15 = pole(this, QStringLiteral("Edit15"), 20);
    Edit16 = pole(this, QStringLiteral("Edit16"), 30);
    Edit17 = pole(this, QStringLiteral("Edit17"), 4);
    scTypCisla = new QComboBox(this);
    scTypCisla->setObjectName(QStringLiteral("scTypCisla"));
    // The order of the items is data: the index plus 1 is stored in the control record, so moving
    // or inserting an item changes the meaning of records already saved. The same holds for
    // scZaokrouhleni below.
    scTypCisla->addItems({QStringLiteral("Prosté číslo"), QStringLiteral("Na konci RR"), QStringLiteral("Na konci RRRR")});
    scZaokrouhleni = new QComboBox(this);
    scZaokrouhleni->setObjectName(QStringLiteral("scZaokrouhleni"));
    scZaokrouhleni->addItems({QStringLiteral("Na desetihaléře"), QStringLiteral("Na celé koruny"), QStringLiteral("Nezaokrouhlovat")});
    Button2 = tlacitko(this, QStringLiteral("Button2"), QStringLiteral("Náhled"));
    Button1 = tlacitko(this, QStringLiteral("Button1"), QStringLiteral("Storno"));

    auto *texty = new QGridLayout;
    texty->addWidget(new QLabel(QStringLiteral("Uvozující texty"), this), 0, 0);
    texty->addWidget(new QLabel(QStringLiteral("Ukončující texty"), this), 0, 1);
    for (int i = 0; i < 5; ++i) {
        texty->addWidget(Edit[size_t(i)], i + 1, 0);
        texty->addWidget(Edit[size_t(i + 5)], i + 1, 1);
    }
    auto *udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Faktury číslovat od"), Edit11);
    udaje->addRow(QString(), scTypCisla);
    udaje->addRow(QStringLiteral("Odesláno"), DateTimePicker1);
    auto *spl = new QHBoxLayout;
    spl->addWidget(Edit23);
    spl->addWidget(new QLabel(QStringLiteral("dní"), this));
    spl->addWidget(DateTimePicker2);
    udaje->addRow(QStringLiteral("Splatnost"), spl);
    auto *post = new QHBoxLayout;
    post->addWidget(Edit13);
    post->addWidget(new QLabel(QStringLiteral("Kč"), this));
    udaje->addRow(QStringLiteral("Poštovné"), post);
    udaje->addRow(QStringLiteral("Zaokroulení"), scZaokrouhleni);
    auto *kam = new QGroupBox(QStringLiteral("Kam zaplatit"), this);
    kam->setObjectName(QStringLiteral("GroupBox1"));
    auto *kl = new QFormLayout(kam);
    kl->addRow(QStringLiteral("Banka"), Edit14);
    kl->addRow(QStringLiteral("Účet"), Edit15);
    kl->addRow(QStringLiteral("Slovy"), Edit16);
    kl->addRow(QStringLiteral("KS"), Edit17);
    auto *stred = new QHBoxLayout;
    stred->addLayout(udaje);
    stred->addWidget(kam);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(Button2);
    dole->addWidget(Button1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(texty);
    l->addLayout(stred);
    l->addLayout(dole);

    // The due date has two sources, so a change of either recomputes it. DateTimePicker2 itself is
    // not connected, which keeps the update from looping.
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm37::Dosad_datum_splatnosti);
    connect(Edit23, &QLineEdit::textChanged, this, &TForm37::Dosad_datum_splatnosti);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // The starting date was set before the signals were connected, so the first due date has to be
    // worked out by hand.
    Dosad_datum_splatnosti();
}

void TForm37::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the look and the focus are then left as the user had them.
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    Dosad_datum_splatnosti();
    Edit11->setFocus();
}

void TForm37::Dosad_datum_splatnosti()
{
    DateTimePicker2->setDate(splatnost_faktur_uroku(DateTimePicker1->date(), Edit23->text()));
}

// Fills the form from the control record; Uloz_data_z_Form37 is its mirror, so a new field has to
// be added to both. Edit11 and the sending date are not in either, so the first invoice number is
// not taken from the record.
void TForm37::Dosad_data_do_Form37(const RidUrok &rid)
{
    Edit13->setText(framework::desetinny_text(rid.postovne));
    Edit14->setText(rid.kod_banky);
    Edit15->setText(rid.ucet);
    Edit16->setText(rid.banka_slovy);
    Edit17->setText(rid.ks);
    // Setting the days fires textChanged when the text differs, which brings the due date up to
    // date as well.
    Edit23->setText(rid.splatnost_dni);
    // Stored choices count from 1 and combo indexes from 0. A stored 0 gives index -1, which shows
    // an empty combo, and is saved back as 0.
    scZaokrouhleni->setCurrentIndex(rid.zaokrouhleni - 1);
    scTypCisla->setCurrentIndex(rid.typ_cisla - 1);
    for (int i = 0; i < 5; ++i) {
        Edit[size_t(i)]->setText(rid.uvodni[size_t(i)]);
        Edit[size_t(i + 5)]->setText(rid.ukoncujici[size_t(i)]);
    }
}

// Changes the record in memory; TForm35 writes it to disk later. The texts are cut to the same
// lengths that the constructor sets on the boxes, so the limits have to be changed in both places.
void TForm37::Uloz_data_z_Form37(RidUrok &rid) const
{
    rid.postovne = framework::na_realne_cislo(Edit13->text());
    rid.kod_banky = Edit14->text().left(4);
    rid.ucet = Edit15->text().left(20);
    rid.banka_slovy = Edit16->text().left(30);
    rid.ks = Edit17->text().left(4);
    rid.splatnost_dni = Edit23->text().left(2);
    rid.zaokrouhleni = scZaokrouhleni->currentIndex() + 1;
    rid.typ_cisla = scTypCisla->currentIndex() + 1;
    for (int i = 0; i < 5; ++i) {
        rid.uvodni[size_t(i)] = Edit[size_t(i)]->text().left(70);
        rid.ukoncujici[size_t(i)] = Edit[size_t(i + 5)]->text().left(70);
    }
}

// Stops at the first empty box, shows its message and puts the cursor there, so the order of the
// list is the order in which the user is asked. Text made of spaces counts as empty. Postage, days
// and the free texts are not checked and may stay blank.
bool TForm37::Zadani_ok()
{
    const std::pair<QLineEdit *, const char *> kontroly[] = {
        {Edit11, "Nezadali jste, od kterého čísla se mají číslovat vystavené faktury."},
        {Edit14, "Nezadali jste kód banky."},
        {Edit15, "Nezadali jste číslo účtu."},
        {Edit16, "Nezadali jste banku slovy."},
        {Edit17, "Nezadali jste konstantní symbol."},
    };
    for (const auto &[e, zprava] : kontroly) {
        if (e->text().trimmed().isEmpty()) {
            ui::information(QString::fromUtf8(zprava));
            e->setFocus();
            return false;
        }
    }
    return true;
}

// Keeps a pointer to the database, not a copy, so the caller must keep it open until the dialog
// has closed. The dialog result is not returned; TForm36 reads the fields back in either case.
void TForm37::otevri(const FirmaUroku &firma, db::Database &ucet, const QString &tabulka)
{
    m_firma = firma;
    m_ucet = &ucet;
    m_tabulka = tabulka;
    Edit11->setFocus();
    ui::execDialog(*this);
}

void TForm37::Button2Click()
{
    if (!m_ucet || !Zadani_ok())
        return;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    // Both buttons come back on every way out, including an exception from the address or item
    // reading; otherwise the form would stay locked.
    const auto zpet = qScopeGuard([this] {
        Button1->setEnabled(true);
        Button2->setEnabled(true);
    });
    HlavickaFakturUroku h;
    // Up to 12 digits can be typed, which needs a 64-bit number.
    h.prvni_cislo = Edit11->text().trimmed().toLongLong();
    h.typ_cisla = scTypCisla->currentIndex() + 1;
    h.zaokrouhleni = scZaokrouhleni->currentIndex() + 1;
    h.postovne = framework::na_realne_cislo(Edit13->text());
    h.vystaveno = DateTimePicker1->date();
    h.splatnost = DateTimePicker2->date();
    h.kod_banky = Edit14->text();
    h.ucet = Edit15->text();
    h.banka_slovy = Edit16->text();
    h.ks = Edit17->text();
    for (int i = 0; i < 5; ++i) {
        h.uvodni[size_t(i)] = Edit[size_t(i)]->text();
        h.ukoncujici[size_t(i)] = Edit[size_t(i + 5)]->text();
    }
    h.evidence = m_firma.evidence;
    db::Database adresar(m_firma.dir_ucet);
    const std::map<int, ledger::Adresa> adresy = adresy_odberatelu(adresar);
    // Key -1 in the address map is the firm's own address, used as the supplier. Without such an
    // entry the supplier keeps its default value and the invoices are still made.
    if (const auto f = adresy.find(-1); f != adresy.end())
        h.dodavatel = f->second;
    // A logo path is filled in only when the file exists. The test for an empty folder is needed
    // because QDir of an empty path means the current directory, where a file of the same name
    // could be picked up.
    for (auto [soubor, cil] : {std::pair{"logo_sir.bmp", &h.logoSiroke}, std::pair{"logo_vys.bmp", &h.logoVysoke}}) {
        const QString cesta = QDir(m_firma.dir_loga).filePath(QLatin1String(soubor));
        if (!m_firma.dir_loga.isEmpty() && QFile::exists(cesta))
            *cil = cesta;
    }
    auto r = sestav_faktury_uroku(h, nacti_polozky(*m_ucet, m_tabulka), adresy);
    r->preview();
    accept();
}

// ---- TForm36 -------------------------------------------------------------------------------------

TForm36::TForm36(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm36"));
    setWindowTitle(QStringLiteral("Úroky z prodlení - výběr položek"));
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    // nacti picks the ORDER BY by the index of these items, so both have to change together.
    scTrideni->addItems({QStringLiteral("Odběratel - Číslo faktury"), QStringLiteral("Odběratel - Dny prodlení"),
                         QStringLiteral("Dny prodlení")});
    lbZaznamu = new QLabel(this);
    lbZaznamu->setObjectName(QStringLiteral("lbZaznamu"));
    m_model = new ui::TableModel(
        {{QStringLiteral("Pocitadlo")}, {QStringLiteral("Odberatel"), QStringLiteral("Odběratel")},
         {QStringLiteral("Cfa"), QStringLiteral("Číslo faktury"), 0, QStringLiteral("0")},
         {QStringLiteral("Zaplaceno"), QStringLiteral("Platba"), 0, QStringLiteral("#,##0.00")},
         {QStringLiteral("Datum_splatnosti"), QStringLiteral("Splatno")},
         {QStringLiteral("Datum_Zaplaceni"), QStringLiteral("Zaplaceno")},
         {QStringLiteral("dny_prodleni"), QStringLiteral("Dny prodlení")},
         {QStringLiteral("denni_sazba_proc"), QStringLiteral("Sazba denní %")},
         {QStringLiteral("denni_sazba_Kc"), QStringLiteral("Sazba denní Kč"), 0, QStringLiteral("#,##0.00")},
         {QStringLiteral("Kc_za_den"), QStringLiteral("Úroky denní"), 0, QStringLiteral("#,##0.00")},
         {QStringLiteral("Celkem_kc"), QStringLiteral("Úroky celkem"), 0, QStringLiteral("#,##0.00")},
         {QStringLiteral("Neuctujeme"), QStringLiteral("Neúčtovat úroky")}},
        this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    std::vector<ui::GridColumn> sloupce;
    for (const ui::TableColumn &c : m_model->columns()) {
        // The key stays in the model, where aktualni and nacti look rows up by it, but gets no
        // grid column.
        if (c.field == QLatin1String("Pocitadlo"))
            continue;
        ui::GridColumn g;
        g.field = c.field;
        g.title = c.title;
        if (c.field == QLatin1String("Neuctujeme"))
            g.format = [](const QVariant &v) { return v.toBool() ? QStringLiteral("NEúčtovat") : QString(); };
        // These money columns go through kc to show null as blank. The prefix matches
        // denni_sazba_Kc but not denni_sazba_proc, so the percentage keeps its own format.
        if (c.field.startsWith(QLatin1String("denni_sazba_Kc")) || c.field == QLatin1String("Kc_za_den") ||
            c.field == QLatin1String("Celkem_kc"))
            g.format = kc;
        sloupce.push_back(g);
    }
    DBGrid1->setColumns(sloupce);
    // A row turns red once it has a rate of either kind. The 0.001 threshold treats rounding dust
    // as no rate: 0.05 colours the row, 0.0005 does not. A null reads as 0.
    DBGrid1->setRowColor([this](int row) {
        const double p = m_model->value(row, QStringLiteral("denni_sazba_proc")).toDouble();
        const double k = m_model->value(row, QStringLiteral("denni_sazba_Kc")).toDouble();
        return std::abs(p) > 0.001 || std::abs(k) > 0.001 ? QColor(Qt::red) : QColor();
    });
    Edit1 = pole(this, QStringLiteral("Edit1"), 6);
    Edit2 = pole(this, QStringLiteral("Edit2"), 6);
    framework::filtrujDesetinna(Edit1, 2, 6);
    framework::filtrujDesetinna(Edit2, 2, 6);
    Button2 = tlacitko(this, QStringLiteral("Button2"), QStringLiteral("Dosaď"));
    Button3 = tlacitko(this, QStringLiteral("Button3"), QStringLiteral("Dosaď"));
    Button4 = tlacitko(this, QStringLiteral("Button4"), QStringLiteral("Stav"));
    Button6 = tlacitko(this, QStringLiteral("Button6"), QStringLiteral("Náhled"));
    Button5 = tlacitko(this, QStringLiteral("Button5"), QStringLiteral("Faktury"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Stays hidden: it carries the row counters from Button5Click to TForm35, which reads them
    // after this form has closed.
    ListBox1->setVisible(false);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    horni->addWidget(scTrideni);
    horni->addStretch();
    horni->addWidget(lbZaznamu);
    auto *dole = new QHBoxLayout;
    dole->addWidget(new QLabel(QStringLiteral("%"), this));
    dole->addWidget(Edit1);
    dole->addWidget(Button2);
    dole->addWidget(new QLabel(QStringLiteral("Kč"), this));
    dole->addWidget(Edit2);
    dole->addWidget(Button3);
    dole->addWidget(Button4);
    dole->addStretch();
    dole->addWidget(Button6);
    dole->addWidget(Button5);
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(DBGrid1, 1);
    l->addLayout(dole);
    l->addWidget(ListBox1);
    resize(1000, 600);

    // Wraps a member function as a guarded slot. The inner lambdas copy this and f, because hlidej
    // itself is gone by the time a signal fires. The result takes no arguments, so it fits signals
    // that send an index as well as plain clicks.
    auto hlidej = [this](void (TForm36::*f)()) { return [this, f] { framework::guarded([this, f] { (this->*f)(); }); }; };
    connect(scTrideni, &QComboBox::currentIndexChanged, this, hlidej(&TForm36::scTrideniChange));
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Button2->setEnabled(!Edit1->text().trimmed().isEmpty()); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Button3->setEnabled(!Edit2->text().trimmed().isEmpty()); });
    connect(Button2, &QPushButton::clicked, this, hlidej(&TForm36::Button2Click));
    connect(Button3, &QPushButton::clicked, this, hlidej(&TForm36::Button3Click));
    connect(Button4, &QPushButton::clicked, this, hlidej(&TForm36::Button4Click));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, hlidej(&TForm36::Button4Click));
    connect(Button6, &QPushButton::clicked, this, hlidej(&TForm36::Button6Click));
    connect(Button5, &QPushButton::clicked, this, hlidej(&TForm36::Button5Click));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The rate boxes start empty and have sent no signal yet, so the buttons are switched off
    // here; from then on the textChanged handlers keep them in step with the text.
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

void TForm36::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        framework::vzhled(this);
}

void TForm36::otevri(const FirmaUroku &firma, db::Database &ucet, const QString &tabulka, RidUrok &rid)
{
    m_firma = firma;
    m_ucet = &ucet;
    m_tabulka = tabulka;
    m_rid = &rid;
    Edit1->setText(framework::desetinny_text(rid.sazba_proc));
    Edit2->setText(framework::desetinny_text(rid.sazba_kc));
    // The run orders by customer and invoice first.
    scTrideni->blockSignals(true);
    // With signals blocked, going back to index 0 does not run scTrideniChange, which would load
    // the table once more besides the nacti call below.
    scTrideni->setCurrentIndex(0);
    scTrideni->blockSignals(false);
    nacti();
    lbZaznamu->setText(QStringLiteral("Záznamů %1").arg(m_model->rowCount()));
    DBGrid1->setCurrentRow(0);
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

// Reloads the whole query, which is how writes to the work table reach the grid. With a nonzero
// pocitadlo the same record is made current again, wherever the sort has put it; if it is no
// longer there, rowOf is expected to give a negative number and the first row is taken.
void TForm36::nacti(qint64 pocitadlo)
{
    if (!m_ucet)
        return;
    // A combo with nothing selected has index -1, which is treated as the first ordering.
    const int i = std::clamp(scTrideni->currentIndex(), 0, 2);
    const QString poradi = i == 0 ? QStringLiteral("Odberatel, Cfa, Pocitadlo")
                           : i == 1 ? QStringLiteral("Odberatel, dny_prodleni, Pocitadlo")
                                    : QStringLiteral("dny_prodleni, Pocitadlo");
    // Each ordering ends with Pocitadlo, so rows with equal values keep the same order from one
    // reload to the next. A table name cannot be a bound SQL parameter, so it is put into the
    // text.
    m_model->setQuery(*m_ucet, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(m_tabulka, poradi));
    if (pocitadlo) {
        const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
        DBGrid1->setCurrentRow(std::max(r, 0));
    }
}

// Returns 0 when no row is current; the callers take 0 as nothing to do, so 0 must not be used as
// a real key.
qint64 TForm36::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? 0 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

void TForm36::scTrideniChange()
{
    nacti(aktualni());
    DBGrid1->setFocus();
}

void TForm36::Button2Click()
{
    const qint64 p = aktualni();
    if (!p)
        return;
    // The rate goes to the database and not to the model, so the reload that follows is what shows
    // it. Button3Click does the same with the amount in Kč.
    dosad_sazbu_procentem(*m_ucet, m_tabulka, p, framework::na_realne_cislo(Edit1->text()));
    nacti(p);
    DBGrid1->setFocus();
}

void TForm36::Button3Click()
{
    const qint64 p = aktualni();
    if (!p)
        return;
    dosad_sazbu_kc(*m_ucet, m_tabulka, p, framework::na_realne_cislo(Edit2->text()));
    nacti(p);
    DBGrid1->setFocus();
}

void TForm36::Button4Click()
{
    const qint64 p = aktualni();
    if (!p)
        return;
    prepni_neuctujeme(*m_ucet, m_tabulka, p);
    nacti(p);
}

void TForm36::Button6Click()
{
    const framework::FiremniUdaje &u = m_firma.firma.udaje;
    // The items are read anew from the work table, so the list includes the latest rates and
    // exclusions; the sort chosen in scTrideni is not passed on.
    auto r = sestav_seznam_uroku({u.Adr1, u.Adr2, u.Adr3, u.ICO, m_firma.firma.rok}, nacti_polozky(*m_ucet, m_tabulka));
    r->preview();
    DBGrid1->setFocus();
}

// The preparation for printing comes first, because it can leave the table without rows; the row
// count is therefore tested after it and not before. Its returned counters are kept in ListBox1 in
// both cases.
void TForm36::Button5Click()
{
    ListBox1->clear();
    ListBox1->addItems(Uprava_souboru_pred_tiskem_faktur(*m_ucet, m_tabulka));
    if (m_ucet->rowCount(m_tabulka) > 0) {
        // Made on first use and then reused as a child of this form. Dosad_data_do_Form37 does not
        // touch Edit11, so a number typed earlier is still there at the next opening.
        if (!m_form37)
            m_form37 = new TForm37(this);
        m_form37->Dosad_data_do_Form37(*m_rid);
        m_form37->otevri(m_firma, *m_ucet, m_tabulka);
        // Runs whichever way the form was closed, so edits made before Storno also reach the
        // record.
        m_form37->Uloz_data_z_Form37(*m_rid);
    } else {
        ui::information(QStringLiteral("V souboru nezůstala žádná položka pro fakturaci úroků."));
    }
    // The form closes in both branches, so control goes back to TForm35 after one round of
    // invoicing.
    accept();
}

// ---- TForm35 -------------------------------------------------------------------------------------

TForm35::TForm35(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm35"));
    auto *label2 = new QLabel(QStringLiteral("Vyhodnotit pro odběratele číslo (prázdné pro všechny):"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto *boxy = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Edit[size_t(i)] = pole(this, QStringLiteral("Edit%1").arg(i + 1), 5);
        framework::filtrujCelaCisla(Edit[size_t(i)], 6);
        boxy->addWidget(Edit[size_t(i)]);
    }
    auto *label3 = new QLabel(QStringLiteral("Funkce pracuje s účetnictvím v hlavním počítači."), this);
    label3->setObjectName(QStringLiteral("Label3"));
    Label12 = new QLabel(QStringLiteral("Čtu hodnoty ze saldokonta - čekejte prosím."), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Button3 = tlacitko(this, QStringLiteral("Button3"), QStringLiteral("Zpracuj"));
    Button2 = tlacitko(this, QStringLiteral("Button2"), QStringLiteral("Přerušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tl = new QHBoxLayout;
    tl->addWidget(Button3);
    tl->addWidget(Button2);
    tl->addStretch();
    tl->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(label2);
    l->addLayout(boxy);
    l->addWidget(label3);
    l->addWidget(Label12);
    l->addWidget(ProgressBar1);
    l->addLayout(tl);
    Label12->setVisible(false);
    ProgressBar1->setVisible(false);
    Button2->setVisible(false);

    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &TForm35::Button2Click);
    // Button3 doubles as the sign of a running read: it is disabled while rows are loaded. Events
    // are processed during that time, so without this test Escape could close the dialog in the
    // middle of the work.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button3->isEnabled())
            reject();
    });
}

void TForm35::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    // Set on showing and not in the constructor, because m_firma arrives in otevri and can differ
    // the next time the window is used.
    setWindowTitle(QStringLiteral("Vyúčtování úroků z prodlení - ") + m_firma.firma.hlavicka);
}

void TForm35::otevri(const FirmaUroku &firma)
{
    m_firma = firma;
    Edit[0]->setFocus();
    ui::execDialog(*this);
}

void TForm35::Button3Click()
{
    std::array<QString, 5> texty;
    for (size_t i = 0; i < 5; ++i)
        texty[i] = Edit[i]->text();
    const Odberatele vyber = odberatele_z_textu(texty);
    if (!m_form36)
        m_form36 = new TForm36(this);
    // Counters of an earlier run must go first. If this run is interrupted or finds nothing,
    // TForm36 does not open, and old counters would be offered for blocking at the end.
    m_form36->ListBox1->clear();

    const io::Result<RidUrok> cteni = Cti_ridici_soubor_pro_uroky(m_firma.dir_faktury);
    if (!cteni.ok()) {
        ui::error(cteni.error());
        return;
    }
    RidUrok rid = cteni.value();
    // The rates as read are kept apart, because they are passed along when the texts of the boxes
    // are turned into numbers at the end. The boxes are filled even if TForm36 does not open, so
    // they hold no text from an earlier run.
    const double sazbaProc = rid.sazba_proc, sazbaKc = rid.sazba_kc;
    m_form36->Edit1->setText(framework::desetinny_text(sazbaProc));
    m_form36->Edit2->setText(framework::desetinny_text(sazbaKc));
    {
        db::Database ucet(m_firma.dir_ucet);
        db::Database ucetnictvi(m_firma.dir_ucetnictvi);
        // Declared after the databases, so the work table is released while its database still
        // exists.
        const std::unique_ptr<db::WorkTable> prace = Zaloz_pracovni_soubor_pro_uroky(ucet);

        // Cleared before each read; a flag left from an interrupted run would stop the new one at
        // its first report.
        m_preruseno = false;
        Button3->setEnabled(false);
        Label12->setVisible(true);
        ProgressBar1->setVisible(true);
        Button2->setVisible(true);
        // Puts the controls back when the block is left, also by an exception. Until then Button3
        // stays disabled, which covers the time TForm36 is open.
        const auto konec = qScopeGuard([this] {
            Label12->setVisible(false);
            ProgressBar1->setVisible(false);
            Button2->setVisible(false);
            Button3->setEnabled(true);
        });
        // Lets the label and the bar be painted before the read takes over the thread.
        QApplication::processEvents();
        QElapsedTimer obnova;
        obnova.start();
        const std::optional<int> n =
            Nahraj_hodnoty_z_ucetnictvi(ucetnictvi, ucet, prace->name(), vyber, [this, &obnova](qint64 i, qint64 celkem) {
                // Repaints at most about every 50 ms, plus once at the last row, so the bar does
                // not slow the read: one second of work costs some 20 refreshes. Processing events
                // here also lets a click on Button2 through.
                if (obnova.elapsed() > 50 || i == celkem) {
                    // A maximum of 0 would turn the bar into an endless busy indicator, so an
                    // empty source counts as 1.
                    ProgressBar1->setMaximum(int(std::max<qint64>(celkem, 1)));
                    ProgressBar1->setValue(int(i));
                    QApplication::processEvents();
                    obnova.restart();
                }
                // False asks the reader to stop.
                return !m_preruseno;
            });
        // An empty result passes without a message, unlike a count of 0, which tells the user that
        // nothing was found. TForm36 has to be opened inside this block, while the databases and
        // the work table exist.
        if (n) {
            if (*n > 0)
                m_form36->otevri(m_firma, ucet, prace->name(), rid);
            else
                ui::information(QStringLiteral("Nebyla nalezena žádná položka pro vyúčtování úroků."));
        }
    }
    // The rates as they stand in the boxes become the next run's defaults.
    rid.sazba_proc = sazba_z_textu(m_form36->Edit1->text(), sazbaProc);
    rid.sazba_kc = sazba_z_textu(m_form36->Edit2->text(), sazbaKc);
    // Reached after an interrupted or empty run too. The record also carries what TForm37 saved
    // into it, and a failed write is reported without skipping the question below.
    const io::Status zapis = Zapis_ridici_soubor_pro_uroky(m_firma.dir_faktury, rid);
    if (!zapis.ok())
        ui::error(zapis.error());

    // The question comes up only if Button5Click of TForm36 left counters, so closing that form
    // without invoicing blocks nothing.
    if (m_form36->ListBox1->count() > 0 &&
        framework::dotaz(QStringLiteral("Vyfakturované úroky zablokovat v účetnictví pro příští fakturaci?\n"))) {
        QStringList pocitadla;
        for (int i = 0; i < m_form36->ListBox1->count(); ++i)
            pocitadla << m_form36->ListBox1->item(i)->text();
        // Opened again, because the earlier connection ended with the block above.
        db::Database ucetnictvi(m_firma.dir_ucetnictvi);
        const io::Status s = Zablokuj_puvodni_data(ucetnictvi, pocitadla);
        if (!s.ok())
            ui::error(s.error());
    }
}

void registerInterestWindows()
{
    registrujOknoFaktur(QStringLiteral("acUrokyZProdleni"), [](QWidget *parent, Predani &p) {
        // One window is kept between calls. QPointer turns null when the parent deletes the
        // window, so a new one is made then; a plain static pointer would be left dangling.
        static QPointer<TForm35> okno;
        if (!okno)
            okno = new TForm35(parent);
        // The firm is passed on each opening, so a reused window works with the current one. The
        // values go in by position and must follow the member order of FirmaUroku.
        okno->otevri({p.stav.firma, p.stav.dir_faktury, p.stav.dir_ucet, p.stav.dir_ucetnictvi, p.stav.dir_loga,
                      p.stav.rid_ucet.evidence});
    });
}

} // namespace invoicing
