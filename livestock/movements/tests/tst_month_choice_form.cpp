/*
 * Opens the month choice dialog, types several months into it and records the colour of the notice
 * and the state of the continue button for each. It then confirms month 8 and checks what reaches
 * the registered entry function. The stock must be stored and the code lists loaded before the
 * dialog opens, and the comparisons run after it has closed.
 */
#include "livestock/movements/month_choice_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/ui/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace livestock;

namespace {

class VolbaMesice : public zvp::Zvirata {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
    }
    // Both hooks are global and their lambdas refer to locals of the test, so they must be taken
    // back before another test runs.
    void TearDown() override
    {
        ui::setDialogRunner(predchozi);
        registrujZadavaniPohybu({});
    }
};

TEST_F(VolbaMesice, LabelsFollowTheMonthAndAnAcceptedMonthOpensTheEntryWithItsStates)
{
    kategorie(110, 1, true);
    kategorie(120, 2);
    hromadny(110, 1, 5, 0, 5000, 3);
    zvire(120, 1, 1001, {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("mesic_zuctovani_vyr"), 5}});
    stav.ciselniky.nacti(zvirata);
    std::optional<PrijatyMesic> predany;
    // Stands in for the entry screen. The month is copied, because it is examined only after
    // otevri has returned.
    registrujZadavaniPohybu([&](QWidget *, PredaniZvirat &, PrijatyMesic &m) { predany = m; });

    struct Stav {
        const char *mesic;
        const char *text;
        QColor barva;
        bool pokracovat;
    };
    std::vector<Stav> videno;
    predchozi = ui::setDialogRunner([&](QDialog &d) {
        auto &f = dynamic_cast<TForm13 &>(d);
        auto *edit = f.findChild<framework::TklEdit *>(QStringLiteral("Edit1"));
        auto *label = f.findChild<QLabel *>(QStringLiteral("lbUpozorneni"));
        auto *pokracuj = f.findChild<QPushButton *>(QStringLiteral("Button2"));
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("květen 2024"));
        EXPECT_EQ(edit->text(), QStringLiteral("5"));
        // 5 is the month the dialog offers by itself. 13 and the empty text are not months, so
        // they must switch the button off and clear the notice.
        for (const char *m : {"4", "5", "6", "8", "13", ""}) {
            edit->setText(QString::fromLatin1(m));
            videno.push_back({m, nullptr, label->palette().color(QPalette::WindowText), pokracuj->isEnabled()});
            EXPECT_EQ(label->text().isEmpty(), !pokracuj->isEnabled()) << m;
        }
        edit->setText(QStringLiteral("8"));
        // Return in the field confirms the month just as the button would, and the accepted result
        // is checked at the end.
        QTest::keyClick(edit, Qt::Key_Return);
        return f.result();
    });
    TForm13 okno;
    PredaniZvirat predani{stav};
    predani.kategorieUE = stav.ciselniky.Zkontroluj_nastaveni_UE();
    okno.otevri(predani);

    // The colour follows the distance from month 5: 4 is red, 5 dark blue, 6 green and 8, which
    // skips a month, magenta.
    const std::vector<std::pair<QColor, bool>> cekane{{QColor(255, 0, 0), true}, {QColor(0, 0, 128), true},
                                                      {QColor(0, 128, 0), true}, {QColor(255, 0, 255), true},
                                                      {QColor(), false},         {QColor(), false}};
    ASSERT_EQ(videno.size(), cekane.size());
    for (size_t i = 0; i < cekane.size(); ++i) {
        SCOPED_TRACE(videno[i].mesic);
        EXPECT_EQ(videno[i].pokracovat, cekane[i].second);
        // A refused month has no notice text, so its colour says nothing and is not compared.
        if (cekane[i].second) {
            EXPECT_EQ(videno[i].barva, cekane[i].first);
        }
    }
    ASSERT_TRUE(predany.has_value());
    EXPECT_EQ(predany->zadavany_mesic, 8);
    EXPECT_EQ(predany->titulek, QStringLiteral("ZADÁVÁME  POHYBY  -  srpen 2024"));
    // The accepted month brings the states along: the 5 pieces stored for category 110 in stable
    // 1.
    EXPECT_EQ(predany->stavy.stav(110, 1).kusy, 5);
    EXPECT_TRUE(predany->cisla.radky().isEmpty());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
