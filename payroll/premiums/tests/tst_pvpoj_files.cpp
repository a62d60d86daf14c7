/*
 * Checks the XML overviews from the calculated figures to the file on disk. A pvpoj_ function
 * turns a header and the figures into a file name and bytes, or into an error that names the bad
 * value; uloz_soubor then checks the bytes again and writes them into the home folder. A refusal
 * at either stage must leave no XML file that could be mistaken for the current one. The 2025
 * tests calculate their figures from a filled pay list, while those of the older forms enter the
 * lines directly and need no database.
 */
#include "payroll/premiums/pvpoj_files.h"

#include "premium_testing.h"

#include <QDir>
#include <QFile>

using namespace payroll::premiums;

namespace {

// A complete identification that the writer accepts: ten-digit variable symbol not starting with
// 0, five-digit postcode, two-letter state. Tests spoil one field at a time, so a refusal can only
// come from that field. The ampersand in the name is there to exercise the XML escaping.
Identifikace identifikace()
{
    Identifikace id;
    id.OsszKod = QStringLiteral("181");
    id.OsszNazev = QStringLiteral("OSSZ Liberec");
    id.Nazev = QStringLiteral("Kovo & syn s.r.o.");
    id.Ic = QStringLiteral("12345679");
    id.VS = QStringLiteral("1234567890");
    id.Ulice = QStringLiteral("Dlouhá");
    id.Cp = QStringLiteral("12");
    id.Obec = QStringLiteral("Liberec");
    id.Psc = QStringLiteral("46001");
    id.Stat = QStringLiteral("CZ");
    id.BankovniSpojeni = QStringLiteral("123456789/0100");
    id.Prijmeni = QStringLiteral("Nováková");
    id.Jmeno = QStringLiteral("Eva");
    id.Telefon = QStringLiteral("777123456");
    id.Email = QStringLiteral("mzdy@kovo.cz");
    return id;
}

// The month is fixed at March. `kdy` decides the file name, so tests that look for a file pass a
// fixed moment instead of the current time.
Zahlavi zahlavi(int rok, const QDateTime &kdy)
{
    return {identifikace(), 3, rok, kdy, {QStringLiteral("Zorvat"), QStringLiteral("7.294")}};
}

// Holds the 2025 rates used by all its tests: 24.8 % employer, 7.1 % employee and a 5 % employer
// discount.
class Pvpoj25 : public prt::Listina {
public:
    Pvpoj25()
    {
        s.zamestnavatel = 24.8;
        s.zamestnance = 7.1;
        s.slevaZamestnavatele = 5;
    }
    // Writes and saves in one step, returning either the path or the error text in the same
    // string. Callers that need the file therefore check the ending of the path first. The moment
    // is fixed, so repeated calls aim at the same file name.
    QString zapis(const Prehled2025 &p)
    {
        const auto f = pvpoj_2025(zahlavi(2025, QDateTime(QDate(2025, 4, 10), QTime(8, 0))), p);
        if (!f)
            return f.error();
        const auto cesta = uloz_soubor(*f, firma.tree().home());
        return cesta ? *cesta : cesta.error();
    }
    Sazby s;
};

} // namespace

TEST_F(Pvpoj25, TheMonthsSumsDiscountsAndEmployeesValidate)
{
    karta(1, {}, QDate(1990, 5, 17), 37.5);
    karta(2);
    radek(1, 61, 20000, QStringLiteral("1"), 0, QStringLiteral("Jan"), QStringLiteral("Malý"));
    radek(2, 61, 10000.5, QStringLiteral("1"));
    radek(1, 70, 20000, QStringLiteral("a"), 0, QStringLiteral("Jan"), QStringLiteral("Malý"));
    // The text "a x" is not taken as a discount row, so only employee 1 is counted and the
    // discount base stays at 20000.
    radek(2, 70, 5000, QStringLiteral("a x"));
    const auto p = spocitej_2025(mzdy, 3, 2025, s);
    ASSERT_TRUE(p) << p.error().toStdString();
    // The base 30000.5 is expected as 30000, and 24.8 % of it is 7440. The employee part is 7.1 %
    // of 20000 = 1420 plus 7.1 % of 10000.5 = 710.04, raised to 711. The discount is 5 % of 20000
    // = 1000.
    EXPECT_EQ(p->zakladA, 30000);
    EXPECT_EQ(p->pojistneZamestnavatele, 7440);
    EXPECT_EQ(p->pojistneZamestnance, 1420 + 711);
    EXPECT_EQ(p->slevaPocet, 1);
    EXPECT_EQ(p->slevaZaklad, 20000);
    EXPECT_EQ(p->slevaSleva, 1000);
    ASSERT_EQ(p->zamestnanci.size(), 1u);

    const QString cesta = zapis(*p);
    // Asserted, because a refusal would put an error message in `cesta` and the reads below would
    // then fail for a misleading reason.
    ASSERT_TRUE(cesta.endsWith(QStringLiteral("/PVPOJ25-10.4.2025.xml"))) << cesta.toStdString();
    EXPECT_TRUE(prt::platiPvpoj25(cesta));
    const QString text = QString::fromUtf8(zt::readFile(cesta));
    // The total 9571 is 7440 + 2131; the discount of 1000 is reported beside it and not
    // subtracted. The CR LF endings are part of the expected text, and the birth number must be
    // followed directly by the birth date.
    for (const char *radek : {"<pojistneZamestnavateleCelkem>7440</pojistneZamestnavateleCelkem>\r\n",
                              "<pojistneCelkem>9571</pojistneCelkem>\r\n", "<pojistneSleva>1000</pojistneSleva>\r\n",
                              "<rodneCislo>9005171234</rodneCislo>\r\n<datumNarozeni>1990-05-17</datumNarozeni>\r\n",
                              "<kratsiPracovniDoba>37.5</kratsiPracovniDoba>\r\n", "<nazev>Kovo &amp; syn s.r.o.</nazev>",
                              "EmailNotifikace=\"mzdy@kovo.cz\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(radek))) << radek;
    // The file has to open with the UTF-8 byte order mark, directly before the XML declaration.
    EXPECT_TRUE(zt::readFile(cesta).startsWith("\xEF\xBB\xBF<?xml"));
}

// With nobody discounted the element is missing altogether instead of being written empty, and the
// file still validates.
TEST_F(Pvpoj25, WithoutDiscountRowsTheListIsLeftOut)
{
    karta(1);
    radek(1, 61, 20000, QStringLiteral("1"));
    const auto p = spocitej_2025(mzdy, 3, 2025, s);
    ASSERT_TRUE(p);
    const QString cesta = zapis(*p);
    EXPECT_TRUE(prt::platiPvpoj25(cesta));
    EXPECT_FALSE(QString::fromUtf8(zt::readFile(cesta)).contains(QStringLiteral("slevaZamestnanci")));
}

TEST_F(Pvpoj25, LocalChecksRefuseBeforeAnyFile)
{
    // The discount row of employee 3 has no card. The calculation still succeeds, so it is the
    // writer that must refuse the person.
    radek(1, 61, 20000, QStringLiteral("1"));
    radek(3, 70, 20000, QStringLiteral("b")); // no card
    const auto p = spocitej_2025(mzdy, 3, 2025, s);
    ASSERT_TRUE(p);
    // Builds a valid header and applies a single change to it. The changes are lambdas without
    // captures, which convert to plain function pointers and can stand in an array.
    const auto zZahlavi = [](void (*zmen)(Identifikace &)) {
        Zahlavi z = zahlavi(2025, QDateTime(QDate(2025, 4, 10), QTime(8, 0)));
        zmen(z.id);
        return z;
    };
    Prehled2025 bezKarty = *p;
    EXPECT_FALSE(pvpoj_2025(zahlavi(2025, QDateTime::currentDateTime()), bezKarty)) << "a discount row without a card";
    // Once the person is removed the same figures pass. This proves the baseline for the cases
    // below, where every refusal must come from the changed field.
    bezKarty.zamestnanci.clear();
    EXPECT_TRUE(pvpoj_2025(zahlavi(2025, QDateTime::currentDateTime()), bezKarty));
    void (*zmeny[])(Identifikace &) = {
        [](Identifikace &i) { i.VS = QStringLiteral("123456789"); },
        [](Identifikace &i) { i.OsszKod = QStringLiteral("99"); },
        [](Identifikace &i) { i.Nazev.clear(); },
        [](Identifikace &i) { i.Obec.clear(); },
        [](Identifikace &i) { i.Psc.clear(); },
        [](Identifikace &i) { i.Stat = QStringLiteral("CZE"); },
    };
    for (auto zmen : zmeny)
        EXPECT_FALSE(pvpoj_2025(zZahlavi(zmen), bezKarty));
    EXPECT_TRUE(pvpoj_2025(zZahlavi(zmeny[0]), bezKarty).error().contains(QStringLiteral("musí mít deset číslic")));
    // The header is valid here, so the negative premium alone must cause the refusal.
    Prehled2025 zaporny = bezKarty;
    zaporny.pojistneZamestnance = -1;
    EXPECT_FALSE(pvpoj_2025(zahlavi(2025, QDateTime::currentDateTime()), zaporny));
    EXPECT_TRUE(QDir(firma.tree().home()).entryList({QStringLiteral("*.xml")}).isEmpty());
}

// Values the authority refuses stop the overview with the element named, before any file; a
// postcode typed with its blank goes out without it; what slips past the writer the save refuses.
TEST_F(Pvpoj25, ValuesTheSchemaRefusesAreNamedAndNoFileIsLeft)
{
    // The card's birth number has only seven digits once the slash is dropped. The message below
    // quotes it without the slash, as "9005171".
    karta(1, {}, QDate(1990, 5, 17), 40, QStringLiteral("90051/71"));
    radek(1, 61, 20000, QStringLiteral("1"));
    radek(1, 70, 20000, QStringLiteral("a"), 0, QStringLiteral("Eva"), QStringLiteral("Nováková"));
    const auto p = spocitej_2025(mzdy, 3, 2025, s);
    ASSERT_TRUE(p) << p.error().toStdString();
    // The header cases use figures without the discounted employee; otherwise the short birth
    // number could be what stops them. Only the birth number case takes the full figures.
    Prehled2025 bezSlevy = *p;
    bezSlevy.zamestnanci.clear();
    // `prehled` points at locals of this test, which outlive the loop. The whole message is
    // compared, so the element name and the quoted value are fixed as well.
    struct Pripad {
        const char *nazev;
        void (*zmen)(Identifikace &);
        const Prehled2025 *prehled;
        const char *zprava;
    } pripady[] = {
        {"postcode of a blank and four digits", [](Identifikace &i) { i.Psc = QStringLiteral("460 0"); }, &bezSlevy,
         "PSČ (adresa/PSC) \"4600\" musí mít pět číslic."},
        {"e-mail that is no address", [](Identifikace &i) { i.Email = QStringLiteral("mzdy.kovo.cz"); }, &bezSlevy,
         "E-mail kontaktního pracovníka (pracovnik/email) \"mzdy.kovo.cz\" není platná e-mailová adresa."},
        {"birth number of seven digits", [](Identifikace &) {}, &*p,
         "Rodné číslo (zamestnanec/rodneCislo) zaměstnance Nováková Eva \"9005171\" musí mít 9 nebo 10 číslic."},
        {"variable symbol from 0", [](Identifikace &i) { i.VS = QStringLiteral("0123456789"); }, &bezSlevy,
         "Variabilní symbol (zamestnavatel/vs) \"0123456789\" musí mít deset číslic a nezačínat nulou."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Zahlavi z = zahlavi(2025, QDateTime(QDate(2025, 4, 10), QTime(8, 0)));
        c.zmen(z.id);
        const auto f = pvpoj_2025(z, *c.prehled);
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error(), QString::fromUtf8(c.zprava));
    }
    EXPECT_TRUE(QDir(firma.tree().home()).entryList({QStringLiteral("*.xml")}).isEmpty());

    Zahlavi z = zahlavi(2025, QDateTime(QDate(2025, 4, 10), QTime(8, 0)));
    // The blank is dropped before the digits are counted: "460 01" passes as 46001, while "460 0"
    // above leaves four digits and is refused.
    z.id.Psc = QStringLiteral("460 01");
    auto f = pvpoj_2025(z, bezSlevy);
    ASSERT_TRUE(f) << f.error().toStdString();
    EXPECT_TRUE(f->data.contains("<PSC>46001</PSC>"));
    // The finished bytes are altered behind the writer's back, since it would refuse a symbol
    // starting with 0 itself. Only the check made by uloz_soubor can catch this one.
    f.value().data.replace("<vs>1234567890</vs>", "<vs>0234567890</vs>");
    const auto cesta = uloz_soubor(*f, firma.tree().home());
    ASSERT_FALSE(cesta);
    EXPECT_TRUE(cesta.error().contains(QStringLiteral("prvek „vs“ s hodnotou „0234567890“"))) << cesta.error().toStdString();
    EXPECT_TRUE(QDir(firma.tree().home()).entryList({QStringLiteral("*.xml")}).isEmpty());
}

// The file is named by the day: a later one refused by the save or by the writer itself leaves no
// good one of the morning standing under the name to be sent for it, in the same words.
TEST_F(Pvpoj25, ARefusedFileOfTheDayMovesTheMorningsFileAside)
{
    karta(1);
    radek(1, 61, 20000, QStringLiteral("1"));
    const auto p = spocitej_2025(mzdy, 3, 2025, s);
    ASSERT_TRUE(p);
    // Same day as in zapis but a later hour; as the name holds only the day, both files compete
    // for it.
    const QDateTime odpoledne(QDate(2025, 4, 10), QTime(14, 0));
    // Called before each of the two refusals, because the first one moves the good file away.
    const auto ulozRano = [&] {
        const QString dobra = zapis(*p);
        EXPECT_TRUE(dobra.endsWith(QStringLiteral("/PVPOJ25-10.4.2025.xml"))) << dobra.toStdString();
        return dobra;
    };
    const QString dobra = ulozRano();
    const QByteArray rano = zt::readFile(dobra);
    // Both %1 markers are replaced by the same path, as arg fills every occurrence of the lowest
    // marker. The text follows whichever error caused the refusal.
    const QString odsunuto = QStringLiteral("\nSoubor %1 nebyl uložen.\nDřívější soubor téhož jména byl přesunut do %1.predchozi.")
                                 .arg(QDir::toNativeSeparators(dobra));

    Zahlavi z = zahlavi(2025, odpoledne);
    // The writer lets this value through, so the refusal comes from the save.
    z.id.Telefon = QStringLiteral("777 123 456, 777 654 321, 485 111 222 (večer)"); // longer than the schema's 33
    const auto f = pvpoj_2025(z, *p);
    ASSERT_TRUE(f) << f.error().toStdString();
    const auto cesta = uloz_soubor(*f, firma.tree().home());
    ASSERT_FALSE(cesta);
    EXPECT_TRUE(cesta.error().contains(QStringLiteral("prvek „telefon“"))) << cesta.error().toStdString();
    EXPECT_TRUE(cesta.error().endsWith(odsunuto)) << cesta.error().toStdString();
    EXPECT_FALSE(QFile::exists(dobra));
    // The morning's bytes survive unchanged under the new name. It no longer ends in .xml, so the
    // folder listing below finds nothing to send.
    EXPECT_EQ(zt::readFile(dobra + QStringLiteral(".predchozi")), rano);
    EXPECT_TRUE(QDir(firma.tree().home()).entryList({QStringLiteral("*.xml")}).isEmpty());

    // The .predchozi file of the first round still exists, so this second move must succeed over
    // an earlier one.
    ulozRano();
    z = zahlavi(2025, odpoledne);
    z.id.VS = QStringLiteral("123456789");
    const auto odmitnuty = pvpoj_2025(z, *p);
    ASSERT_FALSE(odmitnuty);
    // A file refused by the writer never reaches uloz_soubor. odmitnuti does the moving in that
    // case, working out the name from the year and the moment, and adds the same sentences to the
    // error.
    EXPECT_EQ(odmitnuti(odmitnuty.error(), 2025, odpoledne, firma.tree().home()), odmitnuty.error() + odsunuto);
    EXPECT_FALSE(QFile::exists(dobra));
    EXPECT_EQ(zt::readFile(dobra + QStringLiteral(".predchozi")), rano);
    // The years of the print only write no file, so a refusal there names none.
    EXPECT_EQ(odmitnuti(QStringLiteral("Nelze."), 2009, odpoledne, firma.tree().home()), QStringLiteral("Nelze."));
}

// The figures match those calculated for employees of kinds "1" and "5" in tst_premium_lines.cpp.
// The moment is fixed down to the second, because this form's file name contains the time.
TEST(Pvpoj2013, March2014ByteEqualToTheGoldenFile)
{
    Radky r;
    const std::pair<const char *, const char *> radky[] = {
        {"scPojBezZaklad", "20001"}, {"scPojBezCastka", "1300"},    {"scPojSZaklad", "10000"},
        {"scPojSCastka", "351"},     {"scPojZamteleZaklad", "30001"}, {"scPojZamteleCastka", "7501"},
        {"scNahradaNeschop", "1001"}, {"scNahradaNeschopPolovina", "501"}};
    for (const auto &[p, h] : radky)
        r.nastav(QLatin1String(p), QLatin1String(h));
    const auto f = pvpoj_2013(zahlavi(2014, QDateTime(QDate(2014, 3, 15), QTime(9, 30, 5))), r, 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nazev, QStringLiteral("PVPOJ_20140315_093005.xml"));
    const QString zlaty = zt::sourcePath(QStringLiteral("payroll/premiums/tests/golden/PVPOJ_20140315_093005.xml"));
    // Setting the variable rewrites the expected file from the current output, so the comparison
    // below then passes by itself; check the changed file by eye. z closes at the end of the
    // block, before the file is read again.
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        QFile z(zlaty);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(f->data);
    }
    EXPECT_EQ(f->data, zt::readFile(zlaty));
    EXPECT_TRUE(f->data.contains("<mesic>3</mesic>\r\n"));

    // A blank inside a number is not dropped here, unlike the one in a postcode; the whole
    // overview is refused.
    r.nastav(QStringLiteral("scPojSCastka"), QStringLiteral("35 1"));
    EXPECT_EQ(pvpoj_2013(zahlavi(2014, QDateTime::currentDateTime()), r, 1).error(),
              QStringLiteral("Hodnota 35 1 není celé číslo."));
}

TEST(Pvpoj2023, NamesOfOneDayAndTheEmailOnlyWhileAnAddress)
{
    Radky r;
    // Every line the form prints must hold a whole number, so all are set to "0" before the writer
    // is called. The empty Radky at the end shows the refusal otherwise.
    for (const char *p : {"scUhrnVymZakl", "scPojZamce", "scPojZamtele", "lbSlevaPocet", "lbSlevaZaklad", "lbSlevaSleva",
                          "scKarantenaPocet", "scKarantenaSoucet"})
        r.nastav(QLatin1String(p), QStringLiteral("0"));
    Zahlavi z = zahlavi(2020, QDateTime(QDate(2020, 4, 2), QTime(10, 0)));
    // A lone "@" is not taken as an address. The file is still written, with an empty notification
    // attribute.
    z.id.Email = QStringLiteral("@");
    const auto f = pvpoj_2023(z, r);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nazev, QStringLiteral("Přehled o výši pojistného 2.4.2020.xml"));
    EXPECT_TRUE(f->data.contains("<SENDER EmailNotifikace=\"\" ISDSreport=\"3\" VerzeProtokolu=\"1.0\"/>\r\n"));
    EXPECT_TRUE(f->data.contains("<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2023\">\r\n<VENDOR productName=\"Zorvat\""));
    const auto g = pvpoj_2015(z, Radky{});
    EXPECT_FALSE(g) << "empty lines are no whole numbers";
}
