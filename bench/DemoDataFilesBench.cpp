// The demo data set's files as start-up takes them, from the packs of the
// run folder against the loose folders beside them: every XML document
// (read and parsed), every script and every interface image, with the packs
// opened afresh each round (the script and XML packs read whole, as start-up
// opens them). The run folder is the one beside the bench folder
// (build/release/run), which the release build makes.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/files/DataPackSwitches.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"

namespace {

namespace fs = std::filesystem;
using Manager = Kt::QdDataPackManager;

// One loose file and where the same file lies in its pack.
struct DemoFile {
  std::wstring loose;
  std::wstring pack;
  std::wstring entry;
  bool xml = false;
};

fs::path RunFolder() {
  std::error_code failure;
  return fs::read_symlink("/proc/self/exe", failure).parent_path().parent_path() / "run";
}

// The files of one pack's folder.
void AddFolder(const fs::path& run, const std::string& folder, const std::string& pack, std::vector<DemoFile>& out) {
  std::error_code failure;
  for (const auto& entry : fs::recursive_directory_iterator(run / folder, failure)) {
    if (!entry.is_regular_file()) continue;
    std::string relative = fs::relative(entry.path(), run / folder).generic_string();
    for (char& c : relative) c = c == '/' ? '\\' : c;
    out.push_back({UTF8ToUNI(entry.path().string()), UTF8ToUNI((run / pack).string()), UTF8ToUNI(".\\" + relative),
                   entry.path().extension() == ".xml"});
  }
}

const std::vector<DemoFile>& DemoFiles() {
  static const std::vector<DemoFile> files = [] {
    const fs::path run = RunFolder();
    std::vector<DemoFile> all;
    AddFolder(run, "XML", "XML.DAT", all);
    AddFolder(run, "script", "SCRIPT.DAT", all);
    AddFolder(run, "Data/6_UI", "Data/6_UI.dat", all);
    return all;
  }();
  return files;
}

void Use(const DemoFile& file, std::vector<uint8_t>& bytes) {
  if (file.xml) {
    bytes.push_back(0);
    TiXmlDocument document;
    document.Parse(reinterpret_cast<const char*>(bytes.data()));
    benchmark::DoNotOptimize(document.RootElement());
  }
  benchmark::DoNotOptimize(bytes.data());
}

void BM_DemoFilesFromPacks(benchmark::State& state) {
  if (DemoFiles().empty()) return state.SkipWithError("no run folder beside the bench folder");
  Kt::g_bDataPackSHA256 = true;
  Kt::g_bDataPackNewHeader = true;
  const fs::path run = RunFolder();
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    Manager::CloseAllPacks();
    Manager::OpenPack(UTF8ToUNI((run / "SCRIPT.DAT").string()), true);
    Manager::OpenPack(UTF8ToUNI((run / "XML.DAT").string()), true);
    for (const DemoFile& file : DemoFiles()) {
      if (!Manager::LoadFile(file.pack, file.entry, bytes, true)) return state.SkipWithError("a pack entry is missing");
      Use(file, bytes);
    }
  }
  Manager::CloseAllPacks();
}
BENCHMARK(BM_DemoFilesFromPacks)->Unit(benchmark::kMillisecond);

void BM_DemoFilesLoose(benchmark::State& state) {
  if (DemoFiles().empty()) return state.SkipWithError("no run folder beside the bench folder");
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    for (const DemoFile& file : DemoFiles()) {
      if (!Kt::ReadWholeFile(file.loose, bytes)) return state.SkipWithError("a loose file is missing");
      Use(file, bytes);
    }
  }
}
BENCHMARK(BM_DemoFilesLoose)->Unit(benchmark::kMillisecond);

}  // namespace
