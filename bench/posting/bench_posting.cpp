// Appending documents of four lines through the posting form's writer, one transaction each,
// beside plain sqlite3 calls writing the same eight journal rows per document into a table of
// the same shape (47 fields, 10 secondary indexes), measured in the same run.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/document_writer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kDokladu = 10000;
double g_zaSekundu = 0;
double g_surovychZaSekundu = 0;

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

void BM_ZapisDokladu(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        db::Database ucet(dir.path());
        ledger::zaloz_ucetni_pripady(ucet);
        ledger::RidUcet rid;
        rid.ucty_dodavatelu[0] = 321;
        rid.ucet_dph = 343;
        rid.vybrane_ucty[4] = 211;
        rid.naklady_od = 501;
        rid.naklady_do = 599;
        rid.vynosy_od = 601;
        rid.vynosy_do = 699;
        ledger::zapis_ridici_soubor(dir.path(), rid);
        ledger::ZapisDokladu zapis(ucet, dir.path(), {21, 12, 0});
        std::vector<ledger::Doklad> doklady;
        doklady.reserve(kDokladu);
        for (int i = 0; i < kDokladu; ++i)
            doklady.push_back(doklad(i + 1));
        QElapsedTimer t;
        t.start();
        for (const ledger::Doklad &d : doklady)
            if (!zapis.zapis_vseobecna_data_do_souboru(d).ok()) {
                state.SkipWithError("document not written");
                return;
            }
        const double s = t.nsecsElapsed() / 1e9;
        g_zaSekundu = kDokladu / s;
        state.counters["documents_per_second"] = g_zaSekundu;
        state.counters["rows"] = double(ucet.rowCount(QStringLiteral("Uctovano")));
    }
}

// The journal's shape in plain SQL: the layer's column types, the same secondary indexes.
std::string surovaSchema()
{
    const db::TableDef def = ledger::uctovanoDef();
    std::string sql = "CREATE TABLE Uctovano(";
    for (const db::FieldDef &f : def.fields) {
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
        default: sql += " TEXT"; break;
        }
    }
    sql += ");";
    for (const db::IndexDef &i : def.indexes) {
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
    bool dph;
};

void BM_SurovyZapis(benchmark::State &state)
{
    static const SurovyRadek radky[8] = {
        {501, 0, 1, 5, 1210, 0, "Materiál", 2024001, false, true},
        {321, 0, 0, 0, 0, 1210, "Materiál", 2024001, true, false},
        {343, 21, 0, 0, 210, 0, "DPH", 2024001, false, false},
        {321, 0, 0, 0, 0, 210, "DPH", 2024001, true, false},
        {518, 0, 1, 5, 300, 0, "Služby", 0, false, false},
        {211, 0, 0, 0, 0, 300, "Služby", 0, false, false},
        {211, 0, 0, 0, 45.5, 0, "Tržba", 0, false, false},
        {602, 0, 0, 1, 0, 45.5, "Tržba", 0, false, false},
    };
    for (auto _ : state) {
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("raw.sqlite")).toStdString();
        sqlite3 *h = nullptr;
        sqlite3_open(file.c_str(), &h);
        sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536", nullptr,
                     nullptr, nullptr);
        sqlite3_exec(h, surovaSchema().c_str(), nullptr, nullptr, nullptr);
        const db::TableDef def = ledger::uctovanoDef();
        std::string insert = "INSERT INTO Uctovano(";
        std::string params;
        for (size_t i = 1; i < def.fields.size(); ++i) {
            insert.append(i > 1 ? "," : "").append(def.fields[i].name.toStdString());
            params += (i > 1 ? ",?" : "?") + std::to_string(i);
        }
        insert += ") VALUES(" + params + ")";
        sqlite3_stmt *begin = nullptr, *commit = nullptr, *ins = nullptr;
        sqlite3_prepare_v2(h, "BEGIN IMMEDIATE", -1, &begin, nullptr);
        sqlite3_prepare_v2(h, "COMMIT", -1, &commit, nullptr);
        sqlite3_prepare_v2(h, insert.c_str(), -1, &ins, nullptr);
        const char *puvod = "ruční vstup";
        QElapsedTimer t;
        t.start();
        for (int cislo = 1; cislo <= kDokladu; ++cislo) {
            const std::string zapsano =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
            sqlite3_step(begin);
            sqlite3_reset(begin);
            for (int r = 0; r < 8; ++r) {
                const SurovyRadek &x = radky[r];
                const bool dph = r == 0;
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
                sqlite3_bind_text(ins, ++p, puvod, -1, SQLITE_STATIC);
                sqlite3_bind_text(ins, ++p, zapsano.c_str(), int(zapsano.size()), SQLITE_STATIC);
                sqlite3_bind_null(ins, ++p);
                sqlite3_bind_null(ins, ++p);
                sqlite3_bind_int(ins, ++p, x.partner ? 12 : 0);
                sqlite3_bind_text(ins, ++p, x.partner ? "Dodavatel s.r.o." : "", -1, SQLITE_STATIC);
                for (int a = 0; a < 3; ++a)
                    sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC);
                sqlite3_bind_double(ins, ++p, x.md + x.dal);
                sqlite3_bind_null(ins, ++p);
                sqlite3_bind_int(ins, ++p, dph ? 40 : 0);
                sqlite3_bind_double(ins, ++p, dph ? 210 : 0);
                sqlite3_bind_double(ins, ++p, dph ? 1000 : 0);
                for (int k = 0; k < 2; ++k) {
                    sqlite3_bind_int(ins, ++p, 0);
                    sqlite3_bind_double(ins, ++p, 0);
                    sqlite3_bind_double(ins, ++p, 0);
                }
                sqlite3_bind_text(ins, ++p, dph ? "2024001" : "", -1, SQLITE_STATIC);
                sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC);
                sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC);
                sqlite3_bind_text(ins, ++p, "", 0, SQLITE_STATIC);
                sqlite3_bind_null(ins, ++p);
                sqlite3_bind_int(ins, ++p, 0);
                sqlite3_bind_int(ins, ++p, 0);
                sqlite3_bind_int(ins, ++p, 0);
                sqlite3_bind_int(ins, ++p, 0);
                sqlite3_bind_int(ins, ++p, 0);
                if (sqlite3_step(ins) != SQLITE_DONE) {
                    state.SkipWithError(sqlite3_errmsg(h));
                    return;
                }
                sqlite3_reset(ins);
            }
            sqlite3_step(commit);
            sqlite3_reset(commit);
        }
        const double s = t.nsecsElapsed() / 1e9;
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_finalize(ins);
        sqlite3_close(h);
        g_surovychZaSekundu = kDokladu / s;
        state.counters["documents_per_second"] = g_surovychZaSekundu;
    }
}

BENCHMARK(BM_ZapisDokladu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurovyZapis)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("documents_per_second %.0f\n", g_zaSekundu);
    std::printf("raw_documents_per_second %.0f\n", g_surovychZaSekundu);
    if (g_surovychZaSekundu > 0)
        std::printf("ratio_to_raw %.3f\n", g_zaSekundu / g_surovychZaSekundu);
    return 0;
}
