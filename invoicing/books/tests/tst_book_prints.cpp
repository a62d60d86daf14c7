/*
 * Checks the printing of received invoice books from the typed selection to the laid out page. A
 * ZadaniTiskuKnih holds the raw texts of the boxes; proved_kontrolu_zadani validates them,
 * nastav_meze turns them into bounds, and chci_tu_vetu decides on one row with both. naplnTiskKnih
 * applies that selection across the books and fills a work table, which the two report forms then
 * read by its name. The early tests need no database, the later ones use the Knihy fixture.
 */
#include "invoicing/books/book_print_reports.h"
#include "invoicing/books/book_prints.h"

#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/report/pagemodel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace invoicing;

// The first payment of a row (appending writes no payments).
void plat(db::Database &faktury, int kniha, qint64 id, const QString &datum, double kcs)
{
    // The table name is put into the text because SQL cannot bind an identifier; the values are
    // bound.
    faktury.exec(QStringLiteral("UPDATE %1 SET Zapl1_datum = :d, Zapl1_Kcs = :k WHERE Pocitadlo = :p").arg(tabulkaKnihy(kniha)),
                 {{QStringLiteral("d"), datum}, {QStringLiteral("k"), kcs}, {QStringLiteral("p"), id}});
}

// Books 1 and 2 of a temporary invoicing folder; book 3 is never created.
struct Knihy {
    // Must stay declared before faktury: members are built in this order, so the folder exists
    // when the database opens in it, and it is removed only after the database is closed.
    QTemporaryDir dir;
    db::Database faktury{dir.path()};

    Knihy()
    {
        zaloz_knihu_faktur(faktury, 1);
        zaloz_knihu_faktur(faktury, 2);
    }

    // The amount paid is not passed in but derived: with platba given, fakturovano 200 and zbyva 0
    // write a first payment of 200. Without platba the row has no payment, even if zbyva is lower
    // than fakturovano.
    void radek(int kniha, int poradi, int rok, double fakturovano, double zbyva, bool blok = false,
               const QString &platba = {})
    {
        ZaznamKnihy z;
        z.Por_cislo = poradi;
        z.Rok = rok;
        z.Cfa = 240000 + poradi;
        // Rows with year 0 are allowed, but QDate has no year 0, so such a row takes 2024 to keep
        // its due date valid.
        z.Datum_splatnosti = QDate(rok ? rok : 2024, 3, 20);
        z.Fakturovano = fakturovano;
        z.Zbyva = zbyva;
        z.blok = blok;
        z.Adr1 = QStringLiteral("Pila Horní s.r.o.");
        z.Adr4 = QStringLiteral("Horní Bečva");
        const qint64 id = pripoj(faktury, kniha, z);
        if (!platba.isEmpty())
            plat(faktury, kniha, id, platba, fakturovano - zbyva);
    }

    // (book, sequence number) of the work table's rows in their print order.
    std::vector<std::pair<int, int>> tisk(const ZadaniTiskuKnih &z)
    {
        // The handle is kept in t until the function returns, since the cursor reads the work
        // table by name; the cursor is declared later and so is destroyed first.
        const auto t = naplnTiskKnih(faktury, z, nastav_meze(z));
        std::vector<std::pair<int, int>> v;
        // Reading through the By_Tr1 index is what gives the print order; the order in which rows
        // were inserted plays no part.
        db::Cursor c(faktury, t->name(), QStringLiteral("By_Tr1"));
        for (c.first(); !c.eof(); c.next())
            v.emplace_back(c.value(QStringLiteral("pck")).toInt(), c.value(QStringLiteral("por_cislo")).toInt());
        return v;
    }
};

using Radky = std::vector<std::pair<int, int>>;

// Each faulty input must give both the message and the box to return to. When two rules are broken
// at once the first in the checking order wins, as the case with a repeated sort key and a missing
// year shows.
TEST(BookPrints, InputChecksInTheirOrder)
{
    struct Pripad {
        const char *popis;
        std::function<void(ZadaniTiskuKnih &)> zadej;
        QString zprava;
        PoleZadani pole;
    };
    const QString stejne = QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\r\npro třídění - nepřípustné.");
    const QString poradi = QStringLiteral("U volby 2 platí: je-li zadané omezení pro pořadové číslo,\r\nmusí být též "
                                          "omezení pro rok - nepřípustná kombinace.");
    // Sort boxes are compared as numbers, so 5 and 05 collide, while empty boxes never do. The
    // field reported is the first sort box even when the clash is between boxes 2 and 3.
    const std::vector<Pripad> pripady = {
        {"3, 3", [](auto &z) { z.trideni = {QStringLiteral("3"), QStringLiteral("3"), QString()}; }, stejne.arg(1).arg(2), PoleZadani::Trideni1},
        {"5, -, 05", [](auto &z) { z.trideni = {QStringLiteral("5"), QString(), QStringLiteral("05")}; }, stejne.arg(1).arg(3), PoleZadani::Trideni1},
        {"-, 4, 4", [](auto &z) { z.trideni = {QString(), QStringLiteral("4"), QStringLiteral("4")}; }, stejne.arg(2).arg(3), PoleZadani::Trideni1},
        {"sort first, then the year",
         [](auto &z) { z.trideni = {QStringLiteral("3"), QStringLiteral("3"), QString()}; z.meze[MPoradi][0] = QStringLiteral("5"); },
         stejne.arg(1).arg(2), PoleZadani::Trideni1},
        {"lower bound without a year", [](auto &z) { z.meze[MPoradi][0] = QStringLiteral("5"); }, poradi, PoleZadani::PoradiOd},
        {"upper bound without a year", [](auto &z) { z.meze[MPoradi][1] = QStringLiteral("5"); }, poradi, PoleZadani::PoradiDo},
        {"one payment date", [](auto &z) { z.meze[MPlatbaDatum][1] = QStringLiteral("310324"); },
         QStringLiteral("Pro vymezení platby musíte zadat obě data."), PoleZadani::PlatbaDatumOd},
        {"30 February", [](auto &z) { z.meze[MSplatnost][0] = QStringLiteral("300224"); },
         QStringLiteral("Datum splatnosti nemá správnou strukturu."), PoleZadani::Splatnost},
        {"five digits", [](auto &z) { z.meze[MDoruceni][1] = QStringLiteral("01032"); },
         QStringLiteral("Datum doručení nemá správnou strukturu."), PoleZadani::DoruceniDo},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        ZadaniTiskuKnih z;
        p.zadej(z);
        const auto chyba = proved_kontrolu_zadani(z);
        ASSERT_TRUE(chyba);
        EXPECT_EQ(chyba->zprava, p.zprava);
        EXPECT_EQ(chyba->pole, p.pole);
    }
    // One input that passes every check at once: a sequence range accompanied by its year, both
    // payment dates, and sort numbers that do not repeat.
    ZadaniTiskuKnih z;
    z.rok = QStringLiteral("2024");
    z.meze[MPoradi] = {QStringLiteral("1"), QStringLiteral("9")};
    // Boxes hold dates as day, month and two-digit year without separators, so 290224 is 29
    // February 2024 and exists because that year is a leap year.
    z.meze[MPlatbaDatum] = {QStringLiteral("290224"), QStringLiteral("280225")};
    z.trideni = {QStringLiteral("15"), QStringLiteral("1"), QString()};
    EXPECT_FALSE(proved_kontrolu_zadani(z)) << "a sort number outside 1 to 14 is no duplicate";
    for (const char *d : {"290224", "310124", "010100"})
        EXPECT_TRUE(platne_datum_boxu(QString::fromLatin1(d))) << d;
    // In turn: 29 February of a common year, 31 November, day 0, month 13, too few digits, and a
    // letter among the digits.
    for (const char *d : {"290223", "311124", "001224", "011324", "0103", "01a324"})
        EXPECT_FALSE(platne_datum_boxu(QString::fromLatin1(d))) << d;
}

// Pins the wording of the two header lines. Only limits really given are named, joined by a comma
// and two spaces, in a fixed order that does not depend on the order in which the fields were
// filled.
TEST(BookPrints, LimitAndSortTexts)
{
    ZadaniTiskuKnih z;
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("BEZ  OMEZENÍ"));
    // A fresh ZadaniTiskuKnih already sorts by book and sequence number; getting an unsorted print
    // takes clearing the three boxes, as done further down.
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  číslo knihy  -  pořadové číslo"));

    z.kniha = QStringLiteral("3");
    z.rok = QStringLiteral("2024");
    z.zahrnout = Zahrnout::NezaplaceneVsechny;
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("OMEZENÍ:  kniha č. 3,  poř.č.rok 2024,  jen nezaplacené"));

    ZadaniTiskuKnih b;
    b.rok = QStringLiteral("2024");
    // Year and sequence number form one key, year * 1000000 + number. With 2024 and a lower bound
    // of 5 it runs from 2024000005 to 2024999999, the open upper end being filled with nines.
    b.meze[MPoradi][0] = QStringLiteral("5");
    // With no lower bound given the text shows the substitute -999999999999, while the typed upper
    // bound is repeated as written, decimal comma included.
    b.meze[MFakturovano][1] = QStringLiteral("100,5");
    // Bank code and constant symbol are padded with zeros to four digits, so 100 becomes 0100 and
    // 308 becomes 0308.
    b.kodBanky = QStringLiteral("100");
    b.konstantni = QStringLiteral("308");
    b.ucet = QStringLiteral("12");
    b.meze[MPlatbaDatum] = {QStringLiteral("010324"), QStringLiteral("310324")};
    b.meze[MMesic][1] = QStringLiteral("3");
    EXPECT_EQ(jake_bylo_omezeni(b, nastav_meze(b)),
              QStringLiteral("OMEZENÍ:  poř.č. 2024000005 až 2024999999,  fakturováno -999999999999 až 100,5,  "
                             "účet začíná 12,  kód banky 0100,  konstantní symbol 0308,  datum platby 010324 až 310324"))
        << "an upper posting month alone is not named";
    // Once the lower month is set the same upper month appears in the text too, ahead of the
    // payment date.
    b.meze[MMesic][0] = QStringLiteral("2");
    EXPECT_TRUE(jake_bylo_omezeni(b, nastav_meze(b)).endsWith(QStringLiteral("měsíc zúčt. 2 až 3,  datum platby 010324 až 310324")));

    z.trideni = {QString(), QString(), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("NETŘÍDĚNO"));
    // A 0 between two valid sort numbers is skipped and leaves no gap or extra dash in the text.
    z.trideni = {QStringLiteral("14"), QStringLiteral("0"), QStringLiteral("7")};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  měsíc zúčtování  -  zbývá k úhradě"));
    z.trideni = {QStringLiteral("15"), QString(), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("NETŘÍDĚNO")) << "a number outside 1 to 14 sorts nothing";
}

// Tries one record against a single limit at a time. Each case starts from an empty selection, so
// a refusal can come only from the limit the case sets.
TEST(BookPrints, WantedRows)
{
    ZaznamKnihy r;
    r.Rok = 2024;
    r.Por_cislo = 7;
    r.Cfa = 555;
    // Lies below the tolerance for a settled invoice, so the row belongs to the paid ones and not
    // to the unpaid.
    r.Zbyva = 0.0005;
    r.Ucet = QStringLiteral("ab-123");
    r.Variabilni = QStringLiteral("2401");
    // Payments sit in the second and third slots with the first left empty, so a search that looks
    // only at the first slot or stops at an empty one fails the March case.
    r.platby[1] = {QStringLiteral("5.3.2024"), 80};
    // The month reads as April but the day is not a number, so this payment must not fall into the
    // range 010424 to 300424.
    r.platby[2] = {QStringLiteral("x.4.2024"), 20};
    struct Pripad {
        const char *popis;
        std::function<void(ZadaniTiskuKnih &)> zadej;
        bool chci;
    };
    // Amount bounds carry a tolerance of 0.001: a payment of 80 passes a lower bound of 80,0009
    // but not 81. Mesic_zuctovani is left at 0, which the open lower end accepts and a lower bound
    // of 1 shuts out. The text limits match the beginning of the field regardless of case.
    const std::vector<Pripad> pripady = {
        {"nothing given", [](auto &) {}, true},
        {"0.0005 is paid", [](auto &z) { z.zahrnout = Zahrnout::Zaplacene; }, true},
        {"0.0005 is not unpaid", [](auto &z) { z.zahrnout = Zahrnout::NezaplaceneVsechny; }, false},
        {"year alone", [](auto &z) { z.rok = QStringLiteral("2024"); }, true},
        {"another year", [](auto &z) { z.rok = QStringLiteral("2023"); }, false},
        {"sequence bound inclusive", [](auto &z) { z.rok = QStringLiteral("2024"); z.meze[MPoradi] = {QStringLiteral("7"), QStringLiteral("7")}; }, true},
        {"invoice number above", [](auto &z) { z.meze[MCfa][0] = QStringLiteral("556"); }, false},
        {"begins with, case aside", [](auto &z) { z.ucet = QStringLiteral("AB-1"); }, true},
        {"begins with, not contains", [](auto &z) { z.variabilni = QStringLiteral("401"); }, false},
        {"padded to 20", [](auto &z) { z.variabilni = QStringLiteral("2401  "); }, true},
        {"posting month 0 within 0 to 12", [](auto &z) { z.meze[MMesic][1] = QStringLiteral("2"); }, true},
        {"posting month from 1", [](auto &z) { z.meze[MMesic][0] = QStringLiteral("1"); }, false},
        {"paid in March", [](auto &z) { z.meze[MPlatbaDatum] = {QStringLiteral("010324"), QStringLiteral("310324")}; }, true},
        {"a date that is no date lies outside",
         [](auto &z) { z.meze[MPlatbaDatum] = {QStringLiteral("010424"), QStringLiteral("300424")}; }, false},
        {"payment amount within 0.001", [](auto &z) { z.meze[MPlatbaKcs] = {QStringLiteral("80,0009"), QString()}; }, true},
        {"payment amount above all", [](auto &z) { z.meze[MPlatbaKcs] = {QStringLiteral("81"), QString()}; }, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        ZadaniTiskuKnih z;
        p.zadej(z);
        EXPECT_EQ(chci_tu_vetu(r, z, nastav_meze(z)), p.chci);
    }
    // A dated payment of 0 matches any amount bounds; an undated one of 0 never matches.
    ZaznamKnihy nula;
    nula.platby[0] = {QStringLiteral("1.3.2024"), 0};
    ZadaniTiskuKnih z;
    // Neither bound admits 0, so the match that follows rests on the payment date alone.
    z.meze[MPlatbaKcs] = {QStringLiteral("50"), QStringLiteral("60")};
    EXPECT_TRUE(chci_tu_vetu(nula, z, nastav_meze(z)));
    nula.platby[0].datum.clear();
    EXPECT_FALSE(chci_tu_vetu(nula, z, nastav_meze(z)));
}

// Rows are added out of order and in both books, so the expected lists can only come from the sort
// key of the work table.
TEST(BookPrints, WorkTableAcrossBooksSortedByTheBoxes)
{
    Knihy k;
    k.radek(2, 1, 2024, 300, 300);
    k.radek(1, 2, 2024, 200, 0, false, QStringLiteral("15.3.2024"));
    k.radek(1, 1, 2024, 100, 100, true);
    k.radek(1, 9, 2023, 50, 50, false, QStringLiteral("1.3.2023"));
    // Year 0 and number 0 give the key 0, which puts this row ahead of the others of book 2.
    k.radek(2, 0, 0, 10, 10);

    ZadaniTiskuKnih z;
    // The year outweighs the number in the key: 9/2023 is 2023000009 and comes before 1/2024,
    // which is 2024000001.
    EXPECT_EQ(k.tisk(z), (Radky{{1, 9}, {1, 1}, {1, 2}, {2, 0}, {2, 1}})) << "every row, by book and sequence key";
    z.rok = QStringLiteral("2024");
    EXPECT_EQ(k.tisk(z), (Radky{{1, 1}, {1, 2}, {2, 1}}));
    z.rok.clear();
    z.meze[MPlatbaDatum] = {QStringLiteral("010324"), QStringLiteral("310324")};
    EXPECT_EQ(k.tisk(z), (Radky{{1, 2}})) << "a payment in March 2024, not March 2023";
    // Resets the payment limit and everything else to the defaults, so that only the sort changes
    // in the next check.
    z = {};
    z.trideni = {QStringLiteral("6"), QString(), QString()};
    // The invoiced amounts run 10, 50, 100, 200, 300 and mix the two books, since the book number
    // is no longer part of the sort.
    EXPECT_EQ(k.tisk(z), (Radky{{2, 0}, {1, 9}, {1, 1}, {1, 2}, {2, 1}})) << "by the invoiced amount";
    z.kniha = QStringLiteral("3");
    EXPECT_TRUE(k.tisk(z).empty()) << "a missing book gives an empty print";

    // A stop leaves no table behind.
    const QStringList pred = k.faktury.tables();
    // The progress callback returns false to stop the run; the result is then a null handle, which
    // a caller must test before asking for the name.
    EXPECT_EQ(naplnTiskKnih(k.faktury, {}, nastav_meze({}), [](int, int) { return false; }), nullptr);
    EXPECT_EQ(k.faktury.tables(), pred);
}

TEST(BookPrints, FullAndShortListOnThePage)
{
    // The header prints the current date and time, so the clock is fixed to make 2.4.2024 and 9:05
    // predictable. The setting is shared by the whole process and is undone at the end of the
    // test.
    io::Clock::setFixed(QDateTime(QDate(2024, 4, 2), QTime(9, 5)));
    Knihy k;
    k.radek(1, 1, 2024, 100, 100, true);
    k.radek(1, 2, 2024, 200.5, 0, false, QStringLiteral("15.3.2024"));
    k.radek(2, 1, 2024, 300, 250);
    const ZadaniTiskuKnih z;
    const MezeTiskuKnih m = nastav_meze(z);
    // One work table serves both reports, so the handle has to outlive the two tiskni calls that
    // get only its name.
    const auto t = naplnTiskKnih(k.faktury, z, m);
    framework::FiremniUdaje firma{QStringLiteral("Fakturační s.r.o."), QStringLiteral("Dlouhá 5"), QStringLiteral("Praha"),
                                  QStringLiteral("12345678"), {}};
    const VstupTiskuKnih v{firma, 2024, jak_je_to_tridene(z), jake_bylo_omezeni(z, m)};

    TForm28 uplna;
    uplna.tiskni(k.faktury, t->name(), v, false);
    const report::Document d = uplna.report().layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList texty = d.texts(0);
    // The sums come from all three rows: 100 + 200.50 + 300 gives 600.50 invoiced, and 100 + 0 +
    // 250 gives 350.00 left to pay.
    for (const char *s : {"Fakturační s.r.o.", "12345678", "Datum: 2.4.2024", "Čas: 9:05", "KNIHA  DOŠLÝCH  FAKTUR",
                          "Rok: 2024", "úplná sestava", "BEZ  OMEZENÍ", "TŘÍDĚNO:  číslo knihy  -  pořadové číslo",
                          "1 / 24", "...   ", "BLOKOVÁNO", "15.3.2024", "200.50", "Součet:", "600.50", "350.00",
                          "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(s))) << s;
    // One row of the three is blocked, so a second occurrence would mean the mark is printed for
    // the wrong rows.
    EXPECT_EQ(texty.count(QStringLiteral("BLOKOVÁNO")), 1);
    EXPECT_EQ(texty.count(QStringLiteral("...   ")), 1);

    TForm34 zkracena;
    zkracena.tiskni(k.faktury, t->name(), v, false);
    const QStringList kratke = zkracena.report().layout().texts(0);
    for (const char *s : {"zkrácená sestava", "Pila Horní s.r.o.,  Horní Bečva", "blok", "350.00", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(kratke.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(kratke.contains(QStringLiteral("600.50"))) << "the short list sums only what is left to pay";
    io::Clock::reset();
}

} // namespace
