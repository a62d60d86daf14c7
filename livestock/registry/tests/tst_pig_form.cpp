#include "livestock/registry/pig_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/registry/pig_print.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/report/pagemodel.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::registr;

namespace {

class OknoUEPrasat : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    QString cil;

    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        cil = tree.outputs();
        QDir().mkpath(cil);
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("P"), cil);
        tree.startAs(QStringLiteral("Zvirata"));
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        db::Database z(stav.dir_zvirata);
        tabulky::zaloz_chybejici_tabulky(z);
        z.exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (10, 'nakup', 10), (60, 'prodej', 40)"));
        z.exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES (1, 'a', 1234567801, 'ABCD')"));
        z.exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, mesic_zuctovani, Ksp, odkud_kam) VALUES "
                              "(200, 1, 10, NULL, 120, 0), (200, 1, 10, 3, 10, 87654321), (200, 1, 60, 3, -30, 11223344)"));
        z.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, mesic_zuctovani_zar) VALUES (250, 1, 0), (250, 1, 0)"));
        stav.ciselniky.nacti(z);
    }
    void TearDown() override
    {
        ui::setDialogRunner(predchozi);
        io::Clock::reset();
    }
};

} // namespace

TEST_F(OknoUEPrasat, RunWritesTheHoldingsFileAndAsksForThePrint)
{
    PredaniZvirat predani{stav};
    predani.ue_prasat.kategorie_od = QStringLiteral("200");
    predani.ue_prasat.kategorie_do = QStringLiteral("299");
    predani.ue_prasat.kategorie_prasnic = QStringLiteral("250");
    predani.ue_prasat.cesta = QStringLiteral("P:\\");
    predchozi = ui::setDialogRunner([&](QDialog &d) {
        auto &o = dynamic_cast<TForm50 &>(d);
        o.Edit1->setText(QStringLiteral("3"));
        EXPECT_FALSE(o.Button3->isEnabled());
        o.Edit2->setText(QStringLiteral("3"));
        EXPECT_TRUE(o.Button3->isEnabled());
        boxes.no();
        o.Button3->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Textový soubor byl řádně vytvořen.\r\nSoubory byly řádně archivovány.\r\n\r\n"
                                               "Požadujete vytisknout hlášení?\r\n"));
        EXPECT_TRUE(o.Button3->isEnabled());
        o.Edit15->setText(QStringLiteral("60"));
        return 0;
    });
    TForm50 okno;
    okno.otevri(predani);
    EXPECT_EQ(predani.ue_prasat.pohyby[4], QStringLiteral("60"));
    QFile f(QDir(cil).filePath(QStringLiteral("ABCD0324.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Two sows present at the end of the month: their record ends the month.
    EXPECT_EQ(f.readAll(), QByteArray("12345678000320241000010876543210000012200132\r\n"
                                      "12345678000320244000030112233440000013200102\r\n"
                                      "12345678000320240900000000000000000000000002\r\n"));
}

TEST_F(OknoUEPrasat, PaperFormRowsAndTheSowsLine)
{
    db::Database z(stav.dir_zvirata);
    SouborUEPrasat s{QStringLiteral("12345678"), QStringLiteral("ABCD0324.txt"),
                     {"12345678000320241000010876543210000012000130", "12345678000320240900000000000000000000000007"}};
    std::unique_ptr<report::Report> r;
    QString jmeno;
    {
        const auto t = tabulka_UE_prasat(z, {s});
        jmeno = t->jmeno();
        EXPECT_TRUE(jmeno.startsWith(QStringLiteral("UEP")));
        r = tisk_UE_prasat(*t, 3, 2024);
    }
    EXPECT_FALSE(z.tableExists(jmeno));
    EXPECT_EQ(r->title(), QStringLiteral("hlášení pro ÚE prasat"));
    const report::Document d = r->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *t : {"Registrační číslo:", "1 2 3 4 5 6 7 8", "0 3", "2 0 2 4", "0 1", "1", "0 0  0 3  2 4", "1 0",
                          "0 0 0 1 0", "8 7 6 5 4 3 2 1", "0 0 0", "0 0 1 3 0",
                          "Počet prasnic ke konci měsíce v hospodářství:", "0 0 0 0 7", "konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(x.contains(QStringLiteral("2")));
}
