/*
 * Removes a block of journal rows by building a replacement table beside the journal and later
 * swapping the two. zaloz_nove_ucetni_pripady copies the rows outside the block into Uc_prac and
 * returns a StavDeniku; nahradDenik must get that same value back, since it refuses when the
 * journal no longer matches it. Two small tables carry the work across a killed program:
 * ZalohaBloku names a backup whose replacement has not been committed, SmazanyBlok a replacement
 * whose result was not yet returned. The first lets the next nahradDenik remove the folder, the
 * second lets the next copy refuse the same block.
 */
#include "service/journaltools/block_delete.h"

#include "ledger/journal/journal.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace service {

namespace {
// Columns the old copy left empty when they held 0.
const QStringList &jenNenulove()
{
    static const QStringList s = {
        QStringLiteral("Vykon"),        QStringLiteral("Kalk_jed"),     QStringLiteral("Cfa"),
        QStringLiteral("Nj1"),          QStringLiteral("Nj2"),          QStringLiteral("DPH22_kod"),
        QStringLiteral("DPH22_Kcs"),    QStringLiteral("DPH22_zaklad"), QStringLiteral("DPH5_kod"),
        QStringLiteral("DPH5_Kcs"),     QStringLiteral("DPH5_zaklad"),  QStringLiteral("DPH10_kod"),
        QStringLiteral("DPH10_kcs"),    QStringLiteral("DPH10_zaklad")};
    return s;
}

// Gives the SELECT expression that copies one column. A listed column holding 0 arrives as NULL,
// so Nj1 is read as NULLIF(Nj1,0); a DPH_Doklad of blanks alone also becomes NULL, while other
// text keeps its spaces. The remaining columns are copied by their plain name.
QString vyraz(const QString &pole)
{
    for (const QString &n : jenNenulove())
        if (n.compare(pole, Qt::CaseInsensitive) == 0)
            return QStringLiteral("NULLIF(%1,0)").arg(pole);
    if (pole.compare(QLatin1String("DPH_Doklad"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("CASE WHEN trim(coalesce(DPH_Doklad,'')) = '' THEN NULL ELSE DPH_Doklad END");
    return pole;
}

// The block a replacement took out, kept from its commit until it returns.
const QString kSmazanyBlok = QStringLiteral("SmazanyBlok");

db::TableDef smazanyBlokDef()
{
    return {kSmazanyBlok,
            {{QStringLiteral("Od"), db::FieldType::Long, 0, true},
             {QStringLiteral("Po"), db::FieldType::Long, 0, true},
             {QStringLiteral("Zaloha"), db::FieldType::Memo, 0, false}},
            {}};
}

// The backup of a replacement under way, from before its snapshot until its commit: one left
// here is of a replacement that never happened.
const QString kRozpracovanaZaloha = QStringLiteral("ZalohaBloku");

db::TableDef rozpracovanaZalohaDef()
{
    return {kRozpracovanaZaloha, {{QStringLiteral("Zaloha"), db::FieldType::Memo, 0, true}}, {}};
}

void zapomenZalohu(db::Database &ucet)
{
    if (ucet.tableExists(kRozpracovanaZaloha))
        ucet.dropTable(kRozpracovanaZaloha);
}

// The caller holds the journal exclusively, so no replacement is under way meanwhile.
void zametNedokonceneZalohy(db::Database &ucet)
{
    if (!ucet.tableExists(kRozpracovanaZaloha))
        return;
    // The folder goes before the table that names it, so a run killed between the two still finds
    // the path next time. The folder may be absent when the earlier run died before making it, and
    // QDir would take an empty path for the working directory.
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT Zaloha FROM ZalohaBloku"))) {
        const QString slozka = r.value(0).toString();
        if (!slozka.isEmpty() && QFileInfo(slozka).isDir() && !QDir(slozka).removeRecursively())
            qWarning().noquote() << "backup of a replacement that never happened not removed:" << slozka;
    }
    zapomenZalohu(ucet);
}

void zapomenBlok(db::Database &ucet)
{
    if (ucet.tableExists(kSmazanyBlok))
        ucet.dropTable(kSmazanyBlok);
}

const QString &zmenenyDenik()
{
    static const QString s = QStringLiteral("Účetní soubor se mezitím změnil - zopakujte výběr bloku.");
    return s;
}
} // namespace

QString tabulkaUcPrac() { return QStringLiteral("Uc_prac"); }

// A block of one row is valid, as 5 to 5; 7 to 5 is not. The form's cislo gives 0 for an empty
// field, so an unfilled end is refused here.
bool platnyBlok(qint64 od, qint64 po) { return od != 0 && po != 0 && po >= od; }

StavDeniku stavDeniku(db::Database &ucet)
{
    const QString t = ledger::tabulkaUctovano();
    // An aggregate without GROUP BY yields one row even for an empty journal, so front() has a row
    // to read and coalesce turns the missing maximum into 0. The count and maximum alone would
    // miss a row edited in place; the write stamp covers that.
    const auto r = ucet.select(QStringLiteral("SELECT count(*) AS pocet, coalesce(max(Pocitadlo),0) AS nejvyssi FROM %1").arg(t));
    StavDeniku s;
    s.pocet = r.front().value(QStringLiteral("pocet")).toLongLong();
    s.nejvyssi = r.front().value(QStringLiteral("nejvyssi")).toLongLong();
    s.zapsano = ucet.lastWritten(t);
    return s;
}

io::Result<StavDeniku> zaloz_nove_ucetni_pripady(db::Database &ucet, qint64 od, qint64 po)
{
    try {
        if (ucet.tableExists(kSmazanyBlok)) {
            const std::vector<db::Record> r = ucet.select(QStringLiteral("SELECT Od, Po, Zaloha FROM SmazanyBlok"));
            // Forgotten before the comparison, so the refusal comes once and a second attempt with
            // the same numbers goes on. A record of another block is dropped without a message.
            zapomenBlok(ucet);
            if (!r.empty() && r.front().value(0).toLongLong() == od && r.front().value(1).toLongLong() == po)
                return io::Result<StavDeniku>::failure(
                    QStringLiteral("Blok %1 - %2 už byl z účetního souboru smazán, původní stav je zálohován ve složce %3.")
                        .arg(od)
                        .arg(po)
                        .arg(QDir::toNativeSeparators(r.front().value(2).toString())));
        }
        db::TableDef def = ledger::uctovanoDef();
        def.name = tabulkaUcPrac();
        QStringList pole;
        QStringList vyrazy;
        for (const db::FieldDef &f : def.fields) {
            if (f.type == db::FieldType::AutoInc)
                continue; // the new counters run 1, 2, 3 ... in the order of copying
            pole << f.name;
            vyrazy << vyraz(f.name);
        }
        // The state is read in the same transaction as the rows, so both describe one journal.
        db::Transaction t(ucet);
        ucet.createTable(def, true);
        const StavDeniku stav = stavDeniku(ucet);
        // The column names and expressions were filled in step, which pairs each target column
        // with its own expression. With counters 1 to 5 and the block 3 to 4, rows 1, 2 and 5 are
        // copied and become 1, 2 and 3, so ORDER BY decides the new numbers.
        ucet.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE Pocitadlo < :od OR Pocitadlo > :po "
                                 "ORDER BY Pocitadlo")
                      .arg(def.name, pole.join(QLatin1Char(',')), vyrazy.join(QLatin1Char(',')),
                           ledger::tabulkaUctovano()),
                  {{QStringLiteral("od"), od}, {QStringLiteral("po"), po}});
        t.commit();
        return stav;
    } catch (const db::Error &e) {
        return io::Result<StavDeniku>::failure(e.message());
    }
}

void zrusPracovniTabulku(db::Database &ucet) { ucet.dropTable(tabulkaUcPrac()); }

// Only picks a free name; nahradDenik makes the folder. The name has to be free because mkpath
// also succeeds on an existing folder, and the cleanup after a failure deletes the folder with all
// its content.
QString slozkaZalohyDeniku(const QString &backupRoot, const QString &firma, const QDateTime &kdy)
{
    const QString zaklad = QDir(backupRoot).filePath(firma + QStringLiteral("/Uctovano-")
                                                     + kdy.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString slozka = zaklad;
    for (int n = 2; QFileInfo::exists(slozka); ++n)
        slozka = zaklad + QStringLiteral("-%1").arg(n);
    return slozka;
}

io::Result<QString> nahradDenik(db::Database &ucet, const StavDeniku &stav, const QString &zaloha, qint64 od,
                                qint64 po, const std::function<void()> &poZapisu, const std::function<void()> &poZaloze)
{
    const QString denik = ledger::tabulkaUctovano();
    try {
        // Declared first and so released last: the cleanup in uklid still runs under this lock.
        db::ExclusiveLock zamek(ucet, denik);
        auto beze_zmeny = [&] { return ucet.tableExists(tabulkaUcPrac()) && stavDeniku(ucet) == stav; };
        zametNedokonceneZalohy(ucet);
        if (!beze_zmeny())
            return io::Result<QString>::failure(zmenenyDenik());
        {
            // Committed on its own before the folder is made, so a run killed at any later point
            // before the swap leaves the path for the next one to clean up.
            db::Transaction t(ucet);
            ucet.createTable(rozpracovanaZalohaDef(), true);
            ucet.exec(QStringLiteral("INSERT INTO ZalohaBloku(Zaloha) VALUES(:zaloha)"), {{QStringLiteral("zaloha"), zaloha}});
            t.commit();
        }
        // Any way out before the commit below takes the backup away again.
        struct Uklid {
            db::Database &ucet;
            bool hotovo = false;
            ~Uklid()
            {
                if (hotovo)
                    return;
                // An exception leaving a destructor would end the program, so a failed cleanup is
                // only logged. The transaction below is declared later and therefore already
                // closed when this runs, on an early return as on an exception.
                try {
                    zametNedokonceneZalohy(ucet);
                } catch (const db::Error &e) {
                    qWarning("backup of a failed replacement: %s", qPrintable(e.detail()));
                }
            }
        } uklid{ucet};
        if (!QDir().mkpath(zaloha))
            return io::Result<QString>::failure(
                QStringLiteral("Složku %1 nelze založit.").arg(QDir::toNativeSeparators(zaloha)));
        // The engine copies only outside a write transaction; the stamp only moves forward, so
        // an unchanged state below proves the copy shows the journal the block was chosen from.
        ucet.snapshotTo(QDir(zaloha).filePath(db::Database::fileName()));
        if (poZaloze)
            poZaloze();
        db::Transaction t(ucet); // holds the write lock: nothing can be appended from here on
        if (!beze_zmeny())
            return io::Result<QString>::failure(zmenenyDenik());
        // The old table must free its name before the rename. Both steps, the SmazanyBlok record
        // and the end of ZalohaBloku share one commit: were ZalohaBloku dropped after it, a kill
        // in between would make the next run delete the backup of a replacement that did happen.
        ucet.dropTable(denik);
        ucet.renameTable(tabulkaUcPrac(), denik);
        ucet.createTable(smazanyBlokDef(), true);
        ucet.exec(QStringLiteral("INSERT INTO SmazanyBlok(Od, Po, Zaloha) VALUES(:od, :po, :zaloha)"),
                  {{QStringLiteral("od"), od}, {QStringLiteral("po"), po}, {QStringLiteral("zaloha"), zaloha}});
        zapomenZalohu(ucet);
        t.commit();
        // Set only once commit has returned; a commit that throws still leads to the cleanup.
        uklid.hotovo = true;
        if (poZapisu)
            poZapisu();
        zapomenBlok(ucet);
        return zaloha;
    } catch (const db::Error &e) {
        return io::Result<QString>::failure(e.message());
    }
}

} // namespace service
