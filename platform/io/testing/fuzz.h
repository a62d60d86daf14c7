#pragma once
// A bounded mutation loop that runs as an ordinary test: the readers of files a user or an
// outsider can hand us get a few seconds of damaged, cut and spliced variants of their seeds.
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace fuzz {

struct Options {
    double seconds = 3;       // ZORVAT_FUZZ_SECONDS overrides
    int maxRuns = 1000000;
    quint32 seed = 1;         // ZORVAT_FUZZ_SEED overrides: a failing run repeats with the same seed
    qsizetype maxSize = 1 << 20;
};

// Calls `target` with each seed as it is, then with mutations of them until the time is up.
// Returns the number of inputs tried.
int run(const std::vector<QByteArray> &seeds, const std::function<void(const QByteArray &)> &target,
        Options options = {});

// As run, each input written to `path` first, for readers that take a file.
int runOnFile(const std::vector<QByteArray> &seeds, const QString &path, const std::function<void()> &target,
              Options options = {});

// Peak resident memory of this process so far, in MB.
double peakMemoryMb();

// Under AddressSanitizer memory and time limits do not measure our code: its shadow memory and
// quarantine count as resident, and everything runs slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
// A limit for `EXPECT_LT(measured, ...)`: as given, or effectively none under the sanitizers.
inline double limit(double value) { return kSanitized ? value * 1000 : value; }

} // namespace fuzz
