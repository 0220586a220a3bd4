#pragma once
// The ratio a benchmark is judged by, printed as its "ratio" counter: its time
// per iteration against the median of a baseline's, both measured in this
// run. Register the baseline first: every repetition of one benchmark runs
// before the next benchmark starts. Only the runs of the most iterations
// count: the shorter ones are the library's trial runs, often cold. Without
// the baseline (filtered out) no ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"

namespace bench {

class LoopTimer {
 public:
  // Seconds per iteration of the state's loop, timed from construction.
  double SecondsPerIteration(const benchmark::State& state) const {
    if (state.iterations() == 0) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count() /
           static_cast<double>(state.iterations());
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Seconds per iteration of the timed sections only, for loops that pause
// around work the figure leaves out: Start and Stop around each section.
class SectionTimer {
 public:
  void Start() { m_start = std::chrono::steady_clock::now(); }
  void Stop() { m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
  double SecondsPerIteration(const benchmark::State& state) const {
    return state.iterations() == 0 ? 0 : m_seconds / static_cast<double>(state.iterations());
  }

 private:
  std::chrono::steady_clock::time_point m_start;
  double m_seconds = 0;
};

// Per baseline: the iterations of its longest runs, and their seconds per
// iteration.
struct BaselineRuns {
  benchmark::IterationCount iterations = 0;
  std::vector<double> seconds;
};

inline std::map<std::string, BaselineRuns>& BaselineTimes() {
  static std::map<std::string, BaselineRuns> times;
  return times;
}

// Keeps a baseline's time; call after its loop.
template <typename Timer>
void RecordBaseline(const char* name, const benchmark::State& state, const Timer& timer) {
  BaselineRuns& runs = BaselineTimes()[name];
  if (state.iterations() == 0 || state.iterations() < runs.iterations) return;
  if (state.iterations() > runs.iterations) runs = {state.iterations(), {}};
  runs.seconds.push_back(timer.SecondsPerIteration(state));
}

// Sets the ratio against the baseline; call after the loop.
template <typename Timer>
void ReportRatio(const char* baseline, benchmark::State& state, const Timer& timer) {
  const auto found = BaselineTimes().find(baseline);
  if (found == BaselineTimes().end() || state.iterations() == 0) return;
  const double baselineSeconds = BenchMedian(found->second.seconds);
  if (baselineSeconds > 0) state.counters["ratio"] = timer.SecondsPerIteration(state) / baselineSeconds;
}

}  // namespace bench
