#pragma once
// What the benchmarks share: the console table without colour codes, the median of each
// benchmark's repetitions in seconds, and the plain "name value" lines that end every run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace bench {

class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const std::string name = r.run_name.function_name;
            // A single repetition has no aggregate; its own figures stand.
            if (!median && (r.run_type != Run::RT_Iteration || m_real.count(name)))
                continue;
            const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
            m_real[name] = r.GetAdjustedRealTime() / unit;
            m_cpu[name] = r.GetAdjustedCPUTime() / unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds of one iteration: process CPU time, which a shared machine disturbs least.
    double cpu(const std::string &name) const { return value(m_cpu, name); }
    double real(const std::string &name) const { return value(m_real, name); }

private:
    static double value(const std::map<std::string, double> &m, const std::string &name)
    {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> m_real, m_cpu;
};

// Runs the registered benchmarks, repetitions interleaved so that a busy moment of the machine
// falls on every benchmark alike.
inline void run(int argc, char **argv, Medians &reporter)
{
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// Takes "--rows=N" out of the arguments, N at least `least`, and returns the rest for run().
template <typename N>
std::vector<char *> takeRows(int argc, char **argv, N &rows, std::type_identity_t<N> least)
{
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            rows = std::max<N>(least, std::atoi(argv[i] + 7));
        else
            args.push_back(argv[i]);
    }
    return args;
}

inline void figure(const char *name, double value, int decimals = 3)
{
    std::printf("%s %.*f\n", name, decimals, value);
}

inline double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

} // namespace bench
