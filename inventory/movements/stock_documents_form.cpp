/*
 * Shows the stock documents of a company in two linked grids, prints them and corrects their
 * address. otevri has to come first, as it opens the database and reads the control record;
 * showing the window then runs Filtruj_doklady, which fills the document list and selects its
 * first row. naDoklad follows the selected row and decides which prints, address and recap belong
 * to it. The prints collect their data in pripravData, including the recap that
 * Spocitej_rekapitulaci_DPH left in the rekapitulace member. A small second dialog edits the four
 * address lines, and the list window saves them.
 */
#include "inventory/movements/stock_documents_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/report/datasource.h"
#include "platform/report/mask.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace dk = doklady;

namespace {

// The key under which the name in edVystavil is stored: showEvent reads it and done writes it, so
// it carries over to the next opening.
const QString kVystavil = QStringLiteral("zas_doklad_vystavil");
const QString kFormat = QStringLiteral("#,##0.00");

std::vector<ui::TableColumn> sloupceDokladu()
{
    return {{QStringLiteral("UCETNI_OBDOBI"), QStringLiteral("Měs."), 40},
            {QStringLiteral("DOKLAD"), QStringLiteral("Doklad"), 70},
            {QStringLiteral("POHYB"), QStringLiteral("Pohyb"), 50},
            {QStringLiteral("CELKEM"), QStringLiteral("Celkem nákup"), 100, kFormat}};
}

std::vector<ui::TableColumn> sloupceRadku()
{
    // The names are fields of the rows that dotaz_radku selects. The first ten have their own
    // headings; those in the loop below show the field name as the heading.
    std::vector<ui::TableColumn> out{{QStringLiteral("datum"), QStringLiteral("Datum"), 70},
                                    {QStringLiteral("Nomenklatura"), QStringLiteral("Nomenklatura"), 90},
                                    {QStringLiteral("Nazev"), QStringLiteral("Název"), 150},
                                    {QStringLiteral("MJ"), QStringLiteral("MJ"), 40},
                                    {QStringLiteral("mnozstvi"), QStringLiteral("Množství"), 70},
                                    {QStringLiteral("cena"), QStringLiteral("Cena"), 70, kFormat},
                                    {QStringLiteral("celkem_Kc"), QStringLiteral("Celkem Kč"), 80, kFormat},
                                    {QStringLiteral("polozka_ucetnictvi"), QStringLiteral("Účetní pol."), 60},
                                    {QStringLiteral("sklad"), QStringLiteral("Sklad"), 40},
                                    {QStringLiteral("mat_sk"), QStringLiteral("Mat. skup."), 50}};
    for (const char *pole : {"Stredisko", "Vykon", "Text", "stav_mno", "stav_Kc", "ind_1", "ind_2", "ind_3", "ind_4",
                             "dod_list", "odberatel", "odb_misto", "adr1", "adr2", "adr3", "adr4",
                             "prodejni_cena_bez_DPH", "procento_DPH", "cis_fa"})
        out.push_back({QString::fromLatin1(pole), QString::fromLatin1(pole), 70});
    // A computed column has no field in the table: its function works out all three prices from
    // the record and picks one by the member pointer. clen is captured by value because the
    // function outlives this call inside the column.
    const auto vypocet = [&out](const char *pole, double dk::Ceny::*clen) {
        out.push_back({QString::fromLatin1(pole), QString::fromLatin1(pole), 80, kFormat, {}, true,
                       [clen](const db::Record &r) { return QVariant(dk::ceny(r).*clen); }});
    };
    vypocet("cal_cena_vcetne", &dk::Ceny::cal_cena_vcetne);
    vypocet("cal_celkem_bez", &dk::Ceny::cal_celkem_bez);
    vypocet("cal_celkem_vcetne", &dk::Ceny::cal_celkem_vcetne);
    return out;
}

// The lines of a statement with the three computed prices, for a template.
report::ListSource radkySVypocty(db::Database &zasoby, const dk::Dotaz &d)
{
    // The stored field names come first and the three computed ones are put at the end. The values
    // below have to follow in the same order, since a row is added as a bare list.
    QStringList pole;
    for (const auto &f : pohyby().fields())
        pole << f.name();
    pole << QStringLiteral("cal_cena_vcetne") << QStringLiteral("cal_celkem_bez") << QStringLiteral("cal_celkem_vcetne");
    report::ListSource src(pole);
    db::Query q = zasoby.query(d.sql);
    q.bindAll(d.params);
    while (q.next()) {
        const db::Record r = q.record();
        QVariantList v;
        // Stops before the last three names, which are not in the record: with 30 stored fields
        // pole would have 33 entries and i would end at 29.
        for (int i = 0; i + 3 < pole.size(); ++i)
            v << r.value(pole[i]);
        const dk::Ceny c = dk::ceny(r);
        v << c.cal_cena_vcetne << c.cal_celkem_bez << c.cal_celkem_vcetne;
        src.add(v);
    }
    return src;
}

framework::TklEdit *box(QWidget *okno, const char *jmeno)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

} // namespace

TForm165::TForm165(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm165"));
    setWindowTitle(QStringLiteral("Oprava adresy dokladu"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Přijato od / Vydáno komu"), this));
    for (int i = 0; i < 4; ++i) {
        edAdresa[size_t(i)] = new framework::TklEdit(this);
        edAdresa[size_t(i)]->setObjectName(QStringLiteral("edAdr%1").arg(i + 1));
        // Equal to the cut in oprav_adresu, so text typed here is not shortened when it is saved.
        edAdresa[size_t(i)]->setMaxLength(30);
        layout->addWidget(edAdresa[size_t(i)]);
    }
    layout->addLayout(framework::radekUlozitStorno(this, {QKeySequence(Qt::Key_F2)}));
    // Buttons in a QDialog are autoDefault, so Enter in an edit box could press one of them; this
    // turns that off.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
}

void TForm165::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    edAdresa[0]->setFocus();
}

// Creates the widgets and actions, lays them out and connects them last. Nothing is read from the
// database yet: m_db is set by otevri, and the list is first filled when the window is shown.
TForm164::TForm164(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm164"));
    setWindowTitle(QStringLiteral("Tisk skladových dokladů"));
    m_doklady = new ui::TableModel(sloupceDokladu(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_doklady);
    m_radky = new ui::TableModel(sloupceRadku(), this);
    DBGrid2 = framework::mrizkaRegistru(this, m_radky);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));

    edDoklad = box(this, "edDoklad");
    edObdobi = box(this, "edObdobi");
    edNomenklatura = box(this, "edNomenklatura");
    edNazev = box(this, "edNazev");
    edOdberatel = box(this, "edOdberatel");
    edPohyb = box(this, "edPohyb");
    edVystavil = box(this, "edVystavil");
    dtDatum = new framework::DatumBox(this);
    dtDatum->setObjectName(QStringLiteral("dtDatum"));
    dtDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    dtDatum->setCalendarPopup(true);
    cbDatum = new QCheckBox(this);
    cbDatum->setObjectName(QStringLiteral("cbDatum"));
    const auto zaskrtnuti = [this](const char *jmeno, const char *titulek) {
        auto *c = new QCheckBox(QString::fromUtf8(titulek), this);
        c->setObjectName(QString::fromLatin1(jmeno));
        return c;
    };
    cbPrijemky = zaskrtnuti("cbPrijemky", "Příjemky");
    cbVydejky = zaskrtnuti("cbVydejky", "Výdejky");
    cbProdejky = zaskrtnuti("cbProdejky", "Prodejky / Dodací listy");
    cbPrevodky = zaskrtnuti("cbPrevodky", "Převodky");

    const auto akce = [this](const char *jmeno, const char *titulek, QKeySequence k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), QString::fromUtf8(titulek), k);
    };
    acVse = akce("acVse", "Vše");
    acFiltrovat = akce("acFiltrovat", "Filtrovat");
    acPrijemka = akce("acPrijemka", "Příjemka");
    acVydejka = akce("acVydejka", "Výdejka");
    acDodaciList = akce("acDodaciList", "Dodací list");
    acProdejka = akce("acProdejka", "Prodejka");
    acPrevodka = akce("acPrevodka", "Převodka");
    acSoupis = akce("acSoupis", "Soupis");
    acOpravitAdresu = akce("acOpravitAdresu", "Adresa");
    acZpet = akce("acZpet", "Zpět", QKeySequence(Qt::Key_Escape));

    auto *filtr = new QGroupBox(this);
    auto *lf = new QGridLayout(filtr);
    int r = 0;
    // One loop lays out the six text conditions; r is raised only when the edit box is placed, so
    // a label and its box share a row and the date continues on the next one.
    for (const auto &[titulek, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"Číslo dokladu", edDoklad}, {"Účetní období", edObdobi}, {"Nomenklatura", edNomenklatura},
             {"Název položky", edNazev}, {"Název odb-dod", edOdberatel}, {"Pohyb", edPohyb}}) {
        lf->addWidget(new QLabel(QString::fromUtf8(titulek), filtr), r, 0);
        lf->addWidget(w, r++, 1);
    }
    auto *datum = new QHBoxLayout;
    datum->addWidget(cbDatum);
    datum->addWidget(dtDatum);
    lf->addWidget(new QLabel(QStringLiteral("Datum"), filtr), r, 0);
    lf->addLayout(datum, r++, 1);
    auto *jenom = new QGroupBox(QStringLiteral("Zobrazit jenom"), filtr);
    auto *lj = new QVBoxLayout(jenom);
    for (QCheckBox *c : {cbPrijemky, cbVydejky, cbProdejky, cbPrevodky})
        lj->addWidget(c);
    lf->addWidget(jenom, r++, 0, 1, 2);
    lf->addLayout(framework::radekTlacitek(this, {acVse, acFiltrovat}), r++, 0, 1, 2);

    auto *tisky = framework::radekTlacitek(this, {acPrijemka, acVydejka, acDodaciList, acProdejka, acPrevodka});
    btAdresa = new QPushButton(QStringLiteral("Adresa"), this);
    btAdresa->setObjectName(QStringLiteral("btAdresa"));
    btAdresa->setFlat(true);
    lbAdresa = new QLabel(this);
    lbAdresa->setObjectName(QStringLiteral("lbAdresa"));
    connect(btAdresa, &QPushButton::clicked, acOpravitAdresu, &QAction::trigger);
    auto *adresa = new QHBoxLayout;
    adresa->addWidget(btAdresa);
    adresa->addWidget(lbAdresa, 1);
    adresa->addWidget(new QLabel(QStringLiteral("Vystavil"), this));
    adresa->addWidget(edVystavil);
    pnRekapitulace = new QGroupBox(this);
    pnRekapitulace->setObjectName(QStringLiteral("pnRekapitulace"));
    lbRekapitulace = new QLabel(pnRekapitulace);
    lbRekapitulace->setObjectName(QStringLiteral("lbRekapitulace"));
    lbRekapitulace->setFont(QFont(QStringLiteral("Monospace")));
    (new QVBoxLayout(pnRekapitulace))->addWidget(lbRekapitulace);

    auto *levy = new QVBoxLayout;
    levy->addLayout(framework::radekTlacitek(this, {acSoupis}));
    levy->addWidget(DBGrid1, 1);
    auto *pravy = new QVBoxLayout;
    pravy->addLayout(tisky);
    pravy->addLayout(adresa);
    pravy->addWidget(DBGrid2, 1);
    pravy->addWidget(pnRekapitulace);
    auto *hlavni = new QHBoxLayout;
    hlavni->addWidget(filtr);
    hlavni->addLayout(levy, 1);
    hlavni->addLayout(pravy, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlavni, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1250, 650);

    // Wraps a handler in guarded. The returned lambda takes no arguments, and Qt drops the ones a
    // signal sends, so the same wrapper fits both triggered and currentRowChanged.
    const auto hlidane = [this](std::function<void()> fn) {
        return [fn] { framework::guarded(fn); };
    };
    connect(acVse, &QAction::triggered, this, hlidane([this] {
                Vycisti_filtr();
                Filtruj_doklady();
                DBGrid1->setFocus();
            }));
    connect(acFiltrovat, &QAction::triggered, this, hlidane([this] {
                Filtruj_doklady();
                DBGrid1->setFocus();
            }));
    connect(acPrijemka, &QAction::triggered, this, hlidane([this] { tiskni(QStringLiteral("zas_prijemka")); }));
    connect(acVydejka, &QAction::triggered, this, hlidane([this] { tiskni(QStringLiteral("zas_vydejka")); }));
    connect(acDodaciList, &QAction::triggered, this, hlidane([this] { tiskni(QStringLiteral("zas_dodaci_list")); }));
    connect(acProdejka, &QAction::triggered, this, hlidane([this] { tiskni(QStringLiteral("zas_prodejka")); }));
    connect(acPrevodka, &QAction::triggered, this, hlidane([this] { tiskni(QStringLiteral("zas_prevodka"), true); }));
    connect(acSoupis, &QAction::triggered, this, hlidane([this] { acSoupisExecute(); }));
    connect(acOpravitAdresu, &QAction::triggered, this, hlidane([this] { acOpravitAdresuExecute(); }));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            hlidane([this] { naDoklad(); }));
    Vycisti_filtr();
}

// The models are children of the form, so the base destructor deletes them after m_db is gone.
// Clearing them here happens while the database they were filled from is still open.
TForm164::~TForm164()
{
    m_doklady->clear();
    m_radky->clear();
}

// The models are cleared before m_db is replaced, since the assignment destroys the database they
// were filled from. The filter boxes are not touched, so a window opened again lists by the
// conditions left in it.
void TForm164::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    m_doklady->clear();
    m_radky->clear();
    const QString slozka = firma.agenda(framework::Agenda::Zasoby);
    m_db = std::make_unique<db::Database>(slozka);
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(slozka);
    // When the control record cannot be read, the default one is used, so documents can still be
    // sorted into kinds.
    m_rid = rid ? rid.value() : RidZas::vychozi();
}

void TForm164::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    framework::guarded([this] {
        Filtruj_doklady();
        framework::Hodnoty hodnoty(m_firma.ucet());
        hodnoty.zaloz();
        edVystavil->setText(hodnoty.cti(kVystavil, QString()));
    });
    DBGrid1->setFocus();
}

// Accepting, rejecting and closing the dialog all end in done, so the name is stored whichever way
// the user leaves. Before otevri there is no company to store it under, hence the test of m_db.
void TForm164::done(int r)
{
    if (m_db)
        framework::guarded([this] {
            framework::Hodnoty hodnoty(m_firma.ucet());
            hodnoty.zaloz();
            hodnoty.zapis(kVystavil, edVystavil->text());
        });
    QDialog::done(r);
}

// Only resets the boxes; the list changes with the next Filtruj_doklady. The date goes back to
// today, but its check box is cleared, so it does not filter. edVystavil is left alone because it
// is not a condition.
void TForm164::Vycisti_filtr()
{
    for (framework::TklEdit *e : {edDoklad, edObdobi, edNomenklatura, edNazev, edOdberatel, edPohyb})
        e->clear();
    dtDatum->setDate(io::Clock::today());
    cbDatum->setChecked(false);
    for (QCheckBox *c : {cbPrijemky, cbVydejky, cbProdejky, cbPrevodky})
        c->setChecked(false);
}

void TForm164::Filtruj_doklady()
{
    if (!m_db)
        return;
    dk::Filtr f;
    f.doklad = edDoklad->text();
    f.obdobi = edObdobi->text();
    f.nomenklatura = edNomenklatura->text();
    f.nazev = edNazev->text();
    f.odberatel = edOdberatel->text();
    f.pohyb = edPohyb->text();
    // An unticked box leaves datum empty, which dotaz_dokladu takes as no date condition.
    if (cbDatum->isChecked())
        f.datum = dtDatum->date();
    f.prijemky = cbPrijemky->isChecked();
    f.vydejky = cbVydejky->isChecked();
    f.prodejky = cbProdejky->isChecked();
    f.prevodky = cbPrevodky->isChecked();
    const dk::Dotaz d = dk::dotaz_dokladu(f, m_rid);
    m_doklady->setQuery(*m_db, d.sql, d.params);
    DBGrid1->setCurrentRow(m_doklady->rowCount() > 0 ? 0 : -1);
    // Called directly because currentRowChanged comes only when the current row really changes;
    // otherwise the right side could keep the lines of a document that is no longer listed.
    naDoklad();
}

std::optional<dk::Klic> TForm164::aktualni() const
{
    const int r = DBGrid1->currentRow();
    // A row of -1 or one past the end of the list is answered with no document, so callers need to
    // test only the optional.
    if (r < 0 || r >= m_doklady->rowCount())
        return std::nullopt;
    return dk::Klic{m_doklady->value(r, QStringLiteral("UCETNI_OBDOBI")).toInt(),
                    m_doklady->value(r, QStringLiteral("DOKLAD")).toInt(),
                    m_doklady->value(r, QStringLiteral("POHYB")).toInt()};
}

// Brings the right side in line with the selected row. A kind inside the invoicing range shows
// both the delivery note and the sales print, while a receipt, an issue and a transfer show one
// each. Without a document druh is Zadny, which hides all five.
void TForm164::naDoklad()
{
    const std::optional<dk::Klic> k = aktualni();
    const dk::Druh druh = k ? dk::druh_dokladu(k->pohyb, m_rid) : dk::Druh::Zadny;
    acPrijemka->setVisible(druh == dk::Druh::Prijemka);
    acVydejka->setVisible(druh == dk::Druh::Vydejka);
    acDodaciList->setVisible(druh == dk::Druh::Prodejka);
    acProdejka->setVisible(druh == dk::Druh::Prodejka);
    acPrevodka->setVisible(druh == dk::Druh::Prevodka);
    const bool adresa = k && druh != dk::Druh::Prevodka;
    btAdresa->setVisible(adresa);
    lbAdresa->setVisible(adresa);
    if (!k) {
        m_radky->clear();
        pnRekapitulace->setVisible(false);
        return;
    }
    const dk::Dotaz d = dk::dotaz_radku(*k);
    m_radky->setQuery(*m_db, d.sql, d.params);
    lbAdresa->setText(dk::adresa(dk::radky(*m_db, d)));
    pnRekapitulace->setVisible(druh == dk::Druh::Prodejka);
    if (druh == dk::Druh::Prodejka)
        Spocitej_rekapitulaci_DPH();
}

// Works from lines read afresh, with the VAT rates of the company's year, and leaves the result in
// the rekapitulace member, where pripravData picks it up for the templates. It therefore has to
// run before a sales document is printed; naDoklad sees to that when the document is selected.
void TForm164::Spocitej_rekapitulaci_DPH()
{
    const std::optional<dk::Klic> k = aktualni();
    if (!k)
        return;
    framework::Hodnoty hodnoty(m_firma.ucet());
    const framework::SazbyDph s = framework::nacti_sazby_dph(hodnoty, m_firma.rok);
    rekapitulace = dk::rekapitulace(dk::radky(*m_db, dk::dotaz_radku(*k)), {s.dphs1, s.dphs2, s.dphs3});
    const dk::Rekapitulace &r = rekapitulace;
    // The columns line up only because the label has a fixed-width font and each cell is padded: 8
    // characters for the rate and 12 for an amount, 47 in a full row with the spaces.
    const auto c = [](double x) { return report::formatMask(x, QStringLiteral(",##0.#0")).rightJustified(12); };
    const auto sazba = [](double x) { return (framework::desetinny_text(x) + QStringLiteral(" %")).rightJustified(8); };
    QStringList t;
    t << QStringLiteral("%1 %2 %3 %4").arg(QString(8, QLatin1Char(' ')), QStringLiteral("Základ").rightJustified(12),
                                           QStringLiteral("DPH").rightJustified(12), QStringLiteral("Včetně").rightJustified(12));
    t << sazba(r.s1) + QLatin1Char(' ') + c(r.z1) + QLatin1Char(' ') + c(r.d1) + QLatin1Char(' ') + c(r.v1);
    t << sazba(r.s2) + QLatin1Char(' ') + c(r.z2) + QLatin1Char(' ') + c(r.d2) + QLatin1Char(' ') + c(r.v2);
    t << sazba(r.s3) + QLatin1Char(' ') + c(r.z3) + QLatin1Char(' ') + c(r.d3) + QLatin1Char(' ') + c(r.v3);
    t << QStringLiteral("0 %").rightJustified(8) + QLatin1Char(' ') + c(r.z0);
    // The 26 blanks cover the base and tax columns, 12 + 1 + 12 + 1, so the total stands under the
    // last one: 8 + 1 + 26 + 12 = 47.
    t << QStringLiteral("Zaokr.").rightJustified(8) + QLatin1Char(' ') + QString(26, QLatin1Char(' ')) + c(r.celkem);
    lbRekapitulace->setText(t.join(QLatin1Char('\n')));
}

// Gives a report its four data sets and its variables. All four sets are passed on each call, even
// when one has no rows. jenAktualni limits just the document list; the lines are those of the
// selected document in either case.
void TForm164::pripravData(report::TemplateReport &r, bool jenAktualni, bool prevodka)
{
    report::ListSource seznam({QStringLiteral("UCETNI_OBDOBI"), QStringLiteral("DOKLAD"), QStringLiteral("POHYB"),
                               QStringLiteral("CELKEM")});
    const int aktualniRadek = DBGrid1->currentRow();
    for (int i = 0; i < m_doklady->rowCount(); ++i)
        if (!jenAktualni || i == aktualniRadek)
            seznam.add({m_doklady->value(i, QStringLiteral("UCETNI_OBDOBI")), m_doklady->value(i, QStringLiteral("DOKLAD")),
                        m_doklady->value(i, QStringLiteral("POHYB")), m_doklady->value(i, QStringLiteral("CELKEM"))});
    r.setDataSet(QStringLiteral("SkladoveDoklady"), seznam);
    const std::optional<dk::Klic> k = aktualni();
    // A key of -1s stands in when no row is selected, so the statements still run and their data
    // sets keep the field names.
    const dk::Klic klic = k.value_or(dk::Klic{-1, -1, -1});
    report::ListSource radky = radkySVypocty(*m_db, dk::dotaz_radku(klic));
    r.setDataSet(QStringLiteral("PolozkySkladovychDokladu"), radky);
    report::ListSource prevod = radkySVypocty(*m_db, dk::dotaz_prevodky(prevodka ? klic : dk::Klic{-1, -1, -1}));
    r.setDataSet(QStringLiteral("Prevodka"), prevod);
    // The company data as one row.
    db::Database ucet(m_firma.ucet());
    QStringList pole;
    QVariantList hodnoty;
    // The table is looked for first, since selecting from a missing one is an SQL error. Its
    // columns are passed on as they are; with no table or no row in it, Firma has neither fields
    // nor a row.
    if (ucet.tableExists(ledger::tabulkaSetup())) {
        db::Query q = ucet.query(QStringLiteral("SELECT * FROM Setup LIMIT 1"));
        if (q.next()) {
            const db::Record rec = q.record();
            pole = rec.names();
            hodnoty = rec.values();
        }
    }
    report::ListSource firma(pole);
    if (!pole.isEmpty())
        firma.add(hodnoty);
    r.setDataSet(QStringLiteral("Firma"), firma);
    r.setVariable(QStringLiteral("roro"), m_firma.rok);
    r.setVariable(QStringLiteral("aktivni_firma"), m_firma.nazev);
    r.setVariable(QStringLiteral("vystavil"), edVystavil->text());
    const dk::Rekapitulace &p = rekapitulace;
    for (const auto &[jmeno, hodnota] : std::initializer_list<std::pair<const char *, double>>{
             {"s1", p.s1}, {"s2", p.s2}, {"s3", p.s3}, {"z0", p.z0}, {"z1", p.z1}, {"z2", p.z2}, {"z3", p.z3},
             {"d1", p.d1}, {"d2", p.d2}, {"d3", p.d3}, {"v1", p.v1}, {"v2", p.v2}, {"v3", p.v3}, {"celkem", p.celkem}})
        r.setVariable(QString::fromLatin1(jmeno), hodnota);
}

void TForm164::tiskni(const QString &sablona, bool prevodka)
{
    if (!aktualni())
        return;
    report::TemplateReport r;
    pripravData(r, true, prevodka);
    framework::ZobrazSablonu(r, sablona);
    DBGrid1->setFocus();
}

// Here the template gets the whole filtered list in the order shown. The selected row is
// remembered before the preview and set again after it.
void TForm164::acSoupisExecute()
{
    const int radek = DBGrid1->currentRow();
    report::TemplateReport r;
    pripravData(r, false, false);
    framework::ZobrazSablonu(r, QStringLiteral("zas_doklady"));
    DBGrid1->setCurrentRow(radek);
    DBGrid1->setFocus();
}

void TForm164::acOpravitAdresuExecute()
{
    const std::optional<dk::Klic> k = aktualni();
    // naDoklad hides only the button, not the action, so a transfer is refused here too.
    if (!k || dk::druh_dokladu(k->pohyb, m_rid) == dk::Druh::Prevodka)
        return;
    if (!m_adresa)
        m_adresa = new TForm165(this);
    const std::vector<Pohyb> radky = dk::radky(*m_db, dk::dotaz_radku(*k));
    const std::array<QString, 4> puvodni = radky.empty()
        ? std::array<QString, 4>{}
        : std::array<QString, 4>{radky.front().adr1, radky.front().adr2, radky.front().adr3, radky.front().adr4};
    // The texts are set at each opening, so an edit cancelled earlier does not come back. They
    // come from the first line, though saving writes them to every line of the document.
    for (size_t i = 0; i < 4; ++i)
        m_adresa->edAdresa[i]->setText(puvodni[i]);
    if (ui::execDialog(*m_adresa) == QDialog::Accepted) {
        std::array<QString, 4> nova;
        for (size_t i = 0; i < 4; ++i)
            nova[i] = m_adresa->edAdresa[i]->text();
        if (const io::Status s = dk::oprav_adresu(*m_db, *k, nova); !s)
            ui::error(s.error());
        // Runs after a failed save too: the lines and the address are read again and show what is
        // really stored.
        naDoklad();
    }
    DBGrid1->setFocus();
}

} // namespace inventory
