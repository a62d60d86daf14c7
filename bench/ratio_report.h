#pragma once
// Runs the registered benchmarks and ends with the two lines the goals are read from:
// "seconds <s>" of the measured run and "ratio groupby <run / plain GROUP BY>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class SekundyBehu : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> sekund;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                sekund[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

inline void spustAVypis(const std::string &beh, const std::string &groupBy)
{
    SekundyBehu zaznam;
    benchmark::RunSpecifiedBenchmarks(&zaznam);
    benchmark::Shutdown();
    const double b = zaznam.sekund[beh];
    const double sql = zaznam.sekund[groupBy];
    std::printf("seconds %.3f\n", b);
    std::printf("ratio groupby %.2f\n", sql > 0 ? b / sql : 0.0);
}

} // namespace bench
