/*
 * Tests the selection behind the prints without any window: the header texts, the check of the
 * sort keys, the limits, the derived values of an asset and the filling of the work table. The
 * first groups call pure functions with a Zadani from klice. The Vyber tests write assets to a
 * table in a temporary directory, let naplnVystup copy the matching ones into a work table and
 * read that table through its index By_Tr1. The result of naplnVystup owns the work table, which
 * disappears together with it.
 */
#include "assets/prints/print_selection.h"
#include "assets/prints/print_tables.h"
#include "assets/prints/tax_values.h"
#include "assets/search/tests/search_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assets;
using namespace assets::tisky;

namespace {

// QStringList::value gives an empty string past the end of the list, so klice({}) stands for three
// blank sort keys. The month is 12 unless the test changes it.
Zadani klice(QStringList trideni, QStringList soucty = {"", "", ""})
{
    Zadani z;
    z.mesic = QStringLiteral("12");
    for (size_t i = 0; i < 3; ++i) {
        z.trideni[i] = trideni.value(int(i));
        z.soucty[i] = soucty.value(int(i));
    }
    return z;
}

} // namespace

TEST(TextyTisku, OrderSumsAndLimitsReadAsTheHeadersShowThem)
{
    // The sort text keeps a separator after its last key, while the sums text two lines below has
    // it only between keys.
    EXPECT_EQ(jak_je_to_tridene(klice({"3", "", ""})), QStringLiteral("TŘÍDĚNO:  účetní skupina  - "));
    EXPECT_EQ(jak_je_to_tridene(klice({"", "", ""})), QStringLiteral("NETŘÍDĚNO"));
    EXPECT_EQ(jake_jsou_tu_soucty(klice({}, {"5", "3", ""})), QStringLiteral("SOUČTY  ZA:  středisko  -  účetní skupina"));
    EXPECT_EQ(jake_jsou_tu_soucty(klice({}, {"", "", ""})), QStringLiteral("BEZ  SOUČTŮ"));

    Zadani z = klice({});
    // nastav_meze supplies defaults for blank bounds, yet the header must list only limits the
    // user filled in. That is why the functions get both the input and the completed bounds.
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("BEZ  OMEZENÍ"));
    z.meze[Stredisko] = {QStringLiteral("5"), QStringLiteral("7")};
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("OMEZENÍ:  střed. 5 až 7"));
    z.odepsane = Odepsane::JenNeodepsane;
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("OMEZENÍ:  střed. 5 až 7,  jen neodepsané"));
    // Only the upper edit filled: the lower bound is its default, the pair still shows.
    Zadani horni = klice({});
    // One filled side is enough to show the pair, and the typed text 250,5 is shown as it was
    // entered.
    horni.meze[MesicniOdpis] = {QString(), QStringLiteral("250,5")};
    EXPECT_EQ(jake_bylo_omezeni(horni, nastav_meze(horni)), QStringLiteral("OMEZENÍ:  měs.odpis -99999999 až 250,5"));
}

TEST(TextyTisku, MonthSixOf2024)
{
    Zadani z = klice({}, {"5", "", ""});
    z.mesic = QStringLiteral("6");
    const TextyVystupu t = textyVystupu(z, nastav_meze(z), 2024);
    // Month 6 is expanded in several ways: to its last day, 30.06., to the two-digit 06 and to the
    // range 01-06.
    EXPECT_EQ(t.nadpisPolozkovy, QStringLiteral("DLOUHODOBÝ  MAJETEK  -  stav k 30.06.2024"));
    EXPECT_EQ(t.nadpisSumarni, QStringLiteral("UNIVERZÁLNÍ  VÝSTUP  MAJETKU  SUMÁRNÍ"));
    EXPECT_EQ(t.rok, QStringLiteral("Rok: 2024"));
    EXPECT_EQ(t.odpisZa, QStringLiteral("odpis za 06:"));
    EXPECT_EQ(t.odpis01, QStringLiteral("odpis 01-06:"));
    EXPECT_EQ(t.opravkyK, QStringLiteral("oprávky k 30.06.:"));
    EXPECT_EQ(t.hlavaK, QStringLiteral(" k 30.06.2024"));
    EXPECT_EQ(t.hlavaOdpisu, QStringLiteral("06/2024"));
    EXPECT_EQ(t.popisSouctu[0], QStringLiteral("Součet za středisko:"));
    // The flags follow the filled sum levels: only the first box holds a key, so only the first
    // subtotal is printed.
    EXPECT_EQ(t.tisknoutUroven, (std::array<bool, 3>{true, false, false}));
    // A title typed by the user replaces the default in the item list and in the summary alike.
    z.nadpis = QStringLiteral("Můj nadpis");
    const TextyVystupu vlastni = textyVystupu(z, nastav_meze(z), 2024);
    EXPECT_EQ(vlastni.nadpisPolozkovy, QStringLiteral("Můj nadpis"));
    EXPECT_EQ(vlastni.nadpisSumarni, QStringLiteral("Můj nadpis"));
}

TEST(KontrolaZadani, TheSameSortItemTwiceIsRefused)
{
    const QString druhyRadek = QStringLiteral("\npro třídění - nepřípustné.");
    struct Pripad {
        QStringList klice;
        QString zprava;
    } pripady[] = {
        {{"2", "", "2"}, QStringLiteral("V políčku 1 a 3 je zadaná stejná položka") + druhyRadek},
        {{"4", "4", ""}, QStringLiteral("V políčku 1 a 2 je zadaná stejná položka") + druhyRadek},
        {{"", "7", "7"}, QStringLiteral("V políčku 2 a 3 je zadaná stejná položka") + druhyRadek},
        {{"1", "01", ""}, QStringLiteral("V políčku 1 a 2 je zadaná stejná položka") + druhyRadek},
        {{"", "", ""}, {}},
        {{"1", "2", "3"}, {}},
        {{"0", "00", ""}, {}},
    };
    // Keys are compared as numbers: 1 and 01 collide. Blank keys and zeros count as unfilled, so 0
    // next to 00 passes. An accepted input has to come back with an empty error text too.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.klice.join(QLatin1Char(',')).toStdString());
        const io::Status s = proved_kontrolu_zadani(klice(p.klice));
        EXPECT_EQ(s.ok(), p.zprava.isEmpty());
        EXPECT_EQ(s.error(), p.zprava);
    }
}

TEST(Meze, DecimalBoundsPassWithinATenthOfAHaler)
{
    // The upper bound comes first, as in the parameters of udaj_souhlasi. The tolerance works on
    // both sides: 100.0009 still passes a bound of 100 and -0.0009 a bound of 0, while 100.002 and
    // -0.01 are out. With equal bounds the value itself passes.
    const struct {
        double horni, dolni, hodnota;
        bool ok;
    } pripady[] = {{100, 0, 50, true},        {100, 0, 100.0009, true}, {100, 0, 100.002, false},
                   {100, 0, -0.0009, true},   {100, 0, -0.01, false},   {5, 5, 5, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.hodnota);
        EXPECT_EQ(udaj_souhlasi(p.horni, p.dolni, p.hodnota), p.ok);
    }
}

TEST(Meze, GroupValuesArePaddedAndCutTo15)
{
    Majetek m;
    m.Inv_cislo = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    m.Stredisko = 3;
    m.Mistnost = 14;
    HodnotyMesice h;
    h.vstupniCena = 1234.5;
    // The 18 letters are cut to the first 15.
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("1"), m, h), QStringLiteral("ABCDEFGHIJKLMNO"));
    // The key may be written with a leading zero. The centre is padded to two digits and the room
    // below to six, so that comparing them as text gives the same order as comparing the numbers.
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("05"), m, h), QStringLiteral("03"));
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("7"), m, h), QStringLiteral("000014"));
    // Amounts are written with a decimal comma and no trailing zeros.
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("11"), m, h), QStringLiteral("1234,5"));
    // A key that stands for no item, like a blank one, gives an empty group value, so it never
    // starts a new group.
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("15"), m, h), QString());
    EXPECT_EQ(hodnota_pro_soucet(QString(), m, h), QString());
}

TEST(Meze, SummaryColumnsFollowTheFilledSumKeys)
{
    // Position is the column, value is the sum level shown in it. Filled levels come first, the
    // deepest one leftmost: with levels 1 and 3 filled the first two columns hold 3 and 1. The
    // blank level takes what is left, so the result is a permutation of 1 to 3 in these cases.
    EXPECT_EQ(sloupceSumarni(klice({}, {"1", "2", "3"})), (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(sloupceSumarni(klice({}, {"1", "2", ""})), (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(sloupceSumarni(klice({}, {"1", "", "3"})), (std::array<int, 3>{3, 1, 2}));
    EXPECT_EQ(sloupceSumarni(klice({}, {"1", "", ""})), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(sloupceSumarni(klice({}, {"", "2", ""})), (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(sloupceSumarni(klice({}, {"", "", "3"})), (std::array<int, 3>{3, 2, 1}));
}

TEST(HodnotyDane, EntryPriceAtRetirementAndTheTaxPercentage)
{
    Majetek m = st::majetek(QStringLiteral("1"), 2024, 12000, 0, 1, 2020, 6);
    // The asset is retired in month 6, so the price that counts is the one of the month before,
    // vst[5].
    m.vst[5] = 11000;
    EXPECT_EQ(vstupni_pri_vyrazeni(m), 11000);
    // January has no earlier month in the year, so the opening price of 1 January is used instead.
    m.Mesic_vyrazeni = 1;
    m.Vstupni_cena_ucetni_11 = 9000;
    EXPECT_EQ(vstupni_pri_vyrazeni(m), 9000);
    EXPECT_EQ(ucetniHodnoty(m).cena, 9000);
    // A retirement month outside 1 to 12 means that the asset was not retired this year, and the
    // price is 0.
    m.Mesic_vyrazeni = 13;
    EXPECT_EQ(vstupni_pri_vyrazeni(m), 0);

    const struct {
        double procento, skupina, rok;
        const char *text;
    } pripady[] = {{0, 2, 3, "2/3"}, {0, 0, 3, "nesled."}, {0.005, 2, 0, "nesled."}, {99, 2, 0, "D=U"},
                   {75, 2, 0, "???"}, {22.25, 2, 0, "22.25"}};
    // The percentage decides which text appears. At 0 the group and the year are shown, 2/3,
    // unless the group is 0 as well. 0.005 is not taken for 0, since it does not read 2/0. 99 and
    // 75 have texts of their own, and an ordinary rate such as 22.25 is printed as a number.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        m.Danove_procento = p.procento;
        m.Danova_skupina = p.skupina;
        m.Ktery_rok = p.rok;
        EXPECT_EQ(Zobrazit_danove_procento(m), QString::fromUtf8(p.text));
    }
}

TEST(HodnotyDane, CategoriesByEntryYearAndRetirement)
{
    // The first word depends on the entry year: 2020 was there before 2024, an entry in 2024 was
    // not. The last word depends on retirement: month 4 turns JE into NENÍ. The four lines cover
    // the four combinations.
    EXPECT_EQ(index_slovy(hledej_index(st::majetek(QStringLiteral("1"), 2024, 1, 0, 1, 2020), 2024)), QStringLiteral("BYL  A  JE"));
    EXPECT_EQ(index_slovy(hledej_index(st::majetek(QStringLiteral("1"), 2024, 1, 0, 3, 2024), 2024)), QStringLiteral("NEBYL  A  JE"));
    EXPECT_EQ(index_slovy(hledej_index(st::majetek(QStringLiteral("1"), 2024, 1, 0, 1, 2020, 4), 2024)), QStringLiteral("BYL  A  NENÍ"));
    EXPECT_EQ(index_slovy(hledej_index(st::majetek(QStringLiteral("1"), 2024, 1, 0, 3, 2024, 4), 2024)), QStringLiteral("NEBYL  A  NENÍ"));
}

// Him of FIRMA24 with assets for the selection; each test names what it writes.
class Vyber : public testing::Test {
protected:
    // The order of these members matters: the path is built from tmp and the database from the
    // path. Destruction runs backwards, so the database closes before its directory is deleted.
    QTemporaryDir tmp;
    QString firma = st::slozka(tmp.path() + QStringLiteral("/data"), QStringLiteral("FIRMA24"));
    db::Database invMaj{firma + QStringLiteral("/Inv_maj")};

    void zapis(Majetek m) { assets::zapisMajetek(invMaj, m); }

    // The inventory numbers of the work table in the order of By_Tr1.
    QStringList cisla(Vystup v, const Zadani &z)
    {
        io::Result<Naplneni> n = naplnVystup(invMaj, v, z, 2024);
        EXPECT_TRUE(n.ok()) << n.error().toStdString();
        if (!n)
            return {};
        QStringList out;
        // The cursor is declared after n and so goes first on return, before n drops the table it
        // reads.
        db::Cursor c(invMaj, n->tabulka->name(), QStringLiteral("By_Tr1"));
        for (c.first(); !c.eof(); c.next())
            out << c.value(QStringLiteral("Inv_cislo")).toString();
        return out;
    }

    bool zbyvaPracovniTabulka() const
    {
        for (const QString &t : invMaj.tables())
            if (t.startsWith(QLatin1Char('U'), Qt::CaseInsensitive) || t.startsWith(QLatin1Char('I'), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

TEST_F(Vyber, MonthSixTakesWhatWasHeldAtItsEnd)
{
    zapis(st::majetek(QStringLiteral("drive"), 2024, 1000, 0, 3, 2020));
    zapis(st::majetek(QStringLiteral("cervenec"), 2024, 1000, 0, 7, 2024));
    zapis(st::majetek(QStringLiteral("cerven"), 2024, 1000, 0, 6, 2024));
    zapis(st::majetek(QStringLiteral("vyrazen5"), 2024, 1000, 0, 1, 2020, 5));
    zapis(st::majetek(QStringLiteral("vyrazen7"), 2024, 1000, 0, 1, 2020, 7));
    Zadani z = klice({});
    z.mesic = QStringLiteral("6");
    // Entry in June counts, entry in July does not; retirement in May is already out, retirement
    // in July still in. With no sort key the rows keep the order in which they were written.
    EXPECT_EQ(cisla(Vystup::Siroka, z), (QStringList{"drive", "cerven", "vyrazen7"}));
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Vyber, RemainingValueZeroOnlyWithFullyDepreciated)
{
    // The price equals the accumulated depreciation and the months are set to 0, so nothing
    // remains and nothing more is written off. The months have to be cleared by hand because the
    // helper fills them with depreciation, as the 144 a year in the card test shows.
    Majetek odepsany = st::majetek(QStringLiteral("nula"), 2024, 1200, 1200, 1, 2020);
    for (int k = 1; k <= 12; ++k)
        odepsany.odpis[size_t(k)] = 0.0;
    zapis(odepsany);
    zapis(st::majetek(QStringLiteral("plny"), 2024, 1200, 0, 1, 2020));
    Zadani z = klice({});
    z.mesic = QStringLiteral("6");
    EXPECT_EQ(cisla(Vystup::Sumarni, z), (QStringList{"nula", "plny"}));
    z.odepsane = Odepsane::JenOdepsane;
    EXPECT_EQ(cisla(Vystup::Sumarni, z), QStringList{"nula"});
    z.odepsane = Odepsane::JenNeodepsane;
    EXPECT_EQ(cisla(Vystup::Sumarni, z), QStringList{"plny"});
    // The two filters are separate settings. This one is opened again first, so that the next
    // lines test depreciation alone: nula has no monthly amount, plny has one.
    z.odepsane = Odepsane::Vse;
    z.odpisy = Odpisy::JenOdpisovane;
    EXPECT_EQ(cisla(Vystup::Sumarni, z), QStringList{"plny"});
    z.odpisy = Odpisy::JenNeodpisovane;
    EXPECT_EQ(cisla(Vystup::Sumarni, z), QStringList{"nula"});
}

TEST_F(Vyber, TextLimitsOfInventoryNumberAndSkp)
{
    const char *cisla_[] = {"12", "A120", "312-B", "21", "1 2"};
    for (const char *c : cisla_)
        zapis(st::majetek(QString::fromLatin1(c), 2024, 100, 0, 1, 2020));
    Majetek maly = st::majetek(QStringLiteral("skp"), 2024, 100, 0, 1, 2020);
    maly.Skp = QStringLiteral("ab.12");
    zapis(maly);
    Zadani z = klice({});
    EXPECT_EQ(cisla(Vystup::Karty, z).size(), 6);  // a blank upper SKP bound leaves the side open
    // The blanks around the text are trimmed and the rest is looked for anywhere in the number:
    // 12, A120 and 312-B contain it, 21 does not, and neither does 1 2 with its blank inside.
    // Three blanks further down mean no limit.
    z.invCislo = QStringLiteral(" 12 ");
    EXPECT_EQ(cisla(Vystup::Karty, z), (QStringList{"12", "A120", "312-B"}));
    z.invCislo = QStringLiteral("   ");
    // Compared as text, letters come after digits, so ab.12 lies above 385 and also above 384. The
    // lower bound therefore leaves only this asset, and the upper one leaves the other five.
    z.meze[Skp] = {QStringLiteral("385"), QString()};
    EXPECT_EQ(cisla(Vystup::Karty, z), QStringList{"skp"});
    z.meze[Skp] = {QString(), QStringLiteral("384")};
    EXPECT_EQ(cisla(Vystup::Karty, z).size(), 5);
}

TEST_F(Vyber, SortKeysOrderTheTableAndCardsIgnoreTheValueItems)
{
    const struct {
        const char *inv;
        int stredisko;
        double cena;
    } aktiva[] = {{"c", 2, 300}, {"a", 1, 100}, {"b", 2, 200}, {"d", 1, 400}};
    for (const auto &a : aktiva) {
        Majetek m = st::majetek(QString::fromLatin1(a.inv), 2024, a.cena, 0, 1, 2020);
        m.Stredisko = a.stredisko;
        zapis(m);
    }
    EXPECT_EQ(cisla(Vystup::Uzka, klice({"", "", ""})), (QStringList{"c", "a", "b", "d"}));
    // Centre first, inventory number within it: a and d of centre 1, then b and c of centre 2.
    EXPECT_EQ(cisla(Vystup::Uzka, klice({"5", "1", ""})), (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(cisla(Vystup::Siroka, klice({"11", "", ""})), (QStringList{"a", "b", "c", "d"}));
    // The cards drop key 11, the entry price, and sort by the rest. Pocitadlo closes the index, so
    // equal keys keep the order of writing: in centre 2 the asset c comes before b, although b is
    // the cheaper one.
    EXPECT_EQ(By_Tr1(klice({"11", "5", ""}), Vystup::Karty).fields, (QStringList{"Stredisko", "Pocitadlo"}));
    EXPECT_EQ(cisla(Vystup::Karty, klice({"11", "5", ""})), (QStringList{"a", "d", "c", "b"}));
}

TEST_F(Vyber, CardRowsCarryTheYearEndOnlyForAssetsStillHeld)
{
    zapis(st::majetek(QStringLiteral("drzeny"), 2024, 1200, 100, 1, 2020));
    zapis(st::majetek(QStringLiteral("vyrazeny"), 2024, 1200, 100, 1, 2020, 9));
    Zadani z = klice({"1", "", ""});
    // In March both assets are still held, so both get a card; the later retirement in September
    // only affects the year-end columns.
    z.mesic = QStringLiteral("3");
    io::Result<Naplneni> n = naplnVystup(invMaj, Vystup::Karty, z, 2024);
    ASSERT_TRUE(n.ok());
    db::Cursor c(invMaj, n->tabulka->name(), QStringLiteral("By_Tr1"));
    c.first();
    EXPECT_EQ(c.value(QStringLiteral("Inv_cislo")).toString(), QStringLiteral("drzeny"));
    // 1200 is written off by 12 a month, 144 for the year. With the opening 100 the accumulated
    // depreciation at the year end is 244.
    EXPECT_EQ(c.value(QStringLiteral("Rocni_odpis")).toDouble(), 144);
    EXPECT_EQ(c.value(QStringLiteral("Vstupni_cena_3112")).toDouble(), 1200);
    EXPECT_EQ(c.value(QStringLiteral("Opravky_3112")).toDouble(), 244);
    c.next();
    EXPECT_EQ(c.value(QStringLiteral("Inv_cislo")).toString(), QStringLiteral("vyrazeny"));
    // The fields must be empty and not 0: a retired asset has no year-end price, and a zero would
    // read as a value.
    EXPECT_TRUE(c.value(QStringLiteral("Vstupni_cena_3112")).isNull());
    EXPECT_TRUE(c.value(QStringLiteral("Opravky_3112")).isNull());
}

TEST_F(Vyber, AnInterruptedFillStopsAndItsTableGoes)
{
    for (int i = 1; i <= 5; ++i)
        zapis(st::majetek(QString::number(i), 2024, 100, 0, 1, 2020));
    int kroku = 0;
    {
        // The callback is asked before each row is written, and false stops the fill. Steps 1 and
        // 2 pass, step 3 refuses, which makes three calls but only two rows.
        io::Result<Naplneni> n = naplnVystup(invMaj, Vystup::Siroka, klice({}), 2024, [&](int cislo, int celkem) {
            ++kroku;
            EXPECT_EQ(celkem, 5);
            return cislo < 3;
        });
        ASSERT_TRUE(n.ok());
        // An interruption is not an error: the result is ok and only the flag tells that the table
        // is incomplete.
        EXPECT_TRUE(n->preruseno);
        EXPECT_EQ(n->radku, 2);
        EXPECT_TRUE(zbyvaPracovniTabulka());
    }
    EXPECT_EQ(kroku, 3);
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Vyber, TemplateListsQueryTheYearBoundAndOrderByMonthThenNumber)
{
    zapis(st::majetek(QStringLiteral("10"), 2024, 100, 0, 4, 2024));
    zapis(st::majetek(QStringLiteral("9"), 2024, 100, 0, 4, 2024));
    zapis(st::majetek(QStringLiteral("1"), 2024, 100, 0, 2, 2024));
    zapis(st::majetek(QStringLiteral("5"), 2024, 100, 0, 1, 2020, 3));
    auto radky = [this](bool vyrazene) {
        db::Query q = invMaj.query(dotazSoupisu(vyrazene));
        // Only the list of entries takes the year as a parameter.
        if (!vyrazene)
            q.bind(QStringLiteral(":rok"), 2024);
        QStringList out;
        while (q.next())
            out << q.value(QStringLiteral("Inv_cislo")).toString();
        return out;
    };
    // Month 2 comes before month 4, and within April 9 stands before 10, so the numbers are not
    // ordered as plain text. Asset 5 entered in 2020 and is missing here, but it is the only one
    // in the list of retired assets.
    EXPECT_EQ(radky(false), (QStringList{"1", "9", "10"}));
    EXPECT_EQ(radky(true), QStringList{"5"});
}
