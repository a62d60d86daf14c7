/*
 * Replaces a company's VykazyH with the delivered model while keeping the old table under a backup
 * name. Both public functions check that the model exists and the backup name is free, then leave
 * the exchange to nahrad, which checks neither.
 */
#include "ledger/statements/statement_models.h"

#include "ledger/journal/company_folders.h"
#include "platform/io/paths.h"

namespace ledger::statements {

namespace {
const QString kVykazy = QStringLiteral("VykazyH");

void nahrad(db::Database &ucet, const QString &dirSablony, const QString &zaloha)
{
    db::Database sablony(io::resolvePath(dirSablony));
    // The rename has to come first to free the name for the copy; both are committed together. A
    // company without the table simply receives the copy.
    db::Transaction t(ucet);
    if (ucet.tableExists(kVykazy))
        ucet.renameTable(kVykazy, zaloha);
    sablony.copyTable(kVzor, ucet, kVykazy);
    t.commit();
}
} // namespace

io::Status nahrajVzorovouStrukturu(db::Database &ucet, const QString &dirSablony, int cislo)
{
    if (!maTabulku(dirSablony, kVzor))
        return io::Status::failure(QStringLiteral("Vzorová struktura výkazů nebyla nalezena, původní struktura zůstává."));
    const QString zaloha = QStringLiteral("VykazyH_%1_bak").arg(cislo);
    if (ucet.tableExists(zaloha))
        return io::Status::failure(QStringLiteral("Záloha %1 již existuje, původní struktura zůstává.").arg(zaloha));
    nahrad(ucet, dirSablony, zaloha);
    return {};
}

bool doplnVzorChybiUcty(db::Database &ucet, const QString &dirSablony)
{
    // One "U" row is enough to keep the table. A missing table goes on to the checks below, just
    // like one without such rows.
    if (ucet.tableExists(kVykazy)
        && ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM VykazyH WHERE Typ = 'U'")).toInt() > 0)
        return false;
    if (ucet.tableExists(QStringLiteral("VykazyH_bak")) || !maTabulku(dirSablony, kVzor))
        return false;
    nahrad(ucet, dirSablony, QStringLiteral("VykazyH_bak"));
    return true;
}

} // namespace ledger::statements
