// Client start-up: from starting the program on the demo data set to the end
// of its first frame, against reading every file of the run folder whole
// (what start-up could not do faster than). The first frame is the loading
// screen's, drawn once the start-up steps are queued; the log-in window
// follows when the loading screen's fixed showing time is over, which is a
// wait, not work. Both are timed
// in each iteration, so the ratio compares runs under the same load. The
// program runs headless on a copy of the release build's run folder
// (build/release/run) for one frame, which it saves as its picture once it
// has shut down: the picture written ends the timing, the program's exit
// after one frame included.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path RunFolder() {
  std::error_code failure;
  return fs::read_symlink("/proc/self/exe", failure).parent_path().parent_path() / "run";
}

// A copy of the run folder the program may write into, made once and
// removed at exit.
class RunFolderCopy {
 public:
  RunFolderCopy() : m_folder(fs::temp_directory_path() / ("vaelorn-startup-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(m_folder);
    fs::copy(RunFolder(), m_folder, fs::copy_options::recursive);
    fs::copy_file(m_folder / "XML/Config.xml", m_folder / "bin/Config.xml", fs::copy_options::overwrite_existing);
  }
  ~RunFolderCopy() {
    std::error_code failure;
    fs::remove_all(m_folder, failure);
  }
  const fs::path& Path() const { return m_folder; }

 private:
  fs::path m_folder;
};

const fs::path& RunCopy() {
  static const RunFolderCopy copy;
  return copy.Path();
}

// Every data file of the run folder read whole; the bytes read.
size_t ReadDataFiles(const fs::path& folder) {
  static std::vector<char> buffer(1 << 20);
  size_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().parent_path().filename() == "bin") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0)
      total += static_cast<size_t>(file.gcount());
  }
  return total;
}

// Waits until the file of that name is closed in the watched folder.
bool WaitForFrame(int watch, const std::string& picture) {
  alignas(inotify_event) char events[4096];
  for (;;) {
    const ssize_t length = ::read(watch, events, sizeof(events));
    if (length <= 0) return false;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      const std::string name = event->len ? event->name : "";
      if (name == picture) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

// Starts the program, times it to its first saved frame and stops it; the
// seconds, or a negative value when no frame came.
double TimeToFirstFrame() {
  const fs::path bin = RunCopy() / "bin";
  int go[2];
  if (::pipe(go) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    char byte = 0;
    ::close(go[1]);
    if (::read(go[0], &byte, 1) != 1 || ::chdir(bin.c_str()) != 0) ::_exit(127);
    const std::string program = (bin / "vaelorn").string();
    const std::string picture = (bin / "Log/startup-bench.png").string();
    ::execl(program.c_str(), program.c_str(), "--headless", "--frames", "1", "--picture", picture.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(go[0]);
  const int watch = ::inotify_init1(IN_CLOEXEC);
  ::inotify_add_watch(watch, (bin / "Log").c_str(), IN_CLOSE_WRITE);
  const Clock::time_point start = Clock::now();
  const bool started = ::write(go[1], "x", 1) == 1;
  ::close(go[1]);
  const bool framed = started && WaitForFrame(watch, "startup-bench.png");
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(watch);
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  return framed ? seconds : -1;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  std::vector<double> startUps, reads;
  for (auto _ : state) {
    const Clock::time_point readStart = Clock::now();
    benchmark::DoNotOptimize(ReadDataFiles(RunCopy()));
    reads.push_back(std::chrono::duration<double>(Clock::now() - readStart).count());
    const double startUp = TimeToFirstFrame();
    if (startUp < 0) {
      state.SkipWithError("the program drew no frame");
      break;
    }
    startUps.push_back(startUp);
    state.SetIterationTime(startUp);
  }
  if (startUps.empty()) return;
  const double read = BenchMedian(reads);
  state.counters["read_ms"] = read * 1000;
  if (read > 0) state.counters["ratio"] = BenchMedian(startUps) / read;
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
