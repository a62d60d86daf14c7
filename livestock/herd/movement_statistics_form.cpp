/*
 * Asks for the months and stables of the movement statistics and shows the result as a print
 * preview. The dialog is registered as an action and must be given the current state through
 * otevri() before each showing, as the button handler needs the database opened there.
 * Button3Click() checks the input, has statistika_pohybu() compute the lines and passes them to
 * tisk_statistiky(). That function joins the lines by movement, lays them out by group and
 * category, and derives each closing state by adding up the category's lines.
 */
#include "livestock/herd/movement_statistics_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <map>

namespace livestock {

namespace stado {

// Fifteen significant digits hide the binary remainder of a sum: 0.1 + 0.2 prints as 0.3. Small
// negative values such as -0.0005 turn into dots too.
QString cislo_nebo_tecky(double cislo)
{
    if (std::fabs(cislo) <= 0.001)
        return QStringLiteral("..");
    return QString::number(cislo, 'g', 15);
}

std::unique_ptr<report::Report> tisk_statistiky(const std::vector<RadekStatistiky> &radky, const Ciselniky &c,
                                                const framework::FiremniUdaje &firma, int rok, const QString &nadpis,
                                                const QString &omezeni)
{
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form24"));
    r.setTitle(QStringLiteral("Statistika pohybů"));
    r.page().width = 230;
    r.setWidthHint(230);
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok, nadpis, {}, omezeni});

    report::Band &h = r.columnHeader(12);
    h.text(0, 5, 60, 5, QStringLiteral("p o h y b"));
    h.text(62, 0, 70, 5, QStringLiteral("pohyby za sledované období")).center();
    h.text(137, 0, 70, 5, QStringLiteral("pohyby od počátku roku")).center();
    // The columns start at x, x + 20 and x + 44, that is 62, 82, 106 and 137, 157, 181. The footer
    // and the detail band repeat these positions as plain numbers, so moving a column means
    // changing all three places.
    for (double x : {62.0, 137.0}) {
        h.text(x, 5, 18, 5, QStringLiteral("kusy")).right();
        h.text(x + 20, 5, 22, 5, QStringLiteral("kg")).right();
        h.text(x + 44, 5, 26, 5, QStringLiteral("celkem")).right();
    }
    h.line(0, 11.5, sirka, 11.5);

    const std::vector<RadekStatistiky> pohyby = po_pohybech(radky);
    // Closing state by key, made by adding the opening state and all movements: 10 head at the
    // start and a receipt of 2 give 12. The map is shared because the footer expressions still
    // read it after this function has returned the report.
    auto stav = std::make_shared<std::map<int, RadekStatistiky>>();
    for (const RadekStatistiky &s : pohyby) {
        RadekStatistiky &k = (*stav)[s.Kategorie];
        k.Kusy_sl_obd += s.Kusy_sl_obd, k.Kg_sl_obd += s.Kg_sl_obd, k.Kcs_sl_obd += s.Kcs_sl_obd;
        k.Kusy_od_poc += s.Kusy_od_poc, k.Kg_od_poc += s.Kg_od_poc, k.Kcs_od_poc += s.Kcs_od_poc;
    }
    const QString kSkupina = QStringLiteral("Skupina"), kKlic = QStringLiteral("Klic");
    report::ListSource zdroj({kSkupina, kKlic, QStringLiteral("skupina_text"), QStringLiteral("kat_text"),
                              QStringLiteral("pohyb_text"), QStringLiteral("k1"), QStringLiteral("g1"),
                              QStringLiteral("c1"), QStringLiteral("k2"), QStringLiteral("g2"), QStringLiteral("c2")});
    for (const RadekStatistiky &s : pohyby) {
        // The group's name is looked up under its round category number, so group 1 takes the name
        // of category 100.
        const QString skupina = c.kategorie_slovy(s.Skupina * 100).trimmed().toUpper();
        // Category keys are multiples of 10, so a remainder of 999 can only be a group sum: 1999
        // prints as the sum of group 1, while 1100 prints as category 110.
        const QString kategorie = s.Kategorie % 1000 == 999
                                      ? QStringLiteral("SOUČET ZA SKUPINU ") + skupina
                                      : QString::number(s.Kategorie / 10) + QStringLiteral(" - ")
                                            + c.kategorie_slovy(s.Kategorie / 10).trimmed().toUpper();
        // The values have to follow the order of the column names given to the source. Head and
        // weight show dots for zero, whereas money is always formatted with two decimals.
        zdroj.add({s.Skupina, s.Kategorie, skupina, kategorie,
                   s.Pohyb == 0 ? QStringLiteral("Počáteční stav") : c.pohyb_slovy(s.Pohyb).trimmed(),
                   cislo_nebo_tecky(s.Kusy_sl_obd), cislo_nebo_tecky(s.Kg_sl_obd),
                   framework::cislo_na_text(0, 2, s.Kcs_sl_obd), cislo_nebo_tecky(s.Kusy_od_poc),
                   cislo_nebo_tecky(s.Kg_od_poc), framework::cislo_na_text(0, 2, s.Kcs_od_poc)});
    }

    report::Group &gs = r.group(kSkupina, 7, 0);
    gs.header->field(0, 1, 60, 5, QStringLiteral("skupina_text")).bold();
    gs.header->field(sirka / 2 - 30, 1, 60, 5, QStringLiteral("skupina_text")).center().bold();
    gs.header->field(sirka - 60, 1, 60, 5, QStringLiteral("skupina_text")).right().bold();
    // Grouping by the key gives the group sum its own block with header and closing state, just
    // like a category. The lines arrive sorted by key, which keeps each block in one piece.
    report::Group &gk = r.group(kKlic, 6, 8);
    gk.header->field(0, 0.5, 100, 5, QStringLiteral("kat_text")).bold();
    gk.header->field(sirka - 100, 0.5, 100, 5, QStringLiteral("kat_text")).right().bold();
    gk.footer->line(62, 0.5, sirka, 0.5);
    gk.footer->text(0, 1.5, 60, 5, QStringLiteral("Stav na konci období:")).bold();
    // Adds a footer cell that looks up the closing state of the current key when the report is
    // produced. A key not in the map prints as zeros.
    const auto sloupec = [&](double x, double w, std::function<QString(const RadekStatistiky &)> f) {
        gk.footer->expr(x, 1.5, w, 5, [stav, f, kKlic](const report::Context &ctx) {
            const auto it = stav->find(ctx.value(kKlic).toInt());
            return f(it == stav->end() ? RadekStatistiky{} : it->second);
        }).right().bold();
    };
    // Unlike the movement lines, the closing state shows a plain 0 instead of dots.
    const auto cislo = [](double x) { return QString::number(x, 'g', 15); };
    sloupec(62, 18, [=](const RadekStatistiky &s) { return cislo(s.Kusy_sl_obd); });
    sloupec(82, 22, [=](const RadekStatistiky &s) { return cislo(s.Kg_sl_obd); });
    sloupec(106, 26, [](const RadekStatistiky &s) { return framework::cislo_na_text(0, 2, s.Kcs_sl_obd); });
    sloupec(137, 18, [=](const RadekStatistiky &s) { return cislo(s.Kusy_od_poc); });
    sloupec(157, 22, [=](const RadekStatistiky &s) { return cislo(s.Kg_od_poc); });
    sloupec(181, 26, [](const RadekStatistiky &s) { return framework::cislo_na_text(0, 2, s.Kcs_od_poc); });

    report::Band &d = r.detail(5);
    d.field(0, 0, 60, 5, QStringLiteral("pohyb_text"));
    d.field(62, 0, 18, 5, QStringLiteral("k1")).right();
    d.field(82, 0, 22, 5, QStringLiteral("g1")).right();
    d.field(106, 0, 26, 5, QStringLiteral("c1")).right();
    d.field(137, 0, 18, 5, QStringLiteral("k2")).right();
    d.field(157, 0, 22, 5, QStringLiteral("g2")).right();
    d.field(181, 0, 26, 5, QStringLiteral("c2")).right();

    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

} // namespace stado

void registrujStatistikuPohybu()
{
    // Created on first use and kept for the run, so the typed bounds stay.
    registrujOknoZvirat(QStringLiteral("acSestavyStatistikaPohybu"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the dialog, so a dead window is never
        // reused. Under another parent a new dialog is made, and its fields start out empty.
        static QPointer<TForm23> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm23(parent);
        // Comes before the dialog is shown on every use, since a kept window would otherwise go on
        // with the state and database of its previous opening.
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

TForm23::TForm23(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Statistika pohybů"));
    auto *l = new QGridLayout(this);
    const auto pole = [this, l](const char *jmeno, int radek, int sloupec) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        sestavy::vstupSestavy(e, 2);
        l->addWidget(e, radek, sloupec);
        return e;
    };
    l->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Měsíc"), this), 1, 0);
    Edit1 = pole("Edit1", 1, 1);
    Edit2 = pole("Edit2", 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Stáj"), this), 2, 0);
    Edit3 = pole("Edit3", 2, 1);
    Edit4 = pole("Edit4", 2, 2);
    // Typing the first month fills in the last one too, so a single month needs one entry. For a
    // longer range the second field must be filled after the first, because each later change of
    // the first overwrites it.
    connect(Edit1, &QLineEdit::textChanged, Edit2, &QLineEdit::setText);
    Button3 = new QPushButton(QStringLiteral("Náhled"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Keeps Enter in an input field from pressing the button, which Qt would otherwise do in a
    // dialog.
    Button3->setAutoDefault(false);
    l->addWidget(Button3, 3, 0, 1, 3);
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setAutoDefault(false);
    l->addWidget(zpet, 4, 0, 1, 3);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    sestavy::tlacitkaPodleMesice(Edit1, {Button3});
}

TForm23::~TForm23() = default;

// Only the address of stav is kept, so the object must outlive the showing of the dialog. The
// database is opened anew each time and replaces the one from the previous opening.
void TForm23::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
    framework::vzhled(this);
    Edit1->setFocus();
}

void TForm23::Button3Click()
{
    // Ends without a message when otevri() hasn't run yet or the first month isn't accepted.
    if (!m_db || !m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    stado::MezeStatistiky m;
    m.od = Edit1->text().toInt();
    m.po = sestavy::mez(Edit2->text(), 12);
    m.stajOd = sestavy::mez(Edit3->text(), 0);
    m.stajDo = sestavy::mez(Edit4->text(), 99);
    // A reversed range such as 5 to 3 is refused before anything is computed, and the cursor
    // returns to the first month.
    if (m.po < m.od) {
        ui::information(QStringLiteral("Nestandardní zadání měsíce."));
        Edit1->setFocus();
        return;
    }
    // Both movement numbers must be set before the run. Left at 0, the increases would be stored
    // as movement 0 and merge with the opening state.
    m.pohybPrirustku = m_stav->rid_zvir.pohyb_prirustku;
    m.pohybPovyseni = m_stav->rid_zvir.pohyb_povyseni;
    // Stays off until this method ends, so also while the preview call is running.
    Button3->setEnabled(false);
    // Back on even when a table operation fails mid-run.
    const std::unique_ptr<QPushButton, void (*)(QPushButton *)> zpet(Button3, [](QPushButton *b) { b->setEnabled(true); });
    const int rok = m_stav->firma.rok;
    const auto radky = stado::statistika_pohybu(*m_db, m_stav->ciselniky, m);
    // Carries only the stables into the restriction text, as the months already stand in the
    // title.
    sestavy::MezeSestavy meze;
    meze.stajOd = m.stajOd;
    meze.stajDo = m.stajDo;
    // The report is a temporary that lives until the end of this statement, that is until
    // preview() returns.
    stado::tisk_statistiky(radky, m_stav->ciselniky, m_stav->firma.udaje, rok, stado::nadpis_statistiky(m.od, m.po, rok),
                           sestavy::Omezeni(meze))
        ->preview();
}

} // namespace livestock
