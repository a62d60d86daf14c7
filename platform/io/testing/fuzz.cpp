/*
 * Damages seed inputs at random and hands them to a target, which has to report or crash by itself
 * when it mishandles one. run tries the seeds unchanged, then mutants drawn from a pool that some
 * of the mutants join; runOnFile puts a file write in front of each call. One generator drives all
 * the choices, so a seed number repeats the order of inputs, while the time limit decides how far
 * a run gets.
 */
#include "platform/io/testing/fuzz.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Values that break counts, lengths and offsets most often.
const qint64 kInteresting[] = {0, 1, -1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF,
                               qint64(0x80000000), qint64(0xFFFFFFFF), 100000, 10000000};

QByteArray mutate(QByteArray data, QRandomGenerator &rng, const std::vector<QByteArray> &seeds, qsizetype maxSize)
{
    const int steps = 1 + int(rng.bounded(4u));
    for (int s = 0; s < steps; ++s) {
        const qsizetype n = data.size();
        // Gives an index from 0 to size - 1, or 0 for an empty range. Inserts pass n + 1 so that
        // the end of the data can be chosen too.
        auto at = [&](qsizetype size) { return size > 0 ? qsizetype(rng.bounded(quint32(size))) : 0; };
        switch (rng.bounded(8u)) {
        case 0: // flip a bit
            if (n)
                data[at(n)] = char(data[at(n)] ^ (1 << rng.bounded(8u)));
            break;
        case 1: // a random byte
            if (n)
                data[at(n)] = char(rng.bounded(256u));
            break;
        case 2: { // an interesting number, either byte order, 1 to 4 bytes wide
            if (n < 4)
                break;
            const qint64 v = kInteresting[rng.bounded(quint32(std::size(kInteresting)))];
            // Stops at n - 4, so the widest number of four bytes still fits.
            const qsizetype pos = at(n - 3);
            const bool big = rng.bounded(2u);
            const int width = 1 << rng.bounded(3u);
            // With 0x8000 and width 2, big-endian order writes 80 00 and little-endian 00 80. A
            // narrower width keeps only the low bytes.
            for (int i = 0; i < width && pos + i < n; ++i)
                data[pos + i] = char((v >> (8 * (big ? width - 1 - i : i))) & 0xFF);
            break;
        }
        case 3: // cut the tail
            if (n)
                data.truncate(at(n));
            break;
        case 4: // remove a chunk
            if (n)
                data.remove(at(n), 1 + at(std::min<qsizetype>(n, 64)));
            break;
        case 5: { // repeat a chunk
            if (!n)
                break;
            const qsizetype from = at(n);
            // Takes 1 to 256 bytes, never past the end. Up to 16 copies follow, so one step adds
            // at most 4096 bytes.
            const QByteArray chunk = data.mid(from, 1 + at(std::min<qsizetype>(n - from, 256)));
            data.insert(at(n + 1), chunk.repeated(1 + int(rng.bounded(16u))));
            break;
        }
        case 6: { // splice in a piece of another seed
            // `seeds` is the caller's pool, so kept mutants are spliced in as well. It must not be
            // empty; run sees to that.
            const QByteArray &other = seeds[rng.bounded(quint32(seeds.size()))];
            if (other.isEmpty())
                break;
            const qsizetype from = at(other.size());
            data.insert(at(n + 1), other.mid(from, 1 + at(other.size() - from)));
            break;
        }
        default: { // a structural character of text formats
            static const char marks[] = "<>/=\"[];\r\n\t ,.&#%\\\0";
            // The - 1 leaves out the terminator added to the literal, while the written \0 stays
            // one of the marks.
            data.insert(at(n + 1), marks[rng.bounded(quint32(sizeof marks - 1))]);
            break;
        }
        }
    }
    if (data.size() > maxSize)
        data.truncate(maxSize);
    return data;
}

double envNumber(const char *name, double def)
{
    const char *v = std::getenv(name);
    if (!v || !*v)
        return def;
    char *end = nullptr;
    const double d = std::strtod(v, &end);
    // The whole text must be a number: "2.5" is taken, "5s" falls back to the default.
    return end && *end == 0 ? d : def;
}

} // namespace

int run(const std::vector<QByteArray> &seeds, const std::function<void(const QByteArray &)> &target, Options options)
{
    options.seconds = envNumber("ZORVAT_FUZZ_SECONDS", options.seconds);
    options.seed = quint32(envNumber("ZORVAT_FUZZ_SEED", options.seed));
    std::fprintf(stderr, "fuzz: seed %u, %.1f s\n", options.seed, options.seconds);
    std::vector<QByteArray> pool = seeds;
    if (pool.empty())
        pool.emplace_back();
    int runs = 0;
    // Every seed is tried even when the time or maxRuns is set to nothing, as the limits apply
    // only to the loop after this one.
    for (const QByteArray &s : pool) {
        target(s);
        ++runs;
    }
    QRandomGenerator rng(options.seed);
    QElapsedTimer t;
    t.start();
    while (runs < options.maxRuns && t.elapsed() < qint64(options.seconds * 1000)) {
        QByteArray input = mutate(pool[rng.bounded(quint32(pool.size()))], rng, pool, options.maxSize);
        target(input);
        ++runs;
        // Keep some mutants as new starting points, so damage accumulates.
        if (rng.bounded(16u) == 0 && pool.size() < seeds.size() + 64)
            pool.push_back(std::move(input));
    }
    std::fprintf(stderr, "fuzz: %d inputs\n", runs);
    return runs;
}

int runOnFile(const std::vector<QByteArray> &seeds, const QString &path, const std::function<void()> &target,
              Options options)
{
    return run(seeds, [&](const QByteArray &bytes) {
        QFile f(path);
        // Stops the process, since the target would otherwise read a stale or partial file and the
        // run would prove nothing.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
            std::abort();
        }
        f.close();
        target();
    }, options);
}

double peakMemoryMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in kilobytes.
    return double(u.ru_maxrss) / 1024.0;
}

} // namespace fuzz
