/*
 * Builds the printed lines of a statement from journal postings and compares them with golden
 * texts. The fixture runs the whole path: base parameter rows are loaded, parsed and valued for
 * the month, then the lines are laid out, written to a work table and read back, so storage is
 * tested along with layout. One test does this for each of the two statement sets and also pins a
 * few lines by index. The remaining tests call the amount, page code and unit helpers directly.
 */
#include "ledger/legacy_statements/engine.h"
#include "ledger/legacy_statements/text_lines.h"
#include "service/ledgerfiles/statement_bases.h"

#include "legacy_fixture.h"

#include <QDir>
#include <QFile>

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {

// Gives each line one golden row: page code, line number, 1 or 0 for je_to_cislo, then the text.
// The text is substituted last, so a percent sign inside it cannot be taken for another
// placeholder.
QString vypis(const std::vector<RadekVystupu> &radky)
{
    QString s;
    for (const RadekVystupu &r : radky)
        s += QStringLiteral("%1|%2|%3|%4\n").arg(r.Jaky_vykaz).arg(r.radek).arg(r.je_to_cislo ? 1 : 0).arg(r.Text);
    return s;
}

void porovnej(const QString &skutecnost, const QString &soubor)
{
    const QString vzor = QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("ledger/legacy_statements/tests/golden/") + soubor)));
    // On a mismatch the whole actual output is saved under the golden file's name in the temp
    // directory, ready to be diffed.
    if (vzor != skutecnost) {
        QFile f(QDir::temp().filePath(soubor));
        if (f.open(QIODevice::WriteOnly))
            f.write(skutecnost.toUtf8());
    }
    EXPECT_EQ(skutecnost.toStdString(), vzor.toStdString()) << "actual written to " << qPrintable(QDir::temp().filePath(soubor));
}

// The result is the first match in print order or nullptr. It points into radky, so it is valid
// only while that vector lives unchanged.
const RadekVystupu *najdi(const std::vector<RadekVystupu> &radky, const QString &kod, int radek, bool cislo)
{
    for (const RadekVystupu &r : radky)
        if (r.Jaky_vykaz == kod && r.radek == radek && r.je_to_cislo == cislo && r.Text.size() > 60)
            return &r;
    return nullptr;
}

class Radky : public Firma {
protected:
    // The delivered base table of the kind, the journal run for the month, the lines written
    // into the work table and read back.
    std::vector<RadekVystupu> sestav(Tabulka t, const char *mesic, Zaokrouhleni z)
    {
        db::Database u(firma.ucet());
        const io::Status zalozeno = service::zalozZakladyVykazu(
            u, t == Tabulka::Hospodarska ? service::DruhZakladu::Hospodarska : service::DruhZakladu::Prispevkova);
        EXPECT_TRUE(zalozeno.ok());
        const std::vector<RadekParametru> radky = nactiRadky(u, t);
        const SeznamParametru s = nacti_parametry(radky, t);
        EXPECT_TRUE(s.chyba.isEmpty()) << s.chyba.toStdString();
        ZadaniVykazu zadani{t, QString::fromLatin1(mesic), {QStringLiteral("1")}, z};
        const auto h = spocitejHodnoty(u, 2024, {}, s.polozky, zadani);
        EXPECT_TRUE(h.has_value());
        const auto prace = zaloz_databazi_pro_vykaz(u, t);
        EXPECT_TRUE(prace->name().startsWith(QLatin1String("VY")));
        // EXPECT_TRUE does not stop the run after a failed calculation, so value_or supplies
        // default values instead of reading an empty optional.
        zapisRadky(u, prace->name(), sestavRadky(radky, t, h.value_or(Hodnoty{}), {2024, zadani.mesic, firma.udaje.ICO, z}));
        return nactiRadkyVystupu(u, prace->name());
    }
};

} // namespace

TEST_F(Radky, SubsidisedBuildOfFebruaryInALeapYear)
{
    // The postings add up to zero except for the last one, 0.001, which is the largest amount that
    // udaj still prints as blanks.
    radek(12, 0, 1000, 0);
    radek(12, 0, 234.5, 2);
    radek(231, 0, 5000, 1);
    radek(901, 0, -1000, 0);
    radek(501, 0, 1300.25, 2, 2024, 1);
    radek(501, 0, 700, 2, 2024, 4);
    radek(691, 0, -7234.75, 1, 2024, 1);
    radek(311, 0, 0.001, 1);
    const auto radky = sestav(Tabulka::Prispevkova, "2", Zaokrouhleni::Ne);
    porovnej(vypis(radky), QStringLiteral("prispevkova_2_2024.txt"));
    ASSERT_GT(radky.size(), 20u);
    // Seven title lines and five lines of the box come first, so index 4 is the date line and
    // index 13 the middle line of the column heading. The title date has no leading zero in the
    // month, the heading has one.
    EXPECT_EQ(radky[4].Text, QString(39, QLatin1Char(' ')) + QStringLiteral("sestavená k 29.2.2024"));
    EXPECT_TRUE(radky[13].Text.endsWith(QStringLiteral("stav k 29.02.")));
    // A sum row never offers a correction; an annex line always does.
    const RadekVystupu *soucet = najdi(radky, QStringLiteral("R 1"), 1, false);
    ASSERT_NE(soucet, nullptr);
    EXPECT_EQ(najdi(radky, QStringLiteral("R 1"), 1, true), nullptr);
    EXPECT_NE(najdi(radky, QStringLiteral("P 1"), 1, true), nullptr);
}

TEST_F(Radky, BusinessBuildInThousands)
{
    // Each month balances by itself: 1234567 - 1134167 - 100400 = 0, then 900 - 900 and 700 - 700.
    radek(21, 0, 1234567, 0);
    radek(411, 0, -1134167, 0);
    radek(81, 0, -100400, 0);
    radek(221, 0, 900, 1);
    radek(602, 0, -900, 1);
    radek(501, 0, 700, 2);
    radek(221, 0, -700, 2);
    const auto radky = sestav(Tabulka::Hospodarska, "2", Zaokrouhleni::Tisice);
    porovnej(vypis(radky), QStringLiteral("hospodarska_tisice_2_2024.txt"));
    ASSERT_GT(radky.size(), 20u);
    EXPECT_EQ(radky[1].Text, QString(47, QLatin1Char(' ')) + QStringLiteral("ROZVAHA V PLNÉM ROZSAHU k 29.2.2024"));
    EXPECT_EQ(radky[2].Text.trimmed(), QStringLiteral("(v tisících Kč)"));
    // The unit text has 15 characters and the page 129, which leaves (129 - 15) / 2 = 57 blanks
    // before the bracket.
    EXPECT_EQ(radky[2].Text.indexOf(QLatin1Char('(')), (129 - 15) / 2);
    EXPECT_EQ(radky[7].Text, QString(43, QLatin1Char(' ')) + QStringLiteral("| 01 | 801095 | 2024 |   02  | 12345678 |"));
}

TEST(Udaj, AmountsByTheRoundingChoice)
{
    // The blank limit is inclusive: 0.001 of either sign vanishes, while 0.002 is printed although
    // it shows as 0.00. Each expected text is 13 characters wide.
    struct Pripad {
        double x;
        Zaokrouhleni z;
        const char *text;
    } pripady[] = {
        {0.001, Zaokrouhleni::Ne, "             "},
        {-0.001, Zaokrouhleni::Ne, "             "},
        {0.002, Zaokrouhleni::Ne, "         0.00"},
        {1235, Zaokrouhleni::Tisice, "         1235"},
        {1234567.5, Zaokrouhleni::Ne, " 1 234 567.50"},
        {12.3, Zaokrouhleni::Tisice1, "         12.3"},
        {-4.56, Zaokrouhleni::Tisice2, "        -4.56"},
        {17, Zaokrouhleni::Koruny, "           17"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.x);
        EXPECT_EQ(udaj(p.x, p.z), QString::fromLatin1(p.text));
    }
}

TEST(Udaj, PageCodesAndUnits)
{
    EXPECT_EQ(kodStranky(QLatin1Char('R'), Tabulka::Hospodarska, 38), QStringLiteral("R 1"));
    EXPECT_EQ(kodStranky(QLatin1Char('R'), Tabulka::Hospodarska, 39), QStringLiteral("R 2"));
    EXPECT_EQ(kodStranky(QLatin1Char('R'), Tabulka::Hospodarska, 119), QStringLiteral("R 4"));
    EXPECT_EQ(kodStranky(QLatin1Char('R'), Tabulka::Prispevkova, 167), QStringLiteral("R 5"));
    EXPECT_EQ(kodStranky(QLatin1Char('V'), Tabulka::Hospodarska, 31), QStringLiteral("V 2"));
    EXPECT_EQ(kodStranky(QLatin1Char('V'), Tabulka::Prispevkova, 31), QStringLiteral("V 1"));
    EXPECT_EQ(kodStranky(QLatin1Char('P'), Tabulka::Prispevkova, 30), QStringLiteral("P 2"));
    EXPECT_EQ(v_jakych_hodnotach(Zaokrouhleni::Tisice2, 99), QString(36, QLatin1Char(' ')) + QStringLiteral("(v tisících Kč na 2 des.m.)"));
}
