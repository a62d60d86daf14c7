/*
 * Lets the user pick a price list item for one invoice row, together with the data for the stock
 * record. The caller opens it with the stock folder, the allowed codes and a copy of the row; the
 * filter boxes then rebuild the query. Two things decide whether a price may be taken: the error
 * count from checking the stock boxes and the price levels set on the current item. Taking a price
 * repeats the check, reads the item afresh, fills the copy of the row and closes the dialog as
 * accepted. On any failure the dialog stays open.
 */
#include "invoicing/invoice/price_list_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "inventory/pricelist/price_list_filter.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace invoicing {

namespace {

// The key column by which a row is found again after a new query.
const QString kKlic = QStringLiteral("Pocitadlo");

// Boxes marked cislo also get the whole-number filter with the same length.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka, bool cislo)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    if (cislo)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

QLabel *udaj(QWidget *parent, const QString &jmeno)
{
    auto *l = new QLabel(QStringLiteral("..."), parent);
    l->setObjectName(jmeno);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

// Amounts no further than 0.001 from zero show as dots: 0.0005 gives "...", while -5 is shown as a
// number.
QString cislo(double v)
{
    return std::fabs(v) > 0.001 ? framework::desetinny_text(v) : QStringLiteral("...");
}

std::vector<ui::TableColumn> sloupce()
{
    // The titles hold Czech letters and are read as UTF-8; the field names are plain ASCII.
    const std::pair<const char *, const char *> s[] = {
        {"sklad", "sklad"},           {"mat_sk", "mat.sk."},         {"Nomenklatura", "nomenklatura"},
        {"Nazev", "n á z e v"},       {"mnozstvi", "množství"},      {"cena_skladova", "skladová cena"},
        {"Kcs_celkem", "Kč celkem"}, {"MJ", "měr.jed."}};
    std::vector<ui::TableColumn> out;
    for (const auto &[f, t] : s)
        out.push_back({QString::fromLatin1(f), QString::fromUtf8(t), QLatin1String(f) == "Nazev" ? 220 : 80});
    return out;
}

} // namespace

TForm13::TForm13(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Ceník"));
    edSklad = pole(this, QStringLiteral("edSklad"), 2, true);
    edMS = pole(this, QStringLiteral("edMS"), 2, true);
    edNomenklatura = pole(this, QStringLiteral("edNomenklatura"), 15, false);
    edNazev = pole(this, QStringLiteral("edNazev"), 30, false);
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    // The position in this list is what Filtruj_cenik passes on as trideni, so the order of the
    // entries must match the sorting that dotaz_ceniku applies.
    cbTrideni->addItems({QStringLiteral("Sklad, MS, Nomenklatura"), QStringLiteral("MS, Nomenklatura"),
                         QStringLiteral("Nomenklatura"), QStringLiteral("Sklad, MS, Název"),
                         QStringLiteral("MS, Název"), QStringLiteral("Název")});
    cbZobrazit = new QComboBox(this);
    cbZobrazit->setObjectName(QStringLiteral("cbZobrazit"));
    // The chosen index is cast straight to inventory::Zobrazit, so the choices must stand in the
    // order of that enumeration.
    cbZobrazit->addItems(inventory::zobrazit_volby());
    btFiltruj = new QPushButton(QStringLiteral("Filtruj"), this);
    btFiltruj->setObjectName(QStringLiteral("btFiltruj"));
    btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));

    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);

    edPohyb = pole(this, QStringLiteral("edPohyb"), 2, true);
    edProdejka = pole(this, QStringLiteral("edProdejka"), 8, true);
    edStredisko = pole(this, QStringLiteral("edStredisko"), 2, true);
    edVykon = pole(this, QStringLiteral("edVykon"), 3, true);
    for (int i = 0; i < 4; ++i)
        edIndikace[size_t(i)] = pole(this, QStringLiteral("edIndikace%1").arg(i + 1), 6, true);
    lbKontrola = new QListWidget(this);
    lbKontrola->setObjectName(QStringLiteral("lbKontrola"));
    // The list of errors only informs, so it is kept out of the tab order.
    lbKontrola->setFocusPolicy(Qt::NoFocus);
    lbPrijemDatum = udaj(this, QStringLiteral("lbPrijemDatum"));
    lbPrijemDoklad = udaj(this, QStringLiteral("lbPrijemDoklad"));
    lbPrijemPohyb = udaj(this, QStringLiteral("lbPrijemPohyb"));
    lbVydejDatum = udaj(this, QStringLiteral("lbVydejDatum"));
    lbVydejDoklad = udaj(this, QStringLiteral("lbVydejDoklad"));
    lbVydejPohyb = udaj(this, QStringLiteral("lbVydejPohyb"));
    const char *casti[4] = {"Bez", "Dph", "S", "Sazba"};
    for (int u = 0; u < 3; ++u) {
        // The names combine level and part, from lbCena1Bez to lbCena3Sazba. The part order is the
        // one in which zobrazit_udaje_na_displeji fills the labels.
        for (int c = 0; c < 4; ++c)
            lbUroven[size_t(u)][size_t(c)] = udaj(this, QStringLiteral("lbCena%1%2").arg(u + 1).arg(QLatin1String(casti[c])));
        btDosad[size_t(u)] = new QPushButton(QStringLiteral("Dosaď"), this);
        btDosad[size_t(u)]->setObjectName(QStringLiteral("btDosad%1").arg(u + 1));
        // In a QDialog a push button is auto-default, so Enter could press it; switched off here
        // so that a price is not taken by accident.
        btDosad[size_t(u)]->setAutoDefault(false);
    }
    btDosadBezCeny = new QPushButton(QStringLiteral("Dosaď bez ceny"), this);
    btDosadBezCeny->setObjectName(QStringLiteral("btDosadBezCeny"));
    btDosadBezCeny->setAutoDefault(false);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    // The filter at the side, the list, the movement data and the levels below.
    auto *filtr = new QGridLayout;
    const std::pair<QString, QWidget *> f[] = {
        {QStringLiteral("Sklad"), edSklad},         {QStringLiteral("MS"), edMS},
        {QStringLiteral("Nomenklatura"), edNomenklatura}, {QStringLiteral("Název"), edNazev},
        {QStringLiteral("Třídění"), cbTrideni},     {QStringLiteral("Zobrazit"), cbZobrazit}};
    int r = 0;
    for (const auto &[popis, w] : f) {
        filtr->addWidget(new QLabel(popis, this), r, 0);
        filtr->addWidget(w, r++, 1);
    }
    filtr->addWidget(btFiltruj, r, 0);
    filtr->addWidget(btVse, r++, 1);
    // The empty row after the buttons takes the spare height and keeps the filter at the top.
    filtr->setRowStretch(r, 1);
    auto *horni = new QHBoxLayout;
    horni->addWidget(DBGrid1, 1);
    horni->addLayout(filtr);

    auto *sklad = new QGroupBox(QStringLiteral("Do skladové evidence zapsat"), this);
    auto *gs = new QGridLayout(sklad);
    const std::pair<QString, QLineEdit *> s[] = {
        {QStringLiteral("Pohyb"), edPohyb},       {QStringLiteral("Prodejka"), edProdejka},
        {QStringLiteral("Nákl. střed."), edStredisko}, {QStringLiteral("Výkon"), edVykon},
        {QStringLiteral("Indikace 1"), edIndikace[0]}, {QStringLiteral("Indikace 2"), edIndikace[1]},
        {QStringLiteral("Indikace 3"), edIndikace[2]}, {QStringLiteral("Indikace 4"), edIndikace[3]}};
    int i = 0;
    for (const auto &[popis, e] : s) {
        gs->addWidget(new QLabel(popis, sklad), 0, i);
        gs->addWidget(e, 1, i++);
    }
    auto *pohyby = new QGridLayout;
    pohyby->addWidget(new QLabel(QStringLiteral("Poslední příjem"), this), 0, 0);
    pohyby->addWidget(lbPrijemDatum, 0, 1);
    pohyby->addWidget(lbPrijemDoklad, 0, 2);
    pohyby->addWidget(lbPrijemPohyb, 0, 3);
    pohyby->addWidget(new QLabel(QStringLiteral("Poslední výdej"), this), 1, 0);
    pohyby->addWidget(lbVydejDatum, 1, 1);
    pohyby->addWidget(lbVydejDoklad, 1, 2);
    pohyby->addWidget(lbVydejPohyb, 1, 3);
    auto *ceny = new QGridLayout;
    const QString radky[4] = {QStringLiteral("bez DPH"), QStringLiteral("DPH"), QStringLiteral("s DPH"),
                              QStringLiteral("% DPH")};
    for (int c = 0; c < 4; ++c)
        ceny->addWidget(new QLabel(radky[c], this), c + 1, 0);
    for (int u = 0; u < 3; ++u) {
        ceny->addWidget(new QLabel(QStringLiteral("Cena %1").arg(u + 1), this), 0, u + 1, Qt::AlignRight);
        for (int c = 0; c < 4; ++c)
            ceny->addWidget(lbUroven[size_t(u)][size_t(c)], c + 1, u + 1);
        ceny->addWidget(btDosad[size_t(u)], 5, u + 1);
    }
    // Column 4 lies beyond the three level columns, in the same row as their buttons.
    ceny->addWidget(btDosadBezCeny, 5, 4);
    auto *dole = new QHBoxLayout;
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(sklad);
    vlevo->addLayout(pohyby);
    vlevo->addWidget(lbKontrola);
    dole->addLayout(vlevo, 1);
    dole->addLayout(ceny);
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni, 1);
    l->addLayout(dole);
    lbKontrola->setMaximumHeight(70);
    resize(980, 640);

    // Wraps a handler that gets the form as its argument, so the handlers need no capture and all
    // run inside framework::guarded.
    const auto hlidej = [this](auto h) { return [this, h] { framework::guarded([this, h] { h(this); }); }; };
    connect(btFiltruj, &QPushButton::clicked, this, hlidej([](TForm13 *f) {
                f->Filtruj_cenik();
                f->DBGrid1->setFocus();
            }));
    connect(btVse, &QPushButton::clicked, this, hlidej([](TForm13 *f) {
                for (QLineEdit *e : {f->edSklad, f->edMS, f->edNomenklatura, f->edNazev})
                    e->clear();
                f->Filtruj_cenik();
                f->DBGrid1->setFocus();
            }));
    // The signal activated comes from the user's choice, not from setCurrentIndex, so resetting
    // the boxes in otevri starts no query. The current item is passed along, so a new order or
    // view keeps the list standing on it when it is still there.
    for (QComboBox *c : {cbTrideni, cbZobrazit})
        connect(c, &QComboBox::activated, this, hlidej([](TForm13 *f) {
                    f->Filtruj_cenik(f->aktualni());
                    f->DBGrid1->setFocus();
                }));
    // Connected once: later queries go into the same model, so the grid's selection model is not
    // replaced by this form.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            hlidej([](TForm13 *f) { f->zobrazit_udaje_na_displeji(); }));
    // Each edit repeats the whole check, so the error list and the buttons follow the typing.
    for (QLineEdit *e : {edPohyb, edProdejka, edStredisko, edVykon})
        connect(e, &QLineEdit::textChanged, this, hlidej([](TForm13 *f) { f->proved_uplnou_kontrolu(); }));
    // Levels are numbered from 1 for dosad_cenu, while the arrays start at 0; level 0 is left for
    // taking the item without a price.
    for (int u = 0; u < 3; ++u)
        connect(btDosad[size_t(u)], &QPushButton::clicked, this,
                [this, u] { framework::guarded([this, u] { dosad_cenu(u + 1); }); });
    connect(btDosadBezCeny, &QPushButton::clicked, this, hlidej([](TForm13 *f) { f->dosad_cenu(0); }));
    // Leaving by Zpět empties the filter boxes; after a price is taken they keep their text for
    // the next opening.
    connect(acZpet, &QAction::triggered, this, [this] {
        for (QLineEdit *e : {edSklad, edMS, edNomenklatura, edNazev})
            e->clear();
        reject();
    });
}

TForm13::~TForm13()
{
    // The model is a child object and outlives the member m_db, so it is emptied while the
    // database still exists.
    m_model->clear();
}

void TForm13::otevri(const QString &dirZasoby, const QString &posledniPohyb, const QStringList &vykony,
                     const RadekPolozky &radek, RezimCen rezim)
{
    // A changed text already triggers the check here, before the new codes are stored; showEvent
    // repeats it with the complete data.
    edPohyb->setText(posledniPohyb);
    m_vykony = vykony;
    // The row is copied, so the caller's own row is not touched from here.
    m_radek = radek;
    m_rezim = rezim;
    // The model is emptied before the assignment below destroys the database it was reading from.
    m_model->clear();
    m_db = std::make_unique<db::Database>(dirZasoby);
    cbTrideni->setCurrentIndex(0);
    cbZobrazit->setCurrentIndex(0);
    // The list opens on every item; the filter boxes keep their text for "Filtruj".
    const inventory::DotazCeniku d = inventory::dotaz_ceniku({});
    m_model->setQuery(*m_db, d.sql, d.params);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    // Called outright because an empty price list brings no change of row that would refresh the
    // labels.
    zobrazit_udaje_na_displeji();
    DBGrid1->setFocus();
}

void TForm13::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Needed even when otevri sets the same movement as last time: the box then sends no
    // textChanged, yet the codes may have changed.
    proved_uplnou_kontrolu();
    DBGrid1->setFocus();
}

QString TForm13::pohyb() const
{
    return edPohyb->text();
}

// edPohyb is left alone, so the movement carries over while the other stock boxes start empty.
void TForm13::vyprazdniVstup()
{
    for (QLineEdit *e : {edProdejka, edStredisko, edVykon, edIndikace[0], edIndikace[1], edIndikace[2], edIndikace[3]})
        e->clear();
}

// The texts are passed on as typed; checking them is left to proved_uplnou_kontrolu.
SkladovaIndikace TForm13::indikace() const
{
    SkladovaIndikace s;
    s.pohyb = edPohyb->text();
    s.prodejka = edProdejka->text();
    s.stredisko = edStredisko->text();
    s.vykon = edVykon->text();
    for (size_t i = 0; i < 4; ++i)
        s.indikace[i] = edIndikace[i]->text();
    return s;
}

qint64 TForm13::aktualni() const
{
    return m_model->value(DBGrid1->currentRow(), kKlic).toLongLong();
}

void TForm13::Filtruj_cenik(qint64 naPocitadle)
{
    // The boxes can be used only once otevri has supplied a database.
    if (!m_db)
        return;
    inventory::FiltrCeniku f;
    f.sklad = edSklad->text();
    f.ms = edMS->text();
    f.nomenklatura = edNomenklatura->text();
    f.nazev = edNazev->text();
    // A combo box without a choice has index -1, which is raised to 0, the first entry.
    f.zobrazit = inventory::Zobrazit(std::max(0, cbZobrazit->currentIndex()));
    f.trideni = std::max(0, cbTrideni->currentIndex());
    const inventory::DotazCeniku d = inventory::dotaz_ceniku(f);
    m_model->setQuery(*m_db, d.sql, d.params);
    const int r = naPocitadle != 0 ? m_model->rowOf(kKlic, naPocitadle) : -1;
    // The list returns to the wanted item if the new result holds it, otherwise to the first row;
    // -1 stands for an empty result. A call without an argument is expected to start from the top
    // when it passes 0.
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    zobrazit_udaje_na_displeji();
}

void TForm13::proved_uplnou_kontrolu()
{
    // The namespace is written out because the member of the same name would otherwise hide the
    // free function that does the checking.
    const QStringList chyby = invoicing::proved_uplnou_kontrolu(indikace(), m_vykony);
    lbKontrola->clear();
    lbKontrola->addItems(chyby);
    // The count is kept because moving to another item calls nastav_butonky without running the
    // check again.
    m_chyb = int(chyby.size());
    nastav_butonky();
}

void TForm13::zobrazit_udaje_na_displeji()
{
    const int r = DBGrid1->currentRow();
    inventory::PolozkaCeniku p;
    // Without a current row p stays a default item, so the labels of the previous item do not
    // remain.
    if (r >= 0)
        p = inventory::cenik().read(m_model->recordAt(r));
    const auto pohyb = [](QLabel *datum, QLabel *doklad, QLabel *druh, const QDate &d, qint32 c, qint32 ph) {
        // The movement number decides for all three labels: 0 means no such movement, and date and
        // document show dots too, whatever they hold.
        const bool je = ph != 0;
        datum->setText(je ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("..."));
        doklad->setText(je ? QString::number(c) : QStringLiteral("..."));
        druh->setText(je ? QString::number(ph) : QStringLiteral("..."));
    };
    pohyb(lbPrijemDatum, lbPrijemDoklad, lbPrijemPohyb, p.posl_prijem_datum, p.posl_prijem_doklad, p.posl_prijem_pohyb);
    pohyb(lbVydejDatum, lbVydejDoklad, lbVydejPohyb, p.posl_vydej_datum, p.posl_vydej_doklad, p.posl_vydej_pohyb);
    // Rows are levels 1 to 3, fed from the fields A, B and C; columns are the price without VAT,
    // the VAT and the price with VAT, in label order.
    const double hodnoty[3][3] = {{p.prodejni_cena_bez_DPH_A, p.DPH_A, p.prodejni_cena_s_DPH_A},
                                  {p.prodejni_cena_bez_DPH_B, p.DPH_B, p.prodejni_cena_s_DPH_B},
                                  {p.prodejni_cena_bez_DPH_C, p.DPH_C, p.prodejni_cena_s_DPH_C}};
    for (int u = 0; u < 3; ++u) {
        for (int c = 0; c < 3; ++c)
            lbUroven[size_t(u)][size_t(c)]->setText(cislo(hodnoty[u][c]));
        // The item has one VAT rate for all levels, so it is shown just at those that are set. A
        // rate of 0 shows as dots as well.
        lbUroven[size_t(u)][3]->setText(uroven_nastavena(p, u + 1) ? cislo(p.proc_DPH) : QStringLiteral("..."));
    }
    nastav_butonky();
}

void TForm13::nastav_butonky()
{
    const int r = DBGrid1->currentRow();
    // One error in the stock boxes blocks all four buttons. Without errors, an item with only
    // level 2 set offers btDosad2 and btDosadBezCeny.
    const bool lze = m_model->rowCount() > 0 && m_chyb == 0;
    inventory::PolozkaCeniku p;
    if (r >= 0)
        p = inventory::cenik().read(m_model->recordAt(r));
    for (int u = 0; u < 3; ++u)
        btDosad[size_t(u)]->setEnabled(lze && uroven_nastavena(p, u + 1));
    btDosadBezCeny->setEnabled(lze);
}

// Level 1 to 3 takes that price, 0 takes the item without one.
void TForm13::dosad_cenu(int uroven)
{
    // Checked again at the click so that the decision rests on the present contents of the boxes,
    // not on an earlier count.
    proved_uplnou_kontrolu();
    if (m_chyb != 0 || !m_db || DBGrid1->currentRow() < 0)
        return;
    // The row as the price list holds it now, not as the list read it.
    const io::Result<inventory::PolozkaCeniku> p = polozka_ceniku(*m_db, aktualni());
    if (!p) {
        ui::error(p.error());
        return;
    }
    // The work is done on a second copy: if the call fails, m_radek stays as it was and the user
    // can try another level.
    RadekPolozky radek = m_radek;
    const io::Status s = invoicing::dosad_cenu(*p, uroven, m_rezim, indikace(), radek);
    if (!s) {
        ui::error(s.error());
        return;
    }
    // Stored before accept, so the filled row is in place when the dialog ends.
    m_radek = radek;
    accept();
}

} // namespace invoicing
