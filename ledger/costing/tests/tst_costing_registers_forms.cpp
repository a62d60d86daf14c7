/*
 * Drives the costing windows the way a user would, by triggering actions, typing keys and
 * clicking, then compares the stored records, the visible texts and the message boxes. The
 * Kalkulace tests share one temporary company folder whose unit and formula tables exist before a
 * form opens it. Modal dialogs are answered by a function installed through Dialogy, and message
 * boxes by answers queued in zt::Boxes, so both have to be set before the action that needs them.
 * The last test builds two company folders of its own, because it carries costs from one year into
 * the next.
 */
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/report/template.h"
#include "ledger/costing/calculation_formulas.h"
#include "ledger/costing/calculation_formulas_form.h"
#include "ledger/costing/calculation_unit_form.h"
#include "ledger/costing/calculation_units_form.h"
#include "ledger/costing/formula_checker_form.h"
#include "ledger/costing/formula_line_form.h"
#include "ledger/costing/last_year_costs_form.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/costing/formula_list_print.h"
#include "ledger/journal/registers.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Swaps the function that runs modal dialogs for the lifetime of the object. setDialogRunner()
// hands back the previous runner, which the destructor reinstalls, so a test that ends early on a
// failed ASSERT does not leave its runner behind for the next one.
class Dialogy {
public:
    explicit Dialogy(ui::DialogRunner f) : m_old(ui::setDialogRunner(std::move(f))) {}
    ~Dialogy() { ui::setDialogRunner(m_old); }

private:
    ui::DialogRunner m_old;
};

class Kalkulace : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to exist before the Database is opened, and both tables before a form or
        // the checker works with them.
        QDir().mkpath(QDir(firma.path()).filePath(QStringLiteral("Ucet")));
        f.nazev = QStringLiteral("FIRMA24");
        f.slozka = firma.path();
        f.rok = 2024;
        f.hlavicka = QStringLiteral("Pila  |  2024  |  FIRMA24");
        ucet = std::make_unique<db::Database>(f.ucet());
        zaloz_kalkulacni_jednotky(*ucet);
        zaloz_kalkulacni_vzorec(*ucet);
    }
    // Counts through the test's own Database object, so the number shows what was really stored
    // and not what a grid displays.
    qint64 pocet(const char *tabulka) { return ucet->rowCount(QString::fromLatin1(tabulka)); }

    // Members are destroyed in reverse order, so the database object goes before the temporary
    // folder that holds its files.
    QTemporaryDir firma;
    framework::Firma f;
    std::unique_ptr<db::Database> ucet;
    zt::Boxes boxes;
};

} // namespace

TEST_F(Kalkulace, NewUnitListsBothMissingValuesAndStaysOpen)
{
    TForm177 d;
    d.load({});
    d.show();
    // A number of "0" counts as not entered, which is why both messages are listed although the
    // field is not empty.
    EXPECT_EQ(d.scCislo->text(), QStringLiteral("0"));
    EXPECT_EQ(d.scChyby->toPlainText(), QStringLiteral("Zadejte Číslo\nZadejte Text"));
    EXPECT_TRUE(d.scChyby->isVisible());
    d.acUlozit->trigger();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The field held "0" and ends as "7", not "07": the typed digit replaces the initial zero, and
    // x and y are dropped.
    QTest::keyClicks(d.scCislo, QStringLiteral("x7y"));
    EXPECT_EQ(d.scCislo->text(), QStringLiteral("7")) << "the number takes digits only";
    d.scText->setText(QStringLiteral("Pšenice"));
    d.acUlozit->trigger();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.scChyby->isVisible());
}

TEST_F(Kalkulace, UnitsWithOneNumberAreStoredAndDeletingAsksFirst)
{
    // Runs in place of the modal loop: it fills in the detail, saves through the form's own
    // handler and returns the form's result, so a refused save would not count as accepted.
    Dialogy dialogy([](QDialog &d) {
        auto &detail = dynamic_cast<TForm177 &>(d);
        detail.show();
        detail.scCislo->setText(QStringLiteral("7"));
        detail.scText->setText(QStringLiteral("Pšenice"));
        detail.acUlozitExecute();
        return detail.result();
    });
    TForm99 okno;
    okno.otevri(f);
    okno.show();
    okno.findChild<QAction *>(QStringLiteral("acPridat"))->trigger();
    // The second unit has the same number 7 and the same text. Both are kept, so the number is not
    // a unique key.
    okno.findChild<QAction *>(QStringLiteral("acPridat"))->trigger();
    EXPECT_EQ(pocet("Kalk_jed"), 2);

    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // The answer is queued first because the box opens, and is answered, inside the keyClick()
    // call.
    boxes.no();
    QTest::keyClick(okno.grid(), Qt::Key_Delete, Qt::ControlModifier);
    // Exactly one box so far also means that adding the duplicate raised no message.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Smazání kalkulace"));
    EXPECT_EQ(boxes.shown()[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(pocet("Kalk_jed"), 2);
    boxes.yes();
    QTest::keyClick(okno.grid(), Qt::Key_Delete, Qt::ControlModifier);
    // Both records carry number 7, yet one remains, so deletion goes by the record and not by its
    // number.
    EXPECT_EQ(pocet("Kalk_jed"), 1);
}

TEST_F(Kalkulace, CancelledNewFormulaLineLeavesNoRecord)
{
    // Captured by reference, so the same runner rejects the first dialog and accepts the second
    // after the flag changes.
    bool ulozit = false;
    Dialogy dialogy([&](QDialog &d) {
        auto &editor = dynamic_cast<TForm65 &>(d);
        EXPECT_TRUE(editor.windowTitle().endsWith(f.hlavicka));
        // The letter is dropped and the field takes two digits, so "1a23" is stored as formula 12.
        QTest::keyClicks(editor.scCisloVzorce, QStringLiteral("1a23"));
        editor.scPoradi->setText(QStringLiteral("01"));
        // An interval is typed as two three-digit numbers without a separator: 100199 means 100 to
        // 199, as the label lbVykony1 later shows.
        QTest::keyClicks(editor.scVykony[0], QStringLiteral("100199"));
        // Of the typed "32" the value 2 is what gets stored; the 3 does not stay in the field.
        QTest::keyClicks(editor.scKteraNj, QStringLiteral("32"));
        return ulozit ? QDialog::Accepted : QDialog::Rejected;
    });
    TForm64 okno;
    okno.otevri(f);
    okno.show();
    okno.findChild<QAction *>(QStringLiteral("acPridat"))->trigger();
    EXPECT_EQ(pocet("VZOREC"), 0);
    EXPECT_FALSE(okno.findChild<QAction *>(QStringLiteral("acUpravit"))->isEnabled());
    ulozit = true;
    okno.findChild<QAction *>(QStringLiteral("acPridat"))->trigger();
    // Reads the formulas back from the database, so the checks below cover what the form stored
    // after the accepted dialog.
    const std::vector<costing::RadekVzorce> radky = costing::nactiVzorce(*ucet);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].cislo_vzorce, 12);
    EXPECT_EQ(radky[0].vykony[0], QStringLiteral("100199"));
    EXPECT_EQ(radky[0].ktera_nj, 2);
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("lbVykony1"))->text(), QStringLiteral("100  až  199"));
    EXPECT_TRUE(okno.findChild<QAction *>(QStringLiteral("acUpravit"))->isEnabled());
}

TEST_F(Kalkulace, CheckerClosesItselfOnlyWhenAskedAndFindingNothing)
{
    costing::RadekVzorce r;
    r.cislo_vzorce = 1;
    r.poradi = QStringLiteral("01");
    // Formula 1 covers performances 100 to 199, so the 150 inserted below is covered and the later
    // 205 is not.
    r.vykony[0] = QStringLiteral("100199");
    costing::zapis_radek_vzorce(*ucet, r);
    const auto ka = zaloz_kalkulace(*ucet);
    ucet->exec(QStringLiteral("INSERT INTO %1 (Vykon) VALUES (150)").arg(ka->name()));

    TForm67 kontrola;
    // With false the window closes by itself when nothing is found; with true it stays open to
    // show the clean result.
    kontrola.priprav(f, ka->name(), false);
    kontrola.show();
    // The check finishes in the event loop after show(), so the test has to let events run before
    // it looks at the window.
    QTest::qWait(20);
    EXPECT_FALSE(kontrola.isVisible());
    EXPECT_TRUE(kontrola.bezChyb());

    kontrola.priprav(f, ka->name(), true);
    kontrola.show();
    QTest::qWait(20);
    ASSERT_TRUE(kontrola.isVisible());
    const QString bez = QString(38, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY");
    for (const char *s : {"ListBox1", "ListBox2"})
        EXPECT_EQ(kontrola.findChild<QListWidget *>(QString::fromLatin1(s))->item(2)->text(), bez) << s;
    EXPECT_FALSE(kontrola.findChild<QPushButton *>(QStringLiteral("Button2"))->isEnabled());
    kontrola.Button1Click();
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The last argument of priprav() is false again, but 205 lies outside 100 to 199, so the error
    // overrides the automatic closing.
    ucet->exec(QStringLiteral("INSERT INTO %1 (Vykon) VALUES (205)").arg(ka->name()));
    kontrola.priprav(f, ka->name(), false);
    kontrola.show();
    QTest::qWait(20);
    ASSERT_TRUE(kontrola.isVisible()) << "an error keeps it open";
    EXPECT_EQ(kontrola.findChild<QListWidget *>(QStringLiteral("ListBox2"))->item(0)->text(),
              QStringLiteral("Výkon 205 není zadaný v žádném kalkulačním vzorci."));
    EXPECT_TRUE(kontrola.findChild<QPushButton *>(QStringLiteral("Button2"))->isEnabled());
    kontrola.Button1Click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Sestavu bude možné zpracovat až po odstranění chyb.")});
}

TEST_F(Kalkulace, ListOfFormulasShowsTheGivenIntervals)
{
    costing::RadekVzorce prvni;
    prvni.cislo_vzorce = 1;
    prvni.poradi = QStringLiteral("01");
    prvni.text = QStringLiteral("Přímý materiál");
    // Slot 0 is left empty on purpose. The printout keeps its place, which gives the bare comma in
    // "platí pro výkony: , 200 - 299" and the dotted line number 1.
    prvni.vykony[1] = QStringLiteral("200299");
    // Two accounts of six digits, three for the main account and three for the subaccount: printed
    // as 501/001 až 501/004.
    prvni.hodnota[1] = QStringLiteral("501001501004");
    costing::zapis_radek_vzorce(*ucet, prvni);
    f.udaje.Adr1 = QStringLiteral("Pila Horní Dolní s.r.o.");
    const report::Document d = costing::opisVzorcu(*ucet, f)->layout();
    QStringList texty;
    for (const QString &t : d.texts(0))
        texty << t.trimmed();
    for (const char *t : {"OPIS  ZADANÝCH  KALKULAČNÍCH  VZORCŮ", "KALKULAČNÍ VZOREC č. 1", "platí pro výkony: , 200 - 299",
                          "Přímý materiál", "1.         ..", "2. 501/001 až 501/004", "<<<  konec tisku  >>>",
                          "Rok: 2024", "Pila Horní Dolní s.r.o."}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t)));
    }
    EXPECT_EQ(texty.count(QStringLiteral("1.         ..")), 2) << "the first value line and the first natural-unit line";
}

TEST(NakladyMinulehoRoku, BuildShowsTheRowsAndAsksBeforeReplacingThem)
{
    zt::Boxes boxes;
    QTemporaryDir koren;
    // The form is given just the FIRMA24 folder, its name and the year, so it has to find the
    // FIRMA23 folder by itself.
    const QString letos = koren.filePath(QStringLiteral("FIRMA24/Ucet")), loni = koren.filePath(QStringLiteral("FIRMA23/Ucet"));
    QDir().mkpath(letos);
    QDir().mkpath(loni);
    framework::Firma f;
    f.nazev = QStringLiteral("FIRMA24");
    f.slozka = koren.filePath(QStringLiteral("FIRMA24"));
    f.rok = 2024;
    db::Database loniDb(loni);
    zaloz_ucetni_pripady(loniDb);
    UcetniZaznam z;
    z.Rok_zuctovani = 2023;
    z.Mesic_zuctovani = 11;
    z.Su = 501;
    z.St = 3;
    z.Vykon = 205;
    z.Kcs_MD = 1000;
    pripoj(loniDb, z);
    RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    ASSERT_TRUE(zapis_ridici_soubor(letos, rid));

    TForm55 okno;
    okno.otevri(f);
    okno.show();
    EXPECT_EQ(okno.grid()->model()->rowCount(), 0);
    // The control file with the performance intervals does not exist yet, so the build ends with a
    // message instead of rows.
    okno.Button3Click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Soubor \"MIN_ROK\" nelze vytvořit automaticky,\n"
                                                        "protože nebyl nalezen soubor \"RID_NV.IDX\".")});
    RidNv nv = RidNv::vychozi();
    // This year runs from 100 to 199 and next year from 200 to 299. Last year's 205 therefore
    // moves down by 100 and appears as 105.
    nv.vykony = {QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("200"), QStringLiteral("299")};
    ASSERT_TRUE(zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(letos));
    ASSERT_TRUE(zapis_ridici_soubor_pro_nedokoncenou_vyrobu(letos, nv));
    boxes.clear();
    okno.Button3Click();
    EXPECT_TRUE(boxes.texts().isEmpty());
    QAbstractItemModel *m = okno.grid()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("105"));
    EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("1\u00a0000,00"));

    // Rows exist now, so the build asks before replacing them; the answer No leaves the one row in
    // place.
    boxes.no();
    okno.Button3Click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Data minulého roku již existují. Přepsat?")});
    EXPECT_EQ(okno.grid()->model()->rowCount(), 1);

    report::TemplateReport sablona;
    ASSERT_TRUE(sablona.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/uc_naklady_minrok_ucet.fr3"))).ok());
    db::Database ucet(letos);
    // The template gets its data and the year before prepare(). From 2024 it prints 2023 as the
    // source year, and centre 3 comes out as "03".
    pripravTiskMinulehoRoku(sablona, ucet, 2024);
    const auto tisk = sablona.prepare();
    ASSERT_TRUE(tisk.ok()) << tisk.error().toStdString();
    QStringList texty;
    for (const QString &t : tisk.value().texts(0))
        texty << t.trimmed();
    for (const char *t : {"Rok: 2024", "převzato z roku 2023", "105", "501", "03"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << texty.join(QLatin1Char('|')).toStdString();
    }
}
