// A connection's watch on its file: a folder swapped for another (a received company) leaves
// its old connections out of the new file.
#include "platform/db/engine.h"

#include <QDir>

namespace db {

bool Database::Connection::replaced() const
{
    if (gone)
        return true;
    if (pending || fileInode == 0)
        return false;
    if (sameFile(fileName, fileDevice, fileInode))
        return false;
    // Once replaced, for good: nothing reads or writes the folder through this handle again.
    gone = true;
    if (checkpointer)
        checkpointer->abandon();
    return true;
}

void Database::Connection::checkReplaced() const
{
    if (replaced())
        throw Error(QStringLiteral("Tabulky ve složce %1 mezitím nahradil jiný program (příjem nebo konsolidace firmy); "
                                   "nic se do nich nezapsalo. Zavřete okno a firmu otevřete znovu.")
                        .arg(QDir::toNativeSeparators(folder)));
}

} // namespace db
