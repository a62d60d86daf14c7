/*
 * Drives the premium dialogs as a user would, without waiting for anyone: a dialog runner replaces
 * the modal loop and runs the test's steps on the shown dialog, and a box answerer records each
 * message and confirms it. The tests then look at the printed preview, the recorded messages and
 * the outputs folder. The clock is fixed, so dates in fields and file names are known in advance.
 */
#include "payroll/premiums/premium_forms.h"

#include "framework/base/company_context.h"
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"
#include "premium_testing.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

using namespace payroll;

namespace {

// The runner, the answerer and the clock are set globally, not per object, so the destructor
// resets them; the answerer also captures this fixture and must not outlive it.
class OknaPrehledu : public prt::Listina {
protected:
    OknaPrehledu()
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        stav.mesic_mezd = 3;
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
    }
    ~OknaPrehledu() override
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Opens the year's dialog and runs `co` on it while it shows; closes it by Esc.
    void otevri(int rok, const std::function<void(OknoPrehledu &)> &co)
    {
        // The year goes into the shared state as well as into the choice of dialog, so the dialog
        // computes for the year it was opened for.
        stav.firma.rok = rok;
        // Capturing by reference works because the runner is used only during the otevri() call
        // below and is removed right after it.
        ui::setDialogRunner([&](QDialog &d) {
            d.show();
            co(static_cast<OknoPrehledu &>(d));
            static_cast<OknoPrehledu &>(d).acZpet->trigger();
            return int(QDialog::Rejected);
        });
        oknoPrehledu(&rodic, rok)->otevri(stav);
        ui::setDialogRunner({});
    }
    QString vytisteno() const { return nahled.document().texts(0).join(QLatin1Char('|')); }

    StavMezd stav;
    QStringList boxy;
    QWidget rodic;
    framework::TFUsrPrev nahled;
};

} // namespace

TEST_F(OknaPrehledu, TheYearOpensItsDialogOnce)
{
    // The pairs include both ends of the 2016 to 2024 range and the years on either side of 2015,
    // where a wrong limit would open the neighbouring dialog.
    const std::pair<int, const char *> pripady[] = {{2009, "Form117"}, {2014, "FPrehPoj"}, {2015, "FPrehPoj2015"},
                                                    {2016, "Form148"}, {2024, "Form148"},  {2025, "Form199"}};
    for (const auto &[rok, jmeno] : pripady) {
        OknoPrehledu *o = oknoPrehledu(&rodic, rok);
        EXPECT_EQ(o->objectName(), QLatin1String(jmeno)) << rok;
        EXPECT_EQ(oknoPrehledu(&rodic, rok), o) << "created on first use and kept";
    }
    EXPECT_EQ(oknoPrehledu(&rodic, 2025)->windowTitle(), QStringLiteral("Přehled o výši pojistného PVPOJ25"));
}

TEST_F(OknaPrehledu, The2009PrintKeepsTheFormChoiceAndWhatWasTyped)
{
    radek(1, 61, 20000, QStringLiteral("1"));
    otevri(2009, [&](OknoPrehledu &o) {
        EXPECT_EQ(o.pole(QStringLiteral("scPojistneNemocZaklad"))->text(), QStringLiteral("20000"));
        EXPECT_EQ(o.pole(QStringLiteral("scDatumVyplneni"))->text(), QStringLiteral("15.3.2026"));
        o.pole(QStringLiteral("scOsszNazev"))->setText(QStringLiteral("OSSZ 'Liberec'"));
        // Types over a computed amount; finding 9999 in the print shows that the text of the field
        // is printed, not a fresh computation.
        o.pole(QStringLiteral("scPojistneNemocCastka"))->setText(QStringLiteral("9999"));
        o.scFormular->setChecked(true);
        o.acNahled->trigger();
    });
    QString texty = vytisteno();
    EXPECT_TRUE(texty.contains(QStringLiteral("9999"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("OSSZ 'Liberec'")));
    EXPECT_FALSE(texty.contains(QStringLiteral("PŘEHLED O VÝŠI POJISTNÉHO"))) << "the pre-printed form has no captions";

    // The second opening reads back what the first one kept. The apostrophes in the office name
    // show that quotes survive the saving.
    otevri(2009, [&](OknoPrehledu &o) {
        EXPECT_TRUE(o.scFormular->isChecked()) << "the choice is kept";
        EXPECT_EQ(o.pole(QStringLiteral("scOsszNazev"))->text(), QStringLiteral("OSSZ 'Liberec'"));
        o.scFormular->setChecked(false);
        o.acNahled->trigger();
    });
    EXPECT_TRUE(vytisteno().contains(QStringLiteral("PŘEHLED O VÝŠI POJISTNÉHO")));
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QLatin1Char('|')).toStdString();
}

TEST_F(OknaPrehledu, From2011TheOverviewPrintsItsOwnTemplate)
{
    // Both years belong to the same generation and differ only in the print template. Printing
    // 2011 first and 2010 after it shows that the template is chosen anew for each print.
    otevri(2011, [&](OknoPrehledu &o) { o.acNahled->trigger(); });
    EXPECT_TRUE(vytisteno().contains(QStringLiteral("(od roku 2011)"))) << vytisteno().toStdString();
    otevri(2010, [&](OknoPrehledu &o) { o.acNahled->trigger(); });
    EXPECT_FALSE(vytisteno().contains(QStringLiteral("(od roku 2011)")));
}

TEST_F(OknaPrehledu, AMissingPayListShowsZerosExceptIn2025WhereNothingIsWritten)
{
    // The whole table goes, not just its rows, so the list counts as missing and not as empty.
    mzdy.exec(QStringLiteral("DROP TABLE Listin03"));
    otevri(2014, [&](OknoPrehledu &o) {
        EXPECT_EQ(o.pole(QStringLiteral("scPojZamteleCastka"))->text(), QStringLiteral("0"));
    });
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Výplatní listina za měsíc březen 2014 nebyla nalezena.\nBudou dosazeny nulové hodnoty."));
    // The comparison below is with the complete list of messages, so the one from 2014 has to be
    // gone.
    boxy.clear();
    // An earlier file of the day's name steps aside: the refused overview leaves none to be sent for it.
    const QString drivejsi = QDir(framework::globals().DirVystupy).filePath(QStringLiteral("PVPOJ25-15.3.2026.xml"));
    ASSERT_TRUE(QDir().mkpath(framework::globals().DirVystupy));
    QFile f(drivejsi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<pvpoj/>");
    // Closed before the dialog runs, so the content is on disk and the file is free to be renamed.
    f.close();
    otevri(2025, [&](OknoPrehledu &o) { o.acVytvorit->trigger(); });
    const QString nativni = QDir::toNativeSeparators(drivejsi);
    // arg() fills both places of %1 with the same path.
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Výplatní listina za měsíc březen 2025 nebyla nalezena.\nSoubor %1 nebyl uložen.\n"
                                               "Dřívější soubor téhož jména byl přesunut do %1.predchozi.")
                                    .arg(nativni)});
    // The pattern also matches a newly written file, so a single entry proves both that the old
    // file was moved and that no new one was made.
    EXPECT_EQ(QDir(framework::globals().DirVystupy).entryList({QStringLiteral("PVPOJ*")}),
              QStringList{QStringLiteral("PVPOJ25-15.3.2026.xml.predchozi")});
}
