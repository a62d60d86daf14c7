/*
 * Brings an older Inv_maj folder to the present table layout. The registration hands the upgrade
 * two callbacks: one clears old protocol files from the company folder, the other runs invMaj over
 * the asset folder. invMaj works on columns first and on indexes last, so the indexes are built
 * over columns that already exist in their final type. Absent tables are skipped, not created.
 */
#include "assets/tables/upgrade_steps.h"

#include "assets/tables/tables.h"
#include "framework/tables/maintenance.h"
#include "framework/upgrade/step_registry.h"
#include "platform/db/definitions.h"

namespace assets::tabulky {

namespace {

using framework::upgrade::ciselnyText;
using framework::upgrade::Firma;
using framework::upgrade::Slozka;
using framework::upgrade::textovePole;

void invMaj(Slozka &s)
{
    for (const char *name : {"dhim", "dhim_vyr"}) {
        const QString T = QLatin1String(name);
        if (!s.ma(T))
            continue;
        // The zero fill runs only together with adding the column, so a repeated upgrade does not
        // wipe account numbers entered since.
        if (!s.maPole(T, QStringLiteral("maj_ucet_su"))) {
            s.pridej(T, db::smallint("MAJ_UCET_SU"));
            s.exec(QStringLiteral("UPDATE %1 SET MAJ_UCET_SU = 0").arg(T));
        }
        if (!s.maPole(T, QStringLiteral("maj_ucet_au"))) {
            s.pridej(T, db::smallint("MAJ_UCET_AU"));
            s.exec(QStringLiteral("UPDATE %1 SET MAJ_UCET_AU = 0").arg(T));
        }
        // A numeric number column becomes text of 20 characters; one that is text already is left
        // alone.
        if (s.maPole(T, QStringLiteral("cislo")) && !s.jeText(T, QStringLiteral("cislo")))
            s.prevedSloupec(T, textovePole(QStringLiteral("CISLO"), 20), ciselnyText(QStringLiteral("%1")));
        s.pridej(T, db::alpha("KLICE", 100));
    }
    const QString H = QStringLiteral("him");
    if (s.ma(H)) {
        if (s.maPole(H, QStringLiteral("inv_cislo")) && !s.jeText(H, QStringLiteral("inv_cislo")))
            s.prevedSloupec(H, textovePole(QStringLiteral("INV_CISLO"), 20), ciselnyText(QStringLiteral("%1")));
        s.pridej(H, db::alpha("cz_c", 8));
        // zbytkova_hodnota alone decides for all three columns, which are added in one call.
        if (!s.maPole(H, QStringLiteral("zbytkova_hodnota")))
            s.pridej(H, {db::amount("zbytkova_hodnota"), db::smallint("maj_ucet_su"), db::smallint("maj_ucet_au")});
        // A shorter name is widened to 60. Text is copied as it is, while a numeric column goes
        // through the number-to-text expression; at 60 or more nothing is done.
        if (s.maPole(H, QStringLiteral("nazev")) && s.velikost(H, QStringLiteral("nazev")) < 60)
            s.prevedSloupec(H, textovePole(QStringLiteral("Nazev"), 60), s.jeText(H, QStringLiteral("nazev"))
                                                                   ? QStringLiteral("%1")
                                                                   : ciselnyText(QStringLiteral("%1")));
    }
    for (const char *name : {"Dhim", "Dhim_vyr", "Him", "Pred_him", "Mistnost", "Osoby", "Skupiny"}) {
        const QString T = QLatin1String(name);
        if (!s.ma(T))
            continue;
        bool primarni = false;
        // The lambda sets primarni by reference, so krok has to run it before the test below. The
        // primary index is added only where the table has none.
        s.krok(QStringLiteral("Čtení indexů tabulky %1").arg(T), [&] {
            for (const db::IndexDef &i : s.db().tableDef(T).indexes)
                primarni = primarni || i.primary;
        });
        if (!primarni)
            s.pridejIndex(T, db::primaryIndex({QStringLiteral("Pocitadlo")}));
        for (const db::IndexDef &i : indexyAktualizace(T))
            s.pridejIndex(T, i);
    }
}

} // namespace

void registrujKrokyAktualizace()
{
    framework::upgrade::CastKroku c;
    c.verze = 0;
    c.agenda = QStringLiteral("Inv_maj");
    c.poradi = 30;
    c.predem = [](const Firma &firma) { framework::smaz_dle_masky(firma.dir, QStringLiteral("protokol_*.txt")); };
    c.zmeny = [](Slozka &s, const Firma &) { invMaj(s); };
    framework::upgrade::registruj(c);
}

} // namespace assets::tabulky
