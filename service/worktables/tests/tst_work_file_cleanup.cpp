/*
 * Checks the clean-up of leftover work files from the name rule up to the dialog. Two table-driven
 * tests cover the rule and the wording of the result. The large test builds a tree of companies
 * and program folders, plants items that must go beside items that must stay, and has a second
 * process hold one table. It then clicks the dialog's button and compares the list, the label and
 * what is left on disk.
 */
#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "service/worktables/work_file_cleanup.h"
#include "service/worktables/work_file_cleanup_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(VymazPracovnichSouboru, WorkFileNameRule)
{
    // The extension plays no part in the rule, as HK4711.X02 shows. KNIHA1 fails because at most
    // three letters are skipped and the rest, HA1, isn't all digits; A12 fails because two digits
    // are too few.
    const std::pair<const char *, bool> pripady[] = {
        {"A123.DB", true},      {"KV001.DB", true},     {"Q12345.PX", true},    {"ABC12345.TXT", true},
        {"a123.db", true},      {"HK4711.X02", true},   {"SL000012.DB", false}, {"ABCD123.DB", false},
        {"A12.DB", false},      {"123456.DB", false},   {"LISTIN03.DB", false}, {"A123", false},
        {"ABC123456.DB", false}, {"A12B3.DB", false},   {".DB", false},         {"KNIHA1.DB", false},
    };
    for (const auto &[nazev, ano] : pripady) {
        // Adds the name to the failure message, since all cases share one EXPECT line.
        SCOPED_TRACE(nazev);
        EXPECT_EQ(service::Je_to_soubor_pro_vymaz(QString::fromLatin1(nazev)), ano);
    }
}

TEST(VymazPracovnichSouboru, ResultTextByCount)
{
    // Czech has separate forms for one, for two to four and for five or more, so 4 and 5 sit on
    // the boundary. The double blanks are part of the expected text.
    const std::pair<int, const char *> pripady[] = {
        {0, "Nebyl  nalezen  žádný  soubor k  výmazu."}, {1, "Byl  vymazán  1  soubor."},
        {2, "Byly  vymazány  2  soubory."},               {4, "Byly  vymazány  4  soubory."},
        {5, "Bylo  vymazáno  5  souborů."},               {12, "Bylo  vymazáno  12  souborů."},
    };
    for (const auto &[pocet, text] : pripady) {
        SCOPED_TRACE(pocet);
        EXPECT_EQ(service::textVysledkuVymazu(pocet), QString::fromUtf8(text));
    }
}

// Creates the folder and, in its database, one table per name with a single column; only the names
// matter to the sweep.
void tabulky(const QString &slozka, const QStringList &nazvy)
{
    QDir().mkpath(slozka);
    db::Database d(slozka);
    for (const QString &n : nazvy)
        d.createTable(db::TableDef{n, {{QStringLiteral("Su"), db::FieldType::Short, 0, false}}, {}});
}

void soubor(const QString &cesta)
{
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    // A failed ASSERT leaves just this helper, not the calling test, which would go on without the
    // file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

void firemniData(const QString &slozka)
{
    QDir().mkpath(slozka);
    db::Database d(slozka);
    ledger::zaloz_firmu(d);
}

// A work table a running program keeps, in another process.
class DrzenaTabulka {
public:
    // Starts the helper program and takes the first word of its first output line as the table's
    // name. If no line comes within ten seconds the name is empty, and the caller's check for the
    // HK prefix stops the test.
    DrzenaTabulka(const QString &slozka, const QString &prefix)
    {
        m_process.start(QStringLiteral(ZORVAT_LOCKHOLDER), {slozka, prefix, QStringLiteral("work")});
        m_process.waitForReadyRead(10000);
        nazev = QString::fromLocal8Bit(m_process.readLine()).section(QLatin1Char(' '), 0, 0);
    }
    // Closing the helper's stdin tells it to finish. Waiting for it lets go of the table before
    // the company tree, created earlier in the test, is removed.
    ~DrzenaTabulka()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    QString nazev;

private:
    QProcess m_process;
};

TEST(VymazPracovnichSouboru, SweepsCompaniesAndProgramFoldersAndSparesWhatIsInUse)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Firma"));
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    const QString faktury = tree.agenda(QStringLiteral("Faktury"));
    const QString mzdy = tree.agenda(QStringLiteral("Mzdy"));
    const QString zasoby = tree.agenda(QStringLiteral("Zasoby"));
    firemniData(ucet);
    tabulky(faktury, {QStringLiteral("A123"), QStringLiteral("SL000012"), QStringLiteral("KNIHA1")});
    soubor(faktury + QStringLiteral("/A123.PX"));
    // ONZ2024 satisfies the name rule, three letters and four digits, so its extension alone saves
    // this file.
    soubor(faktury + QStringLiteral("/ONZ2024.XML"));
    tabulky(ucet, {QStringLiteral("KV001")});
    tabulky(mzdy, {QStringLiteral("LISTIN03")});
    const QString programUcet = tree.programRoot() + QStringLiteral("/Ucet");
    // A123.DB must survive here although it would be deleted in an agenda folder: program folders
    // go by the prefixes _Q and DEL.
    for (const char *n : {"_QSQL001.QBE", "DELETE.TXT", "A123.DB"})
        soubor(programUcet + QLatin1Char('/') + QString::fromLatin1(n));
    // This company has its data under Firma instead of Ucet, and the sweep is expected to leave
    // its A123 alone.
    const QString stara = tree.addCompany(QStringLiteral("FIRMA23"));
    firemniData(stara + QStringLiteral("/Firma"));
    tabulky(stara + QStringLiteral("/Ucet"), {QStringLiteral("A123")});

    DrzenaTabulka drzena(zasoby, QStringLiteral("HK"));
    ASSERT_TRUE(drzena.nazev.startsWith(QLatin1String("HK"))) << qPrintable(drzena.nazev);

    service::TForm31 form;
    form.show();
    form.findChild<QPushButton *>(QStringLiteral("btSmazat"))->click();

    auto radek = [](const QString &co, const QString &slozka, const QString &nazev) {
        return co + QDir::toNativeSeparators(slozka) + QDir::separator() + nazev;
    };
    const QString mazu = QStringLiteral("Mažu:  ");
    // The order is part of the check: Ucet before Faktury, tables before loose files, program
    // folders after the companies. Zasoby is visited before Faktury, yet its line comes last
    // because the form lists failures after all deletions.
    QStringList cekane{radek(mazu, ucet, QStringLiteral("KV001.DB")), radek(mazu, faktury, QStringLiteral("A123.DB")),
                       radek(mazu, faktury, QStringLiteral("A123.PX")),
                       radek(mazu, programUcet, QStringLiteral("DELETE.TXT")),
                       radek(mazu, programUcet, QStringLiteral("_QSQL001.QBE")),
                       radek(QStringLiteral("Nelze smazat:  "), zasoby, drzena.nazev.toUpper() + QStringLiteral(".DB"))};
    QStringList seznam;
    auto *list = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    for (int i = 0; i < list->count(); ++i)
        seznam << list->item(i)->text();
    EXPECT_EQ(seznam, cekane);
    // Six lines are listed but five counted, since the held table was not deleted.
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbVysledek"))->text(), QStringLiteral("Bylo  vymazáno  5  souborů."));
    EXPECT_FALSE(form.findChild<QPushButton *>(QStringLiteral("btSmazat"))->isEnabled());

    EXPECT_EQ(db::Database(faktury).tables(), QStringList({QStringLiteral("KNIHA1"), QStringLiteral("SL000012")}));
    EXPECT_FALSE(db::Database(ucet).tableExists(QStringLiteral("KV001")));
    EXPECT_TRUE(db::Database(mzdy).tableExists(QStringLiteral("LISTIN03")));
    EXPECT_TRUE(db::Database(zasoby).tableExists(drzena.nazev));
    EXPECT_TRUE(db::Database(stara + QStringLiteral("/Ucet")).tableExists(QStringLiteral("A123")));
    EXPECT_FALSE(QFile::exists(faktury + QStringLiteral("/A123.PX")));
    EXPECT_TRUE(QFile::exists(faktury + QStringLiteral("/ONZ2024.XML")));
    // The database file itself lies in the swept folder and has to stay.
    EXPECT_TRUE(QFile::exists(faktury + QStringLiteral("/tables.sqlite")));
    EXPECT_TRUE(QFile::exists(programUcet + QStringLiteral("/A123.DB")));
    EXPECT_FALSE(QFile::exists(programUcet + QStringLiteral("/DELETE.TXT")));

    // A second activation allows one more run, which finds nothing.
    form.hide();
    // Showing the hidden dialog again clears the list and enables the button.
    form.show();
    form.findChild<QPushButton *>(QStringLiteral("btSmazat"))->click();
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbVysledek"))->text(),
              QStringLiteral("Nebyl  nalezen  žádný  soubor k  výmazu."));
    // The one line left is the table the helper still holds; it is reported again but doesn't
    // count as found.
    EXPECT_EQ(list->count(), 1);
}

} // namespace
