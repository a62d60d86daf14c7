/*
 * Runs the money order functions against real database files in a temporary folder: storing,
 * selecting, editing, deleting and merging, and next to them the entry checks, payment dates and
 * fee rates, which need no database. The fixture opens the folder, and each numbered file in it is
 * a table whose name nazevSlozenky makes from the number. Most tests are tables of cases with the
 * expected result, and SCOPED_TRACE names the case that failed.
 */
#include "service/posta/money_orders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace service;

// Builds an order that is complete apart from what the caller varies. The fixed street, house
// number and postcode contain none of the texts the filter test searches for, so they cannot add a
// match there.
Slozenka sl(const QString &adresat, const QString &obec, double kcs, int podminka = 0, const QString &datum = {},
            bool dodejka = false)
{
    Slozenka s;
    s.Adresat = adresat;
    s.Ulice = QStringLiteral("Hlavní");
    s.Obec = obec;
    s.Domovni_cislo = QStringLiteral("1");
    s.PSC = QStringLiteral("11000");
    s.Kcs = kcs;
    s.Podminka = podminka;
    s.Datum = datum;
    s.Dodejka = dodejka;
    return s;
}

// The database is optional because it can be opened only once the folder is known to exist. It is
// declared after the folder and so is destroyed before it, which closes the files before the
// folder is removed.
class Soubory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.emplace(dir.path());
    }
    // Creates the table and stores the orders one by one in the given sequence, which the tests
    // rely on when they select without sorting.
    void zaloz(int cislo, std::vector<Slozenka> obsah)
    {
        zaloz_slozenky(*db, nazevSlozenky(cislo));
        for (Slozenka &s : obsah)
            uloz(*db, nazevSlozenky(cislo), s);
    }
    // Reduces a selection to the addressees, which is enough to compare both the content and the
    // order of the result.
    QStringList adresati(const Vyber &v, int cislo = 1)
    {
        QStringList a;
        for (const Slozenka &s : vyber(*db, nazevSlozenky(cislo), v))
            a << s.Adresat;
        return a;
    }
    QTemporaryDir dir;
    std::optional<db::Database> db;
};

TEST_F(Soubory, AddressFilterIgnoresCaseInAllFourFieldsAndAmountTakesCommaOrPoint)
{
    // Two orders share the amount 150.5 and two the town Brno, so that the sorted cases also show
    // what happens to equal keys.
    zaloz(1, {sl(QStringLiteral("HORÁK Jan"), QStringLiteral("Praha"), 150.5),
              sl(QStringLiteral("Novák"), QStringLiteral("Kutná Hora"), 100),
              sl(QStringLiteral("Dvořák"), QStringLiteral("Brno"), 150.5),
              sl(QStringLiteral("100% s.r.o."), QStringLiteral("Brno"), 7)});
    struct Pripad {
        Vyber v;
        QStringList ocekavane;
    };
    // "hor" finds one order by its addressee and another by its town Kutná Hora, and "horák"
    // matches "HORÁK" despite the accent and the blanks around it. A blank amount means no filter,
    // but one that is not a number, such as "abc", selects nothing. Orders with equal sort keys
    // keep the sequence in which they were stored: by amount HORÁK comes before Dvořák, and by
    // town Dvořák before "100% s.r.o.".
    const Pripad pripady[] = {
        {{QStringLiteral("hor"), {}, Trideni::Netrideno}, {QStringLiteral("HORÁK Jan"), QStringLiteral("Novák")}},
        {{QStringLiteral("  horák "), {}, Trideni::Netrideno}, {QStringLiteral("HORÁK Jan")}},
        {{{}, QStringLiteral("150,5"), Trideni::Netrideno}, {QStringLiteral("HORÁK Jan"), QStringLiteral("Dvořák")}},
        {{{}, QStringLiteral("150.50"), Trideni::Adresat}, {QStringLiteral("Dvořák"), QStringLiteral("HORÁK Jan")}},
        {{QStringLiteral("brno"), QStringLiteral("150,5"), Trideni::Netrideno}, {QStringLiteral("Dvořák")}},
        // Typed text is no pattern: "%" only finds itself.
        {{QStringLiteral("%"), {}, Trideni::Netrideno}, {QStringLiteral("100% s.r.o.")}},
        {{{}, QStringLiteral("abc"), Trideni::Netrideno}, {}},
        {{{}, {}, Trideni::Kc},
         {QStringLiteral("100% s.r.o."), QStringLiteral("Novák"), QStringLiteral("HORÁK Jan"), QStringLiteral("Dvořák")}},
        {{{}, {}, Trideni::Obec},
         {QStringLiteral("Dvořák"), QStringLiteral("100% s.r.o."), QStringLiteral("Novák"), QStringLiteral("HORÁK Jan")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE((p.v.adresa + QLatin1Char('|') + p.v.castka).toStdString());
        EXPECT_EQ(adresati(p.v), p.ocekavane);
    }
}

TEST_F(Soubory, EditKeepsTheCounterAndDeleteRemovesOneOrder)
{
    zaloz(1, {sl(QStringLiteral("A"), QStringLiteral("X"), 1), sl(QStringLiteral("B"), QStringLiteral("X"), 2)});
    std::vector<Slozenka> v = vyber(*db, nazevSlozenky(1), {});
    ASSERT_EQ(v.size(), 2u);
    v[0].Adresat = QStringLiteral("Č");
    v[0].Podminka = 3;
    v[0].Datum = QStringLiteral("150724");
    v[0].Dodejka = true;
    // The order still has the counter it was read with, so saving replaces the stored row instead
    // of adding a second one. The final count of one order proves this together with the deletion.
    uloz(*db, nazevSlozenky(1), v[0]);
    smaz(*db, nazevSlozenky(1), v[1].Pocitadlo);
    const std::vector<Slozenka> po = vyber(*db, nazevSlozenky(1), {});
    ASSERT_EQ(po.size(), 1u);
    EXPECT_EQ(po[0].Pocitadlo, v[0].Pocitadlo);
    EXPECT_EQ(po[0].Adresat, QStringLiteral("Č"));
    // Condition 3 with the date 150724 prints as two lines, the dated payment first, and the date
    // gets its dots only here.
    EXPECT_EQ(prvniRadekPodminky(po[0]), QStringLiteral("vyplaťte dne 15.07.24"));
    EXPECT_EQ(druhyRadekPodminky(po[0]), QStringLiteral("do vlastních rukou"));
    EXPECT_TRUE(po[0].Dodejka);
}

// Each case starts from a valid order and spoils one or more fields. Where several are wrong, the
// expected message shows which check comes first: a blank addressee wins over a missing town and a
// blank amount. The name of the field is returned with the message.
TEST(Slozenka, EntryChecksStopAtTheFirstFailureInOrder)
{
    // The date is 29 February of a leap year, so the unchanged order passes, and changing the year
    // to 23 is enough to make it invalid.
    const Slozenka dobra = sl(QStringLiteral("A"), QStringLiteral("Praha"), 10, 2, QStringLiteral("290224"));
    struct Pripad {
        std::function<void(Slozenka &)> zmena;
        // The amount is checked as typed text, apart from the order. The value 10 in the order
        // therefore does not help when this text is blank.
        QString castka;
        // Says whether the date is to be checked. With false the impossible date 290223 is
        // accepted, as the last case but one shows.
        bool datum;
        QString zprava;
        QString pole;
    };
    const Pripad pripady[] = {
        {[](Slozenka &s) { s.Adresat = QStringLiteral("  "); s.Obec.clear(); }, {}, true,
         QStringLiteral("Nezadali jste adresáta."), QStringLiteral("Adresat")},
        {[](Slozenka &s) { s.Domovni_cislo.clear(); s.Obec.clear(); }, QStringLiteral("1"), true,
         QStringLiteral("Nezadali jste domovní číslo."), QStringLiteral("Domovni_cislo")},
        {[](Slozenka &s) { s.Obec.clear(); s.PSC.clear(); }, QStringLiteral("1"), true,
         QStringLiteral("Nezadali jste obec."), QStringLiteral("Obec")},
        {[](Slozenka &s) { s.PSC.clear(); }, {}, true, QStringLiteral("Nezadali jste PSČ."), QStringLiteral("PSC")},
        {[](Slozenka &s) { s.PSC = QStringLiteral("1100"); }, {}, true, QStringLiteral("PSČ musí mít 5 číslic."),
         QStringLiteral("PSC")},
        {[](Slozenka &s) { s.PSC = QStringLiteral("110 0"); }, QStringLiteral("1"), true,
         QStringLiteral("PSČ musí mít 5 číslic."), QStringLiteral("PSC")},
        {[](Slozenka &) {}, QStringLiteral(" "), true, QStringLiteral("Nezadali jste koruny."), QStringLiteral("Kcs")},
        {[](Slozenka &s) { s.Datum.clear(); }, QStringLiteral("1"), true, QStringLiteral("Nezadali jste datum."),
         QStringLiteral("Datum")},
        {[](Slozenka &s) { s.Datum = QStringLiteral("290223"); }, QStringLiteral("1"), true,
         QStringLiteral("Chybně zadané datum."), QStringLiteral("Datum")},
        {[](Slozenka &s) { s.Datum = QStringLiteral("290223"); }, QStringLiteral("1"), false, {}, {}},
        {[](Slozenka &) {}, QStringLiteral("1"), true, {}, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        Slozenka s = dobra;
        p.zmena(s);
        const auto chyba = zkontrolujSlozenku(s, p.castka, p.datum);
        // No error comes back as an empty optional, which is compared as an empty text.
        EXPECT_EQ(chyba ? chyba->zprava : QString(), p.zprava);
        EXPECT_EQ(chyba ? chyba->pole : QString(), p.pole);
    }
}

TEST(Slozenka, PaymentDateIsDdmmrrWithYearsOneToNinetyNine)
{
    // Dates are ddmmrr and must be real days: 290224 passes and 290223 does not. Year 00 is
    // refused while 99 is allowed. Day 00, month 13, five characters, a letter and an empty text
    // fail too.
    const std::pair<const char *, bool> pripady[] = {
        {"290224", true}, {"290223", false}, {"010100", false}, {"311299", true}, {"310424", false},
        {"001024", false}, {"011324", false}, {"01012", false}, {"01a124", false}, {"", false},
    };
    for (const auto &[d, ok] : pripady) {
        SCOPED_TRACE(d);
        EXPECT_EQ(datumSlozenkyJeOk(QString::fromLatin1(d)), ok);
    }
}

TEST(Sazby, ABadFieldChangesNoRate)
{
    const PostovniSazby puvodni;
    // Only the third text is wrong, after two good ones, yet the whole call fails and no partly
    // changed set is returned.
    const auto spatne = noveSazby(puvodni, {QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("x"),
                                            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_FALSE(spatne.ok());
    EXPECT_FALSE(spatne.error().isEmpty());
    // The blank before the 8 is accepted, so the texts need not be trimmed by the caller.
    const auto dobre = noveSazby(puvodni, {QStringLiteral("50"), QStringLiteral("60"), QStringLiteral(" 8"),
                                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ASSERT_TRUE(dobre.ok());
    EXPECT_EQ(dobre->Do5000, 50);
    EXPECT_EQ(dobre->Do50000, 60);
    EXPECT_EQ(dobre->ZaNavyseni, 8);
    EXPECT_EQ(dobre->DoVlastnichRukou, 1);
    EXPECT_EQ(dobre->DoRukouAdresata, 2);
    EXPECT_EQ(dobre->TerminovanaVyplata, 3);
    // The file number is not among the six texts and must be taken over from the old rates.
    EXPECT_EQ(dobre->CisloSouboru, puvodni.CisloSouboru);
}

TEST(Sazby, FeesOfTheRegister)
{
    const PostovniSazby s;
    // Both limits belong to the lower band: exactly 5000 costs 43 and exactly 50000 costs 53. The
    // 60000 below is one further step of 10000, and together with the additional services it comes
    // to 84, which is 31 more.
    EXPECT_DOUBLE_EQ(koruny_postovneho(s, 5000, 0, false), 43);
    EXPECT_DOUBLE_EQ(koruny_postovneho(s, 50000, 0, false), 53);
    EXPECT_DOUBLE_EQ(koruny_postovneho(s, 60000, 3, true), 84);
}

TEST_F(Soubory, MergeCopiesAllFieldsInLineOrderWithFreshCounters)
{
    zaloz(1, {sl(QStringLiteral("A"), QStringLiteral("X"), 1, 3, QStringLiteral("150724"), true),
              sl(QStringLiteral("B"), QStringLiteral("Y"), 2)});
    zaloz(2, {sl(QStringLiteral("C"), QStringLiteral("Z"), 3, 1)});
    // Removing the first order and adding another leaves file 1 with counters that no longer start
    // at 1, so copied counters would be noticed in the merged file.
    smaz(*db, nazevSlozenky(1), vyber(*db, nazevSlozenky(1), {}).front().Pocitadlo);
    Slozenka d = sl(QStringLiteral("D"), QStringLiteral("W"), 4);
    uloz(*db, nazevSlozenky(1), d);
    // The files are taken in the order of the lines, file 2 before file 1, which gives C, B, D.
    // The list has CR LF line ends and a final empty line, and neither counts as a file number.
    const io::Status s = spoj({dir.path() + QLatin1Char('/'), QStringLiteral("2\r\n1\r\n"), QStringLiteral("3")});
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    const std::vector<Slozenka> v = vyber(*db, nazevSlozenky(3), {});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Adresat, QStringLiteral("C"));
    EXPECT_EQ(v[0].Podminka, 1);
    EXPECT_EQ(v[1].Adresat, QStringLiteral("B"));
    EXPECT_EQ(v[2].Adresat, QStringLiteral("D"));
    // The merged file numbers its orders anew from 1, whatever counters they had in their sources.
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].Pocitadlo, qint64(i) + 1);
    // The sources are only read, so both still have their orders.
    EXPECT_EQ(vyber(*db, nazevSlozenky(1), {}).size(), 2u);
    EXPECT_EQ(vyber(*db, nazevSlozenky(2), {}).size(), 1u);

    zaloz(4, {sl(QStringLiteral("A"), QStringLiteral("X"), 12.5, 3, QStringLiteral("150724"), true)});
    zaloz(5, {});
    // This time the folder has no slash at its end, and file 5 is empty: both must be accepted,
    // and the result holds the single order of file 4.
    ASSERT_TRUE(spoj({dir.path(), QStringLiteral("4\n5"), QStringLiteral("6")}).ok());
    const Slozenka m = vyber(*db, nazevSlozenky(6), {}).at(0);
    const Slozenka o = vyber(*db, nazevSlozenky(4), {}).at(0);
    EXPECT_EQ(m.Pocitadlo, 1);
    EXPECT_EQ(m.Adresat, o.Adresat);
    EXPECT_EQ(m.Ulice, o.Ulice);
    EXPECT_EQ(m.Obec, o.Obec);
    EXPECT_EQ(m.Domovni_cislo, o.Domovni_cislo);
    EXPECT_EQ(m.PSC, o.PSC);
    EXPECT_DOUBLE_EQ(m.Kcs, 12.5);
    EXPECT_EQ(m.Podminka, 3);
    EXPECT_EQ(m.Datum, QStringLiteral("150724"));
    EXPECT_TRUE(m.Dodejka);
}

// Every request here must be refused with the message of the first failed check and leave the
// folder as it was.
TEST_F(Soubory, MergeChecksInOrderAndWritesNothingOnFailure)
{
    zaloz(1, {sl(QStringLiteral("A"), QStringLiteral("X"), 1)});
    zaloz(2, {sl(QStringLiteral("B"), QStringLiteral("X"), 1)});
    const QString f = dir.path() + QLatin1Char('/');
    struct Pripad {
        Spojeni z;
        QString zprava;
    };
    // Line numbers in the messages count from 1. An empty line in the middle counts as a file that
    // does not exist, unlike one at the end of the list. The target must be given and must not
    // exist yet, not even when it is one of the sources: number 2 is refused as SL000002.db.
    const Pripad pripady[] = {
        {{QStringLiteral(" "), QStringLiteral("1\n2"), QStringLiteral("3")},
         QStringLiteral("Není zadán adresář, kde jsou uložené soubory.")},
        {{f, QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("V zadání musíte uvést nejméně 2 soubory ke spojení.")},
        {{f, QStringLiteral("1\n2\n1234567"), QStringLiteral("3")},
         QStringLiteral("Číslo souboru na řádku číslo 3 má více jak 6 míst - nepřípustné.")},
        {{f, QStringLiteral("1\n\n2"), QStringLiteral("3")}, QStringLiteral("Soubor na řádku číslo 2 neexistuje.")},
        {{f, QStringLiteral("1\n9"), QStringLiteral("3")}, QStringLiteral("Soubor na řádku číslo 2 neexistuje.")},
        {{dir.path() + QStringLiteral("/jinde/"), QStringLiteral("1\n2"), QStringLiteral("3")},
         QStringLiteral("Soubor na řádku číslo 1 neexistuje.")},
        {{f, QStringLiteral("1\n2"), QStringLiteral(" ")}, QStringLiteral("Není zadané číslo výsledného souboru.")},
        {{f, QStringLiteral("1\n2"), QStringLiteral("2")}, QStringLiteral("Soubor SL000002.db již existuje.")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        const io::Status s = spoj(p.z);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.error(), p.zprava);
    }
    EXPECT_FALSE(db->tableExists(nazevSlozenky(3)));
    // File 2 was named as the target of the last case, so its single order shows that nothing was
    // added to it.
    EXPECT_EQ(vyber(*db, nazevSlozenky(2), {}).size(), 1u);

    int pridano = 0;
    // The callback throws on its second call, when the merge is already under way. The exception
    // must come back as a returned error with the same text, and the target table must be gone
    // again.
    const io::Status s = spoj({f, QStringLiteral("1\n2"), QStringLiteral("3")}, [&] {
        if (++pridano == 2)
            throw db::Error(QStringLiteral("Soubor je poškozený."));
    });
    EXPECT_EQ(s.error(), QStringLiteral("Soubor je poškozený."));
    EXPECT_FALSE(db->tableExists(nazevSlozenky(3)));
    // A newly opened database looks at the folder afresh, so the table must be missing on disk and
    // not only in the view of the connection already open.
    EXPECT_FALSE(db::Database(dir.path()).tableExists(nazevSlozenky(3)));
}

} // namespace
