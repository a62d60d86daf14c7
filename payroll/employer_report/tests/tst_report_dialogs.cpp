/*
 * Drives the windows of the monthly report against a scratch company tree, whose payroll database
 * the fixture opens and fills with empty report tables. A typical test inserts a row, gives its
 * key to a window, shows it, edits boxes through the short fixture helpers, triggers the save
 * action and reads the row back from the database. Modal windows opened by the code under test are
 * answered by handlers that must be registered before the call that opens them. Message boxes are
 * collected and compared as texts. The last test opens no window and checks which code lists can
 * be loaded.
 */
#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "payroll/employer_report/report_dialogs.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/clock.h"
#include "report_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;

// Members are initialised in the order they are declared: slozka is taken from tree and mzdy is
// opened on slozka, so these three must keep their order.
class DialogyHlaseni : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    QString slozka = tree.agenda(QStringLiteral("Mzdy"));
    db::Database mzdy{slozka};
    zt::Boxes boxes;
    zt::Dialogs dialogy;
    QWidget rejstrik;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Wagix8"));
        rt::zalozTabulky(mzdy);
        // The fixed date makes the proposed month (January) and the creation time in A005
        // predictable. The clock is set through static calls and outlives the fixture, which is
        // why TearDown resets it.
        io::Clock::setFixed(QDateTime(QDate(2026, 1, 15), QTime(9, 30, 0)));
    }
    void TearDown() override { io::Clock::reset(); }

    // Dereferences the optional without a check, so the id must belong to an existing row.
    db::Record radek(const QString &tabulka, const QString &id) { return *h::radekPodleId(mzdy, tabulka, id); }
    QString vloz(const QString &tabulka, const QVariantMap &sloupce) { return h::vlozRadek(mzdy, tabulka, sloupce); }
    // The window needs the payroll folder before it is shown, and the caller sets the record key
    // before calling this. Tests also call it again on a window already closed, to see the row
    // loaded afresh.
    template <class Okno> void ukaz(Okno &o)
    {
        o.slozkaMzdy = slozka;
        o.show();
    }
    static QString text(h::EditorRadku &o, const char *sloupec) { return o.edit(QString::fromLatin1(sloupec))->text(); }
    static void napis(h::EditorRadku &o, const char *sloupec, const QString &t) { o.edit(QString::fromLatin1(sloupec))->setText(t); }
    // Asks for the hidden flag of the control itself. A control on a tab page that is not in front
    // does not count as hidden, so the rules can be checked without switching pages.
    static bool skryte(h::EditorRadku &o, const char *sloupec) { return o.ovladac(QString::fromLatin1(sloupec))->isHidden(); }
};

// A month can be saved only when its pay table exists and no regular report covers it. The three
// months tried give both problems, none and one.
TEST_F(DialogyHlaseni, ANewRegularReportNeedsTheMonthsPayAndNoOtherRegularReport)
{
    // January 2026 already has a regular report, while February has only a corrective one, which
    // must not block a new regular report.
    vloz(h::Podani, {{"A007", "R"}, {"A010", 1}, {"A011", 2026}, {"StavPodani", true}});
    vloz(h::Podani, {{"A007", "O"}, {"A010", 2}, {"A011", 2026}, {"StavPodani", false}});
    // Only February gets a table of computed pay, so January and March must report the pay as
    // missing.
    mzdy.createTable(payroll::listinDef(2));

    QString id;
    int mesic = 0;
    // The handler runs inside pridejPodani below, once the window opens, and the value it returns
    // is the outcome of the window.
    dialogy.then(QStringLiteral("PodaniPridat"), [&](QDialog &d) {
        auto &o = static_cast<h::TPodaniPridat &>(d);
        o.show();
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Nové měsíční hlášení"));
        // January proposes January, not December
        EXPECT_EQ(o.edMesic->value(), 1);
        // Both problems are listed at once, one per line, with the missing pay first.
        EXPECT_EQ(o.scChyby->toPlainText(),
                  QStringLiteral("Neexistují odpovídající vypočítané mzdy.\nŘádné podání již existuje."));
        EXPECT_FALSE(o.scChyby->isHidden());
        EXPECT_FALSE(o.acUlozit->isEnabled());
        // a corrective report of February blocks nothing
        o.edMesic->setValue(2);
        EXPECT_TRUE(o.scChyby->isHidden());
        EXPECT_TRUE(o.acUlozit->isEnabled());
        // March has no report at all, so just the line about pay remains. The month then goes back
        // to 2, because that is the one to be saved.
        o.edMesic->setValue(3);
        EXPECT_EQ(o.scChyby->toPlainText(), QStringLiteral("Neexistují odpovídající vypočítané mzdy."));
        o.edMesic->setValue(2);
        EXPECT_EQ(o.acUlozit->shortcut(), QKeySequence(Qt::Key_F2));
        o.acUlozit->trigger();
        return o.result();
    });
    // On success the key of the new row and the chosen month come back through the last two
    // arguments.
    ASSERT_TRUE(h::pridejPodani(&rejstrik, slozka, 2026, id, mesic));
    EXPECT_EQ(mesic, 2);
    const db::Record r = radek(h::Podani, id);
    const QRegularExpression guid(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(guid.match(r.value("ID").toString()).hasMatch()) << r.value("ID").toString().toStdString();
    EXPECT_TRUE(guid.match(r.value("A001").toString()).hasMatch());
    // The row key and the A001 identifier are two separate GUIDs. A corrective copy shares A001
    // with its source but has a key of its own.
    EXPECT_NE(r.value("ID"), r.value("A001"));
    EXPECT_EQ(r.value("A007").toString(), QStringLiteral("R"));
    EXPECT_EQ(r.value("A010").toInt(), 2);
    EXPECT_EQ(r.value("A011").toInt(), 2026);
    // Equality with the current time holds only because the clock is fixed.
    EXPECT_EQ(r.value("A005").toDateTime(), io::Clock::now());
    EXPECT_FALSE(r.value("StavPodani").toBool());
    // IDPodani points from a corrective report to its source, so a new regular one leaves it NULL.
    EXPECT_TRUE(r.value("IDPodani").isNull());

    // the same window again; now February has its regular report
    dialogy.then(QStringLiteral("PodaniPridat"), [](QDialog &d) {
        auto &o = static_cast<h::TPodaniPridat &>(d);
        o.show();
        o.edMesic->setValue(2);
        EXPECT_EQ(o.scChyby->toPlainText(), QStringLiteral("Řádné podání již existuje."));
        // Triggering the save while a problem is listed must leave the window open. The handler
        // then cancels, and pridejPodani returns false.
        o.acUlozit->trigger();
        EXPECT_TRUE(o.isVisible());
        o.reject();
        return o.result();
    });
    EXPECT_FALSE(h::pridejPodani(&rejstrik, slozka, 2026, id, mesic));
    // Two calls leave one child window under the parent, so the second call reused the first
    // window and had to refresh its checks.
    EXPECT_EQ(rejstrik.findChildren<h::TPodaniPridat *>().size(), 1);
    EXPECT_TRUE(dialogy.done());
}

// Loads and saves a header twice through the same window object: first with valid input, then with
// a date that must stop the whole save.
TEST_F(DialogyHlaseni, TheHeaderKeepsNullDatesTheTimeOfDayAndRefusesAnInvalidDate)
{
    // The seconds are not zero, so a save that cut the time down to minutes or to the bare date
    // would be noticed.
    const QDateTime vyplneno(QDate(2026, 2, 3), QTime(10, 15, 30));
    const QString id = vloz(h::Podani, {{"A001", "{A}"}, {"A005", vyplneno}, {"A007", "R"}, {"A010", 2}, {"A011", 2026},
                                         {"A023", 50000}, {"A221", "1234567890"}, {"StavPodani", false}});
    h::TPodaniDet o;
    o.RIDPodani = id;
    ukaz(o);
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Měsíční hlášení"));
    EXPECT_EQ(o.stranky->tabText(1), QStringLiteral("  Přehled o výši pojistného  "));
    // The stored code R is shown as its text from the typ_podani list.
    EXPECT_EQ(text(o, "A007"), QStringLiteral("řádné"));
    EXPECT_EQ(text(o, "A010"), QStringLiteral("2"));
    // A NULL date is shown as an empty box, and saving that box must write NULL again, as checked
    // after the save.
    EXPECT_EQ(text(o, "A409"), QString());
    EXPECT_EQ(text(o, "A410"), QString());
    EXPECT_EQ(text(o, "A023"), QStringLiteral("50000"));
    EXPECT_TRUE(o.scChyby->isHidden());
    EXPECT_TRUE(o.acUlozit->isEnabled());
    EXPECT_EQ(static_cast<QDateTimeEdit *>(o.ovladac("A005"))->dateTime(), vyplneno);
    // a variable symbol takes ten digits at most
    napis(o, "A221", QStringLiteral("12345"));
    EXPECT_EQ(text(o, "A221"), QStringLiteral("12345"));
    EXPECT_EQ(o.edit("A221")->maxLength(), 10);
    napis(o, "A024", QStringLiteral("x"));
    o.acUlozit->trigger();
    EXPECT_EQ(o.result(), QDialog::Accepted);
    db::Record r = radek(h::Podani, id);
    EXPECT_TRUE(r.value("A409").isNull());
    EXPECT_TRUE(r.value("A410").isNull());
    EXPECT_EQ(r.value("A005").toDateTime(), vyplneno);
    EXPECT_EQ(r.value("A023").toInt(), 50000);
    EXPECT_EQ(r.value("A024").toInt(), 0); // no number is 0
    EXPECT_EQ(r.value("A221").toString(), QStringLiteral("12345"));
    EXPECT_EQ(r.value("A001").toString(), QStringLiteral("{A}"));

    // The row is changed directly in the database while the window is closed. Showing the window
    // again must read the new date, not keep the boxes of the first run.
    mzdy.exec(QStringLiteral("UPDATE Podani SET A409 = '2026-01-31' WHERE ID = :id"), {{QStringLiteral("id"), id}});
    ukaz(o);
    EXPECT_EQ(text(o, "A409"), QStringLiteral("31.1.2026"));
    // 31 February does not exist. A023 is changed as well, to show that a refused date holds back
    // the other boxes too: the row keeps 50000 and the old A409.
    napis(o, "A409", QStringLiteral("31.2.2025"));
    napis(o, "A023", QStringLiteral("1"));
    o.acUlozit->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Hodnota 31.2.2025 není platné datum")});
    EXPECT_TRUE(o.isVisible());
    r = radek(h::Podani, id);
    EXPECT_EQ(r.value("A409").toDate(), QDate(2026, 1, 31));
    EXPECT_EQ(r.value("A023").toInt(), 50000);
    o.reject();
}

// Hiding a box changes only the display. The row is seeded with values under hidden boxes, and
// these must survive the save.
TEST_F(DialogyHlaseni, TheRelationHidesBoxesByItsRulesAndSavesThemAll)
{
    const QString podani = vloz(h::Podani, {{"A007", "R"}});
    // A268 is 0 while A269 holds 2.5, so the box is hidden at first although it has a value. A230
    // holds a code that the list written later in this test does not contain.
    const QString id = vloz(h::Pomery, {{"IDPodani", podani}, {"RelCislo", 4}, {"A012", "{F}"}, {"A016", "R"},
                                        {"A268", 0.0}, {"A269", 2.5}, {"A372", true}, {"A373", 1.5}, {"A374", "A"},
                                        {"A230", "999999"}, {"A229", "Brno"}, {"A259", 37.5}, {"A495", true},
                                        {"A276", 3.0}, {"A328", 30000}});
    vloz(h::Souhrny, {{"IDPodani", podani}, {"IDPomery", id}});
    h::TPomeryDet o;
    o.RIDPomery = id;
    ukaz(o);
    EXPECT_EQ(o.stranky->count(), 4);
    EXPECT_EQ(text(o, "RelCislo"), QStringLiteral("4"));
    for (const char *s : {"A269", "A270", "A271", "A272", "A273", "A274"})
        EXPECT_TRUE(skryte(o, s)) << s;
    // The picker button beside A274 must disappear together with its box.
    EXPECT_TRUE(o.vyber("A274")->isHidden());
    // Any change of A268 is applied at once: 8 instead of 0 brings the six boxes back without
    // reloading the window.
    o.edit("A268")->setText(QStringLiteral("8"));
    for (const char *s : {"A269", "A270", "A271", "A272", "A273", "A274"})
        EXPECT_FALSE(skryte(o, s)) << s;
    EXPECT_FALSE(skryte(o, "A373"));
    // The click turns A372 from true to false and hides A373 and A374. Their values 1.5 and A are
    // still expected in the row after the save.
    o.zaskrtnuti("A372")->click();
    EXPECT_TRUE(skryte(o, "A373"));
    EXPECT_TRUE(skryte(o, "A374"));
    // no municipality list: the stored name stays
    EXPECT_EQ(text(o, "A229"), QStringLiteral("Brno"));
    // Hours are shown with three decimals and a decimal comma. The new value 37,125 needs all
    // three, so rounding to two would fail the check below.
    EXPECT_EQ(text(o, "A259"), QStringLiteral("37,500"));
    napis(o, "A259", QStringLiteral("37,125"));
    EXPECT_EQ(text(o, "A223"), QString());
    o.zaskrtnuti("A495")->click();
    o.acUlozit->trigger();
    ASSERT_EQ(o.result(), QDialog::Accepted);
    const db::Record r = radek(h::Pomery, id);
    EXPECT_DOUBLE_EQ(r.value("A268").toDouble(), 8);
    EXPECT_DOUBLE_EQ(r.value("A269").toDouble(), 2.5);
    EXPECT_FALSE(r.value("A372").toBool());
    EXPECT_DOUBLE_EQ(r.value("A373").toDouble(), 1.5);
    EXPECT_EQ(r.value("A374").toString(), QStringLiteral("A"));
    EXPECT_EQ(r.value("A229").toString(), QStringLiteral("Brno"));
    EXPECT_DOUBLE_EQ(r.value("A259").toDouble(), 37.125);
    EXPECT_DOUBLE_EQ(r.value("A276").toDouble(), 3);
    EXPECT_EQ(r.value("A328").toInt(), 30000);
    EXPECT_EQ(r.value("A012").toString(), QStringLiteral("{F}"));
    // Columns that were never filled must stay NULL and not turn into 0 or an empty text through a
    // save.
    for (const char *s : {"A223", "A224", "A272", "A354", "A355", "A056"})
        EXPECT_TRUE(r.value(QString::fromLatin1(s)).isNull()) << s;
    EXPECT_FALSE(r.value("A495").toBool());
    // A495 was unticked and saved, yet the summary row of the relation is still there: this window
    // does not delete it.
    EXPECT_EQ(mzdy.rowCount(h::Souhrny), 1);
    EXPECT_EQ(mzdy.rowCount(h::PDeti), 0);

    // with a list: an unknown code keeps the name, a picked one brings its own
    QFile obce(tree.templates() + QStringLiteral("/obce.cis"));
    ASSERT_TRUE(obce.open(QIODevice::WriteOnly));
    obce.write("582786;Brno-m\xC4\x9Bsto\n554782;Praha\n");
    obce.close();
    ukaz(o);
    EXPECT_EQ(text(o, "A229"), QStringLiteral("Brno"));
    // Stands in for the user in the picker: finds the row with the code and confirms it. The
    // picker is opened by the button click below, so the handler has to be ready first.
    dialogy.then(QStringLiteral("FCiselnik"), [](QDialog &d) {
        auto &w = static_cast<framework::TFCiselnik &>(d);
        w.tbCiselnik->locate(QStringLiteral("582786"));
        w.btnVybratClick();
        return w.result();
    });
    o.vyber("A230")->click();
    EXPECT_TRUE(dialogy.done());
    // One pick fills two boxes, the code in A230 and the name belonging to it in A229.
    EXPECT_EQ(text(o, "A230"), QStringLiteral("582786"));
    EXPECT_EQ(text(o, "A229"), QStringLiteral("Brno-město"));
    o.acUlozit->trigger();
    EXPECT_EQ(radek(h::Pomery, id).value("A229").toString(), QStringLiteral("Brno-město"));
    ukaz(o);
    EXPECT_EQ(text(o, "A229"), QStringLiteral("Brno-město"));
    o.reject();
}

// A286 controls one group of boxes and A419 another. Values under hidden boxes are kept, and an
// emptied date is stored as NULL.
TEST_F(DialogyHlaseni, TheSummaryHidesByIncomeAndDeclarationAndClearsADate)
{
    // A286 of 0 hides A289 although it holds 7. A419 is ticked, so A299 with 2570 is visible until
    // the click below unticks it.
    const QString id = vloz(h::Souhrny, {{"A286", 0}, {"A289", 7}, {"A419", true}, {"A299", 2570}, {"A347", QDate(2026, 2, 10)}});
    h::TSouhrnDet o;
    o.RIDSouhrny = id;
    ukaz(o);
    for (const char *s : {"A289", "A417", "A292", "A293", "A294", "A295", "A296", "A418", "A308", "A309", "A310", "A416"})
        EXPECT_TRUE(skryte(o, s)) << s;
    EXPECT_FALSE(skryte(o, "A299"));
    EXPECT_EQ(text(o, "A347"), QStringLiteral("10.2.2026"));
    o.zaskrtnuti("A419")->click();
    for (const char *s : {"A299", "A300", "A301", "A302", "A303", "A304"})
        EXPECT_TRUE(skryte(o, s)) << s;
    // Income of 1 is enough to show the first group again. The second group stays governed by A419
    // alone.
    napis(o, "A286", QStringLiteral("1"));
    EXPECT_FALSE(skryte(o, "A416"));
    napis(o, "A347", QString());
    o.acUlozit->trigger();
    ASSERT_EQ(o.result(), QDialog::Accepted);
    const db::Record r = radek(h::Souhrny, id);
    EXPECT_FALSE(r.value("A419").toBool());
    EXPECT_EQ(r.value("A299").toInt(), 2570);
    EXPECT_EQ(r.value("A289").toInt(), 7);
    EXPECT_EQ(r.value("A286").toInt(), 1);
    EXPECT_TRUE(r.value("A347").isNull());
}

// Each of the two windows has one text that must be filled in. The save action follows that text
// as it is typed, while empty dates are accepted.
TEST_F(DialogyHlaseni, PensionRecordAndChildNeedTheirKeyTextAndMayKeepDatesEmpty)
{
    const QString eldp = vloz(h::PEldp, {{"A240", ""}, {"A356", 28}});
    h::TPEldp e;
    e.RIDPEldp = eldp;
    ukaz(e);
    EXPECT_EQ(e.acUlozit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(e.findChild<QAction *>(QStringLiteral("acZpet"))->shortcut(), QKeySequence(Qt::Key_Escape));
    // Spaces and tabs alone count as empty, so the check cannot be a plain comparison with an
    // empty text.
    for (const QString &kod : {QString(), QStringLiteral("  \t ")}) {
        napis(e, "A240", kod);
        EXPECT_EQ(e.scChyby->toPlainText(), QStringLiteral("Zadejte Kód ELDP."));
        EXPECT_FALSE(e.acUlozit->isEnabled());
    }
    napis(e, "A240", QStringLiteral("1++"));
    EXPECT_TRUE(e.scChyby->isHidden());
    e.acUlozit->trigger();
    ASSERT_EQ(e.result(), QDialog::Accepted);
    db::Record r = radek(h::PEldp, eldp);
    EXPECT_EQ(r.value("A240").toString(), QStringLiteral("1++"));
    EXPECT_TRUE(r.value("A241").isNull());
    EXPECT_EQ(r.value("A356").toInt(), 28);

    const QString dite = vloz(h::PDeti, {{"A436", "Nováková"}, {"A440", "2"}});
    h::TPDite d;
    d.RIDPDeti = dite;
    ukaz(d);
    EXPECT_TRUE(d.acUlozit->isEnabled());
    napis(d, "A436", QStringLiteral(" "));
    EXPECT_EQ(d.scChyby->toPlainText(), QStringLiteral("Zadejte příjmení."));
    EXPECT_FALSE(d.acUlozit->isEnabled());
    // A trigger while the name is blank must not close the window or save the row.
    d.acUlozit->trigger();
    EXPECT_TRUE(d.isVisible());
    napis(d, "A436", QStringLiteral("Nová"));
    EXPECT_TRUE(d.acUlozit->isEnabled());
    // A439 was not set when the row was inserted, so the box starts unticked and one click makes
    // it true.
    d.zaskrtnuti("A439")->click();
    d.acUlozit->trigger();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    r = radek(h::PDeti, dite);
    EXPECT_EQ(r.value("A436").toString(), QStringLiteral("Nová"));
    EXPECT_EQ(r.value("A440").toString(), QStringLiteral("2"));
    EXPECT_TRUE(r.value("A437").isNull());
    EXPECT_TRUE(r.value("A439").toBool());

    // deleted meanwhile: told, nothing written, no OK
    ukaz(d);
    mzdy.exec(QStringLiteral("DELETE FROM PDeti"));
    // The window still carries Accepted from the save above. Without putting it back, the check of
    // the result below would say nothing about this attempt.
    d.setResult(QDialog::Rejected);
    d.acUlozit->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Záznam byl pravděpodobně již smazán.")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The save must not bring the deleted child back by inserting a new row.
    EXPECT_EQ(mzdy.rowCount(h::PDeti), 0);
    d.reject();
}

// Loads the lists through the same functions that find and read them by name, and checks a few
// codes that matter by their exact spelling.
TEST_F(DialogyHlaseni, TheDeliveredCodeListsLoad)
{
    const QStringList seznamy{"typ_podani", "kolektivni_smlouva", "hospodarska_a_financni_kontrola", "rozhodna_skutecnost",
                              "typ_odlozeneho_prijmu", "nastroj_opatreni", "kategorizace_rizika", "duvod_uplatneni_slevy",
                              "kod_eldp", "poradi_ditete"};
    const auto klice = [](const QString &nazev) {
        QStringList k;
        for (const framework::PolozkaCiselniku &p : framework::nacti_ciselnik(framework::soubor_ciselniku(nazev)))
            k << p.klic;
        return k;
    };
    for (const QString &s : seznamy)
        EXPECT_TRUE(framework::ciselnik_ma_polozky(s)) << s.toStdString();
    EXPECT_TRUE(klice(QStringLiteral("kod_eldp")).contains(QStringLiteral("1++")));
    EXPECT_TRUE(klice(QStringLiteral("kod_eldp")).contains(QStringLiteral("1D+")));
    // Compares the whole list, so the order of the codes and the absence of others are checked
    // too.
    EXPECT_EQ(klice(QStringLiteral("poradi_ditete")), (QStringList{"1", "2", "3", "N"}));
    EXPECT_EQ(framework::ciselnik_popis(QStringLiteral("typ_podani"), QStringLiteral("R")), QStringLiteral("řádné"));
    // the lists the dictionary does not hold stay undelivered, their codes typed
    EXPECT_FALSE(framework::ciselnik_ma_polozky(QStringLiteral("obce")));
    EXPECT_FALSE(framework::ciselnik_ma_polozky(QStringLiteral("stat")));
}

} // namespace
