/*
 * Checks the year-end transfer of assets on two levels. The record tests build one asset with
 * drzeny, change a few fields and compare what preved_majetek returns for the new year with
 * amounts worked out by hand. The run tests call rocni_prevod on a temporary company tree, which
 * the Prevod fixture fills with a closing year. The following year's folder is absent until
 * zalozDalsiRok makes it, so a test can see both the refusal and the successful run, and radku
 * then counts what arrived there.
 */
#include "assets/yearend/annual_transfer.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace assets::prevod;
using assets::Majetek;

// Gives an asset held at one price in months 1 to 12 and entered in January of rokZarazeni. Months
// index the arrays directly, so element 0 stays untouched. Accumulated depreciation is left unset,
// and tests that need it add it.
Majetek drzeny(double cena, double procento, int rokZarazeni = 2020)
{
    Majetek m;
    m.Inv_cislo = QStringLiteral("A");
    m.Rok_zarazeni = rokZarazeni;
    m.Mesic_zarazeni = 1;
    m.Ucetni_procento = procento;
    for (int k = 1; k <= 12; ++k)
        m.vst[size_t(k)] = cena;
    m.Vstupni_cena_danova_11 = cena;
    return m;
}

std::vector<double> mesice(const Majetek &m)
{
    std::vector<double> v;
    // An empty month becomes -1, which keeps it apart from a month computed as 0.
    for (int k = 1; k <= 12; ++k)
        v.push_back(m.odpis[size_t(k)].value_or(-1));
    return v;
}

TEST(AssetYearTransfer, AccountingDepreciationOfTheNewYear)
{
    Majetek a = drzeny(100000, 20);
    const Majetek n = *preved_majetek(a, 2024, UcetniOdpisy::NemenitProcento);
    // 20 percent of 100000 is 20000 a year, or 1666.67 a month, rounded to 1667. Eleven such
    // months make 18337, so December takes the remaining 1663 and the year adds up exactly.
    std::vector<double> cekam(11, 1667);
    cekam.push_back(1663);
    EXPECT_EQ(mesice(n), cekam);
    EXPECT_EQ(n.Vstupni_cena_ucetni_11, 100000.0);
    EXPECT_FALSE(n.Opravky_ucetni_11) << "nothing accumulated stays empty";

    Majetek zbytek = drzeny(100000, 20);
    // With 97000 already written off only 3000 is left: 1667 in January, 1333 in February and 0
    // from March, so the total never passes the price.
    zbytek.Opravky_ucetni_11 = 97000;
    const Majetek z = *preved_majetek(zbytek, 2024, UcetniOdpisy::NemenitProcento);
    EXPECT_EQ(z.odpis[1], 1667.0);
    EXPECT_EQ(z.odpis[2], 1333.0);
    EXPECT_EQ(z.odpis[3], 0.0);

    EXPECT_EQ(preved_majetek(drzeny(100000, 5.5), 2024, UcetniOdpisy::ZmenitProcento)->Ucetni_procento, 10.5);
    EXPECT_EQ(preved_majetek(drzeny(100000, 40), 2024, UcetniOdpisy::ZmenitProcento)->Ucetni_procento, 40.0);
}

TEST(AssetYearTransfer, TaxValuesRolledForward)
{
    Majetek letos = drzeny(100000, 10, 2024);
    letos.Danova_skupina = 2;
    letos.Danove_procento = 11;
    letos.Rocni_danovy_odpis = 11000;
    // The rate moves from 11 to 22.25 because the asset was entered in the closing year itself.
    // The same asset entered in 2020 keeps its rate.
    EXPECT_EQ(preved_majetek(letos, 2024, UcetniOdpisy::NemenitProcento)->Danove_procento, 22.25);
    Majetek starsi = letos;
    starsi.Rok_zarazeni = 2020;
    EXPECT_EQ(preved_majetek(starsi, 2024, UcetniOdpisy::NemenitProcento)->Danove_procento, 11.0);

    Majetek odepsany = drzeny(100000, 10);
    // The accumulated amount equals the tax price set by drzeny, so nothing is left to write off:
    // the total is kept while the rate and the yearly amount become empty.
    odepsany.Opravky_danove_11 = 100000;
    odepsany.Danova_skupina = 2;
    odepsany.Danove_procento = 22.25;
    const Majetek o = *preved_majetek(odepsany, 2024, UcetniOdpisy::NemenitProcento);
    EXPECT_EQ(o.Opravky_danove_11, 100000.0);
    EXPECT_FALSE(o.Danove_procento);
    EXPECT_FALSE(o.Rocni_danovy_odpis);

    Majetek zrychleny = drzeny(150000, 10, 2024);
    zrychleny.Danova_skupina = 2;
    zrychleny.Ktery_rok = 1;
    zrychleny.Rocni_danovy_odpis = 30000;
    const Majetek r = *preved_majetek(zrychleny, 2024, UcetniOdpisy::NemenitProcento);
    // The closing year's 30000 joins the accumulated amount and the year counter goes from 1 to 2.
    // The 120000 left then gives 2 * 120000 / (6 - 1) = 48000.
    EXPECT_EQ(std::tuple(r.Ktery_rok.value_or(0), r.Opravky_danove_11.value_or(0), r.Rocni_danovy_odpis.value_or(0)),
              std::tuple(2.0, 30000.0, 48000.0));

    Majetek du = drzeny(120000, 10);
    du.Danova_skupina = 0;
    du.Danove_procento = 99;
    for (int k = 1; k <= 12; ++k)
        du.odpis[size_t(k)] = 1000;
    // In group 0 the tax amount is the sum of the accounting months, 12 * 1000. The rate of 99
    // must play no part, as it would give 118800.
    EXPECT_EQ(preved_majetek(du, 2024, UcetniOdpisy::Prevzit)->Rocni_danovy_odpis, 12000.0);

    Majetek vyrazeny = drzeny(1000, 10);
    vyrazeny.Mesic_vyrazeni = 5;
    // A record that is not carried over comes back as an empty optional, so a result may be
    // dereferenced only for an asset that is still held.
    EXPECT_FALSE(preved_majetek(vyrazeny, 2024, UcetniOdpisy::ZmenitProcento));
    EXPECT_FALSE(preved_polozku(assets::PolozkaDdm()));
}

// Each of the two tables gets one record to carry over and one to leave behind, so a count of 1 in
// the new year shows that the selection worked. The tree must stay declared before invMaj, whose
// initializer uses it.
struct Prevod {
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    QString invMaj = tree.agenda(QStringLiteral("Inv_maj"));
    Prevod()
    {
        db::Database im(invMaj);
        assets::tabulky::zaloz_chybejici_tabulky(im);
        Majetek m = drzeny(100000, 20);
        assets::zapisMajetek(im, m);
        Majetek v = drzeny(5000, 20);
        v.Inv_cislo = QStringLiteral("V");
        v.Mesic_vyrazeni = 3;
        assets::zapisMajetek(im, v);
        assets::PolozkaDdm p;
        p.Cislo = QStringLiteral("Z");
        p.Kusy = 2;
        assets::dhimPole().insert(im, p);
        p.Cislo = QStringLiteral("nula");
        p.Kusy = 0;
        assets::dhimPole().insert(im, p);
    }
    QString dalsi() const { return QDir(tree.companyDir()).filePath(QStringLiteral("../FIRMA25")); }
    void zalozDalsiRok() const
    {
        tree.addCompany(QStringLiteral("FIRMA25"));
        db::Database ucet(QDir::cleanPath(dalsi() + QStringLiteral("/Ucet")));
        ledger::zaloz_firmu(ucet);
    }
    Zadani zadani() const { return {tree.companyDir(), 2024, UcetniOdpisy::ZmenitProcento}; }
    // Returns -1 for a missing table and 0 for an empty one; the tests rely on the difference.
    qint64 radku(const char *tabulka) const
    {
        db::Database d(QDir::cleanPath(dalsi() + QStringLiteral("/Inv_maj")));
        return d.tableExists(QLatin1String(tabulka)) ? d.rowCount(QLatin1String(tabulka)) : -1;
    }
};

TEST(AssetYearTransfer, TheRunAndItsRerun)
{
    Prevod p;
    // The ledger has to be moved first. The refusal comes before anything is created for the new
    // year.
    EXPECT_EQ(rocni_prevod(p.zadani()).error(), QStringLiteral("Účetnictví dosud nebylo převedeno."));
    EXPECT_FALSE(QDir(p.dalsi()).exists()) << "no folder is made";

    p.zalozDalsiRok();
    Prubeh selhani;
    // Breaks the run off at Him only. The exception has to reach the caller, and no table may be
    // left under the final name.
    selhani.predPrejmenovanim = [](const QString &t) {
        if (t == QLatin1String("Him"))
            throw db::Error(QStringLiteral("Disk je plný."));
    };
    EXPECT_THROW(rocni_prevod(p.zadani(), selhani), db::Error);
    EXPECT_EQ(p.radku("Him"), -1) << "no half-written Him";

    // The same folders are used again, so this also shows that a failed run doesn't block the next
    // one.
    const auto prvni = rocni_prevod(p.zadani());
    ASSERT_TRUE(prvni.ok());
    EXPECT_EQ(prvni->last(), QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."));
    EXPECT_EQ(p.radku("Him"), 1) << "the retired asset stays behind";
    EXPECT_EQ(p.radku("Dhim"), 1) << "the item without pieces stays behind";
    EXPECT_EQ(p.radku("pred_him"), 0);

    const auto druhy = rocni_prevod(p.zadani());
    ASSERT_TRUE(druhy.ok());
    // Tables found in the new year are reported and left alone, and the run still counts as
    // successful.
    EXPECT_EQ(druhy.value(), (QStringList{"HIM již existuje.", "DHIM již existuje.", "Kopíruji ostatní soubory....",
                                          "Ostatní soubory byly převedeny.", "", "PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."}));
    db::Database stary(p.invMaj);
    EXPECT_EQ(stary.rowCount(QStringLiteral("Him")), 2) << "the closing year is only read";
}

TEST(AssetYearTransfer, AnInterruptedCopyEndsWithTheWarning)
{
    Prevod p;
    p.zalozDalsiRok();
    Prubeh stop;
    // Returning false stops the copying. The result is still ok, so the last line is what tells
    // the user about it.
    stop.kopie = [](int, int) { return false; };
    const auto r = rocni_prevod(p.zadani(), stop);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->last(), QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
}

} // namespace
