// The VAT return filing DPHDP3: golden bytes, the schema, and the figures as the form states them.
#include "framework/testing/fixture.h"
#include "ledger/vat/control_statement.h"
#include "ledger/vat/summary_report.h"
#include "ledger/vat/tests/vat_fixture.h"
#include "ledger/vat/tests/xml_schema.h"
#include "ledger/vat/vat_return.h"
#include "ledger/vat/vat_return_xml.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::vat;

namespace {

// A complete regular return for March 2024 that the tests below alter one point at a time. The
// figures agree with each other: 210 of tax less 12 of deduction is the 198 in row 64. The
// ampersand in the name, the blank in the postcode and the dot in the activity are there to be
// escaped or removed on the way to the file.
PriznaniDph priznani()
{
    PriznaniDph p;
    HlavickaPriznani &h = p.hlavicka;
    h.Dic = QStringLiteral("12345678");
    h.Pravnicka1 = QStringLiteral("Pila & syn s.r.o.");
    h.Psc = QStringLiteral("602 00");
    h.Obec = QStringLiteral("Brno");
    h.Ulice = QStringLiteral("Dlouhá");
    // The house number already contains an orientation number, but the separate field below takes
    // precedence: the file states 154 and 3a, not 3.
    h.Cp = QStringLiteral("154/3");
    h.Co = QStringLiteral("3a");
    h.Stat = QStringLiteral("Česká republika");
    h.Telefon = QStringLiteral("541 000 000");
    h.Email = QStringLiteral("pila@example.cz");
    h.ProhlaseniPrijmeni = QStringLiteral("Novák");
    h.ProhlaseniJmeno = QStringLiteral("Jan");
    h.ProhlaseniVztah = QStringLiteral("jednatel");
    h.ProhlaseniSestavilJmeno = QStringLiteral("Eva");
    h.ProhlaseniSestavilPrijmeni = QStringLiteral("Malá");
    h.ProhlaseniTelefon = QStringLiteral("777 123 456");
    h.Cinnost = QStringLiteral("16.10");
    // The period the figures were computed for, spoctene, is left as constructed; a return in that
    // state is filed without the comparison of the two periods.
    p.obdobi = obdobi_priznani(3, 3, 2024);
    for (const QString &n : pole_priznani())
        p.pole[n] = QStringLiteral("0");
    p.pole[QStringLiteral("1a")] = QStringLiteral("1000");
    p.pole[QStringLiteral("1b")] = QStringLiteral("210");
    p.pole[QStringLiteral("41a")] = QStringLiteral("100");
    p.pole[QStringLiteral("41b")] = QStringLiteral("12");
    p.pole[QStringLiteral("21")] = QStringLiteral("5000");
    p.pole[QStringLiteral("46a")] = QStringLiteral("12");
    p.pole[QStringLiteral("52a")] = QStringLiteral("0,5");
    p.pole[QStringLiteral("62")] = QStringLiteral("210");
    p.pole[QStringLiteral("63")] = QStringLiteral("12");
    p.pole[QStringLiteral("64")] = QStringLiteral("198");
    return p;
}

// Settings that hold just the tax office and its workplace. An empty pracufo stands for a company
// that has no workplace set.
ledger::NastaveniParametru mfcr(int ufo = 10, const QString &pracufo = QStringLiteral("3002"))
{
    ledger::NastaveniParametru n;
    n.c_ufo = ufo;
    n.c_pracufo = pracufo;
    return n;
}

// The filing date is fixed because it is written into the file as d_poddp; with today's date the
// expected texts would change daily.
const QDate kDnes(2024, 4, 15);

// Writes the return under a fixed name, without the check of the period that vytvor_xml_priznani
// makes, so periods such as months 2 to 5 can be written here too.
QString zapis(const QTemporaryDir &dir, const PriznaniDph &p, const ledger::NastaveniParametru &n = mfcr())
{
    const io::Result<QString> r = zapis_pisemnost(dir.path(), QStringLiteral("DPH.xml"), dphdp3(p, n, 2024, kDnes));
    // EXPECT is used because ASSERT can stand only in a function that returns nothing. After a
    // failure the caller gets an empty path.
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return r.ok() ? r.value() : QString();
}

// Cuts the text from the start of VetaD to the start of VetaP, so the blank that follows the
// closing of the element belongs to the result and to the expected texts.
QString vetaD(const PriznaniDph &p)
{
    const QString t = text_pisemnosti(dphdp3(p, mfcr(), 2024, kDnes));
    return t.mid(t.indexOf(QLatin1String("<VetaD")), t.indexOf(QLatin1String("<VetaP")) - t.indexOf(QLatin1String("<VetaD")));
}

TEST(PriznaniXml, GoldenFileOfTheReturnAndItsSchema)
{
    zt::CompanyTree tree;
    // vytvor_xml_priznani takes no date, so the clock has to be stopped before it is called. It is
    // released straight after the call, ahead of the ASSERT that could leave the test and let the
    // fixed time reach other tests.
    io::Clock::setFixed(QDateTime(kDnes, QTime(12, 0)));
    framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA24"));
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_xml_priznani(priznani(), firma, dir.path());
    io::Clock::reset();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(QFileInfo(r.value()).fileName(), QStringLiteral("DPH_2024-03.xml")); // named by the period
    // The golden file bears the filing date in its name, the written one the period; only their
    // contents are compared.
    EXPECT_TRUE(vat_test::jakoZlaty(r.value(), QStringLiteral("DPH_15.4.2024.xml")));
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphdp3_epo2.xsd"));
    // The whole document is one line, so a line break anywhere in it is a change of format.
    EXPECT_FALSE(zt::readFile(r.value()).contains('\n'));
}

TEST(PriznaniXml, EveryKindOfReturnPassesTheSchema)
{
    struct Pripad {
        const char *nazev;
        // Each change is applied to a fresh return and fresh settings, so the cases do not build
        // on each other.
        std::function<void(PriznaniDph &, ledger::NastaveniParametru &)> uprav;
    } pripady[] = {
        {"all zero",
         [](PriznaniDph &p, ledger::NastaveniParametru &) {
             for (auto &[n, h] : p.pole)
                 h = QStringLiteral("0");
         }},
        {"quarter", [](PriznaniDph &p, ledger::NastaveniParametru &) { p.obdobi = obdobi_priznani(4, 6, 2024); }},
        {"months 2 to 5", [](PriznaniDph &p, ledger::NastaveniParametru &) { p.obdobi = obdobi_priznani(2, 5, 2024); }},
        {"natural person",
         [](PriznaniDph &p, ledger::NastaveniParametru &n) {
             // The name consists of blanks, not of an empty text, so the case also covers a field
             // that only looks cleared.
             p.hlavicka.Pravnicka1 = QStringLiteral("   ");
             p.hlavicka.FyzickaPrijmeni = QStringLiteral("Dvořák");
             p.hlavicka.FyzickaJmeno = QStringLiteral("Petr");
             p.hlavicka.FyzickaTitul = QStringLiteral("Ing.");
             n.c_pracufo.clear();
             p.hlavicka.Cp.clear();
         }},
        {"supplementary and corrective",
         [](PriznaniDph &p, ledger::NastaveniParametru &) {
             p.radne = false;
             p.dodatecne = true;
             p.opravne = true;
             p.pole[QStringLiteral("66")] = QStringLiteral("-198");
             // Gives 95.5 percent, which makes the schema check meet a coefficient with a decimal
             // place.
             p.pole[QStringLiteral("53a")] = QStringLiteral("0,955");
         }},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        PriznaniDph p = priznani();
        ledger::NastaveniParametru n = mfcr();
        c.uprav(p, n);
        QTemporaryDir dir;
        EXPECT_TRUE(vat_test::platiSchema(zapis(dir, p, n), "dphdp3_epo2.xsd"));
    }
}

// January by hand, rates 21/12/0: a sale of 100 000 + 21 000 and its credit note of
// -10 000,40 - 2 100,08; a building work under reverse charge, 50 000 with 10 500 owed and deducted
// (two documents, the panel holds one code per rate); a machine of 200 000 on 022 with 42 000
// deducted, which row 47 repeats.
std::map<QString, QString> leden(vat_test::Denik &d)
{
    // The rules come from the same journal, so januar has to have stored them by now.
    const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 1, 1, ledger::vat::nacti_pravidla(d.db()));
    std::map<QString, QString> pole;
    for (const QString &n : pole_priznani())
        pole[n] = QStringLiteral("0");
    // The computed numbers are laid over the zeros as texts, the form that both the totals and the
    // file work with. Fields that the computation did not give stay "0", so callers may read any
    // field with at().
    for (const auto &[n, h] : v.pole)
        pole[n] = QString::number(h);
    // False asks for an ordinary return, where the difference goes into row 64 or 65 and not into
    // 66.
    EXPECT_TRUE(prepocti_soucty(pole, false).ok());
    return pole;
}

// Posts one line of a January document on account su, with md as the debit and dal as the credit.
// The VAT code, base and tax all go into the DPH22 columns; the further lines of a document are
// added without a code, so that its tax is counted once.
void dokladLedna(vat_test::Denik &d, int cislo, int kod, double zaklad, double dan, int su, double md, double dal)
{
    ledger::UcetniZaznam z = vat_test::Denik::radek(1, cislo, su, 0, md, dal);
    z.DPH22_kod = kod;
    z.DPH22_zaklad = zaklad;
    z.DPH22_Kcs = dan;
    d.pridej(z);
}

void januar(vat_test::Denik &d)
{
    dokladLedna(d, 1, 1, 100000, 21000, 311, 121000, 0);
    // The credit note is posted as a negative debit. Rounding comes after the sum: 100000 -
    // 10000.40 = 89999.60 gives 90000, and 21000 - 2100.08 = 18899.92 gives 18900.
    dokladLedna(d, 2, 1, -10000.40, -2100.08, 311, -12100.48, 0);
    dokladLedna(d, 3, 10, 50000, 10500, 343, 0, 10500);
    dokladLedna(d, 4, 43, 50000, 10500, 343, 10500, 0);
    dokladLedna(d, 5, 40, 200000, 42000, 321, 0, 242000);
    // These lines join document 5 by its number. The one on 022 equals the base of 200000, so the
    // whole 42000 of tax goes to row 47.
    d.pridej(vat_test::Denik::radek(1, 5, 22, 0, 200000, 0)).pridej(vat_test::Denik::radek(1, 5, 343, 21, 42000, 0));
    // Nothing is posted on 042 in this January; its rule is there for the next test, which adds an
    // invoice with such a line.
    d.pravidlo(47, 22, QStringLiteral("*")).pravidlo(47, 42, QStringLiteral("*"));
}

TEST(PriznaniXml, HandComputedJanuaryGivesItsRowsAndPassesTheSchema)
{
    vat_test::Denik d;
    januar(d);
    PriznaniDph p = priznani();
    p.obdobi = obdobi_priznani(1, 1, 2024);
    p.pole = leden(d);
    // The totals follow from the rows: deductions of 42000 + 10500 = 52500, tax of 18900 + 10500 =
    // 29400, and the difference of 23100 as a refund in row 65.
    const std::map<QString, QString> ocekavane = {
        {"1a", "90000"},  {"1b", "18900"}, {"10a", "50000"}, {"10b", "10500"}, {"40a", "200000"}, {"40b", "42000"},
        {"43a", "50000"}, {"43b", "10500"}, {"47a", "200000"}, {"47b", "42000"}, {"47c", "0"},     {"46a", "52500"},
        {"62", "29400"},  {"63", "52500"}, {"64", "0"},      {"65", "23100"}, {"66", "0"}};
    for (const auto &[n, h] : ocekavane) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_EQ(p.pole[n], h);
    }
    QTemporaryDir dir;
    const QString soubor = zapis(dir, p);
    EXPECT_TRUE(vat_test::platiSchema(soubor, "dphdp3_epo2.xsd"));
    const QString t = QString::fromUtf8(zt::readFile(soubor));
    // The pieces hold neighbouring attributes in their order. The leading blank matters, since
    // without it a name could also be found as the end of a longer one. The last piece shows the
    // refund of row 65 written as dano_no.
    for (const char *a : {" obrat23=\"90000\" dan23=\"18900\" ", " dan_rpren23=\"10500\" ", " rez_pren23=\"50000\" ",
                          " nar_maj=\"200000\" nar_zdp23=\"50000\" od_maj=\"42000\" od_zdp23=\"10500\" ",
                          "<Veta6 dan_zocelk=\"29400\" dano_no=\"23100\" odp_zocelk=\"52500\" />"})
        EXPECT_TRUE(t.contains(QLatin1String(a))) << a << "\n" << t.toStdString();
}

// The same January with one more received invoice: 50 000 on 042 and 10 000 on 501, 12 600 of tax
// at 21 %. Row 47 takes the asset line's 50 000 and its 10 500 (12 600 × 50 000 / 60 000), not the
// cost line's 2 100; besides the invoice's own row 40 and the totals, no row changes.
TEST(PriznaniXml, HandComputedJanuaryWithAnAssetAndACostLineOnOneInvoice)
{
    // The journal without the extra invoice gives the expected values, so the comparison below
    // shows which fields the invoice touches and that the others are left alone.
    vat_test::Denik bez;
    januar(bez);
    vat_test::Denik d;
    januar(d);
    dokladLedna(d, 6, 40, 60000, 12600, 321, 0, 72600);
    d.pridej(vat_test::Denik::radek(1, 6, 42, 0, 50000, 0)).pridej(vat_test::Denik::radek(1, 6, 501, 0, 10000, 0));
    d.pridej(vat_test::Denik::radek(1, 6, 343, 21, 12600, 0));
    std::map<QString, QString> ocekavane = leden(bez);
    // Document 6 adds 60000 and 12600 to row 40, but only 50000 and 10500 to row 47. The totals
    // 46a and 63 grow by the full 12600 to 65100, and the refund becomes 65100 - 29400 = 35700.
    const std::map<QString, QString> zmeny = {{"40a", "260000"}, {"40b", "54600"}, {"47a", "250000"}, {"47b", "52500"},
                                              {"46a", "65100"},  {"63", "65100"},  {"65", "35700"}};
    for (const auto &[n, h] : zmeny)
        ocekavane[n] = h;
    const std::map<QString, QString> pole = leden(d);
    // Runs over every field of the return and not just the changed ones, so a figure that strays
    // into another row is noticed.
    for (const QString &n : pole_priznani()) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_EQ(pole.at(n), ocekavane.at(n));
    }
    PriznaniDph p = priznani();
    p.obdobi = obdobi_priznani(1, 1, 2024);
    p.pole = pole;
    QTemporaryDir dir;
    const QString soubor = zapis(dir, p);
    EXPECT_TRUE(vat_test::platiSchema(soubor, "dphdp3_epo2.xsd"));
    EXPECT_TRUE(QString::fromUtf8(zt::readFile(soubor)).contains(QLatin1String(" nar_maj=\"250000\" nar_zdp23=\"50000\" od_maj=\"52500\" ")));
}

// "1" typed after the copied "1" made months 1-11, filed as November with January's figures: the
// file is refused before it is written.
TEST(PriznaniXml, AReturnOfElevenMonthsWritesNoFile)
{
    zt::CompanyTree tree;
    const framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA24"));
    PriznaniDph p = priznani();
    // Months 1 to 11 turn into month 11 with days from 1.1. to 30.11., and the days outside
    // November are what the check refuses.
    p.obdobi = obdobi_priznani(1, 11, 2024);
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_xml_priznani(p, firma, dir.path());
    ASSERT_FALSE(r.ok());
    // The path of the temporary directory stands in the middle of the message, so only its
    // beginning and its end are compared.
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("Dny od a do (1.1.2024 - 30.11.2024) musí ležet v období přiznání "
                                                    "1.11.2024 - 30.11.2024.\nSoubor ")))
        << r.error().toStdString();
    EXPECT_TRUE(r.error().endsWith(QStringLiteral(" nebyl uložen."))) << r.error().toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A new company's return and control statement: the same street, number, postcode and town from
// the company data however its third line is written, and the same signer, preparer, phone and
// e-mail from the tax-office parameters; each file passes its schema.
TEST(PriznaniXml, ReturnAndControlStatementStateTheSameAddressAndPersons)
{
    // Cuts out the opening tag of VetaP with its attributes, which hold the address and the
    // persons of the filer.
    const auto vetaP = [](const QString &soubor) {
        const QString t = QString::fromUtf8(zt::readFile(soubor));
        const qsizetype a = t.indexOf(QLatin1String("<VetaP"));
        return t.mid(a, t.indexOf(u'>', a) - a);
    };
    // Reads one attribute by its name with a blank before it, so that a name which ends another
    // one is not taken for it. A missing attribute gives a marker text, which keeps it apart from
    // one that is written empty.
    const auto atribut = [](const QString &veta, const char *nazev) {
        const QString klic = QStringLiteral(" %1=\"").arg(QLatin1String(nazev));
        const qsizetype a = veta.indexOf(klic);
        if (a < 0)
            return QStringLiteral("<chybí>");
        const qsizetype z = a + klic.size();
        return veta.mid(z, veta.indexOf(u'"', z) - z);
    };
    // Town first, postcode first, and a postcode without its blank must all come out as the same
    // two values.
    for (const char *adr3 : {"Brno 602 00", "602 00 Brno", "60200 Brno"}) {
        SCOPED_TRACE(adr3);
        vat_test::Denik d;
        const framework::FiremniUdaje firma{QStringLiteral("Pila s.r.o."), QStringLiteral("Dlouhá 154/3"),
                                            QString::fromUtf8(adr3), QStringLiteral("12345678"),
                                            QStringLiteral("CZ12345678")};
        ledger::NastaveniParametru n = mfcr();
        n.opr_jmeno = QStringLiteral("Jan");
        n.opr_prijmeni = QStringLiteral("Novák");
        n.opr_postaveni = QStringLiteral("jednatel");
        n.sest_jmeno = QStringLiteral("Eva");
        n.sest_prijmeni = QStringLiteral("Malá");
        n.sest_telef = QStringLiteral("777123456");
        n.email = QStringLiteral("pila@example.cz");
        const QString ini = d.slozka() + QStringLiteral("/Nastaveni.ini");
        // The settings have to be saved before dopln_hlavicku, which reads the signer, the
        // preparer and the contacts from this file.
        ledger::zapis_nastaveni(ini, n);
        PriznaniDph p;
        p.obdobi = obdobi_priznani(3, 3, 2024);
        dopln_hlavicku(p.hlavicka, firma, ini);
        QTemporaryDir dir;
        const QString dph = zapis(dir, p, n);
        ZadaniKh z;
        z.rok = 2024;
        z.polozka = 2;
        z.dnes = kDnes;
        // The two filings get their filer by different routes: the return through its header, the
        // control statement through podatel from the settings and the company. The journal has no
        // rows here, so the statement's figures play no part.
        const io::Result<QString> kh = vytvor_kh(d.db(), z, podatel(n, firma), dir.path());
        ASSERT_TRUE(kh.ok()) << kh.error().toStdString();
        EXPECT_TRUE(vat_test::platiSchema(dph, "dphdp3_epo2.xsd"));
        EXPECT_TRUE(vat_test::platiSchema(kh.value(), "dphkh1_epo2.xsd"));
        const QString p1 = vetaP(dph), p2 = vetaP(kh.value());
        for (const char *a : {"ulice", "c_pop", "psc", "naz_obce", "opr_jmeno", "opr_prijmeni", "opr_postaveni",
                              "sest_jmeno", "sest_prijmeni", "sest_telef", "email", "dic", "c_ufo", "c_pracufo"}) {
            SCOPED_TRACE(a);
            EXPECT_EQ(atribut(p1, a), atribut(p2, a)) << p1.toStdString() << "\n" << p2.toStdString();
        }
        // The loop compares the two files only with each other, and an attribute left out of both
        // would count as equal. These lines fix what the values themselves must be.
        EXPECT_EQ(atribut(p1, "psc"), QStringLiteral("60200"));
        EXPECT_EQ(atribut(p1, "naz_obce"), QStringLiteral("Brno"));
        EXPECT_EQ(atribut(p1, "c_pop"), QStringLiteral("154"));
        EXPECT_EQ(atribut(p1, "opr_postaveni"), QStringLiteral("jednatel"));
        EXPECT_EQ(atribut(p1, "sest_telef"), QStringLiteral("777123456"));
    }
}

// A signer typed into the return's header and kept by the return form reaches the control
// statement and the summary report, and "Lesní 154/3" is number 154, orientation number 3 in all
// three; each file passes its schema.
TEST(PriznaniXml, TheThreeFilingsOfAMonthNameOneAddressAndOneSigner)
{
    // Cuts out the opening tag of VetaP, the same way for all three filings.
    const auto vetaP = [](const QString &soubor) {
        const QString t = QString::fromUtf8(zt::readFile(soubor));
        const qsizetype a = t.indexOf(QLatin1String("<VetaP"));
        return t.mid(a, t.indexOf(u'>', a) - a);
    };
    vat_test::Denik d;
    const framework::FiremniUdaje firma{QStringLiteral("Pila s.r.o."), QStringLiteral("Lesní 154/3"),
                                        QStringLiteral("602 00 Brno"), QStringLiteral("12345678"),
                                        QStringLiteral("CZ12345678")};
    ledger::NastaveniParametru n = mfcr();
    n.opr_jmeno = QStringLiteral("Jan");
    n.opr_prijmeni = QStringLiteral("Novák");
    n.opr_postaveni = QStringLiteral("jednatel");
    const QString ini = d.slozka() + QStringLiteral("/Nastaveni.ini");
    // The first signer is stored in the settings; the different one typed into the header further
    // down must win over it in all three files.
    ledger::zapis_nastaveni(ini, n);
    // The return as the form fills it, with another signer typed over and kept on closing.
    PriznaniDph p;
    p.obdobi = obdobi_priznani(3, 3, 2024);
    // The saved header is read first and then completed, because dopln_hlavicku fills in only what
    // the user has not entered.
    p.hlavicka = nacti_hlavicku(ini);
    dopln_hlavicku(p.hlavicka, firma, ini);
    // The street line of the company is split into street, house number and orientation number
    // already in the header.
    EXPECT_EQ(p.hlavicka.Cp, QStringLiteral("154"));
    EXPECT_EQ(p.hlavicka.Co, QStringLiteral("3"));
    p.hlavicka.ProhlaseniJmeno = QStringLiteral("Marie");
    p.hlavicka.ProhlaseniPrijmeni = QStringLiteral("Dvořáková");
    p.hlavicka.ProhlaseniVztah = QStringLiteral("prokuristka");
    // The other two filings read the signer from this ini file through podatel_podani, so the
    // header must be saved before they are made.
    ASSERT_TRUE(zapis_hlavicku(ini, p.hlavicka).ok());

    QTemporaryDir dir;
    const QString dph = zapis(dir, p, n);
    ZadaniKh z;
    z.rok = 2024;
    z.polozka = 2;
    z.dnes = kDnes;
    const io::Result<QString> kh = vytvor_kh(d.db(), z, podatel_podani(ini, firma), dir.path());
    ASSERT_TRUE(kh.ok()) << kh.error().toStdString();
    ZadaniSh s;
    s.rok = 2024;
    s.polozka = 2;
    s.dnes = kDnes;
    const io::Result<QString> sh =
        vytvor_sh({{20, 1, 1500, QStringLiteral("DE123456789")}}, s, podatel_podani(ini, firma), dir.path());
    ASSERT_TRUE(sh.ok()) << sh.error().toStdString();
    EXPECT_TRUE(vat_test::platiSchema(dph, "dphdp3_epo2.xsd"));
    EXPECT_TRUE(vat_test::platiSchema(kh.value(), "dphkh1_epo2.xsd"));
    EXPECT_TRUE(vat_test::platiSchema(sh.value(), "dphshv_epo2.xsd"));
    for (const QString &soubor : {dph, kh.value(), sh.value()}) {
        SCOPED_TRACE(soubor.toStdString());
        const QString v = vetaP(soubor);
        // The values are given in full, since agreement among the three files alone would not show
        // that the typed signer replaced the one in the settings.
        for (const char *a : {" ulice=\"Lesní\"", " c_pop=\"154\"", " c_orient=\"3\"", " psc=\"60200\"",
                              " opr_jmeno=\"Marie\"", " opr_prijmeni=\"Dvořáková\"", " opr_postaveni=\"prokuristka\""})
            EXPECT_TRUE(v.contains(QString::fromUtf8(a))) << a << "\n" << v.toStdString();
        // The town may be written in capitals in one of the filings, so both spellings are
        // accepted.
        EXPECT_TRUE(v.contains(QStringLiteral("naz_obce=\"Brno\"")) || v.contains(QStringLiteral("naz_obce=\"BRNO\"")))
            << v.toStdString();
    }
}

// The month on page 1 typed over after the computation: January's figures are not filed as
// November's; the message names both periods, nothing is written, and November's earlier file
// steps aside so that it is not sent for this one.
TEST(PriznaniXml, PageOnesPeriodMustBeThePeriodComputed)
{
    zt::CompanyTree tree;
    const framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA24"));
    QTemporaryDir dir;
    PriznaniDph p = priznani();
    // This first file is a proper November return. Its bytes are kept so that the test can show
    // later that the file was moved and not rewritten.
    p.obdobi = obdobi_priznani(11, 11, 2024);
    const io::Result<QString> listopad = vytvor_xml_priznani(p, firma, dir.path());
    ASSERT_TRUE(listopad.ok()) << listopad.error().toStdString();
    const QByteArray dobry = zt::readFile(listopad.value());

    p.obdobi = obdobi_priznani(1, 1, 2024);
    // The computed period is copied while it still says January, and only then is the month on
    // page 1 changed. In the reverse order both would say 11 and the check would find nothing.
    p.spoctene = p.obdobi;
    p.obdobi.mesic = QStringLiteral("11");
    const io::Result<QString> r = vytvor_xml_priznani(p, firma, dir.path());
    ASSERT_FALSE(r.ok());
    // A single arg call fills in the path at both places, because QString replaces every
    // occurrence of the lowest numbered marker.
    EXPECT_EQ(r.error(), QStringLiteral("Období na 1. straně přiznání (měsíc 11/2024) není období, za které byly údaje "
                                        "přiznání spočteny (měsíc 1/2024). Opravte období na 1. straně nebo přiznání "
                                        "spočtěte znovu.\nSoubor %1 nebyl uložen.\n"
                                        "Dřívější soubor téhož jména byl přesunut do %1.predchozi.")
                             .arg(listopad.value()));
    // The refused return would have had this same name, so the older file is kept under a longer
    // one and no file with the name for sending remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("DPH_2024-11.xml.predchozi")});
    EXPECT_EQ(zt::readFile(listopad.value() + QStringLiteral(".predchozi")), dobry);

    p.obdobi = obdobi_priznani(1, 1, 2024);
    // The computed period is still January from above. The months are compared as numbers, so "01"
    // is the same as "1".
    p.obdobi.mesic = QStringLiteral("01"); // the same month as typed with its zero
    const io::Result<QString> s = vytvor_xml_priznani(p, firma, dir.path());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_TRUE(vat_test::platiSchema(s.value(), "dphdp3_epo2.xsd"));
}

TEST(PriznaniXml, KindPeriodAndDates)
{
    PriznaniDph p = priznani();
    // A range that is neither a month nor a quarter states its last month and adds both days.
    // Those days are written with two digits each, 31.05.2024, whereas the filing date stays
    // 15.4.2024.
    p.obdobi = obdobi_priznani(2, 5, 2024);
    EXPECT_EQ(vetaD(p), QStringLiteral("<VetaD dapdph_forma=\"B\" c_okec=\"1610\" trans=\"A\" typ_platce=\"P\" dokument=\"DP3\" "
                                       "k_uladis=\"DPH\" mesic=\"5\" rok=\"2024\" d_poddp=\"15.4.2024\" "
                                       "zdobd_do=\"31.05.2024\" zdobd_od=\"01.02.2024\" /> "));
    // The whole period is replaced, so the days of the previous case are gone; a quarter is
    // written as ctvrt and without mesic.
    p.obdobi = obdobi_priznani(10, 12, 2024);
    p.hlavicka.TypPlatce = 2;
    // The attribute runs against the flag: true is written as N and false, as in the case above,
    // as A.
    p.hlavicka.Trans = true;
    EXPECT_EQ(vetaD(p), QStringLiteral("<VetaD dapdph_forma=\"B\" c_okec=\"1610\" trans=\"N\" typ_platce=\"S\" dokument=\"DP3\" "
                                       "k_uladis=\"DPH\" rok=\"2024\" ctvrt=\"4\" d_poddp=\"15.4.2024\" /> "));
    // Two choices make four letters: regular or supplementary, each with or without the corrective
    // mark.
    struct Druh {
        bool radne, dodatecne, opravne;
        const char *forma;
    } druhy[] = {{true, false, false, "B"}, {true, false, true, "O"}, {false, true, false, "D"}, {false, true, true, "E"}};
    for (const Druh &d : druhy) {
        SCOPED_TRACE(d.forma);
        p.radne = d.radne;
        p.dodatecne = d.dodatecne;
        p.opravne = d.opravne;
        EXPECT_TRUE(vetaD(p).startsWith(QStringLiteral("<VetaD dapdph_forma=\"%1\" ").arg(QLatin1String(d.forma))));
    }
}

TEST(PriznaniXml, MainActivityIsTheNaceNumberOfTheHeader)
{
    struct Pripad {
        // The dot and the blanks around the number are dropped, but the leading zero of "0111"
        // stays, so the value has to be handled as text and not as a number.
        const char *cinnost, *c_okec; // nullptr: left out
    } pripady[] = {{"620100", "620100"}, {" 01.11 ", "0111"}, {"", nullptr}};
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.cinnost);
        PriznaniDph p = priznani();
        p.hlavicka.Cinnost = QString::fromUtf8(c.cinnost);
        const QString d = vetaD(p);
        if (c.c_okec)
            EXPECT_TRUE(d.contains(QStringLiteral(" c_okec=\"%1\" ").arg(QLatin1String(c.c_okec)))) << d.toStdString();
        else
            EXPECT_FALSE(d.contains(QStringLiteral("c_okec"))) << d.toStdString();
    }
    PriznaniDph p = priznani();
    // A word is not dropped or replaced. It stays in the attribute, and zapis_pisemnost refuses
    // the file with the name and the value in its message.
    p.hlavicka.Cinnost = QStringLiteral("Pila");
    QTemporaryDir dir;
    const io::Result<QString> r = zapis_pisemnost(dir.path(), QStringLiteral("DPH.xml"), dphdp3(p, mfcr(), 2024, kDnes));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("c_okec = \"Pila\": "))) << r.error().toStdString();
}

TEST(PriznaniXml, FilerFromTheFormAndTheOfficeFromTheSettings)
{
    PriznaniDph p = priznani();
    p.hlavicka.Stat = QStringLiteral("slovensko");
    // This text is made once and stays as it is while p changes below. The office 14 of the
    // settings is filed as 013, and the empty workplace leaves c_pracufo out.
    const QString t = text_pisemnosti(dphdp3(p, mfcr(14, QString()), 2024, kDnes));
    EXPECT_TRUE(t.contains(QStringLiteral(" c_ufo=\"013\" ulice=\"Dlouhá\" c_pop=\"154\" c_orient=\"3a\" ")));
    EXPECT_FALSE(t.contains(QStringLiteral("c_pracufo")));
    EXPECT_TRUE(t.contains(QStringLiteral(" stat=\"SLOVENSKO\" ")));
    // The workplace the print shows is the one filed; a name there leaves the settings' code.
    p.hlavicka.UzemniPracoviste = QStringLiteral("3003");
    // A code in the header takes precedence over the 3002 of the settings; with a name in its
    // place, as below, 3002 is filed.
    EXPECT_TRUE(text_pisemnosti(dphdp3(p, mfcr(), 2024, kDnes)).contains(QStringLiteral(" c_pracufo=\"3003\" ")));
    p.hlavicka.UzemniPracoviste = QStringLiteral("Kolín");
    EXPECT_TRUE(text_pisemnosti(dphdp3(p, mfcr(), 2024, kDnes)).contains(QStringLiteral(" c_pracufo=\"3002\" ")));
    p.hlavicka.UzemniPracoviste.clear();
    // Looks at the text made at the start, when the company name was still filled in; its
    // ampersand must be escaped in XML.
    EXPECT_TRUE(t.contains(QStringLiteral(" zkrobchjm=\"Pila &amp; syn s.r.o.\" ")));
    // Without a company name the filer is a natural person, type F. The attribute zkrobchjm is
    // still written, only empty, unlike the cleared figures, which are left out.
    p.hlavicka.Pravnicka1.clear();
    const QString f = text_pisemnosti(dphdp3(p, mfcr(), 2024, kDnes));
    EXPECT_TRUE(f.contains(QStringLiteral("<VetaP typ_ds=\"F\" ")));
    EXPECT_TRUE(f.contains(QStringLiteral(" zkrobchjm=\"\" ")));
}

TEST(PriznaniXml, ClearedAndZeroFieldsLeaveTheirAttributesOutAndCoefficientsArePercent)
{
    PriznaniDph p = priznani();
    // A cleared field and a zero have the same effect: neither gets an attribute. The blanks
    // around 15 are removed before it is written.
    p.pole[QStringLiteral("1a")] = QString();
    p.pole[QStringLiteral("1b")] = QStringLiteral("0");
    p.pole[QStringLiteral("2a")] = QStringLiteral(" 15 ");
    const QString t = text_pisemnosti(dphdp3(p, mfcr(), 2024, kDnes));
    EXPECT_FALSE(t.contains(QStringLiteral("obrat23=")));
    EXPECT_FALSE(t.contains(QStringLiteral("dan23=")));
    EXPECT_TRUE(t.contains(QStringLiteral(" obrat5=\"15\" ")));
    // The element holds only the coefficient from 52a, "0,5" as 50 percent. Field 53a is zero and
    // leaves no attribute behind.
    EXPECT_TRUE(t.contains(QStringLiteral("<Veta5 koef_p20_nov=\"50\" /> ")));
    // The decimal comma of the form becomes a dot after the value is multiplied by 100. Zero and
    // empty both give an empty text, while "x" is passed on unchanged.
    for (const auto &[pole, procenta] : std::vector<std::pair<const char *, const char *>>{
             {"0,5", "50"}, {"0,955", "95.5"}, {"1", "100"}, {"0", ""}, {"", ""}, {"x", "x"}}) {
        SCOPED_TRACE(pole);
        EXPECT_EQ(koeficient_procenta(QString::fromLatin1(pole)), QLatin1String(procenta));
    }
}

TEST(PriznaniXml, AFieldThatIsNoWholeNumberIsListedAndNothingIsWritten)
{
    PriznaniDph p = priznani();
    // Three faults in three different elements, so the test shows that writing collects them all
    // and does not stop at the first. The blank inside 12 345 is a fault, while blanks around a
    // number are allowed.
    p.pole[QStringLiteral("1b")] = QStringLiteral("12 345");
    p.obdobi.den_od = QStringLiteral("1.13.2024");
    p.hlavicka.Dic = QString();
    QTemporaryDir dir;
    const io::Result<QString> r = zapis_pisemnost(dir.path(), QStringLiteral("DPH.xml"), dphdp3(p, mfcr(), 2024, kDnes));
    ASSERT_FALSE(r.ok());
    // The faults come in the order of the file, the date of VetaD before the filer and the figures
    // last, and not in the order in which they were set above.
    EXPECT_EQ(r.error(), QStringLiteral("XML soubor nelze vytvořit:\n"
                                        "zdobd_od = \"1.13.2024\": není datum ve tvaru d.m.rrrr\n"
                                        "dic = \"\": údaj chybí\n"
                                        "dan23 = \"12 345\": není číslo (desetinná tečka, bez mezer)\n"
                                        "Soubor %1 nebyl uložen.")
                             .arg(QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("DPH.xml")))));
    // The values are checked before a file is created, so a refused return leaves no part of one
    // behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
