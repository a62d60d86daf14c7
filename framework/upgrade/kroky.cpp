/*
 * Brings a company's data folders up to date, step by step. krok0 and krok1 open the company's
 * subfolders through vSlozce, which runs the table changes for one folder in one transaction and
 * commits at the end. Folders are committed one after another, so a failure in a later folder
 * leaves the earlier ones already changed. A new column usually serves as the mark that its
 * starting values were filled in, so adding and filling must stay in the same guarded block. Steps
 * 2 to 4 have no code here, only lists of script names from skriptyKroku.
 */
#include "framework/upgrade/kroky.h"

#include "assets/tables/tabulky.h"
#include "framework/tables/definice.h"
#include "framework/tables/udrzba.h"
#include "framework/base/kalendar.h"
#include "framework/base/rodnecislo.h"
#include "framework/upgrade/slozka.h"
#include "payroll/tables/tabulky.h"
#include "platform/io/paths.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace framework::upgrade {

QString Firma::ucet() const { return io::resolvePath(io::joinPath(dir, QStringLiteral("ucet"))); }
QString Firma::mzdy() const { return io::resolvePath(io::joinPath(dir, QStringLiteral("mzdy"))); }
QString Firma::invMaj() const { return io::resolvePath(io::joinPath(dir, QStringLiteral("inv_maj"))); }

namespace {

// Shared by os_karty and isp, so that both tables end up with the same set of columns.
const char *const kStatistika =
    "AA0750:A20 AA0085:A20 AA0568:A20 AA1598:A20 AA1597:A20 AA1596:A20 AA1595:A20 AA1587:A20 AA1586:A20 "
    "AA0745:A20 AA1591:A20 AA1592:A20 AA1593:A20 AA1594:A20 AA0749:A20 AA0603:A20 AA0744:A20";

db::FieldDef text(const QString &name, int size)
{
    return db::FieldDef{name, db::FieldType::Alpha, size, false};
}

// A number shown as the old engine cast it to text: whole values without decimals.
QString ciselnyText(const QString &col)
{
    // Called with "%1" as the column, it returns a pattern that still holds %1, which
    // prevedSloupec later fills with the real name. Traced by value: 15.0 gives '15', 15.5 gives
    // '15.5', and NULL stays NULL.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN typeof(%1) IN ('integer','real') AND %1 = CAST(%1 AS INTEGER) "
                          "THEN CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE CAST(%1 AS TEXT) END")
        .arg(col);
}

// Work in one folder's transaction; nothing when the folder has no tables yet.
template <typename F>
void vSlozce(const QString &folder, bool vytvorit, F &&body)
{
    // Without vytvorit a folder that has no database is skipped silently; with it the folder is
    // made if needed and the work goes on.
    if (!vytvorit && !db::Database::existsIn(folder))
        return;
    if (vytvorit && !QDir().mkpath(folder))
        throw ChybaKroku(QStringLiteral("Složku %1 nelze vytvořit").arg(folder));
    Slozka s(folder);
    // Declared after s, so it is destroyed before the database it works on.
    db::Transaction t(s.db());
    body(s);
    // Reached only when body returns normally; an exception from it skips the commit. The commit
    // runs in krok so that its own failure is also reported with the folder's name.
    s.krok(QStringLiteral("Potvrzení změn ve složce %1").arg(folder), [&] { t.commit(); });
}

// Row by row: rowid and the named columns, then one update per row.
template <typename F>
void poRadcich(Slozka &s, const QString &table, const QStringList &columns, F &&update)
{
    const QString t = identifikator(db::Database::tableName(table));
    s.krok(QStringLiteral("Převod řádků tabulky %1").arg(table), [&] {
        // rowid is selected first, so in the record it is value(0) and the requested columns start
        // at value(1), in the order given.
        const auto rows = s.db().select(QStringLiteral("SELECT rowid, %1 FROM %2").arg(columns.join(QStringLiteral(", ")), t));
        for (const db::Record &r : rows)
            update(r.value(0), r);
    });
}

QDate datumZTextu(const QString &text, const QString &table, const QString &field)
{
    // "5.3.2020" matches the first format and "2020-03-05" the second. Empty text gives an invalid
    // date without a warning; other text that fits neither format is logged and also gives an
    // invalid date, so one bad entry does not stop the upgrade.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        qWarning("upgrade: %s.%s holds no date: %s (kept in the old field)", qPrintable(table), qPrintable(field),
                 qPrintable(t));
    return d;
}

void ucet(Slozka &s)
{
    const QString U = QStringLiteral("Uctovano");
    if (s.ma(U)) {
        // True both when the column is missing and when it is not text, so the two cases are told
        // apart inside.
        if (!s.jeText(U, QStringLiteral("DPH_DOKLAD"))) {
            if (s.maPole(U, QStringLiteral("DPH_DOKLAD")))
                s.prevedSloupec(U, text(QStringLiteral("DPH_DOKLAD"), 60), ciselnyText(QStringLiteral("%1")));
            else
                s.pridej(U, text(QStringLiteral("DPH_DOKLAD"), 60));
            // The conversion turns a numeric 0 into the text '0', which here means no document
            // number and is therefore emptied.
            s.exec(QStringLiteral("UPDATE Uctovano SET DPH_DOKLAD = '' WHERE DPH_DOKLAD = '0'"));
        }
        // DATUM_PD stands for the whole group added with it. The zeros and the copied date are
        // written only on the first pass, so later edits to these columns are not overwritten.
        if (!s.maPole(U, QStringLiteral("DATUM_PD"))) {
            s.pridej(U, "DATUM_PD:D KH_SEKCE:A4 KH_PREDMET:S KH_REZIM:S KH_POMER:B KH_44ZDPH:B");
            s.exec(QStringLiteral("UPDATE Uctovano SET KH_SEKCE = '', KH_PREDMET = 0, KH_REZIM = 0, KH_POMER = 0, "
                                  "KH_44ZDPH = 0"));
            if (s.maPole(U, QStringLiteral("DATUM_VYSTAVENI")))
                s.exec(QStringLiteral("UPDATE Uctovano SET DATUM_PD = DATUM_VYSTAVENI"));
        }
        // POCET_OPRAV marks the old layout. The rows whose PUVOD starts with OPRAVENO are deleted
        // while it exists, and because it is dropped right after, the deletion does not repeat on
        // a later run.
        if (s.maPole(U, QStringLiteral("POCET_OPRAV"))) {
            s.exec(QStringLiteral("DELETE FROM Uctovano WHERE PUVOD LIKE 'OPRAVENO%'"));
            for (const char *f : {"POCET_OPRAV", "PROTI_SU", "PROTI_AU", "PROTI_ST", "PROTI_VYKON"})
                s.odeber(U, QLatin1String(f));
        }
        s.pridej(U, "DIC:A15 BANKA:A25 DPH10_KOD:S DPH10_KCS:N DPH10_ZAKLAD:N");
    }

    const QString V = QStringLiteral("Vykazyh");
    if (s.ma(V)) {
        // The order inside this block matters: first the listed rows become 'S' or 'R', and only
        // then do the rows still without a type become 'U'. The account columns are cleaned up
        // last, because that depends on TYP.
        if (!s.maPole(V, QStringLiteral("TYP"))) {
            s.pridej(V, "TYP:A1");
            s.exec(QStringLiteral(
                "UPDATE Vykazyh SET TYP = 'S' WHERE "
                "(SEKCE = 'A' AND RADEK IN (1,3,4,6,11,14,15,20,24,27,34,37,38,41,46,47,52,57,61,68,71,74)) OR "
                "(SEKCE = 'P' AND RADEK IN (78,79,80,84,86,92,95,102,107,108,109,119,123,124,133,141)) OR "
                "(SEKCE = 'Z' AND RADEK IN (3,9,11,14,15,20,24,31,35,39,43,50))"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET TYP = 'R' WHERE (SEKCE = 'P' AND RADEK = 101) OR "
                                  "(SEKCE = 'Z' AND RADEK IN (30,48,49,53,55,56))"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET TYP = 'U' WHERE TYP IS NULL OR TYP = ''"));
            // Cuts off a leading 'r', so 'r501' becomes '501'. Being inside the TYP guard, it
            // happens once and cannot eat a second 'r' on a later run.
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTY = substr(UCTY, 2, 200) WHERE substr(UCTY, 1, 1) = 'r'"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTYK = substr(UCTYK, 2, 200) WHERE substr(UCTYK, 1, 1) = 'r'"));
            // 'S' rows lose both account lists, while 'R' rows keep UCTY and lose only UCTYK.
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTY = '', UCTYK = '' WHERE TYP = 'S'"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTYK = '' WHERE TYP = 'R'"));
        }
        if (!s.maPole(V, QStringLiteral("ZKRACENY"))) {
            s.pridej(V, "ZKRACENY:B");
            s.exec(QStringLiteral("UPDATE Vykazyh SET ZKRACENY = 0 WHERE ZKRACENY IS NULL"));
            s.pridej(V, "KOR:N KOR_MIN:N");
        }
        const QVariantMap nazvy{{QStringLiteral("b"), QStringLiteral("Stálá aktiva")},
                                {QStringLiteral("a1"), QStringLiteral("Nerozdělený zisk nebo neuhrazená ztráta minulých let (+/-)")},
                                {QStringLiteral("a2"), QStringLiteral("Jiný výsledek hospodaření minulých let (+/-)")}};
        // These three names and the deletion after them have no column guard and run each time the
        // table is present; repeating them gives the same result.
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :b WHERE OZNACENI = 'B.'"), {{QStringLiteral("b"), nazvy[QStringLiteral("b")]}});
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :a1 WHERE OZNACENI = 'A.IV.1.'"), {{QStringLiteral("a1"), nazvy[QStringLiteral("a1")]}});
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :a2 WHERE OZNACENI = 'A.IV.2.'"), {{QStringLiteral("a2"), nazvy[QStringLiteral("a2")]}});
        s.exec(QStringLiteral("DELETE FROM Vykazyh WHERE OZNACENI = 'A.IV.3.'"));
    }
}

void epodani(Slozka &s)
{
    const QString E = QStringLiteral("epodani");
    if (!s.ma(E))
        return;
    // maPole has to come first, as velikost is 0 for a missing field and would pass the size test.
    // A field that is not text is rewritten through ciselnyText, a short text field is copied
    // unchanged.
    if (s.maPole(E, QStringLiteral("soubor")) && s.velikost(E, QStringLiteral("soubor")) < 100)
        s.prevedSloupec(E, text(QStringLiteral("SOUBOR"), 100), s.jeText(E, QStringLiteral("soubor"))
                                                                  ? QStringLiteral("%1")
                                                                  : ciselnyText(QStringLiteral("%1")));
    if (s.maPole(E, QStringLiteral("druh_podani")) && !s.jeText(E, QStringLiteral("druh_podani")))
        // Kinds other than 1 and 2 keep their number as text rather than being lost.
        s.prevedSloupec(E, text(QStringLiteral("DRUH_PODANI"), 10),
                        QStringLiteral("CASE WHEN %1 = 1 THEN 'ONZ' WHEN %1 = 2 THEN 'ELDP' ELSE ") + ciselnyText(QStringLiteral("%1"))
                            + QStringLiteral(" END"));
    s.pridej(E, "Platnost_ke_dni:D");
}

// Adds the newer columns of os_karty. Columns that need a starting value are added under a maPole
// test together with their UPDATE; the others go straight to pridej. Several blocks read columns
// created higher up, so the order of the blocks must be kept.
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
    if (!s.maPole(K, QStringLiteral("prohlaseni_mesice"))) {
        s.pridej(K, "PROHLASENI_MESICE:A26");
        // The source column may not exist yet, as it is only added further down; in that case the
        // months stay NULL.
        if (s.maPole(K, QStringLiteral("PODEPSAL_PROHLASENI")))
            s.exec(QStringLiteral("UPDATE os_karty SET PROHLASENI_MESICE = '1-12' WHERE PODEPSAL_PROHLASENI = 1"));
    }
    if (!s.maPole(K, QStringLiteral("nerezident"))) {
        s.pridej(K, "NEREZIDENT:B");
        s.exec(QStringLiteral("UPDATE os_karty SET NEREZIDENT = 0"));
    }
    // Must stay above the blocks that follow: Prum_dov_den, Prum_dov_hod and podepsal_prohlaseni
    // are read there without a test that they exist.
    s.pridej(K, "Benefit1:N Benefit2:N Benefit3:N Benefit4:N Benefit5:N Benefit6:N Benefit7:N Benefit8:N Benefit9:N "
                "Benefit10:N Benefit11:N Benefit12:N Benefit13:N podepsal_prohlaseni:B Odp_manzelka:L Prum_dov_den:N "
                "Prum_dov_hod:N PdovD1akt:N PdovD2akt:N PdovD3akt:N PdovD4akt:N PdovH1akt:N PdovH2akt:N PdovH3akt:N "
                "PdovH4akt:N");
    if (!s.maPole(K, QStringLiteral("pdovd4min"))) {
        s.pridej(K, "PdovD4min:N");
        s.exec(QStringLiteral("UPDATE os_karty SET PdovD4min = Prum_dov_den"));
    }
    if (!s.maPole(K, QStringLiteral("pdovh4min"))) {
        s.pridej(K, "PdovH4min:N");
        s.exec(QStringLiteral("UPDATE os_karty SET PdovH4min = Prum_dov_hod"));
    }
    s.pridej(K, "Id_rpd:L Id_rpd_min:L Vzdy_superhruba:B");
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
    if (s.ma(QStringLiteral("Zdr_poj")))
        s.pridej(QStringLiteral("Zdr_poj"), "Kod_zp:A3");
    if (!s.maPole(K, QStringLiteral("rocni_zuctovani"))) {
        s.pridej(K, "Rocni_zuctovani:B");
        // Relies on Podepsal_prohlaseni, which the long list above adds when the table lacks it.
        s.exec(QStringLiteral("UPDATE os_karty SET Rocni_zuctovani = Podepsal_prohlaseni"));
    }
    s.pridej(K, "KratitPlat:B");
    s.odeber(K, QStringLiteral("druhy_pilir"));
    s.pridej(K, kStatistika);

    const QString t = QStringLiteral("os_karty");
    if (!s.maPole(K, QStringLiteral("pomer_od"))) {
        s.pridej(K, "pomer_od:D pomer_do:D");
        // Both source columns are needed, because one SELECT reads them together; if either is
        // missing, the new dates stay empty.
        if (s.maPole(K, QStringLiteral("zam_od")) && s.maPole(K, QStringLiteral("zam_do")))
            poRadcich(s, t, {QStringLiteral("zam_od"), QStringLiteral("zam_do")}, [&](const QVariant &id, const db::Record &r) {
                // value(1) is zam_od and value(2) is zam_do. The text columns are not touched, so
                // an entry that could not be read as a date can still be found there.
                s.db().exec(QStringLiteral("UPDATE os_karty SET pomer_od = :od, pomer_do = :do WHERE rowid = :id"),
                            {{QStringLiteral("od"), datumZTextu(r.value(1).toString(), t, QStringLiteral("zam_od"))},
                             {QStringLiteral("do"), datumZTextu(r.value(2).toString(), t, QStringLiteral("zam_do"))},
                             {QStringLiteral("id"), id}});
            });
    }
    if (!s.maPole(K, QStringLiteral("text_ml"))) {
        s.pridej(K, "text_ml:X");
        QStringList radky;
        for (int i = 1; i <= 12; ++i)
            radky << QStringLiteral("text_ml_%1").arg(i);
        // The twelve lines are read by one SELECT, so a single missing column means that nothing
        // is copied.
        bool vsechny = true;
        for (const QString &r : radky)
            vsechny = vsechny && s.maPole(K, r);
        if (vsechny)
            poRadcich(s, t, radky, [&](const QVariant &id, const db::Record &r) {
                QStringList lines;
                for (int i = 1; i <= 12; ++i)
                    lines << r.value(i).toString();
                s.db().exec(QStringLiteral("UPDATE os_karty SET text_ml = :t WHERE rowid = :id"),
                            {{QStringLiteral("t"), lines.join(QStringLiteral("\r\n")).toUtf8()}, {QStringLiteral("id"), id}});
            });
    }
    if (!s.maPole(K, QStringLiteral("narozen"))) {
        s.pridej(K, "narozen:D");
        if (s.maPole(K, QStringLiteral("dat_nar_text")))
            poRadcich(s, t, {QStringLiteral("dat_nar_text")}, [&](const QVariant &id, const db::Record &r) {
                s.db().exec(QStringLiteral("UPDATE os_karty SET narozen = :d WHERE rowid = :id"),
                            {{QStringLiteral("d"), datumZTextu(r.value(1).toString(), t, QStringLiteral("dat_nar_text"))},
                             {QStringLiteral("id"), id}});
            });
    }
    if (!s.maPole(K, QStringLiteral("rc"))) {
        s.pridej(K, "rc:A20");
        // Only the dash is removed: '123456-7890' becomes '1234567890'. The original column is
        // kept.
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
        s.pridej(D, "rc:A20");
        // Without rodne_cislo the new rc stays NULL, and the birth date below is then derived from
        // an empty string.
        if (s.maPole(D, QStringLiteral("rodne_cislo")))
            s.exec(QStringLiteral("UPDATE deti SET rc = REPLACE(rodne_cislo, '-', '')"));
        // Created only together with rc, which is one of its columns.
        s.pridejIndex(D, framework::index(QStringLiteral("By_tr1"),
                                          {QStringLiteral("Cislo_pracovnika"), QStringLiteral("rc"), QStringLiteral("Pocitadlo")}));
    }
    if (!s.maPole(D, QStringLiteral("datum_narozeni"))) {
        s.pridej(D, "Datum_narozeni:D");
        poRadcich(s, D, {QStringLiteral("rc")}, [&](const QVariant &id, const db::Record &r) {
            s.db().exec(QStringLiteral("UPDATE deti SET Datum_narozeni = :d WHERE rowid = :id"),
                        {{QStringLiteral("d"), framework::datum_z_rc(r.value(1).toString())}, {QStringLiteral("id"), id}});
        });
    }
    if (!s.maPole(D, QStringLiteral("poradi"))) {
        s.pridej(D, "Poradi:S");
        s.krok(QStringLiteral("Číslování dětí"), [&] {
            // Children of one worker come together, ordered by birth date; rowid decides between
            // equal dates, so twins get a definite order. Children without a date come first, as
            // SQLite sorts NULL lowest.
            const auto rows = s.db().select(
                QStringLiteral("SELECT rowid, Cislo_pracovnika FROM deti ORDER BY Cislo_pracovnika, Datum_narozeni, rowid"));
            QVariant last;
            int poradi = 0;
            for (const db::Record &r : rows) {
                // The count restarts when the worker changes: workers 5, 5, 7 give 1, 2, 1.
                poradi = (poradi > 0 && r.value(1) == last) ? poradi + 1 : 1;
                last = r.value(1);
                s.db().exec(QStringLiteral("UPDATE deti SET Poradi = :p WHERE rowid = :id"),
                            {{QStringLiteral("p"), poradi}, {QStringLiteral("id"), r.value(0)}});
            }
        });
    }
}

void nahrady(Slozka &s, int rok)
{
    const QString N = QStringLiteral("nahrady");
    // The new column is also the mark that the days were worked out, so values changed later are
    // not computed again.
    if (!s.ma(N) || s.maPole(N, QStringLiteral("vyloucene_dny")))
        return;
    s.pridej(N, "Vyloucene_dny:S");
    poRadcich(s, N, {QStringLiteral("Mesic"), QStringLiteral("Trvani_od"), QStringLiteral("Trvani_do")},
              [&](const QVariant &id, const db::Record &r) {
                  // Mesic holds only the month, so the year has to come from the caller, which
                  // takes it from the company's name.
                  const int dny = framework::dni_intervalu_v_mesici(r.value(1).toInt(), rok, r.value(2).toDate(), r.value(3).toDate());
                  s.db().exec(QStringLiteral("UPDATE nahrady SET Vyloucene_dny = :d WHERE rowid = :id"),
                              {{QStringLiteral("d"), dny}, {QStringLiteral("id"), id}});
              });
}

void mzdy(Slozka &s, int rok)
{
    epodani(s);
    osKarty(s);
    deti(s);
    nahrady(s, rok);
    if (s.ma(QStringLiteral("isp")))
        s.pridej(QStringLiteral("isp"), kStatistika);
}

void invMaj(Slozka &s)
{
    for (const char *name : {"dhim", "dhim_vyr"}) {
        const QString T = QLatin1String(name);
        if (!s.ma(T))
            continue;
        if (!s.maPole(T, QStringLiteral("maj_ucet_su"))) {
            // Existing rows get 0 rather than NULL, only at the moment the column is added.
            s.pridej(T, "MAJ_UCET_SU:S");
            s.exec(QStringLiteral("UPDATE %1 SET MAJ_UCET_SU = 0").arg(T));
        }
        if (!s.maPole(T, QStringLiteral("maj_ucet_au"))) {
            s.pridej(T, "MAJ_UCET_AU:S");
            s.exec(QStringLiteral("UPDATE %1 SET MAJ_UCET_AU = 0").arg(T));
        }
        // Numbers already stored as text are left alone; a numeric 15 becomes '15', without
        // decimals.
        if (s.maPole(T, QStringLiteral("cislo")) && !s.jeText(T, QStringLiteral("cislo")))
            s.prevedSloupec(T, text(QStringLiteral("CISLO"), 20), ciselnyText(QStringLiteral("%1")));
        s.pridej(T, "KLICE:A100");
    }
    const QString H = QStringLiteral("him");
    if (s.ma(H)) {
        if (s.maPole(H, QStringLiteral("inv_cislo")) && !s.jeText(H, QStringLiteral("inv_cislo")))
            s.prevedSloupec(H, text(QStringLiteral("INV_CISLO"), 20), ciselnyText(QStringLiteral("%1")));
        s.pridej(H, "cz_c:A8");
        if (!s.maPole(H, QStringLiteral("zbytkova_hodnota")))
            s.pridej(H, "zbytkova_hodnota:N maj_ucet_su:S maj_ucet_au:S");
        // As in epodani, the presence test must come before the size test. A name that is already
        // text of 60 or more is not rebuilt.
        if (s.maPole(H, QStringLiteral("nazev")) && s.velikost(H, QStringLiteral("nazev")) < 60)
            s.prevedSloupec(H, text(QStringLiteral("Nazev"), 60), s.jeText(H, QStringLiteral("nazev"))
                                                                   ? QStringLiteral("%1")
                                                                   : ciselnyText(QStringLiteral("%1")));
    }
    // Indexes come after the column conversions above, so new ones are built on the final columns
    // instead of being dropped and rebuilt.
    for (const char *name : {"Dhim", "Dhim_vyr", "Him", "Pred_him", "Mistnost", "Osoby", "Skupiny"}) {
        const QString T = QLatin1String(name);
        if (!s.ma(T))
            continue;
        // A primary index is looked for by its flag, because pridejIndex compares names only and
        // would not notice one under a different name.
        bool primarni = false;
        s.krok(QStringLiteral("Čtení indexů tabulky %1").arg(T), [&] {
            for (const db::IndexDef &i : s.db().tableDef(T).indexes)
                primarni = primarni || i.primary;
        });
        if (!primarni)
            s.pridejIndex(T, framework::primarniIndex({QStringLiteral("Pocitadlo")}));
        for (const db::IndexDef &i : assets::tabulky::indexyAktualizace(T))
            s.pridejIndex(T, i);
    }
}

int rokFirmy(const QString &name)
{
    // The year comes from the last two characters of the name: a name ending in "24" gives 2024.
    // If they do not form a number, the result is 0.
    bool ok = false;
    const int yy = name.right(2).toInt(&ok);
    return ok ? 2000 + yy : 0;
}

} // namespace

void krok0(const Firma &firma)
{
    smaz_dle_masky(firma.dir, QStringLiteral("protokol_*.txt"));
    // With false, a company without accounting tables passes through unchanged; the same holds for
    // the property folder at the end.
    vSlozce(firma.ucet(), false, ucet);
    const int rok = rokFirmy(firma.name);
    // With true, the payroll folder is created when missing, because the tables below must exist
    // afterwards even for a company that had no payroll data.
    vSlozce(firma.mzdy(), true, [&](Slozka &s) {
        mzdy(s, rok);
        s.vytvor(payroll::tabulky::karty());
        // regzec as it was before the second step changed it
        db::TableDef regzec{QStringLiteral("regzec"),
                            framework::pole("pocitadlo:I guid:A38 akce:L platno:D vyplneno:D oznaceno:B"),
                            {framework::primarniIndex({QStringLiteral("pocitadlo")})}};
        // A table that is already there is left as it is, so running this step again does not
        // bring back the columns that krok1 removes.
        s.vytvor(regzec);
        s.vytvor(payroll::tabulky::pod_zam());
        s.vytvor(payroll::tabulky::zam_atr());
    });
    smaz_dle_masky(firma.dir, QStringLiteral("protokol_*.txt"));
    vSlozce(firma.invMaj(), false, invMaj);
}

void krok1(const Firma &firma)
{
    vSlozce(firma.mzdy(), true, [&](Slozka &s) {
        const QString K = QStringLiteral("os_karty");
        if (s.ma(K)) {
            // '123 45' becomes '12345'. The WHERE keeps rows without a space from being rewritten.
            if (s.maPole(K, QStringLiteral("psc")))
                s.exec(QStringLiteral("UPDATE os_karty SET psc = REPLACE(psc, ' ', '') WHERE psc LIKE '% %'"));
            // Fills in the current surname where the original one is NULL, empty or only spaces;
            // values already entered are kept.
            if (s.maPole(K, QStringLiteral("prijmeni_puvodni")))
                s.exec(QStringLiteral("UPDATE os_karty SET prijmeni_puvodni = prijmeni "
                                      "WHERE TRIM(COALESCE(prijmeni_puvodni, '')) = ''"));
            for (const char *f : {"ulice", "bydliste", "posta"}) {
                const QString F = QLatin1String(f);
                // pole has a value here because maPole was tested just above. Taking the name from
                // it keeps the column's stored spelling instead of the lower-case one used for the
                // search.
                if (s.maPole(K, F) && s.velikost(K, F) < 100)
                    s.prevedSloupec(K, text(s.pole(K, F)->name, 100),
                                    s.jeText(K, F) ? QStringLiteral("%1") : ciselnyText(QStringLiteral("%1")));
            }
        }
        const QString R = QStringLiteral("regzec");
        // Turns the table made by krok0 into its next form: two columns go and two come. Each
        // change checks for itself whether it is still needed, so a partly changed table is also
        // completed.
        if (s.ma(R)) {
            s.odeber(R, QStringLiteral("guid"));
            s.odeber(R, QStringLiteral("vyplneno"));
            s.pridej(R, "SouborXml:X vygenerovano:TS");
        }
    });
}

// The number in the script names is one higher than the step: step 2 gives the UPD003 scripts.
// Steps 0 and 1 are done in code above, so they return an empty list, as does any unknown number.
QStringList skriptyKroku(int krok)
{
    switch (krok) {
    case 2:
        return {QStringLiteral("UPD003_CT_Podani"), QStringLiteral("UPD003_CT_Pomery"), QStringLiteral("UPD003_CT_Souhrny"),
                QStringLiteral("UPD003_CT_PDeti"), QStringLiteral("UPD003_CT_PEldp"), QStringLiteral("UPD003_CT_Atributy2")};
    case 3:
        return {QStringLiteral("UPD004_CT_Vyzivuje"), QStringLiteral("UPD004_CT_PVyzivuje")};
    case 4:
        return {QStringLiteral("UPD005_AT_Podani")};
    default:
        return {};
    }
}

} // namespace framework::upgrade
