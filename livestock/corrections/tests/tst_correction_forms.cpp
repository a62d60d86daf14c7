/*
 * Drives the three correction windows through their own boxes, buttons and actions: the movement
 * (TForm49), the tax values (TForm54) and the accounting values (TForm60). Each test prepares a
 * kept row and a browser row pointing to it by rec_puv, sets a handler for its window and calls
 * ukaz. The dialog runner installed in SetUp passes the window to that handler instead of showing
 * it. After the return the tests compare both rows in the database.
 */
#include "livestock/corrections/correction_forms.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "livestock/browse/browse_data.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace livestock;

namespace {

// Holds one handler per window type. A test sets only the one it needs; should another of these
// windows open, its empty std::function throws when called.
class OknoOpravy : public zvp::Zvirata {
protected:
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    std::function<void(TForm49 &)> naOkno;
    std::function<void(TForm54 &)> naDanove;
    std::function<void(TForm60 &)> naUcetni;
    std::unique_ptr<db::WorkTable> prac;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        // Only kinds 10 and 12 are set up here, which makes 33 in the first test a kind that does
        // not exist.
        for (int p : {10, 12})
            pohyb(p, 0);
        kategorie(101, 1);
        prac = std::make_unique<db::WorkTable>(zvirata, QStringLiteral("P"), prohlizeni::polePohybu(),
                                               prohlizeni::indexyPohybu());
        predchozi = ui::setDialogRunner([this](QDialog &d) {
            if (auto *f = dynamic_cast<TForm49 *>(&d))
                naOkno(*f);
            else if (auto *f = dynamic_cast<TForm54 *>(&d))
                naDanove(*f);
            else if (auto *f = dynamic_cast<TForm60 *>(&d))
                naUcetni(*f);
            // The handler has already accepted or left the window, so its own result is returned
            // just as a real modal run would return it.
            return d.result();
        });
    }
    // The runner holds `this` and must not outlive the fixture.
    void TearDown() override { ui::setDialogRunner(predchozi); }

    // Writes a browser row of typ 1, a group movement, with kind 10 and date 15.3.2026, pointing
    // to the kept row `rec`. A number without a kept row may be given too.
    qint64 radek(qint64 rec)
    {
        zvirata.exec(QStringLiteral("INSERT INTO ") + prac->name()
                         + QStringLiteral(" (typ, rec_puv, mesic_zuctovani, Kategorie, Staj, Pohyb, Doklad, "
                                          "Datum_pohybu, text) VALUES (1, :r, 3, 101, 1, 10, 5, :d, 'x')"),
                     {{QStringLiteral("r"), rec}, {QStringLiteral("d"), QDate(2026, 3, 15)}});
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + prac->name()).toLongLong();
    }
    // Finds a box by its object name. An unknown name gives a null pointer, which the callers use
    // unchecked, so renaming a box in the form breaks these tests.
    static QLineEdit *box(QWidget &f, const char *jmeno) { return f.findChild<QLineEdit *>(QLatin1String(jmeno)); }
    static void uloz(TForm49 &f) { f.findChild<QAction *>(QStringLiteral("acOK"))->trigger(); }
};

TEST_F(OknoOpravy, GroupRowRefusedKindKeepsTheWindowThenSaves)
{
    hromadny(101, 1, 5, 0, 100, 3, 10);
    const qint64 rec = zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM Zvi_hrom")).toLongLong();
    const qint64 r = radek(rec);
    naOkno = [&](TForm49 &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Oprava záznamu"));
        // Edit5 and Edit6 are closed to typing for a group row.
        EXPECT_FALSE(box(f, "Edit6")->isEnabled());
        EXPECT_FALSE(box(f, "Edit5")->isEnabled());
        EXPECT_EQ(box(f, "Edit2")->text(), QStringLiteral("15.3.2026"));
        EXPECT_TRUE(
            f.findChild<QLabel *>(QStringLiteral("Label53"))->text().startsWith(QStringLiteral("10 - pohyb 10")));
        // After a refused kind the window must stay usable: the message appears, the result is
        // still Rejected and the kept row still has 10. The same window then takes 12 and saves.
        box(f, "Edit1")->setText(QStringLiteral("33"));
        uloz(f);
        EXPECT_EQ(boxes.last(), QStringLiteral("Pohyb číslo 33 není povolen."));
        EXPECT_EQ(f.result(), int(QDialog::Rejected));
        EXPECT_EQ(pole(QStringLiteral("Zvi_hrom"), rec, QStringLiteral("Pohyb")).toInt(), 10);
        box(f, "Edit1")->setText(QStringLiteral("12"));
        // setText moves no focus, so the step that normally follows leaving the box is called by
        // hand; it puts the text of the new kind into Label54.
        f.Edit1Exit();
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("Label54"))->text(), QStringLiteral("pohyb 12"));
        uloz(f);
    };
    TForm49 okno;
    EXPECT_TRUE(okno.ukaz(zvirata, prac->name(), r));
    EXPECT_EQ(pole(QStringLiteral("Zvi_hrom"), rec, QStringLiteral("Pohyb")).toInt(), 12);
    EXPECT_EQ(pole(prac->name(), r, QStringLiteral("Pohyb")).toInt(), 12);
}

TEST_F(OknoOpravy, MissingKeptRowSaysSoAndWritesNothing)
{
    const qint64 r = radek(4711);
    naOkno = [&](TForm49 &f) {
        // Kind 12 passes the movement rule, so the attempt gets as far as the write and fails
        // there on the missing row 4711. The browser's row must keep 10, otherwise the two tables
        // would disagree.
        box(f, "Edit1")->setText(QStringLiteral("12"));
        uloz(f);
        EXPECT_EQ(boxes.last(), QStringLiteral("Závažná chyba při opravě věty - nepokračujte."));
    };
    TForm49 okno;
    EXPECT_FALSE(okno.ukaz(zvirata, prac->name(), r));
    EXPECT_EQ(pole(prac->name(), r, QStringLiteral("Pohyb")).toInt(), 10);
}

TEST_F(OknoOpravy, TaxWindowRecomputesOnLeavingABoxAndRefusesAccumulatedAbovePrice)
{
    db::WorkTable karty(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(), prohlizeni::indexyKaret());
    const qint64 rec = zvire(101, 1, 77);
    zvirata.exec(QStringLiteral("INSERT INTO ") + karty.name()
            + QStringLiteral(" (rec_puv, Kategorie, Staj) VALUES (:r, 101, 1)"),
        {{QStringLiteral("r"), rec}});
    const qint64 r = zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + karty.name()).toLongLong();
    // Proves that the handler ran; without it the checks inside could be skipped unnoticed.
    bool ukazano = false;
    naDanove = [&](TForm54 &d) {
        TForm54 *f = &d;
        ukazano = true;
        // The year in the label is the last argument of ukaz.
        EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("lbVstupni"))->text(),
            QStringLiteral("Vstupní cena daňová k 1.1.2026"));
        EXPECT_TRUE(f->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text().isEmpty());
        f->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("10000"));
        f->findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(QStringLiteral("20"));
        // One hundredth above the price of 10000, the smallest excess the box can express with two
        // decimals. The click must store nothing, so the price in Zvi_pol is still 0.
        f->findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("10000,01"));
        f->proved_vypocty_danove();
        f->findChild<QPushButton *>(QStringLiteral("btUlozit"))->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Vstupní cena daňová je nižší než daňové oprávky - nepřípustné."));
        EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), rec, QStringLiteral("Vstupni_cena_danova_11")).toDouble(), 0);
        // 20 % of 10000 would be 2000, but only 10000 − 9000 = 1000 remains, so the label and both
        // saved rows show 1000.
        f->findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("9000"));
        f->proved_vypocty_danove();
        EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label13"))->text(), QStringLiteral("1000.00"));
        f->findChild<QPushButton *>(QStringLiteral("btUlozit"))->click();
    };
    TForm54 okno;
    EXPECT_TRUE(okno.ukaz(zvirata, karty.name(), r, 2026));
    EXPECT_TRUE(ukazano);
    for (const auto &[tabulka, p] : {std::pair{QStringLiteral("Zvi_pol"), rec}, std::pair{karty.name(), r}}) {
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("Vstupni_cena_danova_11")).toDouble(), 10000)
            << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("Rocni_danovy_odpis")).toDouble(), 1000) << tabulka.toStdString();
    }
}

// Follows the window from the stored amounts through a failed check to a recomputed plan and its
// save. April starts as 999 in both rows, a number the plan could not produce, so a stale amount
// is easy to recognise.
TEST_F(OknoOpravy, AccountingWindowChecksRecomputesAndSaves)
{
    kategorie(301, 3, false, 1, 20);
    db::WorkTable karty(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(), prohlizeni::indexyKaret());
    const qint64 rec = zvire(301, 1, 5, {{QStringLiteral("Odkud"), 123}, {QStringLiteral("odpis_4"), 999}});
    zvirata.exec(QStringLiteral("INSERT INTO ") + karty.name()
            + QStringLiteral(
                " (rec_puv, Kategorie, Staj, Inv_cislo, odkud, mesic_zuctovani_zar, Pohyb_zar, "
                "Doklad_zar, Datum_zarazeni, kcs_0, Ucetni_procento, Ucetni_skupina, "
                "Odpisova_skupina, odpis_4) VALUES (:r, 301, 1, 5, 123, 3, 10, 1, :d, 6000, 20, 1, 1, 999)"),
        {{QStringLiteral("r"), rec}, {QStringLiteral("d"), QDate(2026, 3, 1)}});
    const qint64 r = zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + karty.name()).toLongLong();
    naUcetni = [&](TForm60 &f) {
        auto *suma = f.findChild<QLabel *>(QStringLiteral("lbRocniSuma"));
        auto *ulozit = f.findChild<QAction *>(QStringLiteral("acUlozit"));
        auto *chyby = f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"));
        // Opening the window must not recompute: 6000 at 20 % would give 100 a month and 900 for
        // the nine months from April.
        EXPECT_EQ(suma->text(), QStringLiteral("Roční suma účetních odpisů          999.00")); // as stored
        EXPECT_TRUE(ulozit->isEnabled());
        // An emptied Edit2 breaks the rule that the first four entry boxes are filled together.
        // The save action stays disabled until a new check finds no error.
        box(f, "Edit2")->clear();
        f.Proved_kontrolu();
        EXPECT_EQ(chyby->toPlainText(), QStringLiteral("Zařazení: údaj 1 až 4 musí být vždy nebo nikdy."));
        EXPECT_FALSE(ulozit->isEnabled());
        box(f, "Edit2")->setText(QStringLiteral("10"));
        f.Proved_kontrolu();
        EXPECT_TRUE(ulozit->isEnabled());
        // Here the change of text alone refreshes the plan, with no call from the test: 12000 × 20
        // % / 12 = 200 a month, and April to December make 1800.
        box(f, "Edit26")->setText(QStringLiteral("12000"));
        EXPECT_EQ(suma->text(), QStringLiteral("Roční suma účetních odpisů         1800.00"));
        // Items count from zero, so item 3 is April, the first month after the entry in March.
        EXPECT_EQ(f.findChild<QListWidget *>(QStringLiteral("lbxOdpisy"))->item(3)->text(),
                  QStringLiteral("      duben 2026:         200.00"));
        // Emptying Edit6 must turn the stored origin 123 into NULL in both rows.
        box(f, "Edit6")->clear();
        // A disabled action ignores trigger, so the saved values below also depend on the check
        // having enabled it again.
        ulozit->trigger();
    };
    TForm60 okno;
    EXPECT_TRUE(okno.ukaz(zvirata, karty.name(), r, 2026));
    for (const auto &[tabulka, p] : {std::pair{QStringLiteral("Zvi_pol"), rec}, std::pair{karty.name(), r}}) {
        EXPECT_TRUE(pole(tabulka, p, QStringLiteral("Odkud")).isNull()) << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("kcs_0")).toDouble(), 12000) << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("odpis_4")).toDouble(), 200) << tabulka.toStdString();
    }
}

} // namespace
