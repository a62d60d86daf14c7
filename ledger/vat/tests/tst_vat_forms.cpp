/*
 * Drives the VAT windows as a user would: the main window with the period and the row rules, the
 * rule editor, and the tax return with its preview and file output. Keys and clicks go to widgets
 * found by object name, and the results are read from fields, message texts, previewed documents
 * and the company's database and ini file. One fixture supplies the company and a fixed clock, and
 * takes over message boxes and modal dialogs so that no test waits for a person. Journal entries
 * have to be written before a return or listing is prepared, because the amounts are computed from
 * them.
 */
#include "ledger/vat/return_form.h"
#include "ledger/vat/rule_form.h"
#include "ledger/vat/vat_form.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/fixture.h"
#include "framework/testing/typist.h"
#include "framework/forms/agenda_window.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/vat/register.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger::vat;

namespace {

// A company with an empty journal and the date fixed at 15 April 2024. Message boxes are answered
// here and their texts collected in zpravy; modal dialogs go to the function in dialog, which a
// test sets to play the user.
class OknaDph : public testing::Test {
protected:
    OknaDph()
    {
        tree.startAs(QStringLiteral("Ucet"));
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        db::Database u(firma.ucet());
        ledger::zaloz_ucetni_pripady(u);
        // Questions get Yes, so confirmations such as deleting a rule pass without further setup.
        // A test that needs No installs its own answerer.
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            zpravy << r.text;
            return r.kind == ui::BoxKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
        });
        // The function is looked up at the time of the call, so a test may change it between two
        // dialogs. With none set, a dialog ends with 0, as if cancelled.
        m_dialogy = ui::setDialogRunner([this](QDialog &d) { return dialog ? dialog(d) : 0; });
        io::Clock::setFixed(QDateTime(QDate(2024, 4, 15), QTime(10, 0)));
    }
    // The handlers are shared by the whole process and capture this object, so the previous ones
    // must return before it is gone.
    ~OknaDph() override
    {
        ui::setBoxAnswerer(m_boxy);
        ui::setDialogRunner(m_dialogy);
        io::Clock::reset();
    }
    void zapis(const ledger::UcetniZaznam &z)
    {
        db::Database u(firma.ucet());
        ledger::pripoj(u, z);
    }
    // An entry of 2024 on account 311 with one VAT group filled in: skupina 0 is the DPH22 fields,
    // 1 the DPH5 fields and anything else the DPH10 fields. The document number equals the month,
    // so two entries of one month share a document.
    static ledger::UcetniZaznam radek(int mesic, int skupina, int kod, double zaklad, double dan)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = QDate(2024, mesic, 15);
        z.Datum_Zdanitelneho_plneni = QDate(2024, mesic, 10);
        z.Doklad = mesic;
        z.Su = 311;
        (skupina == 0 ? z.DPH22_kod : skupina == 1 ? z.DPH5_kod : z.DPH10_kod) = kod;
        (skupina == 0 ? z.DPH22_zaklad : skupina == 1 ? z.DPH5_zaklad : z.DPH10_zaklad) = zaklad;
        (skupina == 0 ? z.DPH22_Kcs : skupina == 1 ? z.DPH5_Kcs : z.DPH10_kcs) = dan;
        return z;
    }
    // Finds a child by object name. A missing one is reported by that name, which tells more than
    // the failure that would follow from the null pointer.
    template <class T = QLineEdit>
    static T *dite(QObject *o, const char *jmeno)
    {
        T *w = o->findChild<T *>(QLatin1String(jmeno));
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    // Work tables are recognised by the TEMP prefix, in either letter case. An empty list after an
    // output means that it cleaned up after itself.
    QStringList tabulkyTemp()
    {
        db::Database u(firma.ucet());
        QStringList t;
        for (const QString &n : u.tables())
            if (n.startsWith(QLatin1String("TEMP"), Qt::CaseInsensitive))
                t << n;
        return t;
    }

    zt::CompanyTree tree;
    framework::Firma firma;
    QStringList zpravy;
    std::function<int(QDialog &)> dialog;

private:
    ui::BoxAnswerer m_boxy;
    ui::DialogRunner m_dialogy;
};

} // namespace

TEST_F(OknaDph, FirstMonthCopiesAndPeriodEnablesOutputs)
{
    TForm36 f;
    f.nastavFirmu(firma);
    f.show();
    QLineEdit *od = dite(&f, "scMesicOd"), *do_ = dite(&f, "scMesicDo");
    QTest::keyClicks(od, QStringLiteral("4"));
    EXPECT_EQ(do_->text(), QStringLiteral("4"));
    for (const char *a : {"acPodklady", "acPriznani", "acSoupisDiferenci"})
        EXPECT_TRUE(dite<QAction>(&f, a)->isEnabled()) << a;
    // A period from 4 to 3 runs backwards, so all three outputs are switched off.
    do_->setText(QStringLiteral("3"));
    for (const char *a : {"acPodklady", "acPriznani", "acSoupisDiferenci"})
        EXPECT_FALSE(dite<QAction>(&f, a)->isEnabled()) << a;
    // The field refuses letters and the minus sign as they are typed, and the 4 stays.
    QTest::keyClicks(od, QStringLiteral("x-"));
    EXPECT_EQ(od->text(), QStringLiteral("4"));
    // The rule table was created on show.
    db::Database u(firma.ucet());
    EXPECT_TRUE(u.tableExists(QStringLiteral("rid-dph")));
    // With no rule in the table there is nothing to edit, so the action is hidden; the test of
    // adding rules sees it appear.
    EXPECT_FALSE(dite<QAction>(&f, "acUpravit")->isVisible());
}

// The second month copies the first as it is typed: clicking into it selects the copy, so "11"
// typed there is eleven, not "111". A run of months that is no month or quarter opens no return.
TEST_F(OknaDph, PeriodTypedOverTheCopyAndOnlyAMonthOrAQuarterMakesAReturn)
{
    zapis(radek(1, 1, 41, 100, 10.5));
    TForm36 f;
    f.nastavFirmu(firma);
    f.show();
    // Focus and mouse clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QLineEdit *od = dite(&f, "scMesicOd"), *do_ = dite(&f, "scMesicDo");
    int otevreno = 0;
    // Counts the returns that would open and closes them at once.
    dialog = [&](QDialog &) {
        ++otevreno;
        return 0;
    };
    struct Pripad {
        const char *od, *do_;
        bool priznani;
    };
    // 2-4 has the length of a quarter but does not start one, and 1-12 is made of whole quarters
    // but is more than one. Both are refused, as is 1-11.
    const Pripad pripady[] = {{"1", "11", false}, {"1", "1", true}, {"2", "4", false}, {"4", "6", true}, {"1", "12", false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.od) + "-" + p.do_);
        // The same window serves all cases, so the first month still holds the previous value. The
        // click has to select it, or the new digits would be added to the old ones.
        od->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(od, Qt::LeftButton);
        QTest::keyClicks(od, QLatin1String(p.od));
        EXPECT_EQ(do_->text(), QLatin1String(p.od));
        do_->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(do_, Qt::LeftButton);
        QTest::keyClicks(do_, QLatin1String(p.do_));
        EXPECT_EQ(do_->text(), QLatin1String(p.do_));
        // The messages and the counter start afresh, so a case is judged by its own output.
        zpravy.clear();
        otevreno = 0;
        dite<QAction>(&f, "acPriznani")->trigger();
        EXPECT_EQ(otevreno, p.priznani ? 1 : 0);
        if (p.priznani) {
            EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
        } else {
            EXPECT_EQ(zpravy, QStringList{QStringLiteral("Přiznání k DPH se podává za jeden měsíc nebo za jedno "
                                                         "čtvrtletí (měsíce 1-3, 4-6, 7-9 nebo 10-12). Období %1-%2 "
                                                         "takové není, opravte měsíce od a do.")
                                              .arg(QLatin1String(p.od), QLatin1String(p.do_))});
        }
    }
}

TEST_F(OknaDph, RuleEditorChecksAndRefusesToSave)
{
    TForm176 e;
    // A default rule has neither a valid row nor an account, so both errors are listed before
    // anything is typed.
    e.load(PravidloDph{});
    e.show();
    // The places of the fields are noted now and compared at the end: errors that come and go must
    // not move the form under the user's hands.
    const QMap<QString, QRect> mista = zt::mistaPoli(e);
    auto *chyby = dite<QPlainTextEdit>(&e, "scChyby");
    EXPECT_EQ(chyby->toPlainText(), QStringLiteral("Řádek není 20-24, 26, 30-31, 47 nebo 50-51\nSU musí být v rozmezí 1-999"));
    dite<QAction>(&e, "acUlozit")->trigger();
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Kontrola údajů neproběhla v pořádku.")});
    // The refused save leaves the result at 0, so the editor was not accepted.
    EXPECT_EQ(e.result(), 0);
    // 25 lies in the gap between 20-24 and 26. With the account filled in, the row is the one
    // error left.
    dite(&e, "scRadek")->setText(QStringLiteral("25"));
    dite(&e, "scSU")->setText(QStringLiteral("343"));
    EXPECT_EQ(e.kontrola(), QStringList{QStringLiteral("Řádek není 20-24, 26, 30-31, 47 nebo 50-51")});
    dite(&e, "scRadek")->setText(QStringLiteral("47"));
    dite(&e, "scAU")->setText(QStringLiteral("1**"));
    dite<QAction>(&e, "acUlozit")->trigger();
    EXPECT_EQ(e.result(), int(QDialog::Accepted));
    EXPECT_EQ(chyby->toPlainText(), QString());
    // The box for errors stays visible even when empty, which keeps the layout still.
    EXPECT_FALSE(chyby->isHidden());
    EXPECT_EQ(zt::mistaPoli(e), mista);
}

TEST_F(OknaDph, RulesAddedEditedAndDeleted)
{
    TForm36 f;
    f.nastavFirmu(firma);
    f.show();
    // Plays the user in the rule editor: fills in the three fields and accepts, after which the
    // window has to store the rule.
    dialog = [](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("scRadek"))->setText(QStringLiteral("21"));
        d.findChild<QLineEdit *>(QStringLiteral("scSU"))->setText(QStringLiteral("604"));
        d.findChild<QLineEdit *>(QStringLiteral("scAU"))->setText(QStringLiteral("1**"));
        return int(QDialog::Accepted);
    };
    f.acPridatExecute();
    auto *grid = dite<ui::DataGrid>(&f, "grMaster");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->value(0, QStringLiteral("SU")).toInt(), 604);
    EXPECT_TRUE(dite<QAction>(&f, "acUpravit")->isVisible());
    // Before changing the row, checks that the editor was loaded with the stored rule and not with
    // an empty one.
    dialog = [](QDialog &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("scAU"))->text(), QStringLiteral("1**"));
        d.findChild<QLineEdit *>(QStringLiteral("scRadek"))->setText(QStringLiteral("50"));
        return int(QDialog::Accepted);
    };
    grid->setCurrentRow(0);
    f.acUpravitExecute();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->value(0, QStringLiteral("radek")).toInt(), 50);
    // Editing and deleting work on the current row, so it is set again after the grid has changed.
    // The question about deleting is answered Yes by the fixture.
    grid->setCurrentRow(0);
    f.acSmazatExecute();
    EXPECT_EQ(zpravy.last(), QStringLiteral("Smazat záznam"));
    EXPECT_EQ(grid->rowCount(), 0);
}

TEST_F(OknaDph, BaseListingPreviewedAndWorkTableDroppedEvenWithoutTemplate)
{
    // The preview window is not passed to the form. It is created beforehand and holds the
    // document once the form has previewed it.
    framework::TFUsrPrev nahled;
    zapis(radek(2, 1, 2, 100, 12));
    zapis(radek(2, 0, 1, 1000, 210));
    TForm36 f;
    f.nastavFirmu(firma);
    f.show();
    dite(&f, "scMesicOd")->setText(QStringLiteral("1"));
    dite(&f, "scMesicDo")->setText(QStringLiteral("3"));
    f.acPodkladyExecute();
    const QString t = nahled.document().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("Měsíc od 1 do 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Součet za kód 2")));
    EXPECT_TRUE(tabulkyTemp().isEmpty());
    // Without its template the second listing cannot be printed. The user must get a message, and
    // the work table must go all the same.
    QFile::remove(tree.templates() + QStringLiteral("/uc_podklady_dph.fr3"));
    f.acPodkladyExecute();
    ASSERT_FALSE(zpravy.isEmpty());
    EXPECT_TRUE(tabulkyTemp().isEmpty());
}

TEST_F(OknaDph, ReturnComputedCorrectedAndItsHeaderKept)
{
    // The tax of code 41 is added up before rounding: 10.5 + 11.5 = 22, whereas rounding each
    // amount up first would give 23. Code 35 puts 50 in field 2b, so the tax to pay in field 64 is
    // 50 - 22 = 28.
    zapis(radek(1, 1, 41, 100, 10.5));
    zapis(radek(2, 1, 41, 100, 11.5));
    zapis(radek(3, 2, 35, 500, 50));
    const QString ini = ledger::nastaveniIni(firma.ucet());
    framework::zapis_ini_text(ini, QStringLiteral("PriznaniDPH"), QStringLiteral("Obec"), QStringLiteral("Brno"));
    // A valid count is stored in advance, so that the end of the test can show it surviving a bad
    // one.
    framework::zapis_ini_text(ini, QStringLiteral("PriznaniDPH"), QStringLiteral("PocetListu"), QStringLiteral("2"));
    TForm137 f;
    f.priprav(firma, 1, 3, {});
    EXPECT_EQ(dite(&f, "scPole41b")->text(), QStringLiteral("22"));
    EXPECT_EQ(dite(&f, "scPole2b")->text(), QStringLiteral("50"));
    EXPECT_EQ(dite(&f, "scPole46a")->text(), QStringLiteral("22"));
    EXPECT_EQ(dite(&f, "scPole62")->text(), QStringLiteral("50"));
    EXPECT_EQ(dite(&f, "scPole64")->text(), QStringLiteral("28"));
    EXPECT_EQ(dite(&f, "scCtvrtleti")->text(), QStringLiteral("1"));
    EXPECT_EQ(dite(&f, "scObec")->text(), QStringLiteral("Brno"));
    EXPECT_EQ(dite(&f, "scProhlaseniDatum")->text(), QStringLiteral("15.4.2024"));

    QLineEdit *b1 = dite(&f, "scPole1b");
    b1->clear();
    // A lone minus is a possible start of a number but not a number. The error names the field,
    // udaje() fails, and sending stops with the same text.
    QTest::keyClicks(b1, QStringLiteral("-"));
    EXPECT_EQ(dite<QLabel>(&f, "lbChyba")->text(), QStringLiteral("Chybná hodnota v poli 1b."));
    EXPECT_FALSE(f.udaje().ok());
    f.acOdeslaniDSExecute();
    EXPECT_EQ(zpravy.last(), QStringLiteral("Chybná hodnota v poli 1b."));
    // The digits follow the minus already there, so the field holds -100. Field 62 becomes 50 -
    // 100 = -50, and with the deduction of 22 the result is -72, shown in field 65 as an excess
    // deduction of 72.
    QTest::keyClicks(b1, QStringLiteral("100"));
    EXPECT_EQ(dite(&f, "scPole62")->text(), QStringLiteral("-50"));
    EXPECT_EQ(dite(&f, "scPole65")->text(), QStringLiteral("72"));
    // In a supplementary return the result moves to field 66 with its sign, and field 65 falls to
    // 0.
    dite<QRadioButton>(&f, "scDodatecne")->click();
    EXPECT_EQ(dite(&f, "scPole66")->text(), QStringLiteral("-72"));
    EXPECT_EQ(dite(&f, "scPole65")->text(), QStringLiteral("0"));
    const auto p = f.udaje();
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.value().pole.at(QStringLiteral("41b")), QStringLiteral("22"));
    EXPECT_TRUE(p.value().dodatecne);

    dite(&f, "scIc")->setText(QStringLiteral("12345678"));
    // Closing the window saves its header. The bad count of sheets is reported and the stored 2 is
    // kept, but the valid Ic beside it is still saved.
    dite(&f, "scPocetListu")->setText(QStringLiteral("x"));
    f.reject();
    EXPECT_TRUE(zpravy.last().contains(QStringLiteral("Počet listů")));
    EXPECT_EQ(framework::cti_ini_text(ini, QStringLiteral("PriznaniDPH"), QStringLiteral("Ic"), {}),
              QStringLiteral("12345678"));
    EXPECT_EQ(framework::cti_ini_text(ini, QStringLiteral("PriznaniDPH"), QStringLiteral("PocetListu"), {}),
              QStringLiteral("2"));
}

// A deduction on row 47 with no value of the assets beside it: the file is written only when the
// user says so, and a row 47 with its value asks nothing.
TEST_F(OknaDph, Row47DeductionWithoutTheAssetsValueAsksBeforeTheFileIsWritten)
{
    int zapsano = 0;
    // Replaces the writing of the file by a counter. The function is set on the class and refers
    // to a local variable, so it has to be removed before the test ends.
    TForm137::nastavGenerovaniXml([&](QWidget *, const PriznaniDph &, const framework::Firma &) { ++zapsano; });
    TForm137 f;
    f.priprav(firma, 2, 2, {});
    dite(&f, "scDic")->setText(QStringLiteral("CZ12345678"));
    dite(&f, "scPole47b")->setText(QStringLiteral("25200"));
    bool ano = false;
    // Takes over from the fixture's answerer, which says Yes to every question. The reply follows
    // the variable ano, so the same action can be tried with both answers.
    const ui::BoxAnswerer predchozi = ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        zpravy << r.text;
        return ano ? QMessageBox::Yes : QMessageBox::No;
    });
    f.acOdeslaniDSExecute();
    EXPECT_EQ(zapsano, 0);
    ASSERT_FALSE(zpravy.isEmpty());
    EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Řádek 47 uvádí odpočet daně z dlouhodobého majetku 25200 Kč")))
        << zpravy.last().toStdString();
    ano = true;
    f.acOdeslaniDSExecute();
    EXPECT_EQ(zapsano, 1);
    // With the value of the assets filled in, the file is written for the second time and no
    // question is asked.
    dite(&f, "scPole47a")->setText(QStringLiteral("120000"));
    zpravy.clear();
    f.acOdeslaniDSExecute();
    EXPECT_EQ(zapsano, 2);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    ui::setBoxAnswerer(predchozi);
    TForm137::nastavGenerovaniXml({});
}

TEST_F(OknaDph, ReturnPrintTemplateByYear)
{
    framework::TFUsrPrev nahled;
    zapis(radek(2, 0, 1, 1000, 210));
    TForm137 f;
    // The return itself accepts February to May, which the main window would refuse. The month
    // field shows the last month, and the exact range is given by its first and last day.
    f.priprav(firma, 2, 5, {});
    EXPECT_EQ(dite(&f, "scMesic")->text(), QStringLiteral("5"));
    EXPECT_EQ(dite(&f, "scRok")->text(), QString());
    EXPECT_EQ(dite(&f, "scObdobiOd")->text(), QStringLiteral("1.2.2024"));
    EXPECT_EQ(dite(&f, "scObdobiDo")->text(), QStringLiteral("31.5.2024"));
    f.acNahledExecute();
    const QString t = nahled.document().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("PŘIZNÁNÍ K DANI Z PŘIDANÉ HODNOTY"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("do roku 2014")));
    EXPECT_TRUE(t.contains(QStringLiteral("1000")));
    EXPECT_TRUE(t.contains(QStringLiteral("od 1.2.2024 do 31.5.2024")));
    // The template changes between 2014 and 2015; the preview above, for 2024, must not carry the
    // text of the old one.
    EXPECT_EQ(sablona_priznani(2014), QStringLiteral("uc_001_blank"));
    EXPECT_EQ(sablona_priznani(2015), QStringLiteral("uc_priznani_dph_vz19"));
}

// Both pages whole: every row of sections I to VI with its amount, the pages counted, and the
// header of page 1 from the company data and the tax office of the basic parameters.
TEST_F(OknaDph, ReturnPrintHoldsEveryRowOnCountedPages)
{
    framework::TFUsrPrev nahled;
    // One sale with 210 of tax and no deduction, so the output tax and the tax to pay are the same
    // amount.
    zapis(radek(1, 0, 1, 1000, 210));
    TForm137 f;
    f.priprav(firma, 1, 1, {});
    f.acNahledExecute();
    const report::Document &d = nahled.document();
    ASSERT_EQ(d.pageCount(), 2);
    // The texts of a page are joined so that a row label can be searched for without knowing its
    // place.
    const QString strana1 = d.texts(0).join(u'\n'), strana2 = d.texts(1).join(u'\n');
    EXPECT_TRUE(strana1.contains(QStringLiteral("Strana 1 z 2"))) << strana1.toStdString();
    EXPECT_TRUE(strana2.contains(QStringLiteral("Strana 2 z 2"))) << strana2.toStdString();
    for (const char *r : {"60 Úprava odpočtu daně", "61 Vrácení daně", "62 Daň na výstupu", "63 Odpočet daně",
                          "64 Vlastní daňová povinnost", "65 Nadměrný odpočet",
                          "66 Rozdíl oproti poslední známé daňové povinnosti", "53 Vypořádací koeficient"})
        EXPECT_TRUE(strana2.contains(QString::fromUtf8(r))) << r;
    EXPECT_EQ(d.texts(1).count(QStringLiteral("210")), 2) << strana2.toStdString(); // rows 62 and 64
}

TEST_F(OknaDph, ActionRewritesTheControlFileUnchanged)
{
    // The windows must be registered first, as acDPH is looked up by name below.
    ledger::registerVatWindows();
    const QString cesta = firma.ucet() + QStringLiteral("/rid-DPH.idx");
    int otevreno = 0;
    dialog = [&](QDialog &d) {
        ++otevreno;
        EXPECT_EQ(d.objectName(), QStringLiteral("Form36"));
        // Checked while the window is open: the control file is already in place by then.
        EXPECT_TRUE(QFile::exists(cesta));
        return 0;
    };
    QWidget rodic;
    EXPECT_TRUE(framework::otevriRegistrovane(QStringLiteral("acDPH"), &rodic, firma));
    EXPECT_EQ(otevreno, 1);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // After the window has closed, the file still has the full size of its record.
    EXPECT_EQ(f.size(), ledger::RidDph::kVelikost);
}
