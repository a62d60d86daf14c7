// The monthly runs' levy test, levies, insured list, fixed salaries, holiday usage and pension
// hand-offs, driven through the window.
#include "payroll/prints/handoffs.h"
#include "payroll/prints/runs_form.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/windows.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;

// Google Test finds PrintTo by argument-dependent lookup, so it has to live in the namespace of
// QString, which these macros open when Qt is built with one. With it a failed comparison shows
// readable text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Sets up March 2025 with the clock in April. Output is caught in two places: reports made through
// report::Report go to tisky, template prints go to the preview window nahled. Handlers registered
// with registrujPredani stand in for the windows that take over a run.
class Odvody : public ::testing::Test {
protected:
    Odvody() : mzdy(firma.mzdy())
    {
        io::Clock::setFixed(QDateTime(QDate(2025, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2025;
        stav.firma.udaje.Adr1 = QStringLiteral("Firma s.r.o.");
        stav.kontext = firma.kontext(3);
        stav.mesic_mezd = 3;
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        stav.rid_mzdy.setProcZdrav(0, 4.5);
        stav.rid_mzdy.setProcZdrav(1, 9);
        stav.legislativa.MinimalniMzda = 22400;
        registrujZakladniMesicniChody();
        puvodniNahled = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    ~Odvody() override
    {
        // Runs while the members are still alive, which the handler capturing `this` needs. The
        // hand-offs are emptied as well, because the tests register lambdas that refer to their
        // own local vectors.
        report::Report::setPreviewHandler(puvodniNahled);
        registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), {});
        for (const char *o : {"TForm112", "TForm86", "TForm89"})
            registrujPredani(QString::fromLatin1(o), {});
        io::Clock::reset();
    }
    void mesic(int m)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        zaloz_hrube_mzdy(mzdy, m);
    }
    // Appends one row, for March unless m says otherwise. No column is set, so Mod_sl is the
    // module times 100, for example 5100 for module 51. The note matters in some tests: the
    // insurer's name and the fixed salary are passed in it.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int m = 3)
    {
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        r.Mod_sl = modul * 100;
        pripojRadek(mzdy, m, r);
    }
    // Opens the window on item k and runs `krok` in it.
    void vOkne(zt::Dialogs &okna, int k, std::function<void(TForm22 &)> krok)
    {
        // Queues the step before opening, since it runs while the window is up. k counts the items
        // from 1.
        okna.then(QStringLiteral("TForm22"), [k, krok](QDialog &d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            auto &o = static_cast<TForm22 &>(d);
            o.acVseExecute(); // the kept window keeps its filter between openings
            o.TreeView1->setCurrentItem(o.TreeView1->topLevelItem(k - 1));
            krok(o);
            d.hide();
            return int(QDialog::Rejected);
        });
        oknoMezd(QStringLiteral("acZakladniMesicniChody"))(nullptr, stav);
    }
    // Tells whether a work table whose name starts with ZP is left in the payroll database, in
    // upper or lower case.
    bool maTabulkuZP()
    {
        for (const QString &t : mzdy.tables())
            if (t.startsWith(QStringLiteral("ZP"), Qt::CaseInsensitive))
                return true;
        return false;
    }

    // firma stays above mzdy, which the constructor obtains from it; members are built in this
    // order.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    framework::TFUsrPrev nahled;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodniNahled;
};

// Without the month's tables the levies are refused by a box. With them the template appears in
// nahled, and the insurer is named from the note of the module 87 row.
TEST_F(Odvody, LeviesOf2025ShowTheTemplateWithTheInsurerRows)
{
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, 12, [](TForm22 &o) { o.BitBtn1->click(); });
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Čisté mzdy za březen nenalezeny.")});

    mesic(3);
    radek(1, 87, 20000.10, QStringLiteral("11   Česká průmyslová"));
    radek(1, 9, 1200, QStringLiteral("záloha"));
    vOkne(okna, 12, [](TForm22 &o) { o.BitBtn1->click(); });
    EXPECT_TRUE(okna.done());
    const QString text = nahled.document().allText();
    for (const char *t : {"ODVODY  ZA  3/2025", "Česká průmyslová", "Zdravotní pojištění", "zálohová daň"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The fixture's rates add up to 4.5 + 9 = 13.5 %, and 13.5 % of 20000.10 is 2700.0135,
    // expected rounded up to 2701. The digits are looked for in two parts so that the character
    // grouping the thousands is left open.
    EXPECT_TRUE(text.contains(QStringLiteral("2")) && text.contains(QStringLiteral("701"))) << text.toStdString();

    // The saved PDF names its month, as every month's print does.
    QTemporaryDir vystupy;
    // The output directory is a global setting, so it is pointed at a temporary folder just for
    // this one PDF and cleared straight afterwards.
    framework::globals().DirVystupy = vystupy.path();
    nahled.btPdfClick();
    framework::globals().DirVystupy.clear();
    const QStringList pdf = QDir(vystupy.path()).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdf.size(), 1) << boxy.texts().join(QLatin1Char('|')).toStdString();
    // The clock stands in April, so 2025-03 can only come from the month of the print.
    EXPECT_TRUE(pdf[0].contains(QStringLiteral("_2025-03_"))) << pdf[0].toStdString();
}

// The order of the three box texts shows the order of the checks: first the payroll list of the
// month, then the insurer's number, and last whether a handler is registered. With all three met,
// the run is handed over.
TEST_F(Odvody, InsuredListHeadingAndItsRefusals)
{
    zt::Boxes boxy;
    zt::Dialogs okna;
    std::vector<PredaniChodu> predano;
    vOkne(okna, 11, [](TForm22 &o) {
        o.Edit61->setText(QStringLiteral("111"));
        o.Button23->click();
        EXPECT_EQ(o.focusWidget(), o.Edit61);
    });
    mesic(3);
    // Gives number 111 a name, which the heading "Pojišťovna 111 - VZP - březen 2025" needs.
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev) VALUES (111, 'VZP')"));
    vOkne(okna, 11, [](TForm22 &o) {
        o.Edit61->clear();
        o.Button23->click(); // empty number
        o.Edit61->setText(QStringLiteral("111"));
        o.Button23->click(); // nothing registered yet
    });
    registrujPredani(QStringLiteral("TForm112"), [&](QWidget *, StavMezd &, PredaniChodu &p) { predano.push_back(p); });
    // Edit61 is not filled in here; the kept window still holds the 111 typed during the previous
    // opening.
    vOkne(okna, 11, [](TForm22 &o) {
        o.RadioButton2->setChecked(true);
        o.Button23->click();
    });
    EXPECT_EQ(boxy.texts(), (QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN03.DB\"."),
                                         QStringLiteral("Nezadali jste číslo zdravotní pojišťovny."),
                                         QStringLiteral("Tato funkce zatím není k dispozici.")}));
    ASSERT_EQ(predano.size(), 1u);
    EXPECT_EQ(predano[0].nadpis, QStringLiteral("Pojišťovna 111 - VZP - březen 2025"));
    EXPECT_EQ(predano[0].cisloPojistovny, QStringLiteral("111"));
    EXPECT_EQ(predano[0].mesic, 3);
    EXPECT_EQ(predano[0].trideni, tisky::Trideni::Abecedne);
}

// The first press is interrupted and must leave neither a print nor a ZP table behind. The second
// press, in the same opening, must run to the end, so the stop may not carry over to it.
TEST_F(Odvody, MinimumLevyTestPrintsTheDifferenceAndAStopPrintsNothing)
{
    mesic(3);
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    // Replaces the cards with thirty known ones. Employee 1 started on 1 March 2025, the others in
    // 2020. The print is expected to say "Pracovník1", not the "Novák1" that radek() writes, so
    // the names come from the cards.
    for (int c = 1; c <= 30; ++c) {
        OsobniKarta k = pt::osoba(c);
        k.pomer_od = c == 1 ? QDate(2025, 3, 1) : QDate(2020, 1, 1);
        osobniKarty().insert(mzdy, k);
        radek(c, 51, 20);
        radek(c, 62, c == 1 ? 22409 : 30000);
    }
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, 9, [&](TForm22 &o) {
        // "Přerušit" pressed while the cards are walked.
        QTimer::singleShot(0, o.btPrerusit, &QPushButton::click);
        o.Button24->click();
        EXPECT_TRUE(tisky.empty());
        EXPECT_FALSE(maTabulkuZP());
        o.Button24->click();
    });
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = tisky[0].texts(0);
    // The base of 22409 is set against the minimum wage of 22400 from the fixture: 22400 - 22409 =
    // -9. Employee 2, with a base of 30000, is not listed.
    for (const char *s : {"MINIMÁLNÍ  ODVODY  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  březen 2025", "Pracovník1", "22400", "22409", "-9",
                          "- minimální platba není nulová", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Pracovník2")));
    EXPECT_FALSE(maTabulkuZP()) << "dropped after the preview";
}

// The two outputs end up in different places: fixed salaries are a report and land in tisky,
// holiday usage is a template and has to be read from nahled.
TEST_F(Odvody, FixedSalariesAndHolidayUsage)
{
    mesic(3);
    // The row's value is 20000, but its note carries 25000 between asterisks, and it is the 25000
    // that the print has to show.
    radek(1, 1, 20000, QStringLiteral("ST PLAT 01 001  plat                *25000*"));
    radek(1, 71, 3);
    radek(1, 72, 24);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, 13, [](TForm22 &o) { o.Button16->click(); });
    ASSERT_EQ(tisky.size(), 1u);
    const QString t = tisky[0].texts(0).join(QLatin1Char('|'));
    for (const char *s : {"PŘEHLED  STÁLÝCH  PLATŮ  -  březen 2025", "stálý měsíční plat:", "...  ", "Novák1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Looks for 25 and 000.00 separately, so the thousands separator is not tied down.
    EXPECT_TRUE(t.contains(QStringLiteral("25")) && t.contains(QStringLiteral("000.00"))) << t.toStdString();

    // The template prints the form's own variables: the month, the year, the company and the restriction.
    vOkne(okna, 15, [](TForm22 &o) {
        o.Edit2->setText(QStringLiteral("1"));
        o.Edit3->setText(QStringLiteral("5"));
        o.Button22->click();
    });
    const QString c = nahled.document().allText();
    for (const QString &s : {QStringLiteral("ČERPÁNÍ  DOVOLENÉ  ZA  3/2025"), QStringLiteral("Rok: 2025"), stav.firma.nazev,
                             QStringLiteral("pracovníci  1  -  5"), QStringLiteral("Novák1 Jan"), QStringLiteral("24")})
        EXPECT_TRUE(c.contains(s)) << s.toStdString() << "\n" << c.toStdString();
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(QLatin1Char('|')).toStdString();
}

// Button19 hands over to TForm86 and Button20 to TForm89. A refused click hands over nothing, so
// exactly two entries are expected in predano, in the order of the clicks that succeed.
TEST_F(Odvody, PensionStatementAndFundOutputHandOffs)
{
    std::vector<PredaniChodu> predano;
    registrujPredani(QStringLiteral("TForm86"), [&](QWidget *, StavMezd &, PredaniChodu &p) { predano.push_back(p); });
    registrujPredani(QStringLiteral("TForm89"), [&](QWidget *, StavMezd &, PredaniChodu &p) {
        predano.push_back(p);
        // An ASSERT leaves only this lambda, which is enough to keep a null fond from being used.
        // The handler changes the record in place, and the run is expected to save it after the
        // handler returns.
        ASSERT_NE(p.fond, nullptr);
        p.fond->soubor = QStringLiteral("C:\\Export\\PF.txt");
        p.fond->ico = QStringLiteral("12345678");
    });
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, 16, [](TForm22 &o) {
        o.Button20->click(); // no payslips
        EXPECT_EQ(o.focusWidget(), o.scMesicChodu);
    });
    mesic(3);
    vOkne(okna, 16, [](TForm22 &o) {
        // The two percentages are checked one after the other, Edit41 before Edit42, and each
        // refusal puts the focus on the field that is empty.
        o.Edit41->clear();
        o.Button19->click();
        EXPECT_EQ(o.focusWidget(), o.Edit41);
        o.Edit41->setText(QStringLiteral("3"));
        o.Edit42->clear();
        o.Button19->click();
        EXPECT_EQ(o.focusWidget(), o.Edit42);
        o.Edit42->setText(QStringLiteral("5"));
        o.Edit2->setText(QStringLiteral("2")); // the hidden filter still holds
        o.Button19->click();
        o.Button20->click();
    });
    EXPECT_EQ(boxy.texts(), (QStringList{QStringLiteral("Výplatní listina za měsíc březen 2025 nebyla nalezena."),
                                         QStringLiteral("Není zadané procento pro daňové náklady."),
                                         QStringLiteral("Není zadané procento pro zdanění penzijního příspěvku.")}));
    ASSERT_EQ(predano.size(), 2u);
    EXPECT_EQ(predano[0].nadpis, QStringLiteral("VYÚČTOVÁNÍ  PŘÍSPĚVKU  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ  -  březen 2025"));
    // The 2 from Edit2 reaches the limits although the filter panel is hidden for this item, and
    // the open upper end is printed as 999999.
    EXPECT_EQ(predano[0].meze.cislo_od, 2);
    EXPECT_EQ(predano[0].omezeni, QStringLiteral("pracovníci  2  -  999999"));
    EXPECT_EQ(predano[0].limity, (QStringList{QStringLiteral("limit 3 %"), QStringLiteral("limit 5 %"), QStringLiteral("( nad 5 % )")}));
    EXPECT_EQ(predano[1].obdobi, QStringLiteral("za měsíc  březen 2025"));
    EXPECT_EQ(predano[1].delkaCesty, 30);
    // Reads the fund record back from disk, which shows that the values set by the TForm89 handler
    // were really stored.
    const auto fond = cti_ridici_soubor_fondu(firma.mzdy());
    ASSERT_TRUE(fond);
    EXPECT_EQ(fond->soubor, QStringLiteral("C:\\Export\\PF.txt"));
    EXPECT_EQ(fond->ico, QStringLiteral("12345678"));
}

} // namespace
