/*
 * Checks nempri25() and nempri20(), which write a benefit claim in two forms from the same
 * VstupNempri. vstup() asks the form code what a benefit needs, through otazky() and the ptaSe
 * functions, and answers it, so each claim begins complete and a test then removes or spoils one
 * thing. The 2025 form is checked for every benefit against its schema and for its refusals. The
 * 2020 form is checked for what it does differently: it writes sickness whatever benefit is chosen
 * and accepts a card without a start.
 */
#include "eform_testing.h"

#include "payroll/eforms/nempri.h"

namespace {

using namespace payroll::eforms;

// Takes the benefit as a plain code or as a whole label such as "PPM - peněžitá pomoc v
// mateřství". The date, the reason and the child are filled just for the benefits that ask for
// them.
VstupNempri vstup(const QString &davka = QStringLiteral("NEM"))
{
    VstupNempri v;
    v.pracovnik = et::zkusebni();
    v.firma = et::firma();
    v.nastaveni = et::nastaveni();
    v.vyrobce = {QStringLiteral("Zorvat"), QStringLiteral("1.0")};
    v.kdy = QDateTime(QDate(2025, 12, 16), QTime(9, 5, 3));
    v.davka = davka;
    // The list of codes the activity is checked against. A code outside it is refused, and with an
    // empty list the check that remains is on the form of the code.
    v.druhyCinnosti = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A")};
    // The answers alternate, starting with true for the first question. Both values therefore
    // occur wherever a benefit has two questions or more, and no question is left open.
    bool b = false;
    for (const Otazka &o : otazky(davka))
        v.odpovedi[QLatin1String(o.prvek)] = (b = !b);
    if (ptaSeOdeDne(davka))
        v.odeDne = QDate(2025, 12, 1);
    if (ptaSeDuvodu(davka))
        v.duvodOtcovske = QStringLiteral("1");
    if (ptaSeDitete(davka))
        v.dite = DiteNempri{QStringLiteral("Adam"), QStringLiteral("Zkušební"), QStringLiteral("251120/0006"), QDate(2025, 11, 20)};
    return v;
}

// Dereferences the result without a check, so assert its success first.
QString text(const io::Result<Podani> &p)
{
    return QString::fromUtf8(p->data);
}

// Runs through the labels the program itself offers, so a benefit added to druhyDavek() is covered
// without a change here. The first three characters of a label are the code written into the
// claim.
TEST(Nempri25, EachBenefitAnsweredIsValidAgainstTheSchema)
{
    for (const QString &polozka : druhyDavek()) {
        SCOPED_TRACE(polozka.toStdString());
        VstupNempri v = vstup(polozka);
        // A pension, studies and an end of employment are added so that the elements depending on
        // them are also put before the schema.
        v.pracovnik.setValue(QStringLiteral("CSSZ111"), QStringLiteral("S"));
        v.pracovnik.setValue(QStringLiteral("Student"), true);
        v.pracovnik.setValue(QStringLiteral("pomer_do"), QDate(2026, 1, 31));
        const io::Result<Podani> p = nempri25(v);
        ASSERT_TRUE(p) << p.error().toStdString();
        EXPECT_TRUE(p->data.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"));
        EXPECT_TRUE(text(p).contains(QStringLiteral("<druhDavky>") + polozka.left(3) + QStringLiteral("</druhDavky>")));
        EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("nempri25-1.0/NEMPRI25.xsd")));
        EXPECT_EQ(p->druh, QStringLiteral("NEMPRI25"));
        EXPECT_EQ(p->soubor, QStringLiteral("NEMPRI25_251216_090503_Zkušební Jana_12"));
    }
}

// A pension kind is written right after pobiraDuchod when that is true. When it is false the kind
// is left out, and the next question follows directly.
TEST(Nempri25, HeldValuesFillTheClaimAndNoElementIsOutsideTheSchema)
{
    VstupNempri v = vstup(QStringLiteral("PPM - peněžitá pomoc v mateřství"));
    io::Result<Podani> p = nempri25(v);
    ASSERT_TRUE(p) << p.error().toStdString();
    const QString t = text(p);
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n<druhDavky>PPM</druhDavky>\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("<pobiraDuchod>false</pobiraDuchod>\r\n<prevedenaNaJinouPraci>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<rodneCislo>8001011227</rodneCislo>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<nazevZamestnavatel>Kovo &amp; syn s.r.o.</nazevZamestnavatel>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<SENDER ISDSreport=\"XML+HTML\"/>")));
    // These two elements belong to the 2020 form, where the last test expects them.
    EXPECT_FALSE(t.contains(QStringLiteral("rozhodneObdobi")));
    EXPECT_FALSE(t.contains(QStringLiteral("polozky")));

    // Back to sickness, now with a pension and studies. The expected text joins three elements,
    // which fixes their order as well as their values.
    v = vstup();
    v.pracovnik.setValue(QStringLiteral("CSSZ111"), QStringLiteral("I"));
    v.pracovnik.setValue(QStringLiteral("Student"), true);
    p = nempri25(v);
    ASSERT_TRUE(p);
    EXPECT_TRUE(text(p).contains(QStringLiteral("<pobiraDuchod>true</pobiraDuchod>\r\n<druhDuchodu>I</druhDuchodu>\r\n"
                                                "<jeStudentem>true</jeStudentem>")));
}

// Each row spoils one thing in a complete claim, so the message must come from that one thing.
// Activity Z has a valid form but is not in the list, and a first name with a space at its end is
// refused, not trimmed.
TEST(Nempri25, AnOpenAnswerOrAMissingRequiredValueIsRefused)
{
    struct Pripad {
        const char *nazev;
        std::function<void(VstupNempri &)> zmena;
        const char *zprava;
    } pripady[] = {
        {"answer open", [](VstupNempri &v) { v.odpovedi.remove(QStringLiteral("exekuce")); }, "Není vyplněno: Exekuce."},
        {"office", [](VstupNempri &v) { v.nastaveni.okres.clear(); }, "Není vyplněno: Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“)."},
        {"variable symbol", [](VstupNempri &v) { v.nastaveni.vs = QStringLiteral("12345"); },
         "Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“) \"12345\" musí mít 10 číslic a nezačínat nulou."},
        {"activity zero", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("0")); },
         "Druh činnosti \"0\" není kód z číselníku."},
        {"activity unknown", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("Z")); },
         "Druh činnosti \"Z\" není kód z číselníku."},
        {"activity without its list",
         [](VstupNempri &v) {
             // Without the list an "a" can't be refused as an unknown code, so the message has to
             // come from the check for capital letters and digits.
             v.druhyCinnosti.clear();
             v.pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("a"));
         },
         "Druh činnosti \"a\" musí být kód z velkých písmen a číslic."},
        {"pension kind", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("CSSZ111"), QStringLiteral("s")); },
         "Druh důchodu \"s\" musí být kód z velkých písmen a číslic."},
        {"e-mail", [](VstupNempri &v) { v.nastaveni.email = QStringLiteral("mzdy"); },
         "E-mail pro notifikace \"mzdy\" není platná e-mailová adresa."},
        {"first name", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("Jmeno"), QStringLiteral("Jana ")); },
         "Jméno \"Jana \" smí obsahovat jen písmena, mezery mezi slovy, pomlčku, čárku, tečku a apostrof."},
        {"start", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("pomer_od"), QVariant()); },
         "Není vyplněno: Datum nástupu do zaměstnání."},
        {"birth number", [](VstupNempri &v) { v.pracovnik.setValue(QStringLiteral("rc"), QString()); },
         "Není vyplněno: Rodné číslo."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        VstupNempri v = vstup();
        p.zmena(v);
        const io::Result<Podani> r = nempri25(v);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), QString::fromUtf8(p.zprava));
    }
    // The sickness claim of the table doesn't ask for a date or a child, so these two refusals
    // need a benefit that does. Each claim is built anew, which leaves one value missing at a
    // time.
    VstupNempri v = vstup(QStringLiteral("OPP - otcovská"));
    v.odeDne = QDate();
    EXPECT_EQ(nempri25(v).error(), QStringLiteral("Není vyplněno: Ode dne."));
    v = vstup(QStringLiteral("OPP - otcovská"));
    v.dite.reset();
    EXPECT_EQ(nempri25(v).error(), QStringLiteral("Není vyplněno: Dítě."));
}

// Six characters decide whether the actual start is read at all. With five or seven it is passed
// over and the card's 2024-03-01 is written, while 310299 has the right length but names 31
// February, so the claim is refused and the card's start isn't used.
TEST(Nempri, TheStartIsTheActualStartOfSixCharactersElseTheCardsStart)
{
    struct Pripad {
        const char *skutecny;
        const char *zamestnanOd; // empty: refused with the message
    } pripady[] = {
        {"", "2024-03-01"},
        {"15062", "2024-03-01"},
        {"1506255", "2024-03-01"},
        {"150625", "2025-06-15"},
        {"310299", ""},
    };
    // Both forms go through the same rows, because they have to read the start by the same rule.
    // The trace adds the year of the form, since the value alone would not tell which one failed.
    for (const bool dvacet : {false, true}) {
        for (const Pripad &c : pripady) {
            SCOPED_TRACE(std::string(c.skutecny) + (dvacet ? " 2020" : " 2025"));
            VstupNempri v = vstup();
            v.pracovnik.setValue(QStringLiteral("CSSZ114"), QString::fromLatin1(c.skutecny));
            const io::Result<Podani> p = dvacet ? nempri20(v) : nempri25(v);
            // Tests the first character: an empty expected date means that the row must be
            // refused.
            if (*c.zamestnanOd) {
                ASSERT_TRUE(p) << p.error().toStdString();
                EXPECT_TRUE(text(p).contains(QStringLiteral("\r\n<zamestnanOd>") + QLatin1String(c.zamestnanOd)
                                             + QStringLiteral("</zamestnanOd>\r\n")));
            } else {
                ASSERT_FALSE(p);
                EXPECT_EQ(p.error(), QStringLiteral("Hodnota 310299 není platné datum"));
            }
        }
    }
}

// The claim is made for OSE, yet druhDavky is expected to be NEM.
TEST(Nempri20, AlwaysSicknessWithItsOwnDocumentLines)
{
    VstupNempri v = vstup(QStringLiteral("OSE - ošetřovné"));
    // The 2025 form refuses a card without this date. Here the claim is written and the start
    // element is left out.
    v.pracovnik.setValue(QStringLiteral("pomer_od"), QVariant());
    v.nastaveni.email = QStringLiteral("mzdy@firma.cz");
    const io::Result<Podani> p = nempri20(v);
    ASSERT_TRUE(p) << p.error().toStdString();
    EXPECT_EQ(p->druh, QStringLiteral("NEMPRI20"));
    EXPECT_EQ(p->soubor, QStringLiteral("NEMPRI20_251216_090503_Zkušební Jana_12"));
    const QString t = text(p);
    EXPECT_TRUE(t.contains(QStringLiteral(
        "<NEMPRI xmlns=\"http://schemas.cssz.cz/nem/NEMPRI20\" version=\"2020.0\" partialAccept=\"A\">\r\n"
        "<VENDOR productName=\"Zorvat\" productVersion=\"1.0\"/>\r\n"
        "<SENDER EmailNotifikace=\"mzdy@firma.cz\" ISDSreport=\"XML+HTML\"/>\r\n"
        "<datovaVeta poradoveCislo=\"1\">\r\n<dokument>\r\n<zahranicni>N</zahranicni>\r\n<cisloPotvrzeni></cisloPotvrzeni>\r\n"
        "<poznamka></poznamka>\r\n<kodOSSZ>181</kodOSSZ>\r\n<nazevOSSZ></nazevOSSZ>\r\n<druhDavky>NEM</druhDavky>\r\n"
        "</dokument>\r\n")));
    // Neither a start nor an end: the employer's lines and the activity only.
    EXPECT_TRUE(t.contains(QStringLiteral("<nazevZamestnavatel>Kovo &amp; syn s.r.o.</nazevZamestnavatel>\r\n"
                                          "<druhCinnosti>1</druhCinnosti>\r\n</zamestnani>\r\n<rozhodneObdobi>\r\n")));
    // The list of items is written with its opening and closing lines even when nothing is inside.
    EXPECT_TRUE(t.contains(QStringLiteral("<polozky>\r\n</polozky>\r\n")));
}

} // namespace
