// Two programs posting at once for 20 s: this process writes ledger documents while a second
// one (this program started again) runs the stock posting over and over. Each of the two also
// runs alone first, in a company of its own, for its rate alone. Goals: refused 0, and each
// side's rate beside the other at least a third of its rate alone.
#include "inventory/monthend/tests/concurrent_posting.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Zasoby {
    int behu = 0;
    int odmitnuto = 1;
    QString zpravy;
};

// The stock posting in a second process for `ms`; documents meanwhile when `soubezne`.
Zasoby zasobyVedle(const QString &koren, int ms, concurrent::Pocty *doklady)
{
    Zasoby z;
    QProcess zasoby;
    zasoby.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zasoby.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--zasoby"), koren, QString::number(ms)});
    if (!zasoby.waitForReadyRead(30000) || zasoby.readLine().trimmed() != "ready") {
        std::fprintf(stderr, "the stock posting process did not start\n");
        return z;
    }
    if (doklady)
        *doklady = concurrent::pisDoklady(koren, ms);
    zasoby.waitForFinished(300000);
    const QString vystup = QString::fromLocal8Bit(zasoby.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("hotovo (\\d+) odmitnuto (\\d+)")).match(vystup);
    z.behu = m.captured(1).toInt();
    z.odmitnuto = m.hasMatch() ? m.captured(2).toInt() : 1;
    z.zpravy = vystup.section(QStringLiteral("zprava "), 1);
    return z;
}

double zaSekundu(int kolik, int ms)
{
    return kolik * 1000.0 / ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kMs = 20000;
    constexpr int kSamMs = 10000;
    if (argc == 4 && qstrcmp(argv[1], "--zasoby") == 0) {
        std::printf("ready\n");
        std::fflush(stdout);
        const concurrent::Pocty p = concurrent::zuctujZasoby(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
        std::printf("hotovo %d odmitnuto %d\n", p.hotovo, p.odmitnuto);
        for (const QString &z : p.zpravy)
            std::printf("zprava %s\n", qPrintable(z));
        return 0;
    }
    QTemporaryDir domov;
    qputenv("HOME", domov.path().toLocal8Bit());
    // Each alone, in a company of its own.
    QTemporaryDir samDoklady, samZasoby;
    concurrent::zaloz(samDoklady.path());
    const concurrent::Pocty dokladySami = concurrent::pisDoklady(samDoklady.path(), kSamMs);
    concurrent::zaloz(samZasoby.path());
    concurrent::pisDoklady(samZasoby.path(), 0, 1);
    const Zasoby zasobySamy = zasobyVedle(samZasoby.path(), kSamMs, nullptr);

    QTemporaryDir koren;
    concurrent::zaloz(koren.path());
    // The documents' batch first, as the short test does: the stock posting never takes it.
    const concurrent::Pocty prvni = concurrent::pisDoklady(koren.path(), 0, 1);
    concurrent::Pocty doklady;
    const Zasoby zasoby = zasobyVedle(koren.path(), kMs, &doklady);
    const int behu = zasoby.behu;
    const concurrent::Denik d = concurrent::prectiDenik(koren.path());
    const double dAlone = zaSekundu(dokladySami.hotovo, kSamMs), zAlone = zaSekundu(zasobySamy.behu, kSamMs);
    const double dBoth = zaSekundu(doklady.hotovo, kMs), zBoth = zaSekundu(behu, kMs);
    std::printf("seconds %d\n", kMs / 1000);
    std::printf("documents %d\n", doklady.hotovo + prvni.hotovo);
    std::printf("document rows in journal %d (expected %d)\n", d.dokladovychRadku, 4 * (doklady.hotovo + prvni.hotovo));
    std::printf("stock postings %d, their batches %d\n", behu, d.davekZasob);
    std::printf("batches unique per month %s\n",
                !d.davkySdilene && d.davekZasob == behu && d.dokladovychRadku == 4 * (doklady.hotovo + prvni.hotovo) ? "yes" : "no");
    std::printf("documents per second %.0f (alone %.0f)\n", dBoth, dAlone);
    std::printf("stock postings per second %.1f (alone %.1f)\n", zBoth, zAlone);
    std::printf("share of the rate alone: documents %.2f, stock postings %.2f\n", dAlone > 0 ? dBoth / dAlone : 0.0,
                zAlone > 0 ? zBoth / zAlone : 0.0);
    for (const QString &z : doklady.zpravy + dokladySami.zpravy + QStringList{zasoby.zpravy, zasobySamy.zpravy})
        if (!z.trimmed().isEmpty())
            std::printf("refusal: %s\n", qPrintable(z.trimmed()));
    std::printf("refused %d\n", doklady.odmitnuto + dokladySami.odmitnuto + zasoby.odmitnuto + zasobySamy.odmitnuto);
    return 0;
}
