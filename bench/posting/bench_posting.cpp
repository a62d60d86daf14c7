// The posting write against its floor, and in a large journal.
// 1. Documents of four lines (eight journal rows) through the posting form's writer, one
//    transaction each, beside bare sqlite3 calls writing the same rows into a table of the same
//    shape (47 fields, 10 secondary indexes). The two take turns in blocks, so a busy moment of
//    the shared machine falls on both alike.
// 2. Single documents written into a journal of 1,000,000 rows: the 99th percentile of their times.
// 3. 100,000 journal rows appended in one transaction into that journal, as transfers write.
// The large journal is made once beside the benchmark and brought back to its rows after a run.
#include "bench/common/figures.h"
#include "bench/common/large_journal.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/document_writer.h"
#include "platform/db/checkpointer.h"
#include "platform/db/definitions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures how fast documents get into the journal, in three parts that main runs in turn. The
// first compares the ledger's writer with SurovyZapis, which sends the same rows straight to
// SQLite through prepared statements. The other two work in one large journal kept beside the
// executable: single documents timed one by one, then a bulk append in one transaction. The
// journal is restored afterwards, so the next run starts from the same size. A failed write ends
// the program with 1 and no figures.
constexpr int kDokladu = 6000;
// Has to divide kDokladu without remainder, because each block indexes a full kBlok of documents.
// 6000 / 50 gives 120 blocks for each side.
constexpr int kBlok = 50;
constexpr qint64 kVelkyDenik = 1000000;
constexpr int kDokladuVeVelkem = 1000;
constexpr int kHromadnychRadku = 100000;

// CPU time of the calling thread only; work done on other threads does not show in it.
double cpuSekund()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Sums over many calls of zmer, so one value gathers all blocks of one side.
struct Cas {
    double stena = 0, cpu = 0;
};

// Wall and CPU time of one call, added to `cas`.
template <typename F>
void zmer(Cas &cas, F &&f)
{
    QElapsedTimer t;
    t.start();
    const double c0 = cpuSekund();
    f();
    cas.cpu += cpuSekund() - c0;
    cas.stena += double(t.nsecsElapsed()) / 1e9;
}

// Builds a document as the form would hold it: amounts are text with a decimal comma and the cells
// of radky count from 1. Only the number differs between documents, so each costs the writer the
// same work. Its four lines match the eight rows in SurovyZapis::zapis, and a change here needs
// the same change there.
ledger::Doklad doklad(int cislo)
{
    ledger::Doklad d;
    d.hlavicka.doklad = QString::number(cislo);
    d.hlavicka.mesic = 3;
    d.hlavicka.rok = 2024;
    d.hlavicka.davka = 1;
    d.hlavicka.datumZuctovani = QDate(2024, 3, 15);
    d.hlavicka.partner = QStringLiteral("12");
    d.hlavicka.adresa[0] = QStringLiteral("Dodavatel s.r.o.");
    const char *radky[4][11] = {
        {"1210", "501", "", "01", "5", "321", "", "", "", "Materiál", "2024001"},
        {"210", "343", "21", "", "", "321", "", "", "", "DPH", "2024001"},
        {"300", "518", "", "01", "5", "211", "", "", "", "Služby", ""},
        {"45,5", "211", "", "", "", "602", "", "", "1", "Tržba", ""},
    };
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 11; ++c)
            d.radky(i + 1, c + 1) = QString::fromUtf8(radky[i][c]);
    d.panel.kod[0] = QStringLiteral("40");
    d.panel.dan[0] = QStringLiteral("210,00");
    d.panel.zaklad[0] = QStringLiteral("1000,00");
    d.panel.doklad = QStringLiteral("2024001");
    return d;
}

// Documents are made ahead of the measurement, so that building their strings is not counted as
// writing.
std::vector<ledger::Doklad> doklady(int pocet)
{
    std::vector<ledger::Doklad> v;
    v.reserve(size_t(pocet));
    for (int i = 0; i < pocet; ++i)
        v.push_back(doklad(i + 1));
    return v;
}

// Sets the accounts that the sample document uses, 321, 343 and 211, and cost and revenue ranges
// that hold its 501, 518 and 602. It must be in the folder before a ZapisDokladu is made over it.
void zapisRidici(const QString &slozka)
{
    ledger::RidUcet rid;
    rid.ucty_dodavatelu[0] = 321;
    rid.ucet_dph = 343;
    rid.vybrane_ucty[4] = 211;
    rid.naklady_od = 501;
    rid.naklady_do = 599;
    rid.vynosy_od = 601;
    rid.vynosy_do = 699;
    ledger::zapis_ridici_soubor(slozka, rid);
}

// ---- the floor: bare sqlite3 calls

// The journal's shape in plain SQL: the layer's column types, the same secondary indexes.
std::string surovaSchema()
{
    // The columns come from the ledger's own definition, so the raw table follows any change of
    // the journal's fields. The bind calls in zapis do not follow and have to be changed by hand.
    const db::TableDef def = ledger::uctovanoDef();
    std::string sql = "CREATE TABLE Uctovano(";
    for (const db::FieldDef &f : def.fields) {
        // Comparing addresses finds the first field, the only one without a comma before it.
        if (&f != &def.fields.front())
            sql += ", ";
        sql += f.name.toStdString();
        switch (f.type) {
        case db::FieldType::AutoInc: sql += " INTEGER PRIMARY KEY AUTOINCREMENT"; break;
        case db::FieldType::Short:
        case db::FieldType::Long:
        case db::FieldType::Logical: sql += " INTEGER"; break;
        case db::FieldType::Number:
        case db::FieldType::Money: sql += " REAL"; break;
        // Types not listed above, dates among them, are stored as text.
        default: sql += " TEXT"; break;
        }
    }
    sql += ");";
    for (const db::IndexDef &i : def.indexes) {
        // The primary key is already declared on the auto-increment column, so an index for it
        // would be a second copy.
        if (i.primary)
            continue;
        sql += "CREATE INDEX " + i.name.toStdString() + " ON Uctovano(" + i.fields.join(QLatin1Char(',')).toStdString()
               + ");";
    }
    return sql;
}

// One of the eight rows the writer makes of the benchmark's document, as plain values.
struct SurovyRadek {
    int su, au, st, vykon;
    double md, dal;
    const char *text;
    double cfa;
    bool partner;
};

// The floor of the comparison: one connection and three statements prepared once, so a document
// costs only binding, stepping and the commit. It owns the connection, the checkpointer working on
// it and the statements.
class SurovyZapis {
public:
    explicit SurovyZapis(const QString &slozka)
    {
        const std::string file = QDir(slozka).filePath(QStringLiteral("raw.sqlite")).toStdString();
        sqlite3_open(file.c_str(), &m_h);
        // WAL with synchronous NORMAL does not sync the log at every commit. The negative cache
        // size is in KiB, so 65536 means 64 MiB.
        sqlite3_exec(m_h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536", nullptr,
                     nullptr, nullptr);
        sqlite3_exec(m_h, surovaSchema().c_str(), nullptr, nullptr, nullptr);
        // The same durability and checkpoints as the table layer's connection.
        m_kontrolniBod = std::make_unique<db::Checkpointer>(m_h, QByteArray::fromStdString(file));
        const db::TableDef def = ledger::uctovanoDef();
        std::string insert = "INSERT INTO Uctovano(";
        std::string params;
        // Appended piece by piece: gcc 12 warns of a false overlap in "," + std::string.
        for (size_t i = 1; i < def.fields.size(); ++i) {
            insert += i > 1 ? "," : "";
            insert += def.fields[i].name.toStdString();
            params += i > 1 ? ",?" : "?";
            params += std::to_string(i);
        }
        insert += ") VALUES(" + params + ")";
        // IMMEDIATE takes the write lock at the start of the transaction instead of at the first
        // insert.
        sqlite3_prepare_v2(m_h, "BEGIN IMMEDIATE", -1, &m_begin, nullptr);
        sqlite3_prepare_v2(m_h, "COMMIT", -1, &m_commit, nullptr);
        sqlite3_prepare_v2(m_h, insert.c_str(), -1, &m_ins, nullptr);
    }
    // The order matters: the checkpointer uses the connection and must go before it, and
    // sqlite3_close refuses to close while a statement is not finalized.
    ~SurovyZapis()
    {
        sqlite3_finalize(m_begin);
        sqlite3_finalize(m_commit);
        sqlite3_finalize(m_ins);
        m_kontrolniBod.reset();
        sqlite3_close(m_h);
    }

    // Writes one document as eight rows in one transaction, a debit and a credit row for each of
    // its four lines. Returns false at the first insert that fails, without reaching the commit.
    bool zapis(int cislo)
    {
        static const SurovyRadek radky[8] = {
            {501, 0, 1, 5, 1210, 0, "Materiál", 0, false},
            {321, 0, 0, 0, 0, 1210, "Materiál", 2024001, true},
            {343, 21, 0, 0, 210, 0, "DPH", 2024001, false},
            {321, 0, 0, 0, 0, 210, "DPH", 2024001, true},
            {518, 0, 1, 5, 300, 0, "Služby", 0, false},
            {211, 0, 0, 0, 0, 300, "Služby", 0, false},
            {211, 0, 0, 0, 45.5, 0, "Tržba", 0, false},
            {602, 0, 0, 1, 0, 45.5, "Tržba", 0, false},
        };
        // One time stamp for the whole document. The string lives until the method ends, as it
        // must, because SQLITE_STATIC tells SQLite not to copy the bound text.
        const std::string zapsano =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
        sqlite3_step(m_begin);
        sqlite3_reset(m_begin);
        for (int r = 0; r < 8; ++r) {
            const SurovyRadek &x = radky[r];
            // Only the first row carries the tax data of the panel: code 40, tax 210, base 1000
            // and the document 2024001. The other seven get zeros and an empty text.
            const bool dph = r == 0;
            sqlite3_stmt *ins = m_ins;
            // Raised before each bind, so the calls must stand in the order of the table's fields.
            // One call added or left out moves every later value into the wrong column; at the end
            // p is 46.
            int p = 0;
            sqlite3_bind_int(ins, ++p, 3);
            sqlite3_bind_int(ins, ++p, 2024);
            sqlite3_bind_int(ins, ++p, 1);
            sqlite3_bind_text(ins, ++p, "2024-03-15", -1, SQLITE_STATIC);
            sqlite3_bind_int(ins, ++p, cislo);
            sqlite3_bind_int(ins, ++p, x.su);
            sqlite3_bind_int(ins, ++p, x.au);
            sqlite3_bind_int(ins, ++p, x.st);
            sqlite3_bind_int(ins, ++p, x.vykon);
            sqlite3_bind_double(ins, ++p, x.md);
            sqlite3_bind_double(ins, ++p, x.dal);
            sqlite3_bind_text(ins, ++p, x.text, -1, SQLITE_STATIC);
            sqlite3_bind_double(ins, ++p, x.cfa);
            sqlite3_bind_int(ins, ++p, 0);
            sqlite3_bind_double(ins, ++p, 0);
            sqlite3_bind_double(ins, ++p, 0);
            sqlite3_bind_text(ins, ++p, "ruční vstup", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, ++p, zapsano.c_str(), int(zapsano.size()), SQLITE_STATIC);
            sqlite3_bind_null(ins, ++p);
            sqlite3_bind_null(ins, ++p);
            sqlite3_bind_int(ins, ++p, x.partner ? 12 : 0);
            sqlite3_bind_text(ins, ++p, x.partner ? "Dodavatel s.r.o." : "", -1, SQLITE_STATIC);
            for (int a = 0; a < 3; ++a)
                sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC);
            // One of the two sides is always 0, so the sum is the amount of the row.
            sqlite3_bind_double(ins, ++p, x.md + x.dal);
            sqlite3_bind_null(ins, ++p);
            sqlite3_bind_int(ins, ++p, dph ? 40 : 0);
            sqlite3_bind_double(ins, ++p, dph ? 210 : 0);
            sqlite3_bind_double(ins, ++p, dph ? 1000 : 0);
            auto bezDph = [&] {
                sqlite3_bind_int(ins, ++p, 0);
                sqlite3_bind_double(ins, ++p, 0);
                sqlite3_bind_double(ins, ++p, 0);
            };
            bezDph(); // the second rate
            sqlite3_bind_text(ins, ++p, dph ? "2024001" : "", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC); // Dic
            sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC); // Banka
            bezDph(); // the third rate
            sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC); // KH_SEKCE
            sqlite3_bind_null(ins, ++p);
            for (int k = 0; k < 5; ++k)
                sqlite3_bind_int(ins, ++p, 0);
            if (sqlite3_step(ins) != SQLITE_DONE)
                return false;
            // A stepped statement has to be reset before new values can be bound to it, so this
            // comes before the next row.
            sqlite3_reset(ins);
        }
        sqlite3_step(m_commit);
        sqlite3_reset(m_commit);
        return true;
    }

private:
    sqlite3 *m_h = nullptr;
    std::unique_ptr<db::Checkpointer> m_kontrolniBod;
    sqlite3_stmt *m_begin = nullptr, *m_commit = nullptr, *m_ins = nullptr;
};

struct Srovnani {
    Cas zapis, surovy;
};

// Part 1: the writer and the floor take turns in blocks of documents, each starting every other block.
bool srovnejSeSurovym(Srovnani &s)
{
    // Each side has a directory and a database file of its own, so neither waits for the other's
    // locks nor adds to its log.
    QTemporaryDir dirZapis, dirSurovy;
    db::Database ucet(dirZapis.path());
    ledger::zaloz_ucetni_pripady(ucet);
    zapisRidici(dirZapis.path());
    // A company's control record was written long before the day's documents, and the writer
    // trusts the times of the file only once they are older than their coarseness.
    QThread::sleep(2);
    ledger::ZapisDokladu zapis(ucet, dirZapis.path(), {21, 12, 0});
    SurovyZapis surovy(dirSurovy.path());
    const std::vector<ledger::Doklad> dd = doklady(kDokladu);
    bool ok = true;
    // Stops at the first block with a failure; inside a block the && skips the remaining writes,
    // and false goes back to main.
    for (int od = 0; od < kDokladu && ok; od += kBlok) {
        auto blokZapisu = [&] {
            zmer(s.zapis, [&] {
                for (int i = od; i < od + kBlok; ++i)
                    ok = ok && zapis.zapis_vseobecna_data_do_souboru(dd[size_t(i)]).ok();
            });
        };
        auto blokSurovy = [&] {
            zmer(s.surovy, [&] {
                for (int i = od; i < od + kBlok; ++i)
                    ok = ok && surovy.zapis(i + 1);
            });
        };
        // The first block is begun by the writer, the second by the floor, and so on, so neither
        // side always runs on what the other has just left behind.
        if (od / kBlok % 2 == 0) {
            blokZapisu();
            blokSurovy();
        } else {
            blokSurovy();
            blokZapisu();
        }
    }
    return ok;
}

// ---- the large journal

QString slozkaVelkehoDeniku()
{
    // A fixed place beside the executable instead of a temporary one, because filling a million
    // rows is too slow to repeat at every start.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/posting_data");
}

// Moves everything in the write-ahead log into the database file and cuts the log to zero length.
// It uses a connection of its own and waits up to ten seconds for locks held by others. main calls
// it before part 2, so the documents do not start with the log left by the preparation, and again
// at the end.
void kontrolniBod(const QString &slozka)
{
    const QByteArray file = QFile::encodeName(QDir(slozka).filePath(db::Database::fileName()));
    sqlite3 *h = nullptr;
    sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(h, 10000);
    sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(h);
}

void pripravVelkyDenik(db::Database &ucet)
{
    bench::pripravVelkyDenik(ucet, kVelkyDenik, slozkaVelkehoDeniku());
}

// Part 2: each document's own time in the large journal, in milliseconds.
std::vector<double> dokladyVeVelkem(db::Database &ucet, const QString &slozka)
{
    // One writer serves all the documents and is made outside the timing, so its setup does not
    // count in any of them.
    ledger::ZapisDokladu zapis(ucet, slozka, {21, 12, 0});
    const std::vector<ledger::Doklad> dd = doklady(kDokladuVeVelkem);
    std::vector<double> ms;
    ms.reserve(dd.size());
    for (const ledger::Doklad &d : dd) {
        QElapsedTimer t;
        t.start();
        // An empty result tells main that a write failed; the times measured so far are dropped.
        if (!zapis.zapis_vseobecna_data_do_souboru(d).ok())
            return {};
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

// Part 3: rows of a transfer appended in one transaction, timed from its start to its commit.
double hromadnyZapis(db::Database &ucet)
{
    // The record is reused for all rows: what is set here stays the same and the loop overwrites
    // only the changing fields.
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = 4;
    z.Davka = 7;
    z.Datum_Zuctovani = QDate(2024, 4, 30);
    z.Puvod = QStringLiteral("mzdy");
    z.Datum_Zapisu = QDateTime::currentDateTime();
    QRandomGenerator rnd(7);
    QElapsedTimer t;
    // Started before the transaction is opened, so its beginning is counted along with the rows
    // and the commit.
    t.start();
    db::Transaction tx(ucet);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    for (int i = 0; i < kHromadnychRadku; ++i) {
        // Two rows share a document: i = 2 debits 521 and i = 3 credits 331, both under number
        // 900001. The amount is drawn anew for each row.
        z.Doklad = 900000 + i / 2;
        z.Su = i % 2 ? 331 : 521;
        z.Au = int(rnd.bounded(10));
        z.St = int(rnd.bounded(20));
        z.Kcs = rnd.bounded(5000000) / 100.0;
        z.Kcs_MD = i % 2 ? 0 : z.Kcs;
        z.Kcs_Dal = i % 2 ? z.Kcs : 0;
        z.Text = QStringLiteral("Mzda %1").arg(i / 2);
        pripoj.pripoj(z);
    }
    tx.commit();
    return double(t.nsecsElapsed()) / 1e9;
}

double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Srovnani s;
    if (!srovnejSeSurovym(s)) {
        std::fprintf(stderr, "a document was not written\n");
        return 1;
    }
    std::printf("part 1: %d documents each, wall %.2f s / %.2f s, cpu %.2f s / %.2f s (writer / raw)\n", kDokladu,
                s.zapis.stena, s.surovy.stena, s.zapis.cpu, s.surovy.cpu);

    QDir().mkpath(slozkaVelkehoDeniku());
    // Declared outside the block, because the results are used after the database in it has been
    // closed.
    std::vector<double> ms;
    double bulk = 0;
    {
        db::Database ucet(slozkaVelkehoDeniku());
        pripravVelkyDenik(ucet);
        // Written into the large journal's folder as well, since the writer of part 2 reads its
        // accounts from there.
        zapisRidici(slozkaVelkehoDeniku());
        kontrolniBod(slozkaVelkehoDeniku());
        ms = dokladyVeVelkem(ucet, slozkaVelkehoDeniku());
        bulk = hromadnyZapis(ucet);
        // Takes out the rows of parts 2 and 3. It runs before the check of ms, so the journal is
        // restored even when a document could not be written.
        pripravVelkyDenik(ucet);
    }
    // Called after the block has closed the database, so the benchmark's own connection cannot
    // hold up the cutting of the log.
    kontrolniBod(slozkaVelkehoDeniku());
    if (ms.empty()) {
        std::fprintf(stderr, "a document was not written into the large journal\n");
        return 1;
    }
    std::printf("part 2: %d documents, ms at 50/90/95/99 %%: %.2f %.2f %.2f %.2f, max %.2f\n", kDokladuVeVelkem,
                percentil(ms, 0.5), percentil(ms, 0.9), percentil(ms, 0.95), percentil(ms, 0.99), percentil(ms, 1.0));
    std::printf("part 3: %d rows in %.2f s\n", kHromadnychRadku, bulk);

    bench::figure("documents_per_second", kDokladu / s.zapis.stena, 0);
    bench::figure("raw_documents_per_second", kDokladu / s.surovy.stena, 0);
    bench::figure("ratio raw", bench::ratio(s.surovy.stena, s.zapis.stena));
    bench::figure("ratio raw_cpu", bench::ratio(s.surovy.cpu, s.zapis.cpu));
    bench::figure("p99_ms", percentil(ms, 0.99), 2);
    bench::figure("bulk_rows_per_second", bench::ratio(kHromadnychRadku, bulk), 0);
    return 0;
}
