/*
 * Checks that taking back a month of livestock movements removes that month's effects and nothing
 * older, first through the functions in mazani and then through the form TSmazatZaznamyVMesici.
 * SmazaniMesice fills the tables with rows that meet the deletion in different ways, and
 * OknoSmazani adds recorded message boxes and a dialog runner that presses the delete action. The
 * form works on the latest month found in the stored rows, so those rows must exist before it is
 * opened. Its tests follow the sequence question, backup, deletion by comparing row counts with
 * the archive.
 */
#include "livestock/corrections/month_deletion.h"
#include "livestock/corrections/month_deletion_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace livestock;

namespace {

// Categories 101, 201 and 301 exist for every test. Category 999, which stado() also uses, is not
// among them and supplies the unknown-category case.
class SmazaniMesice : public zvp::Zvirata {
protected:
    void SetUp() override
    {
        // The agenda and the active company are set first, so that the base preparation already
        // runs under them.
        tree.startAs(QStringLiteral("Zvirata"));
        framework::nastavAktivniFirmu(tree.company());
        zvp::Zvirata::SetUp();
        kategorie(101, 1);
        kategorie(201, 2);
        kategorie(301, 3, false, 1, 20);
    }
    int pocet(const QString &tabulka)
    {
        // The table name is joined in as text because an SQL placeholder can stand for a value but
        // not for a table.
        return zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabulka).toInt();
    }
    // The herd as the deletion test expects it to change; returns the counters of the four animals.
    std::array<qint64, 4> stado()
    {
        // Two group rows of one category, posted in months 3 and 4. Deleting April must take the
        // second and leave the first, so the count drops from 2 to 1.
        hromadny(101, 1, 5, 0, 100, 3);
        hromadny(101, 1, -2, 0, -40, 4, 60);
        // Entered and retired in the same month 4: nothing of it precedes April, so the whole row
        // has to go.
        const qint64 aprilova = zvire(201, 1, 1, {{QStringLiteral("mesic_zuctovani_zar"), 4},
                                                   {QStringLiteral("mesic_zuctovani_vyr"), 4}});
        // Entered in February and retired in April, so the row stays and only its retirement is
        // undone. The values for month 3 and the report date are there to show what must survive.
        const qint64 unorova = zvire(201, 1, 2,
            {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("mesic_zuctovani_vyr"), 4},
                {QStringLiteral("Pohyb_vyr"), 60}, {QStringLiteral("Datum_vyrazeni"), QDate(2024, 4, 9)},
                {QStringLiteral("kam"), 77}, {QStringLiteral("Datum_Zapisu_vyr"), QStringLiteral("240409120000001")},
                {QStringLiteral("Datum_hlaseni_UE_vyr"), QStringLiteral("100424")}, {QStringLiteral("Koruny_3"), 50},
                {QStringLiteral("kg_kor_4"), 3}, {QStringLiteral("Koruny_kor_4"), 30}});
        // An asset retired in April: month 3 carries its depreciation of 200 and the later months
        // stand at zero, so any value found there afterwards was put back by the deletion.
        QVariantMap him{{QStringLiteral("kcs_0"), 12000}, {QStringLiteral("opravky_0"), 0},
                        {QStringLiteral("mesic_zuctovani_vyr"), 4}, {QStringLiteral("odpis_3"), 200}};
        for (int n = 4; n <= 12; ++n)
            him.insert(QStringLiteral("odpis_%1").arg(n), 0);
        const qint64 majetek = zvire(301, 1, 3, him);
        // Its category has no code-list entry, so its depreciation plan cannot be rebuilt. The 7
        // in month 5 reveals whether the plan was touched anyway.
        const qint64 zbloudila = zvire(999, 1, 4, {{QStringLiteral("mesic_zuctovani_vyr"), 4},
                                                    {QStringLiteral("kcs_0"), 12000},
                                                    {QStringLiteral("odpis_5"), 7}});
        return {aprilova, unorova, majetek, zbloudila};
    }
};

// The result rises 0, 2, 4, 7 as rows are added, so each step shows which columns count towards
// the last month and which do not.
TEST_F(SmazaniMesice, LastMonthIgnoresValuesRoundingToZero)
{
    EXPECT_EQ(mazani::hledej_posledni_mesic(zvirata), 0);
    hromadny(101, 1, 5, 0, 100, 2);
    EXPECT_EQ(mazani::hledej_posledni_mesic(zvirata), 2);
    // The entry in month 4 decides here: 0.40 in Koruny_5 rounds to zero, and the 30 in kg_6 does
    // not move the result to 6 either.
    const qint64 p = zvire(201, 1, 1, {{QStringLiteral("mesic_zuctovani_zar"), 4}, {QStringLiteral("Koruny_5"), 0.40},
                                        {QStringLiteral("kg_6"), 30}});
    EXPECT_EQ(mazani::hledej_posledni_mesic(zvirata), 4);
    // 0.6 rounds to 1, so month 7 now counts although no row is posted in it.
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Kcs_7 = 0.6 WHERE Pocitadlo = :p"), {{QStringLiteral("p"), p}});
    EXPECT_EQ(mazani::hledej_posledni_mesic(zvirata), 7);
    EXPECT_EQ(mazani::otazka(4, 2024), QStringLiteral("NEVRATNÁ AKCE!!!\r\nSmazat záznamy pohybů měsíce duben 2024?"));
}

// Calls the deletion directly, without form, question or backup, and then checks each animal of
// stado() in turn.
TEST_F(SmazaniMesice, AprilTakenBack)
{
    const auto [aprilova, unorova, majetek, zbloudila] = stado();
    QStringList zpravy;
    mazani::smaz_mesic(zvirata, c, 4, [&](const QString &z) { zpravy << z; });
    // Comparing the whole list also proves that the three animals with known categories raise no
    // message, and that the unknown one does not stop the run.
    EXPECT_EQ(zpravy, QStringList(QStringLiteral("Chyba při hledání kategorie v parametrech")));
    EXPECT_EQ(pocet(QStringLiteral("Zvi_hrom")), 1);
    EXPECT_EQ(zvirata.scalar(QStringLiteral("SELECT mesic_zuctovani FROM Zvi_hrom")).toInt(), 3);
    EXPECT_EQ(zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Pocitadlo = :p"),
                             {{QStringLiteral("p"), aprilova}})
                  .toInt(),
              0);
    const QString pol = QStringLiteral("Zvi_pol");
    // Retirement columns and the April correction values must become NULL, not zero, so that the
    // animal reads as never retired.
    for (const char *prazdne : {"mesic_zuctovani_vyr", "Pohyb_vyr", "Datum_vyrazeni", "kam", "Datum_Zapisu_vyr",
                                "kg_kor_4", "Koruny_kor_4"})
        EXPECT_TRUE(pole(pol, unorova, QLatin1String(prazdne)).isNull()) << prazdne;
    // The report date is the one retirement column checked here that outlives the deletion.
    EXPECT_EQ(pole(pol, unorova, QStringLiteral("Datum_hlaseni_UE_vyr")).toString(), QStringLiteral("100424"));
    EXPECT_EQ(pole(pol, unorova, QStringLiteral("Koruny_3")).toDouble(), 50);
    EXPECT_EQ(pole(pol, majetek, QStringLiteral("odpis_3")).toDouble(), 200);
    // Months 4 to 12 return from 0 to 200, the same amount as the untouched month 3, because the
    // asset is in the herd again.
    for (int n = 4; n <= 12; ++n)
        EXPECT_EQ(pole(pol, majetek, QStringLiteral("odpis_%1").arg(n)).toDouble(), 200) << n;
    // The retirement is cleared even though the category is unknown; only the plan is left as it
    // was.
    EXPECT_TRUE(pole(pol, zbloudila, QStringLiteral("mesic_zuctovani_vyr")).isNull());
    EXPECT_EQ(pole(pol, zbloudila, QStringLiteral("odpis_5")).toDouble(), 7);
}

// Drives the real form without a user: the runner stands in for showing the dialog, and boxes
// supplies the answers and keeps the texts.
class OknoSmazani : public SmazaniMesice {
protected:
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    StavZvirat stav;
    void SetUp() override
    {
        SmazaniMesice::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        // The code lists are copies held in memory, so they are loaded only after the base SetUp
        // has added the categories.
        stav.ciselniky.nacti(zvirata);
        // The previous runner is kept because the replacement is global and would otherwise reach
        // later tests.
        predchozi = ui::setDialogRunner([](QDialog &d) {
            if (auto *f = dynamic_cast<TSmazatZaznamyVMesici *>(&d)) {
                EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("lbMesic"))->text(), QStringLiteral("duben 2024"));
                // The action is triggered directly, so question, backup and deletion have run by
                // the time the result is returned. Both child lookups depend on the object names
                // used in the form.
                f->findChild<QAction *>(QStringLiteral("acSmazatZaznamy"))->trigger();
            }
            return d.result();
        });
    }
    void TearDown() override { ui::setDialogRunner(predchozi); }
    // Reads the folder afresh on each call, so it reflects archives made since the last one.
    QStringList zalohy() { return QDir(tree.backups()).entryList({QStringLiteral("*.zip")}, QDir::Files); }
};

// The archive must hold 2 group rows while the live table is down to 1, which is possible only if
// it was made before the deletion.
TEST_F(OknoSmazani, BacksUpBeforeDeleting)
{
    stado();
    boxes.yes();
    TSmazatZaznamyVMesici okno;
    okno.otevri(stav);
    EXPECT_TRUE(boxes.saw(QStringLiteral("NEVRATNÁ AKCE!!!\r\nSmazat záznamy pohybů měsíce duben 2024?")));
    EXPECT_EQ(boxes.last(), QStringLiteral("Hotovo"));
    EXPECT_EQ(pocet(QStringLiteral("Zvi_hrom")), 1);
    const QStringList z = zalohy();
    // Stops the test here, because the lines below index the first archive.
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z[0].startsWith(tree.company() + QLatin1Char('#')));
    // The backup holds the Zvirata database as it stood before the deletion.
    QTemporaryDir rozbaleno;
    QProcess unzip;
    // QProcess starts the program without a shell, so the pattern reaches unzip unexpanded and
    // unzip matches it itself. The program has to be installed on the test machine.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), QDir(tree.backups()).filePath(z[0]),
                                          QStringLiteral("Zvirata/*"), QStringLiteral("-d"), rozbaleno.path()});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    ASSERT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
    db::Database zaloha(QDir(rozbaleno.path()).filePath(QStringLiteral("Zvirata")));
    EXPECT_EQ(zaloha.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_hrom")).toInt(), 2);
    EXPECT_EQ(zaloha.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol")).toInt(), 4);
}

// Covers the two ways out that must leave the tables alone: the question refused, and the question
// accepted but the backup impossible.
TEST_F(OknoSmazani, NoBackupNothingDeletedAndNoAnswerNothingAtAll)
{
    stado();
    boxes.no();
    TSmazatZaznamyVMesici okno;
    okno.otevri(stav);
    EXPECT_EQ(pocet(QStringLiteral("Zvi_hrom")), 2);
    EXPECT_TRUE(zalohy().isEmpty());

    // Without a backup root the archive cannot be written. The setting is global, so it is put
    // back right after the form returns and before the results are examined.
    const QString koren = framework::globals().backup_root;
    framework::globals().backup_root.clear();
    boxes.yes();
    okno.otevri(stav);
    framework::globals().backup_root = koren;
    EXPECT_EQ(boxes.last(), QStringLiteral("Zálohu se nepodařilo vytvořit, nic nebylo smazáno."));
    EXPECT_EQ(pocet(QStringLiteral("Zvi_hrom")), 2);
    EXPECT_EQ(pocet(QStringLiteral("Zvi_pol")), 4);
}

// A row with month 0 is an opening state, so the last month comes out as 0 and the form reports
// that there is nothing to delete instead of asking.
TEST_F(OknoSmazani, OnlyOpeningStatesSaySo)
{
    hromadny(101, 1, 5, 0, 100, 0, 0);
    TSmazatZaznamyVMesici okno;
    okno.otevri(stav);
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubory obsahují pouze počáteční stavy - není co vypouštět."));
    EXPECT_EQ(okno.mazany_mesic(), 0);
}

} // namespace
