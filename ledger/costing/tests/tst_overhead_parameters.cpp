/*
 * Checks the overhead parameters without any window: how they are stored in two files of a folder,
 * which keys and lines are accepted, when processing is allowed and what is refused before a run.
 * Most tests start from the one valid set built by rezieRv and spoil a single value, so a failure
 * points at one rule. Rows are indexed from 0 in the code and numbered from 1 in the messages and
 * in the ratio lines.
 */
#include "ledger/costing/overhead_parameters.h"
#include "framework/testing/fixture.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::costing;

namespace {

// One complete row: performance 961 is spread over 101 to 103, not per centre, with base kind N.
// The two internal accounts 598 and 698 belong to the whole set and not to the row.
ledger::RidRez1 rezieRv()
{
    ledger::RidRez1 rid;
    rid.nazev_rezie[0] = QStringLiteral("režie RV");
    rid.vykon_rezie[0] = QStringLiteral("961");
    rid.rozpustit_od[0] = QStringLiteral("101");
    rid.rozpustit_do[0] = QStringLiteral("103");
    rid.podle_strediska[0] = QStringLiteral("NE");
    rid.au_rezie[0] = QStringLiteral("912");
    rid.druh_zakladny[0] = QStringLiteral("N");
    rid.su_vnitropodnikovych_nakladu = QStringLiteral("598");
    rid.su_vnitropodnikovych_vynosu = QStringLiteral("698");
    return rid;
}

// A file that can't be opened gives an empty array, so a missing file shows up as a failed
// comparison.
QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ParametryRezii, SavedFilesMatchTheLayout)
{
    QTemporaryDir dir;
    // The second line breaks the ratio structure on purpose: saving does not check it, and its
    // letters show the encoding.
    const QStringList radky{QStringLiteral("02-140-10-1280"), QStringLiteral("01-šš")};
    ASSERT_TRUE(ulozParametry(dir.path(), rezieRv(), radky));
    // The stored sample is compared byte for byte, so any shift of a field in the fixed 1157 bytes
    // is caught.
    const QByteArray vzor = zt::readFile(zt::sourcePath(QStringLiteral("ledger/costing/tests/data/rid_rez1_rv.idx")));
    ASSERT_EQ(vzor.size(), 1157);
    EXPECT_EQ(obsah(dir.filePath("rid_rez1.idx")), vzor);
    // The first line has 14 characters and CR LF makes 16, so the second line starts at offset 16.
    EXPECT_EQ(obsah(dir.filePath("rid_rez2.idx")).left(16), QByteArray("02-140-10-1280\r\n"));
    // In windows-1250 each š is a single byte; written as UTF-8, the text would not decode back to
    // the same five characters.
    EXPECT_EQ(QStringDecoder("windows-1250").decode(obsah(dir.filePath("rid_rez2.idx"))).operator QString().mid(16, 5),
              QStringLiteral("01-šš"));

    const io::Result<ParametryRezii> zpet = nactiParametry(dir.path());
    ASSERT_TRUE(zpet);
    EXPECT_EQ(zpet->rid.nazev_rezie[0], QStringLiteral("režie RV"));
    EXPECT_EQ(zpet->radky, radky);

    // Saving an empty list deletes the ratio file left by the earlier save. Old ratios would
    // otherwise return at the next load, and loading must take the missing file as an empty list.
    ASSERT_TRUE(ulozParametry(dir.path(), rezieRv(), {}));
    EXPECT_FALSE(QFile::exists(dir.filePath("rid_rez2.idx")));
    EXPECT_TRUE(nactiParametry(dir.path())->radky.isEmpty());
}

TEST(ParametryRezii, MissingFileIsCreatedEmpty)
{
    QTemporaryDir dir;
    // Loading has a side effect here: it creates the missing file at its full size, with empty
    // rows.
    const io::Result<ParametryRezii> p = nactiParametry(dir.path());
    ASSERT_TRUE(p);
    EXPECT_EQ(QFile(dir.filePath("rid_rez1.idx")).size(), 1157);
    EXPECT_TRUE(p->rid.nazev_rezie[0].isEmpty());
}

TEST(ParametryRezii, TypingYesNoAndBaseKind)
{
    struct Pripad {
        QString text;
        QChar key;
        // The whole new text of the cell after the key, or nullopt when the key is refused.
        std::optional<QString> vysledek;
    };
    // A key is accepted only if the text stays a beginning of ANO or NE, and the result is in
    // capitals. "N" with "o" fails because that letter belongs to the other word.
    const std::vector<Pripad> pripady{
        {"", 'a', "A"}, {"", 'n', "N"}, {"A", 'n', "AN"}, {"AN", 'o', "ANO"}, {"N", 'e', "NE"},
        {"", 'x', std::nullopt}, {"A", 'a', std::nullopt}, {"NE", 'e', std::nullopt}, {"ANO", 'o', std::nullopt},
        {"N", 'o', std::nullopt}, {"A", 'e', std::nullopt},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE((c.text + c.key).toStdString());
        EXPECT_EQ(zadej_ano_ne(c.text, c.key), c.vysledek);
    }
    // Completion goes by the beginning already typed, and a finished word is left as it is.
    EXPECT_EQ(doplnAnoNe("A"), "ANO");
    EXPECT_EQ(doplnAnoNe("AN"), "ANO");
    EXPECT_EQ(doplnAnoNe("N"), "NE");
    EXPECT_EQ(doplnAnoNe("NE"), "NE");
    EXPECT_EQ(zadej_druh('p'), QChar('P'));
    EXPECT_EQ(zadej_druh('x'), std::nullopt);
}

TEST(ParametryRezii, RatioLineStructure)
{
    // The accepted form is two, three and two digits, then one to six digits, joined by dashes.
    for (const char *dobre : {"02-140-10-1280", "02-140-10-1", "02-140-10-123456"}) {
        SCOPED_TRACE(dobre);
        EXPECT_TRUE(spravna_struktura(QString::fromLatin1(dobre)));
    }
    // "02-14-010-128" has the right length and digits but its second dash is misplaced, so
    // counting characters alone would not do.
    for (const char *spatne : {"2-140-10-1280", "02-140-10-1234567", "", "02-140-10-", "02-14-010-128", "02-140-10-12a"}) {
        SCOPED_TRACE(spatne);
        EXPECT_FALSE(spravna_struktura(QString::fromLatin1(spatne)));
    }
    // One empty line among valid ones is enough to refuse the list.
    EXPECT_FALSE(prave_okno({QStringLiteral("02-140-10-1280"), QString()}));
}

TEST(ParametryRezii, ProcessNeedsCompleteRowsAndBothInternalAccounts)
{
    ledger::RidRez1 rid = rezieRv();
    EXPECT_TRUE(lzeZpracovat(rid, leve_okno(rid), true));
    struct Pripad {
        const char *nazev;
        // Spoils one value of an otherwise valid set.
        std::function<void(ledger::RidRez1 &)> uprav;
    };
    // Zeros such as "0" and "000" count as missing, the same as cleared text.
    const std::vector<Pripad> pripady{
        {"bez AU", [](auto &r) { r.au_rezie[0].clear(); }},
        {"OD nula", [](auto &r) { r.rozpustit_od[0] = QStringLiteral("0"); }},
        {"bez SU nákladů", [](auto &r) { r.su_vnitropodnikovych_nakladu = QStringLiteral("000"); }},
        {"bez SU výnosů", [](auto &r) { r.su_vnitropodnikovych_vynosu.clear(); }},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        ledger::RidRez1 r = rezieRv();
        c.uprav(r);
        EXPECT_FALSE(lzeZpracovat(r, leve_okno(r), true));
    }
    // The last argument blocks processing on its own, even when the rows and accounts are
    // complete.
    EXPECT_FALSE(lzeZpracovat(rid, true, false));

    // Row 5 has a performance and a base kind but nothing else. The clean-up empties such an
    // unfinished row and leaves the complete row 1 alone.
    rid.vykon_rezie[4] = QStringLiteral("5");
    rid.druh_zakladny[4] = QStringLiteral("P");
    uprav_zadani(rid);
    EXPECT_TRUE(rid.vykon_rezie[4].isEmpty());
    EXPECT_TRUE(rid.druh_zakladny[4].isEmpty());
    EXPECT_EQ(rid.vykon_rezie[0], QStringLiteral("961"));
}

TEST(ParametryRezii, ChecksBeforeTheRunInTheirOrder)
{
    ledger::RidRez1 rid = rezieRv();
    EXPECT_TRUE(kontrolyPredZpracovanim(rid, {}).isEmpty());

    // 61, 061 and 61 are equal as numbers, so each of the three pairs is reported. The accounts
    // are in conflict as well, but that message must not appear: the check for equal performances
    // comes first and ends the checking.
    ledger::RidRez1 dvojice = rid;
    dvojice.vykon_rezie[0] = QStringLiteral("61");
    dvojice.vykon_rezie[1] = QStringLiteral("061");
    dvojice.vykon_rezie[2] = QStringLiteral("61");
    dvojice.ucty_zahrnout[0] = QStringLiteral("501");
    dvojice.ucty_nezahrnovat[0] = QStringLiteral("502");
    EXPECT_EQ(kontrolyPredZpracovanim(dvojice, {}),
              (QStringList{QStringLiteral("Na řádku 1 a 2 je uveden stejný výkon pro režii.\r\nNepřípustné - nelze pokračovat."),
                           QStringLiteral("Na řádku 1 a 3 je uveden stejný výkon pro režii.\r\nNepřípustné - nelze pokračovat."),
                           QStringLiteral("Na řádku 2 a 3 je uveden stejný výkon pro režii.\r\nNepřípustné - nelze pokračovat.")}));

    // Row 1 of kind P has no ratio line either, yet only the conflict of accounts is reported
    // because it is checked earlier. The positions in the two lists don't have to match.
    ledger::RidRez1 ucty = rid;
    ucty.ucty_zahrnout[9] = QStringLiteral("501");
    ucty.ucty_nezahrnovat[3] = QStringLiteral("502");
    ucty.druh_zakladny[0] = QStringLiteral("P");
    EXPECT_EQ(kontrolyPredZpracovanim(ucty, {}),
              QStringList{QStringLiteral("Nelze současně zadat \"ÚČTY ZAHRNOVANÉ\" a \"ÚČTY NEZAHRNOVANÉ\".\r\n"
                                         "Opravte zadání, jinak nelze pokračovat.")});
    ucty.ucty_nezahrnovat[3] = QStringLiteral("000"); // not given

    // The line starting with 01 serves row 1, so the first row without a base is index 2, named as
    // number 3. Adding a line that starts with 03 clears the message.
    ucty.druh_zakladny[2] = QStringLiteral("P");
    EXPECT_EQ(kontrolyPredZpracovanim(ucty, {QStringLiteral("01-140-10-5")}),
              QStringList{QStringLiteral("Není zadaná základna pro režii č. 3.\r\nNelze pokračovat.")});
    EXPECT_TRUE(kontrolyPredZpracovanim(ucty, {QStringLiteral("01-140-10-5"), QStringLiteral("03-140-10-5")}).isEmpty());
}

} // namespace
