/*
 * Registers the ledger's share of the company data upgrade: one part for version 0 and one for
 * version 6, both for the folder "Ucet". Registering changes no data; the framework later calls
 * the stored functions with the folder to convert. The first part brings the journal and the
 * statement definitions to their new shape, and the second repairs row texts in the definitions.
 * Both look at which tables and columns exist before they touch them, because companies differ in
 * what they hold.
 */
#include "ledger/upgrade/upgrade_steps.h"

#include "framework/tables/maintenance.h"
#include "framework/upgrade/step_registry.h"
#include "platform/db/definitions.h"

namespace ledger {

namespace {

using framework::upgrade::ciselnyText;
using framework::upgrade::Firma;
using framework::upgrade::Slozka;
using framework::upgrade::textovePole;

// The presence of a column decides whether a block still has work to do. A new column therefore
// has to be added in the same block that fills it: if it were there beforehand, the fill would be
// skipped.
void ucet(Slozka &s)
{
    const QString U = QStringLiteral("Uctovano");
    if (s.ma(U)) {
        // Three cases: a text column is left alone, a number is converted through its digits, and
        // a missing column is just added.
        if (!s.jeText(U, QStringLiteral("DPH_DOKLAD"))) {
            if (s.maPole(U, QStringLiteral("DPH_DOKLAD")))
                s.prevedSloupec(U, textovePole(QStringLiteral("DPH_DOKLAD"), 60), ciselnyText(QStringLiteral("%1")));
            else
                s.pridej(U, textovePole(QStringLiteral("DPH_DOKLAD"), 60));
            // Has to follow the conversion, which turns 0 into '0'. NULL doesn't match and stays
            // NULL.
            s.exec(QStringLiteral("UPDATE Uctovano SET DPH_DOKLAD = '' WHERE DPH_DOKLAD = '0'"));
        }
        // DATUM_PD stands for the whole group of columns added here; with it present, none of them
        // is added or filled.
        if (!s.maPole(U, QStringLiteral("DATUM_PD"))) {
            s.pridej(U, {db::date("DATUM_PD"), db::alpha("KH_SEKCE", 4), db::smallint("KH_PREDMET"),
                         db::smallint("KH_REZIM"), db::logical("KH_POMER"), db::logical("KH_44ZDPH")});
            s.exec(QStringLiteral("UPDATE Uctovano SET KH_SEKCE = '', KH_PREDMET = 0, KH_REZIM = 0, KH_POMER = 0, "
                                  "KH_44ZDPH = 0"));
            // An old journal may lack the issue date; DATUM_PD then stays empty.
            if (s.maPole(U, QStringLiteral("DATUM_VYSTAVENI")))
                s.exec(QStringLiteral("UPDATE Uctovano SET DATUM_PD = DATUM_VYSTAVENI"));
        }
        // The rows must go before POCET_OPRAV does, since that column is what tells this block
        // that the table is still in the old shape.
        if (s.maPole(U, QStringLiteral("POCET_OPRAV"))) {
            s.exec(QStringLiteral("DELETE FROM Uctovano WHERE PUVOD LIKE 'OPRAVENO%'"));
            for (const char *f : {"POCET_OPRAV", "PROTI_SU", "PROTI_AU", "PROTI_ST", "PROTI_VYKON"})
                s.odeber(U, QLatin1String(f));
        }
        s.pridej(U, {db::alpha("DIC", 15), db::alpha("BANKA", 25), db::smallint("DPH10_KOD"), db::amount("DPH10_KCS"),
                     db::amount("DPH10_ZAKLAD")});
    }

    const QString V = QStringLiteral("Vykazyh");
    if (s.ma(V)) {
        if (!s.maPole(V, QStringLiteral("TYP"))) {
            s.pridej(V, db::alpha("TYP", 1));
            // Types are given by section and line number, so this relies on the numbering of the
            // old definitions. The order matters: S and R are set from lists first, and the rest
            // is found by having no type.
            s.exec(QStringLiteral(
                "UPDATE Vykazyh SET TYP = 'S' WHERE "
                "(SEKCE = 'A' AND RADEK IN (1,3,4,6,11,14,15,20,24,27,34,37,38,41,46,47,52,57,61,68,71,74)) OR "
                "(SEKCE = 'P' AND RADEK IN (78,79,80,84,86,92,95,102,107,108,109,119,123,124,133,141)) OR "
                "(SEKCE = 'Z' AND RADEK IN (3,9,11,14,15,20,24,31,35,39,43,50))"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET TYP = 'R' WHERE (SEKCE = 'P' AND RADEK = 101) OR "
                                  "(SEKCE = 'Z' AND RADEK IN (30,48,49,53,55,56))"));
            // Takes whatever the two lists left over; run earlier, it would mark rows that belong
            // to them.
            s.exec(QStringLiteral("UPDATE Vykazyh SET TYP = 'U' WHERE TYP IS NULL OR TYP = ''"));
            // Drops one leading 'r' and keeps the rest, so 'r501' becomes '501'.
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTY = substr(UCTY, 2, 200) WHERE substr(UCTY, 1, 1) = 'r'"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTYK = substr(UCTYK, 2, 200) WHERE substr(UCTYK, 1, 1) = 'r'"));
            // Needs the types set above. S rows lose both account lists, R rows only UCTYK.
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTY = '', UCTYK = '' WHERE TYP = 'S'"));
            s.exec(QStringLiteral("UPDATE Vykazyh SET UCTYK = '' WHERE TYP = 'R'"));
        }
        if (!s.maPole(V, QStringLiteral("ZKRACENY"))) {
            s.pridej(V, db::logical("ZKRACENY"));
            // Gives existing rows a definite "no" instead of NULL. KOR and KOR_MIN are added under
            // the same condition and stay empty.
            s.exec(QStringLiteral("UPDATE Vykazyh SET ZKRACENY = 0 WHERE ZKRACENY IS NULL"));
            s.pridej(V, {db::amount("KOR"), db::amount("KOR_MIN")});
        }
        const QVariantMap nazvy{{QStringLiteral("b"), QStringLiteral("Stálá aktiva")},
                                {QStringLiteral("a1"), QStringLiteral("Nerozdělený zisk nebo neuhrazená ztráta minulých let (+/-)")},
                                {QStringLiteral("a2"), QStringLiteral("Jiný výsledek hospodaření minulých let (+/-)")}};
        // Only the assets' "B." is the fixed assets; the other sides' "B." rows have texts of their own.
        if (s.maPole(V, QStringLiteral("SEKCE")))
            s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :b WHERE OZNACENI = 'B.' AND SEKCE = 'A'"),
                   {{QStringLiteral("b"), nazvy[QStringLiteral("b")]}});
        // These rows are found by designation alone and have no column check, so the texts are set
        // each time this part runs.
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :a1 WHERE OZNACENI = 'A.IV.1.'"), {{QStringLiteral("a1"), nazvy[QStringLiteral("a1")]}});
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :a2 WHERE OZNACENI = 'A.IV.2.'"), {{QStringLiteral("a2"), nazvy[QStringLiteral("a2")]}});
        s.exec(QStringLiteral("DELETE FROM Vykazyh WHERE OZNACENI = 'A.IV.3.'"));
    }
}

// The step above once renamed every "B." row: the liabilities' and the profit and loss's rows
// of the delivered definitions get their own texts back, unless the user has renamed them since.
void ucetNazvyB(Slozka &s)
{
    const QString V = QStringLiteral("Vykazyh");
    // The update names both columns, and SQL naming a missing column would fail the whole step.
    if (!s.ma(V) || !s.maPole(V, QStringLiteral("SEKCE")) || !s.maPole(V, QStringLiteral("RADEK")))
        return;
    struct Radek {
        const char *sekce;
        int radek;
        const char *nazev;
    };
    // The texts hold Czech letters in UTF-8, hence fromUtf8 below, while the section is plain
    // ASCII.
    static const Radek radky[] = {{"P", 101, "Rezervy"}, {"Z", 7, "Změna stavu zásob vlastní činnosti (+/-)"}};
    // Section, line, designation and the wrong text must all match. P 101 with "Stálá aktiva"
    // becomes "Rezervy"; once repaired it no longer matches, so a repeated run changes nothing.
    for (const Radek &r : radky)
        s.exec(QStringLiteral("UPDATE Vykazyh SET NAZEV = :nazev WHERE SEKCE = :sekce AND RADEK = :radek "
                              "AND OZNACENI = 'B.' AND NAZEV = :chybny"),
               {{QStringLiteral("nazev"), QString::fromUtf8(r.nazev)},
                {QStringLiteral("sekce"), QString::fromLatin1(r.sekce)},
                {QStringLiteral("radek"), r.radek},
                {QStringLiteral("chybny"), QStringLiteral("Stálá aktiva")}});
}

} // namespace

void registrujKrokyAktualizace()
{
    framework::upgrade::CastKroku c;
    c.verze = 0;
    c.agenda = QStringLiteral("Ucet");
    c.poradi = 10;
    // Kept apart from the table changes: it works on files in the company's folder and so takes
    // the company, not the database folder.
    c.predem = [](const Firma &firma) { framework::smaz_dle_masky(firma.dir, QStringLiteral("protokol_*.txt")); };
    c.zmeny = [](Slozka &s, const Firma &) { ucet(s); };
    framework::upgrade::registruj(c);

    framework::upgrade::CastKroku c6;
    // For companies that went through the first part when it still renamed all "B." rows. One
    // coming from version 0 now has only the assets' row renamed there, so this part finds nothing
    // of that step's making to repair.
    c6.verze = 6;
    c6.agenda = QStringLiteral("Ucet");
    c6.poradi = 10;
    c6.zmeny = [](Slozka &s, const Firma &) { ucetNazvyB(s); };
    framework::upgrade::registruj(c6);
}

} // namespace ledger
