/*
 * Collects the targets that are defined across the program, runs the benchmarks and judges the
 * results. Target constructors fill the list in promises() during static initialisation, before
 * run() is called. There Recorder stores the figures of each run by name, and report() then prints
 * each target with its verdict.
 */
#include "benchmarks/support/Targets.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace Bench {
namespace {

// An empty baseline means that the result is judged by itself.
struct Promise {
    std::string title;
    std::string result;
    std::string baseline;
    Target::Limit limit;
};

std::vector<Promise>& promises()
{
    // Created on first use, so targets in other source files can register whatever the order in
    // which their globals are initialised.
    static std::vector<Promise> all;
    return all;
}

/// Prints as usual and remembers every result.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder()
        : ConsoleReporter(OO_None)
    {
        // Leaves standard output to the lines that report() prints.
        SetOutputStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates are skipped because median() works on the single repetitions.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& arguments = run.run_name.args;
            const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            // Seconds per iteration, whatever unit the benchmark displays.
            results_[name].push_back(run.real_accumulated_time / double(run.iterations));
            const std::string counterPrefix = name + ":";
            for (const auto& [counter, value] : run.counters)
                results_[counterPrefix + counter].push_back(value);
        }
    }

    std::optional<double> figure(const Promise& promise) const
    {
        const auto result = median(promise.result);
        // Dividing by 1 leaves a result without a baseline as it is. With one, 3 seconds against 2
        // give 1.5.
        const auto baseline = promise.baseline.empty() ? 1.0 : median(promise.baseline);
        return result && baseline ? std::optional(*result / *baseline) : std::nullopt;
    }

private:
    std::optional<double> median(const std::string& name) const
    {
        const auto found = results_.find(name);
        if (found == results_.end())
            return std::nullopt;
        std::vector<double> values = found->second;
        std::ranges::sort(values);
        // Of four values this is the third. The list is never empty, as an entry is created only
        // along with its first value.
        return values[values.size() / 2];
    }

    std::map<std::string, std::vector<double>> results_;
};

bool report(const Promise& promise, std::optional<double> figure)
{
    const auto [limit, isUpper, isReportOnly] = promise.limit;
    // Checked first, so even a report-only target fails the run if its benchmark was filtered out
    // or had an error.
    if (!figure) {
        std::printf("  %-76s not measured\n", promise.title.c_str());
        return false;
    }
    if (isReportOnly) {
        std::printf("  %-76s %8.3f\n", promise.title.c_str(), *figure);
        return true;
    }
    const bool isMet = isUpper ? *figure <= limit : *figure >= limit;
    std::printf("  %-76s %8.3f  %s %-6.3g %s\n", promise.title.c_str(), *figure, isUpper ? "at most " : "at least",
                limit, isMet ? "ok" : "MISSED");
    return isMet;
}

} // namespace

Target::Target(std::string title, std::string result, std::string baseline, Limit limit)
{
    promises().push_back({std::move(title), std::move(result), std::move(baseline), limit});
}

Target::Target(std::string title, std::string result, Limit limit)
    : Target(std::move(title), std::move(result), {}, limit)
{}

int run(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    bool allMet = true;
    for (const Promise& promise : promises())
        allMet &= report(promise, recorder.figure(promise));
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Bench
