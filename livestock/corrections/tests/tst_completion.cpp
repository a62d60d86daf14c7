/*
 * Checks the completion of animal records, where breed, sire, entry date and birth date may still
 * be missing. The first two tests call the rule and the load and save functions directly on rows
 * of Zvi_pol; the last one drives the list window TForm70 and the edit window TForm71 opened from
 * it. A replaced dialog runner answers both windows in code, so nothing waits for a user.
 */
#include "livestock/corrections/completion.h"
#include "livestock/corrections/completion_forms.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QLabel>

using namespace livestock;

namespace {

class Doplneni : public zvp::Zvirata {
protected:
    zt::Boxes boxes;
    // The twelve-digit inventory number does not fit into 32 bits, so a narrowing conversion on
    // the way to the window would be noticed.
    qint64 radek(QVariantMap sloupce)
    {
        return zvire(201, 1, 123456789012.0, sloupce);
    }
    // Reads the row afresh from the table, so the answer reflects what was really stored. The row
    // must exist, since the first result is taken without a check.
    bool neuplny(qint64 p)
    {
        return doplneni::neuplny(zvirata.select(QStringLiteral("SELECT * FROM Zvi_pol WHERE Pocitadlo = :p"),
                                                {{QStringLiteral("p"), p}})[0]);
    }
};

TEST_F(Doplneni, RedWhileBreedSireOrADateIsMissing)
{
    const QVariantMap uplny{{QStringLiteral("Plemeno"), QStringLiteral("C")},
                            {QStringLiteral("StatniRegOtce"), QStringLiteral("CZ 1")},
                            {QStringLiteral("Datum_zarazeni"), QDate(2026, 3, 1)},
                            {QStringLiteral("Datum_narozeni"), QDate(2026, 2, 1)}};
    EXPECT_FALSE(neuplny(radek(uplny)));
    // Each pass removes one column from a complete animal, which proves that any single gap is
    // enough to mark it.
    for (const char *chybi : {"Plemeno", "StatniRegOtce", "Datum_zarazeni", "Datum_narozeni"}) {
        QVariantMap s = uplny;
        s.remove(QLatin1String(chybi));
        EXPECT_TRUE(neuplny(radek(s))) << chybi;
    }
    // A breed made of spaces counts as missing.
    QVariantMap s = uplny;
    s.insert(QStringLiteral("Plemeno"), QStringLiteral("  "));
    EXPECT_TRUE(neuplny(radek(s)));
    s = uplny;
    s.insert(QStringLiteral("Datum_narozeni"), QDate(1899, 12, 30)); // the zero date
    EXPECT_TRUE(neuplny(radek(s)));
}

TEST_F(Doplneni, SaveTouchesOnlyTheFourColumnsAndAnEmptyDateKeepsTheOld)
{
    const qint64 p = radek({{QStringLiteral("Plemeno"), QStringLiteral("C")},
                            {QStringLiteral("Datum_zarazeni"), QDate(2026, 3, 1)},
                            {QStringLiteral("Text_zar"), QStringLiteral("puvodni")}});
    double inv = 0;
    doplneni::Hodnoty h = doplneni::nacti(zvirata, p, &inv);
    EXPECT_EQ(inv, 123456789012.0);
    EXPECT_EQ(h.datumZarazeni, QStringLiteral("1.3.2026"));
    EXPECT_TRUE(h.datumNarozeni.isEmpty());
    // Another window changes the row meanwhile; the save must not undo it.
    zvirata.exec(
        QStringLiteral("UPDATE Zvi_pol SET Text_zar = 'jinde' WHERE Pocitadlo = :p"), {{QStringLiteral("p"), p}});
    // Empty boxes act differently by kind: an emptied breed is stored as NULL, while an emptied
    // entry date leaves 1.3.2026 in place.
    h.plemeno.clear();
    h.otec = QStringLiteral("CZ 7");
    h.datumZarazeni.clear();
    h.datumNarozeni = QStringLiteral("5.2.2026");
    ASSERT_TRUE(doplneni::uloz(zvirata, p, h));
    EXPECT_TRUE(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("Plemeno")).isNull());
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("StatniRegOtce")).toString(), QStringLiteral("CZ 7"));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("Datum_zarazeni")).toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("Datum_narozeni")).toDate(), QDate(2026, 2, 5));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("Text_zar")).toString(), QStringLiteral("jinde"));

    // 31 February does not exist, and the whole save is refused with it: the valid new sire CZ 8
    // must not be stored either.
    h.otec = QStringLiteral("CZ 8");
    h.datumNarozeni = QStringLiteral("31.2.2026");
    EXPECT_FALSE(doplneni::uloz(zvirata, p, h));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("StatniRegOtce")).toString(), QStringLiteral("CZ 7"));

    // The table refuses the write: a failed save, not an error thrown at the window.
    zvirata.exec(QStringLiteral("CREATE TRIGGER odmitni BEFORE UPDATE ON Zvi_pol BEGIN SELECT RAISE(ABORT, 'zamitnuto'); END"));
    // The date is valid this time, so only the trigger can stop the write.
    h.datumNarozeni = QStringLiteral("6.2.2026");
    // Starts as true so that the false expected below can come only from the save.
    bool ok = true;
    EXPECT_NO_THROW(ok = doplneni::uloz(zvirata, p, h));
    EXPECT_FALSE(ok);
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("StatniRegOtce")).toString(), QStringLiteral("CZ 7"));
}

TEST_F(Doplneni, WindowReadsRowsAtEveryShowingAndTurnsTheNumberNormalAfterADate)
{
    const qint64 p = radek({{QStringLiteral("Plemeno"), QStringLiteral("C")},
                            {QStringLiteral("StatniRegOtce"), QStringLiteral("CZ 1")},
                            {QStringLiteral("Datum_zarazeni"), QDate(2026, 3, 1)}});
    int pocet = 0;
    std::function<void(TForm71 &)> naDialog;
    // Both windows pass through this runner. For the list it notes the row count, selects the
    // first row and starts the correction, which opens the edit window and enters the runner
    // again, nested in the first call.
    ui::DialogRunner predchozi = ui::setDialogRunner([&](QDialog &d) {
        if (auto *f = dynamic_cast<TForm70 *>(&d)) {
            pocet = f->mrizka()->rowCount();
            f->mrizka()->setCurrentRow(0);
            f->acOpravitExecute();
            return 0;
        }
        // `naDialog` is held by reference, so the test can change the behaviour of the edit window
        // between two showings.
        if (auto *f = dynamic_cast<TForm71 *>(&d)) {
            naDialog(*f);
            return f->result();
        }
        return 0;
    });
    naDialog = [&](TForm71 &f) {
        // The number is written out in full, without an exponent.
        EXPECT_EQ(f.lbInvCislo->text(), QStringLiteral("Inv. číslo:  123456789012"));
        EXPECT_TRUE(f.scDatum_narozeni->text().isEmpty());
        f.scDatum_narozeni->setText(QStringLiteral("2.2.2026"));
        f.accept();
    };
    TForm70 okno;
    EXPECT_TRUE(neuplny(p));
    okno.ukaz(tree.agenda(QStringLiteral("Zvirata")));
    EXPECT_EQ(pocet, 1);
    EXPECT_FALSE(neuplny(p));

    // A row written after the first showing is listed at the next; a wrong date is reported.
    radek({});
    naDialog = [&](TForm71 &f) {
        f.scDatum_narozeni->setText(QStringLiteral("99.99.2026"));
        f.accept();
    };
    okno.ukaz(tree.agenda(QStringLiteral("Zvirata")));
    // One window object is shown twice and must read the table again. The animal completed a
    // moment ago is still counted, next to the new one.
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(boxes.last(), QStringLiteral("Hodnoty se nepodařilo uložit"));
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), p, QStringLiteral("Datum_narozeni")).toDate(), QDate(2026, 2, 2));
    // The runner refers to local variables of this test, so it must be replaced before they cease
    // to exist.
    ui::setDialogRunner(predchozi);
}

} // namespace
