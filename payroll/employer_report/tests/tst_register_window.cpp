/*
 * Drives the register window of monthly reports through its actions on a throwaway company,
 * checking both what the grids show and what lands in the database. The fixture fills the tables
 * with two employees, and podani() makes their report for March 2025. A test then typically shows
 * the window, marks relations by their grid row and triggers an action by name. A reply to a
 * question box is queued in boxes before the trigger, because the box opens inside that call. The
 * fixed clock and globals() outlive a single test, so a changed value has to be put back.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "payroll/employer_report/check_window.h"
#include "payroll/employer_report/recompute.h"
#include "payroll/employer_report/register_window.h"
#include "payroll/employer_report/report_register.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/employer_report/supporting_person.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "report_fixture.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;
const QString S(const char *s) { return QString::fromUtf8(s); }

class OknoRegistru : public ::testing::Test {
protected:
    // Declaration order matters here: mzdy is opened from tree, so tree must come first. The
    // window is declared last and is therefore destroyed first, while the database and the box and
    // dialog helpers still exist.
    zt::CompanyTree tree{S("FIRMA26")};
    db::Database mzdy{tree.agenda(S("Mzdy"))};
    zt::Boxes boxes;
    zt::Dialogs dialogy;
    std::unique_ptr<h::TPodani> okno;

    void SetUp() override
    {
        // The tables must exist before the employees and the child go in, and the window is opened
        // last, on a filled database. It isn't shown here: each test does that itself, so it can
        // write its own rows first.
        tree.startAs(S("Wagix8"));
        rt::zalozTabulky(mzdy);
        for (const db::TableDef &d : {payroll::osobniKarty().tableDef(), t::deti(), t::vyzivuje()})
            mzdy.createTable(d);
        payroll::OsobniKarta a = pt::osoba(1), b = pt::osoba(2);
        a.pomer_od = b.pomer_od = QDate(2020, 1, 1);
        b.Kdo_plati_dan = 3;
        payroll::osobniKarty().insert(mzdy, a);
        payroll::osobniKarty().insert(mzdy, b);
        // Only employee 1 has a child. The failure test below relies on this row: its trigger on
        // PDeti fires only if copying a report inserts a child.
        mzdy.exec(S("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, Poradi) VALUES (1, 'Malý', 'Jan', 1)"));
        okno = std::make_unique<h::TPodani>();
        okno->otevri(tree.agenda(S("Mzdy")), tree.companyDir(), 2025, h::NastaveniPrepoctu{});
    }

    // Makes the regular report for month 3 of 2025, dated 2 April, and adds its relations. It
    // writes straight to the database, so the tests call it before show() and the window finds the
    // report when it opens.
    QString podani()
    {
        const QString id = h::zalozRadnePodani(mzdy, 3, 2025, QDateTime(QDate(2025, 4, 2), QTime(8, 0)));
        EXPECT_TRUE(h::pridejPomery(mzdy, id, 3, 2025).ok());
        return id;
    }
    QAction *akce(const char *a) { return okno->akce.at(S(a)); }
    // Names of the enabled actions in the fixed order of the list below, so a test can compare the
    // whole set with one literal. Actions left out of the list, such as acPodaniPridatRadne, have
    // to be checked separately.
    QStringList zapnute()
    {
        QStringList r;
        for (const char *a : {"acPodaniPridatOpravne", "acPodaniUpravit", "acPodaniSmazat", "acPodaniPrepocitat",
                              "acXmlBinding", "acStavPodani"})
            if (akce(a)->isEnabled())
                r << S(a);
        return r;
    }
    // Grid row of the relation with this number, or -1 when it isn't listed. Tests look the row up
    // again before each use instead of keeping an index, as an action may reload the grid.
    int radekPomeru(int cislo)
    {
        for (int r = 0; r < okno->grPomery->rowCount(); ++r)
            if (okno->grPomery->value(r, S("RelCislo")).toInt() == cislo)
                return r;
        return -1;
    }
};

TEST_F(OknoRegistru, WithoutAReportTheTimerDoesNothingAndTheReportActionsAreOff)
{
    okno->show();
    EXPECT_EQ(okno->windowTitle(), S("Přehled Podání měsíčních hlášení"));
    EXPECT_TRUE(zapnute().isEmpty());
    // Calls the detail timer's handler directly, as the test doesn't wait for a timer to fire.
    // With no report selected it must leave idPomeru empty.
    okno->TimerDetail();
    EXPECT_TRUE(okno->idPomeru.isEmpty());
    EXPECT_TRUE(akce("acPodaniPridatRadne")->isEnabled());

    // The path of the last XML file is program-wide. Showing the window again has to drop the
    // stale one, and the online check then finds no file and asks for it to be generated.
    framework::globals().FXmlSoubor = S("/nikde/x.xml");
    okno->hide();
    okno->show();
    EXPECT_TRUE(framework::globals().FXmlSoubor.isEmpty());
    akce("acZakladniOnlineKontrola")->trigger();
    EXPECT_EQ(boxes.last(), S("Nejdříve XML soubor vygenerujte."));
}

TEST_F(OknoRegistru, AcceptingFreezesCorrectingCopiesAndRejectedRelationsTurnRed)
{
    const QString zdroj = podani();
    okno->show();
    EXPECT_EQ(okno->idPodani, zdroj);
    EXPECT_EQ(zapnute(), (QStringList{S("acPodaniUpravit"), S("acPodaniSmazat"), S("acPodaniPrepocitat"),
                                      S("acXmlBinding"), S("acStavPodani")}));
    okno->TimerDetail();
    EXPECT_FALSE(okno->idPomeru.isEmpty());
    EXPECT_TRUE(okno->grPomery->rowCount() == 2);

    boxes.yes();
    akce("acStavPodani")->trigger();
    EXPECT_EQ(boxes.last(), S("Potvrdila vám ČSSZ přijetí podání (ať již částečné nebo kompletní)?"));
    // An accepted report can no longer be edited, deleted, recomputed or exported. What remains is
    // to make a corrective one or to take the acceptance back.
    EXPECT_EQ(zapnute(), (QStringList{S("acPodaniPridatOpravne"), S("acStavPodani")}));

    boxes.yes();
    const QDateTime ted(QDate(2025, 5, 12), QTime(10, 30));
    io::Clock::setFixed(ted); // the corrective submission is made at the program's moment
    akce("acPodaniPridatOpravne")->trigger();
    io::Clock::reset();
    EXPECT_EQ(boxes.last(), S("Chcete vytvořit opravné podání k podání za měsíc 3?"));
    EXPECT_NE(okno->idPodani, zdroj);
    EXPECT_EQ(mzdy.scalar(S("SELECT A005 FROM Podani WHERE ID = :p"), {{S("p"), okno->idPodani}}).toDateTime(), ted);
    EXPECT_TRUE(okno->jeOpravne);
    EXPECT_EQ(okno->grPodani->rowCount(), 2);
    // Nothing is marked yet, so there is no relation to reject. The mark set below supplies
    // relation 2.
    EXPECT_FALSE(akce("acPomeryBylyZamitnute")->isEnabled());

    okno->prepniZnacku(radekPomeru(2));
    EXPECT_EQ(okno->oznacene, S("2"));
    akce("acPomeryBylyZamitnute")->trigger();
    EXPECT_TRUE(okno->oznacene.isEmpty());
    // Each relation's number is joined with its A016: relation 1 stays corrective and gives 1O,
    // the marked relation 2 turns regular and gives 2R.
    EXPECT_EQ(mzdy.scalar(S("SELECT GROUP_CONCAT(RelCislo || A016) FROM Pomery WHERE IDPodani = :p ORDER BY RelCislo"),
                          {{S("p"), okno->idPodani}})
                  .toString(),
              S("1O,2R"));
    EXPECT_EQ(okno->grPomery->displayText(radekPomeru(2), 3), S("Řádný formulář (zamítnutý poměr)"));
    EXPECT_EQ(okno->grPomery->displayText(radekPomeru(1), 3), S("Opravný formulář"));
    EXPECT_EQ(okno->grPodani->displayText(0, 1), S("Opravné hlášení"));
    for (auto [grid, radek, barva] : {std::tuple{okno->grPomery, radekPomeru(2), QColor(Qt::red)},
                                      std::tuple{okno->grPodani, 0, QColor(Qt::blue)}}) {
        QImage obraz(20, 20, QImage::Format_RGB32);
        QPainter p(&obraz);
        QStyleOptionViewItem o;
        bool hotovo = false;
        // Makes a row other than the painted one current, so the colour under test can't come from
        // the current row's own look: for row 0 that is row 1, otherwise row 0.
        grid->setCurrentRow(radek == 0 ? 1 : 0);
        grid->paintCell(&p, o, grid->model()->index(radek, 2), hotovo);
        EXPECT_EQ(o.palette.color(QPalette::Text), barva) << grid->objectName().toStdString();
    }
    okno->grPomery->setCurrentRow(0);

    // The source cannot change state any more, nor be deleted while accepted.
    okno->grPodani->setCurrentRow(1);
    // Runs the row-change handler directly, so idPodani and the actions follow the newly selected
    // source report before they are checked.
    okno->PodaniPosun();
    EXPECT_EQ(okno->idPodani, zdroj);
    EXPECT_EQ(zapnute(), QStringList{S("acPodaniPridatOpravne")});
}

TEST_F(OknoRegistru, DeletingEmptiesAllSixTablesOfTheReport)
{
    const QString id = podani();
    // Marks the report accepted before the window is shown, so the test starts with deletion off
    // and must first withdraw the acceptance through the window.
    h::upravRadek(mzdy, h::Podani, id, {{S("StavPodani"), true}});
    okno->show();
    EXPECT_FALSE(akce("acPodaniSmazat")->isEnabled());
    boxes.yes();
    akce("acStavPodani")->trigger();
    EXPECT_EQ(boxes.last(), S("Podání jste již označil jako přijaté. Chcete toto označení zrušit?"));
    ASSERT_TRUE(akce("acPodaniSmazat")->isEnabled());
    boxes.yes();
    akce("acPodaniSmazat")->trigger();
    EXPECT_EQ(boxes.last(), S("Opravdu chcete smazat tento záznam\nvčetně veškerých poměrů, dětí a ELDP?"));
    // The child tables are counted as well as the report's own row, so rows orphaned by the
    // deletion would show up here.
    for (const QString &t : {h::Podani, h::Pomery, h::Souhrny, h::PDeti, h::PEldp, h::PVyzivuje})
        EXPECT_EQ(mzdy.rowCount(t), 0) << t.toStdString();
    EXPECT_TRUE(zapnute().isEmpty());
}

TEST_F(OknoRegistru, TheGuidFilterFindsPartsIgnoringCase)
{
    const QString id = podani();
    h::upravRadek(mzdy, h::Podani, id, {{S("A001"), S("{00AB0000-0000-0000-0000-000000000000}")}});
    okno->show();
    struct Pripad {
        const char *filtr;
        int radku;
    };
    // The lower-case ab must find 00AB in the GUID. The second filter is plain text despite its
    // quotes and matches nothing; if it became part of the SQL condition, OR '1'='1' would hold
    // for the row and the count would be 1.
    for (const Pripad &p : {Pripad{"ab", 1}, Pripad{"x' OR '1'='1", 0}}) {
        okno->edGuid->setText(S(p.filtr));
        akce("acPodaniFiltrovat")->trigger();
        EXPECT_EQ(okno->grPodani->rowCount(), p.radku) << p.filtr;
    }
    akce("acPodaniVse")->trigger();
    EXPECT_EQ(okno->grPodani->rowCount(), 1);
}

TEST_F(OknoRegistru, ASupportingPersonListsWhatIsMissingAndKeepsTheDefaultMonths)
{
    const QString id = podani();
    const QString pomer = mzdy.scalar(S("SELECT ID FROM Pomery WHERE RelCislo = 1")).toString();
    // The default birth date is 1 January of the program's year, not the computer's.
    io::Clock::setFixed(QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
    // Built after the clock is fixed, so the default birth date falls in 2024; the saved A443
    // confirms it at the end.
    h::TPVyzivuje f(mzdy);
    f.RIDPomery = pomer;
    f.RIDPodani = id;
    f.show();
    EXPECT_EQ(f.windowTitle(), S("Podání - Vyživující osoba"));
    EXPECT_EQ(f.edMesice->text(), S("1-12"));
    f.edPrijmeni->setText(S("Malá"));
    // The list of missing items is rebuilt as the fields change, without an attempt to save. The
    // surname is already filled in, so just two lines remain; clearing the months adds a third at
    // the end.
    EXPECT_EQ(f.scChyby->toPlainText(), S("Zadejte jméno.\nZadejte rodné číslo."));
    EXPECT_FALSE(f.acUlozit->isEnabled());
    f.edMesice->clear();
    EXPECT_EQ(f.scChyby->toPlainText(), S("Zadejte jméno.\nZadejte rodné číslo.\nZadejte měsíce vyživování."));
    f.edMesice->setText(S("1-12"));
    f.edJmeno->setText(S("Eva"));
    f.edRodneCislo->setText(S("8551011234"));
    ASSERT_TRUE(f.acUlozit->isEnabled());
    f.acUlozit->trigger();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // RIDVyzivuje wasn't set by the test: saving assigns it, as a braced identifier, and the
    // stored row is found by it.
    const auto r = h::radekPodleId(mzdy, h::PVyzivuje, f.RIDVyzivuje);
    ASSERT_TRUE(r);
    EXPECT_TRUE(f.RIDVyzivuje.startsWith(QLatin1Char('{')));
    EXPECT_EQ(r->value(S("A445")).toString(), S("1-12"));
    EXPECT_EQ(r->value(S("IDPomery")).toString(), pomer);
    EXPECT_EQ(r->value(S("A443")).toDate(), QDate(2024, 1, 1));
    io::Clock::reset();
}

// Each case installs a trigger that aborts one write after others may already have gone through,
// then compares the tables before and after. An action that didn't run as a single transaction
// would leave a difference.
TEST_F(OknoRegistru, AFailureInsideADeletionACopyOrARejectionLeavesEveryRow)
{
    const QString zdroj = podani();
    okno->show();
    struct Pripad {
        const char *akce;
        const char *tabulka, *spoust; // where the write fails, part way through
        bool prijate;
    };
    // Snapshot of the data as one string: the ID, A016 and A012 of the relations, then the row
    // counts of four tables. A half-done rejection shows in A016 or A012, a half-done copy or
    // deletion in the counts.
    const auto stav = [this] {
        return mzdy.scalar(S("SELECT (SELECT GROUP_CONCAT(ID || A016 || A012) FROM Pomery) || ' ' || "
                             "(SELECT COUNT(*) FROM Podani) || (SELECT COUNT(*) FROM Souhrny) || "
                             "(SELECT COUNT(*) FROM PDeti) || (SELECT COUNT(*) FROM PEldp)"))
            .toString();
    };
    // The prijate flag puts the report in the state its action needs: deletion wants one not
    // accepted, a corrective copy an accepted one. The rejection fails on relation 2 alone, so
    // relation 1 could already have been changed by then.
    for (const Pripad &p : {Pripad{"acPodaniSmazat", "Souhrny", "BEFORE DELETE ON Souhrny", false},
                            Pripad{"acPodaniPridatOpravne", "PDeti", "BEFORE INSERT ON PDeti", true},
                            Pripad{"acPomeryBylyZamitnute", "Pomery", "BEFORE UPDATE ON Pomery WHEN OLD.RelCislo = 2", false}}) {
        SCOPED_TRACE(p.akce);
        h::upravRadek(mzdy, h::Podani, zdroj, {{S("StavPodani"), p.prijate}});
        if (QString::fromLatin1(p.akce) == S("acPomeryBylyZamitnute")) {
            h::upravRadek(mzdy, h::Podani, zdroj, {{S("A007"), S("O")}});
            // The rows were changed by SQL behind the window, so it is refreshed first and the
            // marks are set on the reloaded grid.
            okno->acPodaniObnovitExecute();
            okno->prepniZnacku(radekPomeru(1));
            okno->prepniZnacku(radekPomeru(2));
        } else {
            okno->acPodaniObnovitExecute();
        }
        // Created only after the case is prepared, so that it hits the action alone. It must be
        // dropped at the end of the round, because the next one creates a trigger of the same
        // name.
        mzdy.exec(S("CREATE TRIGGER porucha %1 BEGIN SELECT RAISE(ABORT, 'Zápis selhal.'); END").arg(S(p.spoust)));
        const QString pred = stav();
        boxes.clear();
        boxes.yes();
        akce(p.akce)->trigger();
        EXPECT_EQ(stav(), pred);
        EXPECT_EQ(boxes.last(), S("Záznam tabulky %1 nesplňuje podmínky tabulky.").arg(S(p.tabulka)));
        EXPECT_EQ(okno->idPodani, zdroj);
        mzdy.exec(S("DROP TRIGGER porucha"));
        h::upravRadek(mzdy, h::Podani, zdroj, {{S("A007"), S("R")}});
    }
}

TEST_F(OknoRegistru, ARelationBackToCorrectiveTakesTheCorrectedGuidElseTheFileIsRefused)
{
    const QString zdroj = podani();
    h::upravRadek(mzdy, h::Podani, zdroj, {{S("StavPodani"), true}});
    okno->show();
    boxes.yes();
    akce("acPodaniPridatOpravne")->trigger();
    // A012 of relation 2 in the source report, which the corrective report has to refer to.
    // Rejection replaces it with a different value, and the way back must restore exactly this
    // one.
    const QString puvodni =
        mzdy.scalar(S("SELECT A012 FROM Pomery WHERE IDPodani = :p AND RelCislo = 2"), {{S("p"), zdroj}}).toString();
    // Reads idPodani at each call, so it follows the report selected in the window, here the
    // corrective one, and not the source.
    const auto b = [this] {
        return mzdy.scalar(S("SELECT A016 || ' ' || A012 FROM Pomery WHERE IDPodani = :p AND RelCislo = 2"),
                           {{S("p"), okno->idPodani}})
            .toString();
    };

    okno->prepniZnacku(radekPomeru(2));
    akce("acPomeryBylyZamitnute")->trigger();
    EXPECT_TRUE(b().startsWith(S("R ")));
    EXPECT_NE(b(), S("R ") + puvodni);
    okno->prepniZnacku(radekPomeru(2));
    akce("acPomeryZpetNaOpravny")->trigger();
    EXPECT_EQ(b(), S("O ") + puvodni);

    // Renumbers the relation in the source, so the lookup for relation 2 finds nothing there and
    // A012 becomes the text nezjištěno instead of an identifier.
    mzdy.exec(S("UPDATE Pomery SET RelCislo = 9 WHERE IDPodani = :p AND RelCislo = 2"), {{S("p"), zdroj}});
    okno->prepniZnacku(radekPomeru(2));
    akce("acPomeryZpetNaOpravny")->trigger();
    EXPECT_EQ(b(), S("O nezjištěno"));

    framework::globals().FXmlSoubor.clear();
    std::vector<h::NalezKontroly> nalezy;
    // Starts at -1 so that the 0 expected below also proves that the dialog handler ran.
    int prubehu = -1; // progress windows of the generation left while the check window is open
    // Registered before the trigger because the check window opens inside it. The findings are
    // copied out while the dialog still exists, and returning Rejected closes it.
    dialogy.then(S("PodaniKontrolaDat"), [&](QDialog &d) {
        nalezy = static_cast<h::TPodaniKontrolaDat &>(d).nalezy();
        prubehu = int(okno->findChildren<QProgressDialog *>(S("GenerovaniXml")).size());
        return int(QDialog::Rejected);
    });
    akce("acXmlBinding")->trigger();
    EXPECT_TRUE(dialogy.done());
    EXPECT_EQ(prubehu, 0);
    const h::NalezKontroly odmitnuti{2, S("Zorvat chyba"), S("10012 idFormulare: hodnota „nezjištěno“ neodpovídá schématu ČSSZ.")};
    EXPECT_NE(std::find(nalezy.begin(), nalezy.end(), odmitnuti), nalezy.end());
    // A refused document must leave no trace: no file in the output folder and no path in
    // FXmlSoubor, which was cleared above so that an older value can't confuse the check.
    EXPECT_TRUE(QDir(tree.outputs()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(framework::globals().FXmlSoubor.isEmpty());
}

} // namespace
