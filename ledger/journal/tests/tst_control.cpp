/*
 * Pins the control files of a Ucet folder down to the byte: what a new file holds, where each
 * tested field lands, and that bytes without a field of their own survive a rewrite. Tests write
 * raw bytes or call the ledger's writers, then compare the file itself with golden or hand-built
 * bytes. Files of a wrong size must be refused and left as they are. Two further tests follow
 * RidiciSouborUctu, which keeps a record in memory and has to notice when the file changes behind
 * it.
 */
#include "ledger/journal/control.h"

#include "framework/testing/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that cannot be opened reads as empty, so two missing files would compare equal. Callers
// that compare with a golden file need a check that it is not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates and rewrites the same file rather than replacing it. A failed ASSERT leaves only this
// helper; the calling test runs on with the failure recorded.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void nastavZmenu(const QString &path, const QDateTime &cas)
{
    // The time can be set only on an open file, and ReadWrite opens it without truncating, which
    // WriteOnly alone would do.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
}

// Month 3 closed by another program that writes in place and sets the modification time back.
void zavriBrezenVMiste(const QString &path, const QDateTime &cas)
{
    QByteArray data = readAll(path);
    // The closing flags start at offset 118 with the opening state as number 0, so March is byte
    // 118 + 3 = 121.
    data[118 + 3] = 1;
    writeAll(path, data);
    // The time is set last because the write before it moves the modification time to now.
    nastavZmenu(path, cas);
}

QString golden(const QString &name)
{
    return zt::sourcePath(QStringLiteral("ledger/journal/tests/golden/") + name);
}

// Each test gets a new fixture object and so its own empty temporary folder, which is deleted with
// it. No test sees files left by another.
class ControlFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ucet() const { return dir.path(); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

TEST_F(ControlFiles, NewFilesEqualTheirGoldenBytes)
{
    struct Case {
        QString name;
        std::function<bool(const QString &)> create;
    };
    // The folder starts empty, so each call has to create its file. For rid_ucet.idx the plain
    // reader does this; the other three go through their zaloz functions.
    const std::vector<Case> cases{
        {QStringLiteral("rid_ucet.idx"), [](const QString &u) { return ledger::cti_ridici_soubor(u).ok(); }},
        {QStringLiteral("rid-DPH.idx"), [](const QString &u) { return ledger::zaloz_ridici_soubor_pro_DPH(u).ok(); }},
        {QStringLiteral("rid_rez1.idx"), [](const QString &u) { return ledger::zaloz_ridici_soubor_pro_rezie_1(u).ok(); }},
        {QStringLiteral("Rid_NV.idx"),
         [](const QString &u) { return ledger::zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(u).ok(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_TRUE(c.create(ucet()));
        const QByteArray expected = readAll(golden(c.name));
        // Without this check a missing golden file and a missing output would pass as equal.
        ASSERT_FALSE(expected.isEmpty());
        // Hex text makes a failure show the differing bytes in readable form.
        EXPECT_EQ(readAll(file(c.name)).toHex().toStdString(), expected.toHex().toStdString());
    }
}

TEST_F(ControlFiles, NewControlRecordReadsAsItsCreationValues)
{
    // The folder is empty, so this read first creates the file and then returns its values.
    auto rid = ledger::cti_ridici_soubor(ucet());
    ASSERT_TRUE(rid.ok()) << rid.error().toStdString();
    EXPECT_EQ(rid->typ_organizace, 1);
    EXPECT_EQ(rid->sazby_rid[0], 21.0);
    EXPECT_EQ(rid->sazby_rid[1], 15.0);
    EXPECT_EQ(rid->rezerva1, 3);
    EXPECT_EQ(rid->vazba_kniha_faktur, 1);
    // Number 0 is the opening state and 1 to 12 are the months; a new record has all 13 open.
    for (int m = 0; m <= 12; ++m)
        EXPECT_FALSE(rid->jeUzavreno(m)) << m;
}

TEST_F(ControlFiles, EveryControlFieldLandsAtItsOffset)
{
    // A case sets one field of a default record and names the offset and the exact bytes expected
    // there.
    struct Case {
        const char *what;
        std::function<void(ledger::RidUcet &)> set;
        int offset;
        QByteArray bytes;
    };
    // Numbers are stored low byte first: 501 is 0x01F5 and appears as f5 01. The ten
    // ucty_odberatelu take two bytes each from offset 10, so [9] lies at 10 + 18 = 28 and
    // ucty_dodavatelu begins at 30. An array here need not be contiguous in the file: vybrane_ucty
    // 4 is at 56 but 5 is at 72. Texts carry a length byte and Windows-1250 characters, so "Čj" is
    // 02 c8 6a; evidence slots are 31 bytes apart, 131 + 2 * 31 = 193.
    const std::vector<Case> cases{
        {"typ_organizace", [](auto &r) { r.typ_organizace = 2; }, 0, QByteArray::fromHex("02")},
        {"naklady_od", [](auto &r) { r.naklady_od = 501; }, 2, QByteArray::fromHex("f501")},
        {"vynosy_do", [](auto &r) { r.vynosy_do = 699; }, 8, QByteArray::fromHex("bb02")},
        {"ucty_odberatelu[9]", [](auto &r) { r.ucty_odberatelu[9] = 311; }, 28, QByteArray::fromHex("3701")},
        {"ucty_dodavatelu[0]", [](auto &r) { r.ucty_dodavatelu[0] = 321; }, 30, QByteArray::fromHex("4101")},
        {"vybrane_ucty 4", [](auto &r) { r.vybrane_ucty[3] = 321; }, 56, QByteArray::fromHex("4101")},
        {"ucet_dph", [](auto &r) { r.ucet_dph = 343; }, 58, QByteArray::fromHex("5701")},
        {"dph_nakupy 3", [](auto &r) { r.dph_nakupy[2] = 501; }, 64, QByteArray::fromHex("f501")},
        {"dph_prodeje 1", [](auto &r) { r.dph_prodeje[0] = 601; }, 66, QByteArray::fromHex("5902")},
        {"vybrane_ucty 5 (cash)", [](auto &r) { r.vybrane_ucty[4] = 211; }, 72, QByteArray::fromHex("d300")},
        {"intervaly2 4", [](auto &r) { r.intervaly2[3] = 699; }, 80, QByteArray::fromHex("bb02")},
        {"dph_nakupy 4", [](auto &r) { r.dph_nakupy[3] = 502; }, 82, QByteArray::fromHex("f601")},
        {"dph_prodeje 5", [](auto &r) { r.dph_prodeje[4] = 602; }, 88, QByteArray::fromHex("5a02")},
        {"zustatkove_ucty 1", [](auto &r) { r.zustatkove_ucty[0] = 221; }, 108, QByteArray::fromHex("dd00")},
        {"closing March", [](auto &r) { r.uzavreno[3] = true; }, 121, QByteArray::fromHex("01")},
        {"opening state", [](auto &r) { r.uzavreno[0] = true; }, 118, QByteArray::fromHex("01")},
        {"evidence 3", [](auto &r) { r.evidence[2] = QStringLiteral("Čj"); }, 193, QByteArray::fromHex("02c86a")},
        {"dph_doklad_z_ucetniho", [](auto &r) { r.dph_doklad_z_ucetniho = 1; }, 226, QByteArray::fromHex("0100")},
        {"vazba_kniha_faktur", [](auto &r) { r.vazba_kniha_faktur = 4; }, 228, QByteArray::fromHex("0400")},
        {"rezerva2 last", [](auto &r) { r.rezerva2[9] = -1; }, 248, QByteArray::fromHex("ffff")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case keeps a value set by the case before from hiding a misplaced
        // field.
        ledger::RidUcet rid;
        c.set(rid);
        ASSERT_TRUE(ledger::zapis_ridici_soubor(ucet(), rid).ok());
        const QByteArray data = readAll(file(QStringLiteral("rid_ucet.idx")));
        ASSERT_EQ(data.size(), 252);
        EXPECT_EQ(data.mid(c.offset, c.bytes.size()).toHex().toStdString(), c.bytes.toHex().toStdString());
        auto back = ledger::cti_ridici_soubor(ucet());
        ASSERT_TRUE(back.ok());
        // Reading and serialising again must give the same 252 bytes, so the reader and the writer
        // agree on the layout.
        EXPECT_EQ(back->doZaznamu().bytes(), data);
    }
}

TEST_F(ControlFiles, ClosedMonthAndSubledgerAccounts)
{
    ledger::RidUcet rid;
    rid.uzavreno[3] = true;
    rid.ucty_odberatelu[0] = 311;
    // One list uses its first slot and the other its last, so the lookups have to cover both ends
    // of the ten.
    rid.ucty_dodavatelu[9] = 321;
    EXPECT_TRUE(rid.jeUzavreno(3));
    EXPECT_FALSE(rid.jeUzavreno(4));
    EXPECT_TRUE(rid.jeUzavreno(13)); // no such month: nothing may be posted there
    EXPECT_TRUE(rid.fa_vydana(311));
    EXPECT_FALSE(rid.fa_vydana(321));
    EXPECT_TRUE(rid.fa_prijata(321));
    // Empty slots hold 0, yet account 0 is never a subledger account.
    EXPECT_FALSE(rid.fa_vydana(0));
    EXPECT_FALSE(rid.fa_prijata(0));
}

// The record a writer keeps: any change is seen, even one that leaves the size and the
// modification time as they were.
TEST_F(ControlFiles, KeptRecordSeesEveryChangeOfTheFile)
{
    const QString path = file(QStringLiteral("rid_ucet.idx"));
    ledger::RidiciSouborUctu kept(ucet());
    // On success *r tells whether the kept record changed with this call: true after the first
    // read or a change in the file, false when it still matches.
    auto r = kept.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r); // created with its creation values
    EXPECT_EQ(readAll(path), readAll(golden(QStringLiteral("rid_ucet.idx"))));
    r = kept.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(*r);

    const QDateTime cas = QFileInfo(path).lastModified();
    // One byte changes while the size stays 252 and the modification time returns to cas, so
    // neither of these two can reveal the change.
    zavriBrezenVMiste(path, cas);
    r = kept.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r);
    EXPECT_TRUE(kept.rid().jeUzavreno(3));

    // A file of 100 bytes is not a whole record. The call has to fail and name the path instead of
    // going on with the record kept from before.
    writeAll(path, QByteArray(100, '\x07'));
    r = kept.nacti();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(path)) << r.error().toStdString();

    ASSERT_TRUE(QFile::remove(path));
    // With the file gone the call creates it anew, even after the failed read, so March is open
    // again and the change is reported.
    r = kept.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r);
    EXPECT_FALSE(kept.rid().jeUzavreno(3));
}

// Once the file's times are old enough to be trusted the bytes are no longer read, and still a
// rewrite in place (its time set back) and a replacement are both seen.
TEST(KeptControlRecord, AFileLeftAloneLongEnoughStillShowsEveryChange)
{
    // Two folders, because an in-place rewrite and a replacement are tested separately, each on a
    // file that has been left alone.
    QTemporaryDir vMiste, nahrazeny;
    ledger::RidiciSouborUctu keptVMiste(vMiste.path()), keptNahrazeny(nahrazeny.path());
    ASSERT_TRUE(keptVMiste.nacti().ok());
    ASSERT_TRUE(keptNahrazeny.nacti().ok());
    const QString path = QDir(vMiste.path()).filePath(QStringLiteral("rid_ucet.idx"));
    const QDateTime cas = QDateTime::currentDateTime().addSecs(-3600);
    // Only this file gets an old modification time; the one in the other folder simply ages during
    // the sleep below.
    nastavZmenu(path, cas);
    // The status time, which only the system sets, has to grow old on its own.
    QThread::sleep(5);
    for (ledger::RidiciSouborUctu *k : {&keptVMiste, &keptNahrazeny})
        for (int i = 0; i < 2; ++i) {
            const auto r = k->nacti();
            ASSERT_TRUE(r.ok());
            // The first round for keptVMiste meets a modification time that has moved by an hour
            // over unchanged bytes. A new time alone must not count as a change.
            EXPECT_FALSE(*r);
        }

    // Size and modification time end up as they were before, so the change has to be found from
    // the status time or the bytes.
    zavriBrezenVMiste(path, cas);
    auto r = keptVMiste.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r);
    EXPECT_TRUE(keptVMiste.rid().jeUzavreno(3));

    ledger::RidUcet jiny = keptNahrazeny.rid();
    jiny.uzavreno[4] = true;
    // The file is written past the kept object, which is not told and must find the new state by
    // itself.
    ASSERT_TRUE(ledger::zapis_ridici_soubor(nahrazeny.path(), jiny).ok());
    r = keptNahrazeny.nacti();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r);
    EXPECT_TRUE(keptNahrazeny.rid().jeUzavreno(4));
}

TEST_F(ControlFiles, BytesNotModelledSurviveARewrite)
{
    // Starting from the golden bytes keeps the size valid, so only the bytes set below differ from
    // a new file.
    QByteArray data = readAll(golden(QStringLiteral("rid_ucet.idx")));
    data[1] = char(0x5a);                 // padding after the organisation type
    data[90] = char(0x11);                // padding before the rates
    data[251] = char(0x22);               // padding at the end
    data[131] = 2;                        // evidence 1 "AB" with a leftover tail
    data[132] = 'A';
    data[133] = 'B';
    data[134] = 'Z';
    writeAll(file(QStringLiteral("rid_ucet.idx")), data);

    auto rid = ledger::cti_ridici_soubor(ucet());
    ASSERT_TRUE(rid.ok());
    EXPECT_EQ(rid->evidence[0], QStringLiteral("AB"));
    // One real field is changed, so the write has something to update and cannot pass by leaving
    // the file untouched.
    rid.value().naklady_od = 501;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(ucet(), rid.value()).ok());

    // Only naklady_od may differ: 501 = 0x01F5 puts f5 at offset 2 and 01 at offset 3. The padding
    // and the leftover "Z" behind the two-character text stay.
    QByteArray expected = data;
    expected[2] = char(0xf5);
    expected[3] = 1;
    EXPECT_EQ(readAll(file(QStringLiteral("rid_ucet.idx"))).toHex().toStdString(), expected.toHex().toStdString());
}

TEST_F(ControlFiles, BadFileIsReportedWithItsPathAndLeftAlone)
{
    struct Case {
        QString name;
        std::function<QString(const QString &)> read; // error text, empty on success
    };
    // Turns results of different value types into one error text, so the four readers fit in the
    // same table.
    const auto err = [](const auto &r) { return r.ok() ? QString() : r.error(); };
    // The DPH file is read through its zaloz function, which opens a file that is already there
    // and creates one only when it is missing.
    const std::vector<Case> cases{
        {QStringLiteral("rid_ucet.idx"), [&](const QString &u) { return err(ledger::cti_ridici_soubor(u)); }},
        {QStringLiteral("rid-DPH.idx"), [&](const QString &u) { return err(ledger::zaloz_ridici_soubor_pro_DPH(u)); }},
        {QStringLiteral("rid_rez1.idx"), [&](const QString &u) { return err(ledger::precti_ridici_soubor_pro_rezie_1(u)); }},
        {QStringLiteral("Rid_NV.idx"),
         [&](const QString &u) { return err(ledger::precti_ridici_soubor_pro_nedokoncenou_vyrobu(u)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // 100 bytes fit none of the four records, whose sizes are 252, 528, 1157 and 545.
        const QByteArray shortFile(100, '\x07');
        writeAll(file(c.name), shortFile);
        const QString message = c.read(ucet());
        EXPECT_TRUE(message.contains(file(c.name))) << message.toStdString();
        // A refused file must not be overwritten with a new record, which would destroy what the
        // user still has.
        EXPECT_EQ(readAll(file(c.name)), shortFile);
    }

    // A folder in place of the file cannot be read either.
    QTemporaryDir other;
    QDir(other.path()).mkdir(QStringLiteral("rid_ucet.idx"));
    auto rid = ledger::cti_ridici_soubor(other.path());
    ASSERT_FALSE(rid.ok());
    EXPECT_TRUE(rid.error().contains(other.filePath(QStringLiteral("rid_ucet.idx")))) << rid.error().toStdString();
}

TEST_F(ControlFiles, ExistingFileIsFoundIgnoringCase)
{
    QByteArray data = readAll(golden(QStringLiteral("rid_ucet.idx")));
    // Type 2 differs from the creation value 1, so the check below proves that this file was read
    // and not a new one.
    data[0] = 2;
    writeAll(file(QStringLiteral("RID_UCET.IDX")), data);

    auto rid = ledger::cti_ridici_soubor(ucet());
    ASSERT_TRUE(rid.ok());
    EXPECT_EQ(rid->typ_organizace, 2);
    // On a case-sensitive file system a reader looking for the exact name would leave a second,
    // lower-case file here.
    EXPECT_EQ(QDir(ucet()).entryList(QDir::Files), QStringList{QStringLiteral("RID_UCET.IDX")});
}

TEST_F(ControlFiles, OverheadAndWorkInProgressRecordsRoundTrip)
{
    // The update writers need the file the window's action creates first.
    EXPECT_FALSE(ledger::zapis_ridici_soubor_pro_rezie_1(ucet(), {}).ok());
    EXPECT_FALSE(ledger::zapis_ridici_soubor_pro_nedokoncenou_vyrobu(ucet(), {}).ok());

    ASSERT_TRUE(ledger::zaloz_ridici_soubor_pro_rezie_1(ucet()).ok());
    auto rez = ledger::precti_ridici_soubor_pro_rezie_1(ucet());
    ASSERT_TRUE(rez.ok());
    rez.value().nazev_rezie[14] = QStringLiteral("Správní režie dílny celého závodu"); // cut to 20
    rez.value().druh_zakladny[0] = QStringLiteral("NP");                               // cut to 1
    rez.value().su_vnitropodnikovych_vynosu = QStringLiteral("692");
    rez.value().spotreba_vlastnich_vyrobku[5] = QStringLiteral("199");
    rez.value().vykony_nerozpoustet[99] = QStringLiteral("999");
    ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_rezie_1(ucet(), rez.value()).ok());

    const QByteArray bytes = readAll(file(QStringLiteral("rid_rez1.idx")));
    ASSERT_EQ(bytes.size(), 1157);
    // Each name takes 21 bytes, a length byte and 20 characters, so name 14 starts at 14 * 21 =
    // 294. The length byte 0x14 is 20, the length after the cut.
    EXPECT_EQ(bytes.mid(14 * 21, 21).left(1).toHex(), QByteArray("14"));
    EXPECT_EQ(bytes.mid(615, 2), QByteArray("\x01N", 2));
    // The literal is split after \x03 because a hex escape takes in all hex digits that follow,
    // and "692" would become part of it.
    EXPECT_EQ(bytes.mid(649, 4), QByteArray("\x03" "692", 4));
    // Three-character texts take four bytes with their length. The list starts at 649 + 4 = 653,
    // so entry 5 is at 653 + 5 * 4 = 673.
    EXPECT_EQ(bytes.mid(673, 4), QByteArray("\x03" "199", 4));
    // The last of the 100 entries ends exactly at the end of the file: 1153 + 4 = 1157.
    EXPECT_EQ(bytes.mid(1153, 4), QByteArray("\x03" "999", 4));
    auto rezBack = ledger::precti_ridici_soubor_pro_rezie_1(ucet());
    ASSERT_TRUE(rezBack.ok());
    // The cut falls right after a space, which counts as the twentieth character and must not be
    // trimmed on reading.
    EXPECT_EQ(rezBack->nazev_rezie[14], QStringLiteral("Správní režie dílny "));

    ASSERT_TRUE(ledger::zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(ucet()).ok());
    auto nv = ledger::precti_ridici_soubor_pro_nedokoncenou_vyrobu(ucet());
    ASSERT_TRUE(nv.ok());
    EXPECT_EQ((QStringList{nv->ucty[0], nv->ucty[1], nv->ucty[2], nv->ucty[3]}),
              (QStringList{"500", "0", "599", "899"}));
    nv.value().strediska = true;
    nv.value().vykony[3] = QStringLiteral("1234");
    nv.value().ukoncena_sklizen[0] = QStringLiteral("101");
    ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_nedokoncenou_vyrobu(ucet(), nv.value()).ok());
    const QByteArray nvBytes = readAll(file(QStringLiteral("Rid_NV.idx")));
    ASSERT_EQ(nvBytes.size(), 545);
    // "1234" is cut to three characters. Entries are four bytes from offset 0, so entry 3 starts
    // at 12.
    EXPECT_EQ(nvBytes.mid(12, 4), QByteArray("\x03" "123", 4));
    EXPECT_EQ(nvBytes.at(48), '\x01');
    EXPECT_EQ(nvBytes.mid(145, 4), QByteArray("\x03" "101", 4));
}

TEST_F(ControlFiles, VatRecordGoesBackUnchanged)
{
    QByteArray data(528, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7) % 251);
    for (int off : ledger::RidDph::offsety())
        data[off] = 3; // every text three characters long, garbage behind
    writeAll(file(QStringLiteral("rid-DPH.idx")), data);

    // The file exists by now, so this call reads it and does not put creation values in its place.
    auto dph = ledger::zaloz_ridici_soubor_pro_DPH(ucet());
    ASSERT_TRUE(dph.ok());
    ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_DPH(ucet(), dph.value()).ok());
    EXPECT_EQ(readAll(file(QStringLiteral("rid-DPH.idx"))), data);
    EXPECT_EQ(ledger::RidDph::kapacita(0), 40);
    EXPECT_EQ(ledger::RidDph::kapacita(28), 5);
}

TEST_F(ControlFiles, RatioBasesAreLinesOfAnOptionalTextFile)
{
    // The file is optional: when it is missing the result is an empty list and not an error.
    auto none = ledger::precti_ridici_soubor_pro_rezie_2(ucet());
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());

    const QStringList lines{QStringLiteral("02-140-10-1280"), QStringLiteral("03-150-11-9 žádná")};
    ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_rezie_2(ucet(), lines).ok());
    // Every line ends in CR LF, the last one too, and the text is Windows-1250: ž is 9e and á is
    // e1. The d is written as \x64 because a plain d after \xe1 would be read as another hex
    // digit.
    EXPECT_EQ(readAll(file(QStringLiteral("rid_rez2.idx"))),
              QByteArray("02-140-10-1280\r\n03-150-11-9 \x9e\xe1\x64n\xe1\r\n"));
    auto back = ledger::precti_ridici_soubor_pro_rezie_2(ucet());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), lines);

    // Emptying the memo removes the file, and reading again finds nothing.
    ASSERT_TRUE(ledger::zapis_ridici_soubor_pro_rezie_2(ucet(), {}).ok());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("rid_rez2.idx"))));
    auto empty = ledger::precti_ridici_soubor_pro_rezie_2(ucet());
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->isEmpty());
}

} // namespace
