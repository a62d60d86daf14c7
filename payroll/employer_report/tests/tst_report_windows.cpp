/*
 * Drives the windows of the employer report against a temporary company tree: the data check after
 * a recompute, its printed list, the online check and the XML generation. Dialogs are answered by
 * handlers queued in the fixture, and message boxes are collected as texts, so a test asserts on
 * both after the call returns. A handler has to be queued before the call that opens its dialog.
 * The path of the generated file travels through the global FXmlSoubor, which the online check
 * test sets and clears itself.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/employer_report/check_print.h"
#include "payroll/employer_report/check_window.h"
#include "payroll/employer_report/online_window.h"
#include "payroll/employer_report/report_actions.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/jmhz/employer_settings.h"
#include "platform/net/testing/testserver.h"
#include "platform/report/report.h"
#include "report_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;

// Members are built in the order declared and destroyed in reverse: the database needs the tree's
// path, and the check window, a child of rejstrik, goes before the database does.
class OknaKontrol : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    zt::Boxes boxes;
    zt::Dialogs dialogy;
    QWidget rejstrik;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Wagix8"));
        rt::zalozTabulky(mzdy);
    }
};

TEST_F(OknaKontrol, TheChecksAfterARecomputeShowTheirWindowOnlyWithFindings)
{
    const QString spatne =
        rt::zalozPodani(mzdy, QStringLiteral("123"), {{4, -1, true, 1, false}, {5, 40, false, 0, {}}});
    // The handler runs while the dialog is open and its return value is the dialog's result;
    // done() below proves that the window did appear.
    dialogy.then(QStringLiteral("PodaniKontrolaDat"), [](QDialog &d) {
        auto &o = static_cast<h::TPodaniKontrolaDat &>(d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Kontrola dat podání"));
        EXPECT_EQ(o.DBGrid1->model()->rowCount(), 3);
        EXPECT_EQ(o.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Typ chyby"));
        EXPECT_EQ(o.DBGrid1->model()->index(1, 0).data().toString(), QStringLiteral("Chyba MH.96"));
        EXPECT_EQ(o.DBGrid1->model()->index(1, 1).data().toInt(), 4);
        EXPECT_EQ(o.DBGrid1->currentIndex().row(), 0);
        return int(QDialog::Rejected);
    });
    h::kontrolaPoPrepoctu(&rejstrik, mzdy, spatne);
    EXPECT_TRUE(dialogy.done());
    EXPECT_FALSE(framework::splash()->isVisible());

    // the same window again, the last run's findings replaced
    const QString dobre = rt::zalozPodani(mzdy, QStringLiteral("1234567890"), {{4, 40, true, 1, true}});
    // No handler is queued this time: a report without findings ends in the message alone, and the
    // existing child window is reused with its list emptied.
    h::kontrolaPoPrepoctu(&rejstrik, mzdy, dobre);
    EXPECT_EQ(framework::FHlaska()->text(), QStringLiteral("Hotovo."));
    EXPECT_EQ(rejstrik.findChildren<h::TPodaniKontrolaDat *>().size(), 1);
    EXPECT_TRUE(h::oknoKontroly(&rejstrik)->nalezy().empty());
}

TEST_F(OknaKontrol, AFailingReadClosesTheWaitWindow)
{
    const QString id = rt::zalozPodani(mzdy, QStringLiteral("1234567890"), {{1, 40, true, 1, false}});
    // Without this table the check cannot read its data, which gives an error result instead of
    // findings.
    mzdy.dropTable(QStringLiteral("Souhrny"));
    h::TPodaniKontrolaDat okno;
    const io::Result<bool> r = okno.KontrolaDat(mzdy, id);
    EXPECT_FALSE(r);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(framework::splash(), nullptr);
    EXPECT_FALSE(framework::splash()->isVisible());
}

TEST_F(OknaKontrol, ThePrintAndTheCatalogue)
{
    // With no findings the print still has one page, holding the title alone.
    const auto prazdny = h::TTisk002({})->layout();
    ASSERT_EQ(prazdny.pageCount(), 1);
    EXPECT_EQ(prazdny.texts(0), QStringList{QStringLiteral("Kontrola dat podání")});

    // The sentence has 50 characters, so eight of them less the trimmed last space make 399,
    // enough to wrap. The double space inside stays.
    const QString dlouhy = QStringLiteral("Pracovník má děti  ale nemá podepsané prohlášení. ").repeated(8).trimmed();
    // A finding prints its number and its text but not its type: two findings and the title give
    // five items, with the texts at indexes 2 and 4.
    const auto tisk = h::TTisk002({{0, QStringLiteral("Chyba MH.143"), QStringLiteral("Krátký.")}, {12, QStringLiteral("x"), dlouhy}})->layout();
    EXPECT_EQ(tisk.texts(0), (QStringList{QStringLiteral("Kontrola dat podání"), QStringLiteral("0"), QStringLiteral("Krátký."),
                                          QStringLiteral("12"), dlouhy}));
    // the long text's line grows: the band below nothing, the text taller than one line
    const auto &polozky = tisk.pages[0].items;
    ASSERT_EQ(polozky.size(), 5u);
    EXPECT_DOUBLE_EQ(polozky[2].rect.height(), 5.0);
    EXPECT_GT(polozky[4].rect.height(), 10.0);
    // Item 3 opens the second finding and must not overlap the text of the first.
    EXPECT_GE(polozky[3].rect.top(), polozky[2].rect.bottom());

    QStringList otevreno;
    // The opener is global and this one captures a local list, so the previous one is put back
    // before the test ends.
    const framework::Otevirac predtim = framework::nastavOtevirac([&](const QUrl &u) {
        otevreno << u.toString();
        return true;
    });
    h::TPodaniKontrolaDat okno;
    okno.acKatalogKontrolCssz->trigger();
    framework::nastavOtevirac(predtim);
    EXPECT_EQ(otevreno, QStringList{QStringLiteral(
                            "https://developer.mpsv.cz/api-list/jednotne-mesicni-hlaseni-zamestnavatelu/documentation/katalog-kontrol-mh")});
    EXPECT_EQ(okno.acZpet->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(OknaKontrol, TheOnlineCheckNeedsAGeneratedFile)
{
    framework::globals().FXmlSoubor.clear();
    h::zakladniOnlineKontrola(&rejstrik);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nejdříve XML soubor vygenerujte.")});
    // A name whose file does not exist is stopped by a second box, like an empty name, and no
    // dialog opens.
    framework::globals().FXmlSoubor = tree.home() + QStringLiteral("/smazany.xml");
    h::zakladniOnlineKontrola(&rejstrik);
    EXPECT_EQ(boxes.texts().size(), 2);

    nettest::HttpServer server;
    server.serve(QStringLiteral("/ePodaniValidace.svc"),
                 "<ValidujPodaniOdpoved><VysledekKod>OK</VysledekKod></ValidujPodaniOdpoved>");
    framework::globals().FXmlSoubor = rt::zapisSoubor(tree.home(), rt::xmlPodani({{QStringLiteral("1"), QStringLiteral("2"), QString()}}));
    // The connection is set on the window beforehand; the check started later must pick up this
    // same window, which the server's hit count confirms.
    h::TPodaniOnKontrola *okno = h::oknoOnlineKontroly(&rejstrik);
    payroll::jmhz::SpojeniValidace s = payroll::jmhz::spojeniValidace();
    s.adresa = server.url(QStringLiteral("/ePodaniValidace.svc"));
    okno->nastavSpojeni(s);
    dialogy.then(QStringLiteral("PodaniOnKontrola"), [](QDialog &d) {
        auto &o = static_cast<h::TPodaniOnKontrola &>(d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Online kontrola podání"));
        // spust() returns only when the answer has been handled, so the text and the disabled stop
        // action can be read at once.
        o.spust();
        EXPECT_EQ(o.scTest->toPlainText(), QStringLiteral("Online validace základního schematu proběhla v pořádku."));
        EXPECT_FALSE(o.acPrerusit->isEnabled());
        return int(QDialog::Rejected);
    });
    h::zakladniOnlineKontrola(&rejstrik);
    EXPECT_TRUE(dialogy.done());
    EXPECT_EQ(server.hits(QStringLiteral("/ePodaniValidace.svc")), 1);
    // Still the two boxes from the refused attempts: a successful check adds none.
    EXPECT_EQ(boxes.texts().size(), 2);
    framework::globals().FXmlSoubor.clear();
}

TEST_F(OknaKontrol, GeneratingShowsTheWritersFindingsOrWritesTheFiles)
{
    const QString id = rt::zalozPodani(mzdy, QStringLiteral("123"), {});
    dialogy.then(QStringLiteral("PodaniKontrolaDat"), [](QDialog &d) {
        auto &o = static_cast<h::TPodaniKontrolaDat &>(d);
        EXPECT_EQ(o.DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("Zorvat chyba"));
        EXPECT_TRUE(std::any_of(o.nalezy().begin(), o.nalezy().end(), [](const h::NalezKontroly &n) {
            return n.Popis == QStringLiteral("E-mail pro odpověď v Nastavení zaměstnavatele není platný.");
        }));
        return int(QDialog::Rejected);
    });
    // Findings give an empty path back, and the output directory must stay free of report files.
    EXPECT_TRUE(h::vygenerujXml(&rejstrik, mzdy, id, tree.companyDir()).isEmpty());
    EXPECT_TRUE(dialogy.done());
    EXPECT_TRUE(QDir(framework::globals().DirVystupy).entryList({QStringLiteral("JMHZ_*")}, QDir::Files).isEmpty());

    payroll::jmhz::NastaveniZamestnavatele n;
    n.a137 = QStringLiteral("mzdy@firma.cz");
    ASSERT_TRUE(payroll::jmhz::zapisNastaveni(payroll::jmhz::dataIni(tree.companyDir()), n));
    // Supplies the identifier, the time and a ten-digit symbol in place of "123"; with the e-mail
    // stored above, the same report can now be written.
    h::upravRadek(mzdy, h::Podani, id,
                  {{QStringLiteral("A001"), QStringLiteral("{0a1b2c3d-0000-4000-8000-000000000000}")},
                   {QStringLiteral("A005"), QDateTime(QDate(2026, 4, 2), QTime(8, 0))},
                   {QStringLiteral("A221"), QStringLiteral("1234567890")}});
    const QString xml = h::vygenerujXml(&rejstrik, mzdy, id, tree.companyDir());
    EXPECT_EQ(xml, QDir(framework::globals().DirVystupy).filePath(QStringLiteral("JMHZ_2026_3_Typ_R.xml")));
    // chopped(4) takes off ".xml", so the envelope is expected under the same base name.
    EXPECT_TRUE(QFile::exists(xml.chopped(4) + QStringLiteral(".html")));
    EXPECT_TRUE(zt::readFile(xml).contains("EmailNotifikace=\"mzdy@firma.cz\""));
    EXPECT_EQ(boxes.texts(), QStringList());
}

} // namespace
