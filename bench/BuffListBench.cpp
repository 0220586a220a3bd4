// The buff list's frame: UpdateBuffWnd over a 30-slot FRM_BUFF holding 30
// effects counting down (their times rewritten as the clock moves a tenth
// of a second a frame), against the same call on an empty list, in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "bench/BenchRatio.h"
#include "client/features/buffs/BuffList.h"
#include "client/script/QdTextLookup.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Both benchmarks work on one shared state: the BuffList singleton, the opened window and the
// clock below. PrepareBuffList builds that state on the first call, and FillBuffList then sets the
// list's contents before a run's timer starts. The empty run records its time under "empty", and
// the thirty-effect run is divided by it, so the two names must match.
constexpr int32_t kBuffs = 30;
constexpr int32_t kFirstEffect = 5001;
constexpr int32_t kShownAbil = 50001;
constexpr uint32_t kFrameMs = 100;

// The time in milliseconds that the list sees. The loops move it on and nothing sets it back, so
// it carries over from one run to the next.
uint32_t g_uiBuffBenchNow = 1000;

// The layout, the effects, the time units and the clock, once.
bool PrepareBuffList() {
  // Static because g_pkTT keeps its address after this function returns.
  static QdTextLookup texts;
  // The lambda runs once and its result is kept, so a failed setup is not tried again and later
  // runs are skipped too.
  static const bool prepared = [] {
    const std::string layout = "<XUI><FORM ID=\"FRM_BUFF\" W=\"1400\" H=\"80\"><ICON ID=\"BuffIcon\" W=\"40\" H=\"40\"/>"
                               "<BUILD ID=\"BLD_BUF\" TARGET_ID=\"BuffIcon\" X_COUNT=\"" + std::to_string(kBuffs) +
                               "\" Y_COUNT=\"1\" X_GAB=\"44\"/><FORM ID=\"FRM_BUFF_TEXT\" Y=\"40\" W=\"40\" H=\"30\"/>"
                               "<BUILD ID=\"BLD_BUF_TEXT\" TARGET_ID=\"FRM_BUFF_TEXT\" X_COUNT=\"" +
                               std::to_string(kBuffs) + "\" Y_COUNT=\"1\" X_GAB=\"44\"/></FORM></XUI>";
    if (!XUI::CXUI_Manager::Instance().Reader().ParseText(layout)) return false;
    UnitEffectDefRows rows;
    for (int32_t i = 0; i < kBuffs; ++i) {
      rows.Add(kFirstEffect + i, 1, {{kShownAbil, 1}});
      rows.rows[tagTBL_KEY<int>(kFirstEffect + i)].f6 = 3600000;
    }
    if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(rows.rows, rows.abilRows)) return false;
    texts.SetText(174, L"d");
    texts.SetText(90004, L"h");
    texts.SetText(90003, L"m");
    texts.SetText(90002, L"s");
    g_pkTT = &texts;
    BuffClock clock;
    // Reads the global at each call, so a step made by a benchmark loop shows at the next update.
    clock.elapsedMs = [] { return g_uiBuffBenchNow; };
    clock.date = [] { return Kt::TimeStamp(); };
    BuffList::Instance().SetClock(clock);
    return XUI::CXUI_Manager::Instance().Activate(L"FRM_BUFF", false, L"") != nullptr;
  }();
  return prepared;
}

// Clears first, so repeated runs do not pile up effects. Start and end count from the present
// clock: filled at 5000, an effect ends at 3605000.
void FillBuffList(int32_t count) {
  BuffList& buffs = BuffList::Instance();
  buffs.ClearBuffList();
  for (int32_t i = 0; i < count; ++i) {
    buffs.BuffAdd(kFirstEffect + i, kFirstEffect + i, 0, false, g_uiBuffBenchNow, g_uiBuffBenchNow + 3600000);
  }
}

void BM_UpdateBuffWndEmpty(benchmark::State& state) {
  if (!PrepareBuffList()) {
    state.SkipWithError("the buff list could not be prepared");
    return;
  }
  // Filled before the timer is made, since LoopTimer counts from its construction.
  FillBuffList(0);
  bench::LoopTimer timer;
  for (auto _ : state) {
    g_uiBuffBenchNow += kFrameMs;
    BuffList::Instance().UpdateBuffWnd();
  }
  bench::RecordBaseline("empty", state, timer);
}

void BM_UpdateBuffWndThirty(benchmark::State& state) {
  if (!PrepareBuffList()) {
    state.SkipWithError("the buff list could not be prepared");
    return;
  }
  FillBuffList(kBuffs);
  bench::LoopTimer timer;
  for (auto _ : state) {
    g_uiBuffBenchNow += kFrameMs;
    BuffList::Instance().UpdateBuffWnd();
  }
  bench::ReportRatio("empty", state, timer);
  benchmark::DoNotOptimize(BuffList::Instance().GetBuffEffectNo(kBuffs - 1));
}

BENCHMARK(BM_UpdateBuffWndEmpty)->Repetitions(5);
BENCHMARK(BM_UpdateBuffWndThirty)->Repetitions(5);

}  // namespace
