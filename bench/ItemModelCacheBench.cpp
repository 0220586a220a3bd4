// Item models for a crowd changing equipment: a model served from the item
// model cache against a model built from the same ITEM file. The "ratio"
// counter, against the baseline of the same run, is the figure; only the
// requests are timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/QdItemMan.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/ItemsWithResources.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr int32_t kBenchSword = 9101;

void WriteText(const std::filesystem::path& kPath, const std::string& kText) {
  std::filesystem::create_directories(kPath.parent_path());
  std::ofstream(kPath) << kText;
}

// A sword of a few dozen nodes with its ITEM file, run from "<temp>/bin".
void ItemFixture() {
  static const bool s_bReady = [] {
    bench::StartEngine();
    const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "vaelorn_item_model_bench";
    std::filesystem::create_directories(kFolder / "bin");
    std::filesystem::current_path(kFolder / "bin");
    ClientSwitches().bUsePack = false;
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName("sword_root");
    for (int i = 0; i < 40; ++i) {
      auto* pkNode = new NiNode;
      pkNode->SetName(NiFixedString(("node" + std::to_string(i)).c_str()));
      spRoot->AttachChild(pkNode);
    }
    std::filesystem::create_directories(kFolder / "Data");
    NiNIFStream kStream;
    kStream.InsertObject(spRoot);
    kStream.Save((kFolder / "Data/sword.nif").string().c_str());
    WriteText(kFolder / "XML/path.xml", "<PATH></PATH>");
    WriteText(kFolder / "XML/sword.xml",
              "<ITEM NAME='Sword' WEAPON='1' WEAPON_ATTACH_POS='RIGHT'>"
              "<ATTACK_EFFECT ACTION_ID='a_slash' EFFECT='ef_slash'/>"
              "<MALE><MESH>../Data/sword.nif</MESH><HIDE_NODE_NAME ID='a/b'/>"
              "<TRAIL><TOTAL_TIME>300</TOTAL_TIME></TRAIL></MALE></ITEM>");
    return DefineItemsWithResources({{kBenchSword, "sword.xml", {{5002, 64}}}});
  }();
  (void)s_bReady;
}

// The baseline: every request builds the model (the file's document and the
// mesh source stay in their caches, as for a second wearer of the item); the
// model is let go untimed.
void BM_ItemModelBuilt(benchmark::State& state) {
  ItemFixture();
  QdItemMan& kMan = QdItemMan::Instance();
  bench::SectionTimer kTimer;
  for (auto _ : state) {
    kTimer.Start();
    QdItemEx* pkItem = kMan.GetItem(kBenchSword, 1, 1);
    kTimer.Stop();
    benchmark::DoNotOptimize(pkItem);
    delete pkItem;
  }
  bench::RecordBaseline("built", state, kTimer);
}
BENCHMARK(BM_ItemModelBuilt)->Repetitions(3);

// A handed-back model served again; the hand-back is untimed.
void BM_ItemModelFromCache(benchmark::State& state) {
  ItemFixture();
  QdItemMan& kMan = QdItemMan::Instance();
  kMan.CacheItem(kMan.GetItem(kBenchSword, 1, 1));
  bench::SectionTimer kTimer;
  for (auto _ : state) {
    kTimer.Start();
    QdItemEx* pkItem = kMan.GetItem(kBenchSword, 1, 1);
    kTimer.Stop();
    benchmark::DoNotOptimize(pkItem);
    kMan.CacheItem(pkItem);
  }
  bench::ReportRatio("built", state, kTimer);
  kMan.ClearCache();
}
BENCHMARK(BM_ItemModelFromCache)->Repetitions(3);

}  // namespace
