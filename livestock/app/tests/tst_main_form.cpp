/*
 * Drives the real main window through its actions, while zt::Boxes collects the messages it would
 * show. The constructor opens the chosen company and the first show applies the restrictions, so a
 * test must write its choice or list to Zorvat.ini before it makes the window. To see what a
 * window is handed, tests register a callback under the action's name and take it out again
 * afterwards.
 */
#include "livestock/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "framework/ui/window_registry.h"
#include "livestock/app/windows.h"
#include "livestockfixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

// Expected buttons of each column from top to bottom. Index 0 is Panel2, because Panel1 is the
// strip with the company.
const QStringList kPanely[] = {
    {"acZadavaniPohybuMesice", "acDoplneniHodnot", "acPohybySeznamy", "acPohybyProhlizeni", "acKategorie",
     "acDodavateleOdberatele", "acStaje", "acPovoleneDruhyPohybu", "acEvidencePolozkova", "acEvidenceHromadna"},
    {"acAktualizaceUcetnihoPredpisu", "acZuctovaniMesicnichPohybu", "acPlanOdpisu", "acRocniDanoveOdpisy",
     "acRocniPrevod", "acZmenaDanovychOdpisu", "acZmenaUcetnichOdpisu", "acSestavyDenikZvirat",
     "acSestavyStatistikaPohybu", "acSestavyPolozkoveSeznamy", "acSestavyKrmneDny"},
    {"acUESkot", "acStajovyRegistrSkotu", "acUEPrasata", "acStajovyRegistrPrasat", "acSmazatZaznamyVMesici",
     "acNastaveni"},
};

// SetUp only creates the company's data. The window starts without a company unless the test also
// calls zv::zvolFirmu.
class HlavniOknoZvirat : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { zv::firma(tree.companyDir()); }
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    std::unique_ptr<TForm1> spust()
    {
        auto f = std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Zvirata"));
        f->show();
        return f;
    }
    void omezeni(const QString &klic, const QString &seznam)
    {
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Omezeni"), klic, seznam);
    }
};

TEST_F(HlavniOknoZvirat, ThreePanelsOfButtonsInOrderAndNothingRunsWithoutACompany)
{
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zorvat"));
    EXPECT_EQ(framework::helpFile(f.get()), QStringLiteral("zv"));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Zivuzid"));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("lbFirma"))->text(), QStringLiteral("Vyber firmu --->"));
    EXPECT_EQ(f->findChild<QPushButton *>(QStringLiteral("btZmenitPodnik"))->text(), QStringLiteral("změnit"));
    QAction *konec = f->akce(QStringLiteral("acKonec"));
    EXPECT_EQ(konec->toolTip(), QStringLiteral("Ukončení programu Zivuzid"));
    EXPECT_EQ(konec->shortcut(), QKeySequence(Qt::Key_Escape));

    int tlacitek = 0;
    for (int p = 0; p < 3; ++p) {
        auto *panel = f->findChild<QWidget *>(QStringLiteral("Panel%1").arg(p + 2));
        ASSERT_TRUE(panel);
        QStringList poradi;
        // Only direct children are taken, so buttons nested deeper would not be counted. Their
        // names are turned back from bt to ac to compare them with the actions.
        for (QPushButton *b : panel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            poradi << QStringLiteral("ac") + b->objectName().mid(2);
        EXPECT_EQ(poradi, kPanely[p]);
        tlacitek += int(poradi.size());
    }
    // The columns hold 10, 11 and 6 buttons.
    EXPECT_EQ(tlacitek, 27);

    for (const QString &a : kPanely[0] + kPanely[1] + kPanely[2]) {
        SCOPED_TRACE(a.toStdString());
        boxes.clear();
        f->akce(a)->trigger();
        // acSmazatZaznamyVMesici is the one action here that does not require a company, so it
        // gets past that check and ends at the notice that no window exists for it.
        EXPECT_EQ(boxes.texts(), QStringList{a == QLatin1String("acSmazatZaznamyVMesici")
                                                 ? QStringLiteral("Tato funkce zatím není k dispozici.")
                                                 : QStringLiteral("Nejdříve vyberte firmu.")});
    }
}

TEST_F(HlavniOknoZvirat, RestrictionsDisableExactlyTheListedActions)
{
    // The second case lacks the closing # and so disables nothing. The third shows that a
    // signed-in user's list is found under the key made of the user's name and Zvirata.
    const struct {
        const char *uzivatel, *klic, *seznam;
        QStringList zakazane;
    } cases[] = {
        {"", "Zvirata", "acKategorie#acStaje#", {"acKategorie", "acStaje"}},
        {"", "Zvirata", "acKategorie", {}},
        {"NOVAK", "NOVAKZvirata", "acNastaveni#", {"acNastaveni"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seznam);
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Omezeni"), QStringLiteral("Prihlasen"), QString::fromLatin1(c.uzivatel));
        omezeni(QString::fromLatin1(c.klic), QString::fromLatin1(c.seznam));
        auto f = spust();
        QStringList zakazane;
        // No company is chosen and no choice has been started, so an action found disabled can
        // only come from the restriction list.
        for (QAction *a : f->actions())
            if (!a->isEnabled())
                zakazane << a->objectName();
        EXPECT_EQ(zakazane, c.zakazane);
        // Empties this key, so that the list does not carry over into the next case.
        omezeni(QString::fromLatin1(c.klic), {});
    }
}

TEST_F(HlavniOknoZvirat, MovementEntryIsRefusedUntilTheSettingsAreSaved)
{
    zv::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    ASSERT_TRUE(f->stav().maFirmu());
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("lbFirma"))->text(), QStringLiteral("ZD Zvířata a.s.  |  2024  |  FIRMA24"));
    f->akce(QStringLiteral("acZadavaniPohybuMesice"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{chyba_zadavani_pohybu(f->stav().rid_zvir)});
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Nezadali jste údaje v parametrech - nelze zadávat pohyby běžného měsíce.")));

    // Saves through the window's own state, so the next trigger sees the new numbers without the
    // company being opened again.
    ASSERT_TRUE(uloz_nastaveni(f->stav(), {"21", "22", "C"}).ok());
    KategorieUE predano;
    // Starts as true so that false at the end proves the callback ran and received the computed
    // value.
    predano.varovani = true;
    registrujOknoZvirat(QStringLiteral("acZadavaniPohybuMesice"),
                        [&](QWidget *, PredaniZvirat &p) { predano = p.kategorieUE; });
    boxes.clear();
    f->akce(QStringLiteral("acZadavaniPohybuMesice"))->trigger();
    // Registering an empty function makes the lookup fail again. The callback refers to local
    // variables of this test and must not stay registered after it ends.
    registrujOknoZvirat(QStringLiteral("acZadavaniPohybuMesice"), {});
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(predano.varovani);
}

// Follows the registry fields through the whole trip: from the state into the hand-off, through a
// change made by the window, and into rid_zvir.idx.
TEST_F(HlavniOknoZvirat, CattleRegistryFieldsGoInAndComeBackIntoTheControlFile)
{
    zv::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    auto f = spust();
    ASSERT_TRUE(f->stav().maFirmu());
    // Set in memory only. Finding 100 in the file later shows that the save writes the fields the
    // window left unchanged as well.
    f->stav().rid_zvir.skot_kategorie_od = QStringLiteral("100");
    // The opposite of the expected value, so the check below also fails if the callback is not
    // called.
    bool soubor = true;
    registrujOknoZvirat(QStringLiteral("acUESkot"), [&](QWidget *, PredaniZvirat &p) {
        EXPECT_EQ(p.ue_skot.kategorie_od, QStringLiteral("100"));
        EXPECT_EQ(p.dir_vystupy, framework::globals().DirVystupy);
        soubor = p.ue_skot_soubor;
        // One character too long on purpose; the file must hold 199.
        p.ue_skot.kategorie_do = QStringLiteral("1999");
    });
    f->akce(QStringLiteral("acUESkot"))->trigger();
    registrujOknoZvirat(QStringLiteral("acUESkot"), {});
    EXPECT_FALSE(soubor);
    const RidZvir r = cti_ridici_soubor_pro_zvirata(f->stav().dir_zvirata).value();
    EXPECT_EQ(r.skot_kategorie_od, QStringLiteral("100"));
    EXPECT_EQ(r.skot_kategorie_do, QStringLiteral("199"));
}

// Nothing is shown here, because the company is opened in the constructor already. The failed
// opening must give a single message, ask for the program to end and leave the Zvirata folder
// without tables.
TEST_F(HlavniOknoZvirat, LedgerWithoutAddressesEndsTheProgram)
{
    db::Database(tree.agenda(QStringLiteral("Ucet"))).dropTable(QStringLiteral("Adresy"));
    zv::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Zvirata"));
    EXPECT_TRUE(f->konecPozadovan());
    EXPECT_FALSE(f->stav().maFirmu());
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("účetnictví:\n\n- \"ADRESY.DB\"\n\nVe zpracování nelze pokračovat.")))
        << boxes.last().toStdString();
    EXPECT_TRUE(db::Database(tree.agenda(QStringLiteral("Zvirata"))).tables().isEmpty());
}

} // namespace
