// The post codes and birth numbers as every e-form that carries them checks them, and the
// e-forms' settings offered from the employer settings.
#include "eform_testing.h"

#include "payroll/eforms/eldp.h"
#include "payroll/eforms/hzupn.h"
#include "payroll/eforms/onz.h"
#include "payroll/eforms/vpdpp.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/legislation/settings.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/codepage.h"
#include "platform/io/inifile.h"

#include <functional>

namespace {

using namespace payroll::eforms;

// The two forms whose output is validated against a schema in the post code test.
const QString onzXsd = QStringLiteral("onz2022/ONZ2022_20230616.xsd");
const QString eldpXsd = QStringLiteral("eldp09/ELDP09.xsd");

// One employee's file on each of the four forms, or the refusal.
class Kontroly : public ::testing::Test {
protected:
    // The order of these members matters: the database is opened in the folder that the company
    // fixture provides, so the fixture must be constructed first and destroyed last.
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    void SetUp() override
    {
        // The row belongs to employee 12 and month 2, the same month that formular() sets for the
        // VPDPP, the only one of the four forms that is handed the database.
        mzdy.createTable(payroll::listinDef(2));
        mzdy.exec(QStringLiteral("INSERT INTO Listin02 (Mesic, Cislo_pracovnika, Modul, Hodnota) VALUES (2, 12, 6, 2000)"));
    }

    static QString text(const QByteArray &data, bool cp1250)
    {
        // The pension record is in code page 1250; the other form read here is UTF-8 with a
        // three-byte mark in front.
        return cp1250 ? io::fromCp1250(data) : QString::fromUtf8(data.mid(3));
    }

    // Gives the four forms one way in, so a test can loop over their names. The moment of creation
    // is fixed, which keeps the results independent of the day of the run.
    io::Result<Podani> formular(const QString &druh, const db::Record &p)
    {
        const QDateTime kdy(QDate(2026, 3, 15), QTime(10, 20, 30));
        if (druh == QLatin1String("ONZ"))
            return onz(et::onzZa(p, kdy));
        if (druh == QLatin1String("ELDP"))
            return eldp(et::eldpZa(p, kdy));
        if (druh == QLatin1String("HZUPN")) {
            VstupHzupn v;
            v.pracovnik = p;
            v.firma = et::firma();
            v.nastaveni = et::nastaveni();
            v.vystaveno = kdy.date();
            v.kdy = kdy;
            return hzupn(v);
        }
        // Any name not matched above ends up here, so a mistyped name would silently test the
        // VPDPP.
        VstupVpdpp v;
        // This form takes a list of employees; the others take a single one.
        v.pracovnici = {p};
        v.firma = et::firma();
        v.nastaveni = et::nastaveni();
        v.akce = 1;
        v.mesic = 2;
        v.rok = 2026;
        v.kdy = kdy;
        return vpdpp(mzdy, v);
    }
};

const QString kdo = QStringLiteral(" zaměstnance Zkušební Jana (pracovník č. 12)");

TEST_F(Kontroly, PostCodesAreCheckedAlikeAndAForeignOneGoesOutWholeWithoutItsPostOffice)
{
    // Each case is either a refusal with the same message on both forms or a pair of expected
    // fragments. The fragments differ in the order of attributes and in the post office: the ONZ
    // cuts "Liberec" to "Liber", the ELDP keeps it whole. For the foreign address the ONZ drops
    // the attribute and the ELDP leaves it empty. The code that is too long has 12 characters once
    // its blank is removed, one over the limit of 11.
    struct Pripad {
        const char *nazev;
        QString psc, stat, posta;
        QString chyba;      // the refusal on both forms, empty when the files are written
        const char *onz;    // what the files hold
        const char *eldp;
    } const pripady[] = {
        {"empty", QString(), QStringLiteral("CZ"), QStringLiteral("Liberec"),
         QStringLiteral("Není vyplněno: PSČ (adresa) (pracovník č. 12)."), nullptr, nullptr},
        {"a letter in a Czech code", QStringLiteral("46A01"), QStringLiteral("CZ"), QStringLiteral("Liberec"),
         QStringLiteral("PSČ (adr/pnu)") + kdo + QStringLiteral(" \"46A01\" musí mít pět číslic."), nullptr, nullptr},
        {"Czech", QStringLiteral("460 01"), QStringLiteral("CZ"), QStringLiteral("Liberec"), QString(),
         "pnu=\"46001\" cit=\"Liberec\" cnt=\"CZ\" pos=\"Liber\" />", "pos=\"Liberec\" pnu=\"46001\" cnt=\"CZ\"/>"},
        {"foreign", QStringLiteral("SW1A 1AA"), QStringLiteral("GB"), QStringLiteral("London"), QString(),
         "pnu=\"SW1A1AA\" cit=\"London\" cnt=\"GB\" />", "pos=\"\" pnu=\"SW1A1AA\" cnt=\"GB\"/>"},
        {"foreign, too long", QStringLiteral("123456 789012"), QStringLiteral("GB"), QStringLiteral("London"),
         QStringLiteral("PSČ (adr/pnu)") + kdo + QStringLiteral(" \"123456789012\" smí mít nejvýše 11 písmen a číslic."),
         nullptr, nullptr},
    };
    for (const Pripad &c : pripady) {
        // A fresh row for every case keeps one case's changes out of the next.
        db::Record p = et::zkusebni();
        p.setValue(QStringLiteral("Psc"), c.psc);
        p.setValue(QStringLiteral("CSSZ101"), c.stat);
        p.setValue(QStringLiteral("Posta"), c.posta);
        // The town follows the state, as the expected fragments contain it too.
        p.setValue(QStringLiteral("Bydliste"), c.stat == QLatin1String("CZ") ? QStringLiteral("Liberec") : QStringLiteral("London"));
        // Each form is paired with its schema and its own expected fragment; a refused case never
        // reads the fragment, which is null there.
        for (const auto &[druh, xsd, je] : {std::tuple{"ONZ", onzXsd, c.onz}, std::tuple{"ELDP", eldpXsd, c.eldp}}) {
            SCOPED_TRACE(std::string(c.nazev) + " on " + druh);
            const io::Result<Podani> r = formular(QLatin1String(druh), p);
            if (!c.chyba.isEmpty()) {
                ASSERT_FALSE(r);
                // The comparison is exact, so a second message added to the refusal would fail the
                // test as well.
                EXPECT_EQ(r.error(), c.chyba);
                continue;
            }
            ASSERT_TRUE(r) << r.error().toStdString();
            const QString t = text(r->data, druh == QLatin1String("ELDP"));
            EXPECT_TRUE(t.contains(QLatin1String(je))) << t.toStdString();
            // The fragment proves the values and the schema proves the rest of the file, including
            // the length and shape of the code.
            EXPECT_TRUE(et::platiSchema(r->data, xsd));
        }
    }
}

TEST_F(Kontroly, BirthNumbersAreCheckedAlikeOnTheFourForms)
{
    // The ending shared by the refusals for a wrong check digit; the label, the employee and the
    // number are put before it.
    const QString spatna = QStringLiteral(" nemá platnou kontrolní číslici (desetimístné rodné číslo musí být dělitelné 11).");
    // The rule for ten digits is divisibility by 11: 8001011227 passes, 8555150011 leaves 1 and is
    // refused. In the last two cases the first nine digits leave 10 and the tenth is 0. That is
    // accepted for a birth in 1980 and refused for one in 1990. A nine-digit number has no check
    // digit, so only its length counts.
    struct Pripad {
        const char *nazev;
        QString rc;
        const char *chyba; // the refusal after the element's label and the employee, or none
        bool prazdne = false;
    } const pripady[] = {
        {"empty", QString(), nullptr, true},
        {"seven digits", QStringLiteral("800101/1"), " \"8001011\" musí mít 9 nebo 10 číslic."},
        {"nine digits", QStringLiteral("530101/123"), nullptr},
        {"ten digits divisible by 11", QStringLiteral("800101/1227"), nullptr},
        {"ten digits, a wrong check digit", QStringLiteral("855515/0011"), "bad"},
        {"remainder 10 and 0 before 1986", QStringLiteral("800101/0040"), nullptr},
        {"remainder 10 and 0 from 1986 on", QStringLiteral("900101/0030"), "bad"},
    };
    // The forms share the check but not the name of the element, so each message starts with the
    // form's own label.
    const std::pair<const char *, QString> formulare[] = {
        {"ONZ", QStringLiteral("Rodné číslo (client/bno)")},
        {"ELDP", QStringLiteral("Rodné číslo (client/bno)")},
        {"HZUPN", QStringLiteral("Rodné číslo (pojistenec/rodCislo)")},
        {"VPDPP", QStringLiteral("Rodné číslo (zamestnanec/rodneCislo)")},
    };
    for (const Pripad &c : pripady)
        for (const auto &[druh, prvek] : formulare) {
            SCOPED_TRACE(std::string(c.nazev) + " on " + druh);
            db::Record p = et::zkusebni();
            p.setValue(QStringLiteral("rc"), c.rc);
            const io::Result<Podani> r = formular(QLatin1String(druh), p);
            // Only the pension record cannot go without the number.
            if (c.prazdne && druh == QLatin1String("ELDP")) {
                // The other three forms go on to the next condition and must accept the empty
                // number.
                ASSERT_FALSE(r);
                EXPECT_EQ(r.error(), QStringLiteral("Není vyplněno: ") + prvek + kdo + QLatin1Char('.'));
                continue;
            }
            // A null text marks a case in which the file must be written.
            if (!c.chyba) {
                EXPECT_TRUE(r) << r.error().toStdString();
                continue;
            }
            ASSERT_FALSE(r);
            // The message quotes the number without its slash, the way the forms check it.
            const QString cislice = QString(c.rc).remove(QLatin1Char('/'));
            // "bad" is only a marker: it stands for the quoted number followed by the long ending.
            // Any other text is taken as the complete ending.
            const QString konec = qstrcmp(c.chyba, "bad") == 0 ? QStringLiteral(" \"") + cislice + QLatin1Char('"') + spatna
                                                                 : QString::fromUtf8(c.chyba);
            EXPECT_EQ(r.error(), prvek + kdo + konec);
        }
}

// The e-forms' own office and symbol, when empty, are offered from the employer settings.
TEST_F(Kontroly, EmptySettingsAreOfferedFromTheEmployerSettings)
{
    // The employer settings live in a file of their own, found from the company's folder, while
    // the e-forms read theirs from the payroll folder. The test needs both paths to see a value
    // pass from one to the other.
    const QString dataIni = payroll::jmhz::dataIni(firma.tree().companyDir());
    payroll::jmhz::NastaveniZamestnavatele zam;
    // The offer below shows which field feeds which: a004 becomes the office code and a221 the
    // variable symbol.
    zam.a004 = QStringLiteral("181");
    zam.a221 = QStringLiteral("2748162500");
    ASSERT_TRUE(payroll::jmhz::zapisNastaveni(dataIni, zam));

    // Making the offer writes nothing; the values are stored only by prevezmi_nastaveni_cssz
    // below.
    const NabidkaCssz n = nabidka_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir());
    EXPECT_EQ(n.okres, QStringLiteral("181"));
    EXPECT_EQ(n.vs, QStringLiteral("2748162500"));
    // With both values missing, the question names both and shows what would be taken over.
    EXPECT_EQ(otazka_nabidky(n),
              QStringLiteral("V Nastavení mezd na záložce „ČSSZ“, odkud je čtou e-podání, není vyplněn kód OSSZ ani variabilní "
                             "symbol.\nPřevzít z Nastavení zaměstnavatele (kód OSSZ 181, variabilní symbol 2748162500)?"));
    ASSERT_TRUE(prevezmi_nastaveni_cssz(firma.mzdy(), n));
    // The settings are loaded again, so the test sees what was stored and not the offer it passed
    // in.
    const NastaveniCssz c = nacti_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir());
    EXPECT_EQ(c.okres, QStringLiteral("181"));
    EXPECT_EQ(c.vs, QStringLiteral("2748162500"));
    // Once both values are filled in, there is nothing left to offer.
    EXPECT_TRUE(nabidka_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir()).prazdna());

    // A value of the e-forms' own is kept; only the empty one is offered.
    io::IniFile(firma.mzdy() + QStringLiteral("/Nastaveni.ini")).writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QString());
    // Only the symbol was emptied, so the office must come back empty in the offer although the
    // employer settings still hold 181.
    const NabidkaCssz jenVs = nabidka_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir());
    EXPECT_TRUE(jenVs.okres.isEmpty());
    EXPECT_EQ(jenVs.vs, QStringLiteral("2748162500"));
}

} // namespace
