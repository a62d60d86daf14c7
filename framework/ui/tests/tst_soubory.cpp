/*
 * Tests the file helpers, the opening of documents, two widget helpers and the spreadsheet export
 * against real files in temporary folders. Nothing is really opened on the desktop: an Otevrene
 * object stands in for the opener and collects the addresses. The export test goes the whole way,
 * from a model through the written file to the cells read back, with the clock fixed so that file
 * names are known in advance.
 */
#include "framework/base/files.h"
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "framework/testing/xlsx_cells.h"
#include "framework/ui/shell.h"
#include "framework/ui/spreadsheet_export.h"
#include "framework/ui/widget_helpers.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// Replaces what the file held. A failed ASSERT leaves only this helper, not the test that called
// it.
void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// A file that cannot be opened reads as empty, so a comparison with non-empty content fails for a
// missing file too.
QByteArray cti(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records what would be opened instead of opening it.
class Otevrene {
public:
    // The lambda holds this, so the object must stay in place while it is installed. Returning
    // true tells otevri_dokument that the opening succeeded.
    Otevrene() { m_predchozi = nastavOtevirac([this](const QUrl &u) { adresy << u; return true; }); }
    // Puts the former opener back, so no later call reaches a list that is gone.
    ~Otevrene() { nastavOtevirac(m_predchozi); }
    QList<QUrl> adresy;

private:
    Otevirac m_predchozi;
};

TEST(Soubory, UniqueName)
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("report.xml"));
    // A free name comes back unchanged.
    EXPECT_EQ(unikatni_nazev(report), report);
    zapis(report, "x");
    zapis(dir.filePath(QStringLiteral("REPORT(1).xml")), "x");
    // The number 1 is taken by REPORT(1).xml although the case differs, so the next free number is
    // 2.
    EXPECT_EQ(unikatni_nazev(report), dir.filePath(QStringLiteral("report(2).xml")));
}

TEST(Soubory, ReencodeToUtf8)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("<a>Příliš žluťoučký kůň</a>\r\n");
    const QByteArray bom("\xEF\xBB\xBF");
    // The same text comes in as cp1250 and as UTF-8 without a mark, so the two must be told apart
    // by their bytes. The UTF-16 case puts the mark FF FE before two bytes per unit in the
    // machine's own order, which agree on a little-endian machine.
    struct { const char *nazev; QByteArray obsah; QString ocekavano; } cases[] = {
        {"cp1250", io::toCp1250(text), text},
        {"utf8 with mark", bom + text.toUtf8(), text},
        {"utf8 without mark", text.toUtf8(), text},
        {"utf16", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2), text},
        {"beyond cp1250 kept", bom + QStringLiteral("Łódź ő ∑").toUtf8(), QStringLiteral("Łódź ő ∑")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nazev);
        // Every case rewrites the same file, so each starts from its own bytes only.
        const QString soubor = dir.filePath(QStringLiteral("a.xml"));
        zapis(soubor, c.obsah);
        preved_kodovani(soubor);
        // Whatever the input, the result is UTF-8 with a mark; an empty file becomes the three
        // bytes of the mark alone.
        EXPECT_EQ(cti(soubor), bom + c.ocekavano.toUtf8());
        // No file with a tilde added to the name may stay behind.
        EXPECT_FALSE(QFile::exists(soubor + QLatin1Char('~')));
    }
    EXPECT_THROW(preved_kodovani(dir.filePath(QStringLiteral("chybi.xml"))), std::runtime_error);
}

TEST(Soubory, CopyDeleteNewest)
{
    QTemporaryDir dir;
    const QString zdroj = dir.filePath(QStringLiteral("zdroj"));
    QDir().mkpath(zdroj + QStringLiteral("/pod"));
    zapis(zdroj + QStringLiteral("/Rpd.db"), "db");
    zapis(zdroj + QStringLiteral("/RPD.px"), "px");
    zapis(zdroj + QStringLiteral("/jine.txt"), "t");
    // Matches the mask rpd.* by name but lies in a subfolder, so the copy by mask must leave it
    // out.
    zapis(zdroj + QStringLiteral("/pod/Rpd.mb"), "mb");

    // None of the three folder levels exists yet; the copy has to make them.
    const QString cil = dir.filePath(QStringLiteral("cil/a/b"));
    EXPECT_TRUE(kopiruj_soubory_masky(zdroj, cil, QStringLiteral("rpd.*")));
    // The mask matches regardless of case, and each copy keeps the spelling of its source. RPD.px
    // sorts first because a capital P comes before a small one.
    EXPECT_EQ(QDir(cil).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("RPD.px"), QStringLiteral("Rpd.db")}));
    zapis(zdroj + QStringLiteral("/Rpd.db"), "new");
    EXPECT_TRUE(kopiruj_soubory_masky(zdroj, cil, QStringLiteral("Rpd.db")));
    // An existing target file is overwritten.
    EXPECT_EQ(cti(cil + QStringLiteral("/Rpd.db")), QByteArray("new"));
    EXPECT_FALSE(kopiruj_soubory_masky(dir.filePath(QStringLiteral("nic")), cil, QStringLiteral("*")));

    const QString kopie = dir.filePath(QStringLiteral("kopie"));
    EXPECT_TRUE(kopiruj_soubory(zdroj, kopie));
    // The target did not exist, so it takes the content of zdroj directly, subfolders included.
    EXPECT_EQ(cti(kopie + QStringLiteral("/pod/Rpd.mb")), QByteArray("mb"));
    EXPECT_TRUE(kopiruj_soubory(zdroj, kopie)); // into the existing folder
    // Now the target exists, so the source folder lands inside it under its own name.
    EXPECT_EQ(cti(kopie + QStringLiteral("/zdroj/jine.txt")), QByteArray("t"));
    EXPECT_TRUE(kopiruj_soubory(zdroj + QStringLiteral("/*.txt"), dir.filePath(QStringLiteral("maska"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("maska/jine.txt"))));
    // A single file may be copied under a new name.
    EXPECT_TRUE(kopiruj_soubory(zdroj + QStringLiteral("/jine.txt"), dir.filePath(QStringLiteral("jine2.txt"))));
    EXPECT_FALSE(kopiruj_soubory(zdroj + QStringLiteral("/chybi.txt"), kopie));

    // The date goes in as a lower limit and comes out as the newest time found.
    QDateTime datum(QDate(2000, 1, 1), QTime(0, 0));
    QFile f(zdroj + QStringLiteral("/RPD.px"));
    // The file time can be set only on an open file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime novy(QDate(2030, 5, 1), QTime(8, 0));
    ASSERT_TRUE(f.setFileTime(novy, QFileDevice::FileModificationTime));
    f.close();
    // The mask differs in case from RPD.px and must still find it, raising the date from 2000 to
    // 2030.
    nejnovejsi_soubor(zdroj, QStringLiteral("*.PX"), datum);
    EXPECT_EQ(datum, novy);
    const QDateTime pozdejsi(QDate(2040, 1, 1), QTime(0, 0));
    datum = pozdejsi;
    nejnovejsi_soubor(zdroj, QStringLiteral("*.px"), datum);
    // The file from 2030 is older than the date passed in, so 2040 stays.
    EXPECT_EQ(datum, pozdejsi);

    zt::CompanyTree tree; // HOME with a trash of its own
    const QString kos = tree.home() + QStringLiteral("/smazat.txt");
    zapis(kos, "x");
    // No data folder in the home yet: made, never the working folder's files/.
    ASSERT_FALSE(QFileInfo::exists(tree.home() + QStringLiteral("/.local/share")));
    const QString pracovni = QDir::currentPath();
    // With the home as working folder, a wrongly relative trash path would create files/ there,
    // which the check below would notice.
    ASSERT_TRUE(QDir::setCurrent(tree.home()));
    // The result is kept until the working folder is back, so the checks run from the original
    // one.
    const bool smazano = smaz_do_kose(kos);
    QDir::setCurrent(pracovni);
    EXPECT_TRUE(smazano);
    EXPECT_FALSE(QFileInfo::exists(tree.home() + QStringLiteral("/files")));
    EXPECT_FALSE(QFile::exists(kos));
    EXPECT_TRUE(QFile::exists(tree.home() + QStringLiteral("/.local/share/Trash/files/smazat.txt")));
    // The file has already been moved, so there is nothing left to delete.
    EXPECT_FALSE(smaz_do_kose(kos));
}

TEST(Shell, OpenAndStart)
{
    QTemporaryDir dir;
    Otevrene otevrene;
    otevri_dokument(dir.path());
    otevri_slozku(dir.filePath(QStringLiteral("chybi")));
    otevri_slozku(dir.path());
    otevri_dokument2(QStringLiteral("https://example.org/pmd/epo/formulare?nacteni=1"));
    // Four calls give three addresses, because the missing folder is skipped without reaching the
    // opener.
    ASSERT_EQ(otevrene.adresy.size(), 3);
    EXPECT_EQ(otevrene.adresy[0], QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(otevrene.adresy[1], QUrl::fromLocalFile(dir.path()));
    // The target is no existing file, so it was read as a web address.
    EXPECT_EQ(otevrene.adresy[2].host(), QStringLiteral("example.org"));

    // The file path is one argument, whatever it holds.
    const QString soubor = dir.filePath(QStringLiteral("a b; touch x"));
    OpenAndWait(QStringLiteral("/usr/bin/touch"), soubor);
    EXPECT_TRUE(QFile::exists(soubor));
    // A shell would have split the argument at the semicolon and created x in the working folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    EXPECT_THROW(OpenAndWait(dir.filePath(QStringLiteral("chybi.exe")), soubor), std::runtime_error);

    EXPECT_FALSE(slozka_stazene().isEmpty());
}

TEST(Ovladace, ComboAndPages)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("311 Odběratelé"), QStringLiteral("321 Dodavatelé"), QStringLiteral("321x")});
    // Only the first three characters count; both 321 items match and the first one, index 1,
    // wins.
    EXPECT_EQ(najdi_polozku(&combo, QStringLiteral("321"), 3), 1);
    // The first seven characters of that item are "321 Dod", so the comparison is case-sensitive.
    EXPECT_EQ(najdi_polozku(&combo, QStringLiteral("321 dod"), 7), -1);
    EXPECT_EQ(najdi_polozku(&combo, QStringLiteral("999"), 3), -1);

    QTabWidget stranky;
    for (int i = 0; i < 3; ++i)
        stranky.addTab(new QWidget, QStringLiteral("S%1").arg(i));
    // Widgets report themselves visible only when their window is shown, which the last checks
    // need.
    stranky.show();
    EXPECT_EQ(prvni_viditelna_zalozka(&stranky), 0);
    skryj_zalozky(&stranky);
    EXPECT_EQ(prvni_viditelna_zalozka(&stranky), -1);
    stranky.setCurrentIndex(2);
    // Hidden tabs can still be switched from code, and the page itself then shows.
    EXPECT_EQ(stranky.currentIndex(), 2);
    EXPECT_TRUE(stranky.widget(2)->isVisible());
    EXPECT_FALSE(stranky.tabBar()->isVisible());
}

TEST(Tabulka, GridToSpreadsheet)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Ucet"));
    // Fixes the time in the file name: 5 March 2024, 14:07:09 gives 20240305_140709.
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    Otevrene otevrene;

    // Two rows by three columns; the last cell of the second row gets no value, which C3 checks
    // below.
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Datum")});
    model.setData(model.index(0, 0), QStringLiteral("Účet 311"));
    model.setData(model.index(0, 1), 1234.5);
    model.setData(model.index(0, 2), QDate(2024, 2, 29));
    model.setData(model.index(1, 0), QStringLiteral("Žluťoučký"));
    model.setData(model.index(1, 1), -7);
    QLabel stitek(QStringLiteral("start"));

    // Two captions for three columns, so the third has to come from the model.
    const auto r = export_do_excelu(model, {QStringLiteral("Název"), QStringLiteral("Částka")}, &stitek);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r.value(), tree.outputs() + QStringLiteral("/Export_20240305_140709.xlsx"));
    // The label started with a text and showed row numbers on the way; afterwards it is empty.
    EXPECT_EQ(stitek.text(), QString());
    ASSERT_EQ(otevrene.adresy.size(), 1);
    EXPECT_EQ(otevrene.adresy[0], QUrl::fromLocalFile(r.value()));

    const auto c = zt::xlsxList(r.value()).bunky;
    EXPECT_EQ(c.value(QStringLiteral("A1")), QStringLiteral("Název"));
    EXPECT_EQ(c.value(QStringLiteral("B1")), QStringLiteral("Částka"));
    EXPECT_EQ(c.value(QStringLiteral("C1")), QStringLiteral("Datum")); // from the model's header
    EXPECT_EQ(c.value(QStringLiteral("A2")), QStringLiteral("Účet 311"));
    EXPECT_EQ(c.value(QStringLiteral("B2")), QStringLiteral("1234.5"));
    EXPECT_EQ(c.value(QStringLiteral("C2")), QStringLiteral("45351")); // a date: 29.2.2024 counted from 1900
    EXPECT_EQ(c.value(QStringLiteral("A3")), QStringLiteral("Žluťoučký"));
    EXPECT_EQ(c.value(QStringLiteral("B3")), QStringLiteral("-7"));
    // A cell without a value is missing from the sheet, not written as an empty text.
    EXPECT_FALSE(c.contains(QStringLiteral("C3")));

    // A second export in the same second gets a name of its own.
    const auto druhy = export_do_excelu(model, {});
    ASSERT_TRUE(druhy.ok());
    EXPECT_EQ(druhy.value(), tree.outputs() + QStringLiteral("/Export_20240305_140709(1).xlsx"));

    // A regular file stands where the outputs folder should be, so the folder cannot be made and
    // the export has to fail.
    globals().DirVystupy = tree.home() + QStringLiteral("/soubor");
    zapis(globals().DirVystupy, "not a folder");
    const auto chyba = export_do_excelu(model, {});
    ASSERT_FALSE(chyba.ok());
    EXPECT_TRUE(chyba.error().startsWith(QStringLiteral("Export do tabulky se nepodařil")));
    // Still two, from the two successful exports: a failed one opens nothing.
    EXPECT_EQ(otevrene.adresy.size(), 2);
    io::Clock::reset();
}

} // namespace
