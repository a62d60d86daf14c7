/*
 * Drives the payroll main window end to end against a temporary company tree. A test writes the
 * remembered company key to the ini file and, where it matters, posting dates to the payroll
 * control record; the form picks these up when it opens the company, and the test then triggers
 * its actions by name. Message boxes are collected in a list, and windows are replaced by
 * callbacks put into the registries. The registries, the active company and the environment belong
 * to the whole process, so what a test sets there has to be undone before the next one runs.
 */
#include "payroll/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/testing/fixture.h"
#include "framework/testing/boxes.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "payroll/app/error_log.h"
#include "payroll/app/windows.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

const QString nejdrive = QStringLiteral("Nejdříve vyberte firmu.");

// gtest builds a new fixture object for every test, so the company tree and the state folder start
// afresh each time.
class HlavniOknoMezd : public ::testing::Test {
protected:
    pt::Firma26 firma;
    QTemporaryDir stav;
    // The error log lies under this folder. The logging test counts its lines exactly, so it needs
    // a log that no earlier run has written to.
    void SetUp() override { qputenv("XDG_STATE_HOME", stav.path().toUtf8()); }
    void TearDown() override
    {
        // The active company outlives the form; left set, it would name a folder of this test's
        // tree in the next test.
        framework::nastavAktivniFirmu(QString());
        qunsetenv("XDG_STATE_HOME");
    }
    void zvolFirmu(const QString &f)
    {
        framework::zapis_ini_text(firma.tree().zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), f);
    }
    std::unique_ptr<TForm1> spust() { return std::make_unique<TForm1>(firma.tree().programRoot() + QStringLiteral("/Wagix8")); }
    static QString popisek(TForm1 &f) { return f.findChild<QLabel *>(QStringLiteral("lbFirma"))->text(); }
    // Stores posting dates for months 1 to mesic in the company's control record: 5 makes June the
    // first unposted month, 0 adds no date. Dates already stored are not removed. Call it before
    // the form opens the company, or choose the company again afterwards. The ASSERTs leave only
    // this helper, not the calling test.
    void posledniZuctovany(int mesic)
    {
        VetaRidiciMzdy v;
        ASSERT_TRUE(v.nacti(souborRidiciMzdy(firma.mzdy())));
        // With 7.1 stored here the callers expect no insurance message on opening;
        // ARememberedCompanyIsOpenedOnce leaves the record as it was delivered and does get it.
        v.zaznam().setF64(156, 7.1);
        for (int m = 1; m <= mesic; ++m)
            v.setDatumZuctovani(m, QStringLiteral("10.%1.2026").arg(m + 1));
        ASSERT_TRUE(v.uloz(souborRidiciMzdy(firma.mzdy())));
    }
};

TEST_F(HlavniOknoMezd, WithoutACompanyOnlyTheChoiceRunsAndAttendanceWorksOnTheCompanyOpenedLast)
{
    const QString stara = firma.tree().addCompany(QStringLiteral("STARA25"));
    {
        // The block ends the database object before the form is started, which later moves this
        // folder.
        QDir().mkpath(stara + QStringLiteral("/Firma"));
        db::Database f(stara + QStringLiteral("/Firma"));
        ledger::zaloz_firmu(f);
    }
    // No accounting database is set up for this company, and the combo box below is expected to
    // leave it out.
    firma.tree().addCompany(QStringLiteral("PRAZDNA25"));
    zvolFirmu(QString());
    // Has to exist before the form is built, since opening a company can already show a message.
    zt::Boxes boxes;
    QStringList otevreno;
    framework::registerWindow(QStringLiteral("acEvidenceDochazky"),
                              [&](QWidget *, const framework::Firma &f) { otevreno << f.nazev; });
    auto f = spust();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zorvat"));
    EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
    f->akce(QStringLiteral("acPracovnici"))->trigger();
    f->akce(QStringLiteral("acEvidenceDochazky"))->trigger();
    EXPECT_EQ(boxes.texts(), (QStringList{nejdrive, nejdrive}));
    EXPECT_TRUE(otevreno.isEmpty());

    f->akce(QStringLiteral("acZmenitFirmu"))->trigger();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QStringList nabidka;
    for (int i = 0; i < combo->count(); ++i)
        nabidka << combo->itemText(i);
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("FIRMA26"), QStringLiteral("STARA25")}));
    combo->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no change signal when index 0 is already the
    // current one.
    f->ComboBox1Change();
    EXPECT_EQ(popisek(*f), QStringLiteral("Firma 26 s.r.o.  |  2026  |  FIRMA26"));
    // The choice is stored under the same ini key that zvolFirmu writes, so the next start would
    // open this company.
    EXPECT_EQ(framework::cti_ini_text(firma.tree().zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), {}),
              QStringLiteral("FIRMA26"));

    f->akce(QStringLiteral("acZmenitFirmu"))->trigger();
    // Going back to the choice drops the company from the form's state, yet attendance still
    // receives FIRMA26 as the one opened last. Only the employee action complains, hence a single
    // box for two triggers.
    EXPECT_FALSE(f->stav().maFirmu());
    boxes.clear();
    f->akce(QStringLiteral("acPracovnici"))->trigger();
    f->akce(QStringLiteral("acEvidenceDochazky"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{nejdrive});
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("FIRMA26")});

    // The older company keeps its data in Firma: choosing it moves them to Ucet.
    combo->setCurrentIndex(combo->findText(QStringLiteral("STARA25")));
    boxes.clear();
    f->ComboBox1Change();
    EXPECT_TRUE(ledger::maTabulku(stara + QStringLiteral("/Ucet"), QStringLiteral("Setup")));
    EXPECT_FALSE(QDir(stara + QStringLiteral("/Firma")).exists());
    // The callback refers to the local otevreno and must not stay registered once this test has
    // returned.
    framework::registerWindow(QStringLiteral("acEvidenceDochazky"), {});
}

TEST_F(HlavniOknoMezd, ARememberedCompanyIsOpenedOnce)
{
    zvolFirmu(QStringLiteral("FIRMA26"));
    zt::Boxes boxes;
    auto f = spust();
    // Showing the window must not open the company again: a second opening would put the insurance
    // message into the list twice.
    f->show();
    EXPECT_TRUE(f->stav().maFirmu());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(
                                 "Zkontrolujte nastavení nemocenského pojištění zaměstnanců.\rOd roku 2024 by mělo být 7,1 % (=6,5+0,6).")});
    boxes.clear();
    f->akce(QStringLiteral("acStroje"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});
    // The last action is recorded by its caption even though no window is registered for it; the
    // error log prints this text.
    EXPECT_EQ(framework::globals().PosledniAkce, QStringLiteral("Stroje"));
}

TEST_F(HlavniOknoMezd, AYearBefore2009EndsTheProgramWithoutATable)
{
    const QString stara = firma.tree().addCompany(QStringLiteral("FIRMA08"));
    {
        db::Database u(stara + QStringLiteral("/Ucet"));
        ledger::zaloz_firmu(u);
    }
    zvolFirmu(QStringLiteral("FIRMA08"));
    zt::Boxes boxes;
    auto f = spust();
    // A constructor cannot refuse to start the program, so the form only raises a flag that the
    // caller has to look at.
    EXPECT_TRUE(f->konecPozadovan());
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Tímto programem můžete zpracovávat mzdy od 1.1.2009.\r\n")));
    // The refusal has to come before any payroll table is created, so that the old company's
    // folder stays unchanged.
    EXPECT_TRUE(db::Database(stara + QStringLiteral("/Mzdy")).tables().isEmpty());
}

TEST_F(HlavniOknoMezd, ClosedMonthsAtTheSelector)
{
    posledniZuctovany(5);
    zvolFirmu(QStringLiteral("FIRMA26"));
    zt::Boxes boxes;
    int otevreno = 0;
    registrujOknoMezd(QStringLiteral("acHrubeMzdyNahrady"), [&](QWidget *, StavMezd &s) {
        ++otevreno;
        // The window must find the same month in the context as in the selector's field, as both
        // are handed over in one state object.
        EXPECT_EQ(s.kontext.aktivniMesic, s.mesic_mezd);
    });
    auto f = spust();
    auto *volic = f->findChild<QSpinBox *>(QStringLiteral("scMesicMezd"));
    EXPECT_EQ(volic->value(), 6);
    EXPECT_TRUE(boxes.texts().isEmpty());
    struct Pripad {
        int mesic;
        const char *zprava;
        int otevreno;
    };
    // Months 1 to 5 are posted, so 6 is the open one. Month 4 lies two back and is refused, 5 is
    // the last closed and only warns, 8 skips ahead and warns, 6 passes silently. Each value
    // differs from the one before it, the selector starting at 6, so every setValue is a real
    // change.
    const Pripad pripady[] = {
        {4, "Měsíc duben 2026 je již uzavřen - nelze do něho vstoupit bez povolení!", 0},
        {5, "Vstupujete do uzavřeného měsíce!", 1},
        {8, "Nedodrželi jste posloupnost měsíců!", 1},
        {6, nullptr, 1},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.mesic);
        boxes.clear();
        otevreno = 0;
        volic->setValue(p.mesic);
        EXPECT_EQ(f->stav().mesic_mezd, p.mesic);
        f->akce(QStringLiteral("acHrubeMzdyNahrady"))->trigger();
        EXPECT_EQ(boxes.texts(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
        EXPECT_EQ(otevreno, p.otevreno);
    }
    registrujOknoMezd(QStringLiteral("acHrubeMzdyNahrady"), {});

    posledniZuctovany(12);
    // The open form still works with the dates it read earlier; choosing the company again makes
    // it read the record with all twelve months posted.
    f->akce(QStringLiteral("acZmenitFirmu"))->trigger();
    f->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
    f->ComboBox1Change();
    EXPECT_EQ(f->stav().prvni_nezuctovany_mesic, 13);
    // The first unposted month is 13 here, which is no month to work in, so the selector stays at
    // 12.
    EXPECT_EQ(volic->value(), 12);
}

TEST_F(HlavniOknoMezd, AnExceptionInAnActionIsLoggedShownAndTheProgramGoesOn)
{
    zvolFirmu(QStringLiteral("FIRMA26"));
    posledniZuctovany(0);
    zt::Boxes boxes;
    // Stands for a window that fails while opening; the exception has to be caught around the
    // callback and not reach Qt's event handling.
    registrujOknoMezd(QStringLiteral("acFixniPolozky"),
                      [](QWidget *, StavMezd &) { throw std::runtime_error("Tabulka Fixni je zamčena."); });
    auto f = spust();
    f->akce(QStringLiteral("acFixniPolozky"))->trigger();
    registrujOknoMezd(QStringLiteral("acFixniPolozky"), {});
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tabulka Fixni je zamčena.")});
    QFile log(souborLogu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One entry is seven lines. Index 2 holds the exception's text and index 5 the caption of the
    // action that was running.
    ASSERT_EQ(radky.size(), 7);
    EXPECT_EQ(radky[2], QStringLiteral("Chyba: Tabulka Fixni je zamčena."));
    EXPECT_EQ(radky[5], QStringLiteral("Poslední akce: Fixní položky"));
    EXPECT_EQ(radky[6], QStringLiteral("-------------"));

    boxes.clear();
    // A further action still answers, now with the message for an unregistered window, which shows
    // that the form survived the exception.
    f->akce(QStringLiteral("acFixniPolozky"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});
}

TEST_F(HlavniOknoMezd, MonthlyRunsReadAndWriteTheAuxiliaryRecord)
{
    zvolFirmu(QStringLiteral("FIRMA26"));
    posledniZuctovany(0);
    zt::Boxes boxes;
    registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), [](QWidget *, StavMezd &s) {
        EXPECT_EQ(s.rid_pom.vyplatniListina, 2); // the default: no file yet
        // The callback only changes the state in memory; the form has to write it to the file once
        // the window returns, which the read from disk below confirms.
        s.rid_pom.vyplatniListina = 4;
    });
    auto f = spust();
    f->akce(QStringLiteral("acZakladniMesicniChody"))->trigger();
    registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), {});
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(cti_pomocny_ridici_soubor(firma.mzdy())->vyplatniListina, 4);
}

TEST_F(HlavniOknoMezd, AKeyThatIsNoPlainFolderNameIsNoCompany)
{
    // The second key resolves to the existing FIRMA26 folder, so checking that the folder exists
    // would not be enough: the key itself has to be a plain name. A rejected key acts like no
    // choice at all, without a message and without ending the program.
    for (const char *klic : {"../FIRMA26", "FIRMA26/../FIRMA26", "/tmp/FIRMA26"}) {
        SCOPED_TRACE(klic);
        zvolFirmu(QString::fromUtf8(klic));
        zt::Boxes boxes;
        auto f = spust();
        EXPECT_FALSE(f->stav().maFirmu());
        EXPECT_FALSE(f->konecPozadovan());
        EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
        EXPECT_TRUE(boxes.texts().isEmpty());
    }
}

// F1 on the main window and on the employee list tells where each filing of the month and of the
// year is made, the e-forms on the list's page "e-Podání" under "Přidat" among them.
TEST_F(HlavniOknoMezd, TheHelpPagesSayWhereEachFilingIsMade)
{
    zvolFirmu(QStringLiteral("FIRMA26"));
    const std::unique_ptr<TForm1> okno = spust();
    EXPECT_EQ(framework::helpFile(okno.get()), QStringLiteral("mz"));
    const auto stranka = [](const char *nazev) {
        QFile f(zt::sourcePath(QStringLiteral("templates/_napoveda/%1.html").arg(QLatin1String(nazev))));
        // ASSERT cannot be used in a lambda that returns a value. A page that fails to open yields
        // an empty text, and the searches below then fail too.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazev;
        return QString::fromUtf8(f.readAll());
    };
    // The search is a plain substring match on the raw HTML, so the Czech quotation marks must
    // stand in the pages as characters, not as entities.
    const QStringList formulare{QStringLiteral("„e-Podání“"), QStringLiteral("„Přidat“"), QStringLiteral("ELDP"),
                                QStringLiteral("ONZ"), QStringLiteral("NEMPRI"), QStringLiteral("HZUPN"),
                                QStringLiteral("OZUSPOJ"), QStringLiteral("VPDPP")};
    const QString hlavni = stranka("mz"), seznam = stranka("mz_pracovnici");
    for (const QString &t : formulare) {
        EXPECT_TRUE(hlavni.contains(t)) << t.toStdString();
        EXPECT_TRUE(seznam.contains(t)) << t.toStdString();
    }
    for (const char *t : {"„Měsíční hlášení“", "„Vygenerovat XML“", "„Přehled o výši pojistného“", "„Bankovní příkazy“",
                          "„Výpočet daně a daňového zvýhodnění“", "„Zápočtové listy“", "Potvrzení"})
        EXPECT_TRUE(hlavni.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(seznam.contains(QStringLiteral("Potvrzení o zdanitelných příjmech")));
}

} // namespace
