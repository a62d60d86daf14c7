/*
 * Registers the payroll's part of the company data upgrade, steps 0 to 4. Steps 0 and 1 change
 * tables in code through the Slozka they are given, while steps 2 to 4 only name SQL scripts. Step
 * 0 adds missing columns to existing tables, fills some of them from older columns and then
 * creates new tables; step 1 tidies the personal cards and reshapes the regzec that step 0
 * created. A column that needs a starting value is filled in the same block that adds it, behind a
 * check that it is missing, so a repeated run doesn't overwrite later edits. Some fills read
 * columns added just before them, so the order of the blocks matters.
 */
#include "payroll/tables/aktualizace.h"

#include "framework/tables/definice.h"
#include "framework/upgrade/kroky.h"
#include "framework/base/kalendar.h"
#include "framework/base/rodnecislo.h"
#include "payroll/tables/tabulky.h"

namespace payroll::tabulky {

namespace {

using framework::upgrade::ciselnyText;
using framework::upgrade::datumZTextu;
using framework::upgrade::Firma;
using framework::upgrade::poRadcich;
using framework::upgrade::Slozka;
using framework::upgrade::textovePole;

const QString kMzdy = QStringLiteral("Mzdy");

// One list for two tables: osKarty adds these columns to os_karty and mzdy adds them to isp, so a
// change here reaches both.
const char *const kStatistika =
    "AA0750:A20 AA0085:A20 AA0568:A20 AA1598:A20 AA1597:A20 AA1596:A20 AA1595:A20 AA1587:A20 AA1586:A20 "
    "AA0745:A20 AA1591:A20 AA1592:A20 AA1593:A20 AA1594:A20 AA0749:A20 AA0603:A20 AA0744:A20";

// Brings the submissions table to text columns. Each conversion is tried only while the column
// still has its old type or length, so a converted table is not rebuilt.
void epodani(Slozka &s)
{
    const QString E = QStringLiteral("epodani");
    if (!s.ma(E))
        return;
    // Widens the file name to 100 characters. %1 stands for the old column in the conversion
    // expression; a numeric column goes through ciselnyText, a text one is copied as it is.
    if (s.maPole(E, QStringLiteral("soubor")) && s.velikost(E, QStringLiteral("soubor")) < 100)
        s.prevedSloupec(E, textovePole(QStringLiteral("SOUBOR"), 100), s.jeText(E, QStringLiteral("soubor"))
                                                                  ? QStringLiteral("%1")
                                                                  : ciselnyText(QStringLiteral("%1")));
    // For example 1 becomes 'ONZ', 2 becomes 'ELDP' and 7 becomes '7'. Once the column is text the
    // block is skipped, since its values are no longer the numbers the CASE compares.
    if (s.maPole(E, QStringLiteral("druh_podani")) && !s.jeText(E, QStringLiteral("druh_podani")))
        // Kinds other than 1 and 2 keep their number as text rather than being lost.
        s.prevedSloupec(E, textovePole(QStringLiteral("DRUH_PODANI"), 10),
                        QStringLiteral("CASE WHEN %1 = 1 THEN 'ONZ' WHEN %1 = 2 THEN 'ELDP' ELSE ") + ciselnyText(QStringLiteral("%1"))
                            + QStringLiteral(" END"));
    s.pridej(E, "Platnost_ke_dni:D");
}

// Adds the personal card's columns. Those that may start empty are added without a check; the
// others are tested first, because their UPDATE may run only when the column is new.
void osKarty(Slozka &s)
{
    const QString K = QStringLiteral("os_karty");
    if (!s.ma(K))
        return;
    if (!s.maPole(K, QStringLiteral("klice"))) {
        s.pridej(K, "klice:A100");
        s.exec(QStringLiteral("UPDATE os_karty SET klice = ''"));
    }
    if (!s.maPole(K, QStringLiteral("znacka"))) {
        s.pridej(K, "ZNACKA:B");
        s.exec(QStringLiteral("UPDATE os_karty SET ZNACKA = 0"));
    }
    if (!s.maPole(K, QStringLiteral("typ_slevy_soc"))) {
        s.pridej(K, "TYP_SLEVY_SOC:A1");
        s.exec(QStringLiteral("UPDATE os_karty SET TYP_SLEVY_SOC = ''"));
    }
    s.pridej(K, "DOVOLENA_NEVYCERPANO_HOD:N");
    // A card with the signed declaration gets '1-12', the whole year, as its months. Other cards
    // get no value, and neither does any card in a table that has no PODEPSAL_PROHLASENI yet.
    if (!s.maPole(K, QStringLiteral("prohlaseni_mesice"))) {
        s.pridej(K, "PROHLASENI_MESICE:A26");
        if (s.maPole(K, QStringLiteral("PODEPSAL_PROHLASENI")))
            s.exec(QStringLiteral("UPDATE os_karty SET PROHLASENI_MESICE = '1-12' WHERE PODEPSAL_PROHLASENI = 1"));
    }
    if (!s.maPole(K, QStringLiteral("nerezident"))) {
        s.pridej(K, "NEREZIDENT:B");
        s.exec(QStringLiteral("UPDATE os_karty SET NEREZIDENT = 0"));
    }
    // Has to precede the blocks below that copy from Prum_dov_den, Prum_dov_hod and
    // Podepsal_prohlaseni, since those columns may first appear here.
    s.pridej(K, "Benefit1:N Benefit2:N Benefit3:N Benefit4:N Benefit5:N Benefit6:N Benefit7:N Benefit8:N Benefit9:N "
                "Benefit10:N Benefit11:N Benefit12:N Benefit13:N podepsal_prohlaseni:B Odp_manzelka:L Prum_dov_den:N "
                "Prum_dov_hod:N PdovD1akt:N PdovD2akt:N PdovD3akt:N PdovD4akt:N PdovH1akt:N PdovH2akt:N PdovH3akt:N "
                "PdovH4akt:N");
    // The new minimum starts equal to the average in days, and the next block does the same for
    // hours. Later changes of the average are not carried over.
    if (!s.maPole(K, QStringLiteral("pdovd4min"))) {
        s.pridej(K, "PdovD4min:N");
        s.exec(QStringLiteral("UPDATE os_karty SET PdovD4min = Prum_dov_den"));
    }
    if (!s.maPole(K, QStringLiteral("pdovh4min"))) {
        s.pridej(K, "PdovH4min:N");
        s.exec(QStringLiteral("UPDATE os_karty SET PdovH4min = Prum_dov_hod"));
    }
    s.pridej(K, "Id_rpd:L Id_rpd_min:L Vzdy_superhruba:B");
    // Translates the CSSZ106 codes in one CASE, so each row is mapped once from its old value.
    // Separate updates in place would chain, as 'D' becomes 'C' while 'C' becomes '6'. A code
    // outside the list, or none, gives an empty text.
    if (!s.maPole(K, QStringLiteral("cssz_druh_cinnosti"))) {
        s.pridej(K, "Cssz_druh_cinnosti:A1");
        if (s.maPole(K, QStringLiteral("CSSZ106")))
            s.exec(QStringLiteral(
                "UPDATE os_karty SET Cssz_druh_cinnosti = CASE CSSZ106 WHEN '0' THEN '1' WHEN '1' THEN '2' "
                "WHEN '2' THEN '3' WHEN 'A' THEN '4' WHEN 'B' THEN '5' WHEN 'C' THEN '6' WHEN '3' THEN 'A' "
                "WHEN '6' THEN 'B' WHEN 'D' THEN 'C' WHEN 'E' THEN 'D' WHEN 'F' THEN 'E' WHEN 'G' THEN 'F' "
                "WHEN 'H' THEN 'G' WHEN 'I' THEN 'H' WHEN 'J' THEN 'I' WHEN 'K' THEN 'J' WHEN '4' THEN 'K' "
                "WHEN '9' THEN 'L' WHEN '7' THEN 'R' WHEN '8' THEN 'O' ELSE '' END"));
    }
    s.pridej(K, "Zam_maleho_rozsahu:B Cnp_specifikace:A1 Cssz_inso:A100 Cssz_insp:A100");
    // The insurers' table is a different one and may be absent even when os_karty exists, so it
    // has its own check.
    if (s.ma(QStringLiteral("Zdr_poj")))
        s.pridej(QStringLiteral("Zdr_poj"), "Kod_zp:A3");
    // Starts the annual settlement flag from the signed declaration, a column that exists by now
    // because it is in the long list above.
    if (!s.maPole(K, QStringLiteral("rocni_zuctovani"))) {
        s.pridej(K, "Rocni_zuctovani:B");
        s.exec(QStringLiteral("UPDATE os_karty SET Rocni_zuctovani = Podepsal_prohlaseni"));
    }
    s.pridej(K, "KratitPlat:B");
    s.odeber(K, QStringLiteral("druhy_pilir"));
    s.pridej(K, kStatistika);

    const QString t = QStringLiteral("os_karty");
    // Turns the employment dates from text into real date columns. Both are added together, so
    // checking pomer_od covers pomer_do. Unless both old columns exist, the new ones stay empty.
    if (!s.maPole(K, QStringLiteral("pomer_od"))) {
        s.pridej(K, "pomer_od:D pomer_do:D");
        if (s.maPole(K, QStringLiteral("zam_od")) && s.maPole(K, QStringLiteral("zam_do")))
            poRadcich(s, t, {QStringLiteral("zam_od"), QStringLiteral("zam_do")}, [&](const QVariant &id, const db::Record &r) {
                // The requested columns start at r.value(1), in the order of the list given to
                // poRadcich, so zam_od is 1 and zam_do is 2. The row is found again by its rowid.
                s.db().exec(QStringLiteral("UPDATE os_karty SET pomer_od = :od, pomer_do = :do WHERE rowid = :id"),
                            {{QStringLiteral("od"), datumZTextu(r.value(1).toString(), t, QStringLiteral("zam_od"))},
                             {QStringLiteral("do"), datumZTextu(r.value(2).toString(), t, QStringLiteral("zam_do"))},
                             {QStringLiteral("id"), id}});
            });
    }
    // Gathers the twelve lines text_ml_1 to text_ml_12 into one multi-line value. If even one of
    // them is missing from the table, nothing is copied and the new column stays empty.
    if (!s.maPole(K, QStringLiteral("text_ml"))) {
        s.pridej(K, "text_ml:X");
        QStringList radky;
        for (int i = 1; i <= 12; ++i)
            radky << QStringLiteral("text_ml_%1").arg(i);
        bool vsechny = true;
        for (const QString &r : radky)
            vsechny = vsechny && s.maPole(K, r);
        if (vsechny)
            poRadcich(s, t, radky, [&](const QVariant &id, const db::Record &r) {
                // Empty lines are kept, so line n of the result is always text_ml_n. With only 1
                // and 3 filled as a and b, the text is a, an empty line, b and nine more empty
                // lines.
                QStringList lines;
                for (int i = 1; i <= 12; ++i)
                    lines << r.value(i).toString();
                s.db().exec(QStringLiteral("UPDATE os_karty SET text_ml = :t WHERE rowid = :id"),
                            {{QStringLiteral("t"), lines.join(QStringLiteral("\r\n")).toUtf8()}, {QStringLiteral("id"), id}});
            });
    }
    // The birth date also moves from text to a date column, but only if dat_nar_text exists to
    // take it from.
    if (!s.maPole(K, QStringLiteral("narozen"))) {
        s.pridej(K, "narozen:D");
        if (s.maPole(K, QStringLiteral("dat_nar_text")))
            poRadcich(s, t, {QStringLiteral("dat_nar_text")}, [&](const QVariant &id, const db::Record &r) {
                s.db().exec(QStringLiteral("UPDATE os_karty SET narozen = :d WHERE rowid = :id"),
                            {{QStringLiteral("d"), datumZTextu(r.value(1).toString(), t, QStringLiteral("dat_nar_text"))},
                             {QStringLiteral("id"), id}});
            });
    }
    // Stores the birth number without hyphens, so 123456-7890 becomes 1234567890. Other characters
    // stay, and rodne_cislo itself is not changed.
    if (!s.maPole(K, QStringLiteral("rc"))) {
        s.pridej(K, "rc:A20");
        if (s.maPole(K, QStringLiteral("rodne_cislo")))
            s.exec(QStringLiteral("UPDATE os_karty SET rc = REPLACE(rodne_cislo, '-', '')"));
    }
}

// Adds the columns derived from a child's birth number. They are separate blocks, so a table that
// already has rc but lacks the date still gets the rest.
void deti(Slozka &s)
{
    const QString D = QStringLiteral("deti");
    if (!s.ma(D))
        return;
    // Each derived column comes from the one before it: rc, then the birth date, then the order.
    if (!s.maPole(D, QStringLiteral("rc"))) {
        s.pridej(D, "rc:A20");
        if (s.maPole(D, QStringLiteral("rodne_cislo")))
            s.exec(QStringLiteral("UPDATE deti SET rc = REPLACE(rodne_cislo, '-', '')"));
        // The index contains rc, so it can be created only after that column, and it belongs to
        // the same one-time block.
        s.pridejIndex(D, framework::index(QStringLiteral("By_tr1"),
                                          {QStringLiteral("Cislo_pracovnika"), QStringLiteral("rc"), QStringLiteral("Pocitadlo")}));
    }
    if (!s.maPole(D, QStringLiteral("datum_narozeni"))) {
        s.pridej(D, "Datum_narozeni:D");
        // Reads the rc filled above rather than rodne_cislo, so the date is worked out from the
        // form without hyphens.
        poRadcich(s, D, {QStringLiteral("rc")}, [&](const QVariant &id, const db::Record &r) {
            s.db().exec(QStringLiteral("UPDATE deti SET Datum_narozeni = :d WHERE rowid = :id"),
                        {{QStringLiteral("d"), framework::datum_z_rc(r.value(1).toString())}, {QStringLiteral("id"), id}});
        });
    }
    if (!s.maPole(D, QStringLiteral("poradi"))) {
        s.pridej(D, "Poradi:S");
        s.krok(QStringLiteral("Číslování dětí"), [&] {
            // Sorting by employee keeps one employee's children together, which the numbering
            // below needs. Within an employee the earlier birth date comes first, and rowid
            // settles equal dates such as twins.
            const auto rows = s.db().select(
                QStringLiteral("SELECT rowid, Cislo_pracovnika FROM deti ORDER BY Cislo_pracovnika, Datum_narozeni, rowid"));
            QVariant last;
            int poradi = 0;
            for (const db::Record &r : rows) {
                // Restarts at 1 whenever the employee changes: rows of employees 5, 5, 8 get 1, 2,
                // 1. The poradi > 0 test makes the first row start at 1 even if its employee
                // number is empty and so equals the still empty last.
                poradi = (poradi > 0 && r.value(1) == last) ? poradi + 1 : 1;
                last = r.value(1);
                s.db().exec(QStringLiteral("UPDATE deti SET Poradi = :p WHERE rowid = :id"),
                            {{QStringLiteral("p"), poradi}, {QStringLiteral("id"), r.value(0)}});
            }
        });
    }
}

// Adds the excluded days to the compensations and computes them for the rows already there. If the
// column exists the whole function is skipped, so stored counts are not recalculated.
void nahrady(Slozka &s, int rok)
{
    const QString N = QStringLiteral("nahrady");
    if (!s.ma(N) || s.maPole(N, QStringLiteral("vyloucene_dny")))
        return;
    s.pridej(N, "Vyloucene_dny:S");
    poRadcich(s, N, {QStringLiteral("Mesic"), QStringLiteral("Trvani_od"), QStringLiteral("Trvani_do")},
              [&](const QVariant &id, const db::Record &r) {
                  // A row holds its month but no year, so the year comes from the company. The
                  // row's month is passed along with both ends of the absence, which may reach
                  // beyond that month.
                  const int dny = framework::dni_intervalu_v_mesici(r.value(1).toInt(), rok, r.value(2).toDate(), r.value(3).toDate());
                  s.db().exec(QStringLiteral("UPDATE nahrady SET Vyloucene_dny = :d WHERE rowid = :id"),
                              {{QStringLiteral("d"), dny}, {QStringLiteral("id"), id}});
              });
}

// Changes the tables a company may already have. The helpers return early when their table is
// absent, so this also works on a folder that holds only some of them.
void mzdy(Slozka &s, int rok)
{
    epodani(s);
    osKarty(s);
    deti(s);
    nahrady(s, rok);
    if (s.ma(QStringLiteral("isp")))
        s.pridej(QStringLiteral("isp"), kStatistika);
}

// Existing tables are changed first and the new ones created after them. regzec is spelled out
// here instead of coming from a shared definition function like the other three, because krok1
// still expects guid and vyplneno in it.
void krok0(Slozka &s, const Firma &firma)
{
    mzdy(s, firma.rok());
    s.vytvor(karty());
    // regzec as it was before the second step changed it
    db::TableDef regzec{QStringLiteral("regzec"),
                        framework::pole("pocitadlo:I guid:A38 akce:L platno:D vyplneno:D oznaceno:B"),
                        {framework::primarniIndex({QStringLiteral("pocitadlo")})}};
    s.vytvor(regzec);
    s.vytvor(pod_zam());
    s.vytvor(zam_atr());
}

void krok1(Slozka &s, const Firma &)
{
    const QString K = QStringLiteral("os_karty");
    if (s.ma(K)) {
        // Removes spaces from postcodes, so '123 45' becomes '12345'. The WHERE leaves rows
        // without a space untouched.
        if (s.maPole(K, QStringLiteral("psc")))
            s.exec(QStringLiteral("UPDATE os_karty SET psc = REPLACE(psc, ' ', '') WHERE psc LIKE '% %'"));
        // A birth surname that is missing, empty or only spaces is replaced by the current
        // surname; one already filled in is kept.
        if (s.maPole(K, QStringLiteral("prijmeni_puvodni")))
            s.exec(QStringLiteral("UPDATE os_karty SET prijmeni_puvodni = prijmeni "
                                  "WHERE TRIM(COALESCE(prijmeni_puvodni, '')) = ''"));
        // Widens the three address columns to 100 characters. Taking the name from the existing
        // definition keeps its spelling, and the maPole test comes first because the pointer
        // returned by pole() is dereferenced.
        for (const char *f : {"ulice", "bydliste", "posta"}) {
            const QString F = QLatin1String(f);
            if (s.maPole(K, F) && s.velikost(K, F) < 100)
                s.prevedSloupec(K, textovePole(s.pole(K, F)->name, 100),
                                s.jeText(K, F) ? QStringLiteral("%1") : ciselnyText(QStringLiteral("%1")));
        }
    }
    // After this regzec has pocitadlo, akce, platno and oznaceno from step 0 plus SouborXml and
    // vygenerovano. The contents of the two dropped columns are not carried over.
    const QString R = QStringLiteral("regzec");
    if (s.ma(R)) {
        s.odeber(R, QStringLiteral("guid"));
        s.odeber(R, QStringLiteral("vyplneno"));
        s.pridej(R, "SouborXml:X vygenerovano:TS");
    }
}

// Fills in what the payroll's steps have in common. The caller adds either a function in zmeny or
// script names in skripty before registering the result.
framework::upgrade::CastKroku cast(int verze)
{
    framework::upgrade::CastKroku c;
    c.verze = verze;
    c.agenda = kMzdy;
    c.poradi = 20;
    c.zalozit = true;
    return c;
}

} // namespace

// Step numbers tie the parts together: krok1 alters the table that krok0 creates, so 0 and 1 must
// keep their order. A further change belongs in a new step with the next number, as companies may
// already have passed the existing ones.
void registrujKrokyAktualizace()
{
    auto c0 = cast(0);
    c0.zmeny = krok0;
    framework::upgrade::registruj(c0);
    auto c1 = cast(1);
    c1.zmeny = krok1;
    framework::upgrade::registruj(c1);
    // The monthly employer report's tables come from the delivered scripts.
    auto c2 = cast(2);
    c2.skripty = {QStringLiteral("UPD003_CT_Podani"), QStringLiteral("UPD003_CT_Pomery"), QStringLiteral("UPD003_CT_Souhrny"),
                  QStringLiteral("UPD003_CT_PDeti"), QStringLiteral("UPD003_CT_PEldp"), QStringLiteral("UPD003_CT_Atributy2")};
    framework::upgrade::registruj(c2);
    auto c3 = cast(3);
    c3.skripty = {QStringLiteral("UPD004_CT_Vyzivuje"), QStringLiteral("UPD004_CT_PVyzivuje")};
    framework::upgrade::registruj(c3);
    auto c4 = cast(4);
    c4.skripty = {QStringLiteral("UPD005_AT_Podani")};
    framework::upgrade::registruj(c4);
}

} // namespace payroll::tabulky
