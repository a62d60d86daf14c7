/*
 * Makes the herd reports of three forms fail in the same way, by removing the table of group
 * movements, and checks what a click leaves behind. The forms are opened and given a month while
 * the database is whole, so the failure falls into the print itself. SetUp installs a preview
 * handler that only counts, and boxes collects the messages.
 */
#include "livestock/herd/diary_form.h"
#include "livestock/herd/feeding_days_form.h"
#include "livestock/herd/movement_statistics_form.h"

#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"

#include <QLineEdit>
#include <QPushButton>

using namespace livestock;

namespace {

class SelhaniSestav : public zvp::Zvirata {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    report::Report::PreviewHandler predchozi;
    int nahledu = 0;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        kategorie(110, 1);
        hromadny(110, 1, 3, 300, 3000, 0);
        stav.ciselniky.nacti(zvirata);
        // No layout is made here; the count alone shows whether a report got as far as its
        // preview.
        predchozi = report::Report::setPreviewHandler([this](report::Report &) { ++nahledu; });
    }
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
};

// Every print button of the herd reports: a missing table is the Czech message, no exception
// leaves the button and no work table stays behind.
TEST_F(SelhaniSestav, MissingHerdTableIsTheMessageOfEveryButton)
{
    TForm20 denik;
    denik.otevri(stav);
    denik.Edit1->setText(QStringLiteral("3"));
    TForm23 statistika;
    statistika.otevri(stav);
    statistika.Edit1->setText(QStringLiteral("3"));
    TForm37 krmneDny;
    krmneDny.otevri(stav);
    krmneDny.Edit1->setText(QStringLiteral("3"));

    zvirata.dropTable(QStringLiteral("Zvi_hrom"));
    // Taken after the drop, so that a later difference can only come from a table that a print
    // created or removed.
    const QStringList tabulky = zvirata.tables();
    struct Pripad {
        const char *nazev;
        QPushButton *tlacitko;
    };
    for (const Pripad &p : {Pripad{"Deník", denik.Button4}, {"Stav k 1.", denik.btStav1},
                            {"Stav na konci", denik.Button5}, {"Statistika", statistika.Button3},
                            {"Krmné dny", krmneDny.Button3}, {"Krmné dny roční", krmneDny.Button4},
                            {"Denní stavy", krmneDny.Button5}}) {
        SCOPED_TRACE(p.nazev);
        // Qt ignores click() on a disabled button, so the print would not even start and the case
        // would show nothing.
        ASSERT_TRUE(p.tlacitko->isEnabled());
        // Cleared for each button, so that the comparison demands exactly one message from this
        // click.
        boxes.clear();
        p.tlacitko->click();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tabulka Zvi_hrom neexistuje.")});
        EXPECT_EQ(zvirata.tables(), tabulky);
        // The button must be usable again after the failure, not left disabled by an interrupted
        // print.
        EXPECT_TRUE(p.tlacitko->isEnabled());
    }
    EXPECT_EQ(nahledu, 0);
}

} // namespace
