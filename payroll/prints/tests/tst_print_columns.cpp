// The page models of the monthly runs' prints as a clerk reads them: payslips side by side and
// whole, and every total standing under its own column.
#include "payroll/prints/fixed_salaries.h"
#include "payroll/prints/levy_prints.h"
#include "payroll/prints/payroll_list_print.h"
#include "payroll/prints/payslip_print.h"
#include "payroll/prints/run_prints.h"

#include "framework/base/numbers.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/fixture.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/golden_march.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/mask.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report/template.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// Where the letters of a text item stand across the page, as the renderer sets them.
std::pair<double, double> inkoust(const report::PageItem &it)
{
    constexpr double k = 20; // device units per mm
    QFont f(it.font.family);
    f.setPixelSize(std::max(1, int(std::lround(it.font.size * 25.4 / 72.0 * k))));
    f.setBold(it.font.bold);
    f.setItalic(it.font.italic);
    const QFontMetricsF m(f);
    const QString text = it.text.trimmed();
    const double lead = m.horizontalAdvance(it.text.left(it.text.indexOf(text))) / k;
    const double full = m.horizontalAdvance(it.text) / k;
    double x = it.rect.left() + lead;
    if (it.align & Qt::AlignRight)
        x = it.rect.right() - full + lead;
    else if (it.align & Qt::AlignHCenter)
        x = it.rect.left() + (it.rect.width() - full) / 2 + lead;
    return {x, x + m.horizontalAdvance(text) / k};
}

struct Misto {
    int page = -1;
    const report::PageItem *item = nullptr;
};

// The first text item of that text at or below `odY` of page `odStrany` or on a later page.
Misto najdi(const report::Document &d, const QString &text, int odStrany = 0, double odY = -1)
{
    for (int p = odStrany; p < d.pageCount(); ++p)
        for (const report::PageItem &it : d.pages[size_t(p)].items)
            if (it.kind == report::ItemKind::Text && it.text == text && (p > odStrany || it.rect.top() >= odY - 1e-6))
                return {p, &it};
    return {};
}

// ------------------------------------------------------------------------------------ payslips

// Payslips in the page model: each starts at the top of its column, two stand side by side on a
// page, none is split between columns or pages. The longest one's height from the column's top.
double kontrolaPasek(const report::Document &d, const report::PageSetup &s, const std::vector<Paska> &pasky,
                     const QString &nadpis)
{
    const double sirka = (s.printableWidth() - s.columnSpacing) / 2;
    // Each payslip's items: from its title to the next one's, in placing order.
    std::vector<std::vector<std::pair<int, const report::PageItem *>>> polozky;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const report::PageItem &it : d.pages[size_t(p)].items) {
            if (it.text == nadpis)
                polozky.emplace_back();
            if (polozky.empty()) {
                ADD_FAILURE() << "before the first payslip: " << it.text.toStdString();
                continue;
            }
            polozky.back().push_back({p, &it});
        }
    EXPECT_EQ(polozky.size(), pasky.size());
    EXPECT_EQ(d.pageCount(), int(pasky.size() + 1) / 2);
    double nejdelsi = 0;
    for (size_t i = 0; i < std::min(pasky.size(), polozky.size()); ++i) {
        SCOPED_TRACE(pasky[i].cislo);
        const int strana = int(i) / 2;
        const double levy = s.left + double(i % 2) * (sirka + s.columnSpacing);
        const auto &[p0, titul] = polozky[i].front();
        EXPECT_EQ(p0, strana);
        EXPECT_NEAR(titul->rect.top(), s.top, 1e-6) << "at the top of its column";
        EXPECT_NEAR(titul->rect.left(), levy, 1e-6);
        const QString kdo = QStringLiteral("%1  -  %2  %3").arg(pasky[i].cislo).arg(pasky[i].prijmeni, pasky[i].jmeno);
        EXPECT_TRUE(std::any_of(polozky[i].begin(), polozky[i].end(), [&](const auto &x) { return x.second->text == kdo; }));
        double dolni = 0;
        for (const auto &[p, it] : polozky[i]) {
            EXPECT_EQ(p, strana) << it->text.toStdString();
            EXPECT_GE(it->rect.left(), levy - 1e-6) << it->text.toStdString();
            EXPECT_LE(it->rect.right(), levy + sirka + 1e-6) << it->text.toStdString();
            dolni = std::max(dolni, it->rect.bottom());
        }
        nejdelsi = std::max(nejdelsi, dolni - s.top);
    }
    return nejdelsi;
}

class ZlatyBrezen : public ::testing::Test {
protected:
    ZlatyBrezen() : mzdy(firma.mzdy())
    {
        const VstupVypoctu vstup = pt::vstupBrezna(firma.kontext(3), zt::sourcePath(QStringLiteral("templates/Sablony")));
        pt::pripravBrezen(mzdy);
        pt::zapisZlatyBrezen(mzdy);
        EXPECT_TRUE(pt::vypoctiBrezen(mzdy, vstup).listinaZapsana);
    }
    std::vector<Paska> pasky()
    {
        const auto radky = radkyListiny().select(
            mzdy, QStringLiteral("SELECT * FROM Listin03 ORDER BY Cislo_pracovnika, Mod_sl, Mesic, Pocitadlo"));
        NastaveniPasek n;
        n.mesic = 3;
        n.vyber = VyberPasek::Vsichni;
        n.procSoc2 = 24.8;
        return vyplatni_pasky(mzdy, radky, n);
    }
    const QString nadpis = QStringLiteral("VÝPLATNÍ  PÁSKA  -  březen 2026");
    pt::Firma26 firma;
    db::Database mzdy;
};

// On the payslips' own paper, with the first employee's payslip long enough to fill most of a column.
TEST_F(ZlatyBrezen, TwoPayslipsSideBySideAndNoneSplitEvenALongOne)
{
    for (int i = 1; i <= 22; ++i) {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = 1;
        r.Modul = 1;
        r.Sloupec = 1;
        r.Mod_sl = 150 + i; // each its own item
        r.Hodnota = 100 + i;
        r.Co_je_to = QStringLiteral("příplatek %1").arg(i);
        pripojRadek(mzdy, 3, r);
    }
    const std::vector<Paska> p = pasky();
    ASSERT_EQ(p.size(), 4u);
    const auto r = tisk_pasek(p, {nadpis, {}, 3, 2026, {}});
    const report::PageSetup s = r->page();
    EXPECT_EQ(s.width, 270);
    const double nejdelsi = kontrolaPasek(r->layout(), s, p, nadpis);
    EXPECT_GT(nejdelsi, (s.pageLength() - s.top - s.bottom) * 0.75) << "the long payslip fills most of its column";
}

// In the preview as a new user first sees it: the page put on A4 landscape and the design scaled
// to its width, the golden March's payslips still whole, two to a page.
TEST_F(ZlatyBrezen, PayslipsStayWholeOnTheNewUsersA4Landscape)
{
    firma.tree().startAs(QStringLiteral("Wagix8"));
    framework::TFUsrPrev nahled;
    const std::vector<Paska> p = pasky();
    const auto r = tisk_pasek(p, {nadpis, {}, 3, 2026, {}});
    r->preview();
    const report::PageSetup &s = r->page();
    ASSERT_EQ(s.pageWidth(), 297);
    ASSERT_EQ(s.pageLength(), 210);
    kontrolaPasek(nahled.document(), s, p, nadpis);
}

// ---------------------------------------------------------------------- totals under columns

struct Sloupec {
    QString radek;  // a figure of an employee's line in the column
    QString soucet; // the column's total
};

struct TiskSeSouctem {
    const char *tisk;
    std::function<report::Document()> dokument;
    QString popis; // the caption the totals stand at or below
    std::vector<Sloupec> sloupce;
};

QString dve(double v)
{
    return framework::cislo_na_text(0, 2, v);
}

TiskSeSouctem vyplatniListina()
{
    VyplatniListina l;
    BlokListiny b;
    b.cislo = 7;
    b.prijmeni = QStringLiteral("Dvořáková-Procházková");
    b.jmeno = QStringLiteral("Marie");
    for (int s = 0; s < SlotuListiny; ++s) {
        b.mesic[size_t(s)] = 101 + s;
        b.celkem[size_t(s)] = 201 + s;
        l.mesic[size_t(s)] = 123401 + s;
        l.celkem[size_t(s)] = 1567801.5 + s;
    }
    l.bloky.push_back(b);
    TiskSeSouctem t{"výplatní listina", [l] {
                        return tisk_listiny(l, {QStringLiteral("VÝPLATNÍ  LISTINA  -  březen 2026"), {}, 3, 2026, {}})->layout();
                    },
                    QStringLiteral("CELKOVÝ"), {}};
    for (int s = 0; s < SlotuListiny; ++s) {
        t.sloupce.push_back({cislo_nebo_tecky(b.mesic[size_t(s)]), cislo_nebo_tecky(l.mesic[size_t(s)])});
        t.sloupce.push_back({cislo_nebo_tecky(b.celkem[size_t(s)]), cislo_nebo_tecky(l.celkem[size_t(s)])});
    }
    return t;
}

TiskSeSouctem listinaKVyplate()
{
    ListinaPrevzeti l;
    l.radky = {{3, QStringLiteral("Novák"), QStringLiteral("Jan"), 4321.5}, {4, QStringLiteral("Malá"), QStringLiteral("Eva"), 94444}};
    l.celkem = 98765.5;
    return {"listina k převzetí výplaty",
            [l] { return tisk_prevzeti(l, {QStringLiteral("LISTINA  K  PŘEVZETÍ  VÝPLATY  -  březen 2026"), {}, 3, 2026, {}}, false)->layout(); },
            QStringLiteral("CELKOVÝ  SOUČET:"),
            {{QStringLiteral("4321,5"), QStringLiteral("98765,5")}}};
}

TiskSeSouctem stalePlaty()
{
    PrehledPlatu pp;
    pp.nazvy = {QStringLiteral("stálý měsíční plat:"), QStringLiteral("osobní ohodnocení"), {}, {}, {}, {}};
    PlatPracovnika p;
    p.cislo = 3;
    p.prijmeni = QStringLiteral("Novák");
    p.jmeno = QStringLiteral("Jan");
    p.nazvy = pp.nazvy;
    p.sloty[0] = {25000, 23456.5};
    pp.pracovnici.push_back(p);
    pp.celkem[0] = {1225000, 1123456.5};
    return {"přehled stálých platů",
            [pp] { return tisk_stalych_platu(pp, {QStringLiteral("PŘEHLED  STÁLÝCH  PLATŮ  -  březen 2026"), {}, 3, 2026, {}})->layout(); },
            QStringLiteral("C E L K O V Ý"),
            {{dve(25000), dve(1225000)}, {dve(23456.5), dve(1123456.5)}}};
}

TiskSeSouctem vycetka()
{
    Vycetka v;
    SkupinaVycetky g;
    g.podtitul = QStringLiteral("sumář");
    g.kusy[0] = 3; // 5000
    g.kusy[2] = 7; // 1000
    v.skupiny.push_back(g);
    return {"výčetka platidel",
            [v] { return tisk_vycetky(v, {QStringLiteral("V Ý Č E T K A  -  březen 2026"), {}, 3, 2026, {}})->layout(); },
            QStringLiteral("C E L K E M :"),
            {{QString::number(3 * HodnotyPlatidel[0]), QString::number(3 * HodnotyPlatidel[0] + 7 * HodnotyPlatidel[2])}}};
}

TiskSeSouctem prehledHrubych()
{
    PrehledHrubych p;
    PracovnikPrehledu pr;
    pr.cislo = 3;
    pr.prijmeni = QStringLiteral("Novák");
    pr.jmeno = QStringLiteral("Jan");
    SloupecPrehledu sl;
    sl.sloupec = 2;
    for (const auto &[dny, hodin, kc] : {std::tuple{13.5, 100.25, 1000.25}, std::tuple{4.0, 32.0, 11345.25}}) {
        RadekPrehledu rp;
        rp.r.Cislo_pracovnika = 3;
        rp.r.Modul = 1;
        rp.r.Sloupec = 2;
        rp.r.Dny_od = dny;
        rp.r.Hod_od = hodin;
        rp.r.Kc_cel = kc;
        sl.radky.push_back(rp);
        sl.soucet += kc;
        pr.dnyHodiny[0] += dny;
        pr.dnyHodiny[2] += hodin;
    }
    pr.sloupce.push_back(sl);
    p.pracovnici.push_back(pr);
    return {"přehled hrubých mezd",
            [p] {
                return tisk_prehledu_hrubych(p, {QStringLiteral("PŘEHLED  HRUBÝCH  MEZD  za období březen 2026"), {}, 3, 2026, {}},
                                             false, {}, [](int) { return QStringLiteral("plat"); })
                    ->layout();
            },
            QStringLiteral("Sloupec celkem:"),
            {{dve(11345.25), dve(12345.5)}, {QStringLiteral("13,5"), QStringLiteral("17,5")}, {QStringLiteral("100,25"), dve(132.25)}}};
}

// The template of "Nová sestava": the employee's and the month's sums of the work rows.
TiskSeSouctem rozpisHrubychSablonou()
{
    std::vector<RadekHM> radky;
    for (const auto &[dny, kc] : {std::pair{13.5, 1000.25}, std::pair{4.0, 11345.25}}) {
        RadekHM w;
        w.Cislo_pracovnika = 3;
        w.Prijmeni = QStringLiteral("Novák");
        w.Jmeno = QStringLiteral("Jan");
        w.Modul = 1;
        w.Sloupec = 2;
        w.Dny_od = dny;
        w.Kc_cel = kc;
        radky.push_back(w);
    }
    return {"rozpis hrubých mezd (šablona)",
            [radky] {
                report::ListSource hrube = sada_hrube(radky, [](int) { return QStringLiteral("plat"); });
                report::TemplateReport r;
                r.setDataSet(QStringLiteral("Hrube"), hrube);
                EXPECT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/mz_rozpis_hrubych_mezd.fr3"))));
                auto d = r.prepare();
                EXPECT_TRUE(d) << d.error().toStdString();
                return d ? d.value() : report::Document{};
            },
            QStringLiteral("Celkem za pracovníka 3"),
            {{report::formatValue(11345.25, QStringLiteral("#,##0.00")), report::formatValue(12345.5, QStringLiteral("#,##0.00"))},
             {QStringLiteral("13,5"), QStringLiteral("17,5")}}};
}

// Each total of a print's totals row stands where its column's figures stand: its letters lie
// within the column, so a total can neither sit under its neighbour nor run past the table.
TEST(SouctyPodSloupci, EveryTotalOfTheMonthlyRunsPrintsStandsInItsColumn)
{
    for (const TiskSeSouctem &t : {vyplatniListina(), listinaKVyplate(), stalePlaty(), vycetka(), prehledHrubych(),
                                     rozpisHrubychSablonou()}) {
        SCOPED_TRACE(t.tisk);
        const report::Document d = t.dokument();
        const Misto popis = najdi(d, t.popis);
        ASSERT_TRUE(popis.item) << t.popis.toStdString();
        for (const Sloupec &s : t.sloupce) {
            SCOPED_TRACE(s.soucet.toStdString());
            const Misto radek = najdi(d, s.radek);
            const Misto soucet = najdi(d, s.soucet, popis.page, popis.item->rect.top() - 5.5);
            ASSERT_TRUE(radek.item) << s.radek.toStdString();
            ASSERT_TRUE(soucet.item);
            const auto [od, do_] = inkoust(*soucet.item);
            EXPECT_GE(od, radek.item->rect.left() - 1e-6);
            EXPECT_LE(do_, radek.item->rect.right() + 1e-6);
        }
    }
}

// The payroll list's header and lines read apart: the number's two-line caption, the name, the
// sixteen captions and the figures, none running into another.
TEST(SouctyPodSloupci, PayrollListPrintsNoTextIntoAnother)
{
    const TiskSeSouctem t = vyplatniListina();
    const report::Document d = t.dokument();
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(report::overprints(d, 0), QStringList());
    const Misto cislo = najdi(d, QStringLiteral("pracovníka"));
    const Misto jmeno = najdi(d, QStringLiteral("příjmení- jméno"));
    ASSERT_TRUE(cislo.item && jmeno.item);
    EXPECT_LT(inkoust(*cislo.item).second, inkoust(*jmeno.item).first);
    // The last total ends at the table's right edge, not past it.
    const Misto posledni = najdi(d, cislo_nebo_tecky(1567801.5 + 15));
    ASSERT_TRUE(posledni.item);
    EXPECT_LE(posledni.item->rect.right(), 350 + 1e-6);
}

} // namespace
