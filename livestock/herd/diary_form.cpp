/*
 * Prints the herd states and the animal diary and runs the dialog that asks for them. A button
 * click turns the typed month and bounds into a request, the functions of the stado namespace
 * compute the lines, and tisk_stavu or tisk_deniku lays them out as a report that is shown at
 * once. The dialog is kept between openings; otevri must run before any button, because it
 * supplies the shared state and opens the database. The diary report computes running states while
 * it is built but evaluates its group headers and footers later, from data they share.
 */
#include "livestock/herd/diary_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <map>

namespace livestock {

namespace stado {

// Lays out one printed line per state and adds up their values for the closing total. All texts
// are formatted here, so the report itself only places strings and numbers.
std::unique_ptr<report::Report> tisk_stavu(const std::vector<RadekStavu> &radky, const Ciselniky &c,
                                           const framework::FiremniUdaje &firma, int rok, const QString &nadpis,
                                           const QString &omezeni)
{
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form22"));
    r.setTitle(QStringLiteral("Stavy zvířat"));
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok, nadpis, {}, omezeni});
    report::Band &h = r.columnHeader(7);
    h.text(0, 0, 60, 5, QStringLiteral("k a t e g o r i e"));
    h.text(62, 0, 50, 5, QStringLiteral("s  t  á  j"));
    h.text(112, 0, 14, 5, QStringLiteral("kusy")).right();
    h.text(127, 0, 18, 5, QStringLiteral("kg")).right();
    h.text(146, 0, 16, 5, QStringLiteral("cena")).right();
    h.text(163, 0, sirka - 163, 5, QStringLiteral("celkem")).right();
    h.line(0, 6.5, sirka, 6.5);

    // The values in each add below follow this order, and the detail band finds them by these
    // names.
    report::ListSource zdroj({QStringLiteral("kat_text"), QStringLiteral("staj_text"), QStringLiteral("kusy"),
                              QStringLiteral("kg"), QStringLiteral("cena"), QStringLiteral("celkem")});
    double soucet = 0;
    for (const RadekStavu &s : radky) {
        // Adds the unrounded values, so the total can differ by a hundredth from the sum of the
        // printed lines.
        soucet += s.Kcs;
        // A negative stable stands for all of them together; otherwise the number is padded to two
        // digits, so 7 prints as 07. The weight prints without trailing zeros, or as dots when it
        // is nothing.
        zdroj.add({QString::number(s.Kategorie) + QStringLiteral(" - ") + c.kategorie_slovy(s.Kategorie).trimmed(),
                   s.Staj < 0 ? QStringLiteral("všechny")
                              : QStringLiteral("%1 - ").arg(s.Staj, 2, 10, QLatin1Char('0')) + c.staj_slovy(s.Staj).trimmed(),
                   s.Kusy, std::fabs(s.Kg) <= 0.001 ? QStringLiteral("..  ") : QString::number(s.Kg, 'g', 15),
                   framework::cislo_na_text(0, 2, s.Cena), framework::cislo_na_text(0, 2, s.Kcs)});
    }
    // Positions and widths repeat those of the column header; change both together or the headings
    // drift away from their values.
    report::Band &d = r.detail(5);
    d.field(0, 0, 60, 5, QStringLiteral("kat_text"));
    d.field(62, 0, 50, 5, QStringLiteral("staj_text"));
    d.field(112, 0, 14, 5, QStringLiteral("kusy")).right();
    d.field(127, 0, 18, 5, QStringLiteral("kg")).right();
    d.field(146, 0, 16, 5, QStringLiteral("cena")).right();
    d.field(163, 0, sirka - 163, 5, QStringLiteral("celkem")).right();
    report::Band &p = r.pageFooter(6);
    p.system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    report::Band &z = r.summary(16);
    z.line(112, 0.5, sirka, 0.5);
    z.text(62, 1.5, 50, 5, QStringLiteral("Celkový součet:")).bold();
    z.text(146, 1.5, sirka - 146, 5, framework::cislo_na_text(0, 2, soucet)).right().bold();
    z.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.setData(zdroj);
    return rep;
}

namespace {

// The test is on the number, not on the text, so a value such as 0.0005 prints as dots as well.
QString nebo_tecky(double x, const QString &text)
{
    return std::fabs(x) <= 0.001 ? QStringLiteral("..") : text;
}

} // namespace

// Goes through the lines once and carries a running state, so equal stable and category must lie
// together, as denik_zvirat returns them. stavK1 is asked for the opening state at each change of
// key and is not used after this function returns. The code lists are different: the report's
// expressions keep a reference to them, so c must outlive the report.
std::unique_ptr<report::Report> tisk_deniku(const std::vector<RadekDeniku> &radky, const Ciselniky &c,
                                            const framework::FiremniUdaje &firma, const ZadaniDeniku &z,
                                            const QString &omezeni, bool sKorekci,
                                            const std::function<StavDeniku(int kategorie, int staj)> &stavK1)
{
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form21"));
    r.setTitle(QStringLiteral("Deník zvířat"));
    // The sixteen columns end at 326 + 34 = 360, hence the extra wide page.
    r.page().width = 380;
    r.setWidthHint(380);
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, z.rok, QStringLiteral("DENÍK  ZVÍŘAT  -  ") + framework::nazev_mesice(z.mesic, z.rok),
                                QStringLiteral("stav k 1.%1.%2").arg(z.mesic).arg(z.rok), omezeni});
    // One entry drives the heading, the detail field and the data column alike. The order here is
    // also the order in which the values of a line are listed below.
    const struct {
        const char *pole, *horni, *dolni;
        double x, w;
        bool vpravo;
    } sloupce[] = {{"staj", "", "stáj", 0, 8, true},          {"kat", "kate-", "gorie", 9, 10, true},
                   {"datum", "", "Datum", 21, 20, false},      {"doklad", "", "doklad", 42, 18, true},
                   {"kod", "účetní", "kód", 61, 14, true},     {"pohyb", "", "p o h y b", 77, 50, false},
                   {"kusy", "provedený pohyb", "kusy", 128, 14, true}, {"kg", "", "kg", 143, 20, true},
                   {"cena", "", "cena", 164, 20, true},        {"celkem", "", "celkem", 185, 28, true},
                   {"skusy", "stav po provedeném pohybu", "kusy", 215, 14, true}, {"skg", "", "kg", 230, 20, true},
                   {"scena", "", "cena", 251, 20, true},       {"scelkem", "", "celkem", 272, 28, true},
                   {"inv", "Inventární", "číslo", 302, 22, true}, {"text", "", "t e x t", 326, 34, false}};
    report::Band &h = r.columnHeader(12);
    // Two fields for grouping come before the visible ones, so each data line has 18 values. Staj
    // and staj are separate fields that differ in case alone.
    QStringList pole{QStringLiteral("Staj"), QStringLiteral("Klic")};
    report::Band &d = r.detail(5);
    for (const auto &s : sloupce) {
        // An empty upper heading is left out; a filled one can name a block of columns, as the one
        // over the state does.
        if (*s.horni)
            h.text(s.x, 0, s.w, 5, QString::fromUtf8(s.horni));
        auto &t = h.text(s.x, 5, s.w, 5, QString::fromUtf8(s.dolni));
        auto &f = d.field(s.x, 0, s.w, 5, QLatin1String(s.pole));
        if (s.vpravo)
            t.right(), f.right();
        pole << QLatin1String(s.pole);
    }
    h.line(0, 11.5, sirka, 11.5);

    // Per key: the net change of the month for the group footer and the state at the 1st for the
    // group header.
    struct Zmena {
        int kusy = 0;
        double kg = 0, kc = 0;
        StavDeniku k1;
    };
    // Shared, because the header and footer expressions read it when the report is rendered, after
    // this function has returned.
    auto zmeny = std::make_shared<std::map<int, Zmena>>();
    // Returns pieces, weight, price and value in the order of the last four number columns. The
    // price is worked out anew from the state, not carried along from the movement.
    const auto stavText = [&c](int kategorie, int kusy, double kg, double kc) {
        return QVariantList{kusy, QString::number(kg, 'g', 15),
                            framework::cislo_na_text(0, 2, sestavy::cena_stavu(c.Jaka_je_cena(kategorie), kc, kusy, kg)),
                            framework::cislo_na_text(0, 2, kc)};
    };
    report::ListSource zdroj(pole);
    StavDeniku stav;
    // No key built from a stable and a category of 0 or more equals -1, so the first line always
    // loads its opening state.
    int klic = -1;
    for (const RadekDeniku &l : radky) {
        // Stable 3 and category 21 give 3021. The group expressions get the category back as the
        // remainder after 1000, so it has to stay below 1000.
        const int k = l.Staj * 1000 + l.Kategorie;
        // The running state starts afresh from the 1st with each key; nothing is carried over from
        // the stable or category before.
        if (k != klic) {
            klic = k;
            stav = stavK1(l.Kategorie, l.Staj);
            (*zmeny)[k].k1 = stav;
        }
        Zmena &zm = (*zmeny)[k];
        int kusy;
        double kg, kc;
        QString kgText, kcText;
        if (l.polozkovy()) {
            // The correction always enters the running state. sKorekci affects just the text of
            // the line, so both ways of printing end at the same state.
            kusy = l.Ksp, kg = l.kg_pohyb + l.kg_kor, kc = l.Koruny + l.Koruny_kor + l.Kcs_Him;
            kgText = zobrazit_kilogramy(l.kg_pohyb, l.kg_kor, sKorekci);
            kcText = Zobrazit_koruny(l.Koruny + l.Kcs_Him, l.Koruny_kor, sKorekci);
        } else {
            // Rounded before it is added, so the printed weights add up to the printed state.
            kusy = l.Kusy, kg = std::round(l.Kg), kc = l.Kcs;
            kgText = nebo_tecky(kg, QString::number(kg, 'f', 0));
            kcText = framework::cislo_na_text(0, 2, l.Kcs);
        }
        // The state moves before the line is stored, so it shows what holds after the movement.
        // From 10 pieces, movements of -1 and +3 show 9 and 12, while the net change ends at 2.
        stav.kusy += kusy, stav.kg += kg, stav.kc += kc;
        zm.kusy += kusy, zm.kg += kg, zm.kc += kc;
        // Starts with the two grouping fields, then follows the column table. The account code
        // joins category and movement: 21 and 48 give 2148. A movement below 1 is the summary gain
        // line, which has no name of its own in the code list.
        QVariantList v{l.Staj, k, l.Staj, l.Kategorie,
                       l.Datum.isValid() ? l.Datum.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("..."),
                       l.Doklad == 0 ? QStringLiteral("..") : QString::number(l.Doklad), l.Kategorie * 100 + l.Pohyb,
                       l.Pohyb < 1 ? QStringLiteral("přírůstky/povýšení")
                                   : QString::number(l.Pohyb) + QStringLiteral("  ") + c.pohyb_slovy(l.Pohyb).trimmed(),
                       kusy == 0 ? QStringLiteral("..") : QString::number(kusy), kgText,
                       nebo_tecky(l.Cena, framework::cislo_na_text(0, 2, l.Cena)), kcText};
        // Appends the four state values, which is why the animal number and the text have to come
        // after them.
        v += stavText(l.Kategorie, stav.kusy, stav.kg, stav.kc);
        // Covers both group lines, which have 0, and summary gain lines, which have -999.
        v << (l.Inv_cislo < 1 ? QStringLiteral("...") : QString::number(l.Inv_cislo)) << l.text;
        zdroj.add(v);
    }

    const QString kStaj = QStringLiteral("Staj"), kKlic = QStringLiteral("Klic");
    // The outer group has a header but no footer; net changes are printed for the category within
    // a stable.
    report::Group &gs = r.group(kStaj, 7, 0);
    gs.header->expr(0, 1, 120, 5, [&c, kStaj](const report::Context &ctx) {
        const int s = ctx.value(kStaj).toInt();
        return QStringLiteral("stáj číslo %1  -  ").arg(s) + c.staj_slovy(s);
    }).bold();
    gs.header->expr(sirka - 120, 1, 120, 5, [&c, kStaj](const report::Context &ctx) {
        const int s = ctx.value(kStaj).toInt();
        return (QStringLiteral("stáj číslo %1  -  ").arg(s) + c.staj_slovy(s)).trimmed();
    }).right().bold();
    // Grouped by the combined key, so the same category in the next stable is a group of its own
    // and its key finds its entry in the change map.
    report::Group &gk = r.group(kKlic, 6, 7);
    const auto nazev = [&c](const report::Context &ctx) {
        const int k = ctx.value(QStringLiteral("Klic")).toInt() % 1000;
        return QString::number(k) + QStringLiteral("  -  ") + c.kategorie_slovy(k).trimmed();
    };
    gk.header->expr(0, 0.5, 100, 5, nazev).bold();
    gk.header->expr(sirka - 60, 0.5, 60, 5, nazev).right().bold();
    // Returns a reference into the shared map, or to a static empty entry if the key is not there,
    // so a lookup neither adds an entry nor leaves a dangling reference.
    const auto zKlice = [zmeny, kKlic](const report::Context &ctx) -> const Zmena & {
        static const Zmena nic;
        const auto it = zmeny->find(ctx.value(kKlic).toInt());
        return it == zmeny->end() ? nic : it->second;
    };
    // Repeats the positions and widths of the four state columns in the table above, so the
    // opening state stands right over the running one.
    const double xs[] = {215, 230, 251, 272}, ws[] = {14, 20, 20, 28};
    // Each of the four fields formats the whole state and picks its own item by i. The loop
    // variable is captured by value, so each field keeps its own number.
    for (int i = 0; i < 4; ++i)
        gk.header->expr(xs[i], 0.5, ws[i], 5, [=, &c](const report::Context &ctx) {
            const StavDeniku &s = zKlice(ctx).k1;
            return stavText(ctx.value(kKlic).toInt() % 1000, s.kusy, s.kg, s.kc).at(i).toString();
        }).right();
    // Spans the columns of the movement, from 128 to the end of the value column at 185 + 28 =
    // 213. The footer leaves out the price, since a net change has none.
    gk.footer->line(128, 0.5, 213, 0.5);
    gk.footer->text(77, 1.5, 50, 5, QStringLiteral("absolutní změna:"));
    gk.footer->expr(128, 1.5, 14, 5, [=](const report::Context &ctx) { return QString::number(zKlice(ctx).kusy); }).right();
    gk.footer->expr(143, 1.5, 20, 5, [=](const report::Context &ctx) { return QString::number(zKlice(ctx).kg, 'g', 15); }).right();
    gk.footer->expr(185, 1.5, 28, 5, [=](const report::Context &ctx) {
        return framework::cislo_na_text(15, 2, zKlice(ctx).kc);
    }).right();

    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

} // namespace stado

void registrujDenikZvirat()
{
    // Created on first use and kept for the run, so the typed bounds stay.
    registrujOknoZvirat(QStringLiteral("acSestavyDenikZvirat"), [](QWidget *parent, PredaniZvirat &predani) {
        // Empties itself when the parent deletes the dialog, so a stale window is not reused.
        // Another parent gets a new dialog.
        static QPointer<TForm20> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm20(parent);
        // Runs at every opening, also for a kept dialog, because the state handed over may be a
        // different one.
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

TForm20::TForm20(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Deník zvířat"));
    auto *l = new QGridLayout(this);
    // Makes a labelled input in one grid row. The label is its buddy, and the length limit comes
    // from the shared report inputs.
    const auto pole = [this, l](const char *jmeno, const char *popis, int delka, int radek) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        sestavy::vstupSestavy(e, delka);
        auto *p = new QLabel(QString::fromUtf8(popis), this);
        p->setBuddy(e);
        l->addWidget(p, radek, 0);
        l->addWidget(e, radek, 1);
        return e;
    };
    Edit1 = pole("Edit1", "Měsíc", sestavy::kDelkaMesice, 0);
    Edit2 = pole("Edit2", "Kategorie od", sestavy::kDelkaKategorie, 1);
    Edit3 = pole("Edit3", "do", sestavy::kDelkaKategorie, 2);
    Edit4 = pole("Edit4", "Stáj", sestavy::kDelkaStaje, 3);
    const auto seznam = [this, l](const char *jmeno, const char *popis, QStringList polozky, int radek) {
        auto *s = new QComboBox(this);
        s->setObjectName(QLatin1String(jmeno));
        s->addItems(polozky);
        // An empty caption gets no label, so the correction list stands alone in its row.
        if (*popis)
            l->addWidget(new QLabel(QString::fromUtf8(popis), this), radek, 0);
        l->addWidget(s, radek, 1);
        return s;
    };
    // The handlers read these three lists by index, so the order of the items matters: 1 means a
    // line per animal here, 1 all stables together in scStavy, and 0 the correction added in for
    // scKorekce.
    scPrirustky = seznam("scPrirustky", "Přírůstky", {QStringLiteral("Sumárně"), QStringLiteral("Položkově")}, 4);
    scStavy = seznam("scStavy", "Stavy",
                     {QStringLiteral("Podle stájí"), QStringLiteral("Všechny stáje dohromady")}, 5);
    scKorekce = seznam("scKorekce", "",
                       {QStringLiteral("Sčítat s korekcí"), QStringLiteral("Uvádět odděleně od korekce")}, 6);
    const auto tlacitko = [this, l](const char *jmeno, int radek) {
        auto *b = new QPushButton(QStringLiteral("Stav"), this);
        b->setObjectName(QLatin1String(jmeno));
        // Without this, Enter in an input field would press one of the buttons, since a dialog
        // makes its push buttons default by itself.
        b->setAutoDefault(false);
        l->addWidget(b, radek, 0, 1, 2);
        return b;
    };
    Button4 = tlacitko("Button4", 7);
    // Replaces the caption the helper sets; the two state buttons get theirs from Edit1Change.
    Button4->setText(QStringLiteral("Deník"));
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button4Click(); }); });
    btStav1 = tlacitko("btStav1", 8);
    Button5 = tlacitko("Button5", 9);
    // Both state buttons share one handler and differ just in the moment they pass, the 1st or the
    // end of the month.
    connect(btStav1, &QPushButton::clicked, this,
            [this] { framework::guarded([this] { Zpracuj_stav_pro_sumar(sestavy::Okamzik::KPrvnimu); }); });
    connect(Button5, &QPushButton::clicked, this,
            [this] { framework::guarded([this] { Zpracuj_stav_pro_sumar(sestavy::Okamzik::NaKonci); }); });
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setAutoDefault(false);
    l->addWidget(zpet, 10, 0, 1, 2);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    sestavy::tlacitkaPodleMesice(Edit1, {Button4, btStav1, Button5});
    // Keeps the dates on the state buttons in step with the typed month.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm20::Edit1Change);
}

TForm20::~TForm20() = default;

// Prepares the dialog for one opening. It keeps a plain pointer to the state, which therefore must
// live as long as the dialog is in use. The lists go back to their first item while the typed
// month and bounds stay.
void TForm20::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    // Replaces the database of the previous opening, whose folder may have been another one.
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
    for (QComboBox *s : {scPrirustky, scStavy, scKorekce})
        s->setCurrentIndex(0);
    framework::vzhled(this);
    // Called directly, because a kept month sends no change signal although the year may be new.
    // It reads m_stav, so the pointer has to be set before.
    Edit1Change();
    Edit1->setFocus();
}

void TForm20::Edit1Change()
{
    // Without a state or a usable month there is no date to show, so both buttons fall back to the
    // bare word.
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text())) {
        btStav1->setText(QStringLiteral("Stav"));
        Button5->setText(QStringLiteral("Stav"));
        return;
    }
    const int rok = m_stav->firma.rok;
    const QString mesic = Edit1->text(); // as typed
    // For month 3 of 2024 the captions read Stav k 1.3.2024 and Stav k 31.3.2024; a month typed as
    // 03 keeps its zero.
    btStav1->setText(QStringLiteral("Stav k 1.") + mesic + QLatin1Char('.') + QString::number(rok));
    Button5->setText(QStringLiteral("Stav k %1.").arg(framework::dni_v_mesici(mesic.toInt(), rok)) + mesic
                     + QLatin1Char('.') + QString::number(rok));
}

// Collects the request, computes the lines, builds the report and shows it, all from the inputs as
// they stand at the click.
void TForm20::Button4Click()
{
    // Repeats the month test of the captions, so the text is known to be usable before it is
    // turned into a number.
    if (!m_db || !m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    stado::ZadaniDeniku z;
    z.mesic = Edit1->text().toInt();
    z.rok = m_stav->firma.rok;
    // The two null inputs are bounds for which this dialog has no field.
    z.meze = sestavy::mezeZeVstupu(Edit2, Edit3, nullptr, nullptr, Edit4);
    z.polozkove = scPrirustky->currentIndex() == 1;
    // The movement numbers for gains come from the herd settings and end up in the Pohyb of the
    // gain lines.
    z.pohybPrirustku = m_stav->rid_zvir.pohyb_prirustku;
    z.pohybPovyseni = m_stav->rid_zvir.pohyb_povyseni;
    db::Database &zvirata = *m_db;
    const Ciselniky &c = m_stav->ciselniky;
    // The callback borrows local variables, which is fine because tisk_deniku calls it before
    // returning. The report is a temporary that lives until preview() returns, and the code lists
    // it refers to belong to the state, not to this function.
    stado::tisk_deniku(stado::denik_zvirat(zvirata, c, z), c, m_stav->firma.udaje, z, sestavy::Omezeni(z.meze),
                       scKorekce->currentIndex() == 0,
                       [&](int kategorie, int staj) { return stado::stav_k_prvnimu(zvirata, c, kategorie, staj, z.mesic); })
        ->preview();
}

// Prints the state for the 1st or for the end of the typed month. The correction and gain lists
// have no effect here; of the three just scStavy is read.
void TForm20::Zpracuj_stav_pro_sumar(sestavy::Okamzik okamzik)
{
    if (!m_db || !m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = Edit1->text().toInt();
    const int rok = m_stav->firma.rok;
    const sestavy::MezeSestavy meze = sestavy::mezeZeVstupu(Edit2, Edit3, nullptr, nullptr, Edit4);
    // The data need the last month included, the title the month itself: for the 1st of March the
    // sums run to month 2 while the heading says 1.3., and for its end both use 3.
    const auto radky = stado::stavy_zvirat(*m_db, m_stav->ciselniky, meze,
                                           sestavy::posledni_mesic_stavu(okamzik, mesic), scStavy->currentIndex() == 1);
    stado::tisk_stavu(radky, m_stav->ciselniky, m_stav->firma.udaje, rok, stado::nadpis_stavu(okamzik, mesic, rok),
                      sestavy::Omezeni(meze))
        ->preview();
}

} // namespace livestock
