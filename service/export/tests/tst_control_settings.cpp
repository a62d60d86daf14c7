/*
 * Follows settings from the control files of work in progress, payroll and inventory to the name
 * and value pairs in the target table hodnoty. The ControlKeys tests build a record in memory and
 * look at the list returned by kliceNv or kliceZasob. ControlExport writes such records into the
 * company tree, runs the export and reads the table back, including runs that fail on a missing or
 * short file. The record from ridNv serves both ways, so a change to it moves the expectations of
 * both.
 */
#include "export_fixture.h"

#include "service/export/control_settings.h"

#include "payroll/control/payroll_control_file.h"

#include <QFile>

namespace {

using exporttest::ExportFixture;
using namespace service::exportdat;

// Finds the first pair with the given name. A key that is absent gives the text <chybí>, so it
// cannot be confused with a key whose value is empty; the optional flag is set in both outcomes.
QString hodnota(const Klice &k, const QString &nazev, bool *nalezen = nullptr)
{
    for (const auto &[n, h] : k)
        if (n == nazev) {
            if (nalezen)
                *nalezen = true;
            return h;
        }
    if (nalezen)
        *nalezen = false;
    return QStringLiteral("<chybí>");
}

// A work-in-progress record whose fields each show one formatting rule. The defaults of the fields
// used are overwritten or emptied first, so that nothing from vychozi() slips into the expected
// values.
ledger::RidNv ridNv()
{
    ledger::RidNv r = ledger::RidNv::vychozi();
    // Two pairs of bounds. The first gives 100..199; the second has no upper bound, so its key
    // nv_vykony_pr is left out altogether.
    r.vykony = {QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("200"), QString()};
    // Pairs of an account and its three-digit suffix: 501 and 1 make 501001, 599 and 900 make
    // 599900.
    r.ucet_bezny_rok = {QStringLiteral("501"), QStringLiteral("1"), QStringLiteral("599"), QStringLiteral("900")};
    // A suffix that is not a number, or is empty, counts as zero: 121 with x gives 121000 and 613
    // with nothing gives 613000.
    r.ucet_pristi_rok = {QStringLiteral("121"), QStringLiteral(" x "), QStringLiteral("613"), QString()};
    r.ucty.fill(QString());
    // Groups of four: account and suffix of the lower bound, then of the upper one. The first
    // group gives 501000..599899, the second 613300..613399.
    const char *ucty[8] = {"501", "0", "599", "899", "613", "300", "613", "399"};
    for (int i = 0; i < 8; ++i)
        r.ucty[i] = QLatin1String(ucty[i]);
    r.ucty[12] = QStringLiteral("601"); // a group with an empty upper bound does not qualify
    r.strediska = true;
    r.ukoncena_sklizen.fill(QString());
    // Index 1 stays empty between the two filled ones. The gap is skipped without leaving a spare
    // comma, so the value is 110,130.
    r.ukoncena_sklizen[0] = QStringLiteral("110");
    r.ukoncena_sklizen[2] = QStringLiteral("130");
    return r;
}

TEST(ControlKeys, WorkInProgress)
{
    const Klice k = kliceNv(ridNv());
    bool je = false;
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_vykony_br")), QStringLiteral("100..199"));
    // Only the flag matters here: the key must be absent, not present with an empty value.
    hodnota(k, QStringLiteral("nv_vykony_pr"), &je);
    EXPECT_FALSE(je);
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucet_br_md")), QStringLiteral("501001"));
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucet_br_dal")), QStringLiteral("599900"));
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucet_pr_md")), QStringLiteral("121000"));
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucet_pr_dal")), QStringLiteral("613000"));
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucty")), QStringLiteral("501000..599899,613300..613399"));
    // An empty list of accounts still writes its key. Were the key absent, hodnota would return
    // its marker and not an empty text.
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_ucty_produkce")), QString());
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_uctovat_strediska")), QStringLiteral("True"));
    EXPECT_EQ(hodnota(k, QStringLiteral("nv_vykony_sklizeno")), QStringLiteral("110,130"));
    // First and last name fix the order of the list at both ends.
    EXPECT_EQ(k.front().first, QStringLiteral("nv_vykony_br"));
    EXPECT_EQ(k.back().first, QStringLiteral("nv_vykony_sklizeno"));
}

TEST(ControlKeys, InventoryRanges)
{
    // One input with its two expected texts. The arrays hold pairs of lower and upper bound, with
    // zero for a bound that is not given.
    struct Pripad {
        std::array<qint16, 2> dodavky;
        std::array<qint16, 4> vykony;
        QString dodavkyKlic; // empty: no key
        QString vykonyKlic;
    };
    // Equal bounds shrink to one number, as 5 and 5 give 5. A pair with a zero on either side is
    // dropped. With no pair left the two keys differ: za_nevyfakturovane_dodavky disappears, while
    // za_povinne_vykony stays with an empty value.
    const Pripad pripady[] = {
        {{5, 5}, {30, 39, 0, 0}, QStringLiteral("5"), QStringLiteral("30-39")},
        {{5, 8}, {0, 0, 41, 41}, QStringLiteral("5-8"), QStringLiteral("41")},
        {{0, 8}, {30, 39, 41, 45}, QString(), QStringLiteral("30-39,41-45")},
        {{8, 0}, {0, 39, 0, 0}, QString(), QString()},
    };
    for (const Pripad &p : pripady) {
        inventory::RidZas r = inventory::RidZas::vychozi();
        r.nevyfakturovane_dodavky = p.dodavky;
        r.povinne_vykony = p.vykony;
        // The array counts from 0 and the key names from 1, so index 1 is read back as
        // za_indikace2.
        r.indikace[1] = QStringLiteral("Šarže");
        r.indikace_povinna[1] = true;
        // The value 2 has to come out as False, so being other than zero is not enough for True.
        r.majetkove_ucty = 2;
        const Klice k = kliceZasob(r);
        bool je = false;
        const QString d = hodnota(k, QStringLiteral("za_nevyfakturovane_dodavky"), &je);
        EXPECT_EQ(je, !p.dodavkyKlic.isEmpty());
        if (je) {
            EXPECT_EQ(d, p.dodavkyKlic);
        }
        EXPECT_EQ(hodnota(k, QStringLiteral("za_povinne_vykony")), p.vykonyKlic);
        EXPECT_EQ(hodnota(k, QStringLiteral("za_indikace2")), QStringLiteral("Šarže"));
        EXPECT_EQ(hodnota(k, QStringLiteral("za_indikace2_povinna")), QStringLiteral("True"));
        EXPECT_EQ(hodnota(k, QStringLiteral("za_indikace1_povinna")), QStringLiteral("False"));
        EXPECT_EQ(hodnota(k, QStringLiteral("za_majetkove_ucty")), QStringLiteral("False"));
        // Not set in this test, so the 99 comes from the defaults of the record.
        EXPECT_EQ(hodnota(k, QStringLiteral("za_prevod_minus")), QStringLiteral("99"));
    }
}

// Writes one control file for each of the three exports. A failed ASSERT in SetUp makes GoogleTest
// skip the test body, so no test runs on half-prepared files.
class ControlExport : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        ASSERT_TRUE(ledger::zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(strom.agenda(QStringLiteral("Ucet"))));
        ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_nedokoncenou_vyrobu(strom.agenda(QStringLiteral("Ucet")), ridNv()));
        payroll::VetaRidiciMzdy vr = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        // Modules count from 0 here and from 1 in the key names, so index 0 becomes mz_modul1 and
        // index 17 becomes mz_modul18. The text set below with index 2 keeps its number.
        vr.setModul(0, -3);
        vr.setModul(17, 95);
        vr.setOsOhText(2, QStringLiteral("Prémie"));
        // Outside the range of 16 bits, so the value survives only if the field is read as a
        // signed 32-bit number.
        vr.zaznam().setI32(payroll::veta_ridici_mzdy::duchodce_neplati, -70000);
        vr.zaznam().setI16(payroll::veta_ridici_mzdy::sledovany_sloupec + 4, 42);
        // The path is kept because the test later overwrites this file with a short one.
        mzdy = payroll::souborRidiciMzdy(strom.agenda(QStringLiteral("Mzdy")));
        ASSERT_TRUE(vr.uloz(mzdy));
        inventory::RidZas rz = inventory::RidZas::vychozi();
        rz.nevyfakturovane_dodavky = {5, 8};
        ASSERT_TRUE(inventory::zapis_ridici_soubor_pro_zasoby(strom.agenda(QStringLiteral("Zasoby")), rz));
    }

    // The whole table as a map. Repeated names would merge into one entry here, which is why the
    // test also counts the rows with pocet.
    QHash<QString, QString> hodnoty()
    {
        QHash<QString, QString> h;
        for (const auto &r : radky(QStringLiteral("select nazev, hodnota from hodnoty")))
            h.insert(r[0].toString(), r[1].toString());
        return h;
    }

    QString mzdy;
    const QStringList boxy{QStringLiteral("scNv"), QStringLiteral("scMzVr"), QStringLiteral("scRidZas")};
};

TEST_F(ControlExport, KeysAreWrittenOncePerNameAndKeptOnFailure)
{
    // A row that no export writes, to prove that a run leaves foreign names alone. It has to be
    // committed, since Firebird does not show uncommitted rows to other transactions.
    fb::Transaction tr(*cil);
    fb::Statement(*cil, tr, QStringLiteral("insert into hodnoty (uuid, nazev, hodnota) values ('x', 'jine', 'zustava')")).execute();
    tr.commit();
    QStringList postup;
    Hlaseni hl;
    hl.tabulka = [&](const QString &t) { postup << t; };
    for (int beh = 0; beh < 2; ++beh) {
        const io::Status s = spust(boxy, hl);
        ASSERT_TRUE(s) << s.error().toStdString();
    }
    // Both runs add to postup, so only the first three names are compared.
    EXPECT_EQ(postup.mid(0, 3), (QStringList{QStringLiteral("řídící soubor Nedokončené výroby"), QStringLiteral("Mzdy - věta řidící"),
                                             QStringLiteral("řídící soubor Zásoby")}));
    QHash<QString, QString> h = hodnoty();
    // 9 work-in-progress keys (nv_vykony_pr skipped), 33 payroll, 17 inventory, and the row already there.
    EXPECT_EQ(pocet(QStringLiteral("hodnoty")), 9 + 33 + 17 + 1);
    EXPECT_EQ(h.value(QStringLiteral("jine")), QStringLiteral("zustava"));
    EXPECT_EQ(h.value(QStringLiteral("nv_ucty")), QStringLiteral("501000..599899,613300..613399"));
    EXPECT_EQ(h.value(QStringLiteral("mz_modul1")), QStringLiteral("-3"));
    EXPECT_EQ(h.value(QStringLiteral("mz_modul18")), QStringLiteral("95"));
    EXPECT_EQ(h.value(QStringLiteral("mz_os_oh_text2")), QStringLiteral("Prémie"));
    EXPECT_EQ(h.value(QStringLiteral("mz_duchodce_neplati")), QStringLiteral("-70000"));
    EXPECT_EQ(h.value(QStringLiteral("mz_sledovany_sloupec_neplacene_volno")), QStringLiteral("42"));
    EXPECT_EQ(h.value(QStringLiteral("za_nevyfakturovane_dodavky")), QStringLiteral("5-8"));

    // A missing inventory record ends the run; the keys of the two exports before it stay.
    QFile::remove(inventory::cesta_rid_zas(strom.agenda(QStringLiteral("Zasoby"))));
    fb::Transaction smaz(*cil);
    // With these two groups gone, any nv_ or za_ key found later must come from the failing run.
    // In starting with, the underscore is an ordinary character, unlike in like.
    fb::Statement(*cil, smaz, QStringLiteral("delete from hodnoty where nazev starting with 'za_' or nazev starting with 'nv_'")).execute();
    smaz.commit();
    const io::Status s = spust(boxy);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().contains(QStringLiteral("rid_zas.idx"))) << s.error().toStdString();
    h = hodnoty();
    // The work-in-progress export comes first and had rewritten its keys before the inventory one
    // failed. The payroll keys were not deleted above, so they have to be there in any case.
    EXPECT_EQ(h.value(QStringLiteral("nv_vykony_br")), QStringLiteral("100..199"));
    EXPECT_TRUE(h.contains(QStringLiteral("mz_modul1")));
    EXPECT_FALSE(h.contains(QStringLiteral("za_prevod_plus")));

    // A short payroll record names its file.
    QFile f(mzdy);
    // Opening for writing alone empties the file, so it ends up holding just the 100 zero bytes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, '\0'));
    f.close();
    const io::Status kratky = spust({QStringLiteral("scMzVr")});
    ASSERT_FALSE(kratky);
    EXPECT_TRUE(kratky.error().contains(QStringLiteral("rid_mzdy.idx"))) << kratky.error().toStdString();
}

} // namespace
