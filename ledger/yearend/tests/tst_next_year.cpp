/*
 * Checks how the next year's folder is created and filled from the current year's. The tests build
 * a company with yt::Firma, let zaloz_slozky_noveho_roku make FIRMA25, then run one transfer step
 * between the two Ucet folders and read the files and tables back. The folder step comes first
 * because the later steps work inside FIRMA25. One rule runs through several tests: what the next
 * year already has is kept, and only what it lacks is carried over.
 */
#include "framework/store/value_store.h"
#include "ledger/journal/registers.h"
#include "ledger/yearend/next_year.h"
#include "platform/io/inifile.h"
#include "rok_fixture.h"

#include <QFile>

#include <cstring>

using namespace ledger::yearend;

namespace {

// WriteOnly truncates, so a second call for the same path replaces the contents. The file is
// closed when f goes out of scope, before the tested code reads it. ASSERT_TRUE needs a void
// function and on failure leaves only this helper, not the calling test.
void zapisSoubor(const QString &cesta, const QByteArray &bajty)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

} // namespace

TEST(DalsiRok, FolderTreeAndCompanyDataOnlyWhenMissing)
{
    yt::Firma f;
    io::IniFile(f.ucet() + QStringLiteral("/Firma.ini")).writeString(QStringLiteral("Cesty"), QStringLiteral("x"), QStringLiteral("1"));
    io::IniFile(f.ucet() + QStringLiteral("/Nastaveni.ini")).writeString(QStringLiteral("mfcr"), QStringLiteral("y"), QStringLiteral("2"));
    {
        framework::Hodnoty h(f.ucet());
        h.zaloz();
        h.zapis(QStringLiteral("fir_telefon_ucetni"), QStringLiteral("123"));
    }
    EXPECT_FALSE(dalsiRokZalozen(f.slozka()));

    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    for (const char *a : {"Faktury", "Inv_maj", "Mzdy", "Ucet", "Zasoby", "Zvirata"})
        EXPECT_TRUE(QDir(f.tree.dataRoot() + QStringLiteral("/FIRMA25/") + QString::fromLatin1(a)).exists()) << a;
    EXPECT_TRUE(dalsiRokZalozen(f.slozka()));
    EXPECT_EQ(framework::Hodnoty(f.ucet25()).cti(QStringLiteral("fir_telefon_ucetni"), {}), QStringLiteral("123"));
    EXPECT_EQ(io::IniFile(f.ucet25() + QStringLiteral("/Nastaveni.ini")).readString(QStringLiteral("mfcr"), QStringLiteral("y")),
              QStringLiteral("2"));

    // The next year's own edits survive a second run.
    {
        db::Database d(f.ucet25());
        ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila 2025"), {}, {}, QStringLiteral("12345678"), {}});
    }
    io::IniFile(f.ucet25() + QStringLiteral("/Firma.ini")).writeString(QStringLiteral("Cesty"), QStringLiteral("x"), QStringLiteral("25"));
    framework::Hodnoty(f.ucet25()).zapis(QStringLiteral("fir_telefon_ucetni"), QStringLiteral("999"));
    // The second run meets three edits and has to leave them: x stays 25 and does not return to 1,
    // the phone stays 999 instead of 123, and the company data keep "Pila 2025".
    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    db::Database d(f.ucet25());
    EXPECT_EQ(ledger::ctiFiremniUdaje(d)->Adr1, QStringLiteral("Pila 2025"));
    EXPECT_EQ(io::IniFile(f.ucet25() + QStringLiteral("/Firma.ini")).readString(QStringLiteral("Cesty"), QStringLiteral("x")),
              QStringLiteral("25"));
    EXPECT_EQ(framework::Hodnoty(f.ucet25()).cti(QStringLiteral("fir_telefon_ucetni"), {}), QStringLiteral("999"));
}

TEST(DalsiRok, UncreatableFolderIsReported)
{
    yt::Firma f;
    // A plain file occupies the name FIRMA25, so a directory of that name cannot be made.
    zapisSoubor(f.tree.dataRoot() + QStringLiteral("/FIRMA25"), "soubor");
    const io::Status s = zaloz_slozky_noveho_roku(f.slozka());
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().startsWith(QStringLiteral("Nelze založit složku FIRMA25"))) << s.error().toStdString();
}

TEST(DalsiRok, ControlRecordRatesAndPeriods)
{
    // Each row gives the year's rates, the rates stored in the old record and those expected in
    // the new one. Stored 19 and 9 that equal the 2011 rates become 20 and 10, while 19.5 and 9.5
    // beside the year's 20 and 10 come through unchanged. The 2008 row also keeps its 19 and 9.
    const struct {
        int rok;
        double zakladni, snizena;   // the year's rates
        double ulozene1, ulozene2;  // the record's fields before
        double ocekavane1, ocekavane2;
    } pripady[] = {
        {2011, 19, 9, 19, 9, 20, 10}, {2011, 20, 10, 19.5, 9.5, 19.5, 9.5}, {2012, 20, 14, 20, 14, 21, 15},
        {2024, 21, 12, 21, 12, 21, 15}, {2008, 19, 9, 19, 9, 19, 9},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.rok);
        // Each row needs its own company, because a control record already present in FIRMA25
        // would be left alone.
        yt::Firma f;
        ledger::RidUcet r = yt::rid();
        r.sazby_rid = {p.ulozene1, p.ulozene2};
        // Sets flags 3, 6, 9 and 12 and leaves 0 clear. The new record is expected the other way
        // round: byte 118 is 1 and the twelve bytes after it are 0.
        for (int m = 0; m <= 12; m += 3)
            r.uzavreno[size_t(m)] = m != 0; // opening open, some months closed
        ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet(), r).ok());
        ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
        ASSERT_TRUE(Preved_ridici_soubor(f.ucet(), f.ucet25(), {p.rok, p.zakladni, p.snizena}).ok());
        const QByteArray b = zt::readFile(f.ucet25() + QStringLiteral("/") + ledger::RidUcet::soubor());
        // A fatal check, since the fixed offsets read below would run past the end of a shorter
        // file.
        ASSERT_EQ(b.size(), ledger::RidUcet::kVelikost);
        EXPECT_EQ(int(b[118]), 1);
        for (int i = 119; i <= 130; ++i)
            EXPECT_EQ(int(b[i]), 0) << i;
        // Reads eight raw bytes as a double in the machine's own byte order. The memcpy avoids
        // reading a double through a misaligned pointer. Halves and whole numbers are exact in
        // binary, so the results can be compared with EXPECT_EQ.
        const auto cislo = [&b](int od) {
            char raw[8];
            for (int i = 0; i < 8; ++i)
                raw[i] = b.at(od + i);
            double d;
            std::memcpy(&d, raw, sizeof d);
            return d;
        };
        EXPECT_EQ(cislo(92), p.ocekavane1);
        EXPECT_EQ(cislo(100), p.ocekavane2);
    }
}

TEST(DalsiRok, ExistingControlRecordIsLeftAlone)
{
    yt::Firma f;
    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    ledger::RidUcet upraveny = yt::rid();
    upraveny.uzavreno[1] = true;
    upraveny.naklady_do = 555;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet25(), upraveny).ok());
    // The comparison is made on the whole file, so a change to any byte shows, not just to the two
    // fields set above.
    const QByteArray pred = zt::readFile(f.ucet25() + QStringLiteral("/") + ledger::RidUcet::soubor());
    ASSERT_TRUE(Preved_ridici_soubor(f.ucet(), f.ucet25(), {2024, 21, 12}).ok());
    EXPECT_EQ(zt::readFile(f.ucet25() + QStringLiteral("/") + ledger::RidUcet::soubor()), pred);
}

TEST(DalsiRok, CarriesOnlyWhatTheNextYearLacks)
{
    yt::Firma f;
    {
        db::Database d(f.ucet());
        ledger::zaloz_osnovu(d);
        ledger::zaloz_vykony(d);
        d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev) VALUES (211, 0, 'Pokladna')"));
        d.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text) VALUES (5, 'Orba')"));
    }
    zapisSoubor(f.ucet() + QStringLiteral("/Upominky.idx"), "upominky");
    zapisSoubor(f.ucet() + QStringLiteral("/ZAPOCET.IDX"), "zapocet");
    zapisSoubor(f.ucet() + QStringLiteral("/Muzo.txt"), "stary");
    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    {
        db::Database n(f.ucet25());
        // The table is created but stays empty. Osnova must still have 0 rows after the copy, so
        // the presence of the table decides, not its contents.
        ledger::zaloz_osnovu(n); // the next year has its own chart already
    }
    // The name differs from the source's Muzo.txt only in letter case, yet it counts as the same
    // file and keeps "novy".
    zapisSoubor(f.ucet25() + QStringLiteral("/muzo.TXT"), "novy");

    QStringList videno;
    // The callback may come without a name, and such calls are not recorded. The total is 3
    // because Osnova and Muzo.txt are left out of the five candidates prepared above. Returning
    // true lets the copy go on.
    const VysledekKopie v = kopiruj_soubory(f.ucet(), f.ucet25(), [&](int, int celkem, const QString &n) {
        if (!n.isEmpty())
            videno << n;
        EXPECT_EQ(celkem, 3);
        return true;
    });
    EXPECT_TRUE(v.uspech());
    // The order is part of the check: the table first, then the two files. ZAPOCET.IDX is reported
    // as Zapocet.idx, whatever its spelling on disk.
    EXPECT_EQ(videno, (QStringList{QStringLiteral("Vykony"), QStringLiteral("Zapocet.idx"), QStringLiteral("Upominky.idx")}));
    db::Database n(f.ucet25());
    EXPECT_EQ(n.rowCount(QStringLiteral("Osnova")), 0);
    EXPECT_EQ(n.rowCount(QStringLiteral("Vykony")), 1);
    EXPECT_EQ(zt::readFile(f.ucet25() + QStringLiteral("/zapocet.idx")), QByteArray("zapocet"));
    EXPECT_EQ(zt::readFile(f.ucet25() + QStringLiteral("/muzo.TXT")), QByteArray("novy"));
}

TEST(DalsiRok, InterruptedCopyStopsAndSays)
{
    yt::Firma f;
    zapisSoubor(f.ucet() + QStringLiteral("/Upominky.idx"), "u");
    zapisSoubor(f.ucet() + QStringLiteral("/Fenix.txt"), "f");
    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    // The callback allows the copy while nothing is done and refuses once one item is finished.
    // Upominky.idx is therefore copied and stays, and Fenix.txt is never reached.
    const VysledekKopie v = kopiruj_soubory(f.ucet(), f.ucet25(), [](int hotovo, int, const QString &) { return hotovo < 1; });
    EXPECT_TRUE(v.preruseno);
    EXPECT_FALSE(v.uspech());
    EXPECT_TRUE(QFile::exists(f.ucet25() + QStringLiteral("/Upominky.idx")));
    EXPECT_FALSE(QFile::exists(f.ucet25() + QStringLiteral("/Fenix.txt")));
}

TEST(DalsiRok, HarvestMarksAreZeroed)
{
    yt::Firma f;
    ASSERT_TRUE(zaloz_slozky_noveho_roku(f.slozka()).ok());
    EXPECT_TRUE(Vymaz_ukoncenou_sklizen(f.ucet25()).ok()) << "no file, nothing to do";
    // Filling with 7 tells kept bytes from cleared ones. Afterwards the first 145 bytes are still
    // 7 and exactly 400 zero bytes follow, 545 in all.
    QByteArray b(ledger::RidNv::kVelikost, '\x07');
    zapisSoubor(f.ucet25() + QStringLiteral("/Rid_NV.idx"), b);
    ASSERT_TRUE(Vymaz_ukoncenou_sklizen(f.ucet25()).ok());
    const QByteArray po = zt::readFile(f.ucet25() + QStringLiteral("/Rid_NV.idx"));
    EXPECT_EQ(po.left(145), b.left(145));
    EXPECT_EQ(po.mid(145), QByteArray(400, '\0'));
    // Six bytes are too short for the record, which must give an error, unlike the missing file
    // above.
    zapisSoubor(f.ucet25() + QStringLiteral("/Rid_NV.idx"), "kratky");
    EXPECT_FALSE(Vymaz_ukoncenou_sklizen(f.ucet25()).ok());
}
