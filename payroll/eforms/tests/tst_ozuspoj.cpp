/*
 * Checks the OZUSPOJ notice from its input to the finished bytes. vstup() supplies a complete
 * input that ozuspoj() accepts; the tests alter a copy of it and compare either the XML, file name
 * and metadata or the exact refusal text. Accepted XML is also validated against the schema named
 * below. The last test stores contact settings in a fresh company and reads them back.
 */
#include "eform_testing.h"

#include "payroll/eforms/ozuspoj.h"
#include "payroll/testing/payroll_fixture.h"

namespace {

using namespace payroll::eforms;

const QString ozuspojXsd = QStringLiteral("ozuspoj-1.2/OZUSPOJ23.xsd");

// A test that needs a bad value changes one thing in its own copy, so a refusal can be tied to
// that change.
VstupOzuspoj vstup()
{
    VstupOzuspoj v;
    v.pracovnik = et::zkusebni();
    v.firma = et::firma();
    // Filled by position: office code, variable symbol, given name, surname, phone, e-mail. The
    // lone "@" stands for no address, and the notice then carries an empty email element.
    v.kontakt = {QStringLiteral("181"), QStringLiteral("1234567890"), QStringLiteral("Petr"), QStringLiteral("Malý"),
                 QStringLiteral("+420 123 456 789"), QStringLiteral("@")};
    v.vyrobce = {QStringLiteral("Zorvat"), QStringLiteral("1.0")};
    v.od = QDate(2026, 4, 1);
    v.kdy = QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30));
    return v;
}

TEST(Ozuspoj, TheNoticeIsValidWithTheDiscountsDateAndNoAddressForAnAt)
{
    const io::Result<Podani> p = ozuspoj(vstup());
    ASSERT_TRUE(p) << p.error().toStdString();
    // Skips the three bytes of the UTF-8 byte order mark, which the next check compares on the raw
    // data.
    const QString t = QString::fromUtf8(p->data.mid(3));
    EXPECT_TRUE(p->data.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<podaniOzuspoj "
                                   "xmlns=\"http://schemas.cssz.cz/POJ/OZUSPOJ23\" partialAccept=\"A\">\r\n"));
    EXPECT_TRUE(t.contains(QStringLiteral("<SENDER ISDSreport=\"3\" VerzeProtokolu=\"1.0\" />\r\n<formularOzuspoj>\r\n"
                                          "<zamer>\r\n<typPodani>1</typPodani>\r\n<kodOSSZ>181</kodOSSZ>\r\n"
                                          "<datumOd>2026-04-01</datumOd>\r\n</zamer>\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("<nazev>Kovo &amp; syn s.r.o.</nazev>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<datumNarozeni>1980-01-01</datumNarozeni>\r\n<rodneCislo>8001011227</rodneCislo>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<telefon>+420 123 456 789</telefon>\r\n<email></email>\r\n</pracovnik>")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</formularOzuspoj>\r\n</podaniOzuspoj>\r\n")));
    EXPECT_TRUE(et::platiSchema(p->data, ozuspojXsd));
    EXPECT_EQ(p->druh, QStringLiteral("OZUSPOJ23"));
    EXPECT_EQ(p->typ, 3);
    // The validity date is the day in kdy, not the discount's start in od, which is 1 April here.
    EXPECT_EQ(p->platnost, QDate(2026, 3, 15));
    // The stamp is kdy as yyMMdd_hhmmss, so 15 March 2026 at 10:20:30 gives 260315_102030; the
    // employee's name and number follow.
    EXPECT_EQ(p->soubor, QStringLiteral("OZUSPOJ23_260315_102030_Zkušební Jana_12"));

    // An address typed is written; no birth number leaves the element out.
    VstupOzuspoj v = vstup();
    v.kontakt.email = QStringLiteral("mzdy@firma.cz");
    v.pracovnik.setValue(QStringLiteral("rc"), QString());
    const io::Result<Podani> q = ozuspoj(v);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->data.contains("<email>mzdy@firma.cz</email>"));
    EXPECT_FALSE(q->data.contains("rodneCislo"));
    EXPECT_TRUE(et::platiSchema(q->data, ozuspojXsd));
}

TEST(Ozuspoj, WhatTheSchemaRequiresIsRefusedWhileWrong)
{
    // Each row spoils one value of the valid input and gives the whole message expected, so a
    // second complaint in the same text would fail the comparison too.
    struct Pripad {
        const char *nazev;
        std::function<void(VstupOzuspoj &)> zmena;
        const char *zprava;
    } pripady[] = {
        {"office", [](VstupOzuspoj &v) { v.kontakt.kod = QStringLiteral("99"); },
         "Kód OSSZ \"99\" musí být číslo od 100 do 999."},
        {"nine digits", [](VstupOzuspoj &v) { v.kontakt.vs = QStringLiteral("123456789"); },
         "Variabilní symbol \"123456789\" musí mít 10 číslic."},
        {"no symbol", [](VstupOzuspoj &v) { v.kontakt.vs.clear(); }, "Není vyplněno: Variabilní symbol."},
        {"company", [](VstupOzuspoj &v) { v.firma.Adr1.clear(); }, "Není vyplněno: Název zaměstnavatele."},
        {"birth date", [](VstupOzuspoj &v) { v.pracovnik.setValue(QStringLiteral("narozen"), QVariant()); },
         "Není vyplněno: Datum narození (pracovník č. 12)."},
        {"e-mail", [](VstupOzuspoj &v) { v.kontakt.email = QStringLiteral("mzdy@firma"); },
         "E-mail \"mzdy@firma\" není platná e-mailová adresa."},
    };
    for (const Pripad &c : pripady) {
        // Names the row in a failure message; without it the shared assertions below would not
        // tell which case broke.
        SCOPED_TRACE(c.nazev);
        VstupOzuspoj v = vstup();
        c.zmena(v);
        const io::Result<Podani> p = ozuspoj(v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }
}

TEST(Ozuspoj, TheContactKeysDefaultToAnAtAndKeepWhatIsStored)
{
    // A fresh company has no contact stored yet, so the first two checks see the defaults.
    pt::Firma26 firma;
    EXPECT_EQ(nacti_kontakt_ozuspoj(firma.mzdy()).email, QStringLiteral("@"));
    EXPECT_TRUE(nacti_kontakt_ozuspoj(firma.mzdy()).kod.isEmpty());
    const KontaktOzuspoj k = vstup().kontakt;
    ASSERT_TRUE(uloz_kontakt_ozuspoj(firma.mzdy(), k));
    const KontaktOzuspoj zpet = nacti_kontakt_ozuspoj(firma.mzdy());
    EXPECT_EQ(zpet.vs, k.vs);
    EXPECT_EQ(zpet.telefon, k.telefon);
    EXPECT_EQ(zpet.prijmeni, k.prijmeni);
}

} // namespace
