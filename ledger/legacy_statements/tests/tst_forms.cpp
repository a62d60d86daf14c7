/*
 * Drives the legacy statement windows without a user: the correction dialog, the menu with its
 * parameter grid, the engine window and the parameter print. A test first writes parameter tables
 * or the control record into the fixture's company folder and then hands the company to the form,
 * which picks the state up from there. Child widgets are reached by object name, message boxes are
 * read back through the fixture's Boxes member, and the modal results screen is answered by a
 * replaceable dialog runner. Messages and labels are compared as full Czech texts, so a change of
 * wording shows up here.
 */
#include "framework/testing/boxes.h"
#include "ledger/journal/control.h"
#include "ledger/legacy_statements/engine_form.h"
#include "ledger/legacy_statements/menu_form.h"
#include "ledger/legacy_statements/parameter_dialog_form.h"
#include "ledger/legacy_statements/parameter_print.h"
#include "ledger/legacy_statements/workbooks.h"
#include "platform/report/pagemodel.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "service/ledgerfiles/statement_bases.h"

#include "legacy_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {

// Looks a descendant up by object name and type. EXPECT_NE records a missing name but does not end
// the test, so the null pointer still reaches the caller; the name in the failure text tells which
// lookup it was.
template <class T>
T *dite(QWidget &w, const char *name)
{
    T *t = w.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
}

class Okna : public Firma {
protected:
    // Starts from a default control record and sets just the organisation type. It has to run
    // before nastavFirmu, and again before another nastavFirmu when a test switches the type.
    void typ(int typ)
    {
        ledger::RidUcet rid;
        rid.typ_organizace = quint8(typ);
        ledger::zapis_ridici_soubor(firma.ucet(), rid);
    }
    // A fixture member, so it covers the whole test body: messages raised by any form can be read
    // with last().
    zt::Boxes boxy;
};

} // namespace

TEST_F(Okna, CorrectionDialogChecksAsYouType)
{
    TForm58 f;
    f.napln(Tabulka::Hospodarska, {7, QStringLiteral("ROZVAHA"), 62, QStringLiteral("C."), QStringLiteral("Pasiva"), QStringLiteral("071")});
    QLabel *stav = dite<QLabel>(f, "lbStav");
    // The label takes the statement name in the genitive: ROZVAHA becomes ROZVAHY, and PŘÍLOHA
    // below becomes PŘÍLOHY.
    EXPECT_EQ(dite<QLabel>(f, "lbVykaz")->text(), QStringLiteral("ROZVAHY"));
    EXPECT_EQ(stav->text(), QStringLiteral("bez chyby"));
    f.Edit1->setText(QStringLiteral("071,k071"));
    EXPECT_EQ(stav->text(), QStringLiteral("chyba na posici 5"));
    EXPECT_FALSE(f.Button1->isEnabled());
    // Refilling an open dialog has to judge the new text against the new line and drop the earlier
    // error, otherwise the button would stay disabled for a correct parameter.
    f.napln(Tabulka::Hospodarska, {7, QStringLiteral("ROZVAHA"), 61, {}, {}, QStringLiteral("071,k071")});
    EXPECT_EQ(stav->text(), QStringLiteral("bez chyby"));
    EXPECT_TRUE(f.Button1->isEnabled());
    f.napln(Tabulka::Prispevkova, {7, QStringLiteral("PŘÍLOHA"), 9, {}, {}, QStringLiteral("691/AÚ")});
    EXPECT_EQ(dite<QLabel>(f, "lbVykaz")->text(), QStringLiteral("PŘÍLOHY"));
    EXPECT_TRUE(f.Button1->isEnabled());
}

TEST_F(Okna, MenuShowsThePanelOfTheOrganisationTypeAndMissingTables)
{
    typ(2);
    TForm57 f;
    f.nastavFirmu(firma);
    // isVisible() is true just when the parents are shown too, so without show() the positive
    // checks below would fail.
    f.show();
    EXPECT_FALSE(dite<QWidget>(f, "pnHospodarska")->isVisible());
    EXPECT_FALSE(dite<QWidget>(f, "pnExcel")->isVisible());
    EXPECT_TRUE(dite<QWidget>(f, "pnPrispevkova")->isVisible());
    EXPECT_FALSE(dite<QPushButton>(f, "btSestavitP")->isEnabled());
    EXPECT_EQ(dite<QLabel>(f, "lbChybiP")->text(), QStringLiteral("Chybí soubor \"ROVY_PRI.DB\"."));
    EXPECT_TRUE(dite<QLabel>(f, "lbChybiP")->isVisible());

    // The table created here belongs to the other kind. After the switch to type 1 the Hospodarska
    // table is still absent, which is why its label appears and its update button stays disabled.
    tabulka(Tabulka::Prispevkova, {{"ROZVAHA", 1, ""}});
    typ(1);
    f.nastavFirmu(firma);
    EXPECT_TRUE(dite<QWidget>(f, "pnHospodarska")->isVisible());
    EXPECT_TRUE(dite<QWidget>(f, "pnExcel")->isVisible());
    EXPECT_TRUE(dite<QLabel>(f, "lbChybiH")->isVisible());
    EXPECT_TRUE(dite<QLabel>(f, "lbChybiZ")->isVisible());
    EXPECT_FALSE(dite<QPushButton>(f, "btAktualizovatH")->isEnabled());
}

TEST_F(Okna, SearchFilterKeepsRowsThatCouldHoldTheAccount)
{
    tabulka(Tabulka::Hospodarska, {{"ROZVAHA", 1, ""},
                                   {"ROZVAHA", 2, "501"},
                                   {"ROZVAHA", 3, "31*"},
                                   {"ROZVAHA", 5, "3*1"},
                                   {"ROZVAHA", 6, "312"},
                                   {"ROZVAHA", 7, "221,311/5**"},
                                   {"ROZVAHA", 8, "5*1"}});
    TForm57 f;
    f.nastavFirmu(firma);
    f.show();
    f.aktualizovat(Tabulka::Hospodarska);
    auto *grid = dite<ui::DataGrid>(f, "DBGrid1");
    EXPECT_EQ(grid->model()->rowCount(), 7);
    // Line 1 is a sum row: no correction offered.
    EXPECT_FALSE(dite<QPushButton>(f, "btOpravit")->isEnabled());
    EXPECT_TRUE(dite<QLabel>(f, "lbSoucet1")->isVisible());
    auto *hledani = dite<QLineEdit>(f, "edHledani");
    struct Pripad {
        const char *hledany;
        std::vector<int> radky;
    } pripady[] = {{"5", {2, 7, 8}}, {"311", {3, 5, 7}}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.hledany);
        f.hledejClick();
        hledani->setText(QString::fromLatin1(p.hledany));
        f.filtrujClick();
        std::vector<int> radky;
        // Column 3 holds the statement line number, so the comparison is by line and also checks
        // the order of the rows.
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            radky.push_back(grid->model()->index(i, 3).data().toInt());
        EXPECT_EQ(radky, p.radky);
        // The full seven rows must be back before the next round, or the second search would work
        // on an already narrowed grid.
        f.zrusitFiltrClick();
        EXPECT_EQ(grid->model()->rowCount(), 7);
    }
    f.konecClick();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(dite<QWidget>(f, "pnExcel")->isVisible());
}

TEST_F(Okna, BadParameterRefusesTheBuild)
{
    tabulka(Tabulka::Hospodarska, {{"ROZVAHA", 1, ""}, {"ROZVAHA", 5, "5X1"}});
    TForm57 f;
    f.nastavFirmu(firma);
    f.sestavit(Tabulka::Hospodarska);
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor \"ROVY_H_P.Db\" vykazuje logickou chybu.\nVýkaz: ROZVAHA, Řádek: 5, Parametr: 5X1\n\n"
                                          "Nelze pokračovat - proveďte kontrolu a opravu."));
    // The engine window would be a TForm60 child of the menu; finding none shows that the refusal
    // came before it was opened.
    EXPECT_EQ(f.findChild<TForm60 *>(), nullptr);
}

TEST_F(Okna, WorkbookNoticeShowsTheWriteTime)
{
    // Day, month and hour are written without a leading zero but minutes keep two digits, so 9:05
    // reads 9.05.
    EXPECT_EQ(popisZapisu(QDateTime(QDate(2024, 3, 5), QTime(9, 5))), QStringLiteral("dne 5.3.2024 v 9.05 hod."));
    EXPECT_EQ(oznameniSesitu(firma.ucet(), QStringLiteral("ro_pl_"), 2024), QStringLiteral("není"));
    // Both files get the same time, so age cannot decide between them. The first name is in
    // capitals to exercise a lookup that ignores case.
    for (const char *jmeno : {"RO_PL_24.xls", "ro_pl_24.xlsx"}) {
        QFile f(firma.ucet() + QLatin1Char('/') + QLatin1String(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // setFileTime needs an open file, hence the call before f goes out of scope.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 11, 30), QTime(9, 5)), QFileDevice::FileModificationTime));
    }
    // With both formats present the .xlsx is chosen; once it is removed the .xls is found under
    // its real, upper-case name.
    EXPECT_EQ(najdiSesit(firma.ucet(), QStringLiteral("ro_pl_"), 2024).value(), firma.ucet() + QStringLiteral("/ro_pl_24.xlsx"));
    EXPECT_EQ(oznameniSesitu(firma.ucet(), QStringLiteral("ro_pl_"), 2024), QStringLiteral("dne 30.11.2024 v 9.05 hod."));
    QFile::remove(firma.ucet() + QStringLiteral("/ro_pl_24.xlsx"));
    EXPECT_TRUE(najdiSesit(firma.ucet(), QStringLiteral("ro_pl_"), 2024).value().endsWith(QStringLiteral("RO_PL_24.xls")));
}

TEST_F(Okna, EngineWindowMonthAndMainActivityCentre)
{
    typ(2);
    tabulka(Tabulka::Prispevkova, {{"ROZVAHA", 2, "012"}});
    radek(12, 0, 100, 1);
    db::Database u(firma.ucet());
    const auto radky = nactiRadky(u, Tabulka::Prispevkova);
    TForm60 f;
    f.nastav(firma, Tabulka::Prispevkova, radky, nacti_parametry(radky, Tabulka::Prispevkova).polozky);
    EXPECT_TRUE(f.Edit2->isEnabled());
    // Values outside the months 1 to 12, and an empty field, keep the start button disabled.
    for (const char *m : {"13", "", "0"}) {
        f.Edit1->setText(QString::fromLatin1(m));
        EXPECT_FALSE(f.Button3->isEnabled()) << m;
    }
    f.Edit1->setText(QStringLiteral("2"));
    EXPECT_TRUE(f.Button3->isEnabled());
    // A valid month enables the button, but a run without the centre of the main activity ends in
    // a message. Filling Edit4 lets the same click go through.
    f.Button3->click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste středisko, kde je provozována hlavní činnost."));
    f.Edit4->setText(QStringLiteral("1"));
    // The results screen shows the run's work table while it is open.
    QString aktiva, tabulka;
    // From here on the local tabulka hides the fixture method of that name, so tables have to be
    // created earlier in the test.
    qint64 radku = 0;
    // Stands in for the modal loop of the results screen. It runs while the work table still
    // exists, which is the one moment its rows can be counted, and returns Rejected to close the
    // screen.
    const ui::DialogRunner predtim = ui::setDialogRunner([&](QDialog &d) {
        aktiva = d.findChild<QLabel *>(QStringLiteral("lbAktiva"))->text();
        tabulka = f.vykaz().tabulka;
        radku = u.rowCount(tabulka);
        return int(QDialog::Rejected);
    });
    f.Button3->click();
    // The runner captures locals by reference, so the previous one must be back before they go out
    // of scope.
    ui::setDialogRunner(predtim);
    EXPECT_EQ(aktiva, QStringLiteral("100.00 Kč"));
    EXPECT_TRUE(tabulka.startsWith(QStringLiteral("VY")));
    EXPECT_EQ(radku, qint64(f.vykaz().vystup.size()));
    EXPECT_EQ(f.vykaz().hodnoty.r(2, 2), 100);
    EXPECT_EQ(f.vykaz().hodnoty.r(125, 2), 100);
    // The work table is gone once the results screen closes.
    for (const QString &t : u.tables())
        EXPECT_FALSE(t.startsWith(QStringLiteral("VY"), Qt::CaseInsensitive)) << t.toStdString();
}

TEST_F(Okna, ParameterPrintGroupsByStatement)
{
    db::Database u(firma.ucet());
    ASSERT_TRUE(service::zalozZakladyVykazu(u, service::DruhZakladu::Prispevkova).ok());
    firma.udaje.Adr1 = QStringLiteral("Školka Kopretina");
    auto r = TForm122(nactiRadky(u, Tabulka::Prispevkova), Tabulka::Prispevkova, firma);
    const report::Document d = r->layout();
    QStringList texty;
    // Texts of every page are joined, so contains() works wherever a text falls and the count of 1
    // proves a single end mark in the whole print.
    for (int p = 0; p < d.pageCount(); ++p)
        texty << d.texts(p);
    EXPECT_TRUE(texty.contains(QStringLiteral("PARAMETRY  PRO  SESTAVENÍ  VYKAZŮ")));
    EXPECT_TRUE(texty.contains(QStringLiteral("(příspěvková organizace)")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Školka Kopretina")));
    EXPECT_TRUE(texty.contains(QStringLiteral("202.")));
    EXPECT_TRUE(texty.contains(QStringLiteral("PŘÍLOHA")));
    EXPECT_EQ(texty.count(QStringLiteral("<<<  konec tisku  >>>")), 1);
    EXPECT_TRUE(texty.contains(QStringLiteral("konec stránky: 1")));
}
