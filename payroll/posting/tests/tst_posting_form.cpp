/*
 * Drives the wage posting window through three runs over one prepared company: a first run that
 * posts March, a repeat with unchanged wages that must write nothing, and a run against a ledger
 * month marked closed. The fixture fills the wage tables and a state object held in memory, and
 * records message boxes in a list instead of showing them. A dialog runner acts as the user inside
 * the window. The runs build on one another: the batch, date and document number left by the first
 * are what the second checks.
 */
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "payroll/app/windows.h"
#include "payroll/posting/posting_document.h"
#include "payroll/posting/posting_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

namespace P = veta_ridici_mzdy;

class ZuctovaniFormTest : public ::testing::Test {
protected:
    ZuctovaniFormTest() : mzdy(firma.mzdy()), ucet(firma.ucet())
    {
        // Makes the posting date asserted below, 7.4.2026, predictable. The setting outlives the
        // fixture, so the destructor resets it.
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        stav.dir_ucetnictvi = firma.ucet();
        stav.popis_zuctovani = QStringLiteral("Účetnictví se vede na tomto počítači.");
        stav.mesic_mezd = 3;
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1);
        // Each row is a start offset and four 16-bit values stored two bytes apart: for soc_prac,
        // 331 lands at +0, 0 at +2, 336 at +4 and 1 at +6.
        const int pojistne[4][5] = {{P::soc_prac, 331, 0, 336, 1}, {P::soc_pod, 524, 1, 336, 2},
                                    {P::zdrav_prac, 331, 0, 336, 10}, {P::zdrav_pod, 524, 2, 336, 20}};
        for (const auto &p : pojistne)
            for (int i = 0; i < 4; ++i)
                stav.rid_mzdy.zaznam().setI16(p[0] + 2 * i, qint16(p[i + 1]));
        // 24.8 % of 20 000 is 4 960, the third amount in the total the test expects on the print.
        stav.legislativa.proc_soc2 = 24.8;
        // Both tables are emptied first, so the accounts in the postings can come from the two
        // rows inserted here and not from the company's own prescriptions.
        mzdy.exec(QStringLiteral("DELETE FROM Uctuj_hr"));
        mzdy.exec(QStringLiteral("DELETE FROM Uctuj_ci"));
        mzdy.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c) VALUES (2, 521, 1, 331, 0, 523, 1, 366, 0)"));
        mzdy.exec(QStringLiteral("INSERT INTO Uctuj_ci (Sloupec, U1, U2, U3, U4, U5, U6, U7, U8) VALUES (18, 331, 0, 0, 0, 221, 0, 0, 0)"));
        zaloz_hrube_mzdy(mzdy, 3);
        zaloz_vyplatni_listinu(mzdy, 3, 0);
        RadekHrubych h;
        h.Mesic = 3;
        h.Cislo_pracovnika = 1;
        h.Modul = 1;
        h.Sloupec = 2;
        h.Kc_cel = 20000;
        pripojRadek(mzdy, 3, h);
        // The 79 blanks put the ten digits at character index 79; changing the padding would shift
        // them all.
        radek(89, 0, 0, QString(79, QLatin1Char(' ')) + QStringLiteral("0100101000"));
        radek(2, 3, 20000);
        radek(14, 18, 17000);
        radek(61, 0, 20000);
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
        // Must come before the test asks oknoMezd for the window by its action name.
        registrujZuctovaniMezd();
    }
    ~ZuctovaniFormTest() override
    {
        // The answerer captures this, and the runner captures locals of the test body, so neither
        // may survive the fixture.
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    void radek(int modul, int sloupec, double hodnota, const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = 1;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, 3, r);
    }

    // Must stay declared before mzdy and ucet: members are built in declaration order, and both
    // databases are opened from it.
    pt::Firma26 firma;
    db::Database mzdy;
    db::Database ucet;
    StavMezd stav;
    QStringList boxy;
};

} // namespace

TEST_F(ZuctovaniFormTest, SpusteniZapiseDavkuADoklad)
{
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acZuctovaniMezd"));
    ASSERT_TRUE(otevri);
    // Set inside the runner but read after the opener returns, so the checks rely on the window
    // outliving its dialog run.
    TForm36 *okno = nullptr;
    ui::setDialogRunner([&](QDialog &d) {
        okno = qobject_cast<TForm36 *>(&d);
        if (okno) {
            EXPECT_EQ(okno->Edit1->text(), QStringLiteral("3"));
            if (okno->Edit2->text().isEmpty()) {
                EXPECT_FALSE(okno->Button2->isEnabled()); // no document number yet
                okno->Edit2->setText(QStringLiteral("7"));
            }
            EXPECT_TRUE(okno->Button2->isEnabled());
            okno->Button2->click();
        }
        return int(QDialog::Accepted);
    });
    QWidget rodic;
    // Taken before the run, because the run replaces the record in stav and the repeat needs these
    // accounts again.
    const VetaRidiciMzdy ridici = stav.rid_mzdy;
    otevri(&rodic, stav);
    ASSERT_TRUE(okno);
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join('|').toStdString();
    EXPECT_EQ(okno->vysledek().davka, 1);
    EXPECT_EQ(stav.rid_mzdy.datumZuctovani(3), QStringLiteral("7.4.2026"));
    // 101 and 399 both sides, 401/402 of 4 960.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 6);
    ASSERT_TRUE(okno->doklad());
    const report::Document doc = okno->doklad()->layout();
    const QString texty = doc.allText();
    for (const char *t : {"ÚČETNÍ  DOKLAD  -  zúčtování mezd  -  březen 2026", "dávka  1", "nákladové  mzdy", "srážky",
                          "sociální  pojištění nákladové", "Zúčtováno dne: 31.3.2026", "Zúčtováno v měsíci:  3/2026"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << "\n" << texty.toStdString();
    // The sums of the run's rows: 20 000 + 17 000 + 4 960 on each side.
    EXPECT_TRUE(texty.contains(QStringLiteral("41960,00"))) << texty.toStdString();

    // March again, unchanged: the window comes back with last time's number selected, so typing
    // replaces it; the run says the month is posted in batch 1 and writes nothing. (The run took
    // the record from the disk, which lacks the structure this fixture holds in memory only.)
    const QString datum = stav.rid_mzdy.datumZuctovani(3);
    stav.rid_mzdy = ridici;
    // The restored copy predates the posting, so the date the run wrote is carried over to it.
    stav.rid_mzdy.setDatumZuctovani(3, datum);
    QString vybrano;
    ui::setDialogRunner([&](QDialog &d) {
        okno = qobject_cast<TForm36 *>(&d);
        if (okno) {
            // Read before setText, which would drop the selection.
            vybrano = okno->Edit2->selectedText();
            okno->Edit2->setText(QStringLiteral("8"));
            okno->Button2->click();
        }
        return int(QDialog::Rejected);
    });
    otevri(&rodic, stav);
    EXPECT_EQ(vybrano, QStringLiteral("7"));
    // The first run was checked to raise no box, so this one belongs to the repeat.
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Mzdy měsíce 03/2026 jsou již zaúčtovány (dávka 1) a od té doby se nezměnily.\n"
                                      "Do účetnictví nebylo nic zapsáno."));
    EXPECT_EQ(okno->vysledek().konec, zuctovani_mezd::Konec::JizZauctovano);
    EXPECT_FALSE(okno->doklad());
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 6);
    EXPECT_EQ(stav.rid_mzdy.datumZuctovani(3), QStringLiteral("7.4.2026"));

    // A month closed in the ledger: the message, nothing written.
    boxy.clear();
    // Read, changed and written back whole, so the other control settings stay as they were.
    ledger::RidUcet rid = ledger::cti_ridici_soubor(firma.ucet()).value();
    rid.uzavreno[3] = true;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(firma.ucet(), rid).ok());
    // The runner of the repeat is still installed: if the window opens, it types 8 and clicks
    // again.
    otevri(&rodic, stav);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0], QStringLiteral("Mesic 03/2026 je v účetnictví uzavřený,\r\nproto nelze zúčtování mezd spustit."));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 6);
}
