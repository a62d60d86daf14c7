/*
 * Registers payroll's share of the data upgrade and holds the code for the steps that need more
 * than a script. registrujKrokyAktualizace() hands the framework one part per step; steps 0, 1, 5
 * and 7 carry a function that receives the folder, while 2, 3 and 4 carry only script names. The
 * functions look at the tables as they find them and change a field only where it is absent, too
 * short or of the wrong type, so a folder that already has the result keeps its data. Within a
 * step the order matters, because new fields are often filled from ones added or converted just
 * before.
 */
#include "payroll/tables/upgrade_steps.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/upgrade/step_registry.h"
#include "payroll/tables/tables.h"
#include "platform/db/definitions.h"

namespace payroll::tabulky {

namespace {

using framework::upgrade::ciselnyText;
using framework::upgrade::datumZTextu;
using framework::upgrade::Firma;
using framework::upgrade::poRadcich;
using framework::upgrade::Slozka;
using framework::upgrade::textovePole;

// The agenda that cast() writes into every part registered here.
const QString kMzdy = QStringLiteral("Mzdy");

// Brings the table to text fields for file and kind. A folder without the table is left as it is;
// nothing is created here.
void epodani(Slozka &s)
{
    const QString E = QStringLiteral("epodani");
    if (!s.ma(E))
        return;
    // In the conversion text %1 stands for the old column's value. A text column is carried over
    // unchanged, while a numeric one goes through ciselnyText() to become text. The length check
    // keeps an already widened column from being converted again.
    if (s.maPole(E, QStringLiteral("soubor")) && s.velikost(E, QStringLiteral("soubor")) < 100)
        s.prevedSloupec(E, textovePole(QStringLiteral("SOUBOR"), 100), s.jeText(E, QStringLiteral("soubor"))
                                                                  ? QStringLiteral("%1")
                                                                  : ciselnyText(QStringLiteral("%1")));
    // Once converted the column is text, so this runs once. Kind 1 becomes 'ONZ', 2 becomes 'ELDP'
    // and 3 becomes '3'.
    if (s.maPole(E, QStringLiteral("druh_podani")) && !s.jeText(E, QStringLiteral("druh_podani")))
        // Kinds other than 1 and 2 keep their number as text rather than being lost.
        s.prevedSloupec(E, textovePole(QStringLiteral("DRUH_PODANI"), 10),
                        QStringLiteral("CASE WHEN %1 = 1 THEN 'ONZ' WHEN %1 = 2 THEN 'ELDP' ELSE ") + ciselnyText(QStringLiteral("%1"))
                            + QStringLiteral(" END"));
    s.pridej(E, db::date("Platnost_ke_dni"));
}

// Adds the employee card's newer fields and fills them from older ones. Each fill sits inside the
// check for its field, so it runs only when the field has just been added and cannot overwrite
// values entered later. Names are checked in lower case but added as ZNACKA or TYP_SLEVY_SOC, so
// the checks depend on lookup that ignores case.
void osKarty(Slozka &s)
{
    const QString K = QStringLiteral("os_karty");
    if (!s.ma(K))
        return;
    // New text and logical fields get an explicit empty or zero value here, so existing rows do
    // not keep nulls in them.
    if (!s.maPole(K, QStringLiteral("klice"))) {
        s.pridej(K, db::alpha("klice", 100));
        s.exec(QStringLiteral("UPDATE os_karty SET klice = ''"));
    }
    if (!s.maPole(K, QStringLiteral("znacka"))) {
        s.pridej(K, db::logical("ZNACKA"));
        s.exec(QStringLiteral("UPDATE os_karty SET ZNACKA = 0"));
    }
    if (!s.maPole(K, QStringLiteral("typ_slevy_soc"))) {
        s.pridej(K, db::alpha("TYP_SLEVY_SOC", 1));
        s.exec(QStringLiteral("UPDATE os_karty SET TYP_SLEVY_SOC = ''"));
    }
    s.pridej(K, db::amount("DOVOLENA_NEVYCERPANO_HOD"));
    // Cards already marked as signed get the whole year, '1-12'; the others are left without a
    // list. This stands before the block that adds podepsal_prohlaseni, so in a folder without
    // that field there is no signature to read and the update is skipped.
    if (!s.maPole(K, QStringLiteral("prohlaseni_mesice"))) {
        s.pridej(K, db::alpha("PROHLASENI_MESICE", 26));
        if (s.maPole(K, QStringLiteral("PODEPSAL_PROHLASENI")))
            s.exec(QStringLiteral("UPDATE os_karty SET PROHLASENI_MESICE = '1-12' WHERE PODEPSAL_PROHLASENI = 1"));
    }
    if (!s.maPole(K, QStringLiteral("nerezident"))) {
        s.pridej(K, db::logical("NEREZIDENT"));
        s.exec(QStringLiteral("UPDATE os_karty SET NEREZIDENT = 0"));
    }
    // Fields already on the card are passed over. This call must stay above the updates that
    // follow, because they read Prum_dov_den, Prum_dov_hod and Podepsal_prohlaseni, which an older
    // card may gain only here.
    s.pridej(K, {db::amount("Benefit1"), db::amount("Benefit2"), db::amount("Benefit3"), db::amount("Benefit4"),
                 db::amount("Benefit5"), db::amount("Benefit6"), db::amount("Benefit7"), db::amount("Benefit8"),
                 db::amount("Benefit9"), db::amount("Benefit10"), db::amount("Benefit11"), db::amount("Benefit12"),
                 db::amount("Benefit13"), db::logical("podepsal_prohlaseni"), db::integer("Odp_manzelka"),
                 db::amount("Prum_dov_den"), db::amount("Prum_dov_hod"), db::amount("PdovD1akt"),
                 db::amount("PdovD2akt"), db::amount("PdovD3akt"), db::amount("PdovD4akt"), db::amount("PdovH1akt"),
                 db::amount("PdovH2akt"), db::amount("PdovH3akt"), db::amount("PdovH4akt")});
    // The minimum starts as a copy of the daily average; the hourly one below is treated the same
    // way.
    if (!s.maPole(K, QStringLiteral("pdovd4min"))) {
        s.pridej(K, db::amount("PdovD4min"));
        s.exec(QStringLiteral("UPDATE os_karty SET PdovD4min = Prum_dov_den"));
    }
    if (!s.maPole(K, QStringLiteral("pdovh4min"))) {
        s.pridej(K, db::amount("PdovH4min"));
        s.exec(QStringLiteral("UPDATE os_karty SET PdovH4min = Prum_dov_hod"));
    }
    s.pridej(K, {db::integer("Id_rpd"), db::integer("Id_rpd_min"), db::logical("Vzdy_superhruba")});
    // Translates the old code in a single CASE, which looks at the original value only. Separate
    // updates would chain: '0' would become '1' and then '2'. A value that is not listed, such as
    // '5', or a null ends in the ELSE branch as an empty text. Without CSSZ106 the field is added
    // but not filled.
    if (!s.maPole(K, QStringLiteral("cssz_druh_cinnosti"))) {
        s.pridej(K, db::alpha("Cssz_druh_cinnosti", 1));
        if (s.maPole(K, QStringLiteral("CSSZ106")))
            s.exec(QStringLiteral(
                "UPDATE os_karty SET Cssz_druh_cinnosti = CASE CSSZ106 WHEN '0' THEN '1' WHEN '1' THEN '2' "
                "WHEN '2' THEN '3' WHEN 'A' THEN '4' WHEN 'B' THEN '5' WHEN 'C' THEN '6' WHEN '3' THEN 'A' "
                "WHEN '6' THEN 'B' WHEN 'D' THEN 'C' WHEN 'E' THEN 'D' WHEN 'F' THEN 'E' WHEN 'G' THEN 'F' "
                "WHEN 'H' THEN 'G' WHEN 'I' THEN 'H' WHEN 'J' THEN 'I' WHEN 'K' THEN 'J' WHEN '4' THEN 'K' "
                "WHEN '9' THEN 'L' WHEN '7' THEN 'R' WHEN '8' THEN 'O' ELSE '' END"));
    }
    s.pridej(K, {db::logical("Zam_maleho_rozsahu"), db::alpha("Cnp_specifikace", 1), db::alpha("Cssz_inso", 100),
                 db::alpha("Cssz_insp", 100)});
    // This is a different table from the card, so it needs its own presence check.
    if (s.ma(QStringLiteral("Zdr_poj")))
        s.pridej(QStringLiteral("Zdr_poj"), db::alpha("Kod_zp", 3));
    // Existing cards take the signed declaration as the starting value, so this has to come after
    // podepsal_prohlaseni is ensured above.
    if (!s.maPole(K, QStringLiteral("rocni_zuctovani"))) {
        s.pridej(K, db::logical("Rocni_zuctovani"));
        s.exec(QStringLiteral("UPDATE os_karty SET Rocni_zuctovani = Podepsal_prohlaseni"));
    }
    s.pridej(K, db::logical("KratitPlat"));
    s.odeber(K, QStringLiteral("druhy_pilir"));
    s.pridej(K, statistika());

    const QString t = QStringLiteral("os_karty");
    // pomer_od stands for the pair: both dates are added together and filled only if both old text
    // fields exist. The conversion needs C++ code for each row, hence the row loop instead of one
    // UPDATE.
    if (!s.maPole(K, QStringLiteral("pomer_od"))) {
        s.pridej(K, {db::date("pomer_od"), db::date("pomer_do")});
        if (s.maPole(K, QStringLiteral("zam_od")) && s.maPole(K, QStringLiteral("zam_do")))
            poRadcich(s, t, {QStringLiteral("zam_od"), QStringLiteral("zam_do")}, [&](const QVariant &id, const db::Record &r) {
                // The requested columns start at index 1 of the record, in the order asked for;
                // the row itself is addressed by the id handed to the callback.
                s.db().exec(QStringLiteral("UPDATE os_karty SET pomer_od = :od, pomer_do = :do WHERE rowid = :id"),
                            {{QStringLiteral("od"), datumZTextu(r.value(1).toString(), t, QStringLiteral("zam_od"))},
                             {QStringLiteral("do"), datumZTextu(r.value(2).toString(), t, QStringLiteral("zam_do"))},
                             {QStringLiteral("id"), id}});
            });
    }
    // Twelve separate text lines become one blob.
    if (!s.maPole(K, QStringLiteral("text_ml"))) {
        s.pridej(K, db::blob("text_ml"));
        QStringList radky;
        for (int i = 1; i <= 12; ++i)
            radky << QStringLiteral("text_ml_%1").arg(i);
        // All twelve columns must exist, as the row query names each of them; if one is absent,
        // the new field stays unfilled.
        bool vsechny = true;
        for (const QString &r : radky)
            vsechny = vsechny && s.maPole(K, r);
        if (vsechny)
            poRadcich(s, t, radky, [&](const QVariant &id, const db::Record &r) {
                // Empty lines are kept so that each text stays at its own position. Twelve lines
                // always give eleven CR LF breaks, stored as UTF-8.
                QStringList lines;
                for (int i = 1; i <= 12; ++i)
                    lines << r.value(i).toString();
                s.db().exec(QStringLiteral("UPDATE os_karty SET text_ml = :t WHERE rowid = :id"),
                            {{QStringLiteral("t"), lines.join(QStringLiteral("\r\n")).toUtf8()}, {QStringLiteral("id"), id}});
            });
    }
    // The birth date is parsed from its text form row by row, in the same way as the employment
    // dates.
    if (!s.maPole(K, QStringLiteral("narozen"))) {
        s.pridej(K, db::date("narozen"));
        if (s.maPole(K, QStringLiteral("dat_nar_text")))
            poRadcich(s, t, {QStringLiteral("dat_nar_text")}, [&](const QVariant &id, const db::Record &r) {
                s.db().exec(QStringLiteral("UPDATE os_karty SET narozen = :d WHERE rowid = :id"),
                            {{QStringLiteral("d"), datumZTextu(r.value(1).toString(), t, QStringLiteral("dat_nar_text"))},
                             {QStringLiteral("id"), id}});
            });
    }
    // Only hyphens are removed, so "123456-7890" becomes "1234567890"; other characters stay as
    // they were.
    if (!s.maPole(K, QStringLiteral("rc"))) {
        s.pridej(K, db::alpha("rc", 20));
        if (s.maPole(K, QStringLiteral("rodne_cislo")))
            s.exec(QStringLiteral("UPDATE os_karty SET rc = REPLACE(rodne_cislo, '-', '')"));
    }
}

void deti(Slozka &s)
{
    const QString D = QStringLiteral("deti");
    if (!s.ma(D))
        return;
    // Each derived column comes from the one before it: rc, then the birth date, then the order.
    if (!s.maPole(D, QStringLiteral("rc"))) {
        s.pridej(D, db::alpha("rc", 20));
        if (s.maPole(D, QStringLiteral("rodne_cislo")))
            s.exec(QStringLiteral("UPDATE deti SET rc = REPLACE(rodne_cislo, '-', '')"));
        // Sits inside the check because the index needs rc; a table that already has rc keeps the
        // indexes it has.
        s.pridejIndex(D, db::index(QStringLiteral("By_tr1"),
                                          {QStringLiteral("Cislo_pracovnika"), QStringLiteral("rc"), QStringLiteral("Pocitadlo")}));
    }
    // Reads rc, not rodne_cislo, so the number has already lost its hyphens.
    if (!s.maPole(D, QStringLiteral("datum_narozeni"))) {
        s.pridej(D, db::date("Datum_narozeni"));
        poRadcich(s, D, {QStringLiteral("rc")}, [&](const QVariant &id, const db::Record &r) {
            s.db().exec(QStringLiteral("UPDATE deti SET Datum_narozeni = :d WHERE rowid = :id"),
                        {{QStringLiteral("d"), framework::datum_z_rc(r.value(1).toString())}, {QStringLiteral("id"), id}});
        });
    }
    if (!s.maPole(D, QStringLiteral("poradi"))) {
        s.pridej(D, db::smallint("Poradi"));
        // Numbers each employee's children from 1, by birth date.
        s.krok(QStringLiteral("Číslování dětí"), [&] {
            // Rows of one employee must come together for the counting below. The final rowid
            // gives children with the same birth date a definite order.
            const auto rows = s.db().select(
                QStringLiteral("SELECT rowid, Cislo_pracovnika FROM deti ORDER BY Cislo_pracovnika, Datum_narozeni, rowid"));
            QVariant last;
            int poradi = 0;
            for (const db::Record &r : rows) {
                // Restarts at 1 whenever the employee changes: rows for employees 5, 5, 8 get 1,
                // 2, 1. The test for a positive counter covers the first row, where last holds no
                // value yet.
                poradi = (poradi > 0 && r.value(1) == last) ? poradi + 1 : 1;
                last = r.value(1);
                s.db().exec(QStringLiteral("UPDATE deti SET Poradi = :p WHERE rowid = :id"),
                            {{QStringLiteral("p"), poradi}, {QStringLiteral("id"), r.value(0)}});
            }
        });
    }
}

// An existing vyloucene_dny ends the function at once, so counts already stored are not worked out
// again.
void nahrady(Slozka &s, int rok)
{
    const QString N = QStringLiteral("nahrady");
    if (!s.ma(N) || s.maPole(N, QStringLiteral("vyloucene_dny")))
        return;
    s.pridej(N, db::smallint("Vyloucene_dny"));
    poRadcich(s, N, {QStringLiteral("Mesic"), QStringLiteral("Trvani_od"), QStringLiteral("Trvani_do")},
              [&](const QVariant &id, const db::Record &r) {
                  // The row holds a month without a year, so the year comes from the company being
                  // upgraded. The count is limited to that month, even when the interval reaches
                  // beyond it.
                  const int dny = framework::dni_intervalu_v_mesici(r.value(1).toInt(), rok, r.value(2).toDate(), r.value(3).toDate());
                  s.db().exec(QStringLiteral("UPDATE nahrady SET Vyloucene_dny = :d WHERE rowid = :id"),
                              {{QStringLiteral("d"), dny}, {QStringLiteral("id"), id}});
              });
}

// The payroll tables that may already exist; each part checks for its own table, so a folder with
// only some of them passes through.
void mzdy(Slozka &s, int rok)
{
    epodani(s);
    osKarty(s);
    deti(s);
    nahrady(s, rok);
    // Only an existing table is extended. isp() includes the same fields from the start.
    if (s.ma(QStringLiteral("isp")))
        s.pridej(QStringLiteral("isp"), statistika());
}

// Existing tables are brought up to date first, then the new ones are created. Three of them use
// the layouts shared with tables.cpp.
void krok0(Slozka &s, const Firma &firma)
{
    mzdy(s, firma.rok());
    s.vytvor(karty());
    // regzec as it was before the second step changed it
    db::TableDef regzec{QStringLiteral("regzec"),
                        std::vector<db::FieldDef>({db::autoinc("pocitadlo"), db::alpha("guid", 38),
                                                   db::integer("akce"), db::date("platno"), db::date("vyplneno"),
                                                   db::logical("oznaceno")}),
                        {db::primaryIndex({QStringLiteral("pocitadlo")})}};
    // The local variable hides the function regzec(), whose layout already contains what step 1
    // adds. After that step the two agree.
    s.vytvor(regzec);
    s.vytvor(pod_zam());
    s.vytvor(zam_atr());
}

// Cleans up card values and widens address fields, then turns regzec into its later form.
void krok1(Slozka &s, const Firma &)
{
    const QString K = QStringLiteral("os_karty");
    if (s.ma(K)) {
        // "110 00" becomes "11000". The WHERE clause limits the update to rows that contain a
        // space.
        if (s.maPole(K, QStringLiteral("psc")))
            s.exec(QStringLiteral("UPDATE os_karty SET psc = REPLACE(psc, ' ', '') WHERE psc LIKE '% %'"));
        // Fills the former surname from the current one where it is null, empty or only spaces;
        // COALESCE is needed because a comparison with null would skip those rows. A former
        // surname already entered is kept.
        if (s.maPole(K, QStringLiteral("prijmeni_puvodni")))
            s.exec(QStringLiteral("UPDATE os_karty SET prijmeni_puvodni = prijmeni "
                                  "WHERE TRIM(COALESCE(prijmeni_puvodni, '')) = ''"));
        for (const char *f : {"ulice", "bydliste", "posta"}) {
            const QString F = QLatin1String(f);
            // The field's stored name is passed on, so widening does not change its spelling.
            // maPole() comes first because pole() is dereferenced right after it.
            if (s.maPole(K, F) && s.velikost(K, F) < 100)
                s.prevedSloupec(K, textovePole(s.pole(K, F)->name, 100),
                                s.jeText(K, F) ? QStringLiteral("%1") : ciselnyText(QStringLiteral("%1")));
        }
    }
    const QString R = QStringLiteral("regzec");
    if (s.ma(R)) {
        // Together with the two additions below this gives the field list that regzec() describes.
        s.odeber(R, QStringLiteral("guid"));
        s.odeber(R, QStringLiteral("vyplneno"));
        s.pridej(R, {db::blob("SouborXml"), db::timestamp("vygenerovano")});
    }
}

// The kind of activity takes the authority's two-character codes (10-16, ZA-ZC), and so the
// pension-record code derived from it four characters.
void krok5(Slozka &s, const Firma &)
{
    const QString K = QStringLiteral("os_karty");
    // The length checks make this harmless to repeat. No conversion text is passed, as both fields
    // hold text already.
    if (s.maPole(K, QStringLiteral("cssz_druh_cinnosti")) && s.velikost(K, QStringLiteral("cssz_druh_cinnosti")) < 2)
        s.prevedSloupec(K, textovePole(s.pole(K, QStringLiteral("cssz_druh_cinnosti"))->name, 2));
    // PEldp is created by the scripts of step 2, so a folder that has no such table has nothing to
    // widen. The longest code, such as "ZAD+", takes four characters.
    const QString E = QStringLiteral("PEldp");
    if (s.maPole(E, QStringLiteral("A240")) && s.velikost(E, QStringLiteral("A240")) < 4)
        s.prevedSloupec(E, textovePole(s.pole(E, QStringLiteral("A240"))->name, 4));
}

// A foreign post code ("SW1A 1AA") is kept whole, not cut to six characters.
void krok7(Slozka &s, const Firma &)
{
    // Step 1 has already taken the spaces out of older values; this one only makes room, so "SW1A
    // 1AA" with its eight characters fits. A numeric column is turned into text on the way.
    const QString K = QStringLiteral("os_karty");
    if (s.maPole(K, QStringLiteral("psc")) && s.velikost(K, QStringLiteral("psc")) < 15)
        s.prevedSloupec(K, textovePole(s.pole(K, QStringLiteral("psc"))->name, 15),
                        s.jeText(K, QStringLiteral("psc")) ? QStringLiteral("%1") : ciselnyText(QStringLiteral("%1")));
}

// Fills in what all payroll parts have in common; the caller adds either a change function or a
// list of scripts before registering.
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

// Each part is completed before registruj() receives it. Payroll has no part in step 6. A new step
// needs its own cast() with its number, and the parts already here should keep theirs, since the
// number ties a part to its step.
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
    // The script numbers run one ahead of the step numbers: UPD003 belongs to step 2, UPD004 to
    // step 3 and UPD005 to step 4.
    c2.skripty = {QStringLiteral("UPD003_CT_Podani"), QStringLiteral("UPD003_CT_Pomery"), QStringLiteral("UPD003_CT_Souhrny"),
                  QStringLiteral("UPD003_CT_PDeti"), QStringLiteral("UPD003_CT_PEldp"), QStringLiteral("UPD003_CT_Atributy2")};
    framework::upgrade::registruj(c2);
    auto c3 = cast(3);
    c3.skripty = {QStringLiteral("UPD004_CT_Vyzivuje"), QStringLiteral("UPD004_CT_PVyzivuje")};
    framework::upgrade::registruj(c3);
    auto c4 = cast(4);
    // Works on the Podani table that step 2 creates, so it has to belong to a later step.
    c4.skripty = {QStringLiteral("UPD005_AT_Podani")};
    framework::upgrade::registruj(c4);
    auto c5 = cast(5);
    c5.zmeny = krok5;
    framework::upgrade::registruj(c5);
    auto c7 = cast(7);
    c7.zmeny = krok7;
    framework::upgrade::registruj(c7);
}

} // namespace payroll::tabulky
