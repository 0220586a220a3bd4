// Loading every entry of a 50 MB pack of zlib-compressed, text-like files
// through the pack manager, against inflating the same stored bytes from
// memory with zlib alone.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/files/CPackInfo.h"
#include "base/files/DataPack.h"
#include "base/files/QdDataPackManager.h"
#include "base/text/TextConvert.h"
#include "bench/BenchRatio.h"

namespace {

using Manager = Kt::QdDataPackManager;

constexpr int kFileCount = 200;
constexpr size_t kFileSize = 256 * 1024;  // 200 x 256 KB = 50 MB

// What both benchmarks need of one packed file. The pack manager finds it by key, while the zlib
// baseline uses the offset, which counts from the pack's DataStart() and not from the start of the
// file, and the two sizes.
struct Entry {
  std::wstring key;
  uint32_t offset;
  uint32_t storedSize;
  uint32_t contentSize;
};

// Lines of words drawn from a small vocabulary compress about as well as
// the game's XML and scripts do.
std::string TextLike(uint32_t seed) {
  static const char* const kWords[] = {"<ITEM", "ID=", "\"1024\"", "NAME=", "value", "/>", "function", "end",
                                       "local", "return", "if", "then", "0.5", "true", "monster", "skill"};
  std::string text;
  text.reserve(kFileSize);
  while (text.size() < kFileSize) {
    // Unsigned arithmetic wraps, so a seed always gives the same text. Bits 16 to 19 pick the
    // word, and a newline follows when the top four bits are zero, about one time in 16. Seed 0
    // first becomes 2531011; shifted by 16 that is 38, and 38 % 16 = 6 picks "function", then a
    // newline.
    seed = seed * 214013u + 2531011u;
    text += kWords[(seed >> 16) % 16];
    text += (seed >> 28) == 0 ? '\n' : ' ';
  }
  // The last word can run past the limit; cutting it gives every file exactly kFileSize bytes.
  text.resize(kFileSize);
  return text;
}

class PackFixture {
 public:
  PackFixture() {
    // The process id keeps the folders of two runs at the same time apart.
    m_root = std::filesystem::temp_directory_path() / ("vaelorn-packbench-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_root / "Data");
    for (int i = 0; i < kFileCount; ++i) {
      // The temporary stream closes at the end of the statement, so each file is fully written
      // before PackFolder reads it.
      std::ofstream(m_root / "Data" / ("File" + std::to_string(i) + ".xml"), std::ios::binary)
          << TextLike(static_cast<uint32_t>(i));
    }
    char cwd[PATH_MAX];
    const bool haveCwd = getcwd(cwd, sizeof cwd) != nullptr;
    // PackFolder gets relative names, so the working directory must be the fixture's root while it
    // runs. It is put back afterwards, if it could be read.
    std::filesystem::current_path(m_root);
    Manager::SetPackInfo(Kt::CPackInfo());
    m_built = Manager::PackFolder(L"Data", L"bench.dat");
    if (haveCwd) std::filesystem::current_path(cwd);
    m_packPath = UNI((m_root / "bench.dat").string());
    ReadEntries();
  }
  // Packs are closed before their folder is deleted. The error_code overload reports a failed
  // removal through its argument instead of throwing out of the destructor.
  ~PackFixture() {
    Manager::CloseAllPacks();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

  // A pack that was written but gave no compressed entries counts as not built, so neither
  // benchmark times an empty loop.
  bool Built() const { return m_built && !m_entries.empty(); }
  const std::wstring& PackPath() const { return m_packPath; }
  const std::vector<Entry>& Entries() const { return m_entries; }
  const std::vector<uint8_t>& PackBytes() const { return m_bytes; }
  uint32_t DataStart() const { return m_dataStart; }

 private:
  void ReadEntries() {
    std::shared_ptr<Kt::DataPack> pack = Manager::OpenPack(m_packPath, false);
    if (!pack) return;
    m_dataStart = pack->DataStart();
    for (const auto& [folder, content] : pack->Folders()) {
      for (const auto& [name, info] : content->files) {
        // Entries stored as they are would make uncompress fail. Dropping them here keeps both
        // benchmarks on the same list.
        if (!info.compressed) continue;
        m_entries.push_back({name, info.dataOffset, info.storedSize, info.contentSize});
      }
    }
    // The whole pack is held in memory, so the baseline's loop reads no file.
    std::ifstream in(m_root / "bench.dat", std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path m_root;
  std::wstring m_packPath;
  bool m_built = false;
  std::vector<Entry> m_entries;
  std::vector<uint8_t> m_bytes;
  uint32_t m_dataStart = 0;
};

// Built on the first call and shared by both benchmarks. Each calls it before starting its timer,
// so packing is not measured.
PackFixture& Fixture() {
  static PackFixture fixture;
  return fixture;
}

// Counts inflated bytes, so both throughputs refer to output: 200 entries of 262,144 bytes make
// 52,428,800 per iteration.
int64_t ContentBytes(const PackFixture& f) {
  int64_t total = 0;
  for (const Entry& e : f.Entries()) total += e.contentSize;
  return total;
}

void BM_ZlibInflateFromMemory(benchmark::State& state) {
  PackFixture& f = Fixture();
  if (!f.Built()) return state.SkipWithError("pack not built");
  std::vector<uint8_t> out;
  bench::LoopTimer timer;
  for (auto _ : state) {
    for (const Entry& e : f.Entries()) {
      out.resize(e.contentSize);
      // uncompress takes the buffer's capacity in size and overwrites it with the length written,
      // so it is set again for each entry.
      uLongf size = e.contentSize;
      const uint8_t* stored = f.PackBytes().data() + f.DataStart() + e.offset;
      if (uncompress(out.data(), &size, stored, e.storedSize) != Z_OK) return state.SkipWithError("inflate failed");
      benchmark::DoNotOptimize(out.data());
    }
  }
  bench::RecordBaseline("zlib", state, timer);
  state.SetBytesProcessed(state.iterations() * ContentBytes(f));
}
// Registered ahead of the pack manager's benchmark, whose ratio refers to the "zlib" baseline
// recorded here.
BENCHMARK(BM_ZlibInflateFromMemory)->Unit(benchmark::kMillisecond);

void BM_PackManagerLoadAll(benchmark::State& state) {
  PackFixture& f = Fixture();
  if (!f.Built()) return state.SkipWithError("pack not built");
  std::vector<uint8_t> out;
  bench::LoopTimer timer;
  for (auto _ : state) {
    for (const Entry& e : f.Entries()) {
      if (!Manager::LoadFile(f.PackPath(), e.key, out, true)) return state.SkipWithError("load failed");
      benchmark::DoNotOptimize(out.data());
    }
  }
  bench::ReportRatio("zlib", state, timer);
  state.SetBytesProcessed(state.iterations() * ContentBytes(f));
}
BENCHMARK(BM_PackManagerLoadAll)->Unit(benchmark::kMillisecond);

}  // namespace
