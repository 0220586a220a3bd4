// Client start-up: from the start of the client on the demo data set to its
// first present (the loading screen's first frame, drawn while the start-up
// steps still run), against reading whole, once each, the files of the run
// folder that start-up opened by then (what it could not do faster than).
// Both are timed in each iteration, so the ratio compares runs under the same
// load.
//
// Each run is a child process forked before anything of the client has
// started, which runs the client headless in a copy of the release build's
// run folder (build/release/run) as the program does. Its devices present
// through a backend that passes every call on to the drawing one and tells
// the parent of the first present; the child is then stopped. The loading of
// the program and its libraries, done once by this process, is left out.
// The files are the ones an untimed first run opens before its first present
// (watched with inotify), among those the run folder held before it: not the
// logs and caches the client writes. folder_ratio is the same time against
// reading every data file of the run folder (bin/ aside), movies and sounds
// start-up does not open included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"
#include "client/app/ClientEntry.h"
#include "client/join/ClientJoin.h"
#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/win32/WindowTypes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFirstPresentWaitMs = 120000;
constexpr int kReadsPerIteration = 5;

fs::path RunFolder() {
  std::error_code failure;
  return fs::read_symlink("/proc/self/exe", failure).parent_path().parent_path() / "run";
}

// A copy of the run folder the client may write into, made once and
// removed at exit, with the files it held when made.
class RunFolderCopy {
 public:
  RunFolderCopy() : m_folder(fs::temp_directory_path() / ("vaelorn-startup-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(m_folder);
    fs::copy(RunFolder(), m_folder, fs::copy_options::recursive);
    fs::copy_file(m_folder / "XML/Config.xml", m_folder / "bin/Config.xml", fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
      if (entry.is_regular_file()) m_files.insert(entry.path());
    }
  }
  ~RunFolderCopy() {
    std::error_code failure;
    fs::remove_all(m_folder, failure);
  }
  const fs::path& Path() const { return m_folder; }
  bool HeldAtFirst(const fs::path& file) const { return m_files.count(file) != 0; }
  std::vector<fs::path> DataFiles() const {
    std::vector<fs::path> files;
    for (const fs::path& file : m_files) {
      if (*file.lexically_relative(m_folder).begin() != "bin") files.push_back(file);
    }
    return files;
  }

 private:
  fs::path m_folder;
  std::set<fs::path> m_files;
};

const RunFolderCopy& RunCopy() {
  static const RunFolderCopy copy;
  return copy;
}

// The files named read whole; the bytes read.
size_t ReadFiles(const std::vector<fs::path>& files) {
  static std::vector<char> buffer(1 << 20);
  size_t total = 0;
  for (const fs::path& path : files) {
    std::ifstream file(path, std::ios::binary);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0)
      total += static_cast<size_t>(file.gcount());
  }
  return total;
}

// Passes every call on to the backend the client would have drawn with and
// writes one byte to the descriptor at the first present, once the frame is
// out.
class FirstPresentSignal : public D3D9Backend {
 public:
  FirstPresentSignal(std::unique_ptr<D3D9Backend> inner, int descriptor)
      : m_inner(std::move(inner)), m_descriptor(descriptor) {}

  void OnCall(const char* method, std::initializer_list<uint32_t> args) override { m_inner->OnCall(method, args); }
  void OnDraw(const D3D9DrawCall& draw) override { m_inner->OnDraw(draw); }
  void OnClear(const D3D9DeviceState& state, uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour,
               float z, uint32_t stencil) override {
    m_inner->OnClear(state, count, rects, flags, colour, z, stencil);
  }
  void OnPresent(const IDirect3DSurface9& backBuffer) override {
    m_inner->OnPresent(backBuffer);
    Tell();
  }
  void OnPresentTo(HWND window, const IDirect3DSurface9& backBuffer) override {
    m_inner->OnPresentTo(window, backBuffer);
    Tell();
  }

 private:
  void Tell() {
    if (m_descriptor < 0) return;
    const char byte = 1;
    if (::write(m_descriptor, &byte, 1) != 1) std::_Exit(126);
    ::close(m_descriptor);
    m_descriptor = -1;
  }

  std::unique_ptr<D3D9Backend> m_inner;
  int m_descriptor;
};

// The child: waits for the go byte, then runs the client from its run
// folder's bin/ as the headless program does, telling the first present.
[[noreturn]] void RunClientChild(int go, int presented) {
  char byte = 0;
  if (::read(go, &byte, 1) != 1 || ::chdir((RunCopy().Path() / "bin").c_str()) != 0) std::_Exit(127);
  ::close(go);
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  SdlDisplay::Install(true);
  auto drawing = D3D9Machine::Get().m_kBackendFactory;
  D3D9Machine::Get().m_kBackendFactory = [drawing, presented] {
    return std::unique_ptr<D3D9Backend>(new FirstPresentSignal(drawing(), presented));
  };
  ClientEntry::RunSettings settings;
  settings.bUseProgramFolder = false;
  settings.uiFrameLimit = 1;
  settings.pfnJoinParts = &JoinClientParts;
  ClientEntry::Run(nullptr, std::wstring(), win32::SW_SHOWDEFAULT, settings);
  std::_Exit(0);
}

// Every folder of the copy watched for opened files.
class OpenWatch {
 public:
  OpenWatch() : m_descriptor(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    Watch(RunCopy().Path());
    for (const auto& entry : fs::recursive_directory_iterator(RunCopy().Path())) {
      if (entry.is_directory()) Watch(entry.path());
    }
  }
  ~OpenWatch() { ::close(m_descriptor); }

  // The files of the run folder opened so far, each once.
  std::vector<fs::path> Opened() {
    alignas(inotify_event) char events[8192];
    for (ssize_t length; (length = ::read(m_descriptor, events, sizeof(events))) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const auto folder = m_folders.find(event->wd);
        if (event->len != 0 && (event->mask & IN_ISDIR) == 0 && folder != m_folders.end()) {
          const fs::path file = folder->second / event->name;
          if (RunCopy().HeldAtFirst(file)) m_opened.insert(file);
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return std::vector<fs::path>(m_opened.begin(), m_opened.end());
  }

 private:
  void Watch(const fs::path& folder) {
    const int watch = ::inotify_add_watch(m_descriptor, folder.c_str(), IN_OPEN);
    if (watch >= 0) m_folders[watch] = folder;
  }

  int m_descriptor;
  std::map<int, fs::path> m_folders;
  std::set<fs::path> m_opened;
};

struct StartUpRun {
  bool presented = false;
  double seconds = 0;
  // The child's processor time until it was stopped.
  double cpuSeconds = 0;
};

// Starts the client, times it to its first present and stops it; the files
// opened by then go to the watch when one is given.
StartUpRun TimeToFirstPresent(OpenWatch* watch, std::vector<fs::path>* opened) {
  StartUpRun run;
  int go[2], presented[2];
  if (::pipe2(go, O_CLOEXEC) != 0) return run;
  if (::pipe2(presented, O_CLOEXEC) != 0) {
    ::close(go[0]);
    ::close(go[1]);
    return run;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(go[1]);
    ::close(presented[0]);
    RunClientChild(go[0], presented[1]);
  }
  ::close(go[0]);
  ::close(presented[1]);
  const Clock::time_point start = Clock::now();
  const bool started = child > 0 && ::write(go[1], "x", 1) == 1;
  ::close(go[1]);
  pollfd wait = {presented[0], POLLIN, 0};
  char byte = 0;
  run.presented = started && ::poll(&wait, 1, kFirstPresentWaitMs) == 1 && ::read(presented[0], &byte, 1) == 1;
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(presented[0]);
  if (child <= 0) return run;
  ::kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (run.presented && watch) *opened = watch->Opened();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

void BM_StartUpToFirstPresent(benchmark::State& state) {
  // The untimed first run finds the files and fills the page cache.
  std::vector<fs::path> files;
  {
    OpenWatch watch;
    if (!TimeToFirstPresent(&watch, &files).presented) {
      state.SkipWithError("the client presented no frame");
      return;
    }
  }
  const std::vector<fs::path> folder = RunCopy().DataFiles();
  std::vector<double> startUps, cpus, reads, folderReads;
  size_t bytes = 0;
  for (auto _ : state) {
    for (int i = 0; i < kReadsPerIteration; ++i) {
      const Clock::time_point readStart = Clock::now();
      bytes = ReadFiles(files);
      benchmark::DoNotOptimize(bytes);
      reads.push_back(std::chrono::duration<double>(Clock::now() - readStart).count());
    }
    const Clock::time_point folderStart = Clock::now();
    benchmark::DoNotOptimize(ReadFiles(folder));
    folderReads.push_back(std::chrono::duration<double>(Clock::now() - folderStart).count());
    const StartUpRun run = TimeToFirstPresent(nullptr, nullptr);
    if (!run.presented) {
      state.SkipWithError("the client presented no frame");
      break;
    }
    startUps.push_back(run.seconds);
    cpus.push_back(run.cpuSeconds);
    state.SetIterationTime(run.seconds);
  }
  if (startUps.empty()) return;
  const double read = BenchMedian(reads);
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["read_kb"] = static_cast<double>(bytes) / 1024;
  state.counters["read_ms"] = read * 1000;
  state.counters["cpu_ms"] = BenchMedian(cpus) * 1000;
  if (read > 0) state.counters["ratio"] = BenchMedian(startUps) / read;
  const double folderRead = BenchMedian(folderReads);
  if (folderRead > 0) state.counters["folder_ratio"] = BenchMedian(startUps) / folderRead;
}
BENCHMARK(BM_StartUpToFirstPresent)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
