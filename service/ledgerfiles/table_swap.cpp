/*
 * Replaces a table by filling a work table through a callback and renaming it into place, all
 * under one exclusive lock.
 */
#include "service/ledgerfiles/table_swap.h"

#include <QtGlobal>

namespace service {

io::Status nahradTabulku(db::Database &db, const db::TableDef &def, const QString &prefix, const QString &soubor,
                         const Plneni &plneni)
{
    try {
        // No program may read the old table while it is replaced.
        db::ExclusiveLock zamek(db, def.name);
        db::WorkTable prace(db, prefix, def.fields, def.indexes);
        {
            // The rows are committed first, so the second transaction holds only the drop and the
            // rename.
            db::Transaction t(db);
            plneni(db, prace.name());
            t.commit();
        }
        db::Transaction t(db);
        db.dropTable(def.name);
        db.renameTable(prace.name(), def.name);
        t.commit();
        // Comes after the commit, so prace keeps hold of the work table until the swap is final.
        prace.release();
    } catch (const db::Error &e) {
        qWarning("%s not replaced: %s", qPrintable(def.name), qPrintable(e.detail()));
        return io::Status::failure(QStringLiteral("Soubor \"%1\" nebyl založen, dosavadní stav zůstal beze změny.\n\n%2")
                                       .arg(soubor, e.message()));
    }
    return {};
}

} // namespace service
