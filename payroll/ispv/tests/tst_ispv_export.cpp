/*
 * Runs the survey export and the saving of prescriptions against INI files in a temporary folder.
 * An export test fills the Pruzkum fixture with rows, takes an input from vstup() and then either
 * reads the XML as text through text_ispv or lets vytvor_ispv write the file of the day. The rows
 * have to be in the INI files before that call. The fixture pins the clock, which makes the file
 * name and the time stamp predictable, and it puts a small lambda in place of the payroll
 * functions.
 */
#include "payroll/ispv/ispv_export.h"

#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::ispv;

namespace {

// One instance stands for one payroll folder that holds both INI files and receives the XML. The
// evaluator made in vstup() captures this, so an input must not be used after its fixture is gone.
struct Pruzkum {
    QTemporaryDir dir;
    QStringList volani;
    int selzeNaCisle = 0;

    // The fixed day gives the name ISPV_2025-07-15.xml and the fixed time the <zprava> stamp. The
    // clock is shared by the whole process, so the destructor has to release it for the tests that
    // follow.
    Pruzkum() { io::Clock::setFixed(QDateTime(QDate(2025, 7, 15), QTime(10, 20, 30))); }
    ~Pruzkum() { io::Clock::reset(); }

    void predpis(const QString &soubor, const QString &sekce, const std::map<int, QString> &radky)
    {
        io::IniFile ini(QDir(dir.path()).filePath(soubor));
        // Only the given rows are written, so a second call on the same section replaces those
        // keys and keeps the others. A failed assertion here leaves just this helper, not the
        // calling test.
        for (const auto &[n, t] : radky)
            ASSERT_TRUE(ini.writeString(sekce, QStringLiteral("RADEK_") + QString::number(n), t));
    }
    void sum(const QString &sekce, const std::map<int, QString> &radky) { predpis(QStringLiteral("Ispv_sum.ini"), sekce, radky); }
    void ind(int cislo, const std::map<int, QString> &radky)
    {
        predpis(QStringLiteral("Ispv_ind.ini"), QStringLiteral("CISLO_") + QString::number(cislo), radky);
    }

    VstupIspv vstup(std::vector<int> cisla, const QString &pololeti = QStringLiteral("1. pololetí"))
    {
        VstupIspv v;
        v.dirMzdy = dir.path();
        v.dirVystupy = dir.path();
        v.pololeti = pololeti;
        v.cisla = std::move(cisla);
        // "@echo(x)" gives x; "@chyba(n)" fails on employee n.
        v.funkce = [this](const QString &t) -> io::Result<QVariant> {
            // Recorded before the outcome is decided, so failing calls are in the list too.
            volani << t;
            if (t.startsWith(QStringLiteral("@chyba(")))
                return io::Result<QVariant>::failure(QStringLiteral("Neznámá funkce ") + t);
            // Skipping the six characters of "@echo(" and dropping the last one turns
            // "@echo(1980)" into "1980", and "@echo()" into an empty text.
            if (t.startsWith(QStringLiteral("@echo(")))
                return QVariant(t.mid(6).chopped(1));
            // Other texts evaluate to empty; tests using them look at the recorded call instead of
            // the XML.
            return QVariant(QString());
        };
        return v;
    }

    QString text(const VstupIspv &v)
    {
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded and
        // the test goes on with an empty text.
        const io::Result<QString> t = text_ispv(v);
        EXPECT_TRUE(t) << t.error().toStdString();
        return t ? *t : QString();
    }
    QString soubor() const { return QDir(dir.path()).filePath(QStringLiteral("ISPV_2025-07-15.xml")); }
};

QByteArray obsah(const QString &cesta)
{
    // A file that cannot be opened reads the same as an empty one.
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

::testing::AssertionResult dobreFormovane(const QString &cesta)
{
    return zt::xmllintPrijal({QStringLiteral("--noout"), cesta});
}

} // namespace

// In the second half-year #ob becomes 7:12 in an organisation row but 1:12 in an employee row.
// Employee 7 gets a row of his own because employees without a section are not exported; his row
// 27 then comes from CISLO_0.
TEST(IspvExport, PeriodsAndEmployeeNumberReplacedInAnyCase)
{
    Pruzkum t;
    t.sum(QStringLiteral("MI"), {{7, QStringLiteral("@hrube(#OB)")}});
    t.sum(QStringLiteral("CISLO_0"), {{27, QStringLiteral("@mzda(#ob;#Pr)")}});
    t.ind(7, {{12, QStringLiteral("Účetní")}});
    t.text(t.vstup({7}, QStringLiteral("2. pololetí")));
    EXPECT_TRUE(t.volani.contains(QStringLiteral("@hrube(7:12)"))) << t.volani.join(u'|').toStdString();
    EXPECT_TRUE(t.volani.contains(QStringLiteral("@mzda(1:12;7)"))) << t.volani.join(u'|').toStdString();
}

TEST(IspvExport, EmptyRowsOfTheOwnPrescriptionComeFromTheDefault)
{
    Pruzkum t;
    std::map<int, QString> vychozi;
    for (int i = 1; i <= kRadkuIspv; ++i)
        vychozi[i] = QStringLiteral("v") + QString::number(i);
    // A real date here, where the other rows hold "v" and their number.
    vychozi[17] = QStringLiteral("2025-06-30");
    t.sum(QStringLiteral("CISLO_0"), vychozi);
    t.ind(3, {{12, QStringLiteral("Skladník")}});
    const QString x = t.text(t.vstup({3}));
    const auto &rp = radkyPracovnika();
    for (int i = 2; i <= kRadkuIspv; ++i) {
        const QString hodnota = i == 12 ? QStringLiteral("Skladník") : vychozi[i];
        // Rows count from 1 and the catalogue from 0, so row i is described by rp[i - 1].
        EXPECT_TRUE(x.contains(QStringLiteral("<%1>%2</%1>").arg(QLatin1String(rp[i - 1].prvek), hodnota))) << i;
    }
}

// In "#27+28,0" the numbers before the comma name rows and the one after it the decimals: 1000 +
// 500 gives 1500, and "#27/20,2" gives 1000 / 160 = 6,25 with a decimal comma. A missing operand
// or a formula without decimals yields 0.
TEST(IspvExport, FormulaRowsOverTheEvaluatedRows)
{
    const struct {
        std::map<int, QString> radky;
        const char *ocekavano;
    } pripady[] = {
        {{{27, "1000"}, {28, "500"}, {30, "#27+28,0"}}, "<prippcas>1500</prippcas>"},
        {{{27, "1000"}, {30, "#27+28,0"}}, "<prippcas>0</prippcas>"},
        {{{27, "1000"}, {20, "160"}, {35, "#27/20,2"}}, "<prumvyd>6,25</prumvyd>"},
        {{{27, "1000"}, {28, "500"}, {30, "#27+28"}}, "<prippcas>0</prippcas>"},
        // Row 29 names the formula of row 30, not yet computed; row 35 sees row 30's result.
        {{{27, "1000"}, {28, "500"}, {29, "#30,0"}, {30, "#27+28,0"}, {35, "#30+27,0"}},
         "<poneprav>0</poneprav>\r\n      <prippcas>1500</prippcas>"},
        {{{27, "1000"}, {28, "500"}, {30, "#27+28,0"}, {35, "#30+27,0"}}, "<prumvyd>2500</prumvyd>"},
    };
    for (const auto &p : pripady) {
        // A new folder for each case, otherwise rows of the previous case would remain in the
        // section.
        Pruzkum t;
        std::map<int, QString> r;
        for (const auto &[n, v] : p.radky)
            r[n] = v;
        t.ind(1, r);
        EXPECT_TRUE(t.text(t.vstup({1})).contains(QString::fromUtf8(p.ocekavano))) << p.ocekavano;
    }
}

// Employees 1 and 2 have sections and employee 3 has none, so the list of three must give two
// records.
TEST(IspvExport, FileOfTheDayEqualsTheGoldenFileAndOnlyListedEmployeesWithPrescriptions)
{
    Pruzkum t;
    std::map<int, QString> mi;
    for (int i = 1; i <= kRadkuIspvOrganizace; ++i)
        mi[i] = QString::number(i * 10);
    mi[1] = QStringLiteral("12345678");
    mi[2] = QStringLiteral("Stavby Tvořivé & syn <s.r.o.> Ω");
    mi[3] = QStringLiteral("@echo(Hlavní 1)");
    mi[9] = QString();
    t.sum(QStringLiteral("MI"), mi);
    std::map<int, QString> vychozi;
    for (int i = 2; i <= kRadkuIspv; ++i)
        vychozi[i] = QString::number(i);
    // Puts the employee's number into <idzam>, by which his record is found further down.
    vychozi[2] = QStringLiteral("#pr");
    vychozi[12] = QStringLiteral("Dělník");
    vychozi[17] = QStringLiteral("2025-06-30");
    vychozi[30] = QStringLiteral("#27+28,0");
    t.sum(QStringLiteral("CISLO_0"), vychozi);
    t.ind(1, {{3, QStringLiteral("@echo(1980)")}});
    // His own section blanks nothing: empty rows fall back, so blanks come from a blank default.
    t.ind(2, {{12, QStringLiteral("@echo()")}, {17, QStringLiteral("@echo()")}, {27, QStringLiteral("@echo()")}});

    const io::Result<QString> zprava = vytvor_ispv(t.vstup({2, 3, 1}));
    ASSERT_TRUE(zprava) << zprava.error().toStdString();
    EXPECT_EQ(*zprava, QStringLiteral("Soubor byl uložen do složky ") + QDir::toNativeSeparators(t.dir.path()));
    const QByteArray data = obsah(t.soubor());
    const QString zlaty = zt::sourcePath(QStringLiteral("payroll/ispv/tests/golden/ISPV_2025-07-15.xml"));
    // With this variable set, the golden file is overwritten with the current output, so the
    // comparison below then holds by construction.
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        QFile f(zlaty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    EXPECT_EQ(data, obsah(zlaty));
    // The output is in code page 1250, where F8 is ř and E9 is é. Ω has no place in it and becomes
    // the character reference &#937;, while & < > are escaped as markup.
    EXPECT_TRUE(data.contains("Tvo\xF8iv\xE9 &amp; syn &lt;s.r.o.&gt; &#937;"));
    EXPECT_FALSE(data.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(data.contains("<zprava>2025-07-15T10:20:30</zprava>"));
    EXPECT_EQ(data.count("\r\n\r\n    <zamestnanec>"), 2);
    EXPECT_TRUE(dobreFormovane(t.soubor()));

    // Employee 2: empty date and number rows left out, the empty text written.
    const QByteArray druhy = data.mid(data.indexOf("<idzam>2</idzam>"));
    // Cut at the first closing tag, so that elements of another employee's record cannot affect
    // the checks.
    const QByteArray jeho = druhy.left(druhy.indexOf("</zamestnanec>"));
    EXPECT_TRUE(jeho.contains("<nazpoz></nazpoz>"));
    EXPECT_FALSE(jeho.contains("<konecep>"));
    EXPECT_FALSE(jeho.contains("<mzda>"));
    EXPECT_FALSE(data.contains("<odpracdq>"));

    EXPECT_EQ(t.text(t.vstup({1})).count(QStringLiteral("<zamestnanec>")), 1);
    // With nobody to export the employees element is still written, carrying the number from row 1
    // of the MI section.
    EXPECT_TRUE(t.text(t.vstup({3})).contains(QStringLiteral("  <zamestnanci ico=\"12345678\">\r\n  </zamestnanci>\r\n")));
}

// A good export comes first; then one that fails in a function and one that is stopped must both
// leave its bytes alone.
TEST(IspvExport, AFailureOrAStopLeavesTheEarlierFileOfTheDay)
{
    Pruzkum t;
    t.sum(QStringLiteral("CISLO_0"), {{2, QStringLiteral("#pr")}});
    t.ind(1, {{4, QStringLiteral("M")}});
    t.ind(2, {{3, QStringLiteral("@echo(1990)")}});
    ASSERT_TRUE(vytvor_ispv(t.vstup({1, 2})));
    const QByteArray predtim = obsah(t.soubor());

    t.ind(2, {{3, QStringLiteral("@chyba(2)")}});
    const io::Result<QString> chyba = vytvor_ispv(t.vstup({1, 2}));
    ASSERT_FALSE(chyba);
    EXPECT_EQ(chyba.error(), QStringLiteral("Neznámá funkce @chyba(2)"));

    VstupIspv v = t.vstup({1, 2});
    // Returning false asks the export to stop. That comes back as a failure with an empty error,
    // which tells it apart from a real one.
    v.prubeh = [](int, int pozice, int) { return pozice < 1; };
    const io::Result<QString> stop = vytvor_ispv(v);
    ASSERT_FALSE(stop);
    EXPECT_TRUE(stop.error().isEmpty());

    EXPECT_EQ(obsah(t.soubor()), predtim);
    // The wide pattern with hidden files included would also catch a leftover temporary file
    // beside the XML.
    EXPECT_EQ(QDir(t.dir.path()).entryList({QStringLiteral("*.xml*")}, QDir::Files | QDir::Hidden).size(), 1);
}

// List positions 0 and 4 become RADEK_1 and RADEK_5, while a row of mere spaces gets no key.
// Saving only empty rows removes the section, and the already open f must see that.
TEST(IspvPredpis, SavingWritesTheFilledRowsAsTypedAndErasesAnEmptySection)
{
    QTemporaryDir dir;
    const QString ini = souborIspvInd(dir.path());
    QStringList radky(kRadkuIspv);
    radky[0] = QStringLiteral(" @ispv_roknar(#pr)");
    radky[4] = QStringLiteral("CZ");
    radky[6] = QStringLiteral("   ");
    ASSERT_TRUE(uloz_predpis(ini, sekce(7), radky));
    io::IniFile f(ini);
    EXPECT_EQ(f.keys(QStringLiteral("CISLO_7")), (QStringList{QStringLiteral("RADEK_1"), QStringLiteral("RADEK_5")}));
    EXPECT_TRUE(Ma_individualni_ispv(f, 7));

    ASSERT_TRUE(uloz_predpis(ini, sekce(7), QStringList(kRadkuIspv)));
    EXPECT_FALSE(Ma_individualni_ispv(f, 7));
}
