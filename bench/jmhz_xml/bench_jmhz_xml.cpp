// A monthly employer report of 1,500 relations (the schema's maximum), each primary with a child,
// another supporting person and a pension record: checked, written as XML, zipped and put in its
// envelope. Goal: under 2 s. Then the file's online validation, every form read and sent in turn
// to a stand-in of the service that answers at once: "validation_mb", the resident memory it
// added at most (goal: under 50 MB, whatever the file's size).
#include "bench/common/figures.h"
#include "framework/schema/schema_check.h"
#include "payroll/employer_report/online_validation.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/employer_report/report_xml.h"
#include "payroll/tables/tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;

QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/jmhz_xml_data"); }

// Key of the single report row, set by mzdy() and passed to GenerujPodani.
QString idPodani;

QString guid(int n)
{
    // The number is padded to eight decimal digits, which are valid hexadecimal digits too:
    // guid(7) gives {00000007-0000-4000-8000-000000000000}. The report itself takes 0 and the
    // relations take their own number from 1 up, so no two are equal.
    return QStringLiteral("{%1-0000-4000-8000-000000000000}").arg(n, 8, 10, QLatin1Char('0'));
}

// Built once, on the first call, and kept until the process ends. The root folder is removed
// first, and with it the Vystupy folder that BM_Podani names for its output, so each start begins
// without files of an earlier one.
db::Database &mzdy()
{
    static db::Database *d = [] {
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        QDir().mkpath(slozka() + QStringLiteral("/Mzdy"));
        auto *db = new db::Database(slozka() + QStringLiteral("/Mzdy"));
        for (const db::TableDef &def : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp(), t::pvyzivuje()})
            db->createTable(def);
        db::Transaction tx(*db);
        idPodani = h::vlozRadek(*db, h::Podani, {{QStringLiteral("A001"), guid(0)},
                                                 {QStringLiteral("A005"), QDateTime(QDate(2025, 4, 2), QTime(9, 0))},
                                                 {QStringLiteral("A007"), QStringLiteral("R")},
                                                 {QStringLiteral("A010"), 3},
                                                 {QStringLiteral("A011"), 2025},
                                                 {QStringLiteral("A221"), QStringLiteral("1234567890")}});
        for (int c = 1; c <= h::kNejvicePomeru; ++c) {
            // A051, A228 and the amounts are derived from c, so each relation has its own:
            // relation 1 gets 1000000001, 500001 and 30001. The returned key is needed for the
            // four dependent rows below.
            const QString pomer = h::vlozRadek(*db, h::Pomery,
                                               {{QStringLiteral("IDPodani"), idPodani},
                                                {QStringLiteral("RelCislo"), c},
                                                {QStringLiteral("A012"), guid(c)},
                                                {QStringLiteral("A016"), QStringLiteral("R")},
                                                {QStringLiteral("A495"), true},
                                                {QStringLiteral("A051"), QString::number(1000000000 + c)},
                                                {QStringLiteral("A228"), QString::number(500000 + c)},
                                                {QStringLiteral("A229"), QStringLiteral("Brno")},
                                                {QStringLiteral("A230"), QStringLiteral("582786")},
                                                {QStringLiteral("A231"), QStringLiteral("CZ")},
                                                {QStringLiteral("A259"), 168},
                                                {QStringLiteral("A260"), 168},
                                                {QStringLiteral("A261"), 40},
                                                {QStringLiteral("A265"), 31},
                                                {QStringLiteral("A268"), 160.5},
                                                {QStringLiteral("A269"), 4},
                                                {QStringLiteral("A328"), 30000 + c},
                                                {QStringLiteral("A329"), 30000 + c},
                                                {QStringLiteral("A345"), 187.25},
                                                {QStringLiteral("A354"), QDate(2020, 1, 1)},
                                                {QStringLiteral("A355"), QDate(2025, 3, 31)},
                                                {QStringLiteral("A372"), c % 7 == 0},
                                                {QStringLiteral("A373"), 20},
                                                {QStringLiteral("A374"), QStringLiteral("A")}});
            // Each dependent row starts as a copy of these two keys and adds its own columns,
            // which ties all four to the same relation.
            const QVariantMap klice{{QStringLiteral("IDPodani"), idPodani}, {QStringLiteral("IDPomery"), pomer}};
            QVariantMap e = klice;
            // Inserting a map merges it into the copied keys; it does not replace them. A357 and
            // A358 take the same value, from 0 to 4, so every fifth relation has zeros there.
            e.insert({{QStringLiteral("A240"), QStringLiteral("1DF")}, {QStringLiteral("A356"), 31},
                      {QStringLiteral("A245"), 30000 + c}, {QStringLiteral("A357"), c % 5}, {QStringLiteral("A358"), c % 5}});
            h::vlozRadek(*db, h::PEldp, e);
            QVariantMap s = klice;
            s.insert({{QStringLiteral("A286"), 30000 + c}, {QStringLiteral("A297"), 30000 + c}, {QStringLiteral("A419"), true},
                      {QStringLiteral("A299"), 2570}, {QStringLiteral("A344"), 24000}});
            h::vlozRadek(*db, h::Souhrny, s);
            QVariantMap dite = klice;
            dite.insert({{QStringLiteral("A435"), QStringLiteral("Eva")}, {QStringLiteral("A436"), QStringLiteral("Nováková")},
                         {QStringLiteral("A438"), QStringLiteral("150101/1234")}, {QStringLiteral("A440"), QStringLiteral("1")}});
            h::vlozRadek(*db, h::PDeti, dite);
            QVariantMap jiny = klice;
            jiny.insert({{QStringLiteral("A441"), QStringLiteral("Petr")}, {QStringLiteral("A442"), QStringLiteral("Novák")}});
            h::vlozRadek(*db, h::PVyzivuje, jiny);
        }
        tx.commit();
        return db;
    }();
    return *d;
}

// Stays at -1 when no report has been produced, which tells that case from a report with 0
// findings.
int nalezu = -1;
QString soubor; // the last report written

// The process's resident memory now, and at most since the last reset, in MB.
double pametMb(const char *radek)
{
    QFile f(QStringLiteral("/proc/self/status"));
    // Without /proc the reading is 0, the same as when the wanted line is absent.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // For a line such as "VmRSS: 51200 kB" the label is cut off, the first word of the rest is
    // taken and divided by 1024, which gives 50 MB. The label passed in must include its colon.
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(radek))
            return r.mid(int(qstrlen(radek))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// In a process of its own (this program again), so that no memory the report's writing left in
// the heap hides what the validation takes.
int validuj(const QString &xml)
{
    payroll::jmhz::SpojeniValidace s;
    // Not contacted, because the function put into posli ignores the address it is given.
    s.adresa = QUrl(QStringLiteral("http://localhost/ePodaniValidace.svc"));
    // Answers each request at once with status 200 and the code OK, so that neither the network
    // nor a waiting service has a share in the measurement.
    s.posli = [](const QUrl &, const QByteArray &, int) -> io::Result<net::HttpClient::Answer> {
        return net::HttpClient::Answer{200, QByteArrayLiteral(
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ValidujPodaniOdpoved "
            "xmlns=\"urn:cz:isvs:cssz:schemas:ePodaniValidace:v1\"><VysledekKod>OK</VysledekKod></ValidujPodaniOdpoved>"
            "</s:Body></s:Envelope>")};
    };
    // A fixed identifier and, below, a fixed time give each run the same input.
    s.guid = [] { return QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"); };
    s.cas = [] { return QDateTime(QDate(2025, 4, 2), QTime(9, 0)); };
    // Must be read before the validation starts. VmHWM, read afterwards, is the peak of the whole
    // life of the process, so the difference is what the validation added at most: 40 MB before
    // and a peak of 62 MB give 22.0.
    const double pred = pametMb("VmRSS:");
    const payroll::hlaseni::VysledekValidace v = payroll::hlaseni::ValidujSoubor(s, xml);
    const double spicka = pametMb("VmHWM:");
    if (!v.vPoradku) {
        // Goes to the error stream because the parent reads standard output as a number. The exit
        // code 1 becomes -1 in validaceMb().
        std::fprintf(stderr, "validation: %s\n", qPrintable(v.zobrazeni().left(300)));
        return 1;
    }
    std::printf("%.1f\n", spicka - pred);
    return 0;
}

// Starts this program again with --validace and the path of the last report, then reads the one
// number it prints. Returns -1 when the child does not start, does not end within ten minutes or
// reports a failure.
double validaceMb()
{
    QProcess p;
    // The child's error text passes straight through to the user, while its standard output is
    // held back for reading below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--validace"), soubor});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    return p.readAllStandardOutput().trimmed().toDouble();
}

void BM_Podani(benchmark::State &state)
{
    h::ZdrojPodani z;
    z.dirVystupy = slozka() + QStringLiteral("/Vystupy");
    z.dirSablony = QStringLiteral(ZORVAT_SOURCE_DIR "/templates/Sablony");
    z.email = QStringLiteral("mzdy@firma.cz");
    for (auto _ : state) {
        const auto r = h::GenerujPodani(mzdy(), idPodani, z);
        // Two cases end the run: a failed call, which has an error text, and a call that succeeded
        // but gave no file, reported as "refused". error() is read only in the first case.
        if (!r || r->xml.isEmpty()) {
            state.SkipWithError(r ? "refused" : r.error().toStdString().c_str());
            break;
        }
        nalezu = int(r->nalezy.size());
        // Overwritten by each repetition, so the file size and the validation in main refer to the
        // last report.
        soubor = r->xml;
    }
}

BENCHMARK(BM_Podani)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The child must turn off here, before mzdy(): that call deletes the whole data folder,
    // including the Vystupy folder given for the reports.
    if (argc == 3 && qstrcmp(argv[1], "--validace") == 0)
        return validuj(QString::fromLocal8Bit(argv[2]));
    // No program root here: the report is checked against the delivered schemas of the source tree.
    framework::nastavVychoziSlozkuSchemat(QStringLiteral(ZORVAT_SOURCE_DIR "/templates/Sablony/schemata"));
    // Fills the database outside the measured time and sets idPodani for the benchmark.
    mzdy();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    std::printf("findings %d\n", nalezu);
    bench::figure("seconds", medians.real("BM_Podani"));
    std::printf("file_mb %.1f\n", double(QFileInfo(soubor).size()) / (1024 * 1024));
    // Comes after the run, because the child needs the path that BM_Podani left in soubor.
    bench::figure("validation_mb", validaceMb(), 0);
    return 0;
}
