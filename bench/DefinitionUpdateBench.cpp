// Rebuilding every definition manager of the start-up mask from a loaded
// table dump, against loading that dump: what the definition step adds to
// the table step of start-up.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/DefinitionStartUp.h"
#include "rules/defs/tests/DefinitionTableSample.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/LoadTBData.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"

namespace {

// Entries per family: 20000 items, monsters, skills, effects, object units
// and maps, with their ability rows (about 30 MB of rows in the dump).
constexpr int32_t kEntries = 20000;

class DefinitionDump {
 public:
  DefinitionDump() {
    char pattern[] = "/tmp/definition_update_bench_XXXXXX";
    m_folder = mkdtemp(pattern);
    auto tables = std::make_unique<DefTables>();
    defsample::FillDefinitionTables(*tables, kEntries);
    Kt::Stream packet;
    PushPacketTables(*tables, packet);
    auto writer = std::make_unique<CTableDataManager>();
    writer->DataFromPacket(packet);
    if (!writer->Dump(Folder())) std::abort();

    // The program-wide manager holds the tables the updates read, with the
    // names' definition strings, as after start-up's loading.
    CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
    TiXmlDocument strings;
    strings.Parse(defsample::DefinitionStringXml(kEntries).c_str());
    if (!manager.ParseDefStringNode(strings.FirstChild()) || !manager.LoadDump(Folder())) std::abort();
    InstallDefinitionHub();
    Kt::TSingleton<TableDataSeams>::Instance().collectDataCheckMessages(false);
  }
  ~DefinitionDump() { std::filesystem::remove_all(m_folder); }

  std::wstring Folder() const { return std::wstring(m_folder.begin(), m_folder.end()) + L"/"; }

 private:
  std::string m_folder;
};

const DefinitionDump& Dump() {
  static const DefinitionDump dump;
  return dump;
}

void BM_LoadDefinitionDump(benchmark::State& state) {
  const DefinitionDump& dump = Dump();
  for (auto _ : state) {
    auto manager = std::make_unique<CTableDataManager>();
    if (!manager->LoadDump(dump.Folder())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(manager.get());
  }
}
BENCHMARK(BM_LoadDefinitionDump)->Unit(benchmark::kMillisecond);

void BM_UpdateStartUpDefinitions(benchmark::State& state) {
  Dump();
  const CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  for (auto _ : state) {
    SDefTableSet set;
    manager.GetDefTableSet(set, kStartUpUpdateType);
    if (!seams.updateDefinitions(set, kStartUpUpdateType)) state.SkipWithError("update failed");
  }
}
BENCHMARK(BM_UpdateStartUpDefinitions)->Unit(benchmark::kMillisecond);

}  // namespace
