// Pieces every benchmark program shares: reporters that keep the times the closing summary needs
// while printing the usual console table, and the start-up that interleaves the compared runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kavo_bench {

using Run = benchmark::BenchmarkReporter::Run;

inline bool IsMedian(const Run& r) {
    return r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
}

// Keeps the median real time of each benchmark by name.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (IsMedian(r)) {
                m_median[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

  protected:
    std::optional<double> Median(const std::string& name) const {
        const auto it = m_median.find(name);
        if (it == m_median.end()) {
            return std::nullopt;
        }
        return it->second;
    }

  private:
    std::map<std::string, double> m_median;
};

// Keeps the median real time of each benchmark by name and its single argument (the size).
class SizedMedianReporter : public benchmark::ConsoleReporter {
  public:
    using Times = std::map<std::string, std::map<int, double>>;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (IsMedian(r)) {
                m_ms[r.run_name.function_name][std::stoi(r.run_name.args)] =
                    r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

  protected:
    const Times& Medians() const { return m_ms; }

  private:
    Times m_ms;
};

// Keeps the real time of every sized iteration run by name and complexity size.
class SizedRunReporter : public benchmark::ConsoleReporter {
  public:
    using Times = std::map<std::string, std::map<int64_t, double>>;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                m_times[r.run_name.function_name][r.complexity_n] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // For each op, a row per size: the time of "<op>_ours" beside "<op>_<baseline>" and their
    // ratio with `digits` decimals; sizes without a baseline time get a dash when showMissing.
    void PrintRatios(std::initializer_list<const char*> ops, const std::string& baseline,
                     int digits, bool showMissing) const {
        const std::string title = baseline + " (ms)";
        const int width = std::max(12, static_cast<int>(title.size()) + 1);
        std::printf("\n%-12s %8s %12s %*s %8s\n", "routine", "size", "ours (ms)", width,
                    title.c_str(), "ratio");
        for (const char* op : ops) {
            const auto ours = m_times.find(std::string(op) + "_ours");
            const auto base = m_times.find(std::string(op) + "_" + baseline);
            if (ours == m_times.end() || base == m_times.end()) {
                continue;
            }
            for (const auto& [n, t] : ours->second) {
                const auto e = base->second.find(n);
                if (e != base->second.end() && e->second > 0.0) {
                    std::printf("%-12s %8lld %12.3f %*.3f %7.*fx\n", op, static_cast<long long>(n),
                                t, width, e->second, digits, t / e->second);
                } else if (showMissing) {
                    std::printf("%-12s %8lld %12.3f %*s\n", op, static_cast<long long>(n), t, width,
                                "-");
                }
            }
        }
    }

  private:
    Times m_times;
};

// The compared runs alternate, so load from other processes falls on both alike. The library
// copies the flag's value while parsing, so the array need not outlive the call.
inline void InitializeInterleaved(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
}

}  // namespace kavo_bench
