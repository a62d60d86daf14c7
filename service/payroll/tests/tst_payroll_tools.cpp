/*
 * Checks that three payroll services change just the rows or bytes they are meant to, and leave
 * the data as it was when they fail. The fixtures share a base that opens a payroll database in an
 * agenda folder; one adds personal cards and payroll tables for three months, another fixed items,
 * the third a control file with a known byte pattern. A test typically takes a snapshot as text or
 * bytes, runs the service and compares. Failures are forced by SQLite triggers, a progress
 * callback that returns false, blank input, or a missing or short file.
 */
#include "service/payroll/payroll_tools.h"

#include "framework/testing/fixture.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace service;

// googletest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// QString, which these macros open when Qt is built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Inserts one row from a map of column to value. Columns missing from the map get the table's
// defaults.
void vloz(db::Database &d, const QString &tabulka, const QVariantMap &m)
{
    // The map returns its keys sorted and in the same order each time, so columns and placeholders
    // pair up: Cislo and Jmeno give (Cislo,Jmeno) VALUES (:Cislo,:Jmeno).
    QStringList znacky;
    for (const QString &k : m.keys())
        znacky << QLatin1Char(':') + k;
    d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(tabulka, m.keys().join(QLatin1Char(',')), znacky.join(QLatin1Char(','))),
           m);
}

class Mzdy : public ::testing::Test {
protected:
    // Members are built in declaration order: the folder comes from the tree and the database
    // opens in the folder, so these three lines cannot be swapped.
    zt::CompanyTree tree;
    QString slozka = tree.agenda(QStringLiteral("Mzdy"));
    db::Database mzdy{slozka};
};

// ---- names and optional dimensions

class Hlediska : public Mzdy {
protected:
    void SetUp() override
    {
        payroll::tabulky::zaloz_kartoteku(mzdy);
        vloz(mzdy, "Os_karty", {{"Cislo", 7}, {"Prijmeni", "Starý"}, {"Jmeno", "Karel"}, {"Volit_1", 1}});
        vloz(mzdy, "Os_karty", {{"Cislo", 12}, {"Prijmeni", "Novák"}, {"Jmeno", "Jan"}, {"Titul", "Ing."},
                                {"Volit_1", 4}, {"Volit_10", 9}});
        // The later card of number 7 wins.
        vloz(mzdy, "Os_karty", {{"Cislo", 7}, {"Prijmeni", "Nová"}, {"Jmeno", "Eva"}, {"Titul", " "}, {"Volit_3", 3}});
        // Just three of the twelve months get tables, so the service has to cope with gaps between
        // them.
        for (int mesic : {1, 5, 6}) {
            payroll::zaloz_hrube_mzdy(mzdy, mesic);
            payroll::zaloz_vyplatni_listinu(mzdy, mesic, 1);
            // Number 30 has no card, so its rows show what happens to an employee who cannot be
            // looked up. The old name makes an untouched row easy to recognise.
            for (int cislo : {7, 12, 30}) {
                payroll::RadekHrubych h;
                h.Cislo_pracovnika = cislo;
                h.Prijmeni = QStringLiteral("staré");
                h.Jmeno = QStringLiteral("staré");
                payroll::pripojRadek(mzdy, mesic, h);
                payroll::RadekListiny l;
                l.Cislo_pracovnika = cislo;
                l.Prijmeni = QStringLiteral("staré");
                l.Jmeno = QStringLiteral("staré");
                payroll::pripojRadek(mzdy, mesic, l);
            }
        }
    }
    // Dumps both tables of the three months as text, one line per row in rowid order, so comparing
    // two dumps reveals a change in a name or in the three dimensions selected here.
    QString stav()
    {
        QString s;
        for (int mesic : {1, 5, 6})
            for (const QString &t : {payroll::hrube(mesic), payroll::listina(mesic)})
                for (const db::Record &r : mzdy.select(QStringLiteral(
                         "SELECT Cislo_pracovnika, Prijmeni, Jmeno, Volit_1, Volit_3, Volit_10 FROM %1 ORDER BY rowid").arg(t))) {
                    QStringList v;
                    for (const QVariant &x : r.values())
                        v << x.toString();
                    s += t + QLatin1Char(' ') + v.join(QLatin1Char('|')) + QLatin1Char('\n');
                }
        return s;
    }
    // Joins the names and three dimensions of one employee into a string such as Novák/Jan/4/0/9.
    // In SQL a single NULL part would make the whole string NULL, so the zeros expected below also
    // prove that those dimensions are not NULL.
    QString jmeno(const QString &tabulka, int cislo)
    {
        return mzdy.scalar(QStringLiteral("SELECT Prijmeni || '/' || Jmeno || '/' || Volit_1 || '/' || Volit_3 || '/' || Volit_10 "
                                          "FROM %1 WHERE Cislo_pracovnika = :c").arg(tabulka),
                           {{"c", cislo}})
            .toString();
    }
};

TEST_F(Hlediska, NamesAndDimensionsReachEveryExistingMonthWithTheTitleOnlyInPayslips)
{
    ASSERT_TRUE(dohrajVolitelnaHlediska(mzdy).ok());
    for (int mesic : {1, 5, 6}) {
        EXPECT_EQ(jmeno(payroll::hrube(mesic), 12), QStringLiteral("Novák/Jan/4/0/9"));
        EXPECT_EQ(jmeno(payroll::listina(mesic), 12), QStringLiteral("Novák/Jan, Ing./4/0/9"));
        // Number 7 has two cards, the first with Volit_1 = 1 and the second with Volit_3 = 3. The
        // result 0/3/0 shows that the dimensions come whole from the later card and are not
        // merged. Its title is a single space, so no comma follows Eva.
        EXPECT_EQ(jmeno(payroll::listina(mesic), 7), QStringLiteral("Nová/Eva/0/3/0"));
        EXPECT_EQ(jmeno(payroll::hrube(mesic), 30), QStringLiteral("staré/staré/0/0/0"));
    }
}

TEST_F(Hlediska, ALongTitleIsCutToTheFirstNameField)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Jmeno = 'Bohumil Maxmilián', Titul = 'Ing. arch.' WHERE Cislo = 12"));
    ASSERT_TRUE(dohrajVolitelnaHlediska(mzdy).ok());
    const QString j = mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin05 WHERE Cislo_pracovnika = 12")).toString();
    EXPECT_EQ(j, QStringLiteral("Bohumil Maxmilián, Ing. arch.").left(20));
}

TEST_F(Hlediska, AFailureInMayOrAStopLeavesEveryMonthAsItWas)
{
    const QString pred = stav();
    // ABORT undoes the failing UPDATE statement alone; earlier writes of the same transaction stay
    // until a rollback. The comparison therefore covers January and June as well as May.
    mzdy.exec(QStringLiteral("CREATE TRIGGER selhani BEFORE UPDATE ON Hrube05 BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    const io::Status s = dohrajVolitelnaHlediska(mzdy);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(stav(), pred);
    mzdy.exec(QStringLiteral("DROP TRIGGER selhani"));

    // Returning false from the callback asks for a stop, here when the June payslip table comes
    // up.
    const io::Status zastaveno = dohrajVolitelnaHlediska(mzdy, [](const QString &t, int, int) {
        return t != QStringLiteral("Listin06");
    });
    EXPECT_FALSE(zastaveno.ok());
    EXPECT_EQ(stav(), pred);
}

// ---- bank data of fixed items

class Banka : public Mzdy {
protected:
    void SetUp() override
    {
        payroll::tabulky::zaloz_fixni(mzdy);
        // Five employees with two columns give ten rows in a fixed order, so column 5 lies at
        // indexes 0, 2, 4, 6 and 8 of radky(). Numbers 9 and 21 lie just outside the range 10 to
        // 20 used below, 10 and 20 on its edges.
        for (int cislo : {9, 10, 15, 20, 21})
            for (int sloupec : {5, 6})
                vloz(mzdy, "Fixni", {{"Cislo_pracovnika", cislo}, {"Sloupec", sloupec}, {"Kcs", 100}});
        // Employee 15's column-5 row holds only a constant symbol.
        mzdy.exec(QStringLiteral("UPDATE Fixni SET Konstantni = 308 WHERE Cislo_pracovnika = 15 AND Sloupec = 5"));
    }
    // A complete request that passes the checks; the tests alter their own copy. The specific
    // symbol stays empty because it is optional.
    BankovniSpojeni zadani() const
    {
        BankovniSpojeni z;
        z.od = QStringLiteral("10");
        z.do_ = QStringLiteral("20");
        z.sloupec = QStringLiteral("5");
        z.ucet = QStringLiteral("123-4567890");
        z.kodBanky = QStringLiteral("0800");
        z.variabilni = QStringLiteral("777");
        z.konstantni = QStringLiteral("558");
        return z;
    }
    // A NULL in Kod_banky or Konstantni reads as 0 and a NULL in the other columns as an empty
    // string, so an untouched row looks like 9|5||0||0|.
    QStringList radky()
    {
        QStringList s;
        for (const db::Record &r : mzdy.select(QStringLiteral(
                 "SELECT Cislo_pracovnika, Sloupec, Ucet, COALESCE(Kod_banky, 0), Variabilni, COALESCE(Konstantni, 0), Specificky "
                 "FROM Fixni ORDER BY rowid"))) {
            QStringList v;
            for (const QVariant &x : r.values())
                v << x.toString();
            s << v.join(QLatin1Char('|'));
        }
        return s;
    }
};

TEST_F(Banka, AllInRangeFillsOnlyThatColumnOfThoseEmployees)
{
    const io::Result<int> r = doplnBankovniSpojeni(mzdy, zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r.value(), 3);
    // The bank code goes in as 0800 and reads back as 800, without its leading zero.
    const QStringList cekane = {"9|5||0||0|",
                                "9|6||0||0|",
                                "10|5|123-4567890|800|777|558|",
                                "10|6||0||0|",
                                "15|5|123-4567890|800|777|558|",
                                "15|6||0||0|",
                                "20|5|123-4567890|800|777|558|",
                                "20|6||0||0|",
                                "21|5||0||0|",
                                "21|6||0||0|"};
    EXPECT_EQ(radky(), cekane);
}

TEST_F(Banka, OnlyThoseWithoutBankDataLeavesARowHoldingAConstantSymbol)
{
    BankovniSpojeni z = zadani();
    z.jenBezSpojeni = true;
    // Empty bounds leave the range open, so numbers 9 and 21 are filled as well.
    z.od.clear();
    z.do_.clear();
    ASSERT_TRUE(doplnBankovniSpojeni(mzdy, z).ok());
    const QStringList r = radky();
    // A constant symbol alone counts as bank data: 308 stays and the account remains empty.
    EXPECT_EQ(r[4], QStringLiteral("15|5||0||308|"));
    EXPECT_EQ(r[0], QStringLiteral("9|5|123-4567890|800|777|558|"));
    EXPECT_EQ(r[8], QStringLiteral("21|5|123-4567890|800|777|558|"));
}

TEST_F(Banka, ChecksStopAtTheFirstEmptyFieldAndChangeNothing)
{
    // The pointer to member lets one loop blank a different field in each pass; index is the value
    // expected in ChybaZadani::pole.
    struct Pripad { QString BankovniSpojeni::*pole; int index; const char *zprava; };
    const Pripad pripady[] = {
        {&BankovniSpojeni::sloupec, 0, "Nezadali jste sloupec."},
        {&BankovniSpojeni::ucet, 1, "Nezadali jste bankovní účet."},
        {&BankovniSpojeni::kodBanky, 2, "Nezadali jste kód banky."},
        {&BankovniSpojeni::variabilni, 3, "Nezadali jste variabilní symbol."},
        {&BankovniSpojeni::konstantni, 4, "Nezadali jste konstantní symbol."},
    };
    const QStringList pred = radky();
    for (const Pripad &p : pripady) {
        BankovniSpojeni z = zadani();
        z.*(p.pole) = QStringLiteral(" ");
        // The first four fields are tested with a lone space, the constant symbol with an empty
        // string that replaces the space just set.
        z.konstantni = p.index == 4 ? QString() : z.konstantni;
        const ChybaZadani ch = zkontrolujSpojeni(z);
        EXPECT_EQ(ch.pole, p.index);
        EXPECT_EQ(ch.zprava, QString::fromUtf8(p.zprava));
        const io::Result<int> r = doplnBankovniSpojeni(mzdy, z);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QString::fromUtf8(p.zprava));
    }
    BankovniSpojeni bezSpecifickeho = zadani();
    // A pole of -1 means no error was found.
    EXPECT_EQ(zkontrolujSpojeni(bezSpecifickeho).pole, -1);
    EXPECT_EQ(radky(), pred);
}

TEST_F(Banka, AStopOrAFailureChangesNoRow)
{
    // Forty more matching rows make 43 in the range, so the count can reach the 25 at which the
    // callback below asks for a stop.
    for (int i = 0; i < 40; ++i)
        vloz(mzdy, "Fixni", {{"Cislo_pracovnika", 12}, {"Sloupec", 5}});
    const QStringList pred = radky();
    EXPECT_FALSE(doplnBankovniSpojeni(mzdy, zadani(), [](const QString &, int hotovo, int) { return hotovo < 25; }).ok());
    EXPECT_EQ(radky(), pred);
    // The trigger fires for number 20 alone, so rows of other employees may already have been
    // updated when the error comes, and they have to be undone too.
    mzdy.exec(QStringLiteral("CREATE TRIGGER selhani BEFORE UPDATE ON Fixni WHEN old.Cislo_pracovnika = 20 "
                             "BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    EXPECT_FALSE(doplnBankovniSpojeni(mzdy, zadani()).ok());
    EXPECT_EQ(radky(), pred);
}

// ---- payslip structure

class Struktura : public Mzdy {
protected:
    QString soubor() const { return payroll::souborRidiciMzdy(slozka); }
    void SetUp() override
    {
        // The pattern repeats after 251 bytes and starts 3, 10, 17, so neighbouring bytes differ
        // and a value read or written at a wrong offset shows up.
        QByteArray b(payroll::VetaRidiciMzdy::Velikost, '\0');
        for (int i = 0; i < b.size(); ++i)
            b[i] = char((i * 7 + 3) % 251);
        QFile f(soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A file that cannot be opened gives an empty array, so the test for a missing file asks
    // QFile::exists instead.
    QByteArray obsah() const
    {
        QFile f(soubor());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Struktura, ReadsTheSignedColumnsAndWritesOnlyThemBack)
{
    const QByteArray pred = obsah();
    const io::Result<SloupceModulu> r = nactiStrukturuVyplatnice(slozka);
    ASSERT_TRUE(r.ok());
    // The cast to qint8 fixes the sign, which plain char leaves to the platform.
    for (int i = 0; i < PocetModulu; ++i)
        EXPECT_EQ(r.value()[size_t(i)], int(qint8(pred[i])));
    SloupceModulu s = r.value();
    // Offset 2 held 17, so writing 7 is a real change.
    s[2] = 7;
    ASSERT_TRUE(ulozStrukturuVyplatnice(slozka, s).ok());
    const QByteArray po = obsah();
    ASSERT_EQ(po.size(), 676);
    EXPECT_EQ(po[2], char(7));
    EXPECT_EQ(po.left(2), pred.left(2));
    EXPECT_EQ(po.mid(3, 15), pred.mid(3, 15));
    const QString kopie = slozka + QStringLiteral("/pred.idx");
    QFile k(kopie);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(pred);
    // Closed before cmp starts, so that the other process finds the whole content on disk. The
    // test needs cmp on the machine: execute() returns -2 when the program cannot be started.
    k.close();
    // Bytes 19 to 676 (offsets 18-675) as before, compared as files.
    EXPECT_EQ(QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-i"), QStringLiteral("18"), kopie, soubor()}), 0);
}

TEST_F(Struktura, AMissingOrShortFileIsNamedAndNeverWritten)
{
    QFile::remove(soubor());
    const io::Result<SloupceModulu> r = nactiStrukturuVyplatnice(slozka);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("rid_mzdy.idx")));
    EXPECT_FALSE(ulozStrukturuVyplatnice(slozka, SloupceModulu{}).ok());
    EXPECT_FALSE(QFile::exists(soubor()));

    QFile f(soubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 100 bytes fall short of the 676 in a full file, so reading and saving must both refuse it
    // and leave its bytes alone.
    f.write(QByteArray(100, '\1'));
    f.close();
    EXPECT_FALSE(nactiStrukturuVyplatnice(slozka).ok());
    EXPECT_FALSE(ulozStrukturuVyplatnice(slozka, SloupceModulu{}).ok());
    EXPECT_EQ(obsah(), QByteArray(100, '\1'));
}

} // namespace
