/*
 * Checks the numbering, filtering, sorting and deletion of invoice book rows against a real table.
 * Each test builds its own bt::Kniha, adds rows through radek and keeps the returned ids to
 * compare with. Filter and sort cases go through najdi, which runs the query built from a
 * FiltrKnihy, so the generated SQL is judged by the rows it brings back and not by its text.
 */
#include "bookfixture.h"
#include "invoicing/books/book_browser.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {
// Returns the Pocitadlo values in the order the query gives them; the vector comparisons in the
// tests therefore check sorting as well as selection.
std::vector<qint64> najdi(bt::Kniha &k, const FiltrKnihy &f, int rok)
{
    const DotazKnihy d = filtruj_knihu_faktur(k.cislo, f, rok);
    std::vector<qint64> v;
    for (const db::Record &r : k.faktury.select(d.sql, d.params))
        v.push_back(r.value(QStringLiteral("Pocitadlo")).toLongLong());
    return v;
}
} // namespace

TEST(KnihaProhlizec, CisloZPoslednihoRadkuPodleRokuACisla)
{
    bt::Kniha k;
    // An empty book yields number 1 with year 0, so a caller has to supply the year itself.
    PoradiFaktury p = najdi_pristi_poradove_cislo(k.faktury, 1);
    EXPECT_EQ(p.Por_cislo, 1);
    EXPECT_EQ(p.Rok, 0);
    // Appended later but sorting earlier: the number continues the last by year and number.
    k.radek(57, 2024);
    k.radek(3, 2023);
    k.radek(12, 2024);
    p = najdi_pristi_poradove_cislo(k.faktury, 1);
    EXPECT_EQ(p.Por_cislo, 58);
    EXPECT_EQ(p.Rok, 2024);
}

TEST(KnihaProhlizec, FiltrPodlePanelu)
{
    bt::Kniha k;
    const qint64 letos5 = k.radek(5, 2025, 100, 100, false);
    const qint64 loni5 = k.radek(5, 2024, 100, 0, false);
    const qint64 blok = k.radek(6, 2025, 100, 40, true);
    // An overpayment of 0.02 still counts as unpaid, while the 0.0005 left on the next row counts
    // as paid: the test is on distance from zero, with a small tolerance.
    const qint64 preplaceno = k.radek(7, 2025, 100, -0.02, false);
    const qint64 skoro = k.radek(8, 2025, 100, 0.0005, false);
    const qint64 nullBlok = k.radek(9, 2025, 100, 10, false);
    // A NULL blok has to behave as not blocked; a plain comparison with false would drop this row
    // from the unblocked list.
    k.faktury.exec(QStringLiteral("UPDATE Kniha1 SET blok = NULL WHERE Pocitadlo = :p"), {{QStringLiteral(":p"), nullBlok}});
    k.faktury.exec(QStringLiteral("UPDATE Kniha1 SET Mesic_zuctovani = 3 WHERE Pocitadlo = :p"), {{QStringLiteral(":p"), blok}});

    struct Pripad {
        const char *nazev;
        FiltrKnihy f;
        int rok;
        std::vector<qint64> cekam;
    };
    FiltrKnihy poradi;
    // The year narrows the result only together with a sequence number: 5 finds one row per year,
    // whereas the paid and not posted cases run with 2025 and still return loni5 from 2024.
    poradi.poradi = QStringLiteral("5");
    FiltrKnihy nezaplacene;
    nezaplacene.platba = Uhrada::Nezaplacene;
    FiltrKnihy neblok = nezaplacene;
    neblok.platba = Uhrada::NezaplaceneNeblokovane;
    FiltrKnihy jenBlok = nezaplacene;
    jenBlok.platba = Uhrada::NezaplaceneBlokovane;
    FiltrKnihy zaplacene;
    zaplacene.platba = Uhrada::Zaplacene;
    FiltrKnihy zauct;
    zauct.zauctovani = Zauctovani::Zauctovane;
    FiltrKnihy nezauct;
    nezauct.zauctovani = Zauctovani::Nezauctovane;
    FiltrKnihy castka;
    castka.castka = QStringLiteral("100,00");
    castka.poradi = QStringLiteral("6");
    FiltrKnihy nesmysl;
    // Text that is no number must find nothing; it must neither fail nor leave the filter out.
    nesmysl.dodavatel = QStringLiteral("1' OR '1'='1");
    const Pripad pripady[] = {
        {"pořadové číslo v roce 2025", poradi, 2025, {letos5}},
        {"pořadové číslo v roce 2024", poradi, 2024, {loni5}},
        {"nezaplacené všechny", nezaplacene, 2025, {letos5, blok, preplaceno, nullBlok}},
        {"nezaplacené neblokované", neblok, 2025, {letos5, preplaceno, nullBlok}},
        {"nezaplacené blokované", jenBlok, 2025, {blok}},
        {"zaplacené", zaplacene, 2025, {loni5, skoro}},
        {"zaúčtované", zauct, 2025, {blok}},
        {"nezaúčtované", nezauct, 2025, {loni5, letos5, preplaceno, skoro, nullBlok}},
        {"částka s čárkou", castka, 2025, {blok}},
        {"text místo čísla", nesmysl, 2025, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(najdi(k, p.f, p.rok), p.cekam);
    }
}

TEST(KnihaProhlizec, TrideniSPocitadlemNakonec)
{
    bt::Kniha k;
    const qint64 a = k.radek(2, 2025, 300, 0);
    const qint64 b = k.radek(1, 2025, 100, 50);
    const qint64 c = k.radek(3, 2025, 100, 10);
    FiltrKnihy f;
    EXPECT_EQ(najdi(k, f, 2025), (std::vector<qint64>{b, a, c}));
    f.trideni = Trideni::Fakturovano;
    // Rows b and c are both invoiced at 100, so the tie is settled by Pocitadlo and b, added
    // first, leads.
    EXPECT_EQ(najdi(k, f, 2025), (std::vector<qint64>{b, c, a}));
    f.trideni = Trideni::Zbyva;
    EXPECT_EQ(najdi(k, f, 2025), (std::vector<qint64>{a, c, b}));
}

TEST(KnihaProhlizec, SmazanyRadekUzNelzeSmazat)
{
    bt::Kniha k;
    const qint64 id = k.radek(1, 2025);
    EXPECT_TRUE(nacti_radek(k.faktury, 1, id).has_value());
    EXPECT_TRUE(smaz_radek(k.faktury, 1, id).ok());
    EXPECT_FALSE(nacti_radek(k.faktury, 1, id).has_value());
    // Deleting a row that is gone reports an error rather than passing as a success with no rows
    // touched.
    const io::Status s = smaz_radek(k.faktury, 1, id);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.error(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
}
