// Each program from exec to its main window painted (offscreen), beside an empty Qt Widgets
// window that this benchmark starts the same way. The programs run from a program root of their
// own beside the benchmark (hard links to the built executables), with a home and a runtime
// folder of their own, over one company that every
// agenda opens at start; a first untimed start of each makes its tables. Ends with "ms_<program>"
// (wall milliseconds, the empty window as "ms_empty") and "ratio <program>" (over the empty one);
// "ms_text" is the empty window with one label, the floor of any window that shows text.
#include "bench/common/figures.h"
#include "framework/ui/program.h"
#include "platform/io/inifile.h"
#include "framework/base/drives.h"
#include "payroll/app/company_opening.h"
#include "payroll/columns/column_model.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"
#include "service/charts/model_charts.h"
#include "service/company/company_switch.h"
#include "service/company/new_company.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Program {
    const char *nazev;  // the line's name
    const char *slozka; // folder in the program root
    const char *exe;
};

const Program kProgramy[] = {
    {"zorvat", "Zorvat", "Zorvat"},       {"ledgix", "Ucet", "Ledgix"},     {"faktury", "Faktury", "Faktury"},
    {"zasoby", "Zasoby", "Zasoby"},       {"wagix", "Wagix8", "Wagix"},      {"him", "Inv_maj", "Him"},
    {"zvirata", "Zvirata", "Zvirata"},    {"spolecne", "Spolecne", "Spolecne"}, {"obsluzne", "Firma", "Obsluzne"},
};

QString g_koren; // the benchmark's program root
std::string g_ja; // this executable, for the empty window

QString koren()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/startup_root");
}

// The program root: executables linked (copied across file systems), templates copied, help shared,
// the data, outputs and home inside it; one company every agenda opens.
void pripravKoren()
{
    g_koren = koren();
    const QString zdroj = QStringLiteral(ZORVAT_ROOT_DIR);
    QDir().mkpath(g_koren);
    for (const Program &p : kProgramy) {
        const QString dir = g_koren + u'/' + QLatin1String(p.slozka);
        QDir().mkpath(dir);
        const QString cil = dir + u'/' + QLatin1String(p.exe);
        const QString puvodni = zdroj + u'/' + QLatin1String(p.slozka) + u'/' + QLatin1String(p.exe);
        QFile::remove(cil);
        if (::link(qPrintable(puvodni), qPrintable(cil)) != 0 && !QFile::copy(puvodni, cil)) {
            std::fprintf(stderr, "cannot place %s\n", qPrintable(puvodni));
            std::exit(1);
        }
    }
    // The templates copied (the upgrade runs no script through a link), the model charts made
    // into this root's own folder.
    const QString sablony = g_koren + QStringLiteral("/Sablony");
    QDir().mkpath(sablony);
    for (const QFileInfo &f : QDir(zdroj + QStringLiteral("/Sablony")).entryInfoList(QDir::Files)) {
        const QFileInfo cil(sablony + u'/' + f.fileName());
        if (cil.exists() && cil.lastModified() >= f.lastModified())
            continue;
        QFile::remove(cil.filePath());
        QFile::copy(f.absoluteFilePath(), cil.filePath());
    }
    {
        db::Database vzory(sablony);
        if (!service::vzoroveOsnovyExistuji(vzory))
            service::zalozVzoroveOsnovy(vzory);
    }
    for (const char *sdilena : {"_napoveda", "Firebird"}) {
        const QString cil = g_koren + u'/' + QLatin1String(sdilena);
        if (!QFileInfo(cil).isSymLink() && QFileInfo::exists(zdroj + u'/' + QLatin1String(sdilena)))
            QFile::link(zdroj + u'/' + QLatin1String(sdilena), cil);
    }
    QFile::remove(g_koren + QStringLiteral("/Zorvat/Instalace.ini"));
    QFile::copy(zdroj + QStringLiteral("/Zorvat/Instalace.ini"), g_koren + QStringLiteral("/Zorvat/Instalace.ini"));

    const QString data = g_koren + QStringLiteral("/data");
    for (const char *d : {"data", "vystupy", "zalohy", "home"})
        QDir().mkpath(g_koren + u'/' + QLatin1String(d));
    const QString ini = g_koren + QStringLiteral("/Zorvat.ini");
    {
        io::IniFile f(ini);
        f.writeString(QStringLiteral("data"), QStringLiteral("root"), data);
        f.writeString(QStringLiteral("system"), QStringLiteral("dir_vystupy"), g_koren + QStringLiteral("/vystupy"));
        f.writeString(QStringLiteral("Backup"), QStringLiteral("root"), g_koren + QStringLiteral("/zalohy"));
        f.writeString(QStringLiteral("Firma"), QStringLiteral("SP"), QStringLiteral("START26"));
    }
    if (!QFileInfo::exists(data + QStringLiteral("/START26")))
        service::zalozFirmu({QStringLiteral("Start s.r.o."), {}, QStringLiteral("Hlavní 1, 110 00 Praha"),
                             QStringLiteral("12345679"), QStringLiteral("CZ12345679"), QStringLiteral("START26")},
                            data);
    service::prepniFirmu(ini, QStringLiteral("START26"));
    // The payslip structure the payroll's first start would ask for: columns 1 to 18.
    const QString mzdy = data + QStringLiteral("/START26/Mzdy");
    if (!QFileInfo::exists(payroll::souborRidiciMzdy(mzdy))) {
        const auto zakon = payroll::radek_legislativy(payroll::souborLegislativy(sablony), 2026);
        payroll::sloupce::Meze m;
        for (int i = 0; i < 18; ++i)
            m[size_t(i)] = i + 1;
        if (!zakon || !payroll::sloupce::uloz_strukturu(mzdy, payroll::nova_ridici_veta(framework::mistni_jednotka(), zakon->hodnoty), m))
            std::fprintf(stderr, "the payslip structure was not made\n");
    }
}

// Starts the executable and returns the milliseconds until it says its window is painted
// (negative when it failed or did not say so within a minute); the process is then waited for.
double spust(const std::string &exe, const std::vector<std::string> &argumenty = {})
{
    int roura[2];
    if (pipe(roura) != 0)
        return -1;
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_adddup2(&akce, roura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akce, roura[0]);
    posix_spawn_file_actions_addclose(&akce, roura[1]);
    std::vector<std::string> arg{exe};
    arg.insert(arg.end(), argumenty.begin(), argumenty.end());
    std::vector<char *> argv;
    for (std::string &a : arg)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto zacatek = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int chyba = posix_spawn(&pid, exe.c_str(), &akce, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akce);
    close(roura[1]);
    if (chyba != 0) {
        close(roura[0]);
        return -1;
    }
    std::string vystup;
    double ms = -1;
    pollfd p{roura[0], POLLIN, 0};
    while (poll(&p, 1, 60000) > 0) {
        char buf[256];
        const ssize_t n = read(roura[0], buf, sizeof buf);
        if (n <= 0)
            break;
        vystup.append(buf, size_t(n));
        if (vystup.find("zobrazeno\n") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
            break;
        }
    }
    close(roura[0]);
    if (ms < 0)
        kill(pid, SIGKILL);
    int stav = 0;
    waitpid(pid, &stav, 0);
    return ms;
}

std::string cesta(const Program &p)
{
    return (g_koren + u'/' + QLatin1String(p.slozka) + u'/' + QLatin1String(p.exe)).toStdString();
}

void BM_Program(benchmark::State &state, const Program *p)
{
    for (auto _ : state) {
        const double ms = spust(cesta(*p));
        if (ms < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_Empty(benchmark::State &state, const char *volba)
{
    for (auto _ : state) {
        const double ms = spust(g_ja, {volba});
        if (ms < 0) {
            state.SkipWithError("the empty window was not shown");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

// The empty window, or with one line of text: what the first font and its glyphs cost any window.
int prazdneOkno(int argc, char **argv, bool sTextem)
{
    QApplication app(argc, argv);
    QWidget okno;
    okno.resize(640, 480);
    if (sTextem)
        (new QLabel(QStringLiteral("Účetnictví"), &okno))->move(20, 20);
    framework::konecPoZobrazeni(&okno);
    okno.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--prazdne-okno") == 0)
        return prazdneOkno(argc, argv, false);
    if (argc == 2 && std::strcmp(argv[1], "--okno-s-textem") == 0)
        return prazdneOkno(argc, argv, true);
    QCoreApplication app(argc, argv);
    g_ja = QCoreApplication::applicationFilePath().toStdString();
    pripravKoren();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZORVAT_KONEC_PO_ZOBRAZENI", "1");
    qputenv("HOME", (g_koren + QStringLiteral("/home")).toLocal8Bit());
    // A runtime folder of their own: the launcher's single-instance lock lies there, and a
    // launcher of this user already running would keep the benchmark's from showing its window.
    const QString runtime = g_koren + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DATA_HOME");

    // The first start of each program makes its tables and upgrades the company: not timed.
    for (const Program &p : kProgramy)
        if (spust(cesta(p)) < 0)
            std::fprintf(stderr, "%s showed no main window\n", p.exe);

    benchmark::RegisterBenchmark("empty", BM_Empty, "--prazdne-okno")
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("text", BM_Empty, "--okno-s-textem")
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    for (const Program &p : kProgramy)
        benchmark::RegisterBenchmark(p.nazev, BM_Program, &p)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(9)
            ->Unit(benchmark::kMillisecond);
    bench::Medians reporter;
    bench::run(argc, argv, reporter);

    const double prazdne = reporter.real("empty") * 1000;
    bench::figure("ms_empty", prazdne, 1);
    const double text = reporter.real("text") * 1000;
    bench::figure("ms_text", text, 1);
    bench::figure("ratio text", bench::ratio(text, prazdne), 2);
    for (const Program &p : kProgramy) {
        const double ms = reporter.real(p.nazev) * 1000;
        bench::figure((std::string("ms_") + p.nazev).c_str(), ms, 1);
        bench::figure((std::string("ratio ") + p.nazev).c_str(), bench::ratio(ms, prazdne), 2);
    }
    return 0;
}
