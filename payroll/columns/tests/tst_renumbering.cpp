/*
 * Adds and removes columns in a payroll folder on disk and checks that the stores holding a column
 * number follow together or stay untouched. The Precislovani fixture writes a structure with
 * zaloz, which also sets the rid passed to pridej_sloupec and vypust_sloupec; tests then seed rows
 * and ini values where they need them, make the change and check the result, mostly by reading the
 * stores again. Refusals and failures are judged by comparing otisk before and after. The last
 * test covers the text form of a column selection and uses no folder.
 */
#include "payroll/columns/column_model.h"
#include "payroll/columns/renumbering.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::sloupce;

namespace {

// Module 1 = 1-7, module 2 = 8, then one column more than the default structure everywhere.
Meze struktura17()
{
    Meze m = vychoziMeze();
    mez(m, 2) = 7;
    // Position p gets column p + 5, so module 3 is 9-10, module 4 is 11, module 5 is 12-13, module
    // 6 is 14 and module 12 is 21; the numbers in the tests below rest on this.
    for (int p = 3; p <= 18; ++p)
        mez(m, p) = p + 5;
    return m;
}

class Precislovani : public ::testing::Test {
protected:
    pt::Firma26 firma;
    VetaRidiciMzdy rid;

    // Stores the structure and keeps the returned record, which the edits take as input. A failing
    // ASSERT here leaves only this helper, and the test goes on with the old rid.
    void zaloz(const Meze &m)
    {
        io::Result<VetaRidiciMzdy> v = uloz_strukturu(firma.mzdy(), VetaRidiciMzdy::vychozi(QStringLiteral("C")), m);
        ASSERT_TRUE(v) << v.error().toStdString();
        rid = v.value();
    }
    io::IniFile ini() const { return io::IniFile(firma.mzdy() + QStringLiteral("/Nastaveni.ini")); }
    db::Database mzdy() const { return db::Database(firma.mzdy()); }

    // Every table's rows and both control files: what a refusal or failure must leave alone.
    QByteArray otisk() const
    {
        db::Database d(firma.mzdy());
        QByteArray b;
        QStringList tabulky = d.tables();
        // Fixed orders of tables and rows make two fingerprints of the same data equal.
        tabulky.sort(Qt::CaseInsensitive);
        for (const QString &t : tabulky)
            for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t)))
                for (const QVariant &v : r.values())
                    b += t.toUtf8() + ':' + v.toString().toUtf8() + ';';
        for (const QString &s : {QStringLiteral("/rid_mzdy.idx"), QStringLiteral("/Nastaveni.ini")}) {
            QFile f(firma.mzdy() + s);
            // A file that cannot be opened adds a dash, so its appearing or vanishing changes the
            // fingerprint too.
            b += f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "-";
        }
        return b;
    }

    // Month 1 with gross wages and payslips around column 8, a fixed item and a posting line in it.
    void naplnDataKolemSloupce8()
    {
        db::Database d = mzdy();
        zaloz_hrube_mzdy(d, 1);
        zaloz_vyplatni_listinu(d, 1, 1);
        // One row just below the new column and one on it: 7 must stay and 8 must become 9.
        for (int sl : {7, 8}) {
            RadekHrubych h;
            h.Cislo_pracovnika = 1;
            h.Modul = 1;
            h.Sloupec = sl;
            pripojRadek(d, 1, h);
        }
        // The codes become 107, 208, 614, 6100 and 514. The last two rows have column 0, yet 514
        // is built from the column of module 6 and has to follow it.
        const std::pair<int, int> listina[] = {{1, 7}, {2, 8}, {6, 14}, {61, 0}, {104, 0}};
        for (auto [m, sl] : listina) {
            RadekListiny l;
            l.Cislo_pracovnika = 1;
            l.Modul = m;
            l.Sloupec = sl;
            l.Mod_sl = modSl(m, sl, 14);
            pripojRadek(d, 1, l);
        }
        d.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (1, 8, 100)"));
        d.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec) VALUES (8)"));
        d.exec(QStringLiteral("INSERT INTO Uctuj_ci (Sloupec) VALUES (8)"));
    }
};

TEST_F(Precislovani, AddingColumn8ToModule1RenumbersEveryStore)
{
    zaloz(struktura17());
    naplnDataKolemSloupce8();
    ASSERT_TRUE(ini().writeInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), 12));
    // This changes the record on disk and leaves rid as it was, hence the read that follows.
    ASSERT_TRUE(zmen_ridici_soubor_mzdy(firma.mzdy(), rid, [](VetaRidiciMzdy &v) {
        v.zaznam().setU8(18, 3);    // fixed salary stays before the new column
        v.zaznam().setI16(140, 8);  // watched column moves
        v.zaznam().setI16(146, 8);  // overtime column moves, its hour value stays
        v.zaznam().setI16(148, 2);
    }));
    ASSERT_TRUE(rid.nacti(souborRidiciMzdy(firma.mzdy())));
    NejdeDoPojisteni nejde{};
    nejde[0][0] = 8;
    nejde[2][1] = 5;

    // Module 1 ends at 7, so 8 is the place just past its end, the last one allowed. The old
    // column 8 of module 2 and what follows move up by one.
    const VysledekUpravy v = pridej_sloupec(firma.mzdy(), rid, nejde, QStringLiteral("1"), QStringLiteral("8"));
    ASSERT_TRUE(v.provedeno) << v.radky.join(QLatin1Char('|')).toStdString();
    // The whole list is compared, so both the texts and the order of the steps are fixed here.
    EXPECT_EQ(v.radky, (QStringList{QStringLiteral("Řídící soubory byly opraveny."),
                                    QStringLiteral("Osobní karty byly opraveny."),
                                    QStringLiteral("Soubor \"HRUBE01.DB\" byl opraven."),
                                    QStringLiteral("Fixní položky byly opravené."),
                                    QStringLiteral("Výplatní listina 01 byla opravena."),
                                    QStringLiteral("Účetní předpis \"hrubé\" byl opraven."),
                                    QStringLiteral("Účetní předpis \"čisté\" byl opraven."),
                                    QStringLiteral("Parametry byly opraveny.")}));

    Meze ocekavane = struktura17();
    mez(ocekavane, 2) = 8;
    for (int p = 3; p <= 18; ++p)
        ++mez(ocekavane, p);
    VetaRidiciMzdy naDisku;
    ASSERT_TRUE(naDisku.nacti(souborRidiciMzdy(firma.mzdy())));
    EXPECT_EQ(meze(naDisku), ocekavane);
    EXPECT_EQ(naDisku.stalyPlatSl(), 3);
    EXPECT_EQ(naDisku.zaznam().i16(140), 9);
    EXPECT_EQ(naDisku.zaznam().i16(146), 9);
    EXPECT_EQ(naDisku.zaznam().i16(148), 2);

    db::Database d = mzdy();
    // The new column gets a placeholder text, and the old text of column 8 moves with its number
    // to 9.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT text FROM Ridici WHERE Sloupec = 8")).toString(),
              QStringLiteral("přidaný sloupec"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT text FROM Ridici WHERE Sloupec = 9")).toString(),
              QStringLiteral("hrubé mzdy celkem"));
    EXPECT_EQ(d.rowCount(QStringLiteral("Ridici")), 24);
    auto sloupce = [&](const QString &sql) {
        QStringList t;
        for (const db::Record &r : d.select(sql))
            t << r.value(0).toString();
        return t.join(QLatin1Char(','));
    };
    EXPECT_EQ(sloupce(QStringLiteral("SELECT Sloupec FROM Hrube01 ORDER BY rowid")), QStringLiteral("7,9"));
    // Module 104 keeps column 0 while its code goes from 514 to 515, because module 6 moved from
    // 14 to 15.
    EXPECT_EQ(sloupce(QStringLiteral("SELECT Sloupec || '/' || Mod_sl FROM Listin01 ORDER BY rowid")),
              QStringLiteral("7/107,9/209,15/615,0/6100,0/515"));
    EXPECT_EQ(sloupce(QStringLiteral("SELECT Sloupec FROM Fixni")), QStringLiteral("9"));
    EXPECT_EQ(sloupce(QStringLiteral("SELECT Sloupec FROM Uctuj_hr")), QStringLiteral("9"));
    EXPECT_EQ(sloupce(QStringLiteral("SELECT Sloupec FROM Uctuj_ci")), QStringLiteral("9"));

    // The fallback -5 tells a missing key from a stored 0.
    EXPECT_EQ(ini().readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), -5), 13);
    EXPECT_FALSE(ini().valueExists(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaOCRSloupec")));
    EXPECT_EQ(v.nejde[0][0], 9);
    EXPECT_EQ(v.nejde[2][1], 5);
    EXPECT_EQ(cti_nejde_do_pojisteni(firma.mzdy())[0][0], 9);
}

TEST_F(Precislovani, RefusalsNameTheReasonAndChangeNothing)
{
    zaloz(struktura17());
    {
        // The block ends this database object before the fingerprint is taken. The item in column
        // 5 is what blocks removing that column below.
        db::Database d = mzdy();
        d.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (1, 5, 100)"));
    }
    const QByteArray pred = otisk();
    struct Pripad {
        bool pridat;
        const char *modul, *sloupec;
        QString zprava;
        QStringList radky;
    };
    // Bad input is reported in zprava with no lines, a conflict with the structure or the data in
    // radky with an empty zprava. Module 1 holds 1-7 and so takes a new column at 1 to 8; module 3
    // holds 9-10, so column 8 is not its own to drop.
    const Pripad pripady[] = {
        {true, "15", "3", QStringLiteral("Modul musí být v intervalu 1 až 14"), {}},
        {true, "1", "", QStringLiteral("Nezadali jste sloupec."), {}},
        {true, "1", "9", {}, {QStringLiteral("Pro modul 1 lze přidávat sloupec v intervalu 1 až 8.")}},
        {true, "2", "8", {}, {QStringLiteral("Modul 2 již existuje a nelze ho rozšiřovat.")}},
        {true, "4", "13", {}, {QStringLiteral("Pro modul 4 lze přidávat sloupec v intervalu 11 až 11.")}},
        {false, "12", "21", {}, {QStringLiteral("Modul 12 je povinný a po vypuštění sloupce 21 by se zrušil - nelze.")}},
        {false, "1", "5", {}, {QStringLiteral("Sloupec 5 má hodnoty ve fixních položkách.")}},
        {false, "3", "8", {}, {QStringLiteral("Modul 3 neobsahuje sloupec 8 - nelze ho proto vypustit.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.modul), QLatin1String(p.sloupec)).toStdString());
        const QString m = QString::fromLatin1(p.modul), s = QString::fromLatin1(p.sloupec);
        const VysledekUpravy v = p.pridat ? pridej_sloupec(firma.mzdy(), rid, {}, m, s)
                                          : vypust_sloupec(firma.mzdy(), rid, {}, m, s);
        EXPECT_FALSE(v.provedeno);
        EXPECT_EQ(v.zprava, p.zprava);
        EXPECT_EQ(v.radky, p.radky);
        // Compared with the one fingerprint from before the loop, so a change left by an earlier
        // case would show as well.
        EXPECT_EQ(otisk(), pred);
    }
}

TEST_F(Precislovani, ObligatoryModule12OfTheDefaultStructure)
{
    zaloz(vychoziMeze());
    // In the default structure module 12 is column 16 alone, so the same rule must name 16 instead
    // of 21.
    const VysledekUpravy v = vypust_sloupec(firma.mzdy(), rid, {}, QStringLiteral("12"), QStringLiteral("16"));
    EXPECT_EQ(v.radky,
              QStringList{QStringLiteral("Modul 12 je povinný a po vypuštění sloupce 16 by se zrušil - nelze.")});
}

TEST_F(Precislovani, RemovingTheOnlyColumnOfModule11EmptiesIt)
{
    zaloz(vychoziMeze());
    const VysledekUpravy v = vypust_sloupec(firma.mzdy(), rid, {}, QStringLiteral("11"), QStringLiteral("15"));
    ASSERT_TRUE(v.provedeno) << v.radky.join(QLatin1Char('|')).toStdString();
    Meze ocekavane = vychoziMeze();
    // Module 11 may be empty: its bound becomes 0 and the three modules after it close the gap, 16
    // to 15, 17 to 16 and 18 to 17.
    mez(ocekavane, 15) = 0;
    mez(ocekavane, 16) = 15;
    mez(ocekavane, 17) = 16;
    mez(ocekavane, 18) = 17;
    EXPECT_EQ(meze(v.rid), ocekavane);
    db::Database d = mzdy();
    EXPECT_EQ(d.rowCount(QStringLiteral("Ridici")), 17);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT text FROM Ridici WHERE Sloupec = 15")).toString(),
              QStringLiteral("srážky celkem"));
    EXPECT_EQ(v.radky.last(), QStringLiteral("Parametry byly opraveny."));
    EXPECT_TRUE(v.radky.contains(QStringLiteral("Účetní předpis byl opraven.")));
}

TEST_F(Precislovani, SicknessColumnFollowsARemoval)
{
    struct Pripad {
        const char *modul, *sloupec;
        int ocekavane;
    };
    // Removing column 12 itself clears the setting to 0, while removing column 5 below it moves
    // the setting from 12 to 11.
    for (const Pripad &p : {Pripad{"5", "12", 0}, Pripad{"1", "5", 11}}) {
        SCOPED_TRACE(p.sloupec);
        zaloz(struktura17());
        ASSERT_TRUE(ini().writeInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), 12));
        const VysledekUpravy v =
            vypust_sloupec(firma.mzdy(), rid, {}, QString::fromLatin1(p.modul), QString::fromLatin1(p.sloupec));
        ASSERT_TRUE(v.provedeno) << v.radky.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ini().readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), -5),
                  p.ocekavane);
        // This test does not set the key, yet it must read 0 and not the fallback, so it has to
        // exist after a removal.
        EXPECT_EQ(ini().readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaPPMSloupec"), -5), 0);
    }
}

TEST_F(Precislovani, AFailureMidwayLeavesEveryStoreAsItWas)
{
    // The first name stops the work among the database tables, the second at the ini file, whose
    // message ends the list of a successful run.
    for (const QString &krok : {QStringLiteral("Hrube01"), QStringLiteral("Nastaveni.ini")}) {
        SCOPED_TRACE(krok.toStdString());
        zaloz(struktura17());
        naplnDataKolemSloupce8();
        ASSERT_TRUE(ini().writeInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), 12));
        const QByteArray pred = otisk();
        // The callback receives the name of a step, and the exception it throws must end as the
        // last line of the result instead of reaching the caller. Were the name never passed, the
        // edit would succeed and the check of provedeno would fail.
        const VysledekUpravy v =
            pridej_sloupec(firma.mzdy(), rid, {}, QStringLiteral("1"), QStringLiteral("8"), [&](const QString &k) {
                if (k == krok)
                    throw db::Error(QStringLiteral("Zápis selhal."));
            });
        EXPECT_FALSE(v.provedeno);
        EXPECT_EQ(v.radky.last(), QStringLiteral("Zápis selhal."));
        EXPECT_EQ(otisk(), pred);
    }
}

TEST(ColumnPicker, SelectionTextReadsAndWrites)
{
    // Blanks around numbers are ignored and blank text means no selection. Writing puts no blanks
    // back, so the text may change while the list does not.
    EXPECT_EQ(cti_vyber(QStringLiteral("3, 5,7")), (QList<int>{3, 5, 7}));
    EXPECT_EQ(cti_vyber(QStringLiteral("  ")), QList<int>{});
    EXPECT_EQ(zapis_vyber({3, 5, 7}), QStringLiteral("3,5,7"));
}

} // namespace
