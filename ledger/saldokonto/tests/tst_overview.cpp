/*
 * Tests the saldokonto overview window and the summary table it builds, from a browse run to the
 * exported files. The fixture writes five journal rows through the run into an SA table, and the
 * window opens on its name; a second table then holds one row per partner and invoice. Both tables
 * have to be gone once the window closes, whichever way that happens. Dialogs, the opening of
 * files and the clock go through replaceable hooks, which a test sets before the click and puts
 * back afterwards.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/shell.h"
#include "platform/io/clock.h"
#include "ledger/journal/control.h"
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/overview_form.h"
#include "ledger/saldokonto/subledger_summary.h"
#include "platform/ui/modal.h"
#include "saldo_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QUrl>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// FIRMA24 whose ledger folder holds a browse run's SA table (payments negated) and a small address book.
class Prehled : public ::testing::Test {
protected:
    // Builds everything anew, as the closing test also calls it by hand between its rounds.
    void SetUp() override
    {
        firma = saldo_test::firmaSDenikem(tree, {});
        db::Database ucet(firma.ucet());
        // The table has to exist before the insert. Only partner 1 gets an address, so partner 2
        // covers the case of a missing one.
        ledger::zaloz_adresy(ucet);
        ucet.exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek4, Ico) "
                                 "VALUES (1, 'Novák a syn', 'Dlouhá 5', 'Praha 1', '12345678')"));
        // Invoice 7 is 1000.40 with payments of 300 and 200, so 500.40 stays unpaid; both figures
        // lose their fraction in the summary.
        ledger::UcetniZaznam fa = radek(311, 1000.4, 0, 7, 1);
        fa.Datum_vystaveni = QDate(2024, 7, 1);
        ledger::UcetniZaznam pl1 = radek(311, 0, 300, 7, 1), pl2 = radek(311, 0, 200, 7, 1);
        std::vector<ledger::UcetniZaznam> radky{fa, pl1, pl2, radek(321, 0, 100.5, 8, 2), radek(321, 0, 101.5, 9, 2)};
        // Gives the rows the distinct counters they would have in a stored journal.
        for (size_t i = 0; i < radky.size(); ++i)
            radky[i].Pocitadlo = qint64(i + 1);
        Volby v = saldo_test::volby();
        v.aktualni.zarazeni = Zarazeni::Vsechny;
        auto sa = zpracuj_vystupy(ucet, radky, saldo_test::rid(), v, Vystup::AktualniProhlizeni);
        // The table has to outlive this handle: the window opened later reads it by name and drops
        // it on closing.
        sa->release();
        // The 5 is the number of rows above; the window shows it as its record count.
        predano = predani(v, Vystup::AktualniProhlizeni, sa->name(), 5, omezeni(v, Vystup::AktualniProhlizeni));
    }

    // Lists the SA and SS work tables by their first two letters in either case. A fresh
    // connection is opened for each call, so the answer comes from the folder as it is then.
    QStringList tabulky() const
    {
        return db::Database(firma.ucet()).tables().filter(
            QRegularExpression(QStringLiteral("^S[AS]"), QRegularExpression::CaseInsensitiveOption));
    }

    zt::CompanyTree tree;
    framework::Firma firma;
    Predani predano;
};

} // namespace

TEST(Souhrn, SeatAndRounding)
{
    EXPECT_EQ(sidlo(QStringLiteral("Dlouhá 5"), QString(), QStringLiteral("Praha 1")), QStringLiteral("Dlouhá 5, Praha 1"));
    // Fifty letters and a second part would make 53 characters with the separator; the result is
    // cut to 50.
    EXPECT_EQ(sidlo(QString(50, QLatin1Char('a')), QStringLiteral("b"), {}).size(), 50);
    const struct {
        double castka;
        qint64 cele;
    } pripady[] = {{100.5, 100}, {101.5, 102}, {-100.5, -100}, {100.49, 100}, {100.51, 101}, {0.1 + 0.2 + 100.2, 100}};
    // Exact halves go to the even neighbour, 100.5 to 100 and 101.5 to 102, and negative ones
    // alike. Anything off the half goes to the nearest whole number.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.castka);
        EXPECT_EQ(cele_sude(p.castka), p.cele);
    }
}

TEST_F(Prehled, SummaryPerPartnerAndInvoice)
{
    db::Database ucet(firma.ucet());
    const auto ss = sestav_souhrn(ucet, predano.tabulka);
    const auto radky = ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY Cislo_faktury").arg(ss->name()));
    ASSERT_EQ(radky.size(), 3u);
    // Ordered by invoice number, so index 0 is invoice 7 and the loop below finds 8 and 9 at 1 and
    // 2.
    const db::Record &f7 = radky[0];
    EXPECT_EQ(f7.value(QStringLiteral("Nazev")).toString(), QStringLiteral("Novák a syn"));
    EXPECT_EQ(f7.value(QStringLiteral("IC")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(f7.value(QStringLiteral("Sidlo")).toString(), QStringLiteral("Dlouhá 5, Praha 1"));
    EXPECT_EQ(f7.value(QStringLiteral("Fakturovano")).toInt(), 1000);
    EXPECT_EQ(f7.value(QStringLiteral("Neuhrazeno")).toInt(), 500) << "the invoice and both payments' Kcs";
    EXPECT_EQ(f7.value(QStringLiteral("Datum_vystaveni")).toDate(), QDate(2024, 7, 1));
    EXPECT_EQ(f7.value(QStringLiteral("ID")).toString().size(), 32);
    // partner 2 is not in the address book; 100.5 and 101.5 to the even neighbour
    for (const auto &[r, cele] : {std::pair{1, 100}, std::pair{2, 102}}) {
        const db::Record &f = radky[size_t(r)];
        EXPECT_EQ(f.value(QStringLiteral("Nazev")).toString(), QString());
        EXPECT_EQ(f.value(QStringLiteral("IC")).toString(), QString());
        EXPECT_EQ(f.value(QStringLiteral("Sidlo")).toString(), QString());
        // Country and currency are filled in even for a partner without an address, while name,
        // number and seat stay empty.
        EXPECT_EQ(f.value(QStringLiteral("Stat")).toString(), QStringLiteral("CZ"));
        EXPECT_EQ(f.value(QStringLiteral("Mena")).toString(), QStringLiteral("CZK"));
        EXPECT_EQ(f.value(QStringLiteral("Fakturovano")).toInt(), cele);
    }
}

TEST_F(Prehled, EveryWayOfClosingDropsBothTables)
{
    const std::function<void(TForm33 &)> zpusoby[] = {
        [](TForm33 &f) { f.findChild<QPushButton *>(QStringLiteral("btZpet"))->click(); },
        [](TForm33 &f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](TForm33 &f) { f.close(); },
    };
    for (size_t i = 0; i < std::size(zpusoby); ++i) {
        SCOPED_TRACE(i);
        // The round before dropped the SA table, so later rounds need a new one; the first uses
        // what the fixture has just prepared.
        if (i > 0)
            SetUp();
        TForm33 f;
        f.otevri(firma, predano);
        f.show();
        // The run's own table and the summary made when the window opens.
        EXPECT_EQ(tabulky().size(), 2u);
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("lbPocetZaznamu"))->text(), QStringLiteral("5"));
        zpusoby[i](f);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(tabulky(), QStringList{});
    }
}

TEST_F(Prehled, SortAndCsvExport)
{
    TForm33 f;
    f.otevri(firma, predano);
    f.show();
    auto *trideni = f.findChild<QComboBox *>(QStringLiteral("cbTrideni"));
    ASSERT_EQ(trideni->count(), 16);
    trideni->setCurrentIndex(15); // "Kč"
    // Called directly, so the sort is applied whether or not setting the index from code triggers
    // it.
    f.cbTrideniChange();
    const QString soubor = tree.home() + QStringLiteral("/Saldokonto.csv");
    QString nabidnuto;
    // Accepts the file dialog without showing it and notes the folder it starts in; the file name
    // is added here, so the check below covers the folder only.
    const ui::DialogRunner predchozi = ui::setDialogRunner([&](QDialog &d) {
        auto *dialog = qobject_cast<QFileDialog *>(&d);
        nabidnuto = dialog ? dialog->directory().filePath(QStringLiteral("Saldokonto.csv")) : QString();
        return int(QDialog::Accepted);
    });
    zt::Boxes boxes;
    f.btExportCsvClick();
    // Put back before the checks, as the replacement refers to local variables of this test.
    ui::setDialogRunner(predchozi);
    EXPECT_EQ(nabidnuto, soubor);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Export Saldokonta proběhl v pořádku.")});
    // The file is compared as a whole, so the order of rows after the sort counts as well.
    EXPECT_EQ(zt::readFile(soubor), zt::readFile(zt::sourcePath(QStringLiteral("ledger/saldokonto/tests/saldokonto.csv"))));
    f.reject();
}

TEST_F(Prehled, SummaryIntoASpreadsheet)
{
    io::Clock::setFixed(QDateTime(QDate(2024, 8, 20), QTime(9, 30)));
    QList<QUrl> otevreno;
    // Catches the address of the written workbook instead of starting a program, and reports
    // success to the caller.
    const framework::Otevirac predchozi = framework::nastavOtevirac([&](const QUrl &u) {
        otevreno << u;
        return true;
    });
    TForm33 f;
    f.otevri(firma, predano);
    f.show();
    f.btExportXlsClick();
    framework::nastavOtevirac(predchozi);
    ASSERT_EQ(otevreno.size(), 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("3")) << "the records written";
    // The sheet read back: titles in row 1, the summary from row 2 in the grid's order (by name).
    const auto rozbal = [&](const char *cast) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), otevreno[0].toLocalFile(), QString::fromLatin1(cast)});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QStringList texty;
    static const QRegularExpression t(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    // Cell texts are kept in a shared table and the sheet only refers to them by index, so titles
    // and names are looked for here and the row positions in the sheet.
    for (auto m = t.globalMatch(rozbal("xl/sharedStrings.xml")); m.hasNext();)
        texty << m.next().captured(1);
    const QString list = rozbal("xl/worksheets/sheet1.xml");
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(texty.mid(0, 10), (QStringList{QStringLiteral("Firma"), QStringLiteral("IČ"), QStringLiteral("Stát"),
                                             QStringLiteral("Sídlo"), QStringLiteral("Číslo faktury"), QStringLiteral("Měna"),
                                             QStringLiteral("Fakturováno"), QStringLiteral("Neuhrazeno"),
                                             QStringLiteral("Vystaveno"), QStringLiteral("Splatno")}));
    EXPECT_TRUE(texty.contains(QStringLiteral("Novák a syn")));
    // One title row and three invoices fill rows 1 to 4, so a cell in row 5 would mean a row too
    // many.
    EXPECT_TRUE(list.contains(QStringLiteral("r=\"A4\""))) << "three summary rows under the titles";
    EXPECT_FALSE(list.contains(QStringLiteral("r=\"A5\"")));
    f.reject();
    // The fixed time is global and would otherwise carry over into later tests.
    io::Clock::reset();
}
