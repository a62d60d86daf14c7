/*
 * Builds a company-year folder agenda by agenda and records, in one map shared by the fillers, how
 * many rows each export target is expected to hold. naplnFirmu hands the map to one filler per
 * agenda; each opens that agenda's database, creates the tables, adds rows and sets its counts.
 * The map keys are target table names, which can differ from the source names: rows put into
 * Osnova are counted under rozvrh. Several counts are literals, so changing a loop bound means
 * changing the matching count too.
 */
#include "service/export/testing/company_fill.h"

#include "assets/tables/tables.h"
#include "framework/upgrade/data_upgrade.h"
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "invoicing/data/invoicing_registers.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "livestock/data/tables.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"

#include <QDir>

namespace exporttest {

namespace {

// Serves tables filled by the code that creates them, where a literal count here would go stale as
// soon as that code changed its rows.
int radku(db::Database &db, const QString &tabulka)
{
    db::Query q(db, QStringLiteral("select count(*) from ") + db::Database::tableName(tabulka));
    return q.next() ? int(q.integer(0)) : 0;
}

// mkpath also makes missing parent folders and accepts a folder that already exists, so the tree
// may be new or partly built. The caller owns the returned database object.
std::unique_ptr<db::Database> slozkaAgendy(const QString &slozka, const char *agenda)
{
    const QString cesta = slozka + QLatin1Char('/') + QLatin1String(agenda);
    QDir().mkpath(cesta);
    return std::make_unique<db::Database>(cesta);
}

// Register tables are created before the loops because the inserts below need them to exist.
void naplnUcet(const QString &slozka, std::map<QString, int> &ocekavane)
{
    auto ucet = slozkaAgendy(slozka, "Ucet");
    ledger::zaloz_firmu(*ucet);
    ledger::zaloz_ucetni_pripady(*ucet);
    for (const db::TableDef &t : {ledger::osnovaDef(), ledger::strediskaDef(), ledger::adresyDef(), ledger::textyDef(),
                                  ledger::kalkJedDef(), ledger::minRokDef(), ledger::vykonyDef()})
        ucet->createTable(t);
    {
        // The block limits the transaction and the journal appender to the 30 entries; the
        // register rows further down are written outside it.
        db::Transaction tx(*ucet);
        ledger::PripojovaniDoDeniku pripoj(*ucet);
        for (int n = 0; n < 30; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2023;
            // Spreads the entries over all twelve months: n = 11 gives month 12 and n = 12 starts
            // again at 1. With 30 entries, months 1 to 6 get three each and months 7 to 12 two
            // each.
            z.Mesic_zuctovani = 1 + n % 12;
            z.Doklad = n;
            z.Su = 211 + n % 5;
            // The first entry has a zero amount because n starts at 0; the last, n = 29, has
            // 304.5.
            z.Kcs = n * 10.5;
            z.Text = QStringLiteral("Zápis %1").arg(n);
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    // Three rows per register, matching the shared count of 3 set at the end of this function.
    for (int i = 1; i <= 3; ++i) {
        vloz(*ucet, QStringLiteral("Osnova"), {{QStringLiteral("Su"), 200 + i}, {QStringLiteral("Au"), 0}});
        vloz(*ucet, QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), i}, {QStringLiteral("Text"), QStringLiteral("S")}});
        vloz(*ucet, QStringLiteral("Vykony"), {{QStringLiteral("Vykon"), i}, {QStringLiteral("Text"), QStringLiteral("V")}});
        vloz(*ucet, QStringLiteral("Kalk_jed"), {{QStringLiteral("Cislo"), i}, {QStringLiteral("Text"), QStringLiteral("K")}});
        vloz(*ucet, QStringLiteral("Texty"), {{QStringLiteral("Text"), QStringLiteral("Text %1").arg(i)}});
        vloz(*ucet, QStringLiteral("Adresy"), {{QStringLiteral("Cislo"), i}, {QStringLiteral("Radek1"), QStringLiteral("Firma %1").arg(i)}});
        vloz(*ucet, QStringLiteral("Min_rok"), {{QStringLiteral("U1"), 500 + i}});
    }
    // Control files are written beside the tables but get no entry in the map, which counts rows
    // of target tables only.
    ledger::zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(ucet->folder());
    // Must equal the bound of the journal loop, and holds only while creating the company adds no
    // journal rows itself.
    ocekavane[QStringLiteral("uctovano")] = 30;
    for (const char *t : {"rozvrh", "strediska", "vykony", "kalk_jed", "texty", "adresy", "min_rok"})
        ocekavane[QLatin1String(t)] = 3;
}

// Two rows per table. Bank accounts and delivery places go through their typed registers, while
// fnespol rows are set field by field and counted under neskladove_polozky.
void naplnFaktury(const QString &slozka, std::map<QString, int> &ocekavane)
{
    auto faktury = slozkaAgendy(slozka, "Faktury");
    invoicing::zaloz_bankovni_ucty(*faktury);
    invoicing::zaloz_odberni_mista(*faktury);
    framework::TdmUpdate().zaloz_fnespol(faktury->folder());
    for (int i = 1; i <= 2; ++i) {
        invoicing::BankovniUcet b;
        b.Banka = QStringLiteral("Banka %1").arg(i);
        b.Kod_banky = 100 * i;
        b.Kod_Statu = QStringLiteral("cz");
        invoicing::bankovniUcty().insert(*faktury, b);
        invoicing::OdberneMisto m;
        m.Odberatel = i;
        m.Odb_misto = i;
        invoicing::odberneMista().insert(*faktury, m);
        vloz(*faktury, QStringLiteral("fnespol"), {{QStringLiteral("Text"), QStringLiteral("Služba")}, {QStringLiteral("Sleva"), 0.1 * i}});
    }
    ocekavane[QStringLiteral("banky")] = 2;
    ocekavane[QStringLiteral("odberna_mista")] = 2;
    ocekavane[QStringLiteral("neskladove_polozky")] = 2;
}

void naplnMajetek(const QString &slozka, std::map<QString, int> &ocekavane)
{
    auto invMaj = slozkaAgendy(slozka, "Inv_maj");
    assets::tabulky::zaloz_chybejici_tabulky(*invMaj);
    for (int i = 1; i <= 2; ++i) {
        vloz(*invMaj, QStringLiteral("Mistnost"), {{QStringLiteral("Cislo"), i}, {QStringLiteral("Nazev"), QStringLiteral("Sklad")}});
        vloz(*invMaj, QStringLiteral("Osoby"), {{QStringLiteral("Cislo"), i}, {QStringLiteral("Jmeno"), QStringLiteral("Novák")}});
    }
    ocekavane[QStringLiteral("mistnosti")] = 2;
    ocekavane[QStringLiteral("osoby")] = 2;
}

// Two rows for each typed register. The second key in each pair differs from the first, and the
// prescriptions use the same category numbers, 101 and 102, as the categories inserted just before
// them.
void naplnZvirata(const QString &slozka, std::map<QString, int> &ocekavane)
{
    auto zvirata = slozkaAgendy(slozka, "Zvirata");
    livestock::tabulky::zaloz_chybejici_tabulky(*zvirata);
    for (int i = 1; i <= 2; ++i) {
        livestock::Staj s;
        s.Staj = i;
        s.Cislo_UE = 1234567890.0 + i;
        livestock::staje().insert(*zvirata, s);
        livestock::DodavatelOdberatel d;
        d.Dod_odb = 1000.5 * i;
        livestock::dodavateleOdberatele().insert(*zvirata, d);
        livestock::Kategorie k;
        k.Cislo = 100 + i;
        k.povolene_pohyby = QStringLiteral("01");
        livestock::kategorie().insert(*zvirata, k);
        livestock::PredpisZvirat p;
        p.Kategorie = 100 + i;
        p.Pohyb = 1;
        // True for the first row and false for the second, so both values of the flag occur in the
        // data.
        p.NJ = i == 1;
        livestock::predpisy().insert(*zvirata, p);
    }
    ocekavane[QStringLiteral("staje")] = 2;
    ocekavane[QStringLiteral("dod_odb")] = 2;
    ocekavane[QStringLiteral("kategorie")] = 2;
    ocekavane[QStringLiteral("predpis_zvirat")] = 2;
    // Nothing in this function inserts into Pohyby, so its rows are those left by creating the
    // tables; they are counted rather than assumed.
    ocekavane[QStringLiteral("druhy_pohybu_zvirat")] = radku(*zvirata, QStringLiteral("Pohyby"));
}

// Counts grow with each insert, so they follow pracovniku: three employees give 36 rows in blok,
// 108 in hrube and 180 in listin. With no employees the month tables are still created and these
// counts are 0.
void naplnMzdy(const QString &slozka, int pracovniku, std::map<QString, int> &ocekavane)
{
    auto mzdy = slozkaAgendy(slozka, "Mzdy");
    int blok = 0, hrube = 0, listin = 0;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        payroll::zaloz_soubor_pro_blokovani(*mzdy, mesic);
        payroll::zaloz_hrube_mzdy(*mzdy, mesic);
        payroll::zaloz_vyplatni_listinu(*mzdy, mesic, 1);
        // One transaction per month, opened after that month's three tables have been created.
        db::Transaction tx(*mzdy);
        for (int p = 1; p <= pracovniku; ++p) {
            vloz(*mzdy, payroll::blok(mesic), {{QStringLiteral("Cislo_pracovnika"), p}, {QStringLiteral("dan_abs"), 100}});
            ++blok;
            for (int sloupec = 1; sloupec <= 3; ++sloupec) {
                payroll::RadekHrubych r;
                r.Mesic = mesic;
                r.Cislo_pracovnika = p;
                r.Modul = 1;
                r.Sloupec = sloupec;
                // Only the first column carries a date, in the six-character "dd.mm." form that
                // datumHrubych reads, such as "10.03." for March. The other two columns stay empty
                // and so cover the case without a date.
                r.Datum = sloupec == 1 ? QStringLiteral("%1.%2.").arg(10).arg(mesic, 2, 10, QLatin1Char('0')) : QString();
                r.Kc_cel = 1000 * sloupec;
                payroll::pripojRadek(*mzdy, mesic, r);
                ++hrube;
            }
            for (int sloupec = 1; sloupec <= 5; ++sloupec) {
                payroll::RadekListiny r;
                r.Mesic = mesic;
                r.Cislo_pracovnika = p;
                r.Modul = 2;
                r.Sloupec = sloupec;
                r.Hodnota = 500.5 * sloupec;
                payroll::pripojRadek(*mzdy, mesic, r);
                ++listin;
            }
        }
        tx.commit();
    }
    // Unlike the tables above, this one is not split by month, so it is created and filled once,
    // after the loop.
    mzdy->createTable(payroll::tabulky::stroje());
    vloz(*mzdy, QStringLiteral("Stroje"), {{QStringLiteral("Stroj"), 1}, {QStringLiteral("Sazba"), 250.0}});
    payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C")).uloz(payroll::souborRidiciMzdy(mzdy->folder()));
    ocekavane[QStringLiteral("blok")] = blok;
    ocekavane[QStringLiteral("hrube")] = hrube;
    ocekavane[QStringLiteral("listin")] = listin;
    ocekavane[QStringLiteral("stroje")] = 1;
}

void naplnZasoby(const QString &slozka, int pohybu, std::map<QString, int> &ocekavane)
{
    auto zasoby = slozkaAgendy(slozka, "Zasoby");
    inventory::zaloz_chybejici_tabulky(*zasoby);
    inventory::zapis_ridici_soubor_pro_zasoby(zasoby->folder(), inventory::RidZas::vychozi());
    // The movements below use only kinds 1 and 55; kinds 49 and 99 are present as register rows
    // with no movement.
    for (int p : {1, 49, 55, 99}) {
        inventory::DruhPohybu d;
        d.pohyb = p;
        d.Nazev = QStringLiteral("Pohyb %1").arg(p);
        inventory::druhyPohybu().insert(*zasoby, d);
        inventory::UcetniPredpis u;
        u.mat_sk = 1;
        u.druh_poh = p;
        u.predpis = QStringLiteral("501/100,1");
        inventory::predpisy().insert(*zasoby, u);
    }
    for (int sk = 1; sk <= 3; ++sk) {
        inventory::MaterialovaSkupina m;
        m.Skupina = sk;
        inventory::skupiny().insert(*zasoby, m);
    }
    // Also limits the item numbers used by the movements: N00000 to N00049, after which they start
    // again.
    const int karet = 50;
    {
        db::Transaction tx(*zasoby);
        for (int i = 0; i < karet; ++i) {
            inventory::PolozkaCeniku c;
            c.sklad = 1;
            c.mat_sk = 1 + i % 3;
            c.Nomenklatura = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            c.Nazev = QStringLiteral("Materiál %1").arg(i);
            inventory::cenik().insert(*zasoby, c);
        }
        db::Inserter<inventory::Pohyb> vlozPohyb(inventory::pohyby(), *zasoby);
        for (int i = 0; i < pohybu; ++i) {
            inventory::Pohyb p;
            p.ucetni_obdobi = 1 + i % 12;
            p.pohyb = i % 2 ? 55 : 1;
            // The month equals the accounting period, and the day stops at 28 so that the date
            // exists in February too. For i = 27 the period is 4 and the date 28 April 2023.
            p.datum = QDate(2023, p.ucetni_obdobi, 1 + i % 28);
            p.sklad = 1;
            p.mat_sk = 1 + i % 3;
            p.Nomenklatura = QStringLiteral("N%1").arg(i % karet, 5, 10, QLatin1Char('0'));
            p.Nazev = QStringLiteral("Materiál");
            p.mnozstvi = 1 + i % 7;
            p.cena = 12.5;
            // Kept equal to quantity times price: i = 6 gives 7 × 12.5 = 87.5.
            p.celkem_Kc = p.mnozstvi * p.cena;
            p.adr4 = QStringLiteral("779 00 Olomouc");
            // Every third movement, starting with the first, carries a number: i = 3 gives
            // 20230003, while i = 4 gives 0.
            p.cis_fa = i % 3 ? 0 : 20230000 + i;
            vlozPohyb.insert(p);
        }
        tx.commit();
    }
    ocekavane[QStringLiteral("druhy_pohybu")] = 4;
    ocekavane[QStringLiteral("pred_zas")] = 4;
    ocekavane[QStringLiteral("mat_skupiny")] = 3;
    ocekavane[QStringLiteral("cenik")] = karet;
    ocekavane[QStringLiteral("pohyby_zasob")] = pohybu;
}

} // namespace

// Defined outside the unnamed namespace because the header offers it to other code too; that
// declaration also lets the fillers above call it.
void vloz(db::Database &db, const QString &tabulka, const QVariantMap &hodnoty)
{
    db::Cursor c(db, tabulka);
    c.append();
    // QVariantMap iterates in key order, so fields are set alphabetically by name and not in the
    // order the caller wrote them.
    for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it)
        c.setValue(it.key(), it.value());
    c.post();
}

// Each filler works in its own agenda subfolder and sets its own keys, so no count overwrites
// another.
std::map<QString, int> naplnFirmu(const QString &slozka, int pohybu, int pracovniku)
{
    std::map<QString, int> ocekavane;
    naplnUcet(slozka, ocekavane);
    naplnFaktury(slozka, ocekavane);
    naplnMajetek(slozka, ocekavane);
    naplnZvirata(slozka, ocekavane);
    naplnMzdy(slozka, pracovniku, ocekavane);
    naplnZasoby(slozka, pohybu, ocekavane);
    return ocekavane;
}

} // namespace exporttest
