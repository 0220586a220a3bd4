// The new-quest notice's tick question, OnTickCheckQuestModify, over 2,000
// cached quests the player may all take (each through its begin check),
// against 2,000 plain look-ups of the same quests (GetQuest), in the same
// run: the cost of rebuilding and filtering the list on every tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

constexpr int32_t kQuests = 2000;
constexpr int32_t kFirstQuest = 2001;
constexpr int32_t kLevelAbil = 1;
constexpr int32_t kPlayerLevel = 20;
// Any mode but the player's level (0) and a followed quest (1).
constexpr int32_t kTakeableMode = 2;

questtest::QuestUnit g_kPlayer;
actiontest::PlayerPilot g_kPilot;
actiontest::PlayerRegistry g_kRegistry;

// Normal quests (type 1) for every class from level 1, offered up to level
// 99, each parsed into the quest manager's cache.
bool FillQuests() {
  DefTables tables;
  for (int32_t iQuestNo = kFirstQuest; iQuestNo < kFirstQuest + kQuests; ++iQuestNo) {
    tagTblDefQuestReward row;
    row.f2 = iQuestNo;
    row.f4[1] = 1;
    row.f4[4] = 1;
    row.f4[5] = 99;
    row.f20[0] = -1;
    tabletest::At<tablepos::kDefQuestReward>(tables).emplace(tagTBL_KEY<int>(iQuestNo), row);
  }
  if (!tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables)) return false;
  for (int32_t iQuestNo = kFirstQuest; iQuestNo < kFirstQuest + kQuests; ++iQuestNo) {
    TiXmlDocument xml;
    xml.Parse(("<QUEST><ID>" + std::to_string(iQuestNo) + "</ID></QUEST>").c_str());
    if (!QdQuestMan::Instance().ParseXml(xml.RootElement())) return false;
  }
  return true;
}

bool PrepareQuests() {
  static const bool prepared = [] {
    if (!FillQuests()) return false;
    g_kPlayer.SetAbil(kLevelAbil, kPlayerLevel, false, false);
    g_kPilot.unit = &g_kPlayer;
    g_kRegistry.pilot = &g_kPilot;
    // The pilot manager, made first, makes its own registry the current one.
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&g_kRegistry);
    return NewQuestNoticeGlobals::BuildNewQuestList(kTakeableMode, 0, false).size() == kQuests;
  }();
  return prepared;
}

void BM_GetQuests(benchmark::State& state) {
  if (!PrepareQuests()) {
    state.SkipWithError("the quests could not be prepared");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    for (int32_t iQuestNo = kFirstQuest; iQuestNo < kFirstQuest + kQuests; ++iQuestNo)
      benchmark::DoNotOptimize(QdQuestMan::Instance().GetQuest(iQuestNo));
  }
  bench::RecordBaseline("look-ups", state, timer);
}

void BM_TickCheckQuestModify(benchmark::State& state) {
  if (!PrepareQuests()) {
    state.SkipWithError("the quests could not be prepared");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state)
    benchmark::DoNotOptimize(NewQuestNoticeGlobals::OnTickCheckQuestModify(kTakeableMode, 0, false));
  bench::ReportRatio("look-ups", state, timer);
}

BENCHMARK(BM_GetQuests)->Repetitions(5);
BENCHMARK(BM_TickCheckQuestModify)->Repetitions(5);

}  // namespace
