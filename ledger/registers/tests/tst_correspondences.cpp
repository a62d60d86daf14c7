/*
 * Tests posting templates, which are rows sharing one podvojnost, and how dosad_souvztaznost
 * copies them into the lines of a Doklad. Templates are written with zapis_souvztaznost, then the
 * lines are read back as text and compared column by column. Further tests edit and delete single
 * rows by their counter and check the rule for the two ends of a cost centre interval.
 */
#include "ledger/registers/correspondences.h"
#include "ledger/registers/performances.h"

#include "ucetfixture.h"

using namespace ledger;

namespace {
// Mixes zero and non-zero parts on both sides, so a filled line shows which parts come out blank.
// The counter is not set here, so writing the result adds a new row.
Souvztaznost radek(int cislo, int su, double kcs, const QString &text = {})
{
    Souvztaznost s;
    s.podvojnost = cislo;
    s.suMd = su;
    s.auMd = 1;
    s.stMd = 0;
    s.vykonMd = 12;
    s.suD = 221;
    s.auD = 0;
    s.stD = 3;
    s.vykonD = 0;
    s.text = text;
    s.kcs = kcs;
    return s;
}
} // namespace

using Souvztaznosti = UcetTest;

TEST_F(Souvztaznosti, TemplateFillsLinesInEntryOrder)
{
    zapis_souvztaznost(ucet, radek(5, 501, 1250.5, QStringLiteral("Materiál")));
    zapis_souvztaznost(ucet, radek(6, 999, 1)); // another template between the rows of template 5
    zapis_souvztaznost(ucet, radek(5, 502, 0, QStringLiteral("Bez částky")));
    zapis_souvztaznost(ucet, radek(5, 503, 0.0005));
    zapis_souvztaznost(ucet, radek(4, 998, 1));

    Doklad d;
    for (int sl = sl::Castka; sl <= sl::Nj2; ++sl) {
        d.radky(1, sl) = QStringLiteral("x");
        d.radky(7, sl) = QStringLiteral("sedm");
    }
    EXPECT_EQ(dosad_souvztaznost(ucet, 5, d), 3);

    // Expected columns from Castka to Text. Zero parts (stMd, auD, vykonD) become empty strings,
    // and the amount 1250.5 is written with a decimal comma.
    const QStringList prvni{QStringLiteral("1250,5"), QStringLiteral("501"), QStringLiteral("1"), QString(),
                            QStringLiteral("12"),     QStringLiteral("221"), QString(),         QStringLiteral("3"),
                            QString(),                QStringLiteral("Materiál")};
    for (int sl = sl::Castka; sl <= sl::Text; ++sl)
        EXPECT_EQ(d.radky(1, sl), prvni[sl - 1]) << "column " << sl;
    EXPECT_EQ(d.radky(1, sl::KalkJed), QStringLiteral("x")) << "columns past the text stay";
    EXPECT_EQ(d.radky(2, sl::MdSu), QStringLiteral("502"));
    EXPECT_EQ(d.radky(2, sl::Castka), QString()) << "amount 0 is left for the user";
    EXPECT_EQ(d.radky(3, sl::MdSu), QStringLiteral("503"));
    EXPECT_EQ(d.radky(3, sl::Castka), QString()) << "within 0.001 of zero";
    EXPECT_EQ(d.radky(3, sl::Text), QString());
    for (int sl = sl::Castka; sl <= sl::Nj2; ++sl)
        EXPECT_EQ(d.radky(7, sl), QStringLiteral("sedm")) << "line 7 is past the template";
    EXPECT_EQ(d.radky(4, sl::MdSu), QString());
}

TEST_F(Souvztaznosti, AtMostTwentyLinesAndUnknownNumberChangesNothing)
{
    for (int i = 1; i <= 25; ++i)
        zapis_souvztaznost(ucet, radek(5, 500 + i, -i * 10.25));
    Doklad d;
    d.radky(21, sl::MdSu) = QStringLiteral("keep");
    EXPECT_EQ(dosad_souvztaznost(ucet, 5, d), 20);
    EXPECT_EQ(d.radky(20, sl::MdSu), QStringLiteral("520"));
    EXPECT_EQ(d.radky(20, sl::Castka), QStringLiteral("-205"));
    EXPECT_EQ(d.radky(2, sl::Castka), QStringLiteral("-20,5"));
    EXPECT_EQ(d.radky(21, sl::MdSu), QStringLiteral("keep"));

    const Doklad pred = d;
    // An unknown number returns 0 and must not clear the lines, hence the comparison with a full
    // copy.
    EXPECT_EQ(dosad_souvztaznost(ucet, 77, d), 0);
    EXPECT_TRUE(d.radky == pred.radky);
}

TEST_F(Souvztaznosti, EditedAndDeletedByCounter)
{
    const qint64 a = zapis_souvztaznost(ucet, radek(1, 501, 10));
    const qint64 b = zapis_souvztaznost(ucet, radek(1, 502, 20));
    Souvztaznost s = radek(2, 601, 1e6, QStringLiteral("Tržba"));
    // With the counter of row a set, the write replaces that row, its template number included (1
    // becomes 2), while row b stays as it was.
    s.pocitadlo = a;
    s.poznamka = QStringLiteral("pozn.");
    zapis_souvztaznost(ucet, s);
    const auto rows = ucet.select(QStringLiteral("SELECT * FROM Souvztaz ORDER BY Pocitadlo"));
    ASSERT_EQ(rows.size(), 2u);
    const Souvztaznost zpet = Souvztaznost::zeZaznamu(rows[0]);
    EXPECT_EQ(zpet.podvojnost, 2);
    EXPECT_EQ(zpet.suMd, 601);
    EXPECT_EQ(zpet.vykonMd, 12);
    EXPECT_EQ(zpet.stD, 3);
    EXPECT_EQ(zpet.kcs, 1e6);
    EXPECT_EQ(zpet.poznamka, QStringLiteral("pozn."));
    EXPECT_EQ(castka_souvztaznosti(zpet.kcs), QStringLiteral("1000000"));
    EXPECT_EQ(Souvztaznost::zeZaznamu(rows[1]).suMd, 502);
    smaz_souvztaznost(ucet, b);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Souvztaz")), 1);
    // A non-zero counter means an edit, so a deleted row raises an error instead of being added
    // again.
    s.pocitadlo = b;
    EXPECT_THROW(zapis_souvztaznost(ucet, s), db::Error) << "a row deleted meanwhile";
}

TEST(RozsahStredisek, ExactlyOneEmptyEndIsRefused)
{
    // -1 stands for an empty end. Two filled ends pass in either order (9 to 3), and " -1" still
    // counts as empty despite the blank.
    const struct {
        const char *od, *doSt;
        bool ok;
    } pripady[] = {{"-1", "-1", true}, {"9", "3", true}, {"10", "20", true}, {"-1", "7", false}, {"7", "-1", false},
                   {" -1", "5", false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.od) + "/" + p.doSt);
        const io::Status s = kontrola_intervalu(QString::fromLatin1(p.od), QString::fromLatin1(p.doSt));
        EXPECT_EQ(s.ok(), p.ok);
        if (!p.ok) {
            EXPECT_EQ(s.error(), QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem - opravte."));
        }
    }
}
