/*
 * Takes a document through the steps that come before it is written: key filters and fill-in
 * helpers for the grid, tax lines carried into the VAT panel, and checks that return findings and
 * a permission to write. The monthly recap is computed from rows stored in a journal. Cells are
 * text with a decimal comma, and they flow from the grid into PanelDph and then into the findings.
 * Panel arrays and kSazby share one index per rate. Tests built on Kontrola tidy the grid before
 * the general check, and expected findings are exact Czech texts.
 */
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document_checks.h"
#include "ledger/posting/grid_editing.h"
#include "ledger/posting/monthly_recap.h"
#include "ledger/posting/vat_panel.h"
#include "pomoc.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

const std::array<double, 3> kSazby{21, 12, 0};

// The predicates judge the typed text, not its value: "0" is entered yet is no amount, "0,00" is
// an amount without crowns, and "-0" passes all three although it equals zero. " 0 0" gets the
// same answers as "0".
TEST(Predikaty, GivenAmountAndFilled)
{
    const struct {
        const char *text;
        bool udaj, koruny, zadan;
    } t[] = {
        {"", false, false, false},   {"  ", false, false, false}, {"0", false, false, true},
        {"0,00", true, false, true}, {"0,5", true, true, true},  {"-0", true, true, true},
        {"12", true, true, true},    {" 0 0", false, false, true},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(c.text);
        const QString s = QString::fromUtf8(c.text);
        EXPECT_EQ(je_udaj(s), c.udaj);
        EXPECT_EQ(jsou_koruny(s), c.koruny);
        EXPECT_EQ(udaj_zadan(s), c.zadan);
    }
}

// The base is tax * 100 / rate in hundredths: tax 1 at 21 % gives 4.7619 and ends as 4.76. The
// sign is kept, and a zero rate returns 0 instead of dividing by it.
TEST(Dph, TaxBaseIsCutToHundredths)
{
    EXPECT_DOUBLE_EQ(zaklad_dane(21, 1), 4.76);
    EXPECT_DOUBLE_EQ(zaklad_dane(21, 21), 100);
    EXPECT_DOUBLE_EQ(zaklad_dane(21, 210), 1000);
    EXPECT_DOUBLE_EQ(zaklad_dane(21, -21), -100);
    EXPECT_DOUBLE_EQ(zaklad_dane(0, 21), 0);
}

TEST(Dph, PanelFilledFromVatLines)
{
    const TridyUctu tridy(pomoc::ridUcet());
    struct Radek {
        const char *castka, *mdSu, *mdAu, *dalSu, *dalAu;
    };
    // sazba picks the panel row to compare. In the case with two lines, 343/121 and 343/21 both
    // belong to the 21 % row, and they are neither added up nor taken in grid order: the 100 from
    // 343/121 stays with its code 43, and 100 * 100 / 21 gives the base 476,19. AU 412 is 400 plus
    // the rate 12. By the same sum AU 0 and 100 would fit the 0 % rate, but neither fills its row.
    const struct {
        const char *nazev;
        std::vector<Radek> radky;
        int sazba;
        const char *kod, *dan, *zaklad;
    } t[] = {
        {"debit basic", {{"210", "343", "21", "", ""}}, 0, "40", "210,00", "1000,00"},
        {"credit basic", {{"210", "", "", "343", "21"}}, 0, "1", "210,00", "1000,00"},
        {"later bucket wins", {{"100", "343", "121", "", ""}, {"50", "343", "21", "", ""}}, 0, "43", "100,00", "476,19"},
        {"credit AU 412", {{"12", "", "", "343", "412"}}, 1, "11", "12,00", "100,00"},
        {"negative sets nothing", {{"-210", "343", "21", "", ""}}, 0, "", "0,00", "0,00"},
        {"AU 0 is no 0 % rate", {{"210", "343", "", "", ""}}, 2, "", "0,00", "0,00"},
        {"AU 100 is no 0 % rate", {{"210", "", "", "343", "100"}}, 2, "", "0,00", "0,00"},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(c.nazev);
        Mrizka m(30, 14);
        for (size_t i = 0; i < c.radky.size(); ++i) {
            const Radek &r = c.radky[i];
            // Grid rows count from 1, the vector from 0. The two blanks are the debit side's
            // centre and performance, so that the credit account lands in its own columns.
            pomoc::radek(m, int(i) + 1, {r.castka, r.mdSu, r.mdAu, "", "", r.dalSu, r.dalAu});
        }
        PanelDph p;
        Dosad_data_do_panelu_DPH(m, tridy, kSazby, p);
        EXPECT_EQ(p.kod[c.sazba], QString::fromUtf8(c.kod));
        EXPECT_EQ(p.dan[c.sazba], QString::fromUtf8(c.dan));
        EXPECT_EQ(p.zaklad[c.sazba], QString::fromUtf8(c.zaklad));
    }
}

// A lone minus sign is no amount, so the panel row keeps its empty code and 0,00. Unlike a
// negative tax line in the grid, a negative invoice tax is taken: -21 at 21 % gives the base
// -100,00.
TEST(Dph, InvoiceTaxFillsItsRateRow)
{
    PanelDph p;
    dan_faktury_do_panelu(DruhDokladu::Prijata, 0, QStringLiteral("-"), 21, p);
    EXPECT_TRUE(p.kod[0].isEmpty());
    EXPECT_EQ(p.dan[0], QStringLiteral("0,00"));
    dan_faktury_do_panelu(DruhDokladu::Prijata, 0, QStringLiteral("-21"), 21, p);
    EXPECT_EQ(p.kod[0], QStringLiteral("40"));
    EXPECT_EQ(p.zaklad[0], QStringLiteral("-100,00"));
    dan_faktury_do_panelu(DruhDokladu::Vydana, 2, QStringLiteral("10"), 10, p);
    EXPECT_EQ(p.kod[2], QStringLiteral("35"));
}

// One panel goes through three prefills in turn, which shows what replaces an earlier value.
// Faktura takes the invoice number of row 30 rather than that of row 3, Doklad overwrites it with
// the document number 41, and Rucne leaves typed text alone.
TEST(Dph, VatDocumentPrefill)
{
    Doklad d = pomoc::doklad();
    d.radky(3, sl::Cfa) = QStringLiteral("11");
    d.radky(30, sl::Cfa) = QStringLiteral("12");
    PanelDph p;
    dosad_doklad_do_panelu_DPH(Predsazeni::Faktura, d, p);
    EXPECT_EQ(p.doklad, QStringLiteral("12"));
    dosad_doklad_do_panelu_DPH(Predsazeni::Doklad, d, p);
    EXPECT_EQ(p.doklad, QStringLiteral("41"));
    p.doklad = QStringLiteral("ručně");
    dosad_doklad_do_panelu_DPH(Predsazeni::Rucne, d, p);
    EXPECT_EQ(p.doklad, QStringLiteral("ručně"));
    // A received invoice's tax document is the supplier's number, whichever prefill; an issued
    // invoice keeps the ledger's own number.
    const struct {
        DruhDokladu druh;
        const char *cislo;
        Predsazeni volba;
        const char *doklad;
    } faktury[] = {
        {DruhDokladu::Prijata, "2026015", Predsazeni::Doklad, "2026015"},
        {DruhDokladu::Prijata, "2026015", Predsazeni::Faktura, "2026015"},
        {DruhDokladu::Prijata, "", Predsazeni::Doklad, "41"},
        {DruhDokladu::Vydana, "2026015", Predsazeni::Doklad, "41"},
        {DruhDokladu::Vydana, "2026015", Predsazeni::Faktura, "2026015"},
    };
    for (const auto &f : faktury) {
        SCOPED_TRACE(std::string(f.cislo) + " " + std::to_string(int(f.druh)) + " " + std::to_string(int(f.volba)));
        Doklad fa = pomoc::doklad();
        fa.hlavicka.druh = f.druh;
        fa.faktura.cislo = QLatin1String(f.cislo);
        PanelDph pf;
        dosad_doklad_do_panelu_DPH(f.volba, fa, pf);
        EXPECT_EQ(pf.doklad, QLatin1String(f.doklad));
    }
}

TEST(Dph, RecommendedSectionAndControlStatementFindings)
{
    const auto k = [](const char *a, const char *b, const char *c) {
        return std::array<QString, 3>{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
    };
    EXPECT_EQ(doporucenaSekceKh(k("0", "0", "25"), false, 0), QStringLiteral("A.1."));
    EXPECT_EQ(doporucenaSekceKh(k("1", "0", "0"), true, 5), QStringLiteral("A.4."));
    EXPECT_EQ(doporucenaSekceKh(k("40", "", ""), false, 8000), QStringLiteral("B.3."));
    EXPECT_EQ(doporucenaSekceKh(k("40", "", ""), false, 12000), QStringLiteral("B.2."));
    EXPECT_EQ(doporucenaSekceKh(k("", "", ""), false, 0), QStringLiteral("???"));

    // The last three arguments are bases, taxes and codes per rate. "CZ123456" has 8 characters
    // and is too short, and code 12 is not allowed in section B.2. A missing section is a finding
    // with code 40 but not with code 13.
    const QStringList nic;
    EXPECT_EQ(kontrolaUdajuKh({}, {}, false, false, 0, 0, QStringLiteral("A.5."), {}, k("", "1000", ""),
                              k("", "210", ""), k("", "2", "")),
              nic);
    EXPECT_EQ(kontrolaUdajuKh(QStringLiteral("CZ123456"), QStringLiteral("F1"), false, false, 0, 0,
                              QStringLiteral("B.2."), {}, k("100", "", ""), k("12", "", ""), k("12", "", "")),
              QStringList({QStringLiteral("DIČ musí mít alespoň 10 znaků"),
                           QStringLiteral("Platné jsou pouze kódy 40,41,30,140,141,130")}));
    EXPECT_EQ(kontrolaUdajuKh({}, {}, false, false, 0, 0, {}, {}, k("100", "", ""), k("1", "", ""), k("13", "", "")),
              nic);
    EXPECT_EQ(kontrolaUdajuKh({}, {}, false, false, 0, 0, {}, {}, k("100", "", ""), k("1", "", ""), k("40", "", "")),
              QStringList(QStringLiteral("Není vybrána sekce")));
}

// Account classes, a small chart of accounts and the permitted performances and calculation units
// for the check tests. GoogleTest builds a new object for each test, so entries that one test adds
// or changes do not reach another.
struct Kontrola : ::testing::Test {
    TridyUctu tridy{pomoc::ridUcet()};
    Seznamy seznamy;
    // prostredi must be declared after tridy and seznamy, because members are initialized in that
    // order. It sees later changes: the constructor fills the lists after this line, and tests
    // extend them before checking.
    Prostredi prostredi{tridy, seznamy, kSazby, {}};
    Kontrola()
    {
        // Fixed-width chart record: 6 characters of account, ten two-character centre slots from
        // position 6, one from-to range at 26 to 29, and the name from 30. Dots mark unused
        // places. "0102" in the slots therefore means centres 1 and 2, and "00" permits centre 0.
        seznamy.osnova << QStringLiteral("504000") + QStringLiteral("0102") + QString(16, u'.') + QStringLiteral("....")
                              + QStringLiteral("Prodané zboží")
                       << QStringLiteral("31100000") + QString(18, u'.') + QStringLiteral("....") + QStringLiteral("Odběratelé")
                       << QStringLiteral("604000") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
        // The performance number takes 3 characters, so the centre slots start at 3 and the range
        // at 23, three places earlier than in the chart.
        seznamy.vykony << QStringLiteral("001") + QStringLiteral("0102") + QString(16, u'.') + QStringLiteral("....");
        seznamy.kalk << QStringLiteral("00000123");
    }
    // Tidying comes first and changes the caller's grid, so the control totals and the check both
    // work on tidied lines, and a test can look at the result in d. In the other order the check
    // would meet cells that tidying clears.
    VysledekKontroly zkontroluj(Doklad &d, bool panel = false)
    {
        Uprav_zadani_vseobecneho_dokladu(d.radky, tridy);
        return Hledej_chyby_ve_vseobecnem_dokladu(d, panel, Spocitej_kontrolni_cisla_vseob_dokl(d.radky), prostredi);
    }
};

TEST_F(Kontrola, CentreOfAnAccountAgainstTheChart)
{
    Doklad d = pomoc::doklad();
    // With podvojnost off, a line that has a debit side alone raises no balance finding.
    d.hlavicka.podvojnost = false;
    pomoc::radek(d.radky, 1, {"100", "504", "000", "03", "1"});
    EXPECT_EQ(zkontroluj(d).chyby,
              QStringList({QStringLiteral("ř.1 Účet MD - středisko. Středisko řádku 3, účet povoluje: 1, 2."),
                           QStringLiteral("ř.1 Výkon MD - středisko. Středisko řádku 3, výkon povoluje: 1, 2.")}));
    // With the range 01-05 the centre passes.
    seznamy.osnova[0].replace(26, 4, QStringLiteral("0105"));
    // The performance has its own centre limits, so widening the chart alone would leave the
    // second finding.
    seznamy.vykony[0].replace(23, 4, QStringLiteral("0105"));
    EXPECT_TRUE(zkontroluj(d).chyby.isEmpty());
    EXPECT_TRUE(zkontroluj(d).zapisPovolen);
}

// An account typed by hand with no centre slot: the finding says which centre the line has and
// that the account allows none, for a general line and for an invoice's account.
TEST_F(Kontrola, CentreFindingNamesTheLineAndTheAllowedCentres)
{
    // The 24 dots leave 378 with neither a slot nor a range, so no centre fits it, not even 0.
    // Account 395 permits 0 and the range 10 to 20.
    seznamy.osnova << QStringLiteral("378000") + QString(24, u'.') + QStringLiteral("Jiné pohledávky")
                   << QStringLiteral("395000") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("1020");
    Doklad d = pomoc::doklad();
    d.hlavicka.podvojnost = false;
    // A blank centre counts as 0, which 378 refuses. On the credit side 7 falls between the
    // permitted 0 and 10.
    pomoc::radek(d.radky, 1, {"100", "378", "", "", "", "395", "", "7"});
    EXPECT_EQ(zkontroluj(d).chyby,
              QStringList({QStringLiteral("ř.1 Účet MD - středisko. Středisko řádku 0, účet nepovoluje žádné "
                                          "(účtový rozvrh: „Účet se povoluje pro střediska“)."),
                           QStringLiteral("ř.1 Účet DAL - středisko. Středisko řádku 7, účet povoluje: 0, 10 až 20.")}));

    Doklad f = pomoc::doklad();
    f.hlavicka.druh = DruhDokladu::Prijata;
    f.faktura.su = QStringLiteral("395");
    // Centre 21 is one past the end of the range. Invoice findings start with the number of their
    // section, here 1) for the invoice's own account and 4) for the breakdown lines.
    f.faktura.st = QStringLiteral("21");
    f.faktura.rozpis(1, rz::Castka) = QStringLiteral("100");
    f.faktura.rozpis(1, rz::Su) = QStringLiteral("378");
    const QStringList ch = Hledej_chyby_v_zadani_faktur(f, {}, prostredi).chyby;
    EXPECT_TRUE(ch.contains(QStringLiteral("1) Účet nemá povolené středisko. Středisko řádku 21, účet povoluje: 0, 10 až 20.")))
        << ch.join(u'|').toStdString();
    EXPECT_TRUE(ch.contains(QStringLiteral("4) ř.1 Účet nemá povolené středisko. Středisko řádku 0, účet nepovoluje žádné "
                                           "(účtový rozvrh: „Účet se povoluje pro střediska“).")))
        << ch.join(u'|').toStdString();
}

// A pasted or summed amount beyond the limit blocks the write in the grid, on the VAT panel and
// in an invoice.
TEST_F(Kontrola, AmountsBeyondTheJournalAreFindings)
{
    const QString hlaska = hlaskaRozsahuCastky();
    Doklad d = pomoc::doklad();
    // Row 1 is far over the limit and row 2 holds the largest amount that passes, so the message
    // must name row 1 and stay silent on row 2. Panel index 1 is reported as the 12 % row.
    pomoc::radek(d.radky, 1, {"99999999999999999999", "604", "", "", "", "604"});
    pomoc::radek(d.radky, 2, {"9999999999999,99", "604", "", "", "", "604"});
    d.panel.zaklad[1] = QStringLiteral("10000000000000,00");
    const auto v = zkontroluj(d, true);
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("ř.1 ") + hlaska)) << v.chyby.join(u'|').toStdString();
    EXPECT_FALSE(v.chyby.contains(QStringLiteral("ř.2 ") + hlaska));
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("Panel DPH (12%): ") + hlaska)) << v.chyby.join(u'|').toStdString();
    EXPECT_FALSE(v.zapisPovolen);

    Doklad f = pomoc::doklad();
    f.hlavicka.druh = DruhDokladu::Vydana;
    f.faktura.castka = QStringLiteral("10000000000000");
    f.faktura.rozpis(2, rz::Castka) = QStringLiteral("-10000000000000");
    const QStringList ch = Hledej_chyby_v_zadani_faktur(f, {}, prostredi).chyby;
    EXPECT_TRUE(ch.contains(QStringLiteral("1) ") + hlaska)) << ch.join(u'|').toStdString();
    EXPECT_TRUE(ch.contains(QStringLiteral("4) ř.2 ") + hlaska)) << ch.join(u'|').toStdString();
}

// The posting date outside the chosen month (or year) is a finding before writing; the opening
// state takes any date.
TEST_F(Kontrola, PostingDateMustLieInTheChosenMonth)
{
    // A null chyba means that the date passes. The cases are the first and last day of March, the
    // day before, the right month of another year, and month 0 for the opening state.
    const struct {
        int mesic;
        QDate datum;
        const char *chyba;
    } t[] = {
        {3, QDate(2024, 3, 1), nullptr},
        {3, QDate(2024, 3, 31), nullptr},
        {3, QDate(2024, 2, 29), "Datum uskutečnění účetního případu 29.2.2024 neleží ve zvoleném měsíci 3/2024."},
        {3, QDate(2025, 3, 15), "Datum uskutečnění účetního případu 15.3.2025 neleží ve zvoleném měsíci 3/2024."},
        {0, QDate(2023, 12, 31), nullptr},
    };
    // Slot 00 accepts the blank centre on both sides, which leaves the date as the one thing to
    // object to.
    seznamy.osnova << QStringLiteral("378000") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
    for (const auto &c : t) {
        SCOPED_TRACE(c.datum.toString().toStdString());
        Doklad d = pomoc::doklad(c.mesic);
        d.hlavicka.datumZuctovani = c.datum;
        pomoc::radek(d.radky, 1, {"100", "378", "", "", "", "378"});
        const auto v = zkontroluj(d);
        EXPECT_EQ(v.chyby, c.chyba ? QStringList{QString::fromUtf8(c.chyba)} : QStringList());
        EXPECT_EQ(v.zapisPovolen, c.chyba == nullptr);
        // The same document is checked again as an issued invoice, which must report the date in
        // the same words.
        d.hlavicka.druh = DruhDokladu::Vydana;
        EXPECT_EQ(Hledej_chyby_v_zadani_faktur(d, {}, prostredi).chyby.contains(QString::fromUtf8(c.chyba ? c.chyba : "-")),
                  c.chyba != nullptr);
    }
}

TEST_F(Kontrola, GeneralFindingsInOrder)
{
    // The order of findings is part of the result: header, then the lines from the top, then the
    // address. Debit 100 + 50 against credit 100 breaks the balance.
    Doklad d = pomoc::doklad(99, 0);
    d.hlavicka.doklad = QStringLiteral("0");
    pomoc::radek(d.radky, 1, {"100", "999", "", "", "", "311", "", "", "", "", "", "77"});
    pomoc::radek(d.radky, 2, {"50", "501", "", "", "9"});
    const auto v = zkontroluj(d);
    EXPECT_EQ(v.chyby, QStringList({
                           QStringLiteral("Zadejte číslo dokladu."),
                           QStringLiteral("Vyberte účetní období"),
                           QStringLiteral("Nesouhlasí podvojnost."),
                           QStringLiteral("ř.1 Účet MD není v osnově."),
                           QStringLiteral("ř.1 Zadejte číslo faktury."),
                           QStringLiteral("ř.2 Účet MD není v osnově."),
                           QStringLiteral("ř.2 Výkon MD není povolen."),
                           QStringLiteral("Adresa není v saldokontu."),
                       }));
    EXPECT_FALSE(v.zapisPovolen);
    // The calculation unit went with the tidying: 999 needs no performance.
    EXPECT_TRUE(d.radky(1, sl::KalkJed).isEmpty());
}

// An account that needs a performance: none typed is told as missing, one not in the list as barred.
TEST_F(Kontrola, AMissingPerformanceIsToldApartFromABarredOne)
{
    Doklad d = pomoc::doklad(99, 3);
    pomoc::radek(d.radky, 1, {"50", "501", "", "", "", "211"});
    pomoc::radek(d.radky, 2, {"50", "211", "", "", "", "501", "", "", "9"});
    const auto v = zkontroluj(d);
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("ř.1 Výkon MD není zadán."))) << v.chyby.join(u'|').toStdString();
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("ř.2 Výkon DAL není povolen."))) << v.chyby.join(u'|').toStdString();
    EXPECT_FALSE(v.chyby.contains(QStringLiteral("ř.1 Výkon MD není povolen.")));
}

// An empty list of findings is not yet permission to write: a grid without lines gives no finding,
// yet zapisPovolen stays false. Callers have to look at the flag.
TEST_F(Kontrola, EmptyGridCannotBeWritten)
{
    Doklad d = pomoc::doklad();
    d.hlavicka.podvojnost = false;
    const auto v = zkontroluj(d);
    EXPECT_TRUE(v.chyby.isEmpty());
    EXPECT_FALSE(v.zapisPovolen);
}

TEST_F(Kontrola, VatPanelCodesAndCombinations)
{
    Doklad d = pomoc::doklad();
    d.hlavicka.podvojnost = false;
    pomoc::radek(d.radky, 1, {"100", "504", "", "01", "1"});
    // Code 1 without tax and base is wrong data, 99 is not a permitted code, and 25 with base 1000
    // and no tax is accepted in the 0 % row.
    d.panel.kod = {QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("25")};
    d.panel.dan = {QStringLiteral("0,00"), QStringLiteral("5,00"), QStringLiteral("0,00")};
    d.panel.zaklad = {QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("1000,00")};
    const auto v = zkontroluj(d, true);
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("Není zadán doklad na panelu DPH.")));
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("Chybná data na panelu DPH (21%)")));
    EXPECT_TRUE(v.chyby.contains(QStringLiteral("Chybný kód DPH (12%)")));
    EXPECT_FALSE(v.chyby.contains(QStringLiteral("Chybná data na panelu DPH (0%)")));
    // Code 25 beside zeros gave A.1. in the test of recommended sections; with code 1 in the first
    // row the result is A.5., and the check puts a word in front of it.
    EXPECT_EQ(v.doporucenaSekce, QStringLiteral("Doporučeno A.5."));
    EXPECT_EQ(povolene_kody_dph().size(), 44);
}

// The panel holds one code per rate: a domestic output and deduction of one rate on one document
// would keep only one of them, so the check refuses it; a reverse charge (AU rate + 100..400 on
// both sides) keeps its deduction beside the declared tax and goes.
TEST_F(Kontrola, OutputAndDeductionOfOneRateAreRefusedOnOneDocument)
{
    const QString hlaska = QStringLiteral("Daň na výstupu i odpočet DPH (21%) v jednom dokladu: panel DPH pojme jen "
                                          "jedno, zaúčtujte daň na výstupu (účet DPH v DAL) a odpočet (účet DPH v MD) "
                                          "dvěma doklady.");
    // The analytic account tells the kind of tax: 21 is domestic, 221 and 421 are the rate plus
    // 200 or 400. A domestic deduction is refused even beside a reverse charge of the same rate,
    // while 21 on debit and 412 on credit pass because they fill different panel rows.
    struct Pripad {
        const char *nazev;
        std::vector<QStringList> radky;
        bool odmitnut;
    } pripady[] = {
        {"reverse charge on one line 343/343", {{"2100", "343", "421", "", "", "343", "421"}}, false},
        {"reverse charge on two lines", {{"2100", "504", "", "01", "1", "343", "421"}, {"2100", "343", "421", "", "", "504", "", "01", "1"}}, false},
        {"domestic on one line", {{"2100", "343", "21", "", "", "343", "21"}}, true},
        {"domestic deduction beside a reverse charge", {{"2100", "343", "21", "", "", "343", "221"}}, true},
        {"deduction at 21 %, output at 12 %", {{"21", "343", "21", "", "", "343", "412"}}, false},
        {"output only", {{"2100", "504", "", "01", "1", "343", "421"}}, false},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Doklad d = pomoc::doklad();
        d.hlavicka.podvojnost = false;
        for (size_t i = 0; i < c.radky.size(); ++i)
            pomoc::radek(d.radky, int(i) + 1, c.radky[i]);
        // The panel has to be filled from the grid before the check, which runs here with its
        // panel part switched on.
        Dosad_data_do_panelu_DPH(d.radky, tridy, kSazby, d.panel);
        d.panel.doklad = QStringLiteral("F1");
        EXPECT_EQ(zkontroluj(d, true).chyby.contains(hlaska), c.odmitnut);
    }
}

TEST_F(Kontrola, InvoiceTotalsAndFindings)
{
    Doklad d = pomoc::doklad();
    d.hlavicka.druh = DruhDokladu::Prijata;
    // Invoice 1000 plus deposit 200 less tax 210 leaves 990 for the breakdown, and with no
    // breakdown line entered the whole 990 remains. Debit is 210 + 200 = 410, credit 1000 + 200 +
    // 200 = 1400, and the gap is again 990.
    d.faktura.castka = QStringLiteral("1000");
    d.faktura.dan[0] = QStringLiteral("210");
    pomoc::radek(d.faktura.zalohy, 1, {"200", "321", "", "", ""});
    const SouctyFaktury s = Spocitej_kontrolni_cisla_faktury(d);
    EXPECT_DOUBLE_EQ(s.maByt, 990);
    EXPECT_DOUBLE_EQ(s.zbyva, 990);
    EXPECT_DOUBLE_EQ(double(s.soucty.md), 410);
    EXPECT_DOUBLE_EQ(double(s.soucty.dal), 1400);
    // The caller supplies the totals, so they must be computed from the same state of the
    // document. Here 410 against 1400 gives the balance finding, whose text has two blanks, unlike
    // that of the general check.
    const auto v = Hledej_chyby_v_zadani_faktur(d, s.soucty, prostredi);
    EXPECT_EQ(v.chyby, QStringList({
                           QStringLiteral("Nesouhlasí  podvojnost."),
                           QStringLiteral("Zadejte číslo faktury."),
                           QStringLiteral("1) Není zadán účet."),
                           QStringLiteral("3) ř.1 Účet není v osnově."),
                           QStringLiteral("3) ř.1 Není zadané číslo faktury."),
                           QStringLiteral("Není zadaná adresa pro saldokonto."),
                       }));
}

TEST(Rekapitulace, ThreeRowsWithRoundedDifference)
{
    // Each pair is debit and credit. 10 - 70.004 becomes -60, and the total 110 - 110.004 = -0.004
    // becomes 0, so the remainder does not show as an imbalance.
    const auto r = Napln_rekapitulaci({100, 40}, {10, 70.004L});
    EXPECT_EQ(r[0].radek, QStringLiteral("Dříve"));
    EXPECT_DOUBLE_EQ(r[0].rozdil, 60);
    EXPECT_DOUBLE_EQ(r[1].rozdil, -60);
    EXPECT_EQ(r[2].radek, QStringLiteral("Celkem"));
    EXPECT_DOUBLE_EQ(r[2].rozdil, 0);
}

TEST(Mrizka, KeyFilters)
{
    // The second number limits the length and the third the decimals: "1,2" takes another 5,
    // "1,25" does not. Keys are tried at the end of the text, and a minus passes just at the start
    // of an amount.
    const Filtr castka{Filtr::Desetinne, 15, 2};
    const Filtr cele{Filtr::Cele, 3, 0};
    const struct {
        Filtr f;
        const char *text;
        QChar c;
        bool ok;
    } t[] = {
        {castka, "12", u'-', false}, {castka, "", u'-', true},     {castka, "1,2", u',', false},
        {castka, "1,25", u'5', false}, {castka, "1,2", u'5', true}, {castka, "-", u'5', true},
        {castka, "12", u'a', false}, {cele, "12", u'3', true},      {cele, "123", u'4', false},
        {cele, "", u'-', false},     {{Filtr::Text, 2, 0}, "ab", u'c', false},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(std::string(c.text) + " + " + QString(c.c).toStdString());
        const QString s = QString::fromUtf8(c.text);
        EXPECT_EQ(filtr_prijme(c.f, s, int(s.size()), c.c), c.ok);
    }
}

// A letter in a field of whole numbers is refused with a word, not dropped: "FV2026015" kept as
// "2026015" is another number. Other refused keys only beep.
TEST(Mrizka, LettersInNumberFieldsAreRefusedByName)
{
    // The invoice number columns add advice on where a number with letters belongs. Another named
    // field gets the first sentence alone, and a field without a name is called "tohoto pole".
    const QString faktura = QStringLiteral("Do pole „Číslo faktury“ lze psát jen číslice, písmeno „F“ nelze zapsat. "
                                           "Číslo dokladu dodavatele s písmeny zapište do pole „Doklad DPH“.");
    const struct {
        Filtr f;
        const char *text;
        QChar c;
        QString hlaska;
    } t[] = {
        {filtrSloupce(KtereMrizka::Vseobecna, sl::Cfa), "", u'F', faktura},
        {filtrSloupce(KtereMrizka::Zalohy, zl::Cfa), "", u'F', faktura},
        {{Filtr::Cele, 9, 0, 0, "Doklad"}, "", u'P',
         QStringLiteral("Do pole „Doklad“ lze psát jen číslice, písmeno „P“ nelze zapsat.")},
        {filtrSloupce(KtereMrizka::Vseobecna, sl::MdSu), "5", u'a',
         QStringLiteral("Do tohoto pole lze psát jen číslice, písmeno „a“ nelze zapsat.")},
        {filtrSloupce(KtereMrizka::Vseobecna, sl::Cfa), "12", u'-', QString()},
        {filtrSloupce(KtereMrizka::Vseobecna, sl::Cfa), "12", u' ', QString()},
        {filtrSloupce(KtereMrizka::Vseobecna, sl::Cfa), "12", u'3', QString()},
        {filtrSloupce(KtereMrizka::Vseobecna, sl::Text), "", u'F', QString()},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(std::string(c.text) + " + " + QString(c.c).toStdString());
        const QString s = QString::fromUtf8(c.text);
        // No field in the table is full, so the digit passes, and the text column takes a letter.
        // A refused minus or blank has no message.
        EXPECT_EQ(filtr_prijme(c.f, s, int(s.size()), c.c), c.c.isDigit() || c.f.druh == Filtr::Text);
        EXPECT_EQ(hlaska_filtru(c.f, s, int(s.size()), c.c), c.hlaska);
    }
}

// Amount cells hold what the journal keeps to the haléř: 13 digits before the comma at most,
// and only a refusal for that size has a message.
TEST(Mrizka, AmountsStopBelowTenToTheThirteenth)
{
    const Filtr castka = filtrSloupce(KtereMrizka::Vseobecna, sl::Castka);
    const QString hlaska = hlaskaRozsahuCastky();
    // pos -1 means the end of the text. The limit counts digits before the comma and ignores the
    // minus, so after 13 nines another digit is refused with the message, while a comma and two
    // decimals still fit. Inserting 1 at the start of "9999999999999,99" would make 14 digits and
    // gets the message too. A third decimal, a letter or a second comma is refused without it.
    const struct {
        const char *text;
        int pos;
        QChar c;
        bool ok;
        bool sHlaskou;
    } t[] = {
        {"999999999999", -1, u'9', true, false},        {"9999999999999", -1, u'9', false, true},
        {"-9999999999999", -1, u'9', false, true},      {"9999999999999", -1, u',', true, false},
        {"9999999999999,9", -1, u'9', true, false},     {"9999999999999,99", -1, u'9', false, false},
        {"9999999999999,99", 0, u'1', false, true},     {"999999999999,99", 0, u'1', true, false},
        {"-999999999999", -1, u'9', true, false},
        {"9999999999999", -1, u'a', false, false},      {"1,5", -1, u',', false, false},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(std::string(c.text) + " + " + QString(c.c).toStdString());
        const QString s = QString::fromUtf8(c.text);
        const int pos = c.pos < 0 ? int(s.size()) : c.pos;
        EXPECT_EQ(filtr_prijme(castka, s, pos, c.c), c.ok);
        EXPECT_EQ(hlaska_filtru(castka, s, pos, c.c), c.sHlaskou ? hlaska : QString());
    }
    for (KtereMrizka m : {KtereMrizka::Zalohy, KtereMrizka::Rozpis})
        EXPECT_FALSE(filtr_prijme(filtrSloupce(m, 1), QStringLiteral("9999999999999"), 13, u'0'));
    // This predicate judges a finished text rather than a key. 9999999999999,99 is still inside
    // the range with either sign, 10000000000000 is out.
    EXPECT_FALSE(castka_mimo_rozsah(QStringLiteral("-9999999999999,99")));
    EXPECT_TRUE(castka_mimo_rozsah(QStringLiteral("10000000000000")));
    EXPECT_TRUE(castka_mimo_rozsah(QStringLiteral("-99999999999999999999")));
}

// Decimals are filled up or cut to two, not rounded: "12,567" shows as "12,56". An empty cell
// stays empty and "0" gets no decimals.
TEST(Mrizka, AmountDisplayLeavesTheTextAlone)
{
    const struct {
        const char *text, *zobrazeni;
    } t[] = {{"12", "12,00"}, {"12,", "12,00"}, {"12,5", "12,50"}, {"12,567", "12,56"}, {"", ""}, {"0", "0"}};
    for (const auto &c : t)
        EXPECT_EQ(uprav(QString::fromUtf8(c.text)), QString::fromUtf8(c.zobrazeni)) << c.text;
}

// The due date is ten days later. From 20 February that is 1 March in the leap year 2024 but 2
// March in 2023.
TEST(Mrizka, DueDateRollsIntoTheNextMonth)
{
    EXPECT_EQ(splatnost(QDate(2024, 2, 20)), QDate(2024, 3, 1));
    EXPECT_EQ(splatnost(QDate(2023, 2, 20)), QDate(2023, 3, 2));
    EXPECT_EQ(splatnost(QDate(2024, 12, 25)), QDate(2025, 1, 4));
    EXPECT_EQ(splatnost(QDate(2024, 3, 5)), QDate(2024, 3, 15));
}

TEST(Mrizka, TextsAndInvoiceNumbersFilledIn)
{
    Seznamy s;
    // A record has 22 characters of pattern, eleven per side, and then the text; a star matches
    // anything. 504000 fits account 504 with analytic 0, the five stars cover centre 3 and
    // performance 12, and the zeros fit the blank credit side.
    s.texty << QStringLiteral("123456**************") + QStringLiteral("**Přesný")
            << QStringLiteral("504000*****00000000000") + QStringLiteral("Prodej zboží");
    Mrizka m(30, 14);
    pomoc::radek(m, 1, {"5", "504", "0", "3", "12"});
    dosad_text(m, 1, s);
    EXPECT_EQ(m(1, sl::Text), QStringLiteral("Prodej zboží"));
    // A slash typed as the text is replaced by the text of the line above.
    m(2, sl::Text) = QStringLiteral("/");
    EXPECT_TRUE(kopiruj_text_shora(m, 2, sl::Text));
    EXPECT_EQ(m(2, sl::Text), QStringLiteral("Prodej zboží"));
    m(1, sl::Cfa) = QStringLiteral("77");
    // Rows 2 and 3 have no invoice number, so row 4 gets the one from row 1.
    Dosad_cislo_faktury(m, 4);
    EXPECT_EQ(m(4, sl::Cfa), QStringLiteral("77"));
}

TEST(Mrizka, ClearingAfterAWrite)
{
    // Amounts and invoice numbers go in both settings, while vycistit decides whether the line's
    // accounts go too. The invoice keeps its synthetic account 321 either way and loses the
    // analytic one when vycistit is set. The document number moves from 41 to 42.
    for (bool vycistit : {true, false}) {
        SCOPED_TRACE(vycistit);
        Doklad d = pomoc::doklad();
        d.hlavicka.vycistit = vycistit;
        pomoc::radek(d.radky, 1, {"5", "504", "", "", "", "211", "", "", "", "Text", "1"});
        d.faktura.su = QStringLiteral("321");
        d.faktura.au = QStringLiteral("1");
        vycisti_displej(d, 1);
        EXPECT_EQ(d.hlavicka.doklad, QStringLiteral("42"));
        EXPECT_TRUE(d.radky(1, sl::Castka).isEmpty());
        EXPECT_TRUE(d.radky(1, sl::Cfa).isEmpty());
        EXPECT_EQ(d.radky(1, sl::MdSu).isEmpty(), vycistit);
        EXPECT_EQ(d.faktura.su, QStringLiteral("321"));
        EXPECT_EQ(d.faktura.au.isEmpty(), vycistit);
    }
    Doklad d = pomoc::doklad();
    d.hlavicka.zvysovat = false;
    vycisti_displej(d, 1);
    EXPECT_EQ(d.hlavicka.doklad, QStringLiteral("41"));
    // Mode 2 sets the number to "0", which the general check reports as a missing document number.
    vycisti_displej(d, 2);
    EXPECT_EQ(d.hlavicka.doklad, QStringLiteral("0"));
}

TEST(Rekapitulace, MonthsMarkersAndBatches)
{
    pomoc::UcetniSlozka u;
    u.pridej(0, 2023, 1, 701, 5, 0);    // an earlier year counts in the opening row
    // February differs by 0.0005 and counts as balanced; March differs by 0.01 and does not.
    u.pridej(2, 2024, 3, 501, 1000, 0);
    u.pridej(2, 2024, 3, 211, 0, 999.9995);
    u.pridej(3, 2024, 1, 501, 1000, 0);
    u.pridej(3, 2024, 2, 211, 0, 999.99);
    u.pridej(3, 2024, 7, 0, 0, 0);      // a row without an account
    u.pridej(4, 2025, 1, 501, 1, 0);    // the next year counts nowhere
    const RekapitulaceMesicu r = rekapitulaceMesicu(u.db(), 2024);
    EXPECT_EQ(r.mesice[0].polozek, 1);
    EXPECT_FALSE(r.mesice[2].nepodvojny());
    EXPECT_TRUE(r.mesice[3].nepodvojny());
    // Batch 7 has just the row without an account and is left out of the batch count. That row is
    // still one of the 3 items, while bezOprav counts the 2 rows with an account.
    EXPECT_EQ(r.mesice[3].davek, 2);
    EXPECT_EQ(r.mesice[3].polozek, 3);
    EXPECT_EQ(r.mesice[3].bezOprav, 2);
    EXPECT_EQ(r.mesice[4].polozek, 0);
    EXPECT_FALSE(r.mesice[4].nepodvojny());
    const auto b = bunkyRekapitulace(r.mesice[3]);
    EXPECT_EQ(b[3], QStringLiteral("1000"));
    EXPECT_EQ(b[4], QStringLiteral("999,99"));
    EXPECT_TRUE(bunkyRekapitulace(r.mesice[5])[0].isEmpty());
}

TEST(Rekapitulace, StatisticsPerBatch)
{
    pomoc::UcetniSlozka u;
    // Batches are added in the order 2, 1, 3 and must come back sorted, with 4, 2 and 6 items. The
    // total is 12 items of 10 each, so 120; the June row stays out of May.
    for (auto [davka, pocet] : {std::pair{2, 2}, {1, 4}, {3, 6}})
        for (int i = 0; i < pocet; ++i)
            u.pridej(5, 2024, davka, 501, 10, 0);
    u.pridej(6, 2024, 1, 501, 10, 0);
    const StatistikaMesice s = statistikaMesice(u.db(), 2024, 5);
    ASSERT_EQ(s.davky.size(), 3u);
    EXPECT_EQ(s.davky[0].davka, 1);
    EXPECT_EQ(s.davky[0].polozek, 4);
    EXPECT_EQ(s.davky[1].polozek, 2);
    EXPECT_EQ(s.celkem.polozek, 12);
    EXPECT_DOUBLE_EQ(s.celkem.md, 120);
}

} // namespace
