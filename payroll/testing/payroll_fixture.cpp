/*
 * Fills a test company with ledger data, payroll registers and employee cards. naplnFirmu26 does
 * the work: it sets up the ledger database first, then the payroll one, where the tables must
 * exist before registry and the card inserter write to them. Firma26 wraps this around a company
 * tree of its own, while other callers can pass a folder they have prepared. The cards come from
 * one shared list, so tests can compare their results with the same data that was written.
 */
#include "payroll/testing/payroll_fixture.h"

#include "ledger/journal/control.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/schema.h"
#include "ledger/journal/setup.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/tables/upgrade_steps.h"
#include "platform/db/fields.h"

namespace pt {

namespace {

// Gives a card the common case: credit claimed, declaration signed for months 1-12, yearly
// settlement wanted, insurer, centre and performance 1. sestavKarty then changes only what sets
// each employee apart. Names are read as UTF-8 because they carry Czech letters; the rc is plain
// digits.
payroll::OsobniKarta karta(int cislo, const char *prijmeni, const char *jmeno, const char *rc, QDate narozen)
{
    payroll::OsobniKarta k;
    k.Cislo = cislo;
    k.Prijmeni = QString::fromUtf8(prijmeni);
    // Holds until a card sets its own value, as card 2 does.
    k.Prijmeni_puvodni = k.Prijmeni;
    k.Jmeno = QString::fromUtf8(jmeno);
    k.rc = QString::fromLatin1(rc);
    k.narozen = narozen;
    k.pomer_od = QDate(2020, 1, 1);
    k.Odp_poplatnik = 2570;
    k.Podepsal_prohlaseni = true;
    k.Rocni_zuctovani = true;
    k.PROHLASENI_MESICE = QStringLiteral("1-12");
    k.Cislo_zdrav_poj = 1;
    k.Stredisko = 1;
    k.Vykon = 1;
    return k;
}

// Cards are added in rising number order, 1, 2, 3, 7 and 12, which the header promises to callers.
// The gaps in the numbers are part of the data.
std::vector<payroll::OsobniKarta> sestavKarty()
{
    std::vector<payroll::OsobniKarta> karty;
    // Monthly salary, union member, two children, general insurer.
    auto dvorak = karta(1, "Dvořák", "Jan", "8001010006", QDate(1980, 1, 1));
    dvorak.Ulice = QStringLiteral("Lipová 12");
    dvorak.PSC = QStringLiteral("46001");
    dvorak.Bydliste = QStringLiteral("Liberec");
    dvorak.Staly_plat = 42000;
    dvorak.Clenstvi_OS = true;
    dvorak.CSSZ104 = 2;
    dvorak.Osobni_ucet = 1;
    dvorak.PdovD4min = 1850.40;
    dvorak.PdovH4min = 231.30;
    dvorak.PdovH1akt = 240.55;
    karty.push_back(dvorak);
    // Monthly salary, health insurance with the minimum base, another insurer.
    auto novotna = karta(2, "NOVOTNÁ", "Marie", "8555150010", QDate(1985, 5, 15));
    novotna.Prijmeni_puvodni = QStringLiteral("Malá");
    novotna.Ulice = QStringLiteral("Husova 3");
    novotna.PSC = QStringLiteral("46007");
    novotna.Bydliste = QStringLiteral("Liberec");
    novotna.Staly_plat = 31500;
    novotna.Jake_zdravotni = 2;
    // Has to match a Cislo that registry writes to Zdr_poj; the cards use 1, 7 and 11.
    novotna.Cislo_zdrav_poj = 11;
    novotna.Stredisko = 2;
    karty.push_back(novotna);
    // Hourly pay, part time, student.
    auto ivanovova = karta(3, "Ivanovová", "Lenka", "0356200009", QDate(2003, 6, 20));
    ivanovova.tpd = 20;
    ivanovova.Sazba_OT = 185;
    ivanovova.Student = true;
    ivanovova.Stredisko = 2;
    ivanovova.Vykon = 2;
    karty.push_back(ivanovova);
    // Left in January: no longer employed in March.
    auto kralova = karta(7, "Králová", "Eva", "7162240008", QDate(1971, 12, 24));
    kralova.Staly_plat = 28000;
    // The employment ends before March 2026, so a selection of that month's employees can be
    // checked to leave this card out.
    kralova.pomer_do = QDate(2026, 1, 31);
    karty.push_back(kralova);
    // Working pensioner with partial invalidity, employer's discount, military insurer.
    auto horak = karta(12, "Horák", "Tomáš", "5903030001", QDate(1959, 3, 3));
    horak.Staly_plat = 25000;
    horak.Duchodce = true;
    horak.Invalidita = 1;
    horak.Odp_invalidita = 210;
    horak.TYP_SLEVY_SOC = QStringLiteral("a");
    horak.Cislo_zdrav_poj = 7;
    // This employee claims no tax relief through the employer, so the four related defaults from
    // karta are undone together: declaration, yearly settlement, declared months and credit.
    horak.Podepsal_prohlaseni = false;
    horak.Rocni_zuctovani = false;
    horak.PROHLASENI_MESICE.clear();
    horak.Odp_poplatnik = 0;
    karty.push_back(horak);
    return karty;
}

// Writes the small registers the cards refer to. Zdr_poj must already have its Kod_zp field, which
// naplnFirmu26 adds just before the call.
void registry(db::Database &mzdy)
{
    struct Pojistovna {
        int cislo;
        const char *nazev;
        const char *kod;
    };
    const Pojistovna pojistovny[] = {{1, "Všeobecná zdravotní pojišťovna", "111"},
                                     {7, "Vojenská zdravotní pojišťovna", "201"},
                                     {11, "Česká průmyslová zdravotní poj.", "205"},
                                     {60, "Penzijní fond", ""}};
    // Values are bound by name, and the names in the list are given without the colon they have in
    // the statement.
    for (const Pojistovna &p : pojistovny)
        mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev, Kod_zp) VALUES (:c, :n, :k)"),
                  {{QStringLiteral("c"), p.cislo}, {QStringLiteral("n"), QString::fromUtf8(p.nazev)},
                   {QStringLiteral("k"), QString::fromLatin1(p.kod)}});
    struct Sloupec {
        int modul, sloupec;
        const char *text;
    };
    const Sloupec sloupce[] = {{1, 1, "Mzda měsíční"},         {1, 2, "Mzda hodinová"},  {1, 3, "Přesčasy"},
                               {2, 7, "Hrubá mzda"},           {5, 20, "Náhrada nemoc"}, {7, 30, "Sociální pojištění"},
                               {7, 31, "Zdravotní pojištění"}, {9, 40, "Daň zálohová"},  {12, 99, "K výplatě"}};
    for (const Sloupec &s : sloupce)
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (:m, :s, :t)"),
                  {{QStringLiteral("m"), s.modul}, {QStringLiteral("s"), s.sloupec},
                   {QStringLiteral("t"), QString::fromUtf8(s.text)}});
    // Both children belong to employee 1. std::tuple turns the literals into character pointers,
    // so the two entries share one type and can stand in the same braced list. The order number
    // also picks the form of the surname: 1 takes the masculine, anything else the feminine.
    for (const auto &[jmeno, rc, narozeni, poradi] :
         {std::tuple{"Adam", "1401010006", QDate(2014, 1, 1), 1}, std::tuple{"Bára", "1755050000", QDate(2017, 5, 5), 2}})
        mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, Poradi, Datum_narozeni, rc, "
                                 "Odpocitatelna_dan) VALUES (1, :p, :j, :o, :d, :r, 1)"),
                  {{QStringLiteral("p"), QString::fromUtf8(poradi == 1 ? "Dvořák" : "Dvořáková")},
                   {QStringLiteral("j"), QString::fromUtf8(jmeno)}, {QStringLiteral("o"), poradi},
                   {QStringLiteral("d"), narozeni}, {QStringLiteral("r"), QString::fromLatin1(rc)}});
    mzdy.exec(QStringLiteral("INSERT INTO Stroje (Stroj, Su, Au, St, Vykon, Sazba) VALUES (100200, 518, 100, 1, 1, 350)"));
}

// An unused centre slot or range bound holds -1. The cards keep within these limits: card 2 has
// performance 1 in centre 2, and card 3 has performance 2 in centre 2.
void vykony(db::Database &ucet)
{
    // Performance 1 in centres 1 and 2; performance 2 in centre 2 or the range 5-15.
    ucet.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, "
                             "Stdo) VALUES (1, 'Výroba', 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)"));
    ucet.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, "
                             "Stdo) VALUES (2, 'Služby', 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5, 15)"));
}

} // namespace

const std::vector<payroll::OsobniKarta> &kartyFirmy26()
{
    // Built once on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<payroll::OsobniKarta> k = sestavKarty();
    return k;
}

// Unlike karta, this sets neither a credit nor a signed declaration; a test that needs them adds
// them, as the golden March does. Everyone made here shares one rc and birth name is not filled,
// so tell these employees apart by number.
payroll::OsobniKarta osoba(int cislo, int plat)
{
    payroll::OsobniKarta k;
    k.Cislo = cislo;
    k.Prijmeni = QStringLiteral("Pracovník%1").arg(cislo);
    k.Jmeno = QStringLiteral("Jan");
    k.rc = QStringLiteral("8001010006");
    k.pomer_od = QDate(2020, 1, 1);
    k.Staly_plat = plat;
    k.Cislo_zdrav_poj = 1;
    k.Stredisko = 1;
    k.Vykon = 1;
    return k;
}

void naplnFirmu26(const QString &companyDir)
{
    db::Database ucet(companyDir + QStringLiteral("/Ucet"));
    // The ledger's base tables and company details come first; the call after them adds whatever
    // tables are still missing, and only then are the performances inserted.
    ledger::zaloz_firmu(ucet);
    ledger::zapisFiremniUdaje(ucet, {QStringLiteral("Firma 26 s.r.o."), QStringLiteral("Lipová 1"),
                                     QStringLiteral("460 01 Liberec"), QStringLiteral("12345679"),
                                     QStringLiteral("CZ12345679")});
    ledger::zalozChybejiciTabulky(ucet);
    vykony(ucet);
    (void)ledger::cti_ridici_soubor(companyDir + QStringLiteral("/Ucet")); // writes rid_ucet.idx

    const QString slozkaMezd = companyDir + QStringLiteral("/Mzdy");
    db::Database mzdy(slozkaMezd);
    payroll::tabulky::zalozTabulkyOtevreni(mzdy);
    // The field is added to a table that the line above has to have created, and registry fills it
    // below.
    mzdy.addField(QStringLiteral("Zdr_poj"), db::alpha("Kod_zp", 3));
    mzdy.createTable(payroll::tabulky::karty());
    registry(mzdy);
    db::Inserter<payroll::OsobniKarta> zapis(payroll::osobniKarty(), mzdy);
    // Inserts the very list that kartyFirmy26 hands to tests, so the database and the expected
    // values cannot drift apart.
    for (const payroll::OsobniKarta &k : kartyFirmy26())
        zapis.insert(k);
    // A default control record; a test with other settings saves its own over it.
    payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C")).uloz(payroll::souborRidiciMzdy(slozkaMezd));
}

// The tree is built in the initialiser, so its folders are there before the body fills them.
Firma26::Firma26() : m_tree(QStringLiteral("FIRMA26"))
{
    naplnFirmu26(m_tree.companyDir());
}

payroll::KontextMezd Firma26::kontext(int mesic) const
{
    framework::Firma firma = framework::firmaVeSlozce(m_tree.dataRoot(), m_tree.company());
    return payroll::kontextMezd(firma, mesic);
}

} // namespace pt
