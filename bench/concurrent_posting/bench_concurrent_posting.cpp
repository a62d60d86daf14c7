// Two programs posting at once for 20 s: this process writes ledger documents while a second
// one (this program started again) runs the stock posting over and over. Goal: refused 0.
#include "inventory/monthend/tests/concurrent_posting.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kMs = 20000;
    if (argc == 3 && qstrcmp(argv[1], "--zasoby") == 0) {
        std::printf("ready\n");
        std::fflush(stdout);
        const concurrent::Pocty p = concurrent::zuctujZasoby(QString::fromLocal8Bit(argv[2]), kMs);
        std::printf("hotovo %d odmitnuto %d\n", p.hotovo, p.odmitnuto);
        for (const QString &z : p.zpravy)
            std::printf("zprava %s\n", qPrintable(z));
        return 0;
    }
    QTemporaryDir koren;
    qputenv("HOME", koren.path().toLocal8Bit());
    concurrent::zaloz(koren.path());
    // The documents' batch first, as the short test does: the stock posting never takes it.
    const concurrent::Pocty prvni = concurrent::pisDoklady(koren.path(), 0, 1);
    QProcess zasoby;
    zasoby.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zasoby.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zasoby"), koren.path()});
    if (!zasoby.waitForReadyRead(30000) || zasoby.readLine().trimmed() != "ready") {
        std::fprintf(stderr, "the stock posting process did not start\n");
        return 1;
    }
    concurrent::Pocty doklady = concurrent::pisDoklady(koren.path(), kMs);
    doklady.hotovo += prvni.hotovo;
    zasoby.waitForFinished(300000);
    const QString vystup = QString::fromLocal8Bit(zasoby.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("hotovo (\\d+) odmitnuto (\\d+)")).match(vystup);
    const int behu = m.captured(1).toInt();
    const int odmitnutoZasob = m.hasMatch() ? m.captured(2).toInt() : 1;
    const concurrent::Denik d = concurrent::prectiDenik(koren.path());
    std::printf("seconds %d\n", kMs / 1000);
    std::printf("documents %d\n", doklady.hotovo);
    std::printf("document rows in journal %d (expected %d)\n", d.dokladovychRadku, 4 * doklady.hotovo);
    std::printf("stock postings %d, their batches %d\n", behu, d.davekZasob);
    std::printf("batches unique per month %s\n",
                !d.davkySdilene && d.davekZasob == behu && d.dokladovychRadku == 4 * doklady.hotovo ? "yes" : "no");
    for (const QString &z : doklady.zpravy + QStringList{vystup.section(QStringLiteral("zprava "), 1)})
        if (!z.trimmed().isEmpty())
            std::printf("refusal: %s\n", qPrintable(z.trimmed()));
    std::printf("refused %d\n", doklady.odmitnuto + odmitnutoZasob);
    return 0;
}
