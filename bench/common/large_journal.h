#pragma once
// A year's journal of many small documents for the benchmarks that need a large one: made once
// beside the benchmark and kept; rows past the first `radku` (an earlier run's) are taken away.
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QRandomGenerator>

#include <cstdio>

namespace bench {

inline void pripravVelkyDenik(db::Database &ucet, qint64 radku, const QString &slozka)
{
    const QString uctovano = ledger::tabulkaUctovano();
    if (ucet.tableExists(uctovano) && ucet.rowCount(uctovano) >= radku
        && ucet.tableDef(uctovano).indexes.size() == ledger::uctovanoDef().indexes.size()) {
        if (ucet.rowCount(uctovano) > radku) {
            db::Transaction tx(ucet);
            ucet.exec(QStringLiteral("DELETE FROM Uctovano WHERE Pocitadlo > :n"), {{QStringLiteral(":n"), radku}});
            tx.commit();
        }
        return;
    }
    std::printf("making a journal of %lld rows in %s\n", radku, qPrintable(slozka));
    std::fflush(stdout);
    ucet.dropTable(uctovano);
    // Filled without the secondary indexes, which are built afterwards in one pass each.
    db::TableDef def = ledger::uctovanoDef();
    const std::vector<db::IndexDef> indexy(def.indexes.begin() + 1, def.indexes.end());
    def.indexes.resize(1);
    ucet.createTable(def);
    QRandomGenerator rnd(19);
    {
        db::Transaction tx(ucet);
        ledger::PripojovaniDoDeniku pripoj(ucet);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Puvod = QStringLiteral("ruční vstup");
        z.Datum_Zapisu = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
        for (qint64 i = 0; i < radku; ++i) {
            z.Mesic_zuctovani = int(i * 12 / radku) + 1;
            z.Davka = 1 + int(rnd.bounded(3));
            z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 1 + int(i / 4 % 28));
            z.Doklad = qint32(i / 8);
            z.Su = 100 + int(rnd.bounded(500));
            z.Au = int(rnd.bounded(10));
            z.St = int(rnd.bounded(20));
            z.Kcs = rnd.bounded(1000000) / 100.0;
            z.Kcs_MD = i % 2 ? 0 : z.Kcs;
            z.Kcs_Dal = i % 2 ? z.Kcs : 0;
            z.Text = QStringLiteral("Doklad %1").arg(z.Doklad);
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        ucet.addIndex(uctovano, i);
}

} // namespace bench
