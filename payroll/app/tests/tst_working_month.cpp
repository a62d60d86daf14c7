/*
 * Checks the rules behind the main window without building it: which month is open, whether a
 * closed one may be entered, how the auxiliary control record is stored and what an error log
 * entry looks like. The month functions work on values passed in, so tables of cases suffice. The
 * file functions run in a temporary folder and are checked both through their own reader and
 * against the raw content.
 */
#include "payroll/app/company_opening.h"
#include "payroll/app/error_log.h"
#include "payroll/app/working_month.h"
#include "payroll/control/aux_control_file.h"
#include "payroll/control/payroll_control_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

TEST(PracovniMesic, FirstUnpostedMonthAndTheSelector)
{
    struct Pripad {
        std::vector<int> zuctovane;
        int prvni, volic;
    };
    // The first unposted month is the one after the last posted month, and gaps before it do not
    // count: with only May posted the result is 6, not 1. A full year gives 13, which the selector
    // limits to 12.
    const Pripad pripady[] = {
        {{}, 1, 1},
        {{1, 2, 3}, 4, 4},
        {{5}, 6, 6},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13, 12},
        {{12}, 13, 12},
    };
    for (const Pripad &p : pripady) {
        VetaRidiciMzdy v = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        for (int m : p.zuctovane)
            v.setDatumZuctovani(m, QStringLiteral("10.%1.2026").arg(m));
        SCOPED_TRACE(p.prvni);
        EXPECT_EQ(prvni_nezuctovany_mesic(v), p.prvni);
        EXPECT_EQ(mesic_volice(prvni_nezuctovany_mesic(v)), p.volic);
    }
    VetaRidiciMzdy blank = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    // A date made of spaces counts as not posted, so April does not move the result to 5.
    blank.setDatumZuctovani(4, QStringLiteral("   "));
    EXPECT_EQ(prvni_nezuctovany_mesic(blank), 1);
}

TEST(PracovniMesic, ClosedMonthTestsOfBothWindows)
{
    struct Pripad {
        UcelMesice ucel;
        int aktivni, prvni;
        bool povoleno;
        bool pokracovat;
        const char *zprava;
    };
    const auto H = UcelMesice::HrubeMzdy, V = UcelMesice::Vyplaty;
    // What counts is the distance from the first unposted month. With 6 as the first, month 5 only
    // warns, month 4 and earlier are refused unless permission is given, and a month after 6 warns
    // about the skipped order. The two purposes share these decisions and differ only in the
    // wording of some messages. In the last row 13 makes December the last closed month, so it
    // warns.
    const Pripad pripady[] = {
        {H, 6, 6, false, true, ""},
        {H, 5, 6, false, true, "Vstupujete do uzavřeného měsíce!"},
        {V, 5, 6, false, true, "Budete zpracovávat uzavřený měsíc!"},
        {H, 8, 6, false, true, "Nedodrželi jste posloupnost měsíců!"},
        {V, 8, 6, false, true, "Nedodrželi jste posloupnost měsíců!"},
        {H, 4, 6, true, true, "Vstupujete do uzavřeného měsíce a jste zodpovědní za korektnost prováděných akcí!"},
        {V, 4, 6, true, true, "Vstupujete do uzavřeného měsíce a jste zodpovědní za korektnost prováděných akcí!"},
        {H, 4, 6, false, false, "Měsíc duben 2026 je již uzavřen - nelze do něho vstoupit bez povolení!"},
        {V, 1, 6, false, false, "Měsíc leden 2026 je již uzavřen - výplaty nelze zpracovat bez povolení!"},
        {H, 12, 13, false, true, "Vstupujete do uzavřeného měsíce!"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const TestMesice t = test_aktivniho_mesice(p.ucel, p.aktivni, p.prvni, 2026, p.povoleno);
        EXPECT_EQ(t.pokracovat, p.pokracovat);
        EXPECT_EQ(t.zprava, QString::fromUtf8(p.zprava));
    }
}

TEST(PracovniMesic, PermissionToEnterClosedMonthsFromTheSettings)
{
    QTemporaryDir dir;
    // Without the settings file the permission is denied.
    EXPECT_FALSE(vstup_do_uzavrenych_mesicu(dir.path()));
    QFile f(dir.path() + QStringLiteral("/Nastaveni.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[System]\nVstupDoUzavrenychMesicu=1\n");
    // Closing flushes the buffered text; the function opens the file by itself and could otherwise
    // find it empty.
    f.close();
    EXPECT_TRUE(vstup_do_uzavrenych_mesicu(dir.path()));
}

TEST(RidPom, DefaultsWithoutTheFileAndEveryFieldAtItsByte)
{
    QTemporaryDir dir;
    // A missing file is not an error: the reader returns the defaults and, as checked below, does
    // not create the file.
    const io::Result<RidPom> vychozi = cti_pomocny_ridici_soubor(dir.path());
    ASSERT_TRUE(vychozi);
    EXPECT_EQ(vychozi->startovniPanel, 1);
    EXPECT_EQ(vychozi->danovyProtokol, 1);
    EXPECT_EQ(vychozi->vyplatniListina, 2);
    EXPECT_EQ(vychozi->vyplatniPasky, 2);
    EXPECT_FALSE(QFile::exists(souborRidPom(dir.path())));

    RidPom r;
    r.poF2Nech1 = true;
    r.startovniPanel = 3;
    r.vyplatniPasky = 4;
    r.bankovky5000 = QStringLiteral("20000");
    r.bez2000 = true;
    r.sumarizovatPodle = QStringLiteral("7");
    r.paska3 = QStringLiteral("10");
    ASSERT_TRUE(zapis_pomocny_ridici_soubor(dir.path(), r));
    QFile f(souborRidPom(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // The explicit size is needed because the data contain zero bytes, at which a plain C string
    // would end. The literal is split before digits since a hex escape would otherwise take them
    // in as part of its own number.
    EXPECT_EQ(b, QByteArray("\x00\x01\x00\x00\x03\x01\x02\x04\x05" "20000\x01\x01" "7\x00\x00\x00\x00\x00\x00\x00\x02" "10", 27));
    EXPECT_EQ(cti_pomocny_ridici_soubor(dir.path()).value(), r);

    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A file of the wrong length must give an error and not the defaults, unlike a file that does
    // not exist.
    f.write("short");
    f.close();
    EXPECT_FALSE(cti_pomocny_ridici_soubor(dir.path()));
}

TEST(ChybovyLog, SevenLinesAppendedToAnOwnerOnlyFile)
{
    QTemporaryDir dir;
    // The folders stav/zorvat do not exist yet, so the first write has to create them.
    const QString soubor = dir.path() + QStringLiteral("/stav/zorvat/error_log.txt");
    const QDateTime cas(QDate(2026, 3, 9), QTime(14, 5, 7));
    ASSERT_TRUE(zapis_chybu(soubor, QStringLiteral("Tabulka Fixni je zamčena."), QStringLiteral("Fixní položky"), cas));
    ASSERT_TRUE(zapis_chybu(soubor, QStringLiteral("Druhá"), QStringLiteral("Start programu"), cas));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Empty parts are kept here: 2 x 7 lines and the rest after the final line break make 15.
    ASSERT_EQ(radky.size(), 15); // two entries and the empty rest after the last line break
    EXPECT_EQ(radky.mid(0, 7), (QStringList{QStringLiteral("--- CHYBA ---"), QStringLiteral("Čas: 9.3.2026 14:05:07"),
                                            QStringLiteral("Chyba: Tabulka Fixni je zamčena."),
                                            QStringLiteral("Základna (HInstance): 00000000"),
                                            QStringLiteral("Adresa havárie: 00000000"),
                                            QStringLiteral("Poslední akce: Fixní položky"), QStringLiteral("-------------")}));
    // The second entry starts at index 7, so its error text stands at 7 + 2; the first entry was
    // kept and not overwritten.
    EXPECT_EQ(radky[9], QStringLiteral("Chyba: Druhá"));
    // The log can carry payroll details in its messages, so neither the group nor others may read
    // or write it.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(ChybovyLog, LiesInTheStateFolder)
{
    qputenv("XDG_STATE_HOME", "/tmp/stav");
    EXPECT_EQ(souborLogu(), QStringLiteral("/tmp/stav/zorvat/error_log.txt"));
    // The XDG rules require an absolute path; a relative value is ignored and the default below
    // the home folder is used.
    qputenv("XDG_STATE_HOME", "relativni");
    EXPECT_TRUE(souborLogu().endsWith(QStringLiteral("/.local/state/zorvat/error_log.txt")));
    qunsetenv("XDG_STATE_HOME");
}

} // namespace
