/*
 * Holds the shared steps of an agenda's transfer into the next year: finding the target folder,
 * filling a table and wording the outcome. A table is built under a work name and takes its final
 * name inside one transaction, so the caller's fill function must write to the name it is given.
 */
#include "ledger/yearend/agenda_transfer.h"

#include "platform/io/paths.h"

#include <QDir>

namespace ledger::yearend {

QString otazkaPrevoduAgendy()
{
    return QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?");
}

io::Result<QString> slozkaAgendyDalsihoRoku(const QString &slozkaFirmy, const QString &agenda)
{
    // This test comes before mkpath, so a refusal creates no folder.
    if (!dalsiRokZalozen(slozkaFirmy))
        return io::Result<QString>::failure(QStringLiteral("Účetnictví dosud nebylo převedeno."));
    const QString slozka = io::resolvePath(io::joinPath(slozkaDalsihoRoku(slozkaFirmy), agenda));
    if (!QDir().mkpath(slozka))
        return io::Result<QString>::failure(QStringLiteral("Nepodařilo se vytvořit složku %1.").arg(QDir::toNativeSeparators(slozka)));
    return slozka;
}

void preved_tabulku(db::Database &cil, const db::TableDef &def, const std::function<void(const QString &prace)> &napln,
                    const std::function<void(const QString &tabulka)> &predPrejmenovanim)
{
    db::Transaction tx(cil);
    // Only the name and indexes differ from the final table; the fields stay the same.
    db::TableDef prace = def;
    prace.name = QStringLiteral("zv_prevod_") + def.name;
    prace.indexes.clear();
    // Clears a table left under the work name before it is created again.
    cil.dropTable(prace.name);
    cil.createTable(prace);
    napln(prace.name);
    if (predPrejmenovanim)
        predPrejmenovanim(def.name);
    cil.renameTable(prace.name, def.name);
    // Secondary indexes are built once over the finished rows instead of being updated with each
    // insert.
    for (const db::IndexDef &i : def.indexes)
        if (!i.primary)
            cil.addIndex(def.name, i);
    tx.commit();
}

QStringList zaverPrevodu(const VysledekKopie &kopie)
{
    return {QStringLiteral("Ostatní soubory byly převedeny."), QString(),
            kopie.uspech() ? QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN.") : QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO.")};
}

} // namespace ledger::yearend
