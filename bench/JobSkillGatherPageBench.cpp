// A page of the gathering list: ShowJobSkillItemPage over a 5,000-row
// save-index table (every entry of the player's gathering skill, half of
// them asking more expertness than he has, each with its book item), against
// one plain walk of the same table, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "bench/BenchRatio.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kEntries = 5000;
constexpr int32_t kGatherSkill = 100;
constexpr int32_t kFirstBook = 100000;
constexpr int32_t kHeldExpertness = 10000;

// One column of six slots: an icon, a title and a need line each.
constexpr const char* kGatherWindow =
    "<XUI><FORM ID=\"JS_TYPE_ROW\" W=\"100\" H=\"20\"/><FORM ID=\"SFRM_JOB_SKILL_ITEM\" W=\"600\" H=\"500\">"
    "<FORM ID=\"SFRM_ITEM_SHADOW\" W=\"600\" H=\"300\"><FORM ID=\"FRM_ITEM\" W=\"300\" H=\"40\">"
    "<FORM ID=\"SFRM_ICON\" W=\"40\" H=\"40\"><ICON ID=\"JS_Icon\" W=\"40\" H=\"40\" ICON_GRP=\"7\"/></FORM>"
    "<FORM ID=\"SFRM_TEXT\" W=\"250\" H=\"40\"><FORM ID=\"FRM_TEXT_TITLE\" W=\"250\" H=\"20\"/>"
    "<FORM ID=\"FRM_TEXT_INFO\" W=\"250\" H=\"20\"/></FORM></FORM>"
    "<BUILD ID=\"BLD_GATHER_LIST\" TARGET_ID=\"FRM_ITEM\" X_COUNT=\"1\" Y_COUNT=\"6\" Y_GAB=\"40\"/></FORM>"
    "<FORM ID=\"FRM_PAGE_BG\" W=\"50\" H=\"20\"/><FORM ID=\"SFRM_JOB_SELECT_SHADOW\" W=\"100\" H=\"20\"/>"
    "<CHECK_BUTTON ID=\"CBTN_FILTER_ONLY_LEARN\" W=\"10\" H=\"10\"/>"
    "<FORM ID=\"SFRM_SELECT_ITEMTYPE_LIST\" W=\"100\" H=\"200\">"
    "<LIST ID=\"LST_SELECT_TYPE\" W=\"100\" H=\"200\" ELEMENT_ID=\"JS_TYPE_ROW\"/></FORM></FORM></XUI>";

JobSkillPlayer g_kGatherer;
actiontest::PlayerPilot g_kPilot;
actiontest::PlayerRegistry g_kRegistry;

// The gathering skill and the entries, entry n asking 50000 expertness
// when n is even, nothing else.
bool FillTables() {
  DefTables tables;
  tagTblDefTable188 skill;
  skill.m0 = 1;
  skill.kind = 1;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(kGatherSkill)] = skill;
  for (int32_t saveIdx = 1; saveIdx <= kEntries; ++saveIdx) {
    tagTblDefJobSkillSaveIdx row;
    std::memcpy(row.m0, &saveIdx, sizeof saveIdx);
    row.need[0] = {kGatherSkill, saveIdx % 2 == 0 ? 50000 : 0};
    row.bookItemNo = kFirstBook + saveIdx;
    row.usable = 1;
    tabletest::At<186>(tables)[saveIdx] = row;
  }
  return tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
}

void DefineBooks() {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (int32_t saveIdx = 1; saveIdx <= kEntries; ++saveIdx) {
    tagTblDefItem row;
    row.m0[0] = kFirstBook + saveIdx;
    row.m0[2] = 600;
    items[tagTBL_KEY<int>(kFirstBook + saveIdx)] = row;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
}

// The window, the tables, the books, the texts and the player, once.
bool PrepareGatherPage() {
  static QdTextLookup texts;
  static const bool prepared = [] {
    if (!XUI::CXUI_Manager::Instance().Reader().ParseText(kGatherWindow) || !FillTables()) return false;
    DefineBooks();
    texts.SetText(799506, L"%d/%d");
    texts.SetText(799509, L" needs %d");
    g_pkTT = &texts;
    g_kGatherer.SetClass(5);
    g_kGatherer.record.expertness[kGatherSkill] = kHeldExpertness;
    g_kPilot.unit = &g_kGatherer;
    g_kRegistry.pilot = &g_kPilot;
    IPilotRegistry::SetCurrent(&g_kRegistry);
    return XUI::CXUI_Manager::Instance().Activate(L"SFRM_JOB_SKILL_ITEM", false, L"") != nullptr;
  }();
  return prepared;
}

void BM_SaveIdxPlainWalk(benchmark::State& state) {
  if (!PrepareGatherPage()) {
    state.SkipWithError("the gathering page could not be prepared");
    return;
  }
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<186>();
  bench::LoopTimer timer;
  for (auto _ : state) {
    int64_t asked = 0;
    for (const auto& [key, row] : rows) asked += row.need[0].expertness;
    benchmark::DoNotOptimize(asked);
  }
  bench::RecordBaseline("walk", state, timer);
}

void BM_GatherPage(benchmark::State& state) {
  if (!PrepareGatherPage()) {
    state.SkipWithError("the gathering page could not be prepared");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(ShowJobSkillItemPage(1, 0, false));
  bench::ReportRatio("walk", state, timer);
}

BENCHMARK(BM_SaveIdxPlainWalk)->Repetitions(5);
BENCHMARK(BM_GatherPage)->Repetitions(5);

}  // namespace
