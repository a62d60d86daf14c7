/*
 * Runs the dialog that edits the wage posting accounts and prints them. otevri comes first: it
 * sets the shared state, opens the database and binds a cursor to each grid, whose edits are
 * checked by ModelPredpisu. The other fields are filled by FormShow and read back by vstup.
 * Closing passes through done, where FormClose checks and stores those fields before the cursors
 * are released. Button2Click gathers the table rows and the current field texts in a work table
 * and builds the preview from it.
 */
#include "payroll/posting/prescriptions_form.h"

#include "framework/base/drives.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_bands.h"
#include "framework/ui/guard.h"
#include "payroll/app/windows.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

namespace {

// A prescription grid that refuses an account beyond the widths the posting keys hold.
class ModelPredpisu : public ui::TableModel {
public:
    // ciste selects the rules of kontrola_bunky: true for the net table, where some columns accept
    // -1 and U3 and U7 hold two digits.
    ModelPredpisu(db::Cursor &c, std::vector<ui::TableColumn> sloupce, bool ciste, QObject *parent)
        : ui::TableModel(c, std::move(sloupce), parent), m_ciste(ciste)
    {
        setEditable(true);
    }
    // Checks the value before the base model receives it; returning false here means the edit
    // never reaches the cursor. Column 0, which is Sloupec, and roles other than editing go to the
    // base model unchecked.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == Qt::EditRole && index.column() > 0) {
            bool ok = false;
            // An empty cell counts as 0 and leaves ok false, which is why the next test asks about
            // emptiness again. "12a" is refused as not a whole number, "" goes on as 0, and "1000"
            // is refused by kontrola_bunky.
            const int x = value.toString().trimmed().isEmpty() ? 0 : value.toString().trimmed().toInt(&ok);
            const QString chyba = !ok && !value.toString().trimmed().isEmpty()
                                      ? QStringLiteral("Zadejte celé číslo.")
                                      : predpisy::kontrola_bunky(columns()[size_t(index.column())].field, x, m_ciste);
            if (!chyba.isEmpty()) {
                ui::error(chyba);
                return false;
            }
        }
        return ui::TableModel::setData(index, value, role);
    }

private:
    bool m_ciste;
};

std::vector<ui::TableColumn> sloupce(const QStringList &pole)
{
    // Sloupec has to stay first, because setData exempts column 0 from the account check.
    std::vector<ui::TableColumn> s{{QStringLiteral("Sloupec"), QStringLiteral("Sloupec")}};
    for (const QString &p : pole)
        s.push_back({p, p});
    return s;
}

// 524 and 336 give "524/336"; 331 and 0 give "331/...".
QString ucet(int su, int au) { return predpisy::cast_uctu(su, 3) + QLatin1Char('/') + predpisy::cast_uctu(au, 3); }

} // namespace

// Creates widgets and connections but loads nothing; the grids have no model until otevri runs.
TForm35::TForm35(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm35"));
    framework::setHelpFile(this, QStringLiteral("mz_predpis_ciste"));
    setWindowTitle(QStringLiteral("Účetní předpisy a parametry pro zúčtování mezd"));
    DBGrid1 = new ui::DataGrid(this);
    DBGrid2 = new ui::DataGrid(this);
    auto *mrizka = new QGridLayout;
    const char *nazvy[4] = {"sociální pojištění - platí pracovník", "sociální pojištění - platí podnik",
                            "zdravotní pojištění - platí pracovník", "zdravotní pojištění - platí podnik"};
    // Row p and position i give index p * 4 + i, the layout of Vstup::ucty, while the object names
    // count from 1. The first field of row 2 is Edit[8], named Edit9. The captions must keep the
    // same order of prescriptions.
    for (int p = 0; p < 4; ++p) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(nazvy[p]), this), p, 0);
        for (int i = 0; i < 4; ++i) {
            QLineEdit *e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit%1").arg(p * 4 + i + 1));
            framework::filtrujCelaCisla(e, 3);
            Edit[size_t(p * 4 + i)] = e;
            mrizka->addWidget(e, p, i + 1);
        }
    }
    scNakladoveUcty = new QCheckBox(QStringLiteral("Nákladové účty sledovat podle středisek"), this);
    scRozvahoveUcty = new QCheckBox(QStringLiteral("Rozvahové účty sledovat podle středisek"), this);
    scAuModifikovat = new QCheckBox(QStringLiteral("U zdr. poj. AU modifikovat o poř. číslo zdr. pojišťovny"), this);
    scSrazkovouOddelene = new QCheckBox(QStringLiteral("Srážkovou daň účtovat odděleně od daně zálohové"), this);
    scSachta = new QLineEdit(this);
    auto *pilir = new QHBoxLayout;
    pilir->addWidget(new QLabel(QStringLiteral("II. pilíř"), this));
    pilir->addWidget(new QLabel(QStringLiteral("Důch. spoření"), this));
    for (int i = 0; i < 4; ++i) {
        scSocPilir[size_t(i)] = new QLineEdit(this);
        scSocPilir[size_t(i)]->setObjectName(QStringLiteral("scSocPilir%1").arg(i + 1));
        framework::filtrujCelaCisla(scSocPilir[size_t(i)], 3);
        pilir->addWidget(scSocPilir[size_t(i)]);
    }
    // Must keep the order of predpisy::popisky_rozsahu, because FormShow assigns the texts by
    // position and does not look at the label name in each pair.
    const char *jmenaPopisku[9] = {"Label32", "Label60", "Label50", "Label51", "Label52", "Label53", "Label55", "Label57", "Label58"};
    auto *rozsahy = new QVBoxLayout;
    for (int i = 0; i < 9; ++i) {
        popisky[size_t(i)] = new QLabel(this);
        popisky[size_t(i)]->setObjectName(QString::fromLatin1(jmenaPopisku[i]));
        rozsahy->addWidget(popisky[size_t(i)]);
    }
    Button2 = new QPushButton(QStringLiteral("Náhled"), this);
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    auto *sachta = new QHBoxLayout;
    sachta->addWidget(new QLabel(QStringLiteral("Kde je účetnictví"), this));
    sachta->addWidget(scSachta);
    sachta->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addStretch(1);
    tlacitka->addWidget(zpet);
    auto *gridy = new QHBoxLayout;
    gridy->addWidget(DBGrid1, 1);
    gridy->addWidget(DBGrid2, 2);
    gridy->addLayout(rozsahy);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(gridy, 1);
    layout->addLayout(mrizka);
    layout->addLayout(pilir);
    for (QCheckBox *c : {scNakladoveUcty, scRozvahoveUcty, scAuModifikovat, scSrazkovouOddelene})
        layout->addWidget(c);
    layout->addLayout(sachta);
    layout->addLayout(tlacitka);
    resize(900, 640);
    const std::pair<QObject *, const char *> jmena[] = {
        {DBGrid1, "DBGrid1"}, {DBGrid2, "DBGrid2"}, {scNakladoveUcty, "scNakladoveUcty"}, {scRozvahoveUcty, "scRozvahoveUcty"},
        {scAuModifikovat, "scAuModifikovat"}, {scSrazkovouOddelene, "scSrazkovouOddelene"}, {scSachta, "scSachta"},
        {Button2, "Button2"}, {acZpet, "acZpet"}};
    for (const auto &[w, jmeno] : jmena)
        w->setObjectName(QString::fromLatin1(jmeno));
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The button triggers the action, so a click and Escape take the same way out through reject
    // and done.
    connect(zpet, &QPushButton::clicked, acZpet, &QAction::trigger);
}

// Defined here because the header only forward-declares the cursor and report types, and
// unique_ptr needs them complete to delete them.
TForm35::~TForm35() = default;

// Runs on each opening, since the dialog is reused. It keeps a pointer to stav, which must
// therefore stay alive while the dialog is in use.
void TForm35::otevri(StavMezd &stav)
{
    m_stav = &stav;
    framework::vzhled1(this);
    // Replacing the database is possible here because done released the cursors of the previous
    // opening. The new cursors are built on it, so it has to come first.
    m_mzdy = std::make_unique<db::Database>(stav.dir_mzdy());
    m_hr = std::make_unique<db::Cursor>(*m_mzdy, QStringLiteral("Uctuj_hr"), QStringLiteral("By_Tr1"));
    m_ci = std::make_unique<db::Cursor>(*m_mzdy, QStringLiteral("Uctuj_ci"), QStringLiteral("By_Tr1"));
    DBGrid1->setSourceModel(new ModelPredpisu(*m_hr, sloupce({"U1z", "U2z", "U3z", "U4z", "U1c", "U2c", "U3c", "U4c"}), false, DBGrid1));
    DBGrid2->setSourceModel(new ModelPredpisu(*m_ci, sloupce({"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8"}), true, DBGrid2));
    // Makes FormShow reload every field, so a reused dialog does not show text left from the
    // previous opening.
    maktualizuj = true;
    DBGrid1->setFocus();
    FormShow();
}

// Fills the fields from the stored values. The second-pillar fields are reloaded on each call, the
// rest only while maktualizuj is set, so a call after a preview leaves typed accounts and options
// alone.
void TForm35::FormShow()
{
    const predpisy::Vstup v = predpisy::nacti(m_stav->rid_mzdy, m_stav->dir_mzdy());
    for (int i = 0; i < 4; ++i)
        scSocPilir[size_t(i)]->setText(v.pilir[size_t(i)]);
    if (!maktualizuj)
        return;
    setWindowTitle(QStringLiteral("Účetní předpisy a parametry pro zúčtování mezd - ") + m_stav->firma.hlavicka);
    const auto texty = predpisy::popisky_rozsahu(m_stav->rid_mzdy);
    // The loop is bounded by the returned list, not by popisky, so a tenth pair there would need a
    // tenth label here.
    for (size_t i = 0; i < texty.size(); ++i)
        popisky[i]->setText(texty[i].second);
    scNakladoveUcty->setChecked(v.naklPodleSt);
    scRozvahoveUcty->setChecked(v.rozvahPodleSt);
    scAuModifikovat->setChecked(v.auDlePojistovny);
    scSrazkovouOddelene->setChecked(v.srazkovaOddelene);
    for (int i = 0; i < 16; ++i)
        Edit[size_t(i)]->setText(v.ucty[size_t(i)]);
    scSachta->setText(v.sachta);
}

// Takes the texts as typed. Trimming and conversion are left to kontrola and uloz, and the pillar
// accounts reach the INI file unchanged.
predpisy::Vstup TForm35::vstup() const
{
    predpisy::Vstup v;
    for (int i = 0; i < 16; ++i)
        v.ucty[size_t(i)] = Edit[size_t(i)]->text();
    v.naklPodleSt = scNakladoveUcty->isChecked();
    v.rozvahPodleSt = scRozvahoveUcty->isChecked();
    v.auDlePojistovny = scAuModifikovat->isChecked();
    v.srazkovaOddelene = scSrazkovouOddelene->isChecked();
    v.sachta = scSachta->text();
    for (int i = 0; i < 4; ++i)
        v.pilir[size_t(i)] = scSocPilir[size_t(i)]->text();
    return v;
}

// Checks first and stores second, so a missing entry leaves both stores untouched. Each false
// comes after a message to the user.
bool TForm35::FormClose()
{
    const predpisy::Vstup v = vstup();
    const predpisy::Nalez n = predpisy::kontrola(v);
    if (!n.zprava.isEmpty()) {
        // The focus goes to the drive field when the check names it; a blank account leads to the
        // first account field, whichever one is blank.
        ui::information(n.zprava);
        (n.pole == QLatin1String("scSachta") ? scSachta : Edit[0])->setFocus();
        return false;
    }
    const io::Result<VetaRidiciMzdy> r = predpisy::uloz(m_stav->dir_mzdy(), m_stav->rid_mzdy, v);
    if (!r) {
        ui::error(r.error());
        return false;
    }
    // The shared state takes over the record as written. The next FormShow reads it, and so does
    // the code that looks up the ledger's directory after the dialog closes.
    m_stav->rid_mzdy = *r;
    return true;
}

// Both accept and reject end here, so leaving by Escape or "Zpět" stores the values too. Returning
// without calling the base keeps the dialog open.
void TForm35::done(int r)
{
    bool zavrit = true;
    // Without m_stav there is nothing to store and the dialog simply closes. Otherwise guarded
    // must report success and FormClose must agree. zavrit starts as true, so the result of
    // guarded is what stops the closing when FormClose does not finish.
    if (m_stav && !(framework::guarded([&] { zavrit = FormClose(); }) && zavrit))
        return;
    // The models work on the cursors, so the grids let go of them before the cursors are
    // destroyed.
    DBGrid1->setSourceModel(nullptr);
    DBGrid2->setSourceModel(nullptr);
    m_hr.reset();
    m_ci.reset();
    QDialog::done(r);
}

// Prints the prescriptions from the two tables, but the insurance accounts, options and drive as
// they stand in the fields, stored or not. It needs the database that otevri opens.
void TForm35::Button2Click()
{
    db::Database &mzdy = *m_mzdy;
    // The random suffix, 0 to 999998, makes a clash with another work table in the same folder
    // unlikely. Pocitadlo numbers the rows as they are inserted and later gives the print order.
    db::WorkTable pr(mzdy, QStringLiteral("PR%1").arg(QRandomGenerator::global()->bounded(999999)),
                     {db::autoinc("Pocitadlo"), db::smallint("co_je_to"), db::smallint("Sloupec"), db::alpha("predpis1", 17),
                      db::alpha("predpis2", 17), db::alpha("poznamka", 84)});
    // co is the section of the print: 1 gross, 2 net, 3 insurance, 4 other information. Rows of
    // one section must be inserted together, because the report groups consecutive rows. The table
    // name is put into the SQL text, while the values are bound as parameters.
    auto pridej = [&](int co, int sloupec, const QString &p1, const QString &p2, const QString &poznamka = {}) {
        mzdy.exec(QStringLiteral("INSERT INTO %1 (co_je_to, Sloupec, predpis1, predpis2, poznamka) VALUES (:c, :s, :a, :b, :p)").arg(pr.name()),
                  {{QStringLiteral("c"), co}, {QStringLiteral("s"), sloupec}, {QStringLiteral("a"), p1}, {QStringLiteral("b"), p2},
                   {QStringLiteral("p"), poznamka}});
    };
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c FROM Uctuj_hr ORDER BY Sloupec, Pocitadlo"))) {
        auto u = [&r](int i) { return r.value(i).toInt(); };
        // Two accounts of 7 characters and 3 spaces fill the 17 characters of predpis1 exactly:
        // 521, 1, 331, 0 give "521/001   331/...". A wider separator would need a wider column.
        pridej(1, u(0), ucet(u(1), u(2)) + QStringLiteral("   ") + ucet(u(3), u(4)), ucet(u(5), u(6)) + QStringLiteral("   ") + ucet(u(7), u(8)));
    }
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Sloupec, U1, U2, U3, U4, U5, U6, U7, U8 FROM Uctuj_ci ORDER BY Sloupec, Pocitadlo"))) {
        auto u = [&r](int i) { return r.value(i).toInt(); };
        // o is the first column of a side, 1 for debit and 5 for credit. Account, centre and
        // performance again take 17 characters: 331 followed by zeros gives "331/... - ..  ...".
        auto strana = [&](int o) {
            return ucet(u(o), u(o + 1)) + QStringLiteral(" - ") + predpisy::cast_uctu(u(o + 2), 2) + QStringLiteral("  ")
                   + predpisy::cast_uctu(u(o + 3), 3);
        };
        pridej(2, u(0), strana(1), strana(5));
    }
    const predpisy::Vstup v = vstup();
    for (int p = 0; p < 4; ++p) {
        // A blank field becomes 0 here and is printed as dots.
        auto u = [&](int i) { return v.ucty[size_t(p * 4 + i)].trimmed().toInt(); };
        pridej(3, p + 1, ucet(u(0), u(1)), ucet(u(2), u(3)));
    }
    // Each option brings the sentence for on and the one for off, so the print states a
    // switched-off option as well. The order here is the order on paper.
    const std::pair<bool, std::pair<const char *, const char *>> volby[] = {
        {v.naklPodleSt, {"nákladové účty sledujeme podle středisek", "nákladové účty nesledujeme podle středisek"}},
        {v.rozvahPodleSt, {"rozvahové účty sledujeme podle středisek", "rozvahové účty nesledujeme podle středisek"}},
        {v.srazkovaOddelene, {"srážkovou daň účtovat odděleně od daně zálohové", "srážkovou daň účtovat společně s daní zálohovou"}},
        {v.auDlePojistovny, {"AÚ zdravotního pojištění modifikovat o pořadové číslo zdravotní pojišťovny",
                             "AÚ zdravotního pojištění nemodifikovat o pořadové číslo zdravotní pojišťovny"}}};
    for (const auto &[zapnuto, texty] : volby)
        pridej(4, 0, {}, {}, QString::fromUtf8(zapnuto ? texty.first : texty.second));
    pridej(4, 0, {}, {}, QStringLiteral("účetnictví  se  vede  na  sachtě  ") + v.sachta);

    const QStringList pole{QStringLiteral("co_je_to"), QStringLiteral("Sloupec"), QStringLiteral("predpis1"),
                           QStringLiteral("predpis2"), QStringLiteral("poznamka")};
    report::ListSource zdroj(pole);
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT co_je_to, Sloupec, predpis1, predpis2, poznamka FROM %1 ORDER BY Pocitadlo").arg(pr.name())))
        zdroj.add(r.values());

    // Held by the dialog so that tisk() can still give the report after this method returns.
    m_tisk = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *m_tisk;
    r.setFormName(QStringLiteral("Form108"));
    r.setTitle(QStringLiteral("účetní předpis - mzdy"));
    const double sirka = r.page().printableWidth();
    framework::titulniPas(r, sirka, m_stav->firma.udaje, QStringLiteral("ÚČETNÍ  PŘEDPIS  PRO  ZÚČTOVÁNÍ  MEZD"), QString(),
                              m_stav->firma.rok);
    report::Band &h = r.columnHeader(8);
    h.text(0, 1, 20, 5, QStringLiteral("sloupec"));
    h.text(22, 1, 150, 5, QStringLiteral("p o p i s   ú č e t n í h o   p ř e d p i s u"));
    // A new group starts when co_je_to changes; that is why the rows are read by Pocitadlo.
    report::Group &g = r.group(QStringLiteral("co_je_to"), 8, 3);
    g.header->expr(0, 2, 120, 5, [](const report::Context &c) {
        switch (c.value(QStringLiteral("co_je_to")).toInt()) {
        case 1: return QStringLiteral("hrubé  mzdy");
        case 2: return QStringLiteral("čisté  mzdy");
        case 3: return QStringLiteral("zdravotní a sociální pojištění");
        default: return QStringLiteral("ostatní informace");
        }
    }).bold();
    g.footer->line(0, 1, sirka, 1);
    // The detail expression keeps this pointer, not a copy, so the lists must outlive any layout
    // of the report.
    const SeznamyMezd *seznamy = &m_stav->seznamy;
    report::Band &d = r.detail(5);
    d.expr(0, 0, 90, 5, [seznamy](const report::Context &c) {
        const int co = c.value(QStringLiteral("co_je_to")).toInt(), s = c.value(QStringLiteral("Sloupec")).toInt();
        if (co == 4)
            return c.value(QStringLiteral("poznamka")).toString();
        if (co == 3) {
            const char *n[4] = {"sociální pojištění - platí pracovník:", "sociální pojištění - platí podnik:",
                                "zdravotní pojištění - platí pracovník:", "zdravotní pojištění - platí podnik:"};
            // Sloupec runs from 1 to 4 in this section. The clamp keeps the index inside the four
            // names even for another value: 0 would give the first.
            return QString::fromUtf8(n[std::clamp(s, 1, 4) - 1]);
        }
        return QString::number(s) + QStringLiteral(" - ") + seznamy->sloupec_slovy(s);
    });
    // In gross rows the two halves hold the employees' and the members' prescriptions, in net and
    // insurance rows debit and credit. Section 4 has just its note, so both cells stay blank.
    d.expr(92, 0, 50, 5, [](const report::Context &c) {
        const int co = c.value(QStringLiteral("co_je_to")).toInt();
        return co == 4 ? QString() : (co == 1 ? QStringLiteral("zaměstnanci: ") : QStringLiteral("má dáti: ")) + c.value(QStringLiteral("predpis1")).toString();
    });
    d.expr(144, 0, 50, 5, [](const report::Context &c) {
        const int co = c.value(QStringLiteral("co_je_to")).toInt();
        return co == 4 ? QString() : (co == 1 ? QStringLiteral("členové: ") : QStringLiteral("dal: ")) + c.value(QStringLiteral("predpis2")).toString();
    });
    r.summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(r, sirka, QStringLiteral("konec stránky: "));
    r.setData(zdroj);
    // From now on FormShow refreshes just the pillar fields, until otevri sets the flag again.
    maktualizuj = false;
    // Without a preview window the report is still built and can be reached through tisk().
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(r);
}

void registrujUcetniPredpis()
{
    registrujOknoMezd(QStringLiteral("acNastaveniUcetnihoPredpisu"), [](QWidget *parent, StavMezd &stav) {
        // Looks for the dialog among the direct children of parent, so one instance serves
        // repeated openings. Without a parent a new one is created each time.
        TForm35 *okno = parent ? parent->findChild<TForm35 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm35(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
        // The ledger's drive may have changed.
        stav.dir_ucetnictvi = framework::ucetnictvi_na_jednotce(stav.rid_mzdy.kdeJeUcetnictvi(), stav.firma.nazev);
    });
}

} // namespace payroll
