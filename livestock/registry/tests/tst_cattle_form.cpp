/*
 * Drives the cattle registry window and its paper form against a temporary company tree. The
 * dialogs run without a user: a runner set through ui::setDialogRunner receives each dialog, fills
 * in its boxes and clicks its buttons, while boxes catches the messages. The fixed clock of 10
 * March 2024 determines the stamps, the date in the file and the day that can be cancelled. The
 * first test follows one month from selection to cancellation, the second checks the printed pages
 * built from the same work table.
 */
#include "livestock/registry/cattle_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/registry/cattle_print.h"
#include "livestock/registry/cattle_registry.h"
#include "platform/io/clock.h"
#include "platform/report/pagemodel.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::registr;

namespace {

// tree is declared before z because the database is opened inside the tree's folder and must be
// closed before the tree goes away.
class OknoUESkotu : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database z{tree.agenda(QStringLiteral("Zvirata"))};
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;

    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        tabulky::zaloz_chybejici_tabulky(z);
        z.exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (1, 'narozeni', 1), (8, 'prodej', 8)"));
        z.exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE) VALUES (1, 'kravin', 1234567890), "
                              "(2, 'teletnik', 222)"));
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        stav.ciselniky.nacti(z);
    }
    void TearDown() override
    {
        // Puts back the runner that was active before the test; the test's own lambda refers to
        // its local variables and must not outlive it.
        ui::setDialogRunner(predchozi);
        io::Clock::reset();
    }

    // Adds an animal with an entry in month 3 and no retirement. The recording stamp ends in the
    // last two digits of inv, so animal 5 counts as recorded before 123456789 (89) even when it is
    // inserted later.
    void zvire(int staj, double inv, int pohyb, QDate datum, double odkud)
    {
        db::Query q(z, QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Pohyb_zar, mesic_zuctovani_zar, "
                                      "Datum_zarazeni, odkud, Datum_Zapisu_zar) VALUES (110, :s, :i, :p, 3, :d, :o, :z)"));
        q.bind(QStringLiteral("s"), staj).bind(QStringLiteral("i"), inv).bind(QStringLiteral("p"), pohyb);
        q.bind(QStringLiteral("d"), datum).bind(QStringLiteral("o"), odkud);
        q.bind(QStringLiteral("z"), QStringLiteral("2403%1").arg(int(inv) % 100, 9, 10, QLatin1Char('0')));
        q.exec();
    }
};

} // namespace

// The order of clicks matters: the viewer and the final file become available only after Button3
// has built the work table, and the cancellation needs the stamps which that step sets.
TEST_F(OknoUESkotu, MonthToWorkTableViewerFinalFileAndCancel)
{
    zvire(1, 123456789, 1, QDate(2024, 3, 5), 987654321);
    zvire(1, 5, 8, QDate(2024, 3, 6), 11);
    const QString cil = tree.outputs();
    QDir().mkpath(cil);
    PredaniZvirat predani{stav};
    predani.ue_skot = {QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("1"), QStringLiteral("2")};
    predani.dir_vystupy = cil;
    int prohlizeno = 0;
    // One runner serves both windows. Button4 opens the viewer from inside the handling of the
    // main window, so the lambda is entered a second time before the first call ends.
    predchozi = ui::setDialogRunner([&](QDialog &d) {
        if (auto *v = qobject_cast<TForm46 *>(&d)) {
            // Recorded order first, then by stable.
            EXPECT_TRUE(v->RadioButton1->isChecked());
            EXPECT_EQ(v->DBGrid1->rowCount(), 2);
            EXPECT_EQ(v->DBGrid1->value(0, QStringLiteral("Inv_cislo")).toDouble(), 5);
            v->RadioButton3->click();
            EXPECT_EQ(v->DBGrid1->value(0, QStringLiteral("Inv_cislo")).toDouble(), 5);
            ++prohlizeno;
            return 0;
        }
        // The reference cast throws if an unexpected dialog turns up, so the test cannot pass by
        // ignoring it.
        auto &o = dynamic_cast<TForm43 &>(d);
        EXPECT_EQ(o.Edit8->text(), cil);
        EXPECT_FALSE(o.Button3->isEnabled());
        EXPECT_FALSE(o.Button6->isEnabled());
        // There is no month 13, so the button must stay disabled.
        o.Edit1->setText(QStringLiteral("13"));
        EXPECT_FALSE(o.Button3->isEnabled());
        o.Edit1->setText(QStringLiteral("3"));
        o.Edit4->clear();
        o.Button3->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste dolní interval pro kategorii zvířat."));
        o.Edit4->setText(QStringLiteral("100"));
        o.Button3->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Soubor byl vytvořen."));
        EXPECT_TRUE(o.Button4->isEnabled());
        EXPECT_TRUE(o.Button6->isEnabled());
        o.Button4->click();
        o.Edit8->setText(cil + QStringLiteral("/"));
        o.Button6->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Soubor \"UESKOT.TXT\" byl řádně vytvořen a archivován."));
        EXPECT_FALSE(o.Button6->isEnabled());
        // 31 February has the right length but is no date.
        o.Edit9->setText(QStringLiteral("3102"));
        o.Button7->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Datum má chybnou strukturu."));
        // The day and month of the fixed clock, under which both entries were stamped; hence two
        // cancelled records.
        o.Edit9->setText(QStringLiteral("1003"));
        o.Button7->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Hlášení pro ÚE ze dne 10.03. bylo zrušeno.\r\n\r\nPočet zrušených zápisů: 2."));
        // Changed last, to show that the boxes are handed back to predani when the window closes.
        o.Edit5->setText(QStringLiteral("150"));
        return 0;
    });
    TForm43 okno;
    okno.otevri(predani);
    // Without this count the checks in the viewer branch could be skipped unnoticed.
    EXPECT_EQ(prohlizeno, 1);
    EXPECT_EQ(predani.ue_skot.kategorie_do, QStringLiteral("150"));
    QFile f(QDir(cil).filePath(QStringLiteral("UEskot.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file keeps the order of insertion, with animal 123456789 first, although the viewer
    // starts with animal 5.
    EXPECT_EQ(f.readAll(), QByteArray("1123456789001CZ000123456789240305CZ0009876543212403101\r\n"
                                      "1123456789008CZ00000000000524030600000000000011240310\r\n"));
}

TEST_F(OknoUESkotu, PaperFormPagePerStableWithItsOwnSheets)
{
    zvire(1, 123456789, 1, QDate(2024, 3, 5), 987654321);
    zvire(2, 7, 8, QDate(2024, 3, 6), 11);
    // Empty day boxes select the whole month, and both dates lie in March, so the empty question
    // callback is enough.
    VyberUESkotu v;
    Proved_kontrolu_zadani({QStringLiteral("3"), {}, {}, QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("1"),
                            QStringLiteral("2")},
                           2024, v);
    Nacti_pohyby_polozkove(z, v, stav.ciselniky, {});
    const auto r = tisk_UE_skotu(z);
    EXPECT_EQ(r->title(), QStringLiteral("hlášení pro ÚE skotu"));
    const report::Document d = r->layout();
    ASSERT_EQ(d.pageCount(), 2);
    // Stable 222 sorts first; each stable starts again at sheet 1 and row 1.
    const QStringList a = d.texts(0), b = d.texts(1);
    // Numbers are printed in groups of spaced digits: animal 7 ends in "0 0 7", kind 8 is "0 8"
    // and source 11 ends in "0 1 1".
    for (const char *t : {"Registrační číslo:", "0 0 0 0 0 0 0 2 2 2", "List  č. 1", "1", "C Z", "0 0 0", "0 0 0 0 0 0",
                          "0 0 7", "0 8", "0 6  0 3  2 4", "0 0", "0 1 1", "konec stránky: 1"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(t))) << t;
    for (const char *t : {"1 2 3 4 5 6 7 8 9 0", "List  č. 1", "0 0 0", "1 2 3 4 5 6", "7 8 9", "9 8 7 6 5 4", "3 2 1",
                          "0 1", "0 5  0 3  2 4", "konec stránky: 2"})
        EXPECT_TRUE(b.contains(QString::fromUtf8(t))) << t;
    // The second stable has a single row, so a sheet 2 or a row number 2 would mean that numbering
    // ran on from the first page.
    EXPECT_FALSE(b.contains(QStringLiteral("List  č. 2")));
    EXPECT_FALSE(b.contains(QStringLiteral("2")));
    EXPECT_EQ(do_policek(QStringLiteral("123")), QStringLiteral("1 2 3"));
}
