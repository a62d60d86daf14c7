/*
 * Checks the correction of one movement row shown in the browser, from the validation of the typed
 * boxes to the writing of the result. A browser row lives in a work table and points through
 * rec_puv at the kept row in Zvi_hrom or Zvi_pol. The tests load it with nacti_vetu, turn it into
 * boxes with boxy_z_vety, change some of them and pass both to uloz_opravu, which has to keep the
 * two tables in step. The rules are tested apart from the saving, through Pohyb_ok and zkontroluj.
 */
#include "livestock/corrections/record_correction.h"

#include "livestock/browse/browse_data.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"

using namespace livestock;
using namespace livestock::opravy;

namespace {

// Gives each test an empty work table with the browser's columns, and helpers that create a kept
// row and the browser row pointing at it.
class OpravaVety : public zvp::Zvirata {
protected:
    std::unique_ptr<db::WorkTable> prac;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        // Only these three movements exist. Any other number, such as 33, therefore serves as one
        // that is not permitted.
        for (int p : {10, 12, 60})
            pohyb(p, 0);
        kategorie(101, 1);
        kategorie(201, 2, true);
        // Created after the base SetUp because the table is made in the database prepared there.
        prac = std::make_unique<db::WorkTable>(zvirata, QStringLiteral("P"), prohlizeni::polePohybu(),
                                               prohlizeni::indexyPohybu());
    }
    // A browser row pointing at `rec`; returns its counter.
    qint64 radek(int typ, qint64 rec, int kat, int pohyb, int mesic, double inv = 0)
    {
        // In these tests typ 1 is a group row, 2 an animal's entry and 3 its retirement. The day
        // is fixed at the 15th of the given month, so mesic must lie between 1 and 12.
        zvirata.exec(QStringLiteral("INSERT INTO ") + prac->name()
                         + QStringLiteral(" (typ, rec_puv, mesic_zuctovani, Kategorie, Staj, Pohyb, Doklad, "
                                          "Datum_pohybu, text, Odkud_Kam, Inv_cislo) "
                                          "VALUES (:t, :r, :m, :k, 1, :p, 5, :d, 'puvodni', 0, :i)"),
                     {{QStringLiteral("t"), typ}, {QStringLiteral("r"), rec}, {QStringLiteral("m"), mesic},
                      {QStringLiteral("k"), kat}, {QStringLiteral("p"), pohyb},
                      {QStringLiteral("d"), QDate(2026, mesic, 15)}, {QStringLiteral("i"), inv}});
        // The highest counter belongs to the row just inserted, as counters rise with each insert.
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + prac->name()).toLongLong();
    }
    // The kept counterpart of a group browser row; the returned counter is what radek() expects as
    // rec.
    qint64 skupina(int pohyb, int mesic)
    {
        hromadny(101, 1, 5, 0, 100, mesic, pohyb);
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM Zvi_hrom")).toLongLong();
    }
};

// The order of the checks shows in the cases that break two rules: 48 to 33 complains about the
// fixed original, not about the unknown 33, and 10 to 49 gets the message for 49 although 49 is
// not in the list either.
TEST_F(OpravaVety, MovementRuleInOrder)
{
    // Movements 48 and 99 may be kept but not changed, so 99 to 99 passes and 99 to 98 does not. A
    // change must also stay on its side: 10 to 12 is accepted, while 10 to 60 would turn a receipt
    // into an issue.
    const struct {
        int puvodni;
        const char *zadany;
        const char *zprava;
    } pripady[] = {
        {10, "", "Nezadali jste pohyb."},
        {99, "98", "Původni pohyb byl 99, a ten nelze při opravě měnit."},
        {99, "99", ""},
        {10, "49", "Opravený pohyb nemůže mít hodnotu 49."},
        {48, "33", "Původni pohyb byl 48, a ten nelze při opravě měnit."},
        {10, "33", "Pohyb číslo 33 není povolen."},
        {10, "60", "Nepovolená oprava u pohybu - z příjmu jste udělali výdej."},
        {60, "10", "Nepovolená oprava u pohybu - z výdeje jste udělali příjem."},
        {10, "12", ""},
        {60, "60", ""},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Pohyb_ok(p.puvodni, QString::fromUtf8(p.zadany), c), QString::fromUtf8(p.zprava))
            << p.puvodni << " -> " << p.zadany;
}

// Besides the message, a failed check names the box at fault, and the first failing box wins.
TEST_F(OpravaVety, FurtherChecksNameTheirBox)
{
    VetaProhlizeni skup;
    skup.typ = 1;
    skup.Kategorie = 101;
    skup.Pohyb = 10;
    VetaProhlizeni vstup = skup;
    vstup.typ = 2;
    vstup.Kategorie = 201;
    // A set of boxes that passes for the group row. The inventory number and odkudKam are empty,
    // which that row allows.
    const BoxyOpravy dobre{QStringLiteral("12"), QStringLiteral("2.4.2026"), QStringLiteral("7"), QString(),
                           QString(), QString()};
    // Works on a fresh copy each time, so one case's change cannot leak into the next.
    auto s = [&](const VetaProhlizeni &v, auto zmena) {
        BoxyOpravy b = dobre;
        zmena(b);
        return zkontroluj(v, b, c);
    };
    EXPECT_EQ(s(skup, [](BoxyOpravy &) {}).box, Box::Zadny); // a group row's inventory box is not checked
    EXPECT_EQ(s(skup, [](BoxyOpravy &b) { b.pohyb = QStringLiteral("33"); }).box, Box::Pohyb);
    // With both date and document number missing, the date is reported, so it is checked first.
    ChybaOpravy ch = s(skup, [](BoxyOpravy &b) { b.datum.clear(); b.doklad.clear(); });
    EXPECT_EQ(ch.zprava, QStringLiteral("Nezadali jste datum."));
    EXPECT_EQ(ch.box, Box::Datum);
    // The text has the right shape but names no calendar day, so parsing alone must refuse it.
    EXPECT_EQ(s(skup, [](BoxyOpravy &b) { b.datum = QStringLiteral("31.2.2026"); }).box, Box::Datum);
    // A lone space counts as empty.
    EXPECT_EQ(s(skup, [](BoxyOpravy &b) { b.doklad = QStringLiteral(" "); }).zprava,
              QStringLiteral("Nezadali jste číslo dokladu."));
    // Category 101 is not tracked in ÚE, so a filled odkudKam is an error; for category 201 below,
    // which is tracked, an empty one is.
    ch = s(skup, [](BoxyOpravy &b) { b.odkudKam = QStringLiteral("12"); });
    EXPECT_EQ(ch.zprava, QStringLiteral("Kategorie se nesleduje v ÚE - nelze zadávat \"odkud-kam\"."));
    EXPECT_EQ(ch.box, Box::OdkudKam);
    EXPECT_EQ(s(vstup, [](BoxyOpravy &b) { b.invCislo = QStringLiteral("1"); }).zprava,
              QStringLiteral("Kategorie se sleduje v ÚE - musíte zadat \"odkud-kam\"."));
    // With odkudKam filled, the check gets as far as the empty inventory number, which an animal
    // row must have.
    ch = s(vstup, [](BoxyOpravy &b) { b.odkudKam = QStringLiteral("12345678901"); });
    EXPECT_EQ(ch.zprava, QStringLiteral("Nezadali jste inventární číslo."));
    EXPECT_EQ(ch.box, Box::InvCislo);
}

// The date moves from March to April, but the posting month must stay 3: a correction changes the
// record, not the month it was accounted in.
TEST_F(OpravaVety, GroupCorrectionWritesBothRowsAndKeepsThePostingMonth)
{
    const qint64 rec = skupina(10, 3);
    const qint64 r = radek(1, rec, 101, 10, 3);
    const VetaProhlizeni v = nacti_vetu(zvirata, prac->name(), r);
    BoxyOpravy b = boxy_z_vety(v, c);
    EXPECT_EQ(b.datum, QStringLiteral("15.3.2026"));
    EXPECT_TRUE(b.invCislo.isEmpty());
    b.pohyb = QStringLiteral("12");
    b.datum = QStringLiteral("2.4.2026");
    b.doklad = QStringLiteral("123456789");
    b.text = QStringLiteral("opraveno");
    ASSERT_TRUE(uloz_opravu(zvirata, prac->name(), r, v, b));

    // The same values are expected in both tables, each under its own counter: rec for the kept
    // row and r for the browser row.
    for (const QString &t : {QStringLiteral("Zvi_hrom"), prac->name()}) {
        const qint64 p = t == QLatin1String("Zvi_hrom") ? rec : r;
        EXPECT_EQ(pole(t, p, QStringLiteral("Pohyb")).toInt(), 12) << t.toStdString();
        EXPECT_EQ(pole(t, p, QStringLiteral("Datum_pohybu")).toDate(), QDate(2026, 4, 2)) << t.toStdString();
        EXPECT_EQ(pole(t, p, QStringLiteral("Doklad")).toLongLong(), 123456789) << t.toStdString();
        EXPECT_EQ(pole(t, p, QStringLiteral("Text")).toString(), QStringLiteral("opraveno")) << t.toStdString();
        EXPECT_EQ(pole(t, p, QStringLiteral("mesic_zuctovani")).toInt(), 3) << t.toStdString();
    }
    // The number of animals is not among the corrected boxes and must come through unchanged.
    EXPECT_EQ(pole(QStringLiteral("Zvi_hrom"), rec, QStringLiteral("Ksp")).toInt(), 5);
}

// Entry and retirement share one row of Zvi_pol, so correcting either must leave the other's
// columns alone.
TEST_F(OpravaVety, AnimalEntryAndRetirementWriteTheirOwnColumns)
{
    // The call needs this-> because the new variable already hides the method of the same name in
    // its own initialiser.
    const qint64 zvire = this->zvire(201, 1, 2500000001.0,
                                     {{QStringLiteral("Pohyb_zar"), 10}, {QStringLiteral("mesic_zuctovani_zar"), 3},
                                      {QStringLiteral("Pohyb_vyr"), 60}, {QStringLiteral("mesic_zuctovani_vyr"), 5},
                                      {QStringLiteral("Kam"), 77}});
    // Entry: the ten-digit number saved untouched stays.
    const qint64 rz = radek(2, zvire, 201, 10, 3, 2500000001.0);
    VetaProhlizeni v = nacti_vetu(zvirata, prac->name(), rz);
    BoxyOpravy b = boxy_z_vety(v, c);
    // 2500000001 is above the 32-bit limit of 2147483647, so the number has to pass from the table
    // to the box and back as a wider type without turning into an exponent.
    EXPECT_EQ(b.invCislo, QStringLiteral("2500000001"));
    b.pohyb = QStringLiteral("12");
    b.odkudKam = QStringLiteral("12345678901");
    ASSERT_TRUE(uloz_opravu(zvirata, prac->name(), rz, v, b));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Inv_cislo")).toDouble(), 2500000001.0);
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Pohyb_zar")).toInt(), 12);
    // For an entry the box is stored in Odkud; the browser row has one column, Odkud_Kam, for both
    // directions.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Odkud")).toDouble(), 12345678901.0);
    // The retirement's movement is still 60 after the entry was corrected.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Pohyb_vyr")).toInt(), 60);
    EXPECT_EQ(pole(prac->name(), rz, QStringLiteral("Odkud_Kam")).toDouble(), 12345678901.0);

    // Retirement: a twelve-digit number and the destination go to the retirement's columns.
    const qint64 rv = radek(3, zvire, 201, 60, 5, 2500000001.0);
    // Both the row and the boxes are loaded again, since typ in the row decides which columns are
    // written.
    v = nacti_vetu(zvirata, prac->name(), rv);
    b = boxy_z_vety(v, c);
    b.invCislo = QStringLiteral("123456789012");
    b.odkudKam = QStringLiteral("88");
    b.datum = QStringLiteral("1.6.2026");
    ASSERT_TRUE(uloz_opravu(zvirata, prac->name(), rv, v, b));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Inv_cislo")).toDouble(), 123456789012.0);
    // For a retirement the same box replaces the former 77 in Kam.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Kam")).toDouble(), 88.0);
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Datum_vyrazeni")).toDate(), QDate(2026, 6, 1));
    // The date is now in June, yet the retirement stays posted in month 5.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("mesic_zuctovani_vyr")).toInt(), 5);
    // The 12 comes from the entry correction above and must survive this one.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire, QStringLiteral("Pohyb_zar")).toInt(), 12);
    EXPECT_EQ(pole(prac->name(), rv, QStringLiteral("Inv_cislo")).toDouble(), 123456789012.0);
}

// No row 999 exists in Zvi_hrom. The save has to report failure and leave the browser row at 10,
// or the browser would show a correction that was never kept.
TEST_F(OpravaVety, MissingKeptRowChangesNothing)
{
    const qint64 r = radek(1, 999, 101, 10, 3);
    const VetaProhlizeni v = nacti_vetu(zvirata, prac->name(), r);
    BoxyOpravy b = boxy_z_vety(v, c);
    b.pohyb = QStringLiteral("12");
    EXPECT_FALSE(uloz_opravu(zvirata, prac->name(), r, v, b));
    EXPECT_EQ(pole(prac->name(), r, QStringLiteral("Pohyb")).toInt(), 10);
}

} // namespace
