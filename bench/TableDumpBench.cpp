// Loading a table dump of about 20 MB of rows, written by the dump writer,
// against decoding the same encoded files alone: what the table reading adds
// to the file's decoding.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/files/EncodedFile.h"
#include "bench/BenchRatio.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"

namespace {

// Rows whose bytes look like table data: small numbers, many zero bytes.
template <typename Row>
Row RawRow(int32_t number) {
  Row row;
  // For number 100 the values are 100, 3, 33 and 1009.
  int32_t values[] = {number, number % 97, number / 3, 1000 + number % 13};
  // Copies at most 16 bytes, so a smaller row is not overrun; in a larger one the bytes behind
  // them stay as its construction left them.
  std::memcpy(static_cast<void*>(&row), values, std::min(sizeof(values), sizeof(Row)));
  return row;
}

template <int Pos>
void FillRaw(DefTables& tables, int rows) {
  // The row type is taken from the table itself, so a caller names only the slot and the number of
  // rows.
  auto& table = tables.At<Pos>();
  using Row = typename std::remove_reference_t<decltype(table)>::mapped_type;
  for (int i = 1; i <= rows; ++i) table.emplace(tagTBL_KEY<int>(i), RawRow<Row>(i));
}

class DumpFiles {
 public:
  // Fills the slots, pushes them into a packet, lets a manager read that packet and has it write
  // the dump. The benchmarks thus load files made by the program's own writer.
  DumpFiles() {
    char pattern[] = "/tmp/table_dump_bench_XXXXXX";
    // mkdtemp replaces the X characters in the array itself, which is why the pattern is a local
    // array and not a literal.
    m_folder = mkdtemp(pattern);
    auto slots = std::make_unique<DefTables>();
    FillRaw<11>(*slots, 60000);  // items, 117-byte rows
    FillRaw<12>(*slots, 60000);  // item abilities, 84-byte rows
    FillRaw<20>(*slots, 30000);  // monsters, 68-byte rows
    FillRaw<25>(*slots, 20000);  // skills, 178-byte rows
    // These rows hold strings, so they are filled field by field; FillRaw would copy raw numbers
    // over the string objects. Row 7 gets the name Icon_7 and a path ending in Item_7.xml.
    auto& resources = slots->At<28>();
    for (int i = 1; i <= 20000; ++i) {
      tagTblDefRes row;
      row.resNo = i;
      row.f2 = L"Icon_" + std::to_wstring(i);
      row.xmlPath = L"../XML/Item/Icon/Item_" + std::to_wstring(i) + L".xml";
      resources.emplace(tagTBL_KEY<int>(i), row);
    }
    Kt::Stream packet;
    PushPacketTables(*slots, packet);
    CTableDataManager manager;
    manager.DataFromPacket(packet);
    const std::wstring folder(m_folder.begin(), m_folder.end());
    if (!manager.Dump(folder + L"/")) std::abort();
    std::vector<uint8_t> content;
    if (!Kt::ReadEncodedFile(MainDump(), content)) std::abort();
    // Counts the decoded content of the main dump alone. Both benchmarks report their throughput
    // with this one number, so their byte rates compare directly.
    m_contentBytes = content.size();
  }
  ~DumpFiles() { std::filesystem::remove_all(m_folder); }

  // Ends in a slash because the file names are simply appended to it.
  std::wstring Folder() const { return std::wstring(m_folder.begin(), m_folder.end()) + L"/"; }
  std::wstring MainDump() const { return Folder() + L"TB.BIN"; }
  std::wstring SecondDump() const { return Folder() + L"TB2.BIN"; }
  int64_t ContentBytes() const { return static_cast<int64_t>(m_contentBytes); }

 private:
  std::string m_folder;
  size_t m_contentBytes = 0;
};

// The dump is written on the first call and shared by both benchmarks, which call this before
// starting their timers. The folder is removed when the static is destroyed at exit.
const DumpFiles& Files() {
  static const DumpFiles files;
  return files;
}

void BM_DecodeDumpFilesOnly(benchmark::State& state) {
  const DumpFiles& files = Files();
  bench::LoopTimer timer;
  for (auto _ : state) {
    // Fresh vectors in each iteration, so their allocation is part of the baseline.
    std::vector<uint8_t> main;
    std::vector<uint8_t> second;
    if (!Kt::ReadEncodedFile(files.MainDump(), main) || !Kt::ReadEncodedFile(files.SecondDump(), second)) {
      state.SkipWithError("decode failed");
    }
    benchmark::DoNotOptimize(main.data());
  }
  bench::RecordBaseline("decode", state, timer);
  state.SetBytesProcessed(state.iterations() * files.ContentBytes());
}
BENCHMARK(BM_DecodeDumpFilesOnly)->Unit(benchmark::kMillisecond);

void BM_LoadTableDump(benchmark::State& state) {
  const DumpFiles& files = Files();
  bench::LoopTimer timer;
  for (auto _ : state) {
    // A new manager per iteration means each load starts from empty tables; building and
    // destroying it falls inside the loop too.
    auto manager = std::make_unique<CTableDataManager>();
    if (!manager->LoadDump(files.Folder())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(manager.get());
  }
  bench::ReportRatio("decode", state, timer);
  state.SetBytesProcessed(state.iterations() * files.ContentBytes());
}
BENCHMARK(BM_LoadTableDump)->Unit(benchmark::kMillisecond);

}  // namespace
