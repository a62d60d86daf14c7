/*
 * Tests the interest on late payments, from the control file through the run over the journal to
 * rates, blocking and the helpers for the interest invoices. The fixture posts invoices and
 * payments into a fresh company tree, and beh() gathers the payments into a work table and reads
 * them back as items. Rates and marks are then set in that table by its name, the table is
 * prepared for printing, and the payments reported there are the kind that blocking marks in the
 * journal. The plain TEST cases need no database and check calculations against small tables of
 * cases.
 */
#include "invoicing/interest/late_interest.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Expected bytes come from a file in the source tree, so a change of the control file's layout
// shows up as a difference from it.
QByteArray golden(const char *name)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("invoicing/interest/tests/") + QLatin1String(name)));
}

class Uroky : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    // The journal must exist before faktura() or platba() can append to it. The handle here is
    // local and closes on return, and each helper opens its own.
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Faktury"));
        db::Database d(ucetFolder());
        ledger::zaloz_ucetni_pripady(d);
    }
    QString faktury() const { return tree.agenda(QStringLiteral("Faktury")); }
    QString ucetFolder() const { return tree.agenda(QStringLiteral("Ucet")); }

    // An invoice row (debit of 311) and its payments (credits).
    qint64 faktura(int dod, double cfa, double castka, const QDate &splatnost, int au = 0)
    {
        ledger::UcetniZaznam z;
        z.Su = 311;
        z.Au = au;
        z.Dod_odb = dod;
        z.Cfa = cfa;
        z.Kcs_MD = castka;
        z.Datum_splatnosti = splatnost;
        z.Datum_Zuctovani = splatnost.addDays(-14);
        z.Text = QStringLiteral("Faktura %1").arg(cfa);
        db::Database d(ucetFolder());
        return ledger::pripoj(d, z);
    }
    // Payments go to the credit side and carry no due date, which the run has to find on the
    // invoice row with the same partner and number. A1 contains the invoice number so that a test
    // can see whose address reached the item.
    qint64 platba(int dod, double cfa, double castka, const QDate &kdy, const QString &text = QStringLiteral("Úhrada"),
                  int su = 311)
    {
        ledger::UcetniZaznam z;
        z.Su = su;
        z.Dod_odb = dod;
        z.Cfa = cfa;
        z.Kcs_Dal = castka;
        z.Datum_Zuctovani = kdy;
        z.Text = text;
        z.A1 = QStringLiteral("Plátce %1").arg(cfa);
        z.A4 = QStringLiteral("Brno");
        db::Database d(ucetFolder());
        return ledger::pripoj(d, z);
    }

    // Each call collects again from the journal into a new table, so repeated calls show what a
    // later run would find. Five times -1 is the selection used when no customer is chosen.
    std::vector<PolozkaUroku> beh(const Odberatele &vyber = {-1, -1, -1, -1, -1})
    {
        // The work table outlives no database handle it was made through.
        work.reset();
        // The handle is opened by the first run and kept for the later ones, serving both as the
        // journal and as the place of the work table.
        if (!uc)
            uc = std::make_unique<db::Database>(ucetFolder());
        work = Zaloz_pracovni_soubor_pro_uroky(*uc);
        const std::optional<int> n = Nahraj_hodnoty_z_ucetnictvi(*uc, *uc, work->name(), vyber);
        EXPECT_TRUE(n.has_value());
        return nacti_polozky(*uc, work->name());
    }
    // Members are destroyed in reverse order, so `work` has to stay declared after `uc` to be
    // released while its database is still open.
    std::unique_ptr<db::Database> uc;
    std::unique_ptr<db::WorkTable> work;
};

TEST_F(Uroky, ControlFileIsCreatedWithDefaultsAndKeepsRatesAsExtendedReals)
{
    // Reading a folder that has no control file creates one with the defaults, which is why the
    // file can be compared right after this call.
    const io::Result<RidUrok> r = Cti_ridici_soubor_pro_uroky(faktury());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    const QString path = QDir(faktury()).filePath(QStringLiteral("rid_urok.idx"));
    EXPECT_EQ(zt::readFile(path), golden("rid_urok_novy.idx"));
    EXPECT_EQ(r->splatnost_dni, QStringLiteral("10"));

    RidUrok u = r.value();
    u.sazba_proc = 0.05;
    u.sazba_kc = 12.5;
    u.postovne = 25;
    u.ks = QStringLiteral("0308");
    u.uvodni[2] = QStringLiteral("Třetí úvodní řádek");
    u.ukoncujici[4] = QString(80, QLatin1Char('x')); // longer than the field
    u.typ_cisla = 2;
    u.zaokrouhleni = 3;
    ASSERT_TRUE(Zapis_ridici_soubor_pro_uroky(faktury(), u).ok());
    const QByteArray b = zt::readFile(path);
    ASSERT_EQ(b.size(), 812);
    // The text is stored behind a length byte. The literal is split because "\x040308" would be
    // read as one long hexadecimal escape.
    EXPECT_EQ(b.mid(89, 5), QByteArray("\x04" "0308", 5));
    EXPECT_EQ(quint8(b[97]), 2);
    EXPECT_EQ(quint8(b[98]), 3);
    // One byte holds the length in characters, 18 here. This offset and 738 below lie 497 bytes
    // apart, that is seven slots of 71: a length byte and 70 characters. So the 80 letters typed
    // above are cut to 70.
    EXPECT_EQ(quint8(b[241]), QStringLiteral("Třetí úvodní řádek").size());
    EXPECT_EQ(quint8(b[738]), 70);
    // The extended real's exponent of 12.5 (2^3) at 12 + 8.
    EXPECT_EQ(quint8(b[20]), 0x02);
    EXPECT_EQ(quint8(b[21]), 0x40);

    const io::Result<RidUrok> zpet = Cti_ridici_soubor_pro_uroky(faktury());
    ASSERT_TRUE(zpet.ok());
    EXPECT_DOUBLE_EQ(zpet->sazba_proc, 0.05);
    EXPECT_DOUBLE_EQ(zpet->sazba_kc, 12.5);
    EXPECT_DOUBLE_EQ(zpet->postovne, 25);
    EXPECT_EQ(zpet->uvodni[2], QStringLiteral("Třetí úvodní řádek"));
    EXPECT_EQ(zpet->ukoncujici[4], QString(70, QLatin1Char('x')));
    EXPECT_EQ(zpet->typ_cisla, 2);

    // A rate box that is no number keeps the rate read at the start.
    EXPECT_DOUBLE_EQ(sazba_z_textu(QStringLiteral("0,1"), 0.05), 0.1);
    EXPECT_DOUBLE_EQ(sazba_z_textu(QStringLiteral(""), 0.05), 0.05);
    EXPECT_DOUBLE_EQ(sazba_z_textu(QStringLiteral("x"), 12.5), 12.5);

    // Opening for writing truncates the file, leaving six bytes. A damaged file has to be reported
    // as a failure, not replaced by defaults as a missing one is.
    QFile kratky(path);
    ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
    kratky.write("kratky");
    kratky.close();
    EXPECT_FALSE(Cti_ridici_soubor_pro_uroky(faktury()).ok());
}

// The due date itself does not count and an early payment gives 0, not a negative number. From 31
// January to 3 March 2025 there are 28 days of February and 3 of March, 31 in all.
TEST(UrokyDny, CalendarDaysFromTheDueDate)
{
    const QDate splatno(2025, 1, 31);
    struct Pripad {
        QDate zaplaceno;
        int dny;
    } pripady[] = {
        {QDate(2025, 1, 31), 0}, {QDate(2025, 1, 30), 0}, {QDate(2025, 2, 1), 1},
        {QDate(2025, 3, 3), 31}, {QDate(2026, 1, 31), 365}, {QDate(2024, 3, 1), 0},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(Dny_prodleni(splatno, p.zaplaceno), p.dny) << p.zaplaceno.toString().toStdString();
    EXPECT_EQ(Dny_prodleni(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2); // leap year
    EXPECT_EQ(Dny_prodleni(QDate(), QDate(2025, 3, 3)), 0);            // no due date: no item
}

TEST_F(Uroky, RunTakesLatePaymentsOfSettledInvoicesOnly)
{
    // Only three of the payments below may come out: two of customer 7 and the one without a
    // partner. The others each break one condition of the run.
    const QDate splatno(2025, 1, 31);
    faktura(7, 1001, 10000, splatno);
    // Paid on the due date, so it is 0 days late and gives no item.
    const qint64 vcas = platba(7, 1001, 1000, splatno);
    const qint64 den = platba(7, 1001, 2000, QDate(2025, 2, 1));
    const qint64 brezen = platba(7, 1001, 7000, QDate(2025, 3, 3));
    // The mark is recognised in small letters as well, though blocking writes it in capitals.
    platba(7, 1001, 50, QDate(2025, 3, 3), QStringLiteral("už účtováno @u@"));
    platba(7, 1001, 50, QDate(2025, 3, 3), QStringLiteral("jiný účet"), 321);
    // Posted as two debit rows: its payments are skipped.
    faktura(8, 2002, 500, splatno);
    faktura(8, 2002, 500, splatno);
    platba(8, 2002, 1000, QDate(2025, 3, 3));
    // No invoice row at all; an invoice without a due date.
    platba(9, 3003, 100, QDate(2025, 3, 3));
    faktura(9, 3004, 100, QDate());
    platba(9, 3004, 100, QDate(2025, 3, 3));
    // Without a partner: an invoice of its own.
    faktura(0, 4004, 300, splatno);
    const qint64 bezOdb = platba(0, 4004, 300, QDate(2025, 2, 10));
    (void)vcas;

    std::vector<PolozkaUroku> v = beh();
    ASSERT_EQ(v.size(), 3u);
    // Items come ordered by customer, so the partnerless payment is first although it was posted
    // last.
    EXPECT_EQ(v[0].Odberatel, 0);
    // A payment without a partner gets its own negated journal number as the index, which keeps it
    // from sharing an invoice with another. Payments of a real customer share the customer number,
    // 7 below.
    EXPECT_EQ(v[0].Index_faktury, -bezOdb);
    EXPECT_EQ(v[0].Puvodni_pocitadlo, bezOdb);
    EXPECT_EQ(v[0].A[0], QStringLiteral("Plátce 4004"));
    EXPECT_EQ(v[0].dny_prodleni, 10);
    EXPECT_EQ(v[1].Puvodni_pocitadlo, den);
    EXPECT_EQ(v[1].dny_prodleni, 1);
    EXPECT_DOUBLE_EQ(v[1].Zaplaceno, 2000);
    EXPECT_DOUBLE_EQ(v[1].Fakturovano, 10000);
    EXPECT_EQ(v[1].Datum_splatnosti, splatno);
    EXPECT_EQ(v[1].Index_faktury, 7);
    EXPECT_EQ(v[2].Puvodni_pocitadlo, brezen);
    EXPECT_EQ(v[2].dny_prodleni, 31);
    EXPECT_EQ(v[2].Datum_Zaplaceni, QDate(2025, 3, 3));
    // The run only collects: rates stay unset, which differs from a rate of 0, and no item is
    // marked yet.
    EXPECT_FALSE(v[2].denni_sazba_proc.has_value());
    EXPECT_FALSE(v[2].Neuctujeme);

    // The customer boxes: a typed 0 takes only the partnerless payments.
    auto boxy = [](const QString &prvni, const QString &posledni) {
        return odberatele_z_textu(std::array<QString, 5>{prvni, QString(), QString(), QString(), posledni});
    };
    EXPECT_EQ(beh(boxy(QStringLiteral(" 0 "), QString())).size(), 1u);
    EXPECT_EQ(beh(boxy(QString(), QStringLiteral("7"))).size(), 2u);
    // Customers 8 and 9 have payments, but none that passed the conditions above.
    EXPECT_EQ(beh(boxy(QStringLiteral("8"), QStringLiteral("9"))).size(), 0u);
}

// A progress callback that returns false ends the run with no value, which a caller can tell from
// a finished run that found 0 items.
TEST_F(Uroky, InterruptedRunStops)
{
    faktura(7, 1001, 10000, QDate(2025, 1, 31));
    platba(7, 1001, 1000, QDate(2025, 2, 5));
    db::Database uc(ucetFolder());
    auto w = Zaloz_pracovni_soubor_pro_uroky(uc);
    EXPECT_TRUE(w->name().startsWith(QLatin1Char('U')));
    EXPECT_FALSE(Nahraj_hodnoty_z_ucetnictvi(uc, uc, w->name(), {-1, -1, -1, -1, -1},
                                             [](qint64, qint64) { return false; }).has_value());
}

// The rate is a percentage per day: 10050.00 at 0.05 gives 5.025, rounded to 5.03, and 123.45 at
// 0.1 gives 0.12345, rounded to 0.12. A tiny amount may round to nothing.
TEST(UrokySazby, DailyInterestRoundsToHundredthsHalvesAwayFromZero)
{
    struct Pripad {
        double zaplaceno, sazba, denne;
    } pripady[] = {
        {10000.00, 0.05, 5.00}, {12345.67, 0.01, 1.23}, {10050.00, 0.05, 5.03},
        {123.45, 0.1, 0.12}, {1.00, 0.001, 0.00},
    };
    for (const Pripad &p : pripady)
        EXPECT_DOUBLE_EQ(denni_urok_procentem(p.zaplaceno, p.sazba), p.denne) << p.zaplaceno << " " << p.sazba;
}

// Four payments, each 12 days late, take different paths: percentage last, crowns last, marked,
// and marked then unmarked. The total is the rounded daily amount times the days: 5.00 * 12 =
// 60.00 and 3.00 * 12 = 36.00.
TEST_F(Uroky, RatesMarksAndPreparationOfTheInvoices)
{
    const QDate splatno(2025, 1, 31);
    faktura(7, 1001, 10000, splatno);
    const qint64 a = platba(7, 1001, 10000, QDate(2025, 2, 12)); // 12 days
    faktura(7, 1002, 500, splatno);
    const qint64 b = platba(7, 1002, 500, QDate(2025, 2, 12));
    faktura(8, 1003, 500, splatno);
    const qint64 c = platba(8, 1003, 500, QDate(2025, 2, 12));
    faktura(8, 1004, 500, splatno);
    platba(8, 1004, 500, QDate(2025, 2, 12));
    std::vector<PolozkaUroku> v = beh();
    ASSERT_EQ(v.size(), 4u);
    // This local handle hides the fixture's `uc`. The table was made through the other handle and
    // is reached here by its name, so `work` must stay alive.
    db::Database uc(ucetFolder());
    const QString t = work->name();

    dosad_sazbu_kc(uc, t, v[0].Pocitadlo, 3.0);
    dosad_sazbu_procentem(uc, t, v[0].Pocitadlo, 0.05); // a per-cent rate clears the crowns
    dosad_sazbu_procentem(uc, t, v[1].Pocitadlo, 0.05);
    dosad_sazbu_kc(uc, t, v[1].Pocitadlo, 3.0);         // and the reverse
    dosad_sazbu_procentem(uc, t, v[2].Pocitadlo, 0.05);
    prepni_neuctujeme(uc, t, v[2].Pocitadlo);          // marking clears every rate
    prepni_neuctujeme(uc, t, v[3].Pocitadlo);
    prepni_neuctujeme(uc, t, v[3].Pocitadlo);          // unmarking brings none back
    v = nacti_polozky(uc, t);
    EXPECT_DOUBLE_EQ(v[0].Kc_za_den, 5.00);
    EXPECT_DOUBLE_EQ(v[0].Celkem_kc, 60.00);
    EXPECT_DOUBLE_EQ(*v[0].denni_sazba_proc, 0.05);
    EXPECT_FALSE(v[0].denni_sazba_Kc.has_value());
    EXPECT_DOUBLE_EQ(v[1].Celkem_kc, 36.00);
    EXPECT_FALSE(v[1].denni_sazba_proc.has_value());
    EXPECT_DOUBLE_EQ(*v[1].denni_sazba_Kc, 3.0);
    EXPECT_TRUE(v[2].Neuctujeme);
    EXPECT_FALSE(v[2].denni_sazba_proc.has_value());
    EXPECT_DOUBLE_EQ(v[2].Celkem_kc, 0);
    EXPECT_FALSE(v[3].Neuctujeme);
    EXPECT_FALSE(v[3].denni_sazba_proc.has_value());
    EXPECT_DOUBLE_EQ(v[3].Celkem_kc, 0);

    // The returned list names the payments to block: those with a rate and also the marked one, c,
    // though its item is removed. The fourth has neither rate nor mark, so it is left out and can
    // come up in a later run.
    const QStringList blokovat = Uprava_souboru_pred_tiskem_faktur(uc, t);
    // Journal numbers are passed as ten digits with leading zeros, so 42 becomes 0000000042.
    auto deset = [](qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); };
    EXPECT_EQ(blokovat, (QStringList{deset(a), deset(b), deset(c)}));
    v = nacti_polozky(uc, t);
    ASSERT_EQ(v.size(), 2u); // the marked item and the item without a rate leave
    EXPECT_EQ(v[0].Puvodni_pocitadlo, a);
    EXPECT_EQ(v[1].Puvodni_pocitadlo, b);
}

TEST_F(Uroky, BlockingMarksTheJournalRowsSoTheNextRunSkipsThem)
{
    const QDate splatno(2025, 1, 31);
    // Only 200 of the 10000 get paid here, and both payments still give items.
    faktura(7, 1001, 10000, splatno);
    const qint64 dlouhy = platba(7, 1001, 100, QDate(2025, 2, 5), QStringLiteral("123456789012345678901234567890"));
    const qint64 kratky = platba(7, 1001, 100, QDate(2025, 2, 6), QStringLiteral("Úhrada"));
    EXPECT_EQ(beh().size(), 2u); // answering No blocks nothing: the same payments come again
    EXPECT_EQ(beh().size(), 2u);

    db::Database uc(ucetFolder());
    auto p = [](qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); };
    // The number 999999 belongs to no journal row; it is passed over without failing the call or
    // stopping the rows after it.
    ASSERT_TRUE(Zablokuj_puvodni_data(uc, {p(dlouhy), p(999999), p(kratky)}).ok());
    auto text = [&](qint64 n) {
        return uc.scalar(QStringLiteral("SELECT Text FROM Uctovano WHERE Pocitadlo = :p"), {{QStringLiteral("p"), n}})
            .toString();
    };
    // The mark takes the last 3 of 30 characters: longer text is cut to 27, shorter text is padded
    // with spaces to 27.
    EXPECT_EQ(text(dlouhy), QStringLiteral("123456789012345678901234567@U@"));
    EXPECT_EQ(text(kratky), QStringLiteral("Úhrada                     @U@"));
    EXPECT_EQ(beh().size(), 0u);
    // Blocking changes the text alone, so the posted amounts still add up to 200.
    EXPECT_DOUBLE_EQ(uc.scalar(QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano")).toDouble(), 200);
}

TEST(UrokyFaktury, NumbersDueDatesRoundingAndLines)
{
    // In type 2 the last two digits stay and the part before them grows: 100124 is 1001 and 24,
    // giving 100224. Type 3 keeps four digits, so 12024 gives 22024. The front part may gain a
    // digit, as 999924 shows.
    struct Cislo {
        qint64 od;
        int typ;
        qint64 dalsi;
    } cisla[] = {
        {100124, 2, 100224}, {100224, 2, 100324}, {999924, 2, 1000024}, {12024, 3, 22024}, {41, 1, 42},
    };
    for (const Cislo &c : cisla)
        EXPECT_EQ(zvysime_cislo_faktury(c.od, c.typ), c.dalsi) << c.od;

    // Thirty days after 31 January is 2 March, or 1 March in a leap year. Text that is no number
    // adds no days.
    EXPECT_EQ(splatnost_faktur_uroku(QDate(2025, 1, 31), QStringLiteral("30")), QDate(2025, 3, 2));
    EXPECT_EQ(splatnost_faktur_uroku(QDate(2024, 1, 31), QStringLiteral("30")), QDate(2024, 3, 1));
    EXPECT_EQ(splatnost_faktur_uroku(QDate(2025, 1, 31), QStringLiteral("x")), QDate(2025, 1, 31));

    // Kind 1 rounds to tenths, kind 2 to whole crowns, and kind 3 leaves the sum as it is. Halves
    // go up: 122.5 becomes 123.
    struct Zaokrouhleni {
        double suma;
        int druh;
        double celkem;
    } zaokr[] = {
        {123.44, 1, 123.4}, {123.44, 2, 123.0}, {123.44, 3, 123.44}, {123.45, 1, 123.5}, {122.5, 2, 123.0},
    };
    for (const Zaokrouhleni &z : zaokr)
        EXPECT_DOUBLE_EQ(zaokrouhli_celkem(z.suma, z.druh), z.celkem) << z.suma << " " << z.druh;

    // Only blank rows after the last filled one get "@". The empty second row stays empty because
    // the third has text, and a row of one space counts as blank.
    const auto radky = oznac_netistene_radky({QStringLiteral("první"), QString(), QStringLiteral("třetí"), QStringLiteral(" "), QString()});
    EXPECT_EQ(radky, (std::array<QString, 5>{QStringLiteral("první"), QString(), QStringLiteral("třetí"),
                                              QStringLiteral("@"), QStringLiteral("@")}));
    EXPECT_EQ(zablokovany_text(QString()), QString(27, QLatin1Char(' ')) + QStringLiteral("@U@"));
}

} // namespace
