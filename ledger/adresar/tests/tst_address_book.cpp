/*
 * Checks the address book's data layer directly on a database, with no window involved. The filter
 * and sort tests insert rows, build a query with sestav_dotaz or vyhledej and compare the names
 * that come back as an ordered list, so a wrong filter and a wrong order both fail. The rest cover
 * the proposed number, the entry checks, a full write and read, and the choice of invalid IČO. The
 * fixture is built anew for each test, so no rows carry over.
 */
#include "adresarfixture.h"

using namespace ledger;
using at::AdresarTest;

TEST_F(AdresarTest, FiltersAreBoundTextsMatchedInCzechUpperCase)
{
    // Rows 1 to 3 are chosen to expose wildcards: read as a pattern, "a%b" would also take "axxb",
    // and "A_B" would also take "a%b".
    pridej(1, QStringLiteral("a%b"), QStringLiteral("25596641"));
    // Holds 2559, but not at its start. The case "2559" leaves this row out, which fixes the IČO
    // filter as a match from the first digit.
    pridej(2, QStringLiteral("axxb"), QStringLiteral("12559664"));
    pridej(3, QStringLiteral("A_B ŠKODA"), QStringLiteral("2559"));
    pridej(4, QStringLiteral("Žluťoučký kůň"));
    Adresa zkratka = at::adresa(5, QStringLiteral("Dlouhý název"));
    // Only the short name contains "kůň", so the KŮŇ case shows that the name filter looks there
    // too.
    zkratka.Zkraceny_nazev = QStringLiteral("Kůň a spol.");
    ledger::pridej(ucet, zkratka);

    const struct {
        const char *nazev;
        const char *ico;
        QStringList cekane;
    } pripady[] = {
        {"a%b", "", {QStringLiteral("a%b")}},
        {"A_B", "", {QStringLiteral("A_B ŠKODA")}},
        {"škoda", "", {QStringLiteral("A_B ŠKODA")}},
        {"KŮŇ", "", {QStringLiteral("Žluťoučký kůň"), QStringLiteral("Dlouhý název")}},
        {"'; DROP TABLE Adresy; --", "", {}},
        {"", "2559", {QStringLiteral("a%b"), QStringLiteral("A_B ŠKODA")}},
        {"", "%", {}},
        {"b", "255", {QStringLiteral("a%b"), QStringLiteral("A_B ŠKODA")}},
        {"", "", {QStringLiteral("a%b"), QStringLiteral("axxb"), QStringLiteral("A_B ŠKODA"), QStringLiteral("Žluťoučký kůň"),
                  QStringLiteral("Dlouhý název")}},
    };
    for (const auto &p : pripady) {
        // Both inputs are traced, since neither of them alone identifies a case.
        SCOPED_TRACE(p.nazev);
        SCOPED_TRACE(p.ico);
        EXPECT_EQ(nazvy(sestav_dotaz({QString::fromUtf8(p.nazev), QString::fromUtf8(p.ico), Trideni::Cislo})), p.cekane);
    }
    // Five rows after the loop show that the DROP TABLE text was matched as data and not run.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Adresy")), 5);
}

TEST_F(AdresarTest, SortsByTheChosenField)
{
    pridej(3, QStringLiteral("Chata"), {}, QStringLiteral("Brno"));
    pridej(1, QStringLiteral("hrad"), {}, QStringLiteral("Cheb"));
    pridej(2, QStringLiteral("Čáp"), {}, QStringLiteral("Aš"));
    const QStringList vlozene{QStringLiteral("Chata"), QStringLiteral("hrad"), QStringLiteral("Čáp")};
    // Without sorting the rows keep the order of insertion, here the numbers 3, 1, 2.
    EXPECT_EQ(nazvy(sestav_dotaz({{}, {}, Trideni::Netridit})), vlozene);
    EXPECT_EQ(nazvy(sestav_dotaz({{}, {}, Trideni::Cislo})),
              (QStringList{QStringLiteral("hrad"), QStringLiteral("Čáp"), QStringLiteral("Chata")}));
    // Czech order: č after c, ch after h.
    EXPECT_EQ(nazvy(sestav_dotaz({{}, {}, Trideni::Nazev})),
              (QStringList{QStringLiteral("Čáp"), QStringLiteral("hrad"), QStringLiteral("Chata")}));
    // By town the order is Aš, Brno, Cheb, different from the orders by number and by name.
    EXPECT_EQ(nazvy(sestav_dotaz({{}, {}, Trideni::Obec})),
              (QStringList{QStringLiteral("Čáp"), QStringLiteral("Chata"), QStringLiteral("hrad")}));
}

TEST_F(AdresarTest, PickerSearchesFourFields)
{
    pridej(1, QStringLiteral("Liberecká pekárna"), QStringLiteral("11111111"), QStringLiteral("Jablonec"));
    pridej(2, QStringLiteral("Pila"), QStringLiteral("22222222"), QStringLiteral("Praha 8 - Libeň"));
    pridej(3, QStringLiteral("Kovárna"), QStringLiteral("33311111"), QStringLiteral("Brno"));
    Adresa zkratka = at::adresa(4, QStringLiteral("Truhlářství"));
    zkratka.Zkraceny_nazev = QStringLiteral("Truhlárna Liblice");
    ledger::pridej(ucet, zkratka);
    pridej(5, QStringLiteral("Sklad"));
    // The blanks around "lib" are dropped first. The three hits then come through different
    // fields: the name, the town "Libeň" and the short name "Liblice".
    EXPECT_EQ(nazvy(vyhledej(QStringLiteral(" lib "))),
              (QStringList{QStringLiteral("Liberecká pekárna"), QStringLiteral("Pila"), QStringLiteral("Truhlářství")}));
    // Unlike the list's filter, the picker finds the digits anywhere in the IČO, so 33311111
    // counts as well.
    EXPECT_EQ(nazvy(vyhledej(QStringLiteral("111"))), (QStringList{QStringLiteral("Liberecká pekárna"), QStringLiteral("Kovárna")}));
    // The underscore stands for itself and no row contains one; as a wildcard it would match every
    // name.
    EXPECT_EQ(nazvy(vyhledej(QStringLiteral("_"))), QStringList{});
    EXPECT_EQ(nazvy(vyhledej(QString())).size(), 5); // rows with empty fields too
}

TEST_F(AdresarTest, ProposesOneAboveTheHighestNumber)
{
    // An empty table gives 1. Later the numbers are -1, 7 and 3, and the answer is 8: neither the
    // gap at 2 nor the last inserted row matters.
    EXPECT_EQ(navrhni_cislo(ucet), 1);
    pridej(-1, QStringLiteral("Vlastní adresa"));
    pridej(7, QStringLiteral("Sedmička"));
    pridej(3, QStringLiteral("Trojka"));
    EXPECT_EQ(navrhni_cislo(ucet), 8);
}

TEST_F(AdresarTest, EntryChecks)
{
    const qint64 prvni = pridej(1, QStringLiteral("První s.r.o."), QStringLiteral("25596641"));
    const qint64 druhy = pridej(2, QStringLiteral("Druhý s.r.o."));
    // Fields a case does not vary get "0", which passes as a number, so the messages come only
    // from the values handed in.
    const auto zadani = [](const char *cislo, const char *radek1, const char *ico = "", const char *su = "0") {
        return ZadaniAdresy{QString::fromUtf8(cislo), QStringLiteral("0"), QString::fromUtf8(su), QStringLiteral("0"),
                            QStringLiteral("0"),      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                            QString::fromUtf8(radek1), QString::fromUtf8(ico)};
    };
    const QString neni = QStringLiteral("Není číslo"), cislo = QStringLiteral("Číslo již existuje"),
                  ico = QStringLiteral("IČO již existuje"), radek = QStringLiteral("První řádek adresy alespoň 3 znaky");
    const struct {
        const char *popis;
        ZadaniAdresy z;
        // Decides about a repeated IČO: while adding it is reported, even with blanks around it,
        // but on edit the second row may take over 25596641 from the first.
        bool pridavam;
        // Key of the edited row, 0 while adding. On edit it keeps the row's own number from
        // counting as taken.
        qint64 pocitadlo;
        QStringList cekane;
    } pripady[] = {
        {"a new number", zadani("3", "Třetí"), true, 0, {}},
        {"a taken number while adding", zadani("1", "Třetí"), true, 0, {cislo}},
        {"a taken number on edit", zadani("1", "Druhý s.r.o."), false, druhy, {cislo}},
        {"the row's own number on edit", zadani("2", "Druhý s.r.o."), false, druhy, {}},
        {"a taken IČO while adding", zadani("3", "Třetí", " 25596641 "), true, 0, {ico}},
        {"the same IČO on edit", zadani("2", "Druhý", "25596641"), false, druhy, {}},
        {"own IČO and number on edit", zadani("1", "První", "25596641"), false, prvni, {}},
        {"a blank number", zadani("", "Třetí"), true, 0, {neni}},
        {"letters in an account", zadani("3", "Třetí", "", "3x1"), true, 0, {neni}},
        {"a short line 1", zadani("3", " ab "), true, 0, {radek}},
        {"everything at once", zadani("1", "", "25596641", "x"), true, 0, {neni, cislo, ico, radek}},
        {"a negative number", zadani("-1", "Vlastní"), true, 0, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(kontrola(ucet, p.z, p.pridavam, p.pocitadlo), p.cekane);
    }
}

TEST_F(AdresarTest, WritesKeepEveryFieldAndTheLayersSizes)
{
    Adresa a;
    a.Cislo = 12;
    a.Radek1 = QStringLiteral("Stavební družstvo Libeň a syno");
    a.Radek2 = QStringLiteral("vé spol. s r.o.");
    a.Radek3 = QStringLiteral("Libeň 1234");
    a.Radek4 = QStringLiteral("Praha, Libeň");
    a.Psc = QStringLiteral("180 00");
    a.Ico = QStringLiteral("25596641");
    a.Dic = QStringLiteral("CZ25596641");
    a.Su_od = 311;
    a.Au_od = 100;
    a.St_od = 5;
    a.Su_do = 321;
    a.Au_do = 200;
    a.St_do = 6;
    a.Bankovni_ucet = QStringLiteral("19-2000145399");
    a.Kod_banky = 800;
    a.Zkraceny_nazev = QStringLiteral("SD Libeň");
    a.Pocitadlo = pridej(0, {}); // a row before it, so the key is not 1
    // The returned key goes into the struct because uprav and smaz below find the row by it.
    a.Pocitadlo = ledger::pridej(ucet, a);
    // In order of number the row with 0 comes first and 12 last, so back() is the row just
    // written.
    EXPECT_EQ(nacti(ucet, sestav_dotaz({{}, {}, Trideni::Cislo})).back(), a);

    a.Radek1 = QString(35, QLatin1Char('x'));
    a.Cislo = 13;
    uprav(ucet, a);
    const Adresa zpet = nacti(ucet, sestav_dotaz({{}, {}, Trideni::Cislo})).back();
    // 35 characters go in and 30 come back: a text too long is cut, not refused.
    EXPECT_EQ(zpet.Radek1, QString(30, QLatin1Char('x')));
    EXPECT_EQ(zpet.Cislo, 13);
    EXPECT_EQ(zpet.Pocitadlo, a.Pocitadlo);

    smaz(ucet, a.Pocitadlo);
    // The row numbered 0 is still there, so the delete touched the given key only.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Adresy")), 1);
}

TEST_F(AdresarTest, InvalidIcosOfTheQueryInItsOrder)
{
    pridej(1, QStringLiteral("Platná a.s."), QStringLiteral("25596641"));
    // Eight digits with a wrong last one: the first seven, weighted 8 down to 2, add up to 112,
    // which leaves 2 after division by 11, and 11 - 2 asks for 9, not 8.
    pridej(4, QStringLiteral("Neplatná a.s."), QStringLiteral("12345678"));
    pridej(2, QStringLiteral("Krátká a.s."), QStringLiteral("1234567"));
    // An empty IČO does not count as invalid, so this entry is in neither result.
    pridej(3, QStringLiteral("Bez IČO a.s."));
    pridej(5, QStringLiteral("Mezera a.s."), QStringLiteral(" 2559664")); // a stored blank fails the rule
    pridej(6, QStringLiteral("Jiná firma"), QStringLiteral("12345678"));
    QStringList vse;
    for (const Adresa &a : neplatnaIco(ucet, sestav_dotaz({{}, {}, Trideni::Cislo})))
        vse << a.Radek1;
    // Inserted as 1, 4, 2, 3, 5, 6, the invalid ones must come back by number: 2, 4, 5, 6.
    EXPECT_EQ(vse, (QStringList{QStringLiteral("Krátká a.s."), QStringLiteral("Neplatná a.s."), QStringLiteral("Mezera a.s."),
                                QStringLiteral("Jiná firma")}));
    QStringList filtr;
    for (const Adresa &a : neplatnaIco(ucet, sestav_dotaz({QStringLiteral("a.s."), {}, Trideni::Nazev})))
        filtr << a.Radek1;
    // The filter drops "Jiná firma", and the order by name puts number 5 before number 4.
    EXPECT_EQ(filtr, (QStringList{QStringLiteral("Krátká a.s."), QStringLiteral("Mezera a.s."), QStringLiteral("Neplatná a.s.")}));
}
