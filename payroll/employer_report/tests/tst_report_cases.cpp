// The monthly report recomputed from a computed pay run, as the authority reads it: the tax totals
// equal the employees' advances and bonuses, the advance's base is the rounded one its advance was
// computed from, the declaration is the one the pay run applied, and a month outside pension
// insurance has no pension period; each document is valid against the schema.
#include "framework/testing/fixture.h"
#include "payroll/employer_report/recompute.h"
#include "payroll/employer_report/report_register.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/employer_report/report_xml.h"
#include "payroll/employer_report/tests/catalog_checks.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/payslip/rounding.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/golden_march.h"
#include "payroll/testing/payroll_fixture.h"
#include "report_fixture.h"
#include "../../jmhz/tests/xml_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

namespace h = payroll::hlaseni;
namespace katalog = payroll::hlaseni::katalog;
namespace t = payroll::tabulky;
namespace z = payroll::zaokrouhleni;

const QString S(const char *s) { return QString::fromUtf8(s); }

// What one relation of the report must hold.
struct Ocekavani {
    int cislo;
    const char *kdo;
    qint64 a305, a306; // advance after the credits, bonus
    qint64 a297, a298; // rounded base, advance before the credits
    qint64 a307, a309; // withholding base and tax
    bool a419;         // the declaration covers March
    bool sleva;        // the payslip took the taxpayer's credit (a part month asks the clerk, who says No here)
    int a356;          // pension days of March
};

class PripadyHlaseni : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    payroll::VstupVypoctu vstup;

    void SetUp() override
    {
        vstup = pt::vstupBrezna(firma.kontext(3), zt::sourcePath(S("templates/Sablony")));
        ASSERT_TRUE(vstup.ridici.uloz(payroll::souborRidiciMzdy(firma.mzdy())).ok());
        pt::pripravBrezen(mzdy);
        for (const db::TableDef &d : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp(), t::pvyzivuje(),
                                      t::karty(), t::vyzivuje(), t::atributy2(), t::nahrady(), t::rpd()})
            t::zalozChybejici(mzdy, d);
        payroll::jmhz::NastaveniZamestnavatele n;
        n.a004 = S("200");
        n.a221 = S("1234567890");
        n.a137 = S("mzdy@firma.cz");
        n.a411 = S("451");
        n.a412 = S("2001");
        ASSERT_TRUE(payroll::jmhz::zapisNastaveni(payroll::jmhz::dataIni(firma.tree().companyDir()), n));
    }

    // The month computed, its report made and recomputed; the report's ID.
    QString hlaseni(const std::function<void()> &mesic)
    {
        mesic();
        const payroll::VysledekVypoctu v = pt::vypoctiBrezen(mzdy, vstup);
        EXPECT_TRUE(v.listinaZapsana) << v.chyby.join(QLatin1Char('\n')).toStdString();
        // What the person forms need beside the payroll.
        mzdy.exec(S("UPDATE Os_karty SET narozen = '1985-01-01', CSSZ107 = 'CZ' WHERE narozen IS NULL"));
        mzdy.exec(S("UPDATE Os_karty SET Cssz_druh_cinnosti = '1' WHERE COALESCE(Cssz_druh_cinnosti, '') = ''"));
        for (const db::Record &r : mzdy.select(S("SELECT Cislo FROM Os_karty")))
            mzdy.exec(S("INSERT INTO karty (cislo, id, hodnota) VALUES (:c, '10528', 'Praha'), (:c, '10529', '554782')"),
                      {{S("c"), r.value(0)}});
        mzdy.exec(S("UPDATE Os_karty SET Prijmeni = 'Pracovník ' || substr('ABCDEFGHIJKLMNOP', Cislo, 1)"));
        mzdy.exec(S("UPDATE Deti SET Poradi = 1 WHERE COALESCE(Poradi, 0) = 0"));
        QString id;
        {
            db::Transaction tx(mzdy);
            id = h::zalozRadnePodani(mzdy, 3, 2026, QDateTime(QDate(2026, 4, 7), QTime(10, 30)));
            tx.commit();
        }
        const auto p = h::pridejPomery(mzdy, id, 3, 2026, {}, {});
        EXPECT_TRUE(p) << (p ? std::string() : p.error().toStdString());
        const auto r = h::prepocitejPodani(mzdy, id, nastaveni());
        EXPECT_TRUE(r) << (r ? std::string() : r.error().toStdString());
        return id;
    }

    h::NastaveniPrepoctu nastaveni() const
    {
        const payroll::Legislativa &l = vstup.legislativa;
        h::NastaveniPrepoctu n;
        n.rok = 2026;
        n.maxVzSoc = l.max_vz_soc;
        n.nahradaPosledniDen = l.nahrada_posledni_den;
        n.nahradaPosledniDenDrive = l.nahrada_posledni_den_drive;
        n.nahradaPasmaOdMesice = l.nahrada_pasma_od_mesice;
        n.procSocZamestnavatel = l.proc_soc2;
        n.procSocZamestnanec = l.proc_soc;
        n.procSocDuchodce = l.proc_soc_duchodce;
        n.slevaCastecnaInvalidita = l.SlevaNaDani_Mesicni_CastecneInvalidni;
        n.slevaPlnaInvalidita = l.SlevaNaDani_Mesicni_PlneInvalidni;
        n.slevaZtpp = l.SlevaNaDani_Mesicni_ZTPP;
        n.procZdravZamestnanec = 4.5;
        n.procZdravZamestnavatel = 9;
        n.a221 = S("1234567890");
        return n;
    }

    db::Record radek(const char *tabulka, int cislo)
    {
        const auto r = mzdy.select(S("SELECT x.* FROM %1 x JOIN Pomery p ON p.ID = x.%2 WHERE p.RelCislo = :c")
                                       .arg(QLatin1String(tabulka), QLatin1String(qstrcmp(tabulka, "Pomery") == 0 ? "ID" : "IDPomery")),
                                   {{S("c"), cislo}});
        EXPECT_EQ(r.size(), 1u) << tabulka << " of " << cislo;
        return r.empty() ? db::Record() : r.front();
    }
    bool maSlevuNaPoplatnika(int cislo)
    {
        return mzdy.scalar(S("SELECT COUNT(*) FROM Listin03 WHERE Cislo_pracovnika = :c AND Modul = 66"), {{S("c"), cislo}})
                   .toInt() > 0;
    }

    // Every relation against its row of the table, then the report's totals and its document.
    void over(const QString &id, const std::vector<Ocekavani> &pripady)
    {
        const payroll::Legislativa &l = vstup.legislativa;
        qint64 zalohy = 0, bonusy = 0;
        for (const Ocekavani &c : pripady) {
            SCOPED_TRACE(c.kdo);
            const db::Record s = radek("Souhrny", c.cislo);
            const db::Record e = radek("PEldp", c.cislo);
            const db::Record p = radek("Pomery", c.cislo);
            const struct {
                const char *sloupec;
                qint64 hodnota;
            } cisla[] = {{"A305", c.a305}, {"A306", c.a306}, {"A297", c.a297}, {"A298", c.a298},
                         {"A307", c.a307}, {"A309", c.a309}, {"A356", c.a356}};
            for (const auto &x : cisla)
                EXPECT_EQ((qstrcmp(x.sloupec, "A356") == 0 ? e : s).value(QLatin1String(x.sloupec)).toLongLong(), x.hodnota)
                    << x.sloupec;
            // The advance is the rate of the rounded base, 23 % above the threshold.
            if (c.a297 > 0) {
                const qint64 z15 = std::min<qint64>(c.a297, l.hranice_23_mesicni);
                EXPECT_EQ(c.a298, z::zaloha_celkem(z15, l.sazba_dane_1, c.a297 - z15, l.sazba_dane_2));
                EXPECT_EQ(c.a297, z::zaokrouhleny_zaklad(double(c.a297)));
            }
            EXPECT_EQ(s.value(S("A419")).toBool(), c.a419);
            EXPECT_EQ(maSlevuNaPoplatnika(c.cislo), c.sleva) << "the pay run's declaration";
            EXPECT_EQ(s.value(S("A299")).toLongLong(), c.sleva ? 2570 : 0);
            if (c.a356 == 0) {
                EXPECT_EQ(p.value(S("A265")).toInt(), 0) << "the agreement's head count";
                EXPECT_TRUE(e.value(S("A240")).toString().isEmpty());
                EXPECT_TRUE(e.value(S("A241")).isNull());
            }
            zalohy += c.a305;
            bonusy += c.a306;
        }
        const std::optional<db::Record> hlava = h::radekPodleId(mzdy, h::Podani, id);
        ASSERT_TRUE(hlava);
        EXPECT_EQ(hlava->value(S("A034")).toLongLong(), zalohy);
        EXPECT_EQ(hlava->value(S("A035")).toLongLong(), bonusy);

        h::ZdrojPodani zdroj;
        zdroj.dirVystupy = firma.tree().outputs();
        zdroj.dirSablony = zt::sourcePath(S("templates/Sablony"));
        zdroj.email = S("mzdy@firma.cz");
        const h::SestavaPodani d = h::sestavPodani(mzdy, id, zdroj);
        QStringList nalezy;
        for (const h::NalezKontroly &n : d.nalezy)
            nalezy << QString::number(n.CisloPracovnika) + S(": ") + n.Popis;
        EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(d.xml.isEmpty());
        EXPECT_EQ(jt::chybySchematu(d.xml, S("jmhz-1.4.3.4/jmhzPodani.xsd")), QString());
        EXPECT_EQ(katalog::vypis(katalog::kontrolujPodani(d.xml)), QString());
        EXPECT_TRUE(d.xml.contains(QByteArray("<so:danZalohaPoSleve>") + QByteArray::number(zalohy) + "</so:danZalohaPoSleve>"));
    }
};

// 30 000 with a child; 150 000 above the threshold; 11 999 on an agreement below the limit,
// taxed finally; 12 000 with a child, signed with no month list.
TEST_F(PripadyHlaseni, TheGoldenMarch)
{
    const QString id = hlaseni([&] { pt::zapisZlatyBrezen(mzdy); });
    mzdy.exec(S("UPDATE Os_karty SET Cssz_druh_cinnosti = 'T' WHERE Cislo = 3"));
    ASSERT_TRUE(h::prepocitejPodani(mzdy, id, nastaveni()));
    // 30 000: 4500 - 2570 - 1267 = 663. 150 000: 146 901 x 15 % + 3 099 x 23 % = 22 748, less 2570.
    // 12 000: 1800 - 2570 leaves nothing; the child's 1267 is a bonus.
    over(id, {
                 {1, "salary with a child", 663, 0, 30000, 4500, 0, 0, true, true, 31},
                 {2, "above the threshold", 20178, 0, 150000, 22748, 0, 0, true, true, 31},
                 {3, "agreement below the limit", 0, 0, 0, 0, 11999, 1799, false, false, 0},
                 {4, "signed without a month list", 0, 1267, 12000, 1800, 0, 0, true, true, 31},
             });
}

// Three children and a bonus, an agreement to perform work below the limit, a leaver in mid-month
// and a sick employee whose declaration is signed from April.
TEST_F(PripadyHlaseni, AFirmOfThreeChildrenAnAgreementALeaverAndASickEmployee)
{
    const QString id = hlaseni([&] {
        db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), mzdy);
        payroll::OsobniKarta deti = pt::osoba(10);
        deti.Odp_poplatnik = 2570;
        deti.Podepsal_prohlaseni = true;
        deti.PROHLASENI_MESICE = S("1-12");
        karty.insert(deti);
        pt::hruba(mzdy, 10, 25050);
        mzdy.exec(S("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Poradi, Odpocitatelna_dan) VALUES "
                    "(10, 'Dítě', 'Adam', '1401010006', 1, 1267), (10, 'Dítě', 'Bára', '1755050000', 2, 1860), "
                    "(10, 'Dítě', 'Cyril', '1601010004', 3, 2320)"));

        payroll::OsobniKarta dohoda = pt::osoba(11);
        dohoda.Jake_socialni = 3;
        dohoda.Jake_zdravotni = 4;
        dohoda.Jaka_dan = 2;
        karty.insert(dohoda);
        pt::hruba(mzdy, 11, 8000);

        payroll::OsobniKarta odchod = pt::osoba(12);
        odchod.Odp_poplatnik = 2570;
        odchod.Podepsal_prohlaseni = true;
        odchod.PROHLASENI_MESICE = S("1-3");
        odchod.pomer_do = QDate(2026, 3, 14);
        karty.insert(odchod);
        pt::hruba(mzdy, 12, 14000);

        payroll::OsobniKarta nemocny = pt::osoba(13);
        nemocny.Odp_poplatnik = 2570;
        nemocny.Podepsal_prohlaseni = true;
        nemocny.PROHLASENI_MESICE = S("4-12");
        karty.insert(nemocny);
        pt::hruba(mzdy, 13, 18000);
        mzdy.exec(S("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Typ_nahrady, Vyloucene_dny, Celkova_nahrada) "
                    "VALUES (13, 3, 0, 10, 3000)"));
    });
    mzdy.exec(S("UPDATE Os_karty SET Cssz_druh_cinnosti = 'T' WHERE Cislo = 11"));
    ASSERT_TRUE(h::prepocitejPodani(mzdy, id, nastaveni()));
    // 25 050 rounds up to 25 100: 3765 - 2570 = 1195, less the children's 5447 gives the bonus 4252.
    // The leaver's part month: the clerk declines the credits, 2100 in full. 18 000 without the
    // declaration in March: 2700 in full.
    over(id, {
                 {10, "three children and a bonus", 0, 4252, 25100, 3765, 0, 0, true, true, 31},
                 {11, "agreement below the limit", 0, 0, 0, 0, 8000, 1200, false, false, 0},
                 {12, "leaver on the 14th", 2100, 0, 14000, 2100, 0, 0, true, false, 14},
                 {13, "sick, declaration from April", 2700, 0, 18000, 2700, 0, 0, false, false, 31},
             });
    EXPECT_EQ(radek("PEldp", 13).value(S("A358")).toInt(), 10);
    EXPECT_EQ(radek("PEldp", 13).value(S("A240")).toString(), S("1++"));
    EXPECT_EQ(radek("Souhrny", 10).value(S("A303")).toInt(), 5447);
    EXPECT_EQ(radek("Souhrny", 10).value(S("A304")).toInt(), 1195);
}

} // namespace
