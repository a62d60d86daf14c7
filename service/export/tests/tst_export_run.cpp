/*
 * Tests the run of the export apart from the form: the year taken from the folder name, the server
 * settings, the checks before the first write, and what the target holds after repeated and failed
 * runs. The ExportRun tests fill three small registers, call spust or spustExport and count the
 * rows in the target. Each table is replaced as a unit, so after a failure a table holds either
 * all its new rows or all its old ones. Callbacks in Hlaseni report the progress and let a test
 * break a run at a chosen row.
 */
#include "export_fixture.h"

#include "platform/io/inifile.h"

#include <QFile>

namespace {

using exporttest::ExportFixture;
using exporttest::vloz;
using namespace service::exportdat;

// The year is 2000 plus the last two digits of the name, once a trailing slash or backslash is
// taken off. Zero means no year: FIRMA2X does not end in two digits and 3 is too short.
TEST(ExportYear, FromTheFolderNameWithOrWithoutTrailingSeparator)
{
    const struct {
        const char *slozka;
        int rok;
    } pripady[] = {{"FIRMA23", 2023}, {"FIRMA23/", 2023}, {"C:\\Data\\FIRMA23\\", 2023}, {"/data/FIRMA07", 2007},
                   {"FIRMA", 0}, {"FIRMA2X", 0}, {"", 0}, {"3", 0}};
    for (const auto &p : pripady) {
        // Adds the folder name to any failure message, as the loop would otherwise not tell which
        // case failed.
        SCOPED_TRACE(p.slozka);
        EXPECT_EQ(rokZeSlozky(QString::fromUtf8(p.slozka)), p.rok);
    }
}

TEST(ExportSettings, PasswordKeptOutOfTheSettingsFile)
{
    zt::CompanyTree strom; // a temporary HOME for the key of the password store
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Instalace.ini"));
    // The file does not exist yet, so these four lines show the defaults.
    EXPECT_EQ(nastaveniServeru(ini)->password, QString());
    EXPECT_EQ(nastaveniServeru(ini)->host, QStringLiteral("localhost"));
    EXPECT_EQ(nastaveniServeru(ini)->port, 3050);
    EXPECT_EQ(nastaveniServeru(ini)->user, QStringLiteral("SYSDBA"));
    ASSERT_TRUE(ulozHesloSpravce(ini, QStringLiteral("Tajne-heslo-42")));
    // Reads the file anew at each call, because both storing and reading a password can change it.
    auto obsah = [&ini] {
        QFile f(ini);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_FALSE(obsah().contains("Tajne-heslo-42"));
    EXPECT_EQ(nastaveniServeru(ini)->password, QStringLiteral("Tajne-heslo-42"));
    // One written in the clear by hand works and is protected at its first use.
    ASSERT_TRUE(io::IniFile(ini).writeString(QStringLiteral("Firebird"), QStringLiteral("Heslo"), QStringLiteral("rucne-psane")));
    // The order matters: this read returns the hand-written text and replaces it in the file, the
    // next line confirms that, and the last one reads the protected form.
    EXPECT_EQ(nastaveniServeru(ini)->password, QStringLiteral("rucne-psane"));
    EXPECT_FALSE(obsah().contains("rucne-psane"));
    EXPECT_EQ(nastaveniServeru(ini)->password, QStringLiteral("rucne-psane"));

    // Without a password nothing starts, not even the folder checks.
    ParametryExportu p;
    // The folder does not exist either, so getting the message about the password shows that the
    // password is checked first.
    p.slozka = QStringLiteral("/nikde/FIRMA23");
    EXPECT_EQ(spustExport(p, fb::Settings{}).error(), QStringLiteral("Heslo správce databáze není nastaveno."));
    EXPECT_EQ(zalozDatabazi(dir.filePath(QStringLiteral("x.fdb")), fb::Settings{}).error(),
              QStringLiteral("Heslo správce databáze není nastaveno."));
}

// Works on three registers that are exported in a fixed order, strediska, vykony and kalk_jed, so
// that a failure in the second shows what happens to the tables on both sides of it.
class ExportRun : public ExportFixture {
protected:
    // The two tables of 25 rows pass the tenth row twice each; the single row of Kalk_jed never
    // reaches it. The message count in the tests rests on these sizes.
    void naplnRegistry()
    {
        ucet->createTable(ledger::strediskaDef());
        ucet->createTable(ledger::vykonyDef());
        ucet->createTable(ledger::kalkJedDef());
        for (int i = 1; i <= 25; ++i) {
            vloz(*ucet, QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), i}, {QStringLiteral("Text"), QStringLiteral("S")}});
            vloz(*ucet, QStringLiteral("Vykony"), {{QStringLiteral("Vykon"), i}, {QStringLiteral("Text"), QStringLiteral("V")}});
        }
        vloz(*ucet, QStringLiteral("Kalk_jed"), {{QStringLiteral("Cislo"), 1}, {QStringLiteral("Text"), QStringLiteral("K")}});
    }
    const QStringList boxy{QStringLiteral("scStrediska"), QStringLiteral("scVykony"), QStringLiteral("scKalkJed")};
};

TEST_F(ExportRun, ChecksBeforeAnythingIsWritten)
{
    naplnRegistry();
    // A good export first, so that the checks at the end can tell untouched rows from a table that
    // was emptied.
    ASSERT_TRUE(spust(boxy));
    ASSERT_EQ(pocet(QStringLiteral("strediska")), 25);

    ParametryExportu p;
    p.soubor = soubor;
    p.zaskrtnute = QSet<QString>(boxy.begin(), boxy.end());
    p.slozka = strom.companyDir();
    // A copy of the right settings with one character added to the password, so nothing else can
    // be the cause of the failure.
    fb::Settings spatne = server.settings();
    spatne.password += QStringLiteral("x");
    EXPECT_EQ(spustExport(p, spatne).error(), QStringLiteral("Nepodařilo se otevřít databázi Zorvat9."));

    // The name ends in a year, so the run gets past that check and stops at the missing setup.db.
    p.slozka = strom.addCompany(QStringLiteral("PRAZDNA23"));
    EXPECT_EQ(spustExport(p, server.settings()).error(),
              QStringLiteral("Nenalezen soubor ") + p.slozka + QStringLiteral("/ucet/setup.db"));

    // Created in the same way as the folder before, yet the complaint is about the year, so the
    // year is checked ahead of the files.
    p.slozka = strom.addCompany(QStringLiteral("BEZROKU"));
    EXPECT_EQ(spustExport(p, server.settings()).error(), QStringLiteral("Nepodařilo se získat rok dat"));
    EXPECT_EQ(pocet(QStringLiteral("strediska")), 25);
    EXPECT_EQ(pocet(QStringLiteral("vykony")), 25);

    // No box ticked: connects and writes nothing.
    p.slozka = strom.companyDir() + QLatin1Char('/');
    p.zaskrtnute.clear();
    EXPECT_TRUE(spustExport(p, server.settings()));
}

TEST_F(ExportRun, RunningTwiceGivesTheSameRowsAndMessagesComeEveryTenthRow)
{
    naplnRegistry();
    QStringList postup;
    int zpravy = 0;
    Hlaseni h;
    h.tabulka = [&](const QString &t) { postup << t; };
    h.zpravy = [&] { ++zpravy; };
    ASSERT_TRUE(spust(boxy, h));
    // The identifiers are remembered because the row counts alone could not tell replaced rows
    // from untouched ones. After the second run they must differ, as each row is written anew.
    const auto prvni = radky(QStringLiteral("select uuid from vykony"));
    ASSERT_TRUE(spust(boxy, h));
    EXPECT_EQ(pocet(QStringLiteral("strediska")), 25);
    EXPECT_EQ(pocet(QStringLiteral("vykony")), 25);
    EXPECT_EQ(pocet(QStringLiteral("kalk_jed")), 1);
    EXPECT_NE(radky(QStringLiteral("select uuid from vykony")), prvni);
    EXPECT_EQ(postup, (QStringList{QStringLiteral("strediska"), QStringLiteral("vykony"), QStringLiteral("Kalkulační jednotky"),
                                   QStringLiteral("strediska"), QStringLiteral("vykony"), QStringLiteral("Kalkulační jednotky")}));
    EXPECT_EQ(zpravy, 8); // rows 10 and 20 of two 25-row tables, twice
}

TEST_F(ExportRun, AFailingTableKeepsItsRowsAndEarlierTablesAreComplete)
{
    naplnRegistry();
    ASSERT_TRUE(spust(boxy));
    // Source and target now differ in both directions: vykony has 5 rows against 25 in the target,
    // and strediska gets a 26th. The counts below therefore tell old contents from new.
    ucet->exec(QStringLiteral("delete from Vykony where Vykon > 5"));
    vloz(*ucet, QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 26}, {QStringLiteral("Text"), QStringLiteral("S")}});

    // A failure in the middle of `vykony`: its old rows stay, `strediska` before it is new.
    Hlaseni h;
    // Called before a row is inserted. The exception leaves the table half written, and spust has
    // to turn it into a returned error with the same text.
    h.predVlozenim = [](const QString &cil, int radek) {
        if (cil == QLatin1String("vykony") && radek == 3)
            throw std::runtime_error("Zápis selhal.");
    };
    EXPECT_EQ(spust(boxy, h).error(), QStringLiteral("Zápis selhal."));
    EXPECT_EQ(pocet(QStringLiteral("strediska")), 26);
    // The old 25 rows are back, so their deletion was undone together with the rows inserted
    // before the failure.
    EXPECT_EQ(pocet(QStringLiteral("vykony")), 25);

    // A target table dropped beforehand: the server's message, earlier tables complete.
    cil->executeImmediate(QStringLiteral("drop table vykony"));
    const io::Status s = spust(boxy);
    ASSERT_FALSE(s);
    // Firebird keeps names written without quotes in upper case, so its message has VYKONY
    // although the script says vykony.
    EXPECT_TRUE(s.error().contains(QStringLiteral("VYKONY"))) << s.error().toStdString();
    EXPECT_EQ(pocet(QStringLiteral("strediska")), 26);
    // This row is from the first run, since the failing run ended before it came to this table.
    EXPECT_EQ(pocet(QStringLiteral("kalk_jed")), 1);

    // A source table missing: the message names it and the target keeps its rows.
    ucet->dropTable(QStringLiteral("Kalk_jed"));
    const io::Status chybi = spust({QStringLiteral("scKalkJed")});
    EXPECT_TRUE(chybi.error().startsWith(QStringLiteral("Nenalezena tabulka "))) << chybi.error().toStdString();
    EXPECT_EQ(pocet(QStringLiteral("kalk_jed")), 1);
}

TEST_F(ExportRun, NewDatabaseHoldsTheSchemaAndAnExistingFileIsKept)
{
    // The schema has as many commands as the new database has relations of its own; system ones
    // are left out by the flag. Adding a table means changing both numbers.
    EXPECT_EQ(prikazySchematu().size(), 28);
    EXPECT_EQ(fb::scalar(*cil, QStringLiteral("select count(*) from rdb$relations where rdb$system_flag = 0")).toInt(), 28);
    // The fixture has already created this file, so a second creation must be refused with a
    // message and leave the tables readable.
    const io::Status znovu = zalozDatabazi(soubor, server.settings());
    EXPECT_FALSE(znovu);
    EXPECT_FALSE(znovu.error().isEmpty());
    EXPECT_EQ(pocet(QStringLiteral("uctovano")), 0);

    // uloz_do_hodnot: a name already there is overwritten; names go in lower case.
    Beh beh(*cil, strom.companyDir(), 2023, {});
    {
        fb::Transaction tr(*cil);
        // The first two names differ only in case and end up as one row, nv_ucty with the value 2.
        // That leaves two rows from three calls.
        beh.uloz_do_hodnot(tr, QStringLiteral("NV_Ucty"), QStringLiteral("1"));
        beh.uloz_do_hodnot(tr, QStringLiteral("nv_ucty"), QStringLiteral("2"));
        beh.uloz_do_hodnot(tr, QStringLiteral("mz_modul1"), QStringLiteral("True"));
        // The method writes within the transaction it is given, so the caller has to commit before
        // radky can see the rows.
        tr.commit();
    }
    EXPECT_EQ(radky(QStringLiteral("select nazev, hodnota from hodnoty order by nazev")),
              (std::vector<QVariantList>{{QStringLiteral("mz_modul1"), QStringLiteral("True")},
                                         {QStringLiteral("nv_ucty"), QStringLiteral("2")}}));
}

} // namespace
