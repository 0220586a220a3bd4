// The item tooltip built on every hover: MakeItemToolTipText of a +16 set
// sword with three sockets (a card in the first, one failed, one empty),
// worn beside the other piece of its set, against MakeItemName of the same
// item, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "bench/BenchRatio.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestSources.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "base/util/IntKey.h"

namespace {

constexpr int32_t kSword = 20001;
constexpr int32_t kHelm = 20002;
constexpr int32_t kCard = 20003;
constexpr int32_t kCardValue = 5;
constexpr int32_t kCardRow = 70;

// Texts, definitions, set, card and the worn helm, once. They are never
// freed: their destructors would reach singletons already gone at exit.
// Whether the set and the sockets show is checked on the tooltip itself.
bool PrepareItems() {
  static TooltipTestTexts& texts = *new TooltipTestTexts({40002, 40003, 40011, 40012, 40021, 40022, 40061, 40062, 40063, 40064, 40067, 40068,
                                 4000, 4100, 4101, 261, 262, 50300, 207, 5009, 1554, 5022, 5035, 5036, 5037, 5038,
                                 5039, 5204, 5205, 5206, 3151, 48, 9, 89999});
  static TooltipTestItems& items = *new TooltipTestItems;
  static TooltipTestSources& sources = *new TooltipTestSources;
  static FakeUnit& player = *new FakeUnit;
  static TooltipTestPlayer& services = *new TooltipTestPlayer;
  static const bool prepared = [] {
    texts.Set(5013, L"+%d");
    texts.Set(40909, L"#GRADE_COLOR#|#GRADE#|#MAX#");
    QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
    items.Add(kSword, 500, 2, {{5002, 0x40}, {5014, 1}, {7001, 30}});
    items.Add(kHelm, 500, 2, {{5002, 0x10}, {5014, 1}});
    items.Add(kCard, 500, 0, {{2051, kCardRow}});
    items.BuildInto(hub.GetItemDefMgr());
    sources.AddCard(1, kCardValue, kCard);
    sources.AddOptionRow(kCardRow, {{7003, 4}, {7001, 12}});
    sources.AddSetStep(2, {{7001, 20}, {7001, 30}, {7001, 40}});
    // The rows lack what the data check asks of real sets; the set stands.
    sources.BuildSet({kSword, kHelm}, 500);
    DefTables tables;
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7001)].value[1] = 600;
    sources.CopySetInto(tables);
    if (!tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables)) return false;
    if (!LoadTooltipDefStrings()) return false;
    player.SetAbil(1, 20, false, false);
    if (player.GetInven()->SetItemDirect(OneItemOf(kHelm), SItemPos(7, 1)) != Kt::S_OK) return false;
    services.player = &player;
    SetUIScriptServices(&services);
    return true;
  }();
  return prepared;
}

QdBase_Item SocketedSword() {
  QdBase_Item item = OneItemOf(kSword);
  SEnchantInfo& enchant = item.EnchantInfo();
  enchant.SetPlusLevel(16);
  enchant.SetEnchantType(1);
  enchant.Set(SEnchantInfo::kGradeKind, 2);
  enchant.Set(SEnchantInfo::kGradeLevel, 3);
  enchant.SetSocketState(1, 1);
  enchant.SetSocketState(2, 2);
  enchant.SetSocketState(3, 1);
  enchant.SetSocketCard(1, kCardValue);
  return item;
}

void BM_MakeItemName(benchmark::State& state) {
  if (!PrepareItems()) {
    state.SkipWithError("the items could not be prepared");
    return;
  }
  const QdBase_Item sword = SocketedSword();
  bench::LoopTimer timer;
  for (auto _ : state) {
    std::wstring name;
    benchmark::DoNotOptimize(MakeItemName(kSword, sword.EnchantInfo(), name));
    benchmark::DoNotOptimize(name.data());
  }
  bench::RecordBaseline("name", state, timer);
}

void BM_MakeItemToolTipText(benchmark::State& state) {
  if (!PrepareItems()) {
    state.SkipWithError("the items could not be prepared");
    return;
  }
  const QdBase_Item sword = SocketedSword();
  std::wstring body;
  std::wstring title;
  if (!MakeItemToolTipText(sword, body, EmptyToolTipSource(), title, false, 0, IntKey(0)) ||
      body.find(L"tt40064") == std::wstring::npos || body.find(L"tt5038") != std::wstring::npos) {
    state.SkipWithError("the tooltip lacks the set or socket block");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    body.clear();
    title.clear();
    benchmark::DoNotOptimize(MakeItemToolTipText(sword, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
    benchmark::DoNotOptimize(body.data());
  }
  bench::ReportRatio("name", state, timer);
}

BENCHMARK(BM_MakeItemName)->Repetitions(5);
BENCHMARK(BM_MakeItemToolTipText)->Repetitions(5);

}  // namespace
